#pragma once
// Shared pieces of the rule tests: a board fixture with the rule hooks and built falling
// data, a recording stand-in for the rules' command seam, and a frame stepper that runs
// the matching period's rule pass.

#include "../BoardFixture.h"
#include "../FakeCommand.h"
#include "match/model/rules/BoardRules.h"
#include "match/model/rules/FallingSystem.h"
#include "match/model/rules/RuleCommands.h"

#include <string>
#include <vector>

namespace Testing
{

// Records every command the rules ask for; each one is a FakeCommand that destroys
// itself on its first step, so it never holds a list.
class RecordingRuleFactory final : public Orvik::Match::IRuleCommandFactory
{
public:
    struct Made
    {
        Orvik::Match::CommandKind kind;
        Orvik::Match::RuleCommandArgs args;
    };
    struct SwapCall
    {
        Orvik::Constant::ExploderType type;
        int index1;
        int index2;
    };

    RecordingRuleFactory() { Orvik::Match::RuleCommands::Install(this); }
    ~RecordingRuleFactory() override { Orvik::Match::RuleCommands::Install(nullptr); }

    Orvik::Match::CommandPtr Create(Orvik::Match::BoardContext&, Orvik::Match::CommandKind kind,
                                    const Orvik::Match::RuleCommandArgs& args) override
    {
        made.push_back(Made{kind, args});
        return std::make_shared<FakeCommand>(kind, 1);
    }
    void BombExploderSwap(Orvik::Match::BoardContext&, Orvik::Constant::ExploderType type, int index1,
                          int index2) override
    {
        swaps.push_back(SwapCall{type, index1, index2});
    }

    int Count(Orvik::Match::CommandKind kind) const
    {
        int n = 0;
        for (const Made& m : made)
            if (m.kind == kind) ++n;
        return n;
    }
    const Made* First(Orvik::Match::CommandKind kind) const
    {
        for (const Made& m : made)
            if (m.kind == kind) return &m;
        return nullptr;
    }

    std::vector<Made> made;
    std::vector<SwapCall> swaps;
};

inline BoardFixtureOptions RuleOptions(BoardFixtureOptions options = {})
{
    options.rules = &Orvik::Match::Rules::BoardHooks();
    return options;
}

// A fixture whose falling geometry is built, as the level's first period leaves it.
class RuleBoard
{
public:
    explicit RuleBoard(std::string_view grid, BoardFixtureOptions options = {})
        : fixture(grid, RuleOptions(std::move(options)))
    {
        Orvik::Match::FallingSystem::BuildFallingHelpData(fixture.Board());
    }
    Orvik::Match::BoardContext& Board() { return fixture.Board(); }
    std::string Describe() { return BoardFixture::Describe(fixture.Board()); }

    BoardFixture fixture;
};

// One frame of the rule pass that concerns the falling rules: falling check, settling,
// falling run. Returns whether anything moved or settled.
bool StepFalling(Orvik::Match::BoardContext& board);
// Frames until nothing moves (at most `limit`); returns the frames used.
int RunFallingUntilStable(Orvik::Match::BoardContext& board, int limit = 600);
// Cells 0..98 as one line of grid tokens (only pieces), row by row.
std::string Pieces(Orvik::Match::BoardContext& board);

} // namespace Testing
