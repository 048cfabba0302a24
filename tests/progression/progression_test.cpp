/*
 * Plays the game through scripted taps and checks that upgrades and purchases made in the
 * collection agree with what the screens show, what the player's data holds and what the next
 * battle fields. Tests on the offline fixtures work on the device's own data and settings, while
 * the online ones queue answers at a test back end before the tap that asks for them, then count
 * the requests it received. All of them read and write the player's data through one shared
 * instance, so a level written there is the level that the game goes on with.
 */
#include <cmath>
#include <limits>

#include "battle/towers/tower_controller.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_data.h"
#include "core/player/tower_cost_tables.h"
#include "core/player/tower_data.h"
#include "core/text/texts.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "offline/save/save_loading.h"
#include "offline/towers/tower_service.h"
#include "platform/device.h"
#include "progression/purchase_popups.h"
#include "progression/widgets/tower_stat_rows.h"
#include "support/battle_test.h"
#include "support/caption_sizes.h"
#include "support/game_test.h"
#include "support/session_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/units/power_up_display.h"

namespace game {
namespace {

constexpr char kCaterpillar[] = "TOWER_CATERPILLAR";
// These paths are used both to queue an answer and to count the requests received, so the two must
// name the same endpoint.
constexpr char kLevelUpPath[] = "/brek/user/gallery/tower/normal/level-up";
constexpr char kBoostPath[] = "/brek/user/gallery/tower/normal/booster";

BrekDataManager& Player() {
    return *BrekDataManager::Instance();
}

// The reference leads into the player's own data, so a test can set a level by writing to it as
// well as read one. The code must be that of a tower which the data holds, since the result of the
// lookup is dereferenced at once.
TowerData& Record(std::string_view code) {
    return *Player().GetTowerData()->GetTowerDataByCode(code);
}

// A stat of many digits leaves its gain the room after them, in the gallery's narrow tiles too.
class StatRowsTest : public support::GameTest {};

TEST_F(StatRowsTest, AGainStandsClearOfALongStat) {
    AddContent("tests/progression/content");
    StartOnStage();
    auto* rows = engine::Instantiate<TowerStatRows>("StandInStatRows", engine::FindNode("Canvas"));
    BrekTower tower = *BrekTower::Load(kCaterpillar);
    // The lengths are mixed on purpose: five digits, one and four, so the gain is checked after a
    // long stat as well as beside a short one.
    tower.hp = 12345;
    tower.damagePoint = 5;
    tower.defensePoint = 9876;
    Frames();
    rows->Show(tower);
    rows->ShowLevelGains(tower);
    Frames(2);
    for (const char* stat : {"Health", "Attack", "Defense"}) {
        SCOPED_TRACE(stat);
        const Node* tile = rows->GetNode()->Find(stat);
        engine::Label* value = tile->Find("Value")->Get<engine::Label>();
        // The label's preferred width counts its right padding, which is taken off to find where
        // the digits themselves end. With the tile's left edge at 100, a preferred width of 90 and
        // a right padding of 30, the digits end at 160, and the gain may start there but no
        // earlier.
        const float digitsEnd = tile->WorldRect().min.x + value->PreferredSize().x - value->padding.right;
        const base::Rect gain = tile->Find("Gain")->WorldRect();
        EXPECT_GE(gain.min.x, digitsEnd);
        EXPECT_LE(gain.max.x, tile->WorldRect().max.x);
        // Without a least width, a gain squeezed to nothing between the digits and the tile's edge
        // would pass both checks above.
        EXPECT_GT(gain.Size().x, 40) << "room for the gain";
    }
}

// A power-up whose skill tree is finished says so in the player's language, on its card as in the collection.
class SkillTreeTextTest : public support::GameTest {};

TEST_F(SkillTreeTextTest, AFinishedTreeSaysSoInThePlayersLanguage) {
    StartOnStage();
    SetTextLanguage(Language::Russian);
    // A total of 4 is an unfinished tree and reads as its number; a total of 9 is a finished one
    // and reads as the word.
    PowerUpInfo learning{.totalSkillTree = 4};
    PowerUpInfo finished{.totalSkillTree = 9};
    EXPECT_EQ(SkillTreeLevelText(&learning), "4");
    EXPECT_EQ(SkillTreeLevelText(&finished), "МАКС");
    // A failed EXPECT lets the test run on, so English is put back whether or not the checks above
    // held.
    SetTextLanguage(Language::English);
}

// The price that the collection shows for a tower's next level is the price that levelling it takes, both from the
// device's one table of tower costs, whatever that table holds.
class TowerPriceTest : public support::GameTest {};

TEST_F(TowerPriceTest, ALevelUpCostsWhatItsButtonShows) {
    // The prices are all different and follow no even step, so a price taken from the wrong row,
    // or from another table, cannot match by chance. The two level-ups below take the entries
    // after the leading 0: from 100 genes, 13 leaves 87 and 17 leaves 70.
    BeforeEachStart(
        [] { TowerCosts().levelPrices = {0, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79}; });
    Play("given level=10 genes=100 away=0\nuntil MainMenu\ngone PopupLoading");
    Play("tap BtnGallery\nuntil Gallery\nwait 1.5\ntap TOWER_CATERPILLAR\nwait 1");
    for (const int price : {13, 17}) {
        SCOPED_TRACE(price);
        // Balance and level are read afresh before each tap, so the second round measures only its
        // own purchase, starting from what the first one left.
        const int genes = Player().GetUserData()->Genes();
        const int level = Record(kCaterpillar).currentTowerlevel;
        EXPECT_EQ(TextOf("LevelUp/Price"), std::to_string(price));
        Play("tap LevelUp\nwait 1");
        EXPECT_EQ(Record(kCaterpillar).currentTowerlevel, level + 1);
        EXPECT_EQ(Player().GetUserData()->Genes(), genes - price);
        EXPECT_EQ(TextOf("Balances/Genes/Amount"), std::to_string(genes - price));
    }
}

// What the collection pays for is what the battle fields.
class ProgressionInBattleTest : public support::BattleTest {};

TEST_F(ProgressionInBattleTest, LevelsAndTheFirstSkillAreFieldedInTheNextBattle) {
    SignIn();
    // Each upgrade is asserted, since one refused level would make the three-level factor below
    // the wrong thing to compare with.
    for (int levelUp = 0; levelUp < 3; ++levelUp) ASSERT_TRUE(TowerService::TryUpgradeLevel(kCaterpillar).IsOk());
    ASSERT_TRUE(TowerService::TryUpgradeSkillTree(kCaterpillar, TowerStatsType::SUPPORT).IsOk());
    // The battle is to field what was stored, so the player's data is loaded from the store again
    // after the upgrades and before the battle starts.
    SaveLoading::HydrateFromStore();
    loadout = {kCaterpillar};
    StartBattle();

    const auto authored = BrekTower::Load(kCaterpillar);
    const TowerRef tower = Deploy(kCaterpillar, 1, 2);
    // Levels compound at 4% each: 1.04 cubed is about 1.1249, so a stat of 100 becomes about
    // 112.49, where adding 4% three times would give 112. The tolerances below are fine enough to
    // tell the two apart.
    const float threeLevels = std::pow(1.04f, 3.f);
    EXPECT_NEAR(tower->Data()->damagePoint, authored->damagePoint * threeLevels, 1e-3f);
    EXPECT_NEAR(tower->HpDefault, authored->hp * threeLevels, 1e-2f);
    // The first support skill makes the caterpillar cheaper to plant.
    EXPECT_LT(BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(kCaterpillar)->cost, authored->cost);
}

// A damaged save may name the largest level there is for every tower: the game still opens on it, and so does the
// gallery, whose stats have grown past counting.
class LargestLevelTest : public support::GameTest {
protected:
    static constexpr int kLargest = std::numeric_limits<int>::max();
};

TEST_F(LargestLevelTest, TowersAtTheLargestLevelStillOpenTheGallery) {
    Play("given level=26 away=0\nuntil MainMenu\ngone PopupLoading");
    for (const auto& tower : Player().GetTowerData()->NormalTowers()) tower->currentTowerlevel = kLargest;
    // The levels were written straight into the records, so the towers' configs have to be worked
    // out from them again before the next line reads one. At 4% a level, growth passes the largest
    // float after some 2,260 levels, so at this level the health is infinite.
    Player().GetTowerData()->ApplyTowersSkillTreeFromServer();
    EXPECT_EQ(BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(kCaterpillar)->hp, INFINITY);
    Play("tap BtnGallery\nuntil Gallery\nwait 1.5\ntap TOWER_CATERPILLAR\nwait 0.5");
    // The level is still printed in full, 2147483647: it has neither wrapped to a negative number
    // nor been replaced by a smaller one.
    Play(fmt::format("expect Pane/Info/Picture/Level \"Lv. {}\"", kLargest));
}

// On a tablet the collection's buttons keep their words at about their size in every language: a long Level up takes
// two lines rather than shrink.
class GalleryCaptionsTest : public support::GameTest {};

TEST_F(GalleryCaptionsTest, ALongLevelUpTakesTwoLinesRatherThanShrink) {
    // The device and the window are set before the first script, which starts the game with them.
    options.settings.device = platform::DeviceKind::Tablet;
    options.width = 2048;
    options.height = 1536;
    Play("given level=26 away=0\nuntil MainMenu\ngone PopupLoading");
    Play("tap BtnGallery\nuntil Gallery\nwait 1.5\ntap TOWER_CATERPILLAR\nwait 0.5");
    support::ExpectEveryLanguageAtItsSize(
        *this, {"Buttons/LevelUp/Caption", "Buttons/Skills/Caption", "Info/Boost/Caption"}, 0.8f);
}

// The "!" on a spend that can be afforded stands clear of its button's words in every language and shape.
TEST_F(GalleryCaptionsTest, TheBadgeOnASpendStandsClearOfItsCaption) {
    // Balances this large make the spends affordable, and the badge belongs only to a spend that
    // can be afforded.
    Play("given level=10 flower=1000 genes=1000 away=0\nuntil MainMenu\ngone PopupLoading");
    Play("tap BtnGallery\nuntil Gallery\nwait 1.5\ntap TOWER_CATERPILLAR\nwait 0.5");
    support::ExpectBadgesClearOfTheirCaptions(*this, {"Buttons/LevelUp"});
    Play("tap PowerUpsTab\nwait 1\ntap POWERUP_MEDICINE\nwait 0.5");
    support::ExpectBadgesClearOfTheirCaptions(*this, {"PowerUps/Pane/Info/Buttons/Skills"});
}

// The collection's named power-up cards show each picture over its uses, not behind them, in a phone's window of any
// shape.
TEST_F(GalleryCaptionsTest, APowerUpsPictureStandsOverItsUses) {
    Play("given level=26 away=0\nuntil MainMenu\ngone PopupLoading");
    Play("tap BtnGallery\nuntil Gallery\nwait 1.5\ntap PowerUpsTab\nwait 1");
    // The first pair names its type because bare braces alone would give the loop nothing to
    // deduce one from. The shapes run from 4:3 through 16:9 to an extra-wide window.
    for (const auto [width, height] : {std::pair{1920, 1080}, {2048, 1536}, {2560, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        engine::Screen::SetPixelSize(width, height);
        // The window changes size while the gallery is open, so the layout is given frames to
        // settle before anything is measured.
        Frames(30);
        const Node* content = engine::FindNode("PowerUps/List/Cards/Viewport/Content");
        ASSERT_TRUE(content);
        // The count is asserted first, since an empty list would run the loop below no times and
        // pass.
        ASSERT_EQ(content->ChildCount(), 3);
        for (const Node* card : content->Children()) {
            // Heights grow upwards here, so the picture's lower edge is compared with the upper
            // edge of the uses. Half a unit is allowed for rounding: with the uses ending at 200,
            // a picture starting at 199.5 passes and one at 199.4 does not.
            EXPECT_GE(card->Find("Tile/Avatar")->WorldRect().min.y, card->Find("Tile/Uses")->WorldRect().max.y - 0.5f)
                << card->Name();
        }
    }
}

// A power-up's area counts its squares as the player's language does: plural where nouns take an ending.
TEST_F(GalleryCaptionsTest, APowerUpsAreaCountsItsSquaresAsTheLanguageDoes) {
    Play("given level=26 away=0\nuntil MainMenu\ngone PopupLoading");
    Play("tap BtnGallery\nuntil Gallery\nwait 1.5\ntap PowerUpsTab\nwait 1");
    for (const auto& [language, text] : {std::pair<Language, const char*>{Language::English, "3 squares"},
                                         {Language::Portuguese, "3 casas"},
                                         {Language::Vietnamese, "3 ô"}}) {
        SetTextLanguage(language);
        // The power-up is tapped after each change of language, so the text checked is the one its
        // pane shows after that tap.
        Play("tap POWERUP_POPPING_SEED\nwait 0.5");
        Play(fmt::format("expect Stats/Area/Value \"{}\"", text));
    }
    SetTextLanguage(Language::English);
}

// A power-up's skills keep each number with the word after it, whatever its length ("selama 3 detik.", "nang 3
// segundo."), in every language and in windows of the usual shapes.
TEST_F(GalleryCaptionsTest, APowerUpsSkillsKeepEachNumberWithItsWord) {
    Play("given level=26 away=0\nuntil MainMenu\ngone PopupLoading");
    Play("tap BtnGallery\nuntil Gallery\nwait 1.5\ntap PowerUpsTab\nwait 1\ntap POWERUP_MEDICINE\nwait 0.5");
    Play("tap PowerUps/Pane/Info/Buttons/Skills\nuntil PopupPowerUpSkillTree\nwait 0.5");
    for (const char* skill : {"DEFENSE_1", "DEFENSE_3", "DEFENSE_5", "ATTACK_2", "ATTACK_4", "ATTACK_6", "SUPPORT_2",
                              "SUPPORT_4", "SUPPORT_6"}) {
        // The tap is handed over as a function, so the helper itself can select the skill when it
        // needs the text on screen.
        support::ExpectNumbersWithTheirWordsIn(*this, "PopupPowerUpSkillTree(Clone)",
                                               {{1200, 900}, {1600, 900}, {1920, 1080}},
                                               [&] { Play(fmt::format("tap {}\nwait 0.2", skill)); });
    }
}

class GalleryOnlineTest : public support::SessionTest {
protected:
    void ShowCaterpillar() { Play("tap BtnGallery\nuntil Gallery\nwait 1.5\ntap TOWER_CATERPILLAR\nwait 0.5"); }

    // A level-up whose answer is lost: the tower list read again tells whether it was carried out.
    void LoseLevelUpAndFind(int levelBefore, int levelFound) {
        // Signing in comes first, so that the level is then set on the signed-in player's record.
        // The level-up is answered with an error, which says nothing of whether it was carried
        // out; the tower list queued after it holds the level that decides.
        support::TestBackend& backend = SignInOnlineWithTowerPrices();
        Record(kCaterpillar).currentTowerlevel = levelBefore;
        backend.Answer(kLevelUpPath, {{.status = 500}});
        // Doubled braces are fmt's way of writing one literal brace; the single pair takes the
        // level found.
        backend.AnswerJson("/brek/gallery/info", fmt::format(R"({{"towers": {{"normalTowers": [
            {{"towerCode": "TOWER_CATERPILLAR", "currentTowerlevel": {}, "status": "OWNING",
              "skillTreeInfo": {{"maxLevelSkillTree": 3}}}}]}}}})",
                                                             levelFound));
        ShowCaterpillar();
        Play("tap LevelUp\nwait 2");
        Play(fmt::format("expect Pane/Info/Picture/Level \"Lv. {}\"", levelFound));
        const auto shown = BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(kCaterpillar);
        // The pane rounds a stat up to a whole number, so an attack of 20.8 is expected as 21.
        // Comparing it with the config shows that the stats, not just the level's label, follow
        // the level found.
        Play(fmt::format("expect Stats/Attack/Value \"{}\"", static_cast<int>(std::ceil(shown->damagePoint))));
    }
};

