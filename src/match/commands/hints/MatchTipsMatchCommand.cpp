/*
 * Shows a hint for a swap that makes a match: one piece nudges, the matching pieces are lit, and a
 * frame may mark the shape. Start in the view step finds which of the two swap cells is in the
 * match list, and the lighting, the frame and the clean-up depend on that. The hint lasts until
 * its time is over or StopTips is set, and StopAll then undoes what Start showed.
 */
#include "match/commands/hints/MatchTipsMatchCommand.h"

#include "match/commands/CommandUtil.h"
#include "match/commands/Match3Const.h"
#include "match/model/events/MatchEvents.h"

#include <algorithm>
#include <utility>

namespace Orvik::Match
{

using SwapTipsLogic::TipsDir;
using SwapTipsLogic::TipsPriority;

MatchTipsMatchCommand::MatchTipsMatchCommand(int index1, int index2, TipsPriority priority, TipsDir dir,
                                             std::vector<int> cells)
    : itemIndex1(index1), itemIndex2(index2), itemIdxList(std::move(cells)), tipsDir(dir), tipsPriority(priority)
{
    // Means that no moving piece is found yet; both RunningView and StopAll test for it.
    itemIndex = -1;
    Duration = Match3Const::HintFrames;
}

void MatchTipsMatchCommand::RunningLogic(BoardContext& context)
{
    if (status == CommandStatus::Start)
        NextStatus(CommandStatus::Running);
    else if (status == CommandStatus::End)
    {
        // Also sent when Start found no piece to move, unless the hints are stopped.
        if (!SwapTipsLogic::StopTips) CommandUtil::Fire(context, &context, MatchTipsCompleteEventArgs::Create());
        NextStatus(CommandStatus::Destroy);
    }
}

// Needs realItemIdx set and the moving piece already taken out of itemIdxList, since the shapes
// are measured around the destination.
void MatchTipsMatchCommand::PlayAnim()
{
    if (tipsPriority == TipsPriority::ThreeMatch) return;
    const bool sideways = tipsDir == TipsDir::Left || tipsDir == TipsDir::Right;
    const char* effect = "MatchTips/Effect_tishikuang_05";
    int anchor = realItemIdx;
    float dx = 0.0f, dy = 0.0f, angle = 0.0f;
    auto listed = [&](int row, int col)
    {
        // The range test comes first, so a place off the board is never turned into the index of
        // some other cell.
        return BoardContext::IsCoordInRange(row, col) &&
               std::find(itemIdxList.begin(), itemIdxList.end(), IndexOf(row, col)) != itemIdxList.end();
    };
    switch (tipsPriority)
    {
    case TipsPriority::MagnetMerge:
        effect = "MatchTips/Effect_tishikuang_04";
        if (sideways)
            dy = -0.05f, angle = 90.0f;
        else
            dx = -0.05f;
        break;
    case TipsPriority::LineMerge:
        effect = "MatchTips/Effect_tishikuang_01";
        // An empty list has no smallest element to read, so the destination serves instead.
        anchor = itemIdxList.empty() ? realItemIdx : *std::min_element(itemIdxList.begin(), itemIdxList.end());
        if (sideways)
            dy = -1.5f, angle = 90.0f;
        else
            dx = 1.5f;
        break;
    case TipsPriority::PlaneMerge:
    {
        effect = "MatchTips/Effect_tishikuang_02";
        int lo = realItemIdx, hi = realItemIdx;
        for (int cell : itemIdxList)
            lo = std::min(lo, cell), hi = std::max(hi, cell);
        // Halves the corner cells with whole numbers: (2,3) and (3,4) give (2,3), and the
        // half-unit shift then moves the frame toward the middle of the block.
        anchor = IndexOf((RowOf(lo) + RowOf(hi)) / 2, (ColOf(lo) + ColOf(hi)) / 2);
        dx = 0.5f, dy = -0.5f;
        break;
    }
    case TipsPriority::SquareMerge:
    {
        const int x = RowOf(realItemIdx), y = ColOf(realItemIdx);
        // Looks two cells away from the destination along its row and column to find the arms of
        // the shape.
        const bool left = listed(x, y - 2), right = listed(x, y + 2);
        const bool up2 = listed(x - 2, y), down2 = listed(x + 2, y);
        // Pieces directly on both sides in the column put the destination in the middle of that
        // arm.
        const bool both1 = listed(x - 1, y) && listed(x + 1, y);
        struct Row
        {
            bool hit;
            const char* name;
            float dx, dy, angle;
        };
        // The first hit wins, so pairs of arms stand before single arms, and left before right.
        // With the destination at (4,4) and (4,2) and (2,4) listed, left and up2 hold and the
        // first row is taken, turned by 180. The last row always hits, so a frame is chosen for
        // every shape.
        const Row rows[] = {
            {left && up2, "MatchTips/Effect_tishikuang_03", -1.0f, 0.97f, 180.0f},
            {left && down2, "MatchTips/Effect_tishikuang_03", -1.0f, -0.97f, 270.0f},
            {left && both1, "MatchTips/Effect_tishikuang_05", -1.0f, 0.0f, -90.0f},
            {left, "MatchTips/Effect_tishikuang_03", 0.0f, 0.0f, 0.0f},
            {right && up2, "MatchTips/Effect_tishikuang_03", 1.0f, 0.97f, 90.0f},
            {right && down2, "MatchTips/Effect_tishikuang_03", 1.0f, -0.97f, 0.0f},
            {right && both1, "MatchTips/Effect_tishikuang_05", 1.0f, 0.0f, 90.0f},
            {right, "MatchTips/Effect_tishikuang_03", 0.0f, 0.0f, 0.0f},
            {up2, "MatchTips/Effect_tishikuang_05", 0.0f, 0.97f, 180.0f},
            {down2, "MatchTips/Effect_tishikuang_05", 0.0f, -0.97f, 0.0f},
            {true, "MatchTips/Effect_tishikuang_05", 0.0f, 0.0f, 0.0f},
        };
        for (const Row& row : rows)
            if (row.hit)
            {
                effect = row.name, dx = row.dx, dy = row.dy, angle = row.angle;
                break;
            }
        break;
    }
    default:
        break;
    }
    Vector3 position = CommandUtil::CellPos(anchor);
    position.x += dx;
    position.y += dy;
    const int handle = CommandView::NextHandle();
    CommandView::Get().ShowTipsFrame(handle, effect, position, angle);
    particleGoList.push_back(handle);
}

void MatchTipsMatchCommand::StopAll(BoardContext& context, IBoardView* contextView)
{
    // With no moving piece found, Start lit nothing, so there is no light to remove.
    if (itemIndex != -1)
    {
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        {
            view->StopTipsAction();
            if (const ItemData* item = context.GetItem(itemIndex)) view->DelItemLight(*item);
        }
        for (int cell : itemIdxList)
            if (IItemView* view = CommandUtil::ItemViewOf(contextView, cell))
                if (const ItemData* item = context.GetItem(cell)) view->DelItemLight(*item);
    }
    for (int handle : particleGoList)
        CommandView::Get().HideTipsFrame(handle);
    // Empties the list because StopAll runs again at End after an early stop.
    particleGoList.clear();
}

void MatchTipsMatchCommand::RunningView(BoardContext& context, IBoardView* contextView)
{
    if (status == CommandStatus::Start)
    {
        // With swap cells 20 and 21 and the list 21, 30, 39, piece 21 moves to 20 and 30 and 39
        // remain. If both cells are listed, the one that comes first in the list moves.
        for (size_t i = 0; i < itemIdxList.size(); ++i)
            if (itemIdxList[i] == itemIndex2 || itemIdxList[i] == itemIndex1)
            {
                itemIndex = itemIdxList[i];
                itemIdxList.erase(itemIdxList.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        if (itemIndex == -1)
        {
            // Ends the hint before anything is shown.
            NextStatus(CommandStatus::End);
            return;
        }
        realItemIdx = itemIndex == itemIndex1 ? itemIndex2 : itemIndex1;
        if (IItemView* view = CommandUtil::ItemViewOf(contextView, itemIndex))
        {
            view->TipsItemAction(static_cast<int>(tipsDir));
            if (const ItemData* item = context.GetItem(itemIndex)) view->SetItemLight(*item, 3);
        }
        // The moving piece was lit above and is no longer in this list, so it isn't lit twice.
        for (int cell : itemIdxList)
            if (IItemView* view = CommandUtil::ItemViewOf(contextView, cell))
                if (const ItemData* item = context.GetItem(cell)) view->SetItemLight(*item, 3);
        PlayAnim();
    }
    else if (status == CommandStatus::Running)
    {
        // StopTips is shared by the hint commands and read each frame, so setting it ends a
        // running hint early.
        if (!SwapTipsLogic::StopTips) return;
        StopAll(context, contextView);
        NextStatus(CommandStatus::End);
    }
    else if (status == CommandStatus::End)
        StopAll(context, contextView);
}

} // namespace Orvik::Match
