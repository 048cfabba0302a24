// The alchemist's guide at level 19: it borrows the menu tutorials' overlay while no chain is on it, and teaches one
// lesson at a time, on the pot that the rules choose, until brewing, hurrying and collecting are each done once.
#include "core/tutorials/logic/alchemist_guide.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/tutorials/menu/alchemist_guide_runner.h"
#include "core/tutorials/tutorial_track.h"
#include "engine/time/clock.h"
#include "referral/referral_ftue.h"
#include "rewards/alchemist/alchemist_view.h"
#include "tutorials/menu/alchemist_steps.h"
#include "tutorials/menu/menu_step_common.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using enum AlchemistGuideSessionAction;
namespace K = TutorialTrackKeys;

// The frame number stands in for a click's identity: a guided tap and a refusal in the same frame
// reach the session with the same number.
int ClickNow() {
    return static_cast<int>(engine::FrameCount());
}

// Fetched afresh before each decision, because the guide itself writes keys between one decision
// and the next.
std::set<std::string> LedgerCodes() {
    return TutorialTrack::Store()->All();
}

// Runs the guide as a chain of single lessons. StartEntry launches Entry, which waits for a quiet
// view; BeginGuide then takes the overlay, and StartSubSet shows the lesson that Resolve chose.
// Taps, pot changes and skips go to _session, whose Close answer leads through Obey to
// CloseAndChain and the next lesson. _menu is set exactly while the overlay is borrowed, and most
// handlers test it first.
class AlchemistGuide final : public AlchemistGuideRunner, public base::Tracked {
public:
    // Sorts the loaded steps by the pot status each one needs. The pointers only borrow from
    // _steps; if two steps need the same status the later one wins, and a lesson without a step
    // stays null until StartSubSet reports it.
    AlchemistGuide(AlchemistView& view, TutorialMenuChain steps) : _view(Ref(&view)), _steps(std::move(steps)) {
        for (const auto& step : _steps.steps) {
            if (auto* pot = dynamic_cast<FTMenuAlchemizeItem*>(step.get())) {
                if (pot->requiredStatus == AlchemistStatusPot::UNBLOCKED) _alchemizeStep = pot;
                if (pot->requiredStatus == AlchemistStatusPot::ALCHEMIZING) _speedUpStep = pot;
                if (pot->requiredStatus == AlchemistStatusPot::ALCHEMIZED) _collectStep = pot;
            } else if (auto* notice = dynamic_cast<FTMenuAlchimizeConfirm*>(step.get())) {
                _rewardNoticeStep = notice;
            }
        }
        view.PotStatusChanged.Subscribe(this, [this](int index, AlchemistStatusPot previous, AlchemistStatusPot now) {
            OnPotStatusChanged(index, previous, now);
        });
        view.RewardNoticeClosed.Subscribe(this, [this] { Obey(_session.OnRewardNoticeClosed()); });
        view.PotActionRefused.Subscribe(this, [this](int index) { _session.OnActionRefused(index, ClickNow()); });
        view.PotSpedUp.Subscribe(this, [this](int) { RecordOwnAction(AlchemistGuidePlayerAction::SpeedUp); });
        view.PotCollected.Subscribe(this, [this](int) { RecordOwnAction(AlchemistGuidePlayerAction::Collect); });
    }

    void RequestResolve() override { StartEntry(true); }

    // Also clears the timeout mark, so a later request may try again. The session is aborted
    // before the step is torn down, so pot events raised by the teardown meet no running lesson.
    void Stop() override {
        _entry.Stop();
        _entry = {};
        _timedOutThisVisit = false;
        _session.Abort();
        if (_menu) {
            TearDownStep();
            ReleaseOverlay();
        }
        EndEntry();
    }

    void Dispose() override {
        Stop();
        // With the view gone there is nothing left to unsubscribe from.
        if (!_view) return;
        for (auto* event : {&_view->RewardNoticeClosed}) event->Unsubscribe(this);
        _view->PotStatusChanged.Unsubscribe(this);
        _view->PotActionRefused.Unsubscribe(this);
        _view->PotSpedUp.Unsubscribe(this);
        _view->PotCollected.Unsubscribe(this);
    }

private:
    // ---- The entry ----