TEST_F(GalleryOnlineTest, ALevelUpThatFailsTwiceLeavesTheButtonToTryAgain) {
    support::TestBackend& backend = SignInOnlineWithTowerPrices();
    // Answers are given in order, one to each request: the first tap gets the error, the second
    // the level-up.
    backend.Answer(
        kLevelUpPath,
        {{.status = 500}, {.body = R"({"currentTowerLevel": 3, "property": {"flower": 300, "nectar": 4000, "genes": 110,
                                 "amber": 5, "energy": 20, "towerSlots": 5}})"}});
    // The tower list is dropped as well, so the game cannot learn whether the first level-up went
    // through and has to stay at level 2.
    backend.Answer("/brek/gallery/info", {{.drop = true}});
    ShowCaterpillar();
    Play("expect Balances/Genes/Amount \"120\"\ntap LevelUp\nwait 4");
    EXPECT_EQ(Record(kCaterpillar).currentTowerlevel, 2);

    Play("tap LevelUp\nwait 2\nexpect Pane/Info/Picture/Level \"Lv. 3\"\nexpect Balances/Genes/Amount \"110\"");
    EXPECT_EQ(Record(kCaterpillar).currentTowerlevel, 3);
    // Two taps make exactly two requests, so the failed level-up was not sent again without the
    // player's asking.
    EXPECT_EQ(backend.Received(kLevelUpPath).size(), 2u);
}

