#pragma once
// Whether the player has any valid move, and, when there is none, a new colouring of the
// movable plain pieces that gives a guaranteed move without a match at once. It never
// draws a random board: it picks a four-cell pattern, puts three pieces of one colour and
// one of another into it, and otherwise only exchanges colours between pieces, so each
// colour keeps its count. The live board is left as found; the shuffle command applies
// the result. Results are kept until the next TryRefresh (one board at a time).

#include "config/Constant.h"
#include "match/model/Int2.h"

#include <utility>
#include <vector>

namespace Orvik::Match
{

class BoardContext;
class ItemData;

// Cell -> colour, in insertion order.
using CellColorMap = std::vector<std::pair<int, Constant::BoardColorType>>;

class RefreshSwapArea
{
public:
    enum class AreaType : int32_t
    {
        T = 0,
        L = 1,
        RL = 2,
        I = 3,
    };
    enum class AreaDirection : int32_t
    {
        Left = 0,
        Right = 1,
        Up = 2,
        Down = 3,
    };
    static RefreshSwapArea Create(int index, AreaType type, AreaDirection dir);
    bool IsValid(BoardContext& context) const;

    const Int2& CoordA() const { return coordA; }
    const Int2& CoordB() const { return coordB; }
    const Int2& CoordC() const { return coordC; }
    const Int2& CoordD() const { return coordD; }

    AreaType type = AreaType::T;
    AreaDirection direction = AreaDirection::Left;
    Int2 coordA, coordB, coordC, coordD;
};

namespace RefreshItemLogic
{

bool CheckHasValidSwap(BoardContext& context, int rowLimit);
bool TryRefresh(BoardContext& context);
const CellColorMap& GetNewGameItemMap();
const std::vector<ItemData*>& GetGameItemMap();
void CleanData();
bool IsItemRefreshable(BoardContext& context, int index);
bool IsItemMatchable(BoardContext& context, int index);
bool IsItemMoveable(BoardContext& context, int index);
std::vector<RefreshSwapArea> GetSwapAreaList(BoardContext& context, const std::vector<int>& refreshableItems);

} // namespace RefreshItemLogic
} // namespace Orvik::Match
