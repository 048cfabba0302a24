// The Beetle King, boss of level 50. He flies at towers with his mace, chains up two columns at a time, rolls a
// fireball down his lane, opens four portals and puts on golden armour. After a stun he takes up what he was doing.
#include "battle/bosses/boss_data.h"
#include "battle/bosses/framework/base_boss.h"
#include "battle/bosses/framework/boss_arena.h"
#include "battle/bosses/framework/boss_portals.h"
#include "battle/bosses/framework/common_states.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/unit/unit_dot_controller.h"
#include "battle/towers/unit/unit_vfx_controller.h"
#include "engine/physics/queries.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"

namespace game {
namespace {

// He strikes from two units to the right: a tower at x 3 is hit from x 5.
constexpr Vec2 kStrikeOffset{2, 0};
constexpr Vec2 kReturnPos{8, 3};
constexpr float kFlightReach = 0.2f;
constexpr float kFollowThrough = 1;  // cells behind the struck tower
constexpr float kHitEffectSeconds = 3;
constexpr int kPortals = 4;
constexpr float kPortalDelaySeconds = 1;
constexpr float kStoryDelaySeconds = 2;

class BeetleKingEntity : public BaseBossEntity {
public:
    Ref<BossPortals> Portals;
    FIELDS_WITH_BASE(BaseBossEntity, Portals, _vfxAttackHit, _disableProjectile, _ultimateProjectile, _projectileSpawn,
                     _ultimateSpawn);

    void TakeDamage(float damage) override {
        // Several armours multiply rather than add: two of 50 percent let 100 damage through as
        // 50, then 25. The base gets the reduced figure, so the flash and the health loss follow
        // as for any other hit.
        for (const auto& armour : EffectManager->GetEffectsByType<ReduceDamageTaken>())
            damage = damage * (100 - armour->Percent) / 100;
        BaseBossEntity::TakeDamage(damage);
    }

    void Strike(BrekTowerController& tower) const {
        const Vec2 place = tower.GetNode()->Position();
        arena::Strike(tower, static_cast<float>(Statistic->Data().attackPoint));
        arena::ShowEffect(_vfxAttackHit, place, kHitEffectSeconds);
    }
    void DoAbilityDisable() const { arena::Place(_disableProjectile, _projectileSpawn->Position()); }
    void DoUltimate() const { arena::Place(_ultimateProjectile, _ultimateSpawn->Position()); }

private:
    std::string _vfxAttackHit;  // templates
    std::string _disableProjectile;
    std::string _ultimateProjectile;
    Ref<Node> _projectileSpawn;
    Ref<Node> _ultimateSpawn;
};

using BeetleKingAction = BossClipState<BeetleKingEntity>;

// He counts his wait in frames, and acts in the very frame that ends it.
class BKIdle : public BossIdle {
public:
    using BossIdle::BossIdle;

    // Left empty because the wait is counted in CheckTransition, where its end can be acted on at
    // once.
    void OnUpdate() override {}
    State CheckTransition() override {
        const State next = BossIdle::CheckTransition();
        // The base's answer goes first, so whatever takes him out of idle wins over a new
        // decision. HasWaited is asked last, and so not at all while a decision is still pending.
        if (next != Type || Entity.CachedDecision != State::None || !HasWaited(arena::FrameStride())) return next;
        // Stored as well as returned: the action clears it when it takes effect, and until then a
        // stun leaves it standing.
        return Entity.CachedDecision = Decide();
    }
};

// He keeps to one tower for as long as it stands.
class BKAttack : public BossStateOf<BeetleKingEntity> {
public:
    explicit BKAttack(BeetleKingEntity& entity) : BossStateOf(State::Attack, entity) {}

    void OnEnter() override {
        _phase = AttackPhase::MOVE;
        // The state object outlives each visit, so a target from the last attack is still here if
        // its tower stands. With no tower on the field it stays empty, and CheckTransition ends
        // the attack.
        if (!_target) _target = arena::RandomTower();
        if (_target) _attackPos = _target.Get()->GetNode()->Position() + kStrikeOffset;
        Boss.PlayAnimation("Move", true, MIX_DURATION);
        Boss.SetAnimationSpeed(Boss.AttackSpeed);
    }

    void OnUpdate() override {
        // Phases run MOVE, ATTACK, RETURN, DONE. Arrival ends the two flights; ATTACK does nothing
        // here and ends when the clip does, in OnAnimationCompleted.
        if (_phase == AttackPhase::MOVE && _target && FlyTo(_attackPos)) {
            _phase = AttackPhase::ATTACK;
            Boss.PlayAnimation("Attack", false, MIX_DURATION);
        } else if (_phase == AttackPhase::RETURN && FlyTo(kReturnPos)) {
            _phase = AttackPhase::DONE;
        }
    }

