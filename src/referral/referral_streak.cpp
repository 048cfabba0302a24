/*
 * Counts results into the saved streak and turns an armed streak into an invitation that holds
 * back a leave button's action. RecordResult reads the state, applies the rule and writes the
 * outcome; TryIntercept later spends the armed state, wraps the action and hands it to the
 * presenter, by default ShowPopup. The action then travels in the properties to the popup, which
 * lets it go after a cancel, a share or its own disabling. Hooks and the pending flag sit in
 * shared globals, so they outlast any one popup.
 */
#include "referral/referral_streak.h"

#include "base/global.h"
#include "base/log.h"
#include "core/text/texts.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "platform/ports.h"
#include "platform/share_port.h"
#include "referral/referral_flows.h"
#include "referral/referral_texts.h"
#include "store/device/app_meta_store.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/back_end_needed.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

// Replacements for the saved row and for the two run lengths; where a function is empty, the store
// or the default constant is used.
struct RecorderState {
    std::function<ReferralStreakState()> reader;
    std::function<void(const ReferralStreakState&)> writer;
    std::function<int()> win, loss;
};

// pending is up from the moment a leave button is held until its action has run or been dropped,
// so only one button is held at a time.
struct GateState {
    std::function<void(Action, ReferralStreakKind)> presenter;
    bool pending = false;
};

void Report(Analytic event) {
    if (BrekAnalyticsManager* analytics = BrekAnalyticsManager::Instance()) analytics->AnalyticWithCustomKey(event);
}

void ShowPopup(Action resume, ReferralStreakKind kind) {
    // An invitation is a referral code to share, and only the game's server gives one: without it there is nothing to
    // share, and the button goes on at once.
    if (!BackEnd::IsSet()) return resume();
    ReferralStreakInviteProperties properties{resume, kind};
    BrekPopupManager* popups = BrekPopupManager::Existing();
    // No popup manager counts as not shown, and ConfirmPresented then runs the action straight
    // away.
    engine::Popup* popup =
        popups ? popups->ShowPopup(BrekConstant::Popup::ReferralStreakInvitePopup, properties) : nullptr;
    ReferralStreakInviteGate::ConfirmPresented(popup != nullptr, properties, resume);
}

}  // namespace

// ---- The streak ----

std::function<ReferralStreakState()>& ReferralStreakRecorder::StateReader() {
    return base::Global<RecorderState>().reader;
}

std::function<void(const ReferralStreakState&)>& ReferralStreakRecorder::StateWriter() {
    return base::Global<RecorderState>().writer;
}

std::function<int()>& ReferralStreakRecorder::WinThreshold() {
    return base::Global<RecorderState>().win;
}

std::function<int()>& ReferralStreakRecorder::LossThreshold() {
    return base::Global<RecorderState>().loss;
}

ReferralStreakState ReferralStreakRecorder::Read() {
    try {
        if (StateReader()) return StateReader()();
        const StreakInviteState row = AppMetaStore::GetStreakState();
        // The row holds a plain number, so it is checked before the cast: 2 is taken as a kind,
        // while 3 or -1 reads as None.
        const bool known = row.ArmedKind >= 0 && row.ArmedKind <= 2;
        return {row.WinStreak, row.LossStreak, row.PopupArmed,
                known ? static_cast<ReferralStreakKind>(row.ArmedKind) : ReferralStreakKind::None};
    } catch (const std::exception& error) {
        // A failed read counts as an empty, unarmed streak, so a leave button is not held because
        // of it.
        base::LogWarning("{}could not read the streak state: {}", Tag, error.what());
        return ReferralStreakState::Empty();
    }
}

void ReferralStreakRecorder::Write(const ReferralStreakState& state) {
    try {
        if (StateWriter()) return StateWriter()(state);
        // Negative numbers are not stored: a win streak of -1 is saved as 0.
        AppMetaStore::SetStreakState({std::max(0, state.WinStreak), std::max(0, state.LossStreak), state.PopupArmed,
                                      std::max(0, static_cast<int>(state.ArmedKind))});
    } catch (const std::exception& error) {
        base::LogWarning("{}could not persist the streak state: {}", Tag, error.what());
    }
}

