/*
 * Throws a plate along a curve onto a cell, then turns that cell into a plate blocker once the
 * landing clip has had its time. The logic step sets the flight time and later changes the model,
 * while the view step moves the sprite and decides when it has arrived. They work together through
 * status, landWait and isLanded: arrival sets the wait, the logic counts it down, and the view
 * redraws the cell after isLanded is set.
 */
#include "match/commands/flights/PlateFlyToTargetCmd.h"

#include "frame/asset/AssetUtility.h"
#include "match/commands/CommandClips.h"
#include "match/commands/CommandUtil.h"
#include "match/commands/flights/NormalChessFlyCommand.h"
#include "match/model/events/CollectEvents.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Match
{

PlateFlyToTargetCmd::PlateFlyToTargetCmd(const Vector3& start, const Vector3& end, int target,
                                         Constant::BoardColorType color)
    : ThrowFlightCommand(start, Vector3{end.x - 0.04f, end.y - 0.55f, end.z}, target, color)
{
    // Holds only until the Start step replaces it with a time taken from the distance.
    Duration = 10;
}

void PlateFlyToTargetCmd::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        // For ends 3 units apart: 3 / 6 / 0.0167 * 1.3 is about 38.9, so 38.
        Duration = ThrowFrames(1.3f);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End && !isLanded)
    {
        // The wait is the clip's length, not the drawn animator's state, so a missing or
        // looping drawn animation can never hold the cell.
        if (--landWait > 0) return;
        isLanded = true;
        ItemData* item = context.GetItem(itemIndex);
        // The colour points into the item's own component, so the report and the goal flight are
        // made before the item is cleaned and rebuilt as a plate.
        if (const Color* color = ReportCoveredColor(context, *item, "plate"))
            context.AddMatchOtherCommand(std::make_shared<NormalChessFlyCommand>(itemIndex, color->Value, context));
        item->CleanItemData();
        item->SetItemType(Constant::ItemType::Plate);
        item->AddComponent<EmptyLevelBlocker>();
        item->AddComponent<BlockerFall>();
        context.RemoveReplaceIndex(itemIndex);
        NextStatus(CommandStatus::Destroy);
    }
}

void PlateFlyToTargetCmd::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        obj = CommandView::NextHandle();
        CommandView::Get().PlateFlyStart(obj, startPos);
    }
    else if (status == CommandStatus::Running)
    {
        // Duration is counted down while offsetTime goes up, so the plate arrives when the two
        // cross.
        if (Duration >= offsetTime)
        {
            const float t = Duration > 0 ? static_cast<float>(offsetTime) / static_cast<float>(Duration) : 1.0f;
            // Fast at first and slow at the end: t = 0.5 already gives s = 0.75.
            const float s = 2.0f * t - t * t;
            // The control point lies above the end, so the plate drops onto the cell from above; a
            // distance of 5 puts it 2 units higher.
            const Vector3 control{endPos.x, endPos.y + Distance(startPos, endPos) / 2.5f, 0.0f};
            const float a = (1 - s) * (1 - s), b = 2 * s * (1 - s), c = s * s;
            CommandView::Get().FlySpriteMove(obj, Vector3{a * startPos.x + b * control.x + c * endPos.x,
                                                          a * startPos.y + b * control.y + c * endPos.y, 0.0f});
            ++offsetTime;
        }
        else
        {
            CommandView::Get().PlateFlyLand(obj);
            // The model keeps the old piece until landWait runs out, so its view is hidden while
            // the clip plays.
            if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex)) view->Hide();
            NextStatus(CommandStatus::End);
            Duration = -1; // stops the countdown
            landWait = CommandClips::ClipFrames(AssetUtility::GetMatchRuntimeAnimation("PlateMaker/plateScale"),
                                                "PlateFly", PlateFlyFrames);
        }
    }
    else if (status == CommandStatus::End && isLanded)
    {
        CommandView::Get().FlySpriteEnd(obj);
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex)) view->RefreshBlockerView();
        if (ItemData* item = context.GetItem(itemIndex)) item->AddStatus(ItemStatusType::None);
    }
}

} // namespace Orvik::Match
