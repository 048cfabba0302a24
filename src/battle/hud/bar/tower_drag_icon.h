// The picked tower's figure, under the finger that drags it. It fades in as it leaves its card.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Rig;
}

namespace game {

class TopUITowerItem;

class TowerDragIcon : public engine::Component {
public:
    FIELDS(_skeletonUI);

    void TakeUp(TopUITowerItem& card);  // as the finger comes down
    void Hide();

    void LateUpdate() override;

private:
    Ref<engine::Rig> _skeletonUI;
    Ref<TopUITowerItem> _card;
};

}  // namespace game
