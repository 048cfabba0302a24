/*
 * Runs a beetle as a state machine in which the agent keeps health and animation and the brain
 * keeps the states, the colliders and the steering mind. While the beetle flies or falls, the
 * brain asks the shared decision graph for a horizontal input, and that input decides between
 * flying and falling. Health decides the rest: at 2 or more it flies, at 1 it drops by parachute
 * and lies on the ground, and below 1 it dies. Body contacts go to the handler of the current
 * state before the brain adds its push. Pooled beetles are set up again on enabling, and so start
 * from Appear with fresh health.
 */
#include "minigames/cyclopuff/beetle.h"

#include <memory>

#include "base/log.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "minigames/cyclopuff/game.h"
#include "minigames/cyclopuff/player.h"
#include "minigames/cyclopuff/spawner.h"
#include "minigames/hub/framework/audio_manager.h"

namespace game::cyclopuff {

REGISTER_COMPONENT(BeetleAgent);
REGISTER_COMPONENT(BeetleBrain);

namespace {

using State = minigame::BaseState<BeetleAgent, StateType>;

BeetleBrain& BrainOf(BeetleAgent& agent) {
    return *agent.Get<BeetleBrain>();
}

const Stats& StatsOf(BeetleAgent& agent) {
    return agent.GetStats();
}

float Acceleration(BeetleAgent& agent) {
    return agent.Kind() ? agent.Kind()->Acceleration : 5;
}

// Keeps the sideways speed and holds the sinking speed between 75 and 100 percent of the move
// speed. At move speed 4 the range is -4 to -3: rising at 2 with negate gives -2, clamped to -3,
// while rising at 3.5 gives -3.5. The move speed must not be negative, or the bounds given to
// clamp would be reversed.
Vec2 SinkingTarget(Vec2 velocity, float moveSpeed, bool negate) {
    const float y = negate ? -velocity.y : velocity.y;
    return {velocity.x, std::clamp(y, -moveSpeed, -0.75f * moveSpeed)};
}

// Rises for half a second with both colliders off, so nothing can hit or push it on the way in.
// The exit turns them on and moves the drawing to its place among the rows.
struct JBAppearState final : State {
    static constexpr float kMoveUpSpeed = 3;
    void OnEnter() override {
        BeetleBrain& brain = BrainOf(*agent);
        brain.SetColliders(false, false);
        agent->PlayAnimation(StateType::Appear, true, 0);
        count = 0;
        agent->body->SetGravityScale(0);
        agent->body->SetVelocity({0, kMoveUpSpeed});
        if (auto* rig = agent->anim ? agent->anim->skeleton.Get() : nullptr) rig->SetSorting("Default", 0);
    }
    void OnUpdate() override {
        const Vec2 v = agent->body->Velocity();
        if (v.x != 0 || v.y != kMoveUpSpeed) {
            // Draws a disturbed velocity back to the steady rise, by one unit of speed per second.
            agent->body->SetVelocity(MoveTowards(v, {0, kMoveUpSpeed}, engine::DeltaTime()));
        }
        count += engine::DeltaTime();
        if (count > duration) SetForceState(StateType::Fly);
    }
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        return StatsOf(*agent).CurrentHealth < 2 ? StateType::Dying : StateType::Appear;
    }
    void OnExit() override {
        State::OnExit();
        if (auto* rig = agent->anim ? agent->anim->skeleton.Get() : nullptr) rig->SetSorting("Row5", 750);
        BrainOf(*agent).SetColliders(true, true);
        agent->body->SetGravityScale(1);
    }
    float duration = 0.5f, count = 0;
};

struct JBFly final : State {
    void OnEnter() override {
        agent->PlayAnimation(StateType::Fly, true, 0.5f);
        agent->body->SetGravityScale(0);
    }
    void OnUpdate() override {
        // The direction is not of unit length: at move speed 4 the target is (4, 3), a speed of 5.
        // Gravity is off in this state, so the climb comes from this target alone.
        const Vec2 direction = agent->HorizontalInput > 0 ? Vec2{1, 0.75f} : Vec2{-1, 0.75f};
        const Vec2 target = direction * StatsOf(*agent).MoveSpeed;
        agent->body->SetVelocity(
            MoveTowards(agent->body->Velocity(), target, Acceleration(*agent) * engine::DeltaTime()));
        FaceHorizontal(*agent->look, agent->HorizontalInput);
    }
    void OnExit() override {
        State::OnExit();
        agent->body->SetGravityScale(1);
    }
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        // The mind stops a beetle by setting its input to 0, and this turns that into a fall;
        // JBFalling goes back to Fly once the input returns.
        if (agent->HorizontalInput == 0) return StateType::Falling;
        return StatsOf(*agent).CurrentHealth < 2 ? StateType::Dying : StateType::Fly;
    }
};

