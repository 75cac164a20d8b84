#pragma once
// The blast of a fully collected shovel: after a wait, strikes its own cell and then
// the line it faces, one cell every 5 frames; the shovel leaves on the second strike.
// Exploding list.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingShovelCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingShovelCommand)
public:
    ExplodingShovelCommand(int itemIndex, int originLevel, int matchCount);

    static constexpr int speedFrame = 5;

    int originLevel = 0;
    int matchCount = 0;
    std::vector<int> topItemList;
    std::vector<int> bottomItemList;
    std::vector<int> rightItemList;
    std::vector<int> leftItemList;
    int maxDelay = 0;
    int offsetIndex = 0;
    int frameCounter = 0;
    int time = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void CheckItemType(BoardContext& context, int index);
    void DestroyItemBlocker(BoardContext& context, int index);
};

} // namespace Orvik::Match
