// The braconid wasps: whatever they sting to death bursts and hurts all around it. Their ultimate stings everything in
// range five times.
#include "battle/core/damage_formulas.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/kinds/growing_damage.h"
#include "battle/towers/kinds/melee_fighter.h"
#include "battle/towers/skills/tower_skill_tree_abilities.h"
#include "battle/towers/tower_vfx.h"

namespace game {

namespace {

constexpr int kGrandLookLevel = 5;  // of a skill branch
// Four waits between five stings, 1.4 seconds from first to last.
constexpr float kStingWaits[] = {0.2f, 0.2f, 0.2f, 0.8f};
// Derived from the waits, so that the shares still add up to the full damage if a wait is added.
constexpr float kStings = std::size(kStingWaits) + 1;
constexpr float kDetonationFactor = 2;
constexpr float kDetonationHalfSide = 0.5f;

}  // namespace

class BrekBraconidWaspsController final : public MeleeFighter {
private:
    void OnBlow(const Victim& target, float damage) override {
        if (SkillLevel(SkillTreeType::Attack) >= kGrandLookLevel)
            SpawnEffect("BraconidWaspMeleeAttack", Position(), target.Boss() ? 0.3f : 0.6f);
        // The swing is shown even when its target is gone. What follows needs one.
        if (!target) return;
        ShowHit(target);
        const RolledDamage sting = PreparedCritical(damage);
        // Growth multiplies the damage after the critical roll, so the two bonuses compound.
        target.TakeMeleeHit(sting.damage * Growth(target), sting.isCritical);
        // Tested after the hit, so that the blow that kills is the one that sets off the burst.
        if (target.IsDead()) Detonate(target.Position());
    }

    float Growth(const Victim& target) {
        if (target.Pest()) return _growth.HitPest(Tower(), *target.Pest());
        // Without the skill a boss hit is not counted and the factor stays at 1.
        return Data().increaseDamageOnEveryHitOnTheSameEnemy ? _growth.HitBoss(Tower()) : 1;
    }

    // Those that die of it do not burst in their turn.
    void Detonate(Vec2 place) const {
        const BrekTower& data = Data();
        PlaySfx(data.sfxAttack);
        SpawnEffectById(data.explosionPrefabID, place, 0.25f, 1);
        // Added to the half side as it stands, not as a percentage: 0.25 makes it 0.75.
        const float widening = data.addDetonationAreaKillAnEnemyForDefaultAbility
                                   ? data.addDetonationAreaKillAnEnemyForDefaultAbilityValue
                                   : 0;
        const float bonus = data.addMoreOnDetonationDamageForDefaultAbility
                                ? data.addMoreOnDetonationDamageForDefaultAbilityPercent / 100
                                : 0;
        // With 10 damage points and a bonus of 25 percent this is 10 * (2 + 0.25) = 22.5.
        const float attack = data.damagePoint * (kDetonationFactor + bonus);
        for (const Victim& victim : VictimsAround(place, kDetonationHalfSide + widening)) {
            // Skips the one that has just burst, along with others already dead in the area.
            if (victim.IsDead()) continue;
            // For a pest the raised attack goes through the damage formula. For a boss the tower's
            // usual damage is doubled and the bonus plays no part.
            victim.TakeDamage(victim.Pest() ? BrekUtils::GetDamageFromTowerToEnemy(attack, data, victim.Pest())
                                            : kDetonationFactor * victim.DamageFrom(data));
        }
    }

    void OnUltimateStrike(const Victims& victims) override {
        if (SkillLevel(SkillTreeType::Support) >= kGrandLookLevel)
            SpawnEffect("BraconidWaspMeleeUltimate", Position(), 0.6f);
        PlaySfx(Data().sfxUltimate);
        for (const Victim& victim : victims) {
            // The share is fixed when the strike begins: 50 damage makes five stings of 10.
            Flurry(kStingWaits,
                   [victim, sting = victim.UltimateDamageFrom(Data()) / kStings] { victim.TakeDamage(sting); });
            PlaySfx(Data().sfxUltimateImpact);
            if (victim.Pest() && victim.IsDead()) Detonate(victim.Position());
        }
    }

    void OnUltimateEnded() override { Skills().RestoreDamagePoint(); }

    // Lives as long as the tower's controller, since growth builds on earlier blows.
    GrowingDamage _growth;
};

REGISTER_TOWER_KIND(BraconidWasps, BrekBraconidWaspsController);

}  // namespace game
