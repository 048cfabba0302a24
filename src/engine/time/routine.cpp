/*
 * Runs coroutines as jobs, resuming each at its innermost waiting frame once its deadline is
 * reached and its condition, if it has one, holds. Spawn runs a routine up to its first wait,
 * where Wait::await_suspend records on the current routine what to wait for. ResumeRoutines then
 * checks those records, and DropEndedRoutines frees the routines that are no longer live.
 */
#include "engine/time/routine.h"

#include "base/global.h"
#include "base/log.h"
#include "engine/time/deadline.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {

struct RunningRoutine : Job::State {
    using State::State;

    std::function<Routine()> body;  // holds a lambda's captures for as long as `root` uses them
    std::optional<Routine> root;
    std::coroutine_handle<> waiting;  // the innermost routine
    Deadline deadline;
    std::function<bool()> condition;
};

struct Routines {
    std::vector<std::unique_ptr<RunningRoutine>> all;
    RunningRoutine* current = nullptr;
};

void Resume(RunningRoutine& routine) {
    Routines& routines = base::Global<Routines>();
    // A running routine may spawn another, so the outer one becomes current again afterwards;
    // otherwise its next wait would be recorded on the wrong routine.
    RunningRoutine* interrupted = std::exchange(routines.current, &routine);
    routine.waiting.resume();
    routines.current = interrupted;
    if (!routine.root->await_ready()) return;
    routine.ended = true;
    base::Guarded(routine.place, [&] { routine.root->await_resume(); });
}

bool IsDue(RunningRoutine& routine) {
    if (!routine.IsLive() || !routine.deadline.IsReached()) return false;
    bool due = !routine.condition;
    // A condition that throws ends its routine, and `due` stays false, so it is not resumed.
    if (!due && !base::Guarded(routine.place, [&] { due = routine.condition(); })) routine.ended = true;
    return due;
}

RunningRoutine& AddRoutine(Owner owner, std::source_location place) {
    return *base::Global<Routines>().all.emplace_back(std::make_unique<RunningRoutine>(owner, place));
}

Job Begin(RunningRoutine& routine, Routine root) {
    // Nothing of the routine runs here: await_suspend only stores the caller and returns the frame
    // to start. The no-op caller gives the root something to hand control to when it finishes.
    routine.waiting = routine.root.emplace(std::move(root)).await_suspend(std::noop_coroutine());
    if (routine.IsLive()) Resume(routine);
    return Job(&routine);
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> frame) {
    RunningRoutine& routine = *base::Global<Routines>().current;
    routine.waiting = frame;
    // The deadline also needs a later frame, so even 0 seconds waits until the next one.
    routine.deadline = Deadline::After(seconds, clock);
    routine.condition = std::move(condition);
}

Wait NextFrame() {
    return {};
}

Wait GameSeconds(float seconds) {
    return {Clock::Game, seconds};
}

Wait RealSeconds(float seconds) {
    return {Clock::Real, seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

Wait UntilEnded(Job job) {
    return Until([job] { return !job.IsRunning(); });
}

Job Spawn(Owner owner, Routine routine, std::source_location place) {
    return Begin(AddRoutine(owner, place), std::move(routine));
}

Job Spawn(Owner owner, std::function<Routine()> body, std::source_location place) {
    if (!owner.IsAlive()) return {};
    RunningRoutine& routine = AddRoutine(owner, place);
    routine.body = std::move(body);
    routine.ended = true;  // stays so if the body throws before it gives a routine
    Routine root = routine.body();
    routine.ended = false;
    return Begin(routine, std::move(root));
}

void scheduler::ResumeRoutines() {
    auto& routines = base::Global<Routines>().all;
    // An index survives the list growing, where an iterator would not. A routine added during the
    // pass is reached too, but its fresh deadline is not due in this frame.
    for (size_t i = 0; i < routines.size(); ++i) {  // routines may start others
        if (IsDue(*routines[i])) Resume(*routines[i]);
    }
}

void scheduler::DropEndedRoutines() {
    // Their locals' destructors may start routines, so they die only once the list is whole again.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    auto& routines = base::Global<Routines>().all;
    for (auto& routine : routines) {
        if (!routine->IsLive()) ended.push_back(std::move(routine));
    }
    std::erase(routines, nullptr);
}

}  // namespace engine
