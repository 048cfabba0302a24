// Delayed and repeating calls. Components have these as members, with themselves as the owner.
#pragma once

#include <source_location>

#include "engine/time/clock.h"
#include "engine/types.h"

namespace engine {

// A pending call or a running routine. Dropping the handle cancels nothing; an empty or spent handle is harmless.
class Job {
public:
    struct State : base::Tracked {
        State(Owner owner, std::source_location place) : owner(owner), place(place) {}
        bool IsLive() const { return !ended && owner.IsAlive(); }

        Owner owner;
        std::source_location place;
        bool ended = false;
    };

    Job() = default;
    explicit Job(State* state) : _state(state) {}

    bool IsRunning() const { return _state && _state->IsLive(); }
    explicit operator bool() const { return IsRunning(); }
    void Stop() const {
        if (_state) _state->ended = true;
    }

private:
    Ref<State> _state;
};

// Never in the frame that asks for it: a delay of 0 means the next frame.
Job DelayedCall(Owner owner, float seconds, Action call, Clock clock = Clock::Real,
                std::source_location place = std::source_location::current());

// At most once a frame.
Job RepeatingCall(Owner owner, float firstSeconds, float intervalSeconds, Action call, Clock clock = Clock::Game,
                  std::source_location place = std::source_location::current());

void CancelCalls(Owner owner);  // its delayed and repeating calls

}  // namespace engine
