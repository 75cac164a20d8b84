#pragma once
// One collected piece flying into a curtain or shovel collector on the board; the
// flight that carries a collector's last piece finishes it. Destroy list when it may
// finish its collector, match-other list otherwise (the caller's choice).

#include "config/Constant.h"
#include "match/commands/CommandBase.h"
#include "match/model/presentation/Vector3.h"

namespace Orvik::Match
{

class ItemData;

class TargetFlyToCollectBlockCommand final : public CommandBase
{
    ORVIK_COMMAND(TargetFlyToCollectBlockCommand)
public:
    // Into the collector at targetIndex; may finish it.
    TargetFlyToCollectBlockCommand(Constant::BoardTileType tileType, const ItemData& itemData,
                                   Constant::BoardColorType colorType, int originLevel, int matchCount, int targetIndex,
                                   int delayFrame);
    // To a given end point; only redraws the collector's count.
    TargetFlyToCollectBlockCommand(Constant::BoardTileType tileType, const ItemData& itemData,
                                   Constant::BoardColorType colorType, int targetIndex, int originLevel, int matchCount,
                                   const Vector3& endPos, int delayFrame);

    int obj = 0; // handle of the flying sprite
    Constant::BoardColorType colorType = Constant::BoardColorType::Random;
    int originLevel = 0;
    int matchCount = 0;
    int targetIndex = -1;
    Vector3 endPos;
    Vector3 startPos;
    int offsetTime = 0;
    int delayFrame = 0;
    Constant::BoardTileType tileType = Constant::BoardTileType::Empty;
    bool isCreatCmd = false;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;

private:
    bool IsCurtain() const;
    void FlyToTarget();
    class IViewController* Collector(IBoardView* contextView) const;
};

} // namespace Orvik::Match
