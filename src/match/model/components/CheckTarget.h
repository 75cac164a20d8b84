#pragma once
// Two fixed conversions from a goal type to the colour or special kind it counts.

#include "config/Constant.h"

namespace Orvik::Match::CheckTarget
{

// BaseRed..BaseBrown give Red..Brown; every other goal (None included) gives Blue.
inline Constant::BoardColorType GetColor(Constant::LevelTargetType targetType)
{
    const int v = static_cast<int>(targetType);
    if (v >= 0 && v <= 5) return static_cast<Constant::BoardColorType>(v + 1);
    return Constant::BoardColorType::Blue;
}

// ExploderPlane..ExploderMagnet give Plane..Magnet; every other goal gives Row.
inline Constant::ExploderType GetExploderType(Constant::LevelTargetType targetType)
{
    const int v = static_cast<int>(targetType);
    if (v >= 6 && v <= 10) return static_cast<Constant::ExploderType>(v - 5);
    return Constant::ExploderType::Row;
}

} // namespace Orvik::Match::CheckTarget
