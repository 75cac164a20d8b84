// The look of each row of config/BlockerKinds.h, by its piece. Each kind's look is defined with
// its rules entry in its own file under match/kinds/; a row without one does not link.
#include "match/view/blockers/BlockerKindViews.h"

namespace Orvik::Match
{

using Constant::ItemType;

namespace BlockerKindViews
{
const BlockerKindView* OfPiece(ItemType piece)
{
#define ORVIK_BLOCKER_VIEW_CASE(Tile, tile, Item, item, goal, build)                                                   \
    case ItemType::Item:                                                                                               \
        return &Item;
    switch (piece)
    {
        ORVIK_BLOCKER_KINDS(ORVIK_BLOCKER_VIEW_CASE)
    default:
        return nullptr;
    }
#undef ORVIK_BLOCKER_VIEW_CASE
}
} // namespace BlockerKindViews

} // namespace Orvik::Match
