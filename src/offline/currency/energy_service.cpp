#include "offline/currency/energy_service.h"

#include "base/calendar.h"
#include "core/config/system_config.h"
#include "core/player/data_manager.h"
#include "offline/authority.h"
#include "store/user/snapshot_store.h"

namespace game::EnergyService {
namespace {

constexpr int kFallbackIntervalMinutes = 30;

std::int64_t IntervalMs() {
    const int minutes = SystemConfig().EnergyRegenIntervalMinutes;
    return base::Milliseconds(std::chrono::minutes(minutes < 1 ? kFallbackIntervalMinutes : minutes)).count();
}

std::optional<std::int64_t> ReadSnapshotNextEnergyTime() {
    return SnapshotStore::ReadSingleton<UserPropertyLocal>().value_or(UserPropertyLocal()).NextEnergyTime;
}

std::int64_t RoomForEnergy(const BrekDataManager& data) {
    return std::int64_t{SystemConfig().MaxEnergyCap} - data.GetUserData()->Energy();
}

void Refill(BrekDataManager& data, std::int64_t dueAt, std::int64_t now) {
    const std::int64_t room = RoomForEnergy(data);
    const std::int64_t pointsDue = (now - std::max<std::int64_t>(dueAt, 0)) / IntervalMs() + 1;
    OfflineAuthority::AllOrNothing([&] {
        data.UpdateEnergy(base::ClampToInt(std::min(pointsDue, room)));
        data.UpdateNextEnergyTime(pointsDue < room ? std::optional(dueAt + pointsDue * IntervalMs()) : std::nullopt);
    });
}

}  // namespace

void RecoverIfDue() {
    BrekDataManager* data = BrekDataManager::Instance();
    if (!OfflineAuthority::IsActive() || !data) return;
    const std::optional<std::int64_t> dueAt = ReadSnapshotNextEnergyTime();
    const std::int64_t now = base::UnixNowMs();
    if (!dueAt) {
        OnEnergyConsumed();
    } else if (RoomForEnergy(*data) < 1) {
        data->UpdateNextEnergyTime(std::nullopt);
    } else if (now >= *dueAt) {
        Refill(*data, *dueAt, now);
    }
}

void OnEnergyConsumed() {
    BrekDataManager* data = BrekDataManager::Instance();
    if (!OfflineAuthority::IsActive() || !data) return;
    if (RoomForEnergy(*data) > 0 && !ReadSnapshotNextEnergyTime())
        data->UpdateNextEnergyTime(base::UnixNowMs() + IntervalMs());
}

}  // namespace game::EnergyService
