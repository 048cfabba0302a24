// The referral configuration rides on the answers to state pushes. These decide when a push asks for it, and number the
// pushes so that a late answer cannot replace a newer one.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "base/global.h"

namespace game {

namespace detail {

struct ReferralRefreshState {
    bool armed = false;
    std::optional<double> consumedAtSeconds;
    std::int64_t sequence = 0;
    int epoch = 0;
};

inline ReferralRefreshState& ReferralRefresh() {
    return base::Global<ReferralRefreshState>();
}

}  // namespace detail

// A request for the configuration, which the next push takes along.
struct ReferralConfigRefreshRequest {
    static void Arm() { detail::ReferralRefresh().armed = true; }
    static bool IsArmed() { return detail::ReferralRefresh().armed; }
    static bool TryConsume() { return std::exchange(detail::ReferralRefresh().armed, false); }
};

// Once it has been asked for, it is asked for again and again.
struct ReferralConfigRefreshCycle {
    static constexpr double kPeriodSeconds = 120;

    static void MarkConsumed(double nowSeconds) { detail::ReferralRefresh().consumedAtSeconds = nowSeconds; }
    static bool ShouldRearm(double nowSeconds) {
        std::optional<double>& since = detail::ReferralRefresh().consumedAtSeconds;
        if (!since || nowSeconds - *since < kPeriodSeconds) return false;
        since.reset();
        return true;
    }
};

struct ReferralConfigAcceptGate {
    static std::int64_t IssueSequence() { return ++detail::ReferralRefresh().sequence; }
};

struct ReferralSessionEpoch {
    static int Current() { return detail::ReferralRefresh().epoch; }
    static void Bump() { ++detail::ReferralRefresh().epoch; }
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
