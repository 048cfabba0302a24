/*
 * Pays pending leaderboard rewards into the store, notes them as collected, and can undo both.
 * Displayed drops the rewards of the held board that already have a collected row, and Credit pays
 * the list it is given without looking at those rows again. CreditOne records what each balance
 * gained; the caller keeps that record, since TakeBack works from it alone. Removing the collected
 * row is what makes a reward show up in Displayed again.
 */
#include "offline/leaderboard/leaderboard_rewards.h"

#include "base/calendar.h"
#include "base/math.h"
#include "core/player/data_manager.h"
#include "core/player/leaderboard_data.h"
#include "offline/authority.h"
#include "offline/currency/energy_service.h"
#include "store/logic/stored_balances.h"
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
    // Zero and negative amounts go, so a reward of 50 flower and nothing else leads to a single
    // credit.
    std::erase_if(amounts, [](const CurrencyAmount& paid) { return paid.amount <= 0; });
    return amounts;
}

Credited CreditOne(const PendingReward& reward, std::int64_t now) {
    Credited credited{reward, {}};
    for (const auto& [currency, amount] : PaidBy(reward)) {
        // Read before the credit, because the gain is measured as a difference: a balance of 95
        // that ends at 100 records 5, even for a reward of 10.
        const int before = CurrencyService::GetCurrent(currency);
        const CurrencyResult result = CurrencyService::Credit(currency, amount, "LEADERBOARD_CLAIM_V3");
        if (result.IsOk()) credited.added.push_back({currency, result.NewBalance - before});
    }
    // Noted even when the reward held no positive amount, so that an empty one leaves the list
    // too.
    SnapshotStore::MutateLeaderboardCollected(WriteKind::PlayersAction, reward.leaderboardId,
                                              [now](UserLeaderboardCollectedLocal& row) { row.CollectedAt = now; });
    return credited;
}

// The credit is in the store alone until the back end holds the save, so it is taken back from there. It is no
// spending: no mission of using energy counts it. The back end's answer writes it, not the player: refused, the claim
// that it would undo stays kept, and nothing the player did is lost.
void TakeBackOne(const Credited& credited) {
    SnapshotStore::MutateProperty(WriteKind::Aside, [&](UserPropertyLocal& row) {
        for (const auto& [currency, amount] : credited.added) {
            std::int64_t* balance = StoredBalance(row, base::EnumName(currency));
            // Taken whole or not at all, which keeps the balance from going negative: with 5 added
            // and 3 left, the 3 stay.
            if (amount > 0 && balance && *balance >= amount) *balance -= amount;
        }
    });
    if (std::ranges::any_of(credited.added, [](const CurrencyAmount& paid) { return paid.type == ENERGY; }))
        EnergyService::OnEnergyConsumed();
    SnapshotStore::RemoveLeaderboardCollected(WriteKind::Aside, credited.reward.leaderboardId);
}

}  // namespace

bool IsCollected(int leaderboardId) {
    return SnapshotStore::IsOpen() &&
           FindRow<UserLeaderboardCollectedLocal>(SnapshotStore::RequireOpen(), leaderboardId).has_value();
}

std::vector<PendingReward> Displayed() {
    // Null when no board is held or it is of another response type; both give an empty list.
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
    OfflineAuthority::AllOrNothing(WriteKind::PlayersAction, [&] {
        // Emptied first, so that running the lambda again could not list a reward twice.
        claim.clear();
        for (const PendingReward& reward : rewards) claim.push_back(CreditOne(reward, now));
    });
    return claim;
}

void TakeBack(const std::vector<Credited>& claim) {
    SnapshotStore::RunInTransaction(WriteKind::Aside, [&] {
        for (const Credited& credited : claim) TakeBackOne(credited);
    });
}

// Joined, not summed: two rewards that both added flower leave two FLOWER entries.
std::vector<CurrencyAmount> AddedBy(const std::vector<Credited>& claim) {
    std::vector<CurrencyAmount> added;
    for (const Credited& credited : claim) added.insert(added.end(), credited.added.begin(), credited.added.end());
    return added;
}

int FlowerOf(const std::vector<PendingReward>& rewards) {
    // Summed in 64 bits and clamped only at the end; negatives count as zero, so 30, -5 and 20
    // give 50.
    std::int64_t flower = 0;
    for (const PendingReward& reward : rewards) flower += std::max(reward.flower, 0);
    return base::ClampToInt(flower);
}

}  // namespace game::LeaderboardRewards
