/*
 * Covers a pickup's life from landing to being taken, and the pet that fetches pickups. Ground
 * contact starts a disappear timer and may raise a hint; being taken goes through `OnCollected`,
 * which applies the effect and usually closes with `Finish`, where the node is deactivated. Kinds
 * with a hint pass through `Gate` first, so their effect may come later or not at all. The pet
 * fills `Collectibles` by scanning the pool, its Idle and Cast states steer it to the nearest one,
 * and its `Update` takes by touch through the same `OnCollected`.
 */
#include "minigames/stingfall/sf_collectibles.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/physics2d/queries2d.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/panel_flash.h"
#include "minigames/hub/framework/panel_host.h"
#include "minigames/stingfall/logic/tutorial_cache.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_player.h"
#include "minigames/stingfall/sf_tutorial.h"

namespace game::stingfall {

REGISTER_COMPONENT(SFCollectible);
REGISTER_COMPONENT(CollectorAgent);
REGISTER_COMPONENT(Collector);

namespace {

constexpr float kMagnetSeconds = 5;
// Serves twice: as the length of a fresh TimeSlow and as the time added to statuses already
// running.
constexpr float kTimeSlowSeconds = 5;
// Shared by the Drone and the Collector status.
constexpr float kPetSeconds = 10;
constexpr float kDoubleNectarSeconds = 5;

void Play(int sound) {
    if (auto* audio = minigame::AudioManager::Instance()) audio->PlaySound(sound);
}

// At the flash's peak every creep in view is wiped out.
void WipeOutCreeps() {
    if (auto* pool = GameplayController::ScenePool()) {
        // Gathered first and wiped out in a second pass, so that whatever a wipe-out spawns into
        // the pool is neither walked over nor wiped out in the same flash.
        std::vector<IBombDestroyerTarget*> targets;
        for (engine::Component* component : pool->GetNode()->GetAllInChildren<engine::Component>(false)) {
            if (auto* target = dynamic_cast<IBombDestroyerTarget*>(component)) targets.push_back(target);
        }
        for (IBombDestroyerTarget* target : targets) {
            auto* component = dynamic_cast<engine::Component*>(target);
            // Checked again here, as wiping out an earlier target may already have put this one
            // out of play.
            if (component && component->GetNode()->IsActive()) target->OnBombDestroyerActivated();
        }
    }
    GameplayController::ShakeCamera(1);
    Play(SFAudio::GetHit);
}

}  // namespace

const char* SFCollectible::PlatformFor(int stage) {
    // The number is the stage enum's value, counted from 0: 1 and 2 have platforms of their own,
    // and 0 falls to the default.
    switch (stage) {
        case 1: return "Mushroom";
        case 2: return "FlowerPlatform";
        default: return "TaroTuber";
    }
}

void SFCollectible::OnCreate() {
    if (blinkEffect) {
        if (Node* render = GetNode()->Find("Render")) blinkEffect->SetTarget(render);
        blinkEffect->SetEnabled(false);
    }
    if (type == CollectibleType::DoubleNectar) level = 1;
}

void SFCollectible::OnEnable() {
    if (blinkEffect) blinkEffect->SetEnabled(false);
    // Timers of an earlier time in play must not carry over, or a pickup brought back would vanish
    // early.
    _lifetimes.clear();
}

void SFCollectible::OnDisable() {
    _lifetimes.clear();
}

void SFCollectible::Update() {
    if (_lifetimes.empty()) return;
    const float dt = engine::DeltaTime();
    // Each ground contact has its own timer, but all advance by the same `dt`, so the first
    // contact decides when the pickup goes.
    for (float& t : _lifetimes) {
        t += dt;
        if (t >= disappearTime) {
            if (blinkEffect) blinkEffect->SetEnabled(false);
            // This empties the list the loop is running over, so the return below has to follow
            // without another turn.
            _lifetimes.clear();
            GetNode()->SetActive(false);
            return;
        }
        // Blinking covers the last two seconds: with a `disappearTime` of 5 it starts once t
        // passes 3. The IsEnabled test keeps it from being switched on again each frame.
        if (disappearTime - t < 2 && blinkEffect && !blinkEffect->IsEnabled()) blinkEffect->SetEnabled(true);
    }
}

void SFCollectible::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!InMask(startDisappearMask, *collision.collider->GetNode())) return;
    if (GetNode()->IsActive()) _lifetimes.push_back(0);
    OnDroppedOnGround();
}

