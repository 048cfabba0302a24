// Paying for a mini-game play in the offline game. Each game has a few free plays a day; after those, a play costs an
// ad. Unlike the daily missions, this day turns at the player's own midnight.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/mini_game_data.h"
#include "core/player/mission_data.h"

namespace game::MiniGameService {

inline constexpr const char* SUCCESS = "SUCCESS";
inline constexpr const char* ERR_INVALID_PARAMETER = "Invalid Parameter";
inline constexpr const char* ERR_SOURCE_NOT_FOUND = "Source Not Found";  // only ever said by the back end
inline constexpr const char* ERR_SOURCE_BLOCKED = "Source Blocked";
inline constexpr const char* ERR_REACHED_PLAY_LIMIT = "Source Reached Play Limit";
inline constexpr const char* ERR_CANT_USE_WATCH_ADS = "Can not use tickets watch ads";
inline constexpr const char* TICKET_FREE = "FREE";
inline constexpr const char* TICKET_WATCH_ADS = "WATCH_ADS";

struct RecordResult {
    bool Success = false;
    std::string ErrorMessage;
    std::string CurrencyType;
    int RewardAmount = 0;
    int RemainingFreePlays = 0;

    std::string ToString() const;
};

// Uses the ticket, pays the reward and advances the missions: all of that, or none of it.
RecordResult RecordPlay(std::string_view gameCode, int score, std::string_view ticketType);

// The reward of the game's last recorded play paid once more, for a rewarded ad watched on its result: once a play,
// and only for the play that was recorded last. The amount paid again, or 0 when there is nothing to pay.
int DoubleLastReward(std::string_view gameCode);

int MaxPlaysPer24Hour();
int RemainingFreePlays(std::string_view gameCode);
bool CanPlayFree(std::string_view gameCode);
bool IsBlocked(std::string_view gameCode);
int GetCurrentLevel();
std::int64_t NextLocalMidnightMs();

std::vector<MiniGame> GetAllRemainingPlaysLocal();
// Its three missions. As the back end has it, `requireCount` is the progress and `achivedCount` the target.
std::vector<MissionData> GetMissionsByMiniGameCode(std::string_view gameCode);

}  // namespace game::MiniGameService
