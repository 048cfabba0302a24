/*
 * Runs the garden screen: it wires the buttons to their screens, shows and hides the decor, and
 * decides when to ask for news. OnCreate sets up what outlasts a hiding, OnEnable what belongs to
 * a showing, and Start makes the first entry: slots, veil, tree, then tutorial and rewards. Later
 * a timer, a resume or another screen comes back to the same reward check, which MenuRewardChain
 * carries out. The flag _mainMenuStartFinished keeps the timer and the resume from asking before
 * Start has.
 */
#include "menus/main_menu/main_menu_view.h"

#include "backend/session/relogin_manager.h"
#include "base/calendar.h"
#include "core/config/config_manager.h"
#include "core/config/level_tables.h"
#include "core/config/system_config.h"
#include "core/economy/economy_port.h"
#include "core/player/cool_down_manager.h"
#include "core/player/data_manager.h"
#include "core/screen_shape.h"
#include "engine/render/canvas.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "menus/main_menu/garden_tree.h"
#include "menus/main_menu/menu_reward_chain.h"
#include "menus/main_menu/menu_tutorial_handoff.h"
#include "menus/menu_common.h"
#include "platform/device.h"
#include "referral/logic/referral_badges.h"
#include "referral/referral_entry_gate.h"
#include "referral/referral_flows.h"
#include "referral/referral_services.h"
#include "rewards/alchemist/brew_watch.h"
#include "rewards/leaderboard/leaderboard_notice_service.h"
#include "rewards/leaderboard/popup_leaderboard.h"
#include "rewards/missions/noti_controller.h"
#include "shop/iap_manager.h"
#include "shop/promotions/login_promotion_presenter.h"
#include "telemetry/analytics_manager.h"
#include "ui/messages.h"
#include "ui/popups/back_end_needed.h"
#include "ui/popups/popup_manager.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game {
namespace {

using BrekConstant::UIView;

constexpr float kEntryVeilSeconds = 0.7f;  // real time
constexpr float kLockHintSeconds = 3;

void RefreshNotices() {
    LeaderboardNoticeService::Refresh();
    if (!ReferralBadgeChannel::FromConfig()) ReferralBadgeService::TryRefresh();
    ReferralOwnCodeWarmupTrigger::TryWarmUp();
}

// The player's own level map decides when it has entries. Only when it is empty does the
// configured list serve, with ids taken to run from 1 to its size: with 100 entries, level 100
// exists, while 0 and 101 do not.
bool LevelExists(int level) {
    const auto map = BrekDataManager::Instance()->GetBrekLevelMapInfo();
    if (!map->levelInfo.empty()) return map->GetLevelInfoById(level) != nullptr;
    return level >= 1 && level <= std::ssize(ConfigManager::Instance()->ConfigLevelMapInfo().GetLevelsDetail());
}

}  // namespace

REGISTER_COMPONENT(MainMenuView);

MainMenuView* MainMenuView::Find() {
    return engine::FindComponent<MainMenuView>(true);
}

void MainMenuView::OnCreate() {
    BrekUtils::EnableLandscapeAutoRotation();
    engine::MessageStream(kSkipTutorialMessage).Subscribe(this, [this] { canvasShop->overrideSorting = false; });
    Signals::MenuDecor.Stream().Subscribe(this, [this](const engine::Signal& signal) {
        std::any_cast<bool>(signal.value) ? OnAllDecorMenu() : OffAllDecorMenu();
    });
    // The decor is switched by the signal above; this answers those who need to know its present
    // state, for instance to put it back later.
    MenuDecorState::Answer(this, [this] { return CheckDecorActiveCurrent(); });
    Signals::RefreshBadges.Stream().Subscribe(this, [] { BrekNotiController::Instance()->GetUserData(); });
    if (BrekIAPManager* iap = BrekIAPManager::Instance())
        iap->PurchaseAnswered.Subscribe(this, [] { MenuTutorialHandoff::RequestAfterPurchaseAnswered(); });
    goSnow->SetActive(Menus::IsChristmas());
}

