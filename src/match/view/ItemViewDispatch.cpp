// Hits, taps and state changes of a cell, passed to the blocker view of the fitting
// class. Multi-cell blockers are drawn by their origin cell's view; their other cells
// lead there.

#include "match/model/BoardContext.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/BoardView.h"
#include "match/view/ItemView.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Constant::BoardTileType;
using Constant::ItemType;
using Platform::SceneObject;
using VC = ViewClass;

namespace
{
// A linear search, cheap enough for the short literal lists it gets. The tags it matches also
// stand guard for the static_casts in this file, so a class belongs in a list only if its view
// implements the overload called in that branch.
bool IsOneOf(VC c, std::initializer_list<VC> list)
{
    return std::find(list.begin(), list.end(), c) != list.end();
}
} // namespace

// Finds the view that draws this blocker, then picks the PlayDestroy overload by the view's class,
// because each family needs different data: levels, levels plus the hit cell, the remaining target
// count, or the command that caused the hit. A class named in no branch plays nothing, yet the
// level test at the end still applies to it.
void ItemView::PlayBlockerDestroy(int originLevel, int matchCount, int currentTargetNum, BoardContext* board,
                                  IBoardCommand* command)
{
    ViewController* view = GetLayer(ViewLayer::Item);
    if (!view)
    {
        // Without a view of its own the cell can only be a non-origin part. Just one such type is
        // followed here, OtherButterflyLightBox, whose component stores the origin's index; hits
        // on parts of other kinds end here without an animation.
        if (!board) return;
        const ItemData* item = board->GetItem(Index());
        if (!item || item->ItemType() != ItemType::OtherButterflyLightBox) return;
        const ThreeMult3Blocker* box = item->GetComponent<ThreeMult3Blocker>();
        ItemView* parent = box ? m_Board.GetItemView(box->ParentIndex) : nullptr;
        view = parent ? parent->GetLayer(ViewLayer::Item) : nullptr;
    }
    if (!view) return;
    const VC c = view->Class();
    // The candle holder's last frame asks for its final loop through here as well.
    if (IsOneOf(c, {VC::BlockerBoxView, VC::BoomBoxView, VC::BlockerSurfBoardView, VC::BlockerLevelledView,
                    VC::BlockerColorBoxView, VC::BlockerJewelCaseView, VC::BlockerOvenView, VC::BlockerWishBottle,
                    VC::BlockerSandTownView, VC::BlockerPonyView, VC::BlockerShovelView, VC::BlockerCrabView,
                    VC::BlockerDonutView, VC::BlockerOreView, VC::BlockerPlateMakerView, VC::BlockerButterflyView,
                    VC::BlockerLuckyEggView, VC::BlockerCandleHolderView}))
        view->PlayDestroy(originLevel, matchCount);
    else if (IsOneOf(c, {VC::BlockerDoubleConch, VC::BlockerFlowerView, VC::BlockerCoconutView, VC::BlockerConchView}))
        view->PlayDestroy(originLevel, matchCount, coord);
    else if (IsOneOf(c, {VC::BlockerMailBoxView, VC::BlockerCameraView}))
        view->PlayDestroy(currentTargetNum, board);
    else if (c == VC::BlockerFishPoleOtherView)
        static_cast<BlockerFishPoleOtherView*>(view)->PlayDestroy(board);
    else if (IsOneOf(c, {VC::BlockerFishPoleView, VC::BlockerBabyElephantView}))
        view->PlayDestroy();
    else if (c == VC::BlockerButterflyLightBoxView)
        view->PlayDestroy(matchCount, command);
    // The entry goes with the last level: level 3 hit for 2 leaves 1 and stays, level 2 hit for 2
    // leaves 0 and goes. The comparison with view keeps a part cell from erasing anything when the
    // view belongs to its parent, and leaves the entry alone if playing the hit has already
    // replaced it.
    if (originLevel - matchCount < 1 && GetLayer(ViewLayer::Item) == view) viewCtrlMap.erase(ViewLayer::Item);
}

