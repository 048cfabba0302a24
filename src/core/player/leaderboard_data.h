// The weekly leaderboards as the player last fetched them, and the flower that each rank earns.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/records/leaderboard_records.h"
#include "base/event.h"

namespace game {

class BrekLeaderboardData {
public:
    static constexpr char WEEK[] = "WEEK_";
    static constexpr std::int64_t kWeekMs = 7LL * 24 * 60 * 60 * 1000;  // a board's own length

    std::shared_ptr<LeaderboardInfo> info = std::make_shared<LeaderboardInfo>();  // may be a V3 reply, or null
    base::Event<bool> OnRewardChanged;

    void SetLeaderboardData(std::shared_ptr<LeaderboardInfo> data) { info = std::move(data); }
    std::int64_t GetRankResetTime() const { return info ? info->rankResetTime : 0; }
    // The week's end as the device's clock sees it: the back end's, held at most a week ahead of the clock when the
    // board is taken, and again when the clock goes back after. Kept with the board, so a count-down moves on from it.
    std::int64_t RankResetTimeSeenAt(std::int64_t nowMs);
    bool IsRewardAvailable() const { return info && info->rewardAvailable; }
    void CacheClaimLeaderboardReward(bool value);

    void SetCurrentLeaderboard(std::optional<CurrentLeaderBoard> currentLeaderBoard);
    std::optional<CurrentLeaderBoard> GetCurrentLeaderboard() const;
    std::optional<LeaderboardData> GetRecentLeaderboardByIndex(int index) const;

    int GetFlowerRewardByRank(int rank) const;
    // In the offline game a past week pays by the reward table that held then.
    int GetFlowerRewardByRank(int rank, int version) const;
    int GetRewardVersionForWeek(const std::string& boardKey) const;

private:
    LeaderboardInfo& EnsureInfo();

    std::weak_ptr<LeaderboardInfo> _seenFor;  // the board that the held end is of
    std::int64_t _resetTimeSeen = 0;
};

}  // namespace game
