// How a tower picks its target, attacks it and runs its ultimate.
#include "base/log.h"
#include "battle/bosses/boss_adapter.h"
#include "battle/core/damage_formulas.h"
#include "battle/core/logic/grid/grid_rules.h"
#include "battle/core/sensors/tower_overlap_box.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_attack_controller.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/unit/tower_look.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

using Clip = BrekConstant::AnimationState;
using Candidate = BrekTowerTargetPolicy::Candidate;

// Every collider yields a candidate, even one that is neither pest nor boss: that one is marked
// dead and not dropped, so that candidates and colliders keep the same indices. A pest without a
// positive full health counts as unhurt, which avoids a division by zero, and a boss is entered at
// full health however hurt it is.
Candidate CandidateOf(const engine::Collider* collider) {
    if (const BrekEnemyController* enemy = PestOf(collider)) {
        const Vec2 place = enemy->GetNode()->Position();
        const float health = enemy->HpDefault > 0 ? enemy->Data()->hp / enemy->HpDefault : 1;
        return {.X = place.x, .Y = place.y, .IsDead = enemy->IsDead(), .HpPercent = health};
    }
    if (const BossAdapter* boss = BossOf(collider)) {
        const Vec2 place = boss->GetNode()->Position();
        return {.X = place.x, .Y = place.y, .IsDead = boss->IsDead(), .IsBoss = true, .HpPercent = 1};
    }
    return {.IsDead = true, .IsAntHive = true};
}

}  // namespace

// Handles one look of the sensor. A held tower, or one in its ultimate, returns before the list is
// cleared, so the enemies of the last look stay there for StartUltimate to hand to its casts.
void BrekTowerController::OnHitEnemies(std::span<engine::Collider* const> colliders) {
    const bool isHeld =
        _effectManager->HasActiveEffect(EffectType::Restricted) || _effectManager->HasActiveEffect(EffectType::Stun);
    if (isHeld || IsUltimate()) return;

    _life.enemies.clear();
    for (engine::Collider* collider : colliders) {
        if (PestOf(collider) || BossOf(collider)) _life.enemies.emplace_back(collider);
    }
    if (_life.enemies.empty()) {
        // With nobody in range a bracing tower is left braced, except a milkweed, which goes back
        // to idle even then.
        if (_life.pose != Pose::Idle && (IsMilkweed(Kind()) || !IsDefense())) SetIdleAnimation();
        return;
    }

    // Only the idle pose is ended. An attack under way keeps its pose, and AttackDamageToEnemy
    // relies on that to refuse a second one. Milkweeds and tanks stop here and never pick a target
    // from a look.
    EndPose(Pose::Idle);
    if (IsMilkweed(Kind()) || IsTank(Kind())) return;
    if (engine::Collider* target = CheckTheNearestEnemy(_life.enemies)) AttackEnemyBossWhenHit(*target);
}

// The policy answers with an index into the candidates, which is valid for the colliders too
// because both are in the same order. A negative index means no target. Melee towers ask for the
// weakest to be preferred.
engine::Collider* BrekTowerController::CheckTheNearestEnemy(const ColliderRefs& colliders) const {
    std::vector<Candidate> candidates;
    candidates.reserve(colliders.size());
    for (const auto& collider : colliders) candidates.push_back(CandidateOf(collider.Get()));

    const Vec2 place = GetNode()->Position();
    const bool prefersWeakest = _data->attackType == TowerAttackType::Melee;
    const int chosen = BrekTowerTargetPolicy::PickIndex(candidates, place.x, place.y, prefersWeakest);
    return chosen < 0 ? nullptr : colliders[chosen].Get();
}

void BrekTowerController::AttackEnemyBossWhenHit(engine::Collider& target) {
    if (!_behaviour || _life.isDead || IsStun()) return;
    // Both references are written each time, so that no target of an earlier look lingers beside
    // the new one. They are set before the range check, so a target beyond maxRangeMapToAttack is
    // remembered though not attacked.
    _life.targetEnemy = PestOf(&target);
    _life.targetBoss = BossOf(&target);
    if (!BrekTowerRangeGate::PassesMapEdgeGate(GetNode()->Position().x, target.GetNode()->Position().x,
                                               maxRangeMapToAttack))
        return;

    // If the guarded attack reports failure, the pose has to be ended here: it is set at the very
    // start of the attack, and while it stands no other attack can begin.
    if (base::Guarded("BrekTowerController/AttackEnemyBossWhenHit", [this] { AttackDamageToEnemy(); })) return;
    EndPose(Pose::Attacking);
    SetIdleAnimation();
}

