/*
 * Keeps one running total of the time spent inside OffTheClock scopes, which the outermost scope
 * adds to as it closes and Take empties, beside the flag for repeatable frames.
 */
#include "engine/render/repeatable_frames.h"

#include <time.h>

#include "base/global.h"
#include "engine/assets/raster_workers.h"

namespace engine {
namespace {

struct OffTheClockState {
    bool repeatable = false;
    int depth = 0;
    OffTheClock::Spent spent;
};

OffTheClockState& State() {
    return base::Global<OffTheClockState>();
}

}  // namespace

void SetFramesRepeatable(bool repeatable) {
    State().repeatable = repeatable;
}

bool AreFramesRepeatable() {
    return State().repeatable;
}

std::chrono::nanoseconds ThreadProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

OffTheClock::OffTheClock() {
    // The depth lets only the outermost scope read the clocks. The processor clock is the calling
    // thread's, so a scope must end on the thread that began it.
    if (State().depth++ == 0) {
        _began = std::chrono::steady_clock::now();
        _processorAtStart = ThreadProcessorTime();
        _workersAtStart = RasterWorkers::Instance().Waited();
    }
}

OffTheClock::~OffTheClock() {
    if (--State().depth == 0) {
        State().spent.wall += std::chrono::steady_clock::now() - _began;
        State().spent.processor += ThreadProcessorTime() - _processorAtStart;
        State().spent.workers += RasterWorkers::Instance().Waited() - _workersAtStart;
    }
}

OffTheClock::Spent OffTheClock::Take() {
    // A scope still open adds its whole span later, to the next Take.
    return std::exchange(State().spent, {});
}

}  // namespace engine
