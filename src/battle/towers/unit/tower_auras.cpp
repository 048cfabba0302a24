/*
 * Gives a tower its own regeneration and spreads its skills over the neighbouring towers, one beat
 * per call. Two kinds of aura go out. Growths write straight into a neighbour's stats and keep no
 * record to undo them, so they pile up from beat to beat. Blessings go through TakeEffect as timed
 * effects, which the neighbour's status effects lend to its stats and take back on expiry.
 */
#include "battle/towers/unit/tower_auras.h"

#include "battle/core/game_play_manager.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/towers/tower_controller.h"

namespace game {

namespace {

// Longer than the one-second beat too, so the regeneration is still running when the next beat
// renews it.
constexpr float kRegenerationSeconds = 1.25f;
constexpr float kAuraSeconds = 1.5f;  // longer than the beat, so that an aura is renewed before it lapses

// An aura that adds to a stat at every beat, for good.
struct Growth {
    bool TowerSkillFields::* enabled;
    float TowerSkillFields::* amount;
    float BrekTower::* stat;
    EffectType icon;
};

constexpr std::array kGrowths{
    Growth{&BrekTower::increaseXRestoreHpForNearbyTowers, &BrekTower::increaseXRestoreHpForNearbyTowersValue,
           &BrekTower::hp, EffectType::IncreaseHP},
    Growth{&BrekTower::increaseXArmorForNearbyTowers, &BrekTower::increaseXArmorForNearbyTowersValue,
           &BrekTower::defensePoint, EffectType::IncreaseDefense},
    Growth{&BrekTower::increaseXCriticalForNearbyTowers, &BrekTower::increaseXCriticalForNearbyTowersValue,
           &BrekTower::damagePoint, EffectType::CriticalHit},
    Growth{&BrekTower::increaseXAttackForNearbyTowers, &BrekTower::increaseXAttackForNearbyTowersValue,
           &BrekTower::damagePoint, EffectType::IncreaseDamage},
};

void Grow(BrekTowerController& source, BrekTowerController& tower) {
    const BrekTower& skills = *source.Data();
    for (const Growth& growth : kGrowths) {
        if (!(skills.*growth.enabled)) continue;
        // Rounds halves to the even whole number: an amount of 2.5 adds 2 a beat, 3.5 adds 4, and
        // 0.5 adds nothing.
        tower.Data()->*growth.stat += static_cast<float>(base::RoundHalfEven(skills.*growth.amount));
        tower.BuffIcons()->AddIndependenceBuffIcon(growth.icon, static_cast<int>(source.GetNode()->Id()), false, true);
    }
}

template <class Effect>
void Bless(BrekTowerController& tower, bool enabled, float percent, const BrekTower& source) {
    // The percentage is of the neighbour's base stat: 20 with IncreaseDefense lends 10 to a tower
    // whose cached defence is 50, until the effect expires.
    if (enabled) tower.TakeEffect(MakeEffect<Effect>(kAuraSeconds, percent, source.towerCode));
}

}  // namespace

void SpreadAuras(BrekTowerController& source) {
    const BrekTower& data = *source.Data();
    if (data.addXHpRegenPerSecond && data.hp < source.HpDefault && !data.isRemovingAllBuff) {
        source.TakeEffect(MakeEffect<Heal>(kRegenerationSeconds, data.addHpPerSecond, data.towerCode));
    }
    if (data.increaseAttackSpeedSelf) {
        constexpr EffectType kHaste = EffectType::IncreaseAttackSpeed;
        source.BuffIcons()->AddIndependenceBuffIcon(kHaste, static_cast<int>(kHaste), false, true);
    }

    for (const Ref<BrekTowerController>& tower : BrekGamePlayManager::Instance()->GetFourTowersNearBy(&source)) {
        // An entry may be null, and a tower in the list may already be dead.
        if (!tower || tower->IsDead()) continue;
        Grow(source, *tower);
        Bless<IncreaseAttackSpeed>(*tower, data.increaseAttackSpeedSelf4Towers,
                                   data.increaseAttackSpeedSelf4TowersToValue, data);
        Bless<IncreaseAttackByPercent>(*tower, data.increaseDamageSelfAnd4TowerNextTo,
                                       data.increaseDamageSelfAnd4TowerNextToValue, data);
        Bless<IncreaseMaxHP>(*tower, data.increaseHpSelfAnd4TowerNextTo, data.increaseHpSelfAnd4TowerNextToValue, data);
        Bless<IncreaseDefense>(*tower, data.increaseDefenseSelfAnd4TowerNextTo,
                               data.increaseDefenseSelfAnd4TowerNextToValue, data);
    }
}

}  // namespace game