struct JBFalling final : State {
    void OnEnter() override {
        BrainOf(*agent).onBodyContact = [this](const engine::Collision2D&, bool stay) {
            // Only notes the bump, because OnBody adds its push after this handler returns. The
            // next update then reads the velocity.
            if (!stay) bumped = true;
        };
        agent->PlayAnimation(StateType::Falling, true, 0.5f);
        agent->body->SetGravityScale(0);
        // Mirrors the climb into a descent: rising at 3.5 with move speed 4 becomes sinking at
        // 3.5.
        fallingVelocity = SinkingTarget(agent->body->Velocity(), StatsOf(*agent).MoveSpeed, true);
        bumped = false;
    }
    void OnUpdate() override {
        if (std::exchange(bumped, false)) {
            // After a bump the sign is kept, so one that was knocked upward gets the slowest
            // sinking speed as its target, and one already sinking fast enough keeps its speed.
            fallingVelocity = SinkingTarget(agent->body->Velocity(), StatsOf(*agent).MoveSpeed, false);
        }
        agent->body->SetVelocity(
            MoveTowards(agent->body->Velocity(), fallingVelocity, Acceleration(*agent) * engine::DeltaTime()));
    }
    void OnExit() override {
        State::OnExit();
        BrainOf(*agent).onBodyContact = nullptr;
        agent->body->SetGravityScale(1);
    }
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        if (agent->HorizontalInput != 0) return StateType::Fly;
        return StatsOf(*agent).CurrentHealth < 2 ? StateType::Dying : StateType::Falling;
    }
    Vec2 fallingVelocity{};
    bool bumped = false;
};

// Lasts a second and then forces Fly, whose own check sends the beetle on if its health has
// dropped meanwhile.
struct JBGetHit final : State {
    void OnEnter() override {
        agent->PlayAnimation(StateType::GetHit, true, 0.5f);
        PlaySound(CPAudio::Injured);
        count = 0;
    }
    void OnUpdate() override {
        if ((count += engine::DeltaTime()) > 1.0f) {
            count = 0;
            SetForceState(StateType::Fly);
        }
    }
    float count = 0;
};

// Dropping on the parachute: the ground lands it, the player's touch knocks it out.
struct JBDropping final : State {
    void OnEnter() override {
        agent->PlayAnimation(StateType::Dying, true, 0.5f);
        PlaySound(CPAudio::Injured);
        BeetleBrain& brain = BrainOf(*agent);
        brain.onBodyContact = [this](const engine::Collision2D& contact, bool stay) {
            const int layer = contact.collider->Layer();
            // Repeated contacts count here too, so a beetle that was already touching the ground
            // when it began to drop still lands.
            if (layer == Layers::Map()) {
                agent->body->SetVelocity({});
                SetForceState(StateType::Idle);
            } else if (!stay && layer == Layers::Player()) {
                agent->TakeDamage(1);
            }
        };
        agent->body->SetGravityScale(1);
        // With the hitbox off, a touch reaches the beetle through its body only and cannot also
        // cost health in OnHitbox.
        brain.SetColliders(true, false);
    }
    void OnExit() override {
        State::OnExit();
        BeetleBrain& brain = BrainOf(*agent);
        brain.onBodyContact = nullptr;
        brain.SetColliders(true, true);
    }
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        return StatsOf(*agent).CurrentHealth < 1 ? StateType::Die : StateType::Dying;
    }
};

