// Measures the start of the game, up to the login buttons or the first scene after them, and prints it as one line.
// Outside that span every operation does nothing.
#pragma once

#include <exception>
#include <string_view>

#include "core/util/startup_timing.h"

namespace game::BootTiming {

double Now();  // seconds since the run began, by the machine's clock
bool IsRecording();
bool FirstLaunch();

void NoteStartupHook(std::string_view name);
void Begin(bool firstLaunch);
void Mark(std::string_view stage);
void AddDuration(std::string_view name, double seconds);
void AddDurationOnce(std::string_view name, double seconds);
void OnPause(bool paused);
void OnFocus(bool focused);
void MarkAndLog(std::string_view stage);  // the end

// No step of the boot may stop the game from starting; a stopwatch adds its time, the first time. The loaders below the
// boot use the same two from core/util/startup_timing.h, and their faults and times come here.
void Fault(const std::exception& error);
using StartupTiming::Stopwatch;
using StartupTiming::Survive;

}  // namespace game::BootTiming
