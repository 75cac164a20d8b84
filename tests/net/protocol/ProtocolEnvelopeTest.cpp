// A whole envelope in bytes, and its reading rules.

#include "net/protocol/ProtocolEnvelope.h"

#include "net/protocol/ProtocolFacade.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using namespace Orvik;
using namespace Orvik::Communication;

namespace
{
std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes)
    {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

template <class T> TypedRequest Req(T value = {})
{
    return TypedRequest{std::make_shared<T>(std::move(value)), typeid(T)};
}
} // namespace

class ProtocolEnvelopeTest : public ::testing::Test
{
protected:
    void SetUp() override { ProtocolFacade::Initialize(); }
};

TEST_F(ProtocolEnvelopeTest, OneMailListBatchInBytes)
{
    ProtocolRequest request;
    request.Head =
        ProtocolRequestHead{10002, 2, std::string("sk"), 3, std::nullopt, std::string("en"), std::string("GooglePlay")};
    request.BodyList = std::vector<ProtocolRequestBody>{{std::string("mailList"), 9, Req<MailListRequestBean>(), 1000}};
    auto bytes = ProtocolEnvelope::EncodeRequest(request);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(Hex(*bytes), "92 97 cd 27 12 02 a2 73 6b 03 c0 a2 65 6e aa 47 6f 6f 67 6c 65 50 6c 61 79 "
                           "91 94 a8 6d 61 69 6c 4c 69 73 74 09 90 cd 03 e8");
    auto back = ProtocolEnvelope::DecodeRequest(*bytes);
    ASSERT_TRUE(back && back->Head && back->BodyList);
    EXPECT_EQ(*back->Head, *request.Head);
    EXPECT_EQ(back->BodyList->at(0).Sequence, 9);
    EXPECT_EQ(back->BodyList->at(0).Data.type, typeid(MailListRequestBean));
}

TEST_F(ProtocolEnvelopeTest, LoginBodyCarriesNilAndSyncEndAnEmptyArray)
{
    ProtocolRequest request;
    request.Head = ProtocolRequestHead{};
    request.BodyList = std::vector<ProtocolRequestBody>{{std::string("login"), 0, {}, 5},
                                                        {std::string("syncEnd"), 1, Req<SyncEndRequestBean>(), 5}};
    const std::string hex = Hex(ProtocolEnvelope::EncodeRequest(request).value());
    EXPECT_NE(hex.find("94 a5 6c 6f 67 69 6e 00 c0 05"), std::string::npos);
    EXPECT_NE(hex.find("94 a7 73 79 6e 63 45 6e 64 01 90 05"), std::string::npos);
}

TEST_F(ProtocolEnvelopeTest, ResponseBodiesReadTheRecordOfTheirOwnMethod)
{
    ProtocolResponse response;
    response.Head = ProtocolResponseHead{1700000000000, 0, std::string("u"), 4, 41};
    InitResponseBean init;
    init.White = 1;
    response.BodyList = std::vector<std::optional<ProtocolResponseBody>>{
        ProtocolResponseBody{std::string("init"), 0,
                             TypedResponse{std::make_shared<InitResponseBean>(init), typeid(InitResponseBean)}},
        ProtocolResponseBody{std::string("endLevel"), 0, {}}};
    auto back = ProtocolEnvelope::DecodeResponse(ProtocolEnvelope::EncodeResponse(response).value());
    ASSERT_TRUE(back && back->BodyList && back->BodyList->size() == 2);
    ASSERT_EQ(back->BodyList->at(0)->Data.type, typeid(InitResponseBean));
    EXPECT_EQ(static_cast<const InitResponseBean*>(back->BodyList->at(0)->Data.data.get())->White, 1);
    EXPECT_FALSE(back->BodyList->at(1)->Data.data); // nil stays none
}

TEST_F(ProtocolEnvelopeTest, ShortLongAndNilPartsFollowTheReadingRules)
{
    // head of 3 elements, one body of 2 elements (no Data), and an extra envelope element
    const std::string bytes("\x93\x93\x01\x00\xc0\x91\x92\xa4"
                            "sign\x00\x07",
                            14);
    auto response = ProtocolEnvelope::DecodeResponse(bytes);
    ASSERT_TRUE(response && response->Head && response->BodyList);
    EXPECT_EQ(response->Head->TimeStamp, 1);
    EXPECT_EQ(response->Head->SerialCount, 0);
    EXPECT_FALSE(response->Head->UniqueKey);
    EXPECT_FALSE(response->BodyList->at(0)->Data.data);
    // nil body list counts as none
    auto nilBodies = ProtocolEnvelope::DecodeResponse(std::string("\x92\x90\xc0", 3));
    ASSERT_TRUE(nilBodies);
    EXPECT_FALSE(nilBodies->BodyList);
    // a nil body is none in its place and is written back as nil
    const std::string nilBody("\x92\x90\x92\xc0\x92\xa4"
                              "sign\x00",
                              11);
    auto oneNil = ProtocolEnvelope::DecodeResponse(nilBody);
    ASSERT_TRUE(oneNil && oneNil->BodyList && oneNil->BodyList->size() == 2);
    EXPECT_FALSE(oneNil->BodyList->at(0));
    ASSERT_TRUE(oneNil->BodyList->at(1));
    EXPECT_EQ(oneNil->BodyList->at(1)->Method, "sign");
    const std::string written = ProtocolEnvelope::EncodeResponse(*oneNil).value();
    EXPECT_NE(written.find(std::string("\x92\xc0\x93\xa4sign", 8)), std::string::npos); // nil stays nil
}

