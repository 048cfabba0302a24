/*
 * Holds what sets each kind of pest apart as rows of constant data, so that shared code can ask
 * for a rule instead of testing for kinds. RulesOf finds the row, and the controller reads from it
 * whether to jump, dodge, go for armed traps or blast on death, and which ailment goes with a hit.
 * A field left out of a row keeps its default, so a row states only what differs from a plain
 * biter. Initializers must follow the order in which EnemyKindRules declares its fields, or the
 * table won't compile.
 */
#include "battle/enemies/logic/enemy_kinds.h"

#include <algorithm>

namespace game {
namespace {

using enum AttackPattern;
using enum SwingStyle;
using K = EnemyKind;

// Shared by rows with quite different patterns, from single bites to lane sweeps, so a new name
// here changes all of them. Kinds with an effect of their own spell it out in their row.
constexpr std::string_view kSpark = "MeleeEnemyAttack";
constexpr std::string_view kRedWave = "SwordWaveRed";
// Every row with the Shot pattern uses one of these two speeds, so changing either retunes several
// kinds at once.
constexpr float kSlowShot = 10;
constexpr float kFastShot = 15;

using enum ShotDebuff;

// Shortens the rows of kinds that shoot; GrayHairstreakButterfly gets by with both defaults, a
// steady style and no gifts. It has no parameter for an on-hit passive, so a shooter that needs
// one is written out in full, as AssassinCaterpillar is. It must stay constexpr because the table
// is, and the shot name has to be a literal or otherwise outlive the table, since only a view of
// it is kept.
constexpr EnemyKindRules Shooter(K kind, std::string_view shot, float speed, SwingStyle style = Steady,
                                 ShotGifts gifts = {}) {
    return {.kind = kind, .pattern = Shot, .style = style, .effect = shot, .shotSpeed = speed, .shot = gifts};
}

// Kinds that are not listed bite, and have no gift.
constexpr EnemyKindRules kRules[] = {
    {.kind = K::TigerBeetle, .pattern = DoubleBite, .multiHit = true, .effect = kSpark},
    {.kind = K::FireAnt, .passive = OnHitPassive::Burn, .passiveShare = 0.5f},
    Shooter(K::Moth, "MothProjectile", kSlowShot, SoundAtSwing, {.debuff = StripBuffs}),
    {.kind = K::Aphid, .style = SoundAtSwing},
    {.kind = K::BigheadAnt, .pattern = ColumnSweep, .style = SoundAtSwing, .effect = kRedWave, .moveClipSpeed = 1.5f},
    {.kind = K::FleaBeetle, .style = SoundAtSwing, .jumps = true},
    {.kind = K::RoveBeetle, .death = DeathPassive::Blast},
    {.kind = K::BlisterBeetle, .passive = OnHitPassive::Stun, .sharesDamage = true},
    {.kind = K::AssassinCaterpillar,
     .pattern = Shot,
     .style = Steady,
     .effect = "AssassinCaterpillarProjectile",
     .shotSpeed = kFastShot,
     .passive = OnHitPassive::Poison,
     .passiveShare = 1},
    {.kind = K::LiLyLeafBeetles,
     .pattern = ColumnSweep,
     .style = Steady,
     .effect = kRedWave,
     .armorBreakKey = K::LiLyLeafBeetles},
    {.kind = K::Tick, .pattern = DoubleBite, .multiHit = true},
    {.kind = K::ColoradoPotatoBeetle,
     .pattern = DoubleBite,
     .multiHit = true,
     .effect = kSpark,
     .logsHits = true,
     .hastensNeighbours = true},
    Shooter(K::RibbonWorm, "RibbonWormProjectile", kFastShot, SoundAtSwing, {.debuff = BreakArmor}),
    {.kind = K::Locust, .jumps = true},
    Shooter(K::GrayHairstreakButterfly, "GrayHairstreakProjectile", kSlowShot),
    {.kind = K::BlackAndRedBlisterBeetle,
     .pattern = ColumnSweep,
     .style = Steady,
     .effect = kRedWave,
     .armorBreakKey = K::LiLyLeafBeetles,
     .sharesDamage = true},
    {.kind = K::CottonwoodBorerBeetle,
     .pattern = ColumnSweep,
     .style = Steady,
     .effect = kSpark,
     .armorBreakKey = K::LiLyLeafBeetles,
     .sharesDamage = true},
    {.kind = K::OilBeetle, .pattern = DoubleBite, .style = Steady, .multiHit = true, .effect = kSpark},
    {.kind = K::FireAntHive, .pattern = Nest},
    {.kind = K::WeaverAntNest, .pattern = Nest},
    {.kind = K::Hornet, .pattern = ColumnSweep, .style = Steady, .effect = "SwordWavePurple"},
    {.kind = K::TarnishedPlantBug, .effect = kSpark, .armorBreakKey = K::TarnishedPlantBug},
    {.kind = K::WaspNest, .pattern = Nest},
    {.kind = K::TermiteMount, .pattern = Nest},
    {.kind = K::TermineSoldier, .passive = OnHitPassive::Burn, .passiveShare = 1.0f / 3},
    {.kind = K::CucumberBeetle, .style = Steady, .attacksReadyTraps = true},
    Shooter(K::LeafRollingWeevils, "LeafRollingWeevilsProjectile", kFastShot, Steady, {.debuff = StripBuffs}),
    {.kind = K::FrogLeggedBeetles,
     .pattern = ColumnSweep,
     .style = Steady,
     .effect = kRedWave,
     .passive = OnHitPassive::Burn,
     .passiveShare = 1.0f / 3,
     .sharesDamage = true},
    {.kind = K::Scorpion, .passive = OnHitPassive::Poison, .passiveShare = 2.0f / 3, .hastensNeighbours = true},
    {.kind = K::CabbageLooper, .style = Steady},
    Shooter(K::FiveSpottedHawkMoth, "FiveSpottedHawkMothProjectile", kSlowShot, Steady,
            {.debuff = StripHeals, .healsFirer = true}),
    {.kind = K::SeedBeetles, .sharesDamage = true},
    {.kind = K::SkipperButterfly,
     .pattern = LaneSweep,
     .style = Steady,
     .multiHit = true,
     .effect = kRedWave,
     .damageDivisor = 3,
     .hastensNeighbours = true,
     .dodges = true},
    {.kind = K::Wasp, .style = Steady, .passive = OnHitPassive::Burn, .passiveShare = 2.0f / 3},
    {.kind = K::SquashVineBorer,
     .pattern = LaneSweep,
     .style = Steady,
     .effect = kRedWave,
     .logsHits = true,
     .death = DeathPassive::Blast},
    Shooter(K::EmeraldAshBorer, "EmeraldAshBorerProjectile", kFastShot, Steady, {.debuff = StripBuffsAndCrack}),
    Shooter(K::MexicanBeanBeetle, "MexicanBeanBeetleProjectile", kFastShot, Steady,
            {.debuff = StripHeals, .bounces = true, .healsFirer = true}),
    {.kind = K::LonghornBeetle,
     .pattern = LaneSweep,
     .style = Steady,
     .effect = "SwordWaveBlue",
     .logsHits = true,
     .sharesDamage = true,
     .death = DeathPassive::Puff},
    {.kind = K::LeafMiningBeetles, .hastensNeighbours = true, .attackAura = true},
    {.kind = K::SnoutBeetles,
     .pattern = LaneSweep,
     .style = Steady,
     .multiHit = true,
     .effect = kSpark,
     .damageDivisor = 3,
     .armorBreakKey = K::SnoutBeetles,
     .logsHits = true},
    {.kind = K::CowKiller,
     .pattern = LaneSweep,
     .style = Steady,
     .effect = kSpark,
     .logsHits = true,
     .death = DeathPassive::Blast},
    Shooter(K::HawkMoth, "HawkmothProjectile", kFastShot, Steady, {.debuff = StripBuffs, .bounces = true}),
    Shooter(K::BroadBodiedLeafBeetles, "BroadBodiedLeafBeetleProjectile", kSlowShot, Steady,
            {.debuff = StripHealsAndStun, .bounces = true, .healsFirer = true}),
    {.kind = K::SpurThroatedGrasshopper, .sharesDamage = true, .death = DeathPassive::Puff},
    {.kind = K::JapaneseBeetle, .hastensNeighbours = true, .attackAura = true},
};

}  // namespace

// Gives a valid reference for any kind, so callers need no check. The search runs from the top,
// which makes the order of rows free, but if a kind were listed twice only its first row would
// count.
const EnemyKindRules& RulesOf(EnemyKind kind) {
    // Static, because a reference to it is handed out and has to outlive the call. All unlisted
    // kinds share it, EnemyKind::None among them, so its kind field holds the default and doesn't
    // tell which kind was asked for.
    static constexpr EnemyKindRules kPlain;
    const auto* found = std::ranges::find(kRules, kind, &EnemyKindRules::kind);
    return found == std::end(kRules) ? kPlain : *found;
}

}  // namespace game
