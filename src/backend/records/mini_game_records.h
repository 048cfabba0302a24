// The result of a mini-game and its reward, on the wire.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/player/mini_game_data.h"
#include "core/player/mission_data.h"

namespace game {

struct MiniGameRequest {
    NESTED_ENUM(TicketType, WATCH_ADS, FREE);

    std::string source;  // a BrekMiniGame name
    int score = 0;
    std::string ticketType;  // a TicketType name
    FIELDS(source, score, ticketType);
};

struct MiniGameResponse {
    std::string status;
    std::optional<MiniGameReward> reward;
    std::optional<UserProperty> userProperty;
    std::optional<std::vector<MiniGame>> miniGames;  // absent: the stored lists stay
    std::optional<std::vector<MissionData>> missionsInfo;
    FIELDS(status, reward, userProperty, miniGames, missionsInfo);

    // Not on the wire: the device's own authority answered, and its balances hold the reward already.
    bool paidOnDevice = false;
};

}  // namespace game
