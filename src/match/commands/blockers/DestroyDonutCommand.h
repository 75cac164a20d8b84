#pragma once
// A hit on a donut piece of a numbered group: a finished piece lowers the donut goal
// and flies to it; the group is cleared once all of its pieces are finished. Destroy
// list.

#include "match/commands/CommandBase.h"
#include "match/model/presentation/Vector3.h"

namespace Orvik::Match
{

class DestroyDonutCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyDonutCommand)
public:
    DestroyDonutCommand(int index, int matchCount, int originLevel, int duration);

    static bool CheckGroup(int group, BoardContext& board);

    int originLevel = 0;
    int matchCount = 0;
    int flyObj = 0;
    Vector3 endPos;
    bool matchAllSuccess = false;
    int delay = 1;
    int group = -1;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
