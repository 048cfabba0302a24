/*
 * Holds the weighted table of brew rewards and draws from it. Get and GetAmount look up a row by
 * name, while Pick walks the rows in table order. The rows are constants, so the pointers,
 * references and spans handed out stay valid for the whole run.
 */
#include "offline/logic/alchemy_reward_catalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace game::AlchemyRewardCatalog {
namespace {

// Each row gives name, weight, least and greatest amount. GetAmount returns the least, which
// equals the greatest in these rows.
constexpr Entry kRewards[] = {
    {Genes, 33, 30, 30},
    {AnyPowerup, 34, 3, 3},
    {TowerBooster, 33, 1, 1},
};

}  // namespace

std::string Entry::ToString() const {
    return fmt::format("AlchemyRewardCatalog.Entry(PropertyName={}, Min={}, Max={}, Chance={})", PropertyName,
                       MinAmount, MaxAmount, Chance);
}

std::span<const Entry> GetActiveEntries() {
    return kRewards;
}

int Count() {
    return std::size(kRewards);
}

const Entry* Get(std::string_view propertyName) {
    const Entry* entry = std::ranges::find(kRewards, propertyName, &Entry::PropertyName);
    return entry == std::end(kRewards) ? nullptr : entry;
}

int GetAmount(std::string_view propertyName) {
    const Entry* entry = Get(propertyName);
    return entry ? entry->MinAmount : -1;
}

const Entry& Pick(float draw, bool withPowerups) {
    std::vector<const Entry*> offered;
    int totalWeight = 0;
    for (const Entry& entry : kRewards) {
        if (entry.PropertyName == AnyPowerup && !withPowerups) continue;
        offered.push_back(&entry);
        totalWeight += entry.Chance;
    }
    // The draw is scaled to the weights on offer, so leaving out power-ups shares their weight
    // among the rest. A draw of 0.5 gives 50 of 100 and lands on power-ups, as 33 falls short and
    // 67 does not; without them it gives 33 of 66 and lands on genes.
    const float threshold = draw * static_cast<float>(totalWeight);
    double weightSoFar = 0;
    for (const Entry* entry : offered) {
        weightSoFar += entry->Chance;
        if (weightSoFar >= threshold) return *entry;
    }
    // Reached when the draw is above 1.
    return *offered.back();
}

}  // namespace game::AlchemyRewardCatalog
