/*
 * Runs the player's two helpers as state machines: a drone that hunts creeps and a platform that
 * stands for a limited time. The drone goes from Appear to Idle, where it hovers and scans; a find
 * in AttackTarget, shared by its states through the agent, sends it through Cast to Attack and
 * back to Idle. The platform goes through Appear, Idle and Disappear, then switches its root off.
 * Both are reused, so OnEnable starts them again at Appear, and whatever a state changes on the
 * shared animation or collider has to be undone when it ends.
 */
#include "minigames/stingfall/sf_pets.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/queries2d.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_player.h"

namespace game::stingfall {

REGISTER_COMPONENT(DroneAgent);
REGISTER_COMPONENT(Drone);
REGISTER_COMPONENT(TaroTuberAgent);
REGISTER_COMPONENT(TaroTuber);

namespace {

const engine::LayerMask& EnemyMask() {
    static const engine::LayerMask mask = engine::LayerMask::Of({"SFEnemy"});
    return mask;
}

}  // namespace

// ---- Drone ----

void DroneAgent::ScanAround(Vec2 player) {
    // Physics is asked about ten times a second, not every frame.
    if ((_countCheckTarget += engine::DeltaTime()) <= 0.1f) return;
    _countCheckTarget = 0;
    // Centred above the player, not on him: a protectSize of 10 puts the centre 5 units up.
    const Vec2 center{player.x, player.y + protectSize / 2};
    if (engine::Collider2D* found = engine::OverlapBox2D(center, {protectSize, protectSize}, 0, EnemyMask())) {
        // A collider with no IBombDestroyerTarget found from its node is ignored, and AttackTarget
        // keeps its value.
        if (FindUp<IBombDestroyerTarget>(found->GetNode())) AttackTarget = found->GetNode();
    }
}

void DroneAgent::Face(float targetX) {
    Node* look = anim ? anim->GetNode() : GetNode();
    const float x = GetNode()->Position().x;
    // A positive x scale faces left, a negative one mirrors it to the right. At equal x neither
    // line applies and the last facing stays.
    if (x > targetX) look->SetScale({0.8f, 0.8f});
    if (x < targetX) look->SetScale({-0.8f, 0.8f});
}

namespace {

using DState = minigame::BaseState<DroneAgent, StateType>;

// The queen hornet is never struck: her sting's collider lies under her root, named for her.
bool IsQueen(const Node& collider) {
    // Starts at the parent, so the collider's own name does not count.
    for (const Node* node = collider.Parent(); node; node = node->Parent()) {
        if (node->Name().find("Queen") != std::string::npos) return true;
    }
    return false;
}

bool TargetLive(const DroneAgent& drone) {
    // A creep can be switched off without being destroyed, so the node must be active as well as
    // present.
    return drone.AttackTarget && drone.AttackTarget->IsActive();
}

struct DroneAppear final : DState {
    void OnEnter() override {
        agent->anim->PlayAnimation("idle", true, 0.1f);
        count = 0;
    }
    StateType CheckTransition() override {
        return (count += engine::DeltaTime()) > 0.2f ? StateType::Idle : StateType::Appear;
    }
    float count = 0;
};

struct DroneIdle final : DState {
    void OnEnter() override {
        agent->anim->PlayAnimation("idle", true, 0.1f);
        // Drops the last target, so that only a new scan can start the next chase.
        agent->AttackTarget = nullptr;
        interval = base::Random().Float(1, 3);
        countInterval = 0;
        // The first hover point is straight above the player; later entries keep the last offset
        // until the interval runs out.
        if (offset.x == 0 && offset.y == 0) offset = {0, agent->protectSize / 2};
    }
    void OnUpdate() override {
        if (!GameplayController::IsRunning()) return;
        const Vec2 player = GameplayController::PlayerPosition();
        agent->ScanAround(player);
        const float half = agent->protectSize / 2;
        base::RandomGenerator& random = base::Random();
        if ((countInterval += engine::DeltaTime()) > interval) {
            countInterval = 0;
            interval = random.Float(1, 3);
            // With a protectSize of 10 this is up to 5 units to either side and 5 to 10 units
            // above the player.
            offset = {half * random.Float(-1, 1), half * random.Float(1, 2)};
        }
        const Vec2 target = player + offset;
        const float distance = glm::length(target - agent->GetNode()->Position());
        // Within 1 unit the drone rests, which keeps it from trembling around the point. Farther
        // off its pace follows the distance: 5 at 2 units, 12 at 12, and 25 at 40.
        if (distance > 1) MoveToward(*agent->GetNode(), target, std::clamp(distance, 5.0f, 25.0f));
        agent->Face(player.x + offset.x);
    }
    StateType CheckTransition() override {
        // A forced state goes before the state's own choice.
        if (ForceState() != StateType::None) return ForceState();
        return agent->AttackTarget ? StateType::Cast : StateType::Idle;
    }
    float interval = 1, countInterval = 0;
    Vec2 offset{};
};

// Never reached: the drone keeps to Bumble.
struct DronePatrol final : DState {
    void OnEnter() override { agent->anim->PlayAnimation("idle", true, 0.1f); }
    void OnUpdate() override {
        if (GameplayController::IsRunning()) agent->ScanAround(GameplayController::PlayerPosition());
    }
};

struct DroneMoveToAttack final : DState {
    void OnEnter() override { agent->anim->PlayAnimation("idle", true, 0.1f); }
    void OnUpdate() override {
        if (!GameplayController::IsRunning() || !TargetLive(*agent)) return;
        const Vec2 at = agent->AttackTarget->Position();
        MoveToward(*agent->GetNode(), at, 20);
        agent->Face(at.x);
    }
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        // A target that is gone, or higher than y 6, is given up; entering Idle then clears it.
        if (!TargetLive(*agent) || agent->AttackTarget->Position().y > 6) return StateType::Idle;
        if (glm::length(agent->AttackTarget->Position() - agent->GetNode()->Position()) < 1.5f)
            return StateType::Attack;
        return StateType::Cast;
    }
};

struct DroneAttack final : DState {
    void OnEnter() override {
        // The animation is shared by all states, so OnExit has to set the speed back to 1.
        agent->anim->SetTimeScale(2);
        agent->anim->PlayAnimation("hit", false, 0.2f);
    }
    void OnAnimationEvent(const std::string& name) override {
        // The blow falls on the animation's own event, not on entering the state, so it matches
        // the movement seen.
        if (name == "Attack") CauseDamage();
    }
    void OnAnimationComplete() override { SetForceState(StateType::Idle); }
    void OnExit() override {
        DState::OnExit();
        agent->anim->SetTimeScale(1);
    }
    // Every creep within 2 units of the target is struck out, the queen hornet excepted.
    void CauseDamage() {
        if (!agent->AttackTarget) return;
        std::vector<IBombDestroyerTarget*> struck;
        for (engine::Collider2D* collider :
             engine::OverlapCircleAll2D(agent->AttackTarget->Position(), 2, EnemyMask())) {
            Node* node = collider->GetNode();
            auto* target = FindUp<IBombDestroyerTarget>(node);
            if (!target) {
                base::LogError("Not found target in {}'s parent", node->Name());
                continue;
            }
            if (IsQueen(*node)) continue;
            // One creep may have several colliders in the circle; each target is listed once and
            // so struck once.
            if (std::ranges::find(struck, target) != struck.end()) continue;
            struck.push_back(target);
        }
        // Struck only after the search is complete, so whatever the blow does to a creep cannot
        // disturb the loop over the colliders.
        for (IBombDestroyerTarget* target : struck) {
            target->OnBombDestroyerActivated();
            if (auto* audio = minigame::AudioManager::Instance()) audio->PlaySound(SFAudio::GetHit);
        }
    }
};

}  // namespace

