/*
 * Checks the blocked-word filter by filling a set with words and asking whether a text contains
 * one of them. The text is split at spaces and punctuation, and a word matches anywhere inside a
 * piece but never across two. Letter case is ignored, and broken UTF-8 must not stop the search.
 */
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
        {.words = {"bad"}, .text = "BAD", .blocked = true},
        {.words = {"bad"}, .text = "a bad day", .blocked = true},
        {.words = {"bad"}, .text = "xbad", .blocked = true},
        {.words = {"bad"}, .text = "ba d", .blocked = false},
        {.words = {"bad"}, .text = "xyz xbad", .blocked = true},
        {.words = {"bad"}, .text = "b.a.d", .blocked = false},
        {.words = {"bad"}, .text = "so—bad！", .blocked = true},
        {.words = {"bad"}, .text = "bad-ish", .blocked = true},
        {.words = {"bad"}, .text = "ba-d", .blocked = false},
        // every start offset is tried: "b" is found after the walk through "ab" fails
        {.words = {"abc", "b"}, .text = "xab", .blocked = true},
        {.words = {"abc", "b"}, .text = "ab", .blocked = true},
        {.words = {"abc", "b"}, .text = "xb", .blocked = true},
        {.words = {"abc", "b"}, .text = "xac", .blocked = false},
        {.words = {"two words"}, .text = "two words", .blocked = false}, // a word holding a separator is never found
        {.words = {"bad"}, .text = "", .blocked = false},
        {.words = {"bad"}, .text = " ,.!? ", .blocked = false},
        {.words = {}, .text = "bad", .blocked = false}, // nothing added yet: every text passes
        {.words = {""}, .text = "anything", .blocked = false},
    };
    // A new set for each row keeps the words of earlier rows from matching.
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
    // The second spelling folds to the same word, so the set behaves as if it had been added once.
    words.AddSensitiveWord("spamword");
    EXPECT_TRUE(words.HasSensitive("no SPAMWORD here"));
    EXPECT_FALSE(words.HasSensitive("spam word"));
}

TEST(SensitiveWordSetTest, BrokenUtf8IsReadAsReplacementCharacters)
{
    SensitiveWordSet words;
    words.AddSensitiveWord("bad");
    // The literal is split after \xFF because the letters of "bad" are hex digits and would join
    // the escape. The six bytes are one invalid byte, the word, and a three-byte sequence cut
    // short.
    EXPECT_TRUE(words.HasSensitive(std::string("\xFF"
                                               "bad\xE2\x82",
                                               6)));
    // A lead byte with nothing after it still yields one character.
    EXPECT_EQ(SensitiveWordSet::Decode("\xC3").size(), 1u);
    // The bytes E2 80 94 carry the bits 2, 00 and 14, which join to U+2014.
    EXPECT_EQ(SensitiveWordSet::Decode("\xE2\x80\x94").front(), U'\u2014');
}
