// How one battle of the offline game went, in the form in which the back end is told of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/calendar.h"
#include "base/fields.h"

namespace game {

namespace EndgameHistoryConstants {
namespace Status {
inline constexpr char LeaveMatch[] = "LEAVE_MATCH";
inline constexpr char Win[] = "WIN";
inline constexpr char Lose[] = "LOSE";
}  // namespace Status
namespace TowerStatus {
inline constexpr char Owning[] = "OWNING";
inline constexpr char Unblocked[] = "UNBLOCKED";
inline constexpr char Rented[] = "RENTED";
}  // namespace TowerStatus
namespace CoreGameplay {
inline constexpr char Standard[] = "STANDARD";
inline constexpr char NoPollenTower[] = "NO_POLLEN_TOWER";
inline constexpr char RandomTower[] = "RANDOM_TOWER";
inline constexpr char RandomPowerup[] = "RANDOM_POWERUP";
}  // namespace CoreGameplay
namespace RewardType {
inline constexpr char Pollen[] = "POLLEN";
inline constexpr char Powerup[] = "POWERUP";
}  // namespace RewardType
inline constexpr char ClientPlayedAtFormat[] = "yyyy-MM-dd HH:mm:ss.fff";
std::string FormatClientPlayedAt(base::DateTime utc);
}  // namespace EndgameHistoryConstants

namespace PowerupLevelCsv {
inline constexpr char Default[] = "0";
std::string Serialize(const std::vector<int>& levels);  // "2,0,1"
}  // namespace PowerupLevelCsv

struct EndgameTower {
    std::string towerCode;
    std::optional<std::string> towerStatus;  // none for a tower that was counted but never seeded
    int towerLevel = 0;
    int attackLevel = 0;
    int defenseLevel = 0;
    int supportLevel = 0;
    int boosted = 0;
    int amountSetup = 0;  // placed by the level
    int amountDeploy = 0;
    int remainingAmount = 0;  // worked out by Clamp
    int amountKilledByEnemy = 0;
    int amountDestroyedByPlayer = 0;
    int amountSelfDestructed = 0;
    FIELDS(towerCode, towerStatus, towerLevel, attackLevel, defenseLevel, supportLevel, boosted, amountSetup,
           amountDeploy, remainingAmount, amountKilledByEnemy, amountDestroyedByPlayer, amountSelfDestructed);
};

struct EndgamePowerup {
    std::string powerupCode;
    std::optional<std::string> attackLevel;
    std::optional<std::string> defenseLevel;
    std::optional<std::string> supportLevel;
    int amountUsed = 0;
    int amountUsedFree = 0;
    int amountReceived = 0;
    FIELDS(powerupCode, attackLevel, defenseLevel, supportLevel, amountUsed, amountUsedFree, amountReceived);
};

struct EndgameEnemy {
    std::string enemyCode;
    int amountSetup = 0;
    int amountKilled = 0;
    int amountSpawnedFromObstacleOrBoss = 0;
    FIELDS(enemyCode, amountSetup, amountKilled, amountSpawnedFromObstacleOrBoss);
};

struct EndgameGoblinReward {
    std::string rewardCode;
    std::string rewardType;
    int rewardAmount = 0;
    FIELDS(rewardCode, rewardType, rewardAmount);
};

struct EndgameHistoryPayload {
    std::string clientUuid;
    std::string coreGameplay;
    int levelId = 0;
    std::string status;
    int timePlay = 0;  // seconds
    int startPollen = 0;
    int remainingPollen = 0;
    int extraPollenWatchAds = 0;
    int isExtraReward = 0;
    int predatorRemaining = 0;
    int predatorWatchAdsCount = 0;
    bool isStartgameWatchads = false;
    bool isNoadsActive = false;
    std::string clientPlayedAt;
    std::vector<EndgameGoblinReward> adsFlyingGoblin;
    std::vector<EndgameTower> towers;
    std::vector<EndgamePowerup> powerups;
    std::vector<EndgameEnemy> enemies;
    FIELDS(clientUuid, coreGameplay, levelId, status, timePlay, startPollen, remainingPollen, extraPollenWatchAds,
           isExtraReward, predatorRemaining, predatorWatchAdsCount, isStartgameWatchads, isNoadsActive, clientPlayedAt,
           adsFlyingGoblin, towers, powerups, enemies);
};

namespace EndgameHistoryPayloadBuilder {
// No count below 0, and the towers that still stand worked out.
EndgameHistoryPayload Clamp(EndgameHistoryPayload payload);
std::string ClampLevelString(std::string_view level);  // only a text that is one number changes
// Unlike a request body, it spells out its nulls.
std::string Serialize(const EndgameHistoryPayload& payload);
}  // namespace EndgameHistoryPayloadBuilder

}  // namespace game
