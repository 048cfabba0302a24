// How a BaseProjectile flies and what it does on contact, as data (content/projectiles/NAME.json). A file holds one
// member, the kind with its fields; a composite lists more of the same, which run in order:
//
//     {"ProjectileComposite": {"actions": [{"ProjectileMissile": {"moveSpeed": 6, "rotateSpeed": 20}},
//                                          {"ProjectileAutoRecycle": {"liveTime": 5}}]}}
//
// The kinds are in projectile_actions.cpp and projectile_triggers.cpp. One behaviour serves many shots at once, so it
// has no state.
#pragma once

#include <memory>
#include <string_view>

#include "base/json.h"

namespace engine {
class Collider;
}

namespace game {

class BaseProjectile;

class ProjectileAction {
public:
    static const ProjectileAction& Load(std::string_view name);  // read once a run; throws ContentError
    static std::shared_ptr<const ProjectileAction> Parse(const base::Json& json);

    virtual ~ProjectileAction() = default;
    virtual void OnSet(BaseProjectile&) const {}
    virtual void PerformAction(BaseProjectile&) const {}  // every frame
};

class ProjectileTrigger {
public:
    static const ProjectileTrigger& Load(std::string_view name);
    static std::shared_ptr<const ProjectileTrigger> Parse(const base::Json& json);

    virtual ~ProjectileTrigger() = default;
    virtual void PerformTrigger(BaseProjectile& projectile, engine::Collider& other) const = 0;
};

}  // namespace game
