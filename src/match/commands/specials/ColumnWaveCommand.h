#pragma once
// What the commands with a column wave share (the column special and the line pairs):
// the frame counter, the cells above waiting for something to strike them and the cells
// below locked against falling for a few frames. The wave operations are static, so the
// plane-column pair, which derives from the plane base, uses them too.

#include "match/commands/CommandBase.h"
#include "match/model/OrderedDictionary.h"

#include <cstddef>
#include <vector>

namespace Orvik::Match
{

using WaveMap = OrderedDictionary<int, int>; // cell -> tries (waiting) or frames locked

class ColumnWaveCommand : public CommandBase
{
public:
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

    int time = 0;
    WaveMap explodingWaitingMap;
    WaveMap tempLockItemMap;

protected:
    using CommandBase::CommandBase;
    // The end of a wave frame: the counter advances, then StepWave.
    void EndWaveFrame(BoardContext& context);
    // The command's end: ReleaseLocks.
    void ReleaseWaveLocks(BoardContext& context) { ReleaseLocks(context, tempLockItemMap); }
};

} // namespace Orvik::Match
