#include "LevelNames.h"

#include "config/BlockerKinds.h"

// Names of the enumerations the level sources use, as the shared vocabulary spells them; the
// blocker kinds come from their one table.
#define ORVIK_TILE_NAME(Tile, tile, Item, item, goal, build) n.emplace_back(#Tile, tile);
#define ORVIK_PART_TILE_NAMES(Item, item, RT, rt, LB, lb, RB, rb)                                                      \
    n.emplace_back(#RT, rt);                                                                                           \
    n.emplace_back(#LB, lb);                                                                                           \
    n.emplace_back(#RB, rb);
#define ORVIK_GOAL_NAME(Tile, tile, Item, item, goal, build) ORVIK_GOAL_NAME_##goal
#define ORVIK_GOAL_NAME_GOAL(Goal, number, icon) n.emplace_back(#Goal, number);
#define ORVIK_GOAL_NAME_NO_GOAL

namespace LevelNames
{
const std::vector<std::pair<std::string, int32_t>>& BoardTileType()
{
    static const std::vector<std::pair<std::string, int32_t>> names = []
    {
        std::vector<std::pair<std::string, int32_t>> n = {
            {"Empty", 0},
            {"Producer", 1},
            {"PortalEnter", 2},
            {"PortalExit", 3},
            {"Base", 4},
            {"ExploderPlane", 5},
            {"ExploderRow", 6},
            {"ExploderColumn", 7},
            {"ExploderSquare", 8},
            {"ExploderMagnet", 9},
            {"Sand", 10},
            {"Cage", 14},
            {"Feather", 15},
            {"PropMouth", 16},
            {"ProducerCustom", 17},
            {"Louver", 24},
            {"Water", 33},
            {"ConchMouth", 42},
            {"Curtain", 49},
            {"OtherCurtain", 50},
            {"PlateMouth", 63},
            {"ButterflyBalloonLine", 66},
            {"MetalLouver", 67},
        };
        // the blocker kinds
        ORVIK_BLOCKER_KINDS(ORVIK_TILE_NAME)
        ORVIK_BIG_BLOCKER_PARTS(ORVIK_PART_TILE_NAMES)
        return n;
    }();
    return names;
}

const std::vector<std::pair<std::string, int32_t>>& LevelTargetType()
{
    static const std::vector<std::pair<std::string, int32_t>> names = []
    {
        std::vector<std::pair<std::string, int32_t>> n = {
            {"None", -1},       {"BaseRed", 0},        {"BaseYellow", 1},     {"BaseBlue", 2},
            {"BaseGreen", 3},   {"BasePurple", 4},     {"BaseBrown", 5},      {"ExploderPlane", 6},
            {"ExploderRow", 7}, {"ExploderColumn", 8}, {"ExploderSquare", 9}, {"ExploderMagnet", 10},
            {"Sand", 15},       {"Louver", 16},        {"Grass", 31},         {"MetalLouver", 39},
        };
        // the blocker kinds
        ORVIK_BLOCKER_KINDS(ORVIK_GOAL_NAME)
        return n;
    }();
    return names;
}

const std::vector<std::pair<std::string, int32_t>>& ExploderType()
{
    static const std::vector<std::pair<std::string, int32_t>> names = {
        {"None", 0},          {"Plane", 1},         {"Row", 2},           {"Column", 3},        {"Square", 4},
        {"Magnet", 5},        {"PlaneByMagnet", 6}, {"RowPlane", 7},      {"ColPlane", 8},      {"SquarePlane", 9},
        {"PlanePlane", 10},   {"RowCol", 11},       {"RowColSquare", 12}, {"RowMagnet", 13},    {"ColMagnet", 14},
        {"SquareSquare", 15}, {"MagnetSquare", 16}, {"MagnetPlane", 17},  {"MagnetMagnet", 18},
    };
    return names;
}

const std::vector<std::pair<std::string, int32_t>>& ProducerItemType()
{
    static const std::vector<std::pair<std::string, int32_t>> names = {
        {"BaseRandom", 0},      {"BaseRed", 1},         {"BaseYellow", 2},    {"BaseBlue", 3},    {"BaseGreen", 4},
        {"BasePurple", 5},      {"BaseBrown", 6},       {"ExploderPlane", 7}, {"ExploderRow", 8}, {"ExploderColumn", 9},
        {"ExploderSquare", 10}, {"ExploderMagnet", 11}, {"Coconut", 12},      {"Conch", 13},      {"Plate", 14},
        {"JewelCase", 15},      {"DoubleConch", 16},    {"Pony", 17},         {"Flower", 18},     {"Ore", 19},
        {"Ore1", 20},           {"Coconut1", 21},       {"Pony1", 22},        {"Pony2", 23},      {"BabyElephant1", 24},
        {"BabyElephant2", 25},  {"LuckyEgg", 26},
    };
    return names;
}

const std::vector<std::pair<std::string, int32_t>>& BoardColorType()
{
    static const std::vector<std::pair<std::string, int32_t>> names = {
        {"Random", 0}, {"Red", 1}, {"Yellow", 2}, {"Blue", 3}, {"Green", 4}, {"Purple", 5}, {"Brown", 6},
    };
    return names;
}

const std::vector<std::pair<std::string, int32_t>>& FishPoleDir()
{
    static const std::vector<std::pair<std::string, int32_t>> names = {
        {"None", 0}, {"Top", 1}, {"Bottom", 2}, {"Left", 3}, {"Right", 4},
    };
    return names;
}

} // namespace LevelNames
