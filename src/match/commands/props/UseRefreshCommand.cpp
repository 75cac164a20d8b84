/*
 * Shuffles pieces by drawing a list of moves at Start, showing it while Running and applying it to
 * the model at End. Logic and view share newCoord, so what is seen matches what the model does.
 * The list must not change between Start and End.
 */
#include "match/commands/props/UseRefreshCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/SessionEventSource.h"
#include "match/model/events/LevelEvents.h"

namespace Orvik::Match
{

UseRefreshCommand::UseRefreshCommand()
{
    Duration = 109;
}

void UseRefreshCommand::CheckRefreshItemList(BoardContext& context)
{
    itemIndexList.clear();
    for (int cell = 0; cell < BoardContext::MaxTile; ++cell)
    {
        // Disabled tiles are skipped first, so the questions about the piece are asked for enabled
        // cells alone.
        if (!context.IsTileEnable(cell)) continue;
        if (context.CanBeRefresh(cell) && !context.GetItem(cell)->IsEmpty() && !context.IsBlock(cell))
            itemIndexList.push_back(cell);
    }
}

void UseRefreshCommand::Refresh(BoardContext& context)
{
    newCoord.clear();
    if (itemIndexList.empty()) return;
    std::vector<int> target = itemIndexList;
    // Draws without putting back, so each listed cell is left once and filled once. With cells 3,
    // 7, 12 and draws 0, 1, 0 the moves are 12 to 3, 7 to 12 and 3 to 7. A piece may draw its own
    // cell. The number and order of the draws decide the result for a given seed, so changing
    // either changes the shuffle.
    for (int i = static_cast<int>(itemIndexList.size()) - 1; i >= 0; --i)
    {
        const int j = context.Random(static_cast<int>(target.size()));
        newCoord.push_back({itemIndexList[static_cast<size_t>(i)], target[static_cast<size_t>(j)]});
        target.erase(target.begin() + j);
    }
}

void UseRefreshCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        CheckRefreshItemList(context);
        Refresh(context);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        // The model moves first, so the match check points are set on cells that already hold
        // their new pieces.
        ShuffleMove::MoveModel(context, newCoord);
        for (const auto& move : newCoord)
            context.AddMatchCheckPoint(move.second);
        if (const auto& track = SessionEventSource::Get().useItemTrack) track(4, 0);
        // The board is the sender, as for the other props.
        CommandUtil::Fire(context, &context, UsePropResultEventArgs::Create(UsePropResultEventArgs::UseType::success));
        NextStatus(CommandStatus::Destroy);
    }
}

void UseRefreshCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        CommandView::Get().PlayRefreshAnimation();
        CommandUtil::PlaySound(SoundId::Refresh);
        if (const auto& make = SessionEventSource::Get().usePropComplete)
            if (BoardEventBus* bus = context.Events()) bus->Fire(&context, make(Constant::PropType::Refresh));
    }
    else if (status == CommandStatus::Running)
    {
        // The pieces start to move 49 frames into the 109. At 60 frames a second aniTime lasts 40
        // frames, so they arrive with about 20 left, well before the hand-over at 1.
        if (Duration == 60 && !hasSwap)
        {
            hasSwap = true;
            ShuffleMove::StartViews(contextView, newCoord, aniTime, true);
        }
        if (Duration == 1) ShuffleMove::HandOver(newCoord);
    }
}

} // namespace Orvik::Match
