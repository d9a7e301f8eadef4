/*
 * Forwards SQLite's file calls to the system's layer and, while a fault is set, answers some of
 * them with an error code instead. FaultVfs::Name fills and registers the layer once; Open then
 * wraps each file the system opens, and SQLite reaches the file functions through the method table
 * Open installs. The fault is looked up at each guarded call, so a change also reaches files
 * already open. Closing, locking and size queries pass straight through.
 */
#include "tests/engine/io/FaultVfs.h"

#include <sqlite3.h>

#include <mutex>
#include <utility>

namespace iotest {

namespace {

// Our file object, with the system's right behind it.
struct File {
    // Must stay first: SQLite holds a pointer to this member, and the functions below cast it back
    // to File. The system's part has a size known only at run time, so it sits behind the struct
    // and real points at it.
    sqlite3_file base;
    sqlite3_file* real;
};

// Set in Name before the layer is registered, so it's ready by the time SQLite can call anything
// here.
sqlite3_vfs* system = nullptr;
// SQLite keeps a pointer to the registered layer, and open files point at methods, so both need
// static lifetime.
sqlite3_vfs layer;
sqlite3_io_methods methods;

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}
DiskFault Fault() {
    return FaultVfs::Current();
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    if (Fault() == DiskFault::IoError) return SQLITE_IOERR_READ;
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
// Turns the fault into the error a write would meet. SQLITE_OK is 0, so the callers' if returns
// early only on a refusal.
int WriteRefusal() {
    switch (Fault()) {
    case DiskFault::Full:
        return SQLITE_FULL;
    case DiskFault::ReadOnly:
        return SQLITE_READONLY;
    case DiskFault::Permission:
        return SQLITE_PERM;
    case DiskFault::IoError:
        return SQLITE_IOERR_WRITE;
    case DiskFault::None:
        break;
    }
    return SQLITE_OK;
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (int rc = WriteRefusal()) return rc;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (int rc = WriteRefusal()) return rc;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
std::mutex syncLock;
std::vector<std::thread::id> syncThreads;

int Sync(sqlite3_file* f, int flags) {
    {
        std::lock_guard<std::mutex> lock(syncLock);
        // Recorded before the fault check, so a sync that fails is listed too. The lock ends with
        // this block and isn't held during the real sync, which can be slow.
        syncThreads.push_back(std::this_thread::get_id());
    }
    if (Fault() == DiskFault::IoError) return SQLITE_IOERR_FSYNC;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
// The shared-memory index lives in a file beside the database: a disk that takes no writes can't make it.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    // Under IoError the index can still be mapped; the errors then come from reading, writing and
    // syncing.
    if (Fault() != DiskFault::None && Fault() != DiskFault::IoError) return SQLITE_IOERR_SHMOPEN;
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    *out = nullptr; // no memory-mapped reads: every read goes through Read
    (void)f;
    (void)offset;
    (void)amount;
    return SQLITE_OK;
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, p);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    // After a failed open SQLite still calls xClose unless pMethods is null, so it's cleared
    // before the first early return.
    file->base.pMethods = nullptr;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    switch (Fault()) {
    case DiskFault::Permission:
        return SQLITE_CANTOPEN;
    case DiskFault::ReadOnly:
    case DiskFault::Full:
        // Nothing new can be made; what exists opens read-only (as the system's layer does on EROFS).
        if (flags & SQLITE_OPEN_READWRITE) {
            // A temporary file has a null name: exists stays 0 and the open is refused.
            int exists = 0;
            if (name) system->xAccess(system, name, SQLITE_ACCESS_EXISTS, &exists);
            if (!exists) return SQLITE_CANTOPEN;
            // Only ReadOnly changes the flags, turning READWRITE | CREATE into READONLY. Under
            // Full an existing file keeps its flags, and WriteRefusal stops the writes later.
            if (Fault() == DiskFault::ReadOnly) {
                flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
            }
        }
        break;
    case DiskFault::IoError:
    case DiskFault::None:
        break;
    }
    int rc = system->xOpen(system, name, file->real, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    // Starting from a copy keeps the system's iVersion, which tells SQLite whether the
    // shared-memory and fetch entries may be used.
    methods = *file->real->pMethods;
    methods.xClose = Close;
    methods.xRead = Read;
    methods.xWrite = Write;
    methods.xTruncate = Truncate;
    methods.xSync = Sync;
    methods.xFileSize = FileSize;
    methods.xLock = Lock;
    methods.xUnlock = Unlock;
    methods.xCheckReservedLock = CheckReservedLock;
    methods.xFileControl = FileControl;
    methods.xSectorSize = SectorSize;
    methods.xDeviceCharacteristics = DeviceCharacteristics;
    methods.xShmMap = ShmMap;
    methods.xShmLock = ShmLock;
    methods.xShmBarrier = ShmBarrier;
    methods.xShmUnmap = ShmUnmap;
    methods.xFetch = Fetch;
    methods.xUnfetch = Unfetch;
    file->base.pMethods = &methods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    // Deleting still works under IoError; Full, ReadOnly and Permission refuse it.
    if (Fault() != DiskFault::None && Fault() != DiskFault::IoError) return SQLITE_IOERR_DELETE;
    return system->xDelete(system, name, syncDir);
}

} // namespace

const char* FaultVfs::Name() {
    static std::once_flag once;
    std::call_once(once, [] {
        system = sqlite3_vfs_find(nullptr);
        layer = *system;
        layer.iVersion = 1; // the newer entry points (system calls, current time in ms) aren't needed
        layer.zName = "pictogrid-fault";
        // SQLite allocates this many bytes for a file object, so it has to cover our struct and
        // the system's object behind it.
        layer.szOsFile = static_cast<int>(sizeof(File)) + system->szOsFile;
        layer.pAppData = nullptr;
        layer.xOpen = Open;
        layer.xDelete = Delete;
        // The forwarders pass system, not the pointer they receive: the system's functions may
        // read fields of their own layer, such as pAppData, which is null in this one.
        layer.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
            return system->xAccess(system, name, flags, out);
        };
        layer.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
            return system->xFullPathname(system, name, size, out);
        };
        layer.xDlOpen = nullptr;
        layer.xDlError = nullptr;
        layer.xDlSym = nullptr;
        layer.xDlClose = nullptr;
        layer.xRandomness = [](sqlite3_vfs*, int n, char* out) {
            return system->xRandomness(system, n, out);
        };
        layer.xSleep = [](sqlite3_vfs*, int us) { return system->xSleep(system, us); };
        layer.xCurrentTime = [](sqlite3_vfs*, double* out) { return system->xCurrentTime(system, out); };
        layer.xGetLastError = [](sqlite3_vfs*, int n, char* out) {
            return system->xGetLastError(system, n, out);
        };
        // The 0 leaves the system's layer as the default, so only databases that ask for this one
        // by name meet the faults.
        sqlite3_vfs_register(&layer, 0);
    });
    return "pictogrid-fault";
}

std::vector<std::thread::id> FaultVfs::TakeSyncThreads() {
    std::lock_guard<std::mutex> lock(syncLock);
    // Takes the list and leaves an empty one under the same lock, so no sync is lost or reported
    // twice between calls.
    return std::exchange(syncThreads, {});
}

} // namespace iotest