TEST_F(ProtocolEnvelopeTest, UnreadableEnvelopesGiveNoneWithAReason)
{
    struct Case
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {.name = "unregistered method", .bytes = std::string("\x92\x90\x91\x93\xa3zzz\x00\x90", 10)},
        {.name = "truncated", .bytes = std::string("\x92\x95\x01", 3)},
        {.name = "not an array", .bytes = std::string("\xa3xyz", 4)},
        {.name = "wrong field type", .bytes = std::string("\x92\x91\xa1x\x90", 5)},
        {.name = "nil body of an unregistered method", .bytes = std::string("\x92\x90\x92\xc0\x93\xa3zzz\x00\x90", 12)},
        {.name = "empty", .bytes = std::string()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(ProtocolEnvelope::DecodeResponse(c.bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(ProtocolEnvelopeTest, WritingRefusesARecordOfAnotherMethod)
{
    ProtocolRequest request;
    request.Head = ProtocolRequestHead{};
    request.BodyList = std::vector<ProtocolRequestBody>{{std::string("sign"), 1, Req<MailListRequestBean>(), 0}};
    std::string error;
    EXPECT_FALSE(ProtocolEnvelope::EncodeRequest(request, &error));
    EXPECT_NE(error.find("sign"), std::string::npos);
}

TEST_F(ProtocolEnvelopeTest, TheLogViewMasksTheKeys)
{
    ProtocolRequest request;
    request.Head = ProtocolRequestHead{1,
                                       2,
                                       std::string("session-secret"),
                                       3,
                                       std::string("unique-secret"),
                                       std::string("en"),
                                       std::string("GooglePlay")};
    request.BodyList.emplace();
    const std::string json = ProtocolEnvelope::ToLogJson(ProtocolEnvelope::EncodeRequest(request).value(), true, false);
    EXPECT_EQ(json, "[[1,2,\"***\",3,\"***\",\"en\",\"GooglePlay\"],[]]");
    ProtocolResponse response;
    response.Head = ProtocolResponseHead{5, 0, std::string("unique-secret"), 1, 2};
    const std::string answer =
        ProtocolEnvelope::ToLogJson(ProtocolEnvelope::EncodeResponse(response).value(), false, true);
    EXPECT_EQ(answer.find("unique-secret"), std::string::npos);
    EXPECT_EQ(ProtocolEnvelope::ToLogJson("\xc1", true, false), "<undecodable>");
}

TEST(RequestNumberTest, NextNumberWrapsWithoutOverflowAndSkipsZero)
{
    struct Case
    {
        int32_t from;
        int32_t want;
    };
    const Case cases[] = {{.from = 0, .want = 1},
                          {.from = 1, .want = 2},
                          {.from = std::numeric_limits<int32_t>::max(), .want = std::numeric_limits<int32_t>::min()},
                          {.from = -2, .want = -1},
                          {.from = -1, .want = 1}};
    for (const Case& c : cases)
        EXPECT_EQ(Orvik::NextRequestNumber(c.from), c.want) << c.from;
}

// Serial order over the wrapping numbers: ahead by less than half the space is newer.
TEST(RequestNumberTest, NumbersAreOrderedAcrossTheWrap)
{
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    struct Case
    {
        int32_t number;
        int32_t other;
        bool newer; // number is newer than other
    };
    const Case cases[] = {
        {.number = 2, .other = 1, .newer = true},
        {.number = 1, .other = 2, .newer = false},
        {.number = 1, .other = 1, .newer = false},
        {.number = Min, .other = Max, .newer = true},
        {.number = Max, .other = Min, .newer = false},
        {.number = 1, .other = -1, .newer = true},
        {.number = -1, .other = 1, .newer = false},
        {.number = 3, .other = Min + 1, .newer = false},
        {.number = 3, .other = -3, .newer = true},
        {.number = Min + 1, .other = 5, .newer = true},
        {.number = Max, .other = 1, .newer = true},
        {.number = 5, .other = 0, .newer = true},
        {.number = 0, .other = 5, .newer = false},
        {.number = -7, .other = 0, .newer = true},
        {.number = Min + 1, .other = Max - 1, .newer = true},
        {.number = 1, .other = Min + 1, .newer = false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Orvik::IsNewerRequestNumber(c.number, c.other), c.newer) << c.number << " after " << c.other;
        EXPECT_EQ(Orvik::NewerRequestNumber(c.number, c.other), c.newer ? c.number : c.other)
            << c.number << " after " << c.other;
    }
}
