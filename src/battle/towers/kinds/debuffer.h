// The support towers that weaken the pests ahead of them in their lane, and in their ultimate every pest on the map.
// Nests are spared, and of a boss's side only the boss itself is weakened.
#pragma once

#include "battle/towers/kinds/tower_buffer_controller.h"

namespace game {

class Debuffer : public BrekTowerBufferController {
protected:
    using Colliders = std::vector<engine::Collider*>;

    virtual EffectPtr MakeDebuff(float extraSeconds) const = 0;
    virtual Colliders BossesInReach() const { return Ahead(BossLayer()); }
    bool HasTargets() const override;  // a nest will do

    Colliders Ahead(engine::LayerMask layers) const;
    std::vector<BrekEnemyController*> PestsAhead() const;

private:
    void PerformBuff() final;
    void PerformUltimate() final;
    void Weaken(const std::vector<BrekEnemyController*>& pests, const Colliders& bosses, float extraSeconds) const;
};

}  // namespace game
