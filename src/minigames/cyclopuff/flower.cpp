/*
 * A two-state machine drives the flower. The idle state counts two intervals and, when one falls
 * due, leaves a pellet kind in the agent's Pellet field; a value other than None is what moves the
 * machine to the action state. That state plays the mouth animations, has the agent shoot the
 * pellet, and clears the field as it leaves, so that idle can wait again. The agent's play clock
 * and the idle counters advance only while the game is Running.
 */
#include "minigames/cyclopuff/flower.h"

#include <cmath>

#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "minigames/cyclopuff/collectibles.h"
#include "minigames/cyclopuff/game.h"

namespace game::cyclopuff {

REGISTER_COMPONENT(FlowerAgent);
REGISTER_COMPONENT(FlowerBrain);

namespace {

constexpr float kMouthIdle = 0.3f;
constexpr float kTwoThornsAfter = 180;

using State = minigame::BaseState<FlowerAgent, StateType>;

bool Running() {
    auto* game = Game();
    return game && game->IsRunning();
}

struct FlowerIdle final : State {
    void OnEnter() override {
        if (agent->anim) agent->anim->PlayAnimation("idle_close", true, 0);
        // A zero thorn interval marks that nothing has been drawn yet. Later entries keep both
        // intervals and the counters, so pollen waiting is not lost while a thorn is spat.
        if (currentIntervalThorn == 0) {
            const FlowerInitStats& stats = agent->intervals;
            currentIntervalThorn = base::Random().Float(stats.MinIntervalThorn, stats.MaxIntervalThorn);
            currentIntervalPollen = base::Random().Float(stats.MinIntervalPollen, stats.MaxIntervalPollen);
        }
    }
    void OnUpdate() override {
        if (!Running()) return;
        const float dt = engine::DeltaTime();
        countThorn += dt;
        countPollen += dt;
        // The thorn is tested first. If both are due in one frame, countPollen stays over its
        // interval and the pollen gets its roll at the next idle update in play.
        if (countThorn >= currentIntervalThorn) {
            agent->Pellet = FlowerPellet::Thorn;
            countThorn = 0;
        } else if (countPollen >= currentIntervalPollen) {
            countPollen = 0;
            // The counter is already back at zero, so a failed roll costs a whole new wait: with
            // 0.4, about two rolls in five give pollen.
            if (base::Random().Value() <= agent->intervals.PercentSpawnPollen) agent->Pellet = FlowerPellet::Pollen;
        }
    }
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        return agent->Pellet != FlowerPellet::None ? StateType::Action : StateType::Idle;
    }
    float currentIntervalThorn = 0, countThorn = 0, currentIntervalPollen = 0, countPollen = 0;
};

// Opens, holds its mouth open while it spits, closes, and waits again.
struct FlowerAction final : State {
    void OnEnter() override {
        stage = Stage::Opening;
        timer = 0;
        shot = false;
        if (agent->anim) agent->anim->PlayAnimation("open", false, 0);
    }
    void OnUpdate() override {
        if (stage != Stage::Open) return;
        timer += engine::DeltaTime();
        // The timer starts once the mouth is fully open: the volley leaves at 0.3 s and the
        // closing begins at 0.6 s. The exchange lets only the first frame past 0.3 s shoot.
        if (timer >= kMouthIdle && !std::exchange(shot, true)) {
            const bool late = agent->timeTracker >= kTwoThornsAfter;
            agent->Shoot(late && agent->Pellet == FlowerPellet::Thorn ? 2 : 1);
        }
        if (timer >= 2 * kMouthIdle) {
            stage = Stage::Closing;
            if (agent->anim) agent->anim->PlayAnimation("close", false, 0);
        }
    }
    void OnAnimationComplete() override {
        if (stage == Stage::Opening) {
            stage = Stage::Open;
            if (agent->anim) agent->anim->PlayAnimation("idle_open", false, 0);
        } else if (stage == Stage::Closing) {
            SetForceState(StateType::Idle);
        }
    }
    void OnExit() override {
        State::OnExit();
        // Shoot reads Pellet, so it is cleared only on the way out. Left set, it would make idle's
        // CheckTransition ask for Action again at once.
        agent->Pellet = FlowerPellet::None;
    }
    enum class Stage { Opening, Open, Closing } stage = Stage::Opening;
    float timer = 0;
    bool shot = false;
};

}  // namespace

void FlowerAgent::Init() {
    if (anim && anim->skeleton) anim->skeleton->SetSkin("Teeth");
    if (skeletonBody && skeletonBody->skeleton) skeletonBody->skeleton->SetSkin("basic");
}

void FlowerAgent::Update() {
    if (Running()) timeTracker += engine::DeltaTime();
}

void FlowerAgent::Shoot(int spawnNum) {
    const char* pellet = Pellet == FlowerPellet::Thorn ? "Thorn" : Pellet == FlowerPellet::Pollen ? "Pollen" : nullptr;
    if (!pellet) return;
    const Vec2 from = mouth ? mouth->Position() : GetNode()->Position();
    for (int i = 0; i < spawnNum; ++i) {
        // Scaling to length 1 keeps the speed independent of the slant. At the edge, (0.8, -1) has
        // length 1.28 and becomes about (0.62, -0.78), some 39 degrees off straight down.
        Vec2 direction{base::Random().Float(-0.8f, 0.8f), -1};
        direction /= std::sqrt(direction.x * direction.x + direction.y * direction.y);
        Node* shot = SpawnFromPool(pellet, from);
        if (auto* projectile = shot ? shot->Get<Projectile>() : nullptr) projectile->SetMoveDir(direction);
    }
}

void FlowerBrain::OnStart() {
    agent = Get<FlowerAgent>();
    AddState<FlowerIdle>(StateType::Idle);
    AddState<FlowerAction>(StateType::Action);
    SetFirstState(StateType::Idle);
}

}  // namespace game::cyclopuff
