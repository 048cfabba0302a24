#include "rewards/leaderboard/leaderboard_notice_service.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "base/calendar.h"
#include "base/global.h"
#include "core/economy/economy_port.h"
#include "platform/device.h"
#include "rewards/leaderboard/request_in_flight.h"
#include "store/user/snapshot_store.h"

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
    Known().lastFetchMs = base::UnixNowMs();
    Known().fetch.End();
    OnNoticeChanged().Raise();
}

}  // namespace

base::Event<>& OnNoticeChanged() {
    return base::Global<State>().onNoticeChanged;
}

bool IsCollected(int leaderboardId) {
    return SnapshotStore::IsOpen() &&
           FindRow<UserLeaderboardCollectedLocal>(SnapshotStore::RequireOpen(), leaderboardId).has_value();
}

bool HasPendingReward() {
    const auto& ids = Known().serverPendingIds;
    return ids && !std::ranges::all_of(*ids, IsCollected);
}

void Refresh() {
    if (Known().fetch || !Economy().Rules().scoresOnDevice || !platform::Device().isNetworkReachable) return;
    Known().fetch.Begin();
    APIUtils::GetAPI<std::vector<int>>(&Known(), nullptr,
                                       APIConfig::Instance()->GetURI(RequestString::GET_LEADERBOARD_PENDING_REWARD_IDS),
                                       &TakePendingIds, [] { Known().fetch.End(); });
}

void RefreshIfStale(int thresholdSec) {
    const std::int64_t last = Known().lastFetchMs;
    if (last == 0 || base::UnixNowMs() - last >= thresholdSec * 1000LL) Refresh();
}

void Clear() {
    if (std::exchange(Known().serverPendingIds, std::nullopt)) OnNoticeChanged().Raise();
}

void ClearRamCache() {
    base::Global<State>().memory = std::make_unique<Memory>();
}

}  // namespace game::LeaderboardNoticeService
