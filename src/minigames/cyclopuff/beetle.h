// The June beetles: a beetle rises into the field, then flies under its kind's decision graph. Bumped on its back by
// the player it is hurt (a second's daze while it has more than 1 health); at 1 health it drops on a leaf parachute
// and, on the ground, recovers after a while unless the player touches it, which knocks it out. A knocked-out beetle
// tumbles away, counts for the run and the missions, and goes back to the pool; one swallowed by a portal only
// vanishes. When the run is ending every beetle freezes in the air.
#pragma once

#include "minigames/cyclopuff/agents.h"
#include "minigames/cyclopuff/game.h"
#include "minigames/cyclopuff/logic/decisions.h"
#include "minigames/cyclopuff/logic/stats.h"
#include "minigames/hub/framework/agent_animation.h"
#include "minigames/hub/framework/agent_state_machine.h"

namespace engine {
class AudioSource;
}

namespace game::cyclopuff {

// Which hit spark a beetle shows at a health from `lowest` to `highest`.
struct RangeHitEffect {
    int lowest = 0, highest = 0;
    std::string effectName;
    FIELDS(lowest, highest, effectName);
};

class BeetleAgent final : public engine::Component {
public:
    std::string kind;  // its row of the beetle table
    Ref<engine::RigidBody2D> body;
    Ref<minigame::AgentAnimation> anim;
    Ref<Node> look;
    std::vector<RangeHitEffect> rangeHitEffects;
    FIELDS(kind, body, anim, look, rangeHitEffects);

    float HorizontalInput = 0;

    Stats& GetStats() { return _stats; }
    const BeetleKind* Kind() const { return _kind; }
    void Init();
    void TakeDamage(int damage) { _stats.ChangeHealth(-damage); }
    void TakeDamage(int damage, Vec2 spot);
    std::string GetHitEffectName() const;
    std::string GetAnimByState(StateType state) const;
    void PlayAnimation(StateType state, bool loop, float mix);
    bool FacesLeft() const { return !look || look->Scale().x > 0; }

private:
    Stats _stats;
    const BeetleKind* _kind = nullptr;
};

class BeetleBrain final : public minigame::BaseFSM<BeetleAgent, StateType> {
public:
    static constexpr float kForceAmplifier = 5;

    Ref<AgentCollider> BodyCollider, HitboxCollider;
    Ref<engine::AudioSource> sfxFly;
    FIELDS(BodyCollider, HitboxCollider, sfxFly);

    BeetleMind mind;
    CPState gameState = CPState::None;

    bool IsVulnerable() const;
    void HandleGetHitByTwister();
    void HandleGetSuckByPortal(Vec2 position, float suckForce);
    void ExitPortalZone();
    void SetColliders(bool body, bool hitbox);
    void SetBodyTrigger(bool trigger);
    void Despawn();

    // The handlers of the helpless states, on the body's contacts.
    std::function<void(const engine::Collision2D&, bool stay)> onBodyContact;

    void OnStart() override;
    void OnUpdate() override;
    void Destroy() override;
    void OnEnable() override;
    void OnDisable() override;

    static const DecisionGraph& Graph();

private:
    void OnBody(const engine::Collision2D& collision, bool stay);
    void OnHitbox(const engine::Collision2D& collision);
    void ForceIfStanding(StateType state);

    base::SubscriptionId _listener = 0;
};

}  // namespace game::cyclopuff
