#pragma once
// Every blocker kind once, with its three numbers: its tile in level files (BoardTileType),
// its piece on the board (ItemType) and its goal in a level's targets (LevelTargetType, with
// the goal's icon), or NO_GOAL for a kind no level counts. The numbers are file and wire
// formats: never renumber a row. Constant.h expands the rows into the three enumerations, the
// goal-to-piece and goal-to-icon maps and the tile-to-piece lookup the board's tile factory
// builds with. A new kind: docs/adding-a-blocker.md.
//
//   X(tile name, tile number, piece name, piece number, GOAL(goal name, goal number, icon) | NO_GOAL,
//     build)
// build: how the board's tile factory makes the piece from the tile's level (BlockerBuild):
// Level (a blocker of that level), LevelAtTile (the same, keeping its tile), Falling (a
// levelled piece that falls) or Own (its own case in TileDataFactory.cpp).
// Rows with a goal come in goal order (the goal map is walked in it).
#define ORVIK_BLOCKER_KINDS(X)                                                                                         \
    X(Box, 11, Box, 3, GOAL(BlockerBox, 11, "TargetItem/Blocker_box_1"), Level)                                        \
    X(BoomBox, 18, BoomBox, 4, GOAL(BlockerBoomBox, 12, "TargetItem/Blocker_boombox_1"), Level)                        \
    X(SurfBoard, 19, SurfBoard, 5, GOAL(SurfBoard, 13, "TargetItem/SurfBoardTarget"), Own)                             \
    X(Effigy, 23, Effigy, 7, GOAL(Effigy, 14, "TargetItem/effigy_1"), Level)                                           \
    X(Coconut, 25, Coconut, 8, GOAL(Coconut, 17, "TargetItem/coconut_02"), Falling)                                    \
    X(Conch, 26, Conch, 9, GOAL(Conch, 18, "TargetItem/Conch"), Falling)                                               \
    X(MailBox, 27, MailBox, 10, GOAL(MailBox, 19, "TargetItem/coke"), Own)                                             \
    X(Jam, 28, Jam, 11, GOAL(Jam, 20, "TargetItem/icon_jam"), Own)                                                     \
    X(Plate, 32, Plate, 13, GOAL(Plate, 21, "TargetItem/icon_plate"), Own)                                             \
    X(FishPole, 34, FishPole, 14, GOAL(FishPole, 22, "TargetItem/fish"), Own)                                          \
    X(ColorBox, 36, ColorBox, 16, GOAL(ColorBox, 23, "TargetItem/ColorBox"), Own)                                      \
    X(JewelCase, 37, JewelCase, 17, GOAL(JewelCase, 24, "TargetItem/icon_pearl"), Falling)                             \
    X(Oven, 38, Oven, 18, GOAL(Oven, 25, "TargetItem/chicken"), Own)                                                   \
    X(WishBottle, 43, WishBottle, 20, GOAL(WishBottle, 26, "TargetItem/wishBottle"), LevelAtTile)                      \
    X(DoubleConch, 44, DoubleConch, 21, GOAL(DoubleConch, 27, "TargetItem/Conch"), Own)                                \
    X(SandTown, 45, SandTown, 22, GOAL(SandTown, 28, "TargetItem/sandTown_Target"), Own)                               \
    X(Pony, 12, Pony, 24, GOAL(Pony, 29, "TargetItem/icon_pony"), Falling)                                             \
    X(Flower, 13, Flower, 28, GOAL(Flower, 30, "TargetItem/flower"), Falling)                                          \
    X(Donut, 54, Donut, 29, GOAL(Donut, 32, "TargetItem/donut"), Own)                                                  \
    X(Crab, 55, Crab, 30, GOAL(Crab, 33, "TargetItem/icon_crab"), Own)                                                 \
    X(CandleHolder, 56, CandleHolder, 31, GOAL(CandleHolder, 34, "TargetItem/CandleHolderTarget"), Own)                \
    X(Ore, 58, Ore, 33, GOAL(Ore, 35, "TargetItem/ore_target"), Falling)                                               \
    X(PlateMaker, 59, PlateMaker, 34, GOAL(PlateMaker, 36, "TargetItem/icon_platemaker"), Own)                         \
    X(Camera, 64, Camera, 36, GOAL(Camera, 37, "TargetItem/photo"), Own)                                               \
    X(ButterflyBalloon, 65, ButterflyBalloon, 37, GOAL(ButterflyBalloon, 38, "TargetItem/icon_butterfly"),             \
      LevelAtTile)                                                                                                     \
    X(ButterflyLightBox, 68, ButterflyLightBox, 38, GOAL(ButterflyLightBox, 40, "TargetItem/butterflybox"), Own)       \
    X(BabyElephant, 70, BabyElephant, 40, GOAL(BabyElephant, 41, "TargetItem/ElephantTarget"), Falling)                \
    X(FishPoleOther, 35, FishPoleOther, 15, NO_GOAL, Own)                                                              \
    X(BlackBag, 51, BlackBag, 25, NO_GOAL, Level)                                                                      \
    X(Shovel, 52, Shovel, 26, NO_GOAL, Own)                                                                            \
    X(OtherShovel, 53, OtherShovel, 27, NO_GOAL, Own)                                                                  \
    X(OtherCandleHolder, 57, OtherCandleHolder, 32, NO_GOAL, Own)                                                      \
    X(OtherButterflyLightBox, 69, OtherButterflyLightBox, 39, NO_GOAL, Own)                                            \
    X(LuckyEgg, 71, LuckyEgg, 41, NO_GOAL, Own)                                                                        \
    X(Chain, 72, Chain, 42, NO_GOAL, Own)