// The run lengths are asked for on each result, so a changed threshold counts from the next one.
// The outcome is returned even if saving it failed, since Write only logs that.
ReferralStreakOutcome ReferralStreakRecorder::RecordResult(bool isVictory) {
    const int win = WinThreshold() ? WinThreshold()() : DefaultWinThreshold;
    const int loss = LossThreshold() ? LossThreshold()() : DefaultLossThreshold;
    const ReferralStreakOutcome outcome = ReferralStreakRule::Apply(Read(), isVictory, win, loss);
    Write(outcome.State);
    return outcome;
}

void ReferralStreakRecorder::Disarm() {
    const ReferralStreakState state = Read();
    // An unarmed state is left alone, which spares a write.
    if (state.PopupArmed) Write(state.Disarmed());
}

// ---- The gate on the leave buttons ----

std::function<void(Action, ReferralStreakKind)>& ReferralStreakInviteGate::Presenter() {
    return base::Global<GateState>().presenter;
}

// False leaves the action with the caller: when it is empty, when another button is already held,
// when no streak is armed, or when presenting threw.
bool ReferralStreakInviteGate::TryIntercept(const Action& resume) {
    GateState& gate = base::Global<GateState>();
    if (!resume || gate.pending) return false;
    try {
        const ReferralStreakState state = ReferralStreakRecorder::Read();
        if (!state.PopupArmed) return false;
        // The kind has to be read before Disarm rewrites the saved state. Disarming before the
        // popup is shown means one armed streak brings one invitation, even if showing it fails.
        const ReferralStreakKind kind = ReferralStreakRecorder::Variant();
        ReferralStreakRecorder::Disarm();
        gate.pending = true;
        // The flag drops in a destructor, so it is lowered even if the action throws. It stays up
        // while the action runs, so an action that comes back through TryIntercept passes instead
        // of being held again.
        const Action wrapped = [resume] {
            struct Clear {
                ~Clear() { base::Global<GateState>().pending = false; }
            } clear;
            resume();
        };
        (gate.presenter ? gate.presenter : &ShowPopup)(wrapped, kind);
        return true;
    } catch (const std::exception& error) {
        // The wrapped action may not have run, and a flag left up would turn the gate off for
        // good.
        gate.pending = false;
        base::LogWarning("{}the invite gate could not present: {}", ReferralStreakRecorder::Tag, error.what());
        return false;
    }
}

void ReferralStreakInviteGate::ConfirmPresented(bool shown, const ReferralStreakInviteProperties& properties,
                                                const Action& resume) {
    // A returned popup is not enough: it must also have received its properties and marked them.
    // Otherwise nobody would run the action, and the leave button would seem dead.
    if (shown && *properties.Presented) return;
    if (resume) resume();
}

bool ReferralStreakInviteGate::IsPending() {
    return base::Global<GateState>().pending;
}

void ReferralStreakInviteGate::Reset() {
    // Drops a replaced presenter as well as the pending flag.
    base::Global<GateState>() = {};
}

// ---- The popup ----

REGISTER_COMPONENT(ReferralStreakInvitePopup);

void ReferralStreakInvitePopup::InstallThresholds(const ReferralCenterConfig* config) {
    if (!config || !config->StreakInvite) return;
    // The hooks look the shared configuration up on each call instead of keeping the pointer
    // passed in, so they follow a replaced configuration and fall back to the defaults when it is
    // gone.
    ReferralStreakRecorder::WinThreshold() = [] {
        const ReferralCenterConfig* shared = ReferralCenterConfig::Shared();
        return shared && shared->StreakInvite ? shared->StreakInvite->WinThreshold
                                              : ReferralStreakRecorder::DefaultWinThreshold;
    };
    ReferralStreakRecorder::LossThreshold() = [] {
        const ReferralCenterConfig* shared = ReferralCenterConfig::Shared();
        return shared && shared->StreakInvite ? shared->StreakInvite->LossThreshold
                                              : ReferralStreakRecorder::DefaultLossThreshold;
    };
}

void ReferralStreakInvitePopup::OnCreate() {
    _btnShare->onClick.Subscribe(this, &ReferralStreakInvitePopup::OnClickShare);
    _btnCancel->onClick.Subscribe(this, &ReferralStreakInvitePopup::OnClickCancel);
}

void ReferralStreakInvitePopup::OnSetProperties() {
    if (!HasProperties()) return Present({}, ReferralStreakKind::None);
    // The flag is shared with the gate's copy of the record, so ConfirmPresented sees the mark
    // although the popup holds its own copy.
    _properties.MarkPresented();
    Present(_properties.Resume, _properties.Kind);
}

