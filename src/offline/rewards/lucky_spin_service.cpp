#include "offline/rewards/lucky_spin_service.h"

#include "base/calendar.h"
#include "base/log.h"
#include "base/wait_clock.h"
#include "core/config/system_config.h"
#include "offline/currency/purchase.h"
#include "offline/logic/lucky_spin_catalog.h"
#include "store/logic/stored_balances.h"
#include "store/user/daily_given_store.h"
#include "store/user/free_spin_ticket_store.h"
#include "store/user/snapshot_store.h"

namespace game::LuckySpinService {
namespace {

using BrekConstant::CurrencyType;
using LuckySpinCatalog::Entry;
using SpinTime = std::optional<std::int64_t> UserLuckySpinLocal::*;

constexpr std::int64_t kDayMs = 86'400'000;

CurrencyType ParseCurrency(std::string_view name) {
    return CurrencyService::ParseCurrency(name, CurrencyType::NECTAR);
}

UserLuckySpinLocal ReadSpinTimes() {
    return SnapshotStore::ReadSingleton<UserLuckySpinLocal>().value_or(UserLuckySpinLocal());
}

// The reward, and the time of the spin that won it, in one write; with the day it was given on, for the day's spin.
void Grant(const Entry& prize, std::string_view spinType, SpinTime lastSpin, std::int64_t now,
           std::optional<std::string> givenOn = std::nullopt) {
    SnapshotStore::WriteBatchInTx(WriteKind::PlayersAction, [&](const SaveTransaction& spin) {  // the player tapped
        if (givenOn) DailyGivenStore::AddOneInTx(DailyGivenStore::kDailySpin, *givenOn);
        SnapshotStore::MutatePropertyInTx(spin, [&](UserPropertyLocal& row) {
            if (!AddToStoredBalance(row, prize.CurrencyType, prize.RewardAmount))
                base::LogWarning("[LuckySpinService] {}: unsupported reward currency {}", spinType, prize.CurrencyType);
        });
        SnapshotStore::MutateLuckySpinInTx(spin, [&](UserLuckySpinLocal& row) { row.*lastSpin = now; });
    });
}

std::int64_t AdsCooldownMs() {
    return SystemConfig().LuckySpinAdsCooldownSeconds * 1000LL;
}

Result Granted(const Entry& prize, FreeSpinSource source = FreeSpinSource::None) {
    CurrencyService::LogCreditEvent(ParseCurrency(prize.CurrencyType), prize.RewardAmount, "LUCKY_SPIN_REWARD");
    return {LuckySpinResultCode::SUCCESS, prize.Slot, source};
}

}  // namespace

std::vector<SpinConfig> GetWheelConfig() {
    std::vector<SpinConfig> slots;
    for (const auto& slot : LuckySpinCatalog::BySlotAsc())
        slots.push_back({slot.Slot, std::string(slot.CurrencyType), slot.RewardAmount});
    return slots;
}

Result TrySpinFree() {
    const std::int64_t startOfToday = base::ToUnixMs(base::DateOf(base::UtcNow()));
    KeepDailySpinWait(WriteKind::PlayersAction, startOfToday);
    const bool daily = IsDailySpinAvailable(startOfToday);
    const FreeSpinSource source = FreeSpinSourceResolver::Resolve(daily, FreeSpinTicketStore::ReadCount());
    if (source == FreeSpinSource::None) return {LuckySpinResultCode::FREE_NOT_AVAILABLE};

    const Entry& prize = LuckySpinCatalog::Roll();
    if (source == FreeSpinSource::Daily) {
        // Should midnight pass just now, this is still the old day's spin.
        Grant(prize, "FREE", &UserLuckySpinLocal::LastFreeSpinAt,
              std::min(base::UnixNowMs(), startOfToday + kDayMs - 1), base::DateText(base::FromUnixMs(startOfToday)));
        return Granted(prize, source);
    }
    const auto spent = FreeSpinTicketStore::TrySpendTicketForReward(prize.CurrencyType, prize.RewardAmount).code;
    if (spent == FreeSpinTicketStore::FreeSpinTicketResultCode::SUCCESS) return Granted(prize, source);
    return {spent == FreeSpinTicketStore::FreeSpinTicketResultCode::NO_TICKET ? LuckySpinResultCode::FREE_NOT_AVAILABLE
                                                                              : LuckySpinResultCode::SPEND_FAILED};
}

bool IsDailySpinAvailable(std::int64_t startOfTodayMs) {
    return FreeSpinSourceResolver::IsDailyAvailable(ReadSpinTimes().LastFreeSpinAt, startOfTodayMs) &&
           DailyGivenStore::CountOn(DailyGivenStore::kDailySpin, base::DateText(base::FromUnixMs(startOfTodayMs))) == 0;
}

void KeepDailySpinWait(WriteKind kind, std::int64_t nowMs) {
    const std::optional<std::int64_t> last = ReadSpinTimes().LastFreeSpinAt;
    const std::int64_t startOfToday = base::ToUnixMs(base::DateOf(base::FromUnixMs(nowMs)));
    if (!last || *last < startOfToday + kDayMs) return;
    // Taken on a day still to come: kept as taken today, so that the next one comes at the coming midnight. The day it
    // was really taken on keeps its record, so the clock put right gives no second spin that day.
    // The clock's, as the wheel is looked at: refused, it is kept again at the next look. Kept as the player spins, its
    // refusal refuses the spin.
    SnapshotStore::MutateLuckySpin(kind, [&](UserLuckySpinLocal& row) { row.LastFreeSpinAt = startOfToday; });
    base::Log("[LuckySpinService] the clock went back: the daily free spin waits for the coming midnight");
}

std::optional<std::int64_t> KeepAdsSpinWait(WriteKind kind, std::int64_t nowMs) {
    const std::optional<std::int64_t> last = ReadSpinTimes().LastAdsSpinAt;
    if (!last) return std::nullopt;
    const std::int64_t cooldownMs = AdsCooldownMs();
    const std::int64_t endMs = base::SavedWaitEndSeenAt(*last + cooldownMs, cooldownMs, nowMs);
    if (endMs == *last + cooldownMs) return last;
    // Kept as the spin's time, so that the wheel shows this end from now on and the next spin is judged by it.
    // As above.
    SnapshotStore::MutateLuckySpin(kind, [&](UserLuckySpinLocal& row) { row.LastAdsSpinAt = endMs - cooldownMs; });
    base::Log("[LuckySpinService] the clock went back: the ad spin waits {}ms from now",
              std::max<std::int64_t>(endMs - nowMs, 0));
    return endMs - cooldownMs;
}

Result TrySpinByAds() {
    const std::int64_t now = base::WaitNowMs();
    if (const auto last = KeepAdsSpinWait(WriteKind::PlayersAction, now)) {
        const std::int64_t leftMs = *last + AdsCooldownMs() - now;
        if (leftMs > 0) {
            base::Log("[LuckySpinService] ADS REJECTED — cooldown ({}ms left)", leftMs);
            return {LuckySpinResultCode::ADS_COOLDOWN};
        }
    }
    const Entry& prize = LuckySpinCatalog::Roll();
    Grant(prize, "ADS", &UserLuckySpinLocal::LastAdsSpinAt, now);
    base::Log("[LuckySpinService] ADS SUCCESS slot={}", prize.Slot);
    return Granted(prize);
}

Result TrySpinByNectar() {
    const CurrencyType currency = ParseCurrency(SystemConfig().LuckySpinBuyCurrency);
    const int price = SystemConfig().LuckySpinBuyCost;
    const Entry* prize = nullptr;
    const CurrencyResult payment = Purchase(currency, price, [&] {
        prize = &LuckySpinCatalog::Roll();
        Grant(*prize, "BUY", &UserLuckySpinLocal::LastBuySpinAt, base::UnixNowMs());
    });
    if (!payment.IsOk()) {
        base::Log("[LuckySpinService] BUY REJECTED — {} (need={} {} bal={})", base::EnumName(payment.Code), price,
                  base::EnumName(currency), payment.NewBalance);
        return {LuckySpinResultCode::INSUFFICIENT};
    }
    base::Log("[LuckySpinService] BUY SUCCESS slot={} paid={} {} bal={} (reward snapshot-only)", prize->Slot, price,
              base::EnumName(currency), payment.NewBalance);
    return Granted(*prize);
}

}  // namespace game::LuckySpinService
