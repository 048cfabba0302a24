#include <utility>

#include <fmt/format.h>

#include "backend/records/player_records.h"
#include "battle/core/game_play_manager.h"
#include "battle/prep_results/level_detail/popup_level_detail.h"
#include "battle/prep_results/loadout/loadout_play.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/text/texts.h"
#include "core/tutorials/logic/tutorial_track_ledger.h"
#include "core/tutorials/tutorial_v2_cache.h"
#include "core/units/enemy_wave_list.h"
#include "core/units/unit_config_manager.h"
#include "engine/audio/sounds.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signals.h"
#include "offline/save/save_loading.h"
#include "platform/device.h"
#include "platform/haptics_port.h"
#include "platform/ports.h"
#include "store/user/snapshot_store.h"
#include "support/caption_sizes.h"
#include "support/full_disk.h"
#include "support/session_test.h"
#include "support/test_backend.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using Codes = std::vector<std::string>;

constexpr char kCaterpillar[] = "TOWER_CATERPILLAR";
constexpr char kMilkweed[] = "TOWER_MILKWEED";
constexpr char kLevelUpPath[] = "/brek/user/gallery/tower/normal/level-up";

class LoadoutTest : public support::SessionTest {
protected:
    static BrekDataManager& Player() { return *BrekDataManager::Instance(); }
    static BrekUserData& User() { return *Player().GetUserData(); }
    static BrekUnitConfigManager& Units() { return *BrekUnitConfigManager::Instance(); }
    static TowerData& Record(std::string_view code) { return *Player().GetTowerData()->GetTowerDataByCode(code); }

    void Given(const std::string& save) { Play("given away=0 " + save + "\nuntil MainMenu\ngone PopupLoading"); }

    void ShowDetail(int level) {
        BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupLevelDetail, PopupLevelProperties{level});
        Wait(1);
    }

    void OpenLoadout(int level) {
        TutorialV2Cache::ResetPersisted(TutorialLevelProgress::CompletedSets(31));  // these players have been taught
        ShowDetail(level);
        Tap("PopupLevelDetail/Play");
        Until("OwnedTowers/Name");
        Gone("PopupLoading");
        engine::SignalStream("InGame", "GamePlay").Subscribe(this, [this] { ++battlesStarted; });
    }

    // Each named power-up card shows its picture over its uses, not behind them, and the rows reach the foot of the
    // list instead of leaving it empty under them.
    static void ExpectPowerUpCardsClearAndFillingTheList() {
        const Node* viewport = engine::FindNode("OwnedPowerUps/List/Cards/Viewport");
        ASSERT_TRUE(viewport);
        const Node* content = viewport->Find("Content");
        ASSERT_EQ(content->ChildCount(), 3);
        for (const Node* card : content->Children()) {
            EXPECT_GE(card->Find("Tile/Avatar")->WorldRect().min.y, card->Find("Tile/Uses")->WorldRect().max.y - 0.5f)
                << card->Name();
        }
        const base::Rect view = viewport->WorldRect();
        EXPECT_LE(content->Child(2)->WorldRect().min.y - view.min.y, 0.1f * view.Size().y);
    }

    void Pick(const std::string& code, const std::string& page = "OwnedTowers") {
        Tap(page + "/" + code);
        Wait(0.6f);
    }

    int battlesStarted = 0;
};

TEST_F(LoadoutTest, TheDetailRefusesWithoutEnergyAndClosesOnAnUnknownLevel) {
    Given("level=2 energy=0");
    ShowDetail(999);
    Gone("PopupLevelDetail");
    ShowDetail(2);
    Tap("PopupLevelDetail/Play");
    Until("PopupMessage");
    Wait(2);
    EXPECT_EQ(engine::FindComponent<LoadoutPlay>(), nullptr);
}

TEST_F(LoadoutTest, PlayNeedsATowerAndPaysTheEnergyOnce) {
    Given("level=1 energy=1");
    OpenLoadout(1);
    Play("tap SelectTowerPowerUp/Play\nuntil \"Pick at least one tower first.\"\ntap \"OK\"\ngone PopupMessage");
    EXPECT_EQ(User().Energy(), 1);

    Pick(kCaterpillar);
    const Ref<LoadoutPlay> play = engine::FindComponent<LoadoutPlay>();
    Play("tap SelectTowerPowerUp/Play\nuntil WatchAd\ngone WatchAd");  // the offer runs out
    play->CallBackPlaygame();
    EXPECT_EQ(battlesStarted, 1);
    EXPECT_EQ(User().Energy(), 0);
    EXPECT_EQ(Units().GetSelectTowerCode(), Codes{kCaterpillar});
    EXPECT_FALSE(BrekGamePlayManager::Instance()->rewardAdsBegin);
}

