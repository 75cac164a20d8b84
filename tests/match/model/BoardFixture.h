#pragma once
// Test boards from a short text grid, so every test shows its board.
//
// One line per row from the top (row 0); rows not given are disabled. Tokens are
// separated by spaces, one per column (columns not given are disabled):
//   #            disabled cell (not part of the level)
//   .            enabled, empty cell
//   R Y B G P N  plain piece: red, yellow, blue, green, purple, brown
//   row col sq mag plane   special piece of that kind
//   box2 bag1 crab2 boom1 effigy1 balloon1   blocker of that kind and level
//   coconut1 elephant1 ore1 pony1 flower1    levelled collectible of that kind and level
//   plate        a plate
// A token may add floor parts with '+': sand1 grass1 chain1 louver1 metal water producer,
// e.g. "R+chain1". Anything more (curtains, shovels, groups) is added in the test itself.
//
//   BoardFixture f(R"(
//       R Y B
//       G box2 R+sand1
//   )");
//   f.Board().GetItem(0, 0)  ->  the red piece

#include "match/model/BoardContext.h"
#include "match/model/events/BoardEventBus.h"
#include "match/model/presentation/HeadlessBoardView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Testing
{

struct BoardFixtureOptions
{
    int seed = 1;
    int steps = 20;
    std::vector<Orvik::LevelTargetDefinition> targets;
    std::vector<Orvik::Constant::BoardColorType> colors = {
        Orvik::Constant::BoardColorType::Red, Orvik::Constant::BoardColorType::Yellow,
        Orvik::Constant::BoardColorType::Blue, Orvik::Constant::BoardColorType::Green};
    Orvik::Match::IBoardHost* host = nullptr;
    Orvik::Match::IBoardCommandFactory* commands = nullptr;
    const Orvik::Match::BoardRuleHooks* rules = nullptr;
    Orvik::Match::InputService* input = nullptr; // the pointer's cell (none: no touches)
    bool withView = true;
};

class BoardFixture
{
public:
    explicit BoardFixture(std::string_view grid, BoardFixtureOptions options = {});

    Orvik::Match::BoardContext& Board() { return *m_Board; }
    Orvik::LocalBoardEventBus& Events() { return m_Events; }
    Orvik::LevelDetailDefinition& Level() { return m_Level; }
    Orvik::Match::HeadlessBoardView* View() { return m_View.get(); }

    // Puts one token (grid syntax) on a cell; false for an unknown token.
    static bool ApplyToken(Orvik::Match::BoardContext& board, int index, std::string_view token);
    // The board back as text, in the grid syntax (pieces and the floors listed above).
    static std::string Describe(Orvik::Match::BoardContext& board);

private:
    Orvik::LevelDetailDefinition m_Level;
    Orvik::LocalBoardEventBus m_Events;
    std::unique_ptr<Orvik::Match::BoardContext> m_Board;
    std::unique_ptr<Orvik::Match::HeadlessBoardView> m_View;
};

} // namespace Testing
