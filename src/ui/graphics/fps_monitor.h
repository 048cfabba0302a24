// Remembers how long the last frames took, to tell the recent frame rate.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace game {

class BrekFpsMonitor : public engine::Component {
public:
    static constexpr int SAMPLES = 240;
    static constexpr float MaxValidFrameTime = 0.5f;  // anything longer is a load or a return from the background

    void AddSample(float seconds);
    void Reset();
    bool HasWindow(float seconds) const;  // the samples cover that long, or there is no room for more
    float RollingAverageFps(float windowSeconds) const;

    void OnEnable() override { Reset(); }
    void Update() override;

private:
    std::array<float, SAMPLES> _frameTimes{};  // a ring
    int _writeIndex = 0;
    int _filled = 0;
    float _sumFrameTimes = 0;
};

}  // namespace game
