// The weekly leaderboard while the device is the authority. It keeps the player's own entry and what each mission is
// worth until the week ends, credits a won battle at once, and sends its score on until the back end confirms it.
// In the online game it does nothing.
#pragma once

#include "backend/records/leaderboard_records.h"
#include "base/event.h"
#include "core/player/level_map_info.h"

namespace game::LeaderboardService {

struct CacheState {
    std::int64_t rankResetTime = 0;  // Unix milliseconds
    std::optional<UserScoreInfo> me;
    std::vector<ScoreLevelMissionAvailable> scoreLevelMissionAvailable;
};

struct EndGameSubmitOutcome {
    std::optional<UserScoreInfo> Me;
};

using SubmitCallback = std::function<void(const std::optional<EndGameSubmitOutcome>&)>;

// ---- The cache ----
base::Event<>& OnCacheUpdated();
bool HasCache();  // and its week has not ended
const std::optional<CacheState>& Cache();
void SyncMeRankFromInfoV2(int rank);
void ClearRamCache();  // for a change of account; raises nothing

// ---- Scoring ----
bool WouldCreditAtEndGame(int levelId, int missionId);
// What a level's and a result's screens show. The board is offered where the device holds a cache of it, or where
// the back end has switched it on; a mission scores by that cache (and only once it is completed), or by the back
// end's word on the mission.
bool IsOffered();
bool WouldScore(int levelId, const MissionDetail& mission, bool completed = true);
// `onDone` runs at once, without an outcome when there is no valid cache, and again when the back end has answered.
// That may be in another scene: wrap it in base::Owned.
void SubmitMissionAtEndGame(int levelId, const std::vector<int>& missionIds, SubmitCallback onDone);

// ---- The moments at which it catches up with the back end ----
void OnEndGameButtonPressed();
void OnSelectLevelViewEnter();
void OnSelectLevelViewExit();
void OnApplicationResumeWhileViewActive();

}  // namespace game::LeaderboardService
