/*
 * Decides when a referral prompt is put on screen, keeps track of the one being shown and records
 * how the player answered it. Callers ask through the TryShow methods; the rule decides from the
 * saved state and a reading of the screens, and the presenter draws. Taps and teardown come back
 * through the bound view's events, and its StillHolds check takes down a prompt whose conditions
 * have gone. One global HostState holds what is showing, so a second prompt is refused while one
 * is up. EnsureSeams has to run before a seam is called.
 */
#include "referral/referral_ftue.h"

#include "backend/client/api_config.h"
#include "base/global.h"
#include "base/log.h"
#include "base/wait_clock.h"
#include "core/config/referral_ftue_config.h"
#include "core/constants.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "engine/time/timer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/popup.h"
#include "referral/referral_spotlight_view.h"
#include "store/device/app_meta_store.h"
#include "telemetry/analytics_manager.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game {
namespace {

// The main menu checks its tutorials again shortly after a prompt was dismissed.
void RequestMenuTutorialCheckAfterReferralPrompt() {
    MenuMessage::SendSoon(MenuMessage::kCheckTutorial, BrekConstant::UIView::MainMenu);
}

constexpr char kTag[] = "[ReferralFtue] ";
// Views that do not count as covering the menu; a visible view with another non-empty name sets
// RewardViewUp.
constexpr std::string_view kAlwaysOnViews[] = {"MainMenu", "TopUI", "Referral"};

struct HostState {
    ReferralFtueSpotlight::Seams seams;
    std::function<ReferralFtuePresenter*()> resolver;
    ReferralFtueVisual showing = ReferralFtueVisual::None;
    ReferralFtueSpotlight::Prompt prompt = ReferralFtueSpotlight::Prompt::None;
    // Set on a Share tap and kept until Reset, so both TryShow methods stay quiet even if saving
    // the tap failed.
    bool shareTapped = false;
    bool anchorRepairAttempted = false;
    ReferralFtueSettleGate settleGate;
    // The menu's objects go with its scene: a dead one counts as none.
    Ref<engine::Button> medallion;
    Ref<Node> anchor;
    Ref<ReferralFtuePresenter> boundView;
};

// The nudge's days are a wait: they count the time that passes, not the calendar clock's jumps.
std::int64_t WaitNowSeconds() {
    // Whole seconds: 5,999 ms gives 5. By default the saved anchor is both stamped and compared on
    // this scale, which keeps the two comparable.
    return base::WaitNowMs() / 1000;
}

HostState& Host() {
    return base::Global<HostState>();
}

std::function<ReferralFtueGateInputs()>& ProbeSlot() {
    return base::Global<std::function<ReferralFtueGateInputs()>>();
}

// An offline player is not pointed, launch after launch, at a door that cannot open.
bool PromptsEnabled() {
    return ReferralFtueConfigLoader::Enabled() && !APIConfig::Instance()->Host.empty();
}

void Bind(ReferralFtuePresenter& view) {
    HostState& host = Host();
    // Binding the same view again would double each handler, so it is skipped. A replaced view is
    // unhooked first, while a destroyed one reads as null and needs no unhooking.
    if (host.boundView.Get() == &view) return;
    if (ReferralFtuePresenter* old = host.boundView.Get()) {
        old->Tapped.Unsubscribe(base::Owner::WholeRun());
        old->MedallionTapped.Unsubscribe(base::Owner::WholeRun());
        old->TornDown.Unsubscribe(base::Owner::WholeRun());
        old->StillHolds = {};
    }
    host.boundView = &view;
    view.Tapped.Subscribe(base::Owner::WholeRun(), &ReferralFtueSpotlight::OnOverlayTapped);
    view.MedallionTapped.Subscribe(base::Owner::WholeRun(), &ReferralFtueSpotlight::OnMedallionTapped);
    view.TornDown.Subscribe(base::Owner::WholeRun(), &ReferralFtueSpotlight::OnPresenterTornDown);
    view.StillHolds = &ReferralFtueSpotlight::ReconcileTick;
}

void Report(const std::string& name) {
    if (BrekAnalyticsManager* analytics = BrekAnalyticsManager::Instance()) analytics->AnalyticWithCustomKey(name);
}

void EnsureSeams() {
    ReferralFtueSpotlight::Seams& s = Host().seams;
    // Only unset seams are filled, so a replacement set beforehand stays, and repeated calls
    // change nothing.
    if (!Host().resolver) Host().resolver = &ReferralFtueSpotlightView::OnOverlay;
    if (!s.StateReader) s.StateReader = &ReferralFtueStore::Read;
    if (!s.Clock) s.Clock = &WaitNowSeconds;
    if (!s.MonotonicClock) s.MonotonicClock = &engine::RealTime;
    if (!s.EnvironmentProbe) s.EnvironmentProbe = &ReferralFtueEnvironment::Read;
    if (!s.NudgeIntervalDays) s.NudgeIntervalDays = &ReferralFtueConfigLoader::NudgeIntervalDays;
    if (!s.PresenterShow)
        s.PresenterShow = [](ReferralFtueVisual visual) {
            // The resolver may find no view. A false result leaves the host's state at None, so
            // nothing is reported and a later call can try again.
            ReferralFtuePresenter* view = Host().resolver ? Host().resolver() : nullptr;
            if (!view) return false;
            Bind(*view);
            view->Show(visual, Host().anchor.Get(), Host().medallion.Get());
            return view->IsShowing();
        };
    if (!s.PresenterHide)
        s.PresenterHide = [] {
            if (ReferralFtuePresenter* view = Host().resolver ? Host().resolver() : nullptr) view->TearDown();
        };
    if (!s.MedallionClicker)
        s.MedallionClicker = [] {
            if (engine::Button* medallion = Host().medallion.Get()) medallion->Click();
        };
    if (!s.ShareTappedPersister) s.ShareTappedPersister = &ReferralFtueStore::MarkShareTapped;
    if (!s.ReferralOpenedPersister) s.ReferralOpenedPersister = &ReferralFtueStore::MarkReferralOpened;
    if (!s.NudgeAnchorStamper) s.NudgeAnchorStamper = &ReferralFtueStore::StampNudgeDismissed;
    if (!s.AnalyticsReporter) s.AnalyticsReporter = &Report;
    if (!s.MenuReasker) s.MenuReasker = &RequestMenuTutorialCheckAfterReferralPrompt;
}

bool CurrentPromptHolds() {
    HostState& host = Host();
    const ReferralFtueGateInputs inputs = host.seams.EnvironmentProbe();
    const ReferralFtueState state = host.seams.StateReader();
    // The share finger has its own rule. A menu prompt holds only while the rule would still pick
    // the same visual: a spotlight is dropped if the answer has become another visual or None.
    if (host.prompt == ReferralFtueSpotlight::Prompt::ShareFinger)
        return ReferralFtueRule::ShouldPointAtShare(state, inputs);
    return ReferralFtueRule::DecideMainMenu(state, inputs, host.seams.Clock(), host.seams.NudgeIntervalDays()) ==
           host.showing;
}

}  // namespace

