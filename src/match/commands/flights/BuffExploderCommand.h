#pragma once
// The flight of one win-streak special from the booster animation to its target cell
// before the first move, along a cubic curve. Match-other list; the first-props period
// turns the cell into the special once this command has reached End.

#include "match/commands/CommandBase.h"
#include "match/model/presentation/Vector3.h"

namespace Orvik::Match
{

class BuffExploderCommand final : public CommandBase
{
    ORVIK_COMMAND(BuffExploderCommand)
public:
    // flyObj: the view's handle of the flying special (the command owns it from here).
    BuffExploderCommand(int flyObj, const Vector3& startPos, const Vector3& endPos, int delayFrame, int row, int col,
                        float addSpeed);

    Vector3 endPos;
    Vector3 startPos;
    int offsetTime = 5;
    float addSpeed = 0.35f;
    int obj = 0;
    Vector3 controlPos;
    Vector3 controlPos2;
    int delayFrame = 0;
    Vector3 currentDir;
    Vector3 position; // where the flying special is (board-local)

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    void FlyToTarget();
    bool m_Started = false;
};

} // namespace Orvik::Match
