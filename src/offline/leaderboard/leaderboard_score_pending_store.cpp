#include "offline/leaderboard/leaderboard_score_pending_store.h"

#include "base/calendar.h"
#include "store/logic/int_csv.h"
#include "store/user/snapshot_store.h"

namespace game::LeaderboardScorePendingStore {
namespace {

struct PendingRow {
    std::string uuid;
    std::string date;
    int LevelId = 0;
    std::string MissionIdsCsv;
    FIELDS(uuid, date, LevelId, MissionIdsCsv);
};

// The scores wait for the back end, which the player never asks for: a disk that refuses them loses nothing done.
void Execute(const std::string& sql, const SqlValues& parameters = {}) {
    SqlConnection* connection = SnapshotStore::Connection();
    if (connection) connection->RunInTransaction(WriteKind::Aside, [&] { connection->Execute(sql, parameters); });
}

}  // namespace

void Insert(const LeaderboardScoreEntry& entry) {
    if (entry.uuid.empty()) return;
    Execute(
        "INSERT OR REPLACE INTO leaderboard_score_pending (uuid, date, level_id, mission_ids_csv, created_at) "
        "VALUES (?,?,?,?,?)",
        {entry.uuid, entry.date, entry.levelId, JoinIntCsv(entry.missionIds), base::UnixNowMs()});
}

std::vector<LeaderboardScoreEntry> LoadAll() {
    if (!SnapshotStore::IsOpen()) return {};
    std::vector<LeaderboardScoreEntry> entries;
    for (const PendingRow& row : SelectRows<PendingRow>(
             SnapshotStore::RequireOpen(), "SELECT * FROM leaderboard_score_pending ORDER BY created_at, rowid")) {
        entries.push_back({row.uuid, row.date, row.LevelId, ParseIntCsv(row.MissionIdsCsv)});
    }
    return entries;
}

void RemoveByUuid(const std::string& uuid) {
    Execute("DELETE FROM leaderboard_score_pending WHERE uuid = ?", {uuid});
}

// All of them or, when the disk refuses, none.
void RemoveAccepted(const std::vector<std::string>& uuids) {
    SqlConnection* connection = SnapshotStore::Connection();
    if (!connection || uuids.empty()) return;
    connection->RunInTransaction(WriteKind::Aside, [&] {
        for (const std::string& uuid : uuids) RemoveByUuid(uuid);
    });
}

// Writes nothing where nothing waits, so that a retry on a full disk has nothing to be refused.
void ClearAll() {
    SqlConnection* connection = SnapshotStore::Connection();
    if (!connection || connection->Scalar("SELECT EXISTS (SELECT 1 FROM leaderboard_score_pending);").AsInt() == 0)
        return;
    Execute("DELETE FROM leaderboard_score_pending");
}

}  // namespace game::LeaderboardScorePendingStore
