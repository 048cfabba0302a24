// The store's connection, its files, and the transactions that count revisions.
#include "store/user/snapshot_store.h"

#include <system_error>
#include <thread>

#include "base/global.h"
#include "base/log.h"
#include "base/wait_clock.h"
#include "platform/disk_flush.h"
#include "store/schema/schema_bootstrap.h"
#include "store/user/daily_given_store.h"
#include "store/user/save_copies.h"

namespace game::SnapshotStore {
namespace {

namespace fs = std::filesystem;

// The write-ahead journal keeps two companions beside a database.
constexpr const char* kCompanionEndings[] = {"-journal", "-wal", "-shm"};

struct OpenStore {
    std::unique_ptr<SqlConnection> connection;
    std::string dbName;
    bool appliedRewardGroupsHydrated = false;
};

OpenStore& State() {
    return base::Global<OpenStore>();
}

// The outermost transaction open, by its serial; 0 while none is.
struct OpenTransaction {
    std::uint64_t serial = 0;
};

// Serials are never given twice in a run, so a token outlives its transaction and every later one.
std::uint64_t NextTransactionSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

// Closing a save folds its journal into the file, which waits on the disk: a logout would stall its frame. So the last
// save closed finishes on a thread of its own, and whatever touches the saves' files next waits for it first.
struct Closing {
    std::thread thread;

    void Wait() {
        if (thread.joinable()) thread.join();
    }
    ~Closing() { Wait(); }
};

void WaitForTheClosing() {
    base::Global<Closing>().Wait();
}

void BumpLocalRev() {
    RequireOpen().Execute(
        "INSERT INTO snapshot_meta (id, local_rev) VALUES (1, 1) "
        "ON CONFLICT(id) DO UPDATE SET local_rev = local_rev + 1;");
}

void TryDeleteFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) base::LogWarning("[SnapshotStore] WipeUser failed to delete '{}': {}", path.string(), error.message());
}

// A file that is not there needs no moving.
bool TryMoveFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (fs::exists(from, error)) fs::rename(from, to, error);
    if (error) {
        base::LogWarning("[SnapshotStore] RenameUser failed to move '{}' -> '{}': {}", from.string(), to.string(),
                         error.message());
    }
    return !error;
}

// The save's last look at its waits, which this launch judges them by; none in a save that never recorded one.
void LoadWaitLook() {
    std::optional<std::int64_t> lastLook;
    try {
        if (const auto row = ReadSingleton<UserWaitLookLocal>()) lastLook = row->LastLookAt;
    } catch (const std::exception& error) {
        base::LogWarning("[SnapshotStore] the waits' last look could not be read: {}", error.what());
    }
    base::SetLastWaitLook(lastLook);
}

}  // namespace

bool IsOpen() {
    return Connection() != nullptr;
}

const std::string& OpenDbName() {
    return State().dbName;
}

SqlConnection* Connection() {
    return State().connection.get();
}

SqlConnection& RequireOpen() {
    if (!IsOpen()) throw std::logic_error("SnapshotStore not open. Call OpenForUser(dbName) first.");
    return *Connection();
}

void OpenForUser(const std::string& dbName, bool wasMade) {
    if (!IsOpen()) {
        WaitForTheClosing();
        SaveCopies::FinishCopies();
        SetAppliedRewardGroupsHydrated(false);
        State() = {SaveCopies::OpenOrRecover(dbName, wasMade), dbName};
        LoadWaitLook();
        DailyGivenStore::KeepWhatTheRowsGave();
    } else if (dbName != OpenDbName()) {
        throw std::logic_error(
            fmt::format("SnapshotStore already open as '{}'. Call Close() before opening '{}'.", OpenDbName(), dbName));
    }
}

void Close() {
    if (IsOpen()) KeepWaitLook();
    base::SetLastWaitLook(std::nullopt);
    WaitForTheClosing();
    std::unique_ptr<SqlConnection> closing = std::move(State().connection);
    State() = {};
    if (closing)
        base::Global<Closing>().thread = std::thread([closing = std::move(closing)]() mutable { closing.reset(); });
}

void KeepWaitLook() {
    if (!IsOpen()) return;
    try {
        // As the game pauses or closes, never asked for by the player.
        RunInTransaction(WriteKind::Aside,
                         [] { InsertOrReplaceRow(RequireOpen(), UserWaitLookLocal{.LastLookAt = base::WaitNowMs()}); });
    } catch (const std::exception& error) {
        // The look before it holds: a wait over since may count again after the clock goes back, and no more.
        base::LogWarning("[SnapshotStore] the waits' last look could not be kept: {}", error.what());
    }
}