// Puts a pickup's effect behind its hint. With a tutorial present, the action is handed over and
// the tutorial decides when it runs; without one it runs at once, provided the game is in a state
// that allows it. An empty `onConfirm` asks for the hint alone.
void SFCollectible::Gate(int flag, Action onConfirm) {
    if (auto* tutorial = GameplayTutorial::Instance()) {
        return tutorial->CheckForTutorial(static_cast<TutorialFlag>(flag), GetNode(), {0, 1}, std::move(onConfirm));
    }
    auto* controller = GameplayController::Instance();
    const SFState state = controller ? controller->CurrentState() : SFState::None;
    // A pickup taken while the game is paused for a hit still counts; in other states it stays in
    // play, since `Finish` is part of the skipped action.
    if (onConfirm && (state == SFState::Running || state == SFState::PauseGetHit)) onConfirm();
}

void SFCollectible::OnDroppedOnGround() {
    // The empty action means that landing can bring up the hint but gives nothing; the effect
    // waits for `OnCollected`.
    switch (type) {
        case CollectibleType::Magnet: Gate(static_cast<int>(TutorialFlag::Magnet), {}); break;
        case CollectibleType::Drone: Gate(static_cast<int>(TutorialFlag::Drone), {}); break;
        case CollectibleType::Collector: Gate(static_cast<int>(TutorialFlag::Pet), {}); break;
        case CollectibleType::BombDestroyer: Gate(static_cast<int>(TutorialFlag::BombDestroyer), {}); break;
        case CollectibleType::TaroTuber: Gate(static_cast<int>(TutorialFlag::Taro), {}); break;
        default: break;
    }
}

void SFCollectible::Finish(bool withEffect) {
    if (withEffect && !pickupEffect.empty()) {
        if (auto* pool = GameplayController::ScenePool()) pool->Spawn(pickupEffect, GetNode()->Position());
    }
    Play(SFAudio::ItemCollect);
    // Deactivating is what marks a pickup as taken: the checks in `OnCollected`, the waiting
    // actions and the pet's states all look at it.
    GetNode()->SetActive(false);
}

void SFCollectible::SpawnPlatform() {
    auto* controller = GameplayController::Instance();
    auto* pool = GameplayController::ScenePool();
    if (!controller || !pool || !controller->player) return;
    const Vec2 feet = controller->player->Position();
    static const engine::LayerMask kGround = engine::LayerMask::Of({"Ground"});
    // The ray starts half a unit above the feet, so that ground level with them, or slightly
    // higher, is still below its start. With no ground within reach the platform goes to the feet.
    const auto hit = engine::RaycastDown2D(feet + Vec2{0, 0.5f}, 1000, kGround);
    pool->Spawn(PlatformFor(static_cast<int>(controller->CurrentStage())), hit ? hit->point : feet);
}

void SFCollectible::OnCollected(PlayerStats& stats) {
    // Two touches can arrive for one pickup, Bumble's and the pet's; the second finds it inactive
    // and gives nothing.
    if (!GetNode()->IsActive()) return;
    // The gated actions below may run after this call has returned, so they hold these references
    // and test them, instead of relying on `this` and `stats`.
    const Ref<SFCollectible> self = this;
    const Ref<PlayerStats> player = &stats;
    switch (type) {
        case CollectibleType::Energy:
        case CollectibleType::BigEnergy: stats.UpdateEnergy(level); return Finish(true);
        case CollectibleType::HealthPack: stats.GetHealthPack(1); return Finish(true);
        case CollectibleType::Nectar:
        case CollectibleType::NectarBag:
            GameplayController::UpdateNectarCollected(
                CalculateCollectedNectar(level, stats.IsStatusActive(StatusType::DoubleNectar)));
            return Finish(true);
        case CollectibleType::DoubleNectar:
            stats.HandleStatus(StatusType::DoubleNectar, kDoubleNectarSeconds);
            return Finish(false);
        case CollectibleType::TimeSlow: {
            // One of these five running makes the pickup lengthen statuses instead of slowing
            // time. Immune and Invincible are in the list below but not in this one: with Immune
            // alone active, TimeSlow starts and Immune gains nothing.
            const bool extends = std::ranges::any_of(
                std::initializer_list<StatusType>{StatusType::Shield, StatusType::Collector, StatusType::Drone,
                                                  StatusType::Magnet, StatusType::DoubleNectar},
                [&](StatusType t) { return stats.IsStatusActive(t); });
            if (extends) {
                for (const StatusType t : {StatusType::Collector, StatusType::DoubleNectar, StatusType::Drone,
                                           StatusType::Immune, StatusType::Invincible, StatusType::Magnet}) {
                    stats.AddStatusDuration(t, kTimeSlowSeconds);
                }
                // The shield is kept out of the loop because its extension also has to be
                // announced by message, and that only while it is active.
                if (stats.IsStatusActive(StatusType::Shield)) {
                    stats.AddStatusDuration(StatusType::Shield, kTimeSlowSeconds);
                    engine::SendMessage("OnCollectSlowModifier", kTimeSlowSeconds);
                }
            } else {
                stats.HandleStatus(StatusType::TimeSlow, kTimeSlowSeconds);
            }
            return Finish(true);
        }
        case CollectibleType::Magnet:
            return Gate(static_cast<int>(TutorialFlag::Magnet), [self, player] {
                if (!self || !player || !self->GetNode()->IsActive()) return;
                player->HandleStatus(StatusType::Magnet, kMagnetSeconds);
                self->Finish(false);
            });
        case CollectibleType::Drone:
            return Gate(static_cast<int>(TutorialFlag::Drone), [self, player] {
                if (!self || !player || !self->GetNode()->IsActive()) return;
                player->HandleStatus(StatusType::Drone, kPetSeconds);
                self->Finish(false);
            });
        case CollectibleType::Collector:
            return Gate(static_cast<int>(TutorialFlag::Pet), [self, player] {
                if (!self || !player || !self->GetNode()->IsActive()) return;
                player->HandleStatus(StatusType::Collector, kPetSeconds);
                self->Finish(true);
            });
        case CollectibleType::BombDestroyer:
            return Gate(static_cast<int>(TutorialFlag::BombDestroyer), [self] {
                if (!self || !self->GetNode()->IsActive()) return;  // taken meanwhile
                if (auto* ui = minigame::UIManager::Instance()) {
                    // The wipe-out travels with the flash as a callback, or runs at once when
                    // there is no UI. Either way the pickup finishes here, without waiting for the
                    // flash.
                    ui->ShowPanel("PanelFlash", minigame::PanelFlash::Param{0.075f, WipeOutCreeps});
                } else {
                    WipeOutCreeps();
                }
                self->Finish(true);
            });
        case CollectibleType::TaroTuber:
            return Gate(static_cast<int>(TutorialFlag::Taro), [self] {
                if (!self || !self->GetNode()->IsActive()) return;  // taken meanwhile
                self->SpawnPlatform();
                self->Finish(true);
            });
        default: GetNode()->SetActive(false); return;  // a placebo, or a kind the game has no rule for
    }
}

