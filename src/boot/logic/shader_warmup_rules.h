// Shaders are compiled a few in each frame of the boot, so that the first battle does not stall on them. These are
// the rules: how much a frame may do, how far it has come, and how that shows in the loading bar.
#pragma once

#include <cstdint>

#include "base/named_enum.h"
#include "boot/logic/boot_numbers.h"
#include "platform/boot_ports.h"

namespace game {

NAMED_ENUM(ShaderWarmupPhase, LogoHold, LoadingBar, Veil, Background);
NAMED_ENUM(ShaderWarmupState, NotStarted, Running, Done, GaveUp);
NAMED_ENUM(BootWarmupState, NotRunning, Running, Settled);
using ShaderWarmupPlatform = platform::System;

struct BootWarmupInput {
    BootWarmupState State = BootWarmupState::NotRunning;
    double Fraction = 0;
    double RemainingMs = 0;
};

namespace ShaderWarmupPlatformRule {
constexpr bool ShouldWarm(ShaderWarmupPlatform system) {
    return system != ShaderWarmupPlatform::Other;
}
}  // namespace ShaderWarmupPlatformRule

namespace ShaderWarmupBudget {
inline constexpr double LogoHoldBudgetMs = 50;
inline constexpr double LoadingBarBudgetMs = 16;
inline constexpr double VeilBudgetMs = 33;
inline constexpr double SlowFrameMs = 50;

double BudgetMs(ShaderWarmupPhase phase);
// One variant a frame is always allowed, so that it never stops.
bool Allow(ShaderWarmupPhase phase, int warmedThisFrame, double usedMsThisFrame, double previousFrameMs);
}  // namespace ShaderWarmupBudget

class ShaderWarmupTracker {
public:
    static constexpr double UnsampledWarmupMs = 1200;  // the estimate until a rate is known
    static constexpr int StallMargin = 2;

    bool TryStart(int totalVariants);
    void Report(int warmedVariants, bool apiSaysDone, double nowMs);

    ShaderWarmupState State() const { return _state; }
    bool Settled() const { return _state == ShaderWarmupState::Done || _state == ShaderWarmupState::GaveUp; }
    int Total() const { return _total; }
    int Warmed() const { return _warmed; }
    double Fraction() const;
    double EstimatedRemainingMs() const;

private:
    struct Sample {
        double ms = BootNumbers::kNotYet;
        int warmed = 0;
    };

    ShaderWarmupState _state = ShaderWarmupState::NotStarted;
    int _total = 0;
    int _warmed = 0;
    std::int64_t _stalls = 0;
    Sample _first;
    Sample _last;
};

// Gives the warm-up as much of the bar as it has of the wait.
class ShaderWarmupBar {
public:
    static constexpr double ShareSmoothingSeconds = 0.25;

    ShaderWarmupBar(double remainingMs, double predictedMs, double fractionAtStart);

    double Weight() const { return _weight; }
    double Blend(double calculatorValue, double warmupFraction, bool warmupSettled, double nowSeconds);
    double Blend(double calculatorValue, double warmupFraction, bool warmupSettled);  // without easing

private:
    void Take(double calculatorValue, double warmupFraction, bool warmupSettled);
    double Show();

    double _weight = 0;
    double _fractionAtStart = 0;
    double _calculatorValue = 0;
    double _shareDone = 0;
    double _share = 0;  // what is shown of it
    double _lastSeconds = BootNumbers::kNotYet;
    double _value = 0;
};

}  // namespace game