TEST_F(GalleryOnlineTest, ALostLevelUpThatWasCarriedOutCountsAndAnnouncesTheNewSkills) {
    // The list shows level 3 where the device had 2, which proves the lost level-up was carried
    // out.
    LoseLevelUpAndFind(2, 3);
    EXPECT_TRUE(Shows("NewSkills"));
}

TEST_F(GalleryOnlineTest, ALostLevelUpThatWasNotCarriedOutAnnouncesNothing) {
    LoseLevelUpAndFind(3, 3);  // a level that has new skills, so that announcing them again would show
    EXPECT_FALSE(Shows("NewSkills"));
}

TEST_F(GalleryOnlineTest, ABoostIsPaidOnceHoweverOftenBuyIsTappedWhileTheBackEndThinks) {
    support::TestBackend& backend = SignInOnlineWithTowerPrices();
    backend.Answer(kBoostPath, {{.body = R"({"towerCode": "TOWER_CATERPILLAR", "boostingStats": ["ATTACK", "SUPPORT"],
                                             "property": {"flower": 300, "nectar": 3500, "genes": 120, "amber": 5,
                                                          "energy": 20, "towerSlots": 5}})",
                                 .delay = 3}});
    ShowCaterpillar();
    Play("tap Pane/Info/Boost\nuntil PopupBoostTower/Panel/Body/Buy");
    // The three taps take about 1.5 seconds and the answer needs 3, so all of them fall while the
    // first request is still open.
    for (int tap = 0; tap < 3; ++tap) Play("tap PopupBoostTower/Panel/Body/Buy\nwait 0.5");
    Play("until PopupBoostTower/Panel/Body/Ok 10\ntap PopupBoostTower/Panel/Body/Ok\ngone PopupBoostTower");

    EXPECT_EQ(backend.Received(kBoostPath).size(), 1u);
    EXPECT_TRUE(Record(kCaterpillar).IsBoosted());
    Play("expect Balances/Nectar/Amount \"3500\"");
}

