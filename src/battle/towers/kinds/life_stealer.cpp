/*
 * Lets a tower heal itself from the damage it deals. An ordinary bite heals at once by a
 * percentage of the blow, while the ultimate adds up its damage to pests in _drained and pays out
 * a share when it ends. The ultimate's steps depend on their order: the beginning sets the range,
 * the strike resets and fills the sum, and the end puts the range back and spends the sum.
 */
#include "battle/towers/kinds/life_stealer.h"

#include "base/log.h"
#include "battle/core/pollen_drops.h"
#include "battle/towers/skills/tower_skill_tree_abilities.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"

namespace game {

namespace {

constexpr float kStealSeconds = 1.25f;
constexpr float kHealEffectSeconds = 1.5f;
constexpr float kRange = 0.9f;
constexpr float kLongRange = 2.9f;
constexpr float kUltimateRange = 2;
constexpr float kDrainShare = 0.2f;
constexpr float kDrainHealSeconds = 1.5f;

}  // namespace

// It is listed under defence, but earned on the attack branch.
void LifeStealer::SetSkillTreeVFX() {
    _healEffect = SkillTreeEffect(SkillTreeType::Defense, SkillLevel(SkillTreeType::Attack));
}

void LifeStealer::Bite(const Victim& target, RolledDamage blow) {
    if (!target) return;
    ShowHit(target);
    // The theft is reckoned from the blow, not from the health the target really loses: at 15
    // percent a blow of 40 gives 6.
    Steal(StealPercent() * blow.damage / 100, {}, 0.25f, target.Pest() != nullptr);
    if (target.Pest()) StealMore(blow.damage);
    target.TakeMeleeHit(blow.damage, blow.isCritical);
    // This must follow the hit, because it asks whether the target is dead.
    DropPollenIfKilled(target);
}

void LifeStealer::BiteAlongTheLane(bool isCritical) {
    for (const auto& [target, blow] : BlowsAlongTheLane(isCritical)) Bite(target, blow);
}

void LifeStealer::Steal(float amount, std::string_view source, float effectScale, bool showsSkillEffect) const {
    const int health = base::RoundHalfEven(amount);
    // The amount is rounded to a whole number with halves going to the even side, so 0.5 becomes 0
    // and is dropped, while 1.5 becomes 2. A tower at full health steals nothing.
    if (health < 1 || Data().isRemovingAllBuff || !IsHurt()) return;
    Tower().TakeEffect(MakeEffect<Heal>(kStealSeconds, static_cast<float>(health), source));
    ShowHeal(effectScale, showsSkillEffect);
}

bool LifeStealer::IsHurt() const {
    return Data().hp < Tower().HpDefault;
}

void LifeStealer::ShowHeal(float effectScale, bool showsSkillEffect) const {
    SpawnEffectById(Data().vfxPasiveID, Position(), effectScale, kHealEffectSeconds);
    if (showsSkillEffect) SpawnEffect(_healEffect, Position() - Vec2(0, 0.15f), 0.75f);
}

void LifeStealer::DropPollenIfKilled(const Victim& target) const {
    if (!Data().addChanceToSpawnAPollenWhenKilledAnEnemy || !target.IsDead()) return;
    // The drop is guarded so that a failure in it does not break off the attack.
    base::Guarded(TypeName() + "/AttackEnemy", [this] { BrekUtils::InstantiatePollen(GetNode()); });
}

// ---- The ultimate ----

void LifeStealer::OnUltimateBegun() {
    Data().attackRange = kUltimateRange;
}

void LifeStealer::OnUltimateStrike(const Victims& victims) {
    _drained = 0;
    PlaySfx(Data().sfxUltimate);
    for (const Victim& victim : victims) {
        const float damage = victim.UltimateDamageFrom(Data());
        if (victim.Pest()) {
            // Damage to a boss is dealt but not added, so it brings no healing at the end.
            _drained += damage;
            BeforeDrain(*victim.Pest());
        }
        victim.TakeDamage(damage);
        PlaySfx(Data().sfxUltimateImpact);
        if (victim.Pest()) DropPollenIfKilled(victim);
    }
}

void LifeStealer::OnUltimateEnded() {
    Skills().RestoreDamagePoint();
    // The ultimate overwrote the range without saving it, so it is worked out afresh from the
    // skill.
    Data().attackRange = Data().increase2SquaresOfAttackRange ? kLongRange : kRange;
    if (_drained <= 0) return;
    // The sum is emptied as it is read, so it cannot be paid out twice. A drain of 200 heals 40.
    // The check for being hurt below governs the visual effect alone, not the heal.
    Tower().TakeEffect(MakeEffect<Heal>(kDrainHealSeconds, std::exchange(_drained, 0) * kDrainShare, kUltimateSource));
    if (IsHurt()) ShowHeal(0.25f, true);
}

}  // namespace game
