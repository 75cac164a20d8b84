#pragma once
// Common base of the two flights of collected pieces to the goal icons of the level
// screen: the flight time and the tests that decide whether a flight is made. The goal
// icon position comes from the level helpers (zero without a level screen), and the
// piece's start is its cell centre, so a flight lasts the same drawn or headless.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"
#include "match/model/presentation/Vector3.h"

#include <string>

namespace Orvik::Match
{

class ItemData;

class FlyCommand : public CommandBase
{
public:
    using CommandBase::CommandBase;
    bool IsKind(CommandKind kind) const override { return kind == CommandKind::FlyCommand || Kind() == kind; }

    Constant::BoardColorType colorType = Constant::BoardColorType::Random;
    Constant::LevelTargetType targetType = Constant::LevelTargetType::None;

    // Seconds; -1 for a piece without colour.
    float CalFlyTime(BoardContext& context, int cell) const;
    virtual bool CheckNormalCanBeCreateCmd(BoardContext& context, bool flag);
    // CheckNormalCanBeCreateCmd for a flight of that colour and goal.
    static bool NormalCanBeCreated(BoardContext& context, Constant::BoardColorType colorType,
                                   Constant::LevelTargetType targetType, bool flag);
    virtual bool CheckMergeCanBeCreateCmd(BoardContext& context, bool flag);

protected:
    Vector3 GoalIconPos(BoardContext& context) const;
    // Sprite names of the flying piece: a plain piece shows its goal icon (any other piece
    // nothing), a replaced piece its colour's plain piece.
    std::string CollectChessSprite(const ItemData& piece) const;
    std::string ReplaceColorChessSprite() const;
};

} // namespace Orvik::Match
