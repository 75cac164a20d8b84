// Level patches: the stored record, fixture files, and the check and download against the
// loopback server (host and digest verified, the old patch kept until a new one verifies).

#include "LoginFixture.h"
#include "frame/util/Base64Helper.h"
#include "platform/engine/Folders.h"

#include <filesystem>

using namespace Orvik;
using Testing::LoginFixture;
using Testing::LoopbackScript;

// Drives the real LevelPatchManager and LevelPatchModel singletons, with the stored patch as a
// real file in the rig's data folder. A test puts a fixture file in place with UseFixture, scripts
// the server, runs CheckAndWait and then reads the file back through Stored, so what it judges is
// the file on disk and not the manager's memory. The fixture has to be in place before the check
// starts, because the stored version is part of the request. The record test needs neither file
// nor server and calls Decode and Encode directly.
class LevelPatchTest : public LoginFixture
{
protected:
    // copy_file does not create missing folders, so the parent comes first. The tests that loop
    // over cases call this again while the previous case's file may still be there; without
    // overwrite_existing the copy would throw.
    void UseFixture(const char* name)
    {
        std::filesystem::create_directories(std::filesystem::path(LevelPatchModel::FilePath()).parent_path());
        std::filesystem::copy_file(std::filesystem::path(LOGIN_FIXTURES) / name, LevelPatchModel::FilePath(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Gives nullopt both when there is no stored text and when the text does not decode, and drops
    // the error text. Callers assert has_value() before they look at a field.
    std::optional<LevelPatchDef> Stored()
    {
        const auto text = LevelPatchModel::Instance().ReadCache();
        if (!text) return std::nullopt;
        std::string error;
        return LevelPatchDef::DecodeFileText(*text, error);
    }
    // ASSERT_TRUE leaves only this helper: after a check that never ends, the failure is recorded
    // but the calling test runs on with its next line.
    void CheckAndWait()
    {
        LevelPatchManager::Instance().CheckUpdate();
        ASSERT_TRUE(RunUntil([] { return !LevelPatchManager::Instance().IsChecking(); }));
    }
    // Counts in rig->dataDir, the folder SetUp gives LevelPatchModel as its cache folder. rfind
    // with position 0 is a starts-with test, so whatever follows the prefix in the name does not
    // matter.
    size_t MovedAside()
    {
        size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(rig->dataDir))
            if (e.path().filename().string().rfind("LevelPatch.dat.bad-", 0) == 0) ++n;
        return n;
    }
};

// Elements after the third are ignored, and missing ones at the end leave their field at 0: the
// one-element record reads as Rv 0 and AppVersion 0. Nil is accepted for LevelData and becomes
// nullopt, while a nil record is refused.
TEST_F(LevelPatchTest, RecordReadsArraysOfAnyLength)
{
    // Takes ints so that values above 127 and characters can share one list; each is narrowed to
    // char as the string is built. The length comes from the list, so zero bytes inside a record
    // are kept.
    auto pack = [](std::initializer_list<int> bytes) { return std::string(bytes.begin(), bytes.end()); };
    struct Case
    {
        const char* name;
        std::string bytes;
        bool ok;
        LevelPatchDef expected;
    };
    const Case cases[] = {
        {.name = "three",
         .bytes = pack({0x93, 0xa1, 'x', 0x05, 0xcd, 0x27, 0x12}),
         .ok = true,
         .expected = {.LevelData = std::string("x"), .Rv = 5, .AppVersion = 10002}},
        {.name = "four",
         .bytes = pack({0x94, 0xa1, 'x', 0x05, 0x06, 0xc0}),
         .ok = true,
         .expected = {.LevelData = std::string("x"), .Rv = 5, .AppVersion = 6}},
        {.name = "one, nil data",
         .bytes = pack({0x91, 0xc0}),
         .ok = true,
         .expected = {.LevelData = std::nullopt, .Rv = 0, .AppVersion = 0}},
        {.name = "nil record", .bytes = pack({0xc0}), .ok = false, .expected = {}},
        {.name = "data not text", .bytes = pack({0x93, 0x01, 0x02, 0x03}), .ok = false, .expected = {}},
        {.name = "rv too large",
         .bytes = pack({0x92, 0xc0, 0xcf, 0, 0, 0, 1, 0, 0, 0, 0}),
         .ok = false,
         .expected = {}},
        {.name = "truncated", .bytes = pack({0x93, 0xa5, 'x'}), .ok = false, .expected = {}},
        {.name = "not an array", .bytes = pack({0x05}), .ok = false, .expected = {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto def = LevelPatchDef::Decode(c.bytes, error);
        // Has to be an ASSERT: for a case that should decode, a failure must stop before *def is
        // read.
        ASSERT_EQ(def.has_value(), c.ok) << error;
        if (!def) continue;
        // The re-read below compares an optional with a plain record, so an encoding that no
        // longer decodes fails as well.
        EXPECT_EQ(*def, c.expected);
        // what it writes reads back the same
        EXPECT_EQ(LevelPatchDef::Decode(def->Encode(), error), *def);
    }
}

// One manager instance answers 3, 5 and 0 in turn, so the version has to follow the file as it is
// now and not a value kept from the first read. The patch of another app version still gives its
// version and stays; only the unreadable file leaves its place.
TEST_F(LevelPatchTest, FixtureFilesGiveTheirVersionAndABadOneIsMovedAside)
{
    struct Case
    {
        const char* file;
        int32_t version;
        bool kept;
    };
    const Case cases[] = {
        {.file = "LevelPatch_valid.dat", .version = 3, .kept = true},
        {.file = "LevelPatch_otherversion.dat", .version = 5, .kept = true},
        {.file = "LevelPatch_corrupt.dat", .version = 0, .kept = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        UseFixture(c.file);
        EXPECT_EQ(LevelPatchManager::Instance().GetLevelPatchVersion(), c.version);
        EXPECT_EQ(std::filesystem::exists(LevelPatchModel::FilePath()), c.kept);
    }
    // Counted after all three cases, so this also shows that the two readable files were not
    // moved.
    EXPECT_EQ(MovedAside(), 1u);
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "LevelPatch.dat does not read"));
}

// The stored Rv goes from 3 to 2, so a patch counts as new because the server offers it, not
// because its number is larger.
TEST_F(LevelPatchTest, NewerPatchFromTheConfiguredHostWithItsDigestReplacesTheOldOne)
{
    UseFixture("LevelPatch_valid.dat");
    // Set by hand because no login runs here; the check sends it as uid=1001.
    LoginModel::Instance().uid = 1001;
    LoopbackScript script = Script();
    script.patchBody = "kA=="; // an empty level list
    server->SetScript(script);
    CheckAndWait();
    ASSERT_EQ(server->PatchChecks().size(), 1u);
    // The rv value is the version of the fixture file, and v is the 10002 that the fixture's
    // protocolVersionNum returns.
    EXPECT_EQ(server->PatchChecks()[0], "uid=1001&v=10002&rv=3&ct=3");
    const auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Rv, 2);
    EXPECT_EQ(stored->AppVersion, 10002);
    EXPECT_EQ(stored->LevelData, "kA==");
    // The download goes to a file of its own, which must not stay behind once the patch is stored.
    EXPECT_FALSE(std::filesystem::exists(LevelPatchModel::DownloadPath()));
}

TEST_F(LevelPatchTest, UnverifiedOrFailedDownloadsKeepTheStoredPatch)
{
    struct Case
    {
        const char* name;
        LoopbackScript script;
        // Tells at which stage the patch is refused: 0 means before the body is requested, 1 means
        // the request was made and its result was turned down.
        int downloads;
    };
    // a valid level list, so each case is refused by its own check
    LoopbackScript badDigest = Script();
    badDigest.patchBody = "kA==";
    badDigest.patchMd5 = std::string(32, '0');
    LoopbackScript noDigest = Script();
    noDigest.patchBody = "kA==";
    noDigest.patchMd5 = std::string();
    LoopbackScript foreign = Script();
    foreign.patchBody = "kA==";
    foreign.patchUrl = "http://127.0.0.2:1/patch/levels.txt";
    LoopbackScript missing = Script();
    missing.patchDownloadStatus = 404;
    LoopbackScript notLevels = Script();
    notLevels.patchBody = "patch"; // its digest matches, but it is no level list
    LoopbackScript checkFails = Script();
    checkFails.patchCheckStatus = 304;
    const Case cases[] = {{.name = "digest mismatch", .script = badDigest, .downloads = 1},
                          {.name = "no digest", .script = noDigest, .downloads = 0},
                          {.name = "another host", .script = foreign, .downloads = 0},
                          {.name = "download fails", .script = missing, .downloads = 1},
                          {.name = "not a level list", .script = notLevels, .downloads = 1},
                          {.name = "check answers 304", .script = checkFails, .downloads = 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Restored for each case, so a patch wrongly replaced in one case cannot decide the next
        // one.
        UseFixture("LevelPatch_valid.dat");
        server->SetScript(c.script);
        // The server's counter runs on over all cases, so only the difference belongs to this one.
        const int before = server->PatchDownloads();
        CheckAndWait();
        EXPECT_EQ(server->PatchDownloads() - before, c.downloads);
        const auto stored = Stored();
        ASSERT_TRUE(stored.has_value());
        // 3 is the fixture's version. A patch accepted with the script's default version would
        // show as 2, as in the replacement test above.
        EXPECT_EQ(stored->Rv, 3);
    }
}

// The failed check alone does not remove a patch: in the test above a 304 leaves the one for this
// app version in place. Here the file goes because it belongs to another version.
TEST_F(LevelPatchTest, PatchOfAnotherAppVersionIsDroppedWhenNoNewOneComes)
{
    UseFixture("LevelPatch_otherversion.dat");
    LoopbackScript script = Script();
    script.patchCheckStatus = 500;
    server->SetScript(script);
    CheckAndWait();
    EXPECT_FALSE(std::filesystem::exists(LevelPatchModel::FilePath()));
}

// No frame runs between the two calls, so the second meets the first still under way. IsChecking
// must be true as soon as CheckUpdate returns, since RunUntil tests its condition before the first
// frame and would otherwise end at once.
TEST_F(LevelPatchTest, OneCheckRunsAtATime)
{
    LevelPatchManager::Instance().CheckUpdate();
    LevelPatchManager::Instance().CheckUpdate();
    ASSERT_TRUE(RunUntil([] { return !LevelPatchManager::Instance().IsChecking(); }));
    EXPECT_EQ(server->PatchChecks().size(), 1u);
}
