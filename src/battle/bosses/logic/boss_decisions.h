// How a boss makes up its mind: the band of its table that applies, the weighted draw, and the rule against doing the
// same thing twice running.
#pragma once

#include <span>

#include "core/units/boss.h"

namespace game {

const Decision* FindDecision(std::span<const Decision> decisions, float healthPercent);  // the first that holds it
BossState PickWeighted(std::span<const WeightedChoice> choices);                         // None from an empty list

struct BossStateTransition {
    static bool ShouldTransition(BossState currentStateType, BossState bufferState) {
        return currentStateType != bufferState;
    }
};

struct BossDecisionNoRepeatPolicy {
    static constexpr unsigned MaxRerollAttempts = 4;

    static bool Accepts(BossState rolled, BossState last, unsigned attempt);
    static bool HasAlternative(std::span<const BossState> states, BossState last);
    // The first that is not `last`, going round from `startOffset`; `last` when there is none.
    static BossState FirstAlternative(std::span<const BossState> states, int startOffset, BossState last);
    static BossState RollWithoutRepeating(std::span<const WeightedChoice> choices, BossState last);
};

}  // namespace game
