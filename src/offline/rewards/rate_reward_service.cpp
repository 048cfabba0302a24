/*
 * Pays the rating reward and marks the save as rated, with the RatedApp flag as the guard against
 * a second payment. The claim checks the store and the flag, then sets the flag and credits the
 * currency inside one AllOrNothing block. The star count and the comment go no further than the
 * log line, the comment just as its length.
 */
#include "offline/rewards/rate_reward_service.h"

#include "base/log.h"
#include "offline/authority.h"
#include "offline/currency/currency_service.h"
#include "store/user/snapshot_store.h"

namespace game {

RateRewardService::RateRewardResultCode RateRewardService::TryClaimRateReward(int starIndex, std::string_view comment) {
    // Without an open save the flag cannot be read, so the claim is refused with the same answer
    // as a repeated one.
    if (!SnapshotStore::IsOpen()) return RateRewardResultCode::HAS_RATED_APP;
    if (SnapshotStore::ReadSingleton<UserFlagsLocal>().value_or(UserFlagsLocal()).RatedApp == 1) {
        base::Log(
            "[RateRewardService] TryClaimRateReward — user already rated (user_flags_local.rated_app=1) → "
            "HAS_RATED_APP");
        return RateRewardResultCode::HAS_RATED_APP;
    }
    OfflineAuthority::AllOrNothing(WriteKind::PlayersAction, [] {
        SnapshotStore::MutateFlags(WriteKind::PlayersAction, [](auto& row) { row.RatedApp = 1; });
        const CurrencyResult credit = CurrencyService::Credit(RewardCurrency, RewardAmount, ReasonCode);
        if (credit.IsOk()) return;
        base::LogError("[RateRewardService] TryClaimRateReward — CurrencyService.Credit unexpectedly failed: {}",
                       base::EnumName(credit.Code));
    });
    base::Log(
        "[RateRewardService] TryClaimRateReward — SUCCESS: star={} commentLen={} → credited {} {}, "
        "user_flags_local.rated_app=1",
        starIndex, comment.size(), RewardAmount, base::EnumName(RewardCurrency));
    return RateRewardResultCode::SUCCESS;
}

}  // namespace game