// ---- The screens ----

std::function<ReferralFtueGateInputs()>& ReferralFtueEnvironment::Probe() {
    return ProbeSlot();
}

bool ReferralFtueEnvironment::AnyBlockingPopupUp() {
    for (engine::Popup* popup : engine::FindComponents<engine::Popup>()) {
        const std::string& name = popup->GetNode()->Name();
        // Nameless popups and those whose name begins with PopupLoading do not count here; the
        // loading veil has its own input.
        if ((popup->IsVisible() || popup->IsShowing()) && !name.empty() && !name.starts_with("PopupLoading"))
            return true;
    }
    return false;
}

ReferralFtueGateInputs ReferralFtueEnvironment::Read() {
    // The probe is called outside the try, so what it throws reaches the caller; a failure while
    // reading the screens gives default inputs instead.
    if (ProbeSlot()) return ProbeSlot()();
    try {
        ReferralFtueGateInputs inputs;
        const BrekUIViewLoaderManager* views = BrekUIViewLoaderManager::Existing();
        bool menuSceneLoaded = false;
        // A match on part of the name is enough, and one such scene among those loaded will do.
        // The menu counts as visible only if its view is active too.
        for (const std::string& scene : engine::LoadedScenes())
            menuSceneLoaded |= scene.find("3-MainMenu") != std::string::npos;
        inputs.MainMenuVisible = views && views->IsUIViewActive(BrekConstant::UIView::MainMenu) && menuSceneLoaded;
        // Every screen over the menu counts, the settings too, which the view manager does not list.
        for (const engine::View* view : engine::FindComponents<engine::View>()) {
            if (!(view->IsVisible() || view->IsShowing())) continue;
            const std::string& name = view->GetNode()->Name();
            if (!name.empty() && std::ranges::find(kAlwaysOnViews, name) == std::end(kAlwaysOnViews))
                inputs.RewardViewUp = true;
        }
        inputs.BlockingPopupUp = AnyBlockingPopupUp();
        const BrekPopupManager* popups = BrekPopupManager::Existing();
        inputs.LoadingVeilUp =
            popups && const_cast<BrekPopupManager*>(popups)->IsShowPopup(BrekConstant::Popup::PopupLoading);
        inputs.RealTutorialActive = TutorialMenu::Instance() && TutorialMenu::Instance()->IsTutorialActive();
        inputs.ConfigEnabled = PromptsEnabled();
        inputs.DismissedThisSession = ReferralFtueSession::DismissedThisSession();
        return inputs;
    } catch (const std::exception& error) {
        base::LogWarning("{}could not read the environment: {}", kTag, error.what());
        return {};
    }
}

