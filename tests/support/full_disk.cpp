#include "support/full_disk.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <string_view>

#include "base/files.h"

namespace support {
namespace {

// A file of the disk underneath, and the methods that pass everything on to it but the writes that grow nothing.
struct File {
    sqlite3_file base;
    bool isJournal;
    bool isSave;         // of a player's, or its journal
    sqlite3_file* real;  // allocated just after this
};

// Read by whichever thread writes through the disk: the one that closes a save, the copies' own.
std::atomic<bool> isFull = false;
// The system refuses for the player's quota (EDQUOT, which the database tells as an I/O error), not for the space.
std::atomic<bool> isOverQuota = false;
std::atomic<bool> isJournalFull = false;       // only the write-ahead journal's writes are refused
std::atomic<bool> areSyncsOverQuota = false;   // the writes are taken, and their syncs refused for the quota
std::atomic<bool> isFullAfterACommit = false;  // full as soon as the next commit is written
std::atomic<bool> areSavesFull = false;
std::atomic<bool> areSavesReadOnly = false;
std::atomic<bool> isInPlace = false;
std::atomic<bool> isJournalWaiting = false;  // written since it was last synced
std::atomic<int> writesLeft = -1;            // that the disk takes before it fills up, or -1
std::atomic<bool> isRoomMadeAgain = false;   // at once, after the one write that the count reaches
std::atomic<bool> hasRefused = false;
sqlite3_vfs* underneath = nullptr;  // kept afterwards too, for the files that those opened through this still open
sqlite3_vfs vfs;
sqlite3_io_methods methods;

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

int Close(sqlite3_file* file) {
    const int result = Real(file)->pMethods ? Real(file)->pMethods->xClose(Real(file)) : SQLITE_OK;
    file->pMethods = nullptr;
    return result;
}

// A frame of the write-ahead journal is written as its header, then its page; a header that gives the database's size
// ends a commit.
constexpr int kFrameHeaderBytes = 24;

bool EndsACommit(const File& file, const void* bytes, int amount) {
    if (!file.isJournal || amount != kFrameHeaderBytes) return false;
    const auto* header = static_cast<const unsigned char*>(bytes);
    return (header[4] | header[5] | header[6] | header[7]) != 0;
}

int Refused() {
    hasRefused = true;
    if (!isOverQuota) return SQLITE_FULL;
    errno = EDQUOT;
    return SQLITE_IOERR_WRITE;
}

int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    static std::atomic<bool> fillAfterThisWrite = false;
    const File& ours = *reinterpret_cast<File*>(file);
    if (writesLeft.load() >= 0 && writesLeft.fetch_sub(1) == 0) {
        if (isRoomMadeAgain) return Refused();
        isFull = true;
    }
    if (isFull || (areSavesFull && ours.isSave) || (isJournalFull && ours.isJournal)) return Refused();
    if (reinterpret_cast<File*>(file)->isJournal) isJournalWaiting = true;
    const bool fill = fillAfterThisWrite.exchange(false);
    if (isFullAfterACommit && EndsACommit(*reinterpret_cast<File*>(file), bytes, amount)) {
        isFullAfterACommit = false;
        fillAfterThisWrite = true;  // the commit's page, which follows
    }
    const int written = Real(file)->pMethods->xWrite(Real(file), bytes, amount, offset);
    if (fill) isFull = true;
    return written;
}

// The system's last error, asked of it after the refused call, is whatever the calls since have left: none here, as on
// the ways where the database asks it late. Only the refused call's own error tells.
int LastError(sqlite3_vfs* self, int size, char* text) {
    (void)self;
    return isOverQuota || areSyncsOverQuota ? 0 : underneath->xGetLastError(underneath, size, text);
}

int Sync(sqlite3_file* file, int flags) {
    if (areSyncsOverQuota) {
        errno = EDQUOT;
        return SQLITE_IOERR_FSYNC;
    }
    const int result = Real(file)->pMethods->xSync(Real(file), flags);
    if (result == SQLITE_OK && reinterpret_cast<File*>(file)->isJournal) isJournalWaiting = false;
    return result;
}

// Each of the others calls the same method of the real file.
template <auto Member, class... Args>
int Pass(sqlite3_file* file, Args... args) {
    return (Real(file)->pMethods->*Member)(Real(file), args...);
}

template <auto Member, class... Args>
void PassVoid(sqlite3_file* file, Args... args) {
    (Real(file)->pMethods->*Member)(Real(file), args...);
}

int Open(sqlite3_vfs* self, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<File*>(file);
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    ours->base.pMethods = nullptr;
    ours->isJournal = (flags & SQLITE_OPEN_WAL) != 0;
    ours->isSave = name && std::string_view(name).find("/users/") != std::string_view::npos;
    if (areSavesReadOnly && name && std::string_view(name).find("/users/") != std::string_view::npos)
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int result = underneath->xOpen(underneath, name, ours->real, flags, outFlags);
    if (result != SQLITE_OK) return result;
    methods.iVersion = ours->real->pMethods->iVersion;
    file->pMethods = &methods;
    (void)self;
    return SQLITE_OK;
}

void Describe() {
    using M = sqlite3_io_methods;
    methods = {};
    methods.xClose = Close;
    methods.xRead = Pass<&M::xRead, void*, int, sqlite3_int64>;
    methods.xWrite = Write;
    methods.xTruncate = Pass<&M::xTruncate, sqlite3_int64>;
    methods.xSync = Sync;
    methods.xFileSize = Pass<&M::xFileSize, sqlite3_int64*>;
    methods.xLock = Pass<&M::xLock, int>;
    methods.xUnlock = Pass<&M::xUnlock, int>;
    methods.xCheckReservedLock = Pass<&M::xCheckReservedLock, int*>;
    methods.xFileControl = Pass<&M::xFileControl, int, void*>;
    methods.xSectorSize = Pass<&M::xSectorSize>;
    methods.xDeviceCharacteristics = Pass<&M::xDeviceCharacteristics>;
    methods.xShmMap = Pass<&M::xShmMap, int, int, int, void volatile**>;
    methods.xShmLock = Pass<&M::xShmLock, int, int, int>;
    methods.xShmBarrier = PassVoid<&M::xShmBarrier>;
    methods.xShmUnmap = Pass<&M::xShmUnmap, int>;
    methods.xFetch = Pass<&M::xFetch, sqlite3_int64, int, void**>;
    methods.xUnfetch = Pass<&M::xUnfetch, sqlite3_int64, void*>;

    vfs = *underneath;
    vfs.zName = "full-disk";
    vfs.szOsFile = static_cast<int>(sizeof(File)) + underneath->szOsFile;
    vfs.xOpen = Open;
    vfs.xGetLastError = LastError;
    vfs.pAppData = nullptr;
}

}  // namespace

