#include "gameserver/JoinedLogWrites.h"

#include "gameserver/SqliteLibrary.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace Orvik::GameServer
{
namespace JoinedLog
{
namespace
{
constexpr int FrameHeadBytes = 24;         // a log frame's head, before its page
constexpr sqlite3_int64 LogHeadBytes = 32; // the log file's own head, before its first frame
constexpr char LayerName[] = "orvik-joined-log";

sqlite3_vfs* Below = nullptr; // SQLite's own layer

// A log file: SQLite's own file right behind it in the same block.
struct LogFile
{
    sqlite3_file base;
    sqlite3_file* real = nullptr;
    sqlite3_int64 heldAt = -1;       // where the held run goes; -1: none held
    bool wantsPage = false;          // the run ends in a head whose page comes next
    size_t lastHead = 0;             // where the run's last head starts in it
    std::vector<unsigned char> held; // whole frames, perhaps a head at the end
};

// Past this a run of frames that is not yet a commit (a large transaction's) is written.
constexpr size_t HeldCeiling = 256 * 1024;
// SQLite's own layer writes at most 128 KiB less a byte in one call (what is above is cut off):
// a longer run goes in parts.
constexpr size_t WriteBytes = 96 * 1024;

LogFile& Of(sqlite3_file* file)
{
    return *reinterpret_cast<LogFile*>(file);
}

sqlite3_file* RealOf(sqlite3_file* file)
{
    return Of(file).real;
}

int WriteHeld(LogFile& log)
{
    if (log.heldAt < 0) return SQLITE_OK;
    const sqlite3_int64 at = log.heldAt;
    log.heldAt = -1;
    log.wantsPage = false;
    int written = SQLITE_OK;
    for (size_t from = 0; from < log.held.size() && written == SQLITE_OK; from += WriteBytes)
    {
        const size_t amount = std::min(WriteBytes, log.held.size() - from);
        written = log.real->pMethods->xWrite(log.real, log.held.data() + from, static_cast<int>(amount),
                                             at + static_cast<sqlite3_int64>(from));
    }
    log.held.clear();
    return written;
}

// A frame's head holds the database's size in pages after a commit at bytes 4-7, zero in the
// frames before a transaction's last.
bool IsCommit(const unsigned char* head)
{
    return (head[4] | head[5] | head[6] | head[7]) != 0;
}

// Every use but a write of the run's next frame writes what is held first.
template <class Fn> int AfterHeld(sqlite3_file* file, Fn use)
{
    if (const int written = WriteHeld(Of(file)); written != SQLITE_OK) return written;
    return use(RealOf(file));
}

int Close(sqlite3_file* file)
{
    LogFile& log = Of(file);
    const int written = WriteHeld(log);
    const int closed = log.real->pMethods != nullptr ? log.real->pMethods->xClose(log.real) : SQLITE_OK;
    log.~LogFile();
    return written != SQLITE_OK ? written : closed;
}

int Read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset)
{
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xRead(real, into, amount, offset); });
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    LogFile& log = Of(file);
    const auto* bytes = static_cast<const unsigned char*>(data);
    const bool next = log.heldAt >= 0 && offset == log.heldAt + static_cast<sqlite3_int64>(log.held.size());
    if (next && log.wantsPage && amount > 0)
    {
        log.held.insert(log.held.end(), bytes, bytes + amount);
        log.wantsPage = false;
        // A commit is in the file before SQLite goes on to tell the others of it (and before
        // its request is answered): a crash loses no more than it would without the layer.
        if (IsCommit(log.held.data() + log.lastHead) || log.held.size() >= HeldCeiling) return WriteHeld(log);
        return SQLITE_OK;
    }
    if (amount == FrameHeadBytes && offset >= LogHeadBytes)
    {
        // A head anywhere but right after the run's last page starts a run of its own.
        if (!next || log.wantsPage)
            if (const int written = WriteHeld(log); written != SQLITE_OK) return written;
        if (log.heldAt < 0) log.heldAt = offset;
        log.lastHead = log.held.size();
        log.held.insert(log.held.end(), bytes, bytes + amount);
        log.wantsPage = true;
        return SQLITE_OK;
    }
    if (const int written = WriteHeld(log); written != SQLITE_OK) return written;
    return log.real->pMethods->xWrite(log.real, data, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xTruncate(real, size); });
}

int Sync(sqlite3_file* file, int flags)
{
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xSync(real, flags); });
}

int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xFileSize(real, size); });
}

int Lock(sqlite3_file* file, int level)
{
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xLock(real, level); });
}

int Unlock(sqlite3_file* file, int level)
{
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xUnlock(real, level); });
}

int CheckReservedLock(sqlite3_file* file, int* out)
{
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xCheckReservedLock(real, out); });
}

int FileControl(sqlite3_file* file, int op, void* arg)
{
    return AfterHeld(file, [&](sqlite3_file* real) { return real->pMethods->xFileControl(real, op, arg); });
}

int SectorSize(sqlite3_file* file)
{
    sqlite3_file* real = RealOf(file);
    return real->pMethods->xSectorSize(real);
}

int DeviceCharacteristics(sqlite3_file* file)
{
    sqlite3_file* real = RealOf(file);
    return real->pMethods->xDeviceCharacteristics(real);
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out)
{
    return AfterHeld(file,
                     [&](sqlite3_file* real)
                     {
                         if (real->pMethods->iVersion < 2) return SQLITE_IOERR;
                         return real->pMethods->xShmMap(real, region, size, extend, out);
                     });
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags)
{
    return AfterHeld(file,
                     [&](sqlite3_file* real)
                     {
                         if (real->pMethods->iVersion < 2) return SQLITE_IOERR;
                         return real->pMethods->xShmLock(real, offset, count, flags);
                     });
}