TEST_F(GalleryOnlineTest, ALevelUpAnsweredAfterThePlayerMovedOnRaisesItsOwnTower) {
    support::TestBackend& backend = SignInOnlineWithTowerPrices();
    // The answer gives a level but names no tower, so the game has to keep which tower it asked
    // for; going by the one selected when the answer arrives would raise the milkweed.
    backend.Answer(kLevelUpPath, {{.body = R"({"currentTowerLevel": 3, "property": {"flower": 300, "nectar": 4000,
                                              "genes": 110, "amber": 5, "energy": 20, "towerSlots": 5}})",
                                   .delay = 2}});
    Play("tap BtnGallery\nuntil Gallery\nwait 1.5\ntap TOWER_MILKWEED\nwait 0.5");
    const std::string milkweed = TextOf("Pane/Info/Stats");
    // There is no wait between the level-up and the next selection, so the pane already shows the
    // milkweed when the answer comes 2 seconds later. The last wait of 3 outlasts it.
    Play("tap TOWER_CATERPILLAR\nwait 0.5\ntap LevelUp\ntap TOWER_MILKWEED\nwait 3");

    EXPECT_EQ(Record(kCaterpillar).currentTowerlevel, 3);
    EXPECT_EQ(Record("TOWER_MILKWEED").currentTowerlevel, 1);
    Play("expect Pane/Info/Picture/Level \"Lv. 1\"");
    EXPECT_EQ(TextOf("Pane/Info/Stats"), milkweed);
    // The caterpillar's new level was kept although its pane was not on screen, and it shows once
    // the tower is selected again.
    Play("tap TOWER_CATERPILLAR\nwait 0.5\nexpect Pane/Info/Picture/Level \"Lv. 3\"");
}