// The ways that Play commits: through the offer of an ad, which the player skips or watches, or at once for a player
// without ads. A head start earned waits for a battle that is paid for, with no second offer.
struct Commit {
    const char* name;
    bool removedAds;
    const char* play;
    bool headStart;
    const char* playAgain;
};

// The device's vibration motor, which a desktop lacks.
struct CountedMotor : platform::HapticsPort {
    void Play(platform::Vibration) override { ++played; }
    int played = 0;
};

void PrintTo(const Commit& commit, std::ostream* out) {
    *out << commit.name;
}

class EnergyOnAFullDiskTest : public LoadoutTest, public testing::WithParamInterface<Commit> {
protected:
    support::FullDisk disk;  // before the game opens its files
};

// A battle whose energy the disk refused does not start: the player is told that it was not saved, the loadout stays
// as it was, and the energy is what it was, after a relaunch too. With room again, the same Play pays it once.
TEST_P(EnergyOnAFullDiskTest, StartsNoBattleAndLeavesTheLoadout) {
    const Commit& commit = GetParam();
    Given("level=2 energy=5");
    OpenLoadout(1);
    User().SetRemovedAds(commit.removedAds);
    Pick(kCaterpillar);
    const auto energy = [] {
        return fmt::format("{} shown, {} saved", User().Energy(),
                           SnapshotStore::ReadSingleton<UserPropertyLocal>().value().Energy);
    };
    ASSERT_EQ(energy(), "5 shown, 5 saved");
    const CountedMotor& motor = platform::Provide<platform::HapticsPort, CountedMotor>();
    int cheers = 0;
    engine::OnSoundStarted().Subscribe(this, [&](const std::string& sound, float) { cheers += sound == "Reward"; });
    const auto cheered = [&] { return fmt::format("{} cheers, {} vibrations", cheers, motor.played); };

    disk.Fill();
    Play(fmt::format("{}\nuntil PopupMessage", commit.play));
    Expect("PopupMessage/Title", Tr("NOT_SAVED_TITLE"));
    Play("tap PopupMessage/Confirm\ngone PopupMessage\nwait 1\nuntil SelectTowerPowerUp/Play");
    EXPECT_EQ(battlesStarted, 0);
    EXPECT_EQ(energy(), "5 shown, 5 saved");
    EXPECT_EQ(Units().GetSelectTowerCode(), Codes{kCaterpillar});
    EXPECT_FALSE(BrekGamePlayManager::Instance()->rewardAdsBegin);  // no head start, nor its cheer
    EXPECT_EQ(cheered(), "0 cheers, 0 vibrations");

    // A second Play refused is told as the first was.
    Play(fmt::format("{}\nuntil PopupMessage", commit.playAgain));
    Expect("PopupMessage/Title", Tr("NOT_SAVED_TITLE"));
    Play("tap PopupMessage/Confirm\ngone PopupMessage\nwait 1\nuntil SelectTowerPowerUp/Play");
    EXPECT_EQ(battlesStarted, 0);
    EXPECT_EQ(cheered(), "0 cheers, 0 vibrations");

    disk.Free();
    Play(fmt::format("{}\nwait 1", commit.playAgain));
    EXPECT_EQ(battlesStarted, 1);
    EXPECT_EQ(energy(), "4 shown, 4 saved");
    EXPECT_EQ(BrekGamePlayManager::Instance()->rewardAdsBegin, commit.headStart);
    EXPECT_EQ(cheered(), commit.headStart ? "1 cheers, 1 vibrations" : "0 cheers, 0 vibrations");
    engine::OnSoundStarted().Unsubscribe(this);
    Play("restart\nuntil MainMenu\ngone PopupLoading");
    EXPECT_EQ(User().Energy(), 4);
}

