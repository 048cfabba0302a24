/*
 * Answers questions about the board last fetched, and treats a missing board as having no reward,
 * no standings and no flower. The writers go through EnsureInfo, which creates an empty board when
 * there is none. For a past week, GetRewardVersionForWeek gives the version that the two-argument
 * GetFlowerRewardByRank takes; both need a V3 reply and otherwise fall back to the first version
 * and the plain table.
 */
#include "core/player/leaderboard_data.h"

#include "base/log.h"
#include "base/wait_clock.h"
#include "core/util/lists.h"

namespace game {
namespace {

constexpr int kFirstRewardVersion = 1;

int FlowerOfRank(const std::vector<LeaderboardRewardInfo>& rewards, int rank) {
    const auto* entry = FindBy(rewards, &LeaderboardRewardInfo::rankNumber, rank);
    return entry ? entry->reward.flower : 0;
}

}  // namespace

std::int64_t BrekLeaderboardData::RankResetTimeSeenAt(std::int64_t nowMs) {
    // A replaced board starts again from its own reset time. The expired test also covers a null
    // board, where both pointers would compare equal.
    if (_seenFor.expired() || _seenFor.lock() != info) {
        _seenFor = info;
        _resetTimeSeen = GetRankResetTime();
    }
    // The result is stored and fed into the next call, so an end once held back stays so.
    return _resetTimeSeen = base::WaitEndSeenAt(_resetTimeSeen, kWeekMs, nowMs);
}

void BrekLeaderboardData::CacheClaimLeaderboardReward(bool value) {
    // Set before the event is raised, so that listeners reading the board see the new value.
    EnsureInfo().rewardAvailable = value;
    OnRewardChanged.Raise(value);
}

void BrekLeaderboardData::SetCurrentLeaderboard(std::optional<CurrentLeaderBoard> currentLeaderBoard) {
    EnsureInfo().currentLeaderBoard = std::move(currentLeaderBoard);
}

std::optional<CurrentLeaderBoard> BrekLeaderboardData::GetCurrentLeaderboard() const {
    return info ? info->currentLeaderBoard : std::nullopt;
}

std::optional<LeaderboardData> BrekLeaderboardData::GetRecentLeaderboardByIndex(int index) const {
    if (!info) {
        base::LogError("The recent leaderboards are missing");
        return std::nullopt;
    }
    // Index 2 looks up "WEEK_2".
    const auto week = info->recentLeaderBoard.find(WEEK + std::to_string(index));
    if (week == info->recentLeaderBoard.end()) return std::nullopt;
    return week->second;
}

int BrekLeaderboardData::GetFlowerRewardByRank(int rank) const {
    return info ? FlowerOfRank(info->leaderBoardRewardConfig, rank) : 0;
}

int BrekLeaderboardData::GetFlowerRewardByRank(int rank, int version) const {
    const auto* versioned = dynamic_cast<const LeaderboardInfoV3Response*>(info.get());
    if (versioned) {  // only the device's own request is answered with the versioned tables
        const auto table = versioned->rewardConfigByVersion.find(version);
        // A missing or empty table falls back to the plain one, but a rank missing from a filled
        // table earns 0.
        if (table != versioned->rewardConfigByVersion.end() && !table->second.empty()) {
            return FlowerOfRank(table->second, rank);
        }
    }
    return GetFlowerRewardByRank(rank);
}

int BrekLeaderboardData::GetRewardVersionForWeek(const std::string& boardKey) const {
    const auto* versioned = dynamic_cast<const LeaderboardInfoV3Response*>(info.get());
    if (!versioned) return kFirstRewardVersion;
    const auto week = versioned->rewardVersionByWeek.find(boardKey);
    return week == versioned->rewardVersionByWeek.end() ? kFirstRewardVersion : week->second;
}

LeaderboardInfo& BrekLeaderboardData::EnsureInfo() {
    if (!info) info = std::make_shared<LeaderboardInfo>();
    return *info;
}

}  // namespace game
