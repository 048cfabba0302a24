// The creeps that come down on the arena: bombers fall straight and burst at their first touch; bugs drop through
// everything, land and scurry; ninja flies sink to a random height, throw two thorn stars and fly off; the queen
// hornet hovers over Bumble for two seconds and strikes where he stands. Each is a root with its brain (a state
// machine) and a child "Agent" with its body; deactivating the root hands it back to the pool.
#pragma once

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigid_body2d.h"
#include "minigames/hub/framework/agent_animation.h"
#include "minigames/hub/framework/agent_state_machine.h"
#include "minigames/stingfall/sf_actions.h"
#include "minigames/stingfall/sf_misc.h"
#include "minigames/stingfall/sf_types.h"

namespace game::stingfall {

// Common body of a creep: it holds the animation, rigid body and collider together with health and
// speed, and turns the engine's collision and trigger callbacks into two events, so that a
// listener can react without being a contact listener itself. The agent sits on a child node, so
// anything meant for the whole creep has to go through Root().
class BaseCreep : public engine::Component, public IDamagable, public engine::ContactListener2D {
public:
    Ref<minigame::AgentAnimation> anim;
    Ref<engine::RigidBody2D> body;
    Ref<engine::Collider2D> collider;

    SFState GameState = SFState::None;
    std::int16_t CurrentHealth = 1;
    float MoveSpeed = 0;

    Event<const engine::Collision2D&> OnCollision;
    Event<engine::Collider2D&> OnTrigger;

    // An agent without a parent counts as its own root, so the caller gets a node either way.
    Node* Root() const { return GetNode()->Parent() ? GetNode()->Parent() : GetNode(); }
    // There is no floor, and nothing here reacts to reaching zero: health 1 hit for 3 stands at
    // -2. A test for death must therefore ask for zero or less, not for exactly zero.
    void TakeDamage(int damage) override { CurrentHealth = static_cast<std::int16_t>(CurrentHealth - damage); }
    // Zero means that touching the body costs nothing. The bomber and the queen return their
    // damage field instead; the bug and the ninja keep zero.
    virtual int GetContactDamage() const { return 0; }
    virtual void OnGameStateChange();
    void Face(bool left);  // the drawings look left

    void OnCreate() override;
    void OnEnable() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override { OnCollision.Raise(collision); }
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTrigger.Raise(other); }
};

// ---- Bomber ----

class BomberAgent final : public BaseCreep {
public:
    float dropSpeed = 4;
    int damage = 1;
    FIELDS(anim, body, collider, dropSpeed, damage);

    // Zero means no override: dropSpeed is then the base speed.
    float OverriddenMoveSpeed = 0;
    int GetContactDamage() const override { return damage; }
    void Init() { MoveSpeed = dropSpeed; }
    // The modifier scales the base speed, not the current one, so repeated calls don't pile up:
    // with dropSpeed 4 a modifier of 0.5 gives 2 however often it is set, and 1 brings back 4.
    // With an override of 6 the same 0.5 gives 3.
    void SetMoveSpeed(float modifier) {
        MoveSpeed = (OverriddenMoveSpeed > 0 ? OverriddenMoveSpeed : dropSpeed) * modifier;
    }
    // Works at once and at full value, so a modifier in force is lost until SetMoveSpeed is called
    // again.
    void SetBaseMoveSpeed(float value) { OverriddenMoveSpeed = MoveSpeed = value; }
    // Clears the override as well. Init only sets MoveSpeed, and an override left standing would
    // return with the next SetMoveSpeed.
    void ResetBaseMoveSpeed() {
        OverriddenMoveSpeed = 0;
        MoveSpeed = dropSpeed;
    }
    void OnGameStateChange() override;
};

class BomberBrain final : public minigame::BaseFSM<BomberAgent, StateType>,
                          public IBombDestroyerTarget,
                          public ISlowable {
public:
    Actions enableAction, collisionAction, bombDestroyerActivatedAction;
    FIELDS(enableAction, collisionAction, bombDestroyerActivatedAction);

    void OnBombDestroyerActivated() override;
    void OnSlow(bool activate) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnStart() override;

private:
    void OnContact(const engine::Collision2D& collision);
};

// ---- Bug ----

class BugAgent final : public BaseCreep {
public:
    Ref<engine::Rig> meshRenderer;
    float initSpeed = 2;
    FIELDS(anim, body, collider, meshRenderer, initSpeed);

    // Health is restored here because TakeDamage lowers it for good and a pooled bug lives more
    // than once.
    void Init() {
        CurrentHealth = 1;
        MoveSpeed = initSpeed;
    }
};

// The one brain of the four that is not ISlowable, so slowing passes the bugs by.
class BugBrain final : public minigame::BaseFSM<BugAgent, StateType>, public IBombDestroyerTarget {
public:
    struct AnimInfo {
        StateType stateType = StateType::None;
        std::string animName;
        FIELDS(stateType, animName);
    };
    float disappearTime = 1.5f;
    std::vector<AnimInfo> animInfoes;
    StateType startState = StateType::Idle;
    Actions collisionAction;
    Ref<AutoDissapear> autoDissapear;
    FIELDS(disappearTime, animInfoes, startState, collisionAction, autoDissapear);

    const AnimInfo* InfoFor(StateType type) const;
    void OnBombDestroyerActivated() override { Root()->SetActive(false); }
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnStart() override;

private:
    // The brain sits on the root itself. Unlike BaseCreep::Root(), this must not climb to the
    // parent, which would lie outside the creep.
    Node* Root() const { return GetNode(); }
};

// ---- Ninja fly ----

class NinjaAgent final : public BaseCreep {
public:
    Ref<Node> leftGun, rightGun;
    std::string goShuriken = "Shuriken";
    float dropSpeed = 3;
    FIELDS(anim, body, collider, leftGun, rightGun, goShuriken, dropSpeed);

    void Init() { MoveSpeed = dropSpeed; }
    // Scales dropSpeed afresh at each call: 0.5 gives 1.5, and 1 brings back the full 3.
    void SetMoveSpeed(float modifier) { MoveSpeed = dropSpeed * modifier; }
    void Shoot();
};

class NinjaBrain final : public minigame::BaseFSM<NinjaAgent, StateType>,
                         public IBombDestroyerTarget,
                         public ISlowable {
public:
    Actions bombDestroyerActivatedAction;
    FIELDS(bombDestroyerActivatedAction);

    void OnBombDestroyerActivated() override;
    void OnSlow(bool activate) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnStart() override;
};

// ---- Queen hornet ----

class QueenHornetAgent final : public BaseCreep {
public:
    Ref<engine::Collider2D> sting;  // on while she strikes
    int damage = 1;
    FIELDS(anim, body, collider, sting, damage);

    int GetContactDamage() const override { return damage; }
    // Takes the place of the base version, which raises OnTrigger; listeners of that event hear
    // only what this override passes on.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class QueenHornetBrain final : public minigame::BaseFSM<QueenHornetAgent, StateType>,
                               public IBombDestroyerTarget,
                               public ISlowable {
public:
    // The brain's node is the root, so her body goes down with it.
    void OnBombDestroyerActivated() override { GetNode()->SetActive(false); }
    void OnSlow(bool activate) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnStart() override;
    void Destroy() override;
};

}  // namespace game::stingfall
