#pragma once
// One brown piece thrown by a black bag: 35 frames of wind-up, then a flight along a
// curve; the target cell turns brown on landing. Destroy list.

#include "config/Constant.h"
#include "match/commands/CommandKinds.h"
#include "match/commands/flights/ThrowFlightCommand.h"
#include "match/model/presentation/Vector3.h"

namespace Orvik::Match
{

class BlackBagFlyToTargetCmd final : public ThrowFlightCommand
{
public:
    CommandKind Kind() const override { return CommandKinds::BlackBagFlyToTargetCmd; }
    const char* Name() const override { return "BlackBagFlyToTargetCmd"; }

    BlackBagFlyToTargetCmd(const Vector3& startPos, const Vector3& endPos, int targetIndex,
                           Constant::BoardColorType colorType);

    static constexpr int playAnimTime = 35;
    static constexpr int playAnimTime1 = 30;

    int time = 0;
    int flyDuration = 0;
    bool isFlyEnd = false;
    bool isAddParticle = false;
    bool isCreateChess = false;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