INSTANTIATE_TEST_SUITE_P(, EnergyOnAFullDiskTest,
                         testing::Values(Commit{"ThroughTheOfferOfAnAd", false,
                                                "tap SelectTowerPowerUp/Play\nuntil SkipHint\ntap SkipHint", false,
                                                "tap SelectTowerPowerUp/Play\nuntil SkipHint\ntap SkipHint"},
                                         Commit{"AfterWatchingTheAd", false,
                                                "tap SelectTowerPowerUp/Play\nuntil WatchAd\ntap WatchAd\nuntil "
                                                "AdCard\ngone AdCard 8",
                                                true, "tap SelectTowerPowerUp/Play"},
                                         Commit{"AtOnceWithoutAds", true, "tap SelectTowerPowerUp/Play", true,
                                                "tap SelectTowerPowerUp/Play"}),
                         testing::PrintToStringParamName());

// Watch clicks as it is tapped, as every button does, and again as the offer closes after the ad.
TEST_F(LoadoutTest, TheHeadStartsWatchClicksWhenTappedAndAgainAfterTheAd) {
    Given("level=1");
    OpenLoadout(1);
    Pick(kCaterpillar);
    Play("tap SelectTowerPowerUp/Play\nuntil WatchAd");
    int clicks = 0;
    engine::OnSoundStarted().Subscribe(this, [&](const std::string& sound, float) { clicks += sound == "Button"; });
    Tap("WatchAd");
    Frames(1);
    EXPECT_EQ(clicks, 1);
    Play("until AdCard\ngone AdCard 8\ngone WatchAd");
    EXPECT_EQ(clicks, 2);
}

TEST_F(LoadoutTest, ALevelThatDealsItsTowersTakesNoneAndAPlayerWithoutAdsStartsAtOnceWithTheReward) {
    Given("level=2");
    Units().GetConfigLevelWaveLists(2)->coreGamePlay = BrekCoreGamePlay::CORE_GAMEPLAY_3;
    OpenLoadout(2);
    User().SetRemovedAds(true);
    Pick(kCaterpillar);
    EXPECT_TRUE(Units().GetSelectedTowers().empty());
    Tap("SelectTowerPowerUp/Play");
    EXPECT_EQ(battlesStarted, 1);
    EXPECT_TRUE(BrekGamePlayManager::Instance()->rewardAdsBegin);
}

// The back end confirms a hire in either mode.
TEST_F(LoadoutTest, TheRowClosesUpAndAHiredTowerCanBePutBackAfterAReload) {
    support::TestBackend& backend = support::TestBackend::Attach(*this, "guest");
    Given("level=4");
    OpenLoadout(4);
    Pick(kCaterpillar);
    Pick(kCaterpillar);
    Pick(kMilkweed);
    SaveLoading::HydrateFromStore();
    const std::string hired = Player().GetTowerData()->RentTowers().at(1)->towerCode;  // the first is a gift
    Tap("TabRent");
    Wait(0.5f);
    Pick(hired, "RentTowers");
    Play("tap RentForAd\nuntil AdCard\nuntil IsRented\nwait 1");
    EXPECT_EQ(Units().GetSelectTowerCode(), (Codes{kCaterpillar, kMilkweed, hired}));
    ASSERT_EQ(backend.Received("/brek/user/gallery/tower/rent-tower").size(), 1);
    EXPECT_EQ(backend.Received("/brek/user/gallery/tower/rent-tower")[0].query.at("towerCode"), hired);

    Play(
        "tap TowerSlot1/Tap\nuntil OwnedTowers\nwait 0.5\ntap TowerSlot2/Tap\nuntil "
        "RentTowers/Pane/Info/Buttons/Select");
    EXPECT_EQ(Units().GetSelectTowerCode(), Codes{kMilkweed});
    Pick(hired, "RentTowers");
    EXPECT_EQ(Units().GetSelectTowerCode(), (Codes{kMilkweed, hired}));
}

