// The leaf mimic, a trap that is never used up: it whirls at whatever walks over it. Its ultimate doubles its attack.
#include "battle/towers/kinds/trap.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"
#include "battle/towers/unit/tower_status_effects.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

constexpr float kWhirlHalfSide = 0.5f;
constexpr float kWhirlSeconds = 1;  // real time
constexpr float kUltimatePercent = 100;

}  // namespace

class BrekLeafMimicController final : public Trap {
public:
    void DoAttackSkill(float damage, BrekEnemyController* enemy) override {
        Trap::DoAttackSkill(damage, enemy);
        if (!enemy) return;
        PlaySfx(Data().sfxAttack);
        HurtAllAround(kWhirlHalfSide, false);
        Animation().SetAnimation(Clip::TORNADO_IDLE, false);
        _settling.Stop();
        _settling = After(kWhirlSeconds, [this] { PlayIdle(); });
    }

    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        Trap::DoUltimate(enemies, damageEnemy, damageBoss);
        Tower().TakeEffect(MakeEffect<IncreaseAttackByPercent>(Data().ultimateTime + ExtraUltimateSeconds(),
                                                               kUltimatePercent, Data().towerCode));
        _isUltimate = false;
    }

    void PlayVFXDead() override { ShowDeath(); }

    // A mark of its cool-down hangs over it until it is armed.
    void ShowArming() override {
        Ref<Node>& mark = Tower().Status().leafMimicCooldown;
        if (Tower().IsAlive() && !mark) mark = SpawnEffect("CoolDown", Position() + Vec2(0.5f), 0.15f);
    }
    void ShowArmed() override { ReleaseEffect(Tower().Status().leafMimicCooldown); }

private:
    engine::Job _settling;
};

REGISTER_TOWER_KIND(LeafMimic, BrekLeafMimicController);

}  // namespace game
