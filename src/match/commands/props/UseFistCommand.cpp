/*
 * Strikes a column from row 10 up to row 0, one piece per Running step, and reports the use at
 * End. The pieces are listed once at Start, and offsetIndex walks that list. The view runs off the
 * same status and Duration, with hasPlay keeping the animation to one start.
 */
#include "match/commands/props/UseFistCommand.h"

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

UseFistCommand::UseFistCommand(int index) : CommandBase(index)
{
    Duration = Match3Const::FistAnimationTime;
}

void UseFistCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        const int col = ColOf(itemIndex);
        // The animation is placed by the bottom cell of the column: with nine cells to a row, row
        // 10 starts at 90, so column 4 gives 94.
        aniIndex = 90 + col;
        colList.clear();
        for (int row = 10; row >= 0; --row)
            colList.push_back(context.GetItem(row, col));
        NextStatus(CommandStatus::Running);
    }
    else if (status == CommandStatus::Running)
    {
        // The cell is read from the piece at strike time, so a piece that has changed cells since
        // Start is struck where it is now. Once the list is used up, further Running steps strike
        // nothing.
        if (offsetIndex < static_cast<int>(colList.size()))
            PropMatchLogic::CheckMatchType(context, colList[static_cast<size_t>(offsetIndex)]->Index(), Self(),
                                           Constant::PropType::None, nullptr);
        ++offsetIndex;
    }
    else if (status == CommandStatus::End)
    {
        PropUse::PublishSuccess(context);
        if (const auto& make = SessionEventSource::Get().useFistProp)
            if (BoardEventBus* bus = context.Events()) bus->Fire(this, make());
        PropUse::Track(3, itemIndex);
        NextStatus(CommandStatus::Destroy);
    }
}

void UseFistCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    // The test is a threshold, not one exact frame, so it stays true as Duration runs down;
    // hasPlay stops a second start.
    if (status == CommandStatus::Running && Duration <= 49 && !hasPlay)
    {
        hasPlay = true;
        CommandView::Get().PlayFistAnimation(aniIndex);
    }
    else if (status == CommandStatus::End)
    {
        CommandUtil::PlaySound(SoundId::Fist);
        CommandView::Get().PlayViewActionByFist();
    }
    if (status == CommandStatus::Start) PropUse::PublishComplete(context, Constant::PropType::Col);
}

} // namespace Orvik::Match
