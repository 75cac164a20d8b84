/*
 * Gives thrown blockers their flight time, the report of the colour they cover and the goal flight
 * of their own colour.
 */
#include "match/commands/flights/ThrowFlightCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/flights/NormalChessFlyCommand.h"
#include "match/model/events/CollectEvents.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Match
{

int ThrowFlightCommand::ThrowFrames(float factor) const
{
    // A distance of 3 with factor 1 gives 29; equal ends give 1, so Duration never starts at 0.
    return std::max(1, static_cast<int>(std::floor(Distance(startPos, endPos) / 6.0f / 0.0167f * factor)));
}

// Without an event bus the report is skipped but the colour is still returned. The pointer belongs
// to the item, so use it before cleaning the item.
const Color* ThrowFlightCommand::ReportCoveredColor(BoardContext& context, const ItemData& item,
                                                    const char* sender) const
{
    const Color* color = item.GetComponent<Color>();
    if (color)
        if (BoardEventBus* bus = context.Events())
            bus->Fire(sender, ActivityCollectEventArgs::Create(itemIndex, 1, color->Value, &context));
    return color;
}

void ThrowFlightCommand::FlyColorToGoal(BoardContext& context) const
{
    if (colorType != Constant::BoardColorType::Random)
        context.AddMatchOtherCommand(std::make_shared<NormalChessFlyCommand>(itemIndex, colorType, context));
}

} // namespace Orvik::Match
