// What a BaseProjectile can do to what it touches.
#include "battle/core/projectiles/base_projectile.h"
#include "battle/enemies/projectiles/behaviour_reading.h"
#include "battle/enemies/projectiles/projectile_behaviour.h"
#include "battle/towers/tower_controller.h"
#include "engine/scene/templates.h"

namespace game {
namespace {

// Compares scene nodes. For a shot without a target it is false whatever was touched, so callers
// that allow such shots must test for that themselves.
bool IsItsTarget(const BaseProjectile& projectile, const engine::Collider& other) {
    return projectile.TargetTransform.Get() == other.GetNode();
}

// Hurts only the tower held in Target. Any other contact is ignored and the shot flies on; after
// the blow the shot is destroyed, so it needs no separate destroying trigger.
struct ProjectileDealDamageToTower : ProjectileTrigger {
    int damage = 0;
    FIELDS(damage);

    void PerformTrigger(BaseProjectile& projectile, engine::Collider& other) const override {
        if (!projectile.Target || projectile.Target->GetNode() != other.GetNode()) return;
        projectile.Target->TakeDamageFromEnemy(static_cast<float>(damage), true);
        projectile.GetNode()->Destroy();
    }
};

// For shots whose other triggers leave them flying, such as those that give an effect or spawn
// something.
struct ProjectileDestroyOnTrigger : ProjectileTrigger {
    FIELDS();

    void PerformTrigger(BaseProjectile& projectile, engine::Collider& other) const override {
        if (IsItsTarget(projectile, other)) projectile.GetNode()->Destroy();
    }
};

// A shot without a target gives it to everything in the mask.
struct ProjectileGiveEffectToTarget : ProjectileTrigger {
    // Checked before the target, so even the shot's own target gets nothing if its layer isn't in
    // the mask.
    engine::LayerMask targetMask;
    float duration = 0;
    FIELDS(targetMask, duration);

    // Called for every contact that takes the effect, so a kind can build a new one for each
    // target.
    virtual EffectPtr GetCharacterEffect() const = 0;

    void PerformTrigger(BaseProjectile& projectile, engine::Collider& other) const override {
        if (!targetMask.Has(other.GetNode()->Layer())) return;
        // With a target, only that target gets the effect. Without one, a shot that touches two
        // towers in the mask gives it to both.
        if (projectile.TargetTransform && !IsItsTarget(projectile, other)) return;
        const bool isTower = other.Get<BrekTowerController>() != nullptr;
        // Colliders that can't take effects are skipped. The shot isn't destroyed here, so it can
        // go on to touch others.
        if (auto* target = other.Get<IEffectTarget>()) target->TakeEffect(GetCharacterEffect(), false, isTower);
    }
};

// Supplies the effect and leaves the choice of whom to give it to the base. The base's mask and
// duration are read from the same JSON object as the drain.
struct GiveRestrictToTarget : ProjectileGiveEffectToTarget {
    float drainPercentPerSecond = 4;
    FIELDS_WITH_BASE(ProjectileGiveEffectToTarget, drainPercentPerSecond);

    EffectPtr GetCharacterEffect() const override { return MakeEffect<Restricted>(duration, drainPercentPerSecond); }
};

struct ProjectileSpawnOnTrigger : ProjectileTrigger {
    std::string spawnedTemplate;
    FIELDS(spawnedTemplate);

    void PerformTrigger(BaseProjectile& projectile, engine::Collider& other) const override {
        if (spawnedTemplate.empty() || !IsItsTarget(projectile, other)) return;
        // The new node is put at the shot's stored target point, which may differ from where the
        // shot or the touched node is now.
        engine::Instantiate(spawnedTemplate, nullptr, [&](Node& node) { node.SetPosition(projectile.TargetPos); });
    }
};

// Runs its entries in the order of the file and hands each the same contact. It doesn't stop when
// one of them destroys the shot, so a destroying trigger belongs at the end of the list.
struct ProjectileTriggerComposite : ProjectileTrigger {
    std::vector<BehaviourEntry<ProjectileTrigger>> triggers;
    FIELDS(triggers);

    void PerformTrigger(BaseProjectile& projectile, engine::Collider& other) const override {
        for (const auto& entry : triggers) entry.behaviour->PerformTrigger(projectile, other);
    }
};

using Kind = BehaviourKind<ProjectileTrigger>;
// Only kinds that can be created have a row. ProjectileGiveEffectToTarget is abstract, so a new
// effect needs a struct derived from it and a row of its own.
constexpr Kind kKinds[] = {
    Kind::Of<ProjectileDealDamageToTower>("ProjectileDealDamageToTower"),
    Kind::Of<ProjectileDestroyOnTrigger>("ProjectileDestroyOnTrigger"),
    Kind::Of<GiveRestrictToTarget>("GiveRestrictToTarget"),
    Kind::Of<ProjectileSpawnOnTrigger>("ProjectileSpawnOnTrigger"),
    Kind::Of<ProjectileTriggerComposite>("ProjectileTriggerComposite"),
};

}  // namespace

// The behaviour is shared by all shots that name it and stays loaded, so the reference may be
// kept.
const ProjectileTrigger& ProjectileTrigger::Load(std::string_view name) {
    return LoadBehaviour<ProjectileTrigger>(name);
}

std::shared_ptr<const ProjectileTrigger> ProjectileTrigger::Parse(const base::Json& json) {
    return ParseBehaviour<ProjectileTrigger>(json, kKinds);
}

}  // namespace game
