#include "offline/leaderboard/leaderboard_rewards.h"

#include "base/calendar.h"
#include "base/math.h"
#include "core/player/data_manager.h"
#include "core/player/leaderboard_data.h"
#include "offline/authority.h"
#include "offline/currency/energy_service.h"
#include "store/user/snapshot_store.h"

namespace game::LeaderboardRewards {
namespace {

using enum BrekConstant::CurrencyType;

std::vector<CurrencyAmount> PaidBy(const PendingReward& reward) {
    std::vector<CurrencyAmount> amounts{{FLOWER, reward.flower},
                                        {NECTAR, reward.nectar},
                                        {GENES, reward.genes},
                                        {AMBER, reward.amber},
                                        {ENERGY, reward.energy}};
    std::erase_if(amounts, [](const CurrencyAmount& paid) { return paid.amount <= 0; });
    return amounts;
}

Credited CreditOne(const PendingReward& reward, std::int64_t now) {
    Credited credited{reward, {}};
    for (const auto& [currency, amount] : PaidBy(reward)) {
        const int before = CurrencyService::GetCurrent(currency);
        const CurrencyResult result = CurrencyService::Credit(currency, amount, "LEADERBOARD_CLAIM_V3");
        if (result.IsOk()) credited.added.push_back({currency, result.NewBalance - before});
    }
    SnapshotStore::MutateLeaderboardCollected(reward.leaderboardId,
                                              [now](UserLeaderboardCollectedLocal& row) { row.CollectedAt = now; });
    return credited;
}

// Energy is not deducted like the others, because that would count towards the mission of using it.
void TakeBackOne(const Credited& credited) {
    for (const auto& [currency, amount] : credited.added) {
        if (amount <= 0) continue;
        if (currency != ENERGY) {
            CurrencyService::Deduct(currency, amount);
        } else if (CurrencyService::GetCurrent(ENERGY) >= amount) {
            BrekDataManager::Instance()->UpdateEnergy(-amount);
            EnergyService::OnEnergyConsumed();
        }
    }
    SnapshotStore::RemoveLeaderboardCollected(credited.reward.leaderboardId);
}

}  // namespace

bool IsCollected(int leaderboardId) {
    return SnapshotStore::IsOpen() &&
           FindRow<UserLeaderboardCollectedLocal>(SnapshotStore::RequireOpen(), leaderboardId).has_value();
}

std::vector<PendingReward> Displayed() {
    const auto board = std::dynamic_pointer_cast<LeaderboardInfoV3Response>(
        BrekDataManager::Instance()->GetBrekLeaderboardData()->info);
    if (!board) return {};
    std::vector<PendingReward> rewards = board->pendingRewards;
    std::erase_if(rewards, [](const PendingReward& reward) { return IsCollected(reward.leaderboardId); });
    return rewards;
}

std::vector<Credited> Credit(const std::vector<PendingReward>& rewards) {
    std::vector<Credited> claim;
    const std::int64_t now = base::UnixNowMs();
    OfflineAuthority::AllOrNothing([&] {
        claim.clear();
        for (const PendingReward& reward : rewards) claim.push_back(CreditOne(reward, now));
    });
    return claim;
}

void TakeBack(const std::vector<Credited>& claim) {
    OfflineAuthority::AllOrNothing([&] {
        for (const Credited& credited : claim) TakeBackOne(credited);
    });
}

int FlowerOf(const std::vector<PendingReward>& rewards) {
    std::int64_t flower = 0;
    for (const PendingReward& reward : rewards) flower += std::max(reward.flower, 0);
    return base::ClampToInt(flower);
}

}  // namespace game::LeaderboardRewards
