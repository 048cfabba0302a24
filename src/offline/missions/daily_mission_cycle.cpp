// The first check-in of a UTC day: its rewards are decided, and the daily missions that the player can do start afresh.
#include "base/calendar.h"
#include "offline/alchemy/alchemy_service.h"
#include "offline/authority.h"
#include "offline/logic/mini_game_catalog.h"
#include "offline/missions/mission_rows.h"
#include "offline/missions/mission_service.h"
#include "offline/rewards/come_back_reward_service.h"
#include "offline/rewards/daily_checkin_service.h"
#include "offline/rewards/daily_reward_service.h"
#include "store/logic/tower_catalog.h"

namespace game::MissionService {
namespace {

using namespace MissionCatalog::ActionCode;

std::string LastCheckinDate() {
    return SnapshotStore::ReadSingleton<UserInfoLocal>().value_or(UserInfoLocal()).LastCheckinDate;
}

// Negative when the clock was set back; 0 when a date cannot be read.
int DaysBetween(std::string_view fromDate, std::string_view toDate) {
    const auto from = base::ParseTime(fromDate);
    const auto to = base::ParseTime(toDate);
    return from && to ? static_cast<int>((base::DateOf(*to) - base::DateOf(*from)).count()) : 0;
}

bool IsAnyMiniGameOpen() {
    const int level = SnapshotStore::ReadCurrentLevel();
    return std::ranges::any_of(MiniGameCatalog::All(), [&](const auto& game) { return !game.IsBlockedAt(level); });
}

// Some owned tower can still rise, or some tower is still to be won.
bool IsAnyTowerUpgradeAhead() {
    std::set<std::string_view> owned;
    const std::vector<UserTowerLocal> rows = SnapshotStore::ReadAll<UserTowerLocal>();
    for (const UserTowerLocal& row : rows) {
        if (row.Status != TowerRowStatus::Owning) continue;
        // Against its own maximum: the predator plant stays at level 0 for good.
        if (row.CurrentLevel < TowerCatalog::GetMaxLevel(row.TowerCode)) return true;
        owned.insert(row.TowerCode);
    }
    return std::ranges::any_of(TowerCatalog::Entries(), [&](const TowerCatalog::Entry& tower) {
        return tower.Type != TowerCatalog::TypeRent && !owned.contains(tower.Code);
    });
}

bool IsOfferedToday(std::string_view actionCode) {
    if (actionCode == MINI_GAME_COMPLETION) return IsAnyMiniGameOpen();
    if (actionCode == BUY_POWERUP) return !SnapshotStore::ReadAll<UserPowerupLocal>().empty();
    if (actionCode == START_ALCHEMY) return AlchemyService::IsFeatureUnlocked();
    if (actionCode == UPGRADE_TOWER) return IsAnyTowerUpgradeAhead();
    return true;
}

}  // namespace

bool IsAlwaysOffered(std::string_view actionCode) {
    return actionCode == LEVEL_COMPLETION || actionCode == END_LEVEL_WITH_USE_BOOSTED_TOWER ||
           actionCode == ENERGY_USAGE || actionCode == FINSH_ALL_DAILY_MISSION;
}

bool IsDayChangePending() {
    return OfflineAuthority::IsActive() && LastCheckinDate() != DailyRewardService::TodayUtc();
}

// In one transaction: a day whose reward was decided but whose date was not stored would be decided a second time.
// The day's turn writes it, at the sign-in or on the menu, and no tap of the player's: refused, the day is kept beside
// the save and paid the next day, so nothing the player did is lost.
bool RefreshDailyTaskOnMainMenu() {
    if (!IsDayChangePending()) return false;
    const std::string today = DailyRewardService::TodayUtc();
    const std::string lastDate = DailyCheckinService::DayTheLadderCountsFrom(LastCheckinDate(), today);
    const int gap = lastDate.empty() ? 1 : DaysBetween(lastDate, today);
    SnapshotStore::RunInTransaction(WriteKind::Aside, [&] {
        ApplyDailyVisibilityAtCheckin();
        if (gap > 1) ComeBackRewardService::RunCheckin(gap);
        DailyRewardService::RunCheckin(gap);
        SnapshotStore::MutateUserInfo(WriteKind::Aside, [&](auto& row) { row.LastCheckinDate = today; });
    });
    return true;
}

bool EnsureDailyTaskRowsExist() {
    if (!OfflineAuthority::IsActive()) return false;
    if (IsDayChangePending()) {
        ApplyDailyVisibilityAtCheckin();
        return true;
    }
    MissionCatalog::Rows missing = MissionCatalog::GetDaily();
    std::erase_if(missing, [](const auto* mission) {
        return !IsAlwaysOffered(mission->ActionCode) || MissionRows::Find(*mission);
    });
    if (missing.empty()) return false;
    // The rows that the day's list should have had, which the game puts back by itself.
    SnapshotStore::WriteBatchInTx(WriteKind::Aside, [&](const SaveTransaction& putBack) {
        for (const auto* mission : missing) {
            SnapshotStore::MutateMissionInTx(putBack, mission->MissionId, mission->MissionType,
                                             MissionRows::StartAfresh);
        }
    });
    RecomputeFinishAll(true);
    return true;
}

// Rewards that were not claimed on their day lapse here: the day's turn writes it, not the player; within the day's
// check-in, it is the check-in's.
void ApplyDailyVisibilityAtCheckin() {
    if (!SnapshotStore::IsOpen()) return;
    for (const MissionCatalog::Row* mission : MissionCatalog::GetDaily()) {
        if (IsOfferedToday(mission->ActionCode)) {
            SnapshotStore::MutateMission(WriteKind::Aside, mission->MissionId, mission->MissionType,
                                         MissionRows::StartAfresh);
        } else {
            SnapshotStore::RemoveMission(WriteKind::Aside, mission->MissionId, mission->MissionType);
        }
    }
    RecomputeFinishAll(false);
}

}  // namespace game::MissionService
