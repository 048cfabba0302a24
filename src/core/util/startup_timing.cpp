/*
 * Passes each measurement straight to the function set for it; one that is null drops it, and
 * nothing is kept for a receiver set later.
 */
#include "core/util/startup_timing.h"

#include <chrono>

namespace game::StartupTiming {
namespace {

Receiver receiver;

}  // namespace

void SetReceiver(Receiver to) {
    receiver = to;
}

double Now() {
    // A steady clock never runs backwards, so a change of the system time cannot spoil a
    // difference.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void AddDurationOnce(std::string_view name, double seconds) {
    if (receiver.addDurationOnce) receiver.addDurationOnce(name, seconds);
}

void AddDuration(std::string_view name, double seconds) {
    if (receiver.addDuration) receiver.addDuration(name, seconds);
}

void Mark(std::string_view stage) {
    if (receiver.mark) receiver.mark(stage);
}

void Fault(const std::exception& error) {
    if (receiver.fault) receiver.fault(error);
}

}  // namespace game::StartupTiming
