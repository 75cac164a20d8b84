#pragma once
// The one place where command families are created by kind: the explosion of a special
// piece by its exploder value, the combination of a swapped pair by its pair type, and
// the commands that the model and the rules ask for through their factory interfaces.
// The composition root (or a test fixture) installs CommandFactory::Instance() into
// RuleCommands and hands it to the board as its IBoardCommandFactory.

#include "config/Constant.h"
#include "match/model/BoardCommand.h"
#include "match/model/IBoardCommandFactory.h"
#include "match/model/rules/RuleCommands.h"

namespace Orvik::Match
{

class BoardContext;

class CommandFactory final : public IBoardCommandFactory, public IRuleCommandFactory
{
public:
    static CommandFactory& Instance();
    // Installs the factory into the rules' seam (idempotent).
    static void InstallRuleFactory();

    // The explosion of a special piece of that kind; null for a kind without one.
    static CommandPtr MakeExploder(BoardContext& context, Constant::ExploderType type, int itemIndex);
    // The combination of a swapped pair; null for a type without one.
    static CommandPtr MakeExploderPair(BoardContext& context, Constant::ExploderType type, int itemIndex1,
                                       int itemIndex2);

    // IRuleCommandFactory
    CommandPtr Create(BoardContext& context, CommandKind kind, const RuleCommandArgs& args) override;
    void BombExploderSwap(BoardContext& context, Constant::ExploderType type, int index1, int index2) override;

    // IBoardCommandFactory
    CommandPtr RefreshCameraStateCommand() override;
    CommandPtr StopOperationCommand(const std::string& periodName) override;
    CommandPtr NormalChessFlyCommand(int index, int delayFrame, BoardContext& board, int ignore) override;
    CommandPtr TargetFlyToCollectBlockCommand(Constant::BoardTileType tileType, const ItemData& itemData,
                                              Constant::BoardColorType colorType, int originLevel, int matchCount,
                                              int targetIndex, int delayFrame) override;
    CommandPtr TargetFlyToCollectBlockCommand(Constant::BoardTileType tileType, const ItemData& itemData,
                                              Constant::BoardColorType colorType, int targetIndex, int originLevel,
                                              int matchCount, const Vector3& endPos, int delayFrame) override;
    CommandPtr DestroySurfBoardCommand(int origin, int matchCount, int originLevel, int duration) override;
    CommandPtr DestroyJamCommand(int origin, int position, int jarsLeft, int duration) override;
    CommandPtr DestroyPlateCommand(int index) override;
    CommandPtr DestroyOvenCommand(int origin, int matchCount, int originLevel, int duration) override;
    CommandPtr DestroyCandleHolderCommand(int origin, int matchCount, int originLevel, Constant::BoardColorType color,
                                          int duration) override;
    int CandleHolderBombItemIndex1(const IBoardCommand& command) const override;
    CommandPtr DestroyPlateMakerCommand(int origin, int matchCount, int originLevel, int duration) override;
    CommandPtr DestroySandTownCommand(int origin, int matchCount, int originLevel, int duration) override;
    CommandPtr DestroyLightBoxCommand(int origin, int matchCount, int originLevel, int duration,
                                      const CommandPtr& explodeCommand) override;
    CommandPtr DestroyFishPoleCommond(int key, int first, int end, int level, const std::vector<int>& line) override;
};

} // namespace Orvik::Match
