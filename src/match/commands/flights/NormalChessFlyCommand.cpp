/*
 * Flies a single collected piece to its goal icon and lowers the goal on the way. The constructors
 * decide whether a flight is made and set its length. RunningLogic then counts frame down to the
 * reduction and announces it at End, while RunningView waits out delayFrame before starting the
 * animation. If a block can collect the colour, the goal is lowered at once and isAlreadyReduce
 * stops a second reduction. ForPiece makes the same choice without building a command that would
 * not fly.
 */
#include "match/commands/flights/NormalChessFlyCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/model/BlockPool.h"
#include "match/model/events/LevelEvents.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Match
{

using Constant::BoardColorType;

namespace
{
// At least one tick: a flight of no length (the icon where the piece stands, as on a board
// without a level screen) must still be queued, or its goal would never be lowered.
int FlyFrames(float seconds)
{
    return std::max(1, static_cast<int>(std::ceil(seconds * 60.0f)));
}
} // namespace

NormalChessFlyCommand::NormalChessFlyCommand(int index, int delay, BoardContext& context, bool flag) : FlyCommand(index)
{
    delayFrame = delay;
    ItemData* item = context.GetItem(index);
    if (!item) return;
    if (const Color* color = item->GetComponent<Color>())
    {
        colorType = color->Value;
        targetType = BoardContext::ChangeBoardColTypeToLevelTargetType(colorType);
    }
    if (CheckNormalCanBeCreateCmd(context, flag))
    {
        // Only the drawing depends on the icon position: at zero no handle is taken and no
        // animation plays, but the frames are still counted.
        if (GoalIconPos(context).x != 0.0f || GoalIconPos(context).y != 0.0f || GoalIconPos(context).z != 0.0f)
        {
            go = CommandView::NextHandle();
            m_Sprite = CollectChessSprite(*item);
        }
        Duration = FlyFrames(CalFlyTime(context, index));
        // Keeps the reduction inside the flight: a Duration of 6 gives frame 5, due on the sixth
        // logic pass, and from 11 up it is due on the eleventh.
        frame = Duration < 11 ? Duration - 1 : 10;
    }
    if (context.CheckBlockCanBeCollect(colorType))
    {
        isAlreadyReduce = true;
        context.ReduceTargetItem(*item, 1);
    }
    // A flight that does not fly (Duration 0) is dropped as it is added, before it runs: only
    // one that flies needs the copy of the piece.
    if (Duration <= 0) return;
    newItemData = MakePooledShared<ItemData>(item->Coord());
    // The cell may hold something else by the time the reduction is due, so the piece is kept as a
    // copy.
    newItemData->CopyItemData(*item);
}

CommandPtr NormalChessFlyCommand::ForPiece(int index, int delay, BoardContext& context, bool flag)
{
    if (ItemData* item = context.GetItem(index))
        if (const Color* color = item->GetComponent<Color>())
        {
            const BoardColorType colorType = color->Value;
            if (!NormalCanBeCreated(context, colorType, BoardContext::ChangeBoardColTypeToLevelTargetType(colorType),
                                    flag))
            {
                // Stands in for the constructor's immediate reduction, as no command is built
                // here. Callers must be ready for the null that follows.
                if (context.CheckBlockCanBeCollect(colorType)) context.ReduceTargetItem(*item, 1);
                return nullptr;
            }
        }
    return MakePooledShared<NormalChessFlyCommand>(index, delay, context, flag);
}

NormalChessFlyCommand::NormalChessFlyCommand(int index, BoardColorType color, BoardContext& context) : FlyCommand(index)
{
    colorType = color;
    targetType = BoardContext::ChangeBoardColTypeToLevelTargetType(colorType);
    const Int2* coord = context.ConvertIndexToCoord(index);
    if (CheckNormalCanBeCreateCmd(context, false))
    {
        go = CommandView::NextHandle();
        m_Sprite = ReplaceColorChessSprite();
        Duration = FlyFrames(CalFlyTime(context, index));
        frame = Duration < 11 ? Duration - 1 : 10;
    }
    newItemData = MakePooledShared<ItemData>(coord ? *coord : Int2());
    // The piece is not read from the cell but built in the given colour, and it needs that colour
    // before ReduceTargetItem gets it.
    newItemData->SetItemType(Constant::ItemType::Base);
    newItemData->AddComponent<Color>(color);
    if (context.CheckBlockCanBeCollect(colorType))
    {
        isAlreadyReduce = true;
        context.ReduceTargetItem(*newItemData, 1);
    }
}

void NormalChessFlyCommand::RunningLogic(BoardContext& context)
{
    // Tested before the decrement, so it holds only on the pass where frame is 0 and the goal is
    // not lowered again as frame runs negative.
    const bool due = frame == 0;
    --frame;
    if (due && !isAlreadyReduce && newItemData) context.ReduceTargetItem(*newItemData, 1);
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::End)
    {
        CommandUtil::FireNow(context, this, UpdateTargetsEventArgs::Create(context.Events(), 1, targetType));
        NextStatus(CommandStatus::Destroy);
    }
}

void NormalChessFlyCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        // A delay of 0 plays during Start; a delay of 2 plays on the third view pass, those in
        // Start included.
        if (delayFrame == 0) PlayAnim(context);
        --delayFrame;
    }
    else if (status == CommandStatus::Running)
    {
        const bool due = delayFrame == 0;
        --delayFrame;
        if (due) PlayAnim(context);
    }
}

void NormalChessFlyCommand::PlayAnim(BoardContext& context)
{
    if (go == 0) return;
    CommandView::Get().PlayNormalChessCollectAnim(itemIndex, colorType, m_Sprite, -3, CommandUtil::CellPos(itemIndex),
                                                  GoalIconPos(context), 0);
}

} // namespace Orvik::Match
