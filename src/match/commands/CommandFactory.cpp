/*
 * Turns a request for a board command into the matching command object, so the rules can ask for
 * one without including its class. Requests come in three forms: an exploder type with one or two
 * cells, a CommandKind with a shared argument bundle, or a direct call to a method made for one
 * command. The makers only build and return the command; putting it where it will be stepped is
 * left to the caller. The three that choose by a switch return null for a value they have no case
 * for, so their result has to be tested before use.
 */
#include "match/commands/CommandFactory.h"

#include "match/commands/ExplodingSystem.h"
#include "match/commands/blockers/CandleHolderBombCommand.h"
#include "match/commands/blockers/DestroyBabyElephantCommand.h"
#include "match/commands/blockers/DestroyBlockerBlackBagCommand.h"
#include "match/commands/blockers/DestroyBlockerBoxCommand.h"
#include "match/commands/blockers/DestroyBoomBoxCommand.h"
#include "match/commands/blockers/DestroyButterflyCommand.h"
#include "match/commands/blockers/DestroyCameraCommand.h"
#include "match/commands/blockers/DestroyCanFallingBlockerCommand.h"
#include "match/commands/blockers/DestroyCandleHolderCommand.h"
#include "match/commands/blockers/DestroyChainCommand.h"
#include "match/commands/blockers/DestroyCrabCommand.h"
#include "match/commands/blockers/DestroyDonutCommand.h"
#include "match/commands/blockers/DestroyEffigyCommand.h"
#include "match/commands/blockers/DestroyFishPoleCommond.h"
#include "match/commands/blockers/DestroyFlowerCommand.h"
#include "match/commands/blockers/DestroyGrassCommand.h"
#include "match/commands/blockers/DestroyJamCommand.h"
#include "match/commands/blockers/DestroyJewelCaseCommand.h"
#include "match/commands/blockers/DestroyLightBoxCommand.h"
#include "match/commands/blockers/DestroyLouverCommand.h"
#include "match/commands/blockers/DestroyLuckyEggCommond.h"
#include "match/commands/blockers/DestroyMailBoxCommand.h"
#include "match/commands/blockers/DestroyMetalLouverCommand.h"
#include "match/commands/blockers/DestroyOvenCommand.h"
#include "match/commands/blockers/DestroyPlateCommand.h"
#include "match/commands/blockers/DestroyPlateMakerCommand.h"
#include "match/commands/blockers/DestroySandCommand.h"
#include "match/commands/blockers/DestroySandTownCommand.h"
#include "match/commands/blockers/DestroySurfBoardCommand.h"
#include "match/commands/blockers/DestroyWishBottleCommand.h"
#include "match/commands/blockers/RefreshCameraStateCommand.h"
#include "match/commands/flights/MergeChessFlyCommand.h"
#include "match/commands/flights/NormalChessFlyCommand.h"
#include "match/commands/flights/TargetFlyToCollectBlockCommand.h"
#include "match/commands/hints/MatchTipsExploderCommond.h"
#include "match/commands/hints/MatchTipsMatchCommand.h"
#include "match/commands/levelend/StopOperationCommand.h"
#include "match/commands/matches/MergeExploderCommand.h"
#include "match/commands/pairs/ExplodingMagnetMagnetCommand.h"
#include "match/commands/pairs/ExplodingMagnetOtherCommand.h"
#include "match/commands/pairs/ExplodingMagnetSquareCommand.h"
#include "match/commands/pairs/ExplodingPlaneColCommand.h"
#include "match/commands/pairs/ExplodingPlanePlaneCommand.h"
#include "match/commands/pairs/ExplodingPlaneRowCommand.h"
#include "match/commands/pairs/ExplodingPlaneSquareCommand.h"
#include "match/commands/pairs/ExplodingRowColSquareCommand.h"
#include "match/commands/pairs/ExplodingRowColSwapCommand.h"
#include "match/commands/pairs/ExplodingSquareSquareCommand.h"
#include "match/commands/specials/ExplodingColCommand.h"
#include "match/commands/specials/ExplodingMagnetCommand.h"
#include "match/commands/specials/ExplodingPlaneByMagnetCommand.h"
#include "match/commands/specials/ExplodingPlaneCommand.h"
#include "match/commands/specials/ExplodingRowCommand.h"
#include "match/commands/specials/ExplodingSquareCommand.h"
#include "match/model/BoardContext.h"
#include "platform/core/Log.h"

