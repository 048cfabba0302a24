// The pill bug, a tank. It curls up when it is hit, the medicine's skill softens every wound, and it may stun the
// biter. In its ultimate it hardens and rolls down its lane and off the screen, stunning and hitting whatever it
// touches in every frame, and then turns up on its cell again.
#include <map>
#include <optional>

#include "base/random.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_attack_controller.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"
#include "battle/towers/unit/tower_status_effects.h"
#include "core/units/logic/tower_stat_rules.h"
#include "engine/tween/tweens.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

constexpr float kDefenseShare = 0.3f;
constexpr int kDefenseIconIndex = 7;
constexpr float kRollEndX = 12;
constexpr float kHurry = 0.67f;  // the share of their usual time that the roll and its clips are reckoned to take
constexpr float kSecondsACell = kHurry * 5 / 12;
constexpr float kClipSpeed = 1.4f;
constexpr float kSoundAt = 0.35f;  // of the opening clip
constexpr float kBallRadius = 0.35f;
constexpr float kUnrollSeconds = 0.5f;  // real time

}  // namespace

class BrekPillbugController final : public BrekTowerAttackController {
public:
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        BrekTowerAttackController::DoUltimate(enemies, damageEnemy, damageBoss);
        _roll.Kill();
        _unroll.Stop();
        if (!_home) _home = Position();

        const float rollSeconds = std::max(kRollEndX - Position().x, 0.0f) * kSecondsACell;
        const float opening = ClipSeconds(Clip::Ultimate_Begin);
        Harden(Data().increaseStunDurationWhenUsingPowerUpMedicineValue +
               kHurry * (ClipSeconds(Clip::Appear) + opening) + Data().ultimateTime + rollSeconds);
        After(kSoundAt * opening, [this] { PlaySfx(Data().sfxUltimate); });
        Animation().SetAnimation(
            Clip::Ultimate_Begin, false, [this, rollSeconds] { Roll(rollSeconds); }, {}, {}, {}, kClipSpeed);
    }

    int SoftenHit(int damage, bool /*isFromBoss*/) const override { return LessMedicineShare(damage); }

    // It curls up at the first hit and stays curled; it does not relax by itself.
    void Brace() override {
        const bool isCurled = Tower().IsDefense();
        Tower().SetDefense(true);
        if (isCurled) {
            Animation().SetAnimation(Clip::Attack_Loop, true);
        } else {
            Animation().SetAnimationSequence(Clip::Attack_Begin, Clip::Attack_Loop, true);
        }
    }

    void AnswerHit(BrekEnemyController& pest) override {
        if (pest.IsMeleeAttacker()) MayStun(pest);
    }

private:
    void MayStun(BrekEnemyController& pest) const {
        const float chance = BrekMeleeStunProc::ResolveChancePercent(BrekMeleeStunProc::PillBugBaseChancePercent,
                                                                     Data().addChanceToStunMeleeAttackerPercent);
        if (chance <= base::Random().Float(0, 100)) return;
        const float seconds = BrekMeleeStunProc::ResolveStunDurationSeconds(
            BrekMeleeStunProc::DefaultStunDurationSeconds, Data().increaseDefaultStunDurationValue);
        pest.TakeEffect(MakeEffect<Stun>(seconds));
        pest.SetMoreDamageTakePercent(Data().enemyTakeMoreDamageDuringStunDurationPercent);
        pest.After(seconds, [&pest] { pest.SetMoreDamageTakePercent(0); });
    }

    void Harden(float seconds) {
        const float bonus = Data().defensePoint * kDefenseShare;
        Tower().Status().LendDefense(bonus);
        Tower().BuffIcons()->AddRefreshBuffIcon(EffectType::IncreaseDefense, seconds, false, true);
        _hardening = After(seconds, [this, bonus] {
            Tower().BuffIcons()->RemoveIndependenceBuffIcon(EffectType::IncreaseDefense, kDefenseIconIndex);
            Tower().Status().LendDefense(-bonus);
        });
    }

    void Roll(float seconds) {
        Animation().SetAnimation(Clip::Ultimate_Loop, true);
        _roll =
            engine::TweenMoveX(GetNode(), kRollEndX, seconds).SetEase(engine::Ease::OutSine).OnComplete(this, [this] {
                ComeBack();
            });
    }

    void ComeBack() {
        GetNode()->SetPosition(*std::exchange(_home, std::nullopt));
        Animation().SetAnimation(Clip::Appear, false, {}, {}, {}, {}, kClipSpeed);
        _unroll = After(kUnrollSeconds, [this] {
            EndUltimate();
            if (_hardening)
                Tower().BuffIcons()->AddIndependenceBuffIcon(EffectType::IncreaseDefense, kDefenseIconIndex, false,
                                                             true);
        });
    }

    void UpdateUltimate() override {
        if (!_isUltimate || engine::DeltaTime() == 0) return;
        for (const Victim& victim : VictimsInCircle(Position(), kBallRadius)) {
            if (!victim) continue;
            victim.TakeEffect(MakeEffect<Stun>(Data().ultimateTime));
            if (victim.Pest()) Expose(*victim.Pest());
            if (_hitEffectGate.TryPass()) SpawnEffect("MeleeAttack", victim.Position(), 0.5f);
            const RolledDamage hit = GetDamageWithCriticalHitChance(victim.DamageFrom(Data()));
            victim.TakeMeleeHit(hit.damage, hit.isCritical);
        }
    }

    // The pest takes more damage until its stun is over. That call is the pest's own, as the pill bug may die first.
    void Expose(BrekEnemyController& pest) {
        pest.SetMoreDamageTakePercent(Data().enemyTakeMoreDamageDuringStunDurationPercent);
        engine::Job& recovery = _recoveries[pest.GetNode()->Id()];
        recovery.Stop();
        recovery = engine::DelayedCall(&pest, Data().ultimateTime, [exposed = KnownEnemy(&pest)] {
            if (exposed) exposed->SetMoreDamageTakePercent(0);
        });
    }

    std::optional<Vec2> _home;  // while it is away
    engine::Tween _roll;
    engine::Job _unroll;
    engine::Job _hardening;
    std::map<std::uint64_t, engine::Job> _recoveries;  // by the pest's node
    EffectGate _hitEffectGate;
};

REGISTER_TOWER_KIND(PillBug, BrekPillbugController);

}  // namespace game
