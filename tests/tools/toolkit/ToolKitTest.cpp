/*
 * Exercises the command-line parser and the file helpers that command-line tools share. The option
 * tests go through one helper that declares a small option set and feeds it a word list, so they
 * differ only in the words given and in whether a list for plain words is offered. The file test
 * works in a scratch folder of its own, and its steps build on each other: each write is judged
 * against what the previous one left.
 */
#include "ToolKit.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

struct Call
{
    std::vector<std::string> words;
    bool parsed;
};

// Returns what Options::Parse says and fills the caller's variables through the references
// declared here. Without rest no list for plain words is declared, so a loose word makes the parse
// fail.
bool Parse(const std::vector<std::string>& words, std::string& in, fs::path& out, bool& check,
           std::vector<std::string>* rest = nullptr)
{
    std::vector<std::string> storage = {"tool"};
    storage.insert(storage.end(), words.begin(), words.end());
    // The pointers go into the strings of storage, so they are taken only once storage is
    // complete; growing it later could move the strings.
    std::vector<char*> argv;
    for (std::string& w : storage)
        argv.push_back(w.data());
    ToolKit::Options options("tool --in FILE [--out DIR] [--check]");
    options.Value("--in", in, true).Value("--out", out).Flag("--check", check);
    if (rest != nullptr) options.Words(*rest);
    return options.Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(ToolKitTest, OptionsTakeWhatIsDeclaredAndRefuseTheRest)
{
    const Call calls[] = {
        {{"--in", "a.json"}, true},
        {{"--in", "a.json", "--out", "dir", "--check"}, true},
        {{"--check", "--in", "a.json"}, true},
        {{}, false},                            // --in is needed
        {{"--in"}, false},                      // without its value
        {{"--in", ""}, false},                  // an empty value is none
        {{"--in", "a.json", "--stray"}, false}, // an unknown option
        {{"--in", "a.json", "loose"}, false},   // a plain word nobody takes
    };
    for (const Call& c : calls)
    {
        std::string in;
        fs::path out;
        bool check = false;
        EXPECT_EQ(Parse(c.words, in, out, check), c.parsed) << testing::PrintToString(c.words);
    }
    std::string in;
    fs::path out;
    bool check = false;
    ASSERT_TRUE(Parse({"--out", "dir", "--in", "a.json", "--check"}, in, out, check));
    EXPECT_EQ(in, "a.json");
    EXPECT_EQ(out, fs::path("dir"));
    EXPECT_TRUE(check);
}

TEST(ToolKitTest, PlainWordsGoToTheirListInOrder)
{
    std::string in;
    fs::path out;
    bool check = false;
    std::vector<std::string> rest;
    ASSERT_TRUE(Parse({"one", "--in", "a.json", "two"}, in, out, check, &rest));
    EXPECT_EQ(rest, (std::vector<std::string>{"one", "two"}));
    // Declaring a list for plain words does not let an unknown option through as a word.
    EXPECT_FALSE(Parse({"--in", "a.json", "--nope"}, in, out, check, &rest));
}

TEST(ToolKitTest, WritesMakeTheFolderAndLeaveAnUnchangedFileAlone)
{
    const char* tmp = std::getenv("TMPDIR");
    const fs::path dir = fs::path(tmp != nullptr ? tmp : ".") / "toolkit_test";
    // Leftovers of a broken-off run would hide whether the first write makes the folders itself.
    fs::remove_all(dir);
    const fs::path file = dir / "deep" / "out.txt";
    ASSERT_TRUE(ToolKit::WriteIfChanged(file, "first"));
    std::string text;
    ASSERT_TRUE(ToolKit::ReadText(file, text));
    EXPECT_EQ(text, "first");
    const auto stamp = fs::last_write_time(file);
    // Setting the time back an hour makes a rewrite show even where file times are coarse or the
    // test runs within one tick.
    fs::last_write_time(file, stamp - std::chrono::hours(1));
    ASSERT_TRUE(ToolKit::WriteIfChanged(file, "first"));
    EXPECT_EQ(fs::last_write_time(file), stamp - std::chrono::hours(1)); // not written again
    ASSERT_TRUE(ToolKit::WriteIfChanged(file, "second"));
    ASSERT_TRUE(ToolKit::ReadText(file, text));
    EXPECT_EQ(text, "second");
    // No temporary neighbour of the target may stay behind after the writes.
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    EXPECT_FALSE(ToolKit::ReadText(dir / "missing", text));
    // A folder where the file should go: the write fails and says so.
    fs::create_directories(dir / "taken");
    EXPECT_FALSE(ToolKit::WriteAtomically(dir / "taken", "x", "toolkit_test"));
    fs::remove_all(dir);
}
} // namespace
