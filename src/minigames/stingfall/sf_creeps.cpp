/*
 * Runs the bomber, bug, ninja and queen hornet, each as a brain on the root node and an agent on a
 * child. The agent holds the body and the animation and is the part that moves; the brain builds
 * the states, listens for touches and power-ups, and ends a life by switching the root off. States
 * pick the next one through SetForceState. OnStart finds the agent and adds the states once, so
 * the enable and disable methods check for a missing agent or state. Disabling puts the agent back
 * on its root, and enabling starts the first state again.
 */
#include "minigames/stingfall/sf_creeps.h"

#include <cmath>

#include "base/random.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/game_state_machine.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_player.h"

namespace game::stingfall {

REGISTER_COMPONENT(BomberAgent);
REGISTER_COMPONENT(BomberBrain);
REGISTER_COMPONENT(BugAgent);
REGISTER_COMPONENT(BugBrain);
REGISTER_COMPONENT(NinjaAgent);
REGISTER_COMPONENT(NinjaBrain);
REGISTER_COMPONENT(QueenHornetAgent);
REGISTER_COMPONENT(QueenHornetBrain);

namespace {

// Gives null when the child or its component is missing. The OnStart methods use the result at
// once, so a creep's template must have a child named "Agent" that carries the agent component.
template <class Agent>
Agent* AgentUnder(Node* root) {
    Node* child = root->Find("Agent");
    return child ? child->Get<Agent>() : nullptr;
}

bool Running(SFState state) {
    return state == SFState::Running;
}

}  // namespace

// ---- Base ----

void BaseCreep::OnCreate() {
    if (!anim) anim = GetNode()->GetInChildren<minigame::AgentAnimation>(true);
    if (!body) body = Get<engine::RigidBody2D>();
    // A pooled creep hears the game while it waits, so that it knows the state when it comes back.
    engine::MessageStream(minigame::kOnGameStateChange).Subscribe(this, [this](const engine::Signal& signal) {
        if (!signal.Holds<SFState>()) return;
        // Stored before the hook runs, because the overrides read GameState and not the signal.
        GameState = signal.As<SFState>();
        OnGameStateChange();
    });
}

void BaseCreep::OnEnable() {
    auto* controller = GameplayController::Instance();
    GameState = controller ? controller->CurrentState() : SFState::None;
}

void BaseCreep::OnGameStateChange() {
    // The root goes off, not just the agent, so that the brain's OnDisable resets the creep for
    // its next use.
    if (GameState == SFState::PrepareRevive) Root()->SetActive(false);
}

// The art looks left at a positive x scale. Taking the absolute value first lets repeated calls
// agree: -1.2 faced left becomes 1.2 and then stays 1.2.
void BaseCreep::Face(bool left) {
    if (!anim) return;
    Node* look = anim->GetNode();
    const Vec2 scale = look->Scale();
    look->SetScale({std::abs(scale.x) * (left ? 1.0f : -1.0f), scale.y});
}

// ---- Bomber ----

void BomberAgent::OnGameStateChange() {
    BaseCreep::OnGameStateChange();
    // The base call may just have switched the creep off, and a creep waiting in the pool hears
    // changes too; neither should be set moving.
    if (!body || !GetNode()->IsActive()) return;
    body->SetVelocity(GameState == SFState::PauseGetHit ? Vec2{0, 0} : Vec2{0, -MoveSpeed});
}

namespace {

struct BomberAppear final : minigame::BaseState<BomberAgent, StateType> {
    void OnEnter() override {
        agent->anim->PlayAnimation("idle", true, 0);
        agent->body->SetVelocity({0, -agent->MoveSpeed});
        agent->Face(base::Random().Value() < 0.5f);
    }
};

}  // namespace

void BomberBrain::OnStart() {
    agent = AgentUnder<BomberAgent>(GetNode());
    agent->Init();
    // An enable that came before this one found no agent and did nothing, so the enable actions
    // are run here as well.
    PerformEnableActions(enableAction, *agent);
    agent->OnCollision.Subscribe(this, &BomberBrain::OnContact);
    AddState<BomberAppear>(StateType::Appear);
    SetFirstState(StateType::Appear);
}

void BomberBrain::OnEnable() {
    if (!agent) return;
    PerformEnableActions(enableAction, *agent);
    // The bomber has a single state and never leaves it, so entering it again is what restarts the
    // fall and picks a new side to face.
    if (auto* state = CurrentState()) state->OnEnter();
}

void BomberBrain::OnDisable() {
    if (agent) agent->GetNode()->SetLocalPosition({0, 0});
}

void BomberBrain::OnContact(const engine::Collision2D& collision) {
    Node* other = collision.collider->GetNode();
    if (auto* damagable = FindUp<IDamagable>(other)) damagable->TakeDamage(agent->GetContactDamage());
    // The actions run before the root goes off, because OnDisable moves the agent back to the root
    // and the place of the hit would be lost.
    PerformCreepActions(collisionAction, *agent, *other);
    GetNode()->SetActive(false);
}

// Bombers still out of sight above the arena are spared.
void BomberBrain::OnBombDestroyerActivated() {
    if (!agent || agent->GetNode()->Position().y > 7) return;
    PerformDestroyedActions(bombDestroyerActivatedAction, *agent->GetNode());
    GetNode()->SetActive(false);
}

void BomberBrain::OnSlow(bool activate) {
    if (!agent) return;
    agent->SetMoveSpeed(activate ? 0.5f : 1.0f);
    // The body keeps the velocity it was last given, so a new speed has to be handed to it. During
    // PauseGetHit it must stay still; the next state change then applies the new MoveSpeed.
    if (GetNode()->IsActive() && agent->GameState != SFState::PauseGetHit)
        agent->body->SetVelocity({0, -agent->MoveSpeed});
}

// ---- Bug ----

namespace {

using BugState = minigame::BaseState<BugAgent, StateType>;

struct BugIdle final : BugState {
    explicit BugIdle(const BugBrain::AnimInfo* info) : info(info) {}
    void OnEnter() override {
        if (info) agent->anim->PlayAnimation(info->animName, true, 0.1f);
        count = 0;
    }
    void OnUpdate() override {
        if ((count += engine::DeltaTime()) > 2) SetForceState(StateType::Move);
    }
    // A forced state wins over lost health. Nothing is missed by that, since BugMove makes the
    // same health check after the change.
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        return agent->CurrentHealth < 1 ? StateType::Die : StateType::Idle;
    }
    const BugBrain::AnimInfo* info;
    float count = 0;
};

struct BugMove final : BugState {
    explicit BugMove(const BugBrain::AnimInfo* info) : info(info) {}
    void OnEnter() override {
        if (info) agent->anim->PlayAnimation(info->animName, true, 0.1f);
        const Vec2 at = agent->GetNode()->Position();
        moveDes = {base::Random().Float(-10, 10), at.y};
        agent->Face(moveDes.x < at.x);
    }
    void OnUpdate() override {
        if (!Running(agent->GameState)) return;
        const Vec2 at = agent->GetNode()->Position();
        const Vec2 to{moveDes.x - at.x, 0};
        const float distance = std::abs(to.x);
        // The step shrinks with the distance, so the bug would creep closer without ever arriving;
        // this margin ends the walk. With MoveSpeed 2 and 0.5 left, a 0.02 s frame moves it 0.01,
        // where at 5 away it moves 0.04.
        if (distance < 0.2f) return SetForceState(StateType::Idle);
        // It slows over its last units and never passes the point.
        const float step = std::min(distance, agent->MoveSpeed) * engine::DeltaTime();
        agent->GetNode()->SetPosition({at.x + (to.x > 0 ? step : -step), at.y});
    }
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        return agent->CurrentHealth < 1 ? StateType::Die : StateType::Move;
    }
    const BugBrain::AnimInfo* info;
    Vec2 moveDes{};
};

