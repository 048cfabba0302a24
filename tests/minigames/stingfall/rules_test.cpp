/*
 * Checks Stingfall's rules as plain values, with no scene or running game. ShieldEnergy turns a
 * gain into leftover energy and a stored shield, while EnergyTanks turns a drawn amount and a
 * direction into the fill of each tank. The stage, damage, icon, text and how-to-play rules are
 * free functions, compared input by input. TutorialCache is the one type taken through text and
 * back, since its flags have to outlive a session.
 */
#include <gtest/gtest.h>

#include "minigames/stingfall/logic/energy.h"
#include "minigames/stingfall/logic/rules.h"
#include "minigames/stingfall/logic/tutorial_cache.h"

namespace game::stingfall {
namespace {

TEST(StingfallEnergy, ReachingTheCapStoresOneShieldAndKeepsTheRest) {
    // The change is what the bar has to show: once a shield is stored it starts from 0, not from
    // the old energy. So 85 + 10 = 95 passes the cap of 90 and gives a run from 0 to 5.
    struct Case {
        int start, amount, energy, shields;
        EnergyChange change;
    };
    for (const Case& c :
         {Case{0, 10, 10, 0, {0, 10, false}}, Case{80, 10, 0, 1, {0, 0, true}}, Case{85, 10, 5, 1, {0, 5, true}},
          // Two caps at once still store one shield, the rest above the cap stays.
          Case{0, 200, 110, 1, {0, 110, true}}}) {
        ShieldEnergy energy{c.start, 0};
        const EnergyChange change = energy.Add(c.amount, 90);
        EXPECT_EQ(energy.energy, c.energy) << c.start << "+" << c.amount;
        EXPECT_EQ(energy.shields, c.shields);
        EXPECT_EQ(change.from, c.change.from);
        EXPECT_EQ(change.to, c.change.to);
        EXPECT_EQ(change.shieldAdded, c.change.shieldAdded);
    }
}

TEST(StingfallEnergy, TanksBelowTheActiveOneAreFullAndAboveItEmpty) {
    EnergyTanks tanks;
    tanks.Reset();
    // Each tank holds 30, and on the way up an exact 30 still counts as the first tank, full.
    tanks.Draw(30, true);
    EXPECT_EQ(tanks.Active(), 0);
    EXPECT_FLOAT_EQ(tanks.Fill(0), 1);
    tanks.Draw(45, true);
    EXPECT_EQ(tanks.Active(), 1);
    EXPECT_FLOAT_EQ(tanks.Fill(0), 1);
    // 45 leaves 15 of 30 for the second tank; likewise 75 leaves 15 for the third.
    EXPECT_FLOAT_EQ(tanks.Fill(1), 0.5f);
    tanks.Draw(75, true);
    EXPECT_FLOAT_EQ(tanks.Fill(2), 0.5f);
    // The shield was stored: the bar runs again from 0, and the upper tanks no longer show energy that is gone.
    tanks.Draw(5, true);
    EXPECT_EQ(tanks.Active(), 0);
    EXPECT_NEAR(tanks.Fill(0), 5.0f / 30, 1e-5);
    EXPECT_FLOAT_EQ(tanks.Fill(1), 0);
    EXPECT_FLOAT_EQ(tanks.Fill(2), 0);
    // Going down, a full tank's edge belongs to the upper tank.
    tanks.Draw(30, false);
    EXPECT_EQ(tanks.Active(), 1);
    EXPECT_FLOAT_EQ(tanks.Fill(0), 1);
}

TEST(StingfallRules, TimeTexts) {
    EXPECT_EQ(TimeText(0), "00:00");
    // Fractions of a second are cut, not rounded, so a second shows only once it is complete.
    EXPECT_EQ(TimeText(59.9f), "00:59");
    EXPECT_EQ(TimeText(3599.9f), "59:59");
    EXPECT_EQ(TimeText(3600), "01:00:00");
    // Hours wrap at 24: 25 h and 61 s read as one hour, one minute and one second.
    EXPECT_EQ(TimeText(25 * 3600 + 61), "01:01:01");
    EXPECT_EQ(CountText(75), "1:15");
    EXPECT_EQ(CountText(9), "0:09");
}

TEST(StingfallRules, StagesCycleThroughTheCutSceneOfTheThird) {
    EXPECT_EQ(StageAfter(Stage::Stage1).stage, Stage::Stage2);
    // The flag belongs to the stage being entered, so only the step from Stage2 to Stage3 sets it.
    EXPECT_FALSE(StageAfter(Stage::Stage1).cutscene);
    EXPECT_EQ(StageAfter(Stage::Stage2).stage, Stage::Stage3);
    EXPECT_TRUE(StageAfter(Stage::Stage2).cutscene);
    EXPECT_EQ(StageAfter(Stage::Stage3).stage, Stage::Stage1);
    EXPECT_FALSE(StageAfter(Stage::Stage3).cutscene);
}

TEST(StingfallRules, DamageRunsTheHealthOutAtZeroAndAgainAfter) {
    // Health stops at 0 however large the damage, and the flag reports the health left, not the
    // crossing: 0 - 0 is still out. Callers that must end a run once have to guard against the
    // repeat.
    struct Case {
        std::int16_t health;
        int damage;
        std::int16_t left;
        bool out;
    };
    for (const Case& c :
         {Case{1, 1, 0, true}, Case{1, 5, 0, true}, Case{0, 0, 0, true}, Case{3, 1, 2, false}, Case{1, 0, 1, false}}) {
        const Damage d = TakeDamage(c.health, c.damage);
        EXPECT_EQ(d.health, c.left) << c.health << "-" << c.damage;
        EXPECT_EQ(d.outOfHealth, c.out) << c.health << "-" << c.damage;
    }
}

TEST(StingfallRules, StatusIconsStandCentredOrOutwards) {
    // An odd count runs left to right in steps of 1.2 about the middle icon.
    EXPECT_FLOAT_EQ(IconX(0, 3), -1.2f);
    EXPECT_FLOAT_EQ(IconX(1, 3), 0);
    EXPECT_FLOAT_EQ(IconX(2, 3), 1.2f);
    // An even count has no middle icon: the first half goes outwards on the left from -0.6, the
    // second half outwards on the right from 0.6.
    const float four[] = {-0.6f, -1.8f, 0.6f, 1.8f};
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(IconX(k, 4), four[k]);
}

TEST(StingfallRules, LargeNumbersAreShortened) {
    EXPECT_EQ(AbbreviateNumber(99999), "99999");
    EXPECT_EQ(AbbreviateNumber(123456), "123.5K");  // rounded, not cut
    EXPECT_EQ(AbbreviateNumber(100050), "100.0K");  // a half goes to the even digit
    EXPECT_EQ(AbbreviateNumber(1234567), "1.23M");
    EXPECT_EQ(AbbreviateNumber(1050000), "1.05M");
    // The input is above 2147483647, so narrowing the parameter to a signed 32-bit int would break
    // this case.
    EXPECT_EQ(AbbreviateNumber(2999999999), "3.00B");  // carried into the whole part
}

TEST(StingfallRules, HowToPlayIsOwedUntilStingfallsOwnMarkIsDone) {
    EXPECT_TRUE(OwesHowToPlay(std::nullopt, std::nullopt));
    // The first argument is Stingfall's own mark, the second the shared one; an own mark below 9
    // is unfinished.
    EXPECT_TRUE(OwesHowToPlay(3, std::nullopt));
    EXPECT_FALSE(OwesHowToPlay(9, std::nullopt));
    // Another game's mark of 13 does not hide Stingfall's pages; an old mark of Stingfall's own (9 to 12) does.
    EXPECT_TRUE(OwesHowToPlay(std::nullopt, 13));
    EXPECT_FALSE(OwesHowToPlay(std::nullopt, 9));
    EXPECT_FALSE(OwesHowToPlay(std::nullopt, 12));
    // An own mark, when present, decides alone: the shared 12 would otherwise count as done.
    EXPECT_TRUE(OwesHowToPlay(2, 12));
}

TEST(StingfallTutorialCache, ReadsWritesAndSurvivesBadText) {
    TutorialCache cache = TutorialCache::Parse(R"({"flags":[3,0]})");
    EXPECT_TRUE(cache.Has(TutorialFlag::Portal));
    EXPECT_TRUE(cache.Has(TutorialFlag::Taro));
    EXPECT_FALSE(cache.Has(TutorialFlag::Magnet));
    cache.Add(TutorialFlag::Magnet);
    cache.Add(TutorialFlag::Magnet);
    // Flags keep the order they were added in, and adding one twice stores it once.
    EXPECT_EQ(TutorialCache::Parse(cache.ToText()).flags, (std::vector<int>{3, 0, 5}));
    // Valid JSON of the wrong shape is treated like broken text: the cache starts empty.
    for (const char* bad : {"", "{", "not json", R"({"flags":"x"})", "[1,2]"}) {
        EXPECT_TRUE(TutorialCache::Parse(bad).flags.empty()) << bad;
    }
    // Repeated and unknown flags are dropped while the good ones stay.
    EXPECT_EQ(TutorialCache::Parse(R"({"flags":[5,5,99,-1]})").flags, (std::vector<int>{5}));
    EXPECT_EQ(HintKey(TutorialFlag::BombDestroyer), "SF_BOMBDESTROYER");
    // Spaces become underscores here, whereas the flag's two words above are joined without one.
    EXPECT_EQ(PageTitleKey("SF Tutorial Hold"), "SF_TUTORIAL_HOLD");
}

}  // namespace
}  // namespace game::stingfall
