/*
 * Exercises how level files are loaded, selected and patched, with a fake set of services in place
 * of the game. LevelConfigModel asks FakeWorld for files; the answers wait in a queue until Pump
 * runs them, and Init follows. Level tables, test level and services are shared by the whole
 * process, so the fixture resets them around each test. Most checks recognise a level by its
 * numStep, because each file numbers its steps from a different base. The mini-level table is
 * tested at the end without the fixture.
 */
#include "match/session/level/LevelConfigModel.h"

#include "frame/util/Base64Helper.h"
#include "match/session/level/MiniLevelConfigModel.h"
#include "support/LogCapture.h"

#include <deque>
#include <gtest/gtest.h>
#include <msgpack.hpp>

namespace Orvik
{
namespace
{
using namespace Constant;

// A small level that passes the validity checks. Tests vary the step count to tell levels apart
// and the difficulty to make one unfit.
LevelDetailDefinition Level(int32_t steps, int32_t difficulty = 0)
{
    LevelDetailDefinition d;
    d.numStep = steps;
    d.numColor = 3;
    d.difficulty = difficulty;
    d.colors = {BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Blue};
    d.targets = {{LevelTargetType::BaseRed, 10}};
    return d;
}

// A file of entries with LevelId 1.. and numStep = 10 + position; positions in `gaps`
// have no content.
std::string File(int count, std::initializer_list<int> gaps = {}, int stepBase = 10)
{
    std::vector<LevelConfigDefinition> entries;
    for (int i = 0; i < count; ++i)
    {
        // LevelId is one more than the position, so position 3 is LevelId 4 with 13 steps.
        auto entry = LevelDataCodec::MakeEntry(i + 1, Level(stepBase + i), "h" + std::to_string(i + 1));
        for (int g : gaps)
            if (g == i) entry.detailRaw.reset();
        entries.push_back(entry);
    }
    return LevelDataCodec::EncodeLevelFile(entries);
}

// Loader whose answers arrive when the test pumps, as the resource loader answers in a later frame.
struct FakeWorld
{
    // Contents by path; a path that is absent here answers with a failure.
    std::map<std::string, std::string> files;
    std::deque<std::function<void()>> pending;
    std::vector<std::string> requested;
    // One entry for each PublishReady call, in order, so tests can check both how many reports
    // came and what they said.
    std::vector<bool> ready;
    std::string configType;
    std::optional<std::string> remote;
    std::optional<std::string> local;
    bool gameScene = true;
    // Counts from 1, unlike the index that GetConfigDetail takes.
    int32_t topLevel = 1;
    bool leagueStart = false;
    bool leagueCurrent = false;
    int32_t leagueLevel = 1;
    std::optional<std::string> patch;
    int32_t patchVersion = 0;

    // The functions hold a pointer to this object and read its fields when called. A test can
    // change a field at any time and the model sees the new value, but the object must not move or
    // die while the services are installed.
    LevelConfigServices Services()
    {
        LevelConfigServices s;
        s.LoadAsset =
            [this](const std::string& path, LevelConfigServices::LoadSuccess ok, LevelConfigServices::LoadFailure fail)
        {
            // Recorded before the lookup, so failed requests count as well.
            requested.push_back(path);
            // The lookup happens at the request and the bytes are copied into the answer, so
            // changing files afterwards does not alter an answer already waiting.
            auto it = files.find(path);
            if (it == files.end())
                pending.push_back([fail, path] { fail("missing " + path); });
            else
                pending.push_back([ok, bytes = it->second] { ok(bytes); });
        };
        s.PublishReady = [this](bool ok) { ready.push_back(ok); };
        s.LocalConfigName = [this] { return local; };
        s.RemoteLevelVariant = [this] { return remote; };
        s.SetConfigType = [this](const std::string& t) { configType = t; };
        s.IsGameScene = [this] { return gameScene; };
        s.TopLevel = [this] { return topLevel; };
        s.IsLeagueStartGaming = [this] { return leagueStart; };
        s.IsLeagueCurrentGaming = [this] { return leagueCurrent; };
        s.LeagueLevel = [this] { return leagueLevel; };
        s.ReadLevelPatchCache = [this] { return patch; };
        s.GetLevelPatchVersion = [this] { return patchVersion; };
        return s;
    }

