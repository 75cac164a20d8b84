/*
 * SettingComponent is run against a real file in a folder of its own: values are set, saved, and
 * read back by a second component, so that what is checked came from disk. The tests also cover
 * lookups of the wrong type or range, a broken file, text that is not UTF-8, and when a save
 * really writes. For that last point the file's inode is the witness, as a written file replaces
 * the old one. Save writes at once until the first Update; from then on it waits for the next
 * Update or Shutdown.
 */
#include "platform/framework/SettingComponent.h"

#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

namespace
{
using namespace Platform;
namespace fs = std::filesystem;

class SettingComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path is emptied before it is created, so no file left there can be loaded by a test
        // that expects none.
        folder = Testing::UniqueTempPath("orvik-settings-");
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / SettingComponent::DefaultFileName;
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder, file;
};

// The int64 value is far beyond 32 bits, so a path that narrowed it to int would show. The first
// name is EnergyRequestTime although it was set third: the names do not come in the order of
// setting, and capital E sorts before S, T and lower-case r.
TEST_F(SettingComponentTest, ValuesRoundTripThroughSaveAndLoad)
{
    SettingComponent settings;
    settings.SetFilePath(file);
    settings.SetBool("Setting.MusicMuted", true);
    settings.SetInt("regionVersion", 3);
    settings.SetInt64("EnergyRequestTime", 1'700'000'000'123LL);
    settings.SetFloat("Setting.MusicVolume", 1.0f);
    settings.SetString("Setting.Language", "English");
    settings.SetObject("TaskPoint", nlohmann::json::array({1, 2, 3}));
    ASSERT_TRUE(settings.Save());

    SettingComponent loaded;
    loaded.SetFilePath(file);
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.Count(), 6);
    EXPECT_TRUE(loaded.GetBool("Setting.MusicMuted"));
    EXPECT_EQ(loaded.GetInt("regionVersion"), 3);
    EXPECT_EQ(loaded.GetInt64("EnergyRequestTime"), 1'700'000'000'123LL);
    EXPECT_FLOAT_EQ(loaded.GetFloat("Setting.MusicVolume"), 1.0f);
    EXPECT_EQ(loaded.GetString("Setting.Language"), "English");
    EXPECT_EQ(loaded.GetObject("TaskPoint"), nlohmann::json::array({1, 2, 3}));
    EXPECT_EQ(loaded.GetAllSettingNames().front(), "EnergyRequestTime");
}

TEST_F(SettingComponentTest, SettersDoNotSaveAndDefaultsApply)
{
    SettingComponent settings;
    settings.SetFilePath(file);
    settings.SetInt("a", 1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(settings.GetInt("missing"), 0);
    EXPECT_EQ(settings.GetInt("missing", 7), 7);
    EXPECT_EQ(settings.GetString("a", "x"), "x"); // an int is not text
    // Unlike the text lookup above, asking for a float converts a stored int: 1 becomes 1.0.
    EXPECT_FLOAT_EQ(settings.GetFloat("a"), 1.0f);
    settings.RemoveAllSettings();
    EXPECT_EQ(settings.Count(), 0);
}

TEST_F(SettingComponentTest, BrokenFileStartsEmptyAndKeepsABadCopy)
{
    {
        std::ofstream out(file);
        out << "{ not json";
    }
    Testing::LogCapture capture;
    SettingComponent settings;
    settings.SetFilePath(file);
    EXPECT_FALSE(settings.Load());
    EXPECT_EQ(settings.Count(), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(fs::exists(file));
    // The += on a path appends to the file name itself, whereas / would look for ".bad" as an
    // entry below the file.
    fs::path bad = file;
    bad += ".bad";
    ASSERT_TRUE(fs::exists(bad));
    std::ifstream in(bad);
    // The parentheses around the first iterator matter: without them the line would declare a
    // function.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{ not json");
}

TEST_F(SettingComponentTest, SaveLeavesNoTemporaryFile)
{
    SettingComponent settings;
    settings.SetFilePath(file);
    settings.SetInt("a", 1);
    ASSERT_TRUE(settings.Save());
    fs::path temp = file;
    temp += ".tmp";
    EXPECT_FALSE(fs::exists(temp));
    // Listing the whole folder also catches a leftover under some other name than ".tmp".
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<fs::path>{SettingComponent::DefaultFileName});
}

// A float read as an integer must fit after truncation; otherwise it is an error and the default.
TEST_F(SettingComponentTest, NumbersOutOfRangeGiveTheDefaultWithAnError)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        float value;
        bool asInt64;
        int64_t expected; // -1 (the default) when out of range
    };
    // The edges sit on powers of two that a float holds exactly. -2^63 is the smallest int64 and
    // must pass, while 2^63 is one more than the largest and must fail; comparing with the largest
    // int64 turned into a float would let it through, as that rounds up to 2^63. 3e9 fits an int64
    // but not an int. Values in range lose their fraction towards zero: -3.9 gives -3 and -7.5
    // gives -7.
    const Case cases[] = {
        {.value = 1e19f, .asInt64 = true, .expected = -1},
        {.value = -1e19f, .asInt64 = true, .expected = -1},
        {.value = 9.2e18f, .asInt64 = true, .expected = static_cast<int64_t>(9.2e18f)},
        {.value = -9223372036854775808.0f, .asInt64 = true, .expected = std::numeric_limits<int64_t>::min()},
        {.value = 9223372036854775808.0f, .asInt64 = true, .expected = -1},
        {.value = inf, .asInt64 = true, .expected = -1},
        {.value = -inf, .asInt64 = true, .expected = -1},
        {.value = std::numeric_limits<float>::quiet_NaN(), .asInt64 = true, .expected = -1},
        {.value = -3.9f, .asInt64 = true, .expected = -3},
        {.value = 3e9f, .asInt64 = false, .expected = -1},
        {.value = -2147483648.0f, .asInt64 = false, .expected = std::numeric_limits<int32_t>::min()},
        {.value = 2147483648.0f, .asInt64 = false, .expected = -1},
        {.value = -7.5f, .asInt64 = false, .expected = -7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.value) + (c.asInt64 ? " as int64" : " as int"));
        // A new capture for each case, so an error logged by the case before cannot satisfy this
        // one.
        Testing::LogCapture capture;
        SettingComponent settings;
        settings.SetFloat("f", c.value);
        const int64_t got = c.asInt64 ? settings.GetInt64("f", -1) : settings.GetInt("f", -1);
        EXPECT_EQ(got, c.expected);
        // The expected value -1 doubles as the mark for "out of range", so a new case must not
        // truncate to -1 legitimately, as -1.5 would.
        EXPECT_EQ(capture.Contains(LogLevel::Error, "Setting 'f' holds"), c.expected == -1);
    }
    Testing::LogCapture capture;
    SettingComponent settings;
    settings.SetInt64("big", 5'000'000'000LL);
    EXPECT_EQ(settings.GetInt("big", 4), 4);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "which is out of the int range"));
    // The failed narrow read leaves the stored value untouched: 5,000,000,000 is still there for a
    // read of the right width.
    EXPECT_EQ(settings.GetInt64("big"), 5'000'000'000LL);
}

} // namespace

