/*
 * Turns a set of currency amounts into reward lines, added after whatever the caller's list
 * already holds.
 */
#include "core/player/reward_list.h"

namespace game {

void CurrencyAmounts::AppendRewardLines(std::vector<RewardListMission>& lines) const {
    const RewardListMission all[] = {{RewardList::CURRENCY_FLOWER, flower},
                                     {RewardList::CURRENCY_NECTAR, nectar},
                                     {RewardList::CURRENCY_GENES, genes},
                                     {RewardList::CURRENCY_AMBER, amber},
                                     {RewardList::CURRENCY_ENERGY, energy}};
    for (const RewardListMission& line : all) {
        // With flower 5, energy 2 and the rest 0, two lines are added; a negative amount would get
        // one too.
        if (line.amount != 0) lines.push_back(line);
    }
}

}  // namespace game
