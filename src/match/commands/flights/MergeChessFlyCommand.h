#pragma once
// All pieces of a special-forming match flying one after another from the merge cell
// to their goal icon; the goal drops by the whole match at once. Match-other list.

#include "match/commands/flights/FlyCommand.h"

#include <vector>

namespace Orvik::Match
{

class MergeChessFlyCommand final : public FlyCommand
{
    ORVIK_COMMAND(MergeChessFlyCommand)
public:
    MergeChessFlyCommand(int index, int mergeCount, const std::vector<int>& cells, BoardContext& context);

    bool IsKind(CommandKind kind) const override { return kind == Kind() || kind == CommandKind::FlyCommand; }

    int mergeCount = 0;

protected:
    void RunningLogic(BoardContext& context) override;
};

} // namespace Orvik::Match
