/*
 * Runs Stingfall's states beside the shared flow. Each Update fits the camera, carries the flow's
 * pause or resume over to the current state, ticks the machine and then tells the flow whether
 * pausing is allowed. Play goes from Prepare to Running, and from there through ChangingStage and
 * one of the two stage preparations back to Running; a hit leads through PauseGetHit, a death
 * through Ending to End, which hands the survived seconds to the flow. The states work directly on
 * the controller's clock, stage and music, while static helpers reach the controller through one
 * global slot.
 */
#include "minigames/stingfall/sf_gameplay.h"

#include <cmath>
#include <limits>

#include "base/global.h"
#include "base/log.h"
#include "core/config/config_events.h"
#include "core/config/config_manager.h"
#include "engine/preferences/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/panel_flash.h"
#include "minigames/hub/framework/panel_host.h"
#include "minigames/hub/framework/player_pref_key.h"
#include "minigames/hub/framework/tv_back_navigation.h"
#include "minigames/stingfall/sf_cutscene.h"
#include "minigames/stingfall/sf_player.h"
#include "minigames/stingfall/sf_tutorial.h"

namespace game::stingfall {

REGISTER_COMPONENT(GameplayController);

namespace {

using State = minigame::GameState<SFState>;
using minigame::RunState;

constexpr float kHitHoldSeconds = 2;
constexpr float kStageWaitSeconds = 2;
constexpr float kEndingSeconds = 2;
constexpr float kReviveSeconds = 0.2f;
constexpr float kFlashPeakSeconds = 1;
constexpr float kBonusDelaySeconds = 4;
constexpr Vec2 kStartingPosition{0, -5.5f};
constexpr float kStageHalfWidth = 18;
constexpr char kOwnTutorialMark[] = "SFIndexTutorial";
constexpr char kSharedTutorialMark[] = "IndexTutorial";

// The global slot behind Instance(): filled in OnCreate, emptied in OnDestroy.
struct Current {
    Ref<GameplayController> instance;
};

// Tells a missing mark from a stored one, which a plain default of 0 could not. The lowest int
// serves as the default and also reads as missing, so it can't be used as a mark.
std::optional<int> StoredInt(const char* key) {
    if (!engine::Preferences::HasKey(key)) return std::nullopt;
    const int value = engine::Preferences::GetInt(key, std::numeric_limits<int>::min());
    if (value == std::numeric_limits<int>::min()) return std::nullopt;
    return value;
}

}  // namespace

// ---- The states ----

struct SFStates {
    struct Prepare final : State {
        explicit Prepare(GameplayController& c) : c(c) {}
        void OnEnter() override {
            State::OnEnter();
            // Opens the gate in OnDonePrepare again, so each visit to Prepare can start one run.
            c._donePrepare = false;
            if (c.player) c.player->PlaceAt(kStartingPosition);
        }
        GameplayController& c;
    };

    struct Running final : State {
        explicit Running(GameplayController& c) : c(c) {}
        void OnUpdate() override {
            const float dt = engine::DeltaTime();
            // The clock and the stage count grow only here, so pauses, hits and stage changes cost
            // no stage time.
            c._elapsed += dt;
            c.OnTimeChanged.Raise(c._elapsed);
            // A stageSeconds of 0 ends the test before anything is counted. With 60, the frame
            // that reaches 60 asks for the change, and the small excess is dropped.
            if (c.stageSeconds > 0 && (c._stageCount += dt) >= c.stageSeconds) {
                c._stageCount = 0;
                c.ChangeStage();
            }
        }
        // A death in the same frame keeps its end.
        void HandlePause() override {
            if (forceNextState != SFState::Ending) ForceNextState(SFState::Pause);
        }
        GameplayController& c;
    };

    // Does nothing by itself; FollowFlow leads back to the state before it once the shared run is
    // running again.
    struct Pause final : State {};

    struct PauseGetHit final : State {
        void OnUpdate() override {
            // Not reset on entry: a hold cut short by a pause goes on where it stopped.
            count += engine::DeltaTime();
            if (count > kHitHoldSeconds) {
                // Cleared when the hold has run its full time, so that the next hit holds for the
                // full two seconds again.
                count = 0;
                ForceNextState(SFState::Running);
            }
        }
        void HandlePause() override {
            if (forceNextState != SFState::Ending) ForceNextState(SFState::Pause);
        }
        float count = 0;
    };

