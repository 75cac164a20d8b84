#pragma once
// Holds the player's swaps and taps (while it is on the match-other list) until the
// level's period machine reaches the named period.

#include "match/commands/CommandBase.h"

#include <functional>
#include <optional>
#include <string>

namespace Orvik::Match
{

class StopOperationCommand final : public CommandBase
{
    ORVIK_COMMAND(StopOperationCommand)
public:
    // The current state name of the period machine "MatchGamePeriod"; nullopt when the
    // machine does not exist. The level session installs it for the level.
    using PeriodNameSource = std::function<std::optional<std::string>()>;
    static void SetPeriodNameSource(PeriodNameSource source);

    // A wait longer than this ends with a warning, so input is never refused for ever.
    static constexpr int MaxWaitFrames = 3600;

    explicit StopOperationCommand(std::string className);

    std::string className;

protected:
    void RunningLogic(BoardContext& context) override;

private:
    int m_Waited = 0;
};

} // namespace Orvik::Match
