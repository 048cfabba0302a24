/*
 * Decides whether the shop configuration should be fetched, without fetching or reading a clock
 * itself. The caller passes the situation to Decide, carries out the action and reports back
 * through RecordAttemptStart and then RecordSuccess or RecordFailure. Age and spacing are measured
 * in local realtime seconds, while forced requests are compared in back-end milliseconds; the two
 * must not be mixed. ShopOfferEndSchedule keeps no state and works out when ending offers call for
 * the next forced fetch.
 */
#include "backend/session/logic/shop_config_refresh_policy.h"

#include <fmt/format.h>

#include <limits>

#include "backend/records/shop_config_dto.h"
#include "backend/session/logic/shop_display_clock.h"

namespace game {

std::string ShopRefreshRequest::ToString() const {
    return IsForced() ? fmt::format("Forced({})", NotBeforeServerMs) : std::string(base::EnumName(Trigger));
}

std::string ShopRefreshAction::ToString() const {
    if (Kind != ShopRefreshActionKind::DeferUntil) return std::string(base::EnumName(Kind));
    // Three decimals guarantee a point, so stripping zeros cannot eat into the whole part: 12.500
    // becomes 12.5, and 10.000 becomes 10.
    std::string time = fmt::format("{:.3f}", DeferUntilRealtimeSec);
    while (time.back() == '0') time.pop_back();
    if (time.back() == '.') time.pop_back();
    return "DeferUntil(" + time + ")";
}

// None or 0 gives 300; 30 and negative values give 60; 100000 gives 86400.
int ShopConfigRefreshPolicy::SanitizeTtlSeconds(std::optional<int> ttl) {
    if (!ttl || *ttl == 0) return DefaultTtlSeconds;
    return std::clamp(*ttl, MinTtlSeconds, MaxTtlSeconds);
}

bool ShopConfigRefreshPolicy::IsExpired(double nowRealtimeSec, std::optional<int> ttl) const {
    if (!_lastSuccessRealtimeSec) return true;
    // After a success at 100 s with a life of 60 s, the configuration is still good at 160 s and
    // expired just after.
    return *_lastSuccessRealtimeSec + SanitizeTtlSeconds(ttl) < nowRealtimeSec;
}

bool ShopConfigRefreshPolicy::IsCovered(std::int64_t notBeforeServerMs) const {
    return _lastSuccessServerMs && *_lastSuccessServerMs >= notBeforeServerMs;
}

// The later of the two times wins, so one fetch can satisfy both demands.
std::int64_t ShopConfigRefreshPolicy::MergedWithPending(std::int64_t notBeforeServerMs) const {
    return _pendingForcedNotBeforeMs && *_pendingForcedNotBeforeMs > notBeforeServerMs ? *_pendingForcedNotBeforeMs
                                                                                       : notBeforeServerMs;
}

ShopRefreshAction ShopConfigRefreshPolicy::ForToken(const ShopRefreshContext& context) {
    if (context.HasToken) return ShopRefreshAction::Of(ShopRefreshActionKind::Fetch);
    if (context.IsGuest) return ShopRefreshAction::Of(ShopRefreshActionKind::MintGuestToken);
    return ShopRefreshAction::Of(ShopRefreshActionKind::WaitForToken);
}

ShopRefreshAction ShopConfigRefreshPolicy::Decide(const ShopRefreshRequest& request,
                                                  const ShopRefreshContext& context) {
    if (_inFlight) {
        // The running fetch may bring a configuration older than this demand, so the demand is
        // kept. If 5000 is asked for and the fetch succeeds with server time 4800, it stays
        // pending; with 5200, RecordSuccess clears it.
        if (request.IsForced() && !IsCovered(request.NotBeforeServerMs))
            _pendingForcedNotBeforeMs = MergedWithPending(request.NotBeforeServerMs);
        return ShopRefreshAction::Of(ShopRefreshActionKind::Join);
    }
    // Unforced requests heed neither the pending demand nor the spacing after the last try.
    if (!request.IsForced()) {
        if (context.Online && IsExpired(context.NowRealtimeSec, context.TtlSeconds)) return ForToken(context);
        return ShopRefreshAction::Of(ShopRefreshActionKind::None);
    }
    const std::int64_t notBefore = MergedWithPending(request.NotBeforeServerMs);
    if (!context.Online || IsCovered(notBefore)) {
        _pendingForcedNotBeforeMs.reset();
        return ShopRefreshAction::Of(ShopRefreshActionKind::None);
    }
    // Stored before the spacing test, so that a deferred demand is merged into the next forced
    // request.
    _pendingForcedNotBeforeMs = notBefore;
    // With the last try finished at 50 s, a request at 53 s is deferred until 60 s, and one at
    // exactly 60 s goes on.
    if (_lastAttemptFinishedRealtimeSec &&
        context.NowRealtimeSec < *_lastAttemptFinishedRealtimeSec + ForcedSpacingSeconds) {
        return ShopRefreshAction::DeferUntil(*_lastAttemptFinishedRealtimeSec + ForcedSpacingSeconds);
    }
    const ShopRefreshAction action = ForToken(context);
    if (action.Kind == ShopRefreshActionKind::WaitForToken) _pendingForcedNotBeforeMs.reset();
    return action;
}

int ShopConfigRefreshPolicy::RecordAttemptStart() {
    _inFlight = true;
    // This attempt takes over the pending demand. From here on, Decide notes only demands that
    // arrive while it runs.
    _pendingForcedNotBeforeMs.reset();
    return ++_attemptId;
}

void ShopConfigRefreshPolicy::RecordSuccess(double nowRealtimeSec, std::int64_t serverTimeMs) {
    // A success may also be recorded with no attempt running. It then renews the configuration's
    // age but leaves the spacing of forced fetches alone.
    if (_inFlight) {
        _inFlight = false;
        _lastAttemptFinishedRealtimeSec = nowRealtimeSec;
    }
    _lastSuccessRealtimeSec = nowRealtimeSec;
    _lastSuccessServerMs = serverTimeMs;
    if (_pendingForcedNotBeforeMs && IsCovered(*_pendingForcedNotBeforeMs)) _pendingForcedNotBeforeMs.reset();
}

bool ShopConfigRefreshPolicy::RecordFailure(int attemptId, double nowRealtimeSec) {
    // A failure that arrives after a success, a reset or a newer attempt changes nothing.
    if (!IsCurrentAttempt(attemptId)) return false;
    _inFlight = false;
    _lastAttemptFinishedRealtimeSec = nowRealtimeSec;
    return true;
}

// Since _attemptId is kept, a late failure of attempt 3 cannot be taken for that of attempt 4,
// started after the reset.
void ShopConfigRefreshPolicy::Reset() {
    _inFlight = false;
    _lastSuccessRealtimeSec.reset();
    _lastSuccessServerMs.reset();
    _lastAttemptFinishedRealtimeSec.reset();
    _pendingForcedNotBeforeMs.reset();
}

namespace ShopOfferEndSchedule {

std::vector<std::int64_t> EndsOf(const ShopConfigDto* config) {
    std::vector<std::int64_t> ends;
    if (!config) return ends;
    for (const ShopEventDto& event : config->events) {
        // Events whose end cannot be parsed are left out. The result is in the order of the
        // events, not sorted.
        if (const auto end = ShopWireTime::TryParseUtcMs(event.endAt)) ends.push_back(*end);
    }
    return ends;
}

std::optional<std::int64_t> EarliestAfter(const std::vector<std::int64_t>& ends, std::int64_t afterMs) {
    std::optional<std::int64_t> earliest;
    for (const std::int64_t end : ends) {
        if (end > afterMs && (!earliest || end < *earliest)) earliest = end;
    }
    return earliest;
}

std::optional<std::int64_t> NextEndAfter(const ShopConfigDto* config, std::int64_t nowMs) {
    return EarliestAfter(EndsOf(config), nowMs);
}

std::optional<RefreshPoint> TryNextRefresh(const std::vector<std::int64_t>& ends, std::int64_t nowMs,
                                           std::optional<std::int64_t> requestedNotBeforeMs) {
    // Searching strictly after the later of the two times skips ends that an earlier request
    // already asked for.
    const std::int64_t start = requestedNotBeforeMs && *requestedNotBeforeMs > nowMs ? *requestedNotBeforeMs : nowMs;
    const std::optional<std::int64_t> first = EarliestAfter(ends, start);
    if (!first) return std::nullopt;
    std::int64_t notBefore = *first;
    for (const std::int64_t end : ends) {
        // The window is measured from the first end and does not slide. With ends at 5000, 12000,
        // 15000 and 15001, the first three merge: NotBeforeMs is 15000 and FireAtMs 16000.
        if (end >= *first && end - *first <= MergeWindowMs && end > notBefore) notBefore = end;
    }
    // Refuses an end so large that adding the delay would overflow.
    if (notBefore >= std::numeric_limits<std::int64_t>::max() - RefreshDelayMs + 1) return std::nullopt;
    return RefreshPoint{notBefore + RefreshDelayMs, notBefore};
}

}  // namespace ShopOfferEndSchedule

}  // namespace game