    void Pump()
    {
        // Looping until the queue is empty also serves requests made by the answers themselves.
        while (!pending.empty())
        {
            // Taken out of the queue before it runs, because the answer may add new entries.
            auto next = std::move(pending.front());
            pending.pop_front();
            next();
        }
    }
};

const std::string PathA = "Assets/GameMain/Configs/levelConfigA.bytes";
const std::string PathB = "Assets/GameMain/Configs/levelConfigB.bytes";
const std::string PathC = "Assets/GameMain/Configs/levelConfigC.bytes";
// The table used for league play; the other three are variants of the main one.
const std::string PathMax = "Assets/GameMain/Configs/levelConfigMax.bytes";

class LevelConfigModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LevelConfigModel::Clear();
        // Clear keeps the test level, so it has to be reset separately.
        LevelConfigModel::SetLevelTestConfig(nullptr);
        // Step counts start at 10, 100, 200 and 500 in the four files, so a level's numStep shows
        // which file it came from. File A also lacks the content of LevelId 4.
        world.files[PathA] = File(8, {3});
        world.files[PathB] = File(8, {}, 100);
        world.files[PathC] = File(8, {}, 200);
        world.files[PathMax] = File(10, {}, 500);
        LevelConfigModel::SetServices(world.Services());
    }
    void TearDown() override
    {
        LevelConfigModel::Clear();
        // The installed functions point into world, which is destroyed with the fixture.
        LevelConfigModel::SetServices({});
    }

    // The usual start: request the files, let the answers arrive, then initialise from what was
    // loaded.
    void PreloadAndInit()
    {
        LevelConfigModel::PreloadAllLevelConfig();
        world.Pump();
        LevelConfigModel::Init();
    }

    FakeWorld world;
    Testing::LogCapture log;
};

TEST_F(LevelConfigModelTest, EntryWithoutContentLeavesAGap)
{
    PreloadAndInit();
    EXPECT_TRUE(log.Contains("Level Config Content Error, LevelId: 4"));
    // Eight entries less the one without content.
    EXPECT_EQ(LevelConfigModel::ConfigsCount(), 7);
    EXPECT_EQ(LevelConfigModel::GetConfigDetail(3), nullptr);
    // The fallback is the highest level there is, not the entry at ConfigsCount - 1.
    auto fallback = LevelConfigModel::GetCurrentGameConfig(3);
    ASSERT_TRUE(fallback);
    // LevelId 8 at position 7 gives 10 + 7 steps; the entry at index 6 would give 16.
    EXPECT_EQ(fallback->numStep, 17);
    EXPECT_EQ(world.ready, (std::vector<bool>{true, true}));
}

TEST_F(LevelConfigModelTest, CachedFilesAreProcessedAtOnce)
{
    PreloadAndInit();
    const size_t loads = world.requested.size();
    EXPECT_EQ(loads, 4u);
    auto level = LevelConfigModel::GetCurrentGameConfig();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->numStep, 10);
    // Choosing the current level asks for no file again.
    EXPECT_EQ(world.requested.size(), loads);
}

TEST_F(LevelConfigModelTest, MissingCurrentLevelReloadsTwiceThenTakesTheLast)
{
    PreloadAndInit();
    // Drops the reports from the preload so that those of the reloads can be counted.
    world.ready.clear();
    // The table ends at LevelId 8.
    world.topLevel = 9;
    auto level = LevelConfigModel::GetCurrentGameConfig();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->numStep, 17);
    // Nothing pumps the queue here, so both reloads have to finish from bytes already held.
    EXPECT_EQ(world.ready.size(), 2u);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "No configuration for the current level"));
    ASSERT_TRUE(LevelConfigModel::CurrentDefinition());
    // The definition follows the level actually handed out, not the one that was asked for.
    EXPECT_EQ(LevelConfigModel::CurrentDefinition()->LevelId, 8);

    world.ready.clear();
    log.Clear();
    level = LevelConfigModel::GetCurrentGameConfig();
    EXPECT_TRUE(level);
    // A second request does not start the reloads again; it warns and still returns a level.
    EXPECT_TRUE(world.ready.empty());
    EXPECT_TRUE(log.Contains("No configuration for the current level"));
}

TEST_F(LevelConfigModelTest, EmptyTableGivesNoLevelRatherThanACrash)
{
    // Takes effect because SetUp fills the files but loads nothing.
    world.files[PathA] = File(0);
    PreloadAndInit();
    EXPECT_EQ(LevelConfigModel::GetCurrentGameConfig(), nullptr);
    EXPECT_TRUE(log.Contains("There is no level to play"));
}