// Keeps the dead bug in place for disappearTime, then switches the root off. With a clip it plays
// once and freezes at its end; without one the mesh is made transparent. OnExit gives back alpha,
// gravity and time scale, as the same agent lives again.
struct BugDie final : BugState {
    BugDie(const BugBrain::AnimInfo* info, float disappearTime, Node* root)
        : info(info), disappearTime(disappearTime), root(root) {}
    void OnEnter() override {
        if (info) {
            agent->anim->PlayAnimation(info->animName, false, 0.1f);
        } else if (agent->meshRenderer) {
            agent->meshRenderer->SetAlpha(0);
        }
        agent->collider->isTrigger = true;
        agent->body->SetVelocity({0, 0});
        // The body is now a trigger that the ground does not hold up, so with gravity left on it
        // would sink.
        agent->body->SetGravityScale(0);
        count = 0;
    }
    void OnAnimationComplete() override { agent->anim->SetTimeScale(0); }
    void OnUpdate() override {
        if ((count += engine::DeltaTime()) > disappearTime) root->SetActive(false);
    }
    void OnExit() override {
        BugState::OnExit();
        if (agent->meshRenderer) agent->meshRenderer->SetAlpha(1);
        agent->body->SetGravityScale(1);
        agent->anim->SetTimeScale(1);
    }
    const BugBrain::AnimInfo* info;
    float disappearTime;
    Node* root;
    float count = 0;
};

}  // namespace

