/*
 * Decides what happens to a plate over a tile with Water. One private test of piece and tile gates
 * both handlers: a plate at rest is marked and passed on to be collected, while one passing over
 * only gets a splash from the view. Collecting starts the view's animation and queues a destroy
 * command; the piece is not emptied here.
 */
#include "match/model/ItemAdditionalLogic.h"

#include "match/model/BoardContext.h"

namespace Orvik::Match::ItemAdditionalLogic
{

namespace
{
bool IsPlateOnWater(BoardContext& context, int row, int col)
{
    // Asked for every falling piece every frame: the kind, the one test that is nearly
    // always false, comes first.
    const ItemData* item = context.GetItem(row, col);
    if (item == nullptr || item->ItemType() != Constant::ItemType::Plate) return false;
    const BoardData* floor = context.GetBoard(row, col);
    return floor != nullptr && BoardContext::IsCoordInRange(row, col) && floor->HasComponent<Water>();
}
} // namespace

bool HandleItemStable(BoardContext& context, int row, int col)
{
    if (!IsPlateOnWater(context, row, col)) return false;
    context.GetItem(row, col)->AddStatus(ItemStatusType::Destroy);
    CollectBlockAt(context, row, col);
    return true;
}

void HandleItemHalfStable(BoardContext& context, int row, int col)
{
    if (!IsPlateOnWater(context, row, col) || context.View == nullptr) return;
    if (IItemView* view = context.View->GetView(row, col)) view->ShowPlateSplash();
}

// Does not ask for water or status: a plate in range is collected wherever it stands, and without
// a view the command is still queued.
void CollectBlockAt(BoardContext& context, int row, int col)
{
    if (!BoardContext::IsCoordInRange(row, col)) return;
    const ItemData* item = context.GetItem(row, col);
    if (item == nullptr || item->ItemType() != Constant::ItemType::Plate) return;
    if (context.View != nullptr)
        if (IItemView* view = context.View->GetView(row, col)) view->PlayPlateDisappear();
    context.AddDestroyCommand(context.Commands().DestroyPlateCommand(IndexOf(row, col)));
}

} // namespace Orvik::Match::ItemAdditionalLogic
