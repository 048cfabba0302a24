// What the offline form still asks of the back end: the leaderboard's board and the reward ids are the back end's even
// while the device keeps the books, and a claim of its reward stands only once the back end holds the save. The back
// end's side sits above the offline form, and gives these as the program loads (backend/economy/).
#pragma once

#include <functional>
#include <vector>

#include "backend/records/leaderboard_records.h"
#include "core/economy/economy_port.h"

namespace game::OfflineBackEnd {

struct Requests {
    // POST "/brek/leaderboard/info/v3" with the scores that wait, once the device has a session; a refusal that says
    // nothing more has been told the player already.
    std::function<void(const LeaderboardInfoMapRequest& scores, EconomyAnswer<LeaderboardInfoV3Response> answer)>
        leaderboardBoard;
    // POST "/brek/leaderboard/info-map" and "/brek/leaderboard/submit-mission" with the scores that wait.
    std::function<void(const LeaderboardInfoMapRequest& scores, EconomyAnswer<LeaderboardInfoMapResponse> answer)>
        leaderboardScoring;
    std::function<void(const LeaderboardSubmitMissionRequest& scores,
                       EconomyAnswer<LeaderboardSubmitMissionResponse> answer)>
        submitLeaderboardScores;
    // GET "/brek/leaderboard/pending-reward-ids".
    std::function<void(EconomyAnswer<std::vector<int>> answer)> leaderboardRewardIds;
    // The save sent now: accepted only when a push that began after the call was accepted.
    std::function<void(std::function<void(bool accepted)> onDone)> pushSave;
};

void Give(Requests requests);
// Each refuses, without asking, until the back end's side has given them.
const Requests& Get();

}  // namespace game::OfflineBackEnd
