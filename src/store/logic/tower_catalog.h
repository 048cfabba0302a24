// What the offline game knows of each tower without asking the back end: whether it is owned or rented, how far it
// can be trained and which level unlocks it. Codes are matched exactly; one that is not listed gets the defaults.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::TowerCatalog {

inline constexpr const char* TypeNormal = "NORMAL";
inline constexpr const char* TypeRent = "RENT";
inline constexpr const char* PredatorPlantCode = "PREDATOR_PLANT";

inline constexpr const char* DefaultType = TypeNormal;
inline constexpr int DefaultMaxLevel = 18;
inline constexpr int DefaultMaxSkillTreeLevel = 6;
inline constexpr int DefaultUserLevelUnlock = -1;  // never by level
inline constexpr const char* DefaultBoostableStats = "ATTACK,DEFENSE,SUPPORT";

struct Entry {
    std::string_view Code;
    std::string_view Name;
    std::string_view Type = DefaultType;
    int UserLevelUnlock = DefaultUserLevelUnlock;
    int MaxSkillTreeLevel = DefaultMaxSkillTreeLevel;         // of each stat
    std::string_view BoostableStats = DefaultBoostableStats;  // empty for a tower that cannot be boosted
    int MaxLevel = DefaultMaxLevel;
};

std::span<const Entry> Entries();
std::vector<std::string> AllTowerCodes();
bool Contains(std::string_view code);

std::string GetName(std::string_view code);
std::string GetType(std::string_view code);
bool IsRentTower(std::string_view code);
int GetMaxLevel(std::string_view code);
int GetMaxSkillTreeLevel(std::string_view code);
int GetUserLevelUnlock(std::string_view code);
bool CanUnlockByLevel(std::string_view code, int currentUserLevel);
std::string GetBoostableStats(std::string_view code);

}  // namespace game::TowerCatalog
