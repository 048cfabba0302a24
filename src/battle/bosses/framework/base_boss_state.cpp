/*
 * Answers what states ask when they choose a successor, in a fixed rank: death, then a dance or
 * stun, then a freeze, then the caller's fallback.
 */
#include "battle/bosses/framework/base_boss_state.h"

#include "battle/enemies/effects/effect_manager.h"

namespace game {

bool BaseBossState::IsUnder(EffectType effect) const {
    return Entity.EffectManager->HasActiveEffect(effect);
}

BossState BaseBossState::HeldOr(State otherwise) const {
    // A boss both stunned and frozen goes to CC, not to CCWithBreak.
    if (IsUnder(EffectType::Dance) || IsUnder(EffectType::Stun)) return State::CC;
    return IsUnder(EffectType::Frozen) ? State::CCWithBreak : otherwise;
}

BossState BaseBossState::InterruptedOr(State otherwise) const {
    return IsBeaten() ? State::Die : HeldOr(otherwise);
}

BossState BaseBossState::PendingOr(State otherwise) const {
    return Entity.CachedDecision == State::None ? otherwise : Entity.CachedDecision;
}

}  // namespace game
