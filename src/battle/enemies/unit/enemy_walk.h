// A pest's way down its lane: appearing, walking, standing to fight, jumping and being pushed back.
//
// The walk is one tween to the lane's end, whose time scale is the pest's speed. Every change of speed writes that one
// number, so the last write wins and the end of any change resets it.
#pragma once

#include "battle/enemies/unit/enemy_part.h"
#include "engine/tween/tween.h"

namespace game {

class EnemyWalk : public EnemyPart {
public:
    float endMoveToTowerMap = -5;  // x of the lane's end
    FIELDS(endMoveToTowerMap);

    void Appear();
    void SetOff();  // starts a walk when there is none, but leaves a paused one paused
    void Pause();
    void Resume();  // unless something holds it

    // ---- What holds it ----
    void Halt();  // until it leaves a collider
    void LeaveContact();
    void StartAttacking();
    void StopAttacking();
    void Stun();
    void Recover();
    bool IsAttacking() const { return _state.isAttacking; }
    bool IsStunned() const { return _state.isStunned; }
    bool IsJumping() const { return _state.isJumping; }
    bool IsWalking() const { return _walk.IsPlaying(); }

    // ---- Speed: 1 is normal. Times are game seconds. ----
    void SetSpeed(float factor);
    void SlowFor(float factor, float seconds);
    void HastenFor(float factor, float seconds);
    void ApplySlow(const DecreaseMovementSpeed& slow) { SetSpeed(1 - slow.Percent / 100); }

    void JumpTo(float x);
    void PushBack(float distance);
    void Collapse();  // it will not move again in this life
    void Reset();

private:
    struct State {
        bool isHalted = false;
        bool isAttacking = false;
        bool isStunned = false;
        bool isJumping = false;
        bool isPushedBack = false;
        bool isCollapsed = false;
        engine::Job appearance;
        engine::Job slow;
        engine::Job haste;
    };

    bool CanMove() const;
    engine::Routine Emerge();
    void StartWalk();
    void Land();
    void ChangeSpeedFor(engine::Job& timer, EffectType icon, float factor, float seconds);

    State _state;
    engine::Tween _walk;
    engine::Tween _flight;  // a jump or a push-back
};

}  // namespace game
