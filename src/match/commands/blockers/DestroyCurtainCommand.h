#pragma once
// A finished curtain collector: marked Destroy at once, removed after 60 frames when
// the whole count was collected. Destroy list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class DestroyCurtainCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyCurtainCommand)
public:
    DestroyCurtainCommand(int index, int originLevel, int matchCount);

    int originLevel = 0;
    int matchCount = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
