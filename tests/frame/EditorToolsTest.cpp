/*
 * Checks the developer helper of ProcedurePreload that lists data tables from a folder and keeps
 * the result in an index file. The first call scans the folder and writes the index, and later
 * calls answer from that file. It works in developer runs alone and stays inside the data folder.
 */
#include "frame/procedure/PreloadProcedure.h"
#include "platform/framework/BaseComponent.h"
#include "support/frame/FrameworkFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Orvik
{
namespace
{
class EditorToolsTest : public Testing::FrameworkFixture
{
};

TEST_F(EditorToolsTest, TableNamesAreListedWrittenAndThenReadBack)
{
    Root().Base().SetDeveloper(true);
    const auto tables = DataFolder() / "Tables";
    std::filesystem::create_directories(tables);
    // Created out of order and with a foreign extension: the result is sorted, drops ".txt" and
    // leaves readme.md out.
    for (const char* n : {"Sound.txt", "Item.txt", "readme.md"})
        std::ofstream(tables / n) << "x";
    const auto names = ProcedurePreload::EditorDataTableNames(DataFolder(), "Tables");
    EXPECT_EQ(names, (std::vector<std::string>{"Item", "Sound"}));
    std::ifstream in(DataFolder() / ProcedurePreload::DataTablesIndex);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Item\nSound\n");
    // Once the index exists its lines answer, whatever the folder holds.
    std::ofstream(tables / "Zed.txt") << "x";
    EXPECT_EQ(ProcedurePreload::EditorDataTableNames(DataFolder(), "Tables"), names);
}

TEST_F(EditorToolsTest, DeveloperToolsRefuseOutsideDeveloperRunsAndOutsidePaths)
{
    Root().Base().SetDeveloper(false);
    // The folder does not exist here, so the logged warning is what shows that the developer check
    // caused the empty list.
    EXPECT_TRUE(ProcedurePreload::EditorDataTableNames(DataFolder(), "Tables").empty());
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Warning, "developer tool"));
    Root().Base().SetDeveloper(true);
    // A path that climbs out of the data folder also gives an empty list, but logs an error
    // instead of a warning.
    EXPECT_TRUE(ProcedurePreload::EditorDataTableNames(DataFolder(), "../elsewhere").empty());
    EXPECT_EQ(Logs().Count(Platform::LogLevel::Error), 1);
}
} // namespace
} // namespace Orvik