// Takes the cover out of the map before anything is refreshed, so the louver refreshes below find
// this cell's upper layer already empty. The local owner keeps the controller alive through the
// switch, where it is used by raw pointer. This happens on every hit, whatever level remains,
// unlike PlayChainDestroy, which waits for the last level.
void ItemView::PlayTopBlockerDestroy(int originLevel, int matchCount, BoardContext* board)
{
    ViewController* upper = GetLayer(ViewLayer::Upper);
    if (!upper) return;
    // The entry goes now; the view plays its destruction on.
    std::unique_ptr<ViewController> keep = std::move(viewCtrlMap[ViewLayer::Upper]);
    // The move leaves a null pointer under the key; erasing the key as well keeps the map free of
    // empty entries.
    viewCtrlMap.erase(ViewLayer::Upper);
    switch (upper->Class())
    {
    case VC::BlockerLouverView:
        upper->PlayDestroy(originLevel, matchCount);
        m_Board.RefreshLouverView();
        break;
    case VC::BlockerCurtainView:
        upper->PlayDestroy(originLevel, matchCount);
        break;
    case VC::BlockerMetalLouverView:
        // The metal louvers in the rows before and after are redrawn first, while the board data
        // can be asked about them. Without a board this step is skipped, but the hit and the
        // refresh of the whole louver view still play.
        if (board)
            for (int row : {coord.x + 1, coord.x - 1})
            {
                // Rows run from 0 to 10 here. In row 0 the second neighbour would be -1 and is
                // passed over, in row 10 the first would be 11.
                if (row < 0 || row > 10) continue;
                const BoardData* floor = board->GetBoard(row, coord.y);
                ItemView* cell = m_Board.GetItemView(row, coord.y);
                ViewController* other = cell ? cell->GetLayer(ViewLayer::Upper) : nullptr;
                // Both sides must agree: the floor still has the louver component and the
                // neighbour's drawn view is of the louver class. The second test is what permits
                // the cast.
                if (floor && floor->HasComponent<MetalLouver>() && other &&
                    other->Class() == VC::BlockerMetalLouverView)
                    static_cast<BlockerMetalLouverView*>(other)->RefreshView(*board);
            }
        upper->PlayDestroy(originLevel, matchCount);
        m_Board.RefreshMetalLouverView();
        break;
    default:
        break;
    }
    // The cover's objects outlive its entry: they play its destruction, or keep showing
    // the level it has left.
    m_RetiredCovers.push_back(std::move(keep));
}

// Blood is what remains after the hit: any value but 0 switches the picture to that state, 0 plays
// the destruction. The map entry is left in place in both cases, so removing it is up to the
// caller.
void ItemView::PlayBlackBagDestroy(int blood)
{
    ViewController* view = GetLayer(ViewLayer::Item);
    if (!view || view->Class() != VC::BlockerBlackBagView) return;
    if (blood != 0)
        static_cast<BlockerSpriteView*>(view)->PlayChangeState(blood);
    else
        view->PlayDestroy();
}

// A cell without an upper view may still lie under a curtain, which is drawn by its origin cell.
// The curtain list maps each origin to the cells it covers, so the search looks for this cell's
// index among those and borrows the origin's view.
void ItemView::PLayTopClickAnim(BoardContext& context)
{
    ViewController* upper = GetLayer(ViewLayer::Upper);
    if (!upper)
    {
        int origin = -1;
        context.CurtainList.ForEach(
            [&](const int& key, const std::vector<int>& cells)
            {
                // ForEach offers no early exit, so the test for -1 keeps the first match and turns
                // the remaining visits into cheap no-ops.
                if (origin == -1 && std::find(cells.begin(), cells.end(), Index()) != cells.end()) origin = key;
            });
        ItemView* cell = origin >= 0 ? m_Board.GetItemView(origin) : nullptr;
        upper = cell ? cell->GetLayer(ViewLayer::Upper) : nullptr;
    }
    if (!upper) return;
    switch (upper->Class())
    {
    case VC::BlockerLouverView:
    case VC::BlockerMetalLouverView:
        upper->PlayClickAnim();
        break;
    case VC::BlockerCurtainView:
        // The curtain spans several cells and is told which one was tapped; the louvers take no
        // position.
        upper->PlayClickAnim(coord);
        break;
    default:
        break;
    }
}

// The class is checked because the layer alone does not say what kind of view it holds. The
// context is not used; the signature matches the other tap handlers.
void ItemView::ClickMiddleUpperAnim(BoardContext& context)
{
    ViewController* chain = GetLayer(ViewLayer::MiddleUpper);
    if (chain && chain->Class() == VC::BlockerChainView) chain->PlayClickAnim();
}

