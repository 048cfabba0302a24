/*
 * Keeps pending delayed and repeating calls in one global list and runs those whose deadline has
 * come. DelayedCall and RepeatingCall each add a Timer and hand back a Job pointing at it.
 * Stopping or cancelling just marks a timer as ended; RunDueCalls removes it after its loop, so a
 * call may cancel others while the list is being walked.
 */
#include "engine/time/timer.h"

#include <optional>

#include "base/global.h"
#include "base/log.h"
#include "engine/time/deadline.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {

struct Timer : Job::State {
    using State::State;

    Deadline deadline;
    std::optional<float> interval;
    Action call;
};

struct Timers {
    std::vector<std::unique_ptr<Timer>> all;
};

Job AddTimer(Owner owner, Deadline deadline, std::optional<float> interval, Action call, std::source_location place) {
    if (!call) return {};
    Timer& timer = *base::Global<Timers>().all.emplace_back(std::make_unique<Timer>(owner, place));
    timer.deadline = deadline;
    timer.interval = interval;
    timer.call = std::move(call);
    return Job(&timer);
}

}  // namespace

Job DelayedCall(Owner owner, float seconds, Action call, Clock clock, std::source_location place) {
    return AddTimer(owner, Deadline::After(seconds, clock), std::nullopt, std::move(call), place);
}

Job RepeatingCall(Owner owner, float firstSeconds, float intervalSeconds, Action call, Clock clock,
                  std::source_location place) {
    return AddTimer(owner, Deadline::After(firstSeconds, clock), intervalSeconds, std::move(call), place);
}

void CancelCalls(Owner owner) {
    for (const auto& timer : base::Global<Timers>().all) timer->ended |= timer->owner == owner;
}

void scheduler::RunDueCalls() {
    auto& timers = base::Global<Timers>().all;
    for (size_t i = 0; i < timers.size(); ++i) {  // calls may add timers
        Timer& timer = *timers[i];
        if (!timer.IsLive() || !timer.deadline.IsReached()) continue;
        // Set before the call, so a one-shot call finds its own Job already spent, while a
        // repeating one can still stop itself.
        timer.ended = !timer.interval;
        // Counts from the old deadline, so late frames add no drift: due at 1.0 and run at 1.1
        // with an interval of 0.5, it is next due at 1.5.
        timer.deadline.time += timer.interval.value_or(0);
        base::Guarded(timer.place, timer.call);
    }
    std::erase_if(timers, [](const auto& timer) { return !timer->IsLive(); });
}

}  // namespace engine