void ReferralStreakInvitePopup::Present(Action resume, ReferralStreakKind kind) {
    _resume = std::move(resume);
    _kind = kind;
    _awaitingResume = true;
    const ReferralCenterConfig* config = ReferralCenterConfig::Shared();
    InstallThresholds(config);
    // Anything but a win streak, None included, gets the loss texts and picture.
    const bool isWin = kind == ReferralStreakKind::WinStreak;
    if (config && config->StreakInvite) {
        ReferralText::Show(*_txtTitle, config->StreakInvite->TitleKeyFor(isWin));
        ReferralText::Show(*_txtBody, config->StreakInvite->BodyKeyFor(isWin));
    }
    if (_picture) _picture->picture = isWin ? _winPicture : _lossPicture;
    Report(Analytic::STREAK_INVITE_POPUP_SHOWN);
}

void ReferralStreakInvitePopup::OnClickShare() {
    // A second tap, or one that comes after the action was let go, does nothing and is not
    // reported.
    if (!_awaitingResume) return;
    Report(Analytic::STREAK_INVITE_POPUP_SHARE_CLICKED);
    const ReferralCenterConfig* config = ReferralCenterConfig::Shared();
    const std::optional<std::string> text = config && config->SharePackage
                                                ? ReferralShareText::Build(config, config->SharePackage->CaptionKey)
                                                : std::nullopt;
    // With no text to share there is no sheet to wait for, so this ends like a cancel.
    if (!text || text->empty()) {
        Hide();
        return Resume();
    }
    // The held button waits for the sheet's answer. A device without a sheet keeps the text on the clipboard and says
    // so, and the button goes on only once the player has read it: its ad and its next scene would sweep the notice
    // away.
    _awaitingResume = false;
    // The action leaves the popup before Hide, and _awaitingResume is already down, so an
    // OnDisable brought on by hiding finds nothing to run.
    const Action resume = std::exchange(_resume, {});
    const Action goOn = [resume] {
        // When a scene is already loading the action is dropped. Its wrapper then never runs, so
        // the pending flag has to be lowered by hand.
        if (resume && !engine::IsLoadingScene()) return resume();
        base::Global<GateState>().pending = false;
    };
    Hide();
    try {
        // The callback holds the text and the action by value and nothing of the popup, which may
        // be gone by the time the sheet answers.
        platform::Use<platform::SharePort>().Share({.text = *text}, [text = *text, goOn](platform::ShareAnswer answer) {
            BrekPopupManager* popups = BrekPopupManager::Existing();
            if (answer.shared || !popups) return goOn();
            engine::Input::SetClipboard(text);
            popups->ShowMessage(Tr("NOTICE"), ReferralText::Text("REFERRAL_INVITE_COPIED"),
                                BrekConstant::ButtonMessage::Ok, {}, false, goOn);
        });
    } catch (const std::exception& error) {
        base::LogWarning("{}the share sheet could not open: {}", ReferralStreakRecorder::Tag, error.what());
        goOn();
    }
}

void ReferralStreakInvitePopup::OnClickCancel() {
    if (!_awaitingResume) return;
    Report(Analytic::STREAK_INVITE_POPUP_DISMISSED);
    Hide();
    Resume();
}

// Hiding may disable the popup and so reach Resume through OnDisable; the callers' own Resume
// afterwards is then a no-op.
void ReferralStreakInvitePopup::Hide() {
    PlayButtonSound();
    if (BrekPopupManager* popups = BrekPopupManager::Existing())
        popups->HidePopup(BrekConstant::Popup::ReferralStreakInvitePopup);
}

void ReferralStreakInvitePopup::Resume() {
    // Lowering the flag as it is tested lets the action go at most once per presentation,
    // whichever of the buttons or OnDisable comes first.
    if (!std::exchange(_awaitingResume, false)) return;
    Action resume = std::exchange(_resume, {});
    // A popup torn down with its scene lets go of the held button rather than loading a scene mid-teardown.
    if (GetNode()->IsBeingDestroyed() || engine::IsLoadingScene()) {
        base::Global<GateState>().pending = false;
        return;
    }
    if (resume) resume();
}

// Covers a popup closed by something other than its buttons, which would otherwise leave the held
// button waiting and the gate pending.
void ReferralStreakInvitePopup::OnDisable() {
    Resume();
}

}  // namespace game
