/*
 * Works out how long a collected piece flies to its goal icon and whether such a flight may be
 * created at all. The colour Random means no goal: it yields no icon position, no flight time and
 * no flight.
 */
#include "match/commands/FlyCommand.h"

#include "match/commands/CommandUtil.h"

#include <cmath>

namespace Orvik::Match
{

using Constant::BoardColorType;

Vector3 FlyCommand::GoalIconPos(BoardContext& context) const
{
    if (colorType == BoardColorType::Random) return {};
    return context.Host().GetTargetUIPos(BoardContext::ChangeBoardColTypeToLevelTargetType(colorType));
}

// Returns -1 for Random. Otherwise the time is the distance over a speed of 16, or of 20 or 23 for
// cells from row 9 on. A distance of 8 gives 0.5 from cell 40 (row 4), but 0.4 from cell 86 (row
// 9, column 5).
float FlyCommand::CalFlyTime(BoardContext& context, int cell) const
{
    if (colorType == BoardColorType::Random) return -1.0f;
    const Vector3 end = GoalIconPos(context);
    const Vector3 start = CommandUtil::CellPos(cell);
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float dz = end.z - start.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    const int row = cell / 9;
    const int col = cell % 9;
    if (row >= 9) return col >= 5 ? d / 20.0f : d / 23.0f;
    return d * 0.0625f;
}

// The flag admits a flight for a listed target whose count has already reached zero.
bool FlyCommand::CheckNormalCanBeCreateCmd(BoardContext& context, bool flag)
{
    return !context.CheckBlockCanBeCollect(colorType) && colorType != BoardColorType::Random &&
           context.ContainsTarget(targetType) && (context.GetTargetsCount(targetType) > 0 || flag);
}

// Same test as for a normal match, except that the blocker check is CheckChessFlyToBlocker.
bool FlyCommand::CheckMergeCanBeCreateCmd(BoardContext& context, bool flag)
{
    return !context.CheckChessFlyToBlocker(colorType) && colorType != BoardColorType::Random &&
           context.ContainsTarget(targetType) && (context.GetTargetsCount(targetType) > 0 || flag);
}

} // namespace Orvik::Match
