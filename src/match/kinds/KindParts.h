#pragma once
// What the kinds' descriptions share: the plain ways of finding a kind's units and the hits
// they have left, where planes fly, the weights by level, the assets' spelling and the shapes a
// look takes. A kind with a way of its own keeps it in its own file.

#include "match/model/AssetNames.h"
#include "match/model/BlockerKindRules.h"
#include "match/model/BoardContext.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/ViewController.h"
#include "match/view/blockers/BlockerKindViews.h"

#include <memory>
#include <vector>

namespace Orvik::Match::KindParts
{

using Constant::BoardColorType;
using Constant::ItemType;
using Constant::LevelTargetType;
using CK = CommandKind;
using LP = LevelPart;
using P = TargetItemPriority::PlaneTargetPriority;
using L = Match::Level;
using Platform::SceneObject;
using namespace AssetNames;

bool Has(const std::vector<int>& list, int value);

inline const ItemData& ItemAt(BoardContext& context, int cell)
{
    return context.itemMap[cell];
}

// ---- the plain ways: a levelled blocker, a levelled piece, a one-hit counter

void BlockerUnit(BoardContext& context, ItemType piece, int cell, std::vector<int>& units, int);
int BlockerLevel(BoardContext& context, int cell);
void LevelledUnit(BoardContext& context, ItemType piece, int cell, std::vector<int>& units, int);
int LevelledLevel(BoardContext& context, int cell);

// a piece that goes in one hit: one unit per count left
template <class Component>
void CounterUnit(BoardContext& context, ItemType piece, int cell, std::vector<int>& units, int remaining)
{
    const ItemData& item = ItemAt(context, cell);
    if (item.ItemType() == piece && item.HasComponent<Component>() && static_cast<int>(units.size()) < remaining)
        units.push_back(cell);
}

int OneHit(BoardContext&, int);

// a kind the near-miss report leaves out: it never has a unit
void NoUnits(BoardContext&, ItemType, int, std::vector<int>&, int);
int NotNear(BoardContext&, int);

// the big boards: only the top-left cell counts
int BigBlockerLevel(BoardContext& context, int cell);

// ---- where planes fly: the goal's pieces, by the part that is hit

bool BlockerAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType);
bool LevelledAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType);
bool PieceAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType);

// a one-hit counter draws planes while its goal has some left
template <class Component>
bool CounterAimed(BoardContext& context, const ItemData& item, ItemType, LevelTargetType goal)
{
    return item.HasComponent<Component>() && context.GetCurrentTargetNum(goal) >= 1;
}

template <ItemType Other> bool OtherBlockerCell(const ItemData& item)
{
    return item.ItemType() == Other && item.HasComponent<Blocker>();
}

// ---- the weights a plane gives a kind, by its level

AimWeight At(int level, P rule);
AimWeight Between(int from, int to, P rule);
AimWeight From(int level, P rule);
AimWeight AnyLevel(P rule);

// ---- the assets a level with the kind loads

MatchDependRow Assets(Names sprites, Names animations, Names prefabs, Names particles,
                      OrderedMap<std::string, SpriteMap> atlases = {});
// the statue's tap animation, which the boxes and the flower pot load too
Names EffigyAnim();

// ---- the shapes of a look

using ViewPtr = std::unique_ptr<ViewController>;

// the view, when the piece has the part it draws
template <class Part, class View> ViewPtr Drawn(const ItemData& item, SceneObject* root, BoardContext*, BoardContext&)
{
    return item.HasComponent<Part>() ? std::make_unique<View>(item, root) : nullptr;
}

// the same, for a view that reads the board it is given
template <class Part, class View>
ViewPtr DrawnOnBoard(const ItemData& item, SceneObject* root, BoardContext* context, BoardContext&)
{
    return item.HasComponent<Part>() ? std::make_unique<View>(item, root, context) : nullptr;
}

// a view for every such piece
template <class View> ViewPtr Always(const ItemData& item, SceneObject* root, BoardContext*, BoardContext&)
{
    return std::make_unique<View>(item, root);
}

// a plain kind: a levelled blocker the shared view draws, one sprite per level
BlockerKindView Plain(LevelledLook look);

} // namespace Orvik::Match::KindParts
