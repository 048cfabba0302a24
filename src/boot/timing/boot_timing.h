// Measures the start of the game, up to the login buttons or the first scene after them, and prints it as one line.
// Outside that span every operation does nothing.
#pragma once

#include <exception>
#include <string_view>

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

// No step of the boot may stop the game from starting. True when this one ended normally.
void Fault(const std::exception& error);
template <class F>
bool Survive(F&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Fault(error);
        return false;
    }
}

// Adds the time for which it lives as a duration, the first time.
class Stopwatch {
public:
    explicit Stopwatch(const char* name) : _name(name) {}
    ~Stopwatch() { AddDurationOnce(_name, Now() - _start); }

private:
    const char* _name;
    double _start = Now();
};

}  // namespace game::BootTiming
