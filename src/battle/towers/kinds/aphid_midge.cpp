// The aphid midge, whose slow shot passes through every pest in its range. Its ultimate is a fast one that crosses the
// whole lane and slows what it hits.
#include "base/random.h"
#include "battle/bosses/boss_adapter.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/kinds/lane_shooter.h"
#include "battle/towers/tower_controller.h"
#include "engine/scene/register.h"

namespace game {

namespace {

// The shot and the gale load the same projectile and differ in their offset.
const Muzzle kSnout{TowerProjectile::AphidMidgeProjectile, {0.3f, 0}, 0.25f};
const Muzzle kGale{TowerProjectile::AphidMidgeProjectile, {0.5f, 0}, 0.25f};
constexpr float kShotSpeed = 6;
constexpr float kGaleSpeed = 20;
constexpr float kSlowSeconds = 3;
constexpr float kFirstHitSlowPercent = 50;
constexpr float kGaleBossSlowPercent = 25;
// A factor of what remains, unlike the percentages above, which are taken off.
constexpr float kGaleLeavesSpeed = 0.75f;  // of a pest that it strikes

}  // namespace

// Slows in two ways: the gale slows what it strikes, and an ordinary shot slows on a first hit if
// the tower has that skill. Pests take the factor of speed left to them, bosses the percentage
// lost.
class BrekAphidMidgeProjectileController final : public BrekTowerProjectileController {
private:
    // The gale strikes every pest that it crosses, and slows it.
    bool UltimateHitsOnContact() const override { return true; }

    void OnUltimateHit(BrekEnemyController& enemy) override {
        enemy.HitEnemyWillSlowMovingSpeed(kGaleLeavesSpeed, kSlowSeconds);
    }

    // Null unless the tower still stands and slows with its first hits.
    BrekTowerAttackController* FirstHitSlower() const {
        // The tower may be gone while its shot still flies, so it is tested before its data is
        // read.
        return Tower() && Data().firstProjectileHitEnemyWillSlowMovingSpeed50Percent ? Tower()->AttackController()
                                                                                     : nullptr;
    }

    // Builds the first-hit slow on top of the inherited check. The hits are counted in a list on
    // the tower's controller, under the pest's node name, so a second shot from the same tower
    // knows of the first. A pest is passed 1 - 50 / 100 = 0.5.
    void CheckSteal(BrekEnemyController& enemy) override {
        BrekTowerProjectileController::CheckSteal(enemy);
        BrekTowerAttackController* midge = FirstHitSlower();
        if (midge && CountHit(midge->listEnemyHitted, enemy.GetNode()->Name()) == 0)
            enemy.HitEnemyWillSlowMovingSpeed(1 - kFirstHitSlowPercent / 100, kSlowSeconds);
    }

    void CheckAllPassiveSkillTreeAbilityToBoss(BossAdapter& boss) override {
        BrekTowerProjectileController::CheckAllPassiveSkillTreeAbilityToBoss(boss);
        BrekTowerAttackController* midge = FirstHitSlower();
        // The flag sits on the tower's controller and is set by the first shot that gets here, so
        // later shots skip the slow. Without the skill it is left untouched.
        if (midge && !std::exchange(midge->IsShootedBoss, true)) Slow(boss, kFirstHitSlowPercent);
    }

    void CheckPassiveUltimateToBoss(BossAdapter& boss) override {
        BrekTowerProjectileController::CheckPassiveUltimateToBoss(boss);
        // Takes off 25 percent, which matches the 0.75 that a pest is left with.
        Slow(boss, kGaleBossSlowPercent);
    }

    void Slow(BossAdapter& boss, float percent) const {
        boss.TakeEffect(MakeEffect<DecreaseMovementSpeed>(kSlowSeconds, percent, Data().towerCode));
    }
};

class BrekAphidMidgeController final : public LaneShooter {
public:
    // Its skills are not rolled against a boss.
    void DoAttackBossSkill(float damage, BossAdapter* /*boss*/) override { DoAttack(damage); }

    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        LaneShooter::DoUltimate(enemies, damageEnemy, damageBoss);
        // The inner callbacks copy the damage because they may run after this call has returned,
        // while the guarded block itself can use references.
        GuardUltimate("BrekAphidMidgeController/DoUltimateAphidMidge", [&] {
            PlaySfx(Data().sfxUltimate);
            PlayUltimate([this, damageEnemy] { SendGale(damageEnemy); }, [this] { EndUltimate(); });
        });
    }

private:
    void DoAttack(float damage) override {
        PlaySfx(Data().sfxAttack);
        // The critical roll is made as the attack begins and stored in the callback, so the shot
        // carries that result however long the clip takes.
        PlayAttack(true, [this, rolled = PreparedOrRolledCritical(damage)] {
            ShowHasteIcon();
            // Rolled for each shot: a chance of 30 lets roughly three in ten cross the lane, and 0
            // none.
            const bool crossesTheLane = base::Random().Float(0, 100) < Data().addChanceToPiercingAllEnemyInLanePercent;
            // Both sorts of shot pierce. The roll only decides whether distance ends the flight.
            FireRolled(kSnout, rolled,
                       {.force = kShotSpeed, .piercing = true, .destroyBulletWithDistance = !crossesTheLane});
        });
    }

    void SendGale(float damage) {
        BrekTowerProjectileController* gale = Load(kGale, {.damage = damage, .force = kGaleSpeed, .piercing = true});
        // Without a projectile the gale is skipped, but the ultimate still ends through its own
        // callback.
        if (!gale) return;
        gale->ShowUltimateLook();
        gale->ShootUltimateTargetEnemy();
    }
};

REGISTER_COMPONENT(BrekAphidMidgeProjectileController);
REGISTER_TOWER_KIND(AphidMidge, BrekAphidMidgeController);

}  // namespace game
