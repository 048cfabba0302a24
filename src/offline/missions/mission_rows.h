// How the mission service reads and writes its rows.
#pragma once

#include "base/strings.h"
#include "offline/logic/mission_catalog.h"
#include "store/user/snapshot_store.h"

namespace game::MissionRows {

// Progress is stored as text; text that is empty or not a number counts as 0.
inline int ProgressOf(const UserMissionLocal& row) {
    return base::ParseInt(row.Progress).value_or(0);
}

// Clears Collected as well, which makes a daily mission claimable again on its new day.
inline void StartAfresh(UserMissionLocal& row) {
    row.Progress = "0";
    row.Status = MissionRowStatus::Action;
}

inline std::optional<UserMissionLocal> Find(const MissionCatalog::Row& mission) {
    return SnapshotStore::FindMission(mission.MissionId, mission.MissionType);
}

// The catalog must hold a mission with this action code, as front() of an empty list is undefined.
inline const MissionCatalog::Row& FinishAllMission() {
    return *MissionCatalog::GetByActionCode(MissionCatalog::ActionCode::FINSH_ALL_DAILY_MISSION).front();
}

// Today's daily missions, without "Finish All Missions".
inline std::vector<UserMissionLocal> OtherDailyRows() {
    std::vector<UserMissionLocal> rows = SnapshotStore::ReadAll<UserMissionLocal>();
    // Achievements share the same table, so the kind is checked too.
    std::erase_if(rows, [finishAllId = FinishAllMission().MissionId](const UserMissionLocal& row) {
        return row.Kind != MissionCatalog::KindDaily || row.MissionId == finishAllId;
    });
    return rows;
}

}  // namespace game::MissionRows
