// The dung beetle, whose pellets burst over an area. Its ultimate lobs a great ball at the nearest pest.
#include "base/log.h"
#include "battle/towers/kinds/lane_shooter.h"
#include "battle/towers/skills/tower_skill_tree_abilities.h"
#include "battle/towers/tower_vfx.h"
#include "engine/scene/register.h"

namespace game {

namespace {

const Muzzle kPellet{TowerProjectile::DungBeetleProjectile, {0.6f, 0}, 0.3f};
const Muzzle kBall{TowerProjectile::DungBeetleProjectile, {0.9f, 0.5f}, 1};
constexpr float kShotSpeed = 20;
constexpr float kBlastRadius = 1;
// A cross of splashes for show. The area that is hurt is the circle given to Blast, which does not
// depend on them.
constexpr Vec2 kSplashes[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

class BrekDungBeetleProjectileController final : public BrekTowerProjectileController {
public:
    bool Bursts() const override { return true; }

    using BrekTowerProjectileController::ShootUltimateTargetEnemy;

    void ShootUltimateTargetEnemy(engine::Collider* target) override {
        ShowUltimateLook();
        // The landing point is taken at the throw, so the ball does not follow its target. Damage
        // goes to what stands around the landing.
        Lob(LandingOn(target), [this] {
            // Only the splashes hang on this check. The blast stays outside it, so turning effects
            // off never changes the damage.
            if (AllowsCosmeticVfx()) {
                for (const Vec2 splash : kSplashes) SpawnEffect("UltimateDungBeetle", Position() + splash, 0.5f);
            }
            // The bonus is added to the radius as it is, not as a share of it: 0.5 gives a radius
            // of 1.5.
            Blast(kBlastRadius + Data().increaseAoeOfUltimatePercent);
        });
    }
};

class BrekDungBeetleController final : public LaneShooter {
public:
    void SpawnSkillTreeVFX() override {
        // The field is held so that OnRetired can release it; nothing else here ends it.
        _field = SpawnEffect(SkillTreeEffect(SkillTreeType::Defense), Position() - Vec2(0, 0.3f), 0.5f);
    }

    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        LaneShooter::DoUltimate(enemies, damageEnemy, damageBoss);
        base::Guarded("BrekDungBeetleController/DoUltimateDungBeetle",
                      [&] { PlayUltimate([this, damageEnemy] { LobBall(damageEnemy); }); });
    }

private:
    void OnRetired() override { ReleaseEffect(_field); }

    void DoAttack(float damage) override {
        PlaySfx(Data().sfxAttack);
        // The critical is settled when the attack begins and carried to the release, so a change
        // in between does not touch this pellet.
        PlayAttack(false, [this, rolled = PreparedOrRolledCritical(damage)] {
            FireRolled(kPellet, rolled, {.force = kShotSpeed, .isDestroy = true, .timeDelay = LingerSeconds()});
        });
    }

    // The ball is thrown even when the ultimate has found nobody, but RestoreDamagePoint is called
    // only if the list of targets has entries. The ultimate ends on every path, also when no ball
    // could be loaded.
    void LobBall(float damage) {
        engine::Collider* target = AimUltimate();
        PlaySfx(Data().sfxUltimate);
        if (auto* ball = Load(kBall, {.damage = damage})) ball->ShootUltimateTargetEnemy(target);
        if (!enemiesAffectedByUltimate.empty()) Skills().RestoreDamagePoint();
        EndUltimate();
    }

    Ref<Node> _field;  // the look of its defence skill
};

REGISTER_COMPONENT(BrekDungBeetleProjectileController);
REGISTER_TOWER_KIND(DungBeetle, BrekDungBeetleController);

}  // namespace game