void WipeUser(const std::string& dbName) {
    if (dbName.empty()) return;
    // Taken first: closing empties the name when the caller passed OpenDbName() itself.
    const std::string name = dbName;
    const std::string path = SchemaBootstrap::UserDbPath(dbName).string();
    const fs::path copy = SaveCopies::CopyPath(dbName);
    const fs::path mark = SaveCopies::NewGardenMarkPath(dbName);
    const fs::path notice = SaveCopies::NoticePath(dbName);
    if (dbName == OpenDbName()) Close();
    WaitForTheClosing();
    SaveCopies::CancelCopy(name);
    TryDeleteFile(path);
    for (const char* ending : kCompanionEndings) TryDeleteFile(path + ending);
    TryDeleteFile(copy);
    TryDeleteFile(mark);
    TryDeleteFile(notice);
}

bool RenameUser(const std::string& oldDbName, const std::string& newDbName) {
    if (oldDbName.empty() || newDbName.empty()) return false;
    if (oldDbName == newDbName) return true;
    const std::string from = SchemaBootstrap::UserDbPath(oldDbName).string();
    const std::string to = SchemaBootstrap::UserDbPath(newDbName).string();
    if (oldDbName == OpenDbName()) Close();
    WaitForTheClosing();
    SaveCopies::FinishCopies();  // a copy that took its name now would be left behind under the old one
    if (!TryMoveFile(from, to)) return false;
    for (const char* ending : kCompanionEndings) TryMoveFile(from + ending, to + ending);
    TryMoveFile(SaveCopies::CopyPath(oldDbName), SaveCopies::CopyPath(newDbName));
    TryMoveFile(SaveCopies::NewGardenMarkPath(oldDbName), SaveCopies::NewGardenMarkPath(newDbName));
    TryMoveFile(SaveCopies::NoticePath(oldDbName), SaveCopies::NoticePath(newDbName));
    // The device's records name the save by its new name from now on: without the folder on the disk, a power cut
    // would leave the save under a name that nothing looks for.
    if (const int why = platform::FlushFolder(fs::path(to).parent_path()); why != 0) {
        base::LogWarning("[SnapshotStore] RenameUser could not flush the folder of '{}': {}", to,
                         std::error_code(why, std::generic_category()).message());
    }
    return true;
}

bool KeepGoodCopy() {
    if (!IsOpen()) return false;
    SaveCopies::Keep(OpenDbName());
    return true;
}

bool AppliedRewardGroupsHydrated() {
    return State().appliedRewardGroupsHydrated;
}

void SetAppliedRewardGroupsHydrated(bool hydrated) {
    State().appliedRewardGroupsHydrated = hydrated;
}

void RunInTransaction(WriteKind kind, const std::function<void()>& work) {
    RunInTransaction(kind, [&](const SaveTransaction&) { work(); });
}

void RunInTransaction(WriteKind kind, const std::function<void(const SaveTransaction&)>& work) {
    SqlConnection& connection = RequireOpen();
    std::uint64_t& open = base::Global<OpenTransaction>().serial;
    const bool outermost = open == 0;
    connection.RunInTransaction(kind, [&] {
        if (outermost) open = NextTransactionSerial();
        try {
            work(SaveTransaction(open));
        } catch (...) {
            if (outermost) open = 0;
            throw;
        }
        if (outermost) open = 0;
    });
}

void WriteInTx(WriteKind kind, const std::function<void()>& work) {
    WriteBatchInTx(kind, [&](const SaveTransaction&) { work(); });
}

void WriteBatchInTx(WriteKind kind, const std::function<void()>& work) {
    WriteInTx(kind, work);
}

void WriteBatchInTx(WriteKind kind, const std::function<void(const SaveTransaction&)>& work) {
    RunInTransaction(kind, [&](const SaveTransaction& transaction) {
        work(transaction);
        BumpLocalRev();
    });
}

// In a transaction, so that no change can be stored without the revision that gets it pushed.
bool WriteRaw(WriteKind kind, const std::function<bool()>& work) {
    bool changed = false;
    RunInTransaction(kind, [&] {
        changed = work();
        if (changed) BumpLocalRev();
    });
    return changed;
}

bool IsDirty() {
    const SnapshotMetaLocal meta = LoadSnapshotMeta();
    return meta.SyncedRev < meta.LocalRev;
}

SnapshotMetaLocal LoadSnapshotMeta() {
    return ReadSingleton<SnapshotMetaLocal>().value_or(SnapshotMetaLocal());
}

// The save's bookkeeping with the back end, which the player never asks for; within an action, it is the action's.
void UpdateSnapshotMeta(const RowMutation<SnapshotMetaLocal>& mutation) {
    RunInTransaction(WriteKind::Aside, [&](const SaveTransaction& within) { UpsertSingletonInTx(within, mutation); });
}

}  // namespace game::SnapshotStore

namespace game {

void SaveTransaction::RequireOpen() const {
    if (_serial == 0 || _serial != base::Global<SnapshotStore::OpenTransaction>().serial)
        throw std::logic_error("the save's transaction that this belongs with has ended");
}

}  // namespace game
