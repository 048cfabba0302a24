// The weekly leaderboards on the wire. Times are Unix milliseconds.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/common_records.h"

namespace game {

struct UserScoreInfo {
    std::string nickName;
    std::string avatarName;
    int score = 0;
    int rank = 0;
    FIELDS(nickName, avatarName, score, rank);
};

// `me` starts empty here, so test it before reading a rank or score from it.
struct CurrentLeaderBoard {
    std::vector<UserScoreInfo> userScoreInfo;
    std::optional<UserScoreInfo> me;
    FIELDS(userScoreInfo, me);
};

// A past week.
struct LeaderboardData {
    std::vector<UserScoreInfo> userScoreInfo;
    // Starts as a blank entry, unlike the one in CurrentLeaderBoard: a fresh record has a value
    // here with score 0 and rank 0, so has_value() alone does not show that the player was ranked.
    std::optional<UserScoreInfo> me = UserScoreInfo{};
    FIELDS(userScoreInfo, me);
};

struct LeaderboardReward {
    int flower = 0;
    FIELDS(flower);
};

struct LeaderboardRewardInfo {
    int rankNumber = 0;
    LeaderboardReward reward;
    FIELDS(rankNumber, reward);
};

using GetLeaderboardRequest = EmptyRecord;

struct LeaderboardInfo {
    // Makes the type polymorphic, so that a LeaderboardInfoV3Response can be held, recognised by
    // dynamic_cast and deleted through a LeaderboardInfo pointer, the kind that UserData keeps.
    virtual ~LeaderboardInfo() = default;

    std::int64_t rankResetTime = 0;
    bool rewardAvailable = false;
    // The keys sort as text, which puts "WEEK_10" before "WEEK_2"; do not rely on iteration for
    // the order of the weeks.
    std::map<std::string, LeaderboardData> recentLeaderBoard;  // by "WEEK_n"
    std::optional<CurrentLeaderBoard> currentLeaderBoard;
    std::vector<LeaderboardRewardInfo> leaderBoardRewardConfig;
    FIELDS(rankResetTime, rewardAvailable, recentLeaderBoard, currentLeaderBoard, leaderBoardRewardConfig);
};

// The reward of a past week that has not been collected.
struct PendingReward {
    int leaderboardId = 0;
    int flower = 0;
    int nectar = 0;
    int genes = 0;
    int amber = 0;
    int energy = 0;
    FIELDS(leaderboardId, flower, nectar, genes, amber, energy);
};

// Adds its four members to those of LeaderboardInfo in the same JSON object, so none of them may
// reuse a key of the base.
struct LeaderboardInfoV3Response : LeaderboardInfo {
    std::vector<std::string> acceptedUuids;
    std::vector<PendingReward> pendingRewards;
    std::map<int, std::vector<LeaderboardRewardInfo>> rewardConfigByVersion;
    // Gives the version to look up in rewardConfigByVersion, so finding a week's rewards takes two
    // steps. Use find() for both, as operator[] would insert an empty entry for a missing key.
    std::map<std::string, int> rewardVersionByWeek;
    FIELDS_WITH_BASE(LeaderboardInfo, acceptedUuids, pendingRewards, rewardConfigByVersion, rewardVersionByWeek);
};

using ClaimLeaderboardREwardRequest = EmptyRecord;

struct ClaimLeaderboardRewardResponse {
    bool success = false;
    std::optional<LeaderboardReward> reward;
    std::optional<UserProperty> userProperty;
    FIELDS(success, reward, userProperty);
};

// One level's result, queued on the device until the back end names it in `acceptedUuids`.
struct LeaderboardScoreEntry {
    // Has to stay the same when the entry is sent again, because the back end's acceptance is
    // matched by it.
    std::string uuid;
    std::string date;  // UTC, "yyyy-MM-dd"
    int levelId = 0;
    std::vector<int> missionIds;
    FIELDS(uuid, date, levelId, missionIds);
};

struct LeaderboardInfoMapRequest {
    std::vector<LeaderboardScoreEntry> scores;
    FIELDS(scores);
};
using LeaderboardSubmitMissionRequest = LeaderboardInfoMapRequest;

struct ScoreLevelMissionAvailable {
    int levelId = 0;
    int missionId = 0;
    int score = 0;
    bool scored = false;  // this week
    bool oneTimeReward = false;
    FIELDS(levelId, missionId, score, scored, oneTimeReward);
};

struct LeaderboardInfoMapResponse {
    std::vector<std::string> acceptedUuids;
    std::int64_t rankResetTime = 0;
    std::optional<UserScoreInfo> me;
    std::vector<ScoreLevelMissionAvailable> scoreLevelMissionAvailable;
    FIELDS(acceptedUuids, rankResetTime, me, scoreLevelMissionAvailable);
};

// Answers the same request body as LeaderboardInfoMapResponse does, but brings neither the reset
// time nor the list of missions, so those keep whatever was known before.
struct LeaderboardSubmitMissionResponse {
    std::vector<std::string> acceptedUuids;
    std::optional<UserScoreInfo> me;
    FIELDS(acceptedUuids, me);
};

}  // namespace game
