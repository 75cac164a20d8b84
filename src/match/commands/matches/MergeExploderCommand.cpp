/*
 * Changes an existing item into a special and reports it. RunningLogic converts the data and fires
 * the events at Start, then sets the item's status at End; RunningView waits for End to rebuild
 * the view from the converted item.
 */
#include "match/commands/matches/MergeExploderCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/model/events/CollectEvents.h"
#include "match/model/events/MatchEvents.h"

namespace Orvik::Match
{

using Constant::ExploderType;

MergeExploderCommand::MergeExploderCommand(int index, ExploderType exploder, int mergeCount)
    : CommandBase(index), exploderType(exploder), m_MergeCount(mergeCount)
{
    Duration = 10;
}

void MergeExploderCommand::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        // The colour must be read before the component is removed below; without one, colorType
        // stays Random.
        if (const Color* color = item->GetComponent<Color>()) colorType = color->Value;
        item->AddComponent<Exploder>()->Value = exploderType;
        item->RemoveComponent<Color>();
        item->SetItemType(Constant::ItemType::Exploder);
        // The events go out after the conversion, so both Check calls see the item as a special
        // that has no Color.
        CommandUtil::Fire(
            context, this,
            RankCollectEventArgs::Create(itemIndex, context.CheckRankNeedChessType(*item), exploderType, &context));
        CommandUtil::Fire(context, this,
                          LimitActivityCollectEventArgs::Create(itemIndex, context.CheckLimitNeedChessType(*item)));
        // The address of the event id is passed where the two calls above pass the command, so a
        // listener must not take that argument for a command.
        CommandUtil::Fire(context, &SyntheticEffectEventArgs::EventId,
                          SyntheticEffectEventArgs::Create(static_cast<int>(exploderType)));
    }
    else if (status == CommandStatus::End)
    {
        NextStatus(CommandStatus::Destroy);
        item->AddStatus(ItemStatusType::None);
    }
}

void MergeExploderCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::End) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
    {
        view->CleanItemView();
        if (const ItemData* item = context.GetItem(itemIndex)) view->InitMergeExploder(*item);
        CommandView::Get().PlayCombine(itemIndex);
        view->PlayExploderMerge(exploderType);
    }
    // Stands outside the view test, so the sound plays even when the cell has no view.
    CommandUtil::PlayMadeSound(exploderType);
}

} // namespace Orvik::Match
