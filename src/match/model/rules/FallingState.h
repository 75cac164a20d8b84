#pragma once
// The falling-state bookkeeping of FallingSystem: which cells a fall holds (a moving piece's
// cell, and the cell a fall from rest left until its second frame) and where each came from.
// Asked and changed several times for every moving piece, so it is kept inline: the board's
// per-cell copy answers and writes first, the ordered map (whose order the board keeps) second.

#include "match/model/BoardContext.h"

namespace Orvik::Match::FallingSystem
{

inline void AddFallingState(BoardContext& context, int itemIndex, int fromIndex)
{
    if (!BoardContext::IsCoordInRange(itemIndex))
    {
        context.FallingStateMap.Set(itemIndex, fromIndex);
        return;
    }
    const size_t i = static_cast<size_t>(itemIndex);
    if (context.FallingStatePresent[i])
        context.FallingStateMap.SlotValue(context.FallingStateSlot[i]) = fromIndex;
    else
        context.FallingStateSlot[i] = context.FallingStateMap.SetAbsentSlot(itemIndex, fromIndex);
    context.FallingStatePresent[i] = true;
    context.FallingStateFrom[i] = fromIndex;
}

inline void RemoveFallingState(BoardContext& context, int itemIndex)
{
    if (!BoardContext::IsCoordInRange(itemIndex))
    {
        context.FallingStateMap.Remove(itemIndex);
        return;
    }
    const size_t i = static_cast<size_t>(itemIndex);
    if (!context.FallingStatePresent[i]) return; // not in the map either
    context.FallingStateMap.RemoveSlot(context.FallingStateSlot[i]);
    context.FallingStatePresent[i] = false;
    context.FallingStateSlot[i] = -1;
}

inline bool IsFallingState(const BoardContext& context, int itemIndex)
{
    if (BoardContext::IsCoordInRange(itemIndex)) return context.FallingStatePresent[static_cast<size_t>(itemIndex)];
    return context.FallingStateMap.Contains(itemIndex);
}

// Where the fall holding a cell came from; -1 when none holds it.
inline int GetFallingStateIndex(const BoardContext& context, int itemIndex)
{
    if (BoardContext::IsCoordInRange(itemIndex))
    {
        const size_t i = static_cast<size_t>(itemIndex);
        return context.FallingStatePresent[i] ? context.FallingStateFrom[i] : -1;
    }
    const int* value = context.FallingStateMap.Find(itemIndex);
    return value ? *value : -1;
}

} // namespace Orvik::Match::FallingSystem
