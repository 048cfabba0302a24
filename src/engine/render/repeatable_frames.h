// For a host whose runs must come out the same however fast the machine is, such as the scripted player timing its
// frames: what the game would otherwise wait for over frames on the wall clock (the raster workers under a veil or a
// picture of the screen, the graphics card, a thread writing a file) is finished where it is waited for, so that it
// takes the frames that it takes without a display. The time that this takes is kept apart, off the frame's clock,
// since a window spends it on other threads or over frames.
#pragma once

#include <chrono>

namespace engine {

void SetFramesRepeatable(bool repeatable);
bool AreFramesRepeatable();

// The calling thread's own processor time since it started.
std::chrono::nanoseconds ThreadProcessorTime();

// What is spent inside it, on the wall clock and on the main thread's processor, is added up apart. Nested ones count
// once.
class OffTheClock {
public:
    OffTheClock();
    ~OffTheClock();
    OffTheClock(const OffTheClock&) = delete;
    OffTheClock& operator=(const OffTheClock&) = delete;

    struct Spent {
        std::chrono::steady_clock::duration wall{};
        std::chrono::nanoseconds processor{};
        std::chrono::steady_clock::duration workers{};  // of the wall clock, waiting for the raster workers
    };
    // What has been spent off the clock since the last call.
    static Spent Take();

private:
    std::chrono::steady_clock::time_point _began;
    std::chrono::nanoseconds _processorAtStart{};
    std::chrono::steady_clock::duration _workersAtStart{};
};

}  // namespace engine
