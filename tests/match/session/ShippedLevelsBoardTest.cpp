// Every shipped level builds its board cells through the board's own tile factory
// without a single error: 2x2 blockers fit, presets are named, goals are unique; and its
// set-up colours every random piece with a move to make.

#include "match/model/BoardContext.h"
#include "match/model/rules/TileDataFactory.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/level/LevelDataCodec.h"
#include "match/session/runner/LevelRunner.h"
#include "platform/engine/Engine.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace Orvik
{
namespace
{
std::vector<LevelDetailPtr> Levels(const std::string& name)
{
    std::ifstream in(std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/Configs" / (name + ".bytes"),
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::vector<LevelDetailPtr> levels;
    auto file = LevelDataCodec::DecodeLevelFile(bytes.str());
    if (!file.Ok()) return levels;
    for (const auto& entry : *file.value)
        if (entry.detailRaw)
            if (auto d = LevelDataCodec::DecodeLevelDetail(*entry.detailRaw); d.Ok()) levels.push_back(*d.value);
    return levels;
}

TEST(ShippedLevelsBoardTest, EveryLevelBuildsItsCells)
{
    for (const char* name : {"levelConfigA", "levelConfigB", "levelConfigC", "levelConfigMax", "miniLevelConfig"})
    {
        const auto levels = Levels(name);
        EXPECT_FALSE(levels.empty()) << name;
        for (size_t i = 0; i < levels.size(); ++i)
        {
            SCOPED_TRACE(std::string(name) + " level " + std::to_string(i + 1));
            Testing::LogCapture log;
            Match::BoardContext board(*levels[i]);
            ASSERT_TRUE(board.IsValid());
            for (const auto& group : levels[i]->tiles)
                for (int32_t index : group.indexList)
                {
                    Match::ItemData* item = board.GetItem(index);
                    Match::BoardData* floor = board.GetBoard(index);
                    ASSERT_TRUE(item && floor);
                    Match::TileDataFactory::BuildItem(board, *item, index, group.properties);
                    Match::TileDataFactory::BuildBoard(board, *floor, index, group.properties);
                }
            EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);
            for (const auto& record : log.Records())
                if (record.level >= Platform::LogLevel::Error) ADD_FAILURE() << record.message;
        }
    }
}
// A level whose pieces cannot be coloured without a match, or without a move to make,
// spends a thousand passes at every start and begins with pieces left uncoloured (or a
// board the player cannot move on): the set-up logs it, and no shipped level may do it.
TEST(ShippedLevelsBoardTest, EveryLevelColoursItsPiecesWithAMoveToMake)
{
    const Platform::LogLevel before = Platform::Log::Level();
    Platform::Log::SetLevel(Platform::LogLevel::Info); // the success line is an info line
    for (const char* name : {"levelConfigA", "levelConfigB", "levelConfigC", "levelConfigMax", "miniLevelConfig"})
    {
        const auto levels = Levels(name);
        EXPECT_FALSE(levels.empty()) << name;
        for (size_t i = 0; i < levels.size(); ++i)
        {
            SCOPED_TRACE(std::string(name) + " level " + std::to_string(i + 1));
            Testing::LogCapture log;
            Match::LevelRunOptions options;
            options.maxFrames = 2; // the set-up period colours the board on its entry
            Match::RunLevel(levels[i], static_cast<int>(i + 1), options);
            for (const auto& record : log.Records())
                if (record.level >= Platform::LogLevel::Error &&
                    record.message.find("layout failed") != std::string::npos)
                    ADD_FAILURE() << record.message;
            EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Board pieces laid out after"));
        }
    }
    Platform::Log::SetLevel(before);
}
// A board opens still: no match waits on it before the first swap, so nothing clears or
// turns special while the player looks at it.
TEST(ShippedLevelsBoardTest, EveryLevelOpensWithoutAMatch)
{
    std::vector<std::string> moving;
    for (const char* name : {"levelConfigA", "levelConfigB", "levelConfigC", "levelConfigMax", "miniLevelConfig"})
    {
        const auto levels = Levels(name);
        for (size_t i = 0; i < levels.size(); ++i)
        {
            Testing::LogCapture quiet;
            std::optional<uint64_t> opened, idle;
            Match::LevelRunOptions options;
            options.maxFrames = 600;
            options.idleStallFrames = 1;
            options.onFrame = [&](Match::MatchThreeGame& game, int)
            {
                const std::string period = game.CurrentPeriodName();
                if (!opened && period != "InitPeriod") opened = Match::BoardDigest(game.Context());
                if (opened && !idle && period == "IdlePeriod") idle = Match::BoardDigest(game.Context());
            };
            Match::RunLevel(levels[i], static_cast<int>(i + 1), options);
            if (!opened || !idle || *opened != *idle) moving.push_back(std::string(name) + " " + std::to_string(i + 1));
        }
    }
    EXPECT_TRUE(moving.empty()) << moving.size() << " levels open with a match: " << testing::PrintToString(moving);
}
// A level without a seed of its own is another board each time it is played (a Try Again
// among them): the seed is drawn from the frame the board is built on.
TEST(ShippedLevelsBoardTest, ALevelWithoutASeedDrawsAnotherBoardEachTime)
{
    const auto levels = Levels("levelConfigA");
    const auto unseeded = std::find_if(levels.begin(), levels.end(), [](const auto& l) { return l->seed < 1; });
    ASSERT_NE(unseeded, levels.end());
    Testing::LogCapture quiet;
    const auto data = Testing::UniqueTempPath("orvik-level-seed-");
    std::string error;
    auto config =
        Platform::EngineConfig::Parse(std::vector<std::string>{"--headless", "--data-dir", data.string()}, error);
    Platform::Engine engine(*config);
    ASSERT_TRUE(engine.Initialize());
    std::vector<int> seeds;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        engine.RunFrames(3);
        Match::LevelRunOptions options;
        options.maxFrames = 1;
        options.onFrame = [&](Match::MatchThreeGame& game, int frame)
        {
            if (frame <= 1) seeds.push_back(game.Context().GetSeed());
        };
        Match::RunLevel(*unseeded, static_cast<int>(unseeded - levels.begin() + 1), options);
    }
    engine.Shutdown();
    std::filesystem::remove_all(data);
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_NE(seeds[0], seeds[1]);
}
} // namespace
} // namespace Orvik
