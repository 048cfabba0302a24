// The pupa, a tank that heals a little while nothing hits it. Its ultimate spins a cocoon in which it heals more, and
// slows the pests that hit it, while it goes on taking hits as usual; trained, it poisons every pest that hits it.
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_attack_controller.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"
#include "battle/towers/unit/tower_combat_ui.h"
#include "battle/towers/unit/tower_status_effects.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

constexpr float kCocoonSeconds = 7.5f;
constexpr float kLongCocoonSeconds = 9.5f;
constexpr float kHealInterval = 0.5f;
constexpr float kFlinchSeconds = 3;  // after the last hit
constexpr float kRestHealSeconds = 1.2f;
constexpr float kCocoonSlowSeconds = 7.5f;
constexpr float kCocoonSlow = 0.3f;
constexpr float kPoisonSeconds = 3;
constexpr float kPoisonStepsASecond = 10;

}  // namespace

class BrekPupaController final : public BrekTowerAttackController {
public:
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        if (Tower().IsDeadExactly()) return;
        BrekTowerAttackController::DoUltimate(enemies, damageEnemy, damageBoss);
        PlaySfx(Data().sfxUltimate);
        ShedCocoon();
        Tower().Status().UltimatePupa = SpawnEffect("UltimatePupa", Position(), 1);
        _durationUltimate = Data().increaseDurationWhenUsingPowerUpMedicine ? kLongCocoonSeconds : kCocoonSeconds;
        After(_durationUltimate, [this] { ShedCocoon(); });
        Tower().BuffIcons()->AddRefreshBuffIcon(EffectType::Heal, _durationUltimate, false, true);
        EndUltimate();
    }

    void AnswerHit(BrekEnemyController& pest) override {
        if (_durationUltimate > 0) {
            SlowAttacksOf(pest, kCocoonSlowSeconds,
                          Data().reduceEnemyAttackSpeedMeleePercent +
                              Data().reduceEnemyAttackSpeedMeleeWhenUsingPowerUpPercent + kCocoonSlow);
        }
        if (!Data().isActivePoisonMelee) return;
        pest.BuffIcons()->AddRefreshBuffIcon(EffectType::Poison, kPoisonSeconds);
        pest.TakeEffect(MakeEffect<DamageOverTime>(
            kPoisonSeconds, Data().poisonPerSecondDamageValue / kPoisonStepsASecond, 1 / kPoisonStepsASecond));
    }

    // A hundredth of its health a second, once it has not been hit for a while.
    void OnLogicTick(float deltaTime) override {
        if (Tower().CombatUi().WasHitLately() || Data().hp >= Tower().HpDefault || Data().isRemovingAllBuff) return;
        _sinceRestHeal += deltaTime;
        if (_sinceRestHeal < 1) return;
        _sinceRestHeal = 0;
        const auto amount = static_cast<float>(base::RoundHalfEven(Tower().HpDefault / 100));
        Tower().TakeEffect(MakeEffect<Heal>(kRestHealSeconds, amount, Data().towerCode));
    }

    void ApplySpecialTakeDameVFX() override {
        SpawnEffect(SkillTreeEffect(SkillTreeType::Attack), Position(), 0.65f);
        if (!Tower().IsDefense()) {
            Tower().SetDefense(true);
            Animation().SetAnimation(Clip::Impact, true);
        }
        _calm.Stop();
        _calm = After(kFlinchSeconds, [this] { Relax(); }, engine::Clock::Game);
    }

private:
    bool HasGentleUltimate() const override { return true; }

    void UpdateDurationUltimate() override {
        BrekTowerAttackController::UpdateDurationUltimate();
        if (_durationUltimate <= 0) return;
        _sinceHeal += engine::DeltaTime();
        if (_sinceHeal < kHealInterval) return;
        _sinceHeal = 0;
        if (!Data().isRemovingAllBuff)
            Tower().PlusHpHealtBar(static_cast<float>(base::RoundHalfEven(Tower().HpDefault / 100)));
    }

    void ShedCocoon() const { ReleaseEffect(Tower().Status().UltimatePupa); }

    void Relax() {
        if (Animation().currentAnimationName == base::EnumName(Clip::Impact)) PlayIdle();
        Tower().SetDefense(false);
    }

    float _sinceHeal = kHealInterval;  // so that the first comes at once
    float _sinceRestHeal = 0;
    engine::Job _calm;
};

REGISTER_TOWER_KIND(Pupa, BrekPupaController);

}  // namespace game
