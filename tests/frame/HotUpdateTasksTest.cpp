/*
 * Runs the remote and local version checks against folders made for each test and checks what they
 * leave on disk and in the log. The fixture installs an environment that points both checks at a
 * persistent and a streaming folder below the fixture's data folder, and Run starts one processor
 * and pumps frames until it reports. The checks share state through files: the remote one settles
 * which version.json is in the persistent folder, and the local one records the app configuration
 * as AppConfig.json. Tests prepare those files first, then run the processors in that order.
 */
#include "frame/hotupdate/HotUpdateTasks.h"

#include "frame/util/LocalCacheUtility.h"
#include "support/frame/FrameworkFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
namespace fs = std::filesystem;

// Compared as whole text with the copy in the persistent folder, so the copy has to be verbatim
// and not a re-serialised form.
constexpr const char* kShipped = R"({"LatestGameVersion":"1.0.0","InternalResourceVersion":1})";

class HotUpdateTasksTest : public Testing::FrameworkFixture
{
protected:
    // The installed hook reads this member at each call, so a test can assign new text between two
    // runs without installing the environment again.
    std::string builtin = R"({"env":"pro","logLevel":1})";
    fs::path persist, streaming;

    void SetUp() override
    {
        FrameworkFixture::SetUp();
        persist = DataFolder() / "persist";
        streaming = DataFolder() / "streaming";
        fs::create_directories(persist);
        LocalCacheUtility::Save((streaming / "version.json").string(), kShipped);
        HotUpdateEnvironment env;
        env.persistentDataPath = persist;
        env.streamingAssetsPath = streaming;
        env.builtinAppConfigJson = [this] { return builtin; };
        HotUpdateEnvironment::Install(env);
    }
    void TearDown() override
    {
        // Replaces the environment whose hook captured this fixture, so nothing installed refers
        // to it after the test.
        HotUpdateEnvironment::Install({});
        FrameworkFixture::TearDown();
    }
    // Runs one processor to its end and returns its result. The callback is set before Init so
    // that a completion inside Init is seen too. It refers to locals of this call, so the
    // processor must not report after Run has returned.
    TaskResult Run(Processor& processor, std::string* message = nullptr)
    {
        // Starting from Fail means that a processor which never reports cannot pass for a success.
        TaskResult result = TaskResult::Fail;
        bool done = false;
        processor.SetOnComplete(
            [&](TaskResult r, const std::string& m)
            {
                result = r;
                done = true;
                if (message) *message = m;
            });
        processor.Init();
        // Stops at the first report or after 30 pumps, so a stuck processor fails the expectation
        // below instead of hanging the test.
        for (int i = 0; i < 30 && !done; ++i)
            Pump();
        EXPECT_TRUE(done);
        return result;
    }
};

TEST_F(HotUpdateTasksTest, FirstRunCopiesTheDescriptionAndRecordsTheAppConfiguration)
{
    CheckRemoteProcessor remote;
    EXPECT_EQ(Run(remote), TaskResult::Success);
    EXPECT_EQ(LocalCacheUtility::Load((persist / "version.json").string()), kShipped);
    EXPECT_FALSE(LocalCacheUtility::IsExist((persist / "AppConfig.json").string()));
    CheckLocalProcessor local;
    EXPECT_EQ(Run(local), TaskResult::Success);
    EXPECT_EQ(LocalCacheUtility::Load((persist / "AppConfig.json").string()), builtin);
    EXPECT_FALSE(Root().DataNode().GetBool("NeedUpdateResources"));
}

// The recorded AppConfig.json is compared with the built-in text. With logLevel 1 on both sides
// the existing version.json stays; once the built-in text says 2, the shipped description replaces
// it and the old record is removed.
TEST_F(HotUpdateTasksTest, AChangedAppConfigurationResetsTheCopiesAnUnchangedOneKeepsThem)
{
    LocalCacheUtility::Save((persist / "AppConfig.json").string(), builtin);
    // The text differs from the shipped one on purpose, so an overwrite would show.
    LocalCacheUtility::Save((persist / "version.json").string(), R"({"LatestGameVersion":"kept"})");
    CheckRemoteProcessor remote;
    EXPECT_EQ(Run(remote), TaskResult::Success);
    EXPECT_EQ(LocalCacheUtility::Load((persist / "version.json").string()), R"({"LatestGameVersion":"kept"})");

    builtin = R"({"env":"pro","logLevel":2})";
    CheckRemoteProcessor again;
    EXPECT_EQ(Run(again), TaskResult::Success);
    EXPECT_EQ(LocalCacheUtility::Load((persist / "version.json").string()), kShipped);
    EXPECT_FALSE(LocalCacheUtility::IsExist((persist / "AppConfig.json").string()));
}

