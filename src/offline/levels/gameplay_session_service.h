// The end of a battle in the offline game, where the device decides what was earned. It takes the request that the
// result panels would post, and answers as the back end would.
#pragma once

#include "backend/records/battle_records.h"
#include "base/named_enum.h"
#include "offline/logic/level_win_commit_planner.h"

namespace game::GameplaySessionService {

// Every battle ends its rents and boosts. A win is then saved in one transaction: the missions, their rewards, the
// unlocks, the next level and what the win counts towards the daily missions and achievements. Where that could not be
// done the level is still to be won, and the reply says that its win was not saved; none when no save is open. It
// writes the store alone: the reply brings the balances and the tower slots and pots opened to the player's state,
// through its applier.
std::optional<EndGameResponse> EndGameLocal(const EndGameRequest& request);

// The save's side of a win, in the store only: what the planner gave, the unlocks, the next level and what it counts
// towards. Answers the tower slots and pots that it earned; throws when the store refuses it, which keeps none of it.
std::optional<LevelSlotReward> CommitWin(const LevelWinCommitPlan& plan);

// WIN_NOT_SAVED: the store does not hold the battle's win, which a full disk may have refused.
NAMED_ENUM(ExtraRewardResultCode, OK, ALREADY_CLAIMED, INVALID_PAYLOAD, WIN_NOT_SAVED);

struct ExtraRewardResult {
    ExtraRewardResultCode Code = ExtraRewardResultCode::OK;
    std::optional<UserProperty> Property{};

    bool IsOk() const { return Code == ExtraRewardResultCode::OK; }
};

// Pays the missions again after an ad, once a battle whose win the store holds, into the store; the property is the
// balances after it.
ExtraRewardResult ExtraRewardLocal(std::int64_t gameplayHistoryId, int levelId, const std::vector<int>& missionIds);

}  // namespace game::GameplaySessionService
