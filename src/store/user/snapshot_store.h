// The gateway to the signed-in account's database: the player's whole saved state, called the snapshot.
//
// Every change of the snapshot raises the local revision in the same transaction, which is how the state push knows
// that the back end is behind. Functions named ...InTx belong inside a caller's transaction and raise nothing: they ask
// for its token, so that none can be written in a transaction of its own, where its change would not be pushed.
// Whatever needs the database throws std::logic_error while none is open; a refused statement throws StoreError.
#pragma once

#include <boost/json/object.hpp>
#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "store/logic/iap_granted_items.h"
#include "store/sql/row_mapping.h"
#include "store/user/pending_reward_dto.h"
#include "store/user/user_rows.h"

namespace game {

// Changes a row in place. A missing row arrives with its defaults and its key.
template <class Row>
using RowMutation = std::function<void(Row&)>;

class SaveTransaction;

namespace SnapshotStore {

// Makes several writes stand or fall together, without a revision of its own. The work is handed the transaction's
// token, which whatever belongs with the action asks for. Each says what it is to the player (base/written.h): no
// transaction of the save is without a kind. Inside another transaction it joins that one, which is told as the
// weightiest kind of its levels (store/sql/sql_connection.h).
void RunInTransaction(WriteKind kind, const std::function<void(const SaveTransaction&)>& work);

}  // namespace SnapshotStore

// The proof that the save's transaction is open, which only the store's transactions give to their work. What must be
// saved with the action that it follows (the missions that the action counts) asks for it, so that it cannot be written
// in a transaction of its own, where a kill between the two would keep the action and lose it. A copy kept past its
// transaction is refused.
class SaveTransaction {
public:
    // Throws std::logic_error unless the transaction that gave this is still open.
    void RequireOpen() const;

private:
    explicit SaveTransaction(std::uint64_t serial) : _serial(serial) {}
    friend void SnapshotStore::RunInTransaction(WriteKind kind,
                                                const std::function<void(const SaveTransaction&)>& work);

