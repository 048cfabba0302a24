// One coin of a reward on its way to the counter: it drifts outwards, then turns and homes in ever faster.
#pragma once

#include "engine/scene/component.h"

namespace game {

class CurrencyVFXComp : public engine::Component {
public:
    static constexpr float kCanvasUnitsPerUnit = 40;  // speeds and the arrival radius are in these units
    static constexpr float REACH_DESTINATION_THRESHOLD = 1;
    static constexpr float SLERP_MODIFIER = 1;  // the share of the turn made in a second

    // The target is in screen space.
    void Init(Vec2 startDir, Vec2 targetPos, float moveSpeed, Action onDespawn);

    void LateUpdate() override;
    void OnDisable() override { _onDespawn = {}; }

private:
    void Steer(Vec2 toTarget);
    void Arrive();

    Vec2 _startDir{};
    Vec2 _targetPos{};
    float _moveSpeed = 0;
    Vec2 _currentVel{};
    float _countUpdateVel = 0;  // game seconds in flight
    float _addSpeed = 1;
    Action _onDespawn;
};

}  // namespace game
