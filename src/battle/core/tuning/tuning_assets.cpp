#include "battle/core/tuning/tuning_assets.h"

namespace game {

void DdaConfig::Apply(DdaTuning& tuning) const {
    tuning.CLevel = cLevel;
    tuning.CAttack = cAttack;
    tuning.CDefense = cDefense;
    tuning.CSupport = cSupport;
    tuning.CPredator = cPredator;
    tuning.CPowerupSkill = cPowerupSkill;
    tuning.ExcludedTowerCodes = {excludedTowerCodes.begin(), excludedTowerCodes.end()};
    tuning.ExcludedTowerCodes.erase("");
    tuning.ExcludedTowerAttackTypes = {excludedTowerAttackTypes.begin(), excludedTowerAttackTypes.end()};
    tuning.ExcludedLevels = {excludedLevels.begin(), excludedLevels.end()};
    if (!predatorAppliesByMode.empty()) tuning.PredatorAppliesByMode = predatorAppliesByMode;
    if (!powerupSkillAppliesByMode.empty()) tuning.PowerupSkillAppliesByMode = powerupSkillAppliesByMode;
    tuning.BudgetBase = budgetBase;
    if (!budgetBasePerMode.empty()) tuning.BudgetBasePerMode = budgetBasePerMode;
    tuning.BaselineBandMultiplier = baselineBandMultiplier;
    tuning.BaselineBandCeiling = baselineBandCeiling;
    tuning.FirstBandLevel = firstBandLevel;
    tuning.BandWidth = bandWidth;
    if (!bandMultipliers.empty()) tuning.BandMultipliers = bandMultipliers;
    tuning.RatioStep1Threshold = ratioStep1Threshold;
    tuning.RatioStep2Threshold = ratioStep2Threshold;
    if (!hpPercentByStep.empty()) tuning.HpPercentByStep = hpPercentByStep;
    tuning.StepCap = stepCap;
    tuning.SmoothingWaves = smoothingWaves;
}

void EliteConfig::Apply(EliteTuning& tuning) const {
    tuning.BaselineBandCeiling = baselineBandCeiling;
    tuning.FirstBandLevel = firstBandLevel;
    tuning.BandWidth = bandWidth;
    tuning.StartLevel = startLevel;
    tuning.BaselineBandChance = baselineBandChance;
    if (!chanceByBand.empty()) tuning.ChanceByBand = chanceByBand;
    tuning.ChanceCap = chanceCap;
    if (!bossLevels.empty()) tuning.BossLevels = bossLevels;
    tuning.BossLevelEliteChance = bossLevelEliteChance;
    tuning.BaselineMaxConcurrent = baselineMaxConcurrent;
    if (!maxConcurrentByBand.empty()) tuning.MaxConcurrentByBand = maxConcurrentByBand;
    tuning.HpMult = hpMult;
    tuning.HpMultCap = hpMultCap;
    tuning.DmgMult = dmgMult;
    tuning.DmgMultCap = dmgMultCap;
    tuning.SpeedMult = speedMult;
    tuning.SpeedMultCap = speedMultCap;
    tuning.ScaleMult = scaleMult;
    tuning.SortingOrderBoost = sortingOrderBoost;
    tuning.SkeletonSpeedMult = skeletonSpeedMult;
    tuning.SpawnShakeDuration = spawnShakeDuration;
    tuning.SpawnShakeStrength = spawnShakeStrength;
    tuning.SpawnFlashIntensity = spawnFlashIntensity;
    tuning.SpawnFlashDuration = spawnFlashDuration;
    tuning.DeathShakeDuration = deathShakeDuration;
    tuning.DeathShakeStrength = deathShakeStrength;
    tuning.DeathHitStopDuration = deathHitStopDuration;
    tuning.DeathHitStopScale = deathHitStopScale;
    tuning.EliteSpawnX = eliteSpawnX;
    tuning.EliteAttackIntervalMult = eliteAttackIntervalMult;
    tuning.EliteAttackAnimSpeedMult = eliteAttackAnimSpeedMult;
    tuning.EliteHealthBarYOffset = eliteHealthBarYOffset;
    tuning.HealthBarScalePivotY = healthBarScalePivotY;
    tuning.HealthBarBodyScaleFollow = healthBarBodyScaleFollow;
    tuning.SpeedBuffExcludedEnemyCodes = {speedBuffExcludedEnemyCodes.begin(), speedBuffExcludedEnemyCodes.end()};
    tuning.SpeedBuffExcludedEnemyCodes.erase("");
    tuning.SpeedBuffEarlyBandCeiling = speedBuffEarlyBandCeiling;
    if (!affixStats.empty()) tuning.AffixStats.assign(affixStats.begin(), affixStats.end());
    if (!affixWeights.empty()) tuning.AffixWeights = affixWeights;
    tuning.SwiftIgnoresSlow = swiftIgnoresSlow;
    tuning.RangedElitesBerserkerOnly = rangedElitesBerserkerOnly;
    tuning.RangedElitesKeepScale = rangedElitesKeepScale;
}

void EliteConfig::ApplyBounty(EliteBountyTuning& tuning) const {
    tuning.Enabled = bountyEnabled;
    tuning.DropChance = bountyDropChance;
    tuning.FlowerShare = bountyFlowerShare;
    tuning.FlowerAmount = bountyFlowerAmount;
}

void EliteConfig::ApplyDrop(EliteDropTuning& tuning) const {
    tuning.Enabled = dropEnabled;
    tuning.SizeMultiplier = dropSizeMultiplier;
    tuning.LifetimeSeconds = dropLifetimeSeconds;
    tuning.FlashAtSeconds = dropFlashAtSeconds;
    tuning.ScatterRadius = dropScatterRadius;
    tuning.EdgeMargin = dropEdgeMargin;
    tuning.ExpiryGrantsBounty = dropExpiryGrantsBounty;
    tuning.TossHeight = dropTossHeight;
    tuning.TossUpSeconds = dropTossUpSeconds;
    tuning.TossFallSeconds = dropTossFallSeconds;
    tuning.IdlePulseEnabled = dropIdlePulseEnabled;
    tuning.IdlePulseAmplitude = dropIdlePulseAmplitude;
    tuning.IdlePulseHalfCycleSeconds = dropIdlePulseHalfCycleSeconds;
}

void CombatPopupConfig::Apply(CombatPopupTuning& tuning) const {
    tuning.DamageNumberIntervalSeconds = damageNumberIntervalSeconds;
    tuning.CriticalPopupIntervalSeconds = criticalPopupIntervalSeconds;
    tuning.EvadePopupIntervalSeconds = evadePopupIntervalSeconds;
    tuning.BossCriticalPopupIntervalSeconds = bossCriticalPopupIntervalSeconds;
    tuning.PendingHitCapacity = pendingHitCapacity;
    tuning.PopupLifetimeSeconds = popupLifetimeSeconds;
    tuning.PopupUsesUnscaledTime = popupUsesUnscaledTime;
    tuning.CompensateLifetimeForGameSpeed = compensateLifetimeForGameSpeed;
    tuning.CombatIconOpacity = combatIconOpacity;
}

}  // namespace game
