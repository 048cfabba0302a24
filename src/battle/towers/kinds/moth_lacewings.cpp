// The moth lacewing, whose shots slow. Its ultimate is a ring of dust that spreads over every lane.
#include "battle/towers/kinds/lane_shooter.h"
#include "battle/towers/tower_vfx.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"

namespace game {

namespace {

const Muzzle kWings{TowerProjectile::MothLacewingsProjectile, {0.3f, 0.15f}, 0.25f};
const Muzzle kRing{TowerProjectile::MothLacewingsProjectile, {0, 0}, 0.15f};
constexpr float kShotSpeed = 10;
constexpr float kRingScale = 10;
constexpr float kRingGrowSeconds = 0.5f;
// Real seconds.
constexpr float kSecondShotDelay = 0.2f;
constexpr float kRingSeconds = 1.5f;
// The damage lands this long after the ring is released, half a second before kRingSeconds is up,
// so the ring still shows.
constexpr float kSettleSeconds = 1;
constexpr float kBlastSeconds = 2;

}  // namespace

class BrekMothLacewingsProjectileController final : public BrekTowerProjectileController {
public:
    using BrekTowerProjectileController::ShootUltimateTargetEnemy;

    // Its own slow, and the slow skill's on top.
    float SlowOfEveryHit() const override {
        // The cast keeps the division from being an integer one: 30 becomes 0.3 rather than 0. The
        // base's share is then added, not multiplied.
        return static_cast<float>(Data().percentSlowEnemyAttackSpeed) / 100 +
               BrekTowerProjectileController::SlowOfEveryHit();
    }

    // The ring is only for show: the tower deals the damage.
    void ShootUltimateTargetEnemy() override {
        // The look and the flag are set on the projectile itself, which then grows where it was
        // loaded and is retired by time, with no force given to it here.
        ShowUltimateLook();
        SetLayerOrderUltimate();
        isUltimate = true;
        PlaySfxAt(Data().sfxUltimateImpact, GetNode());
        engine::TweenScale(GetNode(), kRingScale, kRingGrowSeconds);
        RetireAfter(kRingSeconds);
    }
};

class BrekMothLacewingsController final : public LaneShooter {
public:
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        LaneShooter::DoUltimate(enemies, damageEnemy, damageBoss);
        // The arguments go to the base class alone; the guarded part picks its own victims later,
        // in Settle.
        GuardUltimate("BrekMothLacewingController/DoUltimateLacewing", [this] {
            PlayUltimate([this] { SpreadRing(); });
            // When the power-up counts double, the ultimate lasts two clips: a clip of 1.5 seconds
            // keeps it running for 3.
            const float casts = Data().isUsePowerUpDoubleTimes ? 2 : 1;
            After(casts * ClipSeconds(Clip::Ultimate), [this] { EndUltimate(); });
        });
    }

private:
    void DoAttack(float damage) override {
        PlaySfx(Data().sfxAttack);
        // The damage is fixed as the attack begins, while the linger time is read when the shot
        // leaves.
        PlayAttack(false, [this, damage] {
            FireOnceOrTwice(kWings,
                            {.damage = damage, .force = kShotSpeed, .isDestroy = true, .timeDelay = LingerSeconds()},
                            kSecondShotDelay);
        });
    }

    void SpreadRing() {
        PlaySfx(Data().sfxUltimate);
        // Load may give no ring. The damage does not depend on it, so Settle is scheduled either
        // way.
        if (auto* ring = Load(kRing, {})) ring->ShootUltimateTargetEnemy();
        After(kSettleSeconds, [this] { Settle(); });
        PlayIdle();
    }

    // Victims are gathered now, a moment after the cast, so a pest that came in since then can be
    // hit too.
    void Settle() {
        for (const Victim& victim : VictimsAsFarAsTheEdge()) {
            // Tested as each turn comes, so a victim that is gone by then is skipped.
            if (!victim) continue;
            // The blast is placed before the damage, while the victim's position can still be
            // read.
            SpawnEffectById(Data().explosionPrefabID, victim.Position(), 0.5f, kBlastSeconds);
            victim.TakeDamage(victim.UltimateDamageFrom(Data()));
        }
    }
};

REGISTER_COMPONENT(BrekMothLacewingsProjectileController);
REGISTER_TOWER_KIND(MothLacewings, BrekMothLacewingsController);

}  // namespace game
