/*
 * Destroys one piece with an animation that can be delayed. RunningLogic finds out at Start
 * whether the piece is collected and empties the item at End; RunningView counts its own calls and
 * starts the animation once. isAlreadyReduce carries the logic's finding to the view.
 */
#include "match/commands/matches/NormalDestroyCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"

namespace Orvik::Match
{

using Constant::BoardColorType;

NormalDestroyCommand::NormalDestroyCommand(int index, int itemDuration, int delay, bool changeScale)
    : CommandBase(index), itemDelay(delay), chessChangeScale(changeScale)
{
    Duration = itemDuration == -1 ? 10 : itemDuration;
    if (Duration <= 0) Duration = Match3Const::DestroyFallbackFrames; // a zero countdown would never end the command
}

void NormalDestroyCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    if (status == CommandStatus::Start)
    {
        const Color* color = item->GetComponent<Color>();
        if (context.CheckBlockCanBeCollect(color ? color->Value : BoardColorType::Random)) isAlreadyReduce = true;
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        item->CleanItemData();
        NextStatus(CommandStatus::Destroy);
    }
}

void NormalDestroyCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex);
    if (status == CommandStatus::End && view)
        view->CleanItemView();
    else if (status == CommandStatus::Start && view)
        view->StopBounceEffect();
    // With itemDelay 3 the animation starts on the fourth call, when delayTime is 3; with -1 or 0
    // it starts on the first. hasDestroyed keeps later calls from starting it again.
    if (delayTime >= itemDelay && !hasDestroyed)
    {
        hasDestroyed = true;
        const ItemData* item = context.GetItem(itemIndex);
        // A missing item or Color is animated as Random and counts no level targets.
        const Color* color = item ? item->GetComponent<Color>() : nullptr;
        const BoardColorType colorType = color ? color->Value : BoardColorType::Random;
        const int targetNum =
            color ? context.GetTargetsCount(BoardContext::ChangeBoardColTypeToLevelTargetType(colorType)) : 0;
        // A collected piece, or one whose colour still has targets, is animated without the scale
        // change even if the caller asked for it.
        const bool scale = (isAlreadyReduce || targetNum > 0) ? false : chessChangeScale;
        if (view) view->PlayBaseDestroy(animTime, colorType, scale);
    }
    ++delayTime;
}

} // namespace Orvik::Match
