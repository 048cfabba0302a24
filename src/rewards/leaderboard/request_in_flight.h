// The mark that one of the leaderboard's requests is on its way. It lapses by itself, because a request whose login has
// expired is never answered, and would otherwise block all later ones.
#pragma once

#include "engine/time/timer.h"

namespace game {

class RequestInFlight {
public:
    void Begin() {
        _lapse = engine::DelayedCall(Owner::WholeRun(), kLimitSeconds, [] {});
    }
    void End() { _lapse.Stop(); }
    explicit operator bool() const { return _lapse.IsRunning(); }

private:
    static constexpr float kLimitSeconds = 20;  // well beyond the client's own time-outs

    engine::Job _lapse;
};

}  // namespace game
