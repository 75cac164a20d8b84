// The level check refuses only what would crash, loop or index out of range; levels the
// board's own fallbacks handle are played.

#include "match/session/level/LevelValidator.h"

#include "match/session/runner/LevelRunner.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using namespace Constant;

// A full board of random pieces, producers on the top row, one red goal.
LevelDetailDefinition PlainLevel()
{
    LevelDetailDefinition d;
    d.numStep = 20;
    d.numColor = 4;
    // With a seed of its own the level does not draw one from the frame, so its runs can be
    // repeated.
    d.seed = 77;
    d.colors = {BoardColorType::Red, BoardColorType::Yellow, BoardColorType::Blue, BoardColorType::Green};
    d.targets = {{LevelTargetType::BaseRed, 10}};
    LevelTileDefinition top, rest;
    // The 99 cells are 11 rows of 9; indices 0 to 8 are the top row and go to the group with the
    // producers.
    for (int i = 0; i < 99; ++i)
        (i < 9 ? top : rest).indexList.push_back(i);
    auto producer = std::make_shared<TilePropertyExtProducer>();
    // The top cells carry two properties, the producer and an ordinary piece, so they start filled
    // like the rest.
    top.properties = {TilePropertyDefinition{BoardTileType::Producer, producer},
                      TilePropertyDefinition{BoardTileType::Base, std::make_shared<TilePropertyExtBase>()}};
    rest.properties = {TilePropertyDefinition{BoardTileType::Base, std::make_shared<TilePropertyExtBase>()}};
    d.tiles = {top, rest};
    return d;
}

// One edit to a fresh PlainLevel. The name appears in the trace of a failing case.
struct Case
{
    const char* name;
    std::function<void(LevelDetailDefinition&)> change;
};

// Acceptance alone is not enough here: each level must pass the validator with an empty answer and
// then be played through by the runner without a stall.
TEST(LevelValidatorTest, LevelsTheBoardCanPlayAreAccepted)
{
    const Case cases[] = {
        {.name = "two colours listed, four in play",
         .change =
             [](auto& d) {
                 // numColor stays 4, so it now asks for more colours than the list holds.
                 d.colors = {BoardColorType::Red, BoardColorType::Yellow};
             }},
        {.name = "no colour list, numColor 4", .change = [](auto& d) { d.colors.clear(); }},
        {.name = "numColor above 6", .change = [](auto& d) { d.numColor = 9; }},
        {.name = "a colour listed twice", .change = [](auto& d) { d.colors.push_back(BoardColorType::Red); }},
        {.name = "no moves", .change = [](auto& d) { d.numStep = 0; }},
        {.name = "BonusColorNum below 0",
         .change =
             [](auto& d)
         {
             d.OpenBonusColor = true;
             d.BonusColorNum = -3;
         }},
        {.name = "BonusColorNum above the palette",
         .change =
             [](auto& d)
         {
             // The palette of PlainLevel has four colours, so 40 is far beyond what could be
             // picked from it.
             d.OpenBonusColor = true;
             d.BonusColorNum = 40;
         }},
        {.name = "a goal already met", .change = [](auto& d) { d.targets[0].num = -2; }},
        {.name = "a preset used up, due at once, weighing nothing",
         .change =
             [](auto& d)
         {
             // Every count set here is below zero: -1, -3, -2 and, for the item, -5. The preset is
             // also given to the top row in place of the plain producers, so that the run meets
             // these values in play and not only in the validator.
             ProducerPresetDefintion preset;
             preset.fallNums = -1;
             preset.InitFallNums = -3;
             preset.moveCount = -2;
             preset.ProducerItem = {{1, {ProducerPresetItemDefintion{ProducerItemType::Coconut, -5, 1, nullptr}}}};
             d.produce = {preset};
             // The top row's producers name it.
             d.tiles[0].properties[0] = TilePropertyDefinition{BoardTileType::ProducerCustom,
                                                               std::make_shared<TilePropertyExtProducerCustom>()};
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Held in a shared pointer because the runner takes the level that way; the change is made
        // before it is handed over.
        auto level = std::make_shared<LevelDetailDefinition>(PlainLevel());
        c.change(*level);
        EXPECT_EQ(LevelValidator::FirstProblem(*level), "");
        // And the board plays it to an end.
        Testing::LogCapture log;
        Match::LevelRunOptions options;
        // The red goal of 10 needs swaps, so the bot is switched on to make them.
        options.bot = true;
        const auto result = Match::RunLevel(level, 1, options);
        // Winning and failing both count as an end; None would mean that the run stopped without a
        // result.
        EXPECT_NE(result.outcome, Match::LevelOutcome::None) << result.ToJson();
        EXPECT_FALSE(result.stalled) << result.ToJson();
    }
}

TEST(LevelValidatorTest, NoMovesEndsOnTheOutOfMovesRoad)
{
    auto level = std::make_shared<LevelDetailDefinition>(PlainLevel());
    level->numStep = 0;
    // Default options will do, without the bot: with numStep 0 there is no move to make, and the
    // level has to fail by itself with no step used.
    const auto result = Match::RunLevel(level, 1, {});
    EXPECT_EQ(result.outcome, Match::LevelOutcome::Failed) << result.ToJson();
    EXPECT_EQ(result.stepsUsed, 0);
}

TEST(LevelValidatorTest, WhatWouldBreakTheBoardIsRefused)
{
    // Several cases lie just past what is accepted: numStep 0 passes in the test above while -1 is
    // refused, and cells run from 0 to 98, so 99 is the first index off the board.
    const struct
    {
        const char* expected;
        std::function<void(LevelDetailDefinition&)> change;
    } cases[] = {
        {"numStep is -1", [](auto& d) { d.numStep = -1; }},
        {"numColor is -2", [](auto& d) { d.numColor = -2; }},
        {"no colours",
         [](auto& d)
         {
             // Both have to go. An empty list with numColor 4 is accepted above, and only without
             // a list and without a number is there no colour left to choose.
             d.colors.clear();
             d.numColor = 0;
         }},
        {"colour is 7", [](auto& d) { d.colors.push_back(static_cast<BoardColorType>(7)); }},
        {"difficulty is 3", [](auto& d) { d.difficulty = 3; }},
        {"goal type 0 is listed twice",
         [](auto& d) {
             // PlainLevel already has a BaseRed goal, so this adds a second of the same type; the
             // different amount does not excuse it.
             d.targets.push_back({LevelTargetType::BaseRed, 1});
         }},
        {"cell index is 99", [](auto& d) { d.tiles[1].indexList.push_back(99); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.expected);
        LevelDetailDefinition level = PlainLevel();
        c.change(level);
        // The search is for part of the message, so its other wording may change; the full text is
        // printed when the part is missing.
        EXPECT_NE(LevelValidator::FirstProblem(level).find(c.expected), std::string::npos)
            << LevelValidator::FirstProblem(level);
    }
}
} // namespace
} // namespace Orvik
