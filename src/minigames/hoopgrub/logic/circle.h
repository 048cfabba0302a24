// The turning circle of Hoopgrub: four hit points a quarter turn apart come round clockwise, and a tap is judged by
// the circle's angle against the point that is current. Every full turn is graded from its hits.
#pragma once

#include <array>
#include <functional>

#include "minigames/hoopgrub/logic/laps.h"

namespace game::hoopgrub {

class TurningCircle {
public:
    static constexpr int kMaxIndex = 4;
    static constexpr float kRotationSpeed = 90;  // degrees a second at speed factor 1, and degrees between points
    static constexpr float kBannerSeconds = 0.2f;

    struct Window {
        float timeScale = 1, minDeviation = 20, maxDeviation = 20;
    };
    // A point decided (hit or missed), and a lap graded. `cached` is the grade of the lap before.
    std::function<void(int index, bool hit, Score cached)> onPoint;
    std::function<void(Score score)> onLap;
    std::function<void()> onIndexChange;  // a new point became current: the visibility is applied
    // Asked as a lap is graded: true once, when the start bonus is owed (the lap becomes Unstoppable).
    std::function<bool()> takeBonus;

    explicit TurningCircle(IndexDeviationData data) : _data(data) {}

    void Reset();                               // a new run
    void Turn(float dt, const Window& window);  // one frame of play
    void Tap(const Window& window) { Judge(false, window); }
    void Miss(const Window& window) { Judge(true, window); }  // the current point, as passed
    // After a lap's banner: the next lap starts. A missed lap never calls it.
    void Release();
    // Set after a passed break lap: the lap after it starts where the last ended.
    void Stop(bool stopped) { _forceStop = stopped; }

    float Angle() const { return _angle; }  // [0, 360), falling as it turns
    int CurrentIndex() const { return _currentIndexHit; }
    bool IsLastPoint() const { return _isLastPoint; }
    bool Stopped() const { return _forceStop; }
    bool Clicked() const { return _isClicked; }
    // The angle as taps are judged: while at the last point, an angle past 0 reads below 0.
    float Reading() const;
    Score Cached() const { return _cachedScore; }
    static float Target(int index);

private:
    float Read() const { return Reading(); }
    void Judge(bool force, const Window& window);
    void Grade(bool hit);

    IndexDeviationData _data;
    float _angle = 0;
    int _indexPassed = 0, _currentIndexHit = 0, _rotateIndex = 0, _point = 0, _perfectStreak = 0;
    bool _isClicked = false, _forceStop = false, _isLastPoint = false;
    Score _cachedScore = Score::Normal;
};

}  // namespace game::hoopgrub
