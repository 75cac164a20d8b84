/*
 * Pins the byte layout of an activity record and of the event record carried as text in its data
 * field. A record is a MessagePack array of id, optional text and number; EncodeData and
 * DecodeData add a base64 layer around the nested record. Malformed input gives no value and one
 * logged error, while an absent record gives no value and logs nothing.
 */
#include "liveops/frame/ActivityInfoCodec.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Communication::ActivityInfoRef;
using Communication::BattlePassRef;

std::string Bytes(std::initializer_list<unsigned char> b)
{
    // Copies by range, so zero bytes inside a record are kept; a C string would end at the first
    // one.
    return std::string(b.begin(), b.end());
}

TEST(ActivityInfoCodecTest, SmallRecordBytes)
{
    struct Case
    {
        ActivityInfoRef info;
        std::string bytes;
    };
    const Case cases[] = {
        {{6, std::string("AQ=="), 3}, Bytes({0x93, 0x06, 0xA4, 'A', 'Q', '=', '=', 0x03})},
        {{9, std::nullopt, 0}, Bytes({0x93, 0x09, 0xC0, 0x00})},
        {{300, std::nullopt, -1}, Bytes({0x93, 0xCD, 0x01, 0x2C, 0xC0, 0xFF})},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ActivityInfoCodec::Encode(c.info), c.bytes) << c.info.Id;
        EXPECT_EQ(ActivityInfoCodec::Decode(c.bytes), c.info) << c.info.Id;
    }
}

TEST(ActivityInfoCodecTest, ShortLongAndBrokenRecords)
{
    Testing::LogCapture log;
    // Missing elements stay at their defaults; further elements are skipped.
    EXPECT_EQ(ActivityInfoCodec::Decode(Bytes({0x91, 0x05})), (ActivityInfoRef{5, std::nullopt, 0}));
    EXPECT_EQ(ActivityInfoCodec::Decode(Bytes({0x94, 0x05, 0xC0, 0x02, 0x07})), (ActivityInfoRef{5, std::nullopt, 2}));
    EXPECT_EQ(ActivityInfoCodec::Decode(Bytes({0xC0})), std::nullopt); // a nil record reads as none
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);
    // In turn: no bytes, a count of three with one element, text instead of an array, text as the
    // id, and a complete record followed by a stray byte. That byte fails because it lies outside
    // the counted elements, unlike the fourth element accepted above.
    const std::string broken[] = {"", Bytes({0x93, 0x06}), Bytes({0xA3, 'a', 'b', 'c'}),
                                  Bytes({0x93, 0xA1, 'x', 0xC0, 0x00}), Bytes({0x93, 0x06, 0xC0, 0x03, 0x00})};
    for (const std::string& b : broken)
        EXPECT_EQ(ActivityInfoCodec::Decode(b), std::nullopt) << b.size();
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 5);
}

TEST(ActivityInfoCodecTest, EventRecordInsideData)
{
    Testing::LogCapture log;
    BattlePassRef pass;
    pass.Num = 12;
    pass.Vip = true;
    const std::string data = ActivityInfoCodec::EncodeData(pass);
    EXPECT_EQ(ActivityInfoCodec::DecodeData<BattlePassRef>(6, data), pass);
    EXPECT_EQ(ActivityInfoCodec::DecodeData<BattlePassRef>(6, std::nullopt), std::nullopt);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);
    for (const char* bad : {"not base64!", "AQ==", "kwE="}) // bad text, a lone integer, a short array
        EXPECT_EQ(ActivityInfoCodec::DecodeData<BattlePassRef>(6, std::string(bad)), std::nullopt) << bad;
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 3);
}
} // namespace
} // namespace Orvik