    void StartEntry(bool wantLoading) {
        // One entry at a time: refused while another runs, while the overlay is held, after a
        // timeout in this visit, or when the view is not showing.
        if (_entry.IsRunning() || _menu || _timedOutThisVisit || !_view || !_view->GetNode()->IsActive()) return;
        if (!TutorialMenu::TutorialsEnabled()) return;
        const std::set<std::string> codes = LedgerCodes();
        // Both must hold. If all guides are done but the intro key is missing, the entry still
        // runs so that BeginGuide can write the key.
        if (K::Contains(&codes, K::MenuL19AlchemistIntro) && AlchemistIntroRule::AllGuidesDone(&codes)) return;
        _entryWantsLoading = wantLoading;
        _entry = _view->Run(Entry());
    }

    // Waits at least one frame, then until nothing else is busy, and tries to begin. Afterwards it
    // stays only to watch the gate: it ends when the lesson reports ready, when the overlay is
    // released, or in GiveUp when the gate times out.
    engine::Routine Entry() {
        co_await engine::NextFrame();
        while (IsBusy()) co_await engine::NextFrame();
        bool began = false;
        try {
            began = BeginGuide();
        } catch (const std::exception& error) {
            base::LogError("[AlchemistGuide] {}", error.what());
            _session.Abort();
            TearDownStep();
            ReleaseOverlay();
        }
        while (began && _entryGate.IsOpen() && _menu) {
            if (_entryGate.IsTimedOut(engine::RealTime())) {
                GiveUp();
                co_return;
            }
            co_await engine::NextFrame();
        }
        _entry = {};
        EndEntry();
    }

    // A lost view counts as busy, which keeps Entry from reaching BeginGuide, where _view is used
    // without a test.
    bool IsBusy() const {
        const TutorialMenu* menu = TutorialMenu::Instance();
        return (menu && menu->IsTutorialActive()) || !_view || _view->IsDialogOpen() || !_view->PotsLaidOut();
    }

    // Reached from several paths, sometimes twice for one entry. The loading popup is hidden only
    // when Close answers true.
    void EndEntry() {
        if (_entryGate.Close()) BrekPopupManager::Instance()->HideLoading();
    }

    // True means the overlay was taken, even if the lesson then failed to start. In that case
    // ReleaseOverlay has already emptied _menu, and the loop in Entry ends at once.
    bool BeginGuide() {
        TutorialMenu* menu = TutorialMenu::Instance();
        const std::set<std::string> codes = LedgerCodes();
        // Written before Resolve, which reads the ledger again and so decides with the intro key
        // in place.
        if ((!menu || !menu->IsTutorialActive()) && AlchemistIntroRule::MustWriteOnViewOpen(&codes)) {
            TutorialTrack::Add(K::MenuL19AlchemistIntro, K::AutoSkip);
        }
        if (!menu) return false;
        const AlchemistGuideDecision decision = Resolve();
        if (!decision.HasGuide()) return false;
        const bool loadingUp = _entryWantsLoading && MenuSteps::ShownPopup(BrekConstant::Popup::PopupLoading);
        if (_entryGate.Open(engine::RealTime(), _entryWantsLoading, loadingUp)) {
            BrekPopupManager::Instance()->ShowLoading();
        }
        ReferralFtueSpotlight::HideAll();
        // Must be set before StartSubSet, because ShowStep uses _menu without a test.
        _menu = Ref(menu);
        menu->SetTrackedSkipHandler([this](BrekTutorialMenuData* step) { return OnSkipPressed(step); });
        if (!StartSubSet(decision)) ReleaseOverlay();
        return true;
    }

    // Elapsed pots are flipped first, so a pot whose time has run out is judged by its new status.
    // A null pot is listed as blocked, not left out, so that positions in the list still match the
    // pot indexes. Without user data the player counts as having no amber and no flower. The
    // decision's keys are written even when it holds no guide.
    AlchemistGuideDecision Resolve() {
        _view->FlipElapsedPots();
        std::vector<AlchemistGuidePotStatus> statuses;
        for (const auto& pot : _view->ListPotChild())
            statuses.push_back(Mapped(pot ? pot->Status() : AlchemistStatusPot::BLOCKED));
        const std::set<std::string> codes = LedgerCodes();
        const auto user = BrekDataManager::Instance()->GetUserData();
        const AlchemistGuideDecision decision =
            AlchemistGuideResolver::Resolve(&codes, &statuses, user ? user->Amber() : 0, user ? user->Flower() : 0,
                                            _view->StartAlchemizingCostByAmber(), _view->SkipAlchemizingCostByFlower());
        TutorialTrack::Apply(&decision.KeysToWrite);
        return decision;
    }

