#pragma once
// The entry through which in-level props (hammer, fist, the darts' row) hit one cell.

#include "config/Constant.h"
#include "match/model/BoardCommand.h"

namespace Orvik::Match
{

class BoardContext;
class DestroyInfo;

namespace PropMatchLogic
{

void CheckMatchType(BoardContext& context, int itemIndex, const CommandPtr& command, Constant::PropType propType,
                    const DestroyInfo* destroyInfo);
void PropDestroyElephant(BoardContext& context, int itemIndex, const CommandPtr& command);
void PropMatchNormal(BoardContext& context, int itemIndex, const CommandPtr& command, const DestroyInfo* destroyInfo);

} // namespace PropMatchLogic
} // namespace Orvik::Match
