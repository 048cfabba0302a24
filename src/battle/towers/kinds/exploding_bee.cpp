// The exploding bee, a bomb that goes off when a pest comes near or when it is killed armed. An ultimate widens the
// blast. A boss sets it off unhurt.
#include "base/log.h"
#include "battle/towers/kinds/trap.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"
#include "core/audio/haptic_feedback_controller.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

constexpr float kFuseSeconds = 1.75f;
constexpr float kDudSeconds = 2.5f;  // by then it is gone, explosion or not
constexpr float kUltimateWidening = 1;
// Real seconds.
constexpr float kBlastSeconds = 1.5f;
constexpr float kVanishSeconds = 0.15f;

}  // namespace

class BrekExplodingBeeController final : public Trap {
public:
    void DoAttackSkill(float damage, BrekEnemyController* enemy) override {
        Trap::DoAttackSkill(damage, enemy);
        DoExplosiveMyself();
    }

    void DoAttackBossSkill(float /*damage*/, BossAdapter* /*boss*/) override {
        if (_fuse) return;
        PlayAttack(false, [this] {
            SpawnEffectById(Data().explosionPrefabID, Position(), 0.6f, kBlastSeconds);
            After(kVanishSeconds, [this] { UseUp(); });
        });
    }

    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        Trap::DoUltimate(enemies, damageEnemy, damageBoss);
        ChargeAreaAttack();
    }

    void DoExplosiveMyself() override {
        After(
            kDudSeconds,
            [this] {
                ShowDeath();
                UseUp();
            },
            engine::Clock::Game);
        if (_fuse || Animation().currentAnimationName == base::EnumName(Clip::Attack)) return;
        if (!base::Guarded("BrekExplodingBeeController/DoAttack", [this] { LightFuse(); })) Tower().RecycleToPool();
    }

    void PlayVFXDead() override { ShowDeath(); }

    // Armed, it glows, and stands in the pests' way.
    std::optional<Clip> ArmedClip() const override { return Clip::Ready; }
    bool GoesOffWhenKilled() const override { return true; }

private:
    void LightFuse() {
        const float side = Data().attackRangeAoe + (IsCharged() ? kUltimateWidening : 0);
        PlayAttack(false, {});
        _fuse = After(kFuseSeconds, [this, side] { Explode(side); }, engine::Clock::Game);
    }

    // Armour is no help against it.
    void Explode(float side) {
        HapticFeedbackController::Instance()->PlayMediumVibration();
        PlaySfx(Data().sfxAttack);
        SpawnEffectById(Data().explosionPrefabID, Position(), side * 0.25f, kBlastSeconds);
        for (BrekEnemyController* pest : PestsAround(Position(), side / 2)) Crush(*pest, Data().damagePoint);
        UseUp();
    }

    engine::Job _fuse;
};

REGISTER_TOWER_KIND(ExplodingBee, BrekExplodingBeeController);

}  // namespace game
