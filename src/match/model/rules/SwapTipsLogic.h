#pragma once
// Hints: finds every hintable swap, sorts them into 15 kinds by strength, keeps one hint
// per kind and shows them one after another from the strongest kind down. Hints never
// change the board and draw from the engine's unseeded random (a replay may show other
// hints). The state belongs to the one running board.

#include <array>
#include <cstdint>
#include <vector>

namespace Orvik::Match
{

class BoardContext;

namespace SwapTipsLogic
{

enum class TipsPriority : int32_t
{
    MagnetMagnet = 0,
    None = 0,
    MagnetSquare = 1,
    MagnetLine = 2,
    MagnetPlane = 3,
    SquareSquare = 4,
    LineSquare = 5,
    LineLine = 6,
    PlaneLine = 7,
    PlaneSquare = 8,
    PlanePlane = 9,
    MagnetMerge = 10,
    SquareMerge = 11,
    LineMerge = 12,
    PlaneMerge = 13,
    ThreeMatch = 14,
};

enum class TipsDir : int32_t
{
    None = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
};

// One hint: its kind, the direction of the move and the cells of the hint.
struct Tip
{
    TipsPriority kind = TipsPriority::None;
    TipsDir dir = TipsDir::None;
    std::vector<int> cells;
};
struct TipSwap
{
    TipsPriority kind = TipsPriority::None;
    std::array<int, 2> cells{-1, -1};
};

extern bool StopTips;
extern bool StopTipsByProp;

const std::vector<Tip>& AllTips();
const std::vector<TipSwap>& AllTipsMathHelp();
// The kept hints, ascending by kind.
const std::vector<Tip>& TipsDic();

void CheckData(BoardContext& context);
void CheckHasValidSwap(BoardContext& context);
void ShowTips(BoardContext& context, int& tipsIndex);
void RandomGetOneEveryTypeTips(BoardContext& context);
void Show(BoardContext& context, int tipsIndex);
void Stop();
void SetStop(BoardContext& context, bool stop);
TipsDir CheckTipsDir(int row1, int col1, int row2, int col2);
void AddExploderTips(BoardContext& context, int index1, int index2);
void AddMatchTips(BoardContext& context, int indexA, int indexB);
std::vector<int> CheckMatchList(TipsPriority kind, TipsDir dir, const std::vector<int>& cells, int destination);

} // namespace SwapTipsLogic
} // namespace Orvik::Match
