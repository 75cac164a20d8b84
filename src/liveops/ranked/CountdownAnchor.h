#pragma once
// A countdown anchored at a synchronisation: the seconds left then and the device's UTC clock
// (Unix seconds) then. Both are in the one clock, UTC, so the device's zone never enters.
// A device clock earlier than the anchor means the clock was set back: the countdown counts
// as closed (Left gives none) until the clock catches up, instead of growing.

#include <cstdint>
#include <optional>

namespace Orvik::Ranked
{
struct CountdownAnchor
{
    int64_t SecondsLeft = 0; // at the synchronisation
    int64_t DeviceUtcAt = 0; // Unix seconds (UTC) of the synchronisation

    // Seconds left at nowUtc: -1 once past the end (0 at the very end); none while the clock
    // stands before the anchor.
    std::optional<int64_t> Left(int64_t nowUtc) const
    {
        const int64_t elapsed = nowUtc - DeviceUtcAt;
        if (elapsed < 0) return std::nullopt;
        if (SecondsLeft < elapsed) return -1;
        return SecondsLeft - elapsed;
    }
};
} // namespace Orvik::Ranked
