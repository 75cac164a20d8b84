#pragma once
// The blast of a finished boom box: its four neighbours and its own floor, in its
// fifth frame. Exploding list; no view of its own.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingBoomBoxCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingBoomBoxCommand)
public:
    explicit ExplodingBoomBoxCommand(int index);

    std::vector<int> isShowEffect; // below, left, right, above: the cell or -1

protected:
    void RunningLogic(BoardContext& context) override;
};

} // namespace Orvik::Match
