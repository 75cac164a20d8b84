/*
 * Keeps the drawn views of one board cell in a map from layer to owned view controller.
 * InitContainer has to run first, since the builders resolve the root it stores; InitItem then
 * fills the Item layer and InitBoard adds masks, water and covers. When pieces move, the Item
 * controller is handed from cell to cell instead of being rebuilt, while a piece passing a portal
 * gets a second, masked view in its own layer. Board logic never receives these drawn views
 * directly: it gets a small adapter made afresh for each successful query.
 */
#include "match/view/ItemView.h"

#include "match/model/BlockerKindRules.h"
#include "match/model/BoardContext.h"
#include "match/model/components/BlockerComponents.h"
#include "match/model/presentation/CurtainLayout.h"
#include "match/model/presentation/HeadlessBoardView.h"
#include "match/view/BoardView.h"
#include "match/view/ItemBaseView.h"
#include "match/view/ItemExploderView.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerKindViews.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WorldDumpMark.h"

namespace Orvik::Match
{

using Constant::ItemType;
using Platform::SceneObject;

namespace
{
// What the board logic is told about a layer: the same kind and target position as the
// headless view gives, with the collector's count change shown by the drawn view.
class LogicController final : public IViewController
{
public:
    LogicController(ViewControllerKind kind, Vector3 position, ViewController* drawn)
        : m_Kind(kind), m_Position(position), m_Drawn(drawn)
    {
    }
    ViewControllerKind Kind() const override { return m_Kind; }
    Vector3 GetTargetPosition() const override { return m_Position; }
    // The count change is ignored when the layer has nothing drawn.
    void RefreshText(int originLevel, int matchCount) override
    {
        if (m_Drawn) m_Drawn->RefreshText(originLevel, matchCount);
    }

private:
    ViewControllerKind m_Kind;
    Vector3 m_Position;
    ViewController* m_Drawn; // the cell's drawn view of the layer; valid for the query
};

bool IsEditor()
{
    return ViewAssets::GetEngine().IsDeveloperMode();
}

// The origin cell draws the whole curtain; the cells it covers name it as their parent.
bool IsCurtainOriginOf(BoardContext& context, const CurtainBlocker& curtain, int index)
{
    // A cell also counts as the origin when its parent cell does not exist or holds no curtain, so
    // the curtain is still drawn. With parent 12, cell 12 is the origin, and cell 13 is one only
    // if cell 12 has no curtain.
    if (curtain.ParentIndex == index) return true;
    const BoardData* parent = context.GetBoard(curtain.ParentIndex);
    return parent == nullptr || !parent->HasComponent<CurtainBlocker>();
}
// Checked from outside: each blocker and cover by its kind and origin cell (row, column).
void MarkBlocker(ViewController* view, std::string_view kind, Int2 coord)
{
    SceneObject* drawn = view ? view->GetView() : nullptr;
    // An object that already has a mark keeps it, so it never carries two.
    if (!drawn || drawn->GetComponent<Platform::WorldDumpMark>() != nullptr) return;
    auto* mark = drawn->AddComponent<Platform::WorldDumpMark>();
    mark->kind = "blocker";
    // A Chain at row 3, column 5 gets the id "Chain 3,5".
    mark->id = fmt::format("{0} {1},{2}", kind, coord.x, coord.y);
}
} // namespace

ItemView::ItemView(BoardView& board, int index) : m_Board(board), coord(RowOf(index), ColOf(index)) {}

ItemView::~ItemView() = default;

void ItemView::InitContainer(SceneObject* root)
{
    // Only the id is kept, so the root is looked up again at each use.
    viewRoot = ViewAssets::IdOf(root);
}

Vector3 ItemView::Centre() const
{
    return BoardView::CalcViewPos(coord);
}

// Plain and special pieces are built here, and only if the item has the matching component. Other
// types go through the blocker table, and a type with no entry or no maker gives null. The context
// may be null, as it is when a piece is refreshed.
std::unique_ptr<ViewController> ItemView::MakeItemController(const ItemData& item, BoardContext* context) const
{
    SceneObject* root = ViewAssets::Resolve(viewRoot);
    if (!root) return nullptr;
    // Runs the maker only when the condition holds, so a view's constructor never sees an item
    // that lacks its component.
    auto with = [&](bool has, auto make) -> std::unique_ptr<ViewController> { return has ? make() : nullptr; };
#define ORVIK_VIEW(Class) [&] { return std::make_unique<Class>(item, root); }
    switch (item.ItemType())
    {
    case ItemType::Base:
        return with(item.HasComponent<Color>(), ORVIK_VIEW(ItemBaseView));
    case ItemType::Exploder:
        return with(item.HasComponent<Exploder>(),
                    [&] { return std::make_unique<ItemExploderView>(item, root, true); });
    default:
        break;
    }
#undef ORVIK_VIEW
    const BlockerKindView* kind = BlockerKindViews::OfPiece(item.ItemType());
    std::unique_ptr<ViewController> blocker =
        (kind && kind->make) ? kind->make(item, root, context, m_Board.Context()) : nullptr;
    // The mark uses the item's own coordinates, not this cell's.
    if (const BlockerKinds::Row* row = BlockerKinds::OfPiece(item.ItemType()))
        MarkBlocker(blocker.get(), row->name, item.Coord());
    return blocker;
}

void ItemView::NameBaseObject()
{
    // Column comes first: the piece at row 2, column 5 is named "5_2".
    if (SceneObject* object = GetBaseView()) object->SetName(fmt::format("{0}_{1}", coord.y, coord.x));
}

void ItemView::InitItem(const ItemData& itemData, BoardContext* context)
{
    std::unique_ptr<ViewController> controller = MakeItemController(itemData, context);
    // If nothing could be made, the layer keeps the controller it had.
    if (controller) viewCtrlMap[ViewLayer::Item] = std::move(controller);
    NameBaseObject();
}

// Adds the mask that clips pieces whose sprites are set to show only inside a mask.
void ItemView::BuildCellMask()
{
    SceneObject* root = ViewAssets::Resolve(viewRoot);
    if (!root) return;
    const Vector3 centre = Centre();
    SceneObject* mask = ViewAssets::NewObject(fmt::format("Mask_{0}_{1}", coord.y, coord.x), root);
    mask->SetLocalPosition({centre.x - 0.5f, centre.y - 0.5f, centre.z});
    auto* sprite = mask->AddComponent<Platform::SpriteMask>();
    sprite->SetSprite(ViewAssets::Sprite("Tile/tile_mask"));
    sprite->SetCustomRangeActive(true);
    sprite->SetSortingLayerName("Base");
    const int index = Index();
    // The range is tied to the cell index by the same factor of three as
    // ItemExploderView::SetBaseViewIntoMask. Index 7 gives 19 to 22, around a sprite at 21 and a
    // shadow at 20, so the factor must change in both places or not at all.
    sprite->SetFrontSortingOrder(index * 3 + 1);
    sprite->SetBackSortingOrder(index * 3 - 2);
}

// Chooses what to draw from the water cells recorded so far, so the row above must be built before
// this one. Suppose row 4 starts with columns 2 and 3 and has no water above. Column 2 gets two
// masks and the row's two sea skeletons, and column 3 gets only masks. Column 2 of row 5 then
// finds water above and gets just the plain sprite.
void ItemView::BuildWater(BoardContext& context)
{
    SceneObject* root = ViewAssets::Resolve(viewRoot);
    if (!root) return;
    const int row = coord.x;
    const int col = coord.y;
    const bool rowKnown = context.WaterViewDic.Contains(row);
    const std::vector<int>* above = context.WaterViewDic.Find(row - 1);
    const bool aboveWater = above && std::find(above->begin(), above->end(), col) != above->end();
    const Vector3 centre = Centre();
    SceneObject* water = nullptr;
    // Covers exactly the two cases that hang something on this object: a plain sprite below other
    // water, or the sea of a new row. Otherwise the pointer stays null and is not used.
    if (!rowKnown || aboveWater)
    {
        water = ViewAssets::NewObject("Water", root);
        water->SetLocalPosition(ViewAssets::ToEngine(centre));
    }
    if (aboveWater) ViewAssets::NewSprite("water", water, ViewAssets::Sprite("water"), "Grass", 0);
    if (!aboveWater)
    {
        // A mask's custom range applies to one sorting layer, and the sea is split over two, so
        // each needs its own mask. The range from -1 to 1 surrounds order 0.
        const char* layers[2] = {"Grass", "WaterFG"};
        for (const char* layer : layers)
        {
            SceneObject* mask = ViewAssets::NewObject("Mask", root);
            mask->SetLocalPosition({centre.x - 0.5f, centre.y - 0.5f, 0});
            auto* m = mask->AddComponent<Platform::SpriteMask>();
            m->SetSprite(ViewAssets::Sprite("Tile/tile_mask"));
            m->SetCustomRangeActive(true);
            m->SetSortingLayerName(layer);
            m->SetFrontSortingOrder(1);
            m->SetBackSortingOrder(-1);
        }
    }
    if (!rowKnown && !aboveWater)
    {
        // The same template is used twice: the first plays the rear animation on "Grass", the
        // second the front one on "WaterFG".
        for (int i = 0; i < 2; ++i)
        {
            SceneObject* sea = ViewAssets::Instantiate(ViewAssets::Template("Sea"), water);
            sea->SetLocalPosition({4.0f, -0.5f, 0});
            if (auto* s = ViewAssets::SkeletonOf(sea))
            {
                s->SetAnimation(0, i == 0 ? "idle_behind" : "idle_front", true);
                if (i == 1)
                    s->SetSortingLayerName("WaterFG");
                else
                    s->SetSortingLayerName("Grass");
            }
        }
    }
    // Recorded last, because rowKnown must describe only the cells built before this one. The
    // entry is what the next cells of this row and the row below look up.
    context.WaterViewDic.GetOrAdd(row).push_back(col);
}

void ItemView::InitBoard(const BoardData& boardData, BoardContext& context)
{
    SceneObject* root = ViewAssets::Resolve(viewRoot);
    // Marks the view and stores it. Louver, Curtain and MetalLouver share the Upper layer, so if a
    // cell had more than one, the later assignment would destroy the earlier controller.
    auto cover = [&](ViewLayer layer, std::string_view kind, std::unique_ptr<ViewController> view)
    {
        MarkBlocker(view.get(), kind, boardData.Coord());
        viewCtrlMap[layer] = std::move(view);
    };
    if (boardData.IsProducer() || boardData.HasEnterPortal() || boardData.HasExitPortal()) BuildCellMask();
    if (boardData.HasComponent<Louver>())
        cover(ViewLayer::Upper, "Louver", std::make_unique<BlockerLouverView>(boardData, root));
    if (boardData.HasComponent<Water>()) BuildWater(context);
    // A curtain at level 0 is not drawn, and neither is one that belongs to another cell's origin.
    if (const auto* curtain = boardData.GetComponent<CurtainBlocker>();
        curtain && curtain->Level > 0 && IsCurtainOriginOf(context, *curtain, Index()))
        cover(ViewLayer::Upper, "Curtain", std::make_unique<BlockerCurtainView>(boardData, root));
    if (boardData.HasComponent<MetalLouver>())
        cover(ViewLayer::Upper, "MetalLouver", std::make_unique<BlockerMetalLouverView>(boardData, root, context));
    if (const auto* chain = boardData.GetComponent<Chain>(); chain && chain->Level() > 0)
        cover(ViewLayer::MiddleUpper, "Chain", std::make_unique<BlockerChainView>(boardData, root));
}

// The map keeps ownership, so the pointer is good only until that layer is replaced, erased or
// handed over.
ViewController* ItemView::GetLayer(ViewLayer layer) const
{
    auto found = viewCtrlMap.find(layer);
    return found == viewCtrlMap.end() ? nullptr : found->second.get();
}

IViewController* ItemView::GetBaseController()
{
    return GetOtherLayerController(ViewLayer::Item);
}

// The kind comes from the board data, not from the drawn views, so a controller can be returned
// for a layer with nothing drawn.
IViewController* ItemView::GetOtherLayerController(ViewLayer layer)
{
    BoardContext& board = m_Board.Context();
    const std::optional<ViewControllerKind> kind = ControllerKindOf(board, Index(), layer);
    if (!kind) return nullptr;
    // There is one slot for all layers, GetBaseController included. The next successful query
    // destroys the adapter returned before, so callers must not keep the pointer.
    m_LogicController = std::make_unique<LogicController>(*kind, CurtainLayout::CollectorTarget(board, Index(), layer),
                                                          GetLayer(layer));
    return m_LogicController.get();
}

SceneObject* ItemView::GetBaseView() const
{
    ViewController* base = GetLayer(ViewLayer::Item);
    return base ? base->GetView() : nullptr;
}

// Sets out to null on failure as well as returning false. The log entry is an error in developer
// mode and a warning otherwise.
bool ItemView::BaseViewOrLog(SceneObject*& out) const
{
    out = GetBaseView();
    if (out) return true;
    if (IsEditor())
        Platform::Log::Error("baseView is null ({0}, {1})", coord.x, coord.y);
    else
        Platform::Log::Warning("baseView is null ({0}, {1})", coord.x, coord.y);
    return false;
}

void ItemView::InitMergeExploder(const ItemData& piece)
{
    if (!piece.HasComponent<Exploder>()) return;
    auto view = std::make_unique<ItemExploderView>(piece, ViewAssets::Resolve(viewRoot), false);
    // Named from the piece's coordinates instead of this cell's.
    if (SceneObject* object = view->GetView())
        object->SetName(fmt::format("{0}_{1}", piece.Coord().y, piece.Coord().x));
    // Any controller already in the slot is destroyed here without a call to its CleanUp.
    viewCtrlMap[ViewLayer::Item] = std::move(view);
}

void ItemView::RefreshExploder(const ItemData& piece, bool play)
{
    CleanItemView();
    InitItem(piece, nullptr);
    if (!play) return;
    SceneObject* object = GetBaseView();
    if (!object) return;
    auto& tweens = ViewAssets::GetEngine().Tweens();
    const Platform::SceneObjectId id = object->Id();
    // A small pop: up to 1.2 in 0.5 seconds, then back to 1.0 in 0.2. The second step resolves the
    // id again because the piece may have been removed in the meantime.
    tweens.Scale(object, 1.2f, 0.5f)
        .OnComplete(
            [id]()
            {
                if (SceneObject* o = ViewAssets::Resolve(id)) ViewAssets::GetEngine().Tweens().Scale(o, 1.0f, 0.2f);
            });
}

// If the board has no item in this cell, the current view is left as it is.
void ItemView::RefreshBlockerView()
{
    if (const ItemData* item = m_Board.Context().GetItem(Index())) RefreshBlockerView(*item, false);
}

void ItemView::RefreshBlockerView(const ItemData& item, bool /*isPlay*/)
{
    CleanItemView();
    InitItem(item, nullptr);
}

// Stops the tweens before CleanUp, since the animated objects may go back to a pool there and must
// not keep moving for their next user. The portal copy is removed too, even when the Item layer is
// empty.
void ItemView::CleanItemView()
{
    if (ViewController* base = GetLayer(ViewLayer::Item))
    {
        auto& tweens = ViewAssets::GetEngine().Tweens();
        SceneObject* object = base->GetView();
        if (object) tweens.Kill(object->Id());
        bounceEffect.Kill(false);
        bounceEffect = {};
        if (object) tweens.Kill(object->Id());
        tipsEffect.Kill(false);
        tipsEffect = {};
        base->CleanUp();
    }
    viewCtrlMap.erase(ViewLayer::Item);
    CleanPortalExitItem();
}

// Drops the controller only: CleanUp is not called, and tweens and the portal copy are left alone.
// CleanItemView is the full teardown.
void ItemView::RemoveViewMap()
{
    viewCtrlMap.erase(ViewLayer::Item);
}

// Ownership passes to the caller and the layer becomes empty; null means there was nothing to
// take.
std::unique_ptr<ViewController> ItemView::TakeBaseController()
{
    auto found = viewCtrlMap.find(ViewLayer::Item);
    if (found == viewCtrlMap.end()) return nullptr;
    std::unique_ptr<ViewController> controller = std::move(found->second);
    viewCtrlMap.erase(found);
    return controller;
}

// Takes over a controller from another cell and renames its object for this one; null simply
// empties the layer. The previous controller is destroyed without CleanUp, and the object's
// position is not changed here.
void ItemView::TransferBaseView(std::unique_ptr<ViewController> controller)
{
    viewCtrlMap.erase(ViewLayer::Item);
    if (!controller) return;
    viewCtrlMap[ViewLayer::Item] = std::move(controller);
    NameBaseObject();
    ViewController* base = GetLayer(ViewLayer::Item);
    // The fish is a separate object, so renaming the base view does not reach it. The class check
    // is what makes the cast valid.
    if (base->Class() == ViewClass::BlockerFishPoleOtherView)
        if (SceneObject* fish = static_cast<BlockerFishPoleOtherView*>(base)->GetFishView())
            fish->SetName(fmt::format("{0}_{1}_fish", coord.y, coord.x));
}

// An empty source empties the target as well.
void ItemView::TransferBaseView(ItemView& target)
{
    if (&target == this) return;
    target.TransferBaseView(TakeBaseController());
}

void ItemView::ExchangeBaseView(ItemView& target)
{
    if (&target == this) return;
    // Both controllers are taken out before either is put back. Otherwise the first transfer would
    // erase, and so destroy, the one still waiting in its cell.
    std::unique_ptr<ViewController> mine = TakeBaseController();
    std::unique_ptr<ViewController> theirs = target.TakeBaseController();
    TransferBaseView(std::move(theirs));
    target.TransferBaseView(std::move(mine));
    for (ItemView* cell : {this, &target})
        if (ViewController* base = cell->GetLayer(ViewLayer::Item);
            base && (base->Class() == ViewClass::BlockerCoconutView || base->Class() == ViewClass::BlockerConchView))
            static_cast<BlockerSpriteView*>(base)->UpdateAnimationPosBySwap();
}

void ItemView::SetBaseViewIntoMask()
{
    if (ViewController* base = GetLayer(ViewLayer::Item)) base->SetBaseViewIntoMask(Index());
}

void ItemView::SetBaseViewOutMask()
{
    if (ViewController* base = GetLayer(ViewLayer::Item)) base->SetBaseViewOutMask();
}

// Makes a second view of a piece for its passage through a portal. A cell holds one such copy at a
// time: the first is kept and a later request is only logged. Item types not listed are ignored.
void ItemView::CreatePortalEnterItem(const ItemData& itemData)
{
    SceneObject* root = ViewAssets::Resolve(viewRoot);
    std::unique_ptr<ViewController> copy;
    switch (itemData.ItemType())
    {
    case ItemType::Base:
        copy = std::make_unique<ItemBaseView>(itemData, root);
        break;
    case ItemType::Exploder:
        copy = std::make_unique<ItemExploderView>(itemData, root, true);
        break;
    case ItemType::Coconut:
    case ItemType::Conch:
    case ItemType::Plate:
    case ItemType::JewelCase:
    case ItemType::Pony:
    case ItemType::Flower:
    case ItemType::Ore:
    case ItemType::BabyElephant:
    case ItemType::LuckyEgg:
        // With a copy already present nothing is built, and control falls to the duplicate report
        // below.
        if (GetLayer(ViewLayer::PortalExitItem)) break;
        copy = MakeItemController(itemData, nullptr);
        break;
    default:
        return;
    }
    if (GetLayer(ViewLayer::PortalExitItem))
    {
        // Base and special copies are built before the duplicate check, so the surplus one has to
        // give back its objects here.
        if (copy) copy->CleanUp();
        if (IsEditor())
            Platform::Log::Error("portal view duplicated ({0}, {1})", coord.x, coord.y);
        else
            Platform::Log::Warning("portal view duplicated ({0}, {1})", coord.x, coord.y);
        return;
    }
    if (!copy) return;
    // Masked before it is stored, using this cell's index, so its orders match the mask of this
    // cell.
    copy->SetBaseViewIntoMask(Index());
    viewCtrlMap[ViewLayer::PortalExitItem] = std::move(copy);
}

// The row and column are the caller's and may differ from this cell's own. The offsets shift the
// copy from that centre, and z is set to 0.
void ItemView::UpdatePortalMaskPos(int row, int col, float offsetX, float offsetY)
{
    ViewController* copy = GetLayer(ViewLayer::PortalExitItem);
    SceneObject* object = copy ? copy->GetView() : nullptr;
    if (!object) return;
    const Vector3 centre = BoardView::CalcViewPos(static_cast<float>(row), static_cast<float>(col));
    object->SetLocalPosition({centre.x + offsetX, centre.y + offsetY, 0});
}

// CleanUp comes before the erase, which destroys the controller.
void ItemView::CleanPortalExitItem()
{
    ViewController* copy = GetLayer(ViewLayer::PortalExitItem);
    if (!copy) return;
    copy->CleanUp();
    viewCtrlMap.erase(ViewLayer::PortalExitItem);
}

// Moves the drawn objects to another engine layer. Children are walked explicitly because the
// layer is set object by object.
void ItemView::ChangeViewLayer(int layerId)
{
    auto collect = [this](SceneObject* object)
    {
        // Walks depth first with a stack, pushing children in reverse so they come out in their
        // own order. With children A (holding A1) and B, the list becomes A, A1, B. The starting
        // object itself is not included.
        std::vector<SceneObject*> stack(object->Children().rbegin(), object->Children().rend());
        while (!stack.empty())
        {
            SceneObject* next = stack.back();
            stack.pop_back();
            ChangeLayerObjList.push_back(next);
            for (auto it = next->Children().rbegin(); it != next->Children().rend(); ++it)
                stack.push_back(*it);
        }
    };
    if (SceneObject* object = GetBaseView())
    {
        collect(object);
        for (SceneObject* o : ChangeLayerObjList)
            o->SetLayer(layerId);
        // The list is shared with the upper view's pass, so it is emptied between the two, and
        // again at the end so that it holds no pointers to objects that may be destroyed later.
        ChangeLayerObjList.clear();
        // A line cell's fish is no child of its piece of line.
        if (ViewController* base = GetLayer(ViewLayer::Item); base->Class() == ViewClass::BlockerFishPoleOtherView)
            if (SceneObject* fish = static_cast<BlockerFishPoleOtherView*>(base)->GetFishView())
                fish->SetLayer(layerId);
        object->SetLayer(layerId);
    }
    if (ViewController* upper = GetLayer(ViewLayer::Upper))
        if (SceneObject* object = upper->GetView())
        {
            collect(object);
            for (SceneObject* o : ChangeLayerObjList)
                o->SetLayer(layerId);
        }
    ChangeLayerObjList.clear();
}

} // namespace Orvik::Match
