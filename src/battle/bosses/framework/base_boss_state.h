// One state of a boss. Nothing interrupts it from outside: it is left only when its own CheckTransition names another.
#pragma once

#include <string_view>

#include "battle/bosses/base_boss_entity.h"

namespace game {

class BaseBossState {
public:
    using State = BossState;

    static constexpr float MIX_DURATION = 0.2f;

    BaseBossState(State type, BaseBossEntity& entity) : Type(type), Entity(entity) {}
    virtual ~BaseBossState() = default;

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual State CheckTransition() { return Type; }  // its own Type to stay
    virtual void OnAnimationEvent(std::string_view /*event*/) {}
    virtual void OnAnimationCompleted(std::string_view /*clip*/) {}  // also at the end of each loop
    virtual void OnUpdate() {}

    const State Type;

protected:
    bool IsBeaten() const { return Entity.Statistic->GetHP() < 1; }
    bool IsUnder(EffectType effect) const;
    State HeldOr(State otherwise) const;         // the state for a stun, a dance or a freeze, if there is one
    State InterruptedOr(State otherwise) const;  // Die, then as HeldOr
    State PendingOr(State otherwise) const;
    void ClearDecision() { Entity.CachedDecision = State::None; }
    BrekBoss& Data() const { return Entity.Statistic->Data(); }

    BaseBossEntity& Entity;  // the machine runs no state once its body is gone
};

// A state of one boss, which knows that boss's body.
template <class Body>
class BossStateOf : public BaseBossState {
public:
    BossStateOf(State type, Body& entity) : BaseBossState(type, entity), Boss(entity) {}

protected:
    Body& Boss;
};

// An action that plays a clip, and is done when that has come to its end.
template <class Body>
class BossClipState : public BossStateOf<Body> {
public:
    using BossStateOf<Body>::BossStateOf;

    void OnAnimationCompleted(std::string_view) override { _isDone = true; }
    BossState CheckTransition() override { return this->InterruptedOr(IdleWhenDone()); }

protected:
    void Begin(std::string_view clip, bool loop = false, float mixDuration = BaseBossState::MIX_DURATION) {
        _isDone = false;
        this->Entity.PlayAnimation(clip, loop, mixDuration);
    }
    BossState IdleWhenDone() const { return _isDone ? BossState::Idle : this->Type; }
    // For an action whose end counts before a stun does.
    BossState FinishedOrInterrupted() const {
        return _isDone && !this->IsBeaten() ? BossState::Idle : this->InterruptedOr(this->Type);
    }

    bool _isDone = false;
};

}  // namespace game