    // Matches by the enumerator's name, so renaming a value of AlchemistStatusPot changes what the
    // mapper is given.
    static AlchemistGuidePotStatus Mapped(AlchemistStatusPot status) {
        return AlchemistGuidePotStatusMapper::FromName(base::EnumName(status));
    }

    // ---- A lesson ----

    bool StartSubSet(const AlchemistGuideDecision& decision) {
        FTMenuAlchemizeItem* step = decision.SubSet == AlchemistGuideSubSet::Alchemize ? _alchemizeStep
                                    : decision.SubSet == AlchemistGuideSubSet::Collect ? _collectStep
                                    : decision.SubSet == AlchemistGuideSubSet::SpeedUp ? _speedUpStep
                                                                                       : nullptr;
        if (!step) {
            base::LogWarning("[AlchemistGuide] no step asset for {}", base::EnumName(decision.SubSet));
            return false;
        }
        if (!_session.Begin(decision)) return false;
        // Bound before the step is shown, so the callbacks are in place when Trigger runs. The
        // last one closes the entry gate, which ends the wait in Entry.
        step->Bind(
            decision.TargetPotIndex, [this] { OnGuidedTap(); }, [this] { OnStepUnavailable(); },
            [this] { EndEntry(); });
        if (!ShowStep(*step)) {
            _session.Abort();
            return false;
        }
        return true;
    }

    // The step is made active before Trigger, and that is undone if it answers false or throws. A
    // step that did not start is therefore not skipped by a later teardown.
    bool ShowStep(BrekTutorialMenuData& step) {
        _menu->SetActiveData(&step);
        _activeStep = &step;
        bool started = false;
        try {
            started = step.Trigger(*_menu, step.RequiredLevel);
        } catch (const std::exception& error) {
            base::LogError("[AlchemistGuide] {}: {}", step.name, error.what());
        }
        if (started) {
            _menu->ToggleButtonSkip(true);
        } else {
            base::LogWarning("[AlchemistGuide] {} did not start", step.name);
            _menu->SetActiveData(nullptr);
            _activeStep = nullptr;
        }
        return started;
    }

    void OnGuidedTap() {
        if (!_menu) return;
        try {
            // Any other answer leaves the lesson on screen; a pot status change or a skip can
            // still close it.
            if (_session.OnGuidedButtonTapped(ClickNow()).Action != ShowRewardNotice) return;
            TearDownStep();
            // The session keeps running under the notice and moves on when RewardNoticeClosed
            // arrives. If the notice is missing or does not start, the lesson is dropped here
            // without writing keys.
            if (_rewardNoticeStep) {
                _rewardNoticeStep->Bind(true);
                if (ShowStep(*_rewardNoticeStep)) return;
            }
            _session.Abort();
            ReleaseOverlay();
        } catch (const std::exception& error) {
            base::LogError("[AlchemistGuide] {}", error.what());
            TearDownStep();
            _session.Abort();
            ReleaseOverlay();
        }
    }

    // Drops the lesson without writing keys or marking a timeout, so a later request can offer it
    // again.
    void OnStepUnavailable() {
        if (!_menu) return;
        _session.Abort();
        TearDownStep();
        ReleaseOverlay();
    }

    // During a lesson the session judges the change. Otherwise the player acted alone, and the
    // change is translated into an action to record.
    void OnPotStatusChanged(int index, AlchemistStatusPot previous, AlchemistStatusPot now) {
        if (_session.IsRunning()) return Obey(_session.OnPotStatusChanged(index, Mapped(now)));
        RecordOwnAction(AlchemistGuideSelfAction::FromStatusChange(Mapped(previous), Mapped(now)));
    }

    // Claims the press only for the step this guide is showing; for anything else it answers false
    // and changes nothing.
    bool OnSkipPressed(BrekTutorialMenuData* step) {
        if (!_menu || !_session.IsRunning() || step != _activeStep) return false;
        Obey(_session.OnSkipPressed());
        return true;
    }

    void Obey(const AlchemistGuideSessionResult& result) {
        if (!_menu || result.Action != Close) return;
        try {
            CloseAndChain(result.Writes);
        } catch (const std::exception& error) {
            base::LogError("[AlchemistGuide] {}", error.what());
            _session.Abort();
            TearDownStep();
            ReleaseOverlay();
        }
    }

