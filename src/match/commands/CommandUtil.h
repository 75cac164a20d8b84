#pragma once
// Small helpers shared by the command classes: view lookups that tolerate a board
// without views, cell arithmetic and event publishing.

#include "match/commands/CommandView.h"
#include "match/model/BoardContext.h"
#include "match/model/SoundId.h"
#include "match/model/presentation/IBoardView.h"

#include <memory>
#include <utility>

namespace Orvik::Match::CommandUtil
{

// The item view of a cell, or null (no board view, or no view for the cell).
inline IItemView* ItemViewOf(IBoardView* view, int cell)
{
    return view ? view->GetView(cell) : nullptr;
}

inline Vector3 CellPos(float row, float col)
{
    return IBoardView::CalcViewPos(row, col, BoardContext::GetViewOffsetX(), BoardContext::GetViewOffsetY());
}
inline Vector3 CellPos(int cell)
{
    return CellPos(static_cast<float>(RowOf(cell)), static_cast<float>(ColOf(cell)));
}

inline int PlaySound(SoundId soundId, float volume = 1.0f, bool loop = false)
{
    return CommandView::Get().PlaySound(static_cast<int>(soundId), volume, loop);
}

// The sound of a special piece being made (none for other kinds).
inline void PlayMadeSound(Constant::ExploderType type)
{
    switch (type)
    {
    case Constant::ExploderType::Plane:
        PlaySound(SoundId::PlaneMade);
        break;
    case Constant::ExploderType::Row:
    case Constant::ExploderType::Column:
        PlaySound(SoundId::LineMade);
        break;
    case Constant::ExploderType::Square:
        PlaySound(SoundId::SquareMade);
        break;
    case Constant::ExploderType::Magnet:
        PlaySound(SoundId::MagnetMade);
        break;
    default:
        break;
    }
}

template <class E> void Fire(BoardContext& context, const void* sender, Platform::Pooled<E> e)
{
    if (BoardEventBus* bus = context.Events()) bus->Fire(sender, std::move(e));
}
template <class E> void FireNow(BoardContext& context, const void* sender, Platform::Pooled<E> e)
{
    if (BoardEventBus* bus = context.Events()) bus->FireNow(sender, std::move(e));
}

// The two cells of a swap and its direction (second minus first, in rows and columns).
struct SwapCells
{
    int index1 = -1;
    int index2 = -1;
    int dx = 0;
    int dy = 0;
};
inline SwapCells SwapOf(const Int2& coord1, const Int2& coord2)
{
    return SwapCells{.index1 = BoardContext::ConvertCoordToIndex(coord1),
                     .index2 = BoardContext::ConvertCoordToIndex(coord2),
                     .dx = coord2.x - coord1.x,
                     .dy = coord2.y - coord1.y};
}

inline int Manhattan(int a, int b)
{
    const int dr = RowOf(a) - RowOf(b);
    const int dc = ColOf(a) - ColOf(b);
    return (dr < 0 ? -dr : dr) + (dc < 0 ? -dc : dc);
}

} // namespace Orvik::Match::CommandUtil