TEST_F(HotUpdateTasksTest, NoDescriptionAnywhereFailsTheRemoteCheck)
{
    // The persistent folder holds no version.json at this point either, so removing the shipped
    // one leaves no source at all.
    fs::remove(streaming / "version.json");
    CheckRemoteProcessor remote;
    std::string message;
    EXPECT_EQ(Run(remote, &message), TaskResult::Fail);
    EXPECT_EQ(message, "Parse VersionInfo failure.");
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error, "Parse VersionInfo StreamingAssets failure."));
}

// Numbers that do not fit their field are refused with a named error, never converted.
TEST_F(HotUpdateTasksTest, VersionNumbersOutOfRangeAreRefused)
{
    struct Case
    {
        const char* json;
        bool ok;
        int value; // InternalGameVersion or VersionListHashCode, when ok
    };
    // Both sides of each limit are tried. Fractions are cut toward zero before they count, so
    // -2147483648.5 still fits as the smallest int. VersionListHashCode also takes the unsigned
    // 32-bit range and wraps it, 4294967295 becoming -1, while VersionListLength refuses that same
    // number. The smallest int is written as -2147483647 - 1 because 2147483648 by itself does not
    // fit an int.
    const Case cases[] = {
        {.json = R"({"InternalGameVersion":2147483647})", .ok = true, .value = 2147483647},
        {.json = R"({"InternalGameVersion":-2147483648})", .ok = true, .value = -2147483647 - 1},
        {.json = R"({"InternalGameVersion":7.9})", .ok = true, .value = 7},
        {.json = R"({"InternalGameVersion":-2147483648.5})", .ok = true, .value = -2147483647 - 1},
        {.json = R"({"InternalGameVersion":2147483648})", .ok = false, .value = 0},
        {.json = R"({"InternalGameVersion":-2147483649})", .ok = false, .value = 0},
        {.json = R"({"InternalGameVersion":1e20})", .ok = false, .value = 0},
        {.json = R"({"InternalGameVersion":-1e300})", .ok = false, .value = 0},
        {.json = R"({"InternalGameVersion":18446744073709551615})", .ok = false, .value = 0},
        {.json = R"({"VersionListHashCode":4294967295})", .ok = true, .value = -1},
        {.json = R"({"VersionListHashCode":4294967296})", .ok = false, .value = 0},
        {.json = R"({"VersionListLength":4294967295})", .ok = false, .value = 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        // Without this, an error from an earlier case would break the zero count or satisfy the
        // search below.
        Logs().Clear();
        const auto info = VersionInfo::Parse(c.json);
        // Must be an ASSERT: the lines below dereference info when the case is accepted.
        ASSERT_EQ(info.has_value(), c.ok);
        if (c.ok)
        {
            // Each accepted text sets just one of the two fields and the other stays 0, so the sum
            // is the value under test, such as 0 + -1 for the hash case.
            EXPECT_EQ(info->InternalGameVersion + info->VersionListHashCode, c.value);
            EXPECT_EQ(Logs().Count(Platform::LogLevel::Error), 0);
        }
        else
            EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error, "' is out of range: "));
    }
}

// A copy in the data folder with a number out of range gives way to the shipped description.
TEST_F(HotUpdateTasksTest, AnOutOfRangeCopyFallsBackToTheShippedDescription)
{
    // Matches the built-in text, so a changed configuration is not what discards the copy; its
    // number is.
    LocalCacheUtility::Save((persist / "AppConfig.json").string(), builtin);
    LocalCacheUtility::Save((persist / "version.json").string(), R"({"InternalGameVersion":1e20})");
    CheckRemoteProcessor remote;
    EXPECT_EQ(Run(remote), TaskResult::Success);
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error, "'InternalGameVersion' is out of range: 1e+20"));
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Error, "Parse VersionInfo PersistentDataPath failure."));
    // This is what a plain cast of 1e20 to int commonly yields, so its absence from the log shows
    // that no converted value was reported.
    EXPECT_FALSE(Logs().Contains("-2147483648"));
}
} // namespace
} // namespace Orvik
