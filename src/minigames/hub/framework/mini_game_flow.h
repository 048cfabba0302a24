// The run of a mini-game, from its scene's start to the way back to the hub, on the game-state machine: the start
// bonus, a count-down, play, pause, and the end with its one report and result panel. A game's rules live in its own
// components: they hear "OnGameStateChange" on the message bus, read `OnStartBonus`, and end the run with EndRun.
// Leaving from the pause sends no report.
#pragma once

#include <optional>

#include "core/constants.h"
#include "core/player/mini_game_data.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/game_state_machine.h"
#include "minigames/hub/framework/global_service.h"
#include "minigames/hub/framework/panel_count_down.h"
#include "minigames/hub/mini_game_mission.h"
#include "minigames/hub/panel_additional_resource.h"

namespace game::minigame {

NAMED_ENUM(RunState, None, Prepare, Running, Pause, Ending, End);

class MiniGameFlow final : public BaseService {
public:
    FIELDS(game, bonusTitle, interstitial, runSeconds, startBonus, bonusMark, countdown, hud, txtTime, btnPause,
           pausePanel, btnResume, btnHome, resultPanel, txtScore, txtReward, countReward, missionRows, btnResultHome,
           audio, sounds);

    BrekMiniGame game = BrekMiniGame::NONE;
    std::string bonusTitle;    // the start bonus's text key
    std::string interstitial;  // the ad placement on the way home from the result; none when empty
    float runSeconds = 0;      // a round's length while the game sets none; 0: until the game ends the run
    Ref<PanelAdditionalResource> startBonus;
    Ref<Node> bonusMark;  // shown in the HUD once the bonus is earned
    Ref<PanelCountDown> countdown;
    Ref<Node> hud;
    Ref<engine::Label> txtTime;
    Ref<engine::Button> btnPause;
    Ref<Node> pausePanel;
    Ref<engine::Button> btnResume, btnHome;
    Ref<Node> resultPanel;
    Ref<engine::Label> txtScore, txtReward;
    bool countReward = true;  // false: the game counts the reward up itself, when OnReward tells it
    std::vector<Ref<MiniGameMissionComponent>> missionRows;
    Ref<engine::Button> btnResultHome;

    // The names, in the game's own table of its audio manager, of what the flow plays; 0 for nothing.
    struct Sounds {
        int click = 0, countdown = 0, gameOver = 0, reward = 0, playMusic = 0, resultMusic = 0;
        FIELDS(click, countdown, gameOver, reward, playMusic, resultMusic);
    };
    Ref<AudioManager> audio;
    Sounds sounds;

    Event<> OnStartBonus;  // once, when the player has earned it (a no-ads player always has)
    Event<int> OnReward;   // the run's reward, once its report is answered (not at all without a usable reply)
    // A step of the game's own between the start bonus and the count-down (Cyclopuff's first-time tutorial); it
    // calls `next` when it is over. None: the count-down follows at once.
    std::function<void(Action next)> beforeCountDown;

    // ---- For the game's rules ----
    void EndRun(int score);
    // Ends the preparation now, whatever the count-down still shows (a game's own timer may end it first).
    void BeginPlay();
    RunState State() const { return _machine.CurrentValue(); }
    float PlaySeconds() const { return _playSeconds; }
    int Score() const { return _score; }
    int Reward() const { return _reward; }
    // The run's report has been answered and the stored free plays and missions refreshed from it.
    bool Reported() const { return _reported; }
    bool HasStartBonus() const { return _bonus; }
    // A game's rules may hold the pause off while play goes on (a run that is already ending); the pause button and
    // the app losing focus then do nothing.
    void SetPauseAllowed(bool allowed) { _pauseAllowed = allowed; }

    void OnPause();
    void OnResume();
    void QuitFromPause();
    void LeaveResult();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    friend struct PrepareState;
    friend struct RunningState;
    friend struct PauseState;
    friend struct EndState;

    void GiveStartBonus();
    void LeadIntoPlay();
    void Play(int sound);
    void CountDown(bool beforeTheRun);
    void ShowResult();

    GameStateMachine<RunState> _machine;
    float _playSeconds = 0;
    int _score = 0;
    int _reward = 0;
    bool _bonus = false;
    bool _leaving = false;
    bool _reported = false;
    bool _pauseAllowed = true;
};

}  // namespace game::minigame
