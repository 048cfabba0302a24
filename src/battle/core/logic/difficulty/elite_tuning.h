// The numbers of elite pests: how often they come, how many at once, and what each affix does to them.
// Configs/EliteConfig is written with the names of their fields, and copied over them at the start of each battle.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"

namespace game {

// The order is part of the config's format, because the affix tables and the weights are indexed
// by it. Reordering would hand each affix another's numbers.
NAMED_ENUM(EliteAffix, Standard, Juggernaut, Berserker, Swift);

// One affix's multipliers. Everything starts at 0 and not at 1, so a row must be given in full,
// caps included.
struct EliteAffixStats {
    float HpMult = 0;
    float HpMultCap = 0;
    float DmgMult = 0;
    float DmgMultCap = 0;
    float SpeedMult = 0;
    float SpeedMultCap = 0;
    float AttackIntervalMult = 0;
    float AttackAnimSpeedMult = 0;
    float SkeletonSpeedMult = 0;
    float ScaleMult = 0;

    FIELDS(base::As("hpMult", HpMult), base::As("hpMultCap", HpMultCap), base::As("dmgMult", DmgMult),
           base::As("dmgMultCap", DmgMultCap), base::As("speedMult", SpeedMult), base::As("speedMultCap", SpeedMultCap),
           base::As("attackIntervalMult", AttackIntervalMult), base::As("attackAnimSpeedMult", AttackAnimSpeedMult),
           base::As("skeletonSpeedMult", SkeletonSpeedMult), base::As("scaleMult", ScaleMult));

    // The cap wins when lower: 5 under a cap of 3 gives 3, and a cap left at 0 gives 0.
    float EffectiveHpMult() const { return std::min(HpMult, HpMultCap); }
    float EffectiveDmgMult() const { return std::min(DmgMult, DmgMultCap); }
    float EffectiveSpeedMult() const { return std::min(SpeedMult, SpeedMultCap); }
};

// One set of numbers for all elites, with defaults that hold until a config is copied over them.
// Levels are sorted into a baseline and then bands, while affixes pick their row by number.
struct EliteTuning {
    static EliteTuning& Active();
    void Reset() { *this = {}; }

    // ---- How many ----
    int BaselineBandCeiling = 20;
    // Band 0 covers levels 21 to 30 with these defaults. It should follow on from
    // BaselineBandCeiling, as a level between the two would simply fall into band 0.
    int FirstBandLevel = 21;
    // A width below 1 is read as 10.
    int BandWidth = 10;
    // Below this level both the chance and the number of slots are 0, boss levels included.
    int StartLevel = 15;
    float BaselineBandChance = 0.06f;
    // One entry per band. The eighth starts at level 91 and also serves every level beyond.
    std::vector<float> ChanceByBand{0.06f, 0.06f, 0.1f, 0.1f, 0.1f, 0.13f, 0.13f, 0.13f};
    // Limits the baseline, band and boss chances alike, so raising one of them above this has no
    // effect alone.
    float ChanceCap = 0.15f;
    // Being listed changes two things: the level uses BossLevelEliteChance, and its first wave may
    // hold elites.
    std::vector<int> BossLevels{25, 50, 75, 100};
    float BossLevelEliteChance = 0.05f;
    int BaselineMaxConcurrent = 1;
    // May differ in length from ChanceByBand, since each list is limited by its own size. The
    // first limit of 2 comes at level 51.
    std::vector<int> MaxConcurrentByBand{1, 1, 1, 2, 2, 2, 2, 2};

    // ---- The Standard affix ----
    float HpMult = 2;
    // Equal to HpMult, so a larger HpMult changes nothing until this is raised too.
    float HpMultCap = 2;
    float DmgMult = 1.3f;
    float DmgMultCap = 1.4f;
    float SpeedMult = 1.3f;
    float SpeedMultCap = 1.35f;
    // Also the body size that EliteHealthBarYOffset is set for, so changing it moves the health
    // bars of the other affixes as well.
    float ScaleMult = 1.5f;
    float SkeletonSpeedMult = 1.2f;
    float EliteAttackIntervalMult = 0.7f;
    float EliteAttackAnimSpeedMult = 1.2f;

