#pragma once
// The seam through which the rule systems make the commands they queue. The command
// classes live above the model (match/commands), so the rules describe a command by its
// kind and its constructor arguments and the commands layer builds it. The commands
// layer installs its factory once (the composition root or a test fixture does it);
// without one, nothing is made and nothing is queued, and the rules change the model
// exactly as they would otherwise.
//
// Arguments per kind (constructor order of the command class; unused fields stay at
// their defaults):
//   MergeExploderCommand            cell (merge cell), exploderType, count (cells of the group)
//   MergeChessFlyCommand            cell (merge cell), count, cells (the group, in group order)
//   DestroyBlockerBoxCommand, DestroyBoomBoxCommand, DestroyEffigyCommand, DestroyJewelCaseCommand,
//   DestroyFlowerCommand, DestroyDonutCommand, DestroyCrabCommand,
//   DestroyBabyElephantCommand      cell, matchCount, originLevel, duration
//   DestroyCanFallingBlockerCommand cell, matchCount, originLevel, targetType, duration
//   DestroyLuckyEggCommond          cell, matchCount, originLevel, duration, bombList, weightList
//   DestroyWishBottleCommand, DestroyButterflyCommand  cell, matchCount, originLevel
//   DestroyBlockerBlackBagCommand   cell, originLevel, newLevel
//   DestroyMailBoxCommand, DestroyCameraCommand        cell, matchCount, count
//   DestroySandCommand, DestroyGrassCommand, DestroyLouverCommand,
//   DestroyMetalLouverCommand       cell, originLevel
//   DestroyChainCommand             cell, matchCount, flag (shovelDestroy), command (the explosion or none)
//   DestroyPlateCommand             cell
//   MatchTipsExploderCommond        cell (first), cell2 (second), direction
//   MatchTipsMatchCommand           cell (first swapped), cell2 (second swapped), tipsKind, direction, cells (to mark)
//   FallingUpDownCommand etc. are made by the rules themselves (they live in the model).

#include "config/Constant.h"
#include "match/model/BoardCommand.h"

#include <vector>

namespace Orvik::Match
{

class BoardContext;

struct RuleCommandArgs
{
    int cell = -1;
    int cell2 = -1;
    int direction = 0;
    int tipsKind = 0;
    int matchCount = 0;
    int originLevel = 0;
    int newLevel = 0;
    int duration = -1;
    int count = 0;
    bool flag = false;
    Constant::LevelTargetType targetType = Constant::LevelTargetType::None;
    Constant::BoardColorType color = Constant::BoardColorType::Random;
    Constant::ExploderType exploderType = Constant::ExploderType::None;
    CommandPtr command;
    std::vector<int> cells;
    std::vector<Constant::ExploderType> bombList;
    std::vector<int> weightList;
};

class IRuleCommandFactory
{
public:
    virtual ~IRuleCommandFactory() = default;
    // A new command of that kind, or null when the kind is not made by this factory.
    virtual CommandPtr Create(BoardContext& context, CommandKind kind, const RuleCommandArgs& args) = 0;
    // The exploding system's reaction to a swap that sets specials off (pair type or a
    // lone magnet with the cell whose colour it takes).
    virtual void BombExploderSwap(BoardContext& context, Constant::ExploderType type, int index1, int index2) = 0;
};

namespace RuleCommands
{

// Borrowed; the installer keeps the factory alive until it installs null.
void Install(IRuleCommandFactory* factory);
IRuleCommandFactory* Installed();

CommandPtr Make(BoardContext& context, CommandKind kind, const RuleCommandArgs& args);
// Make and queue on the list; false when nothing was made.
bool QueueDestroy(BoardContext& context, CommandKind kind, const RuleCommandArgs& args);
bool QueueExploding(BoardContext& context, CommandKind kind, const RuleCommandArgs& args);
bool QueueMatchOther(BoardContext& context, CommandKind kind, const RuleCommandArgs& args);
void BombExploderSwap(BoardContext& context, Constant::ExploderType type, int index1, int index2);

} // namespace RuleCommands
} // namespace Orvik::Match
