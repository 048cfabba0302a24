/*
 * Each frame, Update carries the shared flow's run state over to this controller's state machine,
 * ticks the machine, and then tells the flow whether it may pause. Start hangs the tutorial step
 * into the flow, connects the events and enters Prepare; Running then feeds one clock to the
 * score, the listeners and the portals, and a lost run passes through Ending and PrepareRevive to
 * the result. OnCreate must have built the missions first, because Start does nothing without
 * them.
 */
#include "minigames/cyclopuff/game.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "engine/assets/content.h"
#include "engine/physics2d/rigid_body2d.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "minigames/cyclopuff/agents.h"
#include "minigames/cyclopuff/panels.h"
#include "minigames/cyclopuff/player.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/panel_host.h"
#include "minigames/hub/framework/panel_transition.h"
#include "minigames/hub/framework/player_pref_key.h"
#include "minigames/hub/framework/result_report.h"
#include "rewards/ads/ads_manager.h"

namespace game::cyclopuff {

REGISTER_COMPONENT(CyclopuffGame);

namespace {

constexpr int kLastIndexTutorial = 12;
constexpr Vec2 kRevivePosition{-2.89f, -1.1f};

minigame::AudioManager* Audio() {
    return minigame::AudioManager::Instance();
}

}  // namespace

// ---- The states ----

struct CPStates {
    using State = minigame::GameState<CPState>;

    struct Prepare final : State {
        explicit Prepare(CyclopuffGame& c) : c(c) {}
        void OnEnter() override {
            State::OnEnter();
            c._pendingCalls.clear();
            // Reset here so that OnDonePrepare can act once more for this preparation.
            c._onDonePrepare = false;
            c._score.ResetData();
            if (c.panels) c.panels->ShowScore(0);
            // The curtain opens on the field, then the HUD shows; the shared flow offers the start bonus meanwhile.
            c.ShowCurtain([owner = Ref<CyclopuffGame>(&c)] {
                // The callback may come after the curtain's delay, so it tests the owner and looks
                // the flow up again instead of using c.
                if (owner && owner->Flow() && owner->Flow()->hud) owner->Flow()->hud->SetActive(true);
            });
        }
        void OnExit() override {
            State::OnExit();
            // A bonus or a count-down not yet due is dropped.
            for (const engine::Job& call : c._pendingCalls) call.Stop();
            c._pendingCalls.clear();
        }
        CyclopuffGame& c;
    };

    struct Running final : State {
        explicit Running(CyclopuffGame& c) : c(c) {}
        void OnUpdate() override {
            const float dt = engine::DeltaTime();
            // The clock advances first, so the score, the listeners and the portal clock all see
            // this frame's time; the missions get only the step.
            c._elapsed += dt;
            c._score.SetTime(c._elapsed);
            c.OnTimeChanged.Raise(c._elapsed);
            c._missions->Update(dt);
            if (c._portals.Update(c._elapsed, dt, base::Random())) c.OpenPortal();
        }
        // A run whose end is already asked for goes on to it: a pause in the same frame must not undo that.
        void HandlePause() override {
            if (forceNextState != CPState::Ending) ForceNextState(CPState::Pause);
        }
        CyclopuffGame& c;
    };

    // The shared flow stops time and shows the pause; its resume counts down, and play goes on after.
    struct Pause final : State {};

    struct Ending final : State {
        explicit Ending(CyclopuffGame& c) : c(c) {}
        void OnEnter() override {
            State::OnEnter();
            // The count belongs to the state object, so it has to start from zero at each entry.
            count = 0;
            if (auto* flow = c.Flow(); flow && flow->hud) flow->hud->SetActive(false);
        }
        void OnUpdate() override {
            if ((count += engine::DeltaTime()) >= CyclopuffGame::kEndingSeconds) ForceNextState(CPState::PrepareRevive);
        }
        CyclopuffGame& c;
        float count = 0;
    };

    // The run is over: the result makes its report and leads home.
    struct PrepareRevive final : State {
        explicit PrepareRevive(CyclopuffGame& c) : c(c) {}
        void OnEnter() override {
            State::OnEnter();
            c.ShowResult();
        }
        CyclopuffGame& c;
    };

    // No request of this game leads to End, Revive or AfterRevive; they are kept for a revive that may come.
    struct End final : State {
        explicit End(CyclopuffGame& c) : c(c) {}
        void OnEnter() override {
            State::OnEnter();
            float wait = 0;
            if (auto* audio = Audio()) {
                audio->StopAllSound();
                audio->StopMusic();
                audio->PlaySound(CPAudio::GameOver);
                // The result waits for a quarter of the clip, so a 2 s clip gives 0.5 s; without
                // audio the wait stays 0.
                wait = ClipSeconds(CPAudio::GameOver) / 4;
            }
            // Time stops before the wait begins, so the result can only follow because After
            // counts real time.
            engine::SetTimeScale(0);
            c.After(wait, [owner = Ref<CyclopuffGame>(&c)] {
                if (!owner) return;
                if (owner->panels) owner->panels->HideBoard();
                owner->ShowResult();
            });
        }
        CyclopuffGame& c;
    };

