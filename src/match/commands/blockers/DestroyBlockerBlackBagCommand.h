#pragma once
// A hit on a black bag: at level 3 it throws brown pieces onto up to 3 cells (never
// more than the brown goal still needs), waiting for usable cells when there are none.
// Destroy list; no countdown.

#include "match/commands/CommandBase.h"

#include <memory>
#include <vector>

namespace Orvik::Match
{

class BlackBagFlyToTargetCmd;

class DestroyBlockerBlackBagCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyBlockerBlackBagCommand)
public:
    DestroyBlockerBlackBagCommand(int index, int originLevel, int currentLevel);

    static constexpr int startDelay = 2;
    static constexpr int waitCreatTime = 18;
    static constexpr int waitLastChangeTime = 20;

    static int GetFlyNum(BoardContext& board);
    static bool IsPlainTarget(BoardContext& board, int cell);
    static bool IsEmptyTarget(BoardContext& board, int cell);

    int originLevel = 0;
    int currentLevel = 0;
    std::vector<std::shared_ptr<BlackBagFlyToTargetCmd>> cmdList;
    std::vector<int> targetQueue;
    int lastChangeTime = 0;
    int runningCounter = 0;
    bool isPlayEnd = false;
    bool isDestroy = false;
    int delayDestroyFrame = 8;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    std::vector<int> RandomBlockerMouthIndex(BoardContext& board, const std::vector<int>& cells, int count);
    void CreatRandomBlocker(BoardContext& board, const std::vector<int>& cells);
    void PickAndThrow(BoardContext& board);
    void WaitForCells(BoardContext& board);
    void BlockerTargetItem(BoardContext& board);
    bool FlightsGone() const;
    void CloseAllBlackBag(BoardContext& board, IBoardView* contextView);
};

} // namespace Orvik::Match
