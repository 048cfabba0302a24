// The Matabele ant nurse, which heals a little at a time, five times for each of its buffs.
#include "battle/towers/kinds/healer.h"
#include "battle/towers/tower_controller.h"

namespace game {

namespace {

constexpr int kHeals = 5;
constexpr float kInterval = 0.5f;

}  // namespace

class BrekMatabeleAntNurseController final : public Healer {
private:
    void PerformBuff() override {
        DoAction(kHeals, kInterval, [this] { Tend(GetTargetTowers()); });
    }

    void PerformUltimate() override {
        DoAction(kHeals + base::TruncateToInt(ExtraUltimateSeconds()), kInterval, [this] { Tend(AllTowers()); });
    }

    void Tend(const TowerRefs& towers) const {
        for (const auto& tower : towers) {
            if (tower->IsAlive() && !tower->Data()->isRemovingAllBuff)
                GiveHeal(*tower, Data().flatHealPerAction + Data().increaseFlatHealPerActionValue);
        }
    }
};

REGISTER_TOWER_KIND(MatabeleAntNurse, BrekMatabeleAntNurseController);

}  // namespace game
