#pragma once
// Shared by the plane map and the plane choice (both parts of BoardContext).

#include "match/model/BoardContext.h"

namespace Orvik::Match::PlaneMarks
{
// The goal a marked piece stands for.
inline Constant::LevelTargetType MarkedPieceGoal(const ItemData& item)
{
    using Constant::LevelTargetType;
    if (item.HasComponent<Color>() || item.HasComponent<Exploder>())
        return BoardContext::LevelTargetTypeByItemType(item);
    if (item.ItemType() == Constant::ItemType::BlackBag) return LevelTargetType::BaseBrown;
    return Constant::GetTargetTypeByItemType(item.ItemType(), Constant::BoardColorType::Random,
                                             Constant::ExploderType::None);
}
} // namespace Orvik::Match::PlaneMarks
