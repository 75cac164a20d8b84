// The cipher step with both key texts of the build.

#include "net/protocol/CommunicationConvertor.h"

#include "net/protocol/ProtocolKeys.h"

#include <gtest/gtest.h>
#include <string>

using Orvik::CommunicationConvertor;

TEST(CommunicationConvertorTest, BothKeysRoundTripAndDiffer)
{
    const std::string envelope("\x92\x97\xcd\x27\x12\x02\xc0\x00\xc0\xa2"
                               "en\xaaGooglePlay\x90",
                               22);
    for (const char* key : {Orvik::ProtocolKeys::AES_ENCRYPT_KEY, Orvik::ProtocolKeys::AES_DECRYPT_KEY})
    {
        SCOPED_TRACE(key);
        auto sealed = CommunicationConvertor::AESEncrypt(envelope, key);
        ASSERT_TRUE(sealed);
        EXPECT_EQ(sealed->size(), 32u); // PKCS7 pads 22 bytes to two blocks
        EXPECT_EQ(CommunicationConvertor::AESDecrypt(*sealed, key), envelope);
    }
    EXPECT_NE(std::string(Orvik::ProtocolKeys::AES_ENCRYPT_KEY), Orvik::ProtocolKeys::AES_DECRYPT_KEY);
    // a request sealed by the client opens only with the request key
    auto request = CommunicationConvertor::EncryptConvert(envelope);
    ASSERT_TRUE(request);
    EXPECT_EQ(CommunicationConvertor::DecryptRequest(*request), envelope);
    EXPECT_NE(CommunicationConvertor::DecryptConvert(*request), std::optional<std::string>(envelope));
    auto answer = CommunicationConvertor::EncryptResponse(envelope);
    ASSERT_TRUE(answer);
    EXPECT_EQ(CommunicationConvertor::DecryptConvert(*answer), envelope);
}

TEST(CommunicationConvertorTest, EmptyInputIsOneBlockOfPadding)
{
    auto sealed = CommunicationConvertor::EncryptConvert("");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->size(), 16u);
    EXPECT_EQ(CommunicationConvertor::DecryptRequest(*sealed), std::string());
}

TEST(CommunicationConvertorTest, AnyCipherFailureGivesNone)
{
    const std::string key = Orvik::ProtocolKeys::AES_DECRYPT_KEY;
    auto sealed = CommunicationConvertor::AESEncrypt("hello", key).value();
    struct Case
    {
        const char* name;
        std::string input;
        std::string key;
    } cases[] = {
        {.name = "short key", .input = sealed, .key = key.substr(0, 16)},
        {.name = "no whole block", .input = sealed.substr(0, 15), .key = key},
        {.name = "empty", .input = "", .key = key},
        {.name = "bad padding", .input = std::string(16, '\x01'), .key = key},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(CommunicationConvertor::AESDecrypt(c.input, c.key));
    }
    EXPECT_FALSE(CommunicationConvertor::AESEncrypt("hello", "too short"));
}

// A thread keeps its keyed contexts from call to call: each call gives what a first call
// would, whatever the calls before it did or how they failed.
TEST(CommunicationConvertorTest, EachCallStartsAfreshOnTheSameThread)
{
    const std::string key = Orvik::ProtocolKeys::AES_DECRYPT_KEY;
    const std::string text = "a text longer than one block, so its end is held across the update";
    const auto first = CommunicationConvertor::AESEncrypt(text, key);
    ASSERT_TRUE(first);
    EXPECT_FALSE(CommunicationConvertor::AESDecrypt(std::string(16, '\x01'), key)); // bad padding
    EXPECT_TRUE(CommunicationConvertor::AESEncrypt(std::string(100, 'x'), key));
    const auto request = CommunicationConvertor::EncryptConvert(text); // the other key, each way
    ASSERT_TRUE(request);
    EXPECT_EQ(CommunicationConvertor::DecryptRequest(*request), text);
    EXPECT_TRUE(CommunicationConvertor::AESEncrypt(text, std::string(24, 'k'))); // a fifth key and way
    EXPECT_EQ(CommunicationConvertor::AESEncrypt(text, key), first);
    EXPECT_EQ(CommunicationConvertor::AESDecrypt(*first, key), text);
    EXPECT_EQ(CommunicationConvertor::AESDecrypt(*first, key), text);
}