// On its back on the ground: back at full health and flying after its recover time, unless touched first.
struct JBRestoring final : State {
    static constexpr float kNextAnimTime = 2;
    void OnEnter() override {
        count = 0;
        nextAnim = false;
        agent->PlayAnimation(StateType::Idle, true, 0.5f);
        PlaySound(CPAudio::Recovering);
        BeetleBrain& brain = BrainOf(*agent);
        brain.SetColliders(true, false);
        brain.onBodyContact = [this](const engine::Collision2D& contact, bool stay) {
            if (!stay && contact.collider->Layer() == Layers::Player()) agent->TakeDamage(1);
        };
    }
    void OnUpdate() override {
        count += engine::DeltaTime();
        // The flag is exchanged only once the time is up, so the clip is started a single time and
        // not restarted on each later frame.
        if (count > kNextAnimTime && !std::exchange(nextAnim, true) && agent->anim) {
            agent->anim->PlayAnimation("restore", true, 0);
        }
        const float recover = agent->Kind() ? agent->Kind()->RecoverTime : 5;
        Stats& stats = agent->GetStats();
        // Health must still be above 0, so a beetle knocked out just before is not revived. With 1
        // of 3 left it gains 2, and the check below then sees more than 1 and chooses Fly.
        if (count > recover && stats.CurrentHealth > 0 && stats.CurrentHealth < stats.MaxHealth) {
            stats.ChangeHealth(stats.MaxHealth - stats.CurrentHealth);
        }
    }
    void OnExit() override {
        State::OnExit();
        BeetleBrain& brain = BrainOf(*agent);
        brain.SetColliders(true, true);
        brain.onBodyContact = nullptr;
    }
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        const int health = StatsOf(*agent).CurrentHealth;
        return health > 1 ? StateType::Fly : health < 1 ? StateType::Die : StateType::Idle;
    }
    float count = 0;
    bool nextAnim = false;
};

// Holds the beetle still in the air with its flying clip running. The brain forces this state when
// the game reaches its ending.
struct JBHibernate final : State {
    void OnEnter() override {
        if (agent->anim) agent->anim->PlayAnimation("fly", true, 0);
        agent->body->SetVelocity({});
        agent->body->SetGravityScale(0);
    }
    void OnExit() override {
        State::OnExit();
        agent->body->SetGravityScale(1);
    }
};

struct JBDie final : State {
    static constexpr float kTimeBeforeDisappear = 3;
    void OnEnter() override {
        auto* game = Game();
        if (game) {
            // The knockout is counted before the combo is reset.
            game->Score().CountEliminatedEnemies();
            game->Score().ResetCountCombo();
        }
        PlaySound(CPAudio::Eliminated);
        agent->PlayAnimation(StateType::Die, true, 0.5f);
        BeetleBrain& brain = BrainOf(*agent);
        brain.SetColliders(false, false);
        // Clearing the speed first makes the throw the same however the beetle was moving.
        agent->body->SetVelocity({});
        const float side = agent->look ? agent->look->Scale().x : 0;
        // The art faces left at a positive scale, so this throws the beetle backward: facing left,
        // it gets (0.2, 0.5) times 12, or (2.4, 6), up and to the right. Without a figure it goes
        // straight up.
        const Vec2 force = side > 0 ? Vec2{0.2f, 0.5f} : side < 0 ? Vec2{-0.2f, 0.5f} : Vec2{0, 1};
        agent->body->AddImpulse(force * 12.0f);
        PlaySound(CPAudio::EnemyDie);
        if (game && agent->Kind()) game->BeetleDied(static_cast<int>(agent->Kind()->type));
        count = 0;
    }
    void OnUpdate() override {
        if ((count += engine::DeltaTime()) > kTimeBeforeDisappear) BrainOf(*agent).Despawn();
    }
    // A pooled beetle leaves this state when it is enabled again, and gets back the colliders that
    // its death switched off.
    void OnExit() override {
        State::OnExit();
        BrainOf(*agent).SetColliders(true, true);
    }
    float count = 0;
};

}  // namespace

