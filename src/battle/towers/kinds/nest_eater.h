// The towers that are put on a nest, eat it and leave. They neither attack nor have an ultimate: whenever something
// touches one, it looks for its nest, the one that `NestDietOf` gives for its kind.
#pragma once

#include "battle/towers/tower_attack_controller.h"
#include "engine/physics/collider.h"

namespace game {

class NestEater : public BrekTowerAttackController, public engine::TriggerListener {
public:
    struct Diet {
        EnemyTypeAnimationEspecial brood;  // one of these that hatches from the nest during the meal is eaten too
        float chewSpeed;
    };

    void DoAttackSkill(float /*damage*/, BrekEnemyController* /*enemy*/) final {}
    void DoAttackBossSkill(float /*damage*/, BossAdapter* /*boss*/) final {}
    void DoUltimate(const ColliderRefs& /*enemies*/, float /*damageEnemy*/, float /*damageBoss*/) final {}
    void OnTriggerEnter(engine::Collider& other) final;

protected:
    explicit NestEater(const Diet& diet) : _diet(diet) {}

    virtual void OnNoNest(bool seesNothing);  // by default it leaves when it sees nothing at all, and else waits
    virtual void OnMealBegun() {}

private:
    void OnUpdate() final;
    EnemyTypeAnimationEspecial Nest() const;
    void ConsumingObstacle(BrekEnemyController& nest);
    void SuppressBrood(const std::vector<BrekEnemyController*>& inRange);
    void Chew();

    Diet _diet;
    bool _isConsumingObstacle = false;
    bool _hasEatenBrood = false;
};

}  // namespace game
