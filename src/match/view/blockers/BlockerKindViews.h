#pragma once
// How each blocker kind is drawn on the board's item layer, one entry per row of
// config/BlockerKinds.h named by the row's piece (BlockerKindViews.cpp); a row without its
// entry does not link. The kind's art is named by its rules entry (BlockerKindRules.cpp), or
// by the entry of the kind it is drawn with.

#include "config/Constant.h"

#include <memory>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{

class BoardContext;
class ItemData;
class ViewController;

struct BlockerKindView
{
    // The view of the piece, or null when the piece lacks the part its view draws. context is
    // the one the caller was given (may be null), board the view's own board.
    using Make = std::unique_ptr<ViewController> (*)(const ItemData& item, Platform::SceneObject* root,
                                                     BoardContext* context, BoardContext& board);

    Make make = nullptr;                                     // null: another view draws it
    Constant::ItemType drawnWith = Constant::ItemType::None; // the kind whose art it shares, if not its own
    bool onFloorLayer = false;                               // drawn from the cell's floor, not its piece
};

namespace BlockerKindViews
{
#define ORVIK_BLOCKER_VIEW_DECLARE(Tile, tile, Item, item, goal, build) extern const BlockerKindView Item;
ORVIK_BLOCKER_KINDS(ORVIK_BLOCKER_VIEW_DECLARE)
#undef ORVIK_BLOCKER_VIEW_DECLARE

// The entry of a blocker kind's piece; null for any other piece.
const BlockerKindView* OfPiece(Constant::ItemType piece);
} // namespace BlockerKindViews

} // namespace Orvik::Match
