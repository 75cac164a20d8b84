#include "match/commands/props/UseDartsCommand.h"

#include "frame/asset/AssetUtility.h"
#include "match/commands/CommandClips.h"
#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/commands/props/PropMatchLogic.h"
#include "match/commands/SessionEventSource.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"

#include <memory>

namespace Orvik::Match
{

namespace
{
void PublishComplete(BoardContext& context, Constant::PropType prop)
{
    if (const auto& make = SessionEventSource::Get().usePropComplete)
        if (BoardEventBus* bus = context.Events()) bus->Fire(&context, make(prop));
}
void PublishSuccess(BoardContext& context)
{
    CommandUtil::Fire(context, &context, UsePropResultEventArgs::Create(UsePropResultEventArgs::UseType::success));
}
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
void Track(int type, int cell)
{
    if (const auto& track = SessionEventSource::Get().useItemTrack) track(type, cell);
}
} // namespace

UseDartsCommand::UseDartsCommand(int index) : CommandBase(index) { Duration = Match3Const::DartsAnimationTime; }

void UseDartsCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        const int row = itemIndex / 9;
        aniIndex = row * 9;
        removeList.clear();
        for (int col = 0; col < 9; ++col) removeList.push_back(row * 9 + col);
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::End)
    {
        CommandUtil::Fire(context, &context,
                          PropRemoveBlockerEventArgs::Create(std::make_shared<std::vector<int>>(removeList)));
        PublishSuccess(context);
        Track(2, itemIndex);
        NextStatus(CommandStatus::Destroy);
    }
}

void UseDartsCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
        PublishComplete(context, Constant::PropType::Row);
    else if (status == CommandStatus::Running && Duration <= 17 && !hasPlay)
    {
        hasPlay = true;
        CommandView::Get().PlayDartsAnimation(aniIndex);
        PublishShakes(context);
        CommandUtil::PlaySound(71);
    }
}

} // namespace Orvik::Match
