#include "match/commands/blockers/DestroyCameraCommand.h"

#include "frame/asset/AssetUtility.h"
#include "match/commands/CommandClips.h"
#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/model/events/CollectEvents.h"

namespace Orvik::Match
{

DestroyCameraCommand::DestroyCameraCommand(int index, int count, int targetNum)
    : CommandBase(index), currentTargetNum(targetNum), matchCount(count)
{
    Duration = 5;
}

namespace
{
// The photos leave at the "photo" event of the camera's "hit_2"; the board switches the
// cameras off 30 frames after a photo has left once the camera goal is complete.
constexpr int PhotoEventFrames = 12;
constexpr int SwitchOffDelayFrames = 30;
} // namespace

void DestroyCameraCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        // Asked for here rather than by the camera's view, so a headless board switches its
        // cameras off in the same frame as a drawn one.
        if (context.GetTargetsCount(Constant::LevelTargetType::Camera) < 1)
            if (BoardEventBus* bus = context.Events())
            {
                const int photo = CommandClips::EventFrames(AssetUtility::GetMatchRuntimePrefab("Camera"), "hit_2",
                                                            "photo", PhotoEventFrames);
                bus->FireDelay(this, RefreshBlockStateEventArgs::Create(Constant::ItemType::Camera),
                               photo + SwitchOffDelayFrames);
            }
    }
    else if (status == CommandStatus::Running)
    {
        if (!isRefreshDuration && context.GetTargetsCount(Constant::LevelTargetType::Camera) <= 0)
        {
            Duration = Match3Const::CameraStayFrames;
            isRefreshDuration = true;
        }
    }
    else if (status == CommandStatus::End)
        NextStatus(CommandStatus::Destroy);
}

void DestroyCameraCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status != CommandStatus::Start) return;
    if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        view->PlayBlockerDestroy(99, 1, currentTargetNum, &context, this);
}

} // namespace Orvik::Match
