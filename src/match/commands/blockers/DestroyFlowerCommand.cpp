/*
 * Runs a flower hit on two counters that only matter once the flower is finished: frame times the
 * grass spread, and cleanDataFrame times the emptying of the cell. The logic fills changeList when
 * it adds the grass, and the view later reads that same list to draw it in stages. An unfinished
 * hit changes no board data and just runs out.
 */
#include "match/commands/blockers/DestroyFlowerCommand.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

using Constant::ItemType;
using Constant::LevelTargetType;

// The duration argument sets the emptying countdown, not Duration; a negative value means 10.
DestroyFlowerCommand::DestroyFlowerCommand(int index, int count, int level, int duration)
    : CommandBase(index), matchCount(count), originLevel(level), cleanDataFrame(duration < 0 ? 10 : duration)
{
    Duration = 40;
}

bool DestroyFlowerCommand::CanChangeGrass(BoardContext& board, int row, int col)
{
    // The range test must come first, because the lookups after it use the coordinates and their
    // results are dereferenced unchecked.
    if (!BoardContext::IsCoordInRange(row, col) || !board.IsTileEnable(row, col)) return false;
    const BoardData* floor = board.GetBoard(row, col);
    const ItemData* item = board.GetItem(row, col);
    if (floor->HasComponent<Water>() || floor->HasComponent<CurtainBlocker>()) return false;
    return item->ItemType() != ItemType::MailBox && item->ItemType() != ItemType::BlackBag;
}

void DestroyFlowerCommand::CheckChangeGrass(BoardContext& board)
{
    changeList.clear();
    const int r = RowOf(itemIndex), c = ColOf(itemIndex);
    // The centre cell is tested like its neighbours. A flower in corner 0,0 can yield at most four
    // cells.
    for (int row = r - 1; row <= r + 1; ++row)
        for (int col = c - 1; col <= c + 1; ++col)
            if (CanChangeGrass(board, row, col)) changeList.push_back(IndexOf(row, col));
}

void DestroyFlowerCommand::RunningLogic(BoardContext& context)
{
    const bool finished = originLevel - matchCount < 1;
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::Running && finished)
    {
        if (frame++ == 5)
        {
            CheckChangeGrass(context);
            for (int cell : changeList)
                context.GetBoard(cell)->AddComponent<Grass>(1);
        }
    }
    else if (status == CommandStatus::End && cleanDataFrame < 1)
        NextStatus(CommandStatus::Destroy);
    // Zero lets an unfinished hit pass the End test above without waiting for a countdown.
    if (!finished)
    {
        cleanDataFrame = 0;
        return;
    }
    // Counts down in every step, Start included. From 10, the eleventh step sees 0 and empties the
    // cell; later steps see negative values, so the goals are touched once.
    if (cleanDataFrame-- == 0)
    {
        context.GetItem(itemIndex)->CleanItemData();
        context.SetBlockerStatusChange(itemIndex);
        context.CheckTargetCurrentNum(LevelTargetType::Grass);
        context.ReduceTargetCount(LevelTargetType::Flower, 1);
    }
}

void DestroyFlowerCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    const bool finished = originLevel - matchCount < 1;
    if (status == CommandStatus::Start)
    {
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
            view->PlayBlockerDestroy(originLevel, matchCount, -1, &context, this);
    }
    else if (status == CommandStatus::Running && finished)
    {
        if (frame == 5) CommandView::Get().BuildGrassView(itemIndex, itemIndex);
        // Odd list positions are drawn first and even ones later, so the grass appears in two
        // waves. The flower's own cell is left out because it was drawn at frame 5.
        if (frame == 10 || frame == 15)
            for (size_t i = frame == 10 ? 1 : 0; i < changeList.size(); i += 2)
                if (changeList[i] != itemIndex) CommandView::Get().BuildGrassView(itemIndex, changeList[i]);
    }
    else if (status == CommandStatus::End && finished && contextView)
        contextView->UpdateGrassView();
}

} // namespace Orvik::Match
