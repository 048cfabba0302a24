#include "menus/main_menu/menu_stage_gate.h"

#include "core/tutorials/menu/tutorial_menu.h"
#include "referral/referral_ftue.h"
#include "shop/iap_manager.h"
#include "shop/promotions/login_promotion_presenter.h"
#include "ui/popups/popup_manager.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game::MenuStageGate {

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
    const auto* views = BrekUIViewLoaderManager::Existing();
    return views && (views->IsUIViewOnScreen(UIView::WelcomeBack) || views->IsUIViewOnScreen(UIView::DailyRewards));
}

bool LoadingVeilUp() {
    return PopupOnScreen(BrekConstant::Popup::PopupLoading) != nullptr;
}

bool LivePurchaseAwaitingAnswer() {
    return BrekIAPManager::Instance() && BrekIAPManager::Instance()->LiveOrderAwaitingAnswer();
}

engine::Popup* PopupOnScreen(BrekConstant::Popup id) {
    engine::Popup* popup = BrekPopupManager::Instance()->GetPopup(id, false);
    return popup && (popup->IsVisible() || popup->IsShowing()) ? popup : nullptr;
}

}  // namespace game::MenuStageGate
