// The ways in which a BaseProjectile can fly.
#include "battle/core/pool.h"
#include "battle/core/projectiles/base_projectile.h"
#include "battle/enemies/projectiles/behaviour_reading.h"
#include "battle/enemies/projectiles/projectile_behaviour.h"
#include "core/audio/audio_manager.h"
#include "engine/physics/body.h"

namespace game {
namespace {

// Puts a limit on a shot's life. The timer is started once, when the behaviour is set, and runs on
// the projectile itself in game time.
struct ProjectileAutoRecycle : ProjectileAction {
    float liveTime = 0;  // game seconds
    FIELDS(liveTime);

    void OnSet(BaseProjectile& projectile) const override {
        projectile.After(liveTime, [&projectile] { projectile.GetNode()->Destroy(); }, engine::Clock::Game);
    }
};

// Passes both hooks on to its entries in the order of the file. The order matters: a missile
// listed before the rendering action has already steered when the picture is turned, so the
// picture shows this frame's velocity. An entry may be a composite too.
struct ProjectileComposite : ProjectileAction {
    std::vector<BehaviourEntry<ProjectileAction>> actions;
    FIELDS(actions);

    void OnSet(BaseProjectile& projectile) const override {
        for (const auto& entry : actions) entry.behaviour->OnSet(projectile);
    }
    void PerformAction(BaseProjectile& projectile) const override {
        for (const auto& entry : actions) entry.behaviour->PerformAction(projectile);
    }
};

// Ends the flight close to TargetPos, the stored point; it doesn't look at TargetTransform, so a
// target that has moved away makes no difference.
struct ProjectileExplodeWhenReachDestination : ProjectileAction {
    float threshold = 0;     // cells
    std::string vfxToSpawn;  // template
    std::string sfxOnDestroy;
    FIELDS(threshold, vfxToSpawn, sfxOnDestroy);

    void PerformAction(BaseProjectile& projectile) const override {
        // Only a distance below the threshold counts: with 0.2, a shot 0.3 away flies on and one
        // 0.1 away goes off. At the default of 0 it never does, since no distance is below zero.
        if (glm::distance(projectile.GetNode()->Position(), projectile.TargetPos) >= threshold) return;
        // The effect is placed on the target point and not on the shot, which may still be a
        // little short of it.
        if (BrekPool* pool = BrekPool::Instance(); pool && !vfxToSpawn.empty())
            pool->SpawnVFX(vfxToSpawn, projectile.TargetPos);
        if (auto* audio = BrekAudioManager::Instance(); audio && !sfxOnDestroy.empty()) audio->PlaySfx(sfxOnDestroy);
        projectile.GetNode()->Destroy();
    }
};

// Sets off in one direction and is steered on to its target.
struct ProjectileMissile : ProjectileAction {
    Vec2 startDirection{};
    float moveSpeed = 0;    // cells a second
    float rotateSpeed = 0;  // how much its velocity may change in a second
    FIELDS(startDirection, moveSpeed, rotateSpeed);

    void OnSet(BaseProjectile& projectile) const override {
        // Only the direction of startDirection counts; its length is normalized away and moveSpeed
        // sets the pace.
        projectile.RigidBody->velocity = base::Normalized(startDirection) * moveSpeed;
    }
    void PerformAction(BaseProjectile& projectile) const override {
        // Follows the target while it exists and falls back to the stored point once it is gone.
        const Vec2 aim = projectile.TargetTransform ? projectile.TargetTransform->Position() : projectile.TargetPos;
        const Vec2 desired = base::Normalized(aim - projectile.GetNode()->Position()) * moveSpeed;
        Vec2& velocity = projectile.RigidBody->velocity;
        // Moves the velocity in a straight line towards the wanted one, so a shot that turns back
        // slows down on the way. With moveSpeed 6 and rotateSpeed 20, a frame of 0.02 s changes it
        // by at most 0.4, and a full reversal, a change of 12, takes 0.6 s.
        velocity = base::MoveTowards(velocity, desired, rotateSpeed * engine::DeltaTime());
    }
};

struct ProjectileRenderBasedOnVelocity : ProjectileAction {
    FIELDS();

    void PerformAction(BaseProjectile& projectile) const override {
        if (projectile.Render) projectile.Render->SetWorldRotation(base::AngleOf(projectile.RigidBody->velocity));
    }
};

using Kind = BehaviourKind<ProjectileAction>;
// The strings are the keys used in the content files, so renaming one breaks the files that use
// it. A new action can't be read until it has a row here.
constexpr Kind kKinds[] = {
    Kind::Of<ProjectileAutoRecycle>("ProjectileAutoRecycle"),
    Kind::Of<ProjectileComposite>("ProjectileComposite"),
    Kind::Of<ProjectileExplodeWhenReachDestination>("ProjectileExplodeWhenReachDestination"),
    Kind::Of<ProjectileMissile>("ProjectileMissile"),
    Kind::Of<ProjectileRenderBasedOnVelocity>("ProjectileRenderBasedOnVelocity"),
};

}  // namespace

const ProjectileAction& ProjectileAction::Load(std::string_view name) {
    return LoadBehaviour<ProjectileAction>(name);
}

// Serves whole files and the entries of a composite alike, so both accept the same kinds.
std::shared_ptr<const ProjectileAction> ProjectileAction::Parse(const base::Json& json) {
    return ParseBehaviour<ProjectileAction>(json, kKinds);
}

}  // namespace game
