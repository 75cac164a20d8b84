#pragma once
// One plate thrown by a plate maker onto a cell. On arrival the plate's "PlateFly" clip
// plays, and the plate is placed in the model when that clip has run its length (from
// the asset manifest), drawn or not. Destroy list.

#include "config/Constant.h"
#include "match/commands/CommandKinds.h"
#include "match/commands/flights/ThrowFlightCommand.h"
#include "match/model/presentation/Vector3.h"

namespace Orvik::Match
{

class PlateFlyToTargetCmd final : public ThrowFlightCommand
{
public:
    CommandKind Kind() const override { return CommandKinds::PlateFlyToTargetCmd; }
    const char* Name() const override { return "PlateFlyToTargetCmd"; }

    PlateFlyToTargetCmd(const Vector3& startPos, const Vector3& endPos, int targetIndex,
                        Constant::BoardColorType colorType);

    int landWait = 0;      // frames of the landing clip still to wait, from arrival
    bool isLanded = false; // placed in the model (the frame's view step then shows it)

    // The landing clip when the manifest has none: 0.3 s.
    static constexpr int PlateFlyFrames = 18;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
