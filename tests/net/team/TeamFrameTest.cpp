/*
 * Checks the framing that puts a four-byte big-endian length before each payload, and the reader
 * that cuts a byte stream back into payloads. Streams come from EncodeFrame or from a hand-made
 * Prefix, go in through Feed, and are drained by calling Next until it stops answering Frame. The
 * last test leaves framing aside and pins the protobuf bytes of a few messages.
 */
#include "net/team/TeamFrame.h"

#include "net/team/TeamMessages.h"

#include <gtest/gtest.h>

using Orvik::TeamWire::EncodeFrame;
using Orvik::TeamWire::FrameReader;
using Orvik::TeamWire::HexOf;

namespace
{
// Each cast keeps the low eight bits, so 8192 (0x2000) becomes 00 00 20 00. Working without
// EncodeFrame lets a test state lengths the encoder refuses, such as 0 or 8193.
std::string Prefix(uint32_t length)
{
    return {static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
            static_cast<char>(length)};
}
} // namespace

TEST(TeamFrameTest, EncodesTheLengthBigEndianBeforeThePayload)
{
    EXPECT_EQ(HexOf(*EncodeFrame("ab")), "00-00-00-02-61-62");
    EXPECT_EQ(EncodeFrame(std::string(8192, 'x'))->substr(0, 4), Prefix(8192));
    EXPECT_FALSE(EncodeFrame(""));
    EXPECT_FALSE(EncodeFrame(std::string(8193, 'x')));
}

TEST(TeamFrameTest, CutsFramesFedInPiecesOfAnySize)
{
    // The frames take 9, 5004 and 5 bytes, 5018 together. Pieces of 1 or 3 split the length prefix
    // itself, 4096 splits the second payload, and the whole stream brings three frames in one
    // Feed.
    const std::string stream = *EncodeFrame("first") + *EncodeFrame(std::string(5000, 'y')) + *EncodeFrame("z");
    for (size_t piece : {size_t{1}, size_t{3}, size_t{7}, size_t{4096}, stream.size()})
    {
        SCOPED_TRACE(piece);
        FrameReader reader;
        std::vector<std::string> payloads;
        for (size_t at = 0; at < stream.size(); at += piece)
        {
            reader.Feed(stream.data() + at, std::min(piece, stream.size() - at));
            // One Feed may complete several frames or none, so the reader is drained before the
            // next piece.
            while (reader.Next() == FrameReader::Result::Frame)
                payloads.push_back(reader.Payload());
        }
        ASSERT_EQ(payloads.size(), 3u);
        EXPECT_EQ(payloads[0], "first");
        EXPECT_EQ(payloads[1].size(), 5000u);
        EXPECT_EQ(payloads[2], "z");
        EXPECT_EQ(reader.Buffered(), 0u);
    }
}

TEST(TeamFrameTest, ALengthOfZeroOrAboveTheLimitBreaksTheStream)
{
    struct Case
    {
        const char* name;
        uint32_t length;
        FrameReader::Result expected;
    };
    const Case cases[] = {
        {.name = "zero", .length = 0, .expected = FrameReader::Result::BadLength},
        {.name = "one above the limit", .length = 8193, .expected = FrameReader::Result::BadLength},
        {.name = "huge", .length = 0xFFFFFFFFu, .expected = FrameReader::Result::BadLength},
        {.name = "the limit", .length = 8192, .expected = FrameReader::Result::NeedMore},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FrameReader reader;
        // Three bytes follow the prefix: too few for 8192, which therefore waits, while a bad
        // length is refused without waiting for its payload.
        const std::string bytes = Prefix(c.length) + "abc";
        reader.Feed(bytes.data(), bytes.size());
        EXPECT_EQ(reader.Next(), c.expected);
        if (c.expected == FrameReader::Result::BadLength)
        {
            // nothing after a broken length is read as a frame
            const std::string good = *EncodeFrame("ok");
            reader.Feed(good.data(), good.size());
            EXPECT_EQ(reader.Next(), FrameReader::Result::BadLength);
            EXPECT_EQ(reader.BadLengthValue(), c.length);
        }
    }
}

TEST(TeamFrameTest, EmptyMessagesEncodeWithoutBodyAndAnAbsentResultReadsAsSuccess)
{
    // a request with nothing in it still carries its position as an empty embedded message
    MessageWrapper wrapper;
    wrapper.set_id(REQ_ACK_LIFE);
    wrapper.set_sequence(3);
    std::string body;
    ReqLife().SerializeToString(&body);
    EXPECT_TRUE(body.empty());
    // Touching the submessage marks it present, so it is written as 22-00 (field 4, zero bytes
    // long). In front of it, 8C-01 is the varint 12 + 128 = 140.
    wrapper.mutable_position();
    EXPECT_EQ(HexOf(wrapper.SerializeAsString()), "08-8C-01-10-03-22-00");

    AckLeaveTeam ack;
    // No bytes means no field was sent, so result reads as its default, and SUCCESS has to equal
    // that default.
    ASSERT_TRUE(ack.ParseFromString(""));
    EXPECT_EQ(ack.result(), static_cast<uint32_t>(EnumMsg::SUCCESS));

    // the life request's ids decode alike packed and unpacked
    Message::Life packed;
    packed.add_uids(5);
    packed.add_uids(300);
    // Unpacked, the tag 18 (field 3, varint) comes before each id, and AC 02 is 44 + 2 * 128 =
    // 300. Packed, a single tag 1A and the length 3 cover both ids.
    const std::string unpacked = "\x18\x05\x18\xAC\x02";
    Message::Life fromUnpacked;
    ASSERT_TRUE(fromUnpacked.ParseFromString(unpacked));
    EXPECT_EQ(fromUnpacked.SerializeAsString(), packed.SerializeAsString());
    EXPECT_EQ(HexOf(packed.SerializeAsString()), "1A-03-05-AC-02");
}
