/*
 * Runs the wall, the tornado and the eggs once they are placed. The tornado and the eggs move
 * themselves and raise events for what they reach, leaving the effect to the subscribers, while
 * the wall summons its wasps itself.
 */
#include "battle/bosses/hornet_queen/hq_side_objects.h"

#include "engine/scene/register.h"

namespace game {
namespace {

constexpr float kOffMapX = -5;
constexpr Vec2 kFallHeight{0, 6};
constexpr float kImpactReach = 0.2f;

}  // namespace

REGISTER_COMPONENT(HQShield);
REGISTER_COMPONENT(HQProjectile);
REGISTER_COMPONENT(HQSpecialProjectile);

engine::Routine HQShield::Stand() {
    co_await PlayOnce("Appear");
    for (;;) {
        PlayAnimation("Idle", true);
        co_await engine::GameSeconds(INTERVAL);
        // Started before the clip is awaited, so that the second counts from the beginning of the
        // opening.
        After(SPAWN_TIME, [this] { arena::SummonGrowing(arena::PestByCode(kWaspCode), _spawnPos->Position()); });
        arena::PlaySound(_sfxOpen);
        co_await PlayOnce("Open_Loop");
    }
}

void HQProjectile::LateUpdate() {
    GetNode()->Translate({-_moveSpeed * arena::FrameStride(), 0});
    if (GetNode()->Position().x < kOffMapX) GetNode()->Destroy();
}

void HQProjectile::OnTriggerEnter(engine::Collider& other) {
    if (BrekTowerController* tower = arena::TowerOf(other)) OnHitDisableTarget.Raise(*tower);
}

void HQSpecialProjectile::OnEnable() {
    // Must come before the lift. An egg placed at (4, 2) keeps that as its target and starts from
    // (4, 8).
    _targetPos = GetNode()->Position();
    GetNode()->Translate(kFallHeight);
}

void HQSpecialProjectile::FixedUpdate() {
    GetNode()->SetPosition(base::MoveTowards(GetNode()->Position(), _targetPos, _moveSpeed * engine::DeltaTime()));
}

void HQSpecialProjectile::Update() {
    if (glm::distance(GetNode()->Position(), _targetPos) >= kImpactReach) return;
    // The landing is reported first, then the tower if it still stands. Destroying the egg
    // afterwards keeps both from being raised again.
    OnReachedTargetPos.Raise(_targetPos);
    if (_target) OnTargetAvailableWhenReached.Raise(*_target.Get());
    GetNode()->Destroy();
}

}  // namespace game
