/*
 * Tests loading, unloading, updating and verifying resources against real files in a temporary
 * folder. Requests are queued and answered through callbacks in a later Update, so each test makes
 * its request, pumps Update and then reads what the callbacks recorded. Update and verify runs
 * also publish events for single failures, which is why their loops update the event component as
 * well. Version lists are checked both through files on disk and by calling ParseList directly.
 */
#include "platform/framework/ResourceComponent.h"

#include "platform/framework/Crc32.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceEvents.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{
using namespace Platform;
namespace fs = std::filesystem;

// Every test gets its own folder, with "content" for shipped files and "data" for downloaded ones,
// and two small assets to load.
class ResourceComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = Testing::UniqueTempPath("orvik-resources-");
        fs::remove_all(root);
        Write("Assets/GameMain/Configs/Constants.json", "{\"a\":1}");
        Write("Assets/GameMain/DataTables/Item.bytes", std::string("\x01\x02\x03", 3));
        resources.SetResolver(AssetPathResolver({root / "content"}));
        // Lies inside the content folder, so Write("StreamingAssets/...") puts a version list
        // where the component looks for the shipped one.
        resources.SetReadOnlyPath(root / "content" / "StreamingAssets");
        // The folder is not created here. Tests start without a local copy of any list unless they
        // write one themselves.
        resources.SetReadWritePath(root / "data");
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& assetPath, const std::string& bytes)
    {
        const fs::path path = root / "content" / assetPath;
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before a test reads the file.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Gathers what the callbacks report. Failures and statuses are filled together, so the same
    // index in both belongs to the same request.
    struct Result
    {
        std::vector<std::string> successes;
        std::vector<std::string> failures;
        std::vector<LoadResourceStatus> statuses;
        Asset* last = nullptr;
        UserData userData = nullptr;
    };
    // The callbacks hold a reference to the given Result, so it must live until every load started
    // with them has been answered.
    LoadAssetCallbacks Callbacks(Result& result)
    {
        LoadAssetCallbacks callbacks;
        callbacks.success = [&result](const std::string& name, Asset* asset, float, UserData userData)
        {
            result.successes.push_back(name);
            result.last = asset;
            result.userData = userData;
        };
        callbacks.failure =
            [&result](const std::string& name, LoadResourceStatus status, const std::string&, UserData userData)
        {
            result.failures.push_back(name);
            result.statuses.push_back(status);
            result.userData = userData;
        };
        return callbacks;
    }

    fs::path root;
    EventComponent events;
    ResourceComponent resources{events};
};

TEST_F(ResourceComponentTest, LoadCompletesOnTheNextUpdateNeverInsideTheCall)
{
    Result result;
    int token = 0;
    resources.LoadAsset("Assets/GameMain/Configs/Constants.json", Callbacks(result), &token);
    // Still empty right after the request. A caller can finish its own set-up before a callback
    // runs, even for a file that could be read at once.
    EXPECT_TRUE(result.successes.empty());
    resources.Update(0, 0);
    ASSERT_EQ(result.successes.size(), 1u);
    EXPECT_EQ(result.userData, &token);
    ASSERT_NE(result.last, nullptr);
    EXPECT_TRUE(result.last->IsTextAsset());
    EXPECT_EQ(result.last->Text(), "{\"a\":1}");
    EXPECT_EQ(resources.GetLoadedAsset("Assets/GameMain/Configs/Constants.json"), result.last);
}

TEST_F(ResourceComponentTest, FailuresAreLoggedAndReportedWithStatus)
{
    Testing::LogCapture capture;
    Result result;
    resources.LoadAsset("Assets/GameMain/DataTables/Missing.bytes", Callbacks(result));
    // Climbs out of the asset folder and must be reported as a failure like the absent file. Its
    // status is not pinned; statuses[0] belongs to the first request.
    resources.LoadAsset("Assets/GameMain/../../etc/passwd.txt", Callbacks(result));
    resources.Update(0, 0);
    EXPECT_TRUE(result.successes.empty());
    ASSERT_EQ(result.failures.size(), 2u);
    EXPECT_EQ(result.statuses[0], LoadResourceStatus::NotExist);
    EXPECT_TRUE(capture.Contains("load Assets/GameMain/DataTables/Missing.bytes error"));
}

