// When a frame that lacks drawings stops waiting for the raster workers. A thread that wakes from a wait runs again
// only once the machine gives it a core, which under load is a millisecond or several late; so the wait ends earlier
// by as much as the wakes have lately been late, and the list is built again only if there is time for it.
#pragma once

#include <chrono>

namespace engine {

class FrameWait {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kMostAllowance = std::chrono::milliseconds(4);
    // What building the list again may overrun its deadline by.
    static constexpr Clock::duration kLeeway = std::chrono::milliseconds(1);

    // For a list that must be done by `deadline` and takes `building` to build again.
    Clock::time_point Until(Clock::time_point deadline, Clock::duration building) const;
    // A wait that began at `began`, ran out or had what it waited for at `until`, and went on running at `woke`.
    void Woke(Clock::time_point began, Clock::time_point until, Clock::time_point woke);
    static bool RoomToBuildAgain(Clock::time_point now, Clock::duration building, Clock::time_point deadline);

    Clock::duration Allowance() const { return _allowance; }

private:
    Clock::duration _allowance{};
};

}  // namespace engine
