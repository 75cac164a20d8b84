/*
 * Checks the texts exchanged with the account SDK channels in both directions. Outgoing payloads
 * are built from typed values and compared as exact JSON, so key order and the writing of numbers
 * as text are part of the contract. Incoming product answers are parsed and come out either as a
 * full list or as nothing, with no partial result. Payment status numbers are mapped to results on
 * their own. The tests work on plain values and share no state.
 */
#include "player/sdk/ChannelPayloads.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

using Channels::EnterServerData;
using Channels::PayData;
using Channels::ProductDetailRequest;
using Channels::ProductDetailResponse;
using Channels::Interface::PayResult;
using Channels::Interface::ProductDetail;

TEST(ChannelPayloadsTest, RequestTextsHaveTheirKeysInOrderAndEveryValueAsText)
{
    struct Case
    {
        const char* name;
        std::string json;
        const char* expected;
    };
    // The coin count 9007199254740993 is 2^53 + 1, which a double would round to ...992, so it
    // shows that the number never passes through one. In the pay cases the purchase type is given
    // before the order id but written after it. The stray byte \xff is not valid UTF-8 and becomes
    // the replacement character, bytes EF BF BD, instead of making the whole payload fail.
    const Case cases[] = {
        {"enter server", EnterServerData::Of("9", "12345", "Anna", 37, 0, 1500, 0).ToJson(),
         R"({"serverCode":"9","roleId":"12345","roleName":"Anna","roleLevel":"37","vipLevel":"0","diamonds":"1500","castleLevel":"0"})"},
        {"enter server, large coins and quotes",
         EnterServerData::Of("", "1", "a\"b", -1, 2, 9007199254740993LL, 3).ToJson(),
         R"({"serverCode":"","roleId":"1","roleName":"a\"b","roleLevel":"-1","vipLevel":"2","diamonds":"9007199254740993","castleLevel":"3"})"},
        {"pay",
         PayData::Of("12345", "Anna", 37, "9", "com.orvik.coins1", 1, "ORD-7", "101", "MTcwMDAwMDAwMDAwMA==").ToJson(),
         R"({"roleId":"12345","roleName":"Anna","roleLevel":"37","serverId":"9","productId":"com.orvik.coins1","cpOrderId":"ORD-7","purchaseType":"1","cpProductId":"101","remark":"MTcwMDAwMDAwMDAwMA=="})"},
        {"pay, a name with broken bytes", PayData::Of("1", "A\xff", 1, "9", "p", 2, "o", "c", "").ToJson(),
         "{\"roleId\":\"1\",\"roleName\":\"A\xef\xbf\xbd\",\"roleLevel\":\"1\",\"serverId\":\"9\",\"productId\":\"p\","
         "\"cpOrderId\":\"o\",\"purchaseType\":\"2\",\"cpProductId\":\"c\",\"remark\":\"\"}"},
        {"products", ProductDetailRequest{{"coins1", "coins2"}}.ToJson(), R"({"productIdList":["coins1","coins2"]})"},
        {"no products", ProductDetailRequest{}.ToJson(), R"({"productIdList":[]})"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.json, c.expected);
    }
}

TEST(ChannelPayloadsTest, ProductDetailAnswersAreReadByNameOrRefusedWhole)
{
    struct Case
    {
        const char* name;
        const char* detail;
        // False means that Parse returns nothing at all; products is then left empty and not
        // compared.
        bool parsed;
        std::vector<ProductDetail> products;
    };
    // An object without the list is a valid answer with no products, but a bare null is refused.
    // Fields are matched by name, so the second product may have them in another order. One entry
    // with a field of the wrong type refuses the whole answer, even where its other fields are
    // good. The last number, 18446744073709551615, is the largest unsigned 64-bit value and lies
    // above the signed limit of 9223372036854775807.
    const Case cases[] = {
        {.name = "two products, unknown keys ignored",
         .detail =
             R"({"productDetails":[{"productId":"a","currencyCode":"USD","price":"$0.99","priceMicros":990000,"title":"x"},
                               {"priceMicros":5,"price":"5","productId":"b","currencyCode":"EUR"}],"extra":1})",
         .parsed = true,
         .products = {{.productId = "a", .currencyCode = "USD", .price = "$0.99", .priceMicros = 990000},
                      {.productId = "b", .currencyCode = "EUR", .price = "5", .priceMicros = 5}}},
        {.name = "empty list", .detail = R"({"productDetails":[]})", .parsed = true, .products = {}},
        {.name = "no list", .detail = R"({"other":[]})", .parsed = true, .products = {}},
        {.name = "missing fields stay empty",
         .detail = R"({"productDetails":[{"productId":"a"}]})",
         .parsed = true,
         .products = {{.productId = "a", .currencyCode = "", .price = "", .priceMicros = 0}}},
        {.name = "json null", .detail = "null", .parsed = false, .products = {}},
        {.name = "not json", .detail = "{productDetails", .parsed = false, .products = {}},
        {.name = "empty text", .detail = "", .parsed = false, .products = {}},
        {.name = "an array", .detail = R"([{"productId":"a"}])", .parsed = false, .products = {}},
        {.name = "list of the wrong kind",
         .detail = R"({"productDetails":{"productId":"a"}})",
         .parsed = false,
         .products = {}},
        {.name = "entry of the wrong kind", .detail = R"({"productDetails":[1]})", .parsed = false, .products = {}},
        {.name = "price as a number",
         .detail = R"({"productDetails":[{"productId":"a","price":0.99}]})",
         .parsed = false,
         .products = {}},
        {.name = "micros as text",
         .detail = R"({"productDetails":[{"productId":"a","priceMicros":"990000"}]})",
         .parsed = false,
         .products = {}},
        {.name = "micros past 64 bits",
         .detail = R"({"productDetails":[{"productId":"a","priceMicros":18446744073709551615}]})",
         .parsed = false,
         .products = {}},
    };
    Testing::LogCapture log;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto response = ProductDetailResponse::Parse(c.detail);
        // Has to be an assert: it stops the test on a mismatch before the products are looked at.
        ASSERT_EQ(response.has_value(), c.parsed);
        if (response) EXPECT_EQ(response->productDetails, c.products);
    }
}

TEST(ChannelPayloadsTest, PayStatusesMapToResults)
{
    // Just -1, 0 and 1 have a meaning of their own. Any other status tried here, above or below
    // them, becomes Unknown and not Failed, so an unfamiliar number is not taken as proof that no
    // money moved.
    const std::pair<int32_t, PayResult> cases[] = {
        {-1, PayResult::Canceled}, {0, PayResult::Success}, {1, PayResult::Failed},
        {2, PayResult::Unknown},   {7, PayResult::Unknown}, {-2, PayResult::Unknown},
    };
    for (const auto& [status, result] : cases)
    {
        SCOPED_TRACE(status);
        EXPECT_EQ(Channels::PayResultOfStatus(status), result);
    }
}
