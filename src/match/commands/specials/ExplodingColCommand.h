#pragma once
// The column special: strikes the cells below at once and waits for the cells above to
// hold something (the wave lock), one step every 3 frames. Exploding list.

#include "match/commands/specials/ColumnWaveCommand.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingColCommand final : public ColumnWaveCommand
{
    ORVIK_COMMAND(ExplodingColCommand)
public:
    // Queues the vertical rocket pair at once.
    ExplodingColCommand(BoardContext& context, int itemIndex);

    std::vector<int> topItemList;
    std::vector<int> botItemList;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void Step(BoardContext& context);
};

} // namespace Orvik::Match