    // ---- How an elite shows ----
    int SortingOrderBoost = 500;
    float SpawnShakeDuration = 0.2f;
    float SpawnShakeStrength = 0.25f;
    float SpawnFlashIntensity = 0.6f;
    float SpawnFlashDuration = 0.12f;
    float DeathShakeDuration = 0.25f;
    float DeathShakeStrength = 0.4f;
    float DeathHitStopDuration = 0.08f;
    float DeathHitStopScale = 0.12f;
    float EliteSpawnX = 9.5f;
    // Used in full at a body scale of ScaleMult, and in proportion at others.
    float EliteHealthBarYOffset = 0.85f;
    // The height that stays fixed when a bar's position is stretched with the body.
    float HealthBarScalePivotY = -123.08f;
    // From 0, where the bar's distance from the pivot stays as authored, to 1, where it grows as
    // much as the body. EliteHealthBarYOffset is added either way.
    float HealthBarBodyScaleFollow = 1;

    // ---- The affixes; the lists go by EliteAffix ----
    std::set<std::string> SpeedBuffExcludedEnemyCodes;
    // The first level at which the excluded codes get their speed multiplier again: 50 is still
    // denied, 51 is not.
    int SpeedBuffEarlyBandCeiling = 51;
    // Rows go by EliteAffix and values by the field order of EliteAffixStats. The first row
    // repeats the Standard fields, but the effective multipliers never read it: to change
    // Standard, change the fields.
    std::vector<EliteAffixStats> AffixStats{
        {2, 2, 1.3f, 1.4f, 1.3f, 1.35f, 0.7f, 1.2f, 1.2f, 1.5f},
        {3, 3, 1, 1, 0.85f, 0.85f, 1.1f, 0.9f, 0.85f, 1.7f},
        {2, 2, 2, 2, 1.15f, 1.15f, 0.55f, 1.4f, 1.3f, 1.35f},
        {1.3f, 1.3f, 1.5f, 1.5f, 2, 2, 0.85f, 1.2f, 2, 0.8f},
    };
    // Only the proportions matter, so they need not add up to 100. A weight of 0 or less, or one
    // left out, means the affix is not drawn. There must be no more weights than affixes, since
    // the position is cast straight to EliteAffix.
    std::vector<float> AffixWeights{40, 20, 20, 20};
    bool SwiftIgnoresSlow = true;
    // Skips the weighted draw for ranged pests.
    bool RangedElitesBerserkerOnly = true;
    // Ranged elites then stay at a scale of 1, whatever their affix says.
    bool RangedElitesKeepScale = true;

