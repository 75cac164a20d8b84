#pragma once
// The destroy decision of each rule pass: every matched or hit piece becomes the
// command that removes it (or, for a special piece, its explosion), coloured pieces
// get their collect flight; then the destroy list runs. Stateless.

namespace Orvik::Match
{

class BoardContext;
class ItemData;

namespace DestroySystem
{

// DestroyDecision, then the destroy list; true when either did work.
bool Update(BoardContext& context);
int DestroyDecision(BoardContext& context);
int DestroyRunner(BoardContext& context);
bool CheckCreateFlyCmd(ItemData& item, BoardContext& context, int index);

} // namespace DestroySystem
} // namespace Orvik::Match