TEST_F(ResourceComponentTest, MissingArtStillLoadsAsAPlaceholderHandle)
{
    Result result;
    resources.LoadAsset("Assets/GameMain/Sprites/Item/coin.png", Callbacks(result));
    resources.Update(0, 0);
    ASSERT_EQ(result.successes.size(), 1u);
    // An image without a file counts as a success and gives an asset that says it has no file,
    // unlike the absent .bytes file, which fails with NotExist.
    EXPECT_FALSE(result.last->HasFile());
    EXPECT_TRUE(resources.IsAssetReady("Assets/GameMain/Sprites/Item/coin.png"));
    // An absolute path is not accepted as an asset name, even though the file name is the same as
    // in the line above.
    EXPECT_FALSE(resources.IsAssetReady("/abs/coin.png"));
}

TEST_F(ResourceComponentTest, HigherPriorityFirstAndLoadsFromCallbacksWaitAFrame)
{
    Result result;
    LoadAssetCallbacks chained = Callbacks(result);
    auto inner = Callbacks(result);
    // Copies inner and refers to the rest. It records its own name and then requests another asset
    // from within Update, the case under test.
    chained.success = [&, inner](const std::string& name, Asset* asset, float d, UserData u)
    {
        result.successes.push_back(name);
        resources.LoadAsset("Assets/GameMain/Configs/Constants.json", inner);
    };
    resources.LoadAsset("Assets/GameMain/DataTables/Item.bytes", 0, chained);
    // Requested second but with priority 100 against 0, so it is answered first.
    resources.LoadAsset("Assets/GameMain/Sprites/a.png", 100, Callbacks(result));
    resources.Update(0, 0);
    // Exactly two entries: the load requested inside the callback is not served by the same Update
    // and turns up after the next one.
    EXPECT_EQ(result.successes,
              (std::vector<std::string>{"Assets/GameMain/Sprites/a.png", "Assets/GameMain/DataTables/Item.bytes"}));
    resources.Update(0, 0);
    EXPECT_EQ(result.successes.back(), "Assets/GameMain/Configs/Constants.json");
}

TEST_F(ResourceComponentTest, UnloadFreesWithTheLastLoad)
{
    Result result;
    resources.LoadAsset("Assets/GameMain/DataTables/Item.bytes", Callbacks(result));
    resources.LoadAsset("Assets/GameMain/DataTables/Item.bytes", Callbacks(result));
    resources.Update(0, 0);
    ASSERT_EQ(result.successes.size(), 2u);
    EXPECT_EQ(result.last->Bytes().size(), 3u);
    // Two loads of one asset need two unloads. The first leaves it loaded with a count of 1, the
    // second frees it; one goes by pointer and the other by name, and both release one load.
    resources.UnloadAsset(result.last);
    EXPECT_EQ(resources.LoadedAssetCount(), 1);
    resources.UnloadAsset("Assets/GameMain/DataTables/Item.bytes");
    EXPECT_EQ(resources.LoadedAssetCount(), 0);
}

// Widgets release their sprites after shutdown has let every asset go: their stale pointers
// are not read.
TEST_F(ResourceComponentTest, AnAssetReleasedAfterShutdownIsNotRead)
{
    Result result;
    resources.LoadAsset("Assets/GameMain/DataTables/Item.bytes", Callbacks(result));
    resources.Update(0, 0);
    ASSERT_NE(result.last, nullptr);
    // Dangling once Shutdown has run. It may be passed on as a value, but nothing may read through
    // it.
    const Asset* stale = result.last;
    resources.Shutdown();
    resources.UnloadAsset(stale);
    EXPECT_EQ(resources.LoadedAssetCount(), 0);
}

