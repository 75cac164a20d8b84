/*
 * Polls the installed period source once per running step and stays alive until the reported name
 * contains className. A missing period leaves through End, while a match or an overlong wait goes
 * straight to Destroy.
 */
#include "match/commands/levelend/StopOperationCommand.h"

#include "match/commands/Match3Const.h"
#include "platform/core/Log.h"

#include <utility>

namespace Orvik::Match
{

namespace
{
// Shared by all instances. While no source is installed, the period counts as missing.
StopOperationCommand::PeriodNameSource s_PeriodName;
}

void StopOperationCommand::SetPeriodNameSource(PeriodNameSource source)
{
    s_PeriodName = std::move(source);
}

StopOperationCommand::StopOperationCommand(std::string name) : className(std::move(name))
{
    Duration = Match3Const::StopOperationFrames;
}

void StopOperationCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::Running)
    {
        const std::optional<std::string> period = s_PeriodName ? s_PeriodName() : std::nullopt;
        if (!period)
        {
            NextStatus(CommandStatus::End);
            return;
        }
        // A partial match is enough, so className may be just a piece of the state name.
        if (period->find(className) != std::string::npos)
        {
            NextStatus(CommandStatus::Destroy);
            return;
        }
        if (++m_Waited >= MaxWaitFrames)
        {
            Platform::Log::Warning("operations held for {0} frames waiting for period {1}; releasing them", m_Waited,
                                   className);
            NextStatus(CommandStatus::Destroy);
            return;
        }
        // Tops up the countdown so that it does not run out during the wait: 5 becomes 15.
        if (Duration <= 5) Duration += 10;
    }
    else if (status == CommandStatus::End)
        // Without the period machine the hold would never end; release it.
        NextStatus(CommandStatus::Destroy);
}

} // namespace Orvik::Match
