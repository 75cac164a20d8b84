/*
 * Supplies the shared functions that the kinds' rules and looks point to. The unit functions
 * append matching cells to a list, and the level functions then give the hits left at a cell, with
 * 0 meaning none. The aimed functions test an item against the goal's piece, and the weight
 * helpers turn levels into inclusive ranges. Plain and LevelledView work as a pair: one stores a
 * look in a kind's entry, the other reads it back when a view is made.
 */
#include "match/kinds/KindParts.h"

#include "match/view/blockers/BlockerLevelledView.h"

#include <algorithm>

namespace Orvik::Match::KindParts
{

bool Has(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

void BlockerUnit(BoardContext& context, ItemType piece, int cell, std::vector<int>& units, int)
{
    const ItemData& item = ItemAt(context, cell);
    const Blocker* b = item.GetComponent<Blocker>();
    if (item.ItemType() == piece && b && b->Level >= 1) units.push_back(cell);
}

// The item type is not checked, so the caller picks the cell, normally one BlockerUnit added.
// GetItem's result is dereferenced at once and must not be null.
int BlockerLevel(BoardContext& context, int cell)
{
    const Blocker* b = context.GetItem(cell)->GetComponent<Blocker>();
    return (b && b->Level >= 1) ? b->Level : 0;
}

void LevelledUnit(BoardContext& context, ItemType piece, int cell, std::vector<int>& units, int)
{
    const ItemData& item = ItemAt(context, cell);
    const Match::Level* l = item.GetComponent<Match::Level>();
    if (item.ItemType() == piece && l && l->ItemLevel >= 1) units.push_back(cell);
}

int LevelledLevel(BoardContext& context, int cell)
{
    const Match::Level* l = context.GetItem(cell)->GetComponent<Match::Level>();
    return (l && l->ItemLevel >= 1) ? l->ItemLevel : 0;
}

int OneHit(BoardContext&, int)
{
    return 1;
}

void NoUnits(BoardContext&, ItemType, int, std::vector<int>&, int) {}

int NotNear(BoardContext&, int)
{
    return 0;
}

// The extra cells of a surf board or oven give 0 even when they carry a Blocker with a level, so a
// big piece is not counted once per cell.
int BigBlockerLevel(BoardContext& context, int cell)
{
    const ItemData& item = *context.GetItem(cell);
    const Blocker* b = item.GetComponent<Blocker>();
    if (b && b->Level > 0 && item.ItemType() != ItemType::OtherSurfBoard && item.ItemType() != ItemType::OtherOven)
        return b->Level;
    return 0;
}

// Level plays no part here: a Blocker at level 0 still passes.
bool BlockerAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType)
{
    return item.HasComponent<Blocker>() && item.ItemType() == piece;
}

bool LevelledAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType)
{
    return item.HasComponent<Match::Level>() && item.ItemType() == piece;
}

bool PieceAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType)
{
    return item.ItemType() == piece;
}

// Both ends are the same level, so At(1, rule) covers level 1 alone, while From(2, rule) covers 2
// up to Top.
AimWeight At(int level, P rule)
{
    return {level, level, rule};
}

AimWeight Between(int from, int to, P rule)
{
    return {from, to, rule};
}

AimWeight From(int level, P rule)
{
    return {level, AimWeight::Top, rule};
}

AimWeight AnyLevel(P rule)
{
    return {AimWeight::Bottom, AimWeight::Top, rule};
}

MatchDependRow Assets(Names sprites, Names animations, Names prefabs, Names particles,
                      OrderedMap<std::string, SpriteMap> atlases)
{
    return MatchDependRow{std::move(sprites), std::move(animations), std::move(prefabs), std::move(particles),
                          std::move(atlases)};
}

Names EffigyAnim()
{
    return {"Effigy/EffigyAnim"};
}

namespace
{
ViewPtr LevelledView(const ItemData& item, Platform::SceneObject* root, BoardContext*, BoardContext&)
{
    // A maker receives the item but not its own entry, so the entry is looked up by item type to
    // reach the look.
    const BlockerKindView* kind = BlockerKindViews::OfPiece(item.ItemType());
    if (kind == nullptr || !item.HasComponent<Blocker>()) return nullptr;
    return std::make_unique<BlockerLevelledView>(item, root, kind->levelled);
}
} // namespace

BlockerKindView Plain(LevelledLook look)
{
    return BlockerKindView{.make = LevelledView, .levelled = std::move(look)};
}

} // namespace Orvik::Match::KindParts
