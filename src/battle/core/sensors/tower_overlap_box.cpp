/*
 * Looks right from a tower for pests and decides when to report them. SetTowerData readies a
 * pooled body, but Tick does nothing until DeselectedDrag has switched the body on and started the
 * warm-up. After that each look goes out through OnHitEnemies, and UpdateAttackInterval starts the
 * countdown to the next.
 */
#include "battle/core/sensors/tower_overlap_box.h"

#include "battle/towers/tower_controller.h"
#include "core/units/tower.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr float kFacingRight = 1;

}  // namespace

REGISTER_COMPONENT(BrekTowerOverlapBox);

void BrekTowerOverlapBox::OnCreate() {
    _controller = Get<BrekTowerController>();
    _maxOverlapResults = std::max(_maxOverlapResults, 1);
    ShapeBody(kFacingRight);
    // A tower still being dragged must not be touched or start to attack.
    SwitchBody(false);
}

void BrekTowerOverlapBox::SetTowerData(std::shared_ptr<BrekTower> data) {
    _data = std::move(data);
    _attackInterval = _data ? _data->attackInterval : 0;
    _isFirstHit = false;
    _isDeselectedDrag = false;
    // The pointers of the last use are no longer good.
    _hitColliders.clear();
    CacheOverlapBounds();
}

void BrekTowerOverlapBox::CacheOverlapBounds() {
    // A trap gets the close reach whatever its range.
    if (_data) SetReach(_data->attackRange, _data->attackRange == 1 || _data->attackType == TowerAttackType::Trap);
}

Vec2 BrekTowerOverlapBox::GetOverlapCenter() const {
    // Shifted back by the inset: range 3 without amplitude covers from 0.25 behind the tower to
    // 3.5 ahead.
    return GetNode()->Position() + Vec2(_offset - kInset, 0);
}

void BrekTowerOverlapBox::DeselectedDrag() {
    _isDeselectedDrag = true;
    _readyInterval = _data ? _data->readyInterval : 0;  // only now, because the tower's skills may have shortened it
    ShapeBody(kFacingRight);
    SwitchBody(true);
}

void BrekTowerOverlapBox::Tick(float deltaTime) {
    if (!_isDeselectedDrag || !IsBodyOn() || !_data) return;
    if (_readyInterval > 0) {
        _readyInterval -= deltaTime;
        // The tick that ends the warm-up does not look yet; the next one does.
        return;
    }
    // Before the first attack there is no countdown, so the tower answers a pest at once.
    if (_isFirstHit && _attackInterval > 0) {
        Pace(deltaTime, _controller && _controller->IsStun(), _data->attackInterval);
        if (_attackInterval > 0) return;
    }
    OverlapCollisions();
}

void BrekTowerOverlapBox::OverlapCollisions() {
    if (!_data) return;
    Look(GetOverlapCenter().x, _hitColliders, _maxOverlapResults);
    if (_isFirstHit || !_hitColliders.empty()) SendCallbackToTower();
}

void BrekTowerOverlapBox::UpdateAttackInterval() {
    _isFirstHit = true;
    _attackInterval = _data ? _data->attackInterval : 0;
}

Colliders BrekTowerOverlapBox::OverlapCollisionsHotUpdate() const {
    // A list of its own, so that asking leaves _hitColliders as the last tick set it.
    Colliders hits;
    if (_data) Look(GetOverlapCenter().x, hits, _maxOverlapResults);
    return hits;
}

}  // namespace game
