// The running battle's health bonus for pests, which ramps in over the first waves.
#pragma once

namespace game {

struct DdaHpRamp {
    static float Multiplier(float targetHpPercent, int waveIndex, int smoothingWaves);
};

struct DdaRuntimeState {
    static constexpr float IdentityMultiplier = 1;

    static DdaRuntimeState& Session();
    void Reset() { *this = {}; }

    float TargetHpPercent = 0;  // a fraction
    int CurrentWaveIndex = 0;
    float ExternalHpMultiplier = IdentityMultiplier;
    bool HasResolved = false;

    void SetTargetHpPercent(float targetHpPercent);
    bool IsIdentity() const { return TargetHpPercent <= 0 && ExternalHpMultiplier == IdentityMultiplier; }
    float CurrentEnemyHpMultiplier() const;
};

}  // namespace game
