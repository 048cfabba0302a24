/*
 * Fetches the daily ladder, applies it to the player and then shows the reward board, or reveals
 * the held reward directly when no board is due. Open sends the request, and its answer goes on to
 * ShowNextFrame, which asks WillShow once more behind the veil before it shows the view. A refusal
 * takes the other way out: the held reward is revealed and the caller hears that nothing was
 * shown.
 */
#include "menus/main_menu/daily_board_opener.h"

#include "core/economy/economy_port.h"
#include "core/player/economy_applier.h"
#include "core/player/held_rewards.h"
#include "core/player/user_data.h"
#include "menus/main_menu/menu_stage_gate.h"
#include "menus/menu_common.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game::DailyBoardOpener {
namespace {

void ShowNextFrame(Owner owner, Action onNotShown) {
    MenuStageGate::ShowRewardPopupAfterTheVeil(owner, [onNotShown] {
        if (!WillShow()) return onNotShown();
        auto* views = BrekUIViewLoaderManager::Instance();
        if (views->IsUIViewOnScreen(BrekConstant::UIView::DailyRewards)) return;
        views->ShowView(BrekConstant::UIView::DailyRewards);
        MenuSignals::DailyRewards.Send();
    });
}

}  // namespace

bool IsPending() {
    const auto player = Menus::Player();
    // With daysOnDevice the level does not count; otherwise level 1 is refused and level 2 passes.
    return !player->DailyReward().detailReward.empty() &&
           (Economy().Rules().daysOnDevice || player->CurrentLevel() > 1);
}

// More than a question: a false answer has also asked for the held daily reward to be revealed.
bool WillShow() {
    if (IsPending()) return true;
    Economy().RevealReward(HeldRewards::Kind::Daily, {.done = EconomyApplier::ApplyRevealed});
    return false;
}

void Open(Owner owner, Action onNotShown, Action onFetched) {
    Economy().DailyLadder({.done =
                               [=](const DailyRewardConfigResponse& ladder) {
                                   // Applied before the owner is checked, so the player's data
                                   // takes the ladder even when the owner has gone.
                                   EconomyApplier::Apply(ladder);
                                   if (!owner.IsAlive()) return;
                                   if (onFetched) onFetched();
                                   ShowNextFrame(owner, onNotShown);
                               },
                           .refused = base::Owned(owner, [=](const EconomyRefusal&) {
                               Economy().RevealReward(HeldRewards::Kind::Daily,
                                                      {.done = EconomyApplier::ApplyRevealed});
                               if (onFetched) onFetched();
                               onNotShown();
                           })});
}

}  // namespace game::DailyBoardOpener
