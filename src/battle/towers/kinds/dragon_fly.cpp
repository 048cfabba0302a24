// The dragonfly, whose fireballs burst over an area. Its ultimate sets the ground ahead alight, and it fights on while
// that burns.
#include "base/log.h"
#include "battle/bosses/boss_adapter.h"
#include "battle/core/damage_formulas.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/kinds/growing_damage.h"
#include "battle/towers/kinds/lane_shooter.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"
#include "engine/physics/queries.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"

namespace game {

namespace {

const Muzzle kAtPest{TowerProjectile::DragonFlyProjfectile, {0.9f, 0}, 0.3f};
const Muzzle kAtBoss{TowerProjectile::DragonFlyProjfectile, {0.9f, 0}, 0.25f};
const Muzzle kAtGround{TowerProjectile::DragonFlyProjfectile, {0.9f, 0.5f}, 0.3f};
constexpr float kShotSpeed = 20;
constexpr float kEmberSeconds = 0.2f;
// Sideways places of the flames around the fire's centre. They are for show and do not grow with
// the range, while the burning area is worked out in CheckDamage.
constexpr float kPatchOffsets[] = {0, -0.5f, -1, 0.5f, 1};
constexpr float kPatchDrop = 0.5f;
constexpr float kFireSeconds = 3;  // real time, as is the next
constexpr float kLongFireSeconds = 5;
constexpr float kFireTicksASecond = 10;
constexpr float kRegenerationSeconds = 5;
constexpr float kMostRegenerationStacks = 5;

}  // namespace

class BrekDragonFlyProjectileController final : public BrekTowerProjectileController {
public:
    bool Bursts() const override { return true; }

    using BrekTowerProjectileController::ShootUltimateTargetEnemy;

    void ShootUltimateTargetEnemy(engine::Collider* target) override {
        BrekTowerProjectileController::ShootUltimateTargetEnemy(target);
        Flare();
    }

    void ShootUltimateRandom() override {
        BrekTowerProjectileController::ShootUltimateRandom();
        Flare();
    }

    // The ember that seems to light the fire. It touches nothing.
    void DropOn(Vec2 ground) {
        // Switched off before the move, so the ember cannot hit a pest on its way down.
        SetColliderEnabled(false);
        engine::TweenMove(GetNode(), ground, kEmberSeconds).OnComplete(this, [this] { Retire(); });
    }

private:
    void Flare() {
        SetLayerOrderUltimate();
        PlaySfxAt(Data().sfxUltimateImpact, GetNode());
    }
};

class BrekDragonFlyController final : public LaneShooter {
public:
    void DoAttackSkill(float damage, BrekEnemyController* enemy) override {
        // Stored before the base call, so that the target is in place however soon the shot's
        // callback runs. A pest and a boss share the one field, and the latest replaces the other.
        _target = enemy;
        LaneShooter::DoAttackSkill(damage, enemy);
    }

    void DoAttackBossSkill(float damage, BossAdapter* boss) override {
        _target = boss;
        LaneShooter::DoAttackBossSkill(damage, boss);
    }

    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        LaneShooter::DoUltimate(enemies, damageEnemy, damageBoss);
        PlayUltimate([this] {
            base::Guarded("BrekDaragonFlyController/DoUltimateDragonFly", [this] { LightFire(); });
            // The ultimate ends as soon as the fire is lit. The burning goes on by itself through
            // ApplyDPS and _fireEnd.
            EndUltimate();
        });
    }

    // Each hit taken adds one step while the heal still runs, up to five. With a step of 2 the
    // heal goes 2, 4, 6, 8, 10 and stays at 10; once it has lapsed, the next hit starts again at
    // 2. The ward is spawned on the first hit and kept until the tower retires.
    void ApplyIncreaseXHpRegenRateWhenBeingHitStacksUp5Times() override {
        if (!_ward) _ward = SpawnEffect(SkillTreeEffect(SkillTreeType::Defense), Position() - Vec2(0, 0.15f), 0.75f);

        const float step = Data().increaseXHpRegenRateWhenBeingHitStacksUp5TimesValue;
        const EffectPtr held = Tower().Effects()->FindEffect(EffectType::Heal, Data().towerCode);
        _regeneration = held && held->IsValid() ? std::min(_regeneration + step, kMostRegenerationStacks * step) : step;
        if (held && step > 0) held->As<Heal>()->Value = _regeneration;  // a refresh alone would keep the old amount
        Tower().TakeEffect(MakeEffect<Heal>(kRegenerationSeconds, _regeneration, Data().towerCode));
    }

private:
    void OnRetired() override {
        ClearListObjectVfx();
        ReleaseEffect(_ward);
    }

