/*
 * Decides what takes the menu's screen by itself, one thing at a time: owed rewards first, then a
 * tutorial, a promotion and last the level map. CheckReward begins with the day's check-in, whose
 * claim goes through RunPopupFlow to the reward popups or, if none is due, to RunLowerStages. When
 * a popup does open, the lower stages wait for the kCheckTutorial message or for the daily board
 * to report that it was not shown. The gates are asked again at each stage, because answers arrive
 * later and the screen may have been taken meanwhile.
 */
#include "menus/main_menu/menu_reward_chain.h"

#include "core/economy/economy_port.h"
#include "core/menu_destination.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/scene/register.h"
#include "menus/main_menu/daily_board_opener.h"
#include "menus/main_menu/main_menu_view.h"
#include "menus/main_menu/menu_stage_gate.h"
#include "menus/menu_common.h"
#include "referral/referral_ftue.h"
#include "shop/promotions/login_promotion_presenter.h"
#include "telemetry/reminders/local_notification_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game {
namespace {

using BrekConstant::UIView;

// Winning these opens something in the menu, which has a tutorial at the level after.
constexpr int kUnlockingLevels[] = {15, 18};

BrekUIViewLoaderManager& Views() {
    return *BrekUIViewLoaderManager::Instance();
}

bool IsScreenFreeForReward() {
    return !MenuStageGate::IsBlocked(MenuStage::RewardPopups) && !MenuStageGate::RewardPopupOnScreen();
}

// The collection lies over the menu, or is about to (a defeat's "Upgrade a tower" comes back to the menu to open it):
// the menu's popups and lessons wait until it has closed.
bool IsCollectionOverTheMenu() {
    return BrekUtils::IsGalleryDue() || Views().IsUIViewOnScreen(UIView::Gallery);
}

// True when a tutorial was available. Without a tutorial manager none is due.
bool StartDueTutorial() {
    TutorialMenu* tutorials = TutorialMenu::Instance();
    if (!tutorials) return false;
    const int level = Menus::Player()->CurrentLevel();
    const int played = Menus::Player()->CurrentPlayLevel();
    // A replay asks for the current level's tutorial with the replay flag set, and looks no
    // further.
    if (BrekDataManager::IsReplayOldLevel()) return tutorials->CheckAvailableTutorial(level, false, true);
    // Having played 15 while now at level 16, the player is asked about the tutorial of 15 + 1 =
    // 16 first. After playing 14, only the current level's is asked about.
    const bool hasJustUnlocked = played < level && std::ranges::count(kUnlockingLevels, played) > 0;
    if (hasJustUnlocked && tutorials->CheckAvailableTutorial(played + 1, false, false)) return true;
    return tutorials->CheckAvailableTutorial(level, false, false);
}

}  // namespace

REGISTER_COMPONENT(MenuRewardChain);

void MenuRewardChain::OnEnable() {
    engine::MessageStream(MenuMessage::kCheckReward).Subscribe(this, &MenuRewardChain::CheckReward);
    engine::MessageStream(MenuMessage::kCheckTutorial).Subscribe(this, [this](const engine::Signal& message) {
        // This way in skips the check-in and the rewards.
        if (message.As<UIView>() == UIView::MainMenu) RunLowerStages();
    });
}

void MenuRewardChain::OnDisable() {
    engine::MessageStream(MenuMessage::kCheckReward).Unsubscribe(this);
    engine::MessageStream(MenuMessage::kCheckTutorial).Unsubscribe(this);
}

void MenuRewardChain::CheckReward() {
    // Leaving here comes before the check-in, so nothing is claimed while another screen is open.
    if (Views().IsUIViewActive(UIView::SelectLevel) || Views().IsUIViewActive(UIView::Mission)) return;
    if (IsCollectionOverTheMenu()) return;
    if (BrekPopupManager::Instance()->IsShowPopup(BrekConstant::Popup::PopupLevelDetail)) return;
    // A rollover makes its own check-in after a delay, so a second one must not start here.
    if (!TryRollOverTheDay())
        CheckIn(PendingCheckinTrigger::MainMenuArrival, [this](Claim claim) { RunPopupFlow(claim); });
}

void MenuRewardChain::ResolvePendingCheckinReward(PendingCheckinTrigger trigger) {
    CheckIn(trigger, [this](Claim claim) {
        if (claim) TryShowOwedRewards(claim);
    });
}

// The day's check-in. Today's reward is claimed when its popup may show now; otherwise the claim is empty. The
// arrival on the menu makes sure of the reminders too.
void MenuRewardChain::CheckIn(PendingCheckinTrigger trigger, std::function<void(Claim)> then) {
    const bool arrival = trigger == PendingCheckinTrigger::MainMenuArrival;
    // Ties only the follow-up to this component. The day and the claim are applied to the player
    // outside it.
    const std::function<void(Claim)> answer = base::Owned(this, std::move(then));
    // A refusal counts as an empty claim, so the flow still goes on to its later stages instead of
    // stopping.
    const auto none = [answer](const EconomyRefusal&) { answer(std::nullopt); };
    Economy().CheckInDay(trigger, {.done =
                                       [arrival, answer, none](const DayCheckIn& day) {
                                           EconomyApplier::Apply(day);
                                           if (arrival)
                                               BrekLocalNotificationManager::EnsureRemindersScheduled(day.dayTurned);
                                           // With the screen taken, the reward is left unclaimed,
                                           // and a later check-in can claim it when its popup has
                                           // room.
                                           if (!day.rewardOwedNow || !IsScreenFreeForReward())
                                               return answer(std::nullopt);
                                           // Claimed as the menu opens, with no tap of the player's.
                                           Economy().ClaimDay(base::WriteKind::Aside,
                                                              {.done =
                                                                   [answer](const DayRewardClaim& claim) {
                                                                       EconomyApplier::Apply(claim);
                                                                       answer(claim);
                                                                   },
                                                               .refused = none});
                                       },
                                   .refused = none});
}