// ---- Collector pet ----

void CollectorAgent::OnEnable() {
    _count = 0;
    GetNode()->SetLocalPosition({0, 0});
}

void CollectorAgent::Scan() {
    // The list is rebuilt from nothing, so after a scan without a pool it is empty and the pet
    // idles.
    Collectibles.clear();
    auto* controller = GameplayController::Instance();
    auto* pool = controller ? controller->GetPool() : nullptr;
    if (!pool) return;
    for (SFCollectible* collectible : pool->GetNode()->GetAllInChildren<SFCollectible>(false)) {
        // Pickups higher than 5 are left out; one still falling is found by a later scan, once it
        // is low enough.
        if (collectible->GetNode()->Position().y <= 5) Collectibles.push_back(collectible);
    }
}

// Turns the pet by the sign of its x scale: positive when the aimed x lies to its left, negative
// when to its right, unchanged when equal. Taking the absolute value first keeps repeated calls
// from flipping it back and forth.
void CollectorAgent::Face(float targetX, float offsetX) {
    Node* look = anim ? anim->GetNode() : GetNode();
    const float x = GetNode()->Position().x;
    const Vec2 scale = look->Scale();
    if (x > targetX + offsetX) look->SetScale({std::abs(scale.x), scale.y});
    if (x < targetX + offsetX) look->SetScale({-std::abs(scale.x), scale.y});
}

void CollectorAgent::Update() {
    if ((_count += engine::DeltaTime()) > 0.5f) {
        _count = 0;
        // Looked at about twice a second, and scanned only when the list has run out: new pickups
        // wait until the known ones are dealt with.
        if (Collectibles.empty()) Scan();
    }
    // What it comes to touch it takes, for Bumble: once a touch, so that a pickup it cannot take yet (a hint's, out of
    // play) waits for the next.
    static const engine::LayerMask kCollectibles = engine::LayerMask::Of({"SFCollectible"});
    auto* controller = GameplayController::Instance();
    if (!controller || !controller->player) return;
    // Held as references, since taking one pickup can change the scene while others are still to
    // be handled; the loop below skips any that have become null.
    std::vector<Ref<engine::Collider2D>> touching;
    for (engine::Collider2D* touched : engine::OverlapCircleAll2D(GetNode()->Position(), 0.6f, kCollectibles)) {
        touching.emplace_back(touched);
    }
    // Stores this frame's touches and yields the previous frame's in one step. A collider present
    // in both is skipped below, so staying in contact does not take twice.
    const std::vector<Ref<engine::Collider2D>> before = std::exchange(_touching, touching);
    for (const Ref<engine::Collider2D>& touched : touching) {
        if (!touched || std::ranges::find(before, touched) != before.end()) continue;
        auto* collectible = FindUp<SFCollectible>(touched->GetNode());
        if (!collectible) {
            base::LogError("{} is not a collectible", touched->GetNode()->Name());
            continue;
        }
        collectible->OnCollected(controller->player->Stats());
        // Removed whether or not it was really taken. One still held back by a hint can come in
        // again with a later scan.
        std::erase_if(Collectibles, [&](const Ref<SFCollectible>& c) { return c.Get() == collectible; });
    }
}

