// The daily board, the alchemist and the missions. tests/journeys/rewards.play walks their main paths.
#include "base/log.h"
#include "base/wait_clock.h"
#include "core/config/config_manager.h"
#include "core/config/menu_tables.h"
#include "core/player/alchemist_pot_data.h"
#include "core/player/power_up_data.h"
#include "core/text/texts.h"
#include "engine/scene/signals.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "offline/alchemy/alchemy_service.h"
#include "offline/logic/daily_reward_catalog.h"
#include "offline/logic/lucky_spin_catalog.h"
#include "offline/logic/mission_catalog.h"
#include "offline/missions/mission_service.h"
#include "rewards/missions/noti_controller.h"
#include "rewards_test.h"
#include "store/user/snapshot_store.h"
#include "support/counted_action.h"

namespace game {
namespace {

TEST_F(RewardsTest, TablesAndTextsAgreeWithTheCatalogs) {
    StartOnStage();
    const auto& ladder = ConfigManager::Instance()->ConfigDailyReward().GetAllData();
    ASSERT_EQ(ladder.size(), DailyRewardCatalog::Count());
    for (const auto& row : ladder) EXPECT_EQ(row.bonusValue, DailyRewardCatalog::Get(row.id)->Amount);

    const auto wheel = ConfigManager::Instance()->ConfigLuckWheel().GetLuckWheelData().value();
    for (const auto& slot : LuckySpinCatalog::BySlotAsc())
        EXPECT_EQ(wheel.spinConfig.at(slot.Slot - 1).rewardAmount, slot.RewardAmount);

    const auto numbersOf = [](std::string text) {
        std::erase_if(text, [](char letter) { return !std::isdigit(letter); });
        return text;
    };
    for (const auto& mission : MissionCatalog::All()) {
        const std::string title = numbersOf(Tr(fmt::format("MISS_{}", mission.MissionId)));
        EXPECT_TRUE(title.ends_with(numbersOf(mission.Title))) << mission.ToString();
    }
}

TEST_F(RewardsTest, DailyRewardReachesTheTopBarByTheBackButtonToo) {
    Play("given level=3 nectar=0 energy=0 away=1");
    Until("DailyRewards/Preview");
    Wait(1);
    const std::string prize = TextOf("PrizeAmount");
    Tap("DailyRewards/Close");
    Gone("DailyRewards");
    EXPECT_EQ(fmt::format("x{}", Balances().nectar + Balances().energy), prize);
}

// The menu opens under the loading veil for a moment. Today's board waits for it to lift, so that its show is seen and
// no "Loading" stands over it.
TEST_F(RewardsTest, TheDailyBoardOpensOnceTheMenusVeilHasLifted) {
    Play("given level=3 away=1");
    Until("MainMenu");
    bool veiled = false;
    for (int frame = 0; frame < 600; ++frame, Frames(1)) {
        veiled |= Shows("PopupLoading");
        ASSERT_FALSE(Shows("DailyRewards") && Shows("PopupLoading")) << "frame " << frame;
        if (Shows("DailyRewards/Preview")) break;
    }
    EXPECT_TRUE(veiled);
    Until("DailyRewards/Preview", 2);
}

// A balance of up to five figures reads at about the chip's own size, on the reward screens as on the main menu, and
// stands clear of the chip's plus: a balance squeezed to fit reads smaller than the ones beside it.
TEST_F(RewardsTest, BalanceChipsShowFiveFiguresAtAboutTheirOwnSize) {
    StartOnStage();
    for (const char* name : {"BalanceChip", "TopChip"}) {
        Node* chip = engine::Instantiate(name, engine::FindNode("Canvas"));
        engine::Label* amount = chip->Find("Amount")->Get<engine::Label>();
        for (const char* balance : {"5600", "27/10", "12480", "88888"}) {
            amount->SetPlainText(balance);
            Frames(1);
            EXPECT_GE(amount->Layout().size, amount->size * 0.95f) << name << ": " << balance;
            const base::Rect text = amount->GetNode()->WorldTransform().Apply(amount->TextBounds());
            EXPECT_LT(text.max.x, chip->Find("Plus")->WorldRect().min.x) << name << ": " << balance;
        }
    }
}

TEST_F(RewardsTest, PotsCostWhatTheySayAndStartAllStopsWithTheAmber) {
    StartOffline("level=19 flower=55 amber=2");
    Play("tap BtnAlchemist\nuntil Pot0/Brew\ntap StartAll\nuntil PopupMessage\ntap \"No\"\ngone PopupMessage");
    EXPECT_TRUE(Shows("Pot1/Skip") && Shows("Pot2/Brew"));
    Play(
        "tap Pot1/Stop\ntap AskStop/Yes\nuntil Pot1/Brew\ntap Pot0/Skip\ntap Pot3/Unlock\ntap AskUnlock/Yes\nuntil "
        "Pot3/Brew");
    EXPECT_EQ(Balances().amber, 0);
    EXPECT_EQ(Balances().flower, 0);
}

// With the clock set back ten days a brewing pot would wait for as long: its brew starts again from then, counts down
// every second and is ready, and paid, when its two hours have gone.
TEST_F(RewardsTest, APotBrewsForItsOwnLengthWithTheClockSetBack) {
    StartOffline("level=19 amber=2");
    Play(
        "tap BtnAlchemist\nuntil Pot0/Brew\ntap Pot0/Brew\nwait 0.2\nexpect Pot0/Time \"1:59:59\"\nsetclock "
        "-864000\nwait "
        "1.5");
    EXPECT_TRUE(TextOf("Pot0/Time").starts_with("1:59:5")) << TextOf("Pot0/Time");
    const std::string shown = TextOf("Pot0/Time");
    Play("wait 2");
    EXPECT_LT(TextOf("Pot0/Time"), shown) << "it counts down";
    Play("clock +7140\nwait 1");
    EXPECT_TRUE(TextOf("Pot0/Time").starts_with("0:00:")) << TextOf("Pot0/Time");
    Play("clock +60\nuntil Pot0/Collect\ntap Pot0/Collect\nuntil Pot0/Brew");
    EXPECT_EQ(AlchemyService::ReadPot(1)->Status, "UNBLOCKED") << "collected, and paid, in the save";
}

// A pot that changed in the save under the screen (another of the player's gardens was brought over it, say) is
// refused: the player is told why, in the game's words, is shown no reward, and sees the pot as the save holds it.
struct PotChange {
    const char* name;
    void (*change)(UserAlchemyPotLocal& pot);
    const char* words;
    const char* shown;  // the pot's button after
};

void PrintTo(const PotChange& change, std::ostream* out) {
    *out << change.name;
}

const PotChange kPotChanges[] = {
    {"Emptied", [](auto& pot) { pot = {.PotId = 1, .Status = "UNBLOCKED"}; }, "ALCHEMY_REFUSED_CHANGED", "Pot0/Brew"},
    {"BrewingAgain",
     [](auto& pot) {
         pot.SkippedBy.clear();
         pot.StartAlchemizingTime = base::WaitNowMs();
     },
     "ALCHEMY_REFUSED_NOT_READY", "Pot0/Skip"},
    {"RewardGone", [](auto& pot) { pot.RewardName.clear(); }, "ALCHEMY_REFUSED_NO_REWARD", "Pot0/Collect"},
};

class PotRefusalTest : public RewardsTest, public testing::WithParamInterface<PotChange> {};

TEST_P(PotRefusalTest, APotActionTheSaveRefusesSaysWhy) {
    StartOffline("level=19 amber=1 flower=5");
    Play(
        "tap BtnAlchemist\nuntil Pot0/Brew\ntap Pot0/Brew\nuntil Pot0/Skip\ntap Pot0/Skip\nuntil Pot0/Collect\nwait "
        "1.5");
    SnapshotStore::MutateAlchemyPot(WriteKind::PlayersAction, 1, GetParam().change);
    Play(fmt::format("tap Pot0/Collect\nuntil text:{} 2", GetParam().words));
    EXPECT_FALSE(Shows("Notice/Ok")) << "no reward is shown for a refused collect";
    Play(fmt::format("tap \"OK\"\ngone PopupMessage\nuntil {}", GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(EveryChange, PotRefusalTest, testing::ValuesIn(kPotChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a back end the pots are the save's: a save that cannot be read says so, rather than blame a server, and
// leaves the menu uncovered.
TEST_F(RewardsTest, PotsThatTheSaveCannotGiveSaySoInTheGamesWords) {
    StartOffline("level=19");
    SnapshotStore::RequireOpen().Execute("DROP TABLE user_alchemy_pot_local");
    Allow("user_alchemy_pot_local");
    Play(
        "tap BtnAlchemist\nuntil text:SAVE_NOT_READ 5\ngone Alchemy\ntap \"OK\"\ngone PopupMessage\ngone PopupLoading "
        "0");
}

TEST_F(RewardsTest, OnlinePotPaysItsPowerUpOnlyWhenTheBackEndAgrees) {
    support::TestBackend& backend = StartOnline();
    const auto heal = std::make_shared<PowerUpInfo>(PowerUpInfo{.powerUpCode = "POWERUP_HEAL"});
    BrekDataManager::Instance()->GetPowerUpData()->UpdateData(1, {heal});
    backend.Answer("/brek/alchemy/list", {{.status = 500}, {.body = R"({"pots": [
        {"id": 1, "status": "ALCHEMIZED", "reward": "POWERUP_HEAL", "rewardAmount": 2}]})"}});
    backend.Answer("/brek/alchemy/update", {{.status = 500}, {.body = R"({"pot": {"id": 1, "status": "UNBLOCKED"}})"}});
    engine::SendSignal("MainMenu", "PortalAlchemist");
    Wait(1);
    DismissMessage();
    engine::SendSignal("MainMenu", "PortalAlchemist");
    for (const int owned : {0, 2}) {
        Play("wait 1\ntap Pot0/Collect\nwait 1\ntap Notice/Ok");
        EXPECT_EQ(heal->quantity, owned);
    }
    EXPECT_EQ(backend.Received("/brek/alchemy/update").back().query.at("action"), "COLLECT_REWARD");
}

// A back end whose clock is a day ahead of the device's: the pot brews no longer than its two hours as the device
// counts them, and the back end, which times the brew, is asked for nothing more.
TEST_F(RewardsTest, AnOnlinePotStartedADayAheadIsReadyAfterItsOwnLength) {
    support::TestBackend& backend = StartOnline();
    backend.Answer("/brek/alchemy/list",
                   {{.body = fmt::format(R"({{"alchemizeDurationInMins": 120, "pots": [{{"id": 1, "status":
                        "ALCHEMIZING", "reward": "CURRENCY_GENES", "rewardAmount": 30, "startAlchemizingTime": {}}}]}})",
                                         base::UnixNowMs() + 24 * 3'600'000LL)}});
    engine::SendSignal("MainMenu", "PortalAlchemist");
    Until("Pot0/Skip");
    Wait(1.5);
    const std::string shown = TextOf("Pot0/Time");
    EXPECT_TRUE(shown.starts_with("1:59:5")) << shown;
    Wait(2);
    EXPECT_LT(TextOf("Pot0/Time"), shown) << "it counts down";
    AdvanceClock(7200);
    Until("Pot0/Collect");
    EXPECT_EQ(backend.Received("/brek/alchemy/list").size(), 1u);
}

TEST_F(RewardsTest, AnAlchemistAnswerOfNullDrawsThePotsAlreadyKnown) {
    support::TestBackend& backend = StartOnline();
    auto known = std::make_shared<BrekAlchemistPotData>();
    known->pots.resize(1);
    known->pots[0].id = 1;
    known->pots[0].status = "ALCHEMIZED";
    known->pots[0].reward = "CURRENCY_GENES";
    known->pots[0].rewardAmount = 5;
    BrekDataManager::Instance()->SetAlchemistPotData(known);
    backend.Answer("/brek/alchemy/list", {{.body = "null"}});
    engine::SendSignal("MainMenu", "PortalAlchemist");
    Until("Pot0/Collect");
    EXPECT_FALSE(Shows("PopupMessage"));
}

TEST_F(RewardsTest, WonLevelLightsTheBadgeAndItsMissionPaysOnceAndGoesLast) {
    StartOffline("level=2 nectar=0");
    EXPECT_FALSE(Shows("BtnMission/Badge"));
    support::CountAction(MissionCatalog::ActionCode::LEVEL_COMPLETION);
    BrekNotiController::Instance()->GetUserData();
    // "Claim all" is lit while a mission waits for its claim, and only then.
    const auto claimAllLit = [] { return engine::FindNode("ClaimAllDaily")->Get<engine::Button>()->IsInteractable(); };
    Play("until BtnMission/Badge\ntap BtnMission\nuntil Mission1/Claim");
    EXPECT_TRUE(claimAllLit());
    Play("tap Mission1/Claim\ntap Summary/Ok");
    EXPECT_FALSE(claimAllLit());
    Play("tap ClaimAllDaily");
    EXPECT_EQ(Balances().nectar, 100);
    EXPECT_FALSE(Shows("Summary"));
    Play("scroll List -30\nuntil Mission1/Got\ntap Mission/Back\ngone Mission\ngone BtnMission/Badge");
}

// A mission in progress offers a Go only where it leads somewhere: finishing all the others leads nowhere.
TEST_F(RewardsTest, AMissionThatLeadsNowhereOffersNoGo) {
    StartOffline("level=2");
    const auto finishAll = std::ranges::find(MissionCatalog::All(), "NONE", &MissionCatalog::Row::ActionTodo);
    ASSERT_NE(finishAll, MissionCatalog::All().end());
    const std::string cell = fmt::format("Mission{}", finishAll->MissionId);
    const std::string other = fmt::format("Mission{}", MissionCatalog::All().front().MissionId);
    Play("tap BtnMission\nuntil " + other + "/Go\nscroll List -60\nuntil " + cell + "\nwait 1");
    EXPECT_FALSE(Shows(cell + "/Go"));
    EXPECT_FALSE(Shows(cell + "/Claim"));
}

TEST_F(RewardsTest, OnlineMissionsAreClaimedAndEveryGoLeadsOn) {
    support::TestBackend& backend = StartOnline();
    const auto openWith = [&](std::string_view status, std::string_view action) {
        backend.AnswerJson("/brek/user/mission/config", fmt::format(R"({{"daily": {{"missions": [
            {{"missionId": 9, "title": "New", "status": "{}", "action": "{}", "rewards": {{"nectar": 12345}}}}]}}}})",
                                                                    status, action));
        Play("wait 1\ntap BtnMission\nuntil Mission9\nwait 1");
    };
    backend.AnswerJson("/brek/user/mission/claim-reward", R"({"success": true, "userProperty": {"nectar": 12346}})");
    openWith("COMPLETED", "NONE");
    Play("expect Mission9 \"12.3K\"\ntap Mission9/Claim\nwait 1\ntap Summary/Ok\nuntil Mission9/Got\ntap Mission/Back");
    EXPECT_EQ(Balances().nectar, 12346);

    backend.AnswerJson("/brek/alchemy/list", "{}");
    std::string opened;
    for (const char* portal : {"PortalGallery", "PortalAlchemist", "PortalMiniGame"})
        engine::SignalStream("MainMenu", portal).Subscribe(this, [&opened, portal] { opened = portal; });
    for (const auto& [action, portal] : {std::pair{"GO_UI_GALLERY_TOWER", "PortalGallery"},
                                         {"GO_UI_ALCHEMY", "PortalAlchemist"},
                                         {"GO_UI_GALLERY_POWERUP", "PortalGallery"},
                                         {"GO_UI_MINI_GAME", "PortalMiniGame"}}) {
        openWith("ACTION", action);
        Play("tap Mission9/Go\ngone Mission\nwait 1");
        EXPECT_EQ(opened, portal);
        if (opened == "PortalGallery")
            EXPECT_EQ(Shows("Gallery/Body/PowerUps"), std::string_view(action) == "GO_UI_GALLERY_POWERUP");
        engine::SendSignal("MainMenu", "MainMenu");
    }
    openWith("ACTION", "NONE");
    EXPECT_FALSE(Shows("Mission9/Go"));
    Play("tap Mission/Back\ngone Mission");
    openWith("ACTION", "GO_UI_LEVEL_MAPS");
    bool toldAsProgress = false;
    base::OnLogLine().Subscribe(this, [&](base::LogLevel level, std::string_view line) {
        toldAsProgress |= level == base::LogLevel::Error && line == "Back to World Map";
    });
    Play("tap Mission9/Go\nuntil SelectLevel");
    base::OnLogLine().Unsubscribe(this);
    EXPECT_TRUE(toldAsProgress);
}

}  // namespace
}  // namespace game
