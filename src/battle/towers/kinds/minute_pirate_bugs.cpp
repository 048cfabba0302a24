// The minute pirate bugs, which heal by a fifth of what they deal and, with a skill, sometimes hit their whole range.
#include "battle/towers/kinds/life_stealer.h"
#include "battle/towers/tower_vfx.h"

namespace game {

namespace {

constexpr float kStealPercent = 20;
constexpr int kGrandSwingLevel = 6;  // of its attack branch
constexpr int kSlashLevel = 5;       // of its defence branch

}  // namespace

class BrekMinutePirateBugsController final : public LifeStealer {
public:
    void SetSkillTreeVFX() override {
        LifeStealer::SetSkillTreeVFX();
        if (SkillLevel(SkillTreeType::Attack) == kGrandSwingLevel) _attackClip = Clip::Attack_SkillTree;
    }

private:
    float StealPercent() const override { return kStealPercent + Data().stealPercentHpOnDamageValue; }

    void OnBlow(const Victim& target, float damage) override {
        const bool isBoss = target.Boss() != nullptr;
        if (!isBoss && SkillLevel(SkillTreeType::Defense) >= kSlashLevel)
            SpawnEffect("MinutePirateBugMeleeAttack", Position() + Vec2(1, 0), 1.25f);

        const RolledDamage blow = PreparedCritical(damage);
        const bool sweeps = Data().addChanceToDealAoeAttack != 0;
        if (sweeps) BiteAlongTheLane(blow.isCritical);
        if (isBoss || !sweeps) Bite(target, blow);
    }
};

REGISTER_TOWER_KIND(MinutePirateBugs, BrekMinutePirateBugsController);

}  // namespace game
