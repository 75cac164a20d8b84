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