namespace {

using CState = minigame::BaseState<CollectorAgent, StateType>;

// Hovers around Bumble at an offset that changes every one to three seconds, until the list holds
// something to fetch.
struct CollectorIdle final : CState {
    void OnEnter() override {
        agent->anim->PlayAnimation("idle", true, 0.1f);
        interval = base::Random().Float(1, 3);
        countInterval = 0;
        // The offset outlives a change of state, so this default applies on the first entry and
        // later ones go on from the last spot.
        if (offset.x == 0 && offset.y == 0) offset = {0, 2.5f};
        // Needed to get out of a loop: with only dead entries left, Cast would find no target and
        // return here, the non-empty list would send it back, and no new scan would run.
        std::erase_if(agent->Collectibles, [](const Ref<SFCollectible>& c) { return !c || !c->GetNode()->IsActive(); });
    }
    void OnUpdate() override {
        if (!GameplayController::IsRunning()) return;
        base::RandomGenerator& random = base::Random();
        if ((countInterval += engine::DeltaTime()) > interval) {
            countInterval = 0;
            interval = random.Float(1, 3);
            // Up to 2.5 to either side of Bumble and 2.5 to 5 above.
            offset = {2.5f * random.Float(-1, 1), 2.5f * random.Float(1, 2)};
        }
        const Vec2 player = GameplayController::Instance()->player->Position();
        const Vec2 target = player + offset;
        const float distance = glm::length(target - agent->GetNode()->Position());
        // Within 1 of the spot it rests. Beyond that the distance, held between 5 and 25, is
        // passed on: 3 away passes 5, 10 passes 10 and 40 passes 25, so a pet left far behind
        // catches up.
        if (distance > 1) MoveToward(*agent->GetNode(), target, std::clamp(distance, 5.0f, 25.0f));
        agent->Face(player.x, offset.x);
    }
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        return agent->Collectibles.empty() ? StateType::Idle : StateType::Cast;
    }
    float interval = 1, countInterval = 0;
    Vec2 offset{};
};

// Goes after one pickup, chosen on entry and kept even if a nearer one turns up, until that pickup
// is out of play.
struct CollectorCast final : CState {
    void OnEnter() override {
        agent->anim->PlayAnimation("pickup", true, 0.1f);
        nearest = nullptr;
        float best = 0;
        for (const Ref<SFCollectible>& c : agent->Collectibles) {
            if (!c || !c->GetNode()->IsActive()) continue;
            const float d = glm::length(c->GetNode()->Position() - agent->GetNode()->Position());
            // The first live entry is taken whatever its distance, so `best` needs no large
            // starting value; on a tie the earlier one stays.
            if (!nearest || d < best) {
                nearest = c;
                best = d;
            }
        }
    }
    void OnUpdate() override {
        if (!GameplayController::IsRunning() || !Live()) return;
        const Vec2 at = nearest->GetNode()->Position();
        // Only the approach happens here. The taking is left to `CollectorAgent::Update`, whose
        // circle of 0.6 reaches the pickup before this stop at 0.2.
        if (glm::length(at - agent->GetNode()->Position()) > 0.2f) MoveToward(*agent->GetNode(), at, 15);
        agent->Face(at.x);
    }
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        // Whoever took the pickup, or if it timed out, the pet goes back to Idle, which clears the
        // list and sends it on to the next.
        return Live() ? StateType::Cast : StateType::Idle;
    }
    bool Live() const { return nearest && nearest->GetNode()->IsActive(); }
    Ref<SFCollectible> nearest;
};

}  // namespace

void Collector::OnStart() {
    // Set before the states are added, since their methods reach the pet, its animation and its
    // list through `agent`.
    agent = AgentUnderRoot();
    AddState<CollectorIdle>(StateType::Idle);
    AddState<CollectorCast>(StateType::Cast);
    SetFirstState(StateType::Idle);
}

void Collector::OnEnable() {
    // A pet coming back into play starts again from Idle and drops its old target. Before
    // `OnStart` there is no current state to replace, and the first one is chosen there.
    if (CurrentState()) SetFirstState(StateType::Idle);
    StopBlinking();
}

}  // namespace game::stingfall
