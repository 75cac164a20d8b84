#pragma once
// Settling of landed pieces: plays the landing bounce, holds back a landed coloured piece
// while another piece of its colour is still falling into a place where it would complete
// a line with it, and turns every other landed coloured piece into a match check point,
// so that a cascade is matched once its pieces are down together. Stateless.

namespace Orvik::Match
{

class BoardContext;
struct Int2;

namespace ItemTempStableSystem
{

void CheckElasticItem(BoardContext& context);
// True when at least one piece settled into a match check point this frame.
bool CheckFallenItems(BoardContext& context);
bool IsItemNeedWaitTopFalling(BoardContext& context, int itemIndex);
bool IsItemNeedWaitSideFalling(BoardContext& context, int itemIndex);
bool IsStableItemWithColor(BoardContext& context, int row, int col, int colorVal);
bool IsFallingItemWithColor(BoardContext& context, int row, int col, int colorVal);
int GetNumCoordEmptyBelow(BoardContext& context, int row, int col);
void SetFallingItemIndex(BoardContext& context, int itemIndex);

} // namespace ItemTempStableSystem
} // namespace Orvik::Match
