/*
 * Keeps the skill rows of one tower working through the battle, all on the BrekTower handed to it.
 * SetSkillTreeAbilities must come first, then ApplyBonusStatsSkillTreeAbilities, which settles
 * what it can and records the plain damage, attack interval and defence. The passive pass then
 * rolls rows still open and writes the outcomes into the data. Temporary changes to those stats
 * are undone by going back to the recorded value plus what status effects lend.
 */
#include "battle/towers/skills/tower_skill_tree_abilities.h"

#include "base/log.h"
#include "base/random.h"
#include "battle/core/game_play_manager.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/skills/tower_set_up_skills.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/unit/tower_status_effects.h"
#include "core/units/logic/attack_passives.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BrekTowerSkillTreeAbilities);

namespace {

constexpr float kCriticalFactor = 1.5f;
constexpr float kStunOnHitSeconds = 2;
constexpr int kMostDefenseStacks = 5;
constexpr float kDefenseStackSeconds = 5;

bool Chance(float fraction) {
    return base::Random().Value() <= fraction;
}

}  // namespace

BrekTowerController& BrekTowerSkillTreeAbilities::Tower() const {
    return *Get<BrekTowerController>();
}

void BrekTowerSkillTreeAbilities::SetSkillTreeAbilities(std::shared_ptr<BrekTower> data) {
    _data = std::move(data);
    _currentEnemyName.clear();
    _currentAttackSpeed = _data->attackInterval;
    _currentDamagePoint = 0;
    _currentDefensePoint = 0;
    _defenseStacks = 0;
    // A countdown left from earlier use would otherwise reset the defence of the new data.
    _defenseStackEnd.Stop();
}

void BrekTowerSkillTreeAbilities::ApplyBonusStatsSkillTreeAbilities() {
    const auto apply = [this](const auto& row) { return ApplyAtSetUp(*_data, row); };
    _data->skillTreeAttack.ApplyOpenRows(apply);
    _data->skillTreeDefense.ApplyOpenRows(apply);
    _data->skillTreeSupport.ApplyOpenRows(apply);

    // Recorded only now, so the rows just applied are part of the values that later restores go
    // back to. Borrowed bonuses are added separately at each restore.
    _currentAttackSpeed = _data->attackInterval;
    _currentDamagePoint = _data->damagePoint;
    _currentDefensePoint = _data->defensePoint;
}

void BrekTowerSkillTreeAbilities::ApplyGiveCostBackFromSupportSkillTreeAbilities() {
    _data->skillTreeSupport.ApplyOpenRows([this](const TowerSkillTreeSupportConfig& row) {
        // The other rows stay open. This one closes once paid, so a second call gives nothing. A
        // cost of 125 at 0.5 comes to 62.5 and pays the even 62.
        if (row.ability != TowerSkillTreeAbilitySupport::GiveCostBackAfterDeploying) return false;
        BrekGamePlayManager::Instance()->AddPollen(
            base::RoundHalfEven(row.Fraction() * static_cast<float>(_data->cost)));
        return true;
    });
}

void BrekTowerSkillTreeAbilities::RestoreDamagePoint() {
    _data->damagePoint = _currentDamagePoint + Tower().Status().Borrowed().damage;
}

void BrekTowerSkillTreeAbilities::ApplyPassiveSkillTreeAbilities(float damage, const BrekEnemyController* enemy) {
    _data->skillTreeAttack.ApplyOpenRows([&](const auto& row) { return RollAttackRow(row, damage, enemy); });
    _data->skillTreeDefense.ApplyOpenRows([&](const auto& row) { return RollDefenseRow(row); });
    _data->skillTreeSupport.ApplyOpenRows([&](const auto& row) { return RollSupportRow(row, damage); });
}