// A new garden's first hire is a gift for its coming battle, from the device's seed or the back end's list alike:
// shown, it is a tap away from the row, and it is called rented only once it is there, to be taken into the battle;
// taken out again, it waits for that tap once more.
class GiftedHireTest : public LoadoutTest {
protected:
    void ExpectATapAwayAndRentedOnlyInTheRow(const std::string& gift) {
        ASSERT_EQ(Player().GetTowerData()->GetRentTowerDataByCode(gift)->status, TowerStatus::kRented);
        Tap("TabRent");
        Wait(0.5f);
        const auto expectOffered = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_TRUE(Shows("RentTowers/Pane/Info/Buttons/Select"));
            EXPECT_FALSE(Shows("RentTowers/Pane/Info/Buttons/IsRented"));
            EXPECT_FALSE(Shows("RentTowers/Pane/Info/Buttons/RentForAd"));
        };
        expectOffered("shown as the tab opens");
        EXPECT_TRUE(Units().GetSelectTowerCode().empty());

        Play("tap RentTowers/Pane/Info/Buttons/Select\nwait 0.6");
        EXPECT_EQ(Units().GetSelectTowerCode(), Codes{gift});
        EXPECT_TRUE(Shows("RentTowers/Pane/Info/Buttons/IsRented"));
        EXPECT_FALSE(Shows("RentTowers/Pane/Info/Buttons/Select"));

        Play("tap TowerSlot1/Tap\nwait 0.6");
        EXPECT_TRUE(Units().GetSelectTowerCode().empty());
        expectOffered("taken out of the row");
        Pick(gift, "RentTowers");
        EXPECT_EQ(Units().GetSelectTowerCode(), Codes{gift});
        EXPECT_TRUE(Shows("RentTowers/Pane/Info/Buttons/IsRented"));
    }
};

// A hire goes into the battle at the level of its record, whoever keeps the books, as an owned tower does.
class HireInTheBattleTest : public LoadoutTest {
protected:
    void ExpectInTheBarAtItsLevel(const std::string& level) {
        Tap("TabRent");
        Wait(0.5f);
        Play(
            "tap RentTowers/Pane/Info/Buttons/Select\nwait 0.6\ntap SelectTowerPowerUp/Play\nuntil SkipHint\ntap "
            "SkipHint\nuntil TowerBox/MatabeleAntNurse\nexpect TowerBox/MatabeleAntNurse/Level \"Lv. " +
            level + "\"");
    }
};

TEST_F(HireInTheBattleTest, OnTheDevice) {
    Given("level=1");
    OpenLoadout(1);
    ExpectInTheBarAtItsLevel("1");
}

TEST_F(HireInTheBattleTest, FromTheBackEnd) {
    SignInOnlineWithTowerPrices();
    Player().GetTowerData()->UpdateRentTowerData({std::make_shared<TowerData>(base::FromJsonText<TowerData>(
        R"({"towerCode": "TOWER_MATABELE_ANT_NURSE", "currentTowerlevel": 4, "status": "RENTED"})"))});
    OpenLoadout(1);
    ExpectInTheBarAtItsLevel("4");
}

TEST_F(GiftedHireTest, OnTheDevice) {
    Given("level=1");
    OpenLoadout(1);
    ExpectATapAwayAndRentedOnlyInTheRow(Player().GetTowerData()->RentTowers().at(0)->towerCode);
}

TEST_F(GiftedHireTest, FromTheBackEnd) {
    SignInOnlineWithTowerPrices();
    const auto rent = [](const char* json) { return std::make_shared<TowerData>(base::FromJsonText<TowerData>(json)); };
    Player().GetTowerData()->UpdateRentTowerData(
        {rent(R"({"towerCode": "TOWER_MATABELE_ANT_NURSE", "currentTowerlevel": 1, "status": "RENTED"})"),
         rent(R"({"towerCode": "TOWER_CRICKET_SINGER", "currentTowerlevel": 1, "status": "UNBLOCKED"})")});
    OpenLoadout(1);
    ExpectATapAwayAndRentedOnlyInTheRow("TOWER_MATABELE_ANT_NURSE");
}

// Without one, no hire can be confirmed: the player is told so before any ad plays, and nothing is hired.
TEST_F(LoadoutTest, WithoutABackEndAHireSaysThatItNeedsTheServerAndPlaysNoAd) {
    Given("level=4");
    OpenLoadout(4);
    Pick(kCaterpillar);
    const std::string hired = Player().GetTowerData()->RentTowers().at(1)->towerCode;
    Tap("TabRent");
    Wait(0.5f);
    Pick(hired, "RentTowers");
    Play(
        "tap RentForAd\nuntil text:RENT_NEEDS_SERVER 5\ngone AdCard 0\ntap PopupMessage/Confirm\ngone "
        "PopupMessage\nwait 6\n"
        "gone AdCard 0");
    EXPECT_EQ(Units().GetSelectTowerCode(), Codes{kCaterpillar});
    EXPECT_NE(Player().GetTowerData()->RentTowers().at(1)->status, TowerStatus::kRented);
}

