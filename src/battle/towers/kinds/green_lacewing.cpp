// The green lacewing, whose shots sometimes pierce. Its ultimate is a tall wave that passes through everything.
#include "base/random.h"
#include "battle/towers/kinds/lane_shooter.h"
#include "engine/scene/register.h"

namespace game {

namespace {

const Muzzle kWings{TowerProjectile::GreenLacewingProjectile, {0.6f, 0.2f}, 0.25f};
constexpr float kShotSpeed = 20;
constexpr float kPiercePercent = 10;
constexpr Vec2 kWaveSize{1, 8.5f};  // in the shot's own space

}  // namespace

class BrekGreenLacewingProjectileController final : public BrekTowerProjectileController {
private:
    // The wave strikes everything it passes through.
    bool UltimateHitsOnContact() const override { return true; }
};

class BrekGreenLacewingController final : public LaneShooter {
public:
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        LaneShooter::DoUltimate(enemies, damageEnemy, damageBoss);
        GuardUltimate("BrekGreenLacewingController/DoUltimateGreenLacewing", [&] {
            PlaySfx(Data().sfxUltimate);
            PlayUltimate([this, damageEnemy] { SendWave(damageEnemy); }, [this] { EndUltimate(); });
        });
    }

private:
    // Ordinary shots and the ultimate wave are both built here, so a tower with the bounce skill
    // gives each of them the same two-second linger.
    TowerShot Gust(float damage, bool piercing) const {
        return {.damage = damage,
                .force = kShotSpeed,
                .isDestroy = true,
                .timeDelay = LingerSeconds(),
                .piercing = piercing};
    }

    void DoAttack(float damage) override {
        PlaySfx(Data().sfxAttack);
        PlayAttack(false, [this, damage] {
            // The skill adds percentage points to the base: 10 with a bonus of 15 makes 25, and a
            // roll at or below that pierces. The roll is made when the shot leaves, not when the
            // clip starts.
            const float chance = kPiercePercent + Data().increaseChanceToPiercingProjectilePercent;
            Fire(kWings, Gust(damage, chance >= static_cast<float>(base::Random().Int(0, 100))));
        });
    }

    // The wave goes through Load and not Fire, so its damage is not rolled for a critical hit, and
    // it is given piercing outright instead of by chance.
    void SendWave(float damage) {
        BrekTowerProjectileController* wave = Load(kWings, Gust(damage, true));
        // Load gives null when the pool has no shot left; the ultimate then plays out without a
        // wave.
        if (!wave) return;
        wave->isUltimate = true;
        wave->ShowUltimateLook();
        wave->ShootTargetEnemy();
        wave->Get<engine::BoxCollider>()->size = kWaveSize;
    }
};

REGISTER_COMPONENT(BrekGreenLacewingProjectileController);
REGISTER_TOWER_KIND(GreenLacewing, BrekGreenLacewingController);

}  // namespace game