// ---- The agent ----

void BeetleAgent::Init() {
    // The kind is looked up once and kept, while the stats below are filled afresh on each call,
    // so a beetle from the pool has full health.
    if (!_kind) _kind = BeetleBrain::Graph().Beetle(kind);
    if (!_kind) {
        base::LogError("No beetle kind {}", kind);
        // Two points keep a beetle of unknown kind out of the parachute state, which starts below
        // 2.
        _stats.Reset(2);
        return;
    }
    _stats.MoveSpeed = _kind->MoveSpeed;
    _stats.Acceleration = _kind->Acceleration;
    _stats.Reset(_kind->MaxHealth);
}

void BeetleAgent::TakeDamage(int damage, Vec2 spot) {
    // Health changes first because the effect is chosen by what is left: a hit that takes 3 to 2
    // shows the effect for 2.
    _stats.ChangeHealth(-damage);
    SpawnFromPool(GetHitEffectName(), spot);
}

std::string BeetleAgent::GetHitEffectName() const {
    // Both ends of a range are included, and the first range that fits wins where two overlap. No
    // match and an empty name both give the default effect.
    for (const RangeHitEffect& range : rangeHitEffects) {
        if (range.lowest <= _stats.CurrentHealth && _stats.CurrentHealth <= range.highest) {
            return range.effectName.empty() ? "CharacterCollision" : range.effectName;
        }
    }
    return "CharacterCollision";
}

// One set of clips serves every health; the tough beetle's differ only in its drawing.
std::string BeetleAgent::GetAnimByState(StateType state) const {
    switch (state) {
        case StateType::Idle: return "Restore";
        case StateType::Fly:
        case StateType::Appear: return "Fly";
        case StateType::Falling: return "Falling";
        case StateType::GetHit: return "GetHit";
        case StateType::Dying: return "Parachute";
        case StateType::Die: return "Dead";
        default: return "fly";
    }
}

void BeetleAgent::PlayAnimation(StateType state, bool loop, float mix) {
    if (anim) anim->PlayAnimation(GetAnimByState(state), loop, mix);
}

// ---- The brain ----

const DecisionGraph& BeetleBrain::Graph() {
    // Damaged, the beetles have no mind of their own: they stand where they came in.
    static const std::unique_ptr<DecisionGraph> graph = [] {
        // Runs once, on the first call, so a bad table is logged once and not for each beetle. The
        // graph is shared and const; what differs between beetles is kept in each one's mind.
        try {
            return std::make_unique<DecisionGraph>(
                engine::LoadOptionalContent<BeetleTable>("Configs", "CyclopuffBeetles").value_or(BeetleTable{}));
        } catch (const std::invalid_argument& error) {
            base::LogError("Configs/CyclopuffBeetles: {}", error.what());
            return std::make_unique<DecisionGraph>(BeetleTable{});
        }
    }();
    return *graph;
}