    void DoAttack(float damage) override {
        PlayAttack(true, [this, damage] {
            // The target may be gone by the time the clip releases the shot. Then nothing is
            // fired, no sound plays and the growth does not count a hit.
            if (!_target) return;
            PlaySfx(Data().sfxAttack);
            if (const BrekEnemyController* pest = _target.Pest()) {
                Spit(kAtPest, PreparedOrRolledCritical(damage), _growth.HitPest(Tower(), *pest));
                return;
            }
            // The hit is counted even when isRemovingAllBuff is set. In that case the growth is
            // merely held back from this shot by passing 1.
            const float growth = _growth.HitBoss(Tower());
            if (!Data().isRemovingAllBuff) GrowingDamage::ShowIcon(Tower());
            Spit(kAtBoss, PreparedCritical(damage), Data().isRemovingAllBuff ? 1 : growth);
        });
    }

    // A growth of 1 means no increase and is sent as 0. Otherwise the increase is the whole
    // product: a damagePoint of 10 and a growth of 1.5 give 15.
    void Spit(const Muzzle& muzzle, RolledDamage rolled, float growth) {
        FireRolled(muzzle, rolled,
                   {.force = kShotSpeed,
                    .isDestroy = true,
                    .timeDelay = LingerSeconds(),
                    .destroyBulletWithDistance = true,
                    .damageIncrease = growth == 1 ? 0 : Data().damagePoint * growth});
    }

    void LightFire() {
        // A fire that still burns is put out first. Otherwise its end timer would go on running
        // and cut the new fire short.
        ClearListObjectVfx();
        // With a range of 4 the centre lies 2.25 ahead and the box reaches 2 either way, so the
        // fire burns from 0.25 to 4.25 ahead of the tower.
        _fireCenter = Position() + Vec2(Data().attackRange / 2 + 0.25f, 0);
        const Vec2 ground = _fireCenter - Vec2(0, kPatchDrop);
        if (auto* ember = Load(kAtGround, {})) ember->Get<BrekDragonFlyProjectileController>()->DropOn(ground);
        for (const float offset : kPatchOffsets)
            _patches.emplace_back(SpawnEffect("UltimateDragonFly", ground + Vec2(offset, 0), 1));
        PlaySfx(Data().sfxUltimate);

        // Starting with a full counter lets the next ApplyDPS deal damage too, on top of the hit
        // dealt here at once.
        _sinceTick = 1 / kFireTicksASecond;
        CheckDamage();
        // One last hit lands before the flames are cleared.
        _fireEnd = After(Data().increaseDurationWhenUsingPowerUpMedicine ? kLongFireSeconds : kFireSeconds, [this] {
            CheckDamage();
            ClearListObjectVfx();
        });
    }

    void ApplyDPS() override {
        // The list of patches doubles as the sign that a fire burns. A frame in which no time
        // passes deals nothing.
        if (_patches.empty() || engine::DeltaTime() == 0) return;
        _sinceTick += engine::DeltaTime();
        if (_sinceTick < 1 / kFireTicksASecond) return;
        // The remainder is dropped, so ticks fall on whole frames: with frames of 0.04 seconds the
        // counter reaches 0.12 on the third, and the fire ticks every 0.12 seconds. A long frame
        // still gives a single tick.
        _sinceTick = 0;
        CheckDamage();
    }

    void CheckDamage() const {
        const Vec2 halfExtents{Data().attackRange / 2, 0.25f};
        // Each tick deals a tenth of the damage per second, so this divisor and the tick interval
        // must change together.
        for (BrekEnemyController* pest : PestsInBox(_fireCenter, halfExtents))
            pest->TakeDamage(BrekUtils::GetDpsFromTower(Data(), pest) / kFireTicksASecond);
        const auto bosses = engine::OverlapBox(_fireCenter, halfExtents, BossLayer());
        // Only the first collider found is looked at, so a boss with several in the fire is hit
        // once a tick.
        if (BossAdapter* boss = bosses.empty() ? nullptr : BossOf(bosses.front()))
            boss->TakeDamage(BrekUtils::GetDpsFromTowerToBoss(Data(), boss) / kFireTicksASecond, false, false);
    }

    void ClearListObjectVfx() {
        // Stopped along with the visuals, so that no late callback deals damage after the fire is
        // cleared or the tower has retired.
        _fireEnd.Stop();
        for (Ref<Node>& patch : _patches) ReleaseEffect(patch);
        _patches.clear();
    }

    Victim _target;
    GrowingDamage _growth;
    // The heal amount last given. It keeps its value after the heal lapses, and is then
    // overwritten rather than added to.
    float _regeneration = 0;
    Ref<Node> _ward;  // the look of its defence skill
    std::vector<Ref<Node>> _patches;
    Vec2 _fireCenter{};
    // Seconds since the last tick, counted only while patches are burning.
    float _sinceTick = 0;
    engine::Job _fireEnd;
};

REGISTER_COMPONENT(BrekDragonFlyProjectileController);
REGISTER_TOWER_KIND(DragonFly, BrekDragonFlyController);

}  // namespace game
