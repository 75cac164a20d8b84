// The dialogue typewriter: four characters start a step, each fades in over five steps, pages
// come from the renderer's table, and a stop shows the page at once.

#include "cutscene/ui/CommonStoryText.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
constexpr double Frame = 1.0 / 60.0;

int StepsToFinish(Orvik::CommonStoryText& t, int limit = 200)
{
    for (int i = 1; i <= limit; ++i)
    {
        t.Tick(i * Frame);
        if (t.IsAnimFinish()) return i;
    }
    return -1;
}

TEST(CommonStoryTextTest, FourCharactersStartAStepAndEachFadesInOverFiveSteps)
{
    Orvik::CommonStoryText t;
    t.Begin("abcdefgh");
    t.PlayAni(t.GetCurrentText());
    EXPECT_TRUE(t.IsTyping());
    EXPECT_FLOAT_EQ(t.TextAlpha(), 0.0f);
    t.Tick(1 * Frame);
    EXPECT_NEAR(t.CharacterAlpha(3), 0.2f, 0.01f);
    EXPECT_FLOAT_EQ(t.CharacterAlpha(4), 0.0f); // not started yet
    for (int i = 2; i <= 5; ++i)
        t.Tick(i * Frame);
    EXPECT_FLOAT_EQ(t.CharacterAlpha(0), 1.0f); // full in the fifth step
    EXPECT_LT(t.CharacterAlpha(7), 1.0f);
    EXPECT_FALSE(t.IsAnimFinish());
    const int more = StepsToFinish(t);
    EXPECT_GT(more, 0);
    EXPECT_FALSE(t.IsTyping());
    EXPECT_FLOAT_EQ(t.TextAlpha(), 1.0f);
}

TEST(CommonStoryTextTest, StopShowsThePageAndATypingPageIgnoresANewPlay)
{
    Orvik::CommonStoryText t;
    t.Begin("hello world");
    t.PlayAni(t.GetCurrentText());
    t.PlayAni("other"); // ignored while typing
    EXPECT_EQ(t.ShownText(), "hello world");
    t.StopAni();
    EXPECT_TRUE(t.IsAnimFinish());
    for (int c = 0; c < 11; ++c)
        EXPECT_FLOAT_EQ(t.CharacterAlpha(c), 1.0f);
}

TEST(CommonStoryTextTest, AnEmptyPageNeverFinishesByItself)
{
    Orvik::CommonStoryText t;
    t.Begin("");
    t.PlayAni(t.GetCurrentText());
    EXPECT_EQ(StepsToFinish(t, 60), -1);
    t.StopAni();
    EXPECT_TRUE(t.IsAnimFinish());
}

TEST(CommonStoryTextTest, PagesFollowTheRenderersTable)
{
    Orvik::CommonStoryText t;
    // Entry 2 starts at 0 and is unused; entry 1's last index 0 runs to the end of the line.
    t.Begin("abcdefghij", {{0, 3}, {4, 0}, {0, 0}});
    ASSERT_EQ(t.Pages().size(), 2u);
    EXPECT_EQ(t.GetCurrentText(), "abcd");
    EXPECT_TRUE(t.HasNextPage());
    t.NextPage();
    EXPECT_EQ(t.GetCurrentText(), "efghij");
    EXPECT_FALSE(t.HasNextPage());
}

TEST(CommonStoryTextTest, CharactersAreCountedAsCodePoints)
{
    Orvik::CommonStoryText t;
    t.Begin("你好ab");
    t.PlayAni(t.GetCurrentText());
    t.Tick(Frame);
    EXPECT_GT(t.CharacterAlpha(3), 0.0f);
    EXPECT_FLOAT_EQ(t.CharacterAlpha(4), 0.0f); // beyond the four characters: nothing
    EXPECT_EQ(Orvik::SliceCharacters("你好ab", 1, 2), "好a");
}
} // namespace
} // namespace Testing
