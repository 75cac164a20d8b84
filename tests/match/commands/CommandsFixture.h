#pragma once
// A test board wired to the commands: the command factory is the board's and the
// rules', and a recording command view is installed for the test's lifetime.

#include "BoardFixture.h"
#include "CommandTrace.h"
#include "match/commands/CommandFactory.h"

#include <string_view>

namespace Testing
{

inline BoardFixtureOptions CommandOptions(BoardFixtureOptions options = {})
{
    options.commands = &Orvik::Match::CommandFactory::Instance();
    return options;
}

class CommandsFixture
{
public:
    explicit CommandsFixture(std::string_view grid, BoardFixtureOptions options = {})
        : m_Factory((Orvik::Match::CommandFactory::InstallRuleFactory(), 0)), board(grid, CommandOptions(options)),
          trace(board.Board(), &board.Events())
    {
    }
    ~CommandsFixture() { Orvik::Match::RuleCommands::Install(nullptr); }

    Orvik::Match::BoardContext& Board() { return board.Board(); }
    Orvik::Match::ItemData& Item(int row, int col) { return *board.Board().GetItem(row, col); }

private:
    int m_Factory;

public:
    RecordingCommandView view;
    BoardFixture board;
    CommandTrace trace;
};

// Runs one command alone on a list of the board, `frames` steps; the steps it lived.
inline int StepAlone(Orvik::Match::BoardContext& board, Orvik::Match::CommandList& list, int maxFrames)
{
    for (int i = 1; i <= maxFrames; ++i)
    {
        board.RunCommandList(list);
        if (list.empty()) return i;
    }
    return -1;
}

} // namespace Testing
