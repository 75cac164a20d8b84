#pragma once
// Turns special pieces and special pairs into their explosion commands, runs the
// exploding list and applies one explosion hit to one cell. Stateless: everything lives
// in the board context and its cells.

#include "config/Constant.h"
#include "match/model/BoardCommand.h"

#include <string>

namespace Orvik::Match
{

class BoardContext;
class DestroyInfo;

namespace ExplodingSystem
{

// Runs the exploding list once; true when a command was stepped.
bool Update(BoardContext& context);
void BombExploder(BoardContext& context, int itemIndex);
void BombExploderSwap(BoardContext& context, Constant::ExploderType exploderType, int itemIndex1, int itemIndex2);
// destroyComp may be null; its fields are copied onto the piece. explodingCmd may be null.
void TryExplodeItem(BoardContext& context, int itemIndex, const DestroyInfo* destroyComp,
                    const CommandPtr& explodingCmd, int jamExplodeCount, int sumCount, int CreateIndex);
void TryExplodeExploder(BoardContext& context, int itemIndex, int duration, int delay, bool isShake);
void TryExplodeCoverAround(BoardContext& context, int itemIndex, const CommandPtr& commandBase,
                           Constant::BoardColorType colorType);
void CheckSendActivityCollect(BoardContext& context, int itemIndex, int sumCount, int CreateIndex,
                              const IBoardCommand* explodingCmd, const std::string& cmdName = {});

// A new DestroyInfo of type Delay (the form every explosion hands to TryExplodeItem).
DestroyInfo DelayInfo(int duration, int delay = 0);

} // namespace ExplodingSystem
} // namespace Orvik::Match
