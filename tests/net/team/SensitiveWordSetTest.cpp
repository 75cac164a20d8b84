#include "net/team/SensitiveWordSet.h"

#include <gtest/gtest.h>

using Orvik::TeamWire::SensitiveWordSet;

TEST(SensitiveWordSetTest, FindsABlockedWordAnywhereInAToken)
{
    struct Case
    {
        std::vector<std::string> words;
        std::string text;
        bool blocked;
    };
    const Case cases[] = {
        {{"bad"}, "BAD", true},
        {{"bad"}, "a bad day", true},
        {{"bad"}, "xbad", true},
        {{"bad"}, "ba d", false},
        {{"bad"}, "xyz xbad", true},
        {{"bad"}, "b.a.d", false},
        {{"bad"}, "so—bad！", true},
        {{"bad"}, "bad-ish", true},
        {{"bad"}, "ba-d", false},
        // every start offset is tried: "b" is found after the walk through "ab" fails
        {{"abc", "b"}, "xab", true},
        {{"abc", "b"}, "ab", true},
        {{"abc", "b"}, "xb", true},
        {{"abc", "b"}, "xac", false},
        {{"two words"}, "two words", false}, // a word holding a separator is never found
        {{"bad"}, "", false},
        {{"bad"}, " ,.!? ", false},
        {{}, "bad", false}, // nothing added yet: every text passes
        {{""}, "anything", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        SensitiveWordSet words;
        for (const std::string& word : c.words)
            words.AddSensitiveWord(word);
        EXPECT_EQ(words.HasSensitive(c.text), c.blocked);
    }
}

TEST(SensitiveWordSetTest, AddingAWordTwiceChangesNothingAndCaseIsIgnoredOnBothSides)
{
    SensitiveWordSet words;
    words.AddSensitiveWord("SpamWord");
    words.AddSensitiveWord("spamword");
    EXPECT_TRUE(words.HasSensitive("no SPAMWORD here"));
    EXPECT_FALSE(words.HasSensitive("spam word"));
}

TEST(SensitiveWordSetTest, BrokenUtf8IsReadAsReplacementCharacters)
{
    SensitiveWordSet words;
    words.AddSensitiveWord("bad");
    EXPECT_TRUE(words.HasSensitive(std::string("\xFF"
                                               "bad\xE2\x82",
                                               6)));
    EXPECT_EQ(SensitiveWordSet::Decode("\xC3").size(), 1u);
    EXPECT_EQ(SensitiveWordSet::Decode("\xE2\x80\x94").front(), U'\u2014');
}