void BeetleBrain::OnStart() {
    agent = Get<BeetleAgent>();
    AddState<JBAppearState>(StateType::Appear);
    AddState<JBFly>(StateType::Fly);
    AddState<JBFalling>(StateType::Falling);
    AddState<JBGetHit>(StateType::GetHit);
    AddState<JBDropping>(StateType::Dying);
    AddState<JBRestoring>(StateType::Idle);
    AddState<JBHibernate>(StateType::Hibernate);
    AddState<JBDie>(StateType::Die);
    // Sets the kind, which Begin needs on the next line; with an unknown kind the mind is never
    // begun.
    agent->Init();
    if (agent->Kind()) Graph().Begin(mind, *agent->Kind(), base::Random());
    BodyCollider->CollisionEnter = [this](const engine::Collision2D& c) { OnBody(c, false); };
    BodyCollider->CollisionStay = [this](const engine::Collision2D& c) { OnBody(c, true); };
    HitboxCollider->CollisionEnter = [this](const engine::Collision2D& c) { OnHitbox(c); };
    SetFirstState(StateType::Appear);
}

// The callbacks on the colliders capture this brain, so they are cleared before it goes.
void BeetleBrain::Destroy() {
    if (BodyCollider) BodyCollider->CollisionEnter = BodyCollider->CollisionStay = nullptr;
    if (HitboxCollider) HitboxCollider->CollisionEnter = nullptr;
    onBodyContact = nullptr;
}

void BeetleBrain::OnEnable() {
    agent = Get<BeetleAgent>();
    // Before OnStart has added the states there is nothing to restart, and OnStart does this
    // set-up itself. The branch serves later enablings, when the beetle comes back for another
    // use.
    if (agent && HasStates()) {
        agent->Init();
        // A portal may have left the body as a trigger, and the beetle has to be solid again.
        SetBodyTrigger(false);
        if (agent->Kind()) Graph().Begin(mind, *agent->Kind(), base::Random());
        // Back from the pool: whatever state it was swallowed in is left first.
        SwitchState(StateType::Appear);
    }
    _listener = engine::MessageStream(minigame::kOnGameStateChange).Subscribe(this, [this](const engine::Signal& s) {
        if (s.As<CPState>() == CPState::Ending && CurrentState()) {
            CurrentState()->SetForceState(StateType::Hibernate);
        }
    });
}

void BeetleBrain::OnDisable() {
    // The id is zeroed as it is handed over, so it cannot be used a second time.
    engine::MessageStream(minigame::kOnGameStateChange).UnsubscribeId(std::exchange(_listener, 0));
    if (sfxFly) sfxFly->Stop();
}

// These are the two states in which a touch of the player's body costs the beetle health.
bool BeetleBrain::IsVulnerable() const {
    const auto* state = CurrentState();
    return state && (state->type == StateType::Idle || state->type == StateType::Dying);
}

void BeetleBrain::SetColliders(bool body, bool hitbox) {
    if (BodyCollider) BodyCollider->GetNode()->SetActive(body);
    if (HitboxCollider) HitboxCollider->GetNode()->SetActive(hitbox);
}

void BeetleBrain::SetBodyTrigger(bool trigger) {
    if (auto* collider = BodyCollider ? BodyCollider->Collider() : nullptr) collider->isTrigger = trigger;
}

void BeetleBrain::Despawn() {
    // The spawner takes the beetle back when there is one; otherwise it is just switched off.
    if (auto* spawner = PatternSpawner::Instance()) return spawner->Despawn(*GetNode());
    GetNode()->SetActive(false);
}

// Called after the damage is taken. Going from 3 to 2 forces the given state, but from 2 to 1
// nothing is forced, so the state's own check can move on to Dying.
void BeetleBrain::ForceIfStanding(StateType state) {
    if (agent->GetStats().CurrentHealth > 1 && CurrentState()) CurrentState()->SetForceState(state);
}

void BeetleBrain::OnBody(const engine::Collision2D& collision, bool stay) {
    // The state's handler runs for the ground and for lasting contacts too, so it comes before the
    // filter that limits the push.
    if (onBodyContact) onBodyContact(collision, stay);
    if (stay || collision.collider->Layer() == Layers::Map()) return;
    const Vec2 from = collision.collider->GetNode()->Position();
    // Pushes from the other body toward the beetle, so the two come apart. Two centers that nearly
    // coincide give a zero direction and no push.
    agent->body->AddImpulse(DirectionFrom(from, GetNode()->Position()) * kForceAmplifier);
}