// The popups that sell, opened as the loadout and the gallery open them, against a slow or silent back end.
class PurchaseOnlineTest : public support::SessionTest {};

TEST_F(PurchaseOnlineTest, UsesArePaidOnceWhileTheBackEndIsSlowerThanTheGuard) {
    support::TestBackend& backend = SignInAsGuest("online");
    constexpr char kBuyPath[] = "/brek/gallery/powerup/buy-item";
    backend.Answer(kBuyPath, {{.body = R"({"status": "OK", "totalItem": 3,
                                         "userProperty": {"flower": 300, "nectar": 3800, "genes": 120}})",
                               .delay = 2.8f}});
    // The callback adds up the amounts it is given, so running twice for one purchase would show
    // as 2. It holds this local by reference, so the purchase has to finish before the test
    // returns.
    int bought = 0;
    BrekPopupManager::Instance()->ShowPopup(
        BrekConstant::Popup::PopupBuyPowerUpUsage,
        BuyPowerUpUsageParam{"POWERUP_MEDICINE", "Medicine", {}, 2, 200, [&bought](int amount) { bought += amount; }});
    // The second tap falls about 2.3 seconds after the first, half a second before the answer is
    // due at 2.8, while the purchase is still undecided.
    Play("until PopupBuyPowerUpUsage/Panel/Body/Buy\ntap PopupBuyPowerUpUsage/Panel/Body/Buy\nwait 2.3");
    Play("tap PopupBuyPowerUpUsage/Panel/Body/Buy\nuntil PopupMessage 10");

    EXPECT_EQ(backend.Received(kBuyPath).size(), 1u);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Player().GetUserData()->Nectar(), 3800);
}