bool BrekTowerSkillTreeAbilities::RollAttackRow(const TowerSkillTreeAttackConfig& row, float damage,
                                                const BrekEnemyController* enemy) {
    using Ability = TowerSkillTreeAbilityAttack;
    BrekTower& tower = *_data;
    switch (row.ability) {
        case Ability::IncreaseAttackSpeedOnEveryHitOnTheSameEnemy: HastenOnNewEnemy(row.percent, enemy); break;
        case Ability::AddChanceToXDamageWhenAttacking:
            // Zero stands for no critical hit. The row's share and that of the effects form a
            // single roll; a success turns 30 damage into 45.
            tower.newDamagePointAfterXDamageWhenAttacking = Chance(row.Fraction() + CriticalChanceFromEffects())
                                                                ? base::RoundHalfEven(kCriticalFactor * damage)
                                                                : 0;
            break;
        case Ability::AddChanceToSlowEnemyWhenAttacking:
            tower.addChanceToSlowEnemyWhenAttacking = Chance(row.Fraction());
            break;
        case Ability::AddChanceToStunEnemyForXSWhenAttacking:
            tower.addChanceToStunEnemyForXSWhenAttacking = Chance(row.Fraction());
            break;
        case Ability::AddChanceToDealAoeAttack:
            // Keeps the row's share when the roll succeeds and 0 when it fails, not a plain yes or
            // no.
            tower.addChanceToDealAoeAttack = Chance(row.Fraction()) ? row.Fraction() : 0;
            break;
        case Ability::AddToStunOnHit:
            // Set whether or not the roll succeeds, and replaces the stun length taken from a row
            // at set up.
            tower.addChanceToStunEnemyForXSWhenAttackingTimeValue = kStunOnHitSeconds;
            tower.addToStunOnHit = Chance(row.Fraction());
            break;
        case Ability::AddChanceToAdd1MoreProjectile: tower.addMoreProjectileOnAttack = Chance(row.Fraction()); break;
        case Ability::IncreaseXCriticalForNearbyTowers:
        // The only cases here that can close their row; the rest end in false and are rolled again
        // at the next call.
        case Ability::IncreaseFlatDefense: return ApplyBeforeBattle(tower, row);
        case Ability::DealPoisonDamagePerSecondSameEnemyEveryHit:
        case Ability::IncreaseAttackSpeed:
        case Ability::Add1MoreProjectileOnAttack:
        case Ability::AddBlockDamageAttacker: break;
        default: base::LogError("Not apply passive skill attack skill tree");
    }
    return false;
}

bool BrekTowerSkillTreeAbilities::RollDefenseRow(const TowerSkillTreeDefenseConfig& row) {
    using enum TowerSkillTreeAbilityDefense;
    if (BrekTowerOnHitDebuffPolicy::AppliesAtHit(static_cast<int>(row.ability))) return false;
    if (row.ability == AddSteal20PercentHpOnDamage) {
        _data->stealPercentHpOnDamageValue = row.percent;
        return true;
    }
    // Relies on the order of the enum: an ability added inside either range is passed over without
    // a message. The result decides only about the log, not about the row.
    const bool actsElsewhere =
        (row.ability >= InstantReadyWhenDeploying && row.ability <= InstantConsumingAnObstacle) ||
        (row.ability >= EnemyHitWillBeReduceAttackSpeedMelee && row.ability <= ReduceArmorOfTheHitEnemy) ||
        row.ability == AddChanceToStunMeleeAttackerWhenBeingHit;
    if (!actsElsewhere) base::LogError("Not apply passive skill defense skill tree");
    return false;
}

bool BrekTowerSkillTreeAbilities::RollSupportRow(const TowerSkillTreeSupportConfig& row, float damage) {
    using enum TowerSkillTreeAbilitySupport;
    if (row.ability == AddChanceToXDamageWhenAttacking) {
        // The row's share is both the chance and the bonus: at 0.25, about one call in four turns
        // 40 into 50. The support tree runs last, so its result, 0 included, replaces the one from
        // RollAttackRow.
        _data->newDamagePointAfterXDamageWhenAttacking =
            Chance(row.Fraction()) ? base::RoundHalfEven(damage * (1 + row.Fraction())) : 0;
    } else if (row.ability == AddChanceToSpawnAPollenWhenKilledAnEnemy) {
        _data->addChanceToSpawnAPollenWhenKilledAnEnemy = Chance(row.Fraction());
    }
    return false;
}

