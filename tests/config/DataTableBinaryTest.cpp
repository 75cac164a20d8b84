/*
 * Checks the binary table format from the smallest unit upwards: variable-length integers, then
 * length-prefixed strings, then whole rows and tables. Test bytes are put together with the writer
 * and handed to the reader or to ParseBinary, while malformed input is spelled out by hand or made
 * by damaging a good record. Each record carries its own length, which lets a row hold more bytes
 * than its class reads. A table loads completely or not at all, and the error names the row that
 * stopped it.
 */
#include "platform/framework/DataTableBinary.h"

#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/rows/DRRoomunlock.h"
#include "config/datatable/rows/DRSign.h"
#include "platform/framework/DataTable.h"
#include "platform/framework/DataTableRegistry.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Platform;

TEST(DataTableBinaryTest, SevenBitIntegersEncodeAndDecode)
{
    struct Case
    {
        int32_t value;
        std::vector<uint8_t> bytes;
    };
    // Each byte carries seven bits, lowest first, and its top bit says that another byte follows.
    // 300 is 2 * 128 + 44, so it becomes 44 with the top bit set, 0xAC, and then 0x02. Negative
    // values are encoded as their unsigned 32-bit pattern and take five bytes, the last holding
    // the top four bits.
    const Case cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16383, {0xFF, 0x7F}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {INT32_MIN, {0x80, 0x80, 0x80, 0x80, 0x08}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        std::vector<uint8_t> out;
        Write7BitEncodedInt32(out, c.value);
        EXPECT_EQ(out, c.bytes);
        size_t pos = 0;
        int32_t back = 0;
        ASSERT_TRUE(Read7BitEncodedInt32(c.bytes.data(), c.bytes.size(), pos, back));
        EXPECT_EQ(back, c.value);
        // The position must stop exactly behind the number, because the next field is read from
        // there.
        EXPECT_EQ(pos, c.bytes.size());
    }
}

TEST(DataTableBinaryTest, MalformedIntegersFail)
{
    // Five bytes are enough for 32 bits, so a fifth byte with its top bit set, here 0x8F, is an
    // error even though more data follows.
    const std::vector<uint8_t> fifthContinues = {0xFF, 0xFF, 0xFF, 0xFF, 0x8F, 0x01};
    // Both bytes promise a successor, but the data ends after the second.
    const std::vector<uint8_t> truncated = {0x80, 0x80};
    size_t pos = 0;
    int32_t value = 0;
    EXPECT_FALSE(Read7BitEncodedInt32(fifthContinues.data(), fifthContinues.size(), pos, value));
    // The reader starts at pos, so it is put back before the second buffer is tried.
    pos = 0;
    EXPECT_FALSE(Read7BitEncodedInt32(truncated.data(), truncated.size(), pos, value));
}

TEST(DataTableBinaryTest, StringLongerThanRowFails)
{
    // The length byte announces five characters and only two remain.
    const std::vector<uint8_t> bytes = {0x05, 'a', 'b'};
    DataTableBinaryReader reader(bytes.data(), bytes.size());
    std::string s;
    EXPECT_FALSE(reader.ReadString(s));
}

namespace
{
// Writes the columns in the order in which the row class reads them. The padding stands after the
// last column and imitates columns that the class does not know.
std::vector<uint8_t> SignRecord(int32_t id, const std::string& rewards, const std::string& name, size_t padding)
{
    DataTableBinaryWriter w;
    w.WriteInt32(id);
    w.WriteString(rewards);
    w.WriteString(name);
    std::vector<uint8_t> row = w.Bytes();
    row.insert(row.end(), padding, 0xEE);
    return row;
}

std::unique_ptr<DataTableBase> SignTable()
{
    // The classes must be registered before Find can look up the row class by name.
    Orvik::RegisterDataRowClasses();
    return std::make_unique<DataTableBase>(Orvik::DRSign::TypeName, "",
                                           DataTableRegistry::Find(Orvik::DRSign::TypeName));
}
} // namespace

