/*
 * Keeps one recording for the whole run and turns it into a single log line. Start-up hooks noted
 * early are held aside until Begin creates the timeline and writes them into it. From then until
 * MarkAndLog, marks, durations and pauses are accepted; outside that window they are dropped. All
 * times count from the construction of the recording.
 */
#include "boot/timing/boot_timing.h"

#include <chrono>

#include "base/global.h"
#include "boot/boot_diagnostics.h"
#include "boot/logic/boot_timeline.h"

namespace game::BootTiming {
namespace {

struct Recording {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    BootPauseTally pauses;
    BootStartupHooks startupHooks;
    // Empty until Begin, and its presence is what ends the collecting of start-up hooks.
    std::optional<BootTimeline> timeline;
    bool logged = false;
};

Recording& State() {
    return base::Global<Recording>();
}

// The loaders below the boot report here from the first frame on.
[[maybe_unused]] const bool kReceiving =
    (StartupTiming::SetReceiver({&AddDurationOnce, &Fault, &Mark, &AddDuration}), true);

}  // namespace

double Now() {
    // Read before the clock, since this call may be the one that constructs the recording; the
    // other order could give a negative time.
    const auto start = State().start;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool IsRecording() {
    return State().timeline && !State().logged;
}

bool FirstLaunch() {
    return State().timeline && State().timeline->FirstLaunch;
}

void NoteStartupHook(std::string_view name) {
    if (!State().timeline) State().startupHooks.Note(name, Now());
}

void Begin(bool firstLaunch) {
    // A second Begin changes nothing, so the first answer about the first launch stands.
    if (!State().timeline) State().startupHooks.WriteTo(State().timeline.emplace(firstLaunch));
}

void Mark(std::string_view stage) {
    if (IsRecording()) State().timeline->Mark(stage, Now());
}

void AddDuration(std::string_view name, double seconds) {
    if (IsRecording()) State().timeline->AddDuration(name, seconds);
}

void AddDurationOnce(std::string_view name, double seconds) {
    // The first value wins: 0.4 followed by 0.2 under the same name leaves 0.4.
    if (IsRecording() && !State().timeline->Has(name)) AddDuration(name, seconds);
}

void OnPause(bool paused) {
    if (IsRecording()) State().pauses.OnPause(paused, Now());
}

void OnFocus(bool focused) {
    if (IsRecording()) State().pauses.OnFocus(focused, Now());
}

void MarkAndLog(std::string_view stage) {
    if (!IsRecording()) return;
    // Closes the recording first, so the end is written straight to the timeline; Mark would
    // refuse it from here on. The end mark and the pauses share one reading of the clock.
    State().logged = true;
    const double now = Now();
    State().timeline->MarkEnd(stage, now);
    State().pauses.WriteTo(*State().timeline, now);
    if (BootDiagnostics::Enabled()) BootDiagnostics::Write(State().timeline->ToLogLine());
}

void Fault(const std::exception& error) {
    if (BootDiagnostics::Enabled()) base::LogWarning("[BootTimingFault] {}", error.what());
}

}  // namespace game::BootTiming
