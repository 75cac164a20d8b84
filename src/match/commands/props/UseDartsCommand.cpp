#include "match/commands/props/UseDartsCommand.h"

#include "frame/asset/AssetUtility.h"
#include "match/commands/CommandClips.h"
#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/commands/SessionEventSource.h"
#include "match/commands/props/PropMatchLogic.h"
#include "match/commands/props/PropUse.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"

#include <memory>

namespace Orvik::Match
{

namespace
{
// The darts' "idle" jolts the board at its "zhendong" event. The moments are published
// here on the frame clock, one per event, so a headless board publishes them in the same
// frames as a drawn one, whose animation has the same clip.
constexpr int DartsShakeFrames = 15;
void PublishShakes(BoardContext& context)
{
    BoardEventBus* bus = context.Events();
    if (!bus) return;
    for (int frames : CommandClips::EventFrameList(AssetUtility::GetMatchRuntimePrefab("Darts"), "idle", "zhendong",
                                                   {DartsShakeFrames}))
        bus->FireDelay(nullptr, UsingPropActionEventArgs::Create(), frames);
}
} // namespace

UseDartsCommand::UseDartsCommand(int index) : CommandBase(index)
{
    Duration = Match3Const::DartsAnimationTime;
}

void UseDartsCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        const int row = RowOf(itemIndex);
        aniIndex = row * 9;
        removeList.clear();
        for (int col = 0; col < BoardCols; ++col)
            removeList.push_back(IndexOf(row, col));
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        CommandUtil::Fire(context, &context,
                          PropRemoveBlockerEventArgs::Create(std::make_shared<std::vector<int>>(removeList)));
        PropUse::PublishSuccess(context);
        PropUse::Track(2, itemIndex);
        NextStatus(CommandStatus::Destroy);
    }
}

void UseDartsCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
        PropUse::PublishComplete(context, Constant::PropType::Row);
    else if (status == CommandStatus::Running && Duration <= 17 && !hasPlay)
    {
        hasPlay = true;
        CommandView::Get().PlayDartsAnimation(aniIndex);
        PublishShakes(context);
        CommandUtil::PlaySound(SoundId::Darts);
    }
}

} // namespace Orvik::Match