// The other three cells of a 2x2 blocker: one piece kind, one tile per corner (right-top,
// left-bottom, right-bottom). The factory builds each as that piece at level 1.
//   X(piece name, piece number, RT tile, number, LB tile, number, RB tile, number)
#define ORVIK_BIG_BLOCKER_PARTS(X)                                                                                     \
    X(OtherSurfBoard, 6, RTSurfBoard, 20, LBSurfBoard, 21, RBSurfBoard, 22)                                            \
    X(OtherJam, 12, RTJam, 29, LBJam, 30, RBJam, 31)                                                                   \
    X(OtherOven, 19, RTOven, 39, LBOven, 40, RBOven, 41)                                                               \
    X(OtherSandTown, 23, RTSandTown, 46, LBSandTown, 47, RBSandTown, 48)                                               \
    X(OtherPlateMaker, 35, RTPlateMaker, 60, LBPlateMaker, 61, RBPlateMaker, 62)

// Expansion helpers: ORVIK_BLOCKER_GOAL_##goal picks the goal column apart.
#define ORVIK_BLOCKER_TILE_ENTRY(Tile, tile, Item, item, goal, build) Tile = tile,
#define ORVIK_BLOCKER_ITEM_ENTRY(Tile, tile, Item, item, goal, build) Item = item,
#define ORVIK_BLOCKER_GOAL_ENTRY(Tile, tile, Item, item, goal, build) ORVIK_BLOCKER_GOAL_ENUM_##goal
#define ORVIK_BLOCKER_GOAL_ENUM_GOAL(Goal, number, icon) Goal = number,
#define ORVIK_BLOCKER_GOAL_ENUM_NO_GOAL
#define ORVIK_BLOCKER_PART_ITEM_ENTRY(Item, item, RT, rt, LB, lb, RB, rb) Item = item,
#define ORVIK_BLOCKER_PART_TILE_ENTRY(Item, item, RT, rt, LB, lb, RB, rb) RT = rt, LB = lb, RB = rb,
// {goal, icon} and {goal, piece} entries of the goal maps; nothing for a row without a goal
#define ORVIK_BLOCKER_GOAL_ICON(Tile, tile, Item, item, goal, build) ORVIK_BLOCKER_GOAL_ICON_##goal
#define ORVIK_BLOCKER_GOAL_ICON_GOAL(Goal, number, icon) {LevelTargetType::Goal, icon},
#define ORVIK_BLOCKER_GOAL_ICON_NO_GOAL
#define ORVIK_BLOCKER_GOAL_PIECE(Tile, tile, Item, item, goal, build) ORVIK_BLOCKER_GOAL_PIECE_##goal(Item)
#define ORVIK_BLOCKER_GOAL_PIECE_GOAL(Goal, number, icon)                                                              \
    {                                                                                                                  \
        LevelTargetType::Goal, ORVIK_BLOCKER_PIECE_OF
#define ORVIK_BLOCKER_PIECE_OF(Item)                                                                                   \
    ItemType::Item                                                                                                     \
    }                                                                                                                  \
    ,
#define ORVIK_BLOCKER_GOAL_PIECE_NO_GOAL(Item)
// the piece a blocker's tile builds
#define ORVIK_BLOCKER_PIECE_CASE(Tile, tile, Item, item, goal, build)                                                  \
    case BoardTileType::Tile:                                                                                          \
        return ItemType::Item;
#define ORVIK_BLOCKER_PART_PIECE_CASE(Item, item, RT, rt, LB, lb, RB, rb)                                              \
    case BoardTileType::RT:                                                                                            \
    case BoardTileType::LB:                                                                                            \
    case BoardTileType::RB:                                                                                            \
        return ItemType::Item;
#define ORVIK_BLOCKER_BUILD_CASE(Tile, tile, Item, item, goal, build)                                                  \
    case BoardTileType::Tile:                                                                                          \
        return BlockerBuild::build;
