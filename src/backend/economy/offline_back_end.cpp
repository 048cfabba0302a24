// What the offline form asks of the back end (offline/economy/back_end_requests.h), given as the program loads.
#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/client/request_string.h"
#include "backend/push/push_scheduler.h"
#include "backend/session/guest_online_gate.h"
#include "offline/economy/back_end_requests.h"

namespace game {
namespace {

std::string Url(std::string_view path) {
    return APIConfig::Instance()->GetURI(path);
}

void SendScores(const LeaderboardInfoMapRequest& scores, EconomyAnswer<LeaderboardInfoV3Response> answer) {
    // The scores are sent from inside the gate's first callback, so no request is made when the
    // second runs instead and the answer is refused. Both lambdas hold copies, as they may run
    // after this function has returned.
    GuestOnlineGate::EnsureToken(
        [scores, answer] {
            APIUtils::PostAPI<LeaderboardInfoV3Response>(
                Owner::WholeRun(), scores, Url(RequestString::POST_LEADERBOARD_INFO_V3),
                [answer](const LeaderboardInfoV3Response& board) { answer.Done(board); },
                [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
        },
        [answer] { answer.Refuse("the device has no session"); });
}

template <class Reply>
void PostScores(const char* path, const LeaderboardInfoMapRequest& scores, EconomyAnswer<Reply> answer) {
    // Unlike SendScores, this does not ask the guest gate for a token first. The 'scores' are sent
    // as the base request type, whichever of the two entries below calls it.
    APIUtils::PostAPI<Reply>(
        Owner::WholeRun(), scores, Url(path), [answer](const Reply& reply) { answer.Done(reply); },
        [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
}

void AskRewardIds(EconomyAnswer<std::vector<int>> answer) {
    // The optional lets a reply of null through to the callback, where it becomes an empty list;
    // as a plain vector it would be a time-out.
    APIUtils::GetAPI<std::optional<std::vector<int>>>(
        Owner::WholeRun(), nullptr, Url(RequestString::GET_LEADERBOARD_PENDING_REWARD_IDS),
        [answer](const std::optional<std::vector<int>>& ids) { answer.Done(ids.value_or(std::vector<int>{})); },
        [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
}

void PushSave(std::function<void(bool accepted)> onDone) {
    PushScheduler::EnsureInstance()->SendCoordinatedPushWithCallback(std::move(onDone));
}

// Initialising this constant is what hands the table over; the comma makes the expression true
// whatever Give returns. The designated initialisers must keep the order in which the fields are
// declared.
[[maybe_unused]] const bool kGiven =
    (OfflineBackEnd::Give(
         {.leaderboardBoard = &SendScores,
          .leaderboardScoring =
              [](const LeaderboardInfoMapRequest& scores, EconomyAnswer<LeaderboardInfoMapResponse> answer) {
                  // The wrapper supplies the path, which the table's signature has no room for.
                  PostScores(RequestString::POST_LEADERBOARD_INFO_MAP, scores, std::move(answer));
              },
          .submitLeaderboardScores =
              [](const LeaderboardSubmitMissionRequest& scores,
                 EconomyAnswer<LeaderboardSubmitMissionResponse> answer) {
                  PostScores(RequestString::POST_LEADERBOARD_SUBMIT_MISSION, scores, std::move(answer));
              },
          .leaderboardRewardIds = &AskRewardIds,
          .pushSave = &PushSave}),
     true);

}  // namespace
}  // namespace game
