// The daily missions and achievements of the offline game: what advances each, its target and its reward.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::MissionCatalog {

inline constexpr std::string_view KindDaily = "DAILY";
inline constexpr std::string_view KindAchievement = "ACHIEVEMENT";

// What the player did, as the services report it.
namespace ActionCode {

inline constexpr std::string_view LEVEL_COMPLETION = "LEVEL_COMPLETION";
inline constexpr std::string_view MINI_GAME_COMPLETION = "MINI_GAME_COMPLETION";
inline constexpr std::string_view BUY_POWERUP = "BUY_POWERUP";
inline constexpr std::string_view START_ALCHEMY = "START_ALCHEMY";
inline constexpr std::string_view UPGRADE_TOWER = "UPGRADE_TOWER";
inline constexpr std::string_view END_LEVEL_WITH_USE_BOOSTED_TOWER = "END_LEVEL_WITH_USE_BOOSTED_TOWER";
inline constexpr std::string_view ENERGY_USAGE = "ENERGY_USAGE";
inline constexpr std::string_view FINSH_ALL_DAILY_MISSION = "FINSH_ALL_DAILY_MISSION";  // as the back end spells it
inline constexpr std::string_view UNBLOCKED_TOWER_SLOT = "UNBLOCKED_TOWER_SLOT";
inline constexpr std::string_view UNBLOCKED_ALCHEMIC_SLOT = "UNBLOCKED_ALCHEMIC_SLOT";
inline constexpr std::string_view FINISH_MINI_GAME = "FINISH_MINI_GAME";
inline constexpr std::string_view SUM_NECTAR_STINGFALL = "SUM_NECTAR_STINGFALL";
inline constexpr std::string_view SUM_GENES_HOOPGRUB = "SUM_GENES_HOOPGRUB";
inline constexpr std::string_view SUM_AMBER_CYCLOPUFF = "SUM_AMBER_CYCLOPUFF";
inline constexpr std::string_view CLAIM_300_NECTAR_STINGFALL_ONE_TIME = "CLAIM_300_NECTAR_STINGFALL_ONE_TIME";
inline constexpr std::string_view CLAIM_20_GENES_HOOPGRUB_ONE_TIME = "CLAIM_20_GENES_HOOPGRUB_ONE_TIME";
inline constexpr std::string_view CLAIM_3_AMBER_CYCLOPUFF_ONE_TIME = "CLAIM_3_AMBER_CYCLOPUFF_ONE_TIME";

// The families of codes that end in a number, as in "REACHES_LEVEL_5".
std::string ReachesLevel(int level);
std::string TowerReachesLevel(int level);
std::string TowerTotalSkill(int total);
std::string PowerupTotalSkill(int total);

}  // namespace ActionCode

struct Reward {
    int Flower = 0;
    int Nectar = 0;
    int Genes = 0;
    int Amber = 0;
    int Energy = 0;
    std::string_view TowerCode;
};

struct Row : Reward {
    int MissionId = 0;
    int Group = 0;
    int OrderInGroup = 0;
    std::string_view MissionType;
    std::string ActionCode;
    int Quantity = 0;  // the target
    std::string Title;
    std::string_view ActionTodo;  // where the screen's "go" button leads

    std::string ToString() const;
};

using Rows = std::vector<const Row*>;

std::span<const Row> All();  // the daily missions, then the achievements, in the order of the screens
int Count();
const Row* Get(int missionId);  // null when there is none
Rows GetByActionCode(std::string_view actionCode);
bool IsKnownActionCode(std::string_view actionCode);
Rows GetByType(std::string_view missionType);
Rows GetDaily();
Rows GetAchievement();

}  // namespace game::MissionCatalog
