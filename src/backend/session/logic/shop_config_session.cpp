/*
 * Keeps one account's shop record for the length of a login and decides which of several sources
 * to believe. TakeIn accepts a record from the back end, writes it through the persistence object,
 * anchors the clock and reports success to the refresh policy; LoadSavedForLogin fills the gap
 * until then. ResetForNewLogin has to come before LoadSavedForLogin, which refuses once a record
 * was taken in. The held stamps always belong to the held record, and their server time also
 * decides whether a separate bonus check is newer than it.
 */
#include "backend/session/logic/shop_config_session.h"

#include <stdexcept>

namespace game {

ShopConfigSession::ShopConfigSession(std::shared_ptr<IShopConfigPersistence> persistence)
    : _persistence(std::move(persistence)) {
    if (!_persistence) throw std::invalid_argument("persistence");
}

bool ShopConfigSession::TakeIn(std::shared_ptr<ShopConfigDto> config, const std::optional<std::string>& rawJson,
                               double realtimeSec, std::int64_t deviceUtcNowMs) {
    if (!config) return false;
    // The time is parsed before any member changes, so a rejected record leaves the previous one,
    // its stamps and the clock as they were.
    const std::optional<std::int64_t> serverMs = ShopWireTime::TryParseUtcMs(config->serverTime);
    if (!serverMs) return false;
    Normalize(*config);
    _config = std::move(config);
    _takenInThisSession = true;
    // The device's time is kept beside the server's, so that a later login can estimate the
    // server's "now" from how far the device's clock has moved. WriteSavedCopy reads both the
    // record and these stamps, so it comes after them.
    _heldStamps = {*serverMs, deviceUtcNowMs, deviceUtcNowMs};
    WriteSavedCopy(rawJson);
    _clock.AnchorOn(*serverMs, realtimeSec);
    _policy.RecordSuccess(realtimeSec, *serverMs);
    _hiddenOfferItemIds.clear();
    // Raised last, so that handlers find the clock, the policy and the hidden offers already
    // matching the new record.
    ConfigChanged.Raise();
    return true;
}

// The saved copy never offers again a bonus that was used during this login; the record in memory keeps the back
// end's word.
void ShopConfigSession::WriteSavedCopy(const std::optional<std::string>& rawJson) {
    if (!_config) return;
    std::optional<std::string> payload;
    // The raw text would still call the bonus eligible, so it is passed over here. The held record
    // is const and shared, hence the round trip through text to get a separate copy to change.
    if (_bonusUsed && _config->firstPurchase && _config->firstPurchase->eligible) {
        const std::optional<std::string> text = _persistence->Serialize(*_config);
        const std::shared_ptr<ShopConfigDto> copy = text ? _persistence->Deserialize(*text) : nullptr;
        // Without a copy to change nothing is written, and the earlier saved text stays.
        if (!copy || !copy->firstPurchase) return;
        copy->firstPurchase->eligible = false;
        payload = _persistence->Serialize(*copy);
    } else if (rawJson && !rawJson->empty()) {
        payload = rawJson;
    } else {
        payload = _persistence->Serialize(*_config);
    }
    if (!payload || payload->empty()) return;
    _persistence->Save(*payload, _heldStamps);
}

bool ShopConfigSession::LoadSavedForLogin() {
    if (_takenInThisSession) return false;
    std::string payload;
    ShopConfigSavedStamps stamps;
    if (!_persistence->TryLoad(payload, stamps)) return false;
    std::shared_ptr<ShopConfigDto> config = _persistence->Deserialize(payload);
    if (!config) return false;
    Normalize(*config);
    _config = std::move(config);
    _heldStamps = stamps;
    // The clock can be anchored without a record, through AnchorOn; such a time is better than an
    // estimate from the save.
    if (_clock.Mode() != ShopDisplayClockMode::Anchored)
        _clock.UseSaved(stamps.ServerTimeUtcMs, stamps.DeviceUtcAtSaveMs);
    ConfigChanged.Raise();
    return true;
}

void ShopConfigSession::MarkBonusUsed() {
    // Set before the write, because WriteSavedCopy looks at this flag to withdraw the bonus.
    _bonusUsed = true;
    if (_config && _config->firstPurchase && _config->firstPurchase->eligible) WriteSavedCopy(std::nullopt);
}

std::optional<FirstPurchaseDto> ShopConfigSession::EffectiveFirstPurchase() const {
    if (!_config) return std::nullopt;
    // The later word wins, and a tie goes to the record. With a record stamped 1000 and a check at
    // 1500 the check decides, even if it found no bonus; a record taken in at 2000 decides again.
    if (_checkBonusRecorded && _checkBonusServerMs > _heldStamps.ServerTimeUtcMs) {
        if (!_checkBonus) return std::nullopt;
        return FirstPurchaseDto{_checkBonus->eligible, _checkBonus->multiplier,
                                _config->firstPurchase && _config->firstPurchase->showLoginPopup};
    }
    return _config->firstPurchase;
}

void ShopConfigSession::RecordCheckBonus(const std::optional<OfferCheckFirstPurchaseDto>& bonus,
                                         std::int64_t serverTimeMs) {
    // Answers may arrive out of order: an older one is dropped, one of the same time replaces what
    // is held.
    if (_checkBonusRecorded && serverTimeMs < _checkBonusServerMs) return;
    _checkBonusRecorded = true;
    _checkBonusServerMs = serverTimeMs;
    _checkBonus = bonus;
}

void ShopConfigSession::ResetForNewLogin() {
    _config.reset();
    // Counted up and not set back with the rest, so that a request begun under the earlier login
    // no longer matches.
    ++_loginGeneration;
    _checkBonusRecorded = false;
    _checkBonusServerMs = 0;
    _checkBonus.reset();
    _heldStamps = {};
    _takenInThisSession = false;
    _bonusUsed = false;
    _hiddenOfferItemIds.clear();
    _clock.Reset();
    _policy.Reset();
    _loginSnapshot.reset();
}

std::shared_ptr<LoginPromotionSnapshot> ShopConfigSession::CaptureLoginSnapshot() {
    // The record is shared, so a later TakeIn replaces the session's pointer and leaves this one
    // alone. The clock is a pointer into this session: it moves on with the session, which must
    // outlive the snapshot.
    _loginSnapshot = std::make_shared<LoginPromotionSnapshot>(LoginPromotionSnapshot{_config, &_clock});
    return _loginSnapshot;
}

}  // namespace game
