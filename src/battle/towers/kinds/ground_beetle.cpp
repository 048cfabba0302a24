// The ground beetle, which strikes with one fist and then the other; a pest that the first blow kills bursts. Its
// ultimate is five quick blows on everything in range.
#include "base/random.h"
#include "battle/bosses/boss_adapter.h"
#include "battle/core/damage_formulas.h"
#include "battle/core/pool.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/kinds/melee_fighter.h"
#include "battle/towers/tower_vfx.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

constexpr int kSpikedLevel = 6;           // of its attack branch
constexpr float kSecondFistDelay = 0.2f;  // real seconds
constexpr float kArmorLossSeconds = 5;
constexpr int kPoisonSeconds = 4;
constexpr float kBossPoisonTick = 0.1f;
constexpr float kPushForce = 0.5f;
constexpr float kDetonationFactor = 2;
constexpr float kUltimateReach = 0.5f;
constexpr float kBlowWaits[] = {0.2f, 0.2f, 0.2f, 0.2f};
// Four waits separate five blows. It is a float so that it can divide the damage directly: 100
// becomes five blows of 20.
constexpr float kBlows = std::size(kBlowWaits) + 1;

}  // namespace

class BrekGroundBeetleController final : public MeleeFighter {
public:
    void AnswerHit(BrekEnemyController& pest) override { SlowTheFirstHitter(pest); }

    void SetSkillTreeVFX() override {
        Animation().skeletonComponent->SetSkin(SkillLevel(SkillTreeType::Attack) == kSpikedLevel ? "Attack_SkillTree"
                                                                                                 : "Normal");
    }

private:
    void OnBlow(const Victim& target, float damage) override {
        // An empty victim is turned away before the gate, so it shows no swing and uses up no
        // pass.
        if (!target) return;
        if (_swingEffectGate.TryPass()) SpawnEffect("GroundBeetleMeleeAttack", Position() + Vec2(1.5f, 0.5f), 0.75f);
        if (target.Pest()) {
            Pummel(*target.Pest(), PreparedOrRolledCritical(damage));
        } else {
            // A boss takes the damage as given: no critical roll, and a single blow instead of two
            // halves.
            Pummel(*target.Boss(), damage);
        }
    }

    void Pummel(BrekEnemyController& pest, RolledDamage blow) {
        // The critical hit is settled once and both fists share it: a blow of 60 lands as 30 and
        // 30. The closure holds its own copies of victim and blow, because the second fist falls
        // after this method has returned and its references can no longer be relied on.
        const auto fist = [target = Victim(&pest), blow] { target.TakeMeleeHit(blow.damage / 2, blow.isCritical); };
        fist();
        After(kSecondFistDelay, fist);
        // Pests lose whole points of armour, so 2.7 counts as 2, while a boss is given the
        // unrounded value.
        if (Data().getHitEnemyReduceArmor > 0)
            pest.SetReduceArmorWhenHit(base::TruncateToInt(Data().getHitEnemyReduceArmor), kArmorLossSeconds);
        if (RollPushBack()) pest.GetPushBack(kPushForce);
        // This is checked once, straight after the first fist, so a pest that dies to the delayed
        // second one does not burst. Poison can follow either way, since it passes over the dead.
        if (pest.Data()->hp <= 0) Detonate(pest.Position());
        Poison(pest);
    }

    void Pummel(BossAdapter& boss, float damage) const {
        const BrekTower& data = Data();
        boss.TakeDamage(damage);
        if (data.getHitEnemyReduceArmor > 0)
            boss.TakeEffect(
                MakeEffect<DecreaseDefenseFlat>(kArmorLossSeconds, data.getHitEnemyReduceArmor, data.towerCode));
        // The skill's value is per second and the effect works in ticks, hence the scaling: 10 per
        // second becomes 1 for each tick of 0.1 seconds, for four seconds. Unlike on pests, the
        // value does not grow with the number of hits.
        if (const float poison = data.dealPoisonDamagePerSecondSameEnemyEveryHitValue; poison > 0)
            boss.TakeEffect(MakeEffect<DamageOverTime>(float{kPoisonSeconds}, poison * kBossPoisonTick, kBossPoisonTick,
                                                       data.towerCode));
    }

