// The butterfly, whose dust slows whatever it hits. Its ultimate gathers a whirlwind that bursts over every lane.
#include "base/math.h"
#include "battle/bosses/boss_adapter.h"
#include "battle/core/damage_formulas.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/kinds/lane_shooter.h"
#include "battle/towers/skills/on_hit_skills.h"
#include "engine/scene/register.h"

namespace game {

namespace {

const Muzzle kWings{TowerProjectile::ButterflyProjectile, {0.5f, 0.15f}, 0.25f};
const Muzzle kWhirlwind{TowerProjectile::ButterflyProjectile, {1, 0}, 0.5f};
constexpr float kShotSpeed = 20;
constexpr float kDustSpeed = 0.75f;  // what its dust leaves of a pest's speed; the slow skill takes more
// Real seconds.
constexpr float kSecondShotDelay = 0.2f;
constexpr float kGatherSeconds = 1.5f;
constexpr float kWhirlwindSeconds = 3;
constexpr float kBlastSeconds = 1.5f;
constexpr float kStraySeconds = 1.1f;

}  // namespace

class BrekButterflyProjectileController final : public BrekTowerProjectileController {
public:
    using BrekTowerProjectileController::ShootUltimateTargetEnemy;

    // The whirlwind stays where it is and is only for show: the butterfly deals the damage.
    void ShootUltimateTargetEnemy() override {
        SetLayerOrderUltimate();
        isUltimate = true;
        Unfold();
        RetireAfter(kWhirlwindSeconds);
    }

    void ShootUltimateRandom() override {
        PlayClip(Clip::Ultimate_Bullet, true);
        Lob({RandomLandingX(Position().x + 1), Position().y - 1}, [this] {
            Unfold();
            HitRandom();
            RetireAfter(kStraySeconds);
        });
    }

private:
    // Its dust slows what it hits as part of its damage, and the slow skill adds to the dust's slow there.
    float SlowOfEveryHit() const override { return 0; }

    void CheckAllPassiveAbility(BrekEnemyController& enemy) override {
        const float plain = EnemyDamage(enemy);
        enemy.TakeDamage(AfterBounce(enemy.IsMeleeAttacker() ? WithReflect(plain) : WithPendingCritical(plain)), true,
                         shot.isCritical);
        enemy.HitEnemyWillSlowMovingSpeed(DustSpeed(), kShotDebuffSeconds);
    }

    // Against a boss, the plain damage of the tower stands, even for a shot that carries more.
    void CheckAllPassiveAbility(BossAdapter& boss) override {
        const float plain = BrekUtils::GetDamageFromTowerToBoss(Data(), &boss);
        boss.TakeDamage(base::RoundedHalfEven(AfterBounce(WithPendingCritical(plain))), true, shot.isCritical);
        boss.TakeEffect(MakeEffect<DecreaseMovementSpeed>(kShotDebuffSeconds, 100 * DustSpeed(), Data().towerCode));
    }

    float DustSpeed() const { return kDustSpeed - Data().increaseSlowEnemyWhenAttackingPercent; }

    void Unfold() {
        ShowUltimateLook();
        PlaySfxAt(Data().sfxUltimateImpact, GetNode());
    }
};

class BrekButterflyController final : public LaneShooter {
public:
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        LaneShooter::DoUltimate(enemies, damageEnemy, damageBoss);
        GuardUltimate("BrekButterflyController/DoUltimateButterfly", [this] {
            PlayUltimate([this] { RaiseWhirlwind(); });
            const float casts = Data().isUsePowerUpDoubleTimes ? 2 : 1;
            After(casts * ClipSeconds(Clip::Ultimate), [this] { EndUltimate(); });
        });
    }

private:
    void DoAttack(float damage) override {
        PlayAttack(false, [this, damage] {
            PlaySfx(Data().sfxAttack);
            FireOnceOrTwice(kWings, {.damage = damage, .force = kShotSpeed}, kSecondShotDelay);
        });
    }

    void RaiseWhirlwind() {
        PlaySfx(Data().sfxUltimate);
        if (auto* whirlwind = Load(kWhirlwind, {})) whirlwind->ShootUltimateTargetEnemy();
        After(kGatherSeconds, [this] { Sweep(); });
        PlayIdle();
    }

    void Sweep() {
        for (const Victim& victim : VictimsAsFarAsTheEdge()) {
            SpawnEffectById(Data().explosionPrefabID, victim.Position(), 0.25f, kBlastSeconds);
            const float damage = victim.UltimateDamageFrom(Data());
            if (victim.Pest()) {
                victim.TakeRangedHit(damage);
            } else {
                victim.TakeDamage(damage);
            }
        }
    }
};

REGISTER_COMPONENT(BrekButterflyProjectileController);
REGISTER_TOWER_KIND(Butterfly, BrekButterflyController);

}  // namespace game