// The first entry of a type wins, and null means no clip for that state. The states keep the
// pointer, so animInfoes must not be changed once OnStart has run.
const BugBrain::AnimInfo* BugBrain::InfoFor(StateType type) const {
    const auto found = std::ranges::find(animInfoes, type, &AnimInfo::stateType);
    return found == animInfoes.end() ? nullptr : &*found;
}

void BugBrain::OnStart() {
    agent = AgentUnder<BugAgent>(GetNode());
    agent->OnCollision.Subscribe(this, [this](const engine::Collision2D& collision) {
        // The actions run in whatever state the bug is; only the change to Move is kept from a
        // dying one, which would otherwise get up and walk.
        PerformCreepActions(collisionAction, *agent, *collision.collider->GetNode());
        // Every touch sends it off toward a new point.
        if (auto* state = CurrentState(); state && state->type != StateType::Die) {
            SetFirstState(StateType::Move);
        }
    });
    agent->OnTrigger.Subscribe(this, [this](engine::Collider2D& other) {
        // The trigger flag doubles as the sign of a bug still falling: once it is off, another
        // touch of the map changes nothing here.
        if (!OnLayer(*other.GetNode(), "Map") || !agent->collider->isTrigger) return;
        agent->collider->isTrigger = false;  // it fell through everything; on the map it lands
        if (autoDissapear) autoDissapear->StartDisappearing();
    });
    agent->Init();
    AddState<BugIdle>(StateType::Idle, InfoFor(StateType::Idle));
    // Walking uses the clip listed under Attack, so an entry made for Move in animInfoes has no
    // effect.
    AddState<BugMove>(StateType::Move, InfoFor(StateType::Attack));
    AddState<BugDie>(StateType::Die, InfoFor(StateType::Die), disappearTime, GetNode());
    SetFirstState(startState);
}

void BugBrain::OnEnable() {
    if (auto* state = CurrentState()) state->OnEnter();
}

// A bug back in the pool falls through everything again, so that its next landing starts its lifetime.
void BugBrain::OnDisable() {
    if (!agent) return;
    agent->GetNode()->SetLocalPosition({0, 0});
    agent->collider->isTrigger = true;
    // The exit must run while the old state is still current, or a dead bug would keep its zero
    // gravity and frozen clip. Idle is then only marked as current, and OnEnable enters it when
    // the bug is used again.
    if (auto* state = CurrentState()) state->OnExit();
    SetCurrentWithoutEntering(StateType::Idle);
    agent->Init();
}

// ---- Ninja fly ----

void NinjaAgent::Shoot() {
    auto* controller = GameplayController::Instance();
    auto* pool = controller ? controller->GetPool() : nullptr;
    if (!pool) return;
    // The gun's rotation aims the star, which sets off along its own up direction: a gun turned to
    // 180 throws straight down. A gun that is not set is skipped.
    for (const Ref<Node>& gun : {leftGun, rightGun}) {
        if (gun) pool->Spawn(goShuriken, gun->Position(), gun->WorldRotation());
    }
}

