// The Scorpion King, boss of level 75. He walks up to a tower and leaves venom that wipes out all around it, raises
// pillars, throws a chain and a fire ball, and opens six portals. After a stun he takes up what he was doing.
#include "battle/bosses/framework/base_boss.h"
#include "battle/bosses/framework/boss_arena.h"
#include "battle/bosses/framework/common_states.h"
#include "battle/bosses/scorpion_king/scorpion_king_entity.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/unit/unit_dot_controller.h"
#include "battle/towers/unit/unit_vfx_controller.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr int kLowestLane = 2;
constexpr Vec2 kStrikeOffset{1, 0};
constexpr float kStrikeReach = 0.2f;
constexpr int kCallsToSummon = 4;
constexpr float kFireBallCooldown = 30;  // game seconds
constexpr float kDeathClipSpeed = 0.8f;
constexpr float kStoryDelaySeconds = 2.76f;

// Each action clears its decision on the clip event where it takes effect. A stun before that
// leaves the decision cached, so that Recovery::ResumeOrReturn can take the action up again; a
// stun after it does not make him do the same thing twice.
class ScorpionKingAction : public BossClipState<ScorpionKingEntity> {
public:
    using BossClipState::BossClipState;

protected:
    // An action that ends early is forgotten, or idling would lead straight back to it.
    State IdleWhen(bool isOver) {
        const State next = InterruptedOr(isOver ? State::Idle : Type);
        // Only for Idle: when InterruptedOr sends him elsewhere, the decision has to stay for him
        // to resume.
        if (next == State::Idle) ClearDecision();
        return next;
    }
};

// He keeps to one tower for as long as it stands.
class SKAttack : public ScorpionKingAction {
public:
    explicit SKAttack(ScorpionKingEntity& entity) : ScorpionKingAction(State::Attack, entity) {}

    void OnEnter() override {
        _hasArrived = false;
        // The target outlives the state's exit, so a new one is drawn only when there was none or
        // the old one is gone. The position to strike from is worked out on each entry, one cell
        // to the right of the tower.
        if (!_target) _target = arena::RandomTower();
        if (_target) _attackPos = _target.Get()->GetNode()->Position() + kStrikeOffset;
        Begin("Move", true);
        Boss.SetAnimationSpeed(Boss.AttackSpeed);
    }

    void OnUpdate() override {
        if (!_target) return;
        Boss.StepTowards(_attackPos, Data().timeToMove * arena::FrameStride());
        Boss.UpdateLayerByPosition();
        // He goes on stepping after he has arrived, which closes the last 0.2. The flag lets the
        // Attack clip begin only once; without it the clip would start over on every update.
        if (_hasArrived || !Boss.IsNear(_attackPos, kStrikeReach)) return;
        _hasArrived = true;
        Begin("Attack");
    }

    void OnAnimationEvent(std::string_view event) override {
        if (event != "Attack" || !_target) return;
        // From here on the blow counts as dealt, so an interruption in the rest of the clip does
        // not bring him back to it.
        ClearDecision();
        arena::PlaySound(Boss.Sounds.Attack);
        arena::Vibrate();
        Boss.Strike(*_target.Get());
    }

    // The walk plays through the same state, so only the end of the Attack clip may finish it.
    void OnAnimationCompleted(std::string_view clip) override { _isDone = clip == "Attack"; }

    State CheckTransition() override {
        // Covers three ways out: no tower was found, the tower fell on his way, or the clip is
        // over. He may be far from his home column by then, so he goes to ReturnToAppearPos and
        // not to Idle.
        if (_target && !_isDone) return InterruptedOr(Type);
        ClearDecision();
        return State::ReturnToAppearPos;
    }

private:
    KnownTower _target;
    Vec2 _attackPos{};
    bool _hasArrived = false;
};

class SKSummon : public ScorpionKingAction {
public:
    explicit SKSummon(ScorpionKingEntity& entity) : ScorpionKingAction(State::Summon, entity) {}

    void OnEnter() override {
        Begin("Minions", true);
        // The state object is used again for each summoning, so the count has to start over. An
        // interrupted summoning that is resumed needs all four calls again.
        _calls = 0;
        Boss.StartSummoning();
        arena::PlaySound(Boss.Sounds.Summon);
    }

    void OnAnimationEvent(std::string_view event) override {
        // Only the fourth round of the looping clip releases the minions. Until then the decision
        // stays cached.
        if (event != "Minions" || ++_calls != kCallsToSummon) return;
        ClearDecision();
        Boss.ReleaseMinions();
    }

