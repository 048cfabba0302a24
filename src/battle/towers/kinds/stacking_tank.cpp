/*
 * An ultimate starts a timed guard, and while _durationUltimate is above zero SoftenHit passes the
 * pests' hits to the kind's GuardedHit; a boss's hits stay whole. The first loop of the clip
 * clears _isUltimate, while the guard runs on until its own timer ends it.
 */
#include "battle/towers/kinds/stacking_tank.h"

#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

void StackingTank::DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) {
    BrekTowerAttackController::DoUltimate(enemies, damageEnemy, damageBoss);
    PlaySfx(Data().sfxUltimate);
    _durationUltimate = Data().ultimateTime + ExtraUltimateSeconds();
    Tower().BuffIcons()->AddRefreshBuffIcon(EffectType::IncreaseDefense, _durationUltimate, false, true);
    Animation().SetAnimation(Clip::Ultimate, true, [this] { _isUltimate = false; });
    // Without this, the timer of an earlier guard would cut a renewed one short.
    _guardEnd.Stop();
    _guardEnd = After(_durationUltimate, [this] { EndUltimate(); });
}

void StackingTank::ApplySpecialTakeDameVFX() {
    SpawnEffect(SkillTreeEffect(SkillTreeType::Attack), Position(), 0.5f);
}

int StackingTank::SoftenHit(int damage, bool isFromBoss) const {
    return _durationUltimate > 0 && !isFromBoss ? GuardedHit(damage) : damage;
}

void StackingTank::Brace() {
    // Bracing must not replace the Ultimate clip, whose callback clears _isUltimate.
    if (Animation().currentAnimationName != base::EnumName(Clip::Ultimate)) BraceIn(Clip::Impact, true);
}

void StackingTank::AddStack(int mostWithoutSkill) {
    const int more = Data().addStackingTimeForDefaultAbility ? Data().addStackingTimeForDefaultAbilityValue : 0;
    // With a limit of 2 and 1 more from the skill, hits give 1, 2, 3 and then stay at 3.
    _stacks = std::min(_stacks + 1, mostWithoutSkill + more);
}

}  // namespace game