    bool RollPushBack() const {
        const auto* skill =
            Data().GetSkillTreeDefenseConfig(TowerSkillTreeAbilityDefense::AddChanceToPushBackEnemyWhenAttacking);
        // The order matters: the skill is tested for null before it is read, and no random number
        // is drawn unless the skill is there and unlocked. A roll equal to the percentage counts
        // as a success.
        return Data().addChanceToPushBackEnemyWhenAttacking && skill && skill->isUnlocked &&
               static_cast<float>(base::Random().Int(0, 101)) <= skill->percent;
    }

    // The burst hurts its victims through TakeDamage and not through Pummel, so a pest killed by
    // it does not come back here to burst in turn.
    void Detonate(Vec2 place) const {
        const BrekTower& data = Data();
        PlaySfx(data.sfxAttack);
        SpawnEffectById(data.explosionPrefabID, place, 0.25f, 1.5f);
        const float attack = data.damagePoint + data.addAoeDamageOnDetonatedEnemyValue;
        for (const Victim& victim : VictimsAround(place)) {
            // The pest that has just burst may still be found in the area, so the dead are passed
            // over.
            if (victim.IsDead()) continue;
            // The detonation bonus is part of the attack handed to the pest formula; for a boss
            // the damage comes from the tower's data without it. Either result is then doubled, so
            // 45 lands as 90.
            const float plain = victim.Pest() ? BrekUtils::GetDamageFromTowerToEnemy(attack, data, victim.Pest())
                                              : victim.DamageFrom(data);
            victim.TakeDamage(kDetonationFactor * plain);
        }
    }

    // Every hit on the same pest makes it stronger.
    void Poison(BrekEnemyController& pest) {
        const float step = Data().dealPoisonDamagePerSecondSameEnemyEveryHitValue;
        // Leaving here also leaves the hit uncounted, so the tally grows just on living pests and
        // while the skill has a value.
        if (step <= 0 || pest.IsDead()) return;
        // CountHit gives the hits before this one, filed under the pest's node name, so one is
        // added for the present hit. With a step of 5 the first hit poisons for 5 per second and
        // the third for 15.
        const int hits = CountHit(listEnemyHitted, pest.GetNode()->Name()) + 1;
        pest.TakePoisonDamePerSecond(step * static_cast<float>(hits), kPoisonSeconds);
        if (const std::string fumes = SkillTreeEffect(SkillTreeType::Attack); !fumes.empty())
            pest.SetVFXGroundBeetle(
                BrekPool::Instance()->SpawnAsChild(fumes, pest.Position(), 0, pest.GetNode(), 0.5f));
    }

    void OnUltimateBegun() override {
        ExtendRangeForUltimate(kUltimateReach);
        PlaySfx(Data().sfxUltimate);
    }

    void OnUltimateStrike(const Victims& victims) override {
        SpawnEffect("GroundBeetleMeleeUltimate", Position() + Vec2(1.5f, 0), 0.75f);
        for (const Victim& victim : victims) {
            if (victim.Pest() && Data().pushBackEnemyWhenUsingUltimate) victim.Pest()->GetPushBack(kPushForce);
            // Pests all take the one figure kept for the tower's own target, while a boss has its
            // damage worked out from the tower's data.
            const float damage = victim.Pest() ? _ultimateDamageToOwnTarget : victim.UltimateDamageFrom(Data());
            // Victim and damage are captured by value because the later blows land after this loop
            // has finished.
            Flurry(kBlowWaits, [victim, damage] { victim.TakeDamage(damage / kBlows); });
            PlaySfx(Data().sfxUltimateImpact);
        }
    }

    EffectGate _swingEffectGate;
};

REGISTER_TOWER_KIND(GroundBeetle, BrekGroundBeetleController);

}  // namespace game
