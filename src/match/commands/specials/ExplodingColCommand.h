#pragma once
// The column special: strikes the cells below at once and waits for the cells above to
// hold something (the wave lock), one step every 3 frames. Its static wave-lock
// operations are shared with the line pairs and the plane-column pair. Exploding list.

#include "match/commands/CommandBase.h"
#include "match/model/OrderedDictionary.h"

#include <vector>

namespace Orvik::Match
{

using WaveMap = OrderedDictionary<int, int>; // cell -> tries (waiting) or frames locked

class ExplodingColCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingColCommand)
public:
    // Queues the vertical rocket pair at once.
    ExplodingColCommand(BoardContext& context, int itemIndex);

    static void LockItemTemp(BoardContext& context, int index, WaveMap& tempLockMap);
    static void ExplodeWaitingItems(BoardContext& context, WaveMap& waitingCheckMap, WaveMap& tempLockMap,
                                    const CommandPtr& explodingCmd);
    static void UnlockTempItems(BoardContext& context, WaveMap& tempLockMap);
    // The cells of the column through cell, outward: up (toward row 0) and down.
    static void ColumnCells(int cell, std::vector<int>& up, std::vector<int>& down);
    // Step k of a column sweep: the k-th cell above starts waiting for something to hit,
    // the k-th cell below is struck at once and locked.
    static void SweepColumnStep(BoardContext& context, const std::vector<int>& up, const std::vector<int>& down,
                                size_t k, WaveMap& waitingCheckMap, WaveMap& tempLockMap,
                                const CommandPtr& explodingCmd);
    static void StrikeAndLock(BoardContext& context, int cell, WaveMap& tempLockMap, const CommandPtr& explodingCmd);
    // The end of every frame of a wave: waiting cells that filled are struck, old locks go.
    static void StepWave(BoardContext& context, WaveMap& waitingCheckMap, WaveMap& tempLockMap,
                         const CommandPtr& explodingCmd);
    // Locks made in the last frames would outlive the command: released at its end.
    static void ReleaseLocks(BoardContext& context, WaveMap& tempLockMap);

    std::vector<int> topItemList;
    std::vector<int> botItemList;
    int time = 0;
    WaveMap explodingWaitingMap;
    WaveMap tempLockItemMap;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void Step(BoardContext& context);
};

} // namespace Orvik::Match
