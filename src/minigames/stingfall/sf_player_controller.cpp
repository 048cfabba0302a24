/*
 * Runs Bumble's states and turns status events into changes to his body, layer and pets. OnStart
 * chooses the input, subscribes to stats, statuses and game state, then registers the states and
 * begins in Idle. Input moves him between Idle and Move, while hits and deaths are forced on the
 * current state and taken up at its next check. EnterIdle and EnterDrop cut in from outside and
 * close the running state themselves. The states share the spawn target: Idle places him on it, so
 * a state that moves him has to carry it along.
 */
#include "minigames/stingfall/sf_player.h"

#include <algorithm>

#include "base/log.h"
#include "core/config/config_manager.h"
#include "core/util/platform_utils.h"
#include "engine/physics2d/queries2d.h"
#include "engine/render/screen.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/game_state_machine.h"
#include "minigames/hub/framework/panel_host.h"
#include "minigames/stingfall/logic/rules.h"
#include "minigames/stingfall/sf_collectibles.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_input.h"
#include "minigames/stingfall/sf_misc.h"
#include "minigames/stingfall/sf_tutorial.h"

// Bumble's state machine, from idle to dead, and what each of his timed statuses does to him.
namespace game::stingfall {

REGISTER_COMPONENT(SFPlayerController);

namespace {

// Longer than the two seconds he is held in GetHit, so after regaining control he has about three
// more seconds in which hits are refused.
constexpr float kGetHitInviSeconds = 5;
constexpr float kHitHoldSeconds = 2;
// At 10 units a second from height 25, with the ground at 0, the ray of length 1 meets it after
// about 2.4 seconds.
constexpr float kDropHeight = 25;
constexpr float kDropSpeed = 10;
constexpr float kLandedSeconds = 1;
constexpr float kSlowFactor = 0.75f;

int T(StatusType type) {
    return static_cast<int>(type);
}

}  // namespace

// ---- States ----

namespace {

using PState = minigame::BaseState<SFPlayerAgent, StateType>;

struct PlayerIdle final : PState {
    void OnEnter() override {
        agent->anim->PlayAnimation(agent->GetAnimation(StateType::Idle), true, 0.25f);
        agent->GetNode()->SetRotation(0);
        // Move, GetHit and the drop keep the target at his position, so coming from them he stays
        // where he is. Die does not, so after a death he returns to where he last stood alive.
        if (agent->spawnTarget) agent->GetNode()->SetPosition(agent->spawnTarget->Position());
        agent->body->SetVelocity({0, 0});
        agent->UpdateCamTargetXPosition(agent->Position().x);
        countCheckCam = 0;
    }
    void OnUpdate() override {
        // Whatever shifts him while he idles reaches the camera target within about half a second.
        if ((countCheckCam += engine::DeltaTime()) > 0.5f) {
            countCheckCam = 0;
            agent->UpdateCamTargetXPosition(agent->Position().x);
        }
    }
    StateType CheckTransition() override {
        // A forced state goes before input, so a hit or a death is not lost while the player is
        // steering.
        if (ForceState() != StateType::None) return ForceState();
        return agent->HorizontalInput != 0 ? StateType::Move : StateType::Idle;
    }
    float countCheckCam = 0;
};

struct PlayerMove final : PState {
    void OnEnter() override { agent->anim->PlayAnimation(agent->GetAnimation(StateType::Move), true, 0.25f); }
    void OnUpdate() override {
        PlayerStats& stats = agent->Stats();
        float dir = agent->HorizontalInput;
        // Poison mirrors the controls. With input 1, MoveSpeed 6, and both poison and slow active,
        // dir is -1 and speed 6 * 0.75 = 4.5, so he runs left at 4.5. The vertical speed is passed
        // through, so gravity still acts on him.
        if (stats.IsStatusActive(StatusType::Poison)) dir = -dir;
        const float speed = stats.MoveSpeed * (stats.IsStatusActive(StatusType::Slow) ? kSlowFactor : 1.0f);
        agent->body->SetVelocity({dir * speed, agent->body->Velocity().y});
        const auto* tutorial = GameplayTutorial::Instance();
        // The art looks left at scale 1, so running right needs -1. It uses the mirrored dir: a
        // poisoned Bumble looks where he goes, not where the player steers. While the tutorial is
        // active his facing is left alone.
        if (!(tutorial && tutorial->IsActive())) agent->SetFacing(dir > 0 ? -1 : 1);
        if (agent->spawnTarget) agent->spawnTarget->SetPosition(agent->Position());
        agent->UpdateCamTargetXPosition(agent->Position().x);
    }
    void OnExit() override {
        PState::OnExit();
        // Only the sideways run is stopped; a fall in progress goes on.
        agent->body->SetVelocity({0, agent->body->Velocity().y});
    }
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        return agent->HorizontalInput == 0 ? StateType::Idle : StateType::Move;
    }
};

struct PlayerGetHit final : PState {
    void OnEnter() override {
        agent->anim->PlayAnimation(agent->GetAnimation(StateType::GetHit), true, 0);
        // Started before the throw. The controller answers it with a change of layer, the icon
        // renderer with the flicker, and the agent refuses hits while it lasts.
        agent->Stats().HandleStatus(StatusType::Invi, kGetHitInviSeconds);
        // Cleared first, so the throw is equally strong whether he was running or standing.
        agent->body->SetVelocity({0, 0});
        // Thrown backwards: away from where he looks.
        const Vec2 launch = agent->Facing() > 0 ? Vec2{0.5f, 1.2f} : Vec2{-0.5f, 1.2f};
        // Looking left (Facing 1), the impulse is {0.5, 1.2} * 8 = {4, 9.6}, up and to the right;
        // looking right it is mirrored.
        agent->body->AddImpulse(launch * 8.0f);
        count = 0;
    }
    void OnUpdate() override {
        if ((count += engine::DeltaTime()) > kHitHoldSeconds) {
            SetForceState(StateType::Idle);
            count = 0;
        }
        // The target follows him through the air; without this, Idle would snap him back to where
        // he was hit.
        if (agent->spawnTarget) agent->spawnTarget->SetPosition(agent->Position());
    }
    void OnExit() override {
        PState::OnExit();
        // The camera target stands still during the throw and catches up here.
        agent->UpdateCamTargetXPosition(agent->Position().x);
    }
    float count = 0;
};

// No exit is chosen here. On PrepareRevive the controller heals him and calls EnterIdle, and that
// runs the OnExit below.
struct PlayerDie final : PState {
    void OnEnter() override {
        agent->anim->PlayAnimation(agent->GetAnimation(StateType::Die), true, 0);
        // As a trigger his box no longer rests on anything, so he drops through the ground after
        // the leap.
        agent->boxCollider->isTrigger = true;
        const float h = agent->HorizontalInput;
        // He leaps the way the player was steering, or straight up with no input.
        const Vec2 force = h > 0 ? Vec2{7.5f, 7.5f} : h < 0 ? Vec2{-7.5f, 7.5f} : Vec2{0, 10};
        agent->body->AddImpulse(force);
        agent->anim->SetTimeScale(2);
        agent->Stats().ClearAllStatuses();
        GameplayController::ShakeCamera(0.15f);
    }
    // Everything OnEnter changed on the box and the animation must be put back here, or he would
    // be revived unable to stand and animated at double speed.
    void OnExit() override {
        PState::OnExit();
        agent->boxCollider->isTrigger = false;
        agent->body->SetVelocity({0, 0});
        agent->anim->SetTimeScale(1);
    }
};

struct PlayerDropToPrepare final : PState {
    void OnEnter() override {
        agent->anim->PlayAnimation("in_air", true, 0);
        // Without his box nothing can catch him on the way down; the ray in OnUpdate finds the
        // ground instead.
        agent->boxCollider->SetEnabled(false);
        countExit = 0;
        // The fields are reset on each entry, as they still hold the values of the last drop.
        falling = true;
        agent->GetNode()->SetPosition({agent->Position().x, kDropHeight});
        agent->body->SetVelocity({0, -2});
    }
    void OnUpdate() override {
        if (falling) {
            // Written anew every frame, so gravity cannot build up and the fall keeps an even
            // speed.
            agent->body->SetVelocity({0, -kDropSpeed});
            static const engine::LayerMask kGround = engine::LayerMask::Of({"Ground"});
            // The box comes back one unit above the ground, in time to land on it. From then on
            // this branch is skipped and the landing clip plays while countExit runs to one
            // second.
            if (engine::RaycastDown2D(agent->Position(), 1, kGround)) {
                agent->boxCollider->SetEnabled(true);
                falling = false;
                agent->anim->PlayAnimation("grounding", false, 0.2f);
            }
            return;
        }
        if ((countExit += engine::DeltaTime()) > kLandedSeconds) {
            SetForceState(StateType::Idle);
            agent->OnLandFromTransition.Raise();
        }
    }
    void OnExit() override {
        PState::OnExit();
        // EnterIdle can end this state in mid-fall, before the ray has met the ground, so the box
        // is switched on here as well.
        agent->boxCollider->SetEnabled(true);
        if (agent->spawnTarget) agent->spawnTarget->SetPosition(agent->Position());
        agent->UpdateCamTargetXPosition(agent->Position().x);
    }
    bool falling = true;
    float countExit = 0;
};

}  // namespace

