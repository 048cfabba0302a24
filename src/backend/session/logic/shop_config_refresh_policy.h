// When the shop fetches its configuration again: once its time to live has run out (asked at every opening of the shop
// and every five minutes), soon after an offer ends, or when the back end said at a purchase that the shop has
// changed. A forced fetch names the back-end time the new configuration must reach, and waits 10 s after the last try.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/named_enum.h"

namespace game {

struct ShopConfigDto;

NAMED_ENUM(ShopRefreshTrigger, ShopOpen, BackgroundTick, Forced);
NAMED_ENUM(ShopRefreshActionKind, None, Join, Fetch, MintGuestToken, DeferUntil, WaitForToken);

struct ShopRefreshRequest {
    ShopRefreshTrigger Trigger = ShopRefreshTrigger::ShopOpen;
    std::int64_t NotBeforeServerMs = 0;

    static ShopRefreshRequest ShopOpen() { return {ShopRefreshTrigger::ShopOpen, 0}; }
    static ShopRefreshRequest BackgroundTick() { return {ShopRefreshTrigger::BackgroundTick, 0}; }
    static ShopRefreshRequest Forced(std::int64_t notBeforeServerMs) {
        return {ShopRefreshTrigger::Forced, notBeforeServerMs};
    }
    bool IsForced() const { return Trigger == ShopRefreshTrigger::Forced; }
    std::string ToString() const;
    bool operator==(const ShopRefreshRequest&) const = default;
};

struct ShopRefreshAction {
    ShopRefreshActionKind Kind = ShopRefreshActionKind::None;
    double DeferUntilRealtimeSec = 0;

    static ShopRefreshAction Of(ShopRefreshActionKind kind) { return {kind, 0}; }
    static ShopRefreshAction DeferUntil(double realtimeSec) { return {ShopRefreshActionKind::DeferUntil, realtimeSec}; }
    std::string ToString() const;
    bool operator==(const ShopRefreshAction&) const = default;
};

struct ShopRefreshContext {
    bool Online = false;
    bool HasToken = false;
    bool IsGuest = false;
    double NowRealtimeSec = 0;
    std::optional<int> TtlSeconds;  // none without a configuration
};

class ShopConfigRefreshPolicy {
public:
    static constexpr int DefaultTtlSeconds = 300;
    static constexpr int MinTtlSeconds = 60;
    static constexpr int MaxTtlSeconds = 86400;
    static constexpr double ForcedSpacingSeconds = 10.0;

    static int SanitizeTtlSeconds(std::optional<int> ttl);
    bool IsExpired(double nowRealtimeSec, std::optional<int> ttl) const;
    ShopRefreshAction Decide(const ShopRefreshRequest& request, const ShopRefreshContext& context);
    bool IsCovered(std::int64_t notBeforeServerMs) const;
    std::int64_t MergedWithPending(std::int64_t notBeforeServerMs) const;
    static ShopRefreshAction ForToken(const ShopRefreshContext& context);

    int RecordAttemptStart();
    bool IsCurrentAttempt(int attemptId) const { return _inFlight && attemptId == _attemptId; }
    void RecordSuccess(double nowRealtimeSec, std::int64_t serverTimeMs);
    bool RecordFailure(int attemptId, double nowRealtimeSec);
    void Reset();  // the attempt numbers keep rising

    bool IsFetchInFlight() const { return _inFlight; }
    std::optional<double> LastSuccessRealtimeSec() const { return _lastSuccessRealtimeSec; }
    std::optional<std::int64_t> LastSuccessServerMs() const { return _lastSuccessServerMs; }
    std::optional<double> LastAttemptFinishedRealtimeSec() const { return _lastAttemptFinishedRealtimeSec; }
    std::optional<std::int64_t> PendingForcedNotBeforeMs() const { return _pendingForcedNotBeforeMs; }

private:
    bool _inFlight = false;
    int _attemptId = 0;
    std::optional<double> _lastSuccessRealtimeSec;
    std::optional<std::int64_t> _lastSuccessServerMs;
    std::optional<double> _lastAttemptFinishedRealtimeSec;
    std::optional<std::int64_t> _pendingForcedNotBeforeMs;
};

// The ends of the configuration's events, by which offers end.
namespace ShopOfferEndSchedule {
inline constexpr std::int64_t RefreshDelayMs = 1000;
inline constexpr std::int64_t MergeWindowMs = 10000;

std::vector<std::int64_t> EndsOf(const ShopConfigDto* config);
std::optional<std::int64_t> EarliestAfter(const std::vector<std::int64_t>& ends, std::int64_t afterMs);
std::optional<std::int64_t> NextEndAfter(const ShopConfigDto* config, std::int64_t nowMs);

struct RefreshPoint {
    std::int64_t FireAtMs = 0;
    std::int64_t NotBeforeMs = 0;
};
// Ends at most 10 s after the first one are fetched for once.
std::optional<RefreshPoint> TryNextRefresh(const std::vector<std::int64_t>& ends, std::int64_t nowMs,
                                           std::optional<std::int64_t> requestedNotBeforeMs);
}  // namespace ShopOfferEndSchedule

}  // namespace game
