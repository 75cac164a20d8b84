// The board view's balloon lines: the line a level lays over the cells between the balloons
// it joins, drawn on the board (not with the pieces, which move and match under it) until
// those balloons go.

#include "match/model/BoardContext.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerButterflyView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WorldDumpMark.h"

#include <fmt/format.h>

namespace Orvik::Match
{

using Constant::FishPoleDir;
using Constant::ItemType;
using Platform::SceneObject;

namespace
{
constexpr int LineOrder = 180; // over the pieces, under the balloons (as a balloon's own lines)

bool Across(FishPoleDir dir)
{
    return dir == FishPoleDir::Left || dir == FishPoleDir::Right;
}

// The line's picture, one cell long, centred on `at` and stretched to `length` cells.
SceneObject* LinePiece(SceneObject* parent, FishPoleDir dir, Platform::Vector3 at, float length)
{
    SceneObject* line =
        ViewAssets::NewSprite("butterflyLine", parent, ViewAssets::Sprite("butterflyBottom"), "Base", LineOrder);
    line->SetLocalPosition(at);
    line->SetLocalEulerAngles({0, 0, BlockerButterflyView::GetRotate(dir)});
    line->SetLocalScale({1.0f, length, 1.0f});
    return line;
}

bool InGroups(const std::vector<std::pair<int, int>>& groups, int cell)
{
    for (const auto& [a, b] : groups)
        if (a == cell || b == cell) return true;
    return false;
}
} // namespace

void BoardView::InitButterflyLineView()
{
    butterflyLines.clear();
    SceneObject* board = RootParent();
    if (!board) return;
    SceneObject* root = nullptr;
    for (int i = 0; i < BoardContext::MaxTile; ++i)
    {
        const ItemData* item = context.GetItem(i);
        const ButterflyLine* line = item ? item->GetComponent<ButterflyLine>() : nullptr;
        // a balloon's own lines to the balloons beside it are the balloon view's
        if (!line || line->DirList.empty() || item->ItemType() == ItemType::ButterflyBalloon) continue;
        if (!root)
        {
            root = ViewAssets::NewObject("ButterflyLines", board);
            butterflyLineRoot = root->Id();
        }
        const int row = RowOf(i), col = ColOf(i);
        SceneObject* cell = ViewAssets::NewObject(fmt::format("{0}_{1}", col, row), root);
        cell->SetLocalPosition(ViewAssets::ToEngine(CalcViewPos(i)));
        auto* mark = cell->AddComponent<Platform::WorldDumpMark>(); // checked from outside
        mark->kind = "blocker";
        mark->id = fmt::format("ButterflyBalloonLine {0},{1}", row, col);
        for (FishPoleDir dir : line->DirList)
        {
            LinePiece(cell, dir, {0, 0, 0}, 1.0f);
            // Where the line meets a balloon it joins, it reaches on under the balloon to its
            // middle, so no gap shows between the line and the balloon's side.
            for (const int side : {-1, 1})
            {
                const int r = Across(dir) ? row : row + side, c = Across(dir) ? col + side : col;
                if (!BoardContext::IsCoordInRange(r, c)) continue;
                const int next = IndexOf(r, c);
                const ItemData* balloon = context.GetItem(next);
                if (!balloon || balloon->ItemType() != ItemType::ButterflyBalloon || !InGroups(line->Groups, next))
                    continue;
                // from the cells' shared edge to the balloon's middle
                const Vector3 own = CalcViewPos(i), far = CalcViewPos(next);
                const Platform::Vector3 at{own.x + (far.x - own.x) * 0.75f, own.y + (far.y - own.y) * 0.75f, 0};
                butterflyLines.push_back({-1, LinePiece(root, dir, at, 0.5f)->Id(), line->Groups});
            }
        }
        butterflyLines.push_back({i, cell->Id(), line->Groups});
    }
}

SceneObject* BoardView::ButterflyLineAt(int cell) const
{
    for (const ButterflyLineView& line : butterflyLines)
        if (line.cell == cell) return ViewAssets::Resolve(line.view);
    return nullptr;
}

void BoardView::DestroyButterflyLines(int balloonCell)
{
    for (auto it = butterflyLines.begin(); it != butterflyLines.end();)
    {
        if (!InGroups(it->groups, balloonCell))
        {
            ++it;
            continue;
        }
        if (SceneObject* line = ViewAssets::Resolve(it->view)) ViewAssets::DestroyNow(line);
        it = butterflyLines.erase(it);
    }
}

} // namespace Orvik::Match
