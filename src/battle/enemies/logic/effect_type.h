// The kinds of status effect. Some have no record and only name an icon or a unit's visual effect.
#pragma once

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(BuffType, None, Buff, Debuff);

// clang-format off
NAMED_ENUM(EffectType,
    None, Stun, Frozen, Dance, Restricted, DOT, Heal, IncreaseDefense, IncreaseDamage, IncreaseSpeed, LinkEnemy, NoHeal,
    DecreaseDefense, DecreaseDamage, DecreaseSpeed, CriticalHit, IncreaseAttackSpeed, DamageShare, IncreaseAoe,
    DecreaseAttackSpeed, ReduceDamageTaken, IncreaseHP, DecreaseHP, Poison, IncreaseFlatDefense, Revive, AntiRevive,
    RemoveAllBuff, RemoveAllDebuff, HealAndImmortal, ShareDamage, Sleeping);
// clang-format on

}  // namespace game
