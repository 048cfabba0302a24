// The kinds of tower, their roles, and the families of kinds that share a rule.
#pragma once

#include "base/fields.h"
#include "base/named_enum.h"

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

constexpr bool IsNestEater(TowerKind kind) {
    using enum TowerKind;
    return IsOneOf(kind, PhoridFly, LeafCuttingAnt, MatabeleAnt, ArmyAnt);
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
