// The bee nurse, which heals by a share of the patient's kind's health.
#include <cmath>

#include "battle/towers/kinds/healer.h"
#include "battle/towers/tower_controller.h"
#include "core/units/unit_config_manager.h"

namespace game {

namespace {

constexpr float kHealPercent = 3;
constexpr int kUltimateHeals = 4;
constexpr float kUltimateInterval = 0.5f;

}  // namespace

class BrekBeeNurseController final : public Healer {
private:
    void PerformBuff() override { Tend(GetTargetTowers()); }

    void PerformUltimate() override {
        // Extra time is rounded up to whole heals: 1.2 extra seconds give 4 + 2 = 6 heals, half a
        // second apart.
        DoAction(kUltimateHeals + static_cast<int>(std::ceil(ExtraUltimateSeconds())), kUltimateInterval,
                 [this] { Tend(AllTowers()); });
    }

    void Tend(const TowerRefs& towers) const {
        const float percent = kHealPercent + Data().increasePercentHealPerActionValue;
        for (const auto& tower : towers) {
            const auto kind = BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(tower->Data()->towerCode);
            // The share is of the health configured for the patient's kind, with the cached health
            // as a fallback. At 200 health and a bonus of 1, a heal is 200 * 4 / 100 = 8.
            GiveHeal(*tower, (kind ? kind->hp : tower->Data()->cachedHP) * percent / 100);
        }
    }
};

REGISTER_TOWER_KIND(BeeNurse, BrekBeeNurseController);

}  // namespace game
