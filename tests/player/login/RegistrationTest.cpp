// The registration wire form: the exact JSON and Base64 of the form field, and the answer.

#include "player/login/Registration.h"

#include "frame/util/Base64Helper.h"

#include <gtest/gtest.h>

using namespace Orvik;

// Compares the JSON as text and not as parsed values, so a change in key order, spacing or
// escaping fails here.
TEST(RegistrationTest, FormCarriesTheExactJsonAsBase64)
{
    struct Case
    {
        const char* name;
        LoginRegisterParam param;
        const char* json;
    };
    const Case cases[] = {
        {"device guest", LoginRegisterParam("device-1", 1700000000123, 10002, "HK"),
         R"({"sk":"device-1","ts":"","sign":"","userType":0,"reqTs":1700000000123,"v":10002,"area":"HK"})"},
        {"sdk login", LoginRegisterParam("u-9", "1699", "c2ln", 11, 1700000000000, 10203, "EU"),
         R"({"sk":"u-9","ts":"1699","sign":"c2ln","userType":11,"reqTs":1700000000000,"v":10203,"area":"EU"})"},
        {"non-ASCII text", LoginRegisterParam("玩家", 1, 1, ""),
         R"({"sk":"玩家","ts":"","sign":"","userType":0,"reqTs":1,"v":1,"area":""})"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.param.ToJson(), c.json);
        EXPECT_EQ(c.param.ToFormInfo(), Base64Helper::Encode(c.json));
    }
    // one known encoding, byte for byte
    EXPECT_EQ(LoginRegisterParam("a", 1, 2, "HK").ToFormInfo(),
              "eyJzayI6ImEiLCJ0cyI6IiIsInNpZ24iOiIiLCJ1c2VyVHlwZSI6MCwicmVxVHMiOjEsInYiOjIsImFyZWEiOiJISyJ9");
}

TEST(RegistrationTest, AnswerIsReadByNameAndRefusedWhenMalformed)
{
    struct Case
    {
        const char* body;
        bool ok;
        int32_t result;
        bool isNew;
    };
    // An unknown key such as "x" is ignored and missing fields keep their defaults. A result of 0
    // is still a readable answer, so ok stays true. For isNew the number 0 is read as false, while
    // the text "yes" refuses the whole answer.
    const Case cases[] = {
        {.body =
             R"({"result":1,"message":"","sk":"k","uid":5,"isNew":true,"playerId":7,"ip":"1.2.3.4","ancTs":9,"x":[]})",
         .ok = true,
         .result = 1,
         .isNew = true},
        {.body = R"({"result":1,"isNew":0})", .ok = true, .result = 1, .isNew = false},
        {.body = R"({"result":0,"message":"closed"})", .ok = true, .result = 0, .isNew = false},
        {.body = R"({"result":"1"})", .ok = false, .result = 0, .isNew = false},
        {.body = R"({"isNew":"yes"})", .ok = false, .result = 0, .isNew = false},
        {.body = "[1]", .ok = false, .result = 0, .isNew = false},
        {.body = "not json", .ok = false, .result = 0, .isNew = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        const auto answer = RegResponseParam::Parse(c.body);
        ASSERT_EQ(answer.has_value(), c.ok);
        if (!answer) continue;
        EXPECT_EQ(answer->result, c.result);
        EXPECT_EQ(answer->isNew, c.isNew);
    }
    // The loop has already asserted that this body parses, so the value is there to be read.
    const auto full = RegResponseParam::Parse(cases[0].body);
    EXPECT_EQ(full->sk, "k");
    EXPECT_EQ(full->uid, 5);
    EXPECT_EQ(full->playerId, 7);
    EXPECT_EQ(full->ancTs, 9);
}
