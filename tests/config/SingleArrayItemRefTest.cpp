/*
 * Pins how the text of a table cell becomes items, ids, vectors, rectangles and colours. Item
 * cells are split at "|" into items and at "," into id, amount and seconds. A bad number in an
 * item is logged and read as 0, so the rest of the cell survives, while the vector, rectangle and
 * colour parsers reject the whole text.
 */
#include "config/datatable/DataTableExtension.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Orvik;

TEST(SingleArrayItemRefTest, ItemListCells)
{
    struct Item
    {
        int id, num, second;
    };
    struct Case
    {
        const char* text;
        std::vector<Item> items;
    };
    // Pieces that are left out read as 0 and a fourth piece is ignored. An empty item beside a "|"
    // is kept as a zero item, so "1001,5|" gives two items and positions in the list do not shift.
    const Case cases[] = {
        {"1001", {{1001, 0, 0}}},
        {"1001,5,3600", {{1001, 5, 3600}}},
        {"1001,5|", {{1001, 5, 0}, {0, 0, 0}}},
        {"1001,5,7,9", {{1001, 5, 7}}},
        {"|2001,0,60", {{0, 0, 0}, {2001, 0, 60}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        auto list = DataTableExtension::ParseSingleArrayItemInfoRef(c.text);
        ASSERT_TRUE(list.has_value());
        ASSERT_EQ(list->size(), c.items.size());
        for (size_t i = 0; i < c.items.size(); ++i)
        {
            EXPECT_EQ((*list)[i].itemId, c.items[i].id);
            EXPECT_EQ((*list)[i].num, c.items[i].num);
            EXPECT_EQ((*list)[i].second, c.items[i].second);
        }
    }
    // An empty cell gives no list at all, which callers can tell apart from a list of zero items.
    EXPECT_FALSE(DataTableExtension::ParseSingleArrayItemInfoRef("").has_value());
}

TEST(SingleArrayItemRefTest, ItemListParseErrorsLogAndReadZero)
{
    Testing::LogCapture log;
    auto bad = DataTableExtension::ParseSingleArrayItemInfoRef("x,5");
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ((*bad)[0].itemId, 0);
    // The bad id does not spoil its neighbour: "x,5" still gives the amount 5.
    EXPECT_EQ((*bad)[0].num, 5);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "SingleArrayItemInfoRef itemId parse error x"));

    // Drops the id error logged above, so the count of 2 covers this cell alone.
    log.Clear();
    auto badNum = DataTableExtension::ParseSingleArrayItemInfoRef("1001,y,z");
    EXPECT_EQ((*badNum)[0].itemId, 1001);
    EXPECT_EQ((*badNum)[0].num, 0);
    EXPECT_EQ((*badNum)[0].second, 0);
    // Both the amount and the seconds error name the first piece.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("SingleArrayItemInfoRef num parse error 1001"));
}

TEST(SingleArrayItemRefTest, IdListCells)
{
    auto list = DataTableExtension::ParseSingleArrayItemIdRef("12|13");
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].itemId, 13);
    auto trailing = DataTableExtension::ParseSingleArrayItemIdRef("12|");
    // As with full items, the empty piece after the "|" counts: "12|" gives 12 and 0.
    ASSERT_EQ(trailing->size(), 2u);
    EXPECT_EQ((*trailing)[1].itemId, 0);
    EXPECT_FALSE(DataTableExtension::ParseSingleArrayItemIdRef("").has_value());

    Testing::LogCapture log;
    auto bad = DataTableExtension::ParseSingleArrayItemIdRef("7|q");
    EXPECT_EQ((*bad)[1].itemId, 0);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "SingleArrayItemIdRef itemId parse error q"));
}

TEST(SingleArrayItemRefTest, EmptyTextConstructsZeroItem)
{
    // Built directly, an item accepts empty text and is all zeros, although the list parser
    // returns nothing for the same text.
    SingleArrayItemInfoRef item("");
    EXPECT_EQ(item.itemId, 0);
    EXPECT_EQ(item.num, 0);
    EXPECT_EQ(item.second, 0);
}

TEST(SingleArrayItemRefTest, VectorParsers)
{
    // Three numbers are needed and further ones are ignored, so the 9 is dropped here, while "1,2"
    // below is refused.
    auto v = DataTableExtension::ParseVector3("1,2.5,3,9");
    ASSERT_TRUE(v.has_value());
    EXPECT_FLOAT_EQ((*v)[1], 2.5f);
    EXPECT_FALSE(DataTableExtension::ParseVector3("1,2").has_value());
    EXPECT_FALSE(DataTableExtension::ParseRect("1,a,3,4").has_value());
    auto c = DataTableExtension::ParseColor32("255,0,10,128");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ((*c)[3], 128);
    // A channel holds 0 to 255. 256 is refused instead of wrapping round to 0.
    EXPECT_FALSE(DataTableExtension::ParseColor32("256,0,0,0").has_value());
}
