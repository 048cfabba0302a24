/*
 * Maps a level to an ordered list of tower codes and compares that list with the codes the caller
 * has. ResolveIndices splits the required codes into found positions and missing codes, and the
 * ownership checks build on it. One level is handled apart, because there a whole family of codes
 * satisfies the requirement.
 */
#include "core/tutorials/logic/tutorial_required_towers.h"

#include <algorithm>

namespace game {

bool TutorialTowerTargetSelector::IsMilkweedFamily(std::string_view towerCode) {
    return towerCode == TowerMilkweed || towerCode == "TOWER_MILKWEED_X2" || towerCode == "TOWER_WHITE_MILKWEED" ||
           towerCode == "TOWER_PURPLE_MILKWEED";
}

int TutorialTowerTargetSelector::FirstMilkweedIndex(std::span<const std::string> orderedTowerCodes) {
    const auto found = std::ranges::find_if(orderedTowerCodes, IsMilkweedFamily);
    return found == orderedTowerCodes.end() ? -1 : static_cast<int>(found - orderedTowerCodes.begin());
}

namespace TutorialRequiredTowers {
namespace {

constexpr int kLastBasicLevel = 7;
constexpr int kNestLevel = 11;

}  // namespace

// Takes a prefix of one ordered list: level 3 gives the first three codes, while levels 5 to 7
// give all five. Level 11 also gives all five, with a different last one.
std::vector<std::string> RequiredCodesForLevel(int level) {
    // Each of the first levels adds one tower.
    std::vector<std::string> codes = {TowerCaterpillar, TutorialTowerTargetSelector::TowerMilkweed, "TOWER_SHIELD_BUG",
                                      "TOWER_MANTIS",
                                      level == kNestLevel ? "TOWER_PHORID_FLY" : "TOWER_CLICKER_BEETLE"};
    // Must come before the resize: a negative level converted to an unsigned size would select the
    // whole list.
    if (level != 1 && !IsPreselectLevel(level)) return {};
    codes.resize(std::min<std::size_t>(level, codes.size()));
    return codes;
}

bool IsPreselectLevel(int level) {
    return (level > 1 && level <= kLastBasicLevel) || level == kNestLevel;
}

Resolved ResolveIndices(int level, std::span<const std::string> orderedTowerCodes) {
    Resolved resolved;
    for (const std::string& code : RequiredCodesForLevel(level)) {
        if (const int index = IndexOfCode(orderedTowerCodes, code); index >= 0) {
            resolved.indices.push_back(index);
        } else {
            resolved.missingCodes.push_back(code);
        }
    }
    return resolved;
}

std::vector<std::string> MissingCodes(int level, std::span<const std::string> ownedCodes) {
    // RequiredCodesForLevel gives nothing for the family level, so without its own branch it would
    // count as fully owned.
    if (level != MilkweedFamilyLevel) return ResolveIndices(level, ownedCodes).missingCodes;
    if (TutorialTowerTargetSelector::FirstMilkweedIndex(ownedCodes) >= 0) return {};
    // A placeholder stands in for the code, since no single tower is the missing one.
    return {AnyMilkweedFamilyPlaceholder};
}

bool OwnsAllRequired(int level, std::span<const std::string> ownedCodes) {
    return MissingCodes(level, ownedCodes).empty();
}

int IndexOfCode(std::span<const std::string> orderedTowerCodes, std::string_view towerCode) {
    const auto found = std::ranges::find(orderedTowerCodes, towerCode);
    // An empty code counts as absent even if the list holds an empty entry.
    if (towerCode.empty() || found == orderedTowerCodes.end()) return -1;
    return static_cast<int>(found - orderedTowerCodes.begin());
}

std::vector<int> MoveCodeToFront(std::span<const std::string> orderedCodes, std::string_view code) {
    const int first = IndexOfCode(orderedCodes, code);
    std::vector<int> order;
    for (int index = 0; index < std::ssize(orderedCodes); ++index) {
        // For the third of three codes the result is 2, 0, 1. An absent code makes first -1, which
        // matches no index, so the order stays as it was. Only the first of duplicate codes moves.
        order.insert(index == first ? order.begin() : order.end(), index);
    }
    return order;
}

}  // namespace TutorialRequiredTowers

}  // namespace game