void BrekTowerController::AttackDamageToEnemy() {
    if (_life.pose == Pose::Attacking) return;
    _life.pose = Pose::Attacking;
    _sensor->UpdateAttackInterval();

    float seconds = TowerDynamicAnimation()->GetDurationAnimation(Clip::Attack);
    // A kind whose attack clip has no length is timed by its buff clip.
    if (seconds <= 0) seconds = TowerDynamicAnimation()->GetDurationAnimation(Clip::Buff);
    // The way back to idle is scheduled before the blow is struck, so it is already in place
    // should the skill fail.
    After(seconds, [this] {
        EndPose(Pose::Attacking);
        SetIdleAnimation();
    });

    if (BrekEnemyController* enemy = _life.targetEnemy.Get()) {
        _behaviour->DoAttackSkill(BrekUtils::GetDamageFromTowerToEnemy(*_data, enemy), enemy);
    } else {
        BossAdapter* boss = _life.targetBoss.Get();
        _behaviour->DoAttackBossSkill(BrekUtils::GetDamageFromTowerToBoss(*_data, boss), boss);
    }
}

// ---- Contact ----

void BrekTowerController::StopEnemyMovingWhenHit(engine::Collider& other) {
    // Runs on entering and on every stay, so an enemy that starts walking again is stopped again.
    // A tower still being dragged blocks nobody.
    if (!_life.isDeployed || !BlocksEnemies(Kind())) return;
    if (auto* enemy = other.Get<BrekEnemyController>()) enemy->StopMoving();
}

void BrekTowerController::OnTriggerExit(engine::Collider& other) {
    const Node& leaver = *other.GetNode();
    const bool isEnemy = EnemyLayer().Has(leaver.Layer());
    // A boss counts whatever its lane, a pest only in the tower's own. The leaver is not compared
    // with the stored target: the target is dropped and left for a later look to pick again.
    if (BossLayer().Has(leaver.Layer()) ||
        (isEnemy && BrekLaneGeometry::IsSameLane(GetNode()->Position().y, leaver.Position().y))) {
        _life.targetEnemy = {};
        _life.targetBoss = nullptr;
        EndPose(Pose::Attacking);
        SetDefense(false);
    }
    // Reached by pests of other lanes too. For a living tower TurnOffHealthBar only hides the row.
    if (!isEnemy || IsTrap(Kind()) || IsNestEater(Kind()) || IsUltimate()) return;
    SetIdleAnimation();
    TurnOffHealthBar();
}

// ---- The ultimate ----

void BrekTowerController::DoUltimate() {
    if (!_behaviour) return;
    _life.pose = Pose::None;
    base::Guarded("BrekTowerController/DoUltimate", [this] { StartUltimate(); });
}

void BrekTowerController::StartUltimate() {
    _behaviour->ApplyPassiveSkillTreeMedicineSupportAbilities();
    const float clipSeconds = TowerDynamicAnimation()->GetDurationAnimation(Clip::Ultimate);
    // Some kinds hit everything with what their target would take. Between a kill and the next attack there is none.
    if (!_life.targetEnemy && !_life.targetBoss) {
        // The fresh look may find nothing either. Then both targets stay empty and the ultimate is
        // still cast.
        const engine::Collider* next = CheckTheNearestEnemy(Remember(_sensor->OverlapCollisionsHotUpdate()));
        _life.targetEnemy = PestOf(next);
        _life.targetBoss = BossOf(next);
    }
    // Worked out once and captured by value, so a doubled ultimate strikes both times with the
    // same damage.
    const float damageEnemy = BrekUtils::GetUltimateDamageFromTower(*_data, _life.targetEnemy.Get());
    const float damageBoss = BrekUtils::GetUltimateDamageFromTowerToBoss(*_data, _life.targetBoss.Get());
    if (_data->attackType == TowerAttackType::Melee || _data->attackType == TowerAttackType::Tank)
        _look->RaiseForUltimate();

    // A kind that never signals its end must not leave the tower stuck.
    const float timeOut = BrekUltimateWatchdog::ResolveTimeoutSeconds(clipSeconds, _data->ultimateTime,
                                                                      _data->addDurationWhenUsingPowerUpMedicineValue,
                                                                      _data->isUsePowerUpDoubleTimes);
    // The watchdog of an earlier ultimate must not cut this one short.
    _life.ultimateWatchdog.Stop();
    _life.ultimateWatchdog = After(timeOut, [this] {
        // An ultimate that has already ended by itself is left alone.
        if (IsUltimate()) AfterUltimate();
    });

    const auto cast = [=, this] { _behaviour->DoUltimate(ColliderRefs(_life.enemies), damageEnemy, damageBoss); };
    // A doubled ultimate is cast now and once more after one clip: with a clip of 2 seconds, at 0
    // and at 2. Each cast copies the enemy list when it runs, so the second gets the enemies known
    // by then.
    if (_data->isUsePowerUpDoubleTimes) After(clipSeconds, cast);
    cast();
}

// Undoes what the ultimate changed, in the kind and in the looks, then returns the tower to idle.
// It needs a behaviour, which DoUltimate has checked before the watchdog is set.
void BrekTowerController::AfterUltimate() {
    _behaviour->ResetStatusUltimate();
    _life.pose = Pose::None;
    _look->LowerAfterUltimate();
    SetIdleAnimation();
}

}  // namespace game
