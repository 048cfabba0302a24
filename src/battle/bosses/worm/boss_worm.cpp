// The Boss Worm, boss of level 25. It never leaves its column. It spits acid at one tower or, once it is hurt, at
// several; silk at a whole lane; and it hides behind a cocoon while its brood crawls out of two portals.
#include "base/random.h"
#include "battle/bosses/framework/base_boss.h"
#include "battle/bosses/framework/boss_arena.h"
#include "battle/bosses/framework/common_states.h"
#include "battle/bosses/logic/boss_decisions.h"
#include "battle/bosses/logic/worm_rest.h"
#include "battle/bosses/worm/boss_worm_entity.h"
#include "battle/core/game_play_manager.h"
#include "battle/towers/unit/unit_dot_controller.h"
#include "battle/towers/unit/unit_vfx_controller.h"
#include "engine/scene/register.h"

namespace game {
namespace {

// The weights are relative and need not add up to 1. Here they total 5.8, so the share of Summon
// is 1.2 / 5.8, about 21 percent.
constexpr WeightedChoice kActions[] = {
    {BossState::Move, 0.8f},    {BossState::Summon, 1.2f}, {BossState::Attack, 1},
    {BossState::Disable, 0.8f}, {BossState::Defend, 0.8f}, {BossState::Special, 1.2f},
};
// The three actions that shoot are left out, as they would find no tower to aim at. Summon takes 3
// of 5 parts, or 60 percent.
constexpr WeightedChoice kActionsForNoTargets[] = {
    {BossState::Move, 1}, {BossState::Summon, 3}, {BossState::Defend, 1}};

constexpr float kAppearReach = 0.2f;
constexpr float kQuickMixSeconds = 0.1f;
constexpr int kSummonPasses = 3;
constexpr float kPortalLingerSeconds = 2;
constexpr float kVolleyHealthPercent = 75;  // below which it may use its volley
constexpr int kFewestVolleyShots = 3;
constexpr int kMostVolleyShots = 4;
constexpr int kStrayColumns = 5;  // where the shots that have no tower fall
constexpr int kStrayLanes = 4;
constexpr float kStoryDelaySeconds = 2;
constexpr float kDeathDamage = 9999999;

class BossWormAppear : public BossAppear {
public:
    using BossAppear::BossAppear;

    void OnEnter() override {
        BossAppear::OnEnter();
        Entity.PlayAnimation("Move");
    }
    void OnUpdate() override {
        // Until the battle has started the worm plays its clip on the spot. The step is scaled by
        // the frame time, so its speed does not depend on the frame rate.
        if (BrekGamePlayManager::Instance()->IsStarted())
            Entity.StepTowards(APPEAR_DESTINATION, APPEAR_SPEED * engine::DeltaTime());
    }
    // Returning its own type keeps the state running. The reach of 0.2 spares it from having to
    // hit the destination exactly.
    State CheckTransition() override { return Entity.IsNear(APPEAR_DESTINATION, kAppearReach) ? State::Idle : Type; }
};

class BossWormIdle : public BossIdle {
public:
    using BossIdle::BossIdle;

private:
    // The range is looked up from the health at the moment of the call, and NextWait comes here
    // too, so a wound taken during one wait already counts for the next.
    float FirstWait() const override {
        const Vec2 range = GetIntervalBasedOnHealth(Entity.Statistic->GetHealthPercent());
        return base::Random().Float(range.x, range.y);
    }
    float NextWait() const override { return FirstWait(); }
    State Decide() const override {
        return arena::HasTowers() ? PickWeighted(kActions) : PickWeighted(kActionsForNoTargets);
    }
};

// Shared by the worm's actions. The clip decides when to fire: its "shoot" event clears the
// decision and calls Shoot, and other events are ignored. Defense and Summon leave Shoot empty,
// and so must clear the decision themselves.
class BossWormAction : public BossClipState<BossWormEntity> {
public:
    using BossClipState::BossClipState;

    State CheckTransition() override { return FinishedOrInterrupted(); }
    void OnAnimationEvent(std::string_view event) override {
        if (event != "shoot") return;
        ClearDecision();
        Shoot();
    }

private:
    virtual void Shoot() {}
};

class BossWormAttack : public BossWormAction {
public:
    explicit BossWormAttack(BossWormEntity& entity) : BossWormAction(State::Attack, entity) {}

    void OnEnter() override {
        Begin("Spits_Acid", false, kQuickMixSeconds);
        // The volley plays the same clip but does not set this speed.
        Boss.SetAnimationSpeed(Boss.AttackSpeed);
    }

private:
    void Shoot() override {
        arena::Vibrate();
        // The target is drawn when the clip fires, not on entry, so a tower lost during the
        // wind-up is not chosen.
        Boss.ShootAcid(arena::RandomTower());
    }
};

class BossWormDisable : public BossWormAction {
public:
    explicit BossWormDisable(BossWormEntity& entity) : BossWormAction(State::Disable, entity) {}

    void OnEnter() override { Begin("Spits_Silk", true, 0); }

private:
    void Shoot() override {
        arena::Vibrate();
        Boss.ShootSilk();
    }
};

class BossWormDefense : public BossWormAction {
public:
    explicit BossWormDefense(BossWormEntity& entity) : BossWormAction(State::Defend, entity) {}

