// Cyclopuff's game controller, a service of the run's scene beside the shared flow: its own game states (the
// preparation with the first-time tutorial, play, pause, the end), the run's score and level missions, its run time
// (only the time spent Running), the beetles' death calls that the missions count and the start bonus's pollen. The
// shared flow offers the bonus, counts down, pauses and shows the result; this controller follows it. When the player
// is out of health every beetle freezes, and 2 s later the result comes with the score of the levels finished.
#pragma once

#include <memory>
#include <vector>

#include "base/named_enum.h"
#include "base/random.h"
#include "engine/time/timer.h"
#include "minigames/cyclopuff/logic/levels.h"
#include "minigames/cyclopuff/logic/play_area.h"
#include "minigames/cyclopuff/logic/score.h"
#include "minigames/hub/framework/game_state_machine.h"
#include "minigames/hub/framework/global_service.h"
#include "minigames/hub/framework/mini_game_flow.h"

namespace game::cyclopuff {

class PlayerAgent;
class CyclopuffPanels;

// The game's states; their values travel on "OnGameStateChange", where the level missions send 1, 2 and 3 too.
NAMED_ENUM(CPState, None, Prepare, Running, Pause, Ending, End, Revive, PrepareRevive, AfterRevive);

class CyclopuffGame final : public minigame::BaseService {
public:
    static constexpr float kEndingSeconds = 2;
    static constexpr float kBonusDelay = 4;
    static constexpr float kPrepareSeconds = 4;     // after the tutorial step the run begins, whatever the count shows
    static constexpr float kCountDownDelay = 0.5f;  // before the count-down shows
    static constexpr float kReviveSeconds = 0.2f;
    static constexpr float kCurtainSeconds = 0.5f;

    Ref<PlayerAgent> player;
    Ref<CyclopuffPanels> panels;
    FIELDS(player, panels);

    Event<float> OnTimeChanged;
    Event<int> OnHealthChanged;
    Event<> OnNormalJBDie, OnSmartJBDie, OnToughJBDie;

    minigame::MiniGameFlow* Flow() const;
    CPState State() const { return _machine.CurrentValue(); }
    CPState PrevState() const;
    bool IsRunning() const { return State() == CPState::Running; }
    float RunningElapsedTime() const { return _elapsed; }
    ScoreKeeper& Score() { return _score; }
    LevelMissions& Missions() { return *_missions; }
    PlayerAgent* GetPlayerAgent() const { return player.Get(); }

    void BeetleDied(int beetleType);  // 0 normal, 1 smart, 2 tough
    void PlayerOutOfHealth();
    void GiveBonus();
    void OnDonePrepare();  // once a preparation: the count-down's end or the 4 s timer, whichever is first
    void OnRevive();       // no part of this game offers one

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend struct CPStates;

    void InitStates();
    void FollowFlow();
    void TutorialStep(Action countDown);
    void AfterTutorial(Action countDown);
    void Schedule(float seconds, Action call);  // on real time, dropped when the preparation ends
    void ShowCurtain(Action then);
    void ShowResult();  // the result panel, which reports the run
    void WireMissions();
    void OpenPortal();

    minigame::GameStateMachine<CPState> _machine;
    std::unique_ptr<LevelMissions> _missions;
    ScoreKeeper _score;
    PortalClock _portals;
    float _elapsed = 0;
    bool _onDonePrepare = false;
    std::vector<engine::Job> _pendingCalls;  // the preparation's delayed calls
};

}  // namespace game::cyclopuff
