#pragma once
// Makes the commands the model itself queues. The command classes live in
// match/commands (above the model), which implements this factory and hands it to the
// board; without one (model tests) no command is made and the calls return null.

#include "config/Constant.h"
#include "match/model/BoardCommand.h"
#include "match/model/presentation/Vector3.h"

#include <string>
#include <vector>

namespace Orvik::Match
{

class BoardContext;
class ItemData;

class IBoardCommandFactory
{
public:
    virtual ~IBoardCommandFactory() = default;

    virtual CommandPtr RefreshCameraStateCommand() { return nullptr; }
    virtual CommandPtr StopOperationCommand(const std::string& periodName) { return nullptr; }
    virtual CommandPtr NormalChessFlyCommand(int index, int delayFrame, BoardContext& board, int ignore)
    {
        return nullptr;
    }
    // First form: the flight into the collector at targetIndex.
    virtual CommandPtr TargetFlyToCollectBlockCommand(Constant::BoardTileType tileType, const ItemData& itemData,
                                                      Constant::BoardColorType colorType, int originLevel,
                                                      int matchCount, int targetIndex, int delayFrame)
    {
        return nullptr;
    }
    // Second form: the same flight to a given end point.
    virtual CommandPtr TargetFlyToCollectBlockCommand(Constant::BoardTileType tileType, const ItemData& itemData,
                                                      Constant::BoardColorType colorType, int targetIndex,
                                                      int originLevel, int matchCount, const Vector3& endPos,
                                                      int delayFrame)
    {
        return nullptr;
    }

    // Hit commands of the group blockers (MatchCoverLogic).
    virtual CommandPtr DestroySurfBoardCommand(int origin, int matchCount, int originLevel, int duration)
    {
        return nullptr;
    }
    virtual CommandPtr DestroyOvenCommand(int origin, int matchCount, int originLevel, int duration) { return nullptr; }
    virtual CommandPtr DestroySandTownCommand(int origin, int matchCount, int originLevel, int duration)
    {
        return nullptr;
    }
    virtual CommandPtr DestroyPlateMakerCommand(int origin, int matchCount, int originLevel, int duration)
    {
        return nullptr;
    }
    virtual CommandPtr DestroyLightBoxCommand(int origin, int matchCount, int originLevel, int duration,
                                              const CommandPtr& explodeCommand)
    {
        return nullptr;
    }
    virtual CommandPtr DestroyCandleHolderCommand(int origin, int matchCount, int originLevel,
                                                  Constant::BoardColorType color, int duration)
    {
        return nullptr;
    }
    virtual CommandPtr DestroyJamCommand(int origin, int position, int jarsLeft, int duration) { return nullptr; }
    virtual CommandPtr DestroyFishPoleCommond(int key, int first, int end, int level, const std::vector<int>& line)
    {
        return nullptr;
    }
    virtual CommandPtr DestroyPlateCommand(int index) { return nullptr; }

    // The cell a CandleHolderBombCommand blew (`itemIndex1`); -1 for any other command.
    virtual int CandleHolderBombItemIndex1(const IBoardCommand& command) const { return -1; }
};

} // namespace Orvik::Match
