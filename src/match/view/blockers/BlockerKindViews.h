#pragma once
// How each blocker kind is drawn on the board's item layer, one entry per row of
// config/BlockerKinds.h named by the row's piece and defined with its rules entry in the kind's
// own file, match/kinds/<piece>.cpp; a row without its entry does not link. The kind's art is
// named by its rules entry, or by the entry of the kind it is drawn with. A plain kind (a
// levelled blocker drawn as one sprite per level) is drawn by the shared BlockerLevelledView
// from the look in its entry and needs no view class of its own.

#include "config/Constant.h"
#include "match/model/SoundId.h"

#include <memory>
#include <string>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Match
{

class BoardContext;
class ItemData;
class ViewController;

// What the shared levelled view draws a plain kind with; every name is among the assets of
// the kind's rules entry (BlockerKindViewsTest holds them to it).
struct LevelledLook
{
    std::string sprite;      // the sprite of a level is this and the level: "effigy_" -> "effigy_2"
    int order = 0;           // the sprite's sorting order is this plus the level it starts with
    std::string animator;    // the animation controller a tap plays
    std::string tapState;    // its state for a tap
    std::string crackEffect; // the particle of a hit on a level above 1
    std::string breakEffect; // the particle of a hit on level 1
    SoundId tapSound = SoundId::None;
    SoundId hitSound = SoundId::None; // on each hit
};

struct BlockerKindView
{
    // The view of the piece, or null when the piece lacks the part its view draws. context is
    // the one the caller was given (may be null), board the view's own board.
    using Make = std::unique_ptr<ViewController> (*)(const ItemData& item, Platform::SceneObject* root,
                                                     BoardContext* context, BoardContext& board);

    Make make = nullptr;                                     // null: another view draws it
    Constant::ItemType drawnWith = Constant::ItemType::None; // the kind whose art it shares, if not its own
    bool onFloorLayer = false;                               // drawn from the cell's floor, not its piece
    LevelledLook levelled = {}; // a plain kind's look (make is the shared levelled view's); empty for any other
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
