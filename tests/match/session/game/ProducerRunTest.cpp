// Producers whose every drop matches again (one colour only) refilled their columns
// forever and the level never left the matching period. The board now falls back to
// plain pieces, then stops the producer, and the level plays to an outcome.

#include "LevelSource.h"
#include "match/session/runner/LevelRunner.h"
#include "support/LogCapture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Orvik::Match
{
namespace
{
using nlohmann::json;

json Fixture()
{
    std::ifstream in(std::string(ORVIK_SESSION_TEST_DATA_DIR) + "/one_colour_producers.json");
    return json::parse(in);
}

int LinesWith(const Testing::LogCapture& log, std::string_view text)
{
    int n = 0;
    for (const auto& record : log.Records())
        if (record.message.find(text) != std::string::npos) ++n;
    return n;
}

struct Case
{
    const char* name;
    void (*edit)(json&);
};

const Case Cases[] = {
    {.name = "limited preset of many firings", .edit = [](json&) {}},
    {.name = "unlimited preset", .edit = [](json& level) { level["produce"][0]["fallNums"] = 0; }},
    {.name = "one-colour level with plain producers",
     .edit =
         [](json& level)
     {
         level["colors"] = {"Blue"};
         level["numColor"] = 1;
         level["targets"] = {{{"type", "BaseBlue"}, {"num", 40}}};
         level.erase("produce");
         level["legend"]["K"] = {{{"tile", "Producer"}}, {{"tile", "Base"}}};
     }},
};

TEST(ProducerRunTest, EndlessRefillStillEndsTheLevel)
{
    for (const Case& c : Cases)
    {
        SCOPED_TRACE(c.name);
        json source = Fixture();
        c.edit(source);
        std::vector<std::string> problems;
        auto level = LevelSource::Compile(source, "one_colour_producers.json", problems);
        ASSERT_TRUE(level) << problems.front();
        Testing::LogCapture log;
        LevelRunOptions options;
        options.bot = true;
        options.botSeed = 3;
        // A hang shows as a run stopped by the frame limit (30 minutes of level time).
        const LevelRunResult result =
            RunLevel(std::make_shared<LevelDetailDefinition>(level->detail), level->LevelId, options);
        EXPECT_NE(result.outcome, LevelOutcome::None) << result.ToJson();
        EXPECT_FALSE(result.stalled) << result.ToJson();
        // Each guard logs once per level, however often it acts.
        EXPECT_EQ(LinesWith(log, "it drops plain pieces until it settles"), 1);
        EXPECT_LE(LinesWith(log, "it stops until it settles"), 1);
    }
}
} // namespace
} // namespace Orvik::Match
