// What the online game tells the back end when a battle starts, is left or ends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/common_records.h"
#include "backend/records/leaderboard_records.h"

namespace game {

struct StartGameRequest {
    int levelId = 0;
    std::vector<std::string> towerCodes;
    std::optional<std::vector<std::string>> powerupCodes;  // left out when the player brings none
    int buildNumber = 0;
    FIELDS(levelId, towerCodes, powerupCodes, buildNumber);

    std::string ToString() const;
};

struct StartGameResponse {
    std::int64_t gameplayHistoryId = 0;  // names the battle in the calls that follow
    std::optional<UserProperty> userProperty;
    FIELDS(gameplayHistoryId, userProperty);
};

struct GamePlayHistoryTower {
    GamePlayHistoryTower() = default;
    explicit GamePlayHistoryTower(std::string code, int deployed = 1, int remaining = 1)
        : towerCode(std::move(code)), amountDeploy(deployed), remainingAmount(remaining) {}

    std::string towerCode;
    int amountDeploy = 0;
    int remainingAmount = 0;
    FIELDS(towerCode, amountDeploy, remainingAmount);
};

struct GamePlayHistoryPowerup {
    std::string powerupCode;
    int amountUsed = 0;
    int amountReceived = 0;
    FIELDS(powerupCode, amountUsed, amountReceived);
};

struct LeaveGameRequest {
    std::int64_t gameplayHistoryId = 0;
    int levelId = 0;
    int pollen = 0;
    std::vector<GamePlayHistoryTower> towers;
    std::vector<GamePlayHistoryPowerup> powerups;
    FIELDS(gameplayHistoryId, levelId, pollen, towers, powerups);

    std::string ToString() const;
};
using LeaveGameResponse = EmptyRecord;

struct EndGameRequest {
    std::int64_t gameplayHistoryId = 0;
    int pollen = 0;
    int levelId = 0;
    std::optional<std::vector<int>> passedMissions;  // none after a defeat
    std::vector<GamePlayHistoryTower> towers;
    std::vector<GamePlayHistoryPowerup> powerups;
    FIELDS(gameplayHistoryId, pollen, levelId, passedMissions, towers, powerups);

    std::string ToString() const;
};

struct LevelSlotReward {
    int towerSlotAmount = 0;
    int alchemySlotAmount = 0;
    FIELDS(towerSlotAmount, alchemySlotAmount);
};

struct EndGameResponse {
    std::optional<UserProperty> userProperty;
    std::optional<CurrentLeaderBoard> currentLeaderBoard;
    std::optional<LevelSlotReward> levelSlotReward;
    FIELDS(userProperty, currentLeaderBoard, levelSlotReward);

    // Not on the wire: false where the device saved the battle's end, its hires and boosts let go, but could not save
    // its win, which is still to be won.
    bool winSaved = true;
};

struct ExtraPollenRequest {
    std::int64_t gameplayHistoryId = 0;
    int pollenAmount = 0;
    FIELDS(gameplayHistoryId, pollenAmount);
};
using ExtraPollenResponse = SuccessResponse;

}  // namespace game
