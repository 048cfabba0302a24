// The earwig, whose shots burst over an area. Its ultimate is a rocket, aimed at the nearest pest.
#include "battle/towers/kinds/lane_shooter.h"
#include "battle/towers/skills/tower_skill_tree_abilities.h"
#include "battle/towers/tower_vfx.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"

namespace game {

namespace {

const Muzzle kPincers{TowerProjectile::EuropeanEarwigProjectile, {0.5f, 0}, 0.2f};
const Muzzle kAimedRocket{TowerProjectile::EuropeanEarwigProjectile, {0.25f, 0.25f}, 0.4f};
const Muzzle kStrayRocket{TowerProjectile::EuropeanEarwigProjectile, {0.25f, 0.25f}, 0.5f};
constexpr float kShotSpeed = 20;
constexpr float kSecondShotDelay = 0.1f;  // real seconds
// The flight takes the same time at any distance, so a rocket that has 7 units to go moves at 20
// units a second and a nearer one moves slower.
constexpr float kRocketSeconds = 0.35f;
constexpr float kBlastRadius = 1.5f;

}  // namespace

class BrekEuropeanEarwigProjectileController final : public BrekTowerProjectileController {
public:
    bool Bursts() const override { return true; }

    using BrekTowerProjectileController::ShootUltimateTargetEnemy;

    void ShootUltimateTargetEnemy(engine::Collider* target) override {
        ShowUltimateLook();
        SetLayerOrderUltimate();
        isUltimate = true;
        // With its collider off the rocket passes over everything on its way. All its damage comes
        // from the blast at the end, around a point chosen at launch.
        SetColliderEnabled(false);
        engine::TweenMove(GetNode(), LandingOn(target), kRocketSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete(this, [this] {
                // The effect may be left out, but the blast below must not depend on it.
                if (AllowsCosmeticVfx()) SpawnEffect("UltimateEuropeanEarwing", Position(), 0.5f);
                Blast(kBlastRadius);
            });
    }
};

class BrekEuropeanEarwigController final : public LaneShooter {
public:
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        LaneShooter::DoUltimate(enemies, damageEnemy, damageBoss);
        GuardUltimate("BrekEuropeanEarwingController/DoUltimateEuropeanEarwing", [&] {
            PlaySfx(Data().sfxUltimate);
            // The grander clip has an event for each of its rockets.
            const bool hasMoreRockets = Data().IsActiveSkillTreeSupport(TowerSkillTreeAbilitySupport::AddMoreRocket);
            PlayUltimate([this, damageEnemy] { LaunchRocket(damageEnemy); }, {},
                         hasMoreRockets ? Clip::Ultimate_Lv6 : Clip::Ultimate);
            // The end is timed here and not in LaunchRocket, which may run several times in one
            // ultimate. The wait is the length of Ultimate_Lv6 whichever clip plays.
            After(ClipSeconds(Clip::Ultimate_Lv6), [this] { EndUltimate(); });
        });
    }

private:
    void DoAttack(float damage) override {
        PlaySfx(Data().sfxAttack);
        PlayAttack(false, [this, damage] {
            // The shot's settings are given once and serve for the second shot too, if there is
            // one.
            FireOnceOrTwice(kPincers, {.damage = damage, .force = kShotSpeed, .isDestroy = true}, kSecondShotDelay);
        });
    }

    // Aims anew for each rocket, so a later one can go for a different target than the first.
    void LaunchRocket(float damage) {
        engine::Collider* target = AimUltimate();
        // Read after aiming and kept, so the choice of muzzle and the call to RestoreDamagePoint
        // rest on the same answer.
        const bool seesAnything = !enemiesAffectedByUltimate.empty();
        // A rocket is launched even with nobody in sight. The stray muzzle starts it from the same
        // place and differs only in its last figure.
        if (auto* rocket = Load(seesAnything ? kAimedRocket : kStrayRocket, {.damage = damage}))
            rocket->ShootUltimateTargetEnemy(target);
        if (seesAnything) Skills().RestoreDamagePoint();
    }
};

REGISTER_COMPONENT(BrekEuropeanEarwigProjectileController);
REGISTER_TOWER_KIND(EuropeanEarwig, BrekEuropeanEarwigController);

}  // namespace game