void BeetleBrain::OnHitbox(const engine::Collision2D& collision) {
    if (collision.collider->Layer() != Layers::Player()) return;
    const Vec2 from = collision.collider->GetNode()->Position();
    agent->body->AddImpulse(DirectionFrom(from, GetNode()->Position()) * kForceAmplifier);
    PlaySound(CPAudio::DealDamage);
    // The damage has to come before ForceIfStanding, which reads the health that is left.
    agent->TakeDamage(1, collision.point);
    ForceIfStanding(StateType::GetHit);
}

void BeetleBrain::HandleGetHitByTwister() {
    // Throws the beetle backward: one that faces left is pushed to the right.
    agent->body->AddImpulse(agent->FacesLeft() ? Vec2{kForceAmplifier, 0} : Vec2{-kForceAmplifier, 0});
    PlaySound(CPAudio::DealDamage);
    agent->TakeDamage(1, GetNode()->Position() + Vec2{0, 0.5f});
    ForceIfStanding(StateType::GetHit);
}

// Moves the beetle by one frame's share of the pull, so it has to be called again on each frame of
// the pull. The body becomes a trigger so that solid things do not hold it back on the way.
void BeetleBrain::HandleGetSuckByPortal(Vec2 position, float suckForce) {
    SetBodyTrigger(true);
    agent->body->SetGravityScale(0);
    const Vec2 at = GetNode()->Position();
    const Vec2 d = position - at;
    // Compares squared lengths, so no root is needed: an offset of (3, 4) gives 25 and is pulled
    // closer, while (0.6, 0.7) gives 0.85 and is swallowed.
    if (d.x * d.x + d.y * d.y > 1) {
        agent->body->MovePosition(MoveTowards(at, position, suckForce * engine::DeltaTime()));
        return;
    }
    // Swallowed: gone, but not knocked out.
    Despawn();
    PlaySound(CPAudio::EnemyDie);
}

void BeetleBrain::ExitPortalZone() {
    if (agent) agent->body->SetGravityScale(1);
}

void BeetleBrain::OnUpdate() {
    auto* game = Game();
    // Without a game the last known state stays in use.
    if (game) gameState = game->State();
    const StateType state = CurrentState() ? CurrentState()->type : StateType::None;
    if (sfxFly) {
        auto* audio = minigame::AudioManager::Instance();
        const bool buzz = state == StateType::Fly && audio && !audio->IsMuteSfx() && gameState != CPState::Pause;
        // The source is started or stopped only when it differs from what is wanted, so a running
        // buzz does not begin again each frame.
        if (buzz && !sfxFly->IsPlaying()) sfxFly->Play();
        if (!buzz && sfxFly->IsPlaying()) sfxFly->Stop();
    }
    // In the other states the mind rests and the input keeps its last value, so a beetle that
    // returns to Fly first heads the way it went before.
    if (state == StateType::Fly || state == StateType::Falling) {
        BeetleSight sight{GetNode()->Position(), agent->body->Velocity().x, std::nullopt};
        // The player is looked up every frame, so a new run never steers by a player that is gone.
        if (auto* player = game ? game->GetPlayerAgent() : nullptr) {
            if (auto* controller = player->Get<PlayerController>(); controller && controller->HitboxCollider) {
                sight.playerHitbox = controller->HitboxCollider->GetNode()->Position();
            }
        }
        Graph().Perform(mind, engine::DeltaTime(), sight, base::Random());
        // The states read this copy: JBFly takes its direction from the sign, and 0 makes it fall.
        agent->HorizontalInput = mind.HorizontalInput;
    }
}

}  // namespace game::cyclopuff
