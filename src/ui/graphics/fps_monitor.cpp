/*
 * Keeps the last 240 accepted frame times in a ring with a running sum, so that HasWindow need not
 * add them up. RollingAverageFps walks back from the newest sample instead.
 */
#include "ui/graphics/fps_monitor.h"

#include "engine/host/drawn_frame.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BrekFpsMonitor);

void BrekFpsMonitor::Update() {
    AddSample(engine::DrawnFrame::Current().Seconds());
}

void BrekFpsMonitor::AddSample(float seconds) {
    if (seconds <= 0 || seconds > MaxValidFrameTime) return;
    // Once the ring is full, the slot about to be written holds the oldest sample, so its time
    // must leave the sum before it is overwritten.
    if (_filled == SAMPLES) {
        _sumFrameTimes -= _frameTimes[_writeIndex];
    } else {
        ++_filled;
    }
    _frameTimes[_writeIndex] = seconds;
    _sumFrameTimes += seconds;
    _writeIndex = (_writeIndex + 1) % SAMPLES;
}

void BrekFpsMonitor::Reset() {
    _writeIndex = 0;
    _filled = 0;
    _sumFrameTimes = 0;
}

bool BrekFpsMonitor::HasWindow(float seconds) const {
    return _filled > 0 && (_sumFrameTimes >= seconds || _filled == SAMPLES);
}

float BrekFpsMonitor::RollingAverageFps(float windowSeconds) const {
    int count = 0;
    float seconds = 0;
    // The frame that crosses the window counts whole: with frames of 0.04 s and a window of 0.1 s
    // it takes three, 0.12 s, and gives 25. A window of zero or less takes every sample held.
    while (count < _filled && (windowSeconds <= 0 || seconds < windowSeconds)) {
        ++count;
        seconds += _frameTimes[(_writeIndex - count + SAMPLES) % SAMPLES];
    }
    return seconds > 0 ? count / seconds : 0;
}

}  // namespace game
