// The kinds of tower, their roles, and the families of kinds that share a rule.
#pragma once

#include <algorithm>
#include <iterator>

#include "base/fields.h"
#include "base/named_enum.h"
#include "core/units/enemy_kind.h"

namespace game {

NAMED_ENUM(TowerTypeAnimationEspecial, None, Caterpillar, ButterflyMilkweed, Mantis, PillBug, LadyBug, DragonFly,
           ShieldBug, Pupa, PhoridFly, ClickBeetle, PredatorPlant, GroundBeetle, DungBeetle, ButterflyMilkweedx2,
           LeafCuttingAnt, MinutePirateBugs, Butterfly, StagBeetle, ExplodingBee, MatabeleAntNurse, CricketSinger,
           SpiderWeaver, BeeNurse, BeetleTrumpeter, StinkbugChemist, DragonflyPriest, MantisDancer, MothAlchemist,
           AphidMidge, Earthworm, MealybugDestroyer, Antlion, WhiteMilkweed, MatabeleAnt, BraconidWasps, GreenLacewing,
           TansyBeetle, AssassinBug, EuropeanEarwig, SoldierBeetles, LeafMimic, PurpleMilkweed, ArmyAnt, RobberFlies,
           MothLacewings, Bumblebee, CicadasDrummer, HairyCaterpillar, LadybugDoctor);
using TowerKind = TowerTypeAnimationEspecial;

NAMED_ENUM(TowerAttackType, Melee, Counter, Range, Resource, Tank, Trap, ObstacleConsumer, Special, Buffer, DeBuffer);

struct TowerAttributes {
    NESTED_ENUM(DamageTypes, None, Normal, Heavy, Magic, Pure);
    NESTED_ENUM(ArmorTypes, None, Light, Medium, Heavy, Pure);
    NESTED_ENUM(DamageAffects, None, Single, AOE);

    DamageTypes damageType = DamageTypes::Normal;
    ArmorTypes armorType = ArmorTypes::Light;
    DamageAffects damageAffect = DamageAffects::Single;
    FIELDS(damageType, armorType, damageAffect);
};

template <class... Kinds>
constexpr bool IsOneOf(TowerKind kind, Kinds... kinds) {
    return ((kind == kinds) || ...);
}

// The kinds that are put on a nest and eat it: the nest each eats, and what the player is told when one is dropped
// where it cannot go.
struct NestDiet {
    TowerKind eater;
    EnemyTypeAnimationEspecial nest;
    const char* cantDeployKey;
};

inline constexpr NestDiet kNestDiets[] = {
    {TowerKind::PhoridFly, EnemyTypeAnimationEspecial::FireAntHive, "DRILLPHOR_CANT_DEPLOY_THERE"},
    {TowerKind::LeafCuttingAnt, EnemyTypeAnimationEspecial::WeaverAntNest, "HANOKARI_CANT_DEPLOY_THERE"},
    {TowerKind::MatabeleAnt, EnemyTypeAnimationEspecial::TermiteMount, "CLOVECRUSH_CANT_DEPLOY_THERE"},
    {TowerKind::ArmyAnt, EnemyTypeAnimationEspecial::WaspNest, "LEMONAID_CANT_DEPLOY_THERE"},
};

// Null for a kind that eats no nest.
constexpr const NestDiet* NestDietOf(TowerKind kind) {
    const auto* row = std::ranges::find(kNestDiets, kind, &NestDiet::eater);
    return row == std::end(kNestDiets) ? nullptr : row;
}

constexpr bool IsNestEater(TowerKind kind) {
    return NestDietOf(kind) != nullptr;
}

constexpr bool IsMilkweed(TowerKind kind) {
    using enum TowerKind;
    return IsOneOf(kind, ButterflyMilkweed, ButterflyMilkweedx2, WhiteMilkweed, PurpleMilkweed);
}

// The milkweeds that the tutorials teach with.
constexpr bool IsPollenizer(TowerKind kind) {
    return IsOneOf(kind, TowerKind::ButterflyMilkweed, TowerKind::ButterflyMilkweedx2);
}

constexpr bool IsTrap(TowerKind kind) {
    using enum TowerKind;
    return IsOneOf(kind, ClickBeetle, ExplodingBee, Antlion, LeafMimic);
}

constexpr bool IsTank(TowerKind kind) {
    using enum TowerKind;
    return IsOneOf(kind, PillBug, ShieldBug, Pupa, MealybugDestroyer, TansyBeetle, Bumblebee);
}

// Pests walk over nest eaters and over the traps that hide; the exploding bee stands in their way.
constexpr bool BlocksEnemies(TowerKind kind) {
    return !IsNestEater(kind) && (!IsTrap(kind) || kind == TowerKind::ExplodingBee);
}

}  // namespace game