// ---- The saved state ----

ReferralFtueStore::Seams& ReferralFtueStore::Collaborators() {
    return base::Global<ReferralFtueStore::Seams>();
}

ReferralFtueState ReferralFtueStore::Read() {
    try {
        const auto& reader = Collaborators().StateReader;
        const ReferralFtueRow row = reader ? reader() : AppMetaStore::GetReferralFtueState();
        return {row.IconTapped, row.ShareTapped, row.NudgeAnchorUnixSeconds};
    } catch (const std::exception& error) {
        base::LogWarning("{}could not read the FTUE state: {}", kTag, error.what());
        return ReferralFtueState::Empty();
    }
}

void ReferralFtueStore::Write(const ReferralFtueState& state) {
    try {
        const ReferralFtueRow row{state.IconTapped, state.ShareTapped, state.NudgeAnchorUnixSeconds};
        const auto& writer = Collaborators().StateWriter;
        writer ? writer(row) : AppMetaStore::SetReferralFtueState(row);
    } catch (const std::exception& error) {
        base::LogWarning("{}could not persist the FTUE state: {}", kTag, error.what());
    }
}

void ReferralFtueStore::MarkReferralOpened() {
    const ReferralFtueState state = Read();
    // Only the first opening is written; later ones would hand the rule a new time for a step
    // already taken.
    if (!state.IconTapped) Write(ReferralFtueRule::OnIconTapped(state, Now()));
}

void ReferralFtueStore::MarkShareTapped() {
    Write(ReferralFtueRule::OnShareTapped(Read()));
}

void ReferralFtueStore::StampNudgeDismissed() {
    Write(ReferralFtueRule::OnNudgeDismissed(Read(), Now()));
}

std::int64_t ReferralFtueStore::Now() {
    if (const auto& clock = Collaborators().Clock) return clock();
    return WaitNowSeconds();
}

// ---- The host ----

ReferralFtueSpotlight::Seams& ReferralFtueSpotlight::Collaborators() {
    return Host().seams;
}

std::function<ReferralFtuePresenter*()>& ReferralFtueSpotlight::ViewResolver() {
    return Host().resolver;
}

void ReferralFtueSpotlight::TryShowOnMainMenu(engine::Button* medallion, Node* anchor) {
    EnsureSeams();
    HostState& host = Host();
    if (host.showing != ReferralFtueVisual::None || !anchor || host.shareTapped) return;
    const ReferralFtueGateInputs inputs = host.seams.EnvironmentProbe();
    if (!inputs.ConfigEnabled) return;
    const double now = host.seams.MonotonicClock();
    // Each call that gets here tells the gate whether the menu is clear, with the monotonic time,
    // and goes on only once the gate reports it settled. An early call may therefore show nothing
    // and a later one succeed.
    host.settleGate.Observe(ReferralFtueRule::MainMenuIsClear(inputs), now);
    if (!host.settleGate.IsSettled(now)) return;
    const ReferralFtueState state = host.seams.StateReader();
    const std::int64_t unixNow = host.seams.Clock();
    // An anchor later than now, say 1,000 against a clock at 400, would stretch the nudge's wait.
    // It is stamped afresh with the current time, once until Reset, so a failing write is not
    // repeated on every call. This call shows no prompt.
    if (!state.ShareTapped && ReferralFtueRule::AnchorIsInTheFuture(state, unixNow)) {
        if (!std::exchange(host.anchorRepairAttempted, true)) host.seams.NudgeAnchorStamper();
        return;
    }
    const ReferralFtueVisual visual =
        ReferralFtueRule::DecideMainMenu(state, inputs, unixNow, host.seams.NudgeIntervalDays());
    if (visual == ReferralFtueVisual::None) return;
    // Both are set before PresenterShow because the default one reads them from the host rather
    // than taking them as arguments.
    host.medallion = medallion;
    host.anchor = anchor;
    if (!host.seams.PresenterShow(visual)) return;
    host.showing = visual;
    host.prompt = visual == ReferralFtueVisual::Spotlight ? Prompt::MainMenuSpotlight : Prompt::MainMenuNudge;
    // The menu prompt can come up again within a session, but its analytics event is sent only the
    // first time.
    if (!ReferralFtueImpressions::MainMenuShownThisSession()) {
        ReferralFtueImpressions::MarkMainMenuShown();
        host.seams.AnalyticsReporter(std::string(base::EnumName(Analytic::REFERRAL_FTUE_ICON_SHOWN)));
    }
}

