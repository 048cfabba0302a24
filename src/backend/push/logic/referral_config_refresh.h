// The referral configuration rides on the answers to state pushes as well as on its own call. These decide when a push
// asks for it, number every request for it so that a late answer cannot replace a newer one, and mark the answers of an
// earlier login as stale.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <utility>

#include "base/global.h"

namespace game {

namespace detail {

struct ReferralRefreshState {
    bool armed = false;
    bool cycleRunning = false;
    double cycleStartedAt = 0;
    std::int64_t lastIssued = 0;
    std::int64_t highestAccepted = 0;
    std::int64_t retiredUpTo = 0;
    int epoch = 0;
};

inline ReferralRefreshState& ReferralRefresh() {
    return base::Global<ReferralRefreshState>();
}

}  // namespace detail

// One login session's number. An answer captured under another one is never applied.
struct ReferralSessionEpoch {
    static int Current() { return detail::ReferralRefresh().epoch; }
    static void Bump() { ++detail::ReferralRefresh().epoch; }
    static bool IsStale(int captured) { return captured != Current(); }
};

// Every configuration request gets a number; only an answer newer than every one applied so far gets through.
struct ReferralConfigAcceptGate {
    static std::int64_t IssueSequence() { return ++detail::ReferralRefresh().lastIssued; }
    static bool TryAccept(int epoch, std::int64_t seq) {
        detail::ReferralRefreshState& state = detail::ReferralRefresh();
        if (ReferralSessionEpoch::IsStale(epoch) || seq <= state.highestAccepted) return false;
        state.highestAccepted = seq;
        return true;
    }
    static std::int64_t HighestAccepted() { return detail::ReferralRefresh().highestAccepted; }
    // Every answer to a request issued so far is refused from now on.
    static void RetireInFlight() {
        detail::ReferralRefreshState& state = detail::ReferralRefresh();
        state.highestAccepted = state.retiredUpTo = state.lastIssued;
    }
    static bool AcceptedSinceRetirement() {
        const detail::ReferralRefreshState& state = detail::ReferralRefresh();
        return state.retiredUpTo < state.highestAccepted;
    }
};

// A request for the configuration, which the next push takes along.
struct ReferralConfigRefreshRequest {
    static void Arm() { detail::ReferralRefresh().armed = true; }
    static void Clear() { detail::ReferralRefresh().armed = false; }
    static bool IsArmed() { return detail::ReferralRefresh().armed; }
    static bool TryConsume() { return std::exchange(detail::ReferralRefresh().armed, false); }
    // After a change the answers on their way describe the ladders before it.
    static void RequestRefresh() {
        ReferralConfigAcceptGate::RetireInFlight();
        Arm();
    }
};

// Once it has been asked for, it is asked for again 120 s later.
struct ReferralConfigRefreshCycle {
    static constexpr double IntervalSeconds = 120;

    static bool IsRunning() { return detail::ReferralRefresh().cycleRunning; }
    static void MarkConsumed(double nowSeconds) {
        detail::ReferralRefresh().cycleRunning = true;
        detail::ReferralRefresh().cycleStartedAt = nowSeconds;
    }
    static bool ShouldRearm(double nowSeconds) {
        detail::ReferralRefreshState& state = detail::ReferralRefresh();
        if (!state.cycleRunning || nowSeconds < state.cycleStartedAt ||
            nowSeconds - state.cycleStartedAt < IntervalSeconds)
            return false;
        state.cycleRunning = false;
        return true;
    }
    static void Clear() {
        detail::ReferralRefresh().cycleRunning = false;
        detail::ReferralRefresh().cycleStartedAt = 0;
    }
    // At most three decimals, for the log.
    static std::string Format(double seconds) {
        std::string text = fmt::format("{:.3f}", seconds);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        return text;
    }
};

enum class PushSendDecision { Skip, SendDirty, SendForConfig };

struct ReferralPushSendRule {
    static constexpr PushSendDecision Decide(bool dirty, bool latchArmed, bool hasPayload) {
        if (!hasPayload) return PushSendDecision::Skip;
        if (dirty) return PushSendDecision::SendDirty;
        return latchArmed ? PushSendDecision::SendForConfig : PushSendDecision::Skip;
    }
};

}  // namespace game
