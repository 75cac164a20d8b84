/*
 * Checks the tab-separated text form of the tables, from splitting lines and cells to parsing
 * whole rows and tables. Text is cut into lines, comment lines are dropped, each remaining line is
 * split at tabs, and the row class parses its cells by position. The first cell of a row is not
 * data, which is why the sample rows begin with a tab. Errors pass upwards and gain detail: the
 * row names the column, and the table adds its own name and the line. The last test carries a row
 * from text to binary and back.
 */
#include "platform/framework/DataTableText.h"

#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/rows/DREntity.h"
#include "config/datatable/rows/DRGoods.h"
#include "config/datatable/rows/DRNamestyle.h"
#include "config/datatable/rows/DRRoleaction.h"
#include "config/datatable/rows/DRRoomunlock.h"
#include "config/datatable/rows/DRTask.h"
#include "config/datatable/rows/DRUIForm.h"
#include "platform/framework/DataTable.h"
#include "platform/framework/DataTableRegistry.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Orvik;

TEST(DataTableTextTest, LinesCommentsAndBreaks)
{
    std::vector<std::string> seen;
    // Carriage return and line feed each end a line, in any mixture, and empty lines are dropped.
    // Only "#head" counts as a comment because its '#' is the very first character.
    Platform::ForEachDataTableLine("#head\r\n\ta\r\n\n\r\tb\r \t#c\n",
                                   [&](int, std::string_view line)
                                   {
                                       seen.emplace_back(line);
                                       return true;
                                   });
    // A line beginning with a blank and then '#' is a row.
    EXPECT_EQ(seen, (std::vector<std::string>{"\ta", "\tb", " \t#c"}));
}

TEST(DataTableTextTest, QuotesAreTrimmedEvenDoubled)
{
    // Four tabs make five cells, so the tab at the end adds an empty last one. All quotes around a
    // cell are stripped, not just one pair: ""7"" becomes 7.
    auto cols = Platform::SplitDataRowColumns("x\t\"\"7\"\"\t\"a\"\t\t");
    ASSERT_EQ(cols.size(), 5u);
    EXPECT_EQ(cols[1], "7");
    EXPECT_EQ(cols[2], "a");
    EXPECT_EQ(cols[3], "");
}

