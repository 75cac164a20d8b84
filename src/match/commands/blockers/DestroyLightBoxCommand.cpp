/*
 * Lowers the light box goal in the Start step of each hit, and on the finishing hit empties the
 * whole 3x3 square in the End step. The head index is taken off the board's ButterflyLightBox list
 * in that same step. explodeCommand is not run here; it is owned by this command and only lent to
 * the view as a raw pointer.
 */
#include "match/commands/blockers/DestroyLightBoxCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"

#include <algorithm>
#include <utility>

namespace Orvik::Match
{

DestroyLightBoxCommand::DestroyLightBoxCommand(int index, int count, int level, int duration, CommandPtr cmd)
    : CommandBase(index), matchCount(count), originLevel(level), explodeCommand(std::move(cmd))
{
    // A zero duration would mean no countdown and a command that never ends.
    Duration = duration <= 0 ? Match3Const::DestroyFallbackFrames : duration;
}

void DestroyLightBoxCommand::CleanOtherItemData(BoardContext& board)
{
    // Lists the square without its head, which the caller empties itself. For a head at row 2,
    // column 3 the cells run from 2,4 to 4,5; cells outside the board are skipped.
    const int r = RowOf(itemIndex), c = ColOf(itemIndex);
    const int cells[8][2] = {{r, c + 1},     {r, c + 2}, {r + 1, c},     {r + 1, c + 1},
                             {r + 1, c + 2}, {r + 2, c}, {r + 2, c + 1}, {r + 2, c + 2}};
    for (const auto& rc : cells)
        if (BoardContext::IsCoordInRange(rc[0], rc[1])) board.GetItem(rc[0], rc[1])->CleanItemData();
}

void DestroyLightBoxCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        context.ReduceTargetCount(Constant::LevelTargetType::ButterflyLightBox, 1);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        // With level 3, a count of 1 leaves 2 and the box stays; a count of 3 leaves 0 and clears
        // it.
        if (originLevel - matchCount < 1)
        {
            auto& heads = context.ButterflyLightBox;
            heads.erase(std::remove(heads.begin(), heads.end(), itemIndex), heads.end());
            CleanOtherItemData(context);
            context.GetItem(itemIndex)->CleanItemData();
            context.SetBlockerStatusChange(itemIndex);
        }
        NextStatus(CommandStatus::Destroy);
    }
}

void DestroyLightBoxCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(originLevel, 1, -1, &context, explodeCommand.get());
}

} // namespace Orvik::Match