void ReferralFtueSpotlight::NotifyMainMenuBusy() {
    Host().settleGate.Reset();
}

void ReferralFtueSpotlight::HideAll() {
    EnsureSeams();
    // The state goes first, so a tap or teardown event raised while the view closes finds no
    // prompt and is not handled a second time.
    Host().showing = ReferralFtueVisual::None;
    Host().prompt = Prompt::None;
    Host().seams.PresenterHide();
}

void ReferralFtueSpotlight::TryShowShareFinger(engine::Button* shareButton) {
    EnsureSeams();
    HostState& host = Host();
    if (host.showing != ReferralFtueVisual::None || !shareButton || host.shareTapped) return;
    if (!ReferralFtueRule::ShouldPointAtShare(host.seams.StateReader(), host.seams.EnvironmentProbe())) return;
    // The finger has no medallion; clearing the old one leaves nothing for MedallionClicker to
    // press.
    host.medallion = nullptr;
    host.anchor = shareButton->GetNode();
    if (!host.seams.PresenterShow(ReferralFtueVisual::FingerOnly)) return;
    host.showing = ReferralFtueVisual::FingerOnly;
    host.prompt = Prompt::ShareFinger;
    host.seams.AnalyticsReporter(std::string(base::EnumName(Analytic::REFERRAL_FTUE_SHARE_PROMPT_SHOWN)));
}

void ReferralFtueSpotlight::HideShareFinger() {
    // Leaves a main menu prompt alone, since the invite panel calls this whenever it is disabled.
    // With no prompt recorded it still tears the view down.
    if (Host().prompt == Prompt::None || Host().prompt == Prompt::ShareFinger) HideAll();
}

void ReferralFtueSpotlight::NotifyShareTapped() {
    EnsureSeams();
    Host().shareTapped = true;
    HideAll();
    Host().seams.ShareTappedPersister();
}

void ReferralFtueSpotlight::NotifyReferralCenterOpened() {
    EnsureSeams();
    Host().seams.ReferralOpenedPersister();
}

ReferralFtueVisual ReferralFtueSpotlight::Showing() {
    return Host().showing;
}

bool ReferralFtueSpotlight::IsShowingShareFinger() {
    return Host().prompt == Prompt::ShareFinger;
}

void ReferralFtueSpotlight::OnOverlayTapped() {
    EnsureSeams();
    if (Host().showing == ReferralFtueVisual::None) return;
    // Kept before HideAll, which sets the prompt to None; the branches below need to know which
    // one it was.
    const Prompt prompt = Host().prompt;
    HideAll();
    // Dismissing the share finger is not recorded, neither for the session nor on the account, so
    // it may return when the panel is next enabled.
    if (prompt == Prompt::ShareFinger) return;
    if (prompt == Prompt::MainMenuNudge) Host().seams.NudgeAnchorStamper();
    ReferralFtueSession::MarkDismissed();
    Host().seams.AnalyticsReporter(std::string(base::EnumName(Analytic::REFERRAL_FTUE_ICON_DISMISSED)));
    // Asked last, so that the menu's check finds the dismissal already marked.
    Host().seams.MenuReasker();
}

void ReferralFtueSpotlight::OnMedallionTapped() {
    EnsureSeams();
    if (Host().showing == ReferralFtueVisual::None) return;
    HideAll();
    ReferralFtueSession::MarkDismissed();
    // HideAll keeps host.medallion, so the button can still be pressed here, after the overlay is
    // gone and the dismissal is marked.
    Host().seams.MedallionClicker();
}

void ReferralFtueSpotlight::OnPresenterTornDown() {
    Host().showing = ReferralFtueVisual::None;
    Host().prompt = Prompt::None;
}

bool ReferralFtueSpotlight::ReconcileTick() {
    EnsureSeams();
    if (Host().showing == ReferralFtueVisual::None) return false;
    if (CurrentPromptHolds()) return true;
    HideAll();
    return false;
}

void ReferralFtueSpotlight::Reset() {
    // Puts the seams back to unset, and the next EnsureSeams fills in the defaults. The probe in
    // ReferralFtueEnvironment has its own slot and stays.
    Host() = {};
    ReferralFtueStore::Collaborators() = {};
}

}  // namespace game