    // Closes the portals on an interruption too, when nothing has been released from them yet.
    void OnExit() override { Boss.DestroyAllPortals(); }
    State CheckTransition() override { return IdleWhen(_calls >= kCallsToSummon); }

private:
    int _calls = 0;
};

class SKDisable : public ScorpionKingAction {
public:
    explicit SKDisable(ScorpionKingEntity& entity) : ScorpionKingAction(State::Disable, entity) {}

    void OnEnter() override {
        Begin("Disable");
        arena::PlaySound(Boss.Sounds.Disable);
    }

    void OnAnimationEvent(std::string_view event) override {
        if (event != "Disable") return;
        arena::Vibrate();
        ClearDecision();
        Boss.DoDisableLogic();
    }

    // Without towers he breaks off for Idle, even in the middle of the clip.
    State CheckTransition() override { return IdleWhen(_isDone || !arena::HasTowers()); }
};

class SKDefense : public ScorpionKingAction {
public:
    explicit SKDefense(ScorpionKingEntity& entity) : ScorpionKingAction(State::Defend, entity) {}

    void OnEnter() override {
        Begin("Defense", false, 0);
        // With a pillar already ahead the action is over on entry, and IdleWhen forgets the
        // decision, so that Idle does not send him straight back.
        _isDone = Boss.HasPillarAhead();
        arena::PlaySound(Boss.Sounds.Defense);
    }

    void OnAnimationEvent(std::string_view event) override {
        if (event != "Defense") return;
        ClearDecision();
        Boss.DoDefenseLogic();
    }

    // No look at the towers here, as pillars can be raised in an empty garden.
    State CheckTransition() override { return IdleWhen(_isDone); }
};

class SKUltimate : public ScorpionKingAction {
public:
    explicit SKUltimate(ScorpionKingEntity& entity) : ScorpionKingAction(State::Special, entity) {}

    void OnEnter() override {
        Begin("Special");
        // While the fire ball is cooling down the action is done as soon as it is entered. The
        // initial 0 makes the first one available from the start.
        _isDone = engine::GameTime() < _availableTime;
        arena::PlaySound(Boss.Sounds.Special);
    }

    void OnAnimationEvent(std::string_view event) override {
        if (event != "Specical") return;  // so spelt in the rig
        ClearDecision();
        Boss.DoShootProjectile();
    }

    void OnAnimationCompleted(std::string_view) override {
        _isDone = true;
        // The cooldown runs from the end of the clip, not from the shot: a clip that ends at 100
        // seconds of game time keeps him from another until 130. A clip that is cut short sets no
        // new time.
        _availableTime = engine::GameTime() + kFireBallCooldown;
    }

    State CheckTransition() override { return IdleWhen(_isDone || !arena::HasTowers()); }

private:
    double _availableTime = 0;
};

class SKDie : public BossDie {
public:
    using BossDie::BossDie;

    void OnEnter() override {
        // At 0.8 the clip takes 1.25 times as long. BossDie destroys him when it completes, so he
        // also stays on the field that much longer.
        Entity.SetAnimationSpeed(kDeathClipSpeed);
        BossDie::OnEnter();
    }
};

class ScorpionKing : public BaseBoss {
    std::string AvatarName() const override { return "scorpion"; }

    void InitStates() override {
        auto& body = BodyAs<ScorpionKingEntity>();
        Add<BossAppear>(State::Appear, body);
        Add<SKAttack>(State::Attack, body);
        Add<BossCC>(State::CC, body,
                    BossCC::Style{.recovery = Recovery::ResumeOrReturn,
                                  .prefersStun = true,
                                  .diesBelowOne = false,
                                  .mixDuration = BaseBossState::MIX_DURATION});
        Add<BossCCWithBreak>(State::CCWithBreak, body, BaseBossState::MIX_DURATION, true);
        Add<BossBreakFromCC>(State::BreakFromCC, body, Recovery::ResumeOrReturn);
        Add<SKDefense>(State::Defend, body);
        Add<BossIdle>(State::Idle, body);
        Add<BossMove>(State::Move, body, BossMove::Style{.lowestLane = kLowestLane});
        // Needed by SKAttack, which ends here, and by the two stun states, whose recovery may lead
        // here.
        Add<BossReturn>(State::ReturnToAppearPos, body, BossReturn::Style{});
        Add<SKSummon>(State::Summon, body);
        Add<SKUltimate>(State::Special, body);
        Add<SKDisable>(State::Disable, body);
        Add<SKDie>(State::Die, body, kStoryDelaySeconds);
    }
};

}  // namespace

REGISTER_COMPONENT(ScorpionKing);

}  // namespace game