    std::uint64_t _serial;
};

// The key to a mini-game's free-play row, which only the record of free-play windows makes
// (store/user/free_play_windows.cpp).
class FreePlaysRowKey {
    FreePlaysRowKey() = default;
    friend struct FreePlaysRowWriter;
};

namespace SnapshotStore {

// Opening and closing. One database is open at a time.

bool IsOpen();
const std::string& OpenDbName();  // empty while closed
SqlConnection* Connection();      // null while closed
SqlConnection& RequireOpen();
// Opens and migrates. Does nothing when this database is already open, and throws when another is. A save that the
// device's records say was made is lost when it is missing: it comes back from its copy (store/user/save_copies.h).
void OpenForUser(const std::string& dbName, bool wasMade = false);
// At once; the file is finished on a thread, and the next opening, wiping or renaming waits for it. The waits' last
// look is kept first.
void Close();
// The wait clock's time now kept as the save's last look at its waits: a wait over by now stays over at the next
// launch, however far the clock is set back before it (base/wait_clock.h). As the game is paused, closed or signs out.
void KeepWaitLook();
// Both close the database first when it is the open one, and leave it closed.
void WipeUser(const std::string& dbName);
// False when the save could not be moved: it is then whole under its old name.
[[nodiscard]] bool RenameUser(const std::string& oldDbName, const std::string& newDbName);
// Both take the save's last good copy along (store/user/save_copies.h), which this makes anew from the open save when
// it passes its check, on the copies' thread; false when none is open.
bool KeepGoodCopy();

// Transactions and revisions.

// Every write of the player's state below names what it is to the player (base/written.h) as its first argument, where
// it is made: the store presumes none, and a write that says nothing does not compile. It is its own transaction of
// that kind; inside another transaction it joins that one, and is told with it as the weightiest of their kinds: a
// writer that more than one caller uses takes its kind from its caller.

// One transaction and one revision, whatever the work writes.
void WriteInTx(WriteKind kind, const std::function<void()>& work);
void WriteBatchInTx(WriteKind kind, const std::function<void()>& work);
void WriteBatchInTx(WriteKind kind, const std::function<void(const SaveTransaction&)>& work);
// Raises the revision only when the work answers that it changed something, and passes that answer on.
bool WriteRaw(WriteKind kind, const std::function<bool()>& work);
// Makes several writes stand or fall together, without a revision of its own, as what the kind says they are.
void RunInTransaction(WriteKind kind, const std::function<void()>& work);
bool IsDirty();
SnapshotMetaLocal LoadSnapshotMeta();
void UpdateSnapshotMeta(const RowMutation<SnapshotMetaLocal>& mutation);  // raises no revision

// Any table.

template <class Row>
std::optional<Row> ReadSingleton() {
    return FindRow<Row>(RequireOpen(), 1);
}

template <class Row>
std::vector<Row> ReadAll() {
    return SelectRows<Row>(RequireOpen(), std::string("SELECT * FROM ") + Row::kTable);
}

template <class Row>
void UpsertSingletonInTx(const SaveTransaction& within, const RowMutation<Row>& mutation) {
    within.RequireOpen();
    UpsertRow(RequireOpen(), Row(), mutation);
}

// The save's own bookkeeping (SnapshotMetaLocal) is UpdateSnapshotMeta's, which raises no revision.
template <class Row>
    requires(!std::is_same_v<Row, SnapshotMetaLocal>)
void UpsertSingleton(WriteKind kind, const RowMutation<Row>& mutation) {
    WriteBatchInTx(kind, [&](const SaveTransaction& within) { UpsertSingletonInTx(within, mutation); });
}

// Tables of one row.

void MutateProperty(WriteKind kind, const RowMutation<UserPropertyLocal>& mutation);
void MutatePropertyInTx(const SaveTransaction& within, const RowMutation<UserPropertyLocal>& mutation);
void MutateUserInfo(WriteKind kind, const RowMutation<UserInfoLocal>& mutation);
void MutateLevelProgression(WriteKind kind, const RowMutation<UserLevelProgressionLocal>& mutation);
void MutateDailyReward(WriteKind kind, const RowMutation<UserDailyRewardLocal>& mutation);
void MutateComeBackReward(WriteKind kind, const RowMutation<UserComeBackRewardLocal>& mutation);
void MutateTutorialProgress(WriteKind kind, const RowMutation<UserTutorialProgressLocal>& mutation);
void MutateLuckySpin(WriteKind kind, const RowMutation<UserLuckySpinLocal>& mutation);
void MutateLuckySpinInTx(const SaveTransaction& within, const RowMutation<UserLuckySpinLocal>& mutation);
void MutateFlags(WriteKind kind, const RowMutation<UserFlagsLocal>& mutation);
int ReadCurrentLevel();  // 1 without a progression row

// Collections.

std::optional<UserTowerLocal> FindTower(const std::string& towerCode);  // whatever its status
std::vector<UserTowerLocal> ReadActiveTowers();                         // without the deleted ones
void MutateTower(WriteKind kind, const std::string& towerCode, const RowMutation<UserTowerLocal>& mutation);
std::optional<UserPowerupLocal> FindPowerup(const std::string& powerupCode);
void MutatePowerup(WriteKind kind, const std::string& powerupCode, const RowMutation<UserPowerupLocal>& mutation);
bool RemovePowerup(WriteKind kind, const std::string& powerupCode);
void MutateAlchemyPot(WriteKind kind, int potId, const RowMutation<UserAlchemyPotLocal>& mutation);
std::optional<UserMissionLocal> FindMission(int missionId, std::string_view kind);
void MutateMission(WriteKind write, int missionId, std::string_view kind,
                   const RowMutation<UserMissionLocal>& mutation);
void MutateMissionInTx(const SaveTransaction& within, int missionId, std::string_view kind,
                       const RowMutation<UserMissionLocal>& mutation);
bool RemoveMission(WriteKind write, int missionId, std::string_view kind);
std::map<int, std::string> GetAllLevelCompleted();  // level id to missions passed
void MutateLevelCompleted(WriteKind kind, int levelId, const RowMutation<UserLevelCompletedLocal>& mutation);
void MutateLevelCompletedInTx(const SaveTransaction& within, int levelId,
                              const RowMutation<UserLevelCompletedLocal>& mutation);
// A mini-game's free-play row says what the record of free-play windows says of the window that counts, and is written
// from it by that record alone (store/user/free_play_windows.h), which alone holds the key its writes ask for: no free
// play is decided by the row, and nothing else can write it.
std::optional<UserMiniGameLocal> FindMiniGame(const std::string& gameCode);
void MutateMiniGame(WriteKind kind, const FreePlaysRowKey& key, const std::string& gameCode,
                    const RowMutation<UserMiniGameLocal>& mutation);
void MutateLeaderboardCollected(WriteKind kind, int leaderboardId,
                                const RowMutation<UserLeaderboardCollectedLocal>& mutation);
bool RemoveLeaderboardCollected(WriteKind kind, int leaderboardId);
void RecordSlotRewardGranted(WriteKind kind, int rewardId);

// Completed tutorial tracks.

bool RecordTutorialTrack(WriteKind kind, const std::string& trackCode, const std::string& reason);  // true when new
std::vector<UserTutorialCompletedTrackLocal> ReadTutorialTrackRows();                               // by track code
bool HasTutorialTrack(const std::string& trackCode);
bool HasTutorialTrackRows();
std::set<std::string> GetTutorialTrackCodes();

// Markers that stay on the device and raise no revision.

using MissionsCsvOfLevel = std::function<std::string(int levelId)>;
std::set<int> GetCompensatedLevelIds();
void MarkLevelsCompensated(WriteKind kind, const std::vector<int>& levelIds,
                           const MissionsCsvOfLevel& creditedMissionsCsv = {});
void MarkLevelsCompensatedInTx(const SaveTransaction& within, const std::vector<int>& levelIds,
                               const MissionsCsvOfLevel& creditedMissionsCsv = {});
// Refuses while the reward of another day is still owed.
bool SavePendingCheckin(const std::string& pendingDate, int comebackDaysGap, int rewardDay, const std::string& currency,
                        int amount);
std::optional<UserDailyCheckinPendingLocal> ReadPendingCheckin();
bool ClearPendingCheckin();

// The ledgers that make a purchase or a gift from the back end pay exactly once. Recording a credit raises the
// revision; taking in the back end's own list does not.

std::vector<std::int64_t> ReadAppliedIapTxIds();
void ReplaceAppliedIapTx(const std::vector<std::int64_t>& serverIapInSnapshot);
void RecordIapApplied(WriteKind kind, std::int64_t txId);
IapGrantOnceResult ApplyIapGrantOnce(std::int64_t txId, const IapGrantedItems& grantedItems);

std::string NormalizeRewardKey(std::string_view value);  // trimmed, upper case
std::vector<AppliedRewardGroupDto> ReadAppliedRewardGroups();
void ReplaceAppliedRewardGroups(const std::vector<AppliedRewardGroupDto>& serverAppliedGroups);
void MergeAppliedRewardGroups(const std::vector<AppliedRewardGroupDto>& groups);
void RecordRewardGroupApplied(WriteKind kind, std::string_view rewardSource, std::string_view rewardGroup);
// Whether the reward ledger has been reconciled with the back end's since the database was opened.
bool AppliedRewardGroupsHydrated();
void SetAppliedRewardGroupsHydrated(bool hydrated);

// The snapshot as a whole. See also backend/exchange/snapshot_sections.h.

inline constexpr const char* TutorialTrackSection = "tutorialTrack";
// Every section under its wire name, as raw rows.
boost::json::object CaptureFullState();
boost::json::array TutorialTrackToWire(const std::vector<UserTutorialCompletedTrackLocal>& rows);
// Replaces the player's state by the back end's and marks it synced. On a malformed snapshot it throws, and nothing
// has changed. The two ledgers are the caller's to replace. `kind` is what taking it is to the player: a sign-in that
// they tapped, or one that the launch made by itself.
void OverwriteFromServer(WriteKind kind, std::int64_t currentVersion, const boost::json::object& snapshot);

}  // namespace SnapshotStore

// The last-writer marks of a snapshot that the back end made up itself, rather than received from a device.
namespace SnapshotSentinel {

inline constexpr std::string_view LegacyMirror = "LEGACY_MIRROR";
inline constexpr std::string_view Migration = "MIGRATION";

constexpr bool IsServerSeedOnly(std::string_view deviceId) {
    return deviceId.empty() || deviceId == LegacyMirror || deviceId == Migration;
}

}  // namespace SnapshotSentinel

}  // namespace game
