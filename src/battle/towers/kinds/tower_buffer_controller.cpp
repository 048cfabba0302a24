/*
 * The clips drive the work: starting a buff or an ultimate only plays its clip, and the clip's
 * named event then calls PerformBuff or PerformUltimate. The clip's completion brings the tower
 * back to idle, where the search for targets goes on. currentAnimationState holds the clip this
 * class last asked for and ties these steps together, so clips should be started through Play. An
 * ultimate holds the search back until _isUltimate is cleared.
 */
#include "battle/towers/kinds/tower_buffer_controller.h"

#include "battle/core/game_play_manager.h"
#include "battle/towers/tower_controller.h"
#include "engine/physics/queries.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

void BrekTowerBufferController::OnStart() {
    // The handlers capture this object, so OnRetired must remove them before it goes out of use.
    Animation().OnCustomAnimationEvent.Subscribe(this,
                                                 [this](const engine::RigEvent& event) { OnClipEvent(event.name); });
    Animation().OnAnimationCompleted.Subscribe(
        this, [this](const engine::TrackEntry& entry) { OnClipCompleted(entry.clip->name); });
    Play(currentAnimationState);
}

void BrekTowerBufferController::OnRetired() {
    Animation().OnCustomAnimationEvent.Unsubscribe(this);
    Animation().OnAnimationCompleted.Unsubscribe(this);
}

void BrekTowerBufferController::OnUpdate() {
    if (!Tower().IsDeploy() || Tower().IsDeadExactly() || _isUltimate) return;
    // The tower unit may send it back to idle before its clip has completed.
    if (Animation().currentAnimationName != base::EnumName(currentAnimationState)) currentAnimationState = Clip::Idle;
    CheckIdleAnimation();
}

void BrekTowerBufferController::CheckIdleAnimation() {
    if (currentAnimationState != Clip::Idle && !_looksWhileBuffing) return;
    // Time spent in a clip does not count unless _looksWhileBuffing is set. The count restarts
    // even when the look finds nothing, so HasTargets is asked about once a second and not in
    // every frame.
    _sinceLook += engine::DeltaTime();
    if (_sinceLook <= CHECK_IDLE_INTERVAL) return;
    _sinceLook = 0;
    if (HasTargets()) DoAttackSkill(0, nullptr);
}

void BrekTowerBufferController::DoAttackSkill(float damage, BrekEnemyController* enemy) {
    BrekTowerAttackController::DoAttackSkill(damage, enemy);
    Play(Clip::Buff);
}

void BrekTowerBufferController::DoAttackBossSkill(float damage, BossAdapter* boss) {
    BrekTowerAttackController::DoAttackBossSkill(damage, boss);
    Play(Clip::Buff);
}

void BrekTowerBufferController::DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) {
    BrekTowerAttackController::DoUltimate(enemies, damageEnemy, damageBoss);
    // This must be cleared before the clip starts, or the new ultimate's event would be taken for
    // one already done.
    _hasPerformedUltimate = false;
    Play(Clip::Ultimate);
}

void BrekTowerBufferController::Play(Clip clip) {
    // A dead tower keeps its present clip and state.
    if (Tower().IsDeadExactly()) return;
    currentAnimationState = clip;
    Animation().SetAnimationNoCallback(clip, true);
}

void BrekTowerBufferController::OnClipEvent(std::string_view name) {
    if (name == "Buff") {
        // The gate holds back only the sound; the buff itself is given on every event.
        if (_buffSoundGate.TryPass()) PlaySfx(Data().sfxAttack);
        PerformBuff();
    } else if (name == "Ultimate") {
        PlaySfx(Data().sfxUltimate);
        // The clip may raise its event more than once. The sound then repeats, but the exchange
        // lets only the first event through.
        if (!std::exchange(_hasPerformedUltimate, true)) PerformUltimate();
    }
}

void BrekTowerBufferController::OnClipCompleted(std::string_view name) {
    // A completion that belongs to another clip is ignored; otherwise the end of a Buff clip could
    // clear _isUltimate while the Ultimate clip has just begun.
    if (currentAnimationState == Clip::Idle || name != base::EnumName(currentAnimationState)) return;
    _isUltimate = false;
    Play(Clip::Idle);
}

// ---- Finding towers ----

TowerRefs BrekTowerBufferController::FourNeighbours() const {
    return BrekGamePlayManager::Instance()->GetFourTowersNearBy(&Tower(), false);
}

TowerRefs BrekTowerBufferController::TowersInRadius(float radius, bool includeSelf) const {
    TowerRefs towers;
    for (const engine::Collider* collider :
         engine::OverlapCircle(Position(), radius, engine::LayerMask::Of({"Tower"}))) {
        auto* tower = collider->Get<BrekTowerController>();
        // A collider in the Tower layer need not carry a tower controller, so those without one
        // are passed over.
        if (tower && (includeSelf || tower != &Tower())) towers.emplace_back(tower);
    }
    return towers;
}

TowerRefs BrekTowerBufferController::AllTowers() {
    return BrekGamePlayManager::Instance()->Towers();
}

}  // namespace game
