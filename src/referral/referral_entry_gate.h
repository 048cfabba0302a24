// The medallion's door to the referral centre. It opens the centre only with a configuration to show, from the cache
// or after a fetch behind the loading veil, runs one flow at a time, gives up after 14 s, and otherwise tells the
// player why the centre cannot open.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "referral/logic/referral_rules.h"
#include "referral/referral_services.h"

namespace game {

// One slot: the answer the gate fetched, handed to the centre as it opens so that it does not fetch it again.
struct ReferralEntryHandoff {
    static void Publish(const ReferralConfigResult& result, bool fromCache = false,
                        std::optional<double> nowSeconds = std::nullopt);
    static std::optional<ReferralConfigResult> TryConsume(bool* fromCache = nullptr,
                                                          std::optional<double> nowSeconds = std::nullopt);
    static void Clear();
    static bool HasPayload();
    static double Now();
};

struct ReferralEntryGate {
    static constexpr double HardStopSeconds = 14.0;
    static constexpr double SharedLoadWaitSeconds = 12.0;
    static constexpr double SharedLoadPollSeconds = 0.2;
    static constexpr int SharedLoadPollBudget = 60;

    struct Seams {
        std::function<bool()> IsReachable;
        std::function<bool()> IsCacheFlowOn;
        std::function<void(std::function<void()> onReady, std::function<void()> onAbort)> TokenGate;
        std::function<bool()> Fetcher;
        std::function<bool()> IsConfigLoadInFlight;
        std::function<void(std::function<void()>)> PollScheduler;
        std::function<void()> ViewOpener;
        std::function<void(const std::string&, const std::string&)> MessagePresenter;
        std::function<void()> ReauthHook;
    };
    static Seams& Collaborators();

    static void TryShow();
    static void AbortFlow();
    static void Block(ReferralEntryBlockReason reason);
    static bool IsFlowActive();
    static bool IsVeilShown();
    static void Reset();
};

}  // namespace game