// Plays the tap on blockers that cover several cells but are drawn once, by the origin. The row of
// the table is chosen by this cell's view or item type, and the tile type then tells where the
// origin lies. None of the view classes in the table appears in PlaySingleClickAnim, which runs
// right after, so a tap is not answered twice.
void ItemView::PlayMultiTileClickAnim(const ItemData& item, BoardContext& context)
{
    const Blocker* blocker = item.GetComponent<Blocker>();
    if (!blocker) return;
    struct Kind
    {
        VC view;
        ItemType type, other;
        BoardTileType origin, rt, lb, rb;
    };
    static const Kind kinds[] = {
        {VC::BlockerSurfBoardView, ItemType::SurfBoard, ItemType::OtherSurfBoard, BoardTileType::SurfBoard,
         BoardTileType::RTSurfBoard, BoardTileType::LBSurfBoard, BoardTileType::RBSurfBoard},
        {VC::BlockerOvenView, ItemType::Oven, ItemType::OtherOven, BoardTileType::Oven, BoardTileType::RTOven,
         BoardTileType::LBOven, BoardTileType::RBOven},
        {VC::BlockerSandTownView, ItemType::SandTown, ItemType::OtherSandTown, BoardTileType::SandTown,
         BoardTileType::RTSandTown, BoardTileType::LBSandTown, BoardTileType::RBSandTown},
        {VC::BlockerCandleHolderView, ItemType::CandleHolder, ItemType::OtherCandleHolder, BoardTileType::CandleHolder,
         BoardTileType::OtherCandleHolder, BoardTileType::Empty, BoardTileType::Empty},
        {VC::BlockerPlateMakerView, ItemType::PlateMaker, ItemType::OtherPlateMaker, BoardTileType::PlateMaker,
         BoardTileType::RTPlateMaker, BoardTileType::LBPlateMaker, BoardTileType::RBPlateMaker},
    };
    ViewController* own = GetLayer(ViewLayer::Item);
    for (const Kind& kind : kinds)
    {
        // The origin can be recognised by its view; the part cells have to be recognised by their
        // item type, since the view sits elsewhere.
        const bool applies =
            (own && own->Class() == kind.view) || item.ItemType() == kind.type || item.ItemType() == kind.other;
        if (!applies) continue;
        int originIndex = -1;
        const BoardTileType tile = blocker->tileType;
        // Candle holders are looked up through the context instead of by a fixed offset. They need
        // their own branch also because their lb and rb entries are Empty: in the general chain a
        // tile of type Empty would match lb and lead to an unrelated cell.
        if (kind.view == VC::BlockerCandleHolderView)
        {
            if (tile == BoardTileType::CandleHolder)
                originIndex = Index();
            else if (tile == BoardTileType::OtherCandleHolder)
                originIndex = context.FindCandleHolderListKey(Index());
        }
        else if (tile == kind.origin)
            originIndex = Index();
        else if (tile == kind.rt)
            originIndex = IndexOf(coord.x, coord.y) - 1;
        else if (tile == kind.lb)
            originIndex = IndexOf(coord.x - 1, coord.y);
        else if (tile == kind.rb)
            originIndex = IndexOf(coord.x - 1, coord.y) - 1;
        // An unmatched tile type leaves the index at -1, and no view is asked for. The class test
        // below keeps a tap from animating whatever else may stand in the cell reached.
        ItemView* cell = originIndex >= 0 ? m_Board.GetItemView(originIndex) : nullptr;
        ViewController* view = cell ? cell->GetLayer(ViewLayer::Item) : nullptr;
        if (view && view->Class() == kind.view) view->PlayClickAnim();
        // The first kind that applies settles the tap, even when no view was found for it.
        return;
    }
}

