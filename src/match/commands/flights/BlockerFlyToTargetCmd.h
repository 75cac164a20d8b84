#pragma once
// One double conch thrown by a wish bottle onto a cell; the conch is placed when it
// lands. Destroy list.

#include "config/Constant.h"
#include "match/commands/CommandKinds.h"
#include "match/commands/flights/ThrowFlightCommand.h"
#include "match/model/presentation/Vector3.h"

namespace Orvik::Match
{

class BlockerFlyToTargetCmd final : public ThrowFlightCommand
{
public:
    CommandKind Kind() const override { return CommandKinds::BlockerFlyToTargetCmd; }
    const char* Name() const override { return "BlockerFlyToTargetCmd"; }

    BlockerFlyToTargetCmd(const Vector3& startPos, const Vector3& endPos, int targetIndex,
                          Constant::BoardColorType colorType);

    float speed = 1.0f;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
