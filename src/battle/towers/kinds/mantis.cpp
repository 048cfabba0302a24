// The mantis, whose slow blade passes through every pest in its range. In its ultimate a whirl of blades flies to the
// end of the lane and back, cutting whatever it meets both ways.
#include "base/progress_log.h"
#include "battle/bosses/boss_adapter.h"
#include "battle/core/damage_formulas.h"
#include "battle/core/pool.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/kinds/lane_shooter.h"
#include "battle/towers/skills/tower_skill_tree_abilities.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"
#include "battle/towers/unit/tower_status_effects.h"
#include "engine/physics/collider.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

// The scythe is fired by DoAttack alone; the ultimate does not use it, as its whirl is an object
// of its own.
const Muzzle kScythe{TowerProjectile::MantisProjectile, {0.35f, 0}, 0.25f};
constexpr float kShotSpeed = 6;
// The two legs add up to two thirds of the time: an ultimateTime of 6 gives 2 out and 2 back, so
// the flight completes after 4.
constexpr float kLegShare = 1.0f / 3;  // of the ultimate's time, for each way

}  // namespace

// The whirl. Every tower's body carries one, hidden.
class BrekMantisAttackUltimateController final : public engine::Component, public engine::TriggerListener {
public:
    // Until this has been called the whirl ignores whatever it touches, so SendWhirl calls it
    // before the flight starts.
    void SetData(std::shared_ptr<BrekTower> data) { _data = std::move(data); }

    // Damage is dealt on entering a collider, not while staying in it, so a pest can be cut once
    // on the way out and again on the way back. The place is read before the damage, so the effect
    // does not depend on what the hit does to the target.
    void OnTriggerEnter(engine::Collider& other) override {
        if (!_data) return;
        const Vec2 place = other.GetNode()->Position();
        if (BrekEnemyController* pest = PestOf(&other)) {
            base::LogProgressAtErrorLevel("Mantis - UltimateHitEnemyAndTakeDamage");
            // The reflect value is a share added on top: 0.5 makes a melee attacker take 1.5 times
            // the ultimate's damage. Bosses get no such addition.
            const float reflect = pest->IsMeleeAttacker() ? _data->reflectDamageToMeleeAttacker : 0;
            pest->TakeDamage(BrekUtils::GetUltimateDamageFromTower(*_data, pest) * (1 + reflect), true);
        } else if (BossAdapter* boss = BossOf(&other)) {
            // Rounded to a whole number with halves going to the even one, so 12.5 deals 12 and
            // 13.5 deals 14.
            boss->TakeDamage(
                static_cast<float>(base::RoundHalfEven(BrekUtils::GetUltimateDamageFromTowerToBoss(*_data, boss))));
        } else {
            // Leaving here keeps contacts with other things from using up the gate's pass below.
            return;
        }
        // The gate limits only the effect; the damage above has already been dealt, whether or not
        // it passes.
        if (_hitEffectGate.TryPass()) SpawnEffect("MeleeAttack", place, 0.5f);
    }

private:
    std::shared_ptr<BrekTower> _data;
    EffectGate _hitEffectGate;
};

class BrekMantisController final : public LaneShooter {
public:
    void AnswerHit(BrekEnemyController& pest) override { SlowTheFirstHitter(pest); }

    // Its skills are not rolled against a boss.
    void DoAttackBossSkill(float damage, BossAdapter* /*boss*/) override { DoAttack(damage); }

    // Neither callback ends the ultimate. This class calls EndUltimate when the whirl's flight
    // completes, which is not tied to the length of the clip.
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        LaneShooter::DoUltimate(enemies, damageEnemy, damageBoss);
        PlayUltimate([this] { SendWhirl(); }, [this] { PlayIdle(); });
    }

private:
    // The critical is settled in the capture, as the swing starts, and not when the shot leaves.
    // The callback then fires with that stored result.
    void DoAttack(float damage) override {
        PlayAttack(true, [this, rolled = PreparedOrRolledCritical(damage)] {
            PlaySfx(Data().sfxAttack);
            ShowHasteIcon();
            FireRolled(kScythe, rolled, {.force = kShotSpeed, .piercing = true, .destroyBulletWithDistance = true});
        });
    }

    // The recall comes first, so that a whirl still in flight is stopped and put back at the
    // tower. Otherwise two flights would move the same object.
    void SendWhirl() {
        RecallWhirl();
        PlaySfx(Data().sfxUltimate);
        attackGameObject->SetActive(true);
        attackGameObject->Get<BrekMantisAttackUltimateController>()->SetData(SharedData());
        _attackAnimation->SetAnimation(Clip::Ultimate, true);
        // As a child of the whirl the effect travels with it. The status keeps the handle that
        // RecallWhirl needs to release it.
        Tower().Status().UltimateMantis =
            BrekPool::Instance()->SpawnAsChild(PrefabName::UltimateMantis, Position(), 0, attackGameObject.Get(), 2);

        const float leg = Data().ultimateTime * kLegShare;
        // Both ends are fixed here: the second leg returns to the x the tower has at launch.
        _flight = engine::Sequence(this)
                      .Append(engine::TweenMoveX(attackGameObject, maxRangeMapToAttack, leg))
                      .Append(engine::TweenMoveX(attackGameObject, Position().x, leg).SetEase(engine::Ease::Linear))
                      .SetEase(engine::Ease::OutSine)
                      .OnComplete(this, [this] {
                          RecallWhirl();
                          Skills().RestoreDamagePoint();
                          EndUltimate();
                      });
    }

    // Runs before a launch as well as after a landing, so it has to cope with no flight under way
    // and no effect held.
    void RecallWhirl() {
        _flight.Kill();
        ReleaseEffect(Tower().Status().UltimateMantis);
        attackGameObject->SetActive(false);
        attackGameObject->SetPosition(Position());
    }

    // Kept so that RecallWhirl can stop the flight before its end.
    engine::Tween _flight;
};

REGISTER_COMPONENT(BrekMantisAttackUltimateController);
REGISTER_TOWER_KIND(Mantis, BrekMantisController);

}  // namespace game