TEST(DataTableTextTest, CellParsers)
{
    int32_t i = 0;
    float f = 0;
    bool b = false;
    EXPECT_TRUE(Platform::ParseInt32Cell(" -12 ", i));
    EXPECT_EQ(i, -12);
    EXPECT_TRUE(Platform::ParseInt32Cell("+3", i));
    EXPECT_FALSE(Platform::ParseInt32Cell("3x", i));
    EXPECT_FALSE(Platform::ParseInt32Cell("", i));
    // Too large for 32 bits, and refused rather than clamped or wrapped.
    EXPECT_FALSE(Platform::ParseInt32Cell("99999999999", i));
    EXPECT_TRUE(Platform::ParseFloatCell("1.5", f));
    EXPECT_FLOAT_EQ(f, 1.5f);
    // Common C and C++ number parsers accept "nan", so the cell parser has to refuse it itself.
    EXPECT_FALSE(Platform::ParseFloatCell("nan", f));
    EXPECT_TRUE(Platform::ParseBoolCell("TRUE", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(Platform::ParseBoolCell("false", b));
    EXPECT_FALSE(b);
    // Text cells take only the words true and false, in any case. The binary form differs: there
    // any non-zero byte is true.
    EXPECT_FALSE(Platform::ParseBoolCell("1", b));
}

TEST(DataTableTextTest, NumberCellsTakeOneOptionalSign)
{
    struct Case
    {
        const char* text;
        bool parses;
        // Used only when parses is true. The 0 in the refused cases is a filler.
        double value;
    };
    const Case cases[] = {
        {"5", true, 5},      {"+5", true, 5},     {"-5", true, -5},    {" +7 ", true, 7},    {"+-5", false, 0},
        {"-+5", false, 0},   {"++5", false, 0},   {"--5", false, 0},   {"+", false, 0},      {"-", false, 0},
        {"+ 5", false, 0},   {"1.5", true, 1.5},  {"+1.5", true, 1.5}, {"-1.5", true, -1.5}, {"+-1.5", false, 0},
        {"-+1.5", false, 0}, {"++1.5", false, 0}, {"+.5", true, 0.5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // 42 occurs in none of the cases, so finding it afterwards proves that a refused cell did
        // not write to the output.
        float f = 42;
        // Cells with a decimal point are tried as floats only, while whole numbers must give the
        // same verdict from both parsers.
        const bool isInteger = std::string_view(c.text).find('.') == std::string_view::npos;
        EXPECT_EQ(Platform::ParseFloatCell(c.text, f), c.parses);
        EXPECT_FLOAT_EQ(f, c.parses ? static_cast<float>(c.value) : 42.0f) << "a refused cell leaves the value";
        if (!isInteger) continue;
        int32_t i = 42;
        EXPECT_EQ(Platform::ParseInt32Cell(c.text, i), c.parses);
        EXPECT_EQ(i, c.parses ? static_cast<int32_t>(c.value) : 42);
    }
}

TEST(DataTableTextTest, SkippedTextColumnsAreIgnored)
{
    DRTask task;
    // ANYTHING stands in a column that the class passes over. The icon behind it still has to land
    // in Icon, which shows that a skipped column is counted. The empty sixth value is the list of
    // preceding tasks, and it leaves that list unset.
    ASSERT_TRUE(task.ParseDataRow("\t101\t1\t1\t0\t3\t\t1002,5\tTask.Name.101\tANYTHING\ttask_101\t1\t0\t-1", nullptr))
        << task.ParseError();
    EXPECT_EQ(task.Icon(), "task_101");
    EXPECT_EQ(task.ConditionId(), -1);
    EXPECT_FALSE(task.PreposeTaskList().has_value());

    DREntity entity;
    ASSERT_TRUE(entity.ParseDataRow("\t1\tjunk\tasset", nullptr));
    EXPECT_EQ(entity.AssetName(), "asset");

    DRUIForm form;
    // The word "comment" fills a skipped column, and the two flags show that upper and lower case
    // are both accepted.
    ASSERT_TRUE(form.ParseDataRow("\t1\tcomment\tDialogForm\tDefault\tfalse\tTRUE", nullptr));
    EXPECT_EQ(form.AssetName(), "DialogForm");
    EXPECT_FALSE(form.AllowMultiInstance());
    EXPECT_TRUE(form.PauseCoveredUIForm());

    DRGoods goods;
    // Four empty cells and one skipped cell stand before the final 2, so a miscount by one column
    // would give a different Type or fail the row.
    ASSERT_TRUE(goods.ParseDataRow("\t11022\t1\t3008,1|3001,2\t1200\t0\t0\t0\t\t\t\t\tskip\t2", nullptr));
    EXPECT_EQ(goods.Type(), 2);
}

TEST(DataTableTextTest, ExtraColumnsLoadFewerFailWithTheColumnName)
{
    DRRoomunlock row;
    // Cells beyond the last known column are ignored, so a table may gain columns before the class
    // knows them.
    EXPECT_TRUE(row.ParseDataRow("\t1\tTrue\t0\textra\tmore", nullptr));
    DRRoomunlock shortRow;
    EXPECT_FALSE(shortRow.ParseDataRow("\t1\tTrue", nullptr));
    EXPECT_NE(shortRow.ParseError().find("UnlockTaskId"), std::string::npos);
    DRRoomunlock badBool;
    EXPECT_FALSE(badBool.ParseDataRow("\t1\tyes\t0", nullptr));
    EXPECT_NE(badBool.ParseError().find("DefaultUnlock"), std::string::npos);
}

TEST(DataTableTextTest, TableErrorNamesTableRowAndColumn)
{
    RegisterDataRowClasses();
    Platform::DataTableBase table(DRRoomunlock::TypeName, "",
                                  Platform::DataTableRegistry::Find(DRRoomunlock::TypeName));
    std::string error;
    // The row number is the line in the text, with the comment line counted: "#h" is 1, the good
    // row 2 and the bad one 3. The good row is thrown away too, so the count stays 0.
    EXPECT_FALSE(table.ParseText("#h\n\t1\tTrue\t0\n\t2\tTrue\tabc\n", nullptr, error));
    EXPECT_NE(error.find("'Roomunlock' row 3"), std::string::npos) << error;
    EXPECT_NE(error.find("UnlockTaskId"), std::string::npos) << error;
    EXPECT_EQ(table.Count(), 0);
}

TEST(DataTableTextTest, NumberedGroups)
{
    DRRoleaction action;
    // The last six cells form the numbered group, from "wave" to "-30|30". GetActionParam takes
    // the number in the column name, 1 to 6, while GetActionParamAt takes an index, 0 to 5, so 6
    // and 5 reach the same cell.
    ASSERT_TRUE(action.ParseDataRow("\t1\t3\t1\twave\t2\tfalse\tHi\t2.5\t-30|30", nullptr));
    EXPECT_EQ(action.ActionParamCount(), 6);
    EXPECT_EQ(action.GetActionParam(6), "-30|30");
    EXPECT_EQ(action.GetActionParamAt(5), "-30|30");
    Testing::LogCapture log;
    // A wrong number gives an empty string and a log line, not an exception.
    EXPECT_EQ(action.GetActionParam(0), "");
    EXPECT_TRUE(log.Contains("GetActionParam with invalid id '0'."));
    EXPECT_EQ(action.GetActionParamAt(6), "");
    EXPECT_TRUE(log.Contains("GetActionParamAt with invalid index '6'."));

    // This group has a single column, and its number is 2. Number 2 is therefore index 0, and
    // number 1 is refused although it is smaller than a valid one.
    DRNamestyle style;
    ASSERT_TRUE(style.ParseDataRow("\t2\t6001\t2\t#FFD24A\t#7A3E00\t\t", nullptr));
    EXPECT_EQ(style.ColorStrCount(), 1);
    EXPECT_EQ(style.GetColorStr(2), "#7A3E00");
    EXPECT_EQ(style.GetColorStrAt(0), "#7A3E00");
    style.GetColorStr(1);
    EXPECT_TRUE(log.Contains("GetColorStr with invalid id '1'."));
    style.GetColorStrAt(1);
    EXPECT_TRUE(log.Contains("GetColorStrAt with invalid index '1'."));
}

TEST(DataTableTextTest, WriterRoundTripsEveryColumn)
{
    // The row has two lists of two entries each, with plain columns behind them. If a list were
    // written and read with different lengths, Icon and StoryID would come back wrong as well.
    DRTask task;
    ASSERT_TRUE(
        task.ParseDataRow("\t103\t1\t1\t0\t3\t101|102\t1002,10|1001,100\tTask.Name.103\t\ttask_103\t3\t0\t0", nullptr));
    Platform::DataTableBinaryWriter w;
    task.WriteDataRow(w);
    DRTask back;
    ASSERT_TRUE(back.ParseDataRow(w.Bytes().data(), 0, w.Bytes().size(), nullptr)) << back.ParseError();
    EXPECT_EQ(back.Id(), 103);
    EXPECT_EQ(*back.PreposeTaskList(), *task.PreposeTaskList());
    EXPECT_EQ(*back.Item(), *task.Item());
    EXPECT_EQ(back.Icon(), "task_103");
    EXPECT_EQ(back.StoryID(), 3);
}
