#pragma once
// A hit on a camera; once the camera goal is done it stays 200 frames more.
// Destroy list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class DestroyCameraCommand final : public CommandBase
{
    ORVIK_COMMAND(DestroyCameraCommand)
public:
    // count: the goal count the caller computed, handed to the view.
    DestroyCameraCommand(int index, int matchCount, int count);

    int currentTargetNum = 0;
    int matchCount = 0;
    bool isRefreshDuration = false;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
