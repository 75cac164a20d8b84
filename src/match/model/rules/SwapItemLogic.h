#pragma once
// Rules of the player's two gestures: a tap on a special piece (fires it) and a swap of
// two neighbouring cells. Whether they are allowed, what a swap would cause, and which
// explosion a done swap sets off. The first cell is the one dragged from.

#include "config/Constant.h"

namespace Orvik::Match
{

class BoardContext;

namespace SwapItemLogic
{

enum class SwapResult : int32_t
{
    Failed = 0,
    ThreeMatch = 1,
    ExploderNormal = 2, // one special with an ordinary piece or an empty cell
    ExploderSwap = 3,   // two specials
};

// (result, match at the first cell, match at the second cell); the sub-checks carry a
// bool in the first place.
struct SwapOutcome
{
    SwapResult result = SwapResult::Failed;
    int match1 = 0;
    int match2 = 0;
};
struct SwapCheck
{
    bool applies = false;
    int match1 = 0;
    int match2 = 0;
};

bool CheckClickItemValid(BoardContext& context, int row, int col);
bool CheckMagnetClickValid(BoardContext& context);
bool CheckSwapItemValid(BoardContext& context, int row1, int col1, int row2, int col2);
SwapOutcome CheckSwapCauseMatch(BoardContext& context, int row1, int col1, int row2, int col2);
bool CheckSwapCauseExplodingExploding(BoardContext& context, int row1, int col1, int row2, int col2);
SwapCheck CheckSwapCauseExploding(BoardContext& context, int row1, int col1, int row2, int col2);
SwapCheck CheckSwapCauseThreeMatch(BoardContext& context, int row1, int col1, int row2, int col2);
void DoSwapExploder(BoardContext& context, int row1, int col1, int row2, int col2);
// The pair type of two specials; None for a pair that sets nothing off.
Constant::ExploderType GetPairType(Constant::ExploderType a, Constant::ExploderType b);

} // namespace SwapItemLogic
} // namespace Orvik::Match