    // The keys are written before Resolve, or it would choose the finished lesson again. If the
    // next lesson can start at once it keeps the same overlay.
    void CloseAndChain(const std::vector<TutorialTrackWrite>& writes) {
        TutorialTrack::Apply(&writes);
        TearDownStep();
        const AlchemistGuideDecision next = Resolve();
        if (next.HasGuide() && _view->IsActiveAndEnabled() && !_view->IsDialogOpen() && StartSubSet(next)) return;
        ReleaseOverlay();
        if (next.HasGuide()) {
            // StartEntry refuses while an entry runs, so the old one is stopped and cleared first.
            // The new entry waits until the view is free and asks for no loading popup.
            _entry.Stop();
            _entry = {};
            EndEntry();
            StartEntry(false);
        }
    }

    // Nothing is recorded during a lesson, because the session brings its own writes when it
    // closes. Actions that close no guide are passed over.
    void RecordOwnAction(AlchemistGuidePlayerAction action) {
        if (_session.IsRunning() || AlchemistGuideSelfAction::ClosedBy(action).empty()) return;
        const std::set<std::string> codes = LedgerCodes();
        const auto writes = AlchemistGuideSelfAction::WritesFor(action, false, &codes);
        TutorialTrack::Apply(&writes);
    }

    // ---- The overlay ----

    void TearDownStep() {
        // Emptied before OnSkip is called, so a nested teardown cannot skip the same step twice.
        BrekTutorialMenuData* step = std::exchange(_activeStep, nullptr);
        TutorialMenu::SkipGeneration().Bump();
        if (!_menu) return;
        if (step) {
            try {
                // An error here is only logged, so the description, pointer, highlight and blocker
                // are still cleared below.
                step->OnSkip(*_menu);
            } catch (const std::exception& error) {
                base::LogError("[AlchemistGuide] {}: {}", step->name, error.what());
            }
        }
        _menu->HideDesc();
        _menu->HidePointerForHandoff();
        _menu->HideHighlight();
        _menu->ClearBlockerListeners();
    }

    void ReleaseOverlay() {
        // Emptied first, so handlers called back during the release already see the overlay as
        // given up. The local reference keeps access to the menu for the calls below.
        const Ref<TutorialMenu> menu = std::exchange(_menu, {});
        _activeStep = nullptr;
        // Done before the test of menu, so the row's scrolling is restored even if the menu has
        // gone.
        if (_view) _view->Row().RestoreRollRectAfterTutorial();
        EndEntry();
        if (!menu) return;
        menu->ClearTrackedSkipHandler();
        menu->ConfirmDone(nullptr);
        menu->ToggleButtonSkip(false);
    }

    // Called from inside Entry, which returns right after it, so the job is only cleared and not
    // stopped as in Stop. The timeout mark blocks new entries until Stop clears it.
    void GiveUp() {
        _timedOutThisVisit = true;
        _session.Abort();
        if (_menu) {
            TearDownStep();
            ReleaseOverlay();
        }
        _entry = {};
        EndEntry();
    }

    Ref<AlchemistView> _view;
    // Holds the steps that the pointers below refer to, so it must not be replaced while they are
    // in use.
    TutorialMenuChain _steps;
    FTMenuAlchemizeItem* _alchemizeStep = nullptr;
    FTMenuAlchemizeItem* _speedUpStep = nullptr;
    FTMenuAlchemizeItem* _collectStep = nullptr;
    FTMenuAlchimizeConfirm* _rewardNoticeStep = nullptr;
    AlchemistGuideSession _session;
    AlchemistGuideEntryGate _entryGate;
    Ref<TutorialMenu> _menu;
    BrekTutorialMenuData* _activeStep = nullptr;
    engine::Job _entry;
    bool _timedOutThisVisit = false;
    bool _entryWantsLoading = false;
};

[[maybe_unused]] const bool kInstalled = [] {
    // Installed during static initialisation. An empty asset name means no guide, and the caller
    // gets null instead of a runner.
    AlchemistGuideRunner::SetFactory(
        [](AlchemistView& view, const std::string& stepsAsset) -> std::unique_ptr<AlchemistGuideRunner> {
            if (stepsAsset.empty()) return nullptr;
            return std::make_unique<AlchemistGuide>(view, TutorialMenuChain::Load(stepsAsset, false));
        });
    return true;
}();

}  // namespace
}  // namespace game