// ---- Controller ----

void SFPlayerController::OnStart() {
    agent = Get<SFPlayerAgent>();
    // A TV uses its own controller if one is set, everything else the normal input. The one not
    // chosen is disabled, so only one source steers him.
    _input = PlatformUtils::IsTV() && tvController ? tvController : input;
    for (const Ref<PlayerInput>& each : {input, tvController}) {
        if (each && each != _input) each->SetEnabled(false);
    }
    if (agent->magnet) agent->magnet->SetActive(false);
    agent->stats->Init();

    PlayerStats& stats = agent->Stats();
    stats.OnOutOfHealth.Subscribe(this, [this] {
        // The state is only marked here; the change comes when the machine next checks for
        // transitions.
        if (auto* state = CurrentState()) state->SetForceState(StateType::Die);
    });
    stats.OnTakeDamage.Subscribe(this, [this] {
        if (auto* state = CurrentState()) state->SetForceState(StateType::GetHit);
    });
    minigame::StatusManager& statuses = agent->SttManager();
    // Tells the manager whether play is running. With no gameplay controller the answer is no.
    statuses.isRunning = [] {
        auto* controller = GameplayController::Instance();
        return controller && controller->CurrentState() == SFState::Running;
    };
    statuses.OnStatusReceived.Subscribe(this, &SFPlayerController::OnStatusReceived);
    statuses.OnStatusExpired.Subscribe(this, &SFPlayerController::OnStatusExpired);
    statuses.OnStatusAboutToExpire.Subscribe(this, &SFPlayerController::OnStatusAboutToExpire);
    statuses.OnStatusRenewed.Subscribe(this, &SFPlayerController::OnStatusRenewed);
    if (_input) _input->InputEvent.Subscribe(this, [this](float h) { agent->OnInput(h); });
    engine::MessageStream(minigame::kOnGameStateChange).Subscribe(this, [this](const engine::Signal& signal) {
        if (signal.Holds<SFState>()) OnGameStateChange(signal.As<SFState>());
    });

    AddState<PlayerIdle>(StateType::Idle);
    AddState<PlayerMove>(StateType::Move);
    AddState<PlayerGetHit>(StateType::GetHit);
    AddState<PlayerDie>(StateType::Die);
    AddState<PlayerDropToPrepare>(StateType::Appear);
    SetFirstState(StateType::Idle);
}

