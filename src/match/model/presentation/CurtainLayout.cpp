/*
 * Computes where a curtain's rope and icon rest, by pure arithmetic on its rows and columns.
 * CollectorTarget adds that offset to the centre of the curtain's origin cell.
 */
#include "match/model/presentation/CurtainLayout.h"

#include "match/model/BoardContext.h"
#include "match/model/presentation/IBoardView.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Match::CurtainLayout
{

int ClampRows(int rows)
{
    return std::clamp(rows, 1, 11);
}
int ClampCols(int cols)
{
    return std::clamp(cols, 1, 9);
}

int RopeSegmentCount(int rows)
{
    switch (ClampRows(rows))
    {
    case 2:
        return 2;
    case 3:
        return 6;
    case 4:
        return 10;
    case 5:
        return 15;
    case 6:
        return 21;
    // Covers one row and seven or more: 7 rows give 26.6, rounded to 27.
    default:
        return static_cast<int>(std::lround(static_cast<double>(ClampRows(rows)) * 3.8));
    }
}

Vector3 RopeOffset(int cols)
{
    // Half the span between first and last column centres: 4 columns give 1.5.
    return {(static_cast<float>(ClampCols(cols)) - 1.0f) * 0.5f, RopeY, 0.0f};
}

Vector3 TargetInRope(int rows)
{
    const int segments = RopeSegmentCount(rows);
    // For 3 rows there are 6 segments: -0.13 - 0.78 = -0.91, and the icon then hangs at -1.27.
    const float last = FirstSegmentY - SegmentGap * static_cast<float>(segments);
    return {0.0f, last - TargetBelow, 0.0f};
}

Vector3 TargetOffset(int rows, int cols)
{
    const Vector3 rope = RopeOffset(cols);
    const Vector3 target = TargetInRope(rows);
    return {rope.x + target.x, rope.y + target.y, 0.0f};
}

Vector3 CollectorTarget(BoardContext& board, int index, ViewLayer layer)
{
    auto centre = [](int cell)
    {
        return IBoardView::CalcViewPos(static_cast<float>(RowOf(cell)), static_cast<float>(ColOf(cell)),
                                       BoardContext::offsetX, BoardContext::offsetY);
    };
    // Other layers leave floor null and so end at the cell's own centre.
    BoardData* floor = layer == ViewLayer::Upper ? board.GetBoard(index) : nullptr;
    const CurtainBlocker* curtain = floor ? floor->GetComponent<CurtainBlocker>() : nullptr;
    if (curtain == nullptr) return centre(index);
    // A curtain spans several cells but has one icon, so measure from its parent; a parent outside
    // 0 to 98 falls back to this cell.
    const int origin = curtain->ParentIndex >= 0 && curtain->ParentIndex < 99 ? curtain->ParentIndex : index;
    const Vector3 at = centre(origin);
    const Vector3 offset = TargetOffset(curtain->Row, curtain->Col);
    return {at.x + offset.x, at.y + offset.y, at.z + offset.z};
}

} // namespace Orvik::Match::CurtainLayout
