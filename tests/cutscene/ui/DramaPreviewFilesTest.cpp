// The developer preview's folder: only in developer mode, created when missing, plain safe
// names only, ".meta" never listed, links and oversized files refused.

#include "cutscene/ui/DramaPreviewFiles.h"

#include "platform/engine/Folders.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace Testing
{
namespace
{
namespace fs = std::filesystem;

// Runs the preview's file access against real files in a temporary folder that is new for each
// test and removed afterwards. Tests lay out files with Write, build a DramaPreviewFiles on that
// root, then compare what List names with what Read returns. The files hold only filler bytes, so
// their sizes tell which copy was read.
class DramaPreviewFilesTest : public ::testing::Test
{
protected:
    void SetUp() override { root = UniqueTempPath("drama_preview"); }
    void TearDown() override
    {
        // The error_code form keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void Write(const fs::path& p, size_t bytes)
    {
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // a test reads them.
        std::ofstream(p, std::ios::binary) << std::string(bytes, 'x');
    }
    fs::path root;
};

TEST_F(DramaPreviewFilesTest, OffOutsideDeveloperModeAndCreatesTheFolderInIt)
{
    Orvik::DramaPreviewFiles off(root, false);
    EXPECT_TRUE(off.List().empty());
    // Checked before the Write below, which creates this very folder.
    EXPECT_FALSE(fs::exists(root / "DramaData"));
    Write(root / "DramaData" / "a.bytes", 3);
    EXPECT_FALSE(off.Read("a.bytes").has_value());

    Orvik::DramaPreviewFiles on(root / "fresh", true);
    EXPECT_TRUE(on.List().empty());
    EXPECT_TRUE(fs::is_directory(root / "fresh" / "DramaData"));
}

// The game's own stories are listed after the developer's files, so a fresh folder lists
// something; a developer's file of the same name is the one read.
TEST_F(DramaPreviewFilesTest, TheShippedStoriesAreListedAndADevelopersCopyComesFirst)
{
    const fs::path shipped = root / "content" / "Assets" / "GameMain" / "DramaData";
    Write(shipped / "Story_101.bytes", 4);
    Write(shipped / "Story_102.bytes", 5);
    Write(root / "data" / "DramaData" / "Story_102.bytes", 7);
    Write(root / "data" / "DramaData" / "Mine.bytes", 2);
    Orvik::DramaPreviewFiles files(root / "data", true, Orvik::DramaPreviewFiles::ShippedFolders({root / "content"}));
    // The developer's names come first in sorted order, then the shipped ones. Story_102 is in
    // both folders but is listed once, in the developer's part.
    EXPECT_EQ(files.List(), (std::vector<std::string>{"Mine.bytes", "Story_102.bytes", "Story_101.bytes"}));
    EXPECT_EQ(files.Read("Story_101.bytes").value_or("").size(), 4u);
    EXPECT_EQ(files.Read("Story_102.bytes").value_or("").size(), 7u) << "the developer's copy";
    Orvik::DramaPreviewFiles off(root / "data", false, Orvik::DramaPreviewFiles::ShippedFolders({root / "content"}));
    EXPECT_TRUE(off.List().empty());
}

TEST_F(DramaPreviewFilesTest, AFreshFolderListsTheGamesStories)
{
    // Nothing was written under "fresh", so a name found here must come from the game's real
    // content folders.
    Orvik::DramaPreviewFiles files(root / "fresh", true,
                                   Orvik::DramaPreviewFiles::ShippedFolders(Platform::Folders::DefaultContentRoots()));
    const std::vector<std::string> names = files.List();
    EXPECT_NE(std::find(names.begin(), names.end(), "Story_101.bytes"), names.end()) << names.size();
}

TEST_F(DramaPreviewFilesTest, ListsPlainSafeFilesOnly)
{
    const fs::path folder = root / "DramaData";
    Write(folder / "Story_102.bytes", 10);
    Write(folder / "Story_101.bytes", 10);
    Write(folder / "Story_101.bytes.meta", 10);
    Write(folder / "sub" / "inner.bytes", 10);
    Write(root / "outside.bytes", 10);
    // The link's target is an ordinary readable file, so it is left out of the list for being a
    // link and not for being broken.
    fs::create_symlink(root / "outside.bytes", folder / "link.bytes");
    Orvik::DramaPreviewFiles files(root, true);
    EXPECT_EQ(files.List(), (std::vector<std::string>{"Story_101.bytes", "Story_102.bytes"}));
    ASSERT_TRUE(files.Read("Story_101.bytes").has_value());
    EXPECT_EQ(files.Read("Story_101.bytes")->size(), 10u);
}

TEST_F(DramaPreviewFilesTest, RefusesNamesLinksAndOversizedFiles)
{
    const fs::path folder = root / "DramaData";
    // One byte over the limit, the smallest size that must be refused.
    Write(folder / "big.bytes", static_cast<size_t>(Orvik::DramaPreviewFiles::MaxFileBytes) + 1);
    Write(root / "secret.bytes", 4);
    fs::create_symlink(root / "secret.bytes", folder / "link.bytes");
    Orvik::DramaPreviewFiles files(root, true);
    // The file behind "../secret.bytes" and "link.bytes" exists, so those two refusals come from
    // the name and the link, not from a missing file.
    const char* refused[] = {"big.bytes", "link.bytes", "../secret.bytes", "/etc/passwd",
                             "sub/x",     "",           "missing.bytes",   "a.meta"};
    for (const char* name : refused)
    {
        SCOPED_TRACE(name);
        // A new capture for each name, so an error logged for an earlier name cannot satisfy the
        // count of this one.
        LogCapture logs;
        EXPECT_FALSE(files.Read(name).has_value());
        EXPECT_GT(logs.Count(Platform::LogLevel::Error), 0);
    }
}
} // namespace
} // namespace Testing
