// Keeps the shop configuration fresh while the device is the authority and the account's database is open: fetches it
// when its time to live has run out, soon after an offer ends, and when a purchase found the shop changed. Online, the
// configuration comes only with sign-in answers and refused offer checks, and this does nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "backend/session/logic/shop_config_refresh_policy.h"
#include "core/singleton.h"

namespace game {

class ShopConfigRefreshRunner : public engine::Component {
public:
    static constexpr std::string_view Tag = "[ShopConfigRefresh] ";
    static constexpr double BackgroundCheckIntervalSeconds = 300.0;
    static constexpr double WatchdogSeconds = 15.0;

    static ShopConfigRefreshRunner* EnsureInstance();
    static void RequestRefresh(const ShopRefreshRequest& request);
    static void RequestForced(std::int64_t notBeforeServerMs) {
        RequestRefresh(ShopRefreshRequest::Forced(notBeforeServerMs));
    }
    static bool IsIdle();

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void Ask(const ShopRefreshRequest& request);
    void ScheduleReAsk(double realtimeSec);
    void StartFetch();
    void StartMint();
    void Watch(int attemptId);
    void OnAttemptAnswered(int attemptId, std::shared_ptr<ShopConfigDto> record);
    void OnAttemptFailed(int attemptId);
    void Settled(int attemptId);
    void ReAskPending();
    void ScheduleOfferEndRefresh();
    void CheckOfferEndRefresh();

    bool _isInstance = false;
    double _nextBackgroundCheckSec = 0;
    std::optional<double> _reAskAtSec;
    std::optional<int> _watchedAttemptId;
    double _watchdogDeadlineSec = 0;
    std::optional<std::int64_t> _offerEndRefreshAtMs;
    std::int64_t _offerEndNotBeforeMs = 0;
    std::optional<std::int64_t> _offerEndRequestedMs;
    std::int64_t _offerEndLoginGeneration = -1;
};

}  // namespace game
