// The stag beetle, a sturdy fighter. Its ultimate strikes everything in range and raises a shield, during which the
// medicine's skill softens its wounds and the pests that hit it hurt themselves.
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/kinds/melee_fighter.h"
#include "battle/towers/skills/tower_skill_tree_abilities.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"

namespace game {

namespace {

constexpr float kLongerShieldSeconds = 2;
// The result is cut to a whole number: a hit of 10 returns 2, and a hit of 3 or less returns 0.
constexpr float kReturnedShare = 0.25f;  // of a pest's hit, while the shield is up

}  // namespace

class BrekStagBeetleController final : public MeleeFighter {
public:
    void SetSkillTreeVFX() override {
        _hornEffect = SkillTreeEffect(SkillTreeType::Attack);
        // The last entry that fits wins, so the entries must stand in rising order of level for
        // the best one to be chosen. With levels 1, 3 and 5 and a skill level of 4, the effect of
        // level 3 is kept. If none fits, _blockEffect stays as it was.
        for (const TowerSkillTreeVFXConfig& effect : Data().skillTreeVFX.VFXConfigs) {
            if (effect.type == SkillTreeType::Defense && effect.skillTreeLevel <= SkillLevel(effect.type))
                _blockEffect = effect.vfxPrefab;
        }
    }

    void AddChanceToBlockDame() override {
        // The effect's name is read when a block happens, so a later SetSkillTreeVFX is picked up
        // without registering again.
        Skills().AddChanceToBlockDame([this] { SpawnEffect(_blockEffect, Position() + Vec2(0.1f, 0.15f), 1.5f); });
    }

    // The shield softens a boss's hits too, unlike the guard of the stacking tanks.
    int SoftenHit(int damage, bool /*isFromBoss*/) const override {
        return _durationUltimate > 0 ? LessMedicineShare(damage) : damage;
    }

    void AnswerHit(BrekEnemyController& pest) override {
        // The share is taken from what the pest deals to this tower, before SoftenHit has its say.
        if (_durationUltimate > 0)
            pest.TakeDamage(std::trunc(static_cast<float>(pest.GetDamageToTower(&Tower())) * kReturnedShare));
    }

private:
    void OnBlow(const Victim& target, float damage) override {
        const RolledDamage blow = PreparedOrRolledCritical(damage);
        if (!target) return;
        const bool isBoss = target.Boss() != nullptr;
        // No roll is made here: with the skill, every blow at a boss brings the stun, and it comes
        // before the damage.
        if (isBoss && Data().addToStunOnHit)
            target.TakeEffect(MakeEffect<Stun>(Data().addChanceToStunEnemyForXSWhenAttackingTimeValue));

        // With the skill the blow runs along the lane, and each victim there has its own damage
        // but shares the one critical. Without it only a pest is gored. A boss takes its direct
        // hit below in both cases, without the effects that Gore spawns.
        if (Data().cleverAttackOnHit) {
            for (const auto& [victim, cleave] : BlowsAlongTheLane(blow.isCritical)) Gore(victim, cleave);
        } else if (!isBoss) {
            Gore(target, blow);
        }
        if (isBoss) target.TakeMeleeHit(blow.damage, blow.isCritical);
    }

    void Gore(const Victim& target, RolledDamage blow) const {
        if (!target) return;
        SpawnEffect("StagBeetleMeleeAttack", target.Position(), 0.5f);
        SpawnEffect(_hornEffect, target.Position() - Vec2(0, 0.5f), 0.35f);
        target.TakeMeleeHit(blow.damage, blow.isCritical);
    }

    void OnUltimateBegun() override {
        // _shieldSeconds keeps the full length for the effect that OnUltimateShield spawns, while
        // _durationUltimate is what SoftenHit and AnswerHit test. An ultimateTime of 6 gives 6
        // seconds, or 8 with the skill.
        _shieldSeconds = Data().ultimateTime +
                         (Data().increase2SMedicineDurationWhenUsingPowerUpMedicine ? kLongerShieldSeconds : 0);
        _durationUltimate = _shieldSeconds;
        Tower().BuffIcons()->AddRefreshBuffIcon(EffectType::IncreaseDefense, _shieldSeconds, false, true);
        PlaySfx(Data().sfxUltimate);
    }

    void OnUltimateShield() override {
        SpawnEffectById(Data().reflectPrefabID, Position() + Vec2(0, 0.25f), 0.25f, _shieldSeconds);
    }

    void OnUltimateStrike(const Victims& victims) override {
        PlaySfx(Data().sfxUltimateImpact);
        for (const Victim& victim : victims) victim.TakeMeleeHit(victim.UltimateDamageFrom(Data()));
    }

    std::string _hornEffect;
    std::string _blockEffect;
    float _shieldSeconds = 0;
};

REGISTER_TOWER_KIND(StagBeetle, BrekStagBeetleController);

}  // namespace game
