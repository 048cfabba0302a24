// The button that stands where a predator plant was, and offers a new plant for an ad.
#pragma once

#include "engine/input/finger.h"
#include "engine/scene/component.h"

namespace engine {
class Rig;
}

namespace game {

class AdsRevivePredator : public engine::Component {
public:
    FIELDS(listSpriteRanderer);

    int Id = -1;                      // its lane
    bool _onClickShowReward = false;  // from the tap until the popup closes

    void SetSortingLayer(int lane);
    void OnClickAdsRevivePredator();

    void OnCreate() override;

private:
    void OnTap(const engine::FingerPtr& finger);

    Ref<engine::Rig> listSpriteRanderer;
};

}  // namespace game
