#pragma once
// Two magnets swapped: after a long charge, every piece of the board is struck in rings
// of growing distance from the two magnets, one ring per frame. Exploding list.

#include "match/commands/CommandBase.h"
#include "match/model/Int2.h"
#include "match/model/OrderedDictionary.h"

#include <vector>

namespace Orvik::Match
{

class ExplodingMagnetMagnetCommand final : public CommandBase
{
    ORVIK_COMMAND(ExplodingMagnetMagnetCommand)
public:
    ExplodingMagnetMagnetCommand(int itemIndex1, int itemIndex2);

    static void PlaySwapEffect(BoardContext& context, IBoardView* contextView, const Int2& coord1, const Int2& coord2);
    static constexpr int endDelay = 12;

    OrderedDictionary<int, std::vector<int>> dic; // distance -> cells
    int itemIndex1 = -1;
    int itemIndex2 = -1;
    int count = 0;
    int maskBg = 0; // handle of the darkening mask, 0 once handed over
    OrderedSet<int> lockItem;
    int sum = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
