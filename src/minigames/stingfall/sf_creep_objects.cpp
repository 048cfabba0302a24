/*
 * Carries creep hazards through a life in the pool: a node wakes, learns the game state, meets
 * something and is switched off for reuse. The base class follows the game state while the node is
 * on and runs the actions set on its template. Derived classes that override its enable or
 * collision method call the base first, then add motion, effects and damage. As nodes are reused,
 * what one flight changed must be put back on the next enable.
 */
#include "minigames/stingfall/sf_creep_objects.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/game_state_machine.h"
#include "minigames/stingfall/sf_gameplay.h"

namespace game::stingfall {

REGISTER_COMPONENT(Grenade);
REGISTER_COMPONENT(Shuriken);
REGISTER_COMPONENT(PetrolFire);

namespace {

void SpawnAt(const std::string& name, Vec2 at) {
    auto* controller = GameplayController::Instance();
    auto* pool = controller ? controller->GetPool() : nullptr;
    if (pool && !name.empty()) pool->Spawn(name, at);
}

}  // namespace

// ---- Every creep object ----

void CreepObject::OnEnable() {
    auto* controller = GameplayController::Instance();
    // The state is read afresh here because a change made while the node was off was not heard.
    GameState = controller ? controller->CurrentState() : SFState::None;
    engine::MessageStream(minigame::kOnGameStateChange).Subscribe(this, [this](const engine::Signal& signal) {
        if (!signal.Holds<SFState>()) return;
        GameState = signal.As<SFState>();
        if (GameState == SFState::PrepareRevive) Despawn();
    });
}

void CreepObject::OnDisable() {
    engine::MessageStream(minigame::kOnGameStateChange).Unsubscribe(this);
}

void CreepObject::OnCollisionEnter2D(const engine::Collision2D& collision) {
    PerformObjectActions(onCollision, *GetNode(), *collision.collider->GetNode());
}

void CreepObject::OnBombDestroyerActivated() {
    PerformDestroyedActions(onBombDestroyerActivate, *GetNode());
    Despawn();
}

// ---- Seed bomb ----

void Grenade::Start() {
    _dropSpeed = DropDownSpeed;
    _rotateSpeed = RotateSpeed;
}

void Grenade::OnEnable() {
    CreepObject::OnEnable();
    if (skeletonAnim) skeletonAnim->PlayAnimation(base::Random().Value() < 0.5f ? "bomb_1" : "bomb_2", true, 0);
    _count = 0;
    _movingLeft = rgBody && rgBody->Velocity().x < 0;
    if (center) center->SetRotation(0);
}

void Grenade::Update() {
    // The spin is a fixed number of degrees a frame, not scaled by dt, which only stops it when
    // time stands still.
    const float dt = engine::DeltaTime();
    if (center)
        center->SetRotation(center->Rotation() + (_movingLeft ? -_rotateSpeed : _rotateSpeed) * (dt > 0 ? 1 : 0));
    if (_count <= TimeBeforeDropDonw) {
        _count += dt;
        return;
    }
    if (!rgBody) return;
    // The sideways speed fades and the fall settles.
    const Vec2 velocity = rgBody->Velocity();
    // Closes 3 * dt of the gap to a straight fall: in a 0.02 s frame (4, 0) with a drop speed of
    // -6 becomes (3.76, -0.36). The clamp stops a long frame from overshooting, as 0.5 s would
    // give 1.5.
    rgBody->SetVelocity(velocity + (Vec2{0, _dropSpeed} - velocity) * std::clamp(3 * dt, 0.0f, 1.0f));
}

void Grenade::OnCollisionEnter2D(const engine::Collision2D& collision) {
    CreepObject::OnCollisionEnter2D(collision);
    if (OnLayer(*collision.collider->GetNode(), "SFShield")) SpawnAt(vfxExplodeInAir, GetNode()->Position());
    Despawn();
}

void Grenade::Explode() {
    SpawnAt(vfxExplodeInAir, GetNode()->Position());
    Despawn();
}

void Grenade::TakeDamage(int) {
    Explode();
}

void Grenade::OnSlow(bool activate) {
    _dropSpeed = activate ? 0.5f : DropDownSpeed;
    _rotateSpeed = activate ? 0.5f : RotateSpeed;
}

// ---- Thorn star ----

Vec2 Shuriken::Up() const {
    // Turns degrees into the node's up direction: 0 gives (0, 1), 90 gives (-1, 0), 180 gives (0,
    // -1).
    const float radians = GetNode()->WorldRotation() * 3.14159265f / 180;
    return {-std::sin(radians), std::cos(radians)};
}

// Undoes what Stick left behind, from the frozen animation to the kinematic body. The velocity
// comes last, once the body is dynamic again, and follows the rotation the star has on waking.
void Shuriken::OnEnable() {
    CreepObject::OnEnable();
    StopRoutines();
    if (meshRenderer) meshRenderer->SetAlpha(1);
    if (skeleton) {
        skeleton->PlayAnimation("spin", true, 0);
        skeleton->SetTimeScale(2);
    }
    if (rgBody) rgBody->SetBodyType(engine::BodyType2D::Dynamic);
    if (boxCollider) boxCollider->isTrigger = false;
    if (mask) mask->SetActive(false);
    if (meshRenderer) meshRenderer->GetNode()->SetActive(true);
    if (rgBody) rgBody->SetVelocity(Up() * moveSpeed);
}

void Shuriken::SpawnEffect(const std::string& name, Vec2 at) {
    SpawnAt(name, at);
}

// As a kinematic trigger the star stays put and pushes against nothing. Its zero velocity is also
// the sign by which OnSlow leaves it alone.
void Shuriken::Stick() {
    if (skeleton) skeleton->SetTimeScale(0);
    rgBody->SetBodyType(engine::BodyType2D::Kinematic);
    boxCollider->isTrigger = true;
    if (mask) mask->SetActive(true);
    if (meshRenderer) meshRenderer->GetNode()->SetActive(false);
    rgBody->SetVelocity({0, 0});
    GetNode()->SetRotation(0);
    SpawnEffect(hitGroundEffect, mask ? mask->Position() : GetNode()->Position());
    // This loop has no end of its own: the routine below switches the node off after 1 s, and
    // OnEnable stops old routines before the next throw.
    Run([this]() -> engine::Routine {
        co_await engine::GameSeconds(0.2f);
        float since = 0;
        while (true) {
            co_await engine::NextFrame();
            if ((since += engine::DeltaTime()) > 0.1f && mask) {
                since = 0;
                mask->SetActive(!mask->IsActiveSelf());
            }
        }
    });
    Run([this]() -> engine::Routine {
        co_await engine::GameSeconds(1);
        Despawn();
    });
}

void Shuriken::OnCollisionEnter2D(const engine::Collision2D& collision) {
    CreepObject::OnCollisionEnter2D(collision);
    Node* other = collision.collider->GetNode();
    if (InMask(groundLayer, *other)) return Stick();
    if (InMask(hitLayer, *other)) {
        const Vec2 at = GetNode()->Position();
        Despawn();
        if (auto* damagable = FindUp<IDamagable>(other)) damagable->TakeDamage(1);
        SpawnEffect(hitPlayerEffetct, at);
        return;
    }
    if (OnLayer(*other, "SFShield")) {
        GetNode()->SetRotation(0);
        SpawnEffect(hitGroundEffect, GetNode()->Position());
        Despawn();
    }
}

// A star stuck in the ground is not slowed.
void Shuriken::OnSlow(bool activate) {
    if (!rgBody || !GetNode()->IsActive()) return;
    const Vec2 velocity = rgBody->Velocity();
    if (velocity.x == 0 && velocity.y == 0) return;
    // Worked out from moveSpeed, not from the current velocity, so repeated calls do not add up: 7
    // becomes 3.5, stays 3.5 on a second slow and returns to 7.
    rgBody->SetVelocity(Up() * moveSpeed * (activate ? 0.5f : 1.0f));
}

// ---- Burning oil ----

void PetrolFire::OnTriggerEnter2D(engine::Collider2D& other) {
    // The fire hurts on entry only, so standing in it costs no further health.
    if (!OnLayer(*other.GetNode(), "SFPlayer")) return;
    if (auto* damagable = FindUp<IDamagable>(other.GetNode())) damagable->TakeDamage(1);
}

}  // namespace game::stingfall
