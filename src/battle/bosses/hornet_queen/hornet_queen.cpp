// The Hornet Queen, boss of level 100. She stings several towers at once, sends a tornado down her lane, walls herself
// in with honeycomb, summons a swarm and rains wasps' eggs. She avoids doing the same thing twice running, and after
// a stun she thinks again.
#include "battle/bosses/framework/base_boss.h"
#include "battle/bosses/framework/boss_arena.h"
#include "battle/bosses/framework/common_states.h"
#include "battle/bosses/hornet_queen/hq_entity.h"
#include "battle/bosses/logic/boss_decisions.h"
#include "battle/towers/unit/unit_dot_controller.h"
#include "battle/towers/unit/unit_vfx_controller.h"
#include "core/units/logic/tower_stat_rules.h"
#include "engine/scene/register.h"

namespace game {
namespace {

// Passed to BossMove as the lowest lane; with 3 as the highest, she changes between lanes 2 and 3.
constexpr int kLowestLane = 2;
constexpr int kCallsToSummon = 4;
constexpr float kStoryDelaySeconds = 2.5f;

// Forgets the old decision whenever she starts to idle, so an action that was cut short is not
// taken up again but drawn anew. What she did last is kept apart from it, in
// LastCommittedDecision, and so survives the clearing for Decide to read.
class HQIdle : public BossIdle {
public:
    explicit HQIdle(HQEntity& entity) : BossIdle(entity), _queen(entity) {}

    void OnEnter() override {
        BossIdle::OnEnter();
        ClearDecision();
    }

private:
    // With towers standing, she draws from the band that holds her health, avoiding the last
    // action that took effect; with no such band she gets None. With no towers, Summon and Move
    // take turns: after Summon comes Move, after Move comes Summon. If the last was anything else,
    // say Attack, the common draw of BossIdle decides.
    State Decide() const override {
        const State last = _queen.LastCommittedDecision;
        if (arena::HasTowers())
            return Band() ? BossDecisionNoRepeatPolicy::RollWithoutRepeating(Band()->Choices, last) : State::None;
        if (last == State::Summon) return State::Move;
        return last == State::Move ? State::Summon : BossIdle::Decide();
    }

    const HQEntity& _queen;
};

class HQMove : public BossMove {
public:
    explicit HQMove(HQEntity& entity) : BossMove(entity, {.lowestLane = kLowestLane}), _queen(entity) {}

private:
    // Replaces the base's plain ClearDecision, because the move must also be recorded as her last
    // action. Without that record Decide could neither avoid a second Move nor alternate it with
    // Summon.
    void OnArrived() override { _queen.MarkDecisionCommitted(State::Move); }

    HQEntity& _queen;
};

// An action that takes effect on the event named like its clip.
class HQAction : public BossClipState<HQEntity> {
public:
    HQAction(HQEntity& entity, State decision, const char* clip, void (HQEntity::*onAction)())
        : BossClipState(State::Action, entity), _decision(decision), _clip(clip), _onAction(onAction) {}

    // The action counts as done only from this event on. If she is interrupted before it,
    // LastCommittedDecision stays as it was, and the same action may be drawn again.
    void OnAnimationEvent(std::string_view event) override {
        if (event != _clip) return;
        Boss.MarkDecisionCommitted(_decision);
        (Boss.*_onAction)();
    }

    // With no tower left there is nothing to aim at, so she goes to Idle without waiting for the
    // end of the clip.
    State CheckTransition() override { return InterruptedOr(arena::HasTowers() ? IdleWhenDone() : State::Idle); }

protected:
    void Perform(std::string_view sound) {
        Begin(_clip);
        arena::PlaySound(sound);
    }

private:
    State _decision;
    const char* _clip;
    void (HQEntity::*_onAction)();
};

class HQAttack : public HQAction {
public:
    explicit HQAttack(HQEntity& entity) : HQAction(entity, State::Attack, "Attack", &HQEntity::PerformAttack) {}