// Nor does the Rent tab lead to towers that only the server could hire: with none hired yet, it says so at once and the
// towers stay on show.
TEST_F(LoadoutTest, WithoutABackEndARentTabWithNothingHiredSaysSoAndStaysShut) {
    Given("level=4");
    OpenLoadout(4);
    for (const auto& record : Player().GetTowerData()->RentTowers()) record->status = TowerStatus::kUnblocked;
    Play("tap TabRent\nuntil text:RENT_NEEDS_SERVER 5\ntap PopupMessage/Confirm\ngone PopupMessage");
    EXPECT_TRUE(Shows("OwnedTowers/Name"));
    EXPECT_FALSE(Shows("RentTowers/Pane"));
}

TEST_F(LoadoutTest, LevellingAndBoostingArePaidForAndShown) {
    Given("level=1 genes=500 nectar=2000 boosters=0");
    OpenLoadout(1);
    SaveLoading::HydrateFromStore();
    const int level = Record(kCaterpillar).currentTowerlevel;
    Play("tap LevelUp\nwait 0.5\ntap OwnedTowers/Boost\nuntil Buttons/Boosted");
    Play(fmt::format("expect TowerLevel \"Lv. {}\"", level + 1));
    EXPECT_TRUE(Record(kCaterpillar).IsBoosted());
    EXPECT_LT(User().Genes(), 500);
    EXPECT_LT(User().Nectar(), 2000);
}

TEST_F(LoadoutTest, ThreePowerUpsAreRememberedForTheNextBattle) {
    Given("level=60");
    OpenLoadout(1);
    const Codes before = Units().GetPowerUpCodes().value();
    ASSERT_EQ(before.size(), 3);
    Pick(engine::FindNode("OwnedTowers/List/Cards/Viewport/Content")->Child(0)->Name());
    Play("tap PowerUpSlot1/Tap\nwait 0.5");
    Pick(before[0], "OwnedPowerUps");
    Play("tap SelectTowerPowerUp/Play\nuntil SkipHint\ntap SkipHint\nrestart\nuntil MainMenu\ngone PopupLoading");
    OpenLoadout(1);
    EXPECT_EQ(Units().GetPowerUpCodes(), (Codes{before[1], before[2], before[0]}));
}

TEST_F(LoadoutTest, OnlineItAsksForTheSlotsUntilTheyComeAndPaysInMemory) {
    support::TestBackend& backend = SignInOnlineWithTowerPrices();
    Player().GetGameData()->gamePlayDataConfig = {};
    backend.Answer(
        "/brek/game-play/data-config",
        {{.status = 500}, {.drop = true}, {.body = R"({"buyTowerSlotsByFlower": 77, "bougthSlotsTower": 1})"}});
    OpenLoadout(1);
    EXPECT_EQ(backend.Received("/brek/game-play/data-config").size(), 3);
    Play("expect TowerSlot3 \"77\"");
    Pick(kMilkweed);
    Pick(kCaterpillar);
    EXPECT_EQ(Units().GetSelectTowerCode(), Codes{kMilkweed});
    Play("tap SelectTowerPowerUp/Play\nuntil SkipHint\ntap SkipHint");
    EXPECT_EQ(User().Energy(), 19);
}

TEST_F(LoadoutTest, OnlineALevelUpCountsOnlyWhenTheLevelRoseAndForTheTowerThatWasTapped) {
    support::TestBackend& backend = SignInOnlineWithTowerPrices();
    backend.Answer(kLevelUpPath, {{.status = 500}, {.body = R"({"currentTowerLevel": 3})", .delay = 2}});
    backend.Answer("/brek/gallery/info", {{.drop = true}});
    OpenLoadout(1);
    int successes = 0;
    engine::SignalStream("InGame", "UpdateTowerInfo").Subscribe(this, [&] { ++successes; });
    Pick(kCaterpillar);
    Play("tap LevelUp\nwait 4");
    EXPECT_EQ(successes, 0);

    Tap("LevelUp");
    Pick(kMilkweed);
    Wait(3);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Record(kCaterpillar).currentTowerlevel, 3);
    EXPECT_EQ(Record(kMilkweed).currentTowerlevel, 1);
}

