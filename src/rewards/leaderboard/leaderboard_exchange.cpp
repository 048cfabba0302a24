/*
 * Carries the leaderboard's traffic in both directions. FetchInfo stores the reply in the player's
 * data, and GetDisplayedPendingRewards later reads the rewards from there. Claim credits the
 * balances on the device first and pushes afterwards, so a refused push has to be undone. For that
 * it keeps, for each reward, a list of what was really added, and hands it to the push's callback.
 */
#include "rewards/leaderboard/leaderboard_exchange.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/push/push_scheduler.h"
#include "base/calendar.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/leaderboard_data.h"
#include "offline/authority.h"
#include "offline/currency/currency_service.h"
#include "offline/currency/energy_service.h"
#include "rewards/leaderboard/leaderboard_notice_service.h"
#include "rewards/leaderboard/leaderboard_score_pending_store.h"
#include "rewards/leaderboard/leaderboard_service.h"
#include "store/logic/tolerate.h"
#include "store/user/snapshot_store.h"

namespace game::LeaderboardExchange {
namespace {

using enum BrekConstant::CurrencyType;

void ConsumeInfoV3Response(const LeaderboardInfoV3Response& reply) {
    base::Log("========== [LB QVT-5658] /info/v3 response ==========\n{}\n{:=<53}", base::ToJsonText(reply), "");
    // Only the scores that the back end names as accepted are forgotten. A failure in this is
    // tolerated, so the reply is still stored.
    Tolerate("[LeaderboardExchange] could not forget the accepted scores: ",
             [&] { LeaderboardScorePendingStore::RemoveAccepted(reply.acceptedUuids); });
    BrekDataManager::Instance()->UpdateLeaderboardInfo(std::make_shared<LeaderboardInfoV3Response>(reply));
    // The leaderboard service keeps a row of its own for the player, whose rank would otherwise
    // lag behind this reply.
    if (reply.currentLeaderBoard && reply.currentLeaderBoard->me)
        LeaderboardService::SyncMeRankFromInfoV2(reply.currentLeaderBoard->me->rank);
}

std::vector<CurrencyAmount> PaidBy(const PendingReward& reward) {
    std::vector<CurrencyAmount> amounts{{FLOWER, reward.flower},
                                        {NECTAR, reward.nectar},
                                        {GENES, reward.genes},
                                        {AMBER, reward.amber},
                                        {ENERGY, reward.energy}};
    // Currencies that the reward does not pay are dropped: 50 flower and 2 amber with the rest at
    // 0 leave two entries.
    std::erase_if(amounts, [](const CurrencyAmount& paid) { return paid.amount <= 0; });
    return amounts;
}

// What a claim added to the balances: a balance at its cap takes less than the reward, and a refusal takes back no
// more than was added.
using Credited = std::vector<CurrencyAmount>;

Credited Credit(const PendingReward& reward) {
    Credited credited;
    for (const auto& [currency, amount] : PaidBy(reward)) {
        const int before = CurrencyService::GetCurrent(currency);
        const CurrencyResult result = CurrencyService::Credit(currency, amount, "LEADERBOARD_CLAIM_V3");
        // The difference is recorded, not the amount: a balance of 95 with a cap of 100 takes 5 of
        // a reward of 10. A currency that was not credited is left out, so TakeBack does not touch
        // it.
        if (result.IsOk()) credited.push_back({currency, result.NewBalance - before});
    }
    // The mark is written in the same run of steps as the credits, and TakeBack removes it along
    // with them.
    SnapshotStore::MutateLeaderboardCollected(
        reward.leaderboardId, [](UserLeaderboardCollectedLocal& row) { row.CollectedAt = base::UnixNowMs(); });
    return credited;
}

// Energy is not deducted like the others, because that would count towards the mission of using it.
void TakeBack(const PendingReward& reward, const Credited& credited) {
    for (const auto& [currency, amount] : credited) {
        // A balance that was already at its cap took nothing, and has nothing to give back.
        if (amount <= 0) continue;
        if (currency != ENERGY) {
            CurrencyService::Deduct(currency, amount);
        } else if (CurrencyService::GetCurrent(ENERGY) >= amount) {
            BrekDataManager::Instance()->UpdateEnergy(-amount);
            EnergyService::OnEnergyConsumed();
        }
    }
    SnapshotStore::RemoveLeaderboardCollected(reward.leaderboardId);
}

// Answers false when the steps did not go through, which Claim reports as a failure.
bool ApplyToAll(const std::function<void()>& steps) {
    return base::Guarded("BrekPopupLeaderboard/OnClickedClaim", [&] { OfflineAuthority::AllOrNothing(steps); });
}

}  // namespace

void FetchInfo(Owner owner, Action onFetched, Action onFailed) {
    APIUtils::PostAPI<LeaderboardInfoV3Response>(
        owner, LeaderboardInfoMapRequest{LeaderboardScorePendingStore::LoadAll()},
        APIConfig::Instance()->GetURI(RequestString::POST_LEADERBOARD_INFO_V3),
        [onFetched](const LeaderboardInfoV3Response& reply) {
            // The reply is stored before the caller hears of it, so onFetched can already ask for
            // the pending rewards.
            ConsumeInfoV3Response(reply);
            onFetched();
        },
        std::move(onFailed));
}

std::vector<PendingReward> GetDisplayedPendingRewards() {
    // The information may be missing or of another kind of reply; the cast then gives null, and no
    // rewards are shown.
    const auto reply = std::dynamic_pointer_cast<LeaderboardInfoV3Response>(
        BrekDataManager::Instance()->GetBrekLeaderboardData()->info);
    if (!reply) return {};
    // A copy is thinned out, so the stored reply keeps its full list.
    std::vector<PendingReward> rewards = reply->pendingRewards;
    std::erase_if(rewards,
                  [](const auto& reward) { return LeaderboardNoticeService::IsCollected(reward.leaderboardId); });
    return rewards;
}

void Claim(std::vector<PendingReward> rewards, std::function<void(std::optional<int>)> onDone) {
    std::vector<Credited> credited;
    if (!ApplyToAll([&] {
            // Starts from an empty list on each run of the steps, so that credited[i] always
            // belongs to rewards[i].
            credited.clear();
            for (const PendingReward& reward : rewards) credited.push_back(Credit(reward));
        })) {
        // The credits failed on the device, so no push is sent.
        return onDone(std::nullopt);
    }
    // The callback holds copies, because Claim has returned by the time the answer comes. The name
    // of the open database is noted now, to tell later whose balances these were.
    PushScheduler::EnsureInstance()->SendCoordinatedPushWithCallback(
        [rewards, credited, onDone, account = SnapshotStore::OpenDbName()](bool accepted) {
            if (!accepted) {
                // After a change of account the open balances are another player's, and nothing
                // may be deducted from them.
                if (account == SnapshotStore::OpenDbName()) {
                    ApplyToAll([&] {
                        for (size_t i = 0; i < rewards.size(); ++i) TakeBack(rewards[i], credited[i]);
                    });
                }
                return onDone(std::nullopt);
            }
            BrekDataManager::Instance()->GetBrekLeaderboardData()->CacheClaimLeaderboardReward(false);
            // Summed in 64 bits and clamped at the end, so many large rewards cannot overflow an
            // int. A negative amount counts as 0: 50, -3 and 20 make 70.
            std::int64_t flower = 0;
            for (const PendingReward& reward : rewards) flower += std::max(reward.flower, 0);
            onDone(base::ClampToInt(flower));
        });
}

}  // namespace game::LeaderboardExchange
