// The earthworm, whose clods sometimes stop a pest dead. Its ultimate is a hail of weaker ones.
#include "base/random.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/kinds/lane_shooter.h"
#include "engine/scene/register.h"

namespace game {

namespace {

const Muzzle kMouth{TowerProjectile::EarthwormProjectile, {0.4f, 0.025f}, 0.25f};
constexpr float kShotSpeed = 10;
constexpr float kSecondShotDelay = 0.2f;  // real seconds
constexpr int kBurstShots = 10;
constexpr float kBurstInterval = 0.05f;
constexpr int kHaltPercent = 10;
constexpr float kHaltSeconds = 2;

}  // namespace

class BrekEarthwormProjectileController final : public BrekTowerProjectileController {
private:
    void OnHit(BrekEnemyController& enemy) override {
        // The bonus counts only while its flag is set. With a bonus of 5, a draw below 15 stops
        // the pest.
        const int bonus =
            Data().increasePercentToReduce100MSOfEnemy ? Data().increasePercentToReduce100MSOfEnemyPercent : 0;
        // A speed of 0 is what makes this a halt rather than a slow.
        if (base::Random().Int(0, 100) < kHaltPercent + bonus) enemy.HitEnemyWillSlowMovingSpeed(0, kHaltSeconds);
    }
};

class BrekEarthwormController final : public LaneShooter {
public:
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        LaneShooter::DoUltimate(enemies, damageEnemy, damageBoss);
        PlaySfx(Data().sfxUltimate);
        // The boss's figure is used whenever it is not 0, and each clod carries half: 40 gives 20
        // a clod, or 200 for the ten. It is worked out now and copied, as the callback may come
        // after the arguments are gone.
        PlayUltimate([this, damage = (damageBoss != 0 ? damageBoss : damageEnemy) / 2] {
            const int extra = Data().addProjectilesMoreWhenUsingMedicineOnIt
                                  ? Data().addProjectilesMoreWhenUsingMedicineOnItValue
                                  : 0;
            // Run only starts the burst, so the flag below is cleared while clods are still to
            // come.
            Run(Burst(kBurstShots + extra, damage));
            _isUltimate = false;
        });
    }

private:
    // Plain and ultimate clods are built alike and differ only in damage.
    TowerShot Clod(float damage) const {
        return {.damage = damage, .force = kShotSpeed, .isDestroy = true, .timeDelay = LingerSeconds()};
    }

    void DoAttack(float damage) override {
        PlaySfx(Data().sfxAttack);
        PlayAttack(false, [this, damage] { FireOnceOrTwice(kMouth, Clod(damage), kSecondShotDelay); });
    }

    // The arguments are taken by value because the routine outlives the callback that starts it.
    // Ten shots at 0.05 take half a second of game time, and the wait after the last one comes
    // before the idle clip.
    engine::Routine Burst(int shots, float damage) {
        for (int fired = 0; fired < shots; ++fired) {
            Fire(kMouth, Clod(damage));
            co_await engine::GameSeconds(kBurstInterval);
        }
        PlayIdle();
    }
};

REGISTER_COMPONENT(BrekEarthwormProjectileController);
REGISTER_TOWER_KIND(Earthworm, BrekEarthwormController);

}  // namespace game