    void OnEnter() override {
        Perform(Boss.Sounds.Attack);
        Boss.SetAnimationSpeed(Boss.AttackSpeed);
        arena::Vibrate();
    }
};

class HQDisable : public HQAction {
public:
    explicit HQDisable(HQEntity& entity) : HQAction(entity, State::Disable, "Disable", &HQEntity::PerformDisabling) {}

    void OnEnter() override {
        Perform(Boss.Sounds.Disable);
        Boss.SetAnimationSpeed(1);
    }
};

// Needs no tower, so it overrides the transition of HQAction, which would send her to Idle in an
// empty garden.
class HQDefend : public HQAction {
public:
    explicit HQDefend(HQEntity& entity) : HQAction(entity, State::Defend, "Defense", &HQEntity::PerformDefense) {}

    void OnEnter() override {
        Perform(Boss.Sounds.Defense);
        // A wall that already stands near makes the action done on entry, before the clip's event
        // can put up another.
        _isDone = Boss.HasShieldAhead();
    }
    State CheckTransition() override { return InterruptedOr(IdleWhenDone()); }
};

class HQSpecial : public HQAction {
public:
    explicit HQSpecial(HQEntity& entity) : HQAction(entity, State::Special, "Special", &HQEntity::PerformSpecial) {}

    void OnEnter() override {
        // The cooldown is spent on entry, not when the eggs fall, so a Special that is interrupted
        // still uses it up. If the gate refuses, she is done at once, with no clip, no sound and
        // nothing recorded as her last action.
        _isDone = !_specialCooldown.TryConsume(static_cast<float>(engine::GameTime()), Boss.Data().SpecialCooldownTime);
        if (_isDone) return;
        Perform(Boss.Sounds.Special);
        Boss.SetAnimationSpeed(1);
    }

private:
    BrekAttackSpeedDebuff::ProcCooldownGate _specialCooldown;
};

class HQSummon : public BossStateOf<HQEntity> {
public:
    explicit HQSummon(HQEntity& entity) : BossStateOf(State::Summon, entity) {}

    void OnEnter() override {
        Boss.PlayAnimation("Minions", true, MIX_DURATION);
        _calls = 0;
        Boss.StartSummoning();
        arena::PlaySound(Boss.Sounds.Summon);
    }

    void OnAnimationEvent(std::string_view event) override {
        // The clip loops and raises the event on each round. The first three only count, the
        // fourth opens the way for the swarm, and a fifth would do nothing, as the test is for
        // equality.
        if (event != "Minions" || ++_calls != kCallsToSummon) return;
        Boss.MarkDecisionCommitted(State::Summon);
        Boss.EndSummoning();
    }

    // Runs however she leaves. After an interruption before the fourth call, the portals close
    // without EndSummoning having released anything.
    void OnExit() override { Boss.DestroyAllPortals(); }
    State CheckTransition() override { return InterruptedOr(_calls >= kCallsToSummon ? State::Idle : Type); }

private:
    int _calls = 0;
};

class HornetQueen : public BaseBoss {
    std::string AvatarName() const override { return "hornetqueen"; }

    // Both recoveries lead to Idle, so no ReturnToAppearPos state is added. Giving her
    // Recovery::ResumeOrReturn would call for a BossReturn here as well.
    void InitStates() override {
        auto& body = BodyAs<HQEntity>();
        Add<BossAppear>(State::Appear, body);
        Add<HQIdle>(State::Idle, body);
        Add<HQMove>(State::Move, body);
        Add<HQDefend>(State::Defend, body);
        Add<HQAttack>(State::Attack, body);
        Add<HQDisable>(State::Disable, body);
        Add<HQSummon>(State::Summon, body);
        Add<HQSpecial>(State::Special, body);
        Add<BossCC>(State::CC, body, BossCC::Style{});
        Add<BossCCWithBreak>(State::CCWithBreak, body, BaseBossState::MIX_DURATION);
        Add<BossBreakFromCC>(State::BreakFromCC, body, Recovery::Idle);
        Add<BossDie>(State::Die, body, kStoryDelaySeconds);
    }
};

}  // namespace

REGISTER_COMPONENT(HornetQueen);

}  // namespace game