TEST_F(LevelConfigModelTest, LeagueLevelWrapsAroundTheMaxTable)
{
    PreloadAndInit();
    world.leagueCurrent = true;
    world.leagueLevel = 12;
    auto level = LevelConfigModel::GetCurrentGameConfig();
    ASSERT_TRUE(level);
    // League levels count from 1, so level 12 of a ten-level table is index (12 - 1) % 10 = 1,
    // with 501 steps.
    EXPECT_EQ(level->numStep, 501);
    // The argument here is an index, so 10 wraps to 0.
    EXPECT_EQ(LevelConfigModel::GetMaxLevelCurrentGameConfig(10)->numStep, 500);
}

TEST_F(LevelConfigModelTest, LeagueWithEmptyMaxTablePlaysTheMainLevel)
{
    world.files[PathMax] = File(0);
    PreloadAndInit();
    // Starting a league game is enough to select league play; the test above uses the other flag.
    world.leagueStart = true;
    world.topLevel = 2;
    auto level = LevelConfigModel::GetCurrentGameConfig();
    ASSERT_TRUE(level);
    // With no league table the main level is used: topLevel 2 is index 1, so 10 + 1 steps.
    EXPECT_EQ(level->numStep, 11);
    // Not the level's own difficulty, which is 0 here.
    EXPECT_EQ(LevelConfigModel::GetDifficultyByGameType(), 2);
}

TEST_F(LevelConfigModelTest, OutsideTheLevelSceneGivesTheTestLevelOrAnEmptyOne)
{
    PreloadAndInit();
    world.gameScene = false;
    auto level = LevelConfigModel::GetCurrentGameConfig();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->difficulty, 0);
    EXPECT_TRUE(level->tiles.empty());
    // Once a test level is set, it takes the place of the empty one.
    LevelConfigModel::SetLevelTestConfig(std::make_shared<LevelDetailDefinition>(Level(42)));
    EXPECT_EQ(LevelConfigModel::GetCurrentGameConfig()->numStep, 42);
}

TEST_F(LevelConfigModelTest, VariantNamesAreCheckedAndUpperCased)
{
    // The two possible sources of a variant name, with the path and config type they must lead to.
    struct Case
    {
        std::optional<std::string> local;
        std::optional<std::string> remote;
        std::string path;
        std::string configType;
    };
    // The local name wins over the remote one, and lower case is accepted. A name with other
    // characters, such as a path separator, falls back to file A and leaves the config type empty.
    const Case cases[] = {
        {.local = std::nullopt, .remote = std::nullopt, .path = PathA, .configType = ""},
        {.local = std::nullopt, .remote = std::string("b"), .path = PathB, .configType = "B"},
        {.local = std::string("c"), .remote = std::string("b"), .path = PathC, .configType = "C"},
        {.local = std::nullopt, .remote = std::string("../../secret"), .path = PathA, .configType = ""},
        {.local = std::nullopt, .remote = std::string("B/x"), .path = PathA, .configType = ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path + " " + c.remote.value_or("-"));
        world.requested.clear();
        // Without this, the type set by the previous case would still be there for a case that
        // expects none.
        world.configType.clear();
        world.local = c.local;
        world.remote = c.remote;
        LevelConfigModel::PreloadLevelConfig();
        ASSERT_EQ(world.requested.size(), 1u);
        EXPECT_EQ(world.requested[0], c.path);
        EXPECT_EQ(world.configType, c.configType);
        // Empties the queue so that no answer from this case arrives during the next.
        world.Pump();
    }
}

TEST_F(LevelConfigModelTest, BrokenFileKeepsTheTablesAndSaysSo)
{
    PreloadAndInit();
    ASSERT_EQ(LevelConfigModel::ConfigsCount(), 7);
    world.ready.clear();
    // MessagePack never uses the byte 0xc1, so decoding fails at once. The space after it also
    // ends the hex escape.
    LevelConfigModel::OnMainFileLoaded(std::string("\xc1 not msgpack"));
    // The new tables replace the old ones only after decoding succeeds, so level 0 can still be
    // played.
    EXPECT_EQ(LevelConfigModel::ConfigsCount(), 7);
    EXPECT_EQ(world.ready, std::vector<bool>{false});
    EXPECT_TRUE(LevelConfigModel::GetConfigDetail(0));
}

