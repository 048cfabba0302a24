// A simple boss that needs no state machine: it glides in, summons up to three pests once, and every five seconds
// flies to the lane of a random tower and shoots at it. It tells nobody of its death, and no level uses it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/units/asset.h"
#include "core/units/boss.h"
#include "engine/scene/component.h"

namespace engine {
class Rig;
class Tween;
}  // namespace engine

namespace game {

class BrekBossProjectileController;
class BrekDynamicAnimation;
struct BrekEnemy;

class BrekBossController : public engine::Component {
public:
    FIELDS(_animation, _auraEffect, _projectileController, _data, _enemiesData, _hitEffect);

    void Start() override;
    void Update() override;

    void TakeDamage(int damage, bool isRangeAttack);
    void BossHitEffect(Vec2 position) const;
    bool IsDead() const { return _dataForCalculator->hp <= 0; }
    bool IsRangeTower() const { return _data->attributes.attackType == BossAttributes::AttackTypes::Range; }
    float GetBossDefensePoint() const { return static_cast<float>(_data->defensePoint); }
    BossAttributes::ArmorTypes GetBossArmorType() const { return _data->attributes.armorType; }
    int GetDamagePercentOfArmorType(BrekBoss::Armor armor) const { return _data->GetDamagePercentOfArmorType(armor); }

    void SetIdleAnimation();
    void SetMovingAnimation();
    void SetAttackAnimation();
    void SetDeadAnimation();

private:
    void Glide(const engine::Tween& tween, Action onArrived);
    void SetAuraEffect(bool active);
    void PlayHere(const std::string& clip) const;
    engine::Routine DoSummonEnemy();
    void RandomAttackTower();
    engine::Routine BossDead();

    Ref<BrekDynamicAnimation> _animation;
    Ref<engine::Rig> _auraEffect;  // shown while it attacks
    Ref<BrekBossProjectileController> _projectileController;
    Asset<BrekBoss> _data;
    std::vector<Asset<BrekEnemy>> _enemiesData;
    std::string _hitEffect;

    std::shared_ptr<BrekBoss> _dataForCalculator;
    bool _isDying = false;
};

}  // namespace game
