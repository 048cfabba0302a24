/*
 * Holds one set of request functions for the whole program, which begins with defaults that refuse
 * at once, or answer false for the save. Give replaces the set as a whole, so a member left empty
 * there becomes an empty function that throws when called.
 */
#include "offline/economy/back_end_requests.h"

namespace game::OfflineBackEnd {
namespace {

Requests& Held() {
    // Built on the first call, so Give may run while other files' globals are still being
    // initialised.
    static Requests requests{
        .leaderboardBoard = [](const LeaderboardInfoMapRequest&,
                               EconomyAnswer<LeaderboardInfoV3Response> answer) { answer.Refuse("no back end"); },
        .leaderboardScoring = [](const LeaderboardInfoMapRequest&,
                                 EconomyAnswer<LeaderboardInfoMapResponse> answer) { answer.Refuse("no back end"); },
        .submitLeaderboardScores =
            [](const LeaderboardSubmitMissionRequest&, EconomyAnswer<LeaderboardSubmitMissionResponse> answer) {
                answer.Refuse("no back end");
            },
        .leaderboardRewardIds = [](EconomyAnswer<std::vector<int>> answer) { answer.Refuse("no back end"); },
        .pushSave = [](std::function<void(bool)> onDone) { onDone(false); }};
    return requests;
}

}  // namespace

void Give(Requests requests) {
    Held() = std::move(requests);
}

const Requests& Get() {
    return Held();
}

}  // namespace game::OfflineBackEnd
