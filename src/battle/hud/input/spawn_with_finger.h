// Puts what was picked in the top bar (a tower, a power-up or the removal tool) under a finger, and carries it along.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/input/finger.h"
#include "engine/scene/component.h"

namespace game {

class BrekTower;
class MapGroundItem;

class BrekSpawnWithFinger : public engine::Component {
public:
    std::string spawnTemplate;  // empty while nothing is picked
    std::shared_ptr<BrekTower> towerDataToSpawn;
    Ref<Node> transformAfterInit;  // what it is carrying
    Event<Vec2> OnUpdateSpawnedTransform;

    void Spawn(const engine::FingerPtr& finger);
    // The drop rules, for a tower that a press on that cell took up.
    void DropFromCell(const engine::FingerPtr& finger, MapGroundItem& cell);
};

}  // namespace game
