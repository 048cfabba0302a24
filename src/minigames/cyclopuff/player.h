// The player of Cyclopuff, Puff: steered left or right it flies diagonally upward (straight up for a touch, anywhere on
// the field, that has not dragged), let go it sinks at a held speed, and the sides of the field wrap it round. Its
// body bumps beetles (a bump on a beetle's back hurts the beetle); its hitbox, above its head, is where a beetle hurts
// it. After a hit it has half a second's grace; out of health it tumbles out of the field, which ends the run. Pollen
// gives it a shield that strikes every beetle around ten times a second; a magnet pulls the pickups around it for a
// while.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/render/camera.h"
#include "engine/widgets/joystick.h"
#include "engine/widgets/pointer.h"
#include "minigames/cyclopuff/agents.h"
#include "minigames/cyclopuff/game.h"
#include "minigames/cyclopuff/logic/stats.h"
#include "minigames/hub/framework/agent_animation.h"
#include "minigames/hub/framework/agent_state_machine.h"
#include "minigames/hub/framework/status_manager.h"

namespace game::cyclopuff {

class Collectible;

enum StatusType { ShieldStatus = 1 };

// The animation names of one look of the player.
struct PlayerAnimSet {
    std::string Idle, Fly, Falling, GetHit, Die;
    FIELDS(Idle, Fly, Falling, GetHit, Die);
};

class PlayerAgent final : public engine::Component {
public:
    Ref<engine::RigidBody2D> body;
    Ref<minigame::AgentAnimation> anim;
    Ref<Node> look;  // turned to face the way
    Ref<minigame::AgentAnimation> healFx;
    Ref<minigame::StatusManager> sttManager;
    std::vector<PlayerAnimSet> animSets;  // 0 healthy, 1 injured
    FIELDS(body, anim, look, healFx, sttManager, animSets);

    Event<> OnCollectedHeart, OnCollectedTwister, OnCollectedMD;
    Vec2 InputVector{};
    CPState gameState = CPState::None;  // the value of the last game-state message

    Stats& GetStats() { return _stats; }
    void Init();
    void TakeDamage(int damage) { _stats.ChangeHealth(-damage); }
    bool IsShieldActive() const { return sttManager && sttManager->IsStatusActive(ShieldStatus); }
    void ReceiveShield(float seconds);
    void RemoveAllStatuses();
    void Accept(Collectible& collectible);
    std::string GetAnimByState(StateType state) const;
    void PlayAnimation(StateType state, bool loop, float mix);

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    Stats _stats = PlayerStats();
    float _powMoveSpeed = 49;
};

// Steering by the screen's halves (the game's own; Stingfall has its PlayerScreenInput): while the pointer is held, up
// to the right on the right half and up to the left on the left; otherwise the arrow keys. Its object switches itself
// off as it loads, so it steers only once something switches it on.
class CPPlayerScreenInput final : public engine::Component {
public:
    static constexpr float kHalfRight = 0.5f;
    static constexpr Vec2 kRight{0.8f, 0.6f}, kLeft{-0.8f, 0.6f};  // (1, 0.75) and (-1, 0.75), normalised

    Event<Vec2> InputEvent;  // every frame it runs

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { InputEvent.Clear(); }

private:
    Ref<engine::Camera> _cam;
};

// The ground of the floating stick, the whole field under the HUD's buttons: a finger that goes down anywhere on it
// brings the stick under itself, so a press held anywhere flies straight up and a drag from there steers; let go,
// the stick goes home. Only while the stick shows (the game runs).
class StickArea final : public engine::Component, public engine::PointerListener, public engine::DragListener {
public:
    Ref<engine::Joystick> joystick;
    FIELDS(joystick);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override { OnPointerUp(event); }
    void OnDisable() override { GoHome(); }

private:
    bool Shown() const { return joystick && joystick->GetNode()->IsActive(); }
    void GoHome();

    std::optional<Vec2> _home;  // the stick's anchored place while a finger has carried it away
};

class PlayerController final : public minigame::BaseFSM<PlayerAgent, StateType> {
public:
    static constexpr float kForceAmplifier = 5;

    Ref<AgentCollider> BodyCollider, HitboxCollider;
    Ref<engine::Joystick> joystick;  // shown only while the game runs
    Ref<CPPlayerScreenInput> screenInput;
    FIELDS(BodyCollider, HitboxCollider, joystick, screenInput);

    void OnStart() override;
    void OnUpdate() override;
    void Destroy() override;

    void SetCollidersEnabled(bool body, bool hitbox);
    void SetHitboxEnabled(bool enabled);

private:
    void ReadInput();
    void OnBodyCollision(const engine::Collision2D& collision);
    void OnBodyTrigger(engine::Collider2D& other);
    void OnHitboxCollision(const engine::Collision2D& collision);
    void Bump(const engine::Collision2D& collision);

    bool _isHoving = false, _wasHeld = false;
    float _lastKeyboard = 0;
};

// The pull of the magnet pickup: while on, pickups inside its area drift to the player.
class MagnetHandler final : public engine::Component, public engine::ContactListener2D {
public:
    Ref<PlayerAgent> agent;
    Ref<engine::CircleCollider2D> area;
    Ref<Node> effects;  // the field's sparkles and picture
    float lifeTimeSuckEffect = 8;
    float pullSpeed = 5;
    FIELDS(agent, area, effects, lifeTimeSuckEffect, pullSpeed);

    void SwitchOn();
    void SetActiveMagnetEffect(bool on);
    bool IsOn() const { return _on; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    bool _on = false;
    std::vector<Ref<engine::Collider2D>> _listCollider;
};

// The shield around the player: shown while the status lasts, blinking in its last two seconds, striking every
// beetle within its radius each tenth of a second.
class PlayerShieldLogic final : public engine::Component {
public:
    static constexpr float kInterval = 0.1f;

    Ref<minigame::StatusManager> sttManager;
    Ref<Node> vfxShield;
    Ref<PlayerAgent> player;
    float radius = 1.1f;
    FIELDS(sttManager, vfxShield, player, radius);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Strike();

    bool _flag = false, _blinking = false;
    float _count = 0, _blink = 0;
};

}  // namespace game::cyclopuff
