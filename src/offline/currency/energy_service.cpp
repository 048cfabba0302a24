#include "offline/currency/energy_service.h"

#include "base/calendar.h"
#include "base/wait_clock.h"
#include "core/config/system_config.h"
#include "core/player/data_manager.h"
#include "offline/authority.h"
#include "offline/currency/currency_service.h"
#include "store/logic/clamped_math.h"
#include "store/user/snapshot_store.h"

namespace game::EnergyService {
namespace {

constexpr int kFallbackIntervalMinutes = 30;

std::int64_t IntervalMs() {
    const int minutes = SystemConfig().EnergyRegenIntervalMinutes;
    return base::Milliseconds(std::chrono::minutes(minutes < 1 ? kFallbackIntervalMinutes : minutes)).count();
}

// None as well for a time at or before 1970, which no refill was ever set to: counting from it would fill the energy
// at once.
std::optional<std::int64_t> ReadSnapshotNextEnergyTime() {
    const auto next = SnapshotStore::ReadSingleton<UserPropertyLocal>().value_or(UserPropertyLocal()).NextEnergyTime;
    return next && *next > 0 ? next : std::nullopt;
}

// The refill writes the store alone; the reply of the action brings it to the player's state. Time writes it, not the
// player: refused, the point comes due again at the next look. Armed by a spend, it is the spend's.
void SaveNextEnergyTime(std::optional<std::int64_t> unixMs) {
    SnapshotStore::MutateProperty(WriteKind::Aside, [&](UserPropertyLocal& row) { row.NextEnergyTime = unixMs; });
}

std::int64_t RoomForEnergy() {
    return std::int64_t{SystemConfig().MaxEnergyCap} - CurrencyService::GetCurrent(BrekConstant::CurrencyType::ENERGY);
}

bool CanRun() {
    return OfflineAuthority::IsActive() && BrekDataManager::Instance();
}

void Refill(std::int64_t dueAt, std::int64_t now) {
    const std::int64_t room = RoomForEnergy();
    const std::int64_t pointsDue = (now - dueAt) / IntervalMs() + 1;
    SnapshotStore::MutateProperty(WriteKind::Aside, [&](UserPropertyLocal& row) {  // time's, as above
        row.Energy = AddClamped(row.Energy, std::min(pointsDue, room));
        row.NextEnergyTime = pointsDue < room ? std::optional(dueAt + pointsDue * IntervalMs()) : std::nullopt;
    });
}

}  // namespace

void RecoverIfDue() {
    if (!CanRun()) return;
    const std::optional<std::int64_t> dueAt = ReadSnapshotNextEnergyTime();
    const std::int64_t now = base::WaitNowMs();
    if (!dueAt) {
        OnEnergyConsumed();
    } else if (RoomForEnergy() < 1) {
        SaveNextEnergyTime(std::nullopt);
    } else if (const std::int64_t held = base::SavedWaitEndSeenAt(*dueAt, IntervalMs(), now); now >= held) {
        Refill(held, now);  // due, or due at the last look however far the clock went back since
    } else if (held != *dueAt) {
        // Set while the clock ran ahead: waiting for that date would keep the energy away for as long.
        SaveNextEnergyTime(held);
    }
}

void OnEnergyConsumed() {
    if (!CanRun()) return;
    if (RoomForEnergy() > 0 && !ReadSnapshotNextEnergyTime()) SaveNextEnergyTime(base::WaitNowMs() + IntervalMs());
}

}  // namespace game::EnergyService
