/*
 * Removes one piece in two layers: the logic notes its colour at Start and empties its data at
 * End, while the view launches the flight towards exploderIndex in the Start step.
 */
#include "match/commands/matches/MergeDestroyCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

MergeDestroyCommand::MergeDestroyCommand(int index, int targetIndex) : CommandBase(index), exploderIndex(targetIndex)
{
    Duration = 10;
}

void MergeDestroyCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    if (status == CommandStatus::Start)
    {
        // A piece without a Color leaves colorType at Random.
        if (const Color* color = item->GetComponent<Color>()) colorType = color->Value;
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        item->CleanItemData();
    }
}

void MergeDestroyCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex);
    if (!view) return;
    const Vector3 position = CommandUtil::CellPos(exploderIndex);
    view->StopBounceEffect();
    view->PlayMergeAnim(position.x, position.y, position.z, animTime, colorType);
    // The item view is cleaned as soon as the flight has been launched, while the model keeps its
    // data until End.
    view->CleanItemView();
}

} // namespace Orvik::Match
