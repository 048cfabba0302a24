// Keeps a double tap from acting twice. It counts game time, so a lock does not run out while the game is paused.
//
//     if (_guard.IsLocked()) return;
//     _guard.Lock();
#pragma once

#include "engine/time/clock.h"

namespace game {

class PreventMultipleClicks {
public:
    static constexpr float kDefaultSeconds = 2;

    PreventMultipleClicks() = default;
    explicit PreventMultipleClicks(float seconds) { Lock(seconds); }

    void Lock(float seconds = kDefaultSeconds) { _lockTime = engine::GameTime() + seconds; }
    void Unlock() { _lockTime = engine::GameTime(); }
    bool IsLocked() const { return engine::GameTime() < _lockTime; }

private:
    double _lockTime = 0;
};

}  // namespace game
