/*
 * Answers questions about elites from the tuning's numbers: odds and slots by level, multipliers
 * by affix, and the height of the health bar. Levels below the start get nothing, the early ones a
 * baseline, and later ones an entry from a band list through LevelBandIndex. Affix numbers pass
 * through StatsInForce, which decides whether the plain fields or the table applies. The methods
 * only read, so a changed field shows at the next call.
 */
#include "battle/core/logic/difficulty/elite_tuning.h"

#include "base/global.h"
#include "base/math.h"
#include "battle/core/logic/difficulty/dda_tuning.h"

namespace game {

EliteTuning& EliteTuning::Active() {
    return base::Global<EliteTuning>();
}

float EliteTuning::ChanceForLevel(int level) const {
    if (level < StartLevel) return 0;
    // A boss level's own chance replaces that of its band, under the same cap.
    return IsBossLevel(level) ? ClampChance(BossLevelEliteChance) : ChanceForBand(level);
}

float EliteTuning::ChanceForBand(int level) const {
    if (level < StartLevel) return 0;
    if (level <= BaselineBandCeiling || ChanceByBand.empty()) return ClampChance(BaselineBandChance);
    // Level 45 falls in band 2, whose chance is 0.1 by default.
    return ClampChance(ChanceByBand[BandIndex(level, std::ssize(ChanceByBand))]);
}

int EliteTuning::MaxConcurrentForBand(int level) const {
    // Comes before the baseline test, since levels below the start also lie under the baseline
    // ceiling.
    if (level < StartLevel) return 0;
    if (level <= BaselineBandCeiling || MaxConcurrentByBand.empty()) return BaselineMaxConcurrent;
    return MaxConcurrentByBand[BandIndex(level, std::ssize(MaxConcurrentByBand))];
}

bool EliteTuning::IsBossLevel(int level) const {
    return std::ranges::find(BossLevels, level) != BossLevels.end();
}

int EliteTuning::BandIndex(int level, int length) const {
    return LevelBandIndex(level, FirstBandLevel, BandWidth, length);
}

float EliteTuning::ClampChance(float chance) const {
    // The inner max keeps the upper limit from falling below the lower one, which clamp does not
    // allow. A negative cap therefore means no elites.
    return std::clamp(chance, 0.0f, std::max(ChanceCap, 0.0f));
}

EliteAffixStats EliteTuning::StatsForAffix(EliteAffix affix) const {
    const auto index = static_cast<size_t>(affix);
    return index < AffixStats.size() ? AffixStats[index] : EliteAffixStats{};
}

EliteAffixStats EliteTuning::StatsInForce(EliteAffix affix) const {
    if (affix != EliteAffix::Standard) return StatsForAffix(affix);
    // Filled by position, so the order must follow the fields of EliteAffixStats. Swapping two
    // would compile and silently mix up the multipliers.
    return {HpMult,
            HpMultCap,
            DmgMult,
            DmgMultCap,
            SpeedMult,
            SpeedMultCap,
            EliteAttackIntervalMult,
            EliteAttackAnimSpeedMult,
            SkeletonSpeedMult,
            ScaleMult};
}

float EliteTuning::ScaleMultForAffix(EliteAffix affix, bool isRanged) const {
    return isRanged && RangedElitesKeepScale ? 1 : StatsInForce(affix).ScaleMult;
}

float EliteTuning::HealthBarYOffsetForScale(float bodyScaleMult) const {
    // The offset is set for a body of ScaleMult and shrinks or grows in proportion: with 1.5 and
    // 0.85, a body of 0.75 gets 0.425. The test avoids dividing by 0.
    return ScaleMult <= 0 ? EliteHealthBarYOffset : bodyScaleMult / ScaleMult * EliteHealthBarYOffset;
}

float EliteTuning::HealthBarYOffsetForAffix(EliteAffix affix) const {
    return HealthBarYOffsetForScale(ScaleMultForAffix(affix));
}

float EliteTuning::HealthBarYForBodyScale(float authoredBarY, float bodyScaleMult) const {
    const float scale = bodyScaleMult > 0 ? bodyScaleMult : 1;
    const float followed = 1 + (scale - 1) * base::Clamp01(HealthBarBodyScaleFollow);
    // Stretches the bar's distance from the pivot, then adds the offset. With a pivot of -123.08,
    // a bar at -23.08 and a scale of 1.5 followed fully, 100 becomes 150, which puts it at 26.92
    // before the offset.
    return HealthBarScalePivotY + (authoredBarY - HealthBarScalePivotY) * followed + HealthBarYOffsetForScale(scale);
}

bool EliteTuning::IsSpeedBuffDenied(std::string_view enemyCode) const {
    return SpeedBuffExcludedEnemyCodes.contains(std::string(enemyCode));
}

bool EliteTuning::IsSlowImmuneAffix(EliteAffix affix, bool knobEnabled) {
    return knobEnabled && affix == EliteAffix::Swift;
}

bool EliteTuning::ShouldIgnoreSlow(EliteAffix affix, float incomingTimeScale, bool knobEnabled) {
    // Only a time scale below 1 is ignored, so a Swift elite can still be sped up.
    return IsSlowImmuneAffix(affix, knobEnabled) && incomingTimeScale < 1;
}

}  // namespace game
