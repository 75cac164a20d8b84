#pragma once
// The automatic shuffle of a settled board without a move: carries out the colouring
// the shuffle rule found, moving the pieces over 40 frames; the model moves at its end,
// then the stable event is published. Match-other list.

#include "match/commands/CommandBase.h"
#include "match/commands/hints/ShuffleMove.h"
#include "match/model/rules/RefreshItemLogic.h"

#include <vector>

namespace Orvik::Match
{

class GameRefreshCommand final : public CommandBase
{
    ORVIK_COMMAND(GameRefreshCommand)
public:
    GameRefreshCommand(CellColorMap newGameItemMap, std::vector<ItemData*> gameMap);

    void Refresh(BoardContext& context);

    float aniTime = 40.0f / 60.0f;
    CellMoves newCoord;
    CellColorMap newGameItemMap;
    std::vector<ItemData*> gameMap; // the board's pieces (cells keep their entities)

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
