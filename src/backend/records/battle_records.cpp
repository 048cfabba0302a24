/*
 * Turns the requests that start, leave and end a game into readable text. Leaving and ending share
 * the heading and the unit lines through templates, so both request types must keep the same
 * member names.
 */
#include "backend/records/battle_records.h"

#include <fmt/format.h>

namespace game {
namespace {

template <class Request>
std::string Heading(const Request& request) {
    return fmt::format("GameplayHistoryId: {} - \t Level id: {} - \t Pollen: {} ", request.gameplayHistoryId,
                       request.levelId, request.pollen);
}

template <class Request>
std::string UnitLines(const Request& request) {
    std::string lines;
    for (const GamePlayHistoryTower& tower : request.towers) {
        // Each line brings its own line break in front, so empty lists add nothing to the heading.
        lines += fmt::format(" \nTower code: {} - \t amountDeploy: {} - \t remainingAmount: {}", tower.towerCode,
                             tower.amountDeploy, tower.remainingAmount);
    }
    for (const GamePlayHistoryPowerup& powerup : request.powerups) {
        lines += fmt::format(" \nPowerUp code: {} - \t amountUsed: {} - \t amountReceived: {}", powerup.powerupCode,
                             powerup.amountUsed, powerup.amountReceived);
    }
    return lines;
}

}  // namespace

std::string StartGameRequest::ToString() const {
    // Absent power-ups print like an empty list. The temporary vector that join refers to lives
    // until format has returned.
    return fmt::format("Level id: {} - towerCodes: {} - powerupCodes: {}", levelId, fmt::join(towerCodes, ", "),
                       fmt::join(powerupCodes.value_or(std::vector<std::string>()), ", "));
}

std::string LeaveGameRequest::ToString() const {
    return Heading(*this) + UnitLines(*this);
}

std::string EndGameRequest::ToString() const {
    // Missions 1 and 3 print as "PassedMissions:1,3"; with none the label stands alone.
    return fmt::format("{}\nPassedMissions:{}{}", Heading(*this),
                       fmt::join(passedMissions.value_or(std::vector<int>()), ","), UnitLines(*this));
}

}  // namespace game