    struct ChangingStage final : State {
        explicit ChangingStage(GameplayController& c) : c(c) {}
        void OnEnter() override {
            State::OnEnter();
            count = 0;
        }
        void OnUpdate() override {
            count += engine::DeltaTime();
            if (count <= kStageWaitSeconds) return;
            // Adding time to minus infinity leaves minus infinity, so the test above keeps
            // returning until OnEnter sets the count to 0 for the next visit.
            count = -std::numeric_limits<float>::infinity();  // the flash once a visit
            // This state belongs to the controller's machine, so the callback asks whether the
            // controller still exists before it touches either.
            const Ref<GameplayController> owner = &c;
            auto* ui = minigame::UIManager::Instance();
            // Without a UI there is no flash to wait for, and the stage changes at once.
            if (!ui) return AtPeak();
            ui->ShowPanel("PanelFlash", minigame::PanelFlash::Param{kFlashPeakSeconds, [this, owner] {
                                                                        if (owner) AtPeak();
                                                                    }});
        }
        // Runs at the flash's peak, so the backdrop changes while the screen is covered. The stage
        // must be set before ShowStage, which reads it.
        void AtPeak() {
            const NextStage next = StageAfter(c._stage);
            c._stage = next.stage;
            c.ShowStage();
            // The film decides, not the stage's number: PrepareStage2 serves every next stage
            // without one.
            c._machine.RequestState(*this, next.cutscene ? SFState::PrepareStage3 : SFState::PrepareStage2);
        }
        GameplayController& c;
        float count = 0;
    };

    // Has no clock and no way out of its own: the landing handler subscribed in Start asks for
    // Running.
    struct PrepareStage2 final : State {
        explicit PrepareStage2(GameplayController& c) : c(c) {}
        void OnEnter() override {
            State::OnEnter();
            c.StartMusicBg();
            // The old stage's creeps go back to the pool before Bumble drops in.
            if (auto* pool = c.GetPool()) pool->DespawnAll();
            // Bumble falls into the new stage; his landing lets the run go on.
            if (c.player) c.player->DropToPrepare();
        }
        GameplayController& c;
    };

    // A chain of callbacks: the film ends, the flash starts, and at its peak the film is hidden
    // and donePrepare set, which CheckTransition then finds.
    struct PrepareStage3 final : State {
        explicit PrepareStage3(GameplayController& c) : c(c) {}
        void OnEnter() override {
            State::OnEnter();
            c.StartMusicBg();
            if (auto* pool = c.GetPool()) pool->DespawnAll();
            // Must come before the film starts. An empty film calls back at once, and without a UI
            // the whole chain ends inside OnEnter; clearing the flag later would lose that result
            // and the state would never end.
            donePrepare = false;
            const Ref<GameplayController> owner = &c;
            auto flash = [this, owner] {
                if (!owner) return;
                auto* ui = minigame::UIManager::Instance();
                auto atPeak = [this, owner] {
                    if (!owner) return;
                    // The last picture stays up after the film, so it is taken away under the
                    // flash.
                    if (c.cutscene) c.cutscene->Toggle(false);
                    donePrepare = true;
                };
                if (!ui) return atPeak();
                ui->ShowPanel("PanelFlash", minigame::PanelFlash::Param{kFlashPeakSeconds, atPeak});
            };
            if (c.cutscene) {
                c.cutscene->Play(0, flash);
            } else {
                flash();
            }
        }
        // A forced state, such as a death, goes before the film. Returning its own value means
        // that the state stays.
        SFState CheckTransition() override {
            if (forceNextState != SFState::None) return forceNextState;
            return donePrepare ? SFState::Running : SFState::PrepareStage3;
        }
        GameplayController& c;
        bool donePrepare = false;
    };

    struct Ending final : State {
        void OnEnter() override {
            State::OnEnter();
            count = 0;
        }
        void OnUpdate() override {
            if ((count += engine::DeltaTime()) >= kEndingSeconds) ForceNextState(SFState::End);
        }
        float count = 0;
    };

    struct End final : State {
        explicit End(GameplayController& c) : c(c) {}
        void OnEnter() override {
            State::OnEnter();
            c.StopMusicBg();
            // Only whole seconds count: 83.9 survived are reported as 83.
            if (c._flow) c._flow->EndRun(static_cast<int>(std::floor(c._elapsed)));
        }
        GameplayController& c;
    };

