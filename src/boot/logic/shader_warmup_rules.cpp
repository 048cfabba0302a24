/*
 * Paces the shader warm-up, follows its progress and blends that into the loading bar. Allow is
 * the per-frame gate, the tracker turns reported counts into a fraction and a time estimate, and
 * the bar mixes such a fraction with the calculator's value. Counts and the shown value only move
 * forward, whatever is reported.
 */
#include "boot/logic/shader_warmup_rules.h"

#include <algorithm>

#include "boot/logic/boot_progress_calculator.h"

namespace game {
namespace {

using BootNumbers::IsValidTime;
using BootNumbers::OrDefault;

double Clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

}  // namespace

double ShaderWarmupBudget::BudgetMs(ShaderWarmupPhase phase) {
    // In the order of ShaderWarmupPhase. The 0 for Background leaves it the one variant that Allow
    // always grants.
    constexpr double kBudgets[] = {LogoHoldBudgetMs, LoadingBarBudgetMs, VeilBudgetMs, 0};
    return kBudgets[static_cast<int>(phase)];
}

bool ShaderWarmupBudget::Allow(ShaderWarmupPhase phase, int warmedThisFrame, double usedMsThisFrame,
                               double previousFrameMs) {
    // A negative or NaN frame time counts as not smooth, which also limits the frame to one
    // variant.
    const bool wasSmooth = previousFrameMs >= 0 && previousFrameMs <= SlowFrameMs;
    return warmedThisFrame < 1 || (wasSmooth && usedMsThisFrame >= 0 && usedMsThisFrame < BudgetMs(phase));
}

bool ShaderWarmupTracker::TryStart(int totalVariants) {
    if (_state != ShaderWarmupState::NotStarted) return false;
    _total = std::max(0, totalVariants);
    // With nothing to warm it is Done at once, so Fraction never divides by a zero total.
    _state = _total > 0 ? ShaderWarmupState::Running : ShaderWarmupState::Done;
    return true;
}

void ShaderWarmupTracker::Report(int warmedVariants, bool apiSaysDone, double nowMs) {
    if (_state != ShaderWarmupState::Running) return;
    // The lower bound is the count so far, so a smaller report is a stall and not a step back.
    const int warmed = std::clamp(warmedVariants, _warmed, _total);
    _stalls = warmed > _warmed ? 0 : _stalls + 1;
    _warmed = warmed;
    if (IsValidTime(nowMs) && !(nowMs < _last.ms)) {
        _last = {nowMs, _warmed};
        if (std::isnan(_first.ms)) _first = _last;
    }
    if (apiSaysDone || _warmed == _total) {
        _state = ShaderWarmupState::Done;
    } else if (_stalls - StallMargin >= _total) {
        // With 10 variants, the twelfth report in a row without progress gives up. Any progress
        // restarts the count.
        _state = ShaderWarmupState::GaveUp;
    }
}

double ShaderWarmupTracker::Fraction() const {
    if (_state == ShaderWarmupState::NotStarted) return 0;
    return _state == ShaderWarmupState::Done ? 1 : static_cast<double>(_warmed) / _total;
}

double ShaderWarmupTracker::EstimatedRemainingMs() const {
    if (Settled()) return 0;
    const bool hasRate = _last.warmed > _first.warmed && _last.ms > _first.ms;
    // With 2 warmed at 100 ms and 10 at 500 ms, each takes 50 ms, so 20 left make 1000 ms.
    return hasRate ? (_last.ms - _first.ms) / (_last.warmed - _first.warmed) * (_total - _warmed)
                   : (1 - Fraction()) * UnsampledWarmupMs;
}

ShaderWarmupBar::ShaderWarmupBar(double remainingMs, double predictedMs, double fractionAtStart)
    : _fractionAtStart(Clamp01(OrDefault(fractionAtStart, 0))) {
    if (const double remaining = OrDefault(remainingMs, 0); remaining > 0) {
        // The warm-up's part of the whole wait: 1000 ms of it beside 3000 ms predicted gives 1 /
        // (3 + 1), or 0.25.
        _weight = 1 / (OrDefault(predictedMs, 0) / remaining + 1);
    }
}

double ShaderWarmupBar::Blend(double calculatorValue, double warmupFraction, bool warmupSettled, double nowSeconds) {
    Take(calculatorValue, warmupFraction, warmupSettled);
    const double step = BootNumbers::Step(_lastSeconds, nowSeconds);
    if (!std::isnan(step)) _share = BootNumbers::EasedUp(_share, _shareDone, step, ShareSmoothingSeconds);
    return Show();
}

double ShaderWarmupBar::Blend(double calculatorValue, double warmupFraction, bool warmupSettled) {
    Take(calculatorValue, warmupFraction, warmupSettled);
    _share = _shareDone;
    return Show();
}

void ShaderWarmupBar::Take(double calculatorValue, double warmupFraction, bool warmupSettled) {
    if (std::isfinite(calculatorValue)) _calculatorValue = Clamp01(calculatorValue);
    if (warmupSettled) {
        _shareDone = 1;
    } else if (std::isfinite(warmupFraction) && _fractionAtStart < 1) {
        // Counts only what was warmed since the bar began: from 0.4 at the start, 0.7 now is half
        // of the rest. A start at 1 is kept out, as it would divide by zero.
        _shareDone = std::max(_shareDone, Clamp01((warmupFraction - _fractionAtStart) / (1 - _fractionAtStart)));
    }
}

double ShaderWarmupBar::Show() {
    // A calculator value of 0.6 and a share of 0.2 at weight 0.25 blend to 0.5. The cap holds only
    // for blends; without weight the calculator's value is shown as it is.
    const double blended =
        std::min(BootProgressCalculator::MaxBeforeDone, std::lerp(_calculatorValue, _share, _weight));
    return _value = std::max(_value, _weight > 0 ? blended : _calculatorValue);
}

}  // namespace game