void ShmBarrier(sqlite3_file* file)
{
    WriteHeld(Of(file));
    sqlite3_file* real = RealOf(file);
    if (real->pMethods->iVersion >= 2) real->pMethods->xShmBarrier(real);
}

int ShmUnmap(sqlite3_file* file, int deleteFlag)
{
    return AfterHeld(file,
                     [&](sqlite3_file* real)
                     {
                         if (real->pMethods->iVersion < 2) return SQLITE_OK;
                         return real->pMethods->xShmUnmap(real, deleteFlag);
                     });
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out)
{
    return AfterHeld(file,
                     [&](sqlite3_file* real)
                     {
                         if (real->pMethods->iVersion < 3)
                         {
                             *out = nullptr;
                             return SQLITE_OK;
                         }
                         return real->pMethods->xFetch(real, offset, amount, out);
                     });
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
{
    return AfterHeld(file,
                     [&](sqlite3_file* real)
                     {
                         if (real->pMethods->iVersion < 3) return SQLITE_OK;
                         return real->pMethods->xUnfetch(real, offset, page);
                     });
}

const sqlite3_io_methods LogMethods = {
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

// Only the log files are held over; the database, its shared memory and every other file are
// SQLite's own, opened in the same block.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    if (name == nullptr || (flags & SQLITE_OPEN_WAL) == 0) return Below->xOpen(Below, name, file, flags, outFlags);
    auto* log = new (file) LogFile;
    log->base.pMethods = nullptr;
    log->real = reinterpret_cast<sqlite3_file*>(log + 1);
    log->real->pMethods = nullptr;
    const int opened = Below->xOpen(Below, name, log->real, flags, outFlags);
    if (opened != SQLITE_OK)
    {
        // SQLite closes only a file whose methods are set: this one's are not.
        if (log->real->pMethods != nullptr) log->real->pMethods->xClose(log->real);
        log->~LogFile();
        file->pMethods = nullptr;
        return opened;
    }
    log->base.pMethods = &LogMethods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir)
{
    return Below->xDelete(Below, name, syncDir);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return Below->xAccess(Below, name, flags, out);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return Below->xFullPathname(Below, name, size, out);
}

void* DlOpen(sqlite3_vfs*, const char* name)
{
    return Below->xDlOpen(Below, name);
}

void DlError(sqlite3_vfs*, int size, char* out)
{
    Below->xDlError(Below, size, out);
}

void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))(void)
{
    return Below->xDlSym(Below, library, symbol);
}

void DlClose(sqlite3_vfs*, void* library)
{
    Below->xDlClose(Below, library);
}

int Randomness(sqlite3_vfs*, int size, char* out)
{
    return Below->xRandomness(Below, size, out);
}

int Sleep(sqlite3_vfs*, int microseconds)
{
    return Below->xSleep(Below, microseconds);
}

int CurrentTime(sqlite3_vfs*, double* out)
{
    return Below->xCurrentTime(Below, out);
}

int GetLastError(sqlite3_vfs*, int size, char* out)
{
    return Below->xGetLastError != nullptr ? Below->xGetLastError(Below, size, out) : 0;
}

int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return Below->xCurrentTimeInt64(Below, out);
}

int SetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call)
{
    return Below->xSetSystemCall(Below, name, call);
}

sqlite3_syscall_ptr GetSystemCall(sqlite3_vfs*, const char* name)
{
    return Below->xGetSystemCall(Below, name);
}

const char* NextSystemCall(sqlite3_vfs*, const char* name)
{
    return Below->xNextSystemCall(Below, name);
}
} // namespace
} // namespace JoinedLog

const char* JoinedLogWritesVfs()
{
    static const char* const name = []() -> const char*
    {
        using namespace JoinedLog;
        const SqliteLibrary* lib = Sqlite();
        if (lib == nullptr) return nullptr;
        Below = lib->vfs_find(nullptr);
        // The layer forwards the calls of SQLite's version 3 layer; an older one is used as it is.
        if (Below == nullptr || Below->iVersion < 3)
        {
            Platform::Log::Error("Game server store: SQLite's file layer cannot be wrapped; each log frame "
                                 "is written in two writes");
            return nullptr;
        }
        static sqlite3_vfs layer{};
        layer.iVersion = 3;
        layer.szOsFile = static_cast<int>(sizeof(LogFile)) + Below->szOsFile;
        layer.mxPathname = Below->mxPathname;
        layer.zName = LayerName;
        layer.xOpen = Open;
        layer.xDelete = Delete;
        layer.xAccess = Access;
        layer.xFullPathname = FullPathname;
        layer.xDlOpen = DlOpen;
        layer.xDlError = DlError;
        layer.xDlSym = DlSym;
        layer.xDlClose = DlClose;
        layer.xRandomness = Randomness;
        layer.xSleep = Sleep;
        layer.xCurrentTime = CurrentTime;
        layer.xGetLastError = GetLastError;
        layer.xCurrentTimeInt64 = CurrentTimeInt64;
        layer.xSetSystemCall = SetSystemCall;
        layer.xGetSystemCall = GetSystemCall;
        layer.xNextSystemCall = NextSystemCall;
        if (lib->vfs_register(&layer, 0) != SQLITE_OK)
        {
            Platform::Log::Error("Game server store: its file layer cannot be registered; each log frame is "
                                 "written in two writes");
            return nullptr;
        }
        return LayerName;
    }();
    return name;
}
} // namespace Orvik::GameServer
