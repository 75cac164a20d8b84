#pragma once
// Per-move life of two blocker kinds: after each player move, at the first frame in which
// no explosion is queued (or a match happened without an explosion), every crab that was
// not hit during the move grows back to full and every baby elephant that was not hit
// changes its level. The state belongs to the one running board and is reset by InitState
// when a board is built.

#include <cstdint>
#include <vector>

namespace Orvik::Match
{

class BoardContext;

namespace RoundBlockerSystem
{

enum class BlockState : int32_t
{
    None = 0,
    Start = 1,
    End = 2,
};

BlockState State();
const std::vector<int>& ItemIndexList();

void InitState();
void ResetStartState(BoardContext& context);
void AddChangeStateBlock(int index);
void RemoveChangeStateBlock(int index);
void ChangeState(BoardContext& context, BlockState state);
bool GetConditionResult(BoardContext& context, bool stExploding, bool stMatch);
void Check(BoardContext& context, bool stExploding, bool stMatch);
void CheckItem(BoardContext& context, int itemIndex);
bool CheckBabyElephantCanChange(BoardContext& context, int itemIndex);

} // namespace RoundBlockerSystem
} // namespace Orvik::Match
