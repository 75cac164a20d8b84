// The board view's donut plates, louver frames, moves of cell views and teardown.

#include "match/model/BoardContext.h"
#include "match/view/BoardCommandView.h"
#include "match/view/BoardView.h"
#include "match/view/ItemView.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

// Draws the plate from grid corners, not cells: each corner picks the sprite named by which of its
// four surrounding cells belong to the group. A group of the single cell (2, 3) gets four pieces:
// "0001" at corner (2, 3), "0010" at (2, 4), "0100" at (3, 3) and "1000" at (3, 4).
void BoardView::BuildDonutGroup(int group, const std::vector<int>& cells, SceneObject* root)
{
    auto inGroup = [this, group](int index)
    {
        // Compares the group number, not just the component, so two plates lying side by side keep
        // their own rims.
        const ItemData* item = context.GetItem(index);
        const GroupBlocker* g = item ? item->GetComponent<GroupBlocker>() : nullptr;
        return g && g->Group == group;
    };
    // The bounds are inclusive because 11 rows and 9 columns of cells have 12 by 10 corners;
    // CornerCode counts cells off the board as "0".
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 9; ++c)
        {
            const std::string code = CornerCode(r, c, inGroup);
            if (code == "0000") continue;
            const std::string path = ViewAssets::Sprite("Donut/donut_" + code);
            SceneObject* piece = ViewAssets::NewSprite(path, root, path, "Base", -10);
            piece->SetLocalPosition(ViewAssets::ToEngine(GetTilePos(r, c)));
        }
}

// Gives each group a parent object of its own and keeps its id under the group number, so that
// PlayDonutPlateAnim and ClearDonutRoot can later move or remove a whole plate at once.
void BoardView::InitDonutView()
{
    SceneObject* root = RootParent();
    if (!root) return;
    context.DonutItemMap.ForEach(
        [this, root](const int& group, const std::vector<int>& cells)
        {
            SceneObject* donut = ViewAssets::NewObject("Donut" + std::to_string(group), root);
            donutRoot[group] = donut->Id();
            BuildDonutGroup(group, cells, donut);
        });
}

// Sways the whole plate that the cell belongs to: the cell is looked up in the groups' cell lists,
// then the group's root is animated, which carries all its pieces.
void BoardView::PlayDonutPlateAnim(const Int2& coord, float speed, const std::string& stateName)
{
    const int index = IndexOf(coord.x, coord.y);
    int group = -1;
    context.DonutItemMap.ForEach(
        [&](const int& key, const std::vector<int>& cells)
        {
            // The visit can't be stopped early, so the -1 test keeps the first group found.
            if (group == -1 && std::find(cells.begin(), cells.end(), index) != cells.end()) group = key;
        });
    if (group == -1) return;
    auto found = donutRoot.find(group);
    SceneObject* root = found == donutRoot.end() ? nullptr : ViewAssets::Resolve(found->second);
    if (!root) return;
    auto* animator = root->GetOrAddComponent<Platform::Animator>();
    // The controller is set on the plate's first animation and kept for later ones.
    if (animator->Controller().empty()) animator->SetController(ViewAssets::Controller("Donut/sway"));
    animator->SetSpeed(speed);
    animator->Play("New State");
    animator->Play(stateName, 0, 0.1f);
}

// Erasing the entry makes a second call for the same group return early, so the clearing sound is
// played once per plate.
void BoardView::ClearDonutRoot(int group)
{
    auto found = donutRoot.find(group);
    if (found == donutRoot.end()) return;
    if (SceneObject* root = ViewAssets::Resolve(found->second)) ViewAssets::GetEngine().DestroyImmediate(root);
    donutRoot.erase(found);
    ViewAssets::PlaySound(SoundId::DonutClear);
}

// Forgets the ids without destroying the pieces they name, so it belongs before the first
// BuildFrames; later, that function could no longer find the old pieces to replace them.
void BoardView::InitMetalLouverData()
{
    metalLouver = {};
}
void BoardView::InitMetalLouverView()
{
    BuildFrames(true);
}
void BoardView::InitLouverData()
{
    louver = {};
}
void BoardView::InitLouverView()
{
    BuildFrames(false);
}
void BoardView::RefreshLouverView()
{
    BuildFrames(false);
}
void BoardView::RefreshMetalLouverView()
{
    BuildFrames(true);
}

