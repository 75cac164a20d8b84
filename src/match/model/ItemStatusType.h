#pragma once

#include <cstdint>

namespace Orvik::Match
{

enum class ItemStatusType : int32_t
{
    None = 0,
    BeMatch = 1,
    BeMerge = 2,
    BeExploding = 3,
    ExplodingLock = 4,
    Falling = 5,
    TempStable = 6,
    WaitFalling = 7,
    WaitExploding = 8,
    BeSwap = 9,
    Destroy = 10,
};

// Whether a piece in status `current` may take the status `requested`.
bool IsStatusTransitionAllowed(ItemStatusType current, ItemStatusType requested);

} // namespace Orvik::Match
