/*
 * Turns a boss's decision table into its next state. FindDecision selects the band for the current
 * health, and a draw by weight is then made from that band's choices. RollWithoutRepeating wraps
 * this draw: it rolls again when the last state comes up, and in the end takes another state
 * regardless of weight.
 */
#include "battle/bosses/logic/boss_decisions.h"

#include <algorithm>
#include <vector>

#include "base/random.h"
#include "base/weighted_choice.h"

namespace game {

const Decision* FindDecision(std::span<const Decision> decisions, float healthPercent) {
    const auto band = std::ranges::find_if(decisions, [&](const Decision& decision) {
        // Both ends belong to the band. With bands of 50 to 100 and 0 to 50, a health of 50 gets
        // whichever is listed first.
        return decision.AvailableHealthPool.x <= healthPercent && healthPercent <= decision.AvailableHealthPool.y;
    });
    return band == decisions.end() ? nullptr : &*band;
}

BossState PickWeighted(std::span<const WeightedChoice> choices) {
    const auto picked = base::PickWeightedIndex(choices, [](const WeightedChoice& choice) { return choice.Weight; });
    return picked ? choices[*picked].State : BossState::None;
}

bool BossDecisionNoRepeatPolicy::Accepts(BossState rolled, BossState last, unsigned attempt) {
    return rolled != last || attempt >= MaxRerollAttempts || last == BossState::None;
}

bool BossDecisionNoRepeatPolicy::HasAlternative(std::span<const BossState> states, BossState last) {
    return FirstAlternative(states, 0, last) != last;
}

BossState BossDecisionNoRepeatPolicy::FirstAlternative(std::span<const BossState> states, int startOffset,
                                                       BossState last) {
    const int count = static_cast<int>(states.size());
    for (int step = 0; step < count; ++step) {
        // Adding count keeps the index from going negative: an offset of -1 among three states
        // starts at index 2.
        const BossState state = states[(startOffset % count + count + step) % count];
        if (state != last) return state;
    }
    return last;
}

BossState BossDecisionNoRepeatPolicy::RollWithoutRepeating(std::span<const WeightedChoice> choices, BossState last) {
    std::vector<BossState> states;
    for (const WeightedChoice& choice : choices) states.push_back(choice.State);
    // When the list offers nothing but the last state, repeating it is allowed; an empty list
    // gives None.
    if (!HasAlternative(states, last)) return PickWeighted(choices);
    for (unsigned attempt = 0; attempt < MaxRerollAttempts; ++attempt) {
        if (const BossState rolled = PickWeighted(choices); Accepts(rolled, last, attempt)) return rolled;
    }
    // Reached when all four draws gave the last state. The random start varies which other state
    // is taken.
    return FirstAlternative(states, base::Random().Int(0, static_cast<int>(states.size())), last);
}

}  // namespace game