    struct Revive final : State {
        explicit Revive(CyclopuffGame& c) : c(c) {}
        void OnEnter() override {
            base::LogProgressAtErrorLevel("Revive game state??");
            if (c.player) {
                c.player->PlayAnimation(StateType::Idle, true, 0);
                c.player->body->Teleport(kRevivePosition, 0);
            }
            c.ShowCurtain([owner = Ref<CyclopuffGame>(&c)] {
                if (owner && owner->Flow() && owner->Flow()->hud) owner->Flow()->hud->SetActive(true);
            });
            if (auto* audio = Audio()) audio->PlayMusic(CPAudio::MGamePlay, true);
            // Here the base entry comes last, unlike in the states above, so whatever it sets off
            // finds the player already moved and the music asked for.
            State::OnEnter();
            count = 0;
        }
        void OnUpdate() override {
            if ((count += engine::DeltaTime()) >= CyclopuffGame::kReviveSeconds) ForceNextState(CPState::AfterRevive);
        }
        CyclopuffGame& c;
        float count = 0;
    };

    // Its own value is none: that is what it announces.
    struct AfterRevive final : State {
        void OnEnter() override { engine::SendMessage(minigame::kOnGameStateChange, CPState::None); }
    };
};

// ---- The controller ----

minigame::MiniGameFlow* CyclopuffGame::Flow() const {
    auto* services = minigame::GlobalService::Instance();
    return services ? services->GetService<minigame::MiniGameFlow>() : nullptr;
}

CPState CyclopuffGame::PrevState() const {
    // Before the first change of state there is no previous one, and None stands for that.
    const auto* previous = _machine.PrevState();
    return previous ? previous->Current : CPState::None;
}

// Without its levels there is no run to play: the player is taken back to the hub, having spent and lost nothing.
void CyclopuffGame::OnCreate() {
    // A table that is absent and one rejected with invalid_argument end alike: _missions stays
    // null, and the check below takes the player home.
    try {
        if (auto table = engine::LoadOptionalContent<LevelTable>("Configs", "CyclopuffLevels"))
            _missions = std::make_unique<LevelMissions>(std::move(*table), base::Random());
    } catch (const std::invalid_argument& error) {
        base::LogError("Configs/CyclopuffLevels: {}", error.what());
    }
    if (!_missions) {
        base::LogError("Cyclopuff has no levels to play; back to the hub");
        return MiniGameReport::ReturnToHub(std::nullopt);
    }
    WireMissions();
}

void CyclopuffGame::Start() {
    if (!_missions) return;
    auto* flow = Flow();
    if (!flow) return base::LogError("Cyclopuff's controller {} has no run", GetNode()->Path());
    // A run counts towards the next interstitial.
    if (auto* ads = BrekAdsManager::Instance()) ads->UpdateTimeToShowInterstitialAds(1);
    InitStates();
    // The flow hands over its count-down as a call, and the tutorial step decides when it runs.
    flow->beforeCountDown = [this](Action countDown) { TutorialStep(std::move(countDown)); };
    // The pollen comes 4 s after the bonus is earned, unless the run has begun by then.
    const auto bonus = [this] { Schedule(kBonusDelay, [this] { GiveBonus(); }); };
    // A bonus earned before this subscription would not be heard through the event, so it is
    // scheduled directly; later ones arrive by the event.
    if (flow->HasStartBonus()) bonus();
    flow->OnStartBonus.Subscribe(this, bonus);
    // The level missions count the beetles' deaths and the player's pickups.
    const auto counts = [this](MissionType type) { return [this, type] { _missions->Count(type); }; };
    OnNormalJBDie.Subscribe(this, counts(MissionType::NormalJBMission));
    OnSmartJBDie.Subscribe(this, counts(MissionType::SmartJBMission));
    OnToughJBDie.Subscribe(this, counts(MissionType::ToughJBMission));
    if (player) {
        player->OnCollectedHeart.Subscribe(this, counts(MissionType::FourLeaveGrassMission));
        player->OnCollectedTwister.Subscribe(this, counts(MissionType::TwisterMission));
        player->OnCollectedMD.Subscribe(this, counts(MissionType::MushroomDestroyerMission));
    }
    // Without a player to ask, the display takes 2 as the maximum health.
    OnHealthChanged.Subscribe(this, [this](int health) {
        if (panels) panels->ShowHealth(health, player ? player->GetStats().MaxHealth : 2);
    });
    // The missions start last, when the states exist and the handlers are attached, so that
    // nothing they announce while starting goes unheard.
    _missions->Start();
}

void CyclopuffGame::InitStates() {
    _machine.Add<CPStates::Prepare>(CPState::Prepare, *this);
    _machine.Add<CPStates::Running>(CPState::Running, *this);
    _machine.Add<CPStates::Pause>(CPState::Pause);
    _machine.Add<CPStates::Ending>(CPState::Ending, *this);
    _machine.Add<CPStates::End>(CPState::End, *this);
    _machine.Add<CPStates::Revive>(CPState::Revive, *this);
    _machine.Add<CPStates::PrepareRevive>(CPState::PrepareRevive, *this);
    _machine.Add<CPStates::AfterRevive>(CPState::AfterRevive);
    // The machine starts after all the states are added, so each value that a state can ask for is
    // already known to it.
    _machine.Start(CPState::Prepare);
}

void CyclopuffGame::OnDestroy() {
    // The hook captures this, so it must not stay in the flow once the controller is gone.
    if (auto* flow = Flow()) flow->beforeCountDown = nullptr;
    OnTimeChanged.Clear();
    OnHealthChanged.Clear();
}

void CyclopuffGame::Schedule(float seconds, Action call) {
    // Keeping the job is what lets Prepare's exit stop it. A bonus earned 1 s into the 4 s before
    // play would be due at 5 s, so it is dropped when the run begins.
    _pendingCalls.push_back(After(seconds, std::move(call)));
}

void CyclopuffGame::ShowCurtain(Action then) {
    auto* ui = minigame::UIManager::Instance();
    // Without the curtain panel the follow-up runs at once, inside this call, so the HUD still
    // appears.
    if (!ui || !ui->Panel("PanelTransition")) return then();
    ui->ShowPanel("PanelTransition",
                  minigame::PanelTransition::Properties{"Hide", "", std::move(then), kCurtainSeconds});
}

// Between the start bonus and the count-down: the tutorial the first time, then the count-down half a second later;
// the run begins 4 s after this step ends, or when the count-down ends if that is sooner.
void CyclopuffGame::TutorialStep(Action countDown) {
    using minigame::PlayerPrefKey::GetCachedBoolData;
    using minigame::PlayerPrefKey::GetCachedIntData;
    // A stored index up to 12 is raised to 13 and the flag is set to false, so the test below goes
    // on to the tutorial if there are panels. From 13 on this block is skipped and the stored flag
    // alone decides; true means that no tutorial is shown.
    if (GetCachedIntData("IndexTutorial") <= kLastIndexTutorial) {
        minigame::PlayerPrefKey::SetCachedBoolData("TutorialFirstTime", false);
        minigame::PlayerPrefKey::SetCachedIntData("IndexTutorial", kLastIndexTutorial + 1);
    }
    if (GetCachedBoolData("TutorialFirstTime") || !panels) {
        AfterTutorial(std::move(countDown));
    } else {
        // The lambda is mutable because it moves the count-down out of its own capture, so the
        // panel may call it only once.
        panels->ShowTutorial(
            true, false, [this, countDown = std::move(countDown)]() mutable { AfterTutorial(std::move(countDown)); });
    }
    if (auto* audio = Audio()) audio->PlayMusic(CPAudio::MGamePlay, true);
}

void CyclopuffGame::AfterTutorial(Action countDown) {
    // The tutorial can close after the preparation is over. Calls scheduled then would miss the
    // clean-up in Prepare's exit and go off during play.
    if (State() != CPState::Prepare) return;
    // Both delays run from this moment: the count-down shows at 0.5 s and the run begins at 4 s at
    // the latest, which leaves the count 3.5 s.
    Schedule(kPrepareSeconds, [this] { OnDonePrepare(); });
    Schedule(kCountDownDelay, std::move(countDown));
}

void CyclopuffGame::OnDonePrepare() {
    // The timer and FollowFlow can both lead here. The flag is set before anything else, so the
    // second caller returns without a new request or another BeginPlay.
    if (std::exchange(_onDonePrepare, true)) return;
    base::LogProgressAtErrorLevel("SWITCH TO RUNNING STATE");
    if (auto* state = _machine.CurrentState(); state && state->Current == CPState::Prepare) {
        _machine.RequestState(*state, CPState::Running);
    }
    // When the timer comes first, the flow may still be counting down, so it has to be told that
    // play has begun.
    if (auto* flow = Flow()) flow->BeginPlay();
}

// The shared flow pauses and resumes the whole run; the game's states follow it.
void CyclopuffGame::FollowFlow() {
    auto* flow = Flow();
    auto* state = _machine.CurrentState();
    if (!flow || !state) return;
    // The run state is read once, and each test below needs a different pair of values, so at most
    // one of them acts in a frame.
    const minigame::RunState run = flow->State();
    if (state->Current == CPState::Prepare && run == minigame::RunState::Running) OnDonePrepare();
    if (state->Current == CPState::Running && run == minigame::RunState::Pause) _machine.OnPause();
    if (state->Current == CPState::Pause && run == minigame::RunState::Running) _machine.OnResume();
}

void CyclopuffGame::Update() {
    // The flow is read before the tick, so a pause or resume is already asked for when the machine
    // ticks. The permission is worked out afterwards, from the state that results.
    FollowFlow();
    _machine.Tick();
    if (auto* flow = Flow()) {
        const auto* state = _machine.CurrentState();
        // Only play pauses: nothing may stop a run that is ending.
        flow->SetPauseAllowed(state && state->Current == CPState::Running && state->forceNextState != CPState::Ending);
    }
}

void CyclopuffGame::ShowResult() {
    if (panels) panels->ShowResult();
    if (auto* flow = Flow()) flow->EndRun(_score.GetScore());
}

void CyclopuffGame::GiveBonus() {
    if (player) SpawnFromPool("Pollen", player->GetNode()->Position());
}

void CyclopuffGame::OnRevive() {
    _machine.SwitchNow(CPState::Revive);
}

void CyclopuffGame::WireMissions() {
    LevelMissions& missions = *_missions;
    // The mission phases share the message with the controller's states: 1, 2 and 3 read as
    // Prepare, Running and Pause to a listener, while _machine itself is not touched.
    missions.onAnnounce = [](int value) {
        engine::SendMessage(minigame::kOnGameStateChange, static_cast<CPState>(value));
    };
    missions.onPrepare = [this] {
        if (panels) panels->HideBoard();
    };
    missions.onInprogress = [this] {
        if (panels) panels->ShowBoard();
    };
    missions.onPointChange = [this](size_t mission) {
        if (panels) panels->MissionPoint(mission);
    };
    missions.onMissionDone = [this](size_t mission) {
        if (panels) panels->MissionDone(mission);
    };
    missions.onDoneAllMission = [this] {
        if (panels) panels->LevelDone();
    };
    missions.onMissionFailed = [this] {
        if (panels) panels->LevelFailed();
    };
    missions.onCountMission = [this] { _score.CountMission(); };
    missions.onLevelScored = [this](int reward) {
        // The reward goes to the score before the completed panel opens, so the keeper has
        // received it by then.
        _score.RewardMission(reward);
        PlaySound(CPAudio::ScoreCalculating);
        if (panels) panels->ShowLevelCompleted(_missions->CurrentLevel());
    };
    missions.onGameOver = [this](int damage) {
        // The damage comes as a positive number and is taken off: 1 changes the health by -1. This
        // call asks for no state change itself; Ending is requested in PlayerOutOfHealth.
        if (player) player->GetStats().ChangeHealth(-damage);
        if (panels) panels->HideBoard();
    };
    _score.onScore = [this](int score) {
        if (panels) panels->ShowScore(score);
    };
    // A chain passes its length as the amount, where the other missions leave that argument at its
    // default.
    _score.onChain = [this](int length) { _missions->Count(MissionType::ComboMission, length); };
}

void CyclopuffGame::BeetleDied(int beetleType) {
    Event<>* calls[] = {&OnNormalJBDie, &OnSmartJBDie, &OnToughJBDie};
    // The array order must match the type numbers. A number outside 0 to 2 raises nothing, and the
    // test comes before the indexing.
    if (beetleType >= 0 && beetleType <= 2) calls[beetleType]->Raise();
}

// Out of health while playing: the run is ending, and from now on nothing may pause it, in this frame either.
void CyclopuffGame::PlayerOutOfHealth() {
    auto* state = _machine.CurrentState();
    // A report that comes when Ending has already begun stops here, so the two seconds to the
    // result are not started again.
    if (!state || state->Current != CPState::Running) return;
    _machine.RequestState(*state, CPState::Ending);
    if (auto* flow = Flow()) flow->SetPauseAllowed(false);
}

void CyclopuffGame::OpenPortal() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const base::Rect view = camera->VisibleRect();
    // The margins keep the portal inside the view, with more room left at the bottom. A view from
    // (-10, -8) to (10, 8) gives x from -7 to 7 and y from 0 to 5; the ranges are in order only if
    // the view is at least 6 wide and 11 high.
    const float x = base::Random().Float(view.min.x + 3, view.max.x - 3);
    const float y = base::Random().Float(view.min.y + 8, view.max.y - 3);
    const char* portal = base::Random().Int(0, 2) == 1 ? "BluePortal" : "PurplePortal";
    base::Log("{}", portal);
    SpawnFromPool(portal, {x, y});
}

}  // namespace game::cyclopuff
