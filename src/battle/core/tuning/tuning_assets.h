// The tuning files as they are written; the rules' own records say what each number means. An empty list leaves the
// rules' list in place, except a list of exclusions, which always replaces theirs.
#pragma once

#include <set>

#include "base/fields.h"
#include "battle/core/logic/difficulty/dda_tuning.h"
#include "battle/core/logic/difficulty/elite_drop.h"
#include "battle/core/logic/difficulty/elite_tuning.h"
#include "battle/core/logic/feedback/combat_popups.h"
#include "offline/logic/elite_bounty.h"

namespace game {

struct EliteAffixStatsMirror : EliteAffixStats {
    FIELDS(base::As("hpMult", HpMult), base::As("hpMultCap", HpMultCap), base::As("dmgMult", DmgMult),
           base::As("dmgMultCap", DmgMultCap), base::As("speedMult", SpeedMult), base::As("speedMultCap", SpeedMultCap),
           base::As("attackIntervalMult", AttackIntervalMult), base::As("attackAnimSpeedMult", AttackAnimSpeedMult),
           base::As("skeletonSpeedMult", SkeletonSpeedMult), base::As("scaleMult", ScaleMult));
};

struct DdaConfig {
    template <class T>
    static std::vector<T> AsList(const std::set<T>& set) {
        return {set.begin(), set.end()};
    }

    float cLevel = DdaTuning().CLevel;
    float cAttack = DdaTuning().CAttack;
    float cDefense = DdaTuning().CDefense;
    float cSupport = DdaTuning().CSupport;
    float cPredator = DdaTuning().CPredator;
    float cPowerupSkill = DdaTuning().CPowerupSkill;
    // A new file starts with the rules' own exclusions: one that leaves them out keeps them.
    std::vector<std::string> excludedTowerCodes = AsList(DdaTuning().ExcludedTowerCodes);
    std::vector<int> excludedTowerAttackTypes = AsList(DdaTuning().ExcludedTowerAttackTypes);
    std::vector<int> excludedLevels = AsList(DdaTuning().ExcludedLevels);
    std::vector<bool> predatorAppliesByMode;
    std::vector<bool> powerupSkillAppliesByMode;
    float budgetBase = DdaTuning().BudgetBase;
    std::vector<float> budgetBasePerMode;
    float baselineBandMultiplier = DdaTuning().BaselineBandMultiplier;
    int baselineBandCeiling = DdaTuning().BaselineBandCeiling;
    int firstBandLevel = DdaTuning().FirstBandLevel;
    int bandWidth = DdaTuning().BandWidth;
    std::vector<float> bandMultipliers;
    float ratioStep1Threshold = DdaTuning().RatioStep1Threshold;
    float ratioStep2Threshold = DdaTuning().RatioStep2Threshold;
    std::vector<float> hpPercentByStep;
    int stepCap = DdaTuning().StepCap;
    int smoothingWaves = DdaTuning().SmoothingWaves;
    FIELDS(cLevel, cAttack, cDefense, cSupport, cPredator, cPowerupSkill, excludedTowerCodes, excludedTowerAttackTypes,
           excludedLevels, predatorAppliesByMode, powerupSkillAppliesByMode, budgetBase, budgetBasePerMode,
           baselineBandMultiplier, baselineBandCeiling, firstBandLevel, bandWidth, bandMultipliers, ratioStep1Threshold,
           ratioStep2Threshold, hpPercentByStep, stepCap, smoothingWaves);

