// What a killed elite pays: flowers, one more use of a power-up, or nothing.
#pragma once

#include <span>
#include <string>

#include "base/fields.h"
#include "base/math.h"
#include "base/named_enum.h"

namespace game {

NAMED_ENUM(EliteBountyOutcome, None, Flower, PowerUp);

// Outcome says which of the other members counts: FlowerAmount for Flower, PowerUpId for PowerUp.
// The factories below leave the unused one at its default.
struct EliteBountyResult {
    EliteBountyOutcome Outcome = EliteBountyOutcome::None;
    int FlowerAmount = 0;
    std::string PowerUpId;

    static EliteBountyResult None() { return {}; }
    static EliteBountyResult Flower(int amount) { return {EliteBountyOutcome::Flower, amount}; }
    static EliteBountyResult PowerUp(std::string id) { return {EliteBountyOutcome::PowerUp, 0, std::move(id)}; }

    bool IsNone() const { return Outcome == EliteBountyOutcome::None; }
    bool IsFlower() const { return Outcome == EliteBountyOutcome::Flower; }
    bool IsPowerUp() const { return Outcome == EliteBountyOutcome::PowerUp; }
    std::string ToString() const;
};

// The odds and size of the bounty. Out-of-range chances are kept as loaded and clamped only when
// read through the methods below.
struct EliteBountyTuning {
    static EliteBountyTuning& Active();
    // Assigns the defaults in place, so references obtained from Active stay valid and see them.
    void Reset() { *this = {}; }

    // Decide does not read this; the caller passes its own enabled flag.
    bool Enabled = true;
    float DropChance = 0.35f;
    float FlowerShare = 0.35f;  // of the drops
    int FlowerAmount = 1;

    // In Configs/EliteConfig, beside the elites' own numbers.
    FIELDS(base::As("bountyEnabled", Enabled), base::As("bountyDropChance", DropChance),
           base::As("bountyFlowerShare", FlowerShare), base::As("bountyFlowerAmount", FlowerAmount));

    float ClampedDropChance() const { return base::Clamp01(DropChance); }
    float ClampedFlowerShare() const { return base::Clamp01(FlowerShare); }
    // A share of the drop threshold, so it can never exceed it. With the defaults it is 0.35 *
    // 0.35, about 0.12, which leaves the rolls from there up to 0.35 for power-ups.
    double FlowerThreshold() const { return PowerUpThreshold() * ClampedFlowerShare(); }
    double PowerUpThreshold() const { return ClampedDropChance(); }
};

// The rolls run from 0 up to 1.
struct EliteBountyDecider {
    // The default argument is evaluated at each call, so changes to the active tuning apply from
    // the next bounty.
    static EliteBountyResult Decide(bool enabled, double outcomeRoll, double pickRoll,
                                    std::span<const std::string> unlockedPowerUpIds,
                                    const EliteBountyTuning& tuning = EliteBountyTuning::Active());
    static EliteBountyResult PickPowerUp(double pickRoll, std::span<const std::string> pool);
};

}  // namespace game
