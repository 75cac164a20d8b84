#pragma once
// Turns the merge cell's piece into the special piece a match formed: the model holds
// the special from the first step, its view appears in the last. Destroy list.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class MergeExploderCommand final : public CommandBase
{
    ORVIK_COMMAND(MergeExploderCommand)
public:
    MergeExploderCommand(int index, Constant::ExploderType exploder, int mergeCount);

    Constant::ExploderType exploderType = Constant::ExploderType::None;
    int m_MergeCount = 0;
    Constant::BoardColorType colorType = Constant::BoardColorType::Random;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
