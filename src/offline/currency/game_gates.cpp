#include "offline/currency/game_gates.h"

#include "base/calendar.h"
#include "core/config/system_config.h"
#include "offline/authority.h"
#include "offline/currency/currency_service.h"
#include "store/user/snapshot_store.h"

namespace game::GameGates {

bool IsLevelAllowed(int levelId) {
    return levelId >= 1 && levelId <= SystemConfig().MaximumLevel;
}

bool IsCurrencySufficient(BrekConstant::CurrencyType type, int amount) {
    return amount < 1 || CurrencyService::GetCurrent(type) >= amount;
}

bool HasEnoughEnergy(int amount) {
    return IsCurrencySufficient(BrekConstant::CurrencyType::ENERGY, amount);
}

bool IsAlchemyFeatureEnabled() {
    return true;
}

bool CanClaimDailyReward() {
    if (!OfflineAuthority::IsActive()) return true;
    const auto row = SnapshotStore::ReadSingleton<UserDailyRewardLocal>();
    return !row || row->LastClaimDate != base::DateText(base::UtcNow());
}

bool CanSpinFree() {
    constexpr std::int64_t kFreeSpinIntervalMs = 24 * 3'600'000;
    if (!OfflineAuthority::IsActive()) return true;
    const auto row = SnapshotStore::ReadSingleton<UserLuckySpinLocal>();
    // The spin's time is the calendar's (the wheel's daily spin goes by the calendar's day), so a day from it is too:
    // read by the wait clock, a spin taken with the clock set back would seem a day old at once.
    return !row || !row->LastFreeSpinAt || *row->LastFreeSpinAt <= base::UnixNowMs() - kFreeSpinIntervalMs;
}

}  // namespace game::GameGates