// Rebuilds one kind of frame from the model: removes the old pieces, collects the open edges of
// the cells into straight runs, then draws one stretched sprite per run. The other kind's pieces
// are left alone.
void BoardView::BuildFrames(bool metal)
{
    FrameLists& lists = metal ? metalLouver : louver;
    for (auto* list : {&lists.top, &lists.bottom, &lists.left, &lists.right})
    {
        for (Platform::SceneObjectId id : *list)
            ViewAssets::DestroyNow(ViewAssets::Resolve(id));
        list->clear();
    }
    SceneObject* root = RootParent();
    if (!root) return;
    auto has = [this, metal](int row, int col)
    {
        const BoardData* floor = context.GetBoard(row, col);
        if (!floor) return false;
        return metal ? floor->HasComponent<MetalLouver>() : floor->HasComponent<Louver>();
    };
    // An edge's own cell must be an enabled tile, but its neighbour is tested with has alone: a
    // louver on a disabled tile still closes the edge next to it.
    auto counted = [this, &has](int row, int col) { return context.IsTileEnable(row, col) && has(row, col); };
    using Group = std::vector<Int2>;
    std::vector<Group> top, bottom, left, right;
    // Rows: horizontal runs of cells whose upper (lower) edge is open.
    for (int r = 0; r < BoardRows; ++r)
    {
        // Adding a group may move the others in memory, yet these pointers stay good: each is
        // replaced by the new last group in the same statement that adds one.
        Group* curTop = nullptr;
        Group* curBottom = nullptr;
        for (int c = 0; c < BoardCols; ++c)
        {
            const bool topOpen = counted(r, c) && (r == 0 || !has(r - 1, c));
            const bool bottomOpen = counted(r, c) && (r == 10 || !has(r + 1, c));
            if (topOpen)
            {
                // A gap in the columns starts a new run: open tops at columns 2, 3 and 5 give the
                // runs 2 to 3 and 5.
                if (!curTop || curTop->back().y != c - 1) curTop = &top.emplace_back();
                curTop->push_back({r, c});
            }
            if (bottomOpen)
            {
                if (!curBottom || curBottom->back().y != c - 1) curBottom = &bottom.emplace_back();
                curBottom->push_back({r, c});
            }
        }
    }
    // Columns: vertical runs of the component; a cell joins when its side edge is open.
    for (int c = 0; c < BoardCols; ++c)
    {
        Group* curLeft = nullptr;
        Group* curRight = nullptr;
        for (int r = 0; r < BoardRows; ++r)
        {
            if (!has(r, c)) continue;
            // A cell with no component above it begins a new vertical stretch, so both runs are
            // dropped here and a group is made when the first open side turns up.
            if (r == 0 || !has(r - 1, c)) curLeft = curRight = nullptr;
            if (!context.IsTileEnable(r, c)) continue;
            if (c == 0 || !has(r, c - 1))
            {
                if (!curLeft) curLeft = &left.emplace_back();
                curLeft->push_back({r, c});
            }
            if (c == 8 || !has(r, c + 1))
            {
                if (!curRight) curRight = &right.emplace_back();
                curRight->push_back({r, c});
            }
        }
    }
    struct Side
    {
        std::vector<Group>* groups;
        std::vector<Platform::SceneObjectId>* out;
        const char* suffix;
        const char* louverSprite;
        int louverOrder;
        const char* metalSprite;
        int metalOrder;
    };
    // The order is tied to the switch below and to the half turn for index 2: top, bottom, left,
    // right.
    const Side sides[4] = {
        {&top, &lists.top, " Top", "Louver/LouverTop", 41, "MetalLouver/metalLouverTop", 15},
        {&bottom, &lists.bottom, " bottom", "Louver/BottomShadow", 25, "MetalLouver/BottomShadow", 3},
        {&left, &lists.left, "  left", "Louver/LARShadow", 25, "MetalLouver/LARShadow", 3},
        {&right, &lists.right, " right", "Louver/LARShadow", 25, "MetalLouver/LARShadow", 3},
    };
    for (int s = 0; s < 4; ++s)
    {
        const Side& side = sides[s];
        for (const Group& group : *side.groups)
        {
            const int n = static_cast<int>(group.size());
            // The piece is centred on its run. With an odd count the middle cell is the centre:
            // columns 2 to 4 give 3. With an even count it is the cell before the middle plus half
            // a cell: columns 2 to 5 give index 1, column 3, and so 3.5.
            const Int2 anchor = group[static_cast<size_t>(n % 2 == 1 ? n / 2 : n / 2 - 1)];
            const float half = n % 2 == 0 ? 0.5f : 0.0f;
            float row = static_cast<float>(anchor.x);
            float col = static_cast<float>(anchor.y);
            Platform::Vector2 size{static_cast<float>(n), 0.1f};
            switch (s)
            {
            case 0:
                // Rows grow downwards, so half a cell less is the upper edge: a run in row 4 is
                // drawn at row 3.5.
                row -= 0.5f;
                col += half;
                break;
            case 1:
                row += 0.54f;
                col += half;
                size.y = 0.2f;
                break;
            case 2:
                row += half;
                col -= 0.537f;
                size = {0.1f, static_cast<float>(n)};
                break;
            default:
                row += half;
                col += 0.537f;
                size = {0.1f, static_cast<float>(n)};
                break;
            }
            const std::string path = ViewAssets::Sprite(metal ? side.metalSprite : side.louverSprite);
            SceneObject* piece = ViewAssets::NewSprite(fmt::format("{0}_{1}{2}", col, row, side.suffix), root, path,
                                                       "Upper", metal ? side.metalOrder : side.louverOrder);
            piece->SetLocalPosition(ViewAssets::ToEngine(CalcViewPos(row, col)));
            ViewAssets::SpriteOf(piece)->SetDrawSize(size);
            // Both sides share one sprite, so the left one is turned round to face the other way.
            if (s == 2) piece->SetLocalEulerAngles({0, 0, 180});
            side.out->push_back(piece->Id());
        }
    }
}

