/*
 * Looks left from a pest for towers and decides when to report them. SetData sets the reach and a
 * full interval, Tick looks anew each time, and OnHitTowers passes the result on. Reporting does
 * not refill the interval: the listener's side must call UpdateAttackInterval once the pest
 * swings, or the reports go on.
 */
#include "battle/core/sensors/enemy_overlap_box.h"

#include <limits>

#include "battle/enemies/enemy_controller.h"
#include "core/units/enemy.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr float kFacingLeft = -1;

}  // namespace

REGISTER_COMPONENT(BrekEnemyOverlapBox);
REGISTER_COMPONENT(BrekBossOverlapBox);

void BrekEnemyOverlapBox::OnCreate() {
    _controller = Get<BrekEnemyController>();
    ShapeBody(kFacingLeft);
}

// A pest has its size by the time it is let onto the map.
void BrekEnemyOverlapBox::OnEnable() {
    ShapeBody(kFacingLeft);
}

void BrekEnemyOverlapBox::SetData(std::shared_ptr<BrekEnemy> data) {
    _data = std::move(data);
    _attackInterval = _data ? _data->attackInterval : 0;
    _isFirstHit = false;
    RefreshOverlapData();
}

void BrekEnemyOverlapBox::RefreshOverlapData() {
    // A range of exactly 1 marks a close fighter.
    if (_data) SetReach(_data->attackRange, _data->attackRange == 1);
}

void BrekEnemyOverlapBox::Tick(float deltaTime) {
    if (IsBodyOn() && _data) OverlapCollisions(deltaTime);
}

void BrekEnemyOverlapBox::OverlapCollisions(float deltaTime) {
    const float inset = _data->attackRange == 1 ? kInset : 0;
    // Subtracted, as the pest faces left. With range 1 and no amplitude the box runs from 1 to
    // 0.25 left of the pest.
    Look(GetNode()->Position().x - inset - _offset, _hitColliders, std::numeric_limits<int>::max());
    const bool isFirstContact = !_isFirstHit && !_hitColliders.empty();
    // The first contact does not wait for the interval.
    if (isFirstContact || _attackInterval <= 0) {
        SendCallbackToTower();
    } else {
        Pace(deltaTime, _controller && _controller->IsStun(), _data->attackInterval);
    }
}

void BrekEnemyOverlapBox::UpdateAttackInterval() {
    _isFirstHit = true;
    _attackInterval = _data ? _data->attackInterval : 0;
}

}  // namespace game