void Drone::OnStart() {
    agent = AgentUnderRoot();
    AddState<DroneAppear>(StateType::Appear);
    AddState<DroneIdle>(StateType::Idle);
    AddState<DronePatrol>(StateType::Move);
    AddState<DroneMoveToAttack>(StateType::Cast);
    AddState<DroneAttack>(StateType::Attack);
    SetFirstState(StateType::Appear);
}

void Drone::OnEnable() {
    // On the first enabling OnStart has not yet added the states, so there is nothing to restart.
    if (CurrentState()) SetFirstState(StateType::Appear);
    // Also sets the body's alpha back to 1, in case the last use ended in mid-blink.
    StopBlinking();
    if (auto* audio = minigame::AudioManager::Instance()) audio->PlaySound(SFAudio::Bee_Drone);
}

void Drone::OnDisable() {
    // The states move the agent and not the root, so it is put back for the next use to begin at
    // the root.
    if (agent) agent->GetNode()->SetLocalPosition({0, 0});
}

// ---- Taro tuber platform ----

void TaroTuberAgent::ToggleCollider(bool value) {
    if (goCollider) goCollider->SetActive(value);
}

void TaroTuberAgent::ToggleBlink(bool value) {
    if (value) {
        // A blink already running is left alone, so repeated calls do not start a second one.
        if (_blink) return;
        _blink = Repeat(0, 0.05f, [this] {
            if (meshRenderer) meshRenderer->SetAlpha(meshRenderer->color.a > 0.5f ? 0 : 1);
        });
        return;
    }
    _blink.Stop();
    if (meshRenderer) meshRenderer->SetAlpha(1);
}

