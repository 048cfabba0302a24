// How the game reaches the shop configuration of the signed-in account: one session for the whole run, joined to the
// engine's clocks and to the account's database, where its saved copy lives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/session/logic/shop_config_session.h"

namespace game::ShopPromotionRuntime {

inline constexpr std::string_view Tag = "[ShopPromotion] ";

ShopConfigSession& Session();
const std::shared_ptr<const ShopConfigDto>& Config();
const ShopDisplayClock& Clock();
ShopConfigRefreshPolicy& Policy();
const std::shared_ptr<LoginPromotionSnapshot>& LoginSnapshot();
std::int64_t LoginGeneration();
bool BonusUsedThisSession();
std::optional<FirstPurchaseDto> EffectiveFirstPurchase();

// Seconds since the launch by the wait clock, which goes on while the device sleeps and which no setting of the
// calendar moves: the back end's time as last heard runs on by it, and so do the offers' count-downs and the ages
// that the refresh policy keeps.
double RealtimeSec();
std::int64_t DeviceUtcNowMs();  // the device's, by the wait clock: the calendar at launch, moved on only as time passes
std::optional<std::int64_t> TryDisplayNow();

bool TakeIn(std::shared_ptr<ShopConfigDto> config, const std::optional<std::string>& rawJson = std::nullopt);
void AnchorOn(std::int64_t serverTimeMs);
bool RecordFetchFailure(int attemptId);
void RecordCheckBonus(const std::optional<OfferCheckFirstPurchaseDto>& bonus, std::int64_t serverTimeMs);
bool HideOffer(int itemId);
void ResetForNewLogin();
bool LoadSavedForLogin();
void AdvanceLoginGeneration();
std::shared_ptr<LoginPromotionSnapshot> CaptureLoginSnapshot();
void MarkBonusUsed();

// Raised after every replacement of the record; a handler that throws is reported and the next still runs.
base::Event<>& ConfigChanged();

// The saved copy, in the account's table. None of it throws: each failure is a warning.
class CacheStorePersistence : public IShopConfigPersistence {
public:
    std::optional<std::string> Serialize(const ShopConfigDto& config) override;
    std::shared_ptr<ShopConfigDto> Deserialize(const std::string& text) override;
    bool Save(const std::string& payload, const ShopConfigSavedStamps& stamps) override;
    bool TryLoad(std::string& payload, ShopConfigSavedStamps& stamps) override;
};

}  // namespace game::ShopPromotionRuntime
