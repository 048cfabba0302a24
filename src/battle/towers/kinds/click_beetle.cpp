// The click beetle, a mine: it kills the first pest that steps on it and is gone. After an ultimate it kills everything
// around it instead. A boss sets it off unhurt.
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/kinds/trap.h"
#include "battle/towers/tower_vfx.h"
#include "core/audio/haptic_feedback_controller.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

constexpr float kDamage = 9999;
constexpr float kClipSpeed = 0.8f;
constexpr Vec2 kToTheGround{0, -0.5f};

}  // namespace

class BrekClickBeetleController final : public Trap {
public:
    // A null enemy still goes through the base class but does not set the mine off.
    void DoAttackSkill(float damage, BrekEnemyController* enemy) override {
        Trap::DoAttackSkill(damage, enemy);
        if (enemy) Spring(enemy);
    }

    void DoAttackBossSkill(float damage, BossAdapter* boss) override {
        Trap::DoAttackBossSkill(damage, boss);
        Spring(boss);
    }

    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        Trap::DoUltimate(enemies, damageEnemy, damageBoss);
        ChargeAreaAttack();
    }

private:
    // The delays come from ClipSeconds and are not divided by kClipSpeed: a length of 1 second
    // puts the blast at 0.5 and the removal at 1. The target is copied into the callback because
    // it is needed after this call returns.
    void Spring(const Victim& target) {
        const float seconds = ClipSeconds(Clip::Attack);
        PlaySfx(Data().sfxAttack);
        HapticFeedbackController::Instance()->PlayMediumVibration();
        Animation().SetAnimation(Clip::Attack, false, {}, {}, {}, {}, kClipSpeed);
        After(seconds / 2, [this, target] { Explode(target); });
        After(seconds, [this] { UseUp(); });
    }

    // The charge is read at the blast, so an ultimate cast after the mine was sprung but before it
    // bursts still counts. When charged, the pest that sprang it dies only if PestsAround finds
    // it.
    void Explode(const Victim& target) const {
        ShowBlast(Position());
        if (IsCharged()) {
            for (BrekEnemyController* pest : PestsAround(Position())) Kill(*pest);
            return;
        }
        PlaySfx(Data().sfxAttack);
        if (target.Pest()) Kill(*target.Pest());
        // A boss gets a second blast drawn at its own place and no damage.
        if (target.Boss()) ShowBlast(target.Position());
    }

    // The effect is placed first, while the pest's position can still be read.
    void Kill(BrekEnemyController& pest) const {
        SpawnEffectById(Data().explosionPrefabID, pest.Position(), 0.25f, 1.5f);
        Crush(pest, kDamage);
    }

    static void ShowBlast(Vec2 place) { SpawnEffect("UltimateClickBeetle", place + kToTheGround, 0.5f); }
};

REGISTER_TOWER_KIND(ClickBeetle, BrekClickBeetleController);

}  // namespace game
