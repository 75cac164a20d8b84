#pragma once
// The weight of a candidate cell for a homing special (plane): 30 numbered rules look at
// the cell's piece and floor; A1 (louvers, ores of level 2) overrides the others, else the
// highest weight applies. One cell is weighed at a time, on the one running board.

#include <cstdint>

namespace Orvik::Match
{

class BoardContext;

namespace TargetItemPriority
{

enum class PlaneTargetPriority : int32_t
{
    A1 = 0,
    A2 = 1,
    A3 = 2,
    A4 = 3,
    A5 = 4,
    A6 = 5,
    A7 = 6,
    A8 = 7,
    A9 = 8,
    A10 = 9,
    A11 = 10,
    A12 = 11,
    A13 = 12,
    A14 = 13,
    A15 = 14,
    A16 = 15,
    A17 = 16,
    A18 = 17,
    A19 = 18,
    A20 = 19,
    A21 = 20,
    A22 = 21,
    A23 = 22,
    A24 = 23,
    A27 = 24,
    A26 = 25,
    A25 = 26,
    A28 = 27,
    A29 = 28,
    A30 = 29,
};

int GetMaxPriorityTarget(BoardContext& context, int targetIndex);
int GetTotalWeight(BoardContext& context, int index);
int GetPriorityWeight(PlaneTargetPriority key);
bool CheckSandItemPriority(BoardContext& context, int index);
bool CheckPlate(BoardContext& context, int index);
bool CheckPlateRowHasBlocker(BoardContext& context, int index);

} // namespace TargetItemPriority
} // namespace Orvik::Match
