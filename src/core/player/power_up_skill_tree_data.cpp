/*
 * Works out how far each branch of a power-up's skill tree has been filled, what the next point
 * costs and whether the player's flower covers it. Each tree stores the answer as its own badge,
 * and the collection folds these into one badge for the whole menu. Both are stored values: a
 * change of balance or of owned points shows only after the matching
 * UpdateValueUpgradePowerUpSkillTree has run again.
 */
#include "core/player/power_up_skill_tree_data.h"

#include "core/player/data_manager.h"
#include "core/player/power_up_data.h"
#include "core/units/unit_config_manager.h"

namespace game {

// The totals must agree: three branches of kPointsPerBranch make kPointsPerTree.
constexpr int kPointsPerBranch = 3;
constexpr int kPointsPerTree = 9;
constexpr int kLevelsPerPoint = 2;

int BrekPowerUpSkillTreeInfo::GetLowestSkillTreeLevel(UpgradePowerUpType branch) const {
    using enum UpgradePowerUpType;
    const std::vector<int>& owned = branch == ATTACK    ? currentAttack
                                    : branch == DEFENSE ? currentDefense
                                                        : currentSupport;
    // A list with a single entry counts as no points, just as an empty one does.
    if (owned.size() < 2) return 0;
    // Walks up while neighbouring levels are at most two apart, then turns the level reached into
    // points, rounding up. Levels 0, 2, 4 stop at 4 and give 2 points; levels 0, 2, 6 stop at 2,
    // before the gap, and give 1.
    size_t last = 0;
    while (last + 1 < owned.size() && owned[last + 1] - owned[last] <= kLevelsPerPoint) ++last;
    return base::CeilToInt(static_cast<double>(owned[last]) / kLevelsPerPoint);
}

std::optional<int> BrekPowerUpSkillTreeInfo::CheapestNextPoint() const {
    using enum UpgradePowerUpType;
    std::optional<int> cheapest;
    bool isComplete = true;
    for (const auto& [branch, points] : {std::pair(ATTACK, &attack), {DEFENSE, &defense}, {SUPPORT, &support}}) {
        const int owned = GetLowestSkillTreeLevel(branch);
        isComplete &= owned == kPointsPerBranch;
        // The number of points owned is also the index of the next one, since points are listed
        // from 0: with one owned, the price is read from entry 1.
        const size_t next = std::min(owned, kPointsPerBranch - 1);
        // A branch whose point list is too short, or whose point carries no price, adds nothing to
        // the minimum.
        if (next >= points->size() || !(*points)[next].priceUpgrade) continue;
        const int price = (*points)[next].priceUpgrade->flower;
        cheapest = std::min(cheapest.value_or(price), price);
    }
    // Empty when all three branches are complete, and also when no branch offered a price.
    return isComplete ? std::nullopt : cheapest;
}

bool BrekPowerUpSkillTreeInfo::CanAffordNextPoint() const {
    const BrekDataManager* player = BrekDataManager::Instance();
    // Without a data manager, or for a power-up that the player has no record of, the answer is
    // no.
    const auto owned = player ? player->GetPowerUpData()->GetPowerUpInfoByCode(powerupCode) : nullptr;
    if (!owned || owned->totalSkillTree >= kPointsPerTree) return false;
    const std::optional<int> price = CheapestNextPoint();
    const int flower = player->GetUserData()->Flower();
    // The balance must be above 0 as well, so a price of 0 does not light the badge for a player
    // without flower.
    return price && flower > 0 && flower >= *price;
}

void BrekPowerUpSkillTreeInfo::UpdateValueUpgradePowerUpSkillTree() {
    _isEnoughtResourceToUpgradePowerUp = CanAffordNextPoint();
}

void BrekPowerUpSkillTreeData::Update(std::shared_ptr<BrekPowerUpSkillTreeInfo> info) {
    if (info) DictData[info->powerupCode] = info;
}

void BrekPowerUpSkillTreeData::Update(const PowerUpSkillTreeList& infoes) {
    for (const auto& info : infoes) {
        Update(info);
        // The record is stored first and then judged; the collection's own badge is not touched
        // here.
        if (info) info->UpdateValueUpgradePowerUpSkillTree();
    }
}

std::shared_ptr<BrekPowerUpSkillTreeInfo> BrekPowerUpSkillTreeData::GetSkillTreeInfoByCode(
    std::string_view code) const {
    const auto found = DictData.find(code);
    return found == DictData.end() ? nullptr : found->second;
}

bool BrekPowerUpSkillTreeData::HasUnlockedNode(const std::vector<int>& nodeIds) {
    return std::ranges::any_of(nodeIds, [](int node) { return node >= 1; });
}

bool BrekPowerUpSkillTreeData::HasAnyUpgradedPowerUpSkillTree() const {
    for (const auto& [code, tree] : DictData) {
        // Points in the tree of a power-up that is still locked do not count as an upgrade.
        if (!BrekPowerUpOwnership::IsUnlocked(code)) continue;
        if (HasUnlockedNode(tree->currentAttack) || HasUnlockedNode(tree->currentDefense) ||
            HasUnlockedNode(tree->currentSupport))
            return true;
    }
    return false;
}

void BrekPowerUpSkillTreeData::UpdateValueUpgradePowerUpSkillTree() {
    if (DictData.empty()) return;
    // Cleared first because the loop only ever adds to it; each tree is recomputed before its
    // badge is read.
    _isEnoughtResourceToUpgradeSkillTreeOfOnePowerUp = false;
    for (const auto& [code, tree] : DictData) {
        tree->UpdateValueUpgradePowerUpSkillTree();
        _isEnoughtResourceToUpgradeSkillTreeOfOnePowerUp |= tree->IsEnoughtResourceToUpgradePowerUpSkillTree();
    }
}

}  // namespace game
