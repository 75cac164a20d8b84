#pragma once
// The won level's close: stops the board's animations, fades it out over the last 28
// of its 40 frames and hides it. Match-other list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class GameViewFadeCommand final : public CommandBase
{
    ORVIK_COMMAND(GameViewFadeCommand)
public:
    GameViewFadeCommand();

    int total = 40;
    int delay = 12;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
