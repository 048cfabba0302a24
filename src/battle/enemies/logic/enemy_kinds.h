// What sets each kind of pest apart, other than its numbers: the pattern of its attack and its gifts.
#pragma once

#include <string_view>

#include "core/units/enemy_kind.h"

namespace game {

using EnemyKind = EnemyTypeAnimationEspecial;

enum class AttackPattern {
    Bite,         // the tower in front
    DoubleBite,   // the same, for half the damage at each blow
    ColumnSweep,  // its cell and those in the lanes above and below
    LaneSweep,    // its cell and the one behind it
    Shot,
    Nest,  // it stays put and breeds instead
};

enum class SwingStyle {
    Common,        // sounds at the start, and follows an elite's attack speed
    Steady,        // sounds at the start
    SoundAtSwing,  // sounds with the blow
};

enum class OnHitPassive { None, Burn, Poison, Stun };

// What a shot does to the tower it hits, beyond its damage.
enum class ShotDebuff {
    None,
    StripBuffs,          // and no buff for a while
    BreakArmor,          // by the kind's own key
    StripHeals,          // and no heal for a while
    StripBuffsAndCrack,  // and a cracked defence
    StripHealsAndStun,   // and a chance of a stun
};

struct ShotGifts {
    ShotDebuff debuff = ShotDebuff::None;
    bool bounces = false;     // once, on to a tower nearby
    bool healsFirer = false;  // once, by a share of what it would do to the tower
};
enum class DeathPassive { None, Puff, Blast };

struct EnemyKindRules {
    EnemyKind kind = EnemyKind::None;

    // ---- The attack ----
    AttackPattern pattern = AttackPattern::Bite;
    SwingStyle style = SwingStyle::Common;
    bool multiHit = false;                      // every "Attack" event of the clip lands, not only the first
    std::string_view effect;                    // template of the hit effect, or of the shot
    float shotSpeed = 0;                        // cells a second
    float damageDivisor = 1;                    // of each blow of a sweep
    EnemyKind armorBreakKey = EnemyKind::None;  // set when a sweep lowers armour
    bool logsHits = false;
    OnHitPassive passive = OnHitPassive::None;
    float passiveShare = 0;  // of the hit, for a burn or a poison
    ShotGifts shot;          // of a shooter

    // ---- The gifts ----
    bool jumps = false;  // over the first tower
    bool sharesDamage = false;
    bool hastensNeighbours = false;
    bool attackAura = false;
    bool dodges = false;
    bool attacksReadyTraps = false;
    float moveClipSpeed = 1;
    DeathPassive death = DeathPassive::None;
};

const EnemyKindRules& RulesOf(EnemyKind kind);  // an unknown kind is a plain biter

}  // namespace game
