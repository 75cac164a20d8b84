#pragma once
// One plate thrown by a plate maker onto a cell; the plate is placed when it lands.
// Destroy list.

#include "match/commands/CommandBase.h"
#include "match/commands/CommandKinds.h"
#include "config/Constant.h"
#include "match/model/view/Vector3.h"

namespace Orvik::Match
{

class PlateFlyToTargetCmd final : public CommandBase
{
public:
    CommandKind Kind() const override { return CommandKinds::PlateFlyToTargetCmd; }
    const char* Name() const override { return "PlateFlyToTargetCmd"; }

    PlateFlyToTargetCmd(const Vector3& startPos, const Vector3& endPos, int targetIndex,
                        Constant::BoardColorType colorType);

    Vector3 startPos;
    Vector3 endPos;
    int obj = 0;
    int offsetTime = 0;
    Constant::BoardColorType colorType = Constant::BoardColorType::Random;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
