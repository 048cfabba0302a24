/*
 * Gives the game free functions over a single ShopConfigSession and supplies what that session
 * does not fetch itself: the current time and a persistence object backed by the cache store.
 * Calls go through TheHolder to the session, which calls back into CacheStorePersistence to save
 * and load. The session object is reused from login to login and emptied by ResetForNewLogin, so
 * handlers subscribed to ConfigChanged stay in place.
 */
#include "backend/session/shop_promotion_runtime.h"

#include "base/global.h"
#include "base/log.h"
#include "base/wait_clock.h"
#include "store/user/shop_config_cache_store.h"

namespace game::ShopPromotionRuntime {
namespace {

// Joins the session to its event for the outside: each change the session raises is passed on
// through configChanged, where the rest of the game subscribes.
struct Holder {
    Holder() : session(std::make_shared<CacheStorePersistence>()) {
        session.ConfigChanged.Subscribe(&owner, [this] { configChanged.Raise(); });
    }
    base::Tracked owner;
    ShopConfigSession session;
    base::Event<> configChanged;
};

Holder& TheHolder() {
    return base::Global<Holder>();
}

}  // namespace

ShopConfigSession& Session() {
    return TheHolder().session;
}
const std::shared_ptr<const ShopConfigDto>& Config() {
    return Session().Config();
}
const ShopDisplayClock& Clock() {
    return Session().Clock();
}
ShopConfigRefreshPolicy& Policy() {
    return Session().Policy();
}
const std::shared_ptr<LoginPromotionSnapshot>& LoginSnapshot() {
    return Session().LoginSnapshot();
}
std::int64_t LoginGeneration() {
    return Session().LoginGeneration();
}
bool BonusUsedThisSession() {
    return Session().BonusUsedThisSession();
}
std::optional<FirstPurchaseDto> EffectiveFirstPurchase() {
    return Session().EffectiveFirstPurchase();
}

double RealtimeSec() {
    // It starts near 0 at each launch, so it can anchor the clock within a run but means nothing
    // in a saved stamp. At 2500 ms after the start it gives 2.5.
    return static_cast<double>(base::WaitNowMs() - base::WaitClockStartMs()) / 1000;
}

std::int64_t DeviceUtcNowMs() {
    return base::WaitNowMs();
}

std::optional<std::int64_t> TryDisplayNow() {
    // Both times are passed, since the clock uses the first when anchored and needs the second to
    // estimate from a saved copy.
    return Clock().TryNow(RealtimeSec(), DeviceUtcNowMs());
}

bool TakeIn(std::shared_ptr<ShopConfigDto> config, const std::optional<std::string>& rawJson) {
    // The seconds go to the anchor and the refresh policy, the milliseconds into the stamps that
    // are saved with the record.
    return Session().TakeIn(std::move(config), rawJson, RealtimeSec(), DeviceUtcNowMs());
}
void AnchorOn(std::int64_t serverTimeMs) {
    Session().AnchorOn(serverTimeMs, RealtimeSec());
}
bool RecordFetchFailure(int attemptId) {
    return Session().RecordFetchFailure(attemptId, RealtimeSec());
}
void RecordCheckBonus(const std::optional<OfferCheckFirstPurchaseDto>& bonus, std::int64_t serverTimeMs) {
    Session().RecordCheckBonus(bonus, serverTimeMs);
}
bool HideOffer(int itemId) {
    return Session().HideOffer(itemId);
}
void ResetForNewLogin() {
    Session().ResetForNewLogin();
}
bool LoadSavedForLogin() {
    return Session().LoadSavedForLogin();
}
void AdvanceLoginGeneration() {
    Session().AdvanceLoginGeneration();
}
std::shared_ptr<LoginPromotionSnapshot> CaptureLoginSnapshot() {
    return Session().CaptureLoginSnapshot();
}
void MarkBonusUsed() {
    Session().MarkBonusUsed();
}

base::Event<>& ConfigChanged() {
    return TheHolder().configChanged;
}

// A failure becomes "none", which the session takes as nothing to write, so the row saved before
// is not overwritten with broken text.
std::optional<std::string> CacheStorePersistence::Serialize(const ShopConfigDto& config) {
    try {
        return base::ToJsonText(config);
    } catch (const std::exception& error) {
        base::LogWarning("{}Could not serialize the shop config: {}", Tag, error.what());
        return std::nullopt;
    }
}

std::shared_ptr<ShopConfigDto> CacheStorePersistence::Deserialize(const std::string& text) {
    // Empty text is treated as no record, without the warning that text which does not parse gets.
    if (text.empty()) return nullptr;
    try {
        return std::make_shared<ShopConfigDto>(base::FromJsonText<ShopConfigDto>(text));
    } catch (const std::exception& error) {
        base::LogWarning("{}The saved shop config does not parse, it is ignored: {}", Tag, error.what());
        return nullptr;
    }
}

// The session does not look at the result, so the warning is the only sign of a throw here; the
// record in memory is in use either way.
bool CacheStorePersistence::Save(const std::string& payload, const ShopConfigSavedStamps& stamps) {
    try {
        return ShopConfigCacheStore::Save(payload, stamps.ServerTimeUtcMs, stamps.DeviceUtcAtSaveMs, stamps.SavedAtMs);
    } catch (const std::exception& error) {
        base::LogWarning("{}Could not save the shop config: {}", Tag, error.what());
        return false;
    }
}

bool CacheStorePersistence::TryLoad(std::string& payload, ShopConfigSavedStamps& stamps) {
    // Both outputs are emptied first, so that a missing row does not leave the caller's old values
    // in them.
    payload.clear();
    stamps = {};
    try {
        const std::optional<ShopConfigCacheStore::Row> row = ShopConfigCacheStore::TryLoad();
        // No row is an ordinary case, such as an account with nothing saved yet, and is not
        // logged.
        if (!row) return false;
        payload = row->PayloadJson;
        stamps = {row->ServerTimeUtcMs, row->DeviceUtcAtSaveMs, row->SavedAtMs};
        return true;
    } catch (const std::exception& error) {
        base::LogWarning("{}Could not read the saved shop config: {}", Tag, error.what());
        return false;
    }
}

}  // namespace game::ShopPromotionRuntime
