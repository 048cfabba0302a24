// The player's actions of which the back end wants more than their effect on the save. Each tracker queues one event
// and answers its id. None of them throws: when the store is closed or fails, the answer is empty and the action
// stands.
#pragma once

#include <string>

#include "core/constants.h"
#include "offline/logic/action_payloads.h"

namespace game {

namespace NonIapPurchaseTracker {

std::string Emit(const std::string& itemType, const std::string& itemCode, int quantity,
                 BrekConstant::CurrencyType deductCurrency, int price);
int ResolveCurrentLevelId();  // 0 before the player's state is loaded

}  // namespace NonIapPurchaseTracker

namespace DailyMissionActionTracker {

std::string Emit(int missionId, const std::string& actionCode);

}  // namespace DailyMissionActionTracker

namespace AlchemyActionTracker {

std::string Emit(int potId, const std::string& actionCode);

}  // namespace AlchemyActionTracker

namespace RewardPortalPlayTracker {

std::string EmitFromMiniGameResult(const std::string& ticketType, const std::string& currencyCode, int rewardAmount,
                                   const std::string& minigameCode);
std::string Emit(const RewardPortalPlayEmitMapper::EmitArgs& play);
bool IsNoadsActive();

}  // namespace RewardPortalPlayTracker

}  // namespace game
