// The states that the bosses have in common. Each boss's own file says in which particulars it differs.
#pragma once

#include "battle/bosses/framework/base_boss_state.h"

namespace game {

// Walks in from beyond the right edge. Nothing stops it on the way.
class BossAppear : public BaseBossState {
public:
    static constexpr Vec2 APPEAR_START_POS{10, 2};
    static constexpr Vec2 APPEAR_DESTINATION{8, 2};
    static constexpr float APPEAR_SPEED = 5;

    explicit BossAppear(BaseBossEntity& entity) : BaseBossState(State::Appear, entity) {}

    void OnEnter() override;
    void OnUpdate() override;
    State CheckTransition() override;
};

// Waits, and then draws an action from the band of its decision table that holds its health.
class BossIdle : public BaseBossState {
public:
    explicit BossIdle(BaseBossEntity& entity) : BaseBossState(State::Idle, entity) {}

    void OnEnter() override;
    void OnUpdate() override;
    State CheckTransition() override;

protected:
    virtual float FirstWait() const;  // seconds
    virtual float NextWait() const;   // when what it chose has left it idle
    virtual State Decide() const;

    const Decision* Band() const;
    bool HasWaited(float moreSeconds);

private:
    float _wait = 0;
    float _waited = 0;
};

// Changes lanes in its home column.
class BossMove : public BaseBossState {
public:
    struct Style {
        int lowestLane = 1;  // the highest is 3
        bool followsGameSpeed = false;
        bool snapsOnExit = false;  // even when it is interrupted
    };

    BossMove(BaseBossEntity& entity, Style style) : BaseBossState(State::Move, entity), _style(style) {}

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    State CheckTransition() override;

protected:
    virtual void OnArrived() { ClearDecision(); }

private:
    Style _style;
    Vec2 _destination{};
};

// Goes back to its home column, in whatever lane it is.
class BossReturn : public BaseBossState {
public:
    struct Style {
        const char* clip = "Move";
        bool isOnFoot = true;  // then it can be held on the way, and is drawn in the lanes that it crosses
    };

    BossReturn(BaseBossEntity& entity, Style style) : BaseBossState(State::ReturnToAppearPos, entity), _style(style) {}

    void OnEnter() override;
    void OnUpdate() override;
    State CheckTransition() override;

private:
    Style _style;
    Vec2 _returnPos{};
};

// Where a boss goes once it is free again.
enum class Recovery { Idle, ResumeOrReturn };

// Stunned or dancing.
class BossCC : public BaseBossState {
public:
    struct Style {
        Recovery recovery = Recovery::Idle;
        bool prefersStun = false;  // under both at once
        bool diesBelowOne = true;  // or else only at 0
        float mixDuration = 0;
    };

    BossCC(BaseBossEntity& entity, Style style) : BaseBossState(State::CC, entity), _style(style) {}

    void OnEnter() override;
    State CheckTransition() override;

private:
    Style _style;
    EffectType _activeEffect = EffectType::Stun;
};

// Frozen.
class BossCCWithBreak : public BaseBossState {
public:
    BossCCWithBreak(BaseBossEntity& entity, float mixDuration, bool loops = false)
        : BaseBossState(State::CCWithBreak, entity), _mixDuration(mixDuration), _loops(loops) {}

    void OnEnter() override { Entity.PlayAnimation("Freezed", _loops, _mixDuration); }
    State CheckTransition() override;

private:
    float _mixDuration;
    bool _loops;
};

// Bursting out of the ice.
class BossBreakFromCC : public BossClipState<BaseBossEntity> {
public:
    BossBreakFromCC(BaseBossEntity& entity, Recovery recovery)
        : BossClipState(State::BreakFromCC, entity), _recovery(recovery) {}

    void OnEnter() override;
    State CheckTransition() override;

private:
    Recovery _recovery;
};

// The boss goes at the end of its clip, or on a first win, where the story stops the clock, after a real delay.
class BossDie : public BaseBossState {
public:
    BossDie(BaseBossEntity& entity, float storyDelaySeconds)
        : BaseBossState(State::Die, entity), _storyDelaySeconds(storyDelaySeconds) {}

    void OnEnter() override;
    void OnAnimationCompleted(std::string_view) override { Entity.BossRoot()->Destroy(); }

private:
    float _storyDelaySeconds;
};

}  // namespace game
