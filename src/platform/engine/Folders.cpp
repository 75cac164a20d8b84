#include "platform/engine/Folders.h"

#include "platform/core/Log.h"
#include "platform/core/SaveFailures.h"
#include "platform/engine/BoundedRead.h"
#include "platform/engine/SaveRecord.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Platform
{
namespace fs = std::filesystem;

namespace
{
// The temporary data folders of this process (removed at shutdown): their files need not
// reach the disk, so writes into them skip the flush to the device (a few milliseconds
// each, a dozen of them before the menu).
std::vector<fs::path>& ThrowawayFolders()
{
    static std::vector<fs::path> folders;
    return folders;
}

bool InThrowawayFolder(const fs::path& path)
{
    for (const fs::path& folder : ThrowawayFolders())
    {
        auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
        if (end == folder.end()) return true;
    }
    return false;
}
} // namespace

std::vector<fs::path> Folders::DefaultContentRoots()
{
    return {fs::path(ORVIK_GENERATED_CONTENT_DIR), fs::path(ORVIK_CONTENT_DIR)};
}

Folders Folders::Make(const std::string& dataDir, bool headless)
{
    Folders f;
    f.contentRoots = DefaultContentRoots();
    f.streamingAssets = fs::path(ORVIK_CONTENT_DIR) / "StreamingAssets";
    f.resources = fs::path(ORVIK_CONTENT_DIR) / "Resources";
    std::error_code ec;
    if (!dataDir.empty())
        f.persistentData = fs::path(dataDir);
    else if (headless)
    {
        // A fresh folder per run, so a headless run starts from empty stores.
        std::string pattern = (fs::temp_directory_path(ec) / "orvik-run-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data()))
        {
            f.persistentData = made;
            f.persistentIsTemporary = true;
            ThrowawayFolders().push_back(f.persistentData.lexically_normal());
        }
        else
        {
            Log::Error("cannot create a temporary data folder; using the current folder's orvik-data");
            f.persistentData = fs::current_path(ec) / "orvik-data";
        }
    }
    else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        f.persistentData = fs::path(xdg) / "orvik";
    else if (const char* home = std::getenv("HOME"); home && *home)
        f.persistentData = fs::path(home) / ".local" / "share" / "orvik";
    else
        f.persistentData = fs::current_path(ec) / "orvik-data";
    // Made for the owner only: it holds the account's key and the player's saves.
    if (fs::create_directories(f.persistentData, ec))
        fs::permissions(f.persistentData, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) Log::Error("cannot create data folder {0}: {1}", f.persistentData.string(), ec.message());
    f.temporaryCache = f.persistentData / "cache";
    return f;
}

bool AssetPathResolver::IsSafeAssetPath(std::string_view p)
{
    if (p.empty() || p.front() == '/') return false;
    size_t start = 0;
    while (start <= p.size())
    {
        size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        std::string_view part = p.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
        if (end == p.size()) break;
    }
    for (char c : p)
    {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '\\' || c == ':' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::optional<fs::path> AssetPathResolver::Resolve(std::string_view assetPath) const
{
    if (!IsSafeAssetPath(assetPath))
    {
        Log::Error("asset path \"{0}\" rejected: it must stay under the content folders", assetPath);
        return std::nullopt;
    }
    for (const fs::path& root : m_Roots)
    {
        fs::path candidate = root / fs::path(std::string(assetPath));
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

bool AssetPathResolver::ReadBytes(std::string_view assetPath, std::string& out) const
{
    auto path = Resolve(assetPath);
    return path && ReadWholeFile(*path, out);
}

bool ReadWholeFile(const fs::path& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // One read of the size the file has now (a byte at a time was most of a table's load),
    // then whatever it grew by since.
    std::string data;
    const std::streamoff size = in.tellg();
    if (size > 0)
    {
        data.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(data.data(), size);
        data.resize(static_cast<size_t>(in.gcount()));
        if (in.bad()) return false;
        in.clear();
    }
    else
        in.seekg(0);
    data.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    out = std::move(data);
    return true;
}

bool ReadFileUpTo(const fs::path& path, size_t limit, std::string& out, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    if (!in || fs::is_directory(path, ec))
    {
        error = "cannot open " + path.string();
        return false;
    }
    // In pieces, one byte past the limit at most: the size a stream reports says nothing.
    std::string data;
    char piece[64 * 1024];
    while (data.size() <= limit)
    {
        in.read(piece, static_cast<std::streamsize>(std::min(sizeof piece, limit + 1 - data.size())));
        data.append(piece, static_cast<size_t>(in.gcount()));
        if (!in) break;
    }
    if (in.bad())
    {
        error = "cannot read " + path.string();
        return false;
    }
    if (data.size() > limit)
    {
        error = fmt::format("{0} is longer than {1} bytes", path.string(), limit);
        return false;
    }
    out = std::move(data);
    return true;
}

namespace
{
std::atomic<uint64_t> s_TemporarySerial{0};

bool WriteAll(int fd, std::string_view bytes)
{
    const char* at = bytes.data();
    size_t left = bytes.size();
    while (left > 0)
    {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. A file system that cannot sync a folder says EINVAL.
bool SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

// Whether path is already a regular file of exactly these bytes, with no permission bit
// beyond mode: saving it again would change nothing but cost two syncs. Many saves repeat the
// store they just wrote.
bool HoldsBytes(const fs::path& path, std::string_view bytes, unsigned mode)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st
    {
    };
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) == bytes.size() &&
                (st.st_mode & 0777 & ~static_cast<mode_t>(mode)) == 0;
    char buffer[16384];
    size_t at = 0;
    while (same && at < bytes.size())
    {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, bytes.size() - at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || bytes.compare(at, static_cast<size_t>(n), buffer, static_cast<size_t>(n)) != 0)
            same = false;
        else
            at += static_cast<size_t>(n);
    }
    // Longer than it said: a file still being written by someone else.
    same = same && ::read(fd, buffer, 1) == 0;
    ::close(fd);
    return same;
}

std::string ErrnoText()
{
    return std::error_code(errno, std::generic_category()).message();
}

// The saves whose syncs wait for the frame's end.
struct Waiting
{
    std::mutex mutex;
    int holds = 0;
    std::vector<fs::path> files;   // each once, in the order first replaced
    std::vector<fs::path> folders; // each once
    // Held while the stores' syncs run, so an unregistered store is never called after.
    std::mutex storesMutex;
    std::map<int, std::function<bool()>> stores;
    int nextStore = 1;
    size_t syncs = 0;
    int spans = 0;        // open level spans: the frame loop's commits wait
    int quietCloses = 0;  // of those spans, the ones that close at the next quiet frame
    int waitedFrames = 0; // frames that saved something since the first of those closes
    size_t saves = 0;     // saves that wait for a commit, ever
    size_t savesSeen = 0; // of them, the ones made before the last frame's end
    bool startUpSpan = false;
    // The commit record of the opened data folder; none open: every file is synced itself.
    fs::path recordFolder;
    std::string boot;
    std::map<std::string, SaveRecord::File> recorded; // by path relative to the folder
    bool recordDirty = false;
    uint64_t serial = 0;              // the newest record's
    int nextFile = 0;                 // of the two record files, the one not holding the newest record
    std::recursive_mutex commitMutex; // one commit at a time writes the record (a save inside one commits again)
};

Waiting& Wait()
{
    static Waiting waiting;
    return waiting;
}

// True when the syncs of this save were left for the commit.
bool Defer(const fs::path& file, const fs::path& folder)
{
    Waiting& w = Wait();
    std::lock_guard lock(w.mutex);
    if (w.holds == 0) return false;
    ++w.saves;
    if (std::find(w.files.begin(), w.files.end(), file) == w.files.end()) w.files.push_back(file);
    if (std::find(w.folders.begin(), w.folders.end(), folder) == w.folders.end()) w.folders.push_back(folder);
    return true;
}

// The path under the record's folder when this save is kept in the record; none: synced itself.
// A recorded file saved too big for the record leaves it.
std::optional<std::string> RecordedPath(const fs::path& path, size_t size)
{
    Waiting& w = Wait();
    std::lock_guard lock(w.mutex);
    if (w.recordFolder.empty()) return std::nullopt;
    const std::string relative = path.lexically_normal().lexically_relative(w.recordFolder).generic_string();
    if (!AssetPathResolver::IsSafeAssetPath(relative) || relative.rfind("..", 0) == 0 ||
        relative == SaveRecord::FileName || relative == SaveRecord::OtherFileName)
        return std::nullopt;
    if (size <= SaveRecord::FileLimit) return relative;
    if (w.recorded.erase(relative) > 0) w.recordDirty = true;
    return std::nullopt;
}

// Keeps the file's new bytes for the next commit; true while the frame loop holds the commit.
bool Keep(const std::string& relative, std::string_view bytes, unsigned mode)
{
    Waiting& w = Wait();
    std::lock_guard lock(w.mutex);
    w.recorded[relative] = SaveRecord::File{relative, mode & 0777u, std::string(bytes)};
    w.recordDirty = true;
    ++w.saves;
    return w.holds > 0;
}

// The record is written in place over the older of its two files and synced: one sync a
// commit. Only a file made here needs its folder synced too.
bool WriteRecord(const fs::path& folder, int file, const SaveRecord& record, std::string& why, size_t& syncs)
{
    const fs::path path = folder / (file == 0 ? SaveRecord::FileName : SaveRecord::OtherFileName);
    // Secrets are among the files it holds: the owner's only.
    bool made = true;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == EEXIST)
    {
        made = false;
        fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0)
    {
        why = ErrnoText();
        return false;
    }
    bool ok = (made || ::fchmod(fd, 0600) == 0) && WriteAll(fd, record.Encode()) && ::fdatasync(fd) == 0;
    if (!ok) why = ErrnoText();
    ok = ::close(fd) == 0 && ok;
    ++syncs;
    if (!ok) return false;
    if (made)
    {
        ++syncs;
        if (!SyncFolder(folder))
        {
            why = ErrnoText();
            return false;
        }
    }
    return true;
}

bool SyncFile(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // Gone since (replaced by a folder, removed): nothing of it is left to keep.
    if (fd < 0) return errno == ENOENT;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
} // namespace

namespace DurableSaves
{
namespace
{
// A nested count of Waiting (holds or spans): the last release commits.
void Take(int Waiting::*count)
{
    Waiting& w = Wait();
    std::lock_guard lock(w.mutex);
    ++(w.*count);
}

void Give(int Waiting::*count)
{
    bool last = false;
    {
        Waiting& w = Wait();
        std::lock_guard lock(w.mutex);
        if (w.*count > 0) last = --(w.*count) == 0;
        // A span closed at once is no longer one to close when quiet.
        w.quietCloses = std::min(w.quietCloses, w.spans);
    }
    if (last) Commit();
}
} // namespace

void Hold()
{
    Take(&Waiting::holds);
}

void Release()
{
    Give(&Waiting::holds);
}

bool Held()
{
    Waiting& w = Wait();
    std::lock_guard lock(w.mutex);
    return w.holds > 0;
}

bool Commit()
{
    Waiting& w = Wait();
    std::lock_guard commit(w.commitMutex);
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    {
        std::lock_guard lock(w.mutex);
        files.swap(w.files);
        folders.swap(w.folders);
    }
    bool ok = true;
    // The recorded files: one record and its folder for all of them (their own renames need no
    // sync: after a restart the record lays them back). A file gone since leaves the record.
    std::optional<SaveRecord> record;
    fs::path recordFolder;
    int recordFile = 0;
    {
        std::lock_guard lock(w.mutex);
        if (w.recordDirty && !w.recordFolder.empty())
        {
            recordFolder = w.recordFolder;
            recordFile = w.nextFile;
            record.emplace();
            record->boot = w.boot;
            record->serial = ++w.serial;
            for (auto it = w.recorded.begin(); it != w.recorded.end();)
            {
                std::error_code ec;
                if (!fs::is_regular_file(recordFolder / it->first, ec))
                {
                    it = w.recorded.erase(it);
                    continue;
                }
                record->files.push_back(it->second);
                ++it;
            }
            w.recordDirty = false;
        }
    }
    // The stores' logs first, and only with a commit of the device's files: a file on the disk
    // (an answer taken, a request's cache cleared) never shows what a store could still lose.
    // A store's commit that no file shows yet waits for the commit that does, or its close.
    if (!files.empty() || !folders.empty() || record)
    {
        std::lock_guard lock(w.storesMutex);
        for (const auto& [id, sync] : w.stores)
            ok = sync() && ok;
    }
    // Files before folders: a folder synced first could name a file whose bytes are not there.
    for (const fs::path& file : files)
        if (!SyncFile(file))
        {
            ok = false;
            SaveFailures::Report(file.string(),
                                 fmt::format("{0} could not be synced: {1}", file.string(), ErrnoText()));
        }
    for (const fs::path& folder : folders)
        if (!SyncFolder(folder))
        {
            ok = false;
            SaveFailures::Report(folder.string(),
                                 fmt::format("the folder {0} could not be synced: {1}", folder.string(), ErrnoText()));
        }
    std::string why;
    size_t recordSyncs = 0;
    bool written = true;
    if (record)
    {
        written = WriteRecord(recordFolder, recordFile, *record, why, recordSyncs);
        std::lock_guard lock(w.mutex);
        // A record cut off is written again over the same file: the other one holds the newest.
        if (written && w.recordFolder == recordFolder)
            w.nextFile = 1 - recordFile;
        else if (!written)
            w.recordDirty = true;
    }
    if (!written)
    {
        ok = false;
        const fs::path path = recordFolder / (recordFile == 0 ? SaveRecord::FileName : SaveRecord::OtherFileName);
        SaveFailures::Report(path.string(),
                             fmt::format("the commit record {0} could not be written: {1}", path.string(), why));
    }
    std::lock_guard lock(w.mutex);
    w.syncs += files.size() + folders.size() + recordSyncs;
    return ok;
}

bool CommitFrame()
{
    {
        Waiting& w = Wait();
        std::lock_guard lock(w.mutex);
        if (w.quietCloses > 0)
        {
            const bool saved = w.saves != w.savesSeen;
            w.savesSeen = w.saves;
            if (saved && ++w.waitedFrames < QuietWaitFrames) return true;
            w.spans = std::max(0, w.spans - w.quietCloses);
            w.quietCloses = 0;
            w.waitedFrames = 0;
        }
        if (w.spans > 0) return true;
    }
    return Commit();
}

void OpenSpan()
{
    Take(&Waiting::spans);
}

void CloseSpan()
{
    Give(&Waiting::spans);
}

void CloseSpanWhenQuiet()
{
    Waiting& w = Wait();
    std::lock_guard lock(w.mutex);
    // Open spans not yet asked to close; none: nothing to close.
    if (w.spans <= w.quietCloses) return;
    // The frame of the call counts from here: what it saves after is the end's too.
    if (w.quietCloses++ == 0)
    {
        w.savesSeen = w.saves;
        w.waitedFrames = 0;
    }
}

void OpenStartUpSpan()
{
    {
        Waiting& w = Wait();
        std::lock_guard lock(w.mutex);
        if (w.startUpSpan) return;
        w.startUpSpan = true;
    }
    OpenSpan();
}

void CloseStartUpSpan()
{
    {
        Waiting& w = Wait();
        std::lock_guard lock(w.mutex);
        if (!w.startUpSpan) return;
        w.startUpSpan = false;
    }
    CloseSpanWhenQuiet();
}

bool Open(const fs::path& folder)
{
    const fs::path normal = folder.lexically_normal();
    const std::string boot = SaveRecord::CurrentBoot();
    if (boot.empty())
    {
        Log::Warning("the system gives no boot id: every save in {0} is synced itself", folder.string());
        return false;
    }
    if (InThrowawayFolder(normal)) return false; // nothing in it needs to last
    Close();
    std::string why;
    std::optional<SaveRecord::Newest> newest = SaveRecord::ReadNewest(normal, &why);
    // One of the two not reading is a commit cut off; neither, a record lost.
    if (!why.empty() && newest)
        Log::Warning("a commit record in {0} does not read ({1}); the other one is taken", normal.string(), why);
    else if (!why.empty())
        Log::Error("the commit record in {0} does not read ({1}); the files stand as they are", normal.string(), why);
    std::optional<SaveRecord> record;
    if (newest) record = std::move(newest->record);
    // The machine went down since the record was written: a file saved after it, or one whose
    // bytes the disk did not keep, is laid back as the last commit left it, in step with the
    // store's log synced by the same commit.
    if (record && record->boot != boot)
        for (const SaveRecord::File& file : record->files)
        {
            const fs::path target = normal / fs::path(file.path);
            if (HoldsBytes(target, file.bytes, file.mode)) continue;
            if (WriteFileAtomic(target, file.bytes, nullptr, file.mode))
                Log::Warning("{0} is laid back as the last durable commit left it (the machine restarted since)",
                             target.string());
        }
    // The same boot: a process killed between a save and its commit left the file newer than
    // the record, and a restart must never lay those older bytes back over it. The record
    // takes up what the files hold now, in a commit of its own.
    bool behind = false;
    if (record && record->boot == boot)
        for (SaveRecord::File& file : record->files)
        {
            std::string bytes;
            const fs::path target = normal / fs::path(file.path);
            if (HoldsBytes(target, file.bytes, file.mode) || !ReadWholeFile(target, bytes) || bytes == file.bytes)
                continue;
            if (bytes.size() > SaveRecord::FileLimit) continue; // it leaves the record at its next save
            Log::Warning("the commit record held older bytes of {0} than the file; it takes the file's",
                         target.string());
            file.bytes = std::move(bytes);
            behind = true;
        }
    {
        Waiting& w = Wait();
        std::lock_guard lock(w.mutex);
        w.recordFolder = normal;
        w.boot = boot;
        w.serial = record ? record->serial : 0;
        w.nextFile = newest ? 1 - newest->file : 0;
        w.recorded.clear();
        if (record)
            for (SaveRecord::File& file : record->files)
                w.recorded.emplace(file.path, std::move(file));
        w.recordDirty = (record && record->boot != boot) || behind;
    }
    if (behind) Commit();
    return true;
}

void Close()
{
    Waiting& w = Wait();
    {
        std::lock_guard lock(w.mutex);
        if (w.recordFolder.empty()) return;
    }
    Commit();
    std::lock_guard lock(w.mutex);
    w.recordFolder.clear();
    w.recorded.clear();
    w.recordDirty = false;
}

int Register(std::function<bool()> sync)
{
    Waiting& w = Wait();
    std::lock_guard lock(w.storesMutex);
    const int id = w.nextStore++;
    w.stores.emplace(id, std::move(sync));
    return id;
}

void Unregister(int id)
{
    Waiting& w = Wait();
    std::lock_guard lock(w.storesMutex);
    w.stores.erase(id);
}

size_t SyncCount()
{
    Waiting& w = Wait();
    std::lock_guard lock(w.mutex);
    return w.syncs;
}
} // namespace DurableSaves

bool IsAtomicWriteTemporary(const fs::path& path)
{
    // "<name>.<digits>.<digits>.tmp"
    const std::string file = path.filename().string();
    std::string_view name = file;
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size()) != suffix) return false;
    name.remove_suffix(suffix.size());
    for (int part = 0; part < 2; ++part)
    {
        size_t digits = 0;
        while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[name.size() - 1 - digits])))
            ++digits;
        if (digits == 0 || digits == name.size() || name[name.size() - 1 - digits] != '.') return false;
        name.remove_suffix(digits + 1);
    }
    return !name.empty();
}