// Plays the tap for blockers whose view can be reached from this cell directly or through a stored
// parent index. Classes outside the branches are ignored, which lets PlayTapAnim call this for
// every tappable item without sorting them first.
void ItemView::PlaySingleClickAnim(const ItemData& item, BoardContext& context)
{
    ViewController* view = GetLayer(ViewLayer::Item);
    if (!view)
    {
        // Parts of the butterfly light box and of the shovel keep their parent in different
        // components. The item types exclude each other, so at most one of the two lookups sets
        // the index; otherwise it stays -1 and the tap ends without a view.
        int parent = -1;
        if (item.ItemType() == ItemType::OtherButterflyLightBox)
            if (const auto* box = item.GetComponent<ThreeMult3Blocker>()) parent = box->ParentIndex;
        if (item.ItemType() == ItemType::OtherShovel)
            if (const auto* shovel = item.GetComponent<CollectBlocker>()) parent = shovel->ParentIndex;
        ItemView* cell = parent >= 0 ? m_Board.GetItemView(parent) : nullptr;
        view = cell ? cell->GetLayer(ViewLayer::Item) : nullptr;
    }
    if (!view) return;
    const VC c = view->Class();
    if (c == VC::BlockerFlowerView)
        view->PlayClickAnim(coord);
    else if (c == VC::BlockerDonutView)
        PlayDonutAnim(*view, context);
    else if (c == VC::BlockerOreView)
        view->PlayClickAnim(true);
    else if (IsOneOf(c, {VC::BlockerLevelledView,
                         VC::BlockerCoconutView,
                         VC::BlockerConchView,
                         VC::BlockerBoxView,
                         VC::BoomBoxView,
                         VC::BlockerMailBoxView,
                         VC::BlockerPlateView,
                         VC::BlockerFishPoleOtherView,
                         VC::BlockerFishPoleView,
                         VC::BlockerColorBoxView,
                         VC::BlockerJewelCaseView,
                         VC::BlockerDoubleConch,
                         VC::BlockerWishBottle,
                         VC::BlockerPonyView,
                         VC::BlockerBlackBagView,
                         VC::BlockerShovelView,
                         VC::BlockerCrabView,
                         VC::BlockerCameraView,
                         VC::BlockerButterflyView,
                         VC::BlockerButterflyLightBoxView,
                         VC::BlockerBabyElephantView,
                         VC::BlockerLuckyEggView}))
        view->PlayClickAnim();
}

// Donuts react as a group: every member listed under the same group number plays its tap, found
// through the context because each member has a view in its own cell. The plate animation and the
// sound come once per tap, outside the loop.
void ItemView::PlayDonutAnim(ViewController& donutView, BoardContext& context)
{
    const ItemData* item = context.GetItem(Index());
    const GroupBlocker* group = item ? item->GetComponent<GroupBlocker>() : nullptr;
    if (item && item->ItemType() == ItemType::Donut && group)
        if (const std::vector<int>* cells = context.DonutItemMap.Find(group->Group))
            for (int cell : *cells)
            {
                const ItemData* member = context.GetItem(cell);
                const GroupBlocker* g = member ? member->GetComponent<GroupBlocker>() : nullptr;
                ItemView* view = m_Board.GetItemView(cell);
                ViewController* controller = view ? view->GetLayer(ViewLayer::Item) : nullptr;
                // Members with no level left are passed over, so only those still standing answer.
                // The controller can be missing as well, since a listed cell need not have a drawn
                // item.
                if (g && g->Level > 0 && controller) controller->PlayClickAnim();
            }
    // Outside the group test on purpose of the flow: the tapped view answers even if the item is
    // no longer a donut or its group is not in the map.
    donutView.PlayClickAnim();
    m_Board.PlayDonutPlateAnim(coord, 1.0f, "donutPlate");
    ViewAssets::PlaySound(SoundId::DonutHit);
}

// The origin cell plays its own view by item type; its tile type then falls into the default case
// and ends the function. The other three cells find the origin by the same offsets as in
// PlayMultiTileClickAnim, for example an LBJam cell in row 6 leads to row 5 of the same column.
void ItemView::PlayJamClickAnim(const ItemData& item, BoardContext& context)
{
    if (item.ItemType() == ItemType::Jam)
        if (ViewController* view = GetLayer(ViewLayer::Item)) view->PlayClickAnim();
    const Blocker* blocker = item.GetComponent<Blocker>();
    if (!blocker) return;
    int origin = -1;
    switch (blocker->tileType)
    {
    case BoardTileType::RTJam:
        origin = IndexOf(coord.x, coord.y) - 1;
        break;
    case BoardTileType::LBJam:
        origin = IndexOf(coord.x - 1, coord.y);
        break;
    case BoardTileType::RBJam:
        origin = IndexOf(coord.x - 1, coord.y) - 1;
        break;
    default:
        return;
    }
    ItemView* cell = m_Board.GetItemView(origin);
    if (ViewController* view = cell ? cell->GetLayer(ViewLayer::Item) : nullptr) view->PlayClickAnim();
}

