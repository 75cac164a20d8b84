#include "LevelNames.h"

// Names of the enumerations the level sources use, as the shared vocabulary spells them.
namespace LevelNames
{
const std::vector<std::pair<std::string, int32_t>>& BoardTileType()
{
    static const std::vector<std::pair<std::string, int32_t>> names = {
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
        {"Box", 11},
        {"Pony", 12},
        {"Flower", 13},
        {"Cage", 14},
        {"Feather", 15},
        {"PropMouth", 16},
        {"ProducerCustom", 17},
        {"BoomBox", 18},
        {"SurfBoard", 19},
        {"RTSurfBoard", 20},
        {"LBSurfBoard", 21},
        {"RBSurfBoard", 22},
        {"Effigy", 23},
        {"Louver", 24},
        {"Coconut", 25},
        {"Conch", 26},
        {"MailBox", 27},
        {"Jam", 28},
        {"RTJam", 29},
        {"LBJam", 30},
        {"RBJam", 31},
        {"Plate", 32},
        {"Water", 33},
        {"FishPole", 34},
        {"FishPoleOther", 35},
        {"ColorBox", 36},
        {"JewelCase", 37},
        {"Oven", 38},
        {"RTOven", 39},
        {"LBOven", 40},
        {"RBOven", 41},
        {"ConchMouth", 42},
        {"WishBottle", 43},
        {"DoubleConch", 44},
        {"SandTown", 45},
        {"RTSandTown", 46},
        {"LBSandTown", 47},
        {"RBSandTown", 48},
        {"Curtain", 49},
        {"OtherCurtain", 50},
        {"BlackBag", 51},
        {"Shovel", 52},
        {"OtherShovel", 53},
        {"Donut", 54},
        {"Crab", 55},
        {"CandleHolder", 56},
        {"OtherCandleHolder", 57},
        {"Ore", 58},
        {"PlateMaker", 59},
        {"RTPlateMaker", 60},
        {"LBPlateMaker", 61},
        {"RBPlateMaker", 62},
        {"PlateMouth", 63},
        {"Camera", 64},
        {"ButterflyBalloon", 65},
        {"ButterflyBalloonLine", 66},
        {"MetalLouver", 67},
        {"ButterflyLightBox", 68},
        {"OtherButterflyLightBox", 69},
        {"BabyElephant", 70},
        {"LuckyEgg", 71},
        {"Chain", 72},
    };
    return names;
}

const std::vector<std::pair<std::string, int32_t>>& LevelTargetType()
{
    static const std::vector<std::pair<std::string, int32_t>> names = {
        {"None", -1},          {"BaseRed", 0},
        {"BaseYellow", 1},     {"BaseBlue", 2},
        {"BaseGreen", 3},      {"BasePurple", 4},
        {"BaseBrown", 5},      {"ExploderPlane", 6},
        {"ExploderRow", 7},    {"ExploderColumn", 8},
        {"ExploderSquare", 9}, {"ExploderMagnet", 10},
        {"BlockerBox", 11},    {"BlockerBoomBox", 12},
        {"SurfBoard", 13},     {"Effigy", 14},
        {"Sand", 15},          {"Louver", 16},
        {"Coconut", 17},       {"Conch", 18},
        {"MailBox", 19},       {"Jam", 20},
        {"Plate", 21},         {"FishPole", 22},
        {"ColorBox", 23},      {"JewelCase", 24},
        {"Oven", 25},          {"WishBottle", 26},
        {"DoubleConch", 27},   {"SandTown", 28},
        {"Pony", 29},          {"Flower", 30},
        {"Grass", 31},         {"Donut", 32},
        {"Crab", 33},          {"CandleHolder", 34},
        {"Ore", 35},           {"PlateMaker", 36},
        {"Camera", 37},        {"ButterflyBalloon", 38},
        {"MetalLouver", 39},   {"ButterflyLightBox", 40},
        {"BabyElephant", 41},
    };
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
