// Where a tuning tool watches a running battle, and keeps the time scales that it is trying out.
#pragma once

#include <functional>

#include "base/global.h"
#include "battle/core/logic/difficulty/dda_step_resolver.h"
#include "battle/core/logic/difficulty/difficulty_scorer.h"

namespace game {

// Plain factors on the wave timings: a scale of 1.5 turns an offset of 2 into 3, and 1 changes
// nothing.
struct DifficultyTimingOverrides {
    static constexpr float DefaultScale = 1;

    static DifficultyTimingOverrides& Session() { return base::Global<DifficultyTimingOverrides>(); }
    void Reset() { *this = {}; }

    float WaveOffsetScale = DefaultScale;
    float InterWaveTimeScale = DefaultScale;
    float PreWaveWaitScale = DefaultScale;

    // The comparison is exact and covers each field, so a scale added later is included without a
    // change here.
    bool IsIdentity() const { return *this == DifficultyTimingOverrides{}; }
    float ScaleWaveOffset(float offset) const { return offset * WaveOffsetScale; }
    float ScaleInterWaveTime(float time) const { return time * InterWaveTimeScale; }
    float ScalePreWaveWait(float wait) const { return wait * PreWaveWaitScale; }
    bool operator==(const DifficultyTimingOverrides&) const = default;
};

// The battle side fills in the providers and the tool asks through the methods. Any provider may
// be unset, so each question has a fallback answer.
struct TuningReadout {
    static TuningReadout& Session() { return base::Global<TuningReadout>(); }

    std::function<int()> WaveNumberProvider;
    std::function<int()> AliveEnemyCountProvider;
    std::function<void()> RestartProvider;
    std::function<DifficultyScoreResult()> DifficultyScoreProvider;
    std::function<DdaRunBreakdown()> DdaBreakdownProvider;

    // The wave number provider alone stands for a session; the others may still be missing when
    // this is true.
    bool HasSession() const { return WaveNumberProvider != nullptr; }
    bool HasScore() const { return DifficultyScoreProvider != nullptr; }
    bool HasDdaBreakdown() const { return DdaBreakdownProvider != nullptr; }

    // Gives 0 without a provider, so check HasSession to tell that from a real 0.
    int WaveNumber() const { return Ask(WaveNumberProvider); }
    int AliveEnemyCount() const { return Ask(AliveEnemyCountProvider); }
    void Restart() const { Ask(RestartProvider); }
    DifficultyScoreResult ComputeScore() const { return Ask(DifficultyScoreProvider); }
    DdaRunBreakdown ComputeDdaBreakdown() const { return Ask(DdaBreakdownProvider); }

private:
    template <class T>
    static T Ask(const std::function<T()>& provider) {
        // T() is a zero or default-built result. It is also valid for void, which lets Restart
        // share this path and do nothing when unset.
        return provider ? provider() : T();
    }
};

}  // namespace game