bool WriteFileAtomic(const fs::path& path, std::string_view bytes, std::string* error)
{
    return WriteFileAtomic(path, bytes, error, 0666);
}

bool WriteFileAtomic(const fs::path& path, std::string_view bytes, std::string* error, unsigned mode)
{
    auto fail = [&](std::string why)
    {
        SaveFailures::Report(path.string(), why, error != nullptr);
        if (error != nullptr)
            *error = std::move(why);
        else
            Log::Error("{0}", why);
        return false;
    };
    // A file that already holds exactly these bytes is left as it is.
    if (HoldsBytes(path, bytes, mode)) return true;
    std::error_code ec;
    const fs::path folder = path.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    // A name of its own per write: a fixed name would let two writers interleave in one file.
    // EEXIST means a file left by a dead process that had our pid: the next number is taken.
    fs::path tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt)
    {
        tmp = path;
        tmp += fmt::format(".{0}.{1}.tmp", static_cast<long>(::getpid()), s_TemporarySerial.fetch_add(1));
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail(fmt::format("cannot write {0}: {1}", tmp.string(), ErrnoText()));
    bool ok = WriteAll(fd, bytes);
    // A throwaway folder (a headless run's, removed at exit) needs no durability. In a frame
    // loop the syncs wait for the frame's commit: a killed process still finds the old file or
    // the new one, since the rename is atomic either way.
    bool durable = !InThrowawayFolder(tmp.lexically_normal());
    // A small file of the opened data folder is made durable by the commit record instead.
    const std::optional<std::string> kept = durable ? RecordedPath(path, bytes.size()) : std::nullopt;
    const bool deferred = durable && !kept && Defer(path, folder);
    durable = durable && !deferred && !kept;
    ok = ok && (!durable || ::fsync(fd) == 0);
    const std::string why = ok ? std::string() : ErrnoText();
    ok = ::close(fd) == 0 && ok;
    if (!ok)
    {
        fs::remove(tmp, ec);
        return fail(fmt::format("writing {0} failed ({1}); the old file is kept", tmp.string(),
                                why.empty() ? ErrnoText() : why));
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0)
    {
        const std::string reason = ErrnoText();
        fs::remove(tmp, ec);
        return fail(fmt::format("cannot replace {0}: {1}; the old file is kept", path.string(), reason));
    }
    if (durable && !SyncFolder(folder))
        return fail(fmt::format("{0} is replaced but its folder could not be synced: {1}", path.string(), ErrnoText()));
    // Outside a frame loop the record is committed at once.
    if (kept && !Keep(*kept, bytes, mode) && !DurableSaves::Commit())
        return fail(fmt::format("{0} is replaced but the commit record could not be synced", path.string()));
    return true;
}

} // namespace Platform
