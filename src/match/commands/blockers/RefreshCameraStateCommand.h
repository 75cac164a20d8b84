#pragma once
// Once the camera goal is done: switches every camera off, frees the cells under them
// of their chains, and removes the spent cameras after 30 frames. Destroy list.

#include "match/commands/CommandBase.h"

namespace Orvik::Match
{

class RefreshCameraStateCommand final : public CommandBase
{
    ORVIK_COMMAND(RefreshCameraStateCommand)
public:
    RefreshCameraStateCommand();

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
