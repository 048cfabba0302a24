#include "core/player/data_manager.h"
#include "engine/input/key.h"
#include "engine/scene/scenes.h"
#include "minigames/hub/framework/reward_flight.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_player.h"
#include "minigames/stingfall/sf_screens.h"
#include "minigames/stingfall/stingfall_run.h"
#include "support/game_test.h"
#include "support/session_test.h"
#include "support/test_backend.h"

namespace game::stingfall {
namespace {

// A Stingfall run from the hub that Bumble ends by a hit, with or without nectar picked up on the way.
class StingfallResult : public support::GameTest {
protected:
    void RunUntilTheResult(int nectarPickedUp, bool tv = false) {
        if (tv) Play("device Tv");
        Play(IntoAStingfallRun(tv));
        Wait(2);
        auto* controller = GameplayController::Instance();
        ASSERT_TRUE(controller);
        GameplayController::UpdateNectarCollected(nectarPickedUp);
        controller->player->TakeDamage(1);
        Until("Result/Panel/ContentResult/Buttons/Home", 10);
    }
    static int Nectar() { return BrekDataManager::Instance()->GetUserData()->Nectar(); }
    static size_t FlyingIcons() { return engine::FindComponents<minigame::FlyingRewardIcon>().size(); }
    static MenuResult& Result() { return *engine::FindNode("Result")->Get<MenuResult>(); }
};

// The reward shows once the time has counted; with nectar picked up, Next offers to double it, and the watched ad pays
// it once more, offline on the device, once.
TEST_F(StingfallResult, NectarPickedUpEarnsTheOfferToDoubleTheRewardForAnAd) {
    RunUntilTheResult(2);
    EXPECT_FALSE(Shows("Result/Panel/Reward"));
    Until("Result/Panel/Reward", 3);
    Wait(2);
    const int reward = Result().NectarReward();
    ASSERT_GT(reward, 0);
    Expect("Result/Panel/Reward/Value", std::to_string(reward));
    Expect("Result/Panel/Total", std::to_string(100 + reward));
    EXPECT_EQ(Nectar(), 100 + reward);
    EXPECT_EQ(FlyingIcons(), 0);  // every icon has flown into the total

    Tap("Result/Panel/ContentResult/Buttons/Next");
    Until("Result/Panel/ContentX2Nectar/Buttons/Ads/Button");
    EXPECT_FALSE(Shows("Result/Panel/ContentResult"));
    EXPECT_FALSE(Shows("Result/Panel/ContentX2Nectar/Confirm"));
    Tap("Result/Panel/ContentX2Nectar/Buttons/Ads/Button");
    Until("AdCard");
    Gone("AdCard", 8);
    Until("Result/Panel/ContentX2Nectar/Confirm", 2);
    EXPECT_FALSE(Shows("Result/Panel/ContentX2Nectar/Buttons/Ads"));
    EXPECT_EQ(Nectar(), 100 + 2 * reward);
    Wait(1.5f);
    Expect("Result/Panel/Reward/Value", std::to_string(2 * reward));
    Expect("Result/Panel/Total", std::to_string(100 + 2 * reward));
    Result().OnClickedWatchAds();  // the offer is spent
    Frames(2);
    EXPECT_FALSE(Shows("AdCard"));

    Tap("Result/Panel/ContentX2Nectar/Buttons/Ok");
    Until("MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play");
    EXPECT_EQ(Nectar(), 100 + 2 * reward);
}

// Without nectar picked up there is nothing to double: Home is the one button, and leads to the hub.
TEST_F(StingfallResult, WithoutNectarPickedUpHomeIsTheOneWayOn) {
    RunUntilTheResult(0);
    Wait(3);
    EXPECT_FALSE(Shows("Result/Panel/ContentResult/Buttons/Next"));
    Tap("Result/Panel/ContentResult/Buttons/Home");
    EXPECT_FALSE(Shows("Result/Panel/ContentX2Nectar"));
    Until("MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play");
}

// On a TV the remote does it all: Enter on the first focus goes on to the offer, whose ad button has the focus, and
// once the ad has paid the focus is on Continue.
TEST_F(StingfallResult, OnATvTheRemoteDoublesTheRewardAndLeaves) {
    RunUntilTheResult(1, true);
    Wait(3);
    const int reward = Result().NectarReward();
    Press(engine::Key::Enter);
    Until("Result/Panel/ContentX2Nectar/Buttons/Ads/Button");
    Frames(2);
    Press(engine::Key::Enter);
    Until("AdCard");
    Gone("AdCard", 8);
    Until("Result/Panel/ContentX2Nectar/Confirm", 2);
    EXPECT_EQ(Nectar(), 100 + 2 * reward);
    Frames(2);
    Press(engine::Key::Enter);
    Until("MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play");
}

// On a TV the remote's centre key raises a stored shield, as a tap on its button does.
TEST_F(StingfallResult, OnATvTheRemoteRaisesTheShield) {
    Play("device Tv");
    Play(IntoAStingfallRun(true));
    auto* controller = GameplayController::Instance();
    ASSERT_TRUE(controller);
    controller->player->Stats().UpdateEnergy(controller->player->Stats().EnergyCap());
    Until("PanelActiveItem/Button", 2);
    Press(engine::Key::Select);
    Until("PanelActiveItem/Time", 1);
    EXPECT_TRUE(controller->player->Stats().IsStatusActive(StatusType::Shield));
}

// Online the back end pays the double with the ad, and the game reads the balances after it: read, broken, or refused.
struct Balances {
    const char* name;
    support::TestBackend::Reply reply;
    int nectar;  // the total after the ad; 0: as before it
    friend void PrintTo(const Balances& balances, std::ostream* out) { *out << balances.name; }
};

// Signed in to a back end that pays the run's 300 nectar, and its double with the ad that earns it.
class StingfallOnlineResult : public support::SessionTest, public testing::WithParamInterface<Balances> {
protected:
    static constexpr char kBalances[] = "/brek/home/reload-property";
    static int Nectar() { return BrekDataManager::Instance()->GetUserData()->Nectar(); }
};

// The ad is spent once it has been watched, whether or not the balances after it come: another ad would be paid once
// more. Balances that cannot be read change nothing, and the offer's line says that the nectar has not come yet.
TEST_P(StingfallOnlineResult, TheWatchedAdSpendsTheOfferWhetherOrNotTheBalancesCome) {
    support::TestBackend& backend = SignInAsGuest("minigames_doubled");
    backend.Answer(kBalances, {GetParam().reply});
    Play("ads Fill");
    engine::LoadScene("SFScene");
    Play(
        "until StartBonus/Panel/Skip 5\ntap StartBonus/Panel/Skip\nuntil PanelTutorial/Panel/Next 5\nwait 0.5\n"
        "tap PanelTutorial/Panel/CloseHolder/Close\ngone Countdown 10\nwait 2");
    GameplayController::UpdateNectarCollected(2);
    GameplayController::Instance()->player->TakeDamage(1);
    Until("Result/Panel/Reward", 10);
    Wait(2);
    const int before = Nectar();
    ASSERT_EQ(before, 4300);  // the login's 4000 and the run's 300, paid with its report
    Tap("Result/Panel/ContentResult/Buttons/Next");
    Until("Result/Panel/ContentX2Nectar/Buttons/Ads/Button");
    Tap("Result/Panel/ContentX2Nectar/Buttons/Ads/Button");
    Until("AdCard");
    Gone("AdCard", 8);
    Wait(2);

    const int paid = GetParam().nectar;
    EXPECT_FALSE(Shows("Result/Panel/ContentX2Nectar/Buttons/Ads"));
    EXPECT_EQ(Nectar(), paid ? paid : before);
    EXPECT_EQ(Shows("Result/Panel/ContentX2Nectar/Confirm"), paid != 0);
    if (!paid)
        Expect("Result/Panel/ContentX2Nectar/Ask",
               "The doubled nectar has not arrived yet. It will show in your total later.");
    engine::FindNode("Result")->Get<MenuResult>()->OnClickedWatchAds();
    Frames(2);
    EXPECT_FALSE(Shows("AdCard"));
    EXPECT_EQ(backend.Received(kBalances).size(), 1u);
    Tap("Result/Panel/ContentX2Nectar/Buttons/Ok");
    Until("MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play");
}

INSTANTIATE_TEST_SUITE_P(
    AfterTheAd, StingfallOnlineResult,
    testing::Values(
        Balances{"Read", {.body = R"({"flower": 300, "nectar": 4600, "genes": 120, "amber": 5, "energy": 20})"}, 4600},
        Balances{"Broken", {.body = R"({"flower": 300, "nectar": )"}, 0},
        Balances{"Refused", {.status = 500, .body = R"({"status": 500, "error": "Internal Server Error"})"}, 0}),
    [](const testing::TestParamInfo<Balances>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::stingfall
