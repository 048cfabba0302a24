// What the loaders and services below the boot give to its measure of the start: stages reached, the time of a step,
// and steps that may not stop the game from starting. The boot's timing (boot/timing/) receives them; until it does,
// times are dropped and faults are only swallowed.
//
//     const StartupTiming::Stopwatch stopwatch("sprites");
#pragma once

#include <exception>
#include <string_view>

namespace game::StartupTiming {

struct Receiver {
    void (*addDurationOnce)(std::string_view name, double seconds) = nullptr;
    void (*fault)(const std::exception& error) = nullptr;
    void (*mark)(std::string_view stage) = nullptr;
    void (*addDuration)(std::string_view name, double seconds) = nullptr;
};
void SetReceiver(Receiver receiver);

double Now();  // seconds by the machine's clock, for differences only
void AddDurationOnce(std::string_view name, double seconds);
void AddDuration(std::string_view name, double seconds);
void Mark(std::string_view stage);  // a stage reached, at the time since the run began
void Fault(const std::exception& error);

// No step of the start may stop the game from starting. True when this one ended normally.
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

}  // namespace game::StartupTiming
