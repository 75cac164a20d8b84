#pragma once
// The darts' row: one listed cell hit every second frame, with growing destroy times.
// Exploding list; no countdown and no view.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class DestroyBlockerByPropCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyBlockerByPropCommand)
public:
    explicit DestroyBlockerByPropCommand(std::vector<int> removeList);

    std::vector<int> RemoveList;
    int offsetIndex = 0;
    int time = 0;

protected:
    void RunningLogic(BoardContext& context) override;
};

} // namespace Orvik::Match
