// Reading and changing single rows of the snapshot.
#include "base/calendar.h"
#include "base/log.h"
#include "base/strings.h"
#include "store/logic/tower_catalog.h"
#include "store/user/snapshot_store.h"

namespace game::SnapshotStore {
namespace {

template <class Row>
void MutateKeyed(WriteKind kind, Row fresh, const RowMutation<Row>& mutation) {
    WriteInTx(kind, [&] { UpsertRow(RequireOpen(), std::move(fresh), mutation); });
}

// One statement that raises the revision when it touched a row.
bool WriteCounted(WriteKind kind, const std::string& sql, const SqlValues& parameters) {
    return WriteRaw(kind, [&] { return RequireOpen().Execute(sql, parameters) > 0; });
}

}  // namespace

void MutateProperty(WriteKind kind, const RowMutation<UserPropertyLocal>& mutation) {
    UpsertSingleton(kind, mutation);
}

void MutatePropertyInTx(const SaveTransaction& within, const RowMutation<UserPropertyLocal>& mutation) {
    UpsertSingletonInTx(within, mutation);
}

void MutateUserInfo(WriteKind kind, const RowMutation<UserInfoLocal>& mutation) {
    UpsertSingleton(kind, mutation);
}

void MutateLevelProgression(WriteKind kind, const RowMutation<UserLevelProgressionLocal>& mutation) {
    UpsertSingleton(kind, mutation);
}

void MutateDailyReward(WriteKind kind, const RowMutation<UserDailyRewardLocal>& mutation) {
    UpsertSingleton(kind, mutation);
}

void MutateComeBackReward(WriteKind kind, const RowMutation<UserComeBackRewardLocal>& mutation) {
    UpsertSingleton(kind, mutation);
}

void MutateTutorialProgress(WriteKind kind, const RowMutation<UserTutorialProgressLocal>& mutation) {
    UpsertSingleton(kind, mutation);
}

void MutateLuckySpin(WriteKind kind, const RowMutation<UserLuckySpinLocal>& mutation) {
    UpsertSingleton(kind, mutation);
}

void MutateLuckySpinInTx(const SaveTransaction& within, const RowMutation<UserLuckySpinLocal>& mutation) {
    UpsertSingletonInTx(within, mutation);
}

void MutateFlags(WriteKind kind, const RowMutation<UserFlagsLocal>& mutation) {
    UpsertSingleton(kind, mutation);
}

int ReadCurrentLevel() {
    return ReadSingleton<UserLevelProgressionLocal>().value_or(UserLevelProgressionLocal()).CurrentLevel;
}

std::optional<UserTowerLocal> FindTower(const std::string& towerCode) {
    return FindRow<UserTowerLocal>(RequireOpen(), towerCode);
}

std::vector<UserTowerLocal> ReadActiveTowers() {
    return SelectRows<UserTowerLocal>(RequireOpen(), "SELECT * FROM user_tower_local_active");
}

void MutateTower(WriteKind kind, const std::string& towerCode, const RowMutation<UserTowerLocal>& mutation) {
    MutateKeyed(kind, {.TowerCode = towerCode, .Type = TowerCatalog::GetType(towerCode)}, mutation);
}

std::optional<UserPowerupLocal> FindPowerup(const std::string& powerupCode) {
    return FindRow<UserPowerupLocal>(RequireOpen(), powerupCode);
}

void MutatePowerup(WriteKind kind, const std::string& powerupCode, const RowMutation<UserPowerupLocal>& mutation) {
    MutateKeyed(kind, {.PowerupCode = powerupCode}, mutation);
}

bool RemovePowerup(WriteKind kind, const std::string& powerupCode) {
    if (powerupCode.empty()) return false;
    return WriteCounted(kind, "DELETE FROM user_powerup_local WHERE powerup_code = ?;", {powerupCode});
}

void MutateAlchemyPot(WriteKind kind, int potId, const RowMutation<UserAlchemyPotLocal>& mutation) {
    MutateKeyed(kind, {.PotId = potId}, mutation);
}

std::optional<UserMissionLocal> FindMission(int missionId, std::string_view kind) {
    return SelectRow<UserMissionLocal>(
        RequireOpen(), "SELECT * FROM user_mission_local WHERE mission_id = ? AND kind = ?", {missionId, kind});
}

void MutateMission(WriteKind write, int missionId, std::string_view kind,
                   const RowMutation<UserMissionLocal>& mutation) {
    WriteBatchInTx(write, [&](const SaveTransaction& within) { MutateMissionInTx(within, missionId, kind, mutation); });
}

void MutateMissionInTx(const SaveTransaction& within, int missionId, std::string_view kind,
                       const RowMutation<UserMissionLocal>& mutation) {
    within.RequireOpen();
    UserMissionLocal row =
        FindMission(missionId, kind).value_or(UserMissionLocal{.MissionId = missionId, .Kind = std::string(kind)});
    mutation(row);
    InsertOrReplaceRow(RequireOpen(), row);
}

bool RemoveMission(WriteKind write, int missionId, std::string_view kind) {
    if (kind.empty()) return false;
    return WriteCounted(write, "DELETE FROM user_mission_local WHERE mission_id = ? AND kind = ?;", {missionId, kind});
}

std::map<int, std::string> GetAllLevelCompleted() {
    std::map<int, std::string> levels;
    for (const auto& row : ReadAll<UserLevelCompletedLocal>()) levels[row.LevelId] = row.MissionsPassed;
    return levels;
}

void MutateLevelCompleted(WriteKind kind, int levelId, const RowMutation<UserLevelCompletedLocal>& mutation) {
    MutateKeyed(kind, {.LevelId = levelId}, mutation);
}

void MutateLevelCompletedInTx(const SaveTransaction& within, int levelId,
                              const RowMutation<UserLevelCompletedLocal>& mutation) {
    within.RequireOpen();
    UpsertRow(RequireOpen(), {.LevelId = levelId}, mutation);
}

std::optional<UserMiniGameLocal> FindMiniGame(const std::string& gameCode) {
    return FindRow<UserMiniGameLocal>(RequireOpen(), gameCode);
}

void MutateMiniGame(WriteKind kind, const FreePlaysRowKey&, const std::string& gameCode,
                    const RowMutation<UserMiniGameLocal>& mutation) {
    MutateKeyed(kind, {.GameCode = gameCode}, mutation);
}

void MutateLeaderboardCollected(WriteKind kind, int leaderboardId,
                                const RowMutation<UserLeaderboardCollectedLocal>& mutation) {
    MutateKeyed(kind, {.LeaderboardId = leaderboardId}, mutation);
}

bool RemoveLeaderboardCollected(WriteKind kind, int leaderboardId) {
    return WriteCounted(kind, "DELETE FROM user_leaderboard_collected_local WHERE leaderboard_id = ?;",
                        {leaderboardId});
}

void RecordSlotRewardGranted(WriteKind kind, int rewardId) {
    WriteCounted(kind, "INSERT OR IGNORE INTO user_slot_reward_local (reward_id) VALUES (?);", {rewardId});
}

bool RecordTutorialTrack(WriteKind kind, const std::string& trackCode, const std::string& reason) {
    RequireOpen();
    if (trackCode.empty() || reason.empty()) return false;
    return WriteCounted(
        kind,
        "INSERT OR IGNORE INTO user_tutorial_completed_track (track_code, completed_at, reason) VALUES (?, ?, ?);",
        {trackCode, base::UnixNowMs(), reason});
}

std::vector<UserTutorialCompletedTrackLocal> ReadTutorialTrackRows() {
    return SelectRows<UserTutorialCompletedTrackLocal>(
        RequireOpen(), "SELECT * FROM user_tutorial_completed_track ORDER BY track_code;");
}

bool HasTutorialTrack(const std::string& trackCode) {
    return FindRow<UserTutorialCompletedTrackLocal>(RequireOpen(), trackCode).has_value();
}

bool HasTutorialTrackRows() {
    return !ReadTutorialTrackRows().empty();
}

std::set<std::string> GetTutorialTrackCodes() {
    std::set<std::string> codes;
    for (const auto& row : ReadTutorialTrackRows()) codes.insert(row.TrackCode);
    return codes;
}

std::set<int> GetCompensatedLevelIds() {
    std::set<int> levelIds;
    for (const auto& row : ReadAll<UserLevelCompensatedLocal>()) levelIds.insert(row.LevelId);
    return levelIds;
}

void MarkLevelsCompensated(WriteKind kind, const std::vector<int>& levelIds,
                           const MissionsCsvOfLevel& creditedMissionsCsv) {
    RequireOpen();
    if (levelIds.empty()) return;
    RunInTransaction(
        kind, [&](const SaveTransaction& within) { MarkLevelsCompensatedInTx(within, levelIds, creditedMissionsCsv); });
}

void MarkLevelsCompensatedInTx(const SaveTransaction& within, const std::vector<int>& levelIds,
                               const MissionsCsvOfLevel& creditedMissionsCsv) {
    within.RequireOpen();
    const std::int64_t now = base::UnixNowMs();
    for (const int levelId : levelIds) {
        RequireOpen().Execute(
            "INSERT OR IGNORE INTO user_level_compensated_local (level_id, credited_at, credited_missions_csv) "
            "VALUES (?, ?, ?);",
            {levelId, now, creditedMissionsCsv ? SqlValue(creditedMissionsCsv(levelId)) : SqlValue()});
    }
}

bool SavePendingCheckin(const std::string& pendingDate, int comebackDaysGap, int rewardDay, const std::string& currency,
                        int amount) {
    const auto owed = ReadPendingCheckin();
    if (pendingDate.empty() || currency.empty()) return false;
    if (owed && !base::IsBlank(owed->PendingDate) && owed->PendingDate != pendingDate) {
        base::LogError(
            "[SnapshotStore] refused to replace the pending check-in of {} ({} x{}) with {}: the older one has not "
            "been credited yet. Claim it before running the day gate.",
            owed->PendingDate, owed->Currency, owed->Amount, pendingDate);
        return false;
    }
    InsertOrReplaceRow(RequireOpen(),
                       UserDailyCheckinPendingLocal{1, pendingDate, comebackDaysGap, rewardDay, currency, amount});
    return true;
}

std::optional<UserDailyCheckinPendingLocal> ReadPendingCheckin() {
    return ReadSingleton<UserDailyCheckinPendingLocal>();
}

bool ClearPendingCheckin() {
    return RequireOpen().Execute("DELETE FROM user_daily_checkin_pending;") > 0;
}

}  // namespace game::SnapshotStore
