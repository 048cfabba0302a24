/*
 * Drives one run through state objects that share the flow's fields. Preparing offers the start
 * bonus and leads through the count-down to BeginPlay; running adds up the time until EndRun; the
 * end state reports the score and shows the result. Apart from the first state, which Start enters
 * directly, the methods only file a request, and the change happens at the next Tick in Update.
 * Pausing sets the global time scale to 0, so each way out of a pause has to set it back to 1.
 */
#include "minigames/hub/framework/mini_game_flow.h"

#include <cmath>

#include "core/player/data_manager.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/result_report.h"
#include "minigames/hub/framework/reward_flight.h"
#include "offline/logic/reward_portal_play_session.h"
#include "telemetry/analytics_manager.h"

namespace game::minigame {

REGISTER_COMPONENT(MiniGameFlow);

namespace {

constexpr float kStartBonusSeconds = 5;

}  // namespace

// ---- The states ----

struct PrepareState final : GameState<RunState> {
    explicit PrepareState(MiniGameFlow& flow) : flow(flow) {}
    void OnEnter() override {
        GameState::OnEnter();
        RewardPortalPlaySession::MarkStart();
        flow.hud->SetActive(false);
        // A player who has removed ads gets the bonus at once and never sees the offer.
        if (BrekDataManager::Instance()->GetUserData()->IsRemovedAds()) {
            flow.GiveStartBonus();
            flow.LeadIntoPlay();
            return;
        }
        // The callbacks hold a checked reference because the panel may answer after the flow has
        // been destroyed. Giving the bonus and leading into play are separate callbacks, so
        // earning the bonus does not itself start the count-down.
        const Ref<MiniGameFlow> owner = &flow;
        flow.startBonus->Show(
            Tr(flow.bonusTitle), kStartBonusSeconds,
            [owner] {
                if (owner) owner->LeadIntoPlay();
            },
            [owner] {
                RewardPortalPlaySession::MarkStartRewardAdWatched();
                if (owner) owner->GiveStartBonus();
            },
            {}, flow.game);
    }
    MiniGameFlow& flow;
};

// Entered after the preparation and again after each pause, so entering must not reset the run's
// time or score.
struct RunningState final : GameState<RunState> {
    explicit RunningState(MiniGameFlow& flow) : flow(flow) {}
    void OnEnter() override {
        GameState::OnEnter();
        engine::SetTimeScale(1);
        flow.hud->SetActive(true);
        // After a pause the track is still the current one and is not asked for again, which keeps
        // it from starting over.
        if (flow.audio && flow.sounds.playMusic && !flow.audio->IsPlaySameMusic(flow.sounds.playMusic)) {
            flow.audio->PlayMusic(flow.sounds.playMusic, true);
        }
    }
    void OnUpdate() override {
        flow._playSeconds += engine::DeltaTime();
        flow.txtTime->SetPlainText(std::to_string(static_cast<int>(std::floor(flow._playSeconds))));
        // With runSeconds at 60, the frame that takes the time from 59.99 to 60.01 ends the run
        // with a score of 60. A game with a limit of 0 has to call EndRun itself.
        if (flow.runSeconds > 0 && flow._playSeconds >= flow.runSeconds) {
            flow.EndRun(static_cast<int>(std::floor(flow._playSeconds)));
        }
    }
    // A run whose end is already asked for goes on to it: a pause in the same frame must not undo that.
    void HandlePause() override {
        if (forceNextState != RunState::End && forceNextState != RunState::Ending) ForceNextState(RunState::Pause);
    }
    MiniGameFlow& flow;
};

struct PauseState final : GameState<RunState> {
    explicit PauseState(MiniGameFlow& flow) : flow(flow) {}
    void OnEnter() override {
        GameState::OnEnter();
        engine::SetTimeScale(0);
        flow.pausePanel->SetActive(true);
    }
    // The time scale stays 0 here; it is RunningState that sets it back to 1 on entering.
    void OnExit() override {
        GameState::OnExit();
        flow.pausePanel->SetActive(false);
    }
    MiniGameFlow& flow;
};

struct EndState final : GameState<RunState> {
    explicit EndState(MiniGameFlow& flow) : flow(flow) {}
    void OnEnter() override {
        GameState::OnEnter();
        if (flow.audio) {
            // The music stops first, so that the result music started below is not cut off again.
            flow.audio->StopMusic();
            flow.Play(flow.sounds.gameOver);
            if (flow.sounds.resultMusic) flow.audio->PlayMusic(flow.sounds.resultMusic, false);
        }
        flow.ShowResult();
    }
    MiniGameFlow& flow;
};

// ---- The flow ----

void MiniGameFlow::Start() {
    engine::SetTimeScale(1);  // a run starts at normal speed, whatever the battle was set to
    _machine.Add<PrepareState>(RunState::Prepare, *this);
    _machine.Add<RunningState>(RunState::Running, *this);
    _machine.Add<PauseState>(RunState::Pause, *this);
    _machine.Add<GameState<RunState>>(RunState::Ending);
    _machine.Add<EndState>(RunState::End, *this);
    // The count-down starts counting whenever its node is enabled, so it has to stay hidden until
    // CountDown shows it.
    for (Node* panel : {countdown->GetNode(), pausePanel.Get(), resultPanel.Get(), bonusMark.Get()}) {
        panel->SetActive(false);
    }
    startBonus->GetNode()->SetActive(false);

    for (const Ref<engine::Button>& button : {btnPause, btnResume, btnHome, btnResultHome}) {
        button->onClick.Subscribe(this, [this] { Play(sounds.click); });
    }
    btnPause->onClick.Subscribe(this, &MiniGameFlow::OnPause);
    btnResume->onClick.Subscribe(this, &MiniGameFlow::OnResume);
    btnHome->onClick.Subscribe(this, &MiniGameFlow::QuitFromPause);
    btnResultHome->onClick.Subscribe(this, &MiniGameFlow::LeaveResult);

    BrekAnalyticsManager::Instance()->AnalyticWithOneParam(Analytic::MINI_GAME, AnalyticParam::MINI_GAME_CODE,
                                                           base::EnumName(game));
    // This enters the first state at once, and that state may show the bonus panel. It therefore
    // comes after the states are added, as an unregistered one throws, and after the panels are
    // hidden.
    _machine.Start(RunState::Prepare);
}

void MiniGameFlow::Update() {
    _machine.Tick();
}

void MiniGameFlow::OnDestroy() {
    // The time scale is global, so a scene that goes while paused would otherwise leave the next
    // one stopped.
    engine::SetTimeScale(1);
}

void MiniGameFlow::Play(int sound) {
    if (audio && sound != 0) audio->PlaySound(sound);
}

void MiniGameFlow::GiveStartBonus() {
    // The exchange lets only the first call through, so OnStartBonus is raised once at most.
    if (std::exchange(_bonus, true)) return;
    bonusMark->SetActive(true);
    OnStartBonus.Raise();
}

void MiniGameFlow::LeadIntoPlay() {
    if (!beforeCountDown) return CountDown(true);
    const Ref<MiniGameFlow> owner = this;
    beforeCountDown([owner] {
        // The game's own step may finish after BeginPlay has already ended the preparation; a
        // count-down then would appear over the running game.
        if (owner && owner->State() == RunState::Prepare) owner->CountDown(true);
    });
}

// Before the run it leads into play; on resume the game stays stopped until the count is over.
void MiniGameFlow::CountDown(bool beforeTheRun) {
    const Ref<MiniGameFlow> owner = this;
    // The properties go in before the node is shown, because enabling it starts the sequence that
    // reads them. If the panel is still active from an earlier count, OnProperties restarts it for
    // this caller.
    countdown->OnProperties(PanelCountDown::Properties{[owner, beforeTheRun] {
                                                           if (!owner) return;
                                                           if (!beforeTheRun) return owner->_machine.OnResume();
                                                           owner->BeginPlay();
                                                       },
                                                       beforeTheRun});
    countdown->GetNode()->SetActive(true);
}

void MiniGameFlow::BeginPlay() {
    auto* state = _machine.CurrentState();
    // A repeated call, such as the count-down finishing after a game's own timer, does nothing
    // once the preparation is over.
    if (state && state->Current == RunState::Prepare) _machine.RequestState(*state, RunState::Running);
}

void MiniGameFlow::EndRun(int score) {
    auto* state = _machine.CurrentState();
    if (!state || state->Current != RunState::Running) return;
    // A negative score becomes 0. The state remains Running until the next Tick, so a second call
    // in the same frame replaces the score of the first.
    _score = std::max(score, 0);
    _machine.RequestState(*state, RunState::End);
}

void MiniGameFlow::OnPause() {
    if (State() == RunState::Running && _pauseAllowed) _machine.OnPause();
}

void MiniGameFlow::OnResume() {
    // An active count-down means the resume is already under way, so a second press is ignored.
    if (State() != RunState::Pause || countdown->GetNode()->IsActiveSelf()) return;
    // The panel goes now, but the state stays Pause and time stays stopped until the count's
    // callback asks for Running. The count itself runs on real time.
    pausePanel->SetActive(false);
    CountDown(false);
}

void MiniGameFlow::OnApplicationPause(bool paused) {
    if (paused) OnPause();
}

// Only losing the focus acts; getting it back does not resume, which is left to the resume button.
// If a pause and a lost focus arrive together, both ask for the same state.
void MiniGameFlow::OnApplicationFocus(bool focused) {
    if (!focused) OnPause();
}

void MiniGameFlow::QuitFromPause() {
    // The flag is shared with LeaveResult, so the return to the hub is asked for once. It is set
    // only when the state check has passed.
    if (State() != RunState::Pause || std::exchange(_leaving, true)) return;
    MiniGameReport::ReturnToHub(std::nullopt, [] { engine::SetTimeScale(1); });
}

void MiniGameFlow::ShowResult() {
    hud->SetActive(false);
    resultPanel->SetActive(true);
    txtScore->SetPlainText(std::to_string(_score));
    txtReward->SetPlainText("0");
    for (const Ref<MiniGameMissionComponent>& row : missionRows) row->GetNode()->SetActive(false);
    MiniGameReport::Report(game, _score,
                           {this,
                            [this](int reward) {
                                _reward = reward;
                                OnReward.Raise(reward);
                                // A reward of 0 leaves the "0" already shown, with no sound or
                                // counting, though OnReward has been raised for it.
                                if (!countReward || reward == 0) return;
                                Play(sounds.reward);
                                CountNumber(*txtReward, 0, reward, 1);
                            },
                            [this](const std::vector<MissionData>& missions) {
                                _reported = true;
                                MiniGameReport::FillMissionRows(missionRows, missions);
                            }});
}

void MiniGameFlow::LeaveResult() {
    if (State() != RunState::End || std::exchange(_leaving, true)) return;
    // The ad stays unset when the game names no placement, the same value QuitFromPause passes.
    std::optional<BrekConstant::AdsTrackingFunction> ad;
    if (!interstitial.empty()) ad = base::ParseEnum<BrekConstant::AdsTrackingFunction>(interstitial);
    MiniGameReport::ReturnToHub(ad, [] { engine::SetTimeScale(1); });
}

}  // namespace game::minigame
