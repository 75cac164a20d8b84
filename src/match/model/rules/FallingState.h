#pragma once
// The falling bookkeeping of FallingSystem: which cells a fall holds (a moving piece's cell,
// and the cell a fall from rest left until its second frame) and where each came from, and
// the producers blocked by the piece they just dropped. Asked and changed several times for
// every moving piece, so it is kept inline: the board's per-cell copies answer first, the
// ordered containers (whose order the board keeps) are written beside them.

#include "match/model/BoardContext.h"

namespace Orvik::Match::FallingSystem
{

// The ordered containers' side, kept out of line so the tests in front of it stay small
// (FallingGeometry.cpp). A cell outside the board has only this side.
int InsertFallingState(BoardContext& context, int itemIndex, int fromIndex); // the map's slot taken
void EraseFallingState(BoardContext& context, int itemIndex, int slot);      // slot -1: search for it
void WriteProducerBlock(BoardContext& context, int itemIndex, bool blocked);

inline void AddFallingState(BoardContext& context, int itemIndex, int fromIndex)
{
    if (!BoardContext::IsCoordInRange(itemIndex))
    {
        InsertFallingState(context, itemIndex, fromIndex);
        return;
    }
    const size_t i = static_cast<size_t>(itemIndex);
    if (context.FallingStatePresent[i])
        context.FallingStateMap.SlotValue(context.FallingStateSlot[i]) = fromIndex;
    else
        context.FallingStateSlot[i] = InsertFallingState(context, itemIndex, fromIndex);
    context.FallingStatePresent[i] = true;
    context.FallingStateFrom[i] = fromIndex;
}

inline void RemoveFallingState(BoardContext& context, int itemIndex)
{
    if (!BoardContext::IsCoordInRange(itemIndex))
    {
        EraseFallingState(context, itemIndex, -1);
        return;
    }
    const size_t i = static_cast<size_t>(itemIndex);
    if (!context.FallingStatePresent[i]) return; // not in the map either
    EraseFallingState(context, itemIndex, context.FallingStateSlot[i]);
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

inline void AddProducerBlock(BoardContext& context, int itemIndex)
{
    if (BoardContext::IsCoordInRange(itemIndex))
    {
        bool& blocked = context.FallingProducerBlocked[static_cast<size_t>(itemIndex)];
        if (blocked) return;
        blocked = true;
    }
    WriteProducerBlock(context, itemIndex, true);
}

// Every fall's source is released this way, nearly all of them never blocked: the cell's
// copy turns those away without a search of the set.
inline void RemoveProducerBlock(BoardContext& context, int itemIndex)
{
    if (BoardContext::IsCoordInRange(itemIndex))
    {
        bool& blocked = context.FallingProducerBlocked[static_cast<size_t>(itemIndex)];
        if (!blocked) return;
        blocked = false;
    }
    WriteProducerBlock(context, itemIndex, false);
}

inline bool IsProducerBlock(const BoardContext& context, int itemIndex)
{
    if (BoardContext::IsCoordInRange(itemIndex)) return context.FallingProducerBlocked[static_cast<size_t>(itemIndex)];
    return context.FallingProducerBlockMap.Contains(itemIndex);
}

} // namespace Orvik::Match::FallingSystem