void ItemView::PlayBottomClickAnim(BoardContext& context)
{
    const BoardData* floor = context.GetBoard(Index());
    if (floor && floor->IsGrass()) PlayGrassClickAnim();
}

// The effect hangs under the view root, not under the occupant, because grass is tapped only in
// cells without an item. It cleans itself up after 2 seconds.
void ItemView::PlayGrassClickAnim()
{
    ViewAssets::PlaySound(SoundId::GrassSpread);
    SceneObject* root = ViewAssets::Resolve(viewRoot);
    if (!root) return;
    SceneObject* effect =
        ViewAssets::Instantiate(ViewAssets::Particle("Effect_qianlvsecao_click/Effect_qianlvsecao_click"), root);
    effect->SetLocalPosition(ViewAssets::ToEngine(Centre()));
    ViewAssets::DestroyAfter(effect, 2.0f);
}

// The topmost layer that is present takes the tap and the layers below stay still: louver or
// curtain, then chain, then the item, then bare grass. A box under a chain therefore only rattles
// the chain. Without both an item record and a floor record nothing plays.
void ItemView::PlayTapAnim(BoardContext& context)
{
    const ItemData* item = context.GetItem(Index());
    const BoardData* floor = context.GetBoard(Index());
    if (!item || !floor) return;
    // Pieces that answer a tap: blockers (a block, a levelled item, a thrown or grouped
    // blocker) and plates, when nothing is happening to them.
    const bool itemClick = !item->IsEmpty() && item->GetStatus() == ItemStatusType::None &&
                           (item->IsBlock() || item->HasComponent<Level>() || item->HasComponent<DCreateBlocker>() ||
                            item->HasComponent<GroupBlocker>() || item->ItemType() == ItemType::Plate);
    // The decision is made from the floor's components, not from the drawn views, because a
    // curtain's view may sit in another cell; PLayTopClickAnim does that lookup.
    if (floor->HasComponent<Louver>() || floor->HasComponent<CurtainBlocker>() || floor->HasComponent<MetalLouver>())
        PLayTopClickAnim(context);
    else if (floor->HasComponent<Chain>())
        ClickMiddleUpperAnim(context);
    else if (itemClick)
    {
        // All three are called for each tappable item, and each filters by view class, item type
        // or tile type, so no dispatch is needed here.
        PlayMultiTileClickAnim(*item, context);
        PlaySingleClickAnim(*item, context);
        PlayJamClickAnim(*item, context);
    }
    else if (floor->IsGrass() && item->IsEmpty())
        PlayBottomClickAnim(context);
}

// Only donuts have this reaction. The plate gets 1.5 and the "hit" animation here, against 1.0 and
// "donutPlate" for a tap in PlayDonutAnim.
void ItemView::PlayHitAnim(BoardContext& board)
{
    ViewController* view = GetLayer(ViewLayer::Item);
    if (!view || view->Class() != VC::BlockerDonutView) return;
    static_cast<BlockerSpriteView*>(view)->PlayOtherDestroyAnim();
    m_Board.PlayDonutPlateAnim(coord, 1.5f, "hit");
}

void ItemView::PlayMoveToCoordAnim(const Int2& target)
{
    ViewController* view = GetLayer(ViewLayer::Item);
    if (view && view->Class() == VC::BlockerFishPoleOtherView)
        static_cast<BlockerFishPoleOtherView*>(view)->PlayMove(target.x, target.y);
}

// Child 0 of the plate's object carries the plate skeleton, while ShowPlateSplash uses children 1
// and 2. The order of the children in the plate's object is thus part of the contract. The time
// scale is set to 1 so that the animation runs even if the skeleton was paused.
void ItemView::PlayPlateDisappear()
{
    ViewController* view = GetLayer(ViewLayer::Item);
    if (!view || view->Class() != VC::BlockerPlateView) return;
    SceneObject* root = view->GetView();
    if (auto* s = ViewAssets::SkeletonOf(root ? root->Child(0) : nullptr))
    {
        s->SetAnimation(0, "plate_disappear", false);
        s->SetTimeScale(1.0f);
    }
}

