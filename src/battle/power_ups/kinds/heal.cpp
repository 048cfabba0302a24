// Heal: gives the nearest tower back half of its health, and for a while only bosses can hurt it.
#include "battle/power_ups/power_up_controller.h"
#include "battle/towers/tower_controller.h"
#include "core/units/unit_config_manager.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"

namespace game {

class BrekPowerUpHeal : public BrekPowerUpController {
    static constexpr float kHealPercent = 50;  // of the kind's configured health; the attack skills add to it

    void OverlapCollisions() override { Scan(kSingleTargetReach); }
    void UsePowerUpItem(engine::Collider* /*other*/) override {}

    void ScanAndUseItem() override {
        OverlapCollisions();
        if (!IsOnGrid()) return;
        const engine::Collider* nearest = NearestHit();
        if (!nearest) return ShowRefusal("USE_ONLY_TOWER");
        auto* tower = nearest->Get<BrekTowerController>();
        if (!tower || !TakeUse()) return;

        tower->PlusHpHealtBar(AmountFor(*tower->Data()));
        tower->TakeEffect(MakeEffect<HealAndImmortal>(DataForReference().GetCurrentDuration()));
        PlaySound();
        OnUsage.Raise();
    }

    float AmountFor(const BrekTower& tower) const {
        const auto config = BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(tower.towerCode);
        const float fullHp = config ? config->hp : 0;
        const float amount = (DataForReference().TotalIncreaseAttack + kHealPercent) * fullHp / 100;
        return std::max(0.0f, std::min(amount, fullHp - tower.hp));
    }
};

REGISTER_COMPONENT(BrekPowerUpHeal);

}  // namespace game
