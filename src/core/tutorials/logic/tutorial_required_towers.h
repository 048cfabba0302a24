// The towers that the first levels' tutorials teach, and where they are in a list of tower codes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

namespace TutorialTowerTargetSelector {

inline constexpr char TowerMilkweed[] = "TOWER_MILKWEED";

bool IsMilkweedFamily(std::string_view towerCode);
int FirstMilkweedIndex(std::span<const std::string> orderedTowerCodes);  // -1 for none

}  // namespace TutorialTowerTargetSelector

namespace TutorialRequiredTowers {

inline constexpr char TowerCaterpillar[] = "TOWER_CATERPILLAR";
inline constexpr int MilkweedFamilyLevel = 30;  // any milkweed will do there
inline constexpr char AnyMilkweedFamilyPlaceholder[] = "<any milkweed-family tower>";

struct Resolved {
    std::vector<int> indices;  // in the order in which the towers are required
    std::vector<std::string> missingCodes;
};

std::vector<std::string> RequiredCodesForLevel(int level);
bool IsPreselectLevel(int level);  // its towers are equipped for the player
Resolved ResolveIndices(int level, std::span<const std::string> orderedTowerCodes);
std::vector<std::string> MissingCodes(int level, std::span<const std::string> ownedCodes);
bool OwnsAllRequired(int level, std::span<const std::string> ownedCodes);
int IndexOfCode(std::span<const std::string> orderedTowerCodes, std::string_view towerCode);  // -1 when absent
// The list's indices, with that of the code first.
std::vector<int> MoveCodeToFront(std::span<const std::string> orderedCodes, std::string_view code);

}  // namespace TutorialRequiredTowers

}  // namespace game
