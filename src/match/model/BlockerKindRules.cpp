// The rows of config/BlockerKinds.h with their entries. Each kind's entry is defined with its
// look in its own file under match/kinds/; a row without one does not link.
#include "match/model/BlockerKindRules.h"

namespace Orvik::Match
{

using Constant::ItemType;
using Constant::LevelTargetType;

namespace BlockerKinds
{
#define ORVIK_BLOCKER_RULES_GOAL_GOAL(Goal, number, icon) LevelTargetType::Goal
#define ORVIK_BLOCKER_RULES_GOAL_NO_GOAL LevelTargetType::None
#define ORVIK_BLOCKER_RULES_ROW(Tile, tile, Item, item, goal, build)                                                   \
    Row{Constant::BoardTileType::Tile, ItemType::Item, ORVIK_BLOCKER_RULES_GOAL_##goal, #Item, &Item},

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {ORVIK_BLOCKER_KINDS(ORVIK_BLOCKER_RULES_ROW)};
    return rows;
}

#undef ORVIK_BLOCKER_RULES_ROW
#undef ORVIK_BLOCKER_RULES_GOAL_NO_GOAL
#undef ORVIK_BLOCKER_RULES_GOAL_GOAL

const Row* OfPiece(ItemType piece)
{
    for (const Row& row : Rows())
        if (row.piece == piece) return &row;
    return nullptr;
}

const Row* OfGoal(LevelTargetType goal)
{
    if (goal == LevelTargetType::None) return nullptr;
    for (const Row& row : Rows())
        if (row.goal == goal) return &row;
    return nullptr;
}
} // namespace BlockerKinds

} // namespace Orvik::Match