namespace
{
// The byte 0xFF occurs nowhere in valid UTF-8, and nlohmann's dump throws on such text by default,
// which would cost every other setting its save. The test asks that both names survive with a
// single warning; it does not fix what the bad text turns into.
TEST_F(SettingComponentTest, TextThatIsNotUtf8StillSaves)
{
    Testing::LogCapture capture;
    SettingComponent settings;
    settings.SetFilePath(file);
    // The literal is split because a hex escape takes every hex digit that follows: "\xffb" would
    // be read as one escape, not as 0xFF and then b.
    settings.SetString("bad", std::string("a\xff"
                                          "b"));
    settings.SetInt("kept", 5);
    ASSERT_TRUE(settings.Save());
    SettingComponent loaded;
    loaded.SetFilePath(file);
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.GetInt("kept"), 5);
    EXPECT_TRUE(loaded.HasSetting("bad"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}
} // namespace

namespace
{
// Returns 0 when the file cannot be examined, so a caller has to rule out 0 before it takes two
// equal results as "the same file".
ino_t Inode(const fs::path& p)
{
    // The word struct is needed, as the function stat hides the type of the same name.
    struct stat st
    {
    };
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Reads through a component of its own, so the result is what the disk holds and not what the
// component under test remembers. A missing name gives -1.
int ReadInt(const fs::path& file, const std::string& name)
{
    SettingComponent read;
    read.SetFilePath(file);
    EXPECT_TRUE(read.Load());
    return read.GetInt(name, -1);
}
} // namespace

// The second component has written nothing itself; it knows what the file holds from its Load.
// That is why its first Save can be skipped and the inode stays the same.
TEST_F(SettingComponentTest, ASaveOfWhatTheFileHoldsWritesNothing)
{
    {
        SettingComponent settings;
        settings.SetFilePath(file);
        settings.SetInt("regionVersion", 3);
        ASSERT_TRUE(settings.Save());
    }
    const ino_t written = Inode(file);
    ASSERT_NE(written, 0u);
    SettingComponent settings;
    settings.SetFilePath(file);
    ASSERT_TRUE(settings.Load());
    ASSERT_TRUE(settings.Save()); // the start of a run: nothing changed
    EXPECT_EQ(Inode(file), written);
    settings.SetInt("regionVersion", 4);
    ASSERT_TRUE(settings.Save());
    EXPECT_NE(Inode(file), written); // a change is written (a new file renamed over the old)
    EXPECT_EQ(ReadInt(file, "regionVersion"), 4);
    // No setter runs between the removal and the Save, so an unchanged set of values is not reason
    // enough to skip: the file must also still exist.
    fs::remove(file);
    ASSERT_TRUE(settings.Save()); // a file gone is written again
    EXPECT_EQ(ReadInt(file, "regionVersion"), 4);
}

TEST_F(SettingComponentTest, OnceFramesRunTheSavesOfAFrameMakeOneWriteAtItsEnd)
{
    SettingComponent settings;
    settings.SetFilePath(file);
    settings.SetInt("n", 1);
    ASSERT_TRUE(settings.Save()); // before the first frame: at once
    EXPECT_EQ(ReadInt(file, "n"), 1);
    // This first Update marks the start of the frames; from here Save only notes that a write is
    // due.
    settings.Update(0.016f, 0.016f);
    const ino_t before = Inode(file);
    // Each Save reports success although nothing has reached the disk: the file still says 1 until
    // the Update below, which writes the last value, 5, in one go.
    for (int n = 2; n <= 5; ++n)
    {
        settings.SetInt("n", n);
        ASSERT_TRUE(settings.Save());
    }
    EXPECT_EQ(Inode(file), before); // not yet written
    EXPECT_EQ(ReadInt(file, "n"), 1);
    settings.Update(0.016f, 0.016f);
    EXPECT_EQ(ReadInt(file, "n"), 5);
    const ino_t once = Inode(file);
    settings.Update(0.016f, 0.016f); // a frame without saves writes nothing
    EXPECT_EQ(Inode(file), once);
    settings.SetInt("n", 6);
    ASSERT_TRUE(settings.Save());
    // No Update follows the last Save, so without the write in Shutdown the 6 would be lost.
    settings.Shutdown(); // what is left is written on the way out
    EXPECT_EQ(ReadInt(file, "n"), 6);
}
