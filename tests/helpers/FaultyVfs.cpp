/*
 * Puts a thin layer over SQLite's default file system: g_vfs is a copy of it with four entry
 * points replaced, and each file opened through it is a FaultyFile that forwards to the real file
 * stored behind it. The flags in g_faults are read on each call, so read, write and shared-memory
 * faults also reach files already open, while readOnlyFiles changes how a file is opened. The
 * state is global and unlocked. Reset has to run before a database is opened under kName, because
 * it fills g_real and registers the layer.
 */
#include "helpers/FaultyVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace lp {

namespace {

FaultyVfs::Faults g_faults;
sqlite3_vfs g_vfs;
sqlite3_vfs* g_real = nullptr;

// SQLite allocates this as raw memory of szOsFile bytes and knows it only as a sqlite3_file. So
// base must stay the first member, or the cast in Real would read the wrong bytes.
struct FaultyFile {
    sqlite3_file base;
    sqlite3_file* real;  ///< the default file system's file, right after this struct
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<FaultyFile*>(f)->real;
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    if (g_faults.readErrors) return SQLITE_IOERR_READ;
    return Real(f)->pMethods->xRead(Real(f), out, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // Only writes fail on a full disk; truncating, syncing and deleting still reach the real file.
    if (g_faults.diskFull) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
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
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (g_faults.readOnlyFolder) return SQLITE_CANTOPEN;  // the -shm file cannot be made
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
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
    *out = nullptr;  // no memory-mapped reads: every read goes through Read
    return SQLITE_OK;
}
// Has nothing to release, as Fetch never hands out a page.
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
    return SQLITE_OK;
}

// The entries go by position. The leading 3 is the interface version: SQLite uses the Shm methods
// from version 2 and Fetch and Unfetch from version 3.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapper = reinterpret_cast<FaultyFile*>(file);
    // SQLite calls xClose after a failed open only when pMethods is set, so it stays null until
    // the real open has succeeded.
    wrapper->base.pMethods = nullptr;
    wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    // Only creating a missing file is refused. Temporary files come without a name and pass.
    if (g_faults.readOnlyFolder && name && (flags & SQLITE_OPEN_CREATE)) {
        int exists = 0;
        g_real->xAccess(g_real, name, SQLITE_ACCESS_EXISTS, &exists);
        if (!exists) return SQLITE_CANTOPEN;
    }
    if (g_faults.readOnlyFiles && (flags & SQLITE_OPEN_READWRITE)) {
        // Other flag bits are kept: READWRITE | CREATE (2 | 4 = 6) becomes READONLY (1).
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int rc = g_real->xOpen(g_real, name, wrapper->real, flags, outFlags);
    if (rc == SQLITE_OK) wrapper->base.pMethods = &kMethods;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (g_faults.readOnlyFolder) return SQLITE_IOERR_DELETE;
    return g_real->xDelete(g_real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    int rc = g_real->xAccess(g_real, name, flags, out);
    // Existence checks keep their true answer. "Not writable" is a valid result and no error, so
    // rc stays SQLITE_OK.
    if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE &&
        (g_faults.readOnlyFiles || g_faults.readOnlyFolder))
        *out = 0;
    return rc;
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_real->xFullPathname(g_real, name, size, out);
}

}  // namespace

FaultyVfs::Faults& FaultyVfs::Reset() {
    if (!g_real) {
        g_real = sqlite3_vfs_find(nullptr);
        // The copy keeps the default's other entries, such as those for time and randomness.
        g_vfs = *g_real;
        g_vfs.zName = kName;
        // Room for the wrapper and the real file in one block: with 16 bytes for FaultyFile, a
        // real size of 120 gives 136.
        g_vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + g_real->szOsFile;
        g_vfs.xOpen = Open;
        g_vfs.xDelete = Delete;
        g_vfs.xAccess = Access;
        g_vfs.xFullPathname = FullPathname;
        g_vfs.pNext = nullptr;
        // The 0 keeps the default file system as it is; only connections that ask for kName come
        // here.
        sqlite3_vfs_register(&g_vfs, 0);
    }
    g_faults = {};
    return g_faults;
}

FaultyVfs::Faults& FaultyVfs::faults() {
    return g_faults;
}

}  // namespace lp
