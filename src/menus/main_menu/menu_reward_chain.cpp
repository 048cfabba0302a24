#include "menus/main_menu/menu_reward_chain.h"

#include "core/economy/economy_port.h"
#include "core/menu_destination.h"
#include "core/player/data_manager.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/scene/register.h"
#include "menus/main_menu/daily_board_opener.h"
#include "menus/main_menu/main_menu_view.h"
#include "menus/main_menu/menu_stage_gate.h"
#include "menus/menu_common.h"
#include "offline/currency/currency_service.h"
#include "offline/missions/mission_service.h"
#include "referral/referral_ftue.h"
#include "shop/promotions/login_promotion_presenter.h"
#include "telemetry/reminders/local_notification_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game {
namespace {

using BrekConstant::UIView;
using DailyRewardService::ClaimResult;

// Winning these opens something in the menu, which has a tutorial at the level after.
constexpr int kUnlockingLevels[] = {15, 18};

BrekUIViewLoaderManager& Views() {
    return *BrekUIViewLoaderManager::Instance();
}

ClaimResult ClaimIfPresentable(const DailyCheckinService::RunResult& checkin) {
    const bool isScreenFree =
        !MenuStageGate::IsBlocked(MenuStage::RewardPopups) && !MenuStageGate::RewardPopupOnScreen();
    if (!checkin.PermitsPresentationNow() || checkin.Owed.Currency.empty() || !isScreenFree) return {};
    return DailyRewardService::ClaimPendingCheckin(false);
}

ClaimResult CheckIn() {
    const auto checkin = DailyCheckinService::Run(PendingCheckinTrigger::MainMenuArrival);
    BrekLocalNotificationManager::EnsureRemindersScheduled(checkin.DayGateRanCheckin);
    return ClaimIfPresentable(checkin);
}

bool StartDueTutorial() {
    TutorialMenu* tutorials = TutorialMenu::Instance();
    if (!tutorials) return false;
    const int level = Menus::Player()->CurrentLevel();
    const int played = Menus::Player()->CurrentPlayLevel();
    if (BrekDataManager::IsReplayOldLevel()) return tutorials->CheckAvailableTutorial(level, false, true);
    const bool hasJustUnlocked = played < level && std::ranges::count(kUnlockingLevels, played) > 0;
    if (hasJustUnlocked && tutorials->CheckAvailableTutorial(played + 1, false, false)) return true;
    return tutorials->CheckAvailableTutorial(level, false, false);
}

}  // namespace

REGISTER_COMPONENT(MenuRewardChain);

void MenuRewardChain::OnEnable() {
    engine::MessageStream(MenuMessage::kCheckReward).Subscribe(this, &MenuRewardChain::CheckReward);
    engine::MessageStream(MenuMessage::kCheckTutorial).Subscribe(this, [this](const engine::Signal& message) {
        if (message.As<UIView>() == UIView::MainMenu) RunLowerStages();
    });
}

void MenuRewardChain::OnDisable() {
    engine::MessageStream(MenuMessage::kCheckReward).Unsubscribe(this);
    engine::MessageStream(MenuMessage::kCheckTutorial).Unsubscribe(this);
}

void MenuRewardChain::CheckReward() {
    if (Views().IsUIViewActive(UIView::SelectLevel) || Views().IsUIViewActive(UIView::Mission)) return;
    if (BrekPopupManager::Instance()->IsShowPopup(BrekConstant::Popup::PopupLevelDetail)) return;
    if (!TryRollOverTheDay()) RunPopupFlow(CheckIn());
}

void MenuRewardChain::ResolvePendingCheckinReward(PendingCheckinTrigger trigger) {
    const Claim claim = ClaimIfPresentable(DailyCheckinService::Run(trigger));
    if (claim.Claimed) TryShowOwedRewards(claim);
}

bool MenuRewardChain::TryStartFirstLaunchMenuTutorial() {
    TutorialMenu* tutorials = TutorialMenu::Instance();
    return tutorials && tutorials->IsFirstLaunchChainAvailable(Menus::Player()->CurrentLevel()) &&
           TryStartTutorial(MenuStage::TreeTutorial);
}

// Yesterday's popup is still open. It goes, the top bar shows what it paid, and then today's comes.
bool MenuRewardChain::TryRollOverTheDay() {
    if (!Economy().Rules().daysOnDevice || !MissionService::IsDayChangePending()) return false;
    bool wasOpen = false;
    for (UIView popup : {UIView::WelcomeBack, UIView::DailyRewards}) {
        if (!Views().IsUIViewActive(popup)) continue;
        Views().HideView(popup);
        wasOpen = true;
    }
    if (!wasOpen) return false;
    After(DAILY_REFRESH_REOPEN_DELAY, [this] {
        CurrencyService::ReloadHeaderFromSnapshot();
        After(HEADER_REVEAL_VISIBLE_GAP, [this, claim = CheckIn()] { RunPopupFlow(claim); });
    });
    return true;
}

void MenuRewardChain::RunPopupFlow(const Claim& claim) {
    if (!TryShowOwedRewards(claim)) RunLowerStages();
}

bool MenuRewardChain::TryShowOwedRewards(const Claim& claim) {
    const bool onDevice = Economy().Rules().daysOnDevice;
    if (onDevice && !claim.Claimed) return false;
    if ((!onDevice || claim.WelcomeBackClaimed) && Menus::Player()->WelcomeBackReward().date != 0) {
        Views().ShowView(UIView::WelcomeBack);
        return true;
    }
    if (!DailyBoardOpener::WillShow()) return false;
    mask->SetActive(!onDevice);
    DailyBoardOpener::Open(this, [this] { RunLowerStages(); }, [this] { mask->SetActive(false); });
    return true;
}

void MenuRewardChain::RunLowerStages() {
    if (!TryStartTutorial(MenuStage::MissionTutorial) && !TryShowPromotion()) TryShowMap();
}

bool MenuRewardChain::TryStartTutorial(MenuStage stage) {
    if (MenuStageGate::IsBlocked(stage) || MenuStageGate::RewardPopupOnScreen()) return false;
    if (StartDueTutorial()) {
        ReferralFtueSpotlight::HideAll();
        return true;
    }
    ReferralFtueSpotlight::TryShowOnMainMenu(_menu->ButtonReferral(), _menu->ReferralSpotlightAnchor());
    return false;
}

bool MenuRewardChain::TryShowPromotion() {
    return LoginPromotionPresenter::IsPending() &&
           LoginPromotionPresenter::TryShow(MenuStageGate::IsBlocked(MenuStage::PromotionPopup) || MustPromotionWait());
}

void MenuRewardChain::TryShowMap() {
    if (MenuStageGate::IsBlocked(MenuStage::LevelMap)) return;
    if (LoginPromotionPresenter::IsPending() && MustPromotionWait()) return;
    if (BrekUtils::IsShowMap()) MenuSignals::SelectLevel.Send();
}

bool MenuRewardChain::MustPromotionWait() const {
    return LoginPromotionPass::MustWait(_menu->IsEntryVeilPending() || MenuStageGate::LoadingVeilUp(),
                                        MenuStageGate::LivePurchaseAwaitingAnswer());
}

}  // namespace game
