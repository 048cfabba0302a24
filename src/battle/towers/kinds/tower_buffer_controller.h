// The base of the support towers, which deal no damage. Once a second one looks for something to act on and, if there
// is, plays its Buff clip; the kind acts on that clip's event, and likewise on the event of its Ultimate clip.
#pragma once

#include "battle/core/map/tower_registry.h"
#include "battle/enemies/logic/character_effect.h"
#include "battle/towers/tower_attack_controller.h"
#include "battle/towers/tower_vfx.h"

namespace game {

class BrekTowerBufferController : public BrekTowerAttackController {
public:
    static constexpr float CHECK_IDLE_INTERVAL = 1;

    void DoAttackSkill(float damage, BrekEnemyController* enemy) override;
    void DoAttackBossSkill(float damage, BossAdapter* boss) override;
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override;

protected:
    static constexpr float kEightSquaresRadius = 1.2f;

    virtual bool HasTargets() const = 0;
    virtual void PerformBuff() = 0;
    virtual void PerformUltimate() = 0;  // once for each ultimate

    TowerRefs FourNeighbours() const;
    TowerRefs TowersInRadius(float radius, bool includeSelf) const;
    static TowerRefs AllTowers();

    bool _looksWhileBuffing = false;  // most wait for their clip to end
    EffectGate _buffSoundGate{1.5f};

private:
    void OnStart() final;
    void OnUpdate() final;
    void OnRetired() final;
    void CheckIdleAnimation();
    void OnClipEvent(std::string_view name);
    void OnClipCompleted(std::string_view name);
    void Play(Clip clip);

    Clip currentAnimationState = Clip::Idle;
    float _sinceLook = 0;
    bool _hasPerformedUltimate = false;
};

}  // namespace game