void MainMenuView::OnEnable() {
    // Held only while the menu is enabled: OnDisable drops it, so a hidden menu does not open a
    // level's details. The subscriptions in OnCreate stay.
    MenuSignals::SelectLevel.Stream().Subscribe(this, [] { Menus::ShowRequestedLevelDetail(); });
    OnAllDecorMenu();
    RefreshNotices();
    ReferralFtueSpotlight::NotifyMainMenuBusy();
    Run(WatchNetworkAndDate());
    // A frame later, so that the badges are listening again.
    if (_mainMenuStartFinished) After(0, [] { BrekNotiController::Instance()->GetUserData(); });
    // The first tick comes a full interval after enabling, and CheckForNews ignores it if Start
    // has not finished.
    Repeat(DAILY_TICK_INTERVAL_SECONDS, DAILY_TICK_INTERVAL_SECONDS, [this] { CheckForNews(); });
}

void MainMenuView::Start() {
    BrewWatch::EnsureInstance();
    canvasShop->overrideSorting = false;
    WireButtons();
    BrekNotiController::Instance()->GetUserData();
    if (BrekIAPManager::Instance()) BrekIAPManager::Instance()->RunPendingRecovery();
    _slots.Load();
    EnterUnderVeil();
    _tree->OnCheckTreeGrown(Menus::Player()->CurrentLevel());
    BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(Analytic::GAME_HOME);
    TreeAnimation->Play("IDLE", true);
    OnAllDecorMenu();
    BrekDataManager::SetIsBackFromSelectLevel(false);
    BrekCoolDownManager::Instance()->SetupNextTimeEnergy();

    // Tried before the reward check, because a tutorial is refused once a reward popup is on the
    // screen.
    const bool isFirstLaunch = _chain->TryStartFirstLaunchMenuTutorial();
    MainMenuCheckReward();
    // From here on the timer and a resume may check for news, and a later OnEnable asks for the
    // badges itself. The first OnEnable ran before this and left both to Start.
    _mainMenuStartFinished = true;
    if (!isFirstLaunch) RefreshNotices();
}

void MainMenuView::Update() {
    if (!_referralFtuePump.ShouldPump(engine::RealTime())) return;
    _referralFtuePump.MarkPumped(engine::RealTime());
    // Under the chain's mask the spotlight is told that the menu is busy instead of being offered
    // the button.
    if (_chain->IsMasked()) return ReferralFtueSpotlight::NotifyMainMenuBusy();
    ReferralFtueSpotlight::TryShowOnMainMenu(ButtonReferral(), ReferralSpotlightAnchor());
}

void MainMenuView::OnDisable() {
    MenuSignals::SelectLevel.Stream().Unsubscribe(this);
    OffAllDecorMenu();
    // A menu left before its veil's delay has ended must not come back still pending, or
    // promotions would go on waiting for it.
    _entryVeilPending = false;
}

void MainMenuView::OnApplicationFocus(bool focused) {
    if (focused) OnResume();
}

// Coming back from a pause counts only where the device keeps the days; regained focus counts in
// both cases.
void MainMenuView::OnApplicationPause(bool paused) {
    if (!paused && Economy().Rules().daysOnDevice) OnResume();
}

void MainMenuView::OnAllDecorMenu() {
    for (const Ref<Node>& decor : _listDecorMenu) {
        if (decor) decor->SetActive(true);
    }
    if (!_leaderboardButton || !_decorLeaderboard) return;  // the scene is being torn down
    // Set after the loop, so that the leaderboard's own switch has the last word even if the list
    // holds the same nodes.
    _leaderboardButton->GetNode()->SetActive(Menus::IsLeaderboardEnabled());
    _decorLeaderboard->SetActive(Menus::IsLeaderboardEnabled());
}

void MainMenuView::OffAllDecorMenu() {
    for (const Ref<Node>& decor : _listDecorMenu) {
        if (decor) decor->SetActive(false);
    }
}

bool MainMenuView::CheckDecorActiveCurrent() const {
    return std::ranges::any_of(_listDecorMenu, [](const Ref<Node>& decor) { return decor && decor->IsActiveSelf(); });
}

void MainMenuView::OnClickStoryMode() {
    BrekUIViewLoaderManager::Instance()->ShowView(UIView::SelectLevel, true);
}

bool MainMenuView::TryStartGameplayLevelDirectly(int level) {
    // Checked before anything else, so that a false answer leaves no loading popup behind and the
    // current play level untouched.
    if (!LevelExists(level)) return false;
    _slots.Load();
    BrekPopupManager::Instance()->ShowLoading();
    // Must come before LoadGamePlay is sent, so that whoever answers the signal finds the chosen
    // level in the player's data.
    Menus::Player()->UpdateCurrentPlayLevel(level);
    BrekAnalyticsManager::Instance()->AnalyticWithOneParam(Analytic::WORLD_MAP_PLAY_LEVEL, AnalyticParam::LEVEL_NUMBER,
                                                           level);
    MenuSignals::LoadGamePlay.Send();
    return true;
}