    void OnAnimationEvent(std::string_view event) override {
        if (event != "Attack" || !_target) return;
        // From here on the attack counts as done. A stun before this event leaves the decision in
        // place, one after it does not.
        ClearDecision();
        arena::PlaySound(Boss.Sounds.Attack);
        // Read before the strike, which may fell the tower; the ray for the second hit starts from
        // this place.
        const Vec2 place = _target.Get()->GetNode()->Position();
        Boss.Strike(*_target.Get());
        // Looks to the left, away from him, and only at the Tower layer. Finding nothing, or a
        // collider that belongs to no tower, means no second strike.
        const auto behind = engine::Raycast(place, {-1, 0}, kFollowThrough, engine::LayerMask::Of({"Tower"}));
        if (BrekTowerController* tower = behind ? arena::TowerOf(*behind->collider) : nullptr) Boss.Strike(*tower);
    }

    void OnAnimationCompleted(std::string_view clip) override {
        if (clip != "Attack") return;
        _phase = AttackPhase::RETURN;
        Boss.PlayAnimation("Fly_Back", true, MIX_DURATION);
    }

    State CheckTransition() override {
        // A missing target ends the attack in whatever phase it is, so when his own strike fells
        // the tower he leaves without waiting for the clip or flying the RETURN phase.
        // Interruptions are asked about only while the target stands and the flight is not done.
        return !_target || _phase == AttackPhase::DONE ? State::ReturnToAppearPos : InterruptedOr(Type);
    }

private:
    enum class AttackPhase { MOVE, ATTACK, RETURN, DONE };

    // True once he is there. The last stretch is snapped, or his shots would fly between two lanes.
    bool FlyTo(Vec2 point) {
        // Here timeToMove acts as a speed, not a duration: 4 with a stride of 0.02 gives a step of
        // 0.08, and a larger value makes him faster.
        Boss.StepTowards(point, Data().timeToMove * arena::FrameStride());
        const bool isThere = Boss.IsNear(point, kFlightReach);
        // Only y is snapped; x may stay up to 0.2 short of the point.
        if (isThere) Boss.GetNode()->SetPosition({Boss.Position().x, point.y});
        Boss.UpdateLayerByPosition();
        return isThere;
    }

    KnownTower _target;
    Vec2 _attackPos{};
    AttackPhase _phase = AttackPhase::MOVE;
};

// Already in armour, he attacks instead.
class BKDefense : public BeetleKingAction {
public:
    explicit BKDefense(BeetleKingEntity& entity) : BossClipState(State::Defend, entity) {}

    void OnEnter() override {
        // Settled once on entering. Asked afresh in CheckTransition, it would turn true as soon as
        // this very clip puts the armour on, and break the clip off for an attack.
        _isBuffed = IsUnder(EffectType::ReduceDamageTaken);
        if (_isBuffed) return;
        arena::PlaySound(Boss.Sounds.Defense);
        Begin("Defense", false, 0);
    }

    void OnAnimationEvent(std::string_view event) override {
        if (event != "Change_Skin") return;
        ClearDecision();
        // A cast to a reference throws std::bad_cast on a mismatch, so this state works only for a
        // boss whose data is a BrekBossBeetleKing.
        const auto& data = dynamic_cast<const BrekBossBeetleKing&>(Data());
        // Not a form of crowd control, so the base passes it on to EffectManager, where TakeDamage
        // looks for it on each hit.
        Boss.TakeEffect(MakeEffect<ReduceDamageTaken>(data.GoldenArmorPercent, data.GoldenArmorDuration));
    }

    // When already in armour no clip was begun, so there is none to wait for and he goes straight
    // to the attack.
    State CheckTransition() override { return InterruptedOr(_isBuffed ? State::Attack : IdleWhenDone()); }

private:
    bool _isBuffed = false;
};

class BKDisable : public BeetleKingAction {
public:
    explicit BKDisable(BeetleKingEntity& entity) : BossClipState(State::Disable, entity) {}

    void OnEnter() override {
        Begin("Crowd_Control", true, 0);
        arena::PlaySound(Boss.Sounds.Disable);
    }

    void OnAnimationEvent(std::string_view event) override {
        if (event != "CC") return;
        ClearDecision();
        // The projectile leaves at the clip's event, not on entering, so a stun in the wind-up
        // holds it back and the decision stays.
        Boss.DoAbilityDisable();
        arena::PlaySound("BeetleKingCCPerform");
        arena::Vibrate();
    }