void SFPlayerController::Destroy() {
    // The repeating job calls back into this object, so it must not outlive it.
    _timeSlow.Stop();
}

// The current state's OnExit is called by hand before the machine is started afresh. Coming from
// Die, this is what makes his box solid again and sets the clip speed back to 1.
void SFPlayerController::EnterIdle() {
    if (auto* state = CurrentState()) state->OnExit();
    SetFirstState(StateType::Idle);
}

void SFPlayerController::EnterDrop() {
    if (auto* state = CurrentState()) state->OnExit();
    SetFirstState(StateType::Appear);
}

void SFPlayerController::OnGameStateChange(SFState state) {
    if (state == SFState::Prepare) return EnterIdle();
    if (state == SFState::PrepareRevive) {
        // Healed before going idle: health 0 becomes 1, so he is alive when the state begins.
        agent->Stats().Heal(1);
        EnterIdle();
    }
}

// Needed when the shield goes up or down, because the clip's name depends on ActiveShieldLevel;
// callers set that level first. During the drop the name is empty and the falling or landing clip
// plays on.
void SFPlayerController::ReplayAnimation() {
    if (auto* state = CurrentState()) {
        const std::string name = agent->GetAnimation(state->type);
        if (!name.empty()) agent->anim->PlayAnimation(name, true, 0);
    }
}

// Goes through everything under the pool and tells whatever can be slowed. While the status lasts
// this repeats every 0.1 seconds to catch newcomers, so OnSlow(true) reaches the same object many
// times and must bear it.
void SFPlayerController::ApplyTimeSlow(bool activate) {
    auto* controller = GameplayController::Instance();
    auto* pool = controller ? controller->GetPool() : nullptr;
    if (!pool) return;
    for (engine::Component* component : pool->GetNode()->GetAllInChildren<engine::Component>(true)) {
        if (auto* slowable = dynamic_cast<ISlowable*>(component)) slowable->OnSlow(activate);
    }
}

IPet* SFPlayerController::PetOf(const Ref<Node>& node) {
    return node ? FindUp<IPet>(node.Get()) : nullptr;
}

