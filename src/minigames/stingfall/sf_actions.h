// What a creep or a creep object does when it touches something, when it is wiped out, or (a bomber) when it comes
// into play, composed on each template from small actions: deal damage, give Bumble a status, play a sound, shake the
// camera, spawn an object, burst out pickups or fan out projectiles. A list runs in order.
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace game::stingfall {

class BaseCreep;
class BomberAgent;

NAMED_ENUM(ActionKind, DealDamage, PlaySFX, Spawn, GivePoison, GiveSlow, ShakeCamera, SpawnResource, SpawnToSpread,
           TakeDamage, OverrideSpeedFromWave);

struct ActionData {
    ActionKind kind = ActionKind::PlaySFX;
    engine::LayerMask mask;  // the other side's layers that set it off
    int damage = 1;
    int audioName = 0;
    float volume = 1;
    std::string prefab;  // a template the pool holds
    float offsetX = 0, offsetY = 0;
    int minNumber = 1, maxNumber = 1;  // a burst: from minNumber up to maxNumber - 1
    float minX = 0, maxX = 0, minY = 0, maxY = 0, forceMultiplier = 1;
    int spawnNum = 0;  // a fan
    float startVelX = 0, startVelY = 0;
    float duration = 0;         // a status given
    bool isFatVersion = false;  // the speed a bomber takes from the wave
    FIELDS(kind, mask, damage, audioName, volume, prefab, offsetX, offsetY, minNumber, maxNumber, minX, maxX, minY,
           maxY, forceMultiplier, spawnNum, startVelX, startVelY, duration, isFatVersion);
};

using Actions = std::vector<ActionData>;

// A creep object (a grenade, a thorn star, fire) touched `other`.
void PerformObjectActions(const Actions& actions, Node& object, Node& other);
// A creep touched `other`.
void PerformCreepActions(const Actions& actions, BaseCreep& creep, Node& other);
// `target` is being wiped out.
void PerformDestroyedActions(const Actions& actions, Node& target);
// A bomber comes into play.
void PerformEnableActions(const Actions& actions, BomberAgent& bomber);

}  // namespace game::stingfall
