// The one face that towers and damage formulas see of anything on a boss's side: the boss itself, a pillar or a
// shield. It passes hits and effects on to whichever of those its node carries.
#pragma once

#include <memory>

#include "battle/core/logic/feedback/combat_popups.h"
#include "core/units/boss.h"
#include "engine/scene/component.h"

namespace game {

class CharacterEffect;

// What stands behind an adapter. The defaults are those of a pillar or a shield.
class BossSideTarget {
public:
    virtual void TakeDamage(float damage) = 0;
    virtual bool IsAlive() const = 0;
    virtual bool IsBossEntity() const { return false; }
    virtual void TakeEffect(std::shared_ptr<CharacterEffect> /*effect*/) {}
    virtual BossAttributes::ArmorTypes GetBossArmorType() const { return BossAttributes::ArmorTypes::Pure; }
    virtual float GetBossDefensePoint() const { return 0; }

protected:
    ~BossSideTarget() = default;
};

class BossAdapter : public engine::Component {
public:
    FIELDS(_target, moreDamageModifier);

    float moreDamageModifier = 0;  // the fraction by which towers' hits are raised

    void OnEnable() override;

    void TakeDamage(float damage);
    void TakeDamage(float damage, bool isRangeAttack, bool isCritical);  // a tower's hit
    void TakeEffect(std::shared_ptr<CharacterEffect> effect);
    bool IsAlive() const { return _target->IsAlive(); }
    bool IsDead() const { return !IsAlive(); }
    bool HasBossEntity() const { return _target && _target->IsBossEntity(); }

    BossAttributes::ArmorTypes GetBossArmorType() const;
    float GetBossDefensePoint() const;
    BossAttributes::MovingBase GetMovingBase() const { return BossAttributes::MovingBase::Ground; }
    void SetMoreDamageTakePercent(float value) { moreDamageModifier = value; }
    void ShowDamageNumberVFXCritical(float damage);

private:
    Ref<BossSideTarget> _target;
    CombatPopupRateLimiter _popupRateLimiter;
};

}  // namespace game
