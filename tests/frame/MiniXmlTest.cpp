#include "frame/localization/MiniXml.h"

#include <gtest/gtest.h>
#include <string>

namespace Orvik
{
namespace
{
// One element with n attributes a0="0" a1="1" ...; dup repeats the name of attribute dupOf at the end.
std::string ManyAttributes(int n, int dupOf = -1)
{
    std::string text = "<E";
    for (int i = 0; i < n; ++i)
        text += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    if (dupOf >= 0) text += " a" + std::to_string(dupOf) + "=\"again\"";
    return text + "/>";
}

TEST(MiniXmlTest, ThousandsOfAttributesAreKeptInOrder)
{
    const MiniXml::ParseResult result = MiniXml::Parse(ManyAttributes(20000));
    ASSERT_NE(result.root, nullptr) << result.error;
    ASSERT_EQ(result.root->attributes.size(), 20000u);
    EXPECT_EQ(result.root->attributes.front().first, "a0");
    EXPECT_EQ(result.root->attributes.back().first, "a19999");
    ASSERT_NE(result.root->Attribute("a12345"), nullptr);
    EXPECT_EQ(*result.root->Attribute("a12345"), "12345");
}

TEST(MiniXmlTest, ARepeatedAttributeIsRefusedWherever)
{
    struct Case
    {
        std::string text;
        std::string name;
    };
    const Case cases[] = {
        {ManyAttributes(20000, 0), "a0"},
        {ManyAttributes(20000, 19999), "a19999"},
        // around the hand-over from the first few names to the set of them
        {ManyAttributes(7, 6), "a6"},
        {ManyAttributes(8, 0), "a0"},
        {ManyAttributes(8, 7), "a7"},
        {ManyAttributes(9, 8), "a8"},
        {ManyAttributes(9, 3), "a3"},
        {R"(<E k="1" k='2'/>)", "k"},
        {R"(<R><E x="1"/><E x="1" y="2" x="3"></E></R>)", "x"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MiniXml::ParseResult result = MiniXml::Parse(c.text);
        EXPECT_EQ(result.root, nullptr);
        EXPECT_NE(result.error.find("attribute '" + c.name + "' given twice"), std::string::npos) << result.error;
    }
    // The same name on different elements, or names that only share a prefix, are fine.
    const MiniXml::ParseResult ok = MiniXml::Parse(R"(<R a="1"><E a="1" ab="2" b="3"/><E a="2"/></R>)");
    ASSERT_NE(ok.root, nullptr) << ok.error;
    EXPECT_EQ(ok.root->children.size(), 2u);
    for (int n : {7, 8, 9, 17})
        EXPECT_NE(MiniXml::Parse(ManyAttributes(n)).root, nullptr) << n;
    // Values are read whole between their entities.
    const MiniXml::ParseResult text = MiniXml::Parse(R"(<E v="a &amp; b&#x41;c &lt;d&gt;" w='say "hi"'/>)");
    ASSERT_NE(text.root, nullptr) << text.error;
    EXPECT_EQ(*text.root->Attribute("v"), "a & bAc <d>");
    EXPECT_EQ(*text.root->Attribute("w"), "say \"hi\"");
}
} // namespace
} // namespace Orvik
