// One Stingfall run, on the mini-games' shared flow: the shared flow offers the start bonus, counts down, pauses and
// shows the result; this controller keeps Stingfall's own states beside it: the pause after a hit, the stage change
// with its flash and drop, the two seconds of dying before the result, and the revive. It counts the seconds survived
// (only while Running), the nectar of the run and the stage (three, then the first again), changes stage at authored
// times and owns the run's music.
#pragma once

#include <vector>

#include "engine/render/follow_camera.h"
#include "engine/time/timer.h"
#include "minigames/hub/framework/game_state_machine.h"
#include "minigames/hub/framework/global_service.h"
#include "minigames/hub/framework/mini_game_flow.h"
#include "minigames/hub/framework/pool.h"
#include "minigames/stingfall/logic/rules.h"
#include "minigames/stingfall/sf_types.h"

namespace game::stingfall {

class SFPlayerAgent;
class CustomCutscene;

class GameplayController final : public minigame::BaseService {
public:
    Ref<SFPlayerAgent> player;
    Ref<Node> leftBorder, rightBorder;
    Ref<engine::FollowCamera> cam;
    Ref<CustomCutscene> cutscene;
    std::vector<Ref<Node>> stageLooks;  // one a stage: its backdrop and ground
    float stageSeconds = 60;            // of running time between two stage changes; 0 for none
    Ref<minigame::MiniGameFlow> flow;   // the shared run it goes along with
    FIELDS(player, leftBorder, rightBorder, cam, cutscene, stageLooks, stageSeconds, flow);

    static GameplayController* Instance();  // through the scene's service locator; none outside a run

    Event<float> OnTimeChanged;
    Event<int> OnNectarChanged;

    SFState CurrentState() const { return _machine.CurrentValue(); }
    SFState PrevState() const;
    Stage CurrentStage() const { return _stage; }
    float RunningElapsedTime() const { return _elapsed; }
    int NectarCollected() const { return _nectar; }
    SFPlayerAgent* GetPlayerAgent() const { return player.Get(); }
    minigame::Pool* GetPool() const;
    minigame::MiniGameFlow* Flow() const { return _flow.Get(); }

    void OnPause();
    void OnBackToHome();
    void OnRevive();
    void OnPlayerDie();
    void OnPlayerTakeDamage();
    void ChangeStage();
    bool IsValidXPosition(float x) const;

    // For the arena's objects: the pool, whether the game runs now, and where Bumble stands.
    static minigame::Pool* ScenePool();
    static bool IsRunning();
    static Vec2 PlayerPosition();

    static void ShakeCamera(float strength);
    void DoShakeCamera(float strength);
    static void UpdateNectarCollected(int nectar);  // and tells the HUD
    static void NectarChanged(int value);

    void StartMusicBg();
    void StopMusicBg();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend struct SFStates;

    void InitStates();
    void OwePagesBeforeCountDown(Action proceed);
    void GiveBonus();
    void OnDonePrepare();
    void ShowStage();
    void FollowFlow();
    void KeepCameraOnStage();

    minigame::GameStateMachine<SFState> _machine;
    Ref<minigame::MiniGameFlow> _flow;
    Stage _stage = Stage::Stage1;
    float _elapsed = 0;
    float _stageCount = 0;
    int _nectar = 0;
    bool _donePrepare = false;
    engine::Job _music;
};

}  // namespace game::stingfall
