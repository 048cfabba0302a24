// The shop configuration of the signed-in account: the record the back end sent last, its saved copy in the
// account's database, the shop's display clock, the refresh bookkeeping, the offers withdrawn at a purchase, and
// whether a purchase of this login used the first-purchase bonus.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "backend/records/shop_config_dto.h"
#include "backend/session/logic/shop_config_refresh_policy.h"
#include "backend/session/logic/shop_display_clock.h"
#include "base/event.h"

namespace game {

struct ShopConfigSavedStamps {
    std::int64_t ServerTimeUtcMs = 0;
    std::int64_t DeviceUtcAtSaveMs = 0;
    std::int64_t SavedAtMs = 0;
    bool operator==(const ShopConfigSavedStamps&) const = default;
};

class IShopConfigPersistence {
public:
    virtual ~IShopConfigPersistence() = default;
    virtual std::optional<std::string> Serialize(const ShopConfigDto& config) = 0;
    virtual std::shared_ptr<ShopConfigDto> Deserialize(const std::string& text) = 0;
    virtual bool Save(const std::string& payload, const ShopConfigSavedStamps& stamps) = 0;
    virtual bool TryLoad(std::string& payload, ShopConfigSavedStamps& stamps) = 0;
};

// The record and the clock as they stood when the sign-in finished, for the greeting after it.
struct LoginPromotionSnapshot {
    std::shared_ptr<const ShopConfigDto> Config;
    const ShopDisplayClock* Clock = nullptr;
    int _nextFace = 0;
    bool HasConfig() const { return Config != nullptr; }
};

class ShopConfigSession {
public:
    explicit ShopConfigSession(std::shared_ptr<IShopConfigPersistence> persistence);  // throws without one

    const std::shared_ptr<const ShopConfigDto>& Config() const { return _config; }
    bool HasConfig() const { return _config != nullptr; }
    bool IsSavedOnly() const { return HasConfig() && !_takenInThisSession; }
    const ShopDisplayClock& Clock() const { return _clock; }
    ShopConfigRefreshPolicy& Policy() { return _policy; }
    bool BonusUsedThisSession() const { return _bonusUsed; }
    std::optional<FirstPurchaseDto> EffectiveFirstPurchase() const;
    const std::set<int>& HiddenOfferItemIds() const { return _hiddenOfferItemIds; }
    const std::shared_ptr<LoginPromotionSnapshot>& LoginSnapshot() const { return _loginSnapshot; }
    std::int64_t LoginGeneration() const { return _loginGeneration; }
    bool IsOfferHidden(int itemId) const { return _hiddenOfferItemIds.contains(itemId); }
    const ShopConfigSavedStamps& HeldStamps() const { return _heldStamps; }

    // False, with nothing changed, for no record or one whose serverTime cannot be read.
    bool TakeIn(std::shared_ptr<ShopConfigDto> config, const std::optional<std::string>& rawJson, double realtimeSec,
                std::int64_t deviceUtcNowMs);
    bool LoadSavedForLogin();
    void MarkBonusUsed();
    void AnchorOn(std::int64_t serverTimeMs, double realtimeSec) { _clock.AnchorOn(serverTimeMs, realtimeSec); }
    void RecordCheckBonus(const std::optional<OfferCheckFirstPurchaseDto>& bonus, std::int64_t serverTimeMs);
    bool HideOffer(int itemId) { return _hiddenOfferItemIds.insert(itemId).second; }
    bool RecordFetchFailure(int attemptId, double realtimeSec) { return _policy.RecordFailure(attemptId, realtimeSec); }
    void ResetForNewLogin();
    void AdvanceLoginGeneration() { ++_loginGeneration; }
    std::shared_ptr<LoginPromotionSnapshot> CaptureLoginSnapshot();

    base::Event<> ConfigChanged;  // whenever the record is replaced

private:
    static void Normalize(ShopConfigDto&) {}  // a list sent as null is read as empty already
    void WriteSavedCopy(const std::optional<std::string>& rawJson);

    std::shared_ptr<IShopConfigPersistence> _persistence;
    ShopDisplayClock _clock;
    ShopConfigRefreshPolicy _policy;
    std::set<int> _hiddenOfferItemIds;
    std::shared_ptr<const ShopConfigDto> _config;
    ShopConfigSavedStamps _heldStamps;
    bool _takenInThisSession = false;
    bool _bonusUsed = false;
    std::shared_ptr<LoginPromotionSnapshot> _loginSnapshot;
    std::int64_t _loginGeneration = 0;
    bool _checkBonusRecorded = false;
    std::int64_t _checkBonusServerMs = 0;
    std::optional<OfferCheckFirstPurchaseDto> _checkBonus;
};

}  // namespace game
