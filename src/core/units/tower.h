// The data of one kind of tower (content/units/towers). The unit configuration keeps a copy brought to the player's
// level and skills, and every deployed tower takes a copy of that, which is its live state: wounds, buffs and
// abilities change the numbers in place.
//
// Times are seconds, distances are cells, and percentages run from 0 to 100.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants.h"
#include "core/units/boss.h"
#include "core/units/enemy.h"
#include "core/units/skill_tree.h"
#include "core/units/tower_kind.h"
#include "core/units/tower_skill_fields.h"

namespace game {

class BrekFirstHitLatch;
struct SkillTreeInfo;

class BrekTower : public TowerSkillFields {
public:
    static constexpr int kNoEffect = -1;

    // As authored. Both throw engine::ContentError.
    static std::shared_ptr<BrekTower> Load(std::string_view towerCode);
    static std::vector<std::shared_ptr<BrekTower>> LoadAll();  // the predator plant and the rent towers too

    // A copy whose base values are this one's present ones.
    std::shared_ptr<BrekTower> Copy() const;

    // ---- Identity ----
    std::string towerName;    // of the deployed unit's node
    std::string towerNameUI;  // in English; the translated texts are named by ConfigTowerInfo
    std::string towerCode;
    std::string description;
    TowerTypeAnimationEspecial type = TowerTypeAnimationEspecial::None;
    TowerAttackType attackType = TowerAttackType::Melee;
    BrekConstant::TowerType towerType = BrekConstant::TowerType::None;
    TowerAttributes attributes;

    // ---- Stats ----
    int level = 0;
    int skillTreeLevel = 0;
    int cost = 0;  // pollen
    float hp = 0;
    float damagePoint = 0;
    float defensePoint = 0;
    float rechargeTime = 0;   // of its slot in the top bar
    float readyInterval = 0;  // from deployment until it looks for pests, or until a trap is armed
    float attackInterval = 0;
    float attackRange = 0;
    float ultimateTime = 0;
    float ultimateDamageCoefficient = 0;
    float consumingTime = 0;     // to eat a nest
    float boostCoefficient = 0;  // the fraction that a one-battle boost adds
    float flatHealPerAction = 0;
    int pollenNumber = 0;
    int percentDodgeAnAttack = 0;
    int percentUltimateDodgeAnAttack = 0;
    int percentRestoreHpDodgeAnAttack = 0;
    int percentSlowEnemyAttackSpeed = 0;
    int percentStealHpByDamage = 0;

    // ---- The base values: the stats as they were when it was loaded or copied ----
    float cachedHP = 0;
    float cachedDamagePoint = 0;
    float cachedDefense = 0;
    int cachedCost = 0;
    float cachedRechargeTime = 0;
    float cachedAttackInterval = 0;
    float cachedAttackRange = 0;

    // ---- Looks ----
    float scale = 0;
    float skeletonScale = 1;
    float healthBarPositionY = 0;  // in the unit's own space
    std::string avatar;            // pictures
    std::string fullAvatar;
    std::string skeletonDataAsset;  // rigs
    std::string skeletonUltimateAsset;
    bool mainMaterialHitEffect = true;  // it flashes when hit and dissolves when removed
    int explosionPrefabID = kNoEffect;  // the pool's effect ids
    int reflectPrefabID = kNoEffect;
    int vfxPasiveID = kNoEffect;

    // ---- Sounds ----
    std::string sfxSpawnPollen;
    std::string sfxAttack;
    std::string sfxAttackImpact;  // also when the tower is hit
    std::string sfxUltimate;
    std::string sfxUltimateImpact;
    std::string sfxDead;
    std::string sfxPredatorBite;
    std::string sfxPredatorStepRun;
    std::string sfxPredatorTransform;

    // ---- Skills ----
    TowerSkillTreeAttack skillTreeAttack;
    TowerSkillTreeDefense skillTreeDefense;
    TowerSkillTreeSupport skillTreeSupport;
    TowerSkillTreeVFX skillTreeVFX;

    bool isRemovingAllBuff = false;  // while the effect of that name lasts
    bool isRemovingAllDebuff = false;

    FIELDS(towerName, towerNameUI, towerCode, description, type, attackType, towerType, attributes, cost, hp,
           damagePoint, defensePoint, rechargeTime, readyInterval, attackInterval, attackRange, ultimateTime,
           ultimateDamageCoefficient, consumingTime, boostCoefficient, flatHealPerAction, pollenNumber,
           percentDodgeAnAttack, percentUltimateDodgeAnAttack, percentRestoreHpDodgeAnAttack,
           percentSlowEnemyAttackSpeed, percentStealHpByDamage, attackRangeAoe, reflectDamageToMeleeAttacker,
           reduceEnemyAttackSpeedMeleePercent, scale, skeletonScale, healthBarPositionY, avatar, fullAvatar,
           skeletonDataAsset, skeletonUltimateAsset, mainMaterialHitEffect, explosionPrefabID, reflectPrefabID,
           vfxPasiveID, sfxSpawnPollen, sfxAttack, sfxAttackImpact, sfxUltimate, sfxUltimateImpact, sfxDead,
           sfxPredatorBite, sfxPredatorStepRun, sfxPredatorTransform,
           base::As("skillTreeAttack", skillTreeAttack.abilities),
           base::As("skillTreeDefense", skillTreeDefense.abilities),
           base::As("skillTreeSupport", skillTreeSupport.abilities), base::As("skillTreeVFX", skillTreeVFX.VFXConfigs));

    // ---- Bringing it to the player's progress ----
    void UpdateLevel(int newLevel);
    int GetSkillTreeLevel() const;
    bool SyncSkillTreeUnlockState(const std::optional<SkillTreeInfo>& info);  // false, changing nothing, without one
    void ApplyBonusStatsSkillTreeAttack();
    void ApplyBonusStatsSkillTreeDefense();
    void ApplyBonusStatsSkillTreeSupport();
    // Works the seven base stats out afresh from the level and the unlocked rows. It has the last word on them.
    void RecomputeDisplayStats();

    // ---- Questions ----
    bool IsActiveSkillTreeAttack(TowerSkillTreeAbilityAttack id) const { return skillTreeAttack.IsActive(id); }
    bool IsActiveSkillTreeDefense(TowerSkillTreeAbilityDefense id) const { return skillTreeDefense.IsActive(id); }
    bool IsActiveSkillTreeSupport(TowerSkillTreeAbilitySupport id) const { return skillTreeSupport.IsActive(id); }
    const TowerSkillTreeAttackConfig* GetSkillTreeAttackConfig(TowerSkillTreeAbilityAttack id) const {
        return skillTreeAttack.Find(id);
    }
    const TowerSkillTreeDefenseConfig* GetSkillTreeDefenseConfig(TowerSkillTreeAbilityDefense id) const {
        return skillTreeDefense.Find(id);
    }
    const TowerSkillTreeSupportConfig* GetSkillTreeSupportConfig(TowerSkillTreeAbilitySupport id) const {
        return skillTreeSupport.Find(id);
    }
    int GetDamagePercentOfEnemyArmorType(EnemyAttributes::ArmorTypes armor) const;
    int GetDamagePercentOfBossArmorType(BossAttributes::ArmorTypes armor) const;

    // Remembers which pests have had the slow of its first hit.
    BrekFirstHitLatch& FirstHitSlowLatch();
    void ResetOnHitLatches();

private:
    void CacheBaseValues();

    std::shared_ptr<BrekFirstHitLatch> _firstHitSlowLatch;
};

}  // namespace game
