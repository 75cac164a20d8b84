#pragma once
// What the hits on a blocker with levels share: the countdown (with a fallback, since a
// zero duration would mean a command that never ends), the level test, the Start and
// End steps around the hit's view, and the clearing of the blocker's cells.
// Each kind adds what its Start and End do for its goal. Destroy list.

#include "match/commands/CommandBase.h"
#include "match/commands/Match3Const.h"

#include <vector>

namespace Orvik::Match
{

class ItemData;

class BlockerHitCommand : public CommandBase
{
public:
    int matchCount = 0;
    int originLevel = 0;

    // The hit takes the blocker's last level.
    bool IsLastHit() const { return originLevel - matchCount < 1; }

    // Empties the other cells of a multi-cell blocker (a copy of the list is walked, since
    // clearing may change it).
    static void CleanCells(BoardContext& context, const std::vector<int>* cells);

protected:
    BlockerHitCommand(int index, int matchCount, int originLevel, int duration,
                      int fallbackDuration = Match3Const::DestroyFallbackFrames);

    void RunningLogic(BoardContext& context) final;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

    // Right after the step to Running / to Destroy was asked for; item is the hit cell's.
    virtual void OnStart(BoardContext& context, ItemData& item) {}
    virtual void OnEnd(BoardContext& context, ItemData& item) { ClearOnLastHit(context, item); }
    // The last hit empties the cell and reports the blocker changed.
    void ClearOnLastHit(BoardContext& context, ItemData& item);
};

} // namespace Orvik::Match
