// Turns the stages of the boot into one value for the bar, which never jumps and never goes back.
#pragma once

#include "boot/logic/boot_load_plan.h"
#include "boot/logic/boot_numbers.h"

namespace game {

class BootProgressCalculator {
public:
    static constexpr double CreepCap = 0.9;  // of its slice: what a stage that reports nothing creeps towards
    static constexpr double CreepHalfSeconds = 1;
    static constexpr double CreepSecondsLimit = 1'000'000;
    static constexpr double SmoothingSeconds = 0.25;
    static constexpr double MaxBeforeDone = 0.99;

    explicit BootProgressCalculator(const std::vector<BootLoadStage>& stages);

    double Value() const { return _value; }
    bool IsDone() const { return _isDone; }
    std::string_view CurrentStage() const;  // empty before the first

    bool EnterStage(std::string_view stage);  // forwards only
    bool ReportProgress(std::string_view stage, double fraction);
    void Tick(double nowSeconds);
    void Done();

private:
    struct Slice {
        std::string name;
        bool indeterminate = false;
        double width = 0;
        double start = 0;
    };

    void RaiseWithinStage(double fraction);

    std::vector<Slice> _slices;
    int _current = -1;
    double _secondsInStage = 0;
    double _lastTime = BootNumbers::kNotYet;
    double _target = 0;
    double _value = 0;
    bool _isDone = false;
};

}  // namespace game
