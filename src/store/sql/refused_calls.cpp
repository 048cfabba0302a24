#include "store/sql/refused_calls.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

namespace game {
namespace {

constexpr const char* kName = "verdimere-refused-calls";

// The refusals of one thread, the latest few: a statement meets one or two (the write, then its rollback's).
struct Refusal {
    std::uint64_t number = 0;  // from 1, in the order they came
    int code = SQLITE_OK;
    int systemError = 0;
};

struct Refusals {
    std::uint64_t count = 0;
    std::array<Refusal, 8> latest;
};

Refusals& OfThisThread() {
    thread_local Refusals refusals;
    return refusals;
}

void Keep(int code, int systemError) {
    Refusals& refusals = OfThisThread();
    ++refusals.count;
    refusals.latest[refusals.count % refusals.latest.size()] = {refusals.count, code, systemError};
}

// The layer underneath: the database's default as the file is opened (the system's own, or a test's in its place).
sqlite3_vfs* Underneath() {
    return sqlite3_vfs_find(nullptr);
}

struct File {
    sqlite3_file base;
    sqlite3_file* real;  // allocated by the opening, for the size that the layer underneath asks
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

// Read at once after the refused call, before any other can set it. A file that keeps its own (the system's does)
// is asked when the call left none.
int SystemErrorAfter(int result, sqlite3_file* real) {
    const int why = errno;
    if (result == SQLITE_OK || result == SQLITE_BUSY || result == SQLITE_IOERR_SHORT_READ) return result;
    int own = why;
    if (own == 0 && real && real->pMethods) {
        if (real->pMethods->xFileControl(real, SQLITE_FCNTL_LAST_ERRNO, &own) != SQLITE_OK) own = 0;
    }
    Keep(result, own);
    return result;
}

// A call whose refusal the disk gives: kept with its error.
template <auto Member, class... Args>
int Kept(sqlite3_file* file, Args... args) {
    sqlite3_file* real = Real(file);
    errno = 0;
    const int result = (real->pMethods->*Member)(real, args...);
    return SystemErrorAfter(result, real);
}

// Each of the others is passed on as it is.
template <auto Member, class... Args>
int Pass(sqlite3_file* file, Args... args) {
    return (Real(file)->pMethods->*Member)(Real(file), args...);
}

void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}

int Close(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    const int result = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    sqlite3_free(real);
    file->pMethods = nullptr;
    return result;
}

// One table for each version of the methods that the layer underneath gives a file.
std::array<sqlite3_io_methods, 4> methods;

// A file that the system refuses to make is tried again by the database, only to be read, and that second refusal
// ("no such file") is the one left: the system's own opening keeps the first refusal's error, of an opening through
// the layer, on the thread that asked for it.
using SystemOpen = int (*)(const char* name, int flags, int mode);
SystemOpen systemOpen = nullptr;

int& FirstRefusedOpening() {
    thread_local int why = 0;
    return why;
}

int OpenKeepingItsRefusal(const char* name, int flags, int mode) {
    const int opened = systemOpen(name, flags, mode);
    if (opened < 0 && errno != EINTR && FirstRefusedOpening() == 0) FirstRefusedOpening() = errno;
    return opened;
}

void KeepTheSystemsRefusedOpenings() {
    sqlite3_vfs* system = sqlite3_vfs_find("unix");
    if (!system || system->iVersion < 3 || !system->xGetSystemCall || !system->xSetSystemCall) return;
    systemOpen = reinterpret_cast<SystemOpen>(system->xGetSystemCall(system, "open"));
    if (systemOpen)
        system->xSetSystemCall(system, "open", reinterpret_cast<sqlite3_syscall_ptr>(OpenKeepingItsRefusal));
}

int Open(sqlite3_vfs* self, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    (void)self;
    sqlite3_vfs* underneath = Underneath();
    auto* ours = reinterpret_cast<File*>(file);
    ours->base.pMethods = nullptr;
    ours->real = static_cast<sqlite3_file*>(sqlite3_malloc(underneath->szOsFile));
    if (!ours->real) return SQLITE_NOMEM;
    std::memset(ours->real, 0, static_cast<std::size_t>(underneath->szOsFile));
    FirstRefusedOpening() = 0;
    errno = 0;
    const int opened = underneath->xOpen(underneath, name, ours->real, flags, outFlags);
    const int why = errno;
    const int firstRefusal = std::exchange(FirstRefusedOpening(), 0);
    if ((opened & 0xff) == SQLITE_CANTOPEN && firstRefusal != 0) {
        Keep(opened, firstRefusal);
    } else {
        errno = why;
        SystemErrorAfter(opened, nullptr);
    }
    const int result = opened;
    if (result != SQLITE_OK || !ours->real->pMethods) {
        sqlite3_free(ours->real);
        return result;
    }
    const int version = ours->real->pMethods->iVersion;
    file->pMethods = &methods.at(static_cast<std::size_t>(version < 1 ? 1 : version > 3 ? 3 : version));
    return SQLITE_OK;
}

int Delete(sqlite3_vfs* self, const char* name, int syncFolder) {
    (void)self;
    sqlite3_vfs* underneath = Underneath();
    errno = 0;
    return SystemErrorAfter(underneath->xDelete(underneath, name, syncFolder), nullptr);
}

// The rest of the layer's own calls are the layer underneath's.
template <auto Member, class... Args>
auto PassOn(sqlite3_vfs* self, Args... args) {
    (void)self;
    sqlite3_vfs* underneath = Underneath();
    return (underneath->*Member)(underneath, args...);
}

int CurrentTimeInt64(sqlite3_vfs* self, sqlite3_int64* now) {
    (void)self;
    sqlite3_vfs* underneath = Underneath();
    if (underneath->iVersion >= 2 && underneath->xCurrentTimeInt64)
        return underneath->xCurrentTimeInt64(underneath, now);
    double days = 0;
    const int result = underneath->xCurrentTime(underneath, &days);
    *now = static_cast<sqlite3_int64>(days * 86400000.0);
    return result;
}

sqlite3_vfs layer;

void Register() {
    KeepTheSystemsRefusedOpenings();
    using M = sqlite3_io_methods;
    for (int version = 1; version <= 3; ++version) {
        M& table = methods.at(static_cast<std::size_t>(version));
        table = {};
        table.iVersion = version;
        table.xClose = Close;
        table.xRead = Kept<&M::xRead, void*, int, sqlite3_int64>;
        table.xWrite = Kept<&M::xWrite, const void*, int, sqlite3_int64>;
        table.xTruncate = Kept<&M::xTruncate, sqlite3_int64>;
        table.xSync = Kept<&M::xSync, int>;
        table.xFileSize = Kept<&M::xFileSize, sqlite3_int64*>;
        table.xLock = Pass<&M::xLock, int>;
        table.xUnlock = Pass<&M::xUnlock, int>;
        table.xCheckReservedLock = Pass<&M::xCheckReservedLock, int*>;
        table.xFileControl = Pass<&M::xFileControl, int, void*>;
        table.xSectorSize = Pass<&M::xSectorSize>;
        table.xDeviceCharacteristics = Pass<&M::xDeviceCharacteristics>;
        if (version >= 2) {
            table.xShmMap = Kept<&M::xShmMap, int, int, int, void volatile**>;
            table.xShmLock = Pass<&M::xShmLock, int, int, int>;
            table.xShmBarrier = ShmBarrier;
            table.xShmUnmap = Pass<&M::xShmUnmap, int>;
        }
        if (version >= 3) {
            table.xFetch = Pass<&M::xFetch, sqlite3_int64, int, void**>;
            table.xUnfetch = Pass<&M::xUnfetch, sqlite3_int64, void*>;
        }
    }
    const sqlite3_vfs* underneath = Underneath();
    using V = sqlite3_vfs;
    layer = {};
    layer.iVersion = 2;
    layer.szOsFile = static_cast<int>(sizeof(File));
    layer.mxPathname = underneath->mxPathname;
    layer.zName = kName;
    layer.xOpen = Open;
    layer.xDelete = Delete;
    layer.xAccess = PassOn<&V::xAccess, const char*, int, int*>;
    layer.xFullPathname = PassOn<&V::xFullPathname, const char*, int, char*>;
    layer.xDlOpen = PassOn<&V::xDlOpen, const char*>;
    layer.xDlError = PassOn<&V::xDlError, int, char*>;
    layer.xDlSym = PassOn<&V::xDlSym, void*, const char*>;
    layer.xDlClose = PassOn<&V::xDlClose, void*>;
    layer.xRandomness = PassOn<&V::xRandomness, int, char*>;
    layer.xSleep = PassOn<&V::xSleep, int>;
    layer.xCurrentTime = PassOn<&V::xCurrentTime, double*>;
    layer.xGetLastError = PassOn<&V::xGetLastError, int, char*>;
    layer.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(&layer, /*makeDflt=*/0);
}

}  // namespace

const char* RefusedCallsLayer() {
    static std::once_flag registered;
    std::call_once(registered, Register);
    return kName;
}

RefusedCalls::RefusedCalls() : _since(OfThisThread().count) {}

int RefusedCalls::SystemErrorOf(int code) const {
    const Refusals& refusals = OfThisThread();
    for (std::uint64_t number = refusals.count; number > _since && refusals.count - number < refusals.latest.size();
         --number) {
        const Refusal& refusal = refusals.latest[number % refusals.latest.size()];
        if (refusal.number == number && refusal.code == code) return refusal.systemError;
    }
    return 0;
}

}  // namespace game
