#pragma once
// A hit on grass (floor, bottom layer). Destroy list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class DestroyGrassCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyGrassCommand)
public:
    DestroyGrassCommand(int index, int originLevel);

    int originLevel = 0;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
