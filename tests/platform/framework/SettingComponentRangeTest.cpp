/*
 * Hand-written settings files with numbers at and beyond the edge of the float range are loaded
 * through SettingComponent. The parameterised suite puts one oversized number beside a good one,
 * expects Load to succeed without the oversized one, then saves and loads again to show that the
 * names left are stable. The last test stands on the other side of the edge: the largest finite
 * float must come through exactly.
 */
#include "platform/framework/SettingComponent.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{
using namespace Platform;
namespace fs = std::filesystem;

struct BeyondFloatCase
{
    const char* text; // the value as written in the file
    bool markedFloat; // named in "floats"
};

class SettingBeyondFloatTest : public ::testing::TestWithParam<BeyondFloatCase>
{
protected:
    void SetUp() override
    {
        folder = Testing::UniqueTempPath("orvik-settings-range-");
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / SettingComponent::DefaultFileName;
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder, file;
};

// Such a value used to load as an infinite float, save as null and vanish at the next load.
TEST_P(SettingBeyondFloatTest, IsSkippedWithAnErrorAndTheRestLoads)
{
    {
        // The inner scope closes the stream, so the text is on disk before Load opens the file.
        // For the third case it reads
        // {"version":1,"values":{"big":1e300,"kept":2.5},"floats":["big","kept"]}.
        std::ofstream out(file);
        out << R"({"version":1,"values":{"big":)" << GetParam().text << R"(,"kept":2.5},"floats":[)"
            << (GetParam().markedFloat ? R"("big",)" : "") << R"("kept"]})";
    }
    Testing::LogCapture capture;
    SettingComponent settings;
    settings.SetFilePath(file);
    ASSERT_TRUE(settings.Load());
    EXPECT_FALSE(settings.HasSetting("big"));
    EXPECT_FLOAT_EQ(settings.GetFloat("kept"), 2.5f);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Setting 'big' holds"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "which is out of the float range; it is skipped."));

    ASSERT_TRUE(settings.Save());
    SettingComponent again;
    again.SetFilePath(file);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetAllSettingNames(), settings.GetAllSettingNames());
}

// The largest float is about 3.4028e38, so -1e39 is only just out of range, on the negative side.
// The last value has no exponent: a number written as a plain integer has to meet the same check.
INSTANTIATE_TEST_SUITE_P(Values, SettingBeyondFloatTest,
                         ::testing::Values(BeyondFloatCase{.text = "1e300", .markedFloat = false},
                                           BeyondFloatCase{.text = "-1e39", .markedFloat = false},
                                           BeyondFloatCase{.text = "1e300", .markedFloat = true},
                                           BeyondFloatCase{.text = "100000000000000000000000000000000000000000",
                                                           .markedFloat = false}));

TEST(SettingFloatRangeTest, TheLargestFloatStillLoads)
{
    const fs::path folder = Testing::UniqueTempPath("orvik-settings-max-");
    fs::create_directories(folder);
    const fs::path file = folder / SettingComponent::DefaultFileName;
    {
        std::ofstream out(file);
        out << R"({"version":1,"values":{"max":3.4028234663852886e38},"floats":["max"]})";
    }
    SettingComponent settings;
    settings.SetFilePath(file);
    ASSERT_TRUE(settings.Load());
    // Compared exactly, not with a tolerance: a range check that refused its own upper bound would
    // give the default 0 here.
    EXPECT_EQ(settings.GetFloat("max"), std::numeric_limits<float>::max());
    fs::remove_all(folder);
}
} // namespace