    void Apply(DdaTuning& tuning) const;
};

struct EliteConfig {
    int baselineBandCeiling = EliteTuning().BaselineBandCeiling;
    int firstBandLevel = EliteTuning().FirstBandLevel;
    int bandWidth = EliteTuning().BandWidth;
    int startLevel = EliteTuning().StartLevel;
    float baselineBandChance = EliteTuning().BaselineBandChance;
    std::vector<float> chanceByBand;
    float chanceCap = EliteTuning().ChanceCap;
    std::vector<int> bossLevels;
    float bossLevelEliteChance = EliteTuning().BossLevelEliteChance;
    int baselineMaxConcurrent = EliteTuning().BaselineMaxConcurrent;
    std::vector<int> maxConcurrentByBand;
    float hpMult = EliteTuning().HpMult;
    float hpMultCap = EliteTuning().HpMultCap;
    float dmgMult = EliteTuning().DmgMult;
    float dmgMultCap = EliteTuning().DmgMultCap;
    float speedMult = EliteTuning().SpeedMult;
    float speedMultCap = EliteTuning().SpeedMultCap;
    float scaleMult = EliteTuning().ScaleMult;
    int sortingOrderBoost = EliteTuning().SortingOrderBoost;
    float skeletonSpeedMult = EliteTuning().SkeletonSpeedMult;
    float spawnShakeDuration = EliteTuning().SpawnShakeDuration;
    float spawnShakeStrength = EliteTuning().SpawnShakeStrength;
    float spawnFlashIntensity = EliteTuning().SpawnFlashIntensity;
    float spawnFlashDuration = EliteTuning().SpawnFlashDuration;
    float deathShakeDuration = EliteTuning().DeathShakeDuration;
    float deathShakeStrength = EliteTuning().DeathShakeStrength;
    float deathHitStopDuration = EliteTuning().DeathHitStopDuration;
    float deathHitStopScale = EliteTuning().DeathHitStopScale;
    float eliteSpawnX = EliteTuning().EliteSpawnX;
    float eliteAttackIntervalMult = EliteTuning().EliteAttackIntervalMult;
    float eliteAttackAnimSpeedMult = EliteTuning().EliteAttackAnimSpeedMult;
    float eliteHealthBarYOffset = EliteTuning().EliteHealthBarYOffset;
    float healthBarScalePivotY = EliteTuning().HealthBarScalePivotY;
    float healthBarBodyScaleFollow = EliteTuning().HealthBarBodyScaleFollow;
    std::vector<std::string> speedBuffExcludedEnemyCodes;
    int speedBuffEarlyBandCeiling = EliteTuning().SpeedBuffEarlyBandCeiling;
    std::vector<EliteAffixStatsMirror> affixStats;
    std::vector<float> affixWeights;
    bool swiftIgnoresSlow = EliteTuning().SwiftIgnoresSlow;
    bool rangedElitesBerserkerOnly = EliteTuning().RangedElitesBerserkerOnly;
    bool rangedElitesKeepScale = EliteTuning().RangedElitesKeepScale;
    std::string spawnSfx;          // may be empty
    std::string eliteBadgeSprite;  // may be empty
    bool bountyEnabled = EliteBountyTuning().Enabled;
    float bountyDropChance = EliteBountyTuning().DropChance;
    float bountyFlowerShare = EliteBountyTuning().FlowerShare;
    int bountyFlowerAmount = EliteBountyTuning().FlowerAmount;
    bool dropEnabled = EliteDropTuning().Enabled;
    float dropSizeMultiplier = EliteDropTuning().SizeMultiplier;
    float dropLifetimeSeconds = EliteDropTuning().LifetimeSeconds;
    float dropFlashAtSeconds = EliteDropTuning().FlashAtSeconds;
    float dropScatterRadius = EliteDropTuning().ScatterRadius;
    float dropEdgeMargin = EliteDropTuning().EdgeMargin;
    bool dropExpiryGrantsBounty = EliteDropTuning().ExpiryGrantsBounty;
    float dropTossHeight = EliteDropTuning().TossHeight;
    float dropTossUpSeconds = EliteDropTuning().TossUpSeconds;
    float dropTossFallSeconds = EliteDropTuning().TossFallSeconds;
    bool dropIdlePulseEnabled = EliteDropTuning().IdlePulseEnabled;
    float dropIdlePulseAmplitude = EliteDropTuning().IdlePulseAmplitude;
    float dropIdlePulseHalfCycleSeconds = EliteDropTuning().IdlePulseHalfCycleSeconds;
    FIELDS(baselineBandCeiling, firstBandLevel, bandWidth, startLevel, baselineBandChance, chanceByBand, chanceCap,
           bossLevels, bossLevelEliteChance, baselineMaxConcurrent, maxConcurrentByBand, hpMult, hpMultCap, dmgMult,
           dmgMultCap, speedMult, speedMultCap, scaleMult, sortingOrderBoost, skeletonSpeedMult, spawnShakeDuration,
           spawnShakeStrength, spawnFlashIntensity, spawnFlashDuration, deathShakeDuration, deathShakeStrength,
           deathHitStopDuration, deathHitStopScale, eliteSpawnX, eliteAttackIntervalMult, eliteAttackAnimSpeedMult,
           eliteHealthBarYOffset, healthBarScalePivotY, healthBarBodyScaleFollow, speedBuffExcludedEnemyCodes,
           speedBuffEarlyBandCeiling, affixStats, affixWeights, swiftIgnoresSlow, rangedElitesBerserkerOnly,
           rangedElitesKeepScale, spawnSfx, eliteBadgeSprite, bountyEnabled, bountyDropChance, bountyFlowerShare,
           bountyFlowerAmount, dropEnabled, dropSizeMultiplier, dropLifetimeSeconds, dropFlashAtSeconds,
           dropScatterRadius, dropEdgeMargin, dropExpiryGrantsBounty, dropTossHeight, dropTossUpSeconds,
           dropTossFallSeconds, dropIdlePulseEnabled, dropIdlePulseAmplitude, dropIdlePulseHalfCycleSeconds);

    void Apply(EliteTuning& tuning) const;
    void ApplyBounty(EliteBountyTuning& tuning) const;
    void ApplyDrop(EliteDropTuning& tuning) const;
};

struct CombatPopupConfig {
    float damageNumberIntervalSeconds = CombatPopupTuning().DamageNumberIntervalSeconds;
    float criticalPopupIntervalSeconds = CombatPopupTuning().CriticalPopupIntervalSeconds;
    float evadePopupIntervalSeconds = CombatPopupTuning().EvadePopupIntervalSeconds;
    float bossCriticalPopupIntervalSeconds = CombatPopupTuning().BossCriticalPopupIntervalSeconds;
    int pendingHitCapacity = CombatPopupTuning().PendingHitCapacity;
    float popupLifetimeSeconds = CombatPopupTuning().PopupLifetimeSeconds;
    bool popupUsesUnscaledTime = CombatPopupTuning().PopupUsesUnscaledTime;
    bool compensateLifetimeForGameSpeed = CombatPopupTuning().CompensateLifetimeForGameSpeed;
    float combatIconOpacity = CombatPopupTuning().CombatIconOpacity;
    FIELDS(damageNumberIntervalSeconds, criticalPopupIntervalSeconds, evadePopupIntervalSeconds,
           bossCriticalPopupIntervalSeconds, pendingHitCapacity, popupLifetimeSeconds, popupUsesUnscaledTime,
           compensateLifetimeForGameSpeed, combatIconOpacity);

    void Apply(CombatPopupTuning& tuning) const;
};

}  // namespace game
