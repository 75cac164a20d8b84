/*
 * Reads six table files from the shipped content folder and checks the rows that the player code
 * asks for by id or by position. Load passes a file's text to the fixture's LoadTable, and Table
 * then looks the result up by row type. A table must therefore be loaded before its rows are
 * queried, with a class name that matches the template argument.
 */
#include "config/datatable/rows/DRGiftreward.h"
#include "config/datatable/rows/DRGoods.h"
#include "config/datatable/rows/DRHeads.h"
#include "config/datatable/rows/DRItem.h"
#include "config/datatable/rows/DRLabelname.h"
#include "config/datatable/rows/DRNamestyle.h"
#include "platform/engine/Folders.h"
#include "player/NameStyleModel.h"
#include "player/PlayerFixture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
class ShippedPlayerTablesTest : public Testing::PlayerFixture
{
protected:
    // An ASSERT in a helper ends just the helper, so after a failed read the calling test carries
    // on with its next statement.
    void Load(const char* rowClass, const std::string& name)
    {
        std::string text;
        ASSERT_TRUE(
            Platform::ReadWholeFile(std::filesystem::path(ORVIK_CONTENT_DIR) / "tables" / (name + ".txt"), text));
        LoadTable(rowClass, (name + ".txt").c_str(), text);
    }
    template <class Row> const Platform::DataTable<Row>* Table() { return Root().DataTable().GetDataTable<Row>(); }
};

TEST_F(ShippedPlayerTablesTest, TheRowsThePlayerModelsReadAreThere)
{
    Load("Orvik.DRGoods", "Goods");
    Load("Orvik.DRItem", "Item");
    Load("Orvik.DRHeads", "Heads");
    Load("Orvik.DRNamestyle", "Namestyle");
    Load("Orvik.DRGiftreward", "Giftreward");
    Load("Orvik.DRLabelname", "Labelname");
    // ASSERT rather than EXPECT, because the next line dereferences this row.
    ASSERT_NE(Table<DRGoods>()->GetDataRow(EnergyConstant::BUY_FULLID), nullptr) << "the refill price";
    EXPECT_GT(Table<DRGoods>()->GetDataRow(EnergyConstant::BUY_FULLID)->Coin(), 0);
    EXPECT_GE(Table<DRHeads>()->GetAllDataRows().size(), 2u) << "the default head is the second row";
    EXPECT_NE(Table<DRGiftreward>()->GetDataRow(2), nullptr) << "the gift panel claims row 2";
    EXPECT_FALSE(Table<DRLabelname>()->GetAllDataRows().empty());
    for (int32_t id : {1001, 1002, 1003, 1004, 1005, 2001, 2006})
        EXPECT_NE(Table<DRItem>()->GetDataRow(id), nullptr) << id;
    for (const DRNamestyle* row : Table<DRNamestyle>()->GetAllDataRows())
    {
        EXPECT_TRUE(NameStyleModel::GetIsNameStyleType(row->ItemId())) << row->Id();
        EXPECT_NE(Table<DRItem>()->GetDataRow(row->ItemId()), nullptr) << row->ItemId();
        // Integer division drops the last three digits: 6012 / 1000 - 4 = 2.
        const int32_t kind = row->ItemId() / 1000 - 4; // 5xxx frame 1, 6xxx name 2, 7xxx badge 3
        EXPECT_EQ(row->Type(), kind) << row->ItemId();
    }
}
} // namespace
} // namespace Orvik
