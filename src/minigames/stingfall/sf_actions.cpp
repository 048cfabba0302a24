/*
 * Runs the lists of small actions authored on creeps and their objects. Each entry point walks its
 * list in order and handles just the kinds it names; others pass without effect. The two touch
 * variants test an action's mask against the other node first, apart from a camera shake, while
 * the destroyed and enable variants have no other side and read no mask. Where the pool, the audio
 * manager or the player is absent, the action that needs it does nothing and the list goes on.
 */
#include "minigames/stingfall/sf_actions.h"

#include "base/random.h"
#include "engine/physics2d/rigid_body2d.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/stingfall/logic/waves.h"
#include "minigames/stingfall/sf_creeps.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_player.h"
#include "minigames/stingfall/sf_waves.h"

namespace game::stingfall {

namespace {

void PlaySound(const ActionData& action) {
    if (auto* audio = minigame::AudioManager::Instance()) audio->PlaySound(action.audioName, action.volume);
}

void SpawnAsync(const ActionData& action, Vec2 at) {
    if (auto* pool = GameplayController::ScenePool(); pool && !action.prefab.empty()) {
        pool->SpawnAsync(action.prefab, at + Vec2{action.offsetX, action.offsetY}, 0, {});
    }
}

void Throw(Node* spawned, Vec2 velocity) {
    if (!spawned) return;  // the pool has said what it lacks
    // The velocity goes to a body found under the spawned node; an object without one is left
    // where it was spawned, unthrown.
    if (auto* body = spawned->GetInChildren<engine::RigidBody2D>()) body->SetVelocity(velocity);
}

void Burst(const ActionData& action, Vec2 at) {
    auto* pool = GameplayController::ScenePool();
    if (!pool || action.prefab.empty()) return;
    base::RandomGenerator& random = base::Random();
    // Drawn once for the burst, whereas each piece below draws its own velocity: x and y apart,
    // then both scaled by `forceMultiplier`.
    const int count = BurstCount(action.minNumber, action.maxNumber, random.Value());
    const Vec2 from = at + Vec2{action.offsetX, action.offsetY};
    for (int i = 0; i < count; ++i) {
        const Vec2 velocity{random.Float(action.minX, action.maxX), random.Float(action.minY, action.maxY)};
        Throw(pool->Spawn(action.prefab, from), velocity * action.forceMultiplier);
    }
}

void Fan(const ActionData& action, Vec2 at) {
    auto* pool = GameplayController::ScenePool();
    if (!pool || action.prefab.empty()) return;
    // Unlike in a burst, nothing here is random and `forceMultiplier` is not applied: spawnNum 3
    // with startVelX 2 gives x velocities of -2, 0 and 2.
    for (const Point& velocity : FanVelocities(action.spawnNum, action.startVelX, action.startVelY)) {
        Throw(pool->Spawn(action.prefab, at + Vec2{action.offsetX, action.offsetY}), {velocity.x, velocity.y});
    }
}

void GiveStatus(const ActionData& action, Node& other, StatusType type) {
    auto* player = FindUp<SFPlayerAgent>(&other);
    // Immunity turns the status away before `HandleStatus` sees it, so poison or slow already
    // running gets no new duration from this touch either.
    if (!player || player->Stats().IsStatusActive(StatusType::Immune)) return;
    player->Stats().HandleStatus(type, action.duration);
}

}  // namespace

void PerformObjectActions(const Actions& actions, Node& object, Node& other) {
    for (const ActionData& action : actions) {
        if (!InMask(action.mask, other)) continue;
        switch (action.kind) {
            case ActionKind::DealDamage:
                if (auto* damagable = FindUp<IDamagable>(&other)) damagable->TakeDamage(action.damage);
                break;
            case ActionKind::PlaySFX: PlaySound(action); break;
            case ActionKind::Spawn: SpawnAsync(action, object.Position()); break;
            default: break;
        }
    }
}

void PerformCreepActions(const Actions& actions, BaseCreep& creep, Node& other) {
    // Read once before the loop, so the spawns of this touch share one starting place, even if an
    // earlier action such as TakeDamage moves the creep or takes it out of play.
    const Vec2 at = creep.GetNode()->Position();
    for (const ActionData& action : actions) {
        // Handled ahead of the mask test: the camera shakes whatever was touched.
        if (action.kind == ActionKind::ShakeCamera) {
            GameplayController::ShakeCamera(0.15f);
            continue;
        }
        if (!InMask(action.mask, other)) continue;
        switch (action.kind) {
            case ActionKind::GivePoison: GiveStatus(action, other, StatusType::Poison); break;
            case ActionKind::GiveSlow: GiveStatus(action, other, StatusType::Slow); break;
            case ActionKind::PlaySFX: PlaySound(action); break;
            case ActionKind::Spawn: SpawnAsync(action, at); break;
            case ActionKind::SpawnResource: Burst(action, at); break;
            case ActionKind::SpawnToSpread: Fan(action, at); break;
            // Hurts the creep itself, while DealDamage below hurts what it touched.
            case ActionKind::TakeDamage: creep.TakeDamage(action.damage); break;
            case ActionKind::DealDamage:
                if (auto* damagable = FindUp<IDamagable>(&other)) damagable->TakeDamage(action.damage);
                break;
            default: break;
        }
    }
}

void PerformDestroyedActions(const Actions& actions, Node& target) {
    const Vec2 at = target.Position();
    for (const ActionData& action : actions) {
        switch (action.kind) {
            case ActionKind::Spawn:
                if (auto* pool = GameplayController::ScenePool(); pool && !action.prefab.empty()) {
                    pool->Spawn(action.prefab, at + Vec2{action.offsetX, action.offsetY});
                }
                break;
            case ActionKind::SpawnResource: Burst(action, at); break;
            case ActionKind::PlaySFX: PlaySound(action); break;
            default: break;
        }
    }
}

void PerformEnableActions(const Actions& actions, BomberAgent& bomber) {
    for (const ActionData& action : actions) {
        if (action.kind != ActionKind::OverrideSpeedFromWave) continue;
        auto* services = minigame::GlobalService::Instance();
        auto* waves = services ? services->GetService<WaveSpawner>() : nullptr;
        if (waves && waves->UseOverrideSpeed()) {
            bomber.SetBaseMoveSpeed(action.isFatVersion ? waves->GetCurrentOverrideFatDropSpeed()
                                                        : waves->GetCurrentOverrideNormalDropSpeed());
        } else {
            // Also reached when no spawner is registered. The reset matters for a bomber that
            // still holds an override from an earlier wave: the current wave's choice counts each
            // time this runs.
            bomber.ResetBaseMoveSpeed();
        }
    }
}

}  // namespace game::stingfall