// False also when the chain is available but the gate holds the tutorial back; the menu then goes
// on as on an ordinary visit.
bool MenuRewardChain::TryStartFirstLaunchMenuTutorial() {
    TutorialMenu* tutorials = TutorialMenu::Instance();
    return tutorials && tutorials->IsFirstLaunchChainAvailable(Menus::Player()->CurrentLevel()) &&
           TryStartTutorial(MenuStage::TreeTutorial);
}

// Yesterday's popup is still open. It goes, the top bar shows what the store holds, and then today's comes.
bool MenuRewardChain::TryRollOverTheDay() {
    // A turned day alone is not enough: unless one of the two popups below is open, the answer is
    // false and the ordinary check-in follows.
    if (!Economy().DayTurnPending()) return false;
    bool wasOpen = false;
    for (UIView popup : {UIView::WelcomeBack, UIView::DailyRewards}) {
        if (!Views().IsUIViewActive(popup)) continue;
        Views().HideView(popup);
        wasOpen = true;
    }
    if (!wasOpen) return false;
    // The stored balances are asked for before the new check-in, and the second delay leaves them
    // in view before today's popup covers the menu.
    After(DAILY_REFRESH_REOPEN_DELAY, [this] {
        Economy().StoredBalances({.done = [](const UserProperty& balances) { EconomyApplier::Apply(balances); }});
        CheckIn(PendingCheckinTrigger::MainMenuArrival,
                [this](Claim claim) { After(HEADER_REVEAL_VISIBLE_GAP, [this, claim] { RunPopupFlow(claim); }); });
    });
    // Means that the rollover has been scheduled, not that it is done.
    return true;
}

void MenuRewardChain::RunPopupFlow(const Claim& claim) {
    if (!TryShowOwedRewards(claim)) RunLowerStages();
}

// Where the device counts the days, the popups follow its claim; the back end's wait in the player's state.
bool MenuRewardChain::TryShowOwedRewards(const Claim& claim) {
    const bool byClaim = Economy().Rules().daysOnDevice;
    // An empty claim means that nothing is owed only where the device counts the days. With the
    // back end, the player's state still has to be asked.
    if (byClaim && !claim) return false;
    // The claim is read only under byClaim, where the line above has made sure that it is there. A
    // date of 0 stands for no welcome-back reward. This popup goes before the daily board, which
    // is not opened in the same pass.
    if ((!byClaim || claim->welcomeBack) && Menus::Player()->WelcomeBackReward().date != 0) {
        MenuStageGate::ShowRewardPopupAfterTheVeil(this, [] { Views().ShowView(UIView::WelcomeBack); });
        return true;
    }
    // A false answer also reveals the held daily reward, so this must stay behind the welcome-back
    // check.
    if (!DailyBoardOpener::WillShow()) return false;
    mask->SetActive(true);
    // The mask covers the wait for the ladder. Open ends that wait before it reports that nothing
    // was shown, so the mask is already down when the lower stages run.
    DailyBoardOpener::Open(this, [this] { RunLowerStages(); }, [this] { mask->SetActive(false); });
    return true;
}

void MenuRewardChain::RunLowerStages() {
    // A stage is tried only if the one before it showed nothing.
    if (!TryStartTutorial(MenuStage::MissionTutorial) && !TryShowPromotion()) TryShowMap();
}

bool MenuRewardChain::TryStartTutorial(MenuStage stage) {
    // Leaving here also skips the referral spotlight below, which would otherwise appear over a
    // popup or the collection.
    if (MenuStageGate::IsBlocked(stage) || MenuStageGate::RewardPopupOnScreen() || IsCollectionOverTheMenu())
        return false;
    if (StartDueTutorial()) {
        // The tutorial and the spotlight must not point at things at the same time.
        ReferralFtueSpotlight::HideAll();
        return true;
    }
    // With no tutorial due, the spotlight gets its turn, but the answer stays false and the later
    // stages still run.
    ReferralFtueSpotlight::TryShowOnMainMenu(_menu->ButtonReferral(), _menu->ReferralSpotlightAnchor());
    return false;
}

bool MenuRewardChain::TryShowPromotion() {
    // The need to wait is handed to the presenter, not decided here; if it shows nothing, the map
    // is tried next.
    return LoginPromotionPresenter::IsPending() &&
           LoginPromotionPresenter::TryShow(MenuStageGate::IsBlocked(MenuStage::PromotionPopup) || MustPromotionWait());
}

void MenuRewardChain::TryShowMap() {
    if (MenuStageGate::IsBlocked(MenuStage::LevelMap)) return;
    // A waiting promotion holds the map back too, so that the map does not take the screen before
    // it.
    if (LoginPromotionPresenter::IsPending() && MustPromotionWait()) return;
    if (BrekUtils::IsShowMap()) MenuSignals::SelectLevel.Send();
}

// Two reasons are passed on: a veil, either the menu's own entry or the loading one, and a live
// purchase that has no answer yet.
bool MenuRewardChain::MustPromotionWait() const {
    return LoginPromotionPass::MustWait(_menu->IsEntryVeilPending() || MenuStageGate::LoadingVeilUp(),
                                        MenuStageGate::LivePurchaseAwaitingAnswer());
}

}  // namespace game