    struct PrepareRevive final : State {
        explicit PrepareRevive(GameplayController& c) : c(c) {}
        void OnEnter() override {
            State::OnEnter();
            count = 0;
            // End stopped the music, so the revived run starts it again from the opening.
            c.StartMusicBg();
        }
        void OnUpdate() override {
            if ((count += engine::DeltaTime()) >= kReviveSeconds) ForceNextState(SFState::Running);
        }
        // Done on leaving, so the player's revive ends whichever state comes next.
        void OnExit() override {
            State::OnExit();
            if (c.player) c.player->EndRevive();
        }
        GameplayController& c;
        float count = 0;
    };
};

// ---- The controller ----

GameplayController* GameplayController::Instance() {
    return base::Global<Current>().instance.Get();
}

// Asks the service locator at each call instead of keeping the pool, and gives null where there
// are no services.
minigame::Pool* GameplayController::GetPool() const {
    auto* services = minigame::GlobalService::Instance();
    return services ? services->GetService<minigame::Pool>() : nullptr;
}

minigame::Pool* GameplayController::ScenePool() {
    auto* controller = Instance();
    return controller ? controller->GetPool() : nullptr;
}

bool GameplayController::IsRunning() {
    auto* controller = Instance();
    return controller && controller->CurrentState() == SFState::Running;
}

// Without a controller or a player the answer is the origin, which a caller can't tell from Bumble
// really standing there.
Vec2 GameplayController::PlayerPosition() {
    auto* controller = Instance();
    return controller && controller->player ? controller->player->Position() : Vec2{0, 0};
}

// None means that the machine has not left a state yet.
SFState GameplayController::PrevState() const {
    const State* prev = _machine.PrevState();
    return prev ? prev->Current : SFState::None;
}

void GameplayController::OnCreate() {
    // Set before the check of the flow, so the static helpers work even if no flow is assigned.
    base::Global<Current>().instance = this;
    _flow = flow;
    if (!_flow) return base::LogError("Stingfall's controller {} has no run", GetNode()->Path());
    // The count-down waits for proceed, so each path through OwePagesBeforeCountDown has to end in
    // calling it.
    _flow->beforeCountDown = [this](Action proceed) { OwePagesBeforeCountDown(std::move(proceed)); };
    _flow->OnStartBonus.Subscribe(this, [this] { After(kBonusDelaySeconds, [this] { GiveBonus(); }); });
}

void GameplayController::Start() {
    if (auto* back = minigame::TvBackNavigationManager::Instance()) back->EnterGame(GetNode()->SceneName());
    if (cam && player) cam->target = player->camTarget;
    _elapsed = 0;
    _stage = Stage::Stage1;
    ShowStage();
    // Starts the machine, and entering Prepare already places the player; clock, stage and
    // backdrop are therefore set first.
    InitStates();
    if (player) {
        player->Stats().OnOutOfHealth.Subscribe(this, &GameplayController::OnPlayerDie);
        player->Stats().OnTakeDamage.Subscribe(this, &GameplayController::OnPlayerTakeDamage);
        player->OnLandFromTransition.Subscribe(this, [this] {
            // He lands at other times too; only a landing in PrepareStage2 may let the run go on.
            if (auto* state = _machine.CurrentState(); state && state->Current == SFState::PrepareStage2) {
                _machine.RequestState(*state, SFState::Running);
            }
        });
    }
}

void GameplayController::OnDestroy() {
    // Another controller may have taken the slot by now, and its entry must stay.
    if (Instance() == this) base::Global<Current>().instance = nullptr;
}

void GameplayController::InitStates() {
    _machine.Add<SFStates::Prepare>(SFState::Prepare, *this);
    _machine.Add<SFStates::Running>(SFState::Running, *this);
    _machine.Add<SFStates::Pause>(SFState::Pause);
    _machine.Add<SFStates::ChangingStage>(SFState::ChangingStage, *this);
    _machine.Add<SFStates::Ending>(SFState::Ending);
    _machine.Add<SFStates::End>(SFState::End, *this);
    _machine.Add<SFStates::PrepareRevive>(SFState::PrepareRevive, *this);
    _machine.Add<SFStates::PauseGetHit>(SFState::PauseGetHit);
    _machine.Add<SFStates::PrepareStage2>(SFState::PrepareStage2, *this);
    _machine.Add<SFStates::PrepareStage3>(SFState::PrepareStage3, *this);
    // Comes last, when all ten states are registered and each can be reached.
    _machine.Start(SFState::Prepare);
}

// Before the first run the how-to-play pages come between the start bonus and the count-down.
void GameplayController::OwePagesBeforeCountDown(Action proceed) {
    // Either mark can settle the question: the game's own or the one shared between the games.
    // Only its own is written below.
    if (!OwesHowToPlay(StoredInt(kOwnTutorialMark), StoredInt(kSharedTutorialMark))) return proceed();
    auto* ui = minigame::UIManager::Instance();
    // A missing panel must not hold up the run, so the count-down goes on without the pages.
    if (!ui || !ui->Panel("PanelTutorial")) return proceed();
    ui->ShowPanel("PanelTutorial", PanelTutorialProperties{false,
                                                           [proceed] {
                                                               // Stored before the count-down goes on, so a run
                                                               // broken off later doesn't bring the pages back.
                                                               minigame::PlayerPrefKey::SetCachedIntData(
                                                                   kOwnTutorialMark, kHowToPlayDone);
                                                               proceed();
                                                           },
                                                           false});
}

// The bonus is one charge of the shield: the energy is raised by the whole capacity and keeps what it had.
void GameplayController::GiveBonus() {
    if (player) player->Stats().UpdateEnergy(player->Stats().EnergyCap());
}

void GameplayController::OnDonePrepare() {
    // Sets the flag and reads its old value in one step: FollowFlow may call again while the
    // machine is still in Prepare, and only the first call may reset the nectar and start the
    // music.
    if (std::exchange(_donePrepare, true)) return;
    base::Log("SWITCH TO RUNNING STATE");
    if (auto* state = _machine.CurrentState()) state->ForceNextState(SFState::Running);
    // Raised here so that listeners show the starting values before the first running frame.
    OnTimeChanged.Raise(_elapsed);
    _nectar = 0;
    OnNectarChanged.Raise(_nectar);
    StartMusicBg();
}

// The shared flow pauses and resumes the whole run; Stingfall's states follow it.
void GameplayController::FollowFlow() {
    if (!_flow) return;
    State* state = _machine.CurrentState();
    if (!state) return;
    const RunState run = _flow->State();
    const SFState now = state->Current;
    if (now == SFState::Prepare && run == RunState::Running) OnDonePrepare();
    // Only these two states follow a pause; a stage change, the dying and a revive run on.
    if (run == RunState::Pause && (now == SFState::Running || now == SFState::PauseGetHit)) state->HandlePause();
    if (run == RunState::Running && now == SFState::Pause) {
        // A pause during the hit hold leads back to that hold: paused after 1.2 of its 2 seconds,
        // it has 0.8 left. Without a usable earlier state the run goes on in Running.
        const SFState back = PrevState();
        state->ForceNextState(back == SFState::None || back == SFState::Pause ? SFState::Running : back);
    }
}

// The camera keeps to the stage's 36 units, however wide the window.
void GameplayController::KeepCameraOnStage() {
    if (!cam) return;
    const auto* camera = cam->Get<engine::Camera>();
    if (!camera) return;
    const float half = camera->VisibleRect().Size().x / 2;
    // The limits are for the camera's centre. A view 20 wide has half 10, so the centre may move 8
    // to each side; a view 40 wide would give -2, which becomes 0 and holds the camera in the
    // middle.
    const float reach = std::max(0.0f, kStageHalfWidth - half);
    cam->boundsMin.x = -reach;
    cam->boundsMax.x = reach;
}

void GameplayController::Update() {
    KeepCameraOnStage();
    // Comes before the tick, so that the machine already finds the flow's wish when it looks for
    // the next state.
    FollowFlow();
    _machine.Tick();
    if (!_flow) return;
    const State* state = _machine.CurrentState();
    // Read after the tick, so it speaks of the state now in force. A death already asked for
    // forbids pausing, even while the state is still Running.
    const bool playing = state && (state->Current == SFState::Running || state->Current == SFState::PauseGetHit) &&
                         state->forceNextState != SFState::Ending;
    const auto* tutorial = GameplayTutorial::Instance();
    _flow->SetPauseAllowed(playing && !(tutorial && tutorial->IsActive()));
}

void GameplayController::OnPause() {
    _machine.OnPause();
}

void GameplayController::OnBackToHome() {
    _machine.OnBackToHome();
}

void GameplayController::OnRevive() {
    // Switches at once instead of leaving a wish with the current state, as the death and the hit
    // do.
    _machine.SwitchNow(SFState::PrepareRevive);
}

// Once the run is ending, a hit on the fallen Bumble changes nothing: the result comes once.
void GameplayController::OnPlayerDie() {
    State* state = _machine.CurrentState();
    if (!state || state->Current == SFState::Ending || state->Current == SFState::End) return;
    state->ForceNextState(SFState::Ending);
}

void GameplayController::OnPlayerTakeDamage() {
    State* state = _machine.CurrentState();
    if (!state || state->Current == SFState::Ending || state->Current == SFState::End) return;
    // The blow that kills may report both damage and death; the hold must not replace the ending
    // already asked for.
    if (state->forceNextState == SFState::Ending) return;
    state->ForceNextState(SFState::PauseGetHit);
}

void GameplayController::ChangeStage() {
    if (State* state = _machine.CurrentState()) state->ForceNextState(SFState::ChangingStage);
}

// Both borders belong to the valid range. If one is missing, the error is logged and every x
// passes.
bool GameplayController::IsValidXPosition(float x) const {
    if (!leftBorder || !rightBorder) {
        base::LogError("Borders are not defined in Scene: [{}]", engine::ActiveScene());
        return true;
    }
    return leftBorder->Position().x <= x && x <= rightBorder->Position().x;
}

void GameplayController::ShakeCamera(float strength) {
    if (auto* controller = Instance()) controller->DoShakeCamera(strength);
}

void GameplayController::DoShakeCamera(float strength) {
    if (cam) cam->GenerateImpulse(strength);
}

void GameplayController::UpdateNectarCollected(int nectar) {
    auto* controller = Instance();
    if (!controller) return;
    controller->_nectar += nectar;
    // Passes on the new total, not the amount just gathered.
    NectarChanged(controller->_nectar);
}

// Only tells the listeners; the stored total stays as it is.
void GameplayController::NectarChanged(int value) {
    if (auto* controller = Instance()) controller->OnNectarChanged.Raise(value);
}

void GameplayController::ShowStage() {
    for (size_t i = 0; i < stageLooks.size(); ++i) {
        // The stage's number is the index into the list, so at most one look is on. A list too
        // short for the stage leaves them all off.
        if (stageLooks[i]) stageLooks[i]->SetActive(static_cast<int>(i) == static_cast<int>(_stage));
    }
}

// The opening plays once, then the loop follows on its beat half a second before the opening ends.
void GameplayController::StartMusicBg() {
    // Ends the waiting routine of an earlier call, which would otherwise start its loop over the
    // new opening.
    StopMusicBg();
    auto* audio = minigame::AudioManager::Instance();
    if (!audio) return;
    const bool xmas = ConfigManager::Instance()->ConfigEvents().IsEventActive(EventType::CHRISTMAS);
    audio->PlayMusicWithCrossFade(xmas ? SFAudio::GameplayStartXMas : SFAudio::GamePlay, false);
    const int loop = xmas ? SFAudio::GameplayLoopXMas : SFAudio::GamePlayLoop;
    _music = Run([loop]() -> engine::Routine {
        float timer = 0;
        while (true) {
            // Asked for again each frame, because the audio manager may go away while the routine
            // waits.
            auto* audio = minigame::AudioManager::Instance();
            if (!audio) co_return;
            // An opening of 30 seconds hands over at 29.5; one shorter than half a second gives
            // way at once.
            if (timer >= audio->GetCurrentMusicLenght() - 0.5f) {
                audio->PlayMusic(loop, true);
                co_return;
            }
            co_await engine::NextFrame();
            // Counts real time, so a slowed or halted game clock doesn't make the loop late.
            timer += engine::RealDeltaTime();
        }
    });
}

void GameplayController::StopMusicBg() {
    // The routine goes first, so that it can't start the loop after the music has been stopped.
    _music.Stop();
    if (auto* audio = minigame::AudioManager::Instance()) audio->StopCrossFadeMusic();
}

}  // namespace game::stingfall
