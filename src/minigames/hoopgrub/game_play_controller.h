// The backbone of a Hoopgrub run: the game's own state machine (Idle, Prepare with the start bonus and the count-down,
// Running, Pause, BreakLap, Ending while the thrower cries, End with Skip and the losing music), the run's clock, the
// lap counters the lap chain and the play screen read, the count of each grade, and the messages that tell the agents
// and the lap chain what happens. The scene's entry opens the curtain and starts the first run; the result screen's
// play again starts the next one in the same scene.
#pragma once

#include <optional>

#include "minigames/hoopgrub/framework.h"
#include "minigames/hoopgrub/logic/scoring.h"
#include "minigames/hub/panel_additional_resource.h"

namespace game::hoopgrub {

class PlayerAgent;
class BallAgent;
class HoopAgent;
class GamePlayController;

// The names on the scene's message bus.
namespace MessageType {
inline constexpr char OnGameStateChange[] = "OnGameStateChange";  // the hoopgrub::State entered
inline constexpr char OnGameUpdateLap[] = "OnGameUpdateLap";      // the lap chain moves on
inline constexpr char OnApplyActiveItem[] = "OnApplyActiveItem";  // an ActiveItem
inline constexpr char OnChangedNickName[] = "OnChangeNickName";
}  // namespace MessageType

// One state of the run. What a state does not handle does nothing.
class GameState : public minigame::GameState<State> {
public:
    GamePlayController* game = nullptr;

    void HandleResume() override {}
    virtual void HandleBackHome() {}
    virtual void HandleBreakLap() {}
    virtual void HandleResumeBreakLap() {}
    virtual void HandleFinishBreakLap() {}
    virtual void HandleOnPlayerFailed() { forceNextState = State::Ending; }
};

class GamePlayController final : public BaseService {
public:
    Ref<PlayerAgent> player;
    Ref<BallAgent> ball;
    Ref<HoopAgent> hoop;  // the front half; it drives its back half
    Ref<PanelAdditionalResource> panelAdditionalResource;
    FIELDS(player, ball, hoop, panelAdditionalResource);

    Event<float> OnTimeChanged;    // the run's clock, every frame of play
    Event<bool> OnFinishBreakLap;  // a break lap's outcome: passed or not
    Event<Score> OnScore;          // every counted grade

    static GamePlayController* Instance();  // the scene's, through its service locator
    static void StartGame();

    float RunningElapsedTime = 0;
    bool DoSetScoreToUnstopppable = false;  // the start bonus is owed to the next graded lap

    void OnStartGame();
    void OnPause(Action callbackOnResume);
    void OnResume();
    void OnResumeBreakLap();
    void OnBackHome();
    void HandleFinishBreakLap();
    void OnPlayerScore();
    void OnPlayerFailed();
    void UpdateAnimSpeed(bool forceUpdate);

    void CheckUpdateLap(bool foreNextLap);
    void UpdateCurrentLap(const LapData& lapData, const LapData& nextLap);
    void UpdateBreakLap(std::optional<BreakLapData> data) { _breakLapData = data; }
    void ResetBreakLap() { _breakLapData.reset(); }

    void UpdateScore(Score score);
    void ClearScore() { _scoreCalculator.ClearScore(); }
    int GetScore(Score score) const { return _scoreCalculator[score]; }
    int TotalPoints() const { return _scoreCalculator.Points(); }

    // Read from the scene's controller.
    static float TimeScale();
    static float MinDeviation();
    static float MaxDeviation();
    static float TimePointToPoint();
    static bool Visible();
    static bool NextLapVisible();
    static std::optional<BreakLapData> BreakLap();
    static int TotalLap();
    static Score GetCachedScore();

    void OnCachedPrevState(State state) { _cachedPrevState = state; }
    State GetCachedPrevState() const { return _cachedPrevState; }
    State CurrentValue() const { return _machine.CurrentValue(); }
    GameState* CurrentState() const { return static_cast<GameState*>(_machine.CurrentState()); }
    PlayerAgent* GetPlayerAgent() const { return player.Get(); }
    BallAgent* GetBallAgent() const { return ball.Get(); }
    int CountValid() const { return _countValid; }

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend struct HGStates;

    void InitState();
    void Request(State next);

    minigame::GameStateMachine<State> _machine;
    ScoreCalculator _scoreCalculator;
    float _globalTimeScale = 1, _minDeviation = 20, _maxDeviation = 20, _timePointToPoint = 1;
    int _countValid = 0, _totalLap = 1;
    bool _isVisible = true, _isNextLapVisible = true;
    std::optional<BreakLapData> _breakLapData;
    Score _cachedScore = Score::Normal;
    State _cachedPrevState = State::None;
    Action _callbackOnResume;
    bool _inited = false;
};

// The scene's entry: the court in what the player has chosen, the curtain opens, then the first run starts to the
// game's own tune (a music item is heard in the shop).
class MainMenuManager final : public engine::Component {
public:
    void Start() override;

    void DressTheCourt();
};

// The TV back key and the locks around it, when the device is a TV.
namespace Tv {
void Lock();
void Release();
void AddBack(Action action);
void PopBack();
}  // namespace Tv

}  // namespace game::hoopgrub
