// The player's flowers, shown under the pollen counter for as long as a bounty of them is on its way.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
}

namespace game {

class BountyFlowerWidget : public engine::Component {
public:
    FIELDS(_target, _amountText, _holdSeconds, _offsetFromPollen);

    Node* ShowForIncomingFlower();  // gives the place to fly to
    void Receive(int flowersBefore);

    static int PlayersFlowers();

private:
    void PlaceUnderPollenCounter();

    Ref<Node> _target;
    Ref<engine::Label> _amountText;
    float _holdSeconds = 0.9f;  // real time, after the last arrival
    Vec2 _offsetFromPollen{-40, -10};

    int _flowersInFlight = 0;
    engine::Job _hide;
    engine::Tween _count;
};

}  // namespace game