FullDisk::FullDisk() {
    if (isInPlace) throw std::logic_error("one full disk at a time");
    isInPlace = true;
    if (!underneath) {
        underneath = sqlite3_vfs_find(nullptr);
        Describe();
    }
    sqlite3_vfs_register(&vfs, 1);
    isFull = false;
}

FullDisk::~FullDisk() {
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(underneath, 1);
    isInPlace = false;
    isFull = false;
    areSavesFull = false;
    areSavesReadOnly = false;
    isOverQuota = false;
    isJournalFull = false;
    areSyncsOverQuota = false;
    isFullAfterACommit = false;
    writesLeft = -1;
    isRoomMadeAgain = false;
    hasRefused = false;
}

bool FullDisk::IsJournalWaiting() const {
    return isJournalWaiting;
}

void FullDisk::Fill() {
    isFull = true;
}

void FullDisk::FillSaves() {
    areSavesFull = true;
}

void FullDisk::RefuseOverTheQuota() {
    isOverQuota = true;
}

void FullDisk::FillOverQuota() {
    isOverQuota = true;
    isFull = true;
}

void FullDisk::FillJournalOverQuota() {
    isOverQuota = true;
    isJournalFull = true;
}

void FullDisk::FillSyncsOverQuota() {
    areSyncsOverQuota = true;
}

void FullDisk::FillAfterTheNextCommit() {
    isFullAfterACommit = true;
}

void FullDisk::FillAtTheWrite(int number) {
    isRoomMadeAgain = false;
    writesLeft = number - 1;
}

void FullDisk::RefuseTheWrite(int number) {
    isRoomMadeAgain = true;
    writesLeft = number - 1;
}

bool FullDisk::HasRefused() const {
    return hasRefused;
}

bool FullDisk::IsFull() const {
    return isFull;
}

void FullDisk::Free() {
    writesLeft = -1;
    isRoomMadeAgain = false;
    hasRefused = false;
    isFull = false;
    areSavesFull = false;
    isOverQuota = false;
    isJournalFull = false;
    areSyncsOverQuota = false;
    isFullAfterACommit = false;
}

void FullDisk::MakeSavesReadOnly() {
    areSavesReadOnly = true;
}

namespace {

std::atomic<bool> wasDraftRefused = false;

std::atomic<int> draftError = ENOSPC;

}  // namespace

FullDrafts::FullDrafts(int error) {
    wasDraftRefused = false;
    draftError = error;
    base::SetDraftFault([](const std::filesystem::path&) {
        wasDraftRefused = true;
        return draftError.load();
    });
}

FullDrafts::~FullDrafts() {
    base::SetDraftFault(nullptr);
}

bool FullDrafts::Met() const {
    return wasDraftRefused;
}

}  // namespace support
