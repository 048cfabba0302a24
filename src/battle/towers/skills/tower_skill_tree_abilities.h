// A tower's skill tree at work in battle. At set-up, at each attack, each ultimate and each hit taken it goes through
// the rows that are still open and writes what they come to into the tower's own data, for the others to read.
#pragma once

#include <memory>
#include <string>

#include "core/units/tower.h"
#include "engine/scene/component.h"

namespace game {

class BrekEnemyController;
class BrekTowerController;

class BrekTowerSkillTreeAbilities : public engine::Component {
public:
    void SetSkillTreeAbilities(std::shared_ptr<BrekTower> data);
    void ApplyBonusStatsSkillTreeAbilities();  // once; it also takes the snapshots that the stats return to
    void ApplyGiveCostBackFromSupportSkillTreeAbilities();

    void ApplyPassiveSkillTreeAbilities(float damage, const BrekEnemyController* enemy);  // at each attack
    void ApplyPassiveSkillTreeMedicineSupportAbilities();                                 // at each ultimate

    // At each hit taken.
    void ApplyIncreaseDefenseOnHitStacksUp5Times(const Action& onStacked = {}, const Action& onStripped = {});
    void AddChanceToBlockDame(const Action& onBlocked = {});

    // Puts the attack back to its snapshot, keeping what running effects add.
    void RestoreDamagePoint();

private:
    bool RollAttackRow(const TowerSkillTreeAttackConfig& row, float damage, const BrekEnemyController* enemy);
    bool RollDefenseRow(const TowerSkillTreeDefenseConfig& row);
    bool RollSupportRow(const TowerSkillTreeSupportConfig& row, float damage);
    void HastenOnNewEnemy(float percent, const BrekEnemyController* enemy);
    float CriticalChanceFromEffects() const;
    void StackDefense(float percent, const Action& onStacked);
    void DropDefenseStacks();
    BrekTowerController& Tower() const;

    std::shared_ptr<BrekTower> _data;
    std::string _currentEnemyName;
    float _currentAttackSpeed = 0;
    float _currentDamagePoint = 0;
    float _currentDefensePoint = 0;
    int _defenseStacks = 0;
    engine::Job _defenseStackEnd;
};

}  // namespace game
