/*
 * Lays the stages end to end as slices of the range from 0 to 1, and lets the shown value ease
 * after a target that moves through them. Entering a stage, reported progress and creep all pass
 * through RaiseWithinStage, which never lowers the target. Tick carries the value after it until
 * Done sets both to 1.
 */
#include "boot/logic/boot_progress_calculator.h"

#include <algorithm>

namespace game {

BootProgressCalculator::BootProgressCalculator(const std::vector<BootLoadStage>& stages) {
    double total = 0;
    for (const BootLoadStage& stage : stages) {
        if (stage.Name.empty() || std::ranges::count(_slices, stage.Name, &Slice::name) > 0) continue;
        total +=
            _slices.emplace_back(Slice{stage.Name, stage.Indeterminate, BootNumbers::OrDefault(stage.Weight, 0)}).width;
    }
    double start = 0;
    for (Slice& slice : _slices) {
        // Weights 3 and 1 become widths 0.75 and 0.25; if no weight is positive, the slices are
        // equal.
        slice.width = total > 0 ? slice.width / total : 1.0 / static_cast<double>(_slices.size());
        slice.start = start;
        start += slice.width;
    }
}

std::string_view BootProgressCalculator::CurrentStage() const {
    return _current < 0 ? std::string_view() : _slices[_current].name;
}

bool BootProgressCalculator::EnterStage(std::string_view stage) {
    // The search begins after the current slice, so a repeated or earlier stage is refused, while
    // later ones may be skipped to.
    const auto next = std::ranges::find(_slices.begin() + (_current + 1), _slices.end(), stage, &Slice::name);
    if (_isDone || next == _slices.end()) return false;
    _current = static_cast<int>(next - _slices.begin());
    _secondsInStage = 0;
    RaiseWithinStage(0);
    return true;
}

bool BootProgressCalculator::ReportProgress(std::string_view stage, double fraction) {
    if (_isDone || _current < 0 || _slices[_current].indeterminate) return false;
    if (stage != CurrentStage() || !std::isfinite(fraction)) return false;
    RaiseWithinStage(std::clamp(fraction, 0.0, 1.0));
    return true;
}

void BootProgressCalculator::Tick(double nowSeconds) {
    // The first valid time yields NaN and only starts the clock.
    const double step = BootNumbers::Step(_lastTime, nowSeconds);
    if (_isDone || std::isnan(step)) return;
    if (_current >= 0 && _slices[_current].indeterminate) {
        _secondsInStage = std::min(_secondsInStage + step, CreepSecondsLimit);
        // Creep gives 0.45 after 1 s and 0.81 after 9 s, and stays below 0.9.
        RaiseWithinStage(CreepCap * _secondsInStage / (_secondsInStage + CreepHalfSeconds));
    }
    _value = BootNumbers::EasedUp(_value, _target, step, SmoothingSeconds);
}

void BootProgressCalculator::Done() {
    _isDone = true;
    _value = _target = 1;
}

void BootProgressCalculator::RaiseWithinStage(double fraction) {
    const Slice& slice = _slices[_current];
    _target = std::max(_target, std::min(slice.start + fraction * slice.width, MaxBeforeDone));
}

}  // namespace game
