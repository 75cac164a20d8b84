/*
 * Exercises the profile name form without any window: typed text is filtered by Changed, judged by
 * EndEdit and only then can be saved. PutRandom puts in a drawn name and judges it in the same
 * call. The last two tests cover the free-standing rules for drawing a name id and for deciding
 * what closing the window sends.
 */
#include "hud/setting/ProfileNameForm.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

using Orvik::ProfileNameForm;

namespace
{
const std::vector<std::string> Blocked = {"badword", "Spam"};

TEST(ProfileNameFormTest, TypingRemovesSymbolsAndShowsSetWhileTextIsLeft)
{
    struct Case
    {
        const char* name;
        std::string typed;
        std::string text;
    };
    // The last case counts code points, not bytes: 18 letters plus three characters make 21, so
    // one character is cut, although the 20 that stay take 24 bytes in UTF-8.
    const Case cases[] = {
        {"space and exclamation", "A b!", "Ab"},
        {"kept marks", "a,b.c?d_e", "a,b.c?d_e"},
        {"range of the escaped class", "\"#$%&'()*+-/", ""},
        {"curly quotes and fullwidth", "x\u201Cy\u201D\uFF01\u3001z", "xyz"},
        {"letters of other scripts", "Jos\u00E9\u674E", "Jos\u00E9\u674E"},
        {"cut at twenty code points", std::string(18, 'a') + "\u674E\u674E\u674E",
         std::string(18, 'a') + "\u674E\u674E"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ProfileNameForm form;
        form.Changed(c.typed);
        EXPECT_EQ(form.Text(), c.text);
        EXPECT_EQ(form.SetShown(), !c.text.empty());
    }
}

TEST(ProfileNameFormTest, ABlockedWordIsFoundThroughDotsAndCaseAndAValidEditReenablesSet)
{
    Testing::LogCapture log;
    ProfileNameForm form;
    // Without its dots and in lower case this reads "badword". The refusal also empties the text,
    // which is why the set button disappears.
    form.Changed("B.a.D.w.o.r.d");
    EXPECT_FALSE(form.EndEdit(Blocked));
    EXPECT_EQ(form.Text(), "");
    EXPECT_FALSE(form.SetShown());
    EXPECT_FALSE(form.CanSave());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Profile name refused: it holds a blocked word"));
    form.Changed("Mia");
    EXPECT_FALSE(form.CanSave()); // not before the edit ends
    EXPECT_TRUE(form.EndEdit(Blocked));
    EXPECT_TRUE(form.CanSave());
    // No EndEdit follows, so PutRandom must do the check itself. "spammer" matches the entry
    // "Spam", so case is ignored and a part of the name is enough.
    form.PutRandom("spammer", Blocked);
    EXPECT_FALSE(form.CanSave());
    form.PutRandom("Ava", Blocked);
    EXPECT_TRUE(form.CanSave());
}

TEST(ProfileNameFormTest, TheRandomDrawReachesTheLastRow)
{
    // Each lambda returns one end of the range it is given, which exposes the smallest and largest
    // id: 1 and 10 for ten rows, and no id at all for none.
    auto highest = [](int, int hi) { return hi; };
    auto lowest = [](int lo, int) { return lo; };
    EXPECT_EQ(ProfileNameForm::DrawNameId(10, highest), 10);
    EXPECT_EQ(ProfileNameForm::DrawNameId(10, lowest), 1);
    EXPECT_EQ(ProfileNameForm::DrawNameId(1, highest), 1);
    EXPECT_EQ(ProfileNameForm::DrawNameId(0, highest), std::nullopt);
}

TEST(ProfileNameFormTest, ClosingSendsOnlyAChangedHeadAndNeverWipesTheStoredOne)
{
    struct Case
    {
        const char* name;
        std::string stored, selected;
        std::optional<std::string> sentHead;
    };
    const Case cases[] = {
        {.name = "unchanged", .stored = "head3", .selected = "head3", .sentHead = std::nullopt},
        {.name = "changed", .stored = "head3", .selected = "head5", .sentHead = "head5"},
        {.name = "nothing selected", .stored = "head3", .selected = "", .sentHead = std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto save = Orvik::ProfileSaveOnClose("Ann", c.stored, c.selected);
        // This has to be an ASSERT, because the block below dereferences sentHead, which holds a
        // value only when a save is expected.
        ASSERT_EQ(save.has_value(), c.sentHead.has_value());
        if (save)
        {
            EXPECT_EQ(save->head, *c.sentHead);
            EXPECT_EQ(save->name, "Ann");
        }
    }
}
} // namespace
