/*
 * Runs the objects that live on after the boss action that made them, each on its own timing. The
 * pillar loops through a routine, the fire ball and the chain move in fixed steps, and the
 * explosive waits on a timer. The fire ball deals no damage itself: it raises its events and is
 * destroyed, so its maker must call Setup and subscribe before it lands.
 */
#include "battle/bosses/scorpion_king/sk_side_objects.h"

#include "battle/core/logic/difficulty/tower_disable_drain.h"
#include "battle/towers/tower_controller.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr float kChainLifeSeconds = 3;
constexpr float kRestrictSeconds = 3;
constexpr float kExplosionLifeSeconds = 4;
constexpr float kExplosionDamage = 1e8f;

}  // namespace

REGISTER_COMPONENT(SKPillar);
REGISTER_COMPONENT(SKProjectile);
REGISTER_COMPONENT(SKProjectileDisable);
REGISTER_COMPONENT(SKExplosiveAttack);

engine::Routine SKPillar::Stand() {
    _boxCollider->SetEnabled(false);
    co_await PlayOnce("Appear", 0);
    _boxCollider->SetEnabled(true);
    // The loop has no exit, so the pillar goes on summoning for as long as the routine runs.
    for (;;) {
        PlayAnimation("Idle", true);
        co_await engine::GameSeconds(INTERVAL);
        arena::PlaySound(_sfxOpen);
        co_await PlayOnce("Open");
        PlayAnimation("Open_Loop", true);
        co_await engine::GameSeconds(SUMMON_MARK);
        arena::Summon(arena::PestByCode("ENEMY_SCORPION"), GetNode()->Position());
        // The rest of the open time: 5 - 2 = 3 seconds after the scorpion has come. The opening
        // clip is not counted in the 5.
        co_await engine::GameSeconds(OPEN_SECONDS - SUMMON_MARK);
        arena::PlaySound(_sfxClose);
        co_await PlayOnce("Close");
    }
}

void SKProjectile::Setup(BrekTowerController& target) {
    _target = &target;
    _targetPos = target.GetNode()->Position();
    // The angle is taken from the target back to the ball. With the ball at x = 8 and the tower at
    // x = 2 on the same lane, the difference is (6, 0) and the angle 0, which leaves the picture
    // unturned.
    GetNode()->SetRotation(base::AngleOf(GetNode()->Position() - _targetPos));  // it is drawn flying left
}

void SKProjectile::FixedUpdate() {
    Node& node = *GetNode();
    // A node marked for destruction may still get a step, and without this check the ball would
    // land twice.
    if (node.IsBeingDestroyed()) return;
    // Follows the tower while it exists. Once it is gone, the last position stays as the goal.
    if (_target) _targetPos = _target.Get()->GetNode()->Position();
    node.SetPosition(base::MoveTowards(node.Position(), _targetPos, _moveSpeed * engine::DeltaTime()));
    if (glm::distance(node.Position(), _targetPos) > REACHED_THRESHOLD) return;
    // The tower may have gone during the flight, in which case the landing is still reported.
    // Destroy comes last, since the events belong to this component.
    if (_target) OnReachedTarget.Raise(*_target.Get());
    OnReachedDestination.Raise(_targetPos);
    node.Destroy();
}

void SKProjectileDisable::OnEnable() {
    arena::DestroyAfter(*this, kChainLifeSeconds);
}

void SKProjectileDisable::FixedUpdate() {
    GetNode()->Translate({-_speed * engine::DeltaTime(), 0});
}

void SKProjectileDisable::OnTriggerEnter(engine::Collider& other) {
    if (BrekTowerController* tower = arena::TowerOf(other))
        tower->TakeEffect(MakeEffect<Restricted>(kRestrictSeconds, BossDisableDrainTuning::Active().ScorpionKing));
}

void SKExplosiveAttack::OnEnable() {
    // With the default 1.8 seconds, about 2.2 of the 4 seconds of life are left to show the blast.
    // A longer delay must stay below that lifetime, or the object may vanish before it bursts.
    After(_dealDamageAfter, [this] { DealDamage(); }, engine::Clock::Game);
    arena::DestroyAfter(*this, kExplosionLifeSeconds);
}

void SKExplosiveAttack::DealDamage() {
    _fuse->SetActive(false);
    _blast->SetActive(true);
    arena::PlaySound(_sfxBlast);
    arena::StrikeAround(GetNode()->Position(), kScorpionBlastRadius, kExplosionDamage);
}

}  // namespace game