    FIELDS(base::As("baselineBandCeiling", BaselineBandCeiling), base::As("firstBandLevel", FirstBandLevel),
           base::As("bandWidth", BandWidth), base::As("startLevel", StartLevel),
           base::As("baselineBandChance", BaselineBandChance), base::As("chanceByBand", ChanceByBand),
           base::As("chanceCap", ChanceCap), base::As("bossLevels", BossLevels),
           base::As("bossLevelEliteChance", BossLevelEliteChance),
           base::As("baselineMaxConcurrent", BaselineMaxConcurrent),
           base::As("maxConcurrentByBand", MaxConcurrentByBand), base::As("hpMult", HpMult),
           base::As("hpMultCap", HpMultCap), base::As("dmgMult", DmgMult), base::As("dmgMultCap", DmgMultCap),
           base::As("speedMult", SpeedMult), base::As("speedMultCap", SpeedMultCap), base::As("scaleMult", ScaleMult),
           base::As("skeletonSpeedMult", SkeletonSpeedMult),
           base::As("eliteAttackIntervalMult", EliteAttackIntervalMult),
           base::As("eliteAttackAnimSpeedMult", EliteAttackAnimSpeedMult),
           base::As("sortingOrderBoost", SortingOrderBoost), base::As("spawnShakeDuration", SpawnShakeDuration),
           base::As("spawnShakeStrength", SpawnShakeStrength), base::As("spawnFlashIntensity", SpawnFlashIntensity),
           base::As("spawnFlashDuration", SpawnFlashDuration), base::As("deathShakeDuration", DeathShakeDuration),
           base::As("deathShakeStrength", DeathShakeStrength), base::As("deathHitStopDuration", DeathHitStopDuration),
           base::As("deathHitStopScale", DeathHitStopScale), base::As("eliteSpawnX", EliteSpawnX),
           base::As("eliteHealthBarYOffset", EliteHealthBarYOffset),
           base::As("healthBarScalePivotY", HealthBarScalePivotY),
           base::As("healthBarBodyScaleFollow", HealthBarBodyScaleFollow),
           base::As("speedBuffExcludedEnemyCodes", SpeedBuffExcludedEnemyCodes),
           base::As("speedBuffEarlyBandCeiling", SpeedBuffEarlyBandCeiling), base::As("affixStats", AffixStats),
           base::As("affixWeights", AffixWeights), base::As("swiftIgnoresSlow", SwiftIgnoresSlow),
           base::As("rangedElitesBerserkerOnly", RangedElitesBerserkerOnly),
           base::As("rangedElitesKeepScale", RangedElitesKeepScale));

    // The one to ask for a level's odds, since ChanceForBand knows nothing of boss levels and
    // would give their band's chance.
    float ChanceForLevel(int level) const;
    float ChanceForBand(int level) const;
    int MaxConcurrentForBand(int level) const;
    bool IsBossLevel(int level) const;
    // Needs a length of at least 1 for the result to be a valid index.
    int BandIndex(int level, int length) const;
    float ClampChance(float chance) const;

    EliteAffixStats StatsForAffix(EliteAffix affix) const;  // the table's row; zeros when it has none
    // This and the getters below go through StatsInForce, so that Standard follows its fields. The
    // first three apply the caps, while the interval, animation and skeleton multipliers have
    // none.
    float EffectiveHpMultForAffix(EliteAffix affix) const { return StatsInForce(affix).EffectiveHpMult(); }
    float EffectiveDmgMultForAffix(EliteAffix affix) const { return StatsInForce(affix).EffectiveDmgMult(); }
    float EffectiveSpeedMultForAffix(EliteAffix affix) const { return StatsInForce(affix).EffectiveSpeedMult(); }
    float AttackIntervalMultForAffix(EliteAffix affix) const { return StatsInForce(affix).AttackIntervalMult; }
    float AttackAnimSpeedMultForAffix(EliteAffix affix) const { return StatsInForce(affix).AttackAnimSpeedMult; }
    float SkeletonSpeedMultForAffix(EliteAffix affix) const { return StatsInForce(affix).SkeletonSpeedMult; }
    // The default asks for a pest that is not ranged, so callers that know better must say so.
    float ScaleMultForAffix(EliteAffix affix, bool isRanged = false) const;

    float HealthBarYOffsetForScale(float bodyScaleMult) const;
    // Assumes a pest that is not ranged. For a ranged one, pass its actual scale to
    // HealthBarYOffsetForScale.
    float HealthBarYOffsetForAffix(EliteAffix affix) const;
    // A scale of 0 or less is treated as 1.
    float HealthBarYForBodyScale(float authoredBarY, float bodyScaleMult) const;

    bool IsSpeedBuffDenied(std::string_view enemyCode) const;
    // Takes the switch as an argument and does not read SwiftIgnoresSlow, so the caller must pass
    // it in.
    static bool IsSlowImmuneAffix(EliteAffix affix, bool knobEnabled);
    static bool ShouldIgnoreSlow(EliteAffix affix, float incomingTimeScale, bool knobEnabled);

    // As StatsForAffix, except that Standard is the fields above and not its row.
    EliteAffixStats StatsInForce(EliteAffix affix) const;
};

}  // namespace game
