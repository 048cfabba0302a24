/*
 * Moves a day's reward through the store: RunCheckin decides the streak day from the ladder row
 * and the gap, and CommitState saves the result as the waiting reward before it advances the
 * ladder. ClaimPendingCheckin later reads that waiting reward, credits it together with any
 * come-back reward, and clears it. The functions for the board and the top bar work from the
 * balances in memory, which a claim leaves alone, so the reward can be shown as an addition.
 */
#include "offline/rewards/daily_reward_service.h"

#include "base/calendar.h"
#include "base/log.h"
#include "core/player/user_data.h"
#include "offline/authority.h"
#include "offline/currency/currency_service.h"
#include "offline/rewards/come_back_reward_service.h"
#include "store/logic/stored_balances.h"
#include "store/user/snapshot_store.h"

namespace game::DailyRewardService {
namespace {

std::string Said(DailyRewardResultCode code) {
    return std::string(base::EnumName(code));
}

using BrekConstant::CurrencyType;

void Apply(UserPropertyLocal& property, CurrencyType currency, int amount) {
    if (AddToStoredBalance(property, base::EnumName(currency), amount)) return;
    base::LogWarning("[DailyRewardService] Apply: unsupported currency {}", base::EnumName(currency));
}

}  // namespace

std::string CheckinResult::ToString() const {
    return fmt::format("DailyRewardService.CheckinResult(success={}, err='{}', day={}, {} x{})", Success, ErrorMessage,
                       NewStreakDay, Currency, RewardAmount);
}

std::string ClaimResult::ToString() const {
    return fmt::format(
        "DailyRewardService.ClaimResult(claimed={}, err='{}', date={}, day={}, {} x{}, gap={}, welcomeBack={})",
        Claimed, ErrorMessage, PendingDate, StreakDay, Currency, RewardAmount, ComebackDaysGap, WelcomeBackClaimed);
}

int TotalForCurrency(std::string_view name) {
    const auto currency = base::ParseEnum<CurrencyType>(name);
    return currency ? CurrencyService::GetCurrent(*currency) : 0;
}

std::string TodayUtc() {
    return base::DateText(base::UtcNow());
}

// Two failures end here with nothing written: no decision means that the store is closed, and a
// decision that is not granted means that the catalog has no reward for that streak day.
CheckinResult RunCheckin(int daysGap) {
    const std::optional<DailyCheckinStreakDecision> decision = Decide(daysGap);
    if (!decision) return {false, Said(DailyRewardResultCode::SNAPSHOT_NOT_OPEN)};
    if (decision->IsGranted()) return CommitState(*decision, daysGap);
    base::LogWarning("[DailyRewardService] catalog miss for day={}", decision->StreakDay);
    return {false, Said(DailyRewardResultCode::CATALOG_MISS)};
}

std::optional<DailyCheckinStreakDecision> Decide(int daysGap) {
    if (!SnapshotStore::IsOpen()) return std::nullopt;
    // A save without a ladder row yet is judged by a default row, so a first check-in takes the
    // same path as later ones.
    const auto ladder = SnapshotStore::ReadSingleton<UserDailyRewardLocal>().value_or(UserDailyRewardLocal());
    return DailyCheckinStreakRule::Decide(ladder.LastClaimDate, ladder.CurrentLadderIndex, daysGap);
}

CheckinResult CommitState(const DailyCheckinStreakDecision& decision, int daysGap) {
    if (!SnapshotStore::IsOpen()) return {false, Said(DailyRewardResultCode::SNAPSHOT_NOT_OPEN)};
    const std::string today = TodayUtc();
    // The waiting reward must be saved before anything else. If the store refuses it, the early
    // return leaves the ladder as it was; with the order reversed, the streak would move on for a
    // day whose reward was never recorded.
    if (!SnapshotStore::SavePendingCheckin(today, daysGap, decision.StreakDay, decision.Currency, decision.Amount)) {
        base::LogError(
            "[DailyRewardService] the store refused to record day={} {} x{} for {}: an older decided reward is still "
            "uncredited. This day's reward was NOT recorded and will not be paid — the day gate ran without the settle "
            "that has to precede it. Nothing else was written: the streak, the claim date and the free-spin quota are "
            "unchanged.",
            decision.StreakDay, decision.Currency, decision.Amount, today);
        return {false, Said(DailyRewardResultCode::PENDING_REFUSED)};
    }
    // The day's turn, within its check-in: no tap of the player's.
    SnapshotStore::MutateLuckySpin(WriteKind::Aside, [](auto& row) { row.LastFreeSpinAt.reset(); });
    // The claim date is set at check-in, whether or not the reward is ever claimed. The index
    // counts from zero while streak days count from one: day 1 stores 0, day 5 stores 4.
    SnapshotStore::MutateDailyReward(WriteKind::Aside, [&](auto& row) {
        row.LastClaimDate = today;
        row.CurrentLadderIndex = decision.StreakDay - 1;
    });
    base::Log("[DailyRewardService] SUCCESS day={} {} x{} (daysGap={}, prevStreak={})", decision.StreakDay,
              decision.Currency, decision.Amount, daysGap, decision.PreviousStreak);
    return {true, Said(DailyRewardResultCode::SUCCESS), decision.StreakDay, decision.Currency, decision.Amount};
}

ClaimResult ClaimPendingCheckin(WriteKind kind) {
    if (!SnapshotStore::IsOpen()) return {false, Said(DailyRewardResultCode::SNAPSHOT_NOT_OPEN)};
    const auto owed = SnapshotStore::ReadPendingCheckin();
    // A waiting row with an empty currency counts as no reward, so it is neither paid nor cleared.
    if (!owed || owed->Currency.empty()) return {false, Said(DailyRewardResultCode::NO_PENDING)};
    const CurrencyType currency = CurrencyService::ParseCurrency(owed->Currency, CurrencyType::NECTAR);

    // Set inside the batch but kept outside it, because both the credit events and the result need
    // to know whether a come-back reward was paid.
    const ComeBackRewardCatalog::Entry* comeBack = nullptr;
    // Both credits and the clearing belong to one batch. Split apart, a failure between them could
    // leave a paid reward still waiting, to be paid again, or clear one that was never paid.
    SnapshotStore::WriteBatchInTx(kind, [&](const SaveTransaction& claim) {
        comeBack = ComeBackRewardService::CreditPendingInTx(claim, owed->ComebackDaysGap);
        SnapshotStore::MutatePropertyInTx(claim, [&](auto& property) { Apply(property, currency, owed->Amount); });
        SnapshotStore::ClearPendingCheckin();
    });
    // Credits are logged only after the batch has returned, so a write that throws leaves no event
    // for a reward that was not paid. The values come from the copy read before the row was
    // cleared.
    ComeBackRewardService::PublishClaimed(comeBack);
    CurrencyService::LogCreditEvent(currency, owed->Amount, "DAILY_REWARD");
    return {true,
            Said(DailyRewardResultCode::SUCCESS),
            owed->PendingDate,
            owed->RewardDay,
            owed->Currency,
            owed->Amount,
            owed->ComebackDaysGap,
            comeBack != nullptr};
}

// The total is taken from memory, which the claim did not touch. With 100 in memory and a reward
// of 50, the record holds 50 and 100, and RevealOwnRewardToHeader later shows 150.
DailyReward Presented(const ClaimResult& claim) {
    return {claim.StreakDay, {{claim.Currency, claim.RewardAmount, TotalForCurrency(claim.Currency)}}};
}

std::optional<UserProperty> RevealOwnRewardToHeader() {
    const auto user = OfflineAuthority::UserInMemory();
    if (!OfflineAuthority::IsActive() || !user || user->DailyReward().detailReward.empty()) return std::nullopt;
    std::vector<CurrencyAmount> reward;
    for (const RewardDetail& detail : user->DailyReward().detailReward) {
        // Currency names that do not parse are left out, and the other rewards are still shown.
        if (const auto currency = base::ParseEnum<CurrencyType>(detail.currencyType))
            reward.push_back({*currency, detail.reward});
    }
    return CurrencyService::RevealedInHeader(reward);
}

}  // namespace game::DailyRewardService
