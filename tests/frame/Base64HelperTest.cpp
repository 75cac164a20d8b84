/*
 * Exercises Base64Helper in both directions: known pairs, malformed text, inputs around the
 * internal chunk size, and the text forms that also demand UTF-8. Encode and Decode work on raw
 * bytes held in a std::string, while EncodeBase64 and DecodeBase64 treat the payload as text. A
 * refusal is an empty optional, which keeps it distinct from a successful decode to an empty
 * string.
 */
#include "frame/util/Base64Helper.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Orvik
{
namespace
{
using namespace std::string_literals;

TEST(Base64HelperTest, EncodesStandardAlphabetWithPadding)
{
    struct Case
    {
        std::string bytes;
        std::string text;
    };
    // "fo" is 16 bits, 01100110 01101111, which split into 25, 38 and a zero-filled 60, giving
    // "Zm8" and one padding character. The entries with the s suffix keep their full length;
    // without it a NUL byte would end the string.
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\x00\xff\x10"s, "AP8Q"},
        {"\xfb\xff"s, "+/8="},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64Helper::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64Helper::Decode(c.text), c.bytes);
    }
}

TEST(Base64HelperTest, DecodeSkipsWhiteSpaceAndRefusesEverythingElse)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::optional<std::string> bytes; // none: refused
    };
    // Most refused entries are four or eight characters long, so the length rule alone cannot
    // explain the refusal. The NUL entry, for example, has four good characters, the NUL and three
    // more.
    const Case cases[] = {
        {"line break inside", "aGVs\nbG8=", "hello"},
        {"blanks, tabs and CR LF anywhere", " aG Vs\tbG8=\r\n", "hello"},
        {"only white space", " \r\n\t", ""},
        {"length not a multiple of four", "aGVsbG8", std::nullopt},
        {"padding in the middle", "aG=sbG8=", std::nullopt},
        {"character outside the alphabet", "aGVsbG-=", std::nullopt},
        {"trailing dashes", "Zm9v----", std::nullopt},
        {"URL-safe alphabet", "Zm9v-_8=", std::nullopt},
        {"three padding characters", "Z===", std::nullopt},
        {"only padding", "====", std::nullopt},
        {"data after padding", "Zg==Zm9v", std::nullopt},
        {"a lone padding character", "Zm9v=", std::nullopt},
        {"a NUL byte", "Zm9v\0AAA"s, std::nullopt},
        {"a non-ASCII byte", "Zm9v\xc3\xa9Zg", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Base64Helper::Decode(c.text), c.bytes);
    }
}

TEST(Base64HelperTest, RoundTripsEveryByteAndInputsLongerThanOneOpenSslCall)
{
    std::string every;
    for (int i = 0; i < 256; ++i)
        every += static_cast<char>(i);
    // Sizes around the chunk the helper hands to OpenSSL at a time (3 MiB of bytes).
    for (size_t size : {size_t{256}, (size_t{3} << 20) - 1, size_t{3} << 20, (size_t{3} << 20) + 2})
    {
        SCOPED_TRACE(size);
        std::string bytes;
        bytes.reserve(size);
        // The substr length is capped by what is still missing, so the last piece is cut and the
        // buffer ends at exactly the wanted size.
        while (bytes.size() < size)
            bytes += every.substr(0, size - bytes.size());
        const std::string text = Base64Helper::Encode(bytes);
        // Each started group of three bytes gives four characters: 256 bytes make 86 groups and
        // 344 characters.
        EXPECT_EQ(text.size(), (size + 2) / 3 * 4);
        EXPECT_EQ(Base64Helper::Decode(text), bytes);

        // The same text with a line break every 76 characters, as mail and some servers send it.
        std::string wrapped;
        for (size_t at = 0; at < text.size(); at += 76)
            wrapped += text.substr(at, 76) + "\r\n";
        // Each break adds two characters, so from the second line on the groups of four no longer
        // begin at multiples of four. Decoding has to count characters after white space is
        // dropped, also across chunk boundaries.
        EXPECT_EQ(Base64Helper::Decode(wrapped), bytes);
    }
}

TEST(Base64HelperTest, TextFormsRefuseBytesThatAreNotUtf8)
{
    EXPECT_EQ(Base64Helper::DecodeBase64(Base64Helper::EncodeBase64("注册 ok")), "注册 ok");
    EXPECT_EQ(Base64Helper::DecodeBase64(" Zm9v\n"), "foo");
    // The byte 0xFF never occurs in UTF-8, so the raw form returns it and the text form refuses
    // the same input.
    EXPECT_EQ(Base64Helper::Decode("/w=="), "\xff");
    EXPECT_FALSE(Base64Helper::DecodeBase64("/w==").has_value());
}
} // namespace
} // namespace Orvik
