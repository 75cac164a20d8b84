/*
 * Checks how the cutscene option is read from the command line and how a finished story is
 * reported, by calling the functions directly without an engine.
 */
#include "app/CutsceneEntry.h"

#include <gtest/gtest.h>

namespace
{
using namespace Orvik::App;

TEST(CutsceneEntryTest, OptionTakesOneStoryIdOrName)
{
    struct Case
    {
        std::vector<std::string> args;
        bool taken;
        std::string id;
        bool error;
    };
    // Taken and error are separate answers: the option without a usable story is still taken, but
    // sets an error and leaves the id empty. A following word such as --town counts as another
    // option, not as a story.
    const Case cases[] = {
        {.args = {"--cutscene", "3"}, .taken = true, .id = "3", .error = false},
        {.args = {"--cutscene", "Story_104"}, .taken = true, .id = "Story_104", .error = false},
        {.args = {"--cutscene"}, .taken = true, .id = "", .error = true},
        {.args = {"--cutscene", "--town"}, .taken = true, .id = "", .error = true},
        {.args = {"--town"}, .taken = false, .id = "", .error = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : c.args[0]);
        CutsceneOptions options;
        std::string error;
        size_t i = 0;
        EXPECT_EQ(ParseCutsceneOption(c.args, i, options, error), c.taken);
        EXPECT_EQ(options.id, c.id);
        EXPECT_EQ(!error.empty(), c.error);
    }
}

TEST(CutsceneEntryTest, ResultLineNamesTheStoryAndHowItEnded)
{
    EXPECT_EQ(CutsceneReportLine("Story_101", false, 812, 41),
              R"({"story":"Story_101","result":"end","frames":812,"actions":41})");
    // A skipped story differs from a finished one only in its result word; the fields and their
    // order stay the same.
    EXPECT_EQ(CutsceneReportLine("Story_203", true, 90, 3),
              R"({"story":"Story_203","result":"skip","frames":90,"actions":3})");
    EXPECT_EQ(CutsceneScriptName("Story_102"), "Story_102"); // a name stays a name
}

} // namespace
