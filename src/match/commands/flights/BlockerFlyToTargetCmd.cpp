/*
 * Flies a double conch to a cell and puts it there. RunningLogic starts the throw and replaces the
 * item at End, but it has no Running step: RunningView moves the sprite and asks for End once the
 * curve is used up. The view pass is therefore needed even when nothing is drawn, and at End it
 * also changes the conch's block state and the item's status.
 */
#include "match/commands/flights/BlockerFlyToTargetCmd.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/flights/NormalChessFlyCommand.h"
#include "match/model/events/CollectEvents.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Match
{

BlockerFlyToTargetCmd::BlockerFlyToTargetCmd(const Vector3& start, const Vector3& end, int target,
                                             Constant::BoardColorType color)
    : ThrowFlightCommand(start, end, target, color)
{
    Duration = 10;
}

void BlockerFlyToTargetCmd::RunningLogic(BoardContext& context)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    if (status == CommandStatus::Start)
    {
        // Takes the place of the constructor's 10; RunningView divides by it to place the sprite
        // on the curve.
        Duration = ThrowFrames(1.5f);
        CommandUtil::PlaySound(SoundId::ConchThrow);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        // Reads the item about to be covered, so it has to come before CleanItemData.
        ReportCoveredColor(context, *item, "wishBottle");
        item->CleanItemData();
        item->SetItemType(Constant::ItemType::DoubleConch);
        item->AddComponent<DCreateBlocker>(2, true);
        item->AddComponent<BlockerFall>();
        NextStatus(CommandStatus::Destroy);
    }
}

void BlockerFlyToTargetCmd::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        obj = CommandView::NextHandle();
        IBoardCommandView::NamedSprite sprite;
        sprite.objectName = "CreatBlocker";
        sprite.sprite = Constant::GetCreatBlockerImg(Constant::BoardTileType::DoubleConch);
        sprite.sortingLayer = "UIEffect";
        sprite.order = 5;
        sprite.uiLayer = true;
        CommandView::Get().NamedSpriteStart(obj, sprite, startPos);
        CommandView::Get().FlySpriteTrail(obj, "Effect_hailuo_tuowei/Effect_hailuo_tuowei", nullptr, 0);
    }
    else if (status == CommandStatus::Running)
    {
        // offsetTime grows by 1 and speed by 0.8, so each pass advances the sum by 1.8. From
        // offsetTime 0 and a Duration of 9 the sums are 1, 2.8, 4.6, 6.4 and 8.2: five steps, and
        // the next pass asks for End.
        if (speed + static_cast<float>(offsetTime) <= static_cast<float>(Duration))
        {
            const float t =
                Duration > 1 ? (speed + static_cast<float>(offsetTime)) / static_cast<float>(Duration - 1) : 1.0f;
            // The control point starts a quarter of the way along and is shifted by 2 against the
            // sign of its x, unless that puts it right of the target. From x -3 to 1 it moves from
            // -2 to 0; from -3 to -1 it would move from -2.5 to -0.5, beyond -1, so -2.5 stays.
            const float qx = (3.0f * startPos.x + endPos.x) / 4.0f, qy = (3.0f * startPos.y + endPos.y) / 4.0f;
            float cx = qx < 0.0f ? qx + 2.0f : qx - 2.0f;
            if (cx > endPos.x) cx = qx;
            const float cy = qy < 0.0f ? qy + 1.0f : qy - 1.0f;
            const float a = (1 - t) * (1 - t), b = 2 * t * (1 - t), c = t * t;
            CommandView::Get().FlySpriteMove(
                obj, Vector3{a * startPos.x + b * cx + c * endPos.x, a * startPos.y + b * cy + c * endPos.y, 0.0f});
            ++offsetTime;
            speed += 0.8f;
        }
        else
            NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
    {
        // The conch is unprotected and free here, drawn or not.
        CommandUtil::PlaySound(SoundId::ConchLand);
        CommandView::Get().FlySpriteEnd(obj);
        FlyColorToGoal(context);
        // Only the redraw depends on a view; the state changes after it are made without one too.
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        {
            view->Hide();
            view->RefreshBlockerView();
        }
        ItemData* item = context.GetItem(itemIndex);
        if (DCreateBlocker* conch = item->GetComponent<DCreateBlocker>()) conch->ChangeBlockState(false);
        item->AddStatus(ItemStatusType::None);
    }
}

} // namespace Orvik::Match