TEST_F(ResourceComponentTest, UpdateChainAgainstLocalFiles)
{
    // A version list naming one shipped and one missing resource.
    Write("StreamingAssets/GameResourceVersion.json",
          R"({"InternalResourceVersion":3,"Resources":[{"Name":"Assets/GameMain/Configs/Constants.json","Length":7},)"
          R"({"Name":"Packs/missing.dat","Length":10,"CompressedLength":4}]})");
    // Passes the same version as the shipped list, 3, and still needs an update.
    EXPECT_EQ(resources.CheckVersionList(3), CheckVersionListResult::NeedUpdate); // no read-write copy yet
    // Starts at -1 so that a callback that did not run cannot be mistaken for a count of 0.
    int updateCount = -1;
    int64_t compressed = -1;
    resources.CheckResources(false,
                             [&](int, int, int count, int64_t, int64_t compressedLength)
                             {
                                 updateCount = count;
                                 compressed = compressedLength;
                             });
    resources.Update(0, 0);
    // Constants.json is on disk with the 7 bytes the list gives, so missing.dat alone needs
    // fetching. The size reported is its compressed length, 4, and not its full length, 10.
    EXPECT_EQ(updateCount, 1);
    EXPECT_EQ(compressed, 4);

    struct Recorder
    {
        int failures = 0;
        void OnFailure(EventSender, const EventArgsBase&) { failures++; }
    } recorder;
    events.Subscribe(ResourceUpdateFailureEventArgs::EventId, &recorder, &Recorder::OnFailure);
    // Empty until the completion callback runs, which separates "not finished" from "finished
    // without errors".
    std::optional<bool> hasErrors;
    resources.UpdateResources([&](bool errors) { hasErrors = errors; });
    // Events go first in each frame, the order the framework root uses. The limit of three frames
    // makes the test fail instead of hang if completion does not come.
    for (int frame = 0; frame < 3 && !hasErrors; ++frame)
    {
        events.Update(0, 0);
        resources.Update(0, 0);
    }
    ASSERT_TRUE(hasErrors.has_value());
    EXPECT_TRUE(*hasErrors);
    // One failure event is expected per attempt. The loop ends as soon as completion is reported
    // and no event update follows, so a failure still queued at that moment would leave the count
    // short.
    EXPECT_EQ(recorder.failures, ResourceComponent::DownloadRetryCount); // all seen before completion
}
} // namespace

namespace
{
TEST_F(ResourceComponentTest, BrokenVersionListsAreErrorsNotCrashes)
{
    // In turn: a version that is text, a length that is text, a name that climbs out of the
    // folder, and text that is not JSON at all.
    const char* cases[] = {
        R"({"InternalResourceVersion":"three","Resources":[]})",
        R"({"InternalResourceVersion":3,"Resources":[{"Name":"a.dat","Length":"ten"}]})",
        R"({"InternalResourceVersion":3,"Resources":[{"Name":"../../escape.dat","Length":1}]})",
        "not json",
    };
    for (const char* text : cases)
    {
        SCOPED_TRACE(text);
        Write("StreamingAssets/GameResourceVersion.json", text);
        Testing::LogCapture capture;
        int updateCount = -1;
        resources.CheckResources(false, [&](int, int, int count, int64_t, int64_t) { updateCount = count; });
        resources.Update(0, 0);
        // The callback must still run, with nothing to update. Without it the count would stay at
        // -1 and a waiting caller would not go on.
        EXPECT_EQ(updateCount, 0);
    }
}
} // namespace