namespace {

using TTState = minigame::BaseState<TaroTuberAgent, StateType>;

bool IsFlower(const TaroTuberAgent& agent) {
    // The flower variant is told apart only by its root's name, so renaming that node changes how
    // it is animated.
    const Node* root = agent.GetNode()->Parent();
    return root && root->Name().find("Flower") != std::string::npos;
}

struct TTAppear final : TTState {
    void OnEnter() override {
        // The flower's animation is looped and the other's is not, yet both leave this state
        // through OnAnimationComplete.
        agent->anim->PlayAnimation("appear", IsFlower(*agent), 0);
        agent->anim->SetTimeScale(1.8f);
    }
    void OnAnimationComplete() override { SetForceState(StateType::Idle); }
    void OnExit() override {
        TTState::OnExit();
        agent->anim->SetTimeScale(1);
    }
};

struct TTIdle final : TTState {
    void OnEnter() override {
        agent->anim->PlayAnimation("idle", true, IsFlower(*agent) ? 0 : 0.2f);
        // The collider is on only during Idle: OnStart switches it off beforehand and OnExit
        // afterwards.
        agent->ToggleCollider(true);
        count = 0;
        agent->anim->SetTimeScale(1.5f);
        blinkArmed = true;
    }
    void OnUpdate() override {
        if (!GameplayController::IsRunning()) return;
        count += engine::DeltaTime();
        // If GetExistTime gives 8, blinking starts at a count of 6. The count stands still outside
        // Running, and blinkArmed limits the call to one per stay.
        if (TaroTuber::GetExistTime() - count <= 2 && blinkArmed) {
            agent->ToggleBlink(true);
            blinkArmed = false;
        }
    }
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        return count > TaroTuber::GetExistTime() ? StateType::Disappear : StateType::Idle;
    }
    void OnExit() override {
        TTState::OnExit();
        agent->ToggleCollider(false);
        agent->anim->SetTimeScale(1);
        // Restores full alpha, so the disappear animation is not played on an invisible body.
        agent->ToggleBlink(false);
    }
    float count = 0;
    bool blinkArmed = true;
};

struct TTDisappear final : TTState {
    explicit TTDisappear(Node* root) : root(root) {}
    void OnEnter() override {
        agent->anim->PlayAnimation("disappear", true, 0.2f);
        agent->anim->SetTimeScale(1.8f);
    }
    // Switching the root off ends this use; the next OnEnable leaves this state and begins again.
    void OnAnimationComplete() override { root->SetActive(false); }
    void OnExit() override {
        TTState::OnExit();
        agent->anim->SetTimeScale(1);
    }
    Node* root;
};

}  // namespace

void TaroTuber::OnStart() {
    agent = GetNode()->Find("Agent") ? GetNode()->Find("Agent")->Get<TaroTuberAgent>() : nullptr;
    AddState<TTAppear>(StateType::Appear);
    AddState<TTIdle>(StateType::Idle);
    // The state gets the root because the agent it works on is only a child of it.
    AddState<TTDisappear>(StateType::Disappear, GetNode());
    agent->ToggleCollider(false);
    SetFirstState(StateType::Appear);
}

void TaroTuber::OnEnable() {
    if (auto* state = CurrentState()) {
        // The platform may have been switched off in the middle of Idle. Running the exit first
        // takes back its collider, blink and animation speed before Appear begins.
        state->OnExit();
        SetFirstState(StateType::Appear);
    }
}

}  // namespace game::stingfall