TEST_F(LoadoutTest, BackLeavesForTheMapEvenWhileAnIconFlies) {
    Given("level=1");
    OpenLoadout(1);
    Play("tap OwnedTowers/TOWER_CATERPILLAR\ntap SelectTowerPowerUp/Back\nuntil SelectLevel\nwait 1");
    EXPECT_EQ(battlesStarted, 0);
}

// A tall pane puts a large portrait over the tower's name; a short one keeps it beside, no taller than its room is
// wide. In any pane the portrait takes a good share of its height, above the description.
TEST_F(LoadoutTest, TheTowerPortraitGoesOverItsNameInATallPaneAndBesideItInAShortOne) {
    Given("level=30");
    OpenLoadout(30);
    const auto holds = [](const base::Rect& outer, const base::Rect& inner) {
        return glm::all(glm::greaterThanEqual(inner.min + 0.5f, outer.min)) &&
               glm::all(glm::lessThanEqual(inner.max - 0.5f, outer.max));
    };
    for (const auto [width, height, over] : {std::tuple{1024, 768, true}, {2520, 1080, false}, {1920, 1080, false}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        engine::Screen::SetPixelSize(width, height);
        Wait(0.5f);
        const Node* head = engine::FindNode("OwnedTowers/Pane/Info/Header");
        ASSERT_TRUE(head);
        const base::Rect header = head->WorldRect();
        const base::Rect room = head->Find("PictureRoom")->WorldRect();
        const base::Rect facts = head->Find("Facts")->WorldRect();
        EXPECT_EQ(room.min.y >= facts.max.y, over);
        EXPECT_EQ(room.max.x <= facts.min.x, !over);
        EXPECT_LE(room.Size().y, room.Size().x + 0.5f);
        EXPECT_TRUE(holds(header, room) && holds(header, facts));

        const base::Rect picture = head->Find("Picture")->WorldRect();
        const base::Rect pane = head->Parent()->WorldRect();
        EXPECT_GE(picture.Size().y, pane.Size().y / 3);
        EXPECT_LE(head->Parent()->Find("Details")->WorldRect().max.y, header.min.y + 0.5f);
    }
}

// On a phone wider than 16:9 the second row of cards is whole, so a finger reaches it, and the description keeps room
// for several lines: the canvas keeps its height rather than its width.
TEST_F(LoadoutTest, OnAWidePhoneTheSecondRowOfCardsAndTheDescriptionKeepTheirRoom) {
    Given("level=30");
    engine::Screen::SetPixelSize(2560, 1080);
    OpenLoadout(30);
    const Node* viewport = engine::FindNode("OwnedTowers/List/Cards/Viewport");
    ASSERT_TRUE(viewport);
    const Node* content = viewport->Find("Content");
    ASSERT_GE(content->ChildCount(), 4);
    const base::Rect card = content->Child(3)->WorldRect();
    const base::Rect view = viewport->WorldRect();
    EXPECT_LE(card.max.y, view.max.y + 0.5f);
    EXPECT_GE(card.min.y, view.min.y - 0.5f);
    const base::Rect text = engine::FindNode("OwnedTowers/Pane/Info/Details/Text/Viewport")->WorldRect();
    EXPECT_GE(text.Size().y, 0.1f * 1080) << text.Size().y;
    Play("tap OwnedTowers/" + content->Child(3)->Name());
}

// The pane of a power-up counts its skill tree's steps up to the eighth; at the ninth, the last, it says "MAX" and
// shows its mark of a finished tree.
TEST_F(LoadoutTest, APowerUpsFinishedSkillTreeShowsMaxAndItsMark) {
    Given("level=30");
    OpenLoadout(30);
    Tap("TabPowerUps");
    Wait(0.6f);
    const std::string code = Units().GetPowerUpCodes().value().front();
    Pick(code, "OwnedPowerUps");
    const auto record = Player().GetPowerUpData()->GetPowerUpInfoByCode(code);
    ASSERT_TRUE(record);
    for (const auto [steps, shown, marked] : {std::tuple{0, "0", false}, {8, "8", false}, {9, "MAX", true}}) {
        SCOPED_TRACE(steps);
        record->totalSkillTree = steps;
        Player().OnUpdateNotiItemFlowerChange.Raise();
        Frames();
        EXPECT_EQ(TextOf("Info/Skills/Price"), shown);
        EXPECT_EQ(Shows("Info/Skills/MaxMark"), marked);
    }
}

// A phone's window of any shape, from 4:3 to 21:9, shows the power-up cards whole and fills the list with them.
TEST_F(LoadoutTest, OnAPhoneThePowerUpCardsShowTheirPicturesWholeAndFillTheList) {
    Given("level=30");
    OpenLoadout(30);
    Tap("TabPowerUps");
    for (const auto [width, height] : {std::pair{1920, 1080}, {2048, 1536}, {2560, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        engine::Screen::SetPixelSize(width, height);
        Wait(0.5f);
        ExpectPowerUpCardsClearAndFillingTheList();
    }
}

// The "!" on a spend that can be afforded stands clear of its button's words in every language and shape, a caption
// that takes two lines ("Повысить уровень") too.
TEST_F(LoadoutTest, TheBadgeOnASpendStandsClearOfItsCaption) {
    Given("level=10 flower=1000 genes=1000");
    OpenLoadout(10);
    const Vec2 window = engine::Screen::PixelSize();
    support::ExpectBadgesClearOfTheirCaptions(*this, {"OwnedTowers/Pane/Info/Buttons/LevelUp"});
    EXPECT_EQ(engine::Screen::PixelSize(), window);  // the test goes on in the window it was given
    Tap("TabPowerUps");
    Wait(0.5f);
    support::ExpectBadgesClearOfTheirCaptions(*this, {"OwnedPowerUps/Pane/Info/Buttons/Skills"});
}

// Level up's "!" and the tutorials' unlock mark on Skills beside it stand apart when both show, and the mark stays on
// its own button, in a window of each usual shape.
TEST_F(LoadoutTest, LevelUpsBadgeAndTheUnlockMarkOnSkillsStandApart) {
    Given("level=10 flower=1000 genes=1000");
    OpenLoadout(10);
    engine::Node* lockMark = engine::FindNode("OwnedTowers/Pane/Info/Buttons/Skills")->Find("JustUnlocked");
    ASSERT_TRUE(lockMark);
    lockMark->SetActive(true);
    for (const auto [width, height] : {std::pair{1920, 1080}, {1024, 768}, {2560, 1080}}) {
        engine::Screen::SetPixelSize(width, height);
        Frames(2);
        const engine::Node* badge = engine::FindNode("OwnedTowers/Pane/Info/Buttons/LevelUp/Afford");
        ASSERT_TRUE(badge && badge->IsActive());
        const base::Rect levelUp = engine::FindNode("OwnedTowers/Pane/Info/Buttons/LevelUp")->WorldRect();
        const base::Rect lock = lockMark->WorldRect();
        EXPECT_FALSE(badge->WorldRect().Overlaps(lock)) << width << "x" << height;
        EXPECT_FALSE(lock.Overlaps(levelUp)) << width << "x" << height;
    }
}

// The tablet's narrower loadout keeps the tabs' words and a long Level up at about their size: the tabs span the list,
// and a caption takes two lines rather than shrink.
TEST_F(LoadoutTest, OnATabletTheTabsAndTheButtonsReadAtTheirSizeAndTheCardsFillTheList) {
    options.settings.device = platform::DeviceKind::Tablet;
    options.width = 2048;
    options.height = 1536;
    Given("level=30");
    OpenLoadout(30);
    support::ExpectEveryLanguageAtItsSize(*this, {"TabTowers/Caption", "TabPowerUps/Caption", "TabRent/Caption"}, 0.8f);
    support::ExpectEveryLanguageAtItsSize(*this, {"OwnedTowers/Pane/Info/Buttons/LevelUp/Caption"}, 0.8f);
    Tap("TabPowerUps");
    Wait(0.5f);
    ExpectPowerUpCardsClearAndFillingTheList();
}

}  // namespace
}  // namespace game
