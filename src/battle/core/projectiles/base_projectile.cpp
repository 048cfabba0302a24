/*
 * Passes each event of a shot's life to logic looked up by name: movementLogic at the start and on
 * every update, triggerLogic on contact. An empty name skips that step.
 */
#include "battle/core/projectiles/base_projectile.h"

#include "battle/enemies/projectiles/projectile_behaviour.h"
#include "battle/towers/tower_controller.h"
#include "engine/physics/body.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BaseProjectile);

void BaseProjectile::SetTarget(BrekTowerController& target) {
    Target = &target;
    TargetTransform = target.GetNode();
    // A snapshot that does not follow the tower; TargetTransform gives the live position.
    TargetPos = target.GetNode()->Position();
}

void BaseProjectile::OnCreate() {
    // A body set in the template wins.
    if (!RigidBody) RigidBody = Get<engine::Body>();
}

void BaseProjectile::Start() {
    if (!movementLogic.empty()) ProjectileAction::Load(movementLogic).OnSet(*this);
}

void BaseProjectile::Update() {
    if (!movementLogic.empty()) ProjectileAction::Load(movementLogic).PerformAction(*this);
}

void BaseProjectile::OnTriggerEnter(engine::Collider& other) {
    if (!triggerLogic.empty()) ProjectileTrigger::Load(triggerLogic).PerformTrigger(*this, other);
}

}  // namespace game
