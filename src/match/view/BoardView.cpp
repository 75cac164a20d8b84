/*
 * Draws a match board from its model and turns rows and columns into positions on screen. InitView
 * builds the layers in order under a scaled root, with one cell view per board index, and finally
 * installs the command view through which commands draw. Floor tiles, sand and grass share one
 * method: each corner between cells gets a four-digit code saying which of its neighbours are
 * filled, and the code picks the picture. Scene objects are held as ids and resolved at each use,
 * so one that is gone reads as null. Sand and grass are redrawn by destroying their pieces and
 * building them anew.
 */
#include "match/view/BoardView.h"

#include "frame/core/Framework.h"
#include "match/model/BoardContext.h"
#include "match/session/LevelHelperBridge.h"
#include "match/view/BoardAutoScaler.h"
#include "match/view/BoardCommandView.h"
#include "match/view/ItemView.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/BoardEffect.h"
#include "match/view/effects/BoardEffectPool.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WorldDumpMark.h"

#include <algorithm>

namespace Orvik::Match
{

using Platform::SceneObject;

namespace
{
// Inactive objects are searched too; otherwise a hidden root would be missed and a second one made
// with the same name.
SceneObject* FindOrMake(const char* name)
{
    Platform::Engine& engine = ViewAssets::GetEngine();
    if (SceneObject* found = engine.FindIncludingInactive(name)) return found;
    return engine.CreateObject(name);
}

void DestroyChildren(SceneObject* root)
{
    if (!root) return;
    // A copy of the list, because destroying a child changes the list it came from.
    const std::vector<SceneObject*> children = root->Children();
    for (SceneObject* child : children)
        ViewAssets::DestroyNow(child);
}
} // namespace

// Maps a corner code to a frame index and a rotation in degrees, so that five pictures cover
// fifteen shapes. Frame 4 serves one filled neighbour, 3 and 2 serve two, 1 serves three and 0
// serves all four; "0100", for example, is frame 4 turned by 90. The code "0000" has no entry,
// which InitTileBg relies on to skip empty corners.
const std::map<std::string, BoardView::TilePart>& BoardView::TilePartShapeConfig()
{
    static const std::map<std::string, TilePart> table = {
        {"1000", {4, 180}}, {"0100", {4, 90}},  {"0010", {4, -90}}, {"0001", {4, 0}},  {"1100", {3, -90}},
        {"1010", {3, 0}},   {"0101", {3, 180}}, {"0011", {3, 90}},  {"1001", {2, 0}},  {"0110", {2, 90}},
        {"1110", {1, -90}}, {"1011", {1, 0}},   {"1101", {1, 180}}, {"0111", {1, 90}}, {"1111", {0, 0}},
    };
    return table;
}

// Only the two named roots exist after construction; the layers and cell views come with InitView.
BoardView::BoardView(BoardContext& board) : context(board)
{
    viewRoot = FindOrMake("Game")->Id();
    maskRoot = FindOrMake("MaskRoot")->Id();
}

BoardView::~BoardView()
{
    // At shutdown the engine may be gone before the view, and there are then no scene objects left
    // to destroy.
    if (Platform::Engine::Current()) Destroy();
}

Vector3 BoardView::CalcViewPos(float row, float col)
{
    return IBoardView::CalcViewPos(row, col, BoardContext::offsetX, BoardContext::offsetY);
}

// Gives a corner, half a cell left of and above the cell with the same indices. With zero offsets
// (0, 0) lies at (-4.5, 5.5) and (11, 9) at (4.5, -5.5).
Vector3 BoardView::GetTilePos(int row, int col)
{
    return {BoardContext::offsetX - 4.0f + static_cast<float>(col) - 0.5f,
            BoardContext::offsetY + 5.0f - static_cast<float>(row) + 0.5f, 0.0f};
}

// Only the vertical board offset is applied here. With offsetY at 0.5, row 2 and column 3 give
// (-1, 3.5).
Vector3 BoardView::CalcViewPosByProp(float row, float col)
{
    return {col - 4.0f, BoardContext::offsetY + 5.0f - row, 0.0f};
}

// Each axis takes the board offset only if its flag is set. With both off, row 2 and column 3 give
// (-1, 3) wherever the board is shifted.
Vector3 BoardView::CalcViewPosNotViewOffset(int row, int col, bool isOffsetX, bool isOffsetY)
{
    return {(isOffsetX ? BoardContext::offsetX - 4.0f : -4.0f) + static_cast<float>(col),
            (isOffsetY ? BoardContext::offsetY + 5.0f : 5.0f) - static_cast<float>(row), 0.0f};
}

Vector3 BoardView::Bezier2(const Vector3& s, const Vector3& c, const Vector3& e, float t)
{
    const float a = (1 - t) * (1 - t), b = 2 * t * (1 - t), d = t * t;
    return {a * s.x + b * c.x + d * e.x, a * s.y + b * c.y + d * e.y, a * s.z + b * c.z + d * e.z};
}

// The same with two control points: at t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
// Neither control point is generally on the curve.
Vector3 BoardView::Bezier3(const Vector3& s, const Vector3& c1, const Vector3& c2, const Vector3& e, float t)
{
    const float u = 1 - t;
    const float a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    return {a * s.x + b * c1.x + c * c2.x + d * e.x, a * s.y + b * c1.y + c * c2.y + d * e.y,
            a * s.z + b * c1.z + c * c2.z + d * e.z};
}

// Looked up on each call and null when the object is gone, so callers check the result and do not
// keep it across frames.
SceneObject* BoardView::RootParent() const
{
    return ViewAssets::Resolve(viewRoot);
}
SceneObject* BoardView::GrassParent() const
{
    return ViewAssets::Resolve(grassRoot);
}
SceneObject* BoardView::MaskRoot() const
{
    return ViewAssets::Resolve(maskRoot);
}

void BoardView::AddEffect(SceneObject* go)
{
    if (go) go->SetParent(RootParent(), false);
}

IItemView* BoardView::GetView(int index)
{
    return GetItemView(index);
}

// Null for an index outside the list, which includes any call before InitItemView has filled it.
// The list owns the views, and InitItemView clears it, so a pointer must not be kept across a
// rebuild.
ItemView* BoardView::GetItemView(int index)
{
    if (index < 0 || index >= static_cast<int>(viewList.size())) return nullptr;
    return viewList[static_cast<size_t>(index)].get();
}

void BoardView::InitView()
{
    AutoScale();
    InitBg();
    InitTileBg();
    InitItemView();
    InitSandView();
    InitGrassView();
    InitDonutView();
    InitMetalLouverData();
    InitMetalLouverView();
    InitLouverData();
    InitLouverView();
    InitButterflyLineView();
    // Comes last, when the layers it draws over exist. The installed pointer is a plain one and
    // this view keeps the ownership, so it is valid only as long as this object holds it.
    m_CommandView = std::make_unique<BoardCommandView>(*this);
    CommandView::Install(m_CommandView.get());
}

// The pieces are placed in the root's local space, so this one scale resizes the whole board
// without changing any cell position.
void BoardView::AutoScale()
{
    const float s = BoardAutoScaler::GetScale();
    if (SceneObject* root = RootParent()) root->SetLocalScale({s, s, 1.0f});
}

void BoardView::InitBg()
{
    SceneObject* bg = FindOrMake("GameBg");
    bgRoot = bg->Id();
    LevelHelperBridge::BuildBoardBG(bg);
}

void BoardView::InitTileBg()
{
    SceneObject* root = RootParent();
    if (!root) return;
    SceneObject* tiles = ViewAssets::NewObject("TileBg", root);
    tileRoot = tiles->Id();
    auto* mark = tiles->AddComponent<Platform::WorldDumpMark>(); // checked from outside
    mark->kind = "board";
    int difficulty = context.Difficulty;
    // The value indexes the directory names below, so one out of range must be replaced before the
    // loop.
    if (difficulty < 0 || difficulty > 2)
    {
        Platform::Log::Error("level difficulty {0} out of range 0..2, tiles drawn as easy", difficulty);
        difficulty = 0;
    }
    const auto& table = TilePartShapeConfig();
    // There is one more corner than cells in each direction: 12 by 10 corners enclose 11 rows of 9
    // cells.
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 9; ++c)
        {
            const std::string code = CornerCode(r, c, [this](int index) { return context.IsTileEnable(index); });
            auto found = table.find(code);
            if (found == table.end()) continue;
            const std::string frame = tileBgFrameArray[static_cast<size_t>(found->second.FrameIndex)];
            const std::string path =
                ViewAssets::Sprite("Tile/" + difficultyDir[static_cast<size_t>(difficulty)] + "/" + frame);
            SceneObject* piece = ViewAssets::NewSprite(frame, tiles, path, "TileBg", 0);
            const Platform::Vector3 at = ViewAssets::ToEngine(GetTilePos(r, c));
            piece->SetLocalPosition(at);
            piece->SetLocalEulerAngles({0, 0, static_cast<float>(found->second.Rotation)});
            // The pieces sit on the cells' corners: the outermost ones are the board's edges.
            const Platform::Rect& e = mark->extent.value_or(Platform::Rect{at.x, at.y, 0.0f, 0.0f});
            const float x0 = std::min(e.x, at.x), y0 = std::min(e.y, at.y);
            mark->extent =
                Platform::Rect{x0, y0, std::max(e.x + e.width, at.x) - x0, std::max(e.y + e.height, at.y) - y0};
        }
}

