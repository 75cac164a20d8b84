#pragma once
// A hit on a wish bottle: its last level throws 3 double conches onto 3 cells, then
// the bottle is removed and its goal lowered. Destroy list; no countdown.

#include "match/commands/CommandBase.h"

#include <memory>
#include <vector>

namespace Orvik::Match
{

class BlockerFlyToTargetCmd;

class DestroyWishBottleCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyWishBottleCommand)
public:
    DestroyWishBottleCommand(int index, int matchCount, int originLevel);

    static constexpr int startDelay = 2;
    static constexpr int waitCreatTime = 18;
    static constexpr int waitLastChangeTime = 20;

    int matchCount = 0;
    int originLevel = 0;
    std::vector<int> targetQueue;
    int lastChangeTime = 0;
    std::vector<std::shared_ptr<BlockerFlyToTargetCmd>> cmdList;
    int runningCounter = 0;
    bool isPlayEnd = false;
    bool isDestroy = false;
    int delayDestroyFrame = 8;

    // Safety bound of the random choice among candidates.
    static constexpr int MaxChooseDraws = 10000;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    bool Finished() const { return originLevel - matchCount < 1; }
    bool IsSelectable(BoardContext& board, int cell) const;
    bool IsPlainPiece(BoardContext& board, int cell) const;
    std::vector<int> Choose(BoardContext& board, const std::vector<int>& candidates);
    void LateThrow(BoardContext& board);
    int CountUsable(BoardContext& board) const;
    void Throw(BoardContext& board, const std::vector<int>& cells);
    void PickAndThrow(BoardContext& board);
    void WaitForCells(BoardContext& board);
    bool FlightsGone() const;
};

} // namespace Orvik::Match
