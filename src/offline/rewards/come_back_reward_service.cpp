/*
 * Turns the number of days a player was away into a catalog entry, and carries that entry from
 * check-in to payment to popup. RunCheckin stores only the threshold reached. CreditPendingInTx
 * looks the entry up again from the gap and adds its amounts inside the caller's transaction, and
 * PublishClaimed then logs those credits. For the popup, Presented builds the record, and
 * RevealOwnRewardToHeader turns the record held in memory back into amounts for the top bar.
 */
#include "offline/rewards/come_back_reward_service.h"

#include "base/log.h"
#include "core/player/user_data.h"
#include "offline/authority.h"
#include "offline/currency/currency_service.h"
#include "store/logic/stored_balances.h"
#include "store/user/snapshot_store.h"

namespace game::ComeBackRewardService {

using ComeBackRewardCatalog::Entry;

std::string CheckinResult::ToString() const {
    return fmt::format(
        "ComeBackRewardService.CheckinResult(success={}, err='{}', id={}, days={}, F={} N={} G={} A={} E={})", Success,
        ErrorMessage, ComeBackRewardId, DaysThreshold, Flower, Nectar, Genes, Amber, Energy);
}

const Entry* Decide(int daysGap) {
    return ComeBackRewardCatalog::FindEligible(daysGap);
}

CheckinResult RunCheckin(int daysGap) {
    if (!SnapshotStore::IsOpen())
        return {{}, false, std::string(base::EnumName(ComeBackResultCode::SNAPSHOT_NOT_OPEN))};
    const Entry* entry = Decide(daysGap);
    if (!entry) {
        base::Log("[ComeBackRewardService] ineligible — daysGap={} (min threshold=2)", daysGap);
        return {{}, false, std::string(base::EnumName(ComeBackResultCode::NOT_ELIGIBLE_YET))};
    }
    // The day's turn, within its check-in: no tap of the player's.
    SnapshotStore::MutateComeBackReward(WriteKind::Aside,
                                        [&](auto& row) { row.CurrentLadderIndex = entry->DaysThreshold; });
    base::Log("[ComeBackRewardService] SUCCESS {} (daysGap={})", entry->ToString(), daysGap);
    return {*entry, true, std::string(base::EnumName(ComeBackResultCode::SUCCESS))};
}

// The entry is decided afresh from the gap, not read from the index that RunCheckin stored, so the
// caller must pass the gap kept with the waiting reward, not one counted on the day of the claim.
// It is returned so that the caller can hand it to PublishClaimed once the transaction is done.
const Entry* CreditPendingInTx(const SaveTransaction& within, int comebackDaysGap) {
    const Entry* entry = Decide(comebackDaysGap);
    if (!entry) return nullptr;
    SnapshotStore::MutatePropertyInTx(within, [&](UserPropertyLocal& row) {
        for (const auto& [currency, amount] : AmountsOf(*entry))
            AddToStoredBalance(row, base::EnumName(currency), amount);
    });
    return entry;
}

void PublishClaimed(const Entry* entry) {
    // Null is the ordinary case of a claim without a welcome-back reward.
    if (!entry) return;
    for (const auto& [currency, amount] : AmountsOf(*entry)) {
        if (amount > 0) CurrencyService::LogCreditEvent(currency, amount, "COMEBACK_REWARD");
    }
}

// Here date holds the threshold in days, not a calendar day. RevealOwnRewardToHeader takes 0 in it
// to mean that no reward waits.
WelcomeBackReward Presented(const Entry& entry) {
    return {.nectar = entry.Nectar,
            .genes = entry.Genes,
            .energy = entry.Energy,
            .amber = entry.Amber,
            .flower = entry.Flower,
            .date = entry.DaysThreshold};
}

std::optional<UserProperty> RevealOwnRewardToHeader() {
    const auto user = OfflineAuthority::UserInMemory();
    if (!OfflineAuthority::IsActive() || !user || user->WelcomeBackReward().date == 0) return std::nullopt;
    const WelcomeBackReward& reward = user->WelcomeBackReward();
    return CurrencyService::RevealedInHeader(AmountsOf(Entry{.Flower = reward.flower,
                                                             .Nectar = reward.nectar,
                                                             .Genes = reward.genes,
                                                             .Amber = reward.amber,
                                                             .Energy = reward.energy}));
}

}  // namespace game::ComeBackRewardService
