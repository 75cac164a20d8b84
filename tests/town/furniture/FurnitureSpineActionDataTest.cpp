// The furniture skeletal-action record of cutscene files: exact bytes, round trips, short
// and long arrays, and refusals.

#include "town/furniture/FurnitureSpineActionData.h"

#include <gtest/gtest.h>
#include <string>

namespace Orvik
{
namespace
{
// Takes int values because a byte above 0x7F in a braced list of char would be a narrowing error
// where char is signed.
std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

TEST(FurnitureSpineActionDataTest, WritesFloat32TimesAndSmallestIntegers)
{
    const FurnitureSpineActionData record{1.5f, 2.0f, 124, 1};
    // The 13 bytes are one for the array, five for each time and one for each integer. The time
    // 2.0 keeps its float form although it is a whole number.
    const std::string expected = Bytes({0x94, 0xCA, 0x3F, 0xC0, 0x00, 0x00, 0xCA, 0x40, 0x00, 0x00, 0x00, 0x7C, 0x01});
    EXPECT_EQ(FurnitureSpineActionData::Encode(record), expected);
    const auto back = FurnitureSpineActionData::Decode(expected);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.record, record);
    // A missing record has its own one-byte form. It decodes as ok without a record, so callers
    // must check both ok and the record.
    EXPECT_EQ(FurnitureSpineActionData::Encode(std::nullopt), Bytes({0xC0}));
    const auto none = FurnitureSpineActionData::Decode(Bytes({0xC0}));
    EXPECT_TRUE(none.ok);
    EXPECT_FALSE(none.record.has_value());
}

TEST(FurnitureSpineActionDataTest, ReadsWhatItKnowsByIndex)
{
    // Elements count by position: absent ones stay zero, extra ones are skipped, and a time may be
    // stored as an integer, so 1 reads as 1.0. A wrong type, a value out of range, or a length
    // that does not match the bytes refuses the whole input.
    struct Case
    {
        const char* name;
        std::string bytes;
        bool ok;
        FurnitureSpineActionData record;
    } cases[] = {
        {.name = "two elements",
         .bytes = Bytes({0x92, 0xCA, 0x3F, 0xC0, 0x00, 0x00, 0x02}),
         .ok = true,
         .record = {1.5f, 2.0f, 0, 0}},
        {.name = "an extra element",
         .bytes = Bytes({0x95, 0x01, 0x02, 0x03, 0x02, 0xA1, 'x'}),
         .ok = true,
         .record = {1.0f, 2.0f, 3, 2}},
        {.name = "empty", .bytes = Bytes({0x90}), .ok = true, .record = {}},
        {.name = "a text id", .bytes = Bytes({0x93, 0x01, 0x02, 0xA1, 'x'}), .ok = false, .record = {}},
        {.name = "a map", .bytes = Bytes({0x80}), .ok = false, .record = {}},
        {.name = "an id too large",
         .bytes = Bytes({0x93, 0x01, 0x02, 0xCE, 0xFF, 0xFF, 0xFF, 0xFF}),
         .ok = false,
         .record = {}},
        {.name = "cut short", .bytes = Bytes({0x94, 0xCA, 0x3F}), .ok = false, .record = {}},
        {.name = "trailing bytes", .bytes = Bytes({0x90, 0x90}), .ok = false, .record = {}},
        {.name = "a huge array claim", .bytes = Bytes({0xDD, 0x7F, 0xFF, 0xFF, 0xFF}), .ok = false, .record = {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto decoded = FurnitureSpineActionData::Decode(c.bytes);
        EXPECT_EQ(decoded.ok, c.ok) << decoded.error;
        // An empty array must give a record of zeros, not an absent one, while a refusal must
        // leave no half-read record behind.
        if (c.ok)
        {
            ASSERT_TRUE(decoded.record.has_value());
            EXPECT_EQ(*decoded.record, c.record);
        }
        else
            EXPECT_FALSE(decoded.record.has_value());
    }
}
} // namespace
} // namespace Orvik