    // The shield is spun on entry and does not wait for an event in the clip.
    void OnEnter() override {
        Begin("Defense", false, 0);
        ClearDecision();
        Boss.SpawnShield();
    }
};

// The portals open on entry, the brood comes after the third pass of the clip, and the portals
// close two game seconds after the state is left.
class BossWormSummon : public BossWormAction {
public:
    explicit BossWormSummon(BossWormEntity& entity) : BossWormAction(State::Summon, entity) {}

    void OnEnter() override {
        Begin("Summon", true, 0);
        // The state object is built once and entered many times, so the count has to start afresh.
        _passes = 0;
        Boss.EnablePortals();
        arena::PlaySound(Boss.Sounds.Summon);
    }

    void OnAnimationCompleted(std::string_view) override {
        // Tests for exactly the third pass, so that a further pass before the state is left brings
        // no second brood.
        if (++_passes != kSummonPasses) return;
        Boss.SpawnMinions();
        ClearDecision();
        _isDone = true;
    }

    // Also covers a summoning that is cut short: the portals close even though no brood came. The
    // timer runs on the boss and captures the boss, not this state.
    void OnExit() override {
        Boss.After(kPortalLingerSeconds, [&boss = Boss] { boss.DisablePortals(); }, engine::Clock::Game);
    }

private:
    int _passes = 0;
};

// The volley. With too few towers, the shots left over fall on the lawn.
class BossWormSpecial : public BossWormAction {
public:
    explicit BossWormSpecial(BossWormEntity& entity) : BossWormAction(State::Special, entity) {}

    void OnEnter() override {
        Begin("Spits_Acid", true, 0);
        base::RandomGenerator& random = base::Random();
        // The upper bound of Int is left out, hence the + 1: the volley has 3 or 4 shots.
        const size_t shots = random.Int(kFewestVolleyShots, kMostVolleyShots + 1);
        std::vector<BrekTowerController*> towers = arena::Towers();
        // With 7 towers and 3 shots, the shuffle and the cut leave 3 different towers. With 2
        // towers and 4 shots, both are kept and the loop below adds 2 cells.
        if (towers.size() >= shots) {
            random.Shuffle(towers);
            towers.resize(shots);
        }
        // Kept as KnownTower and not as plain pointers, because a tower may be gone before its
        // shot is due.
        _targetTowers.assign(towers.begin(), towers.end());
        _randomPositions.clear();
        while (towers.size() + _randomPositions.size() < shots) {
            // Drawn in a statement of its own, because C++ does not fix the order in which
            // arguments are evaluated. This way the column is always drawn before the lane.
            const int column = random.Int(0, kStrayColumns);
            _randomPositions.emplace_back(column, random.Int(0, kStrayLanes));
        }
    }

    // The clip repeats until both lists have been used up.
    void OnAnimationCompleted(std::string_view) override {
        _isDone = _targetTowers.empty() && _randomPositions.empty();
    }

    // Idle may pick the volley at any health, so the limit is enforced here. At 75 percent or more
    // the worm turns to Attack or Summon by a coin flip.
    State CheckTransition() override {
        if (Boss.Statistic->GetHealthPercent() < kVolleyHealthPercent) return FinishedOrInterrupted();
        return arena::CoinFlip() ? State::Attack : State::Summon;
    }

private:
    // One event can fire at a tower and at a cell together. With 1 tower and 2 cells, the first
    // event fires two shots and the second fires the last one.
    void Shoot() override {
        if (!_targetTowers.empty()) {
            Boss.ShootAcid(_targetTowers.front().Get());
            _targetTowers.erase(_targetTowers.begin());
        }
        if (!_randomPositions.empty()) {
            Boss.ShootAcidAt(_randomPositions.front());
            _randomPositions.erase(_randomPositions.begin());
        }
    }

    std::vector<KnownTower> _targetTowers;
    std::vector<Vec2> _randomPositions;
};

// Its shield falls with it.
class BossWormDie : public BossDie {
public:
    using BossDie::BossDie;

    void OnEnter() override {
        BossDie::OnEnter();
        // The search starts at the boss root because the shield is placed under it, beside the
        // worm's own body.
        for (BossAdapter* part : Entity.BossRoot()->GetAllInChildren<BossAdapter>()) part->TakeDamage(kDeathDamage);
    }
};

class BossWorm : public BaseBoss {
    std::string AvatarName() const override { return "worm"; }

    // Every state that the tables above can pick must be added here, along with those for
    // appearing, dying and crowd control. They all share the one body.
    void InitStates() override {
        auto& body = BodyAs<BossWormEntity>();
        Add<BossWormAppear>(State::Appear, body);
        Add<BossWormIdle>(State::Idle, body);
        Add<BossMove>(State::Move, body, BossMove::Style{.followsGameSpeed = true, .snapsOnExit = true});
        Add<BossWormAttack>(State::Attack, body);
        Add<BossWormSummon>(State::Summon, body);
        Add<BossWormDefense>(State::Defend, body);
        Add<BossWormDisable>(State::Disable, body);
        Add<BossWormSpecial>(State::Special, body);
        Add<BossWormDie>(State::Die, body, kStoryDelaySeconds);
        Add<BossCC>(State::CC, body, BossCC::Style{});
        Add<BossCCWithBreak>(State::CCWithBreak, body, kQuickMixSeconds);
        Add<BossBreakFromCC>(State::BreakFromCC, body, Recovery::Idle);
    }
};

}  // namespace

REGISTER_COMPONENT(BossWorm);

}  // namespace game
