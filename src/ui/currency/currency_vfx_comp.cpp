/*
 * Flies one icon to its target, bending its velocity from the start direction towards the target
 * while the speed grows. Init must come before the first LateUpdate, which moves the node by the
 * present velocity, lets Steer choose the next one and then tests for arrival.
 */
#include "ui/currency/currency_vfx_comp.h"

namespace game {
namespace {

constexpr float kSpeedGainPerFrame = 0.7f;

// Turns the short way round while the length changes evenly.
Vec2 Slerp(Vec2 from, Vec2 to, float t) {
    if (from == Vec2(0) || to == Vec2(0)) return base::Lerp(from, to, t);
    // The remainder lies between -180 and 180: from 350 to 10 degrees the difference of -340
    // becomes a turn of 20.
    const float turn = std::remainder(base::AngleOf(to) - base::AngleOf(from), 360.0f);
    return base::Rotated(base::Normalized(from), turn * t) * base::Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void CurrencyVFXComp::Init(Vec2 startDir, Vec2 targetPos, float moveSpeed, Action onDespawn) {
    _startDir = startDir;
    _targetPos = targetPos;
    _moveSpeed = moveSpeed;
    _onDespawn = std::move(onDespawn);
    _countUpdateVel = 0;
    _currentVel = startDir * moveSpeed;
}

void CurrencyVFXComp::LateUpdate() {
    // Steer adds speed per frame, not per second, so without this a paused game would go on
    // speeding the icon up.
    if (engine::DeltaTime() == 0) return;
    const Vec2 before = (_targetPos - GetNode()->Position()) / kCanvasUnitsPerUnit;
    const Vec2 step = _currentVel * engine::DeltaTime();
    const Vec2 toTarget = before - step;
    GetNode()->Translate(step * kCanvasUnitsPerUnit);
    Steer(toTarget);

    // The steps keep growing, so one may jump clean over the counter.
    const bool jumpedOver = glm::dot(step, before) > 0 && glm::length(step) >= glm::length(before);
    if (jumpedOver || glm::dot(toTarget, toTarget) < REACH_DESTINATION_THRESHOLD) Arrive();
}

void CurrencyVFXComp::Steer(Vec2 toTarget) {
    _countUpdateVel += engine::DeltaTime();
    const float speed = _moveSpeed * _addSpeed;
    _currentVel =
        Slerp(_startDir * speed, base::Normalized(toTarget) * speed, base::Clamp01(_countUpdateVel * SLERP_MODIFIER));
    // The factor runs 1, 1.7, 2.4 and so on.
    _addSpeed += kSpeedGainPerFrame;
}

void CurrencyVFXComp::Arrive() {
    // Emptied before the call, so that an arrival is reported once at most.
    if (const Action onDespawn = std::exchange(_onDespawn, {})) onDespawn();
    GetNode()->Destroy();
}

}  // namespace game