namespace
{
TEST(Crc32Test, KnownValue)
{
    // The usual check input for CRC-32, the nine digits as text without the terminating zero. It
    // fixes the polynomial, the bit order and the final inversion together.
    EXPECT_EQ(Platform::Crc32("123456789", 9), 0xCBF43926u);
}

TEST_F(ResourceComponentTest, VerifyComparesLengthAndHashOfDownloadedFiles)
{
    const std::string good = "abcdefghij";
    // The list stores the hash as a signed 32-bit number, so the same bits may be written as a
    // negative value.
    const int32_t hash = static_cast<int32_t>(Crc32(good.data(), good.size()));
    // Also creates the data folder itself, which the list file below needs.
    fs::create_directories(root / "data" / "Packs");
    std::ofstream(root / "data" / "Packs" / "good.dat", std::ios::binary) << good;
    // Also ten bytes long and different in the last one, so the length matches and the hash alone
    // can tell the files apart.
    std::ofstream(root / "data" / "Packs" / "tampered.dat", std::ios::binary) << "abcdefghiX";
    std::ofstream(root / "data" / ResourceComponent::LocalResourceListFileName)
        << R"({"Resources":[{"Name":"Packs/good.dat","Length":10,"HashCode":)" << hash
        << R"(},{"Name":"Packs/tampered.dat","Length":10,"HashCode":)" << hash << "}]}";
    struct Recorder
    {
        std::vector<std::string> failed;
        void OnFailure(EventSender, const EventArgsBase& e)
        {
            failed.push_back(static_cast<const ResourceVerifyFailureEventArgs&>(e).Name);
        }
    } recorder;
    events.Subscribe(ResourceVerifyFailureEventArgs::EventId, &recorder, &Recorder::OnFailure);
    std::optional<bool> result;
    resources.VerifyResources([&](bool ok) { result = ok; });
    // Stops at the first result. As no event update comes after it, the failure event must have
    // been dispatched before the result is reported.
    for (int frame = 0; frame < 3 && !result; ++frame)
    {
        events.Update(0, 0);
        resources.Update(0, 0);
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    // The good file must not be named; one bad file is enough to make the overall result false.
    EXPECT_EQ(recorder.failed, std::vector<std::string>{"Packs/tampered.dat"});
}
} // namespace

// Feeds ParseList numbers that an int cannot hold. One bad number rejects the whole list: no
// entries are returned and the version becomes -1, even where the version itself was a valid 3.
TEST(ResourceListTest, NumbersThatDoNotFitAnIntMakeTheListBrokenAndAnUnsignedHashKeepsItsBits)
{
    Testing::LogCapture capture;
    struct Case
    {
        const char* name;
        const char* text;
        int version;
        size_t entries;
    };
    // The first case is a valid list, to show that the others fail because of their numbers.
    // 4294967296 is 2 to the power of 32, which would turn into 0 if it were simply cut to 32
    // bits.
    const Case cases[] = {
        {.name = "a whole list",
         .text = R"({"InternalResourceVersion":3,"Resources":[{"Name":"a.dat","Length":10}]})",
         .version = 3,
         .entries = 1},
        {.name = "a length far past an int",
         .text = R"({"InternalResourceVersion":3,"Resources":[{"Name":"a.dat","Length":1e300}]})",
         .version = -1,
         .entries = 0},
        {.name = "a length of a fraction",
         .text = R"({"InternalResourceVersion":3,"Resources":[{"Name":"a.dat","Length":2.5}]})",
         .version = -1,
         .entries = 0},
        {.name = "a version past an int",
         .text = R"({"InternalResourceVersion":4294967296,"Resources":[]})",
         .version = -1,
         .entries = 0},
        {.name = "a negative length past an int",
         .text = R"({"InternalResourceVersion":3,"Resources":[{"Name":"a.dat","Length":-9999999999}]})",
         .version = -1,
         .entries = 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Neither 3 nor -1, so each case also proves that ParseList wrote the version.
        int version = 0;
        EXPECT_EQ(Platform::ResourceComponent::ParseList(c.text, "test", &version).size(), c.entries);
        EXPECT_EQ(version, c.version);
    }
    int version = 0;
    const auto entries = Platform::ResourceComponent::ParseList(
        R"({"InternalResourceVersion":1,"Resources":[{"Name":"a.dat","Length":1,"HashCode":4000000000}]})", "test",
        &version);
    ASSERT_EQ(entries.size(), 1u);
    // 4000000000 is above the signed limit of 2147483647 and is held as -294967296. Casting back
    // to unsigned gives the original number, so no bits were lost. Hashes are thus exempt from the
    // range rule applied to lengths and versions.
    EXPECT_EQ(static_cast<uint32_t>(entries[0].hashCode), 4000000000u);
}