void SFPlayerController::SpawnPet(const char* name, Ref<Node>& remembered) {
    // A pet still out is kept, so receiving the status twice does not bring a second one.
    if (IPet* pet = PetOf(remembered); pet && pet->IsActive()) return;
    auto* controller = GameplayController::Instance();
    auto* pool = controller ? controller->GetPool() : nullptr;
    if (!pool) return;
    const Vec2 at = agent->Position() + Vec2{0, 3};
    pool->Spawn("VfxSmokeDrone", at);
    Node* spawned = pool->Spawn(name, at);
    if (!remembered && spawned) remembered = spawned;
}

void SFPlayerController::OnStatusReceived(int type) {
    Node& node = *agent->GetNode();
    switch (static_cast<StatusType>(type)) {
        // Invi and Invincible both set his layer, and the one received last decides it while both
        // run.
        case StatusType::Invi: node.SetLayer(LayerOf("Predator")); break;
        case StatusType::Shield:
            // The level goes first, since ReplayAnimation reads it to pick the shielded clip.
            agent->Stats().ActiveShieldLevel = 1;
            ReplayAnimation();
            agent->ToggleShield(true);
            // The shield follows him only while active, so it may still lie where it was last
            // hidden. Calling this by hand puts it on him at once.
            agent->LateUpdate();
            if (agent->shieldVfx) {
                agent->shieldVfx->GetNode()->SetActive(true);
                agent->shieldVfx->PlayAnimation("VFX_move_shield_1", false, 0);
            }
            break;
        case StatusType::Magnet:
            if (agent->magnet) agent->magnet->SetActive(true);
            break;
        case StatusType::TimeSlow: _timeSlow = Repeat(0, 0.1f, [this] { ApplyTimeSlow(true); }); break;
        case StatusType::Drone: SpawnPet("Drone", _drone); break;
        case StatusType::Collector: SpawnPet("Collector", _collector); break;
        case StatusType::Invincible:
            if (agent->shieldL4Vfx) agent->shieldL4Vfx->SetActive(true);
            node.SetLayer(LayerOf("PlayerInvi"));
            break;
        default: break;
    }
}

// When hits reach him again he goes back on the player's layer, where portals, the queen and fire find him.
void SFPlayerController::OnStatusExpired(int type) {
    Node& node = *agent->GetNode();
    PlayerStats& stats = agent->Stats();
    switch (static_cast<StatusType>(type)) {
        case StatusType::Invi:
            // If Invincible is still running, the layer is left alone and its own expiry brings
            // him back. The Invincible case below checks Invi in the same way, so whichever ends
            // last restores "SFPlayer".
            if (!stats.IsStatusActive(StatusType::Invincible)) node.SetLayer(LayerOf("SFPlayer"));
            break;
        case StatusType::Shield:
            stats.ActiveShieldLevel = 0;
            ReplayAnimation();
            agent->ToggleShield(false);
            break;
        case StatusType::Magnet:
            if (agent->magnet) agent->magnet->SetActive(false);
            break;
        case StatusType::TimeSlow:
            // The job must stop before the slow is lifted, or a later tick would slow everything
            // again.
            _timeSlow.Stop();
            ApplyTimeSlow(false);
            break;
        case StatusType::Drone:
            // The drone may be gone already, so only an active one is sent away.
            if (IPet* pet = PetOf(_drone); pet && pet->IsActive()) pet->Despawn();
            break;
        case StatusType::Collector:
            if (IPet* pet = PetOf(_collector); pet && pet->IsActive()) pet->Despawn();
            break;
        case StatusType::Invincible:
            if (agent->shieldL4Vfx) agent->shieldL4Vfx->SetActive(false);
            if (!stats.IsStatusActive(StatusType::Invi)) node.SetLayer(LayerOf("SFPlayer"));
            break;
        default: break;
    }
}

void SFPlayerController::OnStatusAboutToExpire(int type) {
    // For any other type this picks the collector, but the next line returns before it is used.
    const Ref<Node>& pet = type == T(StatusType::Drone) ? _drone : _collector;
    if (type != T(StatusType::Drone) && type != T(StatusType::Collector)) return;
    if (IPet* found = PetOf(pet)) found->StartBlinking();
}

// More time for a pet that has begun to blink makes it steady again.
void SFPlayerController::OnStatusRenewed(int type) {
    if (type != T(StatusType::Drone) && type != T(StatusType::Collector)) return;
    if (IPet* found = PetOf(type == T(StatusType::Drone) ? _drone : _collector)) found->StopBlinking();
}

}  // namespace game::stingfall
