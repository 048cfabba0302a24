// The hazards that creeps drop and throw: the seed bomb (it flies free for a moment, then eases into its fall and
// spins), the thorn star (it sticks in the ground and blinks out, or hurts what it hits) and burning oil. What each
// does on a touch or when it is wiped out is composed from actions on its template.
#pragma once

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigid_body2d.h"
#include "minigames/hub/framework/agent_animation.h"
#include "minigames/stingfall/sf_actions.h"
#include "minigames/stingfall/sf_types.h"

namespace game::stingfall {

class CreepObject : public engine::Component, public IBombDestroyerTarget, public engine::ContactListener2D {
public:
    Actions onCollision, onBombDestroyerActivate;
    SFState GameState = SFState::None;

    void OnBombDestroyerActivated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void Despawn() { GetNode()->SetActive(false); }
};

class Grenade final : public CreepObject, public IDamagable, public ISlowable {
public:
    float RotateSpeed = 6;  // degrees a frame
    float DropDownSpeed = -6;
    float TimeBeforeDropDonw = 0.4f;
    Ref<minigame::AgentAnimation> skeletonAnim;
    Ref<engine::RigidBody2D> rgBody;
    Ref<Node> center;
    std::string vfxExplodeInAir;
    FIELDS(onCollision, onBombDestroyerActivate, RotateSpeed, DropDownSpeed, TimeBeforeDropDonw, skeletonAnim, rgBody,
           center, vfxExplodeInAir);

    void TakeDamage(int damage) override;
    void OnSlow(bool activate) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Explode();
    float _count = 0;
    bool _movingLeft = false;
    float _dropSpeed = -6, _rotateSpeed = 6;
};

class Shuriken final : public CreepObject, public ISlowable {
public:
    float moveSpeed = 7;
    Ref<Node> mask;  // its look stuck in the ground
    std::string hitGroundEffect, hitPlayerEffetct;
    Ref<engine::RigidBody2D> rgBody;
    Ref<engine::BoxCollider2D> boxCollider;
    Ref<minigame::AgentAnimation> skeleton;
    Ref<engine::Rig> meshRenderer;
    engine::LayerMask groundLayer, hitLayer;
    FIELDS(onCollision, onBombDestroyerActivate, moveSpeed, mask, hitGroundEffect, hitPlayerEffetct, rgBody,
           boxCollider, skeleton, meshRenderer, groundLayer, hitLayer);

    void OnSlow(bool activate) override;
    void OnEnable() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    Vec2 Up() const;
    void Stick();
    void SpawnEffect(const std::string& name, Vec2 at);
};

class PetrolFire final : public CreepObject {
public:
    FIELDS(onCollision, onBombDestroyerActivate);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game::stingfall
