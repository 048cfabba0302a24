// Paying for a mini-game play in the offline game. Each game has a few free plays a day; after those, a play costs an
// ad. Unlike the daily missions, this day turns at the player's own midnight.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/named_enum.h"
#include "core/player/mini_game_data.h"
#include "core/player/mission_data.h"

namespace game::MiniGameService {

// SOURCE_NOT_FOUND is only ever said by the back end.
NAMED_ENUM(MiniGameResultCode, SUCCESS, INVALID_PARAMETER, SOURCE_NOT_FOUND, SOURCE_BLOCKED, REACHED_PLAY_LIMIT,
           CANT_USE_WATCH_ADS);
// The back end's own words for each ("Source Reached Play Limit"), which a record carries as its error message.
std::string_view WordsOf(MiniGameResultCode code);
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
std::int64_t NextLocalMidnightMs();  // where a window opened now ends (store/user/free_play_windows.h)

std::vector<MiniGame> GetAllRemainingPlaysLocal();
// Its three missions. As the back end has it, `requireCount` is the progress and `achivedCount` the target.
std::vector<MissionData> GetMissionsByMiniGameCode(std::string_view gameCode);

}  // namespace game::MiniGameService
