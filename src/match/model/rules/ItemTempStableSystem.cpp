#include "match/model/rules/ItemTempStableSystem.h"

#include "match/model/BoardContext.h"
#include "match/model/rules/FallingSystem.h"

#include <algorithm>

namespace Orvik::Match::ItemTempStableSystem
{
namespace
{
bool OnBoard(int row, int col)
{
    return row >= 0 && row < BoardRows && col >= 0 && col < BoardCols;
}

int ColorOf(const ItemData& item)
{
    const Color* color = item.GetComponent<Color>();
    return color ? static_cast<int>(color->Value) : -1;
}

// No empty cell from (row, col) down to the bottom of its column.
bool NoEmptyBelow(BoardContext& context, int row, int col)
{
    const FallingColumn* fc = FallingSystem::GetFallingColumnByPos(context, row, col);
    const int last = fc ? fc->LastRow() : row;
    for (int r = row; r <= last; ++r)
        if (context.GetItem(r, col)->IsEmpty()) return false;
    return true;
}
} // namespace

void CheckElasticItem(BoardContext& context)
{
    // The TempStable pieces in index order (the mask is read again after every piece).
    const CellMask& tempStable = context.ItemMasks.tempStable;
    for (int index = tempStable.Next(0); index < CellMask::Size; index = tempStable.Next(index + 1))
    {
        ItemData* item = context.GetItem(index);
        if (item->GetStatus() != ItemStatusType::TempStable) continue;
        item->RemoveComponent<Falling>();
        if (IItemView* view = context.View ? context.View->GetView(index) : nullptr)
        {
            view->ResetPos();
            view->PlayBounceEffect();
        }
    }
}

bool CheckFallenItems(BoardContext& context)
{
    int candidates[99];
    int count = 0;
    // Only TempStable and WaitFalling pieces take part, in index order.
    const CellMask& settling = context.ItemMasks.settling;
    for (int index = settling.Next(0); index < CellMask::Size; index = settling.Next(index + 1))
    {
        ItemData* item = context.GetItem(index);
        if (item->GetStatus() == ItemStatusType::TempStable &&
            (!context.GetBoard(index)->CanBeMatch() || !item->HasComponent<Color>()))
            item->AddStatus(ItemStatusType::None); // rests at once; never a check point
        const ItemStatusType status = item->GetStatus();
        if (status == ItemStatusType::TempStable || status == ItemStatusType::WaitFalling) candidates[count++] = index;
    }
    // Every candidate is asked afresh whether it waits, as if TempStable. A waiting one keeps
    // WaitFalling until it is asked: the probes read the cells above (asked already) and the
    // cells beside, where TempStable and WaitFalling answer alike. One that stops waiting
    // becomes TempStable by None (it cannot directly).
    for (int i = 0; i < count; ++i)
    {
        ItemData* item = context.GetItem(candidates[i]);
        const bool waits =
            IsItemNeedWaitTopFalling(context, candidates[i]) || IsItemNeedWaitSideFalling(context, candidates[i]);
        if (waits)
            item->AddStatus(ItemStatusType::WaitFalling);
        else if (item->GetStatus() == ItemStatusType::WaitFalling)
        {
            item->AddStatus(ItemStatusType::None);
            item->AddStatus(ItemStatusType::TempStable);
        }
    }
    bool settled = false;
    for (int i = 0; i < count; ++i)
    {
        ItemData* item = context.GetItem(candidates[i]);
        if (!item->HasComponent<Color>() || item->GetStatus() != ItemStatusType::TempStable) continue;
        context.AddMatchCheckPoint(candidates[i]);
        SetFallingItemIndex(context, candidates[i]);
        item->AddStatus(ItemStatusType::None);
        settled = true;
    }
    return settled;
}

bool IsItemNeedWaitTopFalling(BoardContext& context, int itemIndex)
{
    const int row = RowOf(itemIndex);
    const int col = ColOf(itemIndex);
    const int color = ColorOf(*context.GetItem(itemIndex));
    const FallingColumn* fc = FallingSystem::GetFallingColumnByPos(context, row, col);
    if (fc == nullptr) return false;
    const int s = fc->StartRow();
    if (row == s) return false;
    for (int r = row - 1; r >= s; --r)
    {
        const ItemData* above = context.GetItem(r, col);
        if (above->IsEmpty()) continue;
        if (!context.GetBoard(r, col)->CanBeMatch() || ColorOf(*above) < 0 || ColorOf(*above) != color) return false;
        switch (above->GetStatus())
        {
        case ItemStatusType::Falling:
        case ItemStatusType::WaitFalling:
            return true;
        case ItemStatusType::None:
        case ItemStatusType::ExplodingLock:
        case ItemStatusType::TempStable:
            continue;
        default:
            return false;
        }
    }
    return false;
}

bool IsStableItemWithColor(BoardContext& context, int row, int col, int colorVal)
{
    if (!OnBoard(row, col) || !context.IsTileEnable(row, col)) return false;
    const ItemData* item = context.GetItem(row, col);
    const ItemStatusType s = item->GetStatus();
    if (s != ItemStatusType::None && s != ItemStatusType::TempStable && s != ItemStatusType::WaitFalling) return false;
    return context.GetBoard(row, col)->CanBeMatch() && ColorOf(*item) == colorVal;
}

bool IsFallingItemWithColor(BoardContext& context, int row, int col, int colorVal)
{
    if (!OnBoard(row, col) || !context.IsTileEnable(row, col)) return false;
    const ItemData* item = context.GetItem(row, col);
    // Only a falling piece or a resting empty cell can answer yes; the status is asked first.
    const ItemStatusType status = item->GetStatus();
    if (status == ItemStatusType::Falling)
        return context.GetBoard(row, col)->CanBeMatch() && ColorOf(*item) == colorVal &&
               NoEmptyBelow(context, row, col);
    if (status != ItemStatusType::None || !item->IsEmpty() || context.IsBlock(row, col) ||
        GetNumCoordEmptyBelow(context, row, col) != 1)
        return false;
    // The only hole down to the bottom: the piece falling above will land here.
    if (!OnBoard(row - 1, col) || !context.IsTileEnable(row - 1, col)) return false;
    const ItemData* above = context.GetItem(row - 1, col);
    return above->GetStatus() == ItemStatusType::Falling && ColorOf(*above) == colorVal &&
           context.GetBoard(row, col)->CanBeMatch();
}

bool IsItemNeedWaitSideFalling(BoardContext& context, int itemIndex)
{
    const int row = RowOf(itemIndex);
    const int col = ColOf(itemIndex);
    const int color = ColorOf(*context.GetItem(itemIndex));
    // Both probes only read the board, so they are asked lazily: every pair needs a falling
    // piece, and the stable probe of a cell only matters once a falling one is beside it.
    const int cols[4] = {col - 2, col - 1, col + 1, col + 2};
    bool falling[4];
    bool anyFalling = false;
    for (int k = 0; k < 4; ++k)
    {
        // Only a falling piece or an empty resting cell can answer yes: most neighbours are
        // turned away here without the probe.
        const ItemData* beside = OnBoard(row, cols[k]) ? context.GetItem(row, cols[k]) : nullptr;
        const ItemStatusType status = beside ? beside->GetStatus() : ItemStatusType::None;
        falling[k] = beside != nullptr &&
                     (status == ItemStatusType::Falling || (status == ItemStatusType::None && beside->IsEmpty())) &&
                     IsFallingItemWithColor(context, row, cols[k], color);
        anyFalling |= falling[k];
    }
    if (!anyFalling) return false;
    int stable[4] = {-1, -1, -1, -1}; // unknown until asked
    auto present = [&](int k)
    {
        if (falling[k]) return true;
        if (stable[k] < 0) stable[k] = IsStableItemWithColor(context, row, cols[k], color) ? 1 : 0;
        return stable[k] == 1;
    };
    auto pair = [&](int a, int b) { return (falling[a] || falling[b]) && present(a) && present(b); };
    return pair(0, 1) || pair(1, 2) || pair(2, 3);
}

int GetNumCoordEmptyBelow(BoardContext& context, int row, int col)
{
    const FallingColumn* fc = FallingSystem::GetFallingColumnByPos(context, row, col);
    const int last = fc ? fc->LastRow() : row;
    int count = 0;
    for (int r = last; r >= row; --r)
        if (context.GetItem(r, col)->IsEmpty()) ++count;
    return count;
}

void SetFallingItemIndex(BoardContext& context, int itemIndex)
{
    auto& list = context.FallingItemIndex;
    const bool marked = context.FallingItemMarks.Test(itemIndex);
    if (!BoardContext::IsCoordInRange(itemIndex) || marked)
    {
        if (std::find(list.begin(), list.end(), itemIndex) == list.end()) list.push_back(itemIndex);
        return;
    }
    context.FallingItemMarks.Set(itemIndex, true);
    list.push_back(itemIndex);
}

} // namespace Orvik::Match::ItemTempStableSystem