void MainMenuView::MainMenuCheckReward() {
    _chain->CheckReward();
}

void MainMenuView::ResolvePendingCheckinReward(PendingCheckinTrigger trigger) {
    _chain->ResolvePendingCheckinReward(trigger);
}

void MainMenuView::WireButtons() {
    _btnStoryMode->onClick.Subscribe(this, &MainMenuView::OnClickStoryMode);
    _btnAlchemist->onClick.Subscribe(this, &MainMenuView::OnClickAlchemist);
    _btnShop->onClick.Subscribe(this, [] { Menus::OpenShop(0); });
    _btnGift->onClick.Subscribe(this,
                                [] { BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupLuckyWheel); });
    _leaderboardButton->onClick.Subscribe(this, [] {
        if (!BackEnd::TellIfMissing("RANKING_NEEDS_SERVER")) BrekPopupLeaderboard::TryShow();
    });
    _referralButton->onClick.Subscribe(this, [] {
        if (!BackEnd::TellIfMissing("REFERRAL_NEEDS_SERVER")) ReferralEntryGate::TryShow();
    });
}

void MainMenuView::OnClickAlchemist() {
    const bool isOpen = Economy().AlchemistOpen();
    if (!isOpen) {
        _lockAlchemist->SetActive(true);
        _lockAlchemist->GetInChildren<engine::Label>()->SetKey(
            "MENU_OPENS_AT_LEVEL", {std::to_string(SystemConfig().AlchemyFeatureUnlockLevel)});
        // Ends the timer of an earlier tap. With a second tap 2 seconds after the first, the hint
        // stays until second 5; otherwise the old timer would hide it at 3.
        _hideLockHint.Stop();
        _hideLockHint = After(kLockHintSeconds, [this] { _lockAlchemist->SetActive(false); });
        return;
    }
    MenuSignals::PortalAlchemist.Send();
}

// The way back from a battle asks for the veil; sign-in leaves its own up.
void MainMenuView::EnterUnderVeil() {
    // Read before the request is cleared two lines below. Clearing it makes the request count for
    // one entry only.
    _entryVeilPending = BrekDataManager::IsShowLoading();
    if (_entryVeilPending) BrekPopupManager::Instance()->ShowLoading();
    BrekDataManager::SetIsShowLoading(false);
    After(kEntryVeilSeconds, [this] {
        // Dropped before the handoff is requested, since a promotion has to wait as long as the
        // entry counts as pending.
        _entryVeilPending = false;
        // Hides the loading popup whether it was raised here or was already up on arrival.
        BrekPopupManager::Instance()->HideLoading();
        // A promotion held back by the veil gets its next chance here.
        if (LoginPromotionPresenter::IsPending()) MenuTutorialHandoff::Request();
    });
}

void MainMenuView::CheckForNews() {
    if (!_mainMenuStartFinished) return;
    MainMenuCheckReward();
    LeaderboardNoticeService::Refresh();
}

// A hidden menu does not check, nor does one whose session is about to reload. Without a relogin
// manager no reload is expected, and the check goes ahead.
void MainMenuView::OnResume() {
    const BrekReloginManager* relogin = BrekReloginManager::Instance();
    if (GetNode()->IsActive() && !(relogin && relogin->WillReloadOnResume())) CheckForNews();
}

// Compares the state before a wait with the state after it. An outage that begins and ends within
// one wait goes unseen, and losing the network alone refreshes nothing.
engine::Routine MainMenuView::WatchNetworkAndDate() {
    for (;;) {
        const bool wasOnline = platform::Device().isNetworkReachable;
        // The local date: a wait from 23:59:58 to 00:00:03 sees two dates and refreshes the
        // notices, even if the network never changed.
        const base::Date lastDate = base::DateOf(base::LocalNow());
        co_await engine::GameSeconds(ONLINE_RECOVERY_TICK_SECONDS);
        const bool isBackOnline = !wasOnline && platform::Device().isNetworkReachable;
        if (isBackOnline || base::DateOf(base::LocalNow()) != lastDate) LeaderboardNoticeService::Refresh();
    }
}

}  // namespace game