// Swaps the base views between the two cells; the ItemView objects stay in their places in
// viewList.
void BoardView::ExchangeItemView(int index1, int index2)
{
    ItemView* a = GetItemView(index1);
    ItemView* b = GetItemView(index2);
    if (a && b) a->ExchangeBaseView(*b);
}

void BoardView::TransferItemView(int srcIndex, int tarIndex)
{
    ItemView* source = GetItemView(srcIndex);
    ItemView* target = GetItemView(tarIndex);
    if (!source || !target) return;
    // The bounce is stopped while the source still holds the view, before it passes to the target.
    if (source->GetBaseView()) source->StopBounceEffect();
    source->TransferBaseView(*target);
    // The item is read at the target cell, so the model's move has to be done before this call for
    // the water case below to see the right item.
    const ItemData* item = context.GetItem(tarIndex);
    const BoardData* floor = context.GetBoard(tarIndex);
    if (item && floor && item->ItemType() == Constant::ItemType::Plate && floor->HasComponent<Water>())
        if (SceneObject* object = target->GetBaseView())
            if (SceneObject* first = object->Child(0))
                if (auto* skeleton = first->GetComponent<Platform::SkeletonAnimation>())
                    skeleton->SetSortingLayerName("Plate");
}

// Sand, grass and balloon lines change layer child by child, the donut plates on their group
// roots. Tiles and louver frames are not touched.
void BoardView::ChangeViewLayer(int layerId)
{
    for (SceneObject* root :
         {ViewAssets::Resolve(sandRoot), ViewAssets::Resolve(grassRoot), ViewAssets::Resolve(butterflyLineRoot)})
        if (root)
            for (SceneObject* child : root->Children())
                child->SetLayer(layerId);
    for (const auto& [group, id] : donutRoot)
        if (SceneObject* root = ViewAssets::Resolve(id)) root->SetLayer(layerId);
}

void BoardView::Destroy()
{
    if (m_CommandView)
    {
        // Uninstalls the command view just when it is still the installed one, so that another
        // board's is not removed; this comes before the reset, which would leave a dangling
        // pointer installed.
        if (&CommandView::Get() == m_CommandView.get()) CommandView::Install(nullptr);
        m_CommandView.reset();
    }
    SceneObject* root = RootParent();
    if (!root) return;
    // Cells and pooled effects are cleared first, while the scene objects they refer to still
    // exist.
    for (auto& cell : viewList)
        if (cell) cell->CleanItemView();
    BoardEffectPool::Instance().ReleaseAll();
    // A copy, because destroying a child changes the list being walked.
    const std::vector<SceneObject*> children = root->Children();
    for (SceneObject* child : children)
        ViewAssets::DestroyNow(child);
    // These two lose their children but stay in the scene themselves.
    for (SceneObject* other : {ViewAssets::Resolve(bgRoot), MaskRoot()})
        if (other)
        {
            const std::vector<SceneObject*> more = other->Children();
            for (SceneObject* child : more)
                ViewAssets::DestroyNow(child);
        }
    viewList.clear();
    donutRoot.clear();
    butterflyLines.clear();
    root->SetActive(true);
}

} // namespace Orvik::Match
