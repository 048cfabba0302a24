// An elite's bounty as it lies on the ground: where it lands, how long it stays, and what happens if nobody taps it.
#pragma once

#include <algorithm>
#include <string>

#include "base/fields.h"
#include "base/named_enum.h"

namespace game {

// The fields hold whatever the config says, in or out of range. Code that uses a number should
// take it through its Clamped method where there is one, as the placement does.
struct EliteDropTuning {
    static EliteDropTuning& Active();
    void Reset() { *this = {}; }

    bool Enabled = true;
    float SizeMultiplier = 1.4f;
    float LifetimeSeconds = 20;
    // On the same clock as the lifetime. A value below 0, or not below the lifetime, is replaced
    // by a share of the lifetime.
    float FlashAtSeconds = 15;
    // Applies to each axis separately, so drops fall in a square and a corner lies about 0.64 away
    // at this value.
    float ScatterRadius = 0.45f;
    // Taken off both ends of each axis.
    float EdgeMargin = 0.6f;
    float TossHeight = 0.5f;
    float TossUpSeconds = 0.5f;
    float TossFallSeconds = 0.5f;
    bool IdlePulseEnabled = true;
    float IdlePulseAmplitude = 0.06f;
    float IdlePulseHalfCycleSeconds = 0.8f;
    // Chooses between granting and discarding a bounty that runs out.
    bool ExpiryGrantsBounty = true;

    // In Configs/EliteConfig, beside the elites' own numbers.
    FIELDS(base::As("dropEnabled", Enabled), base::As("dropSizeMultiplier", SizeMultiplier),
           base::As("dropLifetimeSeconds", LifetimeSeconds), base::As("dropFlashAtSeconds", FlashAtSeconds),
           base::As("dropScatterRadius", ScatterRadius), base::As("dropEdgeMargin", EdgeMargin),
           base::As("dropTossHeight", TossHeight), base::As("dropTossUpSeconds", TossUpSeconds),
           base::As("dropTossFallSeconds", TossFallSeconds), base::As("dropIdlePulseEnabled", IdlePulseEnabled),
           base::As("dropIdlePulseAmplitude", IdlePulseAmplitude),
           base::As("dropIdlePulseHalfCycleSeconds", IdlePulseHalfCycleSeconds),
           base::As("dropExpiryGrantsBounty", ExpiryGrantsBounty));

    // Never reaches 0, so a drop keeps some size.
    float ClampedSizeMultiplier() const { return std::max(SizeMultiplier, 0.01f); }
    float ClampedLifetimeSeconds() const { return std::max(LifetimeSeconds, 0.0f); }
    float ClampedFlashAtSeconds() const;
    float ClampedScatterRadius() const { return std::max(ScatterRadius, 0.0f); }
    float ClampedEdgeMargin() const { return std::max(EdgeMargin, 0.0f); }
    float ClampedTossUpSeconds() const { return std::max(TossUpSeconds, 0.0f); }
    float ClampedTossFallSeconds() const { return std::max(TossFallSeconds, 0.0f); }
    // The upper limit holds the pulse to half at most, whatever the config asks.
    float ClampedIdlePulseAmplitude() const { return std::clamp(IdlePulseAmplitude, 0.0f, 0.5f); }
    // A floor above 0 keeps the half cycle from having no length.
    float ClampedIdlePulseHalfCycleSeconds() const { return std::max(IdlePulseHalfCycleSeconds, 0.05f); }
    // Adds the limited phases, so a negative one counts as none: -1 and 0.5 make 0.5, not -0.5.
    float TossTotalSeconds() const { return ClampedTossUpSeconds() + ClampedTossFallSeconds(); }
};

struct EliteDropPlacement {
    struct Placement {
        float X = 0;
        float Y = 0;
        std::string ToString() const;
    };

    // Near where the elite died, and inside the given bounds.
    static Placement Resolve(float deathX, float deathY, double rollX, double rollY, const EliteDropTuning& tuning,
                             float minX, float maxX, float minY, float maxY);
    // Maps a roll of 0 to minus the radius, 0.5 to no offset and 1 to the full radius. Rolls
    // outside that range are held to its ends.
    static float Offset(double roll, float radius);
    // The value returned lies within the margins, except when they meet or cross: then it is
    // deathValue, which is not checked against the bounds.
    static float ClampToAxis(float value, float deathValue, float min, float max, float margin);
};

NAMED_ENUM(EliteDropExpiryAction, None, Grant, Discard);

// Asks nothing of the tuning until the drop has expired.
struct EliteDropExpiryPolicy {
    static EliteDropExpiryAction Resolve(bool expired, const EliteDropTuning& tuning = EliteDropTuning::Active());
};

}  // namespace game