TEST_F(PurchaseOnlineTest, ASlotPurchaseThatTimesOutCanBeTriedAgain) {
    support::TestBackend& backend = SignInAsGuest("online");
    constexpr char kSlotPath[] = "/brek/game-play/tower-slots";
    // The first request gets no answer at all and the second succeeds. The balances stand at the
    // top level of this answer, not inside a property object as in the towers' answers.
    backend.Answer(kSlotPath, {{.drop = true}, {.body = R"({"flower": 200, "nectar": 4000, "towerSlots": 6})"}});
    int bought = 0;
    BrekPopupManager::Instance()->ShowPopup(
        BrekConstant::Popup::PopupPurchaseSlot,
        BrekPopupPurchaseSlotProperties{SlotType::Locked, 100, [&bought] { ++bought; }});
    Play("until PopupPurchaseSlot/Panel/Body/Buy\ntap PopupPurchaseSlot/Panel/Body/Buy\nwait 4");
    // Nothing may be reported as bought after the time-out, and the popup has to stay open, since
    // the next tap needs its button.
    EXPECT_EQ(bought, 0);
    Play("tap PopupPurchaseSlot/Panel/Body/Buy\ngone PopupPurchaseSlot 10");

    // Both taps reached the back end, yet the callback ran only for the one that was answered.
    EXPECT_EQ(backend.Received(kSlotPath).size(), 2u);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Player().GetUserData()->TowerSlots(), 6);
}

}  // namespace
}  // namespace game
