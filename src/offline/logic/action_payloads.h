// The texts of the four events, besides a battle's history, that the offline game queues for the back end.
// Dates are UTC.
#pragma once

#include <string>
#include <string_view>

#include "base/calendar.h"
#include "base/fields.h"

namespace game {

// One play of the reward portal. The builder fills this by position, and several neighbours share
// a type, so swapping two members here would still compile but send values under the wrong names.
// A new member has to be added to FIELDS as well.
struct RewardPortalPlayPayload {
    std::string clientUuid;
    std::string playType;
    int totalPlaySeconds = 0;
    // Already formatted text, as are the dates in the other payloads; the builders take a DateTime
    // and convert it.
    std::string playDate;
    std::string rewardItemType;
    std::string rewardItemCode;
    int rewardAmount = 0;
    std::string minigameCode;
    // False whenever isNoadsActive is true; BuildJson enforces this.
    bool startRewardAdWatched = false;
    bool isNoadsActive = false;
    FIELDS(clientUuid, playType, totalPlaySeconds, playDate, rewardItemType, rewardItemCode, rewardAmount, minigameCode,
           startRewardAdWatched, isNoadsActive);
};

// A purchase paid for with something the player holds in the game. The item trio says what was
// gained, the deduct pair and the price what was given for it.
struct NonIapPurchasePayload {
    std::string clientUuid;
    std::string itemType;
    std::string itemCode;
    int quantity = 0;
    std::string deductItemType;
    // In lower case, unlike itemCode, since BuildJson normalizes it.
    std::string deductItemCode;
    int price = 0;
    int currentLevelId = 0;
    std::string purchaseDate;
    FIELDS(clientUuid, itemType, itemCode, quantity, deductItemType, deductItemCode, price, currentLevelId,
           purchaseDate);
};

// A step taken on a daily mission. It carries no client id, and neither does the alchemy payload.
struct DailyMissionActionPayload {
    std::string actionCode;
    int missionId = 0;
    std::string actionDate;
    std::string statDate;  // the day that the action counts for
    FIELDS(actionCode, missionId, actionDate, statDate);
};

// A step taken on one alchemy pot, told apart by the action codes of AlchemyActionPayloadBuilder.
struct AlchemyActionPayload {
    int potId = 0;
    std::string actionCode;
    std::string actionDate;
    FIELDS(potId, actionCode, actionDate);
};

namespace RewardPortalPlayEmitMapper {

// The values of a play that are known apart from its client id, duration and date, which BuildJson
// takes separately. It has no FIELDS because it is never written out itself.
struct EmitArgs {
    std::string PlayType;
    std::string RewardItemType;
    std::string RewardItemCode;
    int RewardAmount = 0;
    std::string MinigameCode;
    bool StartRewardAdWatched = false;
    bool IsNoadsActive = false;
};

EmitArgs MapToEmitArgs(const std::string& ticketType, const std::string& currencyCode, int rewardAmount,
                       const std::string& minigameCode, bool startRewardAdWatched, bool isNoadsActive);

}  // namespace RewardPortalPlayEmitMapper

namespace RewardPortalPlayPayloadBuilder {

// Play types for the ticketType argument of MapToEmitArgs, which copies its text without checking
// it against these.
inline constexpr const char* PlayTypeFree = "FREE";
inline constexpr const char* PlayTypeWatchAds = "WATCH_ADS";
inline constexpr const char* RewardItemTypeProperty = "PROPERTY";

std::string BuildJson(const std::string& clientUuid, const RewardPortalPlayEmitMapper::EmitArgs& play,
                      int totalPlaySeconds, base::DateTime playDate);

}  // namespace RewardPortalPlayPayloadBuilder

namespace NonIapPurchasePayloadBuilder {

inline constexpr const char* ItemTypeProperty = "PROPERTY";
inline constexpr const char* ItemTypeTower = "TOWER";

// Lower-cases the code. BuildJson does this itself, so callers may pass the code in either case.
std::string NormalizeCurrencyCode(std::string_view code);
std::string BuildJson(const std::string& clientUuid, const std::string& itemType, const std::string& itemCode,
                      int quantity, const std::string& deductItemType, std::string_view deductItemCode, int price,
                      int currentLevelId, base::DateTime purchaseDate);

}  // namespace NonIapPurchasePayloadBuilder

namespace DailyMissionActionPayloadBuilder {

// Codes for the actionCode argument below; BuildJson takes it as a plain string and does not check
// it.
inline constexpr const char* ActionComplete = "COMPLETE";
inline constexpr const char* ActionCollect = "COLLECT";

std::string BuildJson(int missionId, const std::string& actionCode, base::DateTime actionDate,
                      const std::string& statDate);

}  // namespace DailyMissionActionPayloadBuilder

namespace AlchemyActionPayloadBuilder {

inline constexpr const char* ActionUnblock = "UNBLOCK";
inline constexpr const char* ActionStart = "START";
inline constexpr const char* ActionSkip = "SKIP";
inline constexpr const char* ActionStop = "STOP";
inline constexpr const char* ActionCollect = "COLLECT";

std::string BuildJson(int potId, const std::string& actionCode, base::DateTime actionDate);

}  // namespace AlchemyActionPayloadBuilder

}  // namespace game
