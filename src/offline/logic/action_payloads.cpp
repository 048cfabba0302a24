/*
 * Turns the arguments of each event into a payload record and the record into JSON text. A reward
 * portal play takes two steps: MapToEmitArgs gathers the values of the play, and BuildJson later
 * adds the client id, the duration and the date. The other events go through a single BuildJson.
 * Dates pass through the formatter that battle history uses, so all of these events write time
 * alike.
 */
#include "offline/logic/action_payloads.h"

#include "base/json.h"
#include "base/strings.h"
#include "offline/logic/endgame_history_payload.h"

namespace game {

using EndgameHistoryConstants::FormatClientPlayedAt;

RewardPortalPlayEmitMapper::EmitArgs RewardPortalPlayEmitMapper::MapToEmitArgs(
    const std::string& ticketType, const std::string& currencyCode, int rewardAmount, const std::string& minigameCode,
    bool startRewardAdWatched, bool isNoadsActive) {
    // The ticket type becomes the play type unchanged, and the reward is filed under PROPERTY
    // whatever the currency. An ad counts as watched only while no-ads is off.
    return {ticketType,   RewardPortalPlayPayloadBuilder::RewardItemTypeProperty,
            currencyCode, rewardAmount,
            minigameCode, startRewardAdWatched && !isNoadsActive,
            isNoadsActive};
}

std::string RewardPortalPlayPayloadBuilder::BuildJson(const std::string& clientUuid,
                                                      const RewardPortalPlayEmitMapper::EmitArgs& play,
                                                      int totalPlaySeconds, base::DateTime playDate) {
    // The no-ads rule is applied again because EmitArgs is a plain struct that a caller can fill
    // without MapToEmitArgs. The values are matched to the fields by position, so their order must
    // follow the struct.
    return base::ToJsonText(
        RewardPortalPlayPayload{clientUuid, play.PlayType, totalPlaySeconds, FormatClientPlayedAt(playDate),
                                play.RewardItemType, play.RewardItemCode, play.RewardAmount, play.MinigameCode,
                                play.StartRewardAdWatched && !play.IsNoadsActive, play.IsNoadsActive});
}

std::string NonIapPurchasePayloadBuilder::NormalizeCurrencyCode(std::string_view code) {
    return base::ToLower(code);
}

std::string NonIapPurchasePayloadBuilder::BuildJson(const std::string& clientUuid, const std::string& itemType,
                                                    const std::string& itemCode, int quantity,
                                                    const std::string& deductItemType, std::string_view deductItemCode,
                                                    int price, int currentLevelId, base::DateTime purchaseDate) {
    // Only the code of what was paid with is lower-cased, so "NECTAR" is sent as "nectar";
    // itemCode goes out as given.
    return base::ToJsonText(NonIapPurchasePayload{clientUuid, itemType, itemCode, quantity, deductItemType,
                                                  NormalizeCurrencyCode(deductItemCode), price, currentLevelId,
                                                  FormatClientPlayedAt(purchaseDate)});
}

std::string DailyMissionActionPayloadBuilder::BuildJson(int missionId, const std::string& actionCode,
                                                        base::DateTime actionDate, const std::string& statDate) {
    // The action code comes before the mission id here, the reverse of the parameters, because the
    // struct declares it first. statDate is passed on as text, without formatting or a check
    // against actionDate.
    return base::ToJsonText(
        DailyMissionActionPayload{actionCode, missionId, FormatClientPlayedAt(actionDate), statDate});
}

std::string AlchemyActionPayloadBuilder::BuildJson(int potId, const std::string& actionCode,
                                                   base::DateTime actionDate) {
    return base::ToJsonText(AlchemyActionPayload{potId, actionCode, FormatClientPlayedAt(actionDate)});
}

}  // namespace game
