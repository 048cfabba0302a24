/*
 * Moves a pest along its lane with one tween for the walk and another for jumps and push-backs.
 * Flags in _state record what holds it: CanMove covers the lasting obstacles, while SetOff and
 * Resume also look at attacks and stuns. Whatever ends a hold clears its own flag and then calls
 * SetOff or Resume, which do nothing while another hold remains. Jumps and push-backs kill the
 * walk, so a new one starts from wherever the pest ends up. Reset has to run between two lives.
 */
#include "battle/enemies/unit/enemy_walk.h"

#include "battle/core/sensors/enemy_overlap_box.h"
#include "battle/enemies/attacks/enemy_attack_controller.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/enemies/unit/enemy_elite.h"
#include "battle/enemies/unit/enemy_look.h"
#include "core/units/enemy.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

using Clip = EnemyLook::State;

constexpr float kSecondsPerCell = 0.677f;  // times the pest's movingSpeed
constexpr float kAppearSeconds = 1.1f;     // real time
constexpr float kLookAroundSeconds = 1;    // real time
constexpr float kJumpHeight = 1;
constexpr float kJumpSeconds = 0.4f;  // real time
constexpr float kPushBackSeconds = 1;

}  // namespace

REGISTER_COMPONENT(EnemyWalk);

void EnemyWalk::Appear() {
    _state.appearance.Stop();
    _state.isHalted = true;
    Pause();
    Unit().Look().Play(Clip::Appear, false);
    _state.appearance = Run(Emerge());
}

engine::Routine EnemyWalk::Emerge() {
    co_await engine::RealSeconds(kAppearSeconds);
    // Only if the clip is still the appearance, so that one started meanwhile is not cut off.
    if (Unit().Look().IsPlaying(Clip::Appear)) Unit().Look().ShowIdle();
    co_await engine::RealSeconds(kLookAroundSeconds);
    // The pest may have been killed during the two waits.
    if (Unit().IsDead()) co_return;
    _state.isHalted = false;
    Unit().AttackController()->DoActionWhenStartMoving();
    SetOff();
}

bool EnemyWalk::CanMove() const {
    const bool isBusy = _state.isHalted || _state.isJumping || _state.isPushedBack || _state.isCollapsed;
    return !isBusy && Unit().Data() && Unit().IsAlive() && !Unit().IsStationarySpawner();
}

void EnemyWalk::SetOff() {
    if (!CanMove()) return;
    if (_state.isAttacking || _state.isStunned) {
        Pause();
        return;
    }
    if (!_walk) StartWalk();
    // A new tween runs at normal speed, so a slow that is still active must be written to it
    // again.
    const auto slows = Unit().Effects()->GetEffectsByType<DecreaseMovementSpeed>();
    if (!slows.empty()) ApplySlow(*slows.front());
}

void EnemyWalk::StartWalk() {
    // Time follows the distance left, which keeps the pace the same after a jump or push-back.
    // From x = 5 to -5 with movingSpeed 1 it is 10 * 0.677 = 6.77 seconds; movingSpeed 2 doubles
    // that.
    const float seconds =
        std::abs(endMoveToTowerMap - GetNode()->Position().x) * kSecondsPerCell * Unit().Data()->movingSpeed;
    Unit().Look().ShowMove();
    _walk = engine::TweenMoveX(GetNode(), endMoveToTowerMap, seconds)
                .SetEase(engine::Ease::Linear)
                .OnUpdate(this, [this] { Unit().Look().ShowMove(); })
                .OnComplete(this, [this] { Unit().RecycleToPool(); });
}

void EnemyWalk::Pause() {
    // A pest without a running walk keeps its clip, which is why Halt and Stun call ShowIdle
    // themselves.
    if (!_walk.IsPlaying()) return;
    _walk.Pause();
    Unit().Look().ShowIdle();
}

void EnemyWalk::Resume() {
    if (!CanMove() || _state.isAttacking || _state.isStunned) return;
    if (_walk) {
        _walk.Play();
    } else {
        SetOff();
    }
}

void EnemyWalk::Halt() {
    _state.isHalted = true;
    Pause();
    Unit().Look().ShowIdle();
}

void EnemyWalk::LeaveContact() {
    _state.isHalted = _state.isAttacking = false;
    SetOff();
}

void EnemyWalk::StartAttacking() {
    _state.isAttacking = true;
    Pause();
}

