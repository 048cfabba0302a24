// The close fighters that heal themselves by a share of the damage they deal. Their ultimate drains everything in
// range, and heals them as it ends.
#pragma once

#include <string_view>

#include "battle/towers/kinds/melee_fighter.h"

namespace game {

class LifeStealer : public MeleeFighter {
public:
    void SetSkillTreeVFX() override;

protected:
    virtual float StealPercent() const = 0;
    virtual void StealMore(float /*damage*/) {}  // from a pest, after its usual share
    virtual void BeforeDrain(BrekEnemyController& /*pest*/) {}

    void Bite(const Victim& target, RolledDamage blow);
    void BiteAlongTheLane(bool isCritical);
    // Heals it by the rounded amount, if it is hurt and may be buffed.
    void Steal(float amount, std::string_view source, float effectScale, bool showsSkillEffect = true) const;

    void OnUltimateBegun() override;
    void OnUltimateStrike(const Victims& victims) override;
    void OnUltimateEnded() override;

private:
    bool IsHurt() const;
    void ShowHeal(float effectScale, bool showsSkillEffect) const;
    void DropPollenIfKilled(const Victim& target) const;

    std::string _healEffect;
    float _drained = 0;  // by the running ultimate
};

}  // namespace game
