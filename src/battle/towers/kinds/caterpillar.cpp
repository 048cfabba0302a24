// The caterpillar, the garden's plain shooter. Its ultimate lobs a stunning seed at every pest in its range.
#include "base/log.h"
#include "battle/bosses/boss_adapter.h"
#include "battle/core/logic/grid/grid_rules.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/kinds/lane_shooter.h"
#include "engine/scene/register.h"

namespace game {

namespace {

const Muzzle kPipe{TowerProjectile::CaterpillarProjectile, {0.6f, 0}, 0.2f};
const Muzzle kMortar{TowerProjectile::CaterpillarUltimateProjectile, {0.5f, 0.5f}, 0.15f};
constexpr float kShotSpeed = 20;
constexpr float kSeedSpeed = 25;
constexpr float kStunSeconds = 2;
// Passed with each seed as stunTime. The plain shots from kPipe set no stun.
constexpr float kStrayLandingX = 8;  // at least, for a seed with nobody to hit
constexpr float kSplashSeconds = 1.1f;

}  // namespace

class BrekCaterpillarProjectileController final : public BrekTowerProjectileController {
public:
    // The seed comes down this far below the target's position: a target at y 2 is hit with the
    // seed landing at y 1.5.
    static constexpr float UltimateImpactYOffset = 0.5f;

    using BrekTowerProjectileController::ShootUltimateTargetEnemy;

    // Both the landing point and the hit are settled at launch, so the seed does not follow a
    // target that walks on. The hit itself runs only on landing.
    void ShootUltimateTargetEnemy(engine::Collider* target) override {
        LobSeed(target->GetNode()->Position() - Vec2(0, UltimateImpactYOffset), AimedUltimateHit(target));
    }

    void ShootUltimateRandom() override {
        // Position() here is the seed's own. From x 3 the bound is max(8, 4) = 8, and from x 9 it
        // is max(8, 10) = 10, so a seed thrown from far up the lane still flies forward.
        const Vec2 landing{RandomLandingX(std::max(kStrayLandingX, Position().x + 1)), Position().y - 1};
        LobSeed(landing, [this] { HitRandom(); });
    }

private:
    // Shared by aimed and stray seeds, which differ only in where they land and what hit does
    // there. The seed outlives its landing by kSplashSeconds so that the splash clip can be seen.
    void LobSeed(Vec2 landing, Action hit) {
        PlayClip(Clip::Ultimate_Bullet, true);
        Lob(landing, [this, hit = std::move(hit)] {
            PlaySfxAt(Data().sfxUltimateImpact, GetNode());
            PlayClip(Clip::Ultimate_FX, false);
            hit();
            RetireAfter(kSplashSeconds);
        });
    }
};

class BrekCaterpillarController final : public LaneShooter {
public:
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        LaneShooter::DoUltimate(enemies, damageEnemy, damageBoss);
        GuardUltimate("BrekCaterpillarController/DoUltimateCaterpillar", [&] {
            // damageEnemy is copied, since the callback may run after DoUltimate has returned and
            // its arguments are gone.
            PlayUltimate([this, damageEnemy] {
                GuardUltimate("BrekCaterpillarController/UltimateVfxCallback", [&] { FireVolley(damageEnemy); });
                // Kept outside the inner guard, so ending the ultimate is not part of the work
                // that may fail.
                EndUltimate();
            });
        });
    }

private:
    void DoAttack(float damage) override {
        PlayAttack(false, [this, damage] {
            PlaySfx(Data().sfxAttack);
            Fire(kPipe, {.damage = damage, .force = kShotSpeed, .isDestroy = true, .timeDelay = LingerSeconds()});
        });
    }

    // Turns down whatever is neither a living pest nor a living boss, and then whatever the
    // map-edge gate refuses. It is asked when the seeds are thrown, so a target that died during
    // the clip gets none.
    bool IsWorthASeed(const engine::Collider* target) const {
        const BrekEnemyController* pest = PestOf(target);
        const BossAdapter* boss = BossOf(target);
        const bool isAlive = (pest && pest->IsAlive()) || (boss && boss->IsAlive());
        return isAlive && BrekTowerRangeGate::PassesMapEdgeGate(Position().x, target->GetNode()->Position().x,
                                                                maxRangeMapToAttack);
    }

    // Five targets of which two have died give three seeds. Bosses are sent the same damage figure
    // as pests.
    void FireVolley(float damage) {
        bool hasFired = false;
        for (const auto& target : enemiesAffectedByUltimate) {
            if (!IsWorthASeed(target.Get())) continue;
            // Set before loading, so a seed that fails to load does not bring on a stray one
            // instead.
            hasFired = true;
            if (auto* seed = LoadSeed(damage)) seed->ShootUltimateTargetEnemy(target.Get());
        }
        if (hasFired) return;
        if (auto* seed = LoadSeed(damage)) seed->ShootUltimateRandom();
    }

    // The sound plays once for each seed, even if Load gives back null, which callers must check
    // for.
    BrekTowerProjectileController* LoadSeed(float damage) {
        PlaySfx(Data().sfxUltimate);
        return Load(kMortar, {.damage = damage, .force = kSeedSpeed, .stunTime = kStunSeconds});
    }
};

REGISTER_COMPONENT(BrekCaterpillarProjectileController);
REGISTER_TOWER_KIND(Caterpillar, BrekCaterpillarController);

}  // namespace game