void EnemyWalk::StopAttacking() {
    _state.isAttacking = false;
    Resume();
}

void EnemyWalk::Stun() {
    _state.isAttacking = false;
    _state.isStunned = true;
    Pause();
    Unit().Look().ShowIdle();
}

void EnemyWalk::Recover() {
    if (_state.isStunned) Unit().Look().ShowIdle();  // a nest has no walk to end its dance
    // Must be cleared before StopAttacking, whose Resume refuses a stunned pest.
    _state.isStunned = false;
    StopAttacking();
}

void EnemyWalk::SetSpeed(float factor) {
    // Immunity blocks only factors below 1, so a reset to 1 still gets through. A slow of 120
    // percent gives -0.2, which is raised to 0 and stops the walk.
    if (factor >= 1 || !Unit().Elite().IsSlowImmune()) _walk.SetTimeScale(std::max(factor, 0.0f));
}

void EnemyWalk::SlowFor(float factor, float seconds) {
    ChangeSpeedFor(_state.slow, EffectType::DecreaseSpeed, factor, seconds);
}

void EnemyWalk::HastenFor(float factor, float seconds) {
    ChangeSpeedFor(_state.haste, EffectType::IncreaseSpeed, factor, seconds);
}

void EnemyWalk::ChangeSpeedFor(engine::Job& timer, EffectType icon, float factor, float seconds) {
    // Otherwise the end of an earlier change would cut the new one short.
    timer.Stop();
    Unit().BuffIcons()->AddRefreshBuffIcon(icon, seconds);
    SetSpeed(factor);
    timer = After(seconds, [this] { SetSpeed(1); }, engine::Clock::Game);
}

void EnemyWalk::JumpTo(float x) {
    _walk.Kill();
    _flight.Kill();
    // The killed push-back will not reach its own completion, which would have cleared this.
    _state.isPushedBack = false;
    _state.isJumping = true;
    // Land undoes this with the opposite argument.
    Unit().Sensor().OffCollider(false);
    Unit().Look().Play(Clip::Jump_Start, false, [this] { Unit().Look().Play(Clip::Jump_InAir, true); });
    _flight = engine::TweenJump(GetNode(), {x, GetNode()->Position().y}, kJumpHeight, 1, kJumpSeconds)
                  .OnRealTime()
                  .OnComplete(this, [this] { Land(); });
}

void EnemyWalk::Land() {
    if (Unit().IsDead()) return;
    Unit().Sensor().OffCollider(true);
    _state.isJumping = _state.isAttacking = false;
    _state.isHalted = true;
    EnemyLook& look = Unit().Look();
    look.Play(Clip::Jump_End, false);
    // The pest stays halted until the landing clip has run its length.
    After(look.RealSecondsOf(Clip::Jump_End), [this] {
        if (Unit().Look().IsPlaying(Clip::Jump_End)) Unit().Look().ShowIdle();
        _state.isHalted = false;
        Resume();
    });
}

void EnemyWalk::PushBack(float distance) {
    if (Unit().IsDead() || _state.isJumping || _state.isPushedBack) return;
    _state.isPushedBack = true;
    // Killing the walk alone would leave the walking clip running; Pause switches to idle first.
    Pause();
    _walk.Kill();
    // Lasts as long as the push. Whichever ends first finds the other still holding the pest, and
    // the later one sets it walking.
    Unit().TakeEffect(MakeEffect<game::Stun>(kPushBackSeconds));
    _flight = engine::TweenMoveX(GetNode(), GetNode()->Position().x + distance, kPushBackSeconds)
                  .SetEase(engine::Ease::OutQuint)
                  .OnComplete(this, [this] {
                      _state.isPushedBack = false;
                      Resume();
                  });
}

void EnemyWalk::Collapse() {
    // Set before the flight is completed, since that can call Land, and nothing may start a walk
    // from there.
    _state.isCollapsed = true;
    if (_state.isJumping) _flight.Complete();  // so that it does not die in mid-air
    _flight.Kill();
    _walk.Kill();
}

void EnemyWalk::Reset() {
    // Pending routines, calls and tweens go before the state is cleared; one left over would act
    // on the body's next life.
    StopRoutines();
    engine::CancelCalls(this);
    engine::KillTweens(GetNode());
    _walk = _flight = {};
    _state = {};
}

}  // namespace game
