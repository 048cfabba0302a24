// Cyclopuff's game controller, a service of the run's scene beside the shared flow: it keeps the run's score and
// level missions, its run time (only the time spent Running), the beetles' death calls that the missions count, the
// first-time tutorial before the count-down, the start bonus's pollen, and the end: when the player is out of health
// every beetle freezes, and 2 s later the run ends with the score of the levels finished.
#pragma once

#include <memory>

#include "base/random.h"
#include "minigames/cyclopuff/logic/levels.h"
#include "minigames/cyclopuff/logic/play_area.h"
#include "minigames/cyclopuff/logic/score.h"
#include "minigames/hub/framework/global_service.h"
#include "minigames/hub/framework/mini_game_flow.h"

namespace game::cyclopuff {

class PlayerAgent;
class CyclopuffPanels;

class CyclopuffGame final : public minigame::BaseService {
public:
    static constexpr float kEndingSeconds = 2;
    static constexpr float kBonusDelay = 4;

    Ref<PlayerAgent> player;
    Ref<CyclopuffPanels> panels;
    FIELDS(player, panels);

    Event<float> OnTimeChanged;
    Event<int> OnHealthChanged;
    Event<> OnNormalJBDie, OnSmartJBDie, OnToughJBDie;

    minigame::MiniGameFlow* Flow() const;
    minigame::RunState State() const;  // Ending while the player lies dead and the flow still runs
    bool IsRunning() const { return State() == minigame::RunState::Running; }
    float RunningElapsedTime() const { return _elapsed; }
    ScoreKeeper& Score() { return _score; }
    LevelMissions& Missions() { return *_missions; }
    PlayerAgent* GetPlayerAgent() const { return player.Get(); }

    void BeetleDied(int beetleType);  // 0 normal, 1 smart, 2 tough
    void PlayerOutOfHealth();
    void GiveBonus();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TutorialStep(Action next);
    void WireMissions();
    void OpenPortal();

    std::unique_ptr<LevelMissions> _missions;
    ScoreKeeper _score;
    PortalClock _portals;
    float _elapsed = 0;
    float _ending = -1;  // seconds since the player ran out of health; < 0 while alive
    bool _prepared = false, _ended = false;
    engine::Job _bonus;
};

}  // namespace game::cyclopuff
