// Where the game reports its app events: ads shown and paid for, first clears of levels 1 and 5, and store
// purchases. Each builds the event and stores it in the outbox of the device database; the outbox is sent one event
// at a time (meta_sdk.h). Nothing here throws.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "telemetry/meta/logic/meta_rules.h"

namespace game {

namespace MetaAnalytics {
void Log(const std::optional<MetaEvent>& event);
void RequestActivation();
}  // namespace MetaAnalytics

namespace MetaAdHooks {
void LogRewardedWatched(const MetaAdShowContext& context);
void LogAdImpression(std::int64_t micros, std::string_view currency, const MetaAdShowContext& context,
                     std::string_view adType);
}  // namespace MetaAdHooks

namespace MetaLevelWinHook {
// The player won the level that was their furthest when the battle began.
void OnFirstClear(int level);
}  // namespace MetaLevelWinHook

// What the platform's store says of a product; absent parts are unknown.
struct MetaStoreProduct {
    std::optional<double> localizedPrice;
    std::string isoCurrencyCode;
};

namespace MetaPurchaseHook {
// Once per store transaction, when its grant has just been applied for the first time.
void LogFreshCredit(const std::string& productId, const std::string& itemId, const MetaStoreProduct* product);
// The shop's price in US dollars of a product in its current configuration, when it has one. The shop sets it.
void SetShopUsdPrice(std::function<std::optional<double>(const std::string& productId)> lookup);
}  // namespace MetaPurchaseHook

}  // namespace game