#include <memory>

namespace Orvik::Match
{

using Constant::ExploderType;

// The function-local static is built on the first call and lives until the program ends, so the
// address that InstallRuleFactory hands out stays valid during play.
CommandFactory& CommandFactory::Instance()
{
    static CommandFactory factory;
    return factory;
}

void CommandFactory::InstallRuleFactory()
{
    // Registers the one shared factory by address; no ownership goes with it. This belongs before
    // the first rule that asks RuleCommands for a command.
    RuleCommands::Install(&Instance());
}

// Builds the command for a single exploder on one cell. Combined types such as RowCol or
// MagnetMagnet have no case here and give null; those go through MakeExploderPair.
CommandPtr CommandFactory::MakeExploder(BoardContext& context, ExploderType type, int itemIndex)
{
    switch (type)
    {
    case ExploderType::Plane:
        return std::make_shared<ExplodingPlaneCommand>(itemIndex);
    case ExploderType::Row:
        return std::make_shared<ExplodingRowCommand>(itemIndex);
    case ExploderType::Column:
        // The column command takes the board already at construction, unlike the row command, so
        // the context must be valid here and not just when the command is first stepped.
        return std::make_shared<ExplodingColCommand>(context, itemIndex);
    case ExploderType::Square:
        return std::make_shared<ExplodingSquareCommand>(itemIndex);
    case ExploderType::Magnet:
        // The -1 fills the argument where MakeExploderPair passes its second cell, so the same
        // class serves a magnet with and without a partner.
        return std::make_shared<ExplodingMagnetCommand>(itemIndex, -1, &context);
    case ExploderType::PlaneByMagnet:
        return std::make_shared<ExplodingPlaneByMagnetCommand>(itemIndex, -1);
    default:
        return nullptr;
    }
}

// Builds one command for two cells that go off together. Both indices are passed on in the order
// given, never sorted or swapped, so the caller decides which cell is first. Of the single types
// only Magnet has a case here; Row, Column, Plane, Square and PlaneByMagnet return null.
CommandPtr CommandFactory::MakeExploderPair(BoardContext& context, ExploderType type, int index1, int index2)
{
    switch (type)
    {
    case ExploderType::Magnet:
        // Same class as the single magnet, now with a real second cell in place of -1.
        return std::make_shared<ExplodingMagnetCommand>(index1, index2, &context);
    case ExploderType::RowCol:
        return std::make_shared<ExplodingRowColSwapCommand>(index1, index2);
    case ExploderType::RowColSquare:
        return std::make_shared<ExplodingRowColSquareCommand>(index1, index2);
    case ExploderType::RowMagnet:
        // RowMagnet, ColMagnet and MagnetPlane share one class, and the last argument tells it
        // which exploder is paired with the magnet. A new pairing of this sort needs only another
        // case with its own type.
        return std::make_shared<ExplodingMagnetOtherCommand>(index1, index2, ExploderType::Row);
    case ExploderType::ColMagnet:
        return std::make_shared<ExplodingMagnetOtherCommand>(index1, index2, ExploderType::Column);
    case ExploderType::SquareSquare:
        return std::make_shared<ExplodingSquareSquareCommand>(index1, index2);
    case ExploderType::MagnetSquare:
        return std::make_shared<ExplodingMagnetSquareCommand>(index1, index2);
    case ExploderType::MagnetPlane:
        // Passes PlaneByMagnet rather than Plane: MakeExploder maps the two to different command
        // classes, so replacing one with the other would change which plane command the type
        // stands for.
        return std::make_shared<ExplodingMagnetOtherCommand>(index1, index2, ExploderType::PlaneByMagnet);
    case ExploderType::MagnetMagnet:
        return std::make_shared<ExplodingMagnetMagnetCommand>(index1, index2);
    case ExploderType::RowPlane:
        return std::make_shared<ExplodingPlaneRowCommand>(index1, index2);
    case ExploderType::ColPlane:
        return std::make_shared<ExplodingPlaneColCommand>(index1, index2);
    case ExploderType::SquarePlane:
        return std::make_shared<ExplodingPlaneSquareCommand>(index1, index2);
    case ExploderType::PlanePlane:
        return std::make_shared<ExplodingPlanePlaneCommand>(index1, index2);
    default:
        return nullptr;
    }
}

// Differs from the makers above in that it returns nothing: the swap is handed to ExplodingSystem
// whole, and the caller gets no command to hold or to test for null.
void CommandFactory::BombExploderSwap(BoardContext& context, ExploderType type, int index1, int index2)
{
    ExplodingSystem::BombExploderSwap(context, type, index1, index2);
}

// Builds a command from its kind and one argument bundle shared by all kinds. A case reads only
// the fields its constructor needs and ignores the rest without a check, so a caller who fills the
// wrong field gets a command with that field's other value, not an error. When adding a case,
// compare the constructor's order with the fields, since many of them are plain numbers that would
// compile in any order.
CommandPtr CommandFactory::Create(BoardContext& context, CommandKind kind, const RuleCommandArgs& a)
{
    switch (kind)
    {
    case CommandKind::MergeExploderCommand:
        return std::make_shared<MergeExploderCommand>(a.cell, a.exploderType, a.count);
    case CommandKind::MergeChessFlyCommand:
        return std::make_shared<Match::MergeChessFlyCommand>(a.cell, a.count, a.cells, context);
    // The common form for blockers: cell, match count, level before the hit, duration. The cases
    // further down that leave this pattern are the ones to watch when copying a line.
    case CommandKind::DestroyBlockerBoxCommand:
        return std::make_shared<DestroyBlockerBoxCommand>(a.cell, a.matchCount, a.originLevel, a.duration);
    case CommandKind::DestroyBoomBoxCommand:
        return std::make_shared<DestroyBoomBoxCommand>(a.cell, a.matchCount, a.originLevel, a.duration);
    case CommandKind::DestroyEffigyCommand:
        return std::make_shared<DestroyEffigyCommand>(a.cell, a.matchCount, a.originLevel, a.duration);
    case CommandKind::DestroyJewelCaseCommand:
        return std::make_shared<DestroyJewelCaseCommand>(a.cell, a.matchCount, a.originLevel, a.duration);
    case CommandKind::DestroyCrabCommand:
        return std::make_shared<DestroyCrabCommand>(a.cell, a.matchCount, a.originLevel, a.duration);
    case CommandKind::DestroyBabyElephantCommand:
        return std::make_shared<DestroyBabyElephantCommand>(a.cell, a.matchCount, a.originLevel, a.duration);
    case CommandKind::DestroyCanFallingBlockerCommand:
        // The target type sits between the level and the duration, so the duration is the fifth
        // argument here and not the fourth.
        return std::make_shared<DestroyCanFallingBlockerCommand>(a.cell, a.matchCount, a.originLevel, a.targetType,
                                                                 a.duration);
    // The mailbox and the camera take count as their third argument, where the common form has
    // originLevel. A caller that sets only originLevel for these two has no effect on the command.
    case CommandKind::DestroyMailBoxCommand:
        return std::make_shared<DestroyMailBoxCommand>(a.cell, a.matchCount, a.count);
    case CommandKind::DestroyCameraCommand:
        return std::make_shared<DestroyCameraCommand>(a.cell, a.matchCount, a.count);
    // Sand, grass and both louvers take just the cell and the level; a matchCount or duration set
    // in the bundle is dropped.
    case CommandKind::DestroySandCommand:
        return std::make_shared<DestroySandCommand>(a.cell, a.originLevel);
    case CommandKind::DestroyGrassCommand:
        return std::make_shared<DestroyGrassCommand>(a.cell, a.originLevel);
    case CommandKind::DestroyLouverCommand:
        return std::make_shared<DestroyLouverCommand>(a.cell, a.originLevel);
    case CommandKind::DestroyMetalLouverCommand:
        return std::make_shared<DestroyMetalLouverCommand>(a.cell, a.originLevel);
    // The only case that reads bombList and weightList, so a caller has to fill both for this
    // kind.
    case CommandKind::DestroyLuckyEggCommond:
        return std::make_shared<DestroyLuckyEggCommond>(a.cell, a.matchCount, a.originLevel, a.duration, a.bombList,
                                                        a.weightList);
    // The direction travels in the bundle as a plain value and is cast back without a range check,
    // so it must have been made from a SwapTipsLogic::TipsDir.
    case CommandKind::MatchTipsExploderCommond:
        return std::make_shared<MatchTipsExploderCommond>(a.cell, a.cell2,
                                                          static_cast<SwapTipsLogic::TipsDir>(a.direction));
    // Two values are cast back here, tipsKind to TipsPriority and direction to TipsDir. The
    // constructor takes the priority first, the reverse of what the exploder hint's single
    // direction might suggest.
    case CommandKind::MatchTipsMatchCommand:
        return std::make_shared<MatchTipsMatchCommand>(a.cell, a.cell2,
                                                       static_cast<SwapTipsLogic::TipsPriority>(a.tipsKind),
                                                       static_cast<SwapTipsLogic::TipsDir>(a.direction), a.cells);
    // Takes the levels before and after the hit and no match count, so newLevel must be set along
    // with originLevel.
    case CommandKind::DestroyBlockerBlackBagCommand:
        return std::make_shared<DestroyBlockerBlackBagCommand>(a.cell, a.originLevel, a.newLevel);
    case CommandKind::DestroyWishBottleCommand:
        return std::make_shared<DestroyWishBottleCommand>(a.cell, a.matchCount, a.originLevel);
    case CommandKind::DestroyFlowerCommand:
        return std::make_shared<DestroyFlowerCommand>(a.cell, a.matchCount, a.originLevel, a.duration);
    case CommandKind::DestroyDonutCommand:
        return std::make_shared<DestroyDonutCommand>(a.cell, a.matchCount, a.originLevel, a.duration);
    case CommandKind::DestroyButterflyCommand:
        return std::make_shared<DestroyButterflyCommand>(a.cell, a.matchCount, a.originLevel);
    // The chain takes a flag and another command in place of a level and duration; the command
    // comes from the bundle as it is, null included if the caller left it so.
    case CommandKind::DestroyChainCommand:
        return std::make_shared<DestroyChainCommand>(a.cell, a.matchCount, a.flag, a.command);
    default:
        // A kind without a case is logged as a warning and play goes on, so the null below is the
        // caller's only sign that nothing was made. The number in the message is the enum value of
        // the kind.
        Platform::Log::Warning("no command of kind {0} is made yet", static_cast<int>(kind));
        return nullptr;
    }
}

CommandPtr CommandFactory::RefreshCameraStateCommand()
{
    // The Match:: prefix is needed: inside this class the bare name finds the member function,
    // which hides the command class of the same name. The same holds for the methods below that
    // share their command's name.
    return std::make_shared<Match::RefreshCameraStateCommand>();
}

CommandPtr CommandFactory::StopOperationCommand(const std::string& periodName)
{
    return std::make_shared<Match::StopOperationCommand>(periodName);
}

CommandPtr CommandFactory::NormalChessFlyCommand(int index, int delayFrame, BoardContext& board, int ignore)
{
    // The int becomes a bool here: 0 gives false and any other number, negative ones included,
    // gives true.
    return std::make_shared<Match::NormalChessFlyCommand>(index, delayFrame, board, ignore != 0);
}

// This overload aims at a cell index and takes the numbers as originLevel, matchCount,
// targetIndex. The overload with an end position puts targetIndex first, so level 2, match 3 and
// target 17 are written 2, 3, 17 here but 17, 2, 3 there.
CommandPtr CommandFactory::TargetFlyToCollectBlockCommand(Constant::BoardTileType tileType, const ItemData& itemData,
                                                          Constant::BoardColorType colorType, int originLevel,
                                                          int matchCount, int targetIndex, int delayFrame)
{
    return std::make_shared<Match::TargetFlyToCollectBlockCommand>(tileType, itemData, colorType, originLevel,
                                                                   matchCount, targetIndex, delayFrame);
}

CommandPtr CommandFactory::TargetFlyToCollectBlockCommand(Constant::BoardTileType tileType, const ItemData& itemData,
                                                          Constant::BoardColorType colorType, int targetIndex,
                                                          int originLevel, int matchCount, const Vector3& endPos,
                                                          int delayFrame)
{
    // Passes the numbers in this overload's own order, target index first. The endPos argument is
    // what selects the matching constructor, so dropping it would not leave an equivalent call.
    return std::make_shared<Match::TargetFlyToCollectBlockCommand>(tileType, itemData, colorType, targetIndex,
                                                                   originLevel, matchCount, endPos, delayFrame);
}

CommandPtr CommandFactory::DestroySurfBoardCommand(int origin, int matchCount, int originLevel, int duration)
{
    return std::make_shared<Match::DestroySurfBoardCommand>(origin, matchCount, originLevel, duration);
}

// Four ints like the surfboard's, but with other meanings: a position and the jars left stand
// where the others have match count and level. The compiler cannot notice a mix-up.
CommandPtr CommandFactory::DestroyJamCommand(int origin, int position, int jarsLeft, int duration)
{
    return std::make_shared<Match::DestroyJamCommand>(origin, position, jarsLeft, duration);
}

} // namespace Orvik::Match