void ItemView::ShowPlateSplash()
{
    ViewController* view = GetLayer(ViewLayer::Item);
    if (!view || view->Class() != VC::BlockerPlateView) return;
    SceneObject* root = view->GetView();
    for (int i : {1, 2})
    {
        SceneObject* splash = root ? root->Child(i) : nullptr;
        // Either splash may be absent; the other one is still shown.
        if (!splash) continue;
        splash->SetActive(true);
        if (auto* s = ViewAssets::SkeletonOf(splash)) s->SetTimeScale(1.0f);
    }
}

// Limited to the classes listed, as the others get no stop request from here. A cell without a
// view of its own is not led to its origin, unlike in the tap handlers.
void ItemView::StopClickAnim()
{
    ViewController* view = GetLayer(ViewLayer::Item);
    if (view && IsOneOf(view->Class(), {VC::BlockerCoconutView, VC::BlockerConchView, VC::BlockerDoubleConch,
                                        VC::BlockerPonyView, VC::BlockerFlowerView}))
        view->StopClickAnim();
}

void ItemView::StopUseAnim()
{
    ViewController* view = GetLayer(ViewLayer::Item);
    if (!view) return;
    if (view->Class() == VC::BlockerMailBoxView)
        static_cast<BlockerMailBoxView*>(view)->StopUseAnim();
    else if (view->Class() == VC::BlockerCameraView)
        static_cast<BlockerSpriteView*>(view)->StopUseAnim();
}

void ItemView::PlayBlockerIdleAnim()
{
    ViewController* view = GetLayer(ViewLayer::Item);
    if (view && IsOneOf(view->Class(), {VC::BlockerWishBottle, VC::BlockerBlackBagView, VC::BlockerCrabView,
                                        VC::BlockerButterflyLightBoxView}))
        view->PlayIdleAnim();
}

// The crab resets, the light box redraws from its own state, and only the baby elephant needs the
// levels before and after the change. Other classes are left as they are.
void ItemView::RefreshState(int originLevel, int currentLevel)
{
    ViewController* view = GetLayer(ViewLayer::Item);
    if (!view) return;
    switch (view->Class())
    {
    case VC::BlockerCrabView:
        static_cast<BlockerSpriteView*>(view)->ResetState();
        break;
    case VC::BlockerButterflyLightBoxView:
        static_cast<BlockerSpriteView*>(view)->RefreshView();
        break;
    case VC::BlockerBabyElephantView:
        static_cast<BlockerSpriteView*>(view)->RefreshView(originLevel, currentLevel);
        break;
    default:
        break;
    }
}

void ItemView::PlayCollectAnim(BoardContext& board, int index, Constant::BoardColorType color)
{
    // The colour is drawn from the board's seeded generator exactly as without drawing.
    const Constant::BoardColorType lit = board.TakeCandleColor(index, color);
    // Only the drawing depends on the view. If this test moved above the colour draw, a cell
    // without a candle holder view would skip a step of the generator and later draws would
    // differ.
    ViewController* view = GetLayer(ViewLayer::Item);
    if (view && view->Class() == VC::BlockerCandleHolderView)
        static_cast<BlockerCandleHolderView*>(view)->PlayCollectAnim(board, index, lit);
}

// The chain stays in its layer as long as a level remains: level 2 hit once leaves 1 and returns
// early, level 1 hit once leaves 0 and the entry goes.
void ItemView::PlayChainDestroy(int originLevel, int matchCount)
{
    ViewController* chain = GetLayer(ViewLayer::MiddleUpper);
    if (!chain || chain->Class() != VC::BlockerChainView) return;
    chain->PlayDestroy(originLevel, matchCount);
    if (originLevel - matchCount >= 1) return;
    // Ownership moves to the retired list before the erase. Erasing alone would delete the
    // controller while its last hit is still playing.
    m_RetiredCovers.push_back(std::move(viewCtrlMap[ViewLayer::MiddleUpper]));
    viewCtrlMap.erase(ViewLayer::MiddleUpper);
}

} // namespace Orvik::Match