// Every index gets a view, even one with neither item nor floor, so a position in the list is
// always the cell's index. The unique pointer is moved into the list first, hence the use of
// back() afterwards.
void BoardView::InitItemView()
{
    SceneObject* root = RootParent();
    viewList.clear();
    for (int i = 0; i < BoardContext::MaxTile; ++i)
    {
        auto cell = std::make_unique<ItemView>(*this, i);
        cell->InitContainer(root);
        viewList.push_back(std::move(cell));
        if (const ItemData* item = context.GetItem(i)) viewList.back()->InitItem(*item, &context);
        if (const BoardData* floor = context.GetBoard(i)) viewList.back()->InitBoard(*floor, context);
    }
}

// Draws one level of sand. Only cells of exactly this level count as filled, so each level has its
// own outline, and the level doubles as the sorting order, putting 2 above 1. Each code has its
// own picture here, so nothing is rotated.
void BoardView::BuildSand(int level, SceneObject* root)
{
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 9; ++c)
        {
            const std::string code = CornerCode(r, c,
                                                [this, level](int index)
                                                {
                                                    const BoardData* floor = context.GetBoard(index);
                                                    const Sand* sand = floor ? floor->GetComponent<Sand>() : nullptr;
                                                    return sand && sand->Level == level;
                                                });
            if (code == "0000") continue;
            const std::string path = ViewAssets::Sprite(fmt::format("Sand/sand{0}_{1}", level, code));
            SceneObject* piece = ViewAssets::NewSprite(path, root, path, "Grass", level);
            piece->SetLocalPosition(ViewAssets::ToEngine(GetTilePos(r, c)));
        }
}

