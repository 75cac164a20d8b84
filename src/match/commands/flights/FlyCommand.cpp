/*
 * Supplies what the collect flights share: where a piece flies, how long it takes, which sprite it
 * shows and whether a flight is wanted at all. A colour of Random has no goal icon, so its
 * position comes back as zero, its time as -1 and both tests as false.
 */
#include "match/commands/flights/FlyCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/flights/CollectFlyTime.h"

namespace Orvik::Match
{

using Constant::BoardColorType;

Vector3 FlyCommand::GoalIconPos(BoardContext& context) const
{
    if (colorType == BoardColorType::Random) return {};
    return context.Host().GetTargetUIPos(BoardContext::ChangeBoardColTypeToLevelTargetType(colorType));
}

std::string FlyCommand::CollectChessSprite(const ItemData& piece) const
{
    return piece.ItemType() == Constant::ItemType::Base ? Constant::GetTargetImg(targetType) : std::string();
}

std::string FlyCommand::ReplaceColorChessSprite() const
{
    return "Base_" + std::to_string(static_cast<int>(colorType));
}

float FlyCommand::CalFlyTime(BoardContext& context, int cell) const
{
    if (colorType == BoardColorType::Random) return -1.0f;
    return CollectFlyTime::NormalChess(RowOf(cell), ColOf(cell), CommandUtil::CellPos(cell), GoalIconPos(context));
}

bool FlyCommand::CheckNormalCanBeCreateCmd(BoardContext& context, bool flag)
{
    return NormalCanBeCreated(context, colorType, targetType, flag);
}

bool FlyCommand::NormalCanBeCreated(BoardContext& context, BoardColorType colorType,
                                    Constant::LevelTargetType targetType, bool flag)
{
    // A block that can collect the colour rules the flight out, and the goal must belong to the
    // level. flag waives only the open count, so a goal already at 0 can still get a flight.
    return !context.CheckBlockCanBeCollect(colorType) && colorType != BoardColorType::Random &&
           context.ContainsTarget(targetType) && (context.GetTargetsCount(targetType) > 0 || flag);
}

bool FlyCommand::CheckMergeCanBeCreateCmd(BoardContext& context, bool flag)
{
    // Differs from the normal test only in asking CheckChessFlyToBlocker.
    return !context.CheckChessFlyToBlocker(colorType) && colorType != BoardColorType::Random &&
           context.ContainsTarget(targetType) && (context.GetTargetsCount(targetType) > 0 || flag);
}

} // namespace Orvik::Match
