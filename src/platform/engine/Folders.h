#pragma once
// Folders of the process and the asset-path resolver.
// - persistent data: --data-dir, else $XDG_DATA_HOME/orvik or ~/.local/share/orvik; headless
//   runs without --data-dir get a fresh temporary folder (a run starts from empty stores);
// - shipped content roots: the generated content folder first, then content/;
// - streaming assets: content/StreamingAssets (read-only); built-in resources: content/Resources.
// Asset paths come from hot-updatable data, so every one is confined under the content roots.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

struct Folders
{
    std::filesystem::path persistentData;
    std::vector<std::filesystem::path> contentRoots; // lookup order
    std::filesystem::path streamingAssets;
    std::filesystem::path resources;
    std::filesystem::path temporaryCache;
    bool persistentIsTemporary = false; // created for this run; removed at shutdown

    // dataDir: the --data-dir value or empty. Creates the persistent folder.
    static Folders Make(const std::string& dataDir, bool headless);
    // The built-in roots (ORVIK_GENERATED_CONTENT_DIR, then ORVIK_CONTENT_DIR).
    static std::vector<std::filesystem::path> DefaultContentRoots();
};

class AssetPathResolver
{
public:
    AssetPathResolver() = default;
    explicit AssetPathResolver(std::vector<std::filesystem::path> roots) : m_Roots(std::move(roots)) {}

    // A relative path with "/" separators only: no "..", no ".", no empty part, no leading "/",
    // no backslash, no drive letter or other ':', no control characters.
    static bool IsSafeAssetPath(std::string_view assetPath);
    // The first existing file for the path under the roots; none (one error logged) for an
    // unsafe path; none (no log) when no root has it.
    std::optional<std::filesystem::path> Resolve(std::string_view assetPath) const;
    bool Exists(std::string_view assetPath) const { return Resolve(assetPath).has_value(); }
    // Reads the whole file; false when unsafe, missing or unreadable.
    bool ReadBytes(std::string_view assetPath, std::string& out) const;
    const std::vector<std::filesystem::path>& Roots() const { return m_Roots; }

private:
    std::vector<std::filesystem::path> m_Roots;
};

// The one way a file is saved: the bytes go to a temporary file of a unique name in the same
// folder ("<name>.<pid>.<n>.tmp"), which is renamed over path (folders created first). A
// killed process leaves the old file or the new one, and two writers of one file each replace
// it whole. Outside a frame loop the temporary file is synced before the rename and the folder
// after it; while the loop holds DurableSaves, both syncs wait for the frame's end, where
// every file replaced in the frame is synced once. False when any step fails (the old file
// is kept): the reason goes to *error when given, else it is logged as an error.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
// The same, the new file created with the permission bits mode (before the umask), such as
// 0600 for a file that holds credentials.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error, unsigned mode);
// True for a name that WriteFileAtomic gives its temporary files.
bool IsAtomicWriteTemporary(const std::filesystem::path& path);
// Whole file into out; false when missing or unreadable.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out);

// The frame loop's durable commits. While held, the syncs of saved files wait for Commit,
// which, when any file waits, first syncs the logs of the stores that registered (a database
// that committed since), then each file replaced since the last commit once (in the order
// first replaced), then each of their folders once, then the commit record of the opened data
// folder. A sync that fails is reported to SaveFailures.
namespace DurableSaves
{
void Hold();    // nested: each Hold has its Release
void Release(); // the last one commits what is waiting
bool Held();
// Syncs what is waiting; false when a sync failed. Thread-safe; a no-op when nothing waits.
bool Commit();
// The frame loop's commit at a frame's end: none while a span is open.
bool CommitFrame();
// A level's span: its saves wait for the commit at its end (the one at its begin is the
// caller's Commit). Nested; the last CloseSpan commits.
void OpenSpan();
void CloseSpan();
// Closes the span once the frames stop saving: the frame loop's commit at the end of the first
// frame that saved nothing, or of the QuietWaitFrames-th frame since this call, takes what the
// span and the frames after it saved, as one commit. What a span's end sets off (the requests
// its answer queues, their answers, the cleared caches) then lands in the end's commit.
constexpr int QuietWaitFrames = 30;
void CloseSpanWhenQuiet();
// The start-up's span, from the launch to the menu's first showing: its saves are one commit,
// closed as CloseSpanWhenQuiet closes. Each opens or closes it once; a second call, or a close
// without an open, changes nothing.
void OpenStartUpSpan();
void CloseStartUpSpan();
// Keeps the small files saved in folder in its commit record (see SaveRecord.h): a commit
// then syncs the record and the folder instead of every file and each of its folders. Lays
// the files back from the record when the machine restarted since it was written. False
// where no record is kept (no boot id, a throwaway folder): every file is synced itself.
// Call before anything reads the folder; one folder at a time.
bool Open(const std::filesystem::path& folder);
void Close(); // commits what waits, then syncs each file itself again
// A store's own durable step, run by each Commit that makes files durable (its own "nothing
// since" check inside).
// Returns an id for Unregister; the function may run on the committing thread at any commit.
int Register(std::function<bool()> sync);
void Unregister(int id);
// Files and folders synced by commits so far (tests, --stats).
size_t SyncCount();
} // namespace DurableSaves

} // namespace Platform