namespace {

using NinjaState = minigame::BaseState<NinjaAgent, StateType>;

struct NinjaAppear final : NinjaState {
    void OnEnter() override {
        agent->anim->PlayAnimation("idle", true, 0.1f);
        attackHeight = base::Random().Float(-1, 2.5f);
    }
    void OnUpdate() override {
        // Tested before the Running check, which would otherwise leave the ninja hanging in the
        // air once the game is over.
        if (agent->GameState == SFState::Ending || agent->GameState == SFState::End) {
            return SetForceState(StateType::Disappear);
        }
        if (!Running(agent->GameState)) return agent->body->SetVelocity({0, 0});
        agent->body->SetVelocity({0, -agent->MoveSpeed});
        if (agent->GetNode()->Position().y < attackHeight) SetForceState(StateType::Attack);
    }
    float attackHeight = 0;
};

struct NinjaAttack final : NinjaState {
    void OnEnter() override {
        agent->anim->PlayAnimation("attack", true, 0.1f);
        count = 0;
        didAttack = false;
        agent->body->SetVelocity({0, 0});
    }
    void OnUpdate() override {
        count += engine::DeltaTime();
        if (count >= 0.75f && !didAttack) {
            agent->Shoot();
            didAttack = true;
        }
    }
    void OnAnimationComplete() override {
        // The clip loops, so an end reached before the shot at 0.75 s is passed over, and the
        // ninja leaves at the first end after it.
        if (didAttack) SetForceState(StateType::Disappear);
    }
    void OnExit() override {
        NinjaState::OnExit();
        count = 0;
        didAttack = false;
    }
    float count = 0;
    bool didAttack = false;
};

struct NinjaDisappear final : NinjaState {
    explicit NinjaDisappear(Node* root) : root(root) {}
    void OnEnter() override {
        agent->anim->PlayAnimation("idle", true, 0.1f);
        count = 0;
    }
    void OnUpdate() override {
        if ((count += engine::DeltaTime()) > 3) return root->SetActive(false);
        // Set anew in each frame, so that a slow begun during the climb takes effect.
        agent->body->SetVelocity({0, agent->MoveSpeed});
    }
    Node* root;
    float count = 0;
};

}  // namespace

void NinjaBrain::OnStart() {
    agent = AgentUnder<NinjaAgent>(GetNode());
    agent->Init();
    AddState<NinjaAppear>(StateType::Appear);
    AddState<NinjaAttack>(StateType::Attack);
    AddState<NinjaDisappear>(StateType::Disappear, GetNode());
    SetFirstState(StateType::Appear);
}

void NinjaBrain::OnEnable() {
    if (auto* state = CurrentState()) {
        // OnDisable only marked Appear as current. Leaving and entering it here gives each new
        // flight its own attack height.
        state->OnExit();
        SetFirstState(StateType::Appear);
    }
    if (agent) agent->GetNode()->SetLocalPosition({0, 0});
}

void NinjaBrain::OnDisable() {
    if (!agent) return;
    agent->GetNode()->SetLocalPosition({0, 0});
    SetCurrentWithoutEntering(StateType::Appear);
}

void NinjaBrain::OnBombDestroyerActivated() {
    if (agent) PerformDestroyedActions(bombDestroyerActivatedAction, *agent->GetNode());
    GetNode()->SetActive(false);
}

void NinjaBrain::OnSlow(bool activate) {
    // No velocity is set here, unlike for the bomber: the states that move the ninja read
    // MoveSpeed in each frame.
    if (agent) agent->SetMoveSpeed(activate ? 0.5f : 1.0f);
}

// ---- Queen hornet ----

void QueenHornetAgent::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!OnLayer(*other.GetNode(), "SFPlayer")) return;
    if (auto* damagable = FindUp<IDamagable>(other.GetNode())) damagable->TakeDamage(GetContactDamage());
}