    State CheckTransition() override {
        // With no tower left there is nothing to chain, and he breaks off to move or idle by a
        // coin flip. Being beaten is tested first, so that an empty field cannot send a dead boss
        // there instead.
        if (IsBeaten() || arena::HasTowers()) return InterruptedOr(IdleWhenDone());
        return arena::CoinFlip() ? State::Move : State::Idle;
    }
};

class BKSpecial : public BeetleKingAction {
public:
    explicit BKSpecial(BeetleKingEntity& entity) : BossClipState(State::Special, entity) {}

    void OnEnter() override {
        Begin("Ultimate");
        arena::PlaySound(Boss.Sounds.Special);
    }

    void OnAnimationEvent(std::string_view event) override {
        if (event != "Ultimate") return;
        ClearDecision();
        // The fireball is a node of its own once placed; it rolls on whatever becomes of this
        // state.
        Boss.DoUltimate();
    }
};

class BKSummon : public BeetleKingAction {
public:
    explicit BKSummon(BeetleKingEntity& entity) : BossClipState(State::Summon, entity) {}

    void OnEnter() override {
        Begin("Summon", false, 0);
        // The portals share one x and take the first four of the shuffled lanes, so the list must
        // hold at least kPortals entries.
        const std::vector<int> lanes = arena::ShuffledLanes();
        std::vector<Vec2> points;
        for (int i = 0; i < kPortals; ++i) points.emplace_back(arena::kPortalX, lanes[i]);
        Boss.Portals->Open(points);
        arena::PlaySound(Boss.Sounds.Summon);
    }

    void OnAnimationEvent(std::string_view event) override {
        if (event != "Summon") return;
        ClearDecision();
        // Portals open on entering, let their pests out here and close after the exit. An
        // interruption before this event closes them with none released.
        Boss.Portals->Release(_availableEnemies);
    }

    void OnExit() override {
        // Runs on every way out, finished or interrupted. The callback holds the body rather than
        // this state, and the delay leaves the portals standing for a second after he moves on.
        Boss.After(kPortalDelaySeconds, [&boss = Boss] { boss.Portals->CloseAll(); }, engine::Clock::Game);
    }

    State CheckTransition() override { return FinishedOrInterrupted(); }

private:
    BossPortals::PestPicker _availableEnemies = BossPortals::KnownPests({"hive", "nest", "mount", "king"});
};

class BeetleKing : public BaseBoss {
    std::string AvatarName() const override { return "kingbeetle"; }

    void InitStates() override {
        // All states work on this one body and share its CachedDecision. Each state that a
        // CheckTransition can name needs an entry here: BKAttack ends in ReturnToAppearPos,
        // BKDisable may go to Move or Idle, and BKDefense to Attack.
        auto& body = BodyAs<BeetleKingEntity>();
        Add<BossAppear>(State::Appear, body);
        Add<BKIdle>(State::Idle, body);
        Add<BKAttack>(State::Attack, body);
        Add<BKDefense>(State::Defend, body);
        Add<BKDisable>(State::Disable, body);
        Add<BossMove>(State::Move, body, BossMove::Style{.snapsOnExit = true});
        Add<BKSpecial>(State::Special, body);
        Add<BKSummon>(State::Summon, body);
        Add<BossReturn>(State::ReturnToAppearPos, body, BossReturn::Style{.clip = "Fly_Back", .isOnFoot = false});
        Add<BossCC>(State::CC, body, BossCC::Style{.recovery = Recovery::ResumeOrReturn});
        Add<BossDie>(State::Die, body, kStoryDelaySeconds);
        Add<BossCCWithBreak>(State::CCWithBreak, body, 0.1f);
        Add<BossBreakFromCC>(State::BreakFromCC, body, Recovery::ResumeOrReturn);
    }

    // Only flat cuts get through his shell, and the first to end takes all the others with it.
    void LowerDefense(const CharacterEffect& effect) override {
        if (effect.As<DecreaseDefenseFlat>()) BaseBoss::LowerDefense(effect);
    }
    void RestoreDefense(const CharacterEffect& effect) override {
        // Must let through the same effects as LowerDefense, or the end of a cut that was never
        // applied would undo the flat ones. The value is set, not added: from 30, two cuts of 5
        // leave 20, and the first to end brings back 30, not 25.
        if (effect.As<DecreaseDefenseFlat>())
            Entity->Statistic->Data().defensePoint = Entity->Statistic->OriginalData().defensePoint;
    }
};

}  // namespace

REGISTER_COMPONENT(BeetleKingEntity);
REGISTER_COMPONENT(BeetleKing);

}  // namespace game