namespace Orvik::Match
{

CommandPtr CommandFactory::DestroySandTownCommand(int origin, int matchCount, int originLevel, int duration)
{
    return std::make_shared<Match::DestroySandTownCommand>(origin, matchCount, originLevel, duration);
}

// The extra command is a shared pointer handed straight to the constructor; it is not tested for
// null here.
CommandPtr CommandFactory::DestroyLightBoxCommand(int origin, int matchCount, int originLevel, int duration,
                                                  const CommandPtr& explodeCommand)
{
    return std::make_shared<Match::DestroyLightBoxCommand>(origin, matchCount, originLevel, duration, explodeCommand);
}

// The five values go on unchanged, with no check that first, end and line agree, so the caller has
// to keep them consistent.
CommandPtr CommandFactory::DestroyFishPoleCommond(int key, int first, int end, int level, const std::vector<int>& line)
{
    return std::make_shared<Match::DestroyFishPoleCommond>(key, first, end, level, line);
}

} // namespace Orvik::Match

namespace Orvik::Match
{

// Needs only the cell index: no level, match count or duration is passed for a plate.
CommandPtr CommandFactory::DestroyPlateCommand(int index)
{
    return std::make_shared<Match::DestroyPlateCommand>(index);
}

CommandPtr CommandFactory::DestroyOvenCommand(int origin, int matchCount, int originLevel, int duration)
{
    return std::make_shared<Match::DestroyOvenCommand>(origin, matchCount, originLevel, duration);
}

// The colour comes before the duration, so the duration is the fifth argument here, not the fourth
// as for the oven.
CommandPtr CommandFactory::DestroyCandleHolderCommand(int origin, int matchCount, int originLevel,
                                                      Constant::BoardColorType color, int duration)
{
    return std::make_shared<Match::DestroyCandleHolderCommand>(origin, matchCount, originLevel, color, duration);
}

// Lets a caller that knows only IBoardCommand read itemIndex1 without including the concrete
// class. The answer is -1 for a command of another kind, so callers must test for it before using
// the result as a cell.
int CommandFactory::CandleHolderBombItemIndex1(const IBoardCommand& command) const
{
    // The kind test must stay ahead of the cast: static_cast checks nothing at run time, and
    // reading itemIndex1 from another command class would be undefined behaviour.
    if (command.Kind() != CommandKind::CandleHolderBombCommand) return -1;
    return static_cast<const CandleHolderBombCommand&>(command).itemIndex1;
}

} // namespace Orvik::Match

namespace Orvik::Match
{

// Follows the common order of origin, match count, level before the hit and duration.
CommandPtr CommandFactory::DestroyPlateMakerCommand(int origin, int matchCount, int originLevel, int duration)
{
    return std::make_shared<Match::DestroyPlateMakerCommand>(origin, matchCount, originLevel, duration);
}

} // namespace Orvik::Match
