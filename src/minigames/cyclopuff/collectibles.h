// What the player can touch besides beetles: bubbles (in chains), clovers (heal), pollen (a shield), thorns (hurt),
// twister pickups (two twisters that knock beetles about) and the mushroom destroyer (every beetle on screen down to
// its last breath). Each is untouchable for a moment after it appears, and hides (back to the pool) when taken.
// Also the released twister, the flowers' projectiles, the magnet that portals release, and a bubble's combo text.
#pragma once

#include <vector>

#include "base/named_enum.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigid_body2d.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "minigames/cyclopuff/agents.h"
#include "minigames/hub/framework/agent_animation.h"

namespace game::cyclopuff {

class PlayerAgent;
class BeetleAgent;

NAMED_ENUM(CollectibleKind, Bubble, Heart, MushroomDestroyer, Pollen, Thorn, Twister);

class Collectible final : public engine::Component {
public:
    CollectibleKind kind = CollectibleKind::Bubble;
    std::string pickupEffect;  // the pool template spawned when taken: a heart's sparkle, a pickup's twister
    float collisionTime = 1.5f;
    float shieldDuration = 10;  // pollen's
    Ref<engine::RigidBody2D> rgBody;
    Ref<minigame::AgentAnimation> skeletonAnim;  // a twister pickup's arrow
    FIELDS(kind, pickupEffect, collisionTime, shieldDuration, rgBody, skeletonAnim);

    bool MagnetTriggerDetect = false;

    void OnCollected(PlayerAgent& player);
    void Visit(PlayerAgent& player) { OnCollected(player); }
    bool Touchable() const { return _touchable; }

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    enum class Direction { Left, Up, Right };

    void Hide() { GetNode()->SetActive(false); }
    void ReleaseTwisters();
    void ShowComboText(int combo);
    static void AttackAllMushrooms();

    engine::Collider2D* _collider = nullptr;
    float _originalGravity = 0;
    float _timer = 0;
    bool _touchable = false;
    Direction _direction = Direction::Up;
};

// A released twister: it strikes each beetle it crosses once in each of its appearances.
class Twister final : public engine::Component, public engine::ContactListener2D {
public:
    float moveSpeed = 4;
    Ref<engine::RigidBody2D> rgBody;
    FIELDS(moveSpeed, rgBody);

    void SetMoveDir(Vec2 direction);
    void OnEnable() override { _targets.clear(); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    std::vector<Ref<BeetleAgent>> _targets;
};

// What a flower spits: held to its speed.
class Projectile final : public engine::Component {
public:
    float moveSpeed = 3;
    Ref<engine::RigidBody2D> rgBody;
    FIELDS(moveSpeed, rgBody);

    void SetMoveDir(Vec2 direction);
    void Update() override;
};

// The magnet a portal releases: it floats out toward the open side of the field, grows, and waits for the player.
class Magnet final : public engine::Component, public engine::ContactListener2D {
public:
    Ref<engine::RigidBody2D> rgBody;
    FIELDS(rgBody);

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    float _launch = 0;
    bool _magnetSpawned = false;
};

// "Combo x" and the chain length, on a plate that changes with it.
class ComboText final : public engine::Component {
public:
    Ref<engine::Label> text;
    Ref<engine::Image> plate;
    std::vector<std::string> textures;  // below 4, 4 to 6, 7 on
    FIELDS(text, plate, textures);

    void Show(int combo);
    void ChoseTexture(int combo);
};

// The burst on every bubble taken, by chain length.
class ComboVFX final : public engine::Component {
public:
    Ref<minigame::AgentAnimation> skeletonAnimation;
    FIELDS(skeletonAnimation);

    void ChoseAnim(int combo);
};

}  // namespace game::cyclopuff
