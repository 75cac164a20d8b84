#pragma once
// Kinds of the command classes that the model's list of kinds does not name; numbered
// from its first free value so stored numbers never shift.

#include "match/model/BoardCommand.h"

namespace Orvik::Match::CommandKinds
{

inline constexpr CommandKind BlackBagFlyToTargetCmd =
    static_cast<CommandKind>(static_cast<int>(CommandKind::FirstCustomKind) + 0);
inline constexpr CommandKind BlockerFlyToTargetCmd =
    static_cast<CommandKind>(static_cast<int>(CommandKind::FirstCustomKind) + 1);

inline constexpr CommandKind PlateFlyToTargetCmd =
    static_cast<CommandKind>(static_cast<int>(CommandKind::FirstCustomKind) + 2);
// The carrier of a deferred callback when no level scheduler is installed.
inline constexpr CommandKind ScheduledActionCommand =
    static_cast<CommandKind>(static_cast<int>(CommandKind::FirstCustomKind) + 3);

} // namespace Orvik::Match::CommandKinds