void BoardView::InitSandView()
{
    SceneObject* root = RootParent();
    if (!root) return;
    SceneObject* sand = ViewAssets::NewObject("Sand", root);
    // Created even for a board without sand, so that UpdateSandView has a parent if sand appears
    // later. The scan below merely saves walking the corners twice for nothing.
    sandRoot = sand->Id();
    bool any = false;
    for (int i = 0; i < BoardContext::MaxTile && !any; ++i)
        if (const BoardData* floor = context.GetBoard(i)) any = floor->HasComponent<Sand>();
    if (!any) return;
    BuildSand(1, sand);
    BuildSand(2, sand);
}

// Rebuilds everything from the model, because one changed cell alters the codes of the corners
// around it. It does nothing until InitSandView has made the parent.
void BoardView::UpdateSandView()
{
    SceneObject* sand = ViewAssets::Resolve(sandRoot);
    if (!sand) return;
    DestroyChildren(sand);
    BuildSand(1, sand);
    BuildSand(2, sand);
}

// Makes the empty parent alone; the pieces are drawn by UpdateGrassView.
void BoardView::InitGrassView()
{
    if (SceneObject* root = RootParent()) grassRoot = ViewAssets::NewObject("Grass", root)->Id();
}

void BoardView::UpdateGrassView()
{
    SceneObject* grass = GrassParent();
    if (!grass) return;
    DestroyChildren(grass);
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 9; ++c)
        {
            const std::string code = CornerCode(r, c,
                                                [this](int index)
                                                {
                                                    const BoardData* floor = context.GetBoard(index);
                                                    const Grass* g = floor ? floor->GetComponent<Grass>() : nullptr;
                                                    return g && g->Level == 1;
                                                });
            if (code == "0000") continue;
            const std::string path = ViewAssets::Sprite("Grass/grass1_" + code);
            // Grass shares its sorting layer with the sand, whose orders are 1 and 2, so order 10
            // keeps it on top.
            SceneObject* piece = ViewAssets::NewSprite(path, grass, path, "Grass", 10);
            piece->SetLocalPosition(ViewAssets::ToEngine(GetTilePos(r, c)));
        }
}