TEST_F(LevelConfigModelTest, LoadFailureIsLoggedAndReported)
{
    // Removed before the request, so the queued answer is a failure.
    world.files.erase(PathA);
    LevelConfigModel::PreloadLevelConfig();
    world.Pump();
    EXPECT_TRUE(log.Contains("Load Config Error: missing " + PathA));
    EXPECT_EQ(world.ready, std::vector<bool>{false});
}

// Builds a patch the way the model reads it: the level file is Base64 encoded, packed in a
// MessagePack tuple with its version, and the whole is encoded again.
std::string PatchText(const std::vector<LevelConfigDefinition>& entries, int32_t rv)
{
    const std::string levelData = Base64Helper::Encode(LevelDataCodec::EncodeLevelFile(entries));
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, std::make_tuple(levelData, rv, 100));
    // The length is passed explicitly because packed data may contain zero bytes.
    return Base64Helper::Encode(std::string(buffer.data(), buffer.size()));
}

TEST_F(LevelConfigModelTest, PatchReplacesTheLevelWithTheSameLevelId)
{
    PreloadAndInit();
    world.topLevel = 6;
    // LevelId 6 is index 5, so 10 + 5 steps. This also makes it the current level before the patch
    // arrives.
    ASSERT_EQ(LevelConfigModel::GetCurrentGameConfig()->numStep, 15);
    // Patch position 0 carries LevelId 6, the entry at level index 5.
    world.patch = PatchText({LevelDataCodec::MakeEntry(6, Level(77), "p6")}, 9);
    world.patchVersion = 9;
    ASSERT_TRUE(LevelConfigModel::PreloadLevelPatchConfig());
    EXPECT_EQ(LevelConfigModel::GetConfigDetail(5)->numStep, 77);
    // The current definition shows the patched entry without the level being selected again.
    auto current = LevelConfigModel::CurrentDefinition();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->patchVersion, 9);
    EXPECT_EQ(current->HistoryId.value_or(""), "p6");
}

TEST_F(LevelConfigModelTest, PatchWithAnUnfitLevelIsRejectedWhole)
{
    PreloadAndInit();
    // A valid patch goes in first, so the rejection below has something to leave in place.
    world.patch = PatchText({LevelDataCodec::MakeEntry(2, Level(70), "ok")}, 3);
    ASSERT_TRUE(LevelConfigModel::PreloadLevelPatchConfig());
    auto bad = Level(71);
    bad.tiles = {LevelTileDefinition{{0, 120}, {}}}; // cell 120 does not exist
    world.patch =
        PatchText({LevelDataCodec::MakeEntry(6, Level(72), "ok"), LevelDataCodec::MakeEntry(7, bad, "bad")}, 4);
    // One unfit level rejects the whole patch, including the valid entry for LevelId 6 that comes
    // before it.
    EXPECT_FALSE(LevelConfigModel::PreloadLevelPatchConfig());
    EXPECT_TRUE(log.Contains("Level patch rejected"));
    // The earlier patch stays; the shipped levels are untouched.
    ASSERT_EQ(LevelConfigModel::PatchDefinitions().size(), 1u);
    EXPECT_EQ(LevelConfigModel::GetConfigDetail(1)->numStep, 70);
    // LevelId 7 keeps its shipped 10 + 6 steps.
    EXPECT_EQ(LevelConfigModel::GetConfigDetail(6)->numStep, 16);

    // These characters are not in the Base64 alphabet, so this patch fails at the first decoding
    // step.
    world.patch = std::string("%%%");
    EXPECT_FALSE(LevelConfigModel::PreloadLevelPatchConfig());
}

TEST_F(LevelConfigModelTest, UnfitShippedLevelIsNotPlayed)
{
    auto bad = Level(5, 7); // difficulty 7 has no tile art
    world.files[PathA] = LevelDataCodec::EncodeLevelFile({LevelDataCodec::MakeEntry(1, bad, "x")});
    PreloadAndInit();
    // An unfit level is left out of the table even though its content decodes.
    EXPECT_EQ(LevelConfigModel::GetConfigDetail(0), nullptr);
    EXPECT_TRUE(log.Contains("difficulty is 7"));
}

