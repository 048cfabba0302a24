#include "core/player/data_manager.h"
#include "engine/input/key.h"
#include "engine/scene/scenes.h"
#include "minigames/hub/framework/reward_flight.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_player.h"
#include "minigames/stingfall/sf_screens.h"
#include "minigames/stingfall/stingfall_run.h"
#include "support/game_test.h"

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
        Until("Result/Panel/ContentResult/Buttons/Next", 10);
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

// Without nectar picked up there is nothing to double: Next leaves for the hub as Home does.
TEST_F(StingfallResult, WithoutNectarPickedUpNextLeavesForTheHub) {
    RunUntilTheResult(0);
    Wait(3);
    Tap("Result/Panel/ContentResult/Buttons/Next");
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

}  // namespace
}  // namespace game::stingfall
