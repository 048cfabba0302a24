// What the range sensors of towers and pests share: the unit's body collider, and a thin box that looks along the lane.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace game {

using Colliders = std::vector<engine::Collider*>;  // good until the end of the frame

class LaneSensor : public engine::Component {
public:
    FIELDS(_layerMask, _amplitude);

protected:
    // The box starts a little behind a tower, and that of a close fighter ends as much short of the next cell.
    static constexpr float kInset = 0.25f;

    // Takes the node's BoxCollider, or adds one. `facing` is 1 for right and -1 for left.
    void ShapeBody(float facing);
    void SwitchBody(bool on);
    bool IsBodyOn() const { return _body && _body->IsEnabled(); }

    void SetReach(float range, bool isClose);
    void Look(float centerX, Colliders& hits, int most) const;
    // Runs the attack interval down; a stun holds it at full.
    void Pace(float deltaTime, bool isStunned, float fullInterval);

    engine::LayerMask _layerMask;
    float _amplitude = 0;  // shifts the box forwards by half as much

    Ref<engine::BoxCollider> _body;
    Colliders _hitColliders;
    float _halfLength = 0;
    float _offset = 0;
    float _attackInterval = 0;  // seconds until the next attack
    bool _isFirstHit = false;   // it has attacked since it was set up
};

}  // namespace game