TEST(DataTableBinaryTest, RecordsSkipTrailingBytesAndKeepFileOrder)
{
    std::vector<uint8_t> file;
    // The seven padding bytes show that the next record is found through the length prefix. If
    // reading went on from where the row parser stopped, the record with id 2 would start inside
    // the padding.
    DataTableBinaryWriter::AppendRecord(file, SignRecord(5, "1001,5,3600", "five", 7));
    DataTableBinaryWriter::AppendRecord(file, SignRecord(2, "", "two", 0));
    auto table = SignTable();
    std::string error;
    ASSERT_TRUE(table->ParseBinary(file.data(), file.size(), nullptr, error)) << error;
    ASSERT_EQ(table->Count(), 2);
    auto* five = static_cast<const Orvik::DRSign*>(table->GetDataRowBase(5));
    ASSERT_NE(five, nullptr);
    ASSERT_TRUE(five->Rewards().has_value());
    EXPECT_EQ((*five->Rewards())[0].second, 3600);
    EXPECT_EQ(five->Name(), "five");
    // Index 1 holds id 2 although it is smaller than 5, because Rows() keeps the order of the file
    // and does not sort by id.
    auto* two = static_cast<const Orvik::DRSign*>(table->Rows()[1].get());
    EXPECT_EQ(two->Id(), 2);
    EXPECT_FALSE(two->Rewards().has_value()) << "an empty list cell is no list";
}

TEST(DataTableBinaryTest, BadLengthOrShortRowFailsTheWholeTable)
{
    std::vector<uint8_t> good;
    DataTableBinaryWriter::AppendRecord(good, SignRecord(1, "1001", "one", 0));

    std::vector<uint8_t> tooLong = good;
    Write7BitEncodedInt32(tooLong, 200); // says 200 bytes follow, none do
    std::vector<uint8_t> shortRow = good;
    std::vector<uint8_t> row = SignRecord(2, "1001", "x", 0);
    // Cuts off the length byte and the single character of the name "x". AppendRecord then writes
    // a length that fits the shortened row, so the failure comes from the missing column and not
    // from the record length.
    row.resize(row.size() - 2);
    DataTableBinaryWriter::AppendRecord(shortRow, row);

    for (const auto* bytes : {&tooLong, &shortRow})
    {
        auto table = SignTable();
        std::string error;
        EXPECT_FALSE(table->ParseBinary(bytes->data(), bytes->size(), nullptr, error));
        // The first record was good, yet it must not remain in the table.
        EXPECT_EQ(table->Count(), 0);
        // Records are counted from 1, so the damaged second one is row 2.
        EXPECT_NE(error.find("'Sign' row 2"), std::string::npos) << error;
    }
}

TEST(DataTableBinaryTest, DuplicateIdFailsTheTable)
{
    std::vector<uint8_t> file;
    DataTableBinaryWriter::AppendRecord(file, SignRecord(1, "", "a", 0));
    DataTableBinaryWriter::AppendRecord(file, SignRecord(1, "", "b", 0));
    auto table = SignTable();
    std::string error;
    EXPECT_FALSE(table->ParseBinary(file.data(), file.size(), nullptr, error));
    EXPECT_NE(error.find("duplicate Id 1"), std::string::npos) << error;
}

TEST(DataTableBinaryTest, AnyNonZeroByteReadsAsTrue)
{
    // Built by hand because the point is a flag byte of 2. The order is the id, the flag and then
    // the task id.
    DataTableBinaryWriter w;
    w.WriteInt32(3);
    std::vector<uint8_t> row = w.Bytes();
    row.push_back(2); // DefaultUnlock
    Write7BitEncodedInt32(row, 105);
    Orvik::DRRoomunlock unlock;
    ASSERT_TRUE(unlock.ParseDataRow(row.data(), 0, row.size(), nullptr));
    EXPECT_TRUE(unlock.DefaultUnlock());
    EXPECT_EQ(unlock.UnlockTaskId(), 105);
}
