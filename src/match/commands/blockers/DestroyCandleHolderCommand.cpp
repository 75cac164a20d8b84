/*
 * Lights one candle of a holder in a start step and an end step. At the start the view step has
 * the candle colour drawn; at the end the logic removes this command's colour from the holder's
 * list and lowers the goal. A hit that uses up the level also queues the blast and has the
 * holder's view play its destruction.
 */
#include "match/commands/blockers/DestroyCandleHolderCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/blockers/CandleHolderBombCommand.h"

#include <algorithm>

namespace Orvik::Match
{

DestroyCandleHolderCommand::DestroyCandleHolderCommand(int index, int count, int level,
                                                       Constant::BoardColorType colorType, int duration)
    : CommandBase(index), matchCount(count), originLevel(level), _colorType(colorType)
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? 25 : duration;
}

void DestroyCandleHolderCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::End)
    {
        if (originLevel - matchCount < 1 && !isEnd)
        {
            isEnd = true;
            bombCommand = std::make_shared<CandleHolderBombCommand>(itemIndex);
            context.AddExplodingCommand(bombCommand);
        }
        if (auto* colors = context.BlockProtectByCandleHolder.Find(itemIndex))
        {
            auto it = std::find(colors->begin(), colors->end(), _colorType);
            // Erases a single entry, so if the list holds the same colour twice, the other stays
            // for a later hit.
            if (it != colors->end()) colors->erase(it);
        }
        // Each hit that ends lowers the goal by one, not just the last: four hits on one holder
        // lower it by four.
        context.ReduceTargetCount(Constant::LevelTargetType::CandleHolder, 1);
        NextStatus(CommandStatus::Destroy);
    }
}

void DestroyCandleHolderCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex);
    IViewController* controller = view ? view->GetBaseController() : nullptr;
    const bool holderView = controller && controller->Kind() == ViewControllerKind::BlockerCandleHolderView;
    // Zero is let through so that the finishing hit draws a colour too: level 1 with a count of 1
    // gives 0. A count above the level draws none.
    if (status == CommandStatus::Start && originLevel - matchCount >= 0)
    {
        // The candle colour is a seeded draw: made by the view when there is one,
        // otherwise here, so the generator advances the same either way.
        if (holderView)
            view->PlayCollectAnim(context, itemIndex, _colorType);
        else
            context.TakeCandleColor(itemIndex, _colorType);
    }
    else if (status == CommandStatus::End && originLevel - matchCount < 1 && !isEndView)
    {
        isEndView = true;
        if (holderView) controller->PlayDestroy();
    }
}

} // namespace Orvik::Match