// Gives each changed cell a delay in steps, with -1 for cells that get none. It expects cells
// listed row by row and works from both ends inwards, falling from the column span to 0. For
// columns 3 to 5 of two neighbouring rows the span is 2 and the result is 2, 1, 0, 0, 1, 2. A
// single row of three gives 2, -1, 2, as the middle is not visited.
std::vector<int> BoardView::SandDelays(const std::vector<int>& changeList)
{
    const int n = static_cast<int>(changeList.size());
    std::vector<int> delays(static_cast<size_t>(n), -1);
    // Also keeps front() and back() from being called on an empty list.
    if (n < 2) return delays;
    const int fRow = RowOf(changeList.front()), fCol = ColOf(changeList.front());
    const int lRow = RowOf(changeList.back()), lCol = ColOf(changeList.back());
    const int span = lCol - fCol;
    for (int i = 0; i <= n / 2 - 1; ++i)
    {
        // Cells outside the first row, or in the mirrored test below outside the last row, keep
        // their -1, as do all cells when the last column lies left of the first.
        if (span - i >= 0 && RowOf(changeList[static_cast<size_t>(i)]) == fRow)
            delays[static_cast<size_t>(i)] = span - i;
        if (i <= span && RowOf(changeList[static_cast<size_t>(n - 1 - i)]) == lRow)
            delays[static_cast<size_t>(n - 1 - i)] = span - i;
    }
    return delays;
}

// Fades in the pieces for newly changed cells and then destroys the root passed in, so that root
// must be one made for this animation alone. The codes come from the change list and not from the
// model, so sand already lying next to it does not affect the outline.
void BoardView::BuildSandView(BoardContext& board, int level, SceneObject* root, const std::vector<int>& changeList)
{
    if (!root) return;
    const Platform::SceneObjectId rootId = root->Id();
    auto& tweens = ViewAssets::GetEngine().Tweens();
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 9; ++c)
        {
            const std::string code =
                CornerCode(r, c,
                           [&changeList](int index)
                           { return std::find(changeList.begin(), changeList.end(), index) != changeList.end(); });
            if (code == "0000") continue;
            const std::string path = ViewAssets::Sprite(fmt::format("Sand/sand{0}_{1}", level, code));
            SceneObject* piece = ViewAssets::NewSprite(path, root, path, "Grass", level);
            piece->SetLocalPosition(ViewAssets::ToEngine(GetTilePos(r, c)));
            auto* sprite = ViewAssets::SpriteOf(piece);
            sprite->SetColor({1, 1, 1, 0});
            // All pieces share the same delay and duration, so the root goes about 0.5 seconds
            // after the call. The id is captured because the first completion to run already
            // destroys the root.
            tweens.Fade(sprite, 1.0f, 0.3f)
                .SetDelay(0.2f)
                .OnComplete([rootId]() { ViewAssets::DestroyNow(ViewAssets::Resolve(rootId)); });
        }
    if (level != 2) return;
    const std::vector<int> delays = SandDelays(changeList);
    SceneObject* itemRoot = RootParent();
    const Platform::SceneObjectId itemRootId = ViewAssets::IdOf(itemRoot);
    for (size_t i = 0; i < changeList.size(); ++i)
    {
        // A step is 0.03 seconds, so a delay of 2 starts the effect after 0.06. Cells that
        // SandDelays left at -1 get a random step instead.
        int delay = delays[i];
        // Only the look: the engine's unseeded generator, never the board's.
        if (delay == -1) delay = ViewAssets::GetEngine().Random().Range(0, 6);
        const Vector3 at = CalcViewPos(changeList[i]);
        // The position is copied and the root looked up when the timer fires, since the board may
        // have been torn down in the meantime.
        ViewAssets::AfterSeconds(static_cast<float>(delay) * 0.03f, [at, itemRootId]()
                                 { BoardEffect::PlaySandCreateEffect(at, ViewAssets::Resolve(itemRootId)); });
    }
}

} // namespace Orvik::Match
