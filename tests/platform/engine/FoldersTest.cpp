#include "EngineFixture.h"
#include "platform/engine/BoundedRead.h"
#include "platform/engine/SaveRecord.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace Platform;
namespace fs = std::filesystem;

namespace
{
fs::path FreshDir(const char* name)
{
    fs::path p = Testing::UniqueTempPath(std::string("orvik-engine-test-") + name + "-");
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}
} // namespace

TEST(AssetPathResolverTest, ConfinesPathsUnderTheRoots)
{
    struct Case
    {
        const char* path;
        bool safe;
    };
    const Case cases[] = {
        {.path = "Assets/GameMain/DataTables/Item.bytes", .safe = true},
        {.path = "AppConfig.json", .safe = true},
        {.path = "", .safe = false},
        {.path = "../secret", .safe = false},
        {.path = "Assets/../../etc/passwd", .safe = false},
        {.path = "Assets/..", .safe = false},
        {.path = "/etc/passwd", .safe = false},
        {.path = "Assets\\GameMain\\x.png", .safe = false},
        {.path = "C:/Windows/x", .safe = false},
        {.path = "C:x", .safe = false},
        {.path = "Assets//x", .safe = false},
        {.path = "Assets/./x", .safe = false},
        {.path = "Assets/x\n", .safe = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(AssetPathResolver::IsSafeAssetPath(c.path), c.safe);
    }
    fs::path root = FreshDir("roots");
    fs::create_directories(root / "gen" / "A");
    fs::create_directories(root / "content" / "A");
    std::ofstream(root / "content" / "A" / "x.txt") << "shipped";
    std::ofstream(root / "gen" / "A" / "y.txt") << "generated";
    std::ofstream(root / "content" / "A" / "y.txt") << "shipped";
    std::ofstream(root / "outside.txt") << "secret";
    AssetPathResolver r({root / "gen", root / "content"});
    std::string bytes;
    EXPECT_TRUE(r.ReadBytes("A/x.txt", bytes));
    EXPECT_EQ(bytes, "shipped");
    EXPECT_TRUE(r.ReadBytes("A/y.txt", bytes));
    EXPECT_EQ(bytes, "generated") << "the generated folder comes first";
    Testing::LogCapture logs;
    EXPECT_FALSE(r.Resolve("../outside.txt"));
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
    EXPECT_FALSE(r.Resolve("A/none.txt"));
    fs::remove_all(root);
}

TEST(PlayerPrefsTest, PersistsEveryWriteAtomically)
{
    fs::path dir = FreshDir("prefs");
    fs::path file = dir / "PlayerPrefs.json";
    {
        PlayerPrefs p;
        ASSERT_TRUE(p.Open(file));
        p.SetString("Developer_DisableUpdate", "1");
        p.SetInt("AdImpressionToday", 3);
        p.SetFloat("Volume", 0.25f);
        EXPECT_FALSE(fs::exists(dir / "PlayerPrefs.json.tmp")) << "the temporary file is renamed";
    }
    PlayerPrefs q;
    ASSERT_TRUE(q.Open(file));
    EXPECT_EQ(q.GetString("Developer_DisableUpdate"), "1");
    EXPECT_EQ(q.GetInt("AdImpressionToday"), 3);
    EXPECT_FLOAT_EQ(q.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(q.GetInt("Developer_DisableUpdate", 7), 7) << "another kind gives the default";
    EXPECT_EQ(q.GetString("missing"), "");
    q.DeleteKey("AdImpressionToday");
    EXPECT_FALSE(q.HasKey("AdImpressionToday"));
    q.DeleteAll();
    PlayerPrefs r;
    ASSERT_TRUE(r.Open(file));
    EXPECT_FALSE(r.HasKey("Developer_DisableUpdate"));
    fs::remove_all(dir);
}

TEST(PlayerPrefsTest, BrokenFileIsKeptAsideAndStartsEmpty)
{
    fs::path dir = FreshDir("prefs-broken");
    fs::path file = dir / "PlayerPrefs.json";
    std::ofstream(file) << "{\"a\": ";
    Testing::LogCapture logs;
    PlayerPrefs p;
    EXPECT_FALSE(p.Open(file));
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_TRUE(fs::exists(dir / "PlayerPrefs.json.broken"));
    p.SetInt("b", 1);
    PlayerPrefs q;
    EXPECT_TRUE(q.Open(file));
    EXPECT_EQ(q.GetInt("b"), 1);
    fs::remove_all(dir);
}

TEST(PlayerPrefsTest, NumbersThatFitNoStoredKindAreSkippedWithAnError)
{
    fs::path dir = FreshDir("prefs-range");
    fs::path file = dir / "PlayerPrefs.json";
    std::ofstream(file) << R"({"big":4294967296,"low":-2147483649,"huge":1e300,"max":2147483647,"f":0.5})";
    Testing::LogCapture logs;
    PlayerPrefs p;
    EXPECT_TRUE(p.Open(file));
    for (const char* skipped : {"big", "low", "huge"})
    {
        EXPECT_FALSE(p.HasKey(skipped)) << skipped;
        EXPECT_TRUE(logs.Contains(LogLevel::Error, std::string("player preference ") + skipped)) << skipped;
    }
    EXPECT_EQ(p.GetInt("max"), 2147483647);
    EXPECT_FLOAT_EQ(p.GetFloat("f"), 0.5f);
    fs::remove_all(dir);
}

TEST(FoldersTest, HeadlessRunGetsAFreshDataFolderAndAStableDeviceId)
{
    std::string firstId;
    fs::path firstFolder;
    {
        auto e = Testing::MakeHeadlessEngine();
        firstFolder = e->GetFolders().persistentData;
        EXPECT_TRUE(fs::is_directory(firstFolder));
        firstId = e->Device().uniqueIdentifier;
        EXPECT_EQ(firstId.size(), 32u);
        EXPECT_EQ(e->Device().platformName, "other");
        EXPECT_FALSE(e->Device().isEditor);
        EXPECT_EQ(e->Device().reachability, NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    EXPECT_FALSE(fs::exists(firstFolder)) << "the temporary folder is removed at shutdown";

    fs::path dir = FreshDir("datadir");
    EngineConfig c;
    c.dataDir = dir.string();
    c.developerMode = true;
    std::string id;
    {
        auto e = Testing::MakeHeadlessEngine(c);
        id = e->Device().uniqueIdentifier;
        EXPECT_TRUE(e->Device().isEditor);
        e->Prefs().SetInt("x", 5);
    }
    {
        auto e = Testing::MakeHeadlessEngine(c);
        EXPECT_EQ(e->Device().uniqueIdentifier, id);
        EXPECT_EQ(e->Prefs().GetInt("x"), 5);
    }
    fs::remove_all(dir);
}

TEST(ScriptedInputTest, ReplaysPointerEventsByFrame)
{
    auto e = Testing::MakeHeadlessEngine();
    auto source = std::make_unique<ScriptedInputSource>();
    Testing::LogCapture logs;
    EXPECT_EQ(source->LoadText("{\"frame\":2,\"type\":\"down\",\"x\":100,\"y\":136}\n"
                               "garbage\n"
                               "{\"frame\":3,\"type\":\"move\",\"x\":110,\"y\":136}\n"
                               "{\"frame\":4,\"type\":\"up\",\"x\":110,\"y\":136}\n"),
              3);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
    e->SetInputSource(std::move(source));
    Input& in = e->GetInput();
    e->Tick();
    EXPECT_FALSE(in.PointerHeld());
    e->Tick();
    EXPECT_TRUE(in.PointerDown());
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.PointerPosition(), (Vector2{100, 1000})) << "y turned round: origin bottom-left";
    e->Tick();
    EXPECT_FALSE(in.PointerDown());
    EXPECT_TRUE(in.PointerHeld());
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    e->Tick();
    EXPECT_TRUE(in.PointerUp());
    e->Tick();
    EXPECT_FALSE(in.PointerHeld());
    EXPECT_EQ(in.TouchCount(), 0);
}

namespace
{
std::vector<std::string> FileNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST(WriteFileAtomicTest, ReplacesTheFileAndLeavesNoTemporary)
{
    const fs::path dir = FreshDir("atomic");
    const fs::path file = dir / "sub" / "Save.json";
    ASSERT_TRUE(WriteFileAtomic(file, "first"));
    ASSERT_TRUE(WriteFileAtomic(file, "second, longer"));
    std::string read;
    ASSERT_TRUE(ReadWholeFile(file, read));
    EXPECT_EQ(read, "second, longer");
    EXPECT_EQ(FileNames(dir / "sub"), std::vector<std::string>{"Save.json"});
    fs::remove_all(dir);
}

// A save of the bytes the file already holds leaves it as it is (the same inode: no temporary,
// no rename, no sync); other bytes, a file too permissive for the mode asked or a link are
// replaced as usual.
TEST(WriteFileAtomicTest, TheSameBytesAgainLeaveTheFileAsItIs)
{
    const fs::path dir = FreshDir("atomic-same");
    const fs::path file = dir / "Save.json";
    auto inode = [](const fs::path& p)
    {
        struct stat st
        {
        };
        return ::lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    ASSERT_TRUE(WriteFileAtomic(file, "kept"));
    const auto first = inode(file);
    ASSERT_TRUE(WriteFileAtomic(file, "kept"));
    EXPECT_EQ(inode(file), first) << "unchanged bytes are not written again";

    struct Case
    {
        const char* name;
        std::function<void()> before;
        std::string bytes;
        unsigned mode;
    };
    const std::vector<Case> cases = {
        {.name = "other bytes of the same length", .before = [] {}, .bytes = "kEpt", .mode = 0666},
        {.name = "a longer file", .before = [] {}, .bytes = "kEpt and more", .mode = 0666},
        {.name = "wider permissions than asked",
         .before = [&] { fs::permissions(file, fs::perms(0644)); },
         .bytes = "kEpt and more",
         .mode = 0600},
        {.name = "a link to a file of the same bytes",
         .before =
             [&]
         {
             ASSERT_TRUE(WriteFileAtomic(dir / "Other.json", "linked"));
             fs::remove(file);
             fs::create_symlink(dir / "Other.json", file);
         },
         .bytes = "linked",
         .mode = 0666},
    };
    for (const Case& c : cases)
    {
        c.before();
        const auto was = inode(file);
        ASSERT_TRUE(WriteFileAtomic(file, c.bytes, nullptr, c.mode)) << c.name;
        EXPECT_NE(inode(file), was) << c.name;
        EXPECT_FALSE(fs::is_symlink(file)) << c.name;
        std::string read;
        ASSERT_TRUE(ReadWholeFile(file, read));
        EXPECT_EQ(read, c.bytes) << c.name;
        EXPECT_EQ(static_cast<unsigned>(fs::status(file).permissions() & fs::perms::all) & ~c.mode, 0u) << c.name;
    }
    fs::remove_all(dir);
}

TEST(WriteFileAtomicTest, AFailedReplaceKeepsTheOldAndSaysWhy)
{
    const fs::path dir = FreshDir("atomic-fail");
    fs::create_directories(dir / "Save.json"); // a folder where the file should go
    std::string why;
    EXPECT_FALSE(WriteFileAtomic(dir / "Save.json", "x", &why));
    EXPECT_NE(why.find("cannot replace"), std::string::npos) << why;
    EXPECT_TRUE(fs::is_directory(dir / "Save.json"));
    EXPECT_EQ(FileNames(dir), std::vector<std::string>{"Save.json"}) << "the temporary is removed";
    Testing::LogCapture logs;
    EXPECT_FALSE(WriteFileAtomic(dir / "Save.json", "x"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "the old file is kept")) << "logged when no error text is asked for";
    fs::remove_all(dir);
}

// Two writers replace one file again and again while a reader reads it: every read is one
// whole version, never a mix or a short file.
TEST(WriteFileAtomicTest, TwoWritersOfOneFileNeverTearIt)
{
    const fs::path dir = FreshDir("atomic-race");
    const fs::path file = dir / "Shared.json";
    const std::string a(64 * 1024, 'a'), b(48 * 1024, 'b');
    ASSERT_TRUE(WriteFileAtomic(file, a));
    std::atomic<int> writersLeft{2};
    std::atomic<int> failedWrites{0};
    auto writer = [&](const std::string& bytes)
    {
        for (int i = 0; i < 200; ++i)
            if (!WriteFileAtomic(file, bytes)) ++failedWrites;
        --writersLeft;
    };
    std::thread first(writer, std::cref(a)), second(writer, std::cref(b));
    int reads = 0, torn = 0;
    while (writersLeft.load() > 0 || reads == 0)
    {
        std::string read;
        ASSERT_TRUE(ReadWholeFile(file, read));
        ++reads;
        if (read != a && read != b) ++torn;
    }
    first.join();
    second.join();
    EXPECT_EQ(failedWrites.load(), 0);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(FileNames(dir), std::vector<std::string>{"Shared.json"});
    fs::remove_all(dir);
}

// Held by a frame loop, a save replaces the file at once (a reader and a killed process see the
// new bytes) and its syncs wait for the commit: each file once, each folder once, whatever
// number of saves; a store's own sync runs at every commit until it is unregistered.
TEST(DurableSavesTest, SavesOfAFrameAreSyncedOnceAtItsCommit)
{
    const fs::path dir = FreshDir("durable");
    int storeSyncs = 0;
    const int store = DurableSaves::Register(
        [&]
        {
            ++storeSyncs;
            return true;
        });
    DurableSaves::Hold();
    const size_t before = DurableSaves::SyncCount();
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(WriteFileAtomic(dir / "Save.json", "save " + std::to_string(i)));
    ASSERT_TRUE(WriteFileAtomic(dir / "Other.json", "other"));
    ASSERT_TRUE(WriteFileAtomic(dir / "sub" / "Deep.json", "deep"));
    std::string read;
    ASSERT_TRUE(ReadWholeFile(dir / "Save.json", read));
    EXPECT_EQ(read, "save 4");
    EXPECT_EQ(DurableSaves::SyncCount(), before);
    EXPECT_TRUE(DurableSaves::Commit());
    EXPECT_EQ(DurableSaves::SyncCount(), before + 3 + 2); // three files, two folders
    EXPECT_EQ(storeSyncs, 1);
    EXPECT_TRUE(DurableSaves::Commit()); // nothing waits: no file, and no store's log either
    EXPECT_EQ(DurableSaves::SyncCount(), before + 5);
    EXPECT_EQ(storeSyncs, 1);
    ASSERT_TRUE(WriteFileAtomic(dir / "Save.json", "save 5"));
    EXPECT_TRUE(DurableSaves::Commit()); // a file waits: the store's log is synced before it
    EXPECT_EQ(DurableSaves::SyncCount(), before + 5 + 2);
    EXPECT_EQ(storeSyncs, 2);
    DurableSaves::Unregister(store);
    // A file removed before its commit has nothing left to keep; the release commits the rest.
    ASSERT_TRUE(WriteFileAtomic(dir / "Gone.json", "gone"));
    ASSERT_TRUE(WriteFileAtomic(dir / "Kept.json", "kept"));
    fs::remove(dir / "Gone.json");
    DurableSaves::Release();
    EXPECT_FALSE(DurableSaves::Held());
    EXPECT_EQ(DurableSaves::SyncCount(), before + 7 + 2 + 1);
    EXPECT_EQ(storeSyncs, 2);
    // Not held: the save syncs by itself, as before, and nothing waits for a commit.
    ASSERT_TRUE(WriteFileAtomic(dir / "Save.json", "alone"));
    EXPECT_TRUE(DurableSaves::Commit());
    EXPECT_EQ(DurableSaves::SyncCount(), before + 10);
    fs::remove_all(dir);
}

// The engine holds the saves from start-up to shutdown: saves made in a frame are synced by the
// end of that frame, once, and the shutdown commits what the last frame left.
TEST(DurableSavesTest, TheFrameLoopCommitsAtTheEndOfEachFrame)
{
    const fs::path dir = FreshDir("durable-engine");
    EngineConfig config;
    config.dataDir = dir.string();
    auto engine = Testing::MakeHeadlessEngine(config);
    EXPECT_TRUE(DurableSaves::Held());
    const size_t before = DurableSaves::SyncCount();
    ASSERT_TRUE(WriteFileAtomic(dir / "Save.json", "one"));
    ASSERT_TRUE(WriteFileAtomic(dir / "Save.json", "two"));
    EXPECT_EQ(DurableSaves::SyncCount(), before);
    engine->RunFrames(1);
    EXPECT_EQ(DurableSaves::SyncCount(), before + 2); // the record's other file, made, and its folder
    ASSERT_TRUE(WriteFileAtomic(dir / "Last.json", "last"));
    engine->Shutdown();
    EXPECT_FALSE(DurableSaves::Held());
    // the record written over the older of its two files: one sync
    EXPECT_EQ(DurableSaves::SyncCount(), before + 3);
    engine.reset();
    fs::remove_all(dir);
}

namespace
{
std::optional<SaveRecord> RecordOf(const fs::path& dir)
{
    std::optional<SaveRecord::Newest> newest = SaveRecord::ReadNewest(dir);
    if (!newest) return std::nullopt;
    return std::move(newest->record);
}

std::string BytesOf(const SaveRecord& record, const std::string& path)
{
    for (const SaveRecord::File& file : record.files)
        if (file.path == path) return file.bytes;
    return "(none)";
}
} // namespace

// With the data folder's record open, a commit syncs one record and its folder for every small
// file saved since, in any sub-folder; the record holds each file's newest bytes, a file
// removed since leaves it, and a file too big for it is synced itself.
TEST(DurableSavesTest, ACommitOfTheOpenedFolderSyncsOneRecord)
{
    if (SaveRecord::CurrentBoot().empty()) GTEST_SKIP() << "the system gives no boot id";
    const fs::path dir = FreshDir("record");
    ASSERT_TRUE(DurableSaves::Open(dir));
    DurableSaves::Hold();
    const size_t before = DurableSaves::SyncCount();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(WriteFileAtomic(dir / "ServerModel.json", "model " + std::to_string(i)));
    ASSERT_TRUE(WriteFileAtomic(dir / "Settings.json", "settings"));
    ASSERT_TRUE(WriteFileAtomic(dir / "Account" / "7" / "Cache.dat", "cache", nullptr, 0600));
    ASSERT_TRUE(WriteFileAtomic(dir / "Gone.json", "gone"));
    fs::remove(dir / "Gone.json");
    EXPECT_TRUE(DurableSaves::Commit());
    EXPECT_EQ(DurableSaves::SyncCount(), before + 2); // the record and its folder
    std::optional<SaveRecord> record = RecordOf(dir);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->boot, SaveRecord::CurrentBoot());
    EXPECT_EQ(record->files.size(), 3u);
    EXPECT_EQ(BytesOf(*record, "ServerModel.json"), "model 2");
    EXPECT_EQ(BytesOf(*record, "Account/7/Cache.dat"), "cache");
    EXPECT_EQ(BytesOf(*record, "Gone.json"), "(none)");
    struct stat st
    {
    };
    ASSERT_EQ(::stat((dir / SaveRecord::FileName).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "it holds the secrets of the files it keeps";
    // Too big for the record: the file and its folder are synced themselves, and it leaves the record.
    ASSERT_TRUE(WriteFileAtomic(dir / "ServerModel.json", std::string(SaveRecord::FileLimit + 1, 'x')));
    // The record's other file is made by this commit: it and its folder.
    EXPECT_TRUE(DurableSaves::Commit());
    EXPECT_EQ(DurableSaves::SyncCount(), before + 2 + 2 + 2);
    record = RecordOf(dir);
    ASSERT_TRUE(record);
    EXPECT_EQ(BytesOf(*record, "ServerModel.json"), "(none)");
    DurableSaves::Release();
    // Not held: a save commits the record at once, over the older of its two files: one sync.
    ASSERT_TRUE(WriteFileAtomic(dir / "Settings.json", "alone"));
    EXPECT_EQ(DurableSaves::SyncCount(), before + 7);
    EXPECT_EQ(BytesOf(*RecordOf(dir), "Settings.json"), "alone");
    DurableSaves::Close();
    fs::remove_all(dir);
}

// A level's span: the frame loop's commits wait until its end, which commits once.
TEST(DurableSavesTest, ASpanDefersTheFrameCommitsToItsEnd)
{
    const fs::path dir = FreshDir("span");
    DurableSaves::Hold();
    const size_t before = DurableSaves::SyncCount();
    DurableSaves::OpenSpan();
    ASSERT_TRUE(WriteFileAtomic(dir / "A.json", "a"));
    EXPECT_TRUE(DurableSaves::CommitFrame());
    ASSERT_TRUE(WriteFileAtomic(dir / "B.json", "b"));
    EXPECT_TRUE(DurableSaves::CommitFrame());
    EXPECT_EQ(DurableSaves::SyncCount(), before);
    DurableSaves::CloseSpan();
    EXPECT_EQ(DurableSaves::SyncCount(), before + 3); // two files, one folder
    ASSERT_TRUE(WriteFileAtomic(dir / "C.json", "c"));
    EXPECT_TRUE(DurableSaves::CommitFrame());
    EXPECT_EQ(DurableSaves::SyncCount(), before + 5);
    DurableSaves::Release();
    fs::remove_all(dir);
}

// A span closed when quiet: the frames that still save after its end join its commit, made at
// the end of the first frame that saves nothing, or of the last frame it may wait.
TEST(DurableSavesTest, ASpanClosedWhenQuietCommitsOnceTheFramesStopSaving)
{
    const fs::path dir = FreshDir("span-quiet");
    DurableSaves::Hold();
    const size_t before = DurableSaves::SyncCount();
    DurableSaves::OpenSpan();
    ASSERT_TRUE(WriteFileAtomic(dir / "A.json", "a"));
    DurableSaves::CloseSpanWhenQuiet();
    ASSERT_TRUE(WriteFileAtomic(dir / "B.json", "b")); // the end's own frame, after the call
    EXPECT_TRUE(DurableSaves::CommitFrame());
    ASSERT_TRUE(WriteFileAtomic(dir / "C.json", "c")); // a frame that still saves
    EXPECT_TRUE(DurableSaves::CommitFrame());
    EXPECT_EQ(DurableSaves::SyncCount(), before);
    EXPECT_TRUE(DurableSaves::CommitFrame());
    EXPECT_EQ(DurableSaves::SyncCount(), before + 4); // three files, one folder
    ASSERT_TRUE(WriteFileAtomic(dir / "D.json", "d"));
    EXPECT_TRUE(DurableSaves::CommitFrame()); // the frames commit as before
    EXPECT_EQ(DurableSaves::SyncCount(), before + 6);
    // Frames that never stop saving: the span closes at the last frame it may wait.
    DurableSaves::OpenSpan();
    DurableSaves::CloseSpanWhenQuiet();
    for (int frame = 1; frame < DurableSaves::QuietWaitFrames; ++frame)
    {
        ASSERT_TRUE(WriteFileAtomic(dir / "E.json", std::to_string(frame)));
        EXPECT_TRUE(DurableSaves::CommitFrame());
    }
    EXPECT_EQ(DurableSaves::SyncCount(), before + 6);
    ASSERT_TRUE(WriteFileAtomic(dir / "E.json", "last"));
    EXPECT_TRUE(DurableSaves::CommitFrame());
    EXPECT_EQ(DurableSaves::SyncCount(), before + 8);
    // A quiet close with no span open changes nothing; one waiting while another span opens
    // closes only its own: the frames wait for the other's end.
    DurableSaves::CloseSpanWhenQuiet();
    DurableSaves::OpenSpan();
    DurableSaves::CloseSpanWhenQuiet();
    DurableSaves::OpenSpan();
    EXPECT_TRUE(DurableSaves::CommitFrame());
    ASSERT_TRUE(WriteFileAtomic(dir / "F.json", "f"));
    EXPECT_TRUE(DurableSaves::CommitFrame());
    EXPECT_EQ(DurableSaves::SyncCount(), before + 8);
    DurableSaves::CloseSpan();
    EXPECT_EQ(DurableSaves::SyncCount(), before + 10);
    DurableSaves::Release();
    fs::remove_all(dir);
}

// After a restart of the machine (a record of another boot) every recorded file is laid back as
// the record holds it: one newer than the commit, one lost; on the same boot nothing is touched.
// Each pass has its own folder: on the same boot the open commits a record of its own (it takes
// up the newer file), which a later pass would read in place of the one it lays down.
TEST(DurableSavesTest, ARestartLaysTheFilesBackFromTheRecord)
{
    if (SaveRecord::CurrentBoot().empty()) GTEST_SKIP() << "the system gives no boot id";
    SaveRecord record;
    record.files = {{"ServerModel.json", 0666, "committed"}, {"Account/7/Cache.dat", 0600, "cache"}};
    for (const bool restarted : {false, true})
    {
        const fs::path dir = FreshDir(restarted ? "record-restart" : "record-same-boot");
        record.boot = restarted ? "an-earlier-boot" : SaveRecord::CurrentBoot();
        ASSERT_TRUE(WriteFileAtomic(dir / SaveRecord::FileName, record.Encode()));
        ASSERT_TRUE(WriteFileAtomic(dir / "ServerModel.json", "newer, not synced"));
        fs::remove_all(dir / "Account");
        ASSERT_TRUE(DurableSaves::Open(dir));
        std::string model, cache;
        ASSERT_TRUE(ReadWholeFile(dir / "ServerModel.json", model));
        EXPECT_EQ(model, restarted ? "committed" : "newer, not synced");
        EXPECT_EQ(ReadWholeFile(dir / "Account" / "7" / "Cache.dat", cache), restarted);
        if (restarted) EXPECT_EQ(cache, "cache");
        DurableSaves::Close();
        // the record now names this boot
        std::optional<SaveRecord> now = RecordOf(dir);
        ASSERT_TRUE(now);
        EXPECT_EQ(now->boot, restarted ? SaveRecord::CurrentBoot() : record.boot);
        fs::remove_all(dir);
    }
}

// A process killed between a save and its commit leaves the file newer than the record: on the
// same boot the next open takes the file's bytes into the record (a restart then lays back
// nothing older than the file), and leaves the file as it is.
TEST(DurableSavesTest, TheRecordNeverHoldsOlderBytesThanTheFile)
{
    if (SaveRecord::CurrentBoot().empty()) GTEST_SKIP() << "the system gives no boot id";
    const fs::path dir = FreshDir("record-behind");
    SaveRecord record;
    record.boot = SaveRecord::CurrentBoot();
    record.files = {{"PlayerPrefs.json", 0666, "older"}, {"ServerModel.json", 0666, "same"}};
    ASSERT_TRUE(WriteFileAtomic(dir / SaveRecord::FileName, record.Encode()));
    ASSERT_TRUE(WriteFileAtomic(dir / "PlayerPrefs.json", "newer, saved before the kill"));
    ASSERT_TRUE(WriteFileAtomic(dir / "ServerModel.json", "same"));
    ASSERT_TRUE(DurableSaves::Open(dir));
    std::optional<SaveRecord> now = RecordOf(dir);
    DurableSaves::Close();
    ASSERT_TRUE(now);
    std::map<std::string, std::string> held;
    for (const SaveRecord::File& file : now->files)
        held[file.path] = file.bytes;
    EXPECT_EQ(held["PlayerPrefs.json"], "newer, saved before the kill");
    EXPECT_EQ(held["ServerModel.json"], "same");
    std::string prefs;
    ASSERT_TRUE(ReadWholeFile(dir / "PlayerPrefs.json", prefs));
    EXPECT_EQ(prefs, "newer, saved before the kill");
    fs::remove_all(dir);
}

// A record that does not read whole is refused, never half taken.
TEST(SaveRecordTest, DecodesOnlyAWholeRecordOfSafePaths)
{
    SaveRecord record;
    record.boot = "boot";
    record.files = {{"A.json", 0666, "a"}, {"sub/B.dat", 0600, std::string("b\0b", 3)}};
    const std::string good = record.Encode();
    ASSERT_EQ(SaveRecord::Decode(good), record);
    auto with = [](std::vector<SaveRecord::File> files)
    {
        SaveRecord r;
        r.files = std::move(files);
        return r.Encode();
    };
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 1;
    const std::string cases[] = {
        "",
        good.substr(0, good.size() - 1),
        flipped,
        good + "x",
        with({{"../Outside.json", 0666, "x"}}),
        with({{"/etc/passwd", 0666, "x"}}),
        with({{"A.json", 0666, "x"}, {"A.json", 0666, "y"}}),
        with({{"A.json", 01777, "x"}}),
    };
    for (const std::string& bytes : cases)
    {
        std::string why;
        EXPECT_FALSE(SaveRecord::Decode(bytes, &why)) << bytes.size() << " bytes";
        EXPECT_FALSE(why.empty());
    }
}

// The record's two files: the newer one that reads whole is the record; a commit cut off in one
// leaves the other, and a record of the first format (no serial number) still reads.
TEST(SaveRecordTest, TheNewestWholeOfTheTwoFilesIsTheRecord)
{
    const fs::path dir = FreshDir("record-files");
    auto encoded = [](uint64_t serial, const std::string& bytes)
    {
        SaveRecord r;
        r.boot = "boot";
        r.serial = serial;
        r.files = {{"A.json", 0666, bytes}};
        return r.Encode();
    };
    std::string first = encoded(0, "first format");
    // the first format: no serial number after the boot, and its own magic
    first.replace(0, 14, "ORVIK-SAVES-1\n");
    first.erase(14 + 4 + 4, 8);
    first.resize(first.size() - 8);
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : first)
        hash = (hash ^ c) * 1099511628211ull;
    for (int i = 0; i < 8; ++i)
        first.push_back(static_cast<char>((hash >> (8 * i)) & 0xFF));
    const std::string cut = encoded(9, "cut").substr(0, 30);
    struct Case
    {
        const char* name;
        std::optional<std::string> inFirstFile, inOtherFile;
        const char* taken; // none: no record
        int takenFile;     // 0: the first file, 1: the other
    } cases[] = {
        {.name = "both whole, the other newer",
         .inFirstFile = encoded(5, "five"),
         .inOtherFile = encoded(6, "six"),
         .taken = "six",
         .takenFile = 1},
        {.name = "both whole, the first newer",
         .inFirstFile = encoded(8, "eight"),
         .inOtherFile = encoded(7, "seven"),
         .taken = "eight",
         .takenFile = 0},
        {.name = "the newer cut off",
         .inFirstFile = encoded(5, "five"),
         .inOtherFile = cut,
         .taken = "five",
         .takenFile = 0},
        {.name = "only the other",
         .inFirstFile = std::nullopt,
         .inOtherFile = encoded(3, "three"),
         .taken = "three",
         .takenFile = 1},
        {.name = "the first format",
         .inFirstFile = first,
         .inOtherFile = std::nullopt,
         .taken = "first format",
         .takenFile = 0},
        {.name = "neither reads", .inFirstFile = cut, .inOtherFile = cut, .taken = nullptr, .takenFile = 0},
        {.name = "none", .inFirstFile = std::nullopt, .inOtherFile = std::nullopt, .taken = nullptr, .takenFile = 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove(dir / SaveRecord::FileName);
        fs::remove(dir / SaveRecord::OtherFileName);
        if (c.inFirstFile) ASSERT_TRUE(WriteFileAtomic(dir / SaveRecord::FileName, *c.inFirstFile));
        if (c.inOtherFile) ASSERT_TRUE(WriteFileAtomic(dir / SaveRecord::OtherFileName, *c.inOtherFile));
        std::string why;
        const std::optional<SaveRecord::Newest> newest = SaveRecord::ReadNewest(dir, &why);
        ASSERT_EQ(newest.has_value(), c.taken != nullptr) << why;
        if (!newest) continue;
        EXPECT_EQ(BytesOf(newest->record, "A.json"), c.taken);
        EXPECT_EQ(newest->file, c.takenFile);
    }
    fs::remove_all(dir);
}

// A commit writes over the older record file, so the one before stays whole beside it.
TEST(DurableSavesTest, CommitsWriteTheTwoRecordFilesInTurn)
{
    if (SaveRecord::CurrentBoot().empty()) GTEST_SKIP() << "the system gives no boot id";
    const fs::path dir = FreshDir("record-turns");
    ASSERT_TRUE(DurableSaves::Open(dir));
    DurableSaves::Hold();
    std::optional<uint64_t> last;
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_TRUE(WriteFileAtomic(dir / "Settings.json", "settings " + std::to_string(i)));
        ASSERT_TRUE(DurableSaves::Commit());
        const std::optional<SaveRecord::Newest> newest = SaveRecord::ReadNewest(dir);
        ASSERT_TRUE(newest);
        EXPECT_EQ(newest->file, i % 2);
        EXPECT_EQ(BytesOf(newest->record, "Settings.json"), "settings " + std::to_string(i));
        if (last) EXPECT_GT(newest->record.serial, *last);
        last = newest->record.serial;
    }
    // the older file still holds the commit before
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(dir / SaveRecord::FileName, bytes));
    const std::optional<SaveRecord> older = SaveRecord::Decode(bytes);
    ASSERT_TRUE(older);
    EXPECT_EQ(BytesOf(*older, "Settings.json"), "settings 2");
    DurableSaves::Release();
    DurableSaves::Close();
    // Opened again, the next commit goes over the older file.
    ASSERT_TRUE(DurableSaves::Open(dir));
    ASSERT_TRUE(WriteFileAtomic(dir / "Settings.json", "again"));
    ASSERT_TRUE(ReadWholeFile(dir / SaveRecord::FileName, bytes));
    EXPECT_EQ(BytesOf(*SaveRecord::Decode(bytes), "Settings.json"), "again");
    DurableSaves::Close();
    fs::remove_all(dir);
}

TEST(WriteFileAtomicTest, TemporaryNamesAreRecognised)
{
    struct Case
    {
        const char* name;
        bool temporary;
    };
    const Case cases[] = {
        {.name = "Settings.json.1234.0.tmp", .temporary = true},
        {.name = "a.17.99.tmp", .temporary = true},
        {.name = "Settings.json.tmp", .temporary = false},
        {.name = "Settings.json", .temporary = false},
        {.name = ".1.2.tmp", .temporary = false},
        {.name = "x.1.tmp", .temporary = false},
        {.name = "x.1a.2.tmp", .temporary = false},
        {.name = "x.1.2.tmpx", .temporary = false},
        {.name = "1.2.tmp", .temporary = false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAtomicWriteTemporary(c.name), c.temporary) << c.name;
}

// A file named on the command line is read up to its stated size: a stream that never ends,
// and a file one byte too long, are refused with the reason; a file of the size is read whole.
TEST(ReadFileUpToTest, ReadsUpToTheLimitAndRefusesPastIt)
{
    const fs::path dir = FreshDir("bounded-read");
    ASSERT_TRUE(WriteFileAtomic(dir / "ten", "0123456789"));
    struct Case
    {
        const char* name;
        fs::path path;
        size_t limit;
        bool read;
        const char* why; // a part of the reason
    };
    const Case cases[] = {
        {.name = "the size", .path = dir / "ten", .limit = 10, .read = true, .why = ""},
        {.name = "a byte too long", .path = dir / "ten", .limit = 9, .read = false, .why = "is longer than 9 bytes"},
        {.name = "a stream",
         .path = "/dev/zero",
         .limit = 1024 * 1024,
         .read = false,
         .why = "is longer than 1048576 bytes"},
        {.name = "missing", .path = dir / "none", .limit = 10, .read = false, .why = "cannot open"},
        {.name = "a folder", .path = dir, .limit = 10, .read = false, .why = "cannot open"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string out = "kept", why;
        EXPECT_EQ(ReadFileUpTo(c.path, c.limit, out, why), c.read);
        EXPECT_EQ(out, c.read ? "0123456789" : "kept");
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    fs::remove_all(dir);
}
