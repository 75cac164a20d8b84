#pragma once
// What the board knows of each blocker kind, in one place per kind: the command its last hit
// queues, for a kind a level counts how the near-miss report finds its units and how many
// hits each has left, the weight a plane gives it and the assets a level with it loads. One entry
// per row of config/BlockerKinds.h, named by the row's piece and defined with the kind's look in
// its own file, match/kinds/<piece>.cpp; a row without its entry does not link.

#include "config/Constant.h"
#include "match/model/AssetNames.h"
#include "match/model/BoardCommand.h"
#include "match/model/rules/TargetItemPriority.h"

#include <climits>
#include <vector>

namespace Orvik::Match
{

class BoardContext;
class ItemData;

// Where a kind keeps its level: a levelled blocker in its Blocker, a levelled piece in its Level.
enum class LevelPart : uint8_t
{
    None,
    Blocker,
    Level,
};

// A weight a plane gives the kind while its level is in from..to.
struct AimWeight
{
    static constexpr int Bottom = INT_MIN;
    static constexpr int Top = INT_MAX;
    int from = Bottom;
    int to = Top;
    TargetItemPriority::PlaneTargetPriority rule;
};

// How a kind takes a hit. A shared way is played by MatchCoverLogic from the entry: the piece
// loses one level of its levelPart per match beside it, explosion on it or magnet beside it
// (a shovel takes every level), and each hit queues its destroy command; a levelled piece's
// hit names its goal.
enum class HitWay : uint8_t
{
    Unsaid,            // the walking test refuses it
    Own,               // a handler of its own in MatchCoverLogic
    LosesALevel,       // the command plays after the hit
    LosesALevelAtOnce, // the command plays as part of the explosion
};

struct BlockerKindRules
{
    // Adds the cell to units when it is one unit of the kind's goal (a group counts once);
    // remaining is the goal's count left.
    using NearMissUnits = void (*)(BoardContext& context, Constant::ItemType piece, int cell, std::vector<int>& units,
                                   int remaining);
    // The hits the unit at the cell has left; 0 when it is not near.
    using NearMissLevel = int (*)(BoardContext& context, int cell);
    // Whether the piece is one of the kind's goal that a plane may be sent at.
    using PlaneTarget = bool (*)(BoardContext& context, const ItemData& item, Constant::ItemType piece,
                                 Constant::LevelTargetType goal);
    // Whether the piece is one of the kind's other cells, which a plane sent at the kind takes.
    using OtherCell = bool (*)(const ItemData& item);

    CommandKind destroy = CommandKind::Unknown; // the command that takes the piece off the board
    HitWay hit = HitWay::Unsaid;
    bool destroyMayBeReplaced = false;     // a replace may take the cell while that command runs
    NearMissUnits nearMissUnits = nullptr; // null exactly for a kind no level counts
    NearMissLevel nearMissLevel = nullptr;
    int nearMissOneHitLevel = 1;       // the level a unit shows when one hit takes it
    bool nearAtAnyCount = false;       // its goal is near however many are left
    PlaneTarget planeTarget = nullptr; // null exactly for a kind no level counts
    OtherCell otherCell = nullptr;     // null for a kind of one cell
    bool countedByFlight = false;      // its goal counts down when its flight lands, not when it is hit
    // the weights a plane gives it by the level in levelPart (a piece without that part weighs
    // nothing here); A1 among them overrides every other weight of the cell
    LevelPart levelPart = LevelPart::None;
    std::vector<AimWeight> aim = {};
    // what a level with it loads; empty for a kind drawn with another kind's art
    MatchDependRow assets = {};
};

namespace BlockerKinds
{
#define ORVIK_BLOCKER_RULES_DECLARE(Tile, tile, Item, item, goal, build) extern const BlockerKindRules Item;
ORVIK_BLOCKER_KINDS(ORVIK_BLOCKER_RULES_DECLARE)
#undef ORVIK_BLOCKER_RULES_DECLARE

struct Row
{
    Constant::BoardTileType tile;
    Constant::ItemType piece;
    Constant::LevelTargetType goal; // None for a kind no level counts
    const char* name;
    const BlockerKindRules* rules;
};

// Every row of config/BlockerKinds.h, in its order.
const std::vector<Row>& Rows();
// The kind whose piece or goal that is; null for any other.
const Row* OfPiece(Constant::ItemType piece);
const Row* OfGoal(Constant::LevelTargetType goal);
} // namespace BlockerKinds

} // namespace Orvik::Match
