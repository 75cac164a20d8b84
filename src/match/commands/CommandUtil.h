#pragma once
// Small helpers shared by the command classes: view lookups that tolerate a board
// without views, cell arithmetic and event publishing.

#include "match/model/SoundId.h"
#include "match/commands/CommandView.h"
#include "match/model/BoardContext.h"
#include "match/model/presentation/IBoardView.h"

#include <memory>
#include <utility>

namespace Orvik::Match::CommandUtil
{

// The item view of a cell, or null (no board view, or no view for the cell).
inline IItemView* ItemViewOf(IBoardView* view, int cell) { return view ? view->GetView(cell) : nullptr; }

inline Vector3 CellPos(float row, float col)
{
    return IBoardView::CalcViewPos(row, col, BoardContext::GetViewOffsetX(), BoardContext::GetViewOffsetY());
}
inline Vector3 CellPos(int cell) { return CellPos(static_cast<float>(cell / 9), static_cast<float>(cell % 9)); }

inline int PlaySound(SoundId soundId, float volume = 1.0f, bool loop = false)
{
    return CommandView::Get().PlaySound(static_cast<int>(soundId), volume, loop);
}

template <class E>
void Fire(BoardContext& context, const void* sender, std::unique_ptr<E> e)
{
    if (BoardEventBus* bus = context.Events()) bus->Fire(sender, std::move(e));
}
template <class E>
void FireNow(BoardContext& context, const void* sender, std::unique_ptr<E> e)
{
    if (BoardEventBus* bus = context.Events()) bus->FireNow(sender, std::move(e));
}

inline int Manhattan(int a, int b)
{
    const int dr = a / 9 - b / 9;
    const int dc = a % 9 - b % 9;
    return (dr < 0 ? -dr : dr) + (dc < 0 ? -dc : dc);
}

} // namespace Orvik::Match::CommandUtil
