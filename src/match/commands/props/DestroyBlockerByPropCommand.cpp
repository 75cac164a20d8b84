/*
 * Strikes the cells of RemoveList in order through PropMatchLogic and ends itself in the same step
 * as the last strike.
 */
#include "match/commands/props/DestroyBlockerByPropCommand.h"

#include "match/commands/ExplodingSystem.h"
#include "match/commands/props/PropMatchLogic.h"
#include "match/model/BoardContext.h"

#include <utility>

namespace Orvik::Match
{

DestroyBlockerByPropCommand::DestroyBlockerByPropCommand(std::vector<int> removeList)
    : RemoveList(std::move(removeList))
{
}

void DestroyBlockerByPropCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
    {
        NextStatus(CommandStatus::Running);
        // An empty row would never end the sequence.
        if (RemoveList.empty()) NextStatus(CommandStatus::Destroy);
        return;
    }
    if (status != CommandStatus::Running) return;
    const int size = static_cast<int>(RemoveList.size());
    // The first Running step has time 0 and strikes at once. Nine cells are struck at times 0, 2,
    // up to 16, with 10, 12, up to 26 given to DelayInfo, so the destroy times spread further than
    // the strikes do.
    if (time % 2 == 0 && offsetIndex < size)
    {
        const DestroyInfo info = ExplodingSystem::DelayInfo(10 + 2 * offsetIndex);
        PropMatchLogic::CheckMatchType(context, RemoveList[static_cast<size_t>(offsetIndex)], Self(),
                                       Constant::PropType::None, &info);
        ++offsetIndex;
    }
    if (offsetIndex == size) NextStatus(CommandStatus::Destroy);
    ++time;
}

} // namespace Orvik::Match
