// The tree in the middle of the main menu. It shows how far the player has come, and grows before their eyes after a
// boss.
#pragma once

#include "base/fields.h"
#include "engine/scene/component.h"
#include "engine/types.h"

namespace engine {
class Image;
}

namespace game {

class GardenTree : public engine::Component {
public:
    FIELDS(treeLevel, treeLight);

    void OnCheckTreeGrown(int level);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOnly(int stage);
    void SetUpGrowth();
    void Grow();

    std::array<Ref<Node>, 5> treeLevel;
    std::array<Ref<engine::Image>, 5> treeLight;
    bool _forceStopCheckTreeGround = false;  // the growth has the tree from now on
};

}  // namespace game