namespace {

using QueenState = minigame::BaseState<QueenHornetAgent, StateType>;

// It hears the game for as long as it lives, and goes with its brain.
struct QueenIdle final : QueenState {
    // The subscription is keyed to the brain, whose Destroy removes it. The handler points at this
    // state, so it must not outlive it.
    explicit QueenIdle(engine::Component& owner) {
        engine::MessageStream(minigame::kOnGameStateChange).Subscribe(&owner, [this](const engine::Signal& signal) {
            if (signal.Holds<SFState>()) gameState = signal.As<SFState>();
        });
    }
    void OnEnter() override {
        agent->anim->PlayAnimation("Circle", true, 0.1f);
        // The last state heard may date from her time in the pool, and an old Ending would keep
        // her from following the player.
        gameState = SFState::Running;
        count = 0;
    }
    void OnUpdate() override {
        if (!Running(gameState)) return;
        auto* controller = GameplayController::Instance();
        if (controller && controller->player) agent->GetNode()->SetPosition(controller->player->Position());
        if ((count += engine::DeltaTime()) > 2) SetForceState(StateType::Attack);
    }
    SFState gameState = SFState::Running;
    float count = 0;
};

struct QueenStrike final : QueenState {
    explicit QueenStrike(Node* root) : root(root) {}
    void OnEnter() override {
        agent->anim->PlayAnimation("All", true, 0.1f);
        const float x = agent->GetNode()->Position().x;
        // Far out the side is fixed: at x = -14 she faces left, at 14 right. From -13 to 13 it is
        // a coin toss.
        const bool left = x < -13 ? true : x > 13 ? false : base::Random().Value() < 0.5f;
        agent->Face(left);
    }
    void OnAnimationEvent(const std::string& name) override {
        if (name == "Attack_Begin") Sting(true);
        if (name == "Attack_End") Sting(false);
    }
    void OnAnimationComplete() override { root->SetActive(false); }
    // Taken away in the middle of a strike, she stops its sound too.
    void OnExit() override {
        QueenState::OnExit();
        Sting(false);
    }
    void Sting(bool on) {
        if (agent->sting) agent->sting->SetEnabled(on);
        auto* audio = minigame::AudioManager::Instance();
        if (on && audio) audio->PlaySoundLoop(SFAudio::QueenAttack);
        // StopSoundLoop names no sound, so it is called only if this strike started the loop. That
        // also makes the second call from OnExit, after a normal Attack_End, harmless.
        if (!on && stinging && audio) audio->StopSoundLoop();
        stinging = on;
    }
    Node* root;
    bool stinging = false;
};

}  // namespace

void QueenHornetBrain::OnStart() {
    agent = AgentUnder<QueenHornetAgent>(GetNode());
    if (agent->sting) agent->sting->SetEnabled(false);
    AddState<QueenIdle>(StateType::Idle, *this);
    AddState<QueenStrike>(StateType::Attack, GetNode());
    SetFirstState(StateType::Idle);
}

// Done here and not in OnDisable, because the subscription is made once, when QueenIdle is built,
// and enabling does not renew it.
void QueenHornetBrain::Destroy() {
    engine::MessageStream(minigame::kOnGameStateChange).Unsubscribe(this);
}

void QueenHornetBrain::OnEnable() {
    if (auto* state = CurrentState()) state->OnEnter();
}

void QueenHornetBrain::OnDisable() {
    if (!agent) return;
    agent->GetNode()->SetLocalPosition({0, 0});
    // Must come before the switch to Idle, so that a strike cut short still turns off its sting
    // and its sound.
    if (auto* state = CurrentState()) state->OnExit();
    SetCurrentWithoutEntering(StateType::Idle);
}

void QueenHornetBrain::OnSlow(bool activate) {
    // Her strike is timed by its clip, so slowing the animation to 0.5 makes it last twice as
    // long. The 2 s wait in Idle runs on game time and stays as it is.
    if (agent) agent->anim->SetTimeScale(activate ? 0.5f : 1.0f);
}

}  // namespace game::stingfall
