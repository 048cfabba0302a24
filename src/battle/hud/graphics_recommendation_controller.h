// Watches the frame rate of a battle on High, and has the top bar suggest Low when it stays poor. The top bar adds it
// to its own node and calls Init.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace game {

class BrekFpsMonitor;
class BrekGamePlayManager;
class GraphicsAdjustRecommendationUI;

// The part of the battle's top bar that the watch knows.
class GraphicsToastHost {
public:
    virtual bool ShowGraphicsAdjustmentRecommendation() = 0;  // false when no toast came up

protected:
    ~GraphicsToastHost() = default;
};

class BrekGraphicsRecommendationController : public engine::Component {
public:
    enum class State { Armed, Showing, CoolingDown };
    static constexpr float PopupCooldownSec = 60;  // all its times are real seconds

    void Init(Ref<GraphicsToastHost> topView, Ref<GraphicsAdjustRecommendationUI> toast);
    void StartPopupCooldown();
    void HandleAppResumed();
    void OnRecommendationHidden();
    State CurrentState() const { return _state; }

    void OnCreate() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

protected:
    // From the end of the first wave's spawning until the battle is decided.
    virtual bool AreWavesUnderWay() const;

private:
    void FollowBattle();
    bool IsResting();
    bool IsRatePoor() const;

    float _fpsThreshold = 30;
    float _detectionWindowSec = 5;
    float _settingsCloseBufferSec = 30;  // of rest after the pause popup closes or the game comes back

    State _state = State::Armed;
    double _popupCooldownUntil = 0;
    std::optional<double> _settingsClosedAt;
    bool _wasPauseOpen = false;

    Ref<GraphicsToastHost> _topView;
    Ref<GraphicsAdjustRecommendationUI> _recommendationUI;
    Ref<BrekFpsMonitor> _fpsMonitor;
    Ref<BrekGamePlayManager> _currentGameplayManager;
};

}  // namespace game
