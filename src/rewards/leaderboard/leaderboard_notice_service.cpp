#include "rewards/leaderboard/leaderboard_notice_service.h"

#include "base/global.h"
#include "base/wait_clock.h"
#include "core/economy/economy_port.h"
#include "offline/leaderboard/leaderboard_rewards.h"
#include "rewards/leaderboard/request_in_flight.h"

namespace game::LeaderboardNoticeService {
namespace {

// What is known of one account. It owns its requests, so no answer reaches the next account.
struct Memory : base::Tracked {
    std::optional<std::vector<int>> serverPendingIds;
    std::int64_t lastFetchMs = 0;
    RequestInFlight fetch;
};

struct State {
    std::unique_ptr<Memory> memory = std::make_unique<Memory>();
    base::Event<> onNoticeChanged;
};

Memory& Known() {
    return *base::Global<State>().memory;
}

void TakePendingIds(std::vector<int> ids) {
    Known().serverPendingIds = std::move(ids);
    Known().lastFetchMs = base::WaitNowMs();
    Known().fetch.End();
    OnNoticeChanged().Raise();
}

}  // namespace

base::Event<>& OnNoticeChanged() {
    return base::Global<State>().onNoticeChanged;
}

bool HasPendingReward() {
    const auto& ids = Known().serverPendingIds;
    return ids && !std::ranges::all_of(*ids, LeaderboardRewards::IsCollected);
}

// The answer reaches only the account that asked.
void Refresh() {
    if (Known().fetch) return;
    Known().fetch.Begin();
    Economy().LeaderboardRewardIds(
        {.done = base::Owned(&Known(), [](const std::vector<int>& ids) { TakePendingIds(ids); }),
         .refused = base::Owned(&Known(), [](const EconomyRefusal&) { Known().fetch.End(); })});
}

void RefreshIfStale(int thresholdSec) {
    std::int64_t& last = Known().lastFetchMs;
    const std::int64_t now = base::WaitNowMs();  // its age is a wait: the calendar's being set moves it neither way
    const std::int64_t thresholdMs = thresholdSec * 1000LL;
    // A fetch that the clock's going back left in the future is as young as one made now, and ages from here.
    if (last != 0) last = base::WaitEndSeenAt(last + thresholdMs, thresholdMs, now) - thresholdMs;
    if (last == 0 || now - last >= thresholdMs) Refresh();
}

void Clear() {
    if (std::exchange(Known().serverPendingIds, std::nullopt)) OnNoticeChanged().Raise();
}

void ClearRamCache() {
    base::Global<State>().memory = std::make_unique<Memory>();
}

}  // namespace game::LeaderboardNoticeService
