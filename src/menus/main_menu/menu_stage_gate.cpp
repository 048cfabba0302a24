/*
 * Gathers what is on the screen into one MenuStageScreen and leaves the verdict to
 * MenuStagePriorityRule, so the order of the stages is not decided here. A single job, kept in a
 * global, stands for a reward popup that was asked for while a veil may be up.
 * ShowRewardPopupAfterTheVeil sets and clears it and RewardPopupOnScreen reads it, which is how a
 * popup still waiting blocks a stage just as a visible one does.
 */
#include "menus/main_menu/menu_stage_gate.h"

#include "base/global.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/time/timer.h"
#include "referral/referral_ftue.h"
#include "shop/iap_manager.h"
#include "shop/promotions/login_promotion_presenter.h"
#include "ui/popups/popup_manager.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game::MenuStageGate {
namespace {

struct WaitingReward {
    engine::Job job;  // a reward's popup that waits for the veil to lift
};

engine::Job& Waiting() {
    return base::Global<WaitingReward>().job;
}

}  // namespace

bool IsBlocked(MenuStage stage) {
    const MenuStageScreen screen{
        .TutorialStepOnScreen = TutorialMenu::Instance() && TutorialMenu::Instance()->IsTutorialActive(),
        .RewardPopupOnScreen = RewardPopupOnScreen(),
        .ReferralPromptOnScreen = ReferralFtueSpotlight::IsShowing(),
        .BlockingPopupOnScreen = ReferralFtueEnvironment::AnyBlockingPopupUp() ||
                                 LoginPromotionPresenter::IsOpening() || LoginPromotionPresenter::HoldsTheScreen(),
    };
    return MenuStagePriorityRule::IsBlocked(stage, screen);
}

bool RewardPopupOnScreen() {
    using BrekConstant::UIView;
    // When there is no loader manager yet, neither view counts as shown, and only the waiting job
    // can make this true.
    const auto* views = BrekUIViewLoaderManager::Existing();
    return Waiting().IsRunning() ||
           (views && (views->IsUIViewOnScreen(UIView::WelcomeBack) || views->IsUIViewOnScreen(UIView::DailyRewards)));
}

bool LoadingVeilUp() {
    return PopupOnScreen(BrekConstant::Popup::PopupLoading) != nullptr;
}

bool LivePurchaseAwaitingAnswer() {
    return BrekIAPManager::Instance() && BrekIAPManager::Instance()->LiveOrderAwaitingAnswer();
}

// Until its fade has ended too.
void ShowRewardPopupAfterTheVeil(Owner owner, Action show) {
    // Polls: while the veil is up, each run books the next one and puts it in the same slot, so
    // the popup goes on counting as shown.
    Waiting() = engine::DelayedCall(owner, 0, [owner, show = std::move(show)] {
        const engine::Popup* veil = BrekPopupManager::Instance()->GetPopup(BrekConstant::Popup::PopupLoading, false);
        if (veil && !veil->IsHidden()) return ShowRewardPopupAfterTheVeil(owner, show);
        // Cleared before show runs, so that from here on the view itself has to answer for being
        // on the screen.
        Waiting() = {};
        show();
    });
}

engine::Popup* PopupOnScreen(BrekConstant::Popup id) {
    engine::Popup* popup = BrekPopupManager::Instance()->GetPopup(id, false);
    return popup && (popup->IsVisible() || popup->IsShowing()) ? popup : nullptr;
}

}  // namespace game::MenuStageGate