// Only the first attack on a pest of another kind than the last is followed by a shorter wait.
void BrekTowerSkillTreeAbilities::HastenOnNewEnemy(float percent, const BrekEnemyController* enemy) {
    // Starts from the recorded interval each time, so cuts never pile up. At 25 percent, 2 seconds
    // become 1.5 for a new kind of pest and return to 2 on the next attack on that kind.
    _data->attackInterval = _currentAttackSpeed + Tower().Status().Borrowed().attackInterval;
    if (!enemy || enemy->Data()->enemyName == _currentEnemyName) return;
    _currentEnemyName = enemy->Data()->enemyName;
    _data->attackInterval -= _data->attackInterval * percent / 100;
}

float BrekTowerSkillTreeAbilities::CriticalChanceFromEffects() const {
    float chance = 0;
    for (const auto& effect : Tower().Effects()->GetEffectsByType<IncreaseCriticalHit>())
        chance += effect->Percent / 100;
    return chance;
}

void BrekTowerSkillTreeAbilities::ApplyPassiveSkillTreeMedicineSupportAbilities() {
    _data->skillTreeSupport.ApplyOpenRows([&tower = *_data](const TowerSkillTreeSupportConfig& row) {
        using enum TowerSkillTreeAbilitySupport;
        switch (row.ability) {
            // Added to the running value, so the row must close or each call would widen the area
            // again.
            case AddSquareAoeDamageWhenUsingPowerUpMedicine1x1AoeDamage: tower.attackRangeAoe += row.value; return true;
            case IncreaseDurationWhenUsingPowerUpMedicine:
                tower.increaseDurationWhenUsingPowerUpMedicine = true;
                tower.addDurationWhenUsingPowerUpMedicineValue += row.value;
                return true;
            case Increase2SMedicineDurationWhenUsingPowerUpMedicine:
                tower.increase2SMedicineDurationWhenUsingPowerUpMedicine = true;
                return false;
            default: base::LogError("Not apply passive skill support skill tree"); return false;
        }
    });
}

void BrekTowerSkillTreeAbilities::ApplyIncreaseDefenseOnHitStacksUp5Times(const Action& onStacked,
                                                                          const Action& onStripped) {
    if (!_data->increaseDefenseOnHitStacksUp5Times) return;
    // Looks through all rows, not just the open ones, because set up has already closed this one.
    for (const auto& row : _data->skillTreeDefense.abilities) {
        if (!row.isUnlocked || row.ability != TowerSkillTreeAbilityDefense::IncreaseDefenseOnHitStacksUp5Times)
            continue;
        // Each hit stops the old countdown first, so the stacks end 5 seconds after the last hit,
        // not the first.
        _defenseStackEnd.Stop();
        if (!_data->isRemovingAllBuff) {
            StackDefense(row.percent, onStacked);
            continue;
        }
        _defenseStacks = 0;
        if (onStripped) onStripped();
    }
}

void BrekTowerSkillTreeAbilities::StackDefense(float percent, const Action& onStacked) {
    // Each step works on the raised value, so 100 at 10 percent becomes 110, then 121. From the
    // sixth hit the defence stays put and only the countdown starts over.
    if (++_defenseStacks <= kMostDefenseStacks) {
        _data->defensePoint += _data->defensePoint * percent / 100;
        if (onStacked) onStacked();
    }
    _defenseStackEnd = Run([this]() -> engine::Routine {
        co_await engine::GameSeconds(kDefenseStackSeconds);
        DropDefenseStacks();
    });
}

void BrekTowerSkillTreeAbilities::DropDefenseStacks() {
    _defenseStacks = 0;
    // All stacks go at once, back to the recorded defence plus what is borrowed now.
    _data->defensePoint = _currentDefensePoint + Tower().Status().Borrowed().defense;
}

void BrekTowerSkillTreeAbilities::AddChanceToBlockDame(const Action& onBlocked) {
    if (!_data->addChanceToBlockDame) return;
    // Rolled anew at each call, so the flag speaks for the latest one only.
    _data->addBlockDamageAttacker = Chance(_data->addChanceToBlockDamePercent / 100);
    if (_data->addBlockDamageAttacker && onBlocked) onBlocked();
}

}  // namespace game