TEST_F(LevelConfigModelTest, LevelsAreEndedOnlyBeyondTheLastLevelNumber)
{
    world.files[PathA] = File(8, {3});
    PreloadAndInit();
    // Seven levels are in the table because of the gap, but the last LevelId is 8, so level 8 must
    // still count as playable.
    world.topLevel = 8;
    EXPECT_FALSE(LevelConfigModel::CheckLevelIsEnd());
    world.topLevel = 9;
    EXPECT_TRUE(LevelConfigModel::CheckLevelIsEnd());
    world.leagueCurrent = true;
    // League play does not end, even with the main level past the last one.
    EXPECT_FALSE(LevelConfigModel::CheckLevelIsEnd());
}

TEST_F(LevelConfigModelTest, TempConfigAndClear)
{
    PreloadAndInit();
    LevelConfigModel::SetTempConfig(1, false);
    ASSERT_TRUE(LevelConfigModel::TempConfig());
    EXPECT_EQ(LevelConfigModel::TempConfig()->numStep, 11);
    // The second argument clears the temporary level whatever index is passed.
    LevelConfigModel::SetTempConfig(1, true);
    EXPECT_FALSE(LevelConfigModel::TempConfig());
    LevelConfigModel::SetLevelTestConfig(std::make_shared<LevelDetailDefinition>(Level(3)));
    LevelConfigModel::Clear();
    EXPECT_EQ(LevelConfigModel::ConfigsCount(), 0);
    EXPECT_EQ(LevelConfigModel::MaxConfigsCount(), 0);
    // Clear empties both tables but leaves the test level.
    EXPECT_TRUE(LevelConfigModel::LevelTestConfig());
}

TEST_F(LevelConfigModelTest, TestFileHoldsOneEntry)
{
    // Starts from the usual services and adds a reader for the test file, which FakeWorld does not
    // supply.
    auto services = world.Services();
    // A single encoded entry, not a list of entries as in the other level files.
    services.ReadTestFile = []
    { return LevelDataCodec::EncodeLevelEntry(LevelDataCodec::MakeEntry(1, Level(33), "t")); };
    LevelConfigModel::SetServices(services);
    LevelConfigModel::InitTestConfig();
    ASSERT_TRUE(LevelConfigModel::LevelTestConfig());
    EXPECT_EQ(LevelConfigModel::LevelTestConfig()->numStep, 33);
}

TEST(MiniLevelConfigModelTest, LevelsAreKeyedByLevelIdAndBadEntriesSkipped)
{
    Testing::LogCapture log;
    std::vector<LevelConfigDefinition> entries = {LevelDataCodec::MakeEntry(2, Level(20), "a"),
                                                  LevelDataCodec::MakeEntry(5, Level(50), "b")};
    LevelConfigDefinition empty;
    // This entry has an id but no content.
    empty.LevelId = 7;
    entries.push_back(empty);
    LevelConfigDefinition broken;
    broken.LevelId = 8;
    // Here content is present but does not yield a level, so the entry is skipped as well.
    broken.detailRaw = "AAAA";
    entries.push_back(broken);
    // A good entry after the two bad ones shows that loading goes on past them.
    entries.push_back(LevelDataCodec::MakeEntry(9, Level(90), "c"));
    MiniLevelConfigModel::LoadConfigSuccess(LevelDataCodec::EncodeLevelFile(entries));
    // LevelIds 2, 5 and 9 remain.
    EXPECT_EQ(MiniLevelConfigModel::Count(), 3u);
    EXPECT_EQ(MiniLevelConfigModel::GetMiniLevelConfig(5)->numStep, 50);
    EXPECT_EQ(MiniLevelConfigModel::GetMiniLevelConfig(9)->numStep, 90);
    // Lookup goes by LevelId, not by position, and an unknown id gives null.
    EXPECT_EQ(MiniLevelConfigModel::GetMiniLevelConfig(3), nullptr);
    EXPECT_TRUE(log.Contains("Level Config Content Error, LevelId: 7"));

    // A broken file keeps what was loaded; a failed load is logged.
    MiniLevelConfigModel::LoadConfigSuccess(std::string("\xc1"));
    EXPECT_EQ(MiniLevelConfigModel::Count(), 3u);
    MiniLevelConfigModel::LoadConfigFail("gone");
    EXPECT_TRUE(log.Contains("LoadMiniConfig Error gone"));
}
} // namespace
} // namespace Orvik
