#pragma once
// The bonus of a won level: every 10 frames one random plain piece becomes a random
// row, column or square special, one per move left, spending the moves; at its end the
// bonus period may explode the board's specials. Match-other list.

#include "match/commands/CommandBase.h"

#include <vector>

namespace Orvik::Match
{

class BonusFireCommand final : public CommandBase
{
    ORVIK_COMMAND(BonusFireCommand)
public:
    BonusFireCommand() = default;

    void CheckItem(BoardContext& board);

    std::vector<int> bonusExploderList;
    int flyTime = 0;
    int listIndex = -1;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    bool m_Converted = false;
};

} // namespace Orvik::Match
