/*
 * Holds compile-time tables of asset path strings, so that a caller picks a sprite by index or by
 * constant name and no path is put together at run time. The paths hang under two folder prefixes,
 * pasted on by macros that exist only inside the struct. The position in a table is the contract:
 * callers index it, so reordering or inserting an entry changes the picture without a compile
 * error.
 */
#pragma once
// Sprite paths that several screens share. Arrays "by difficulty" take the level's
// difficulty 0, 1 or 2.

#include <array>

namespace Orvik
{
// Needs no object: the members are static constexpr and, from C++17, implicitly inline, so many
// sources can include the header without duplicate definitions.
struct StaticData
{
// The prefixes are macros because adjacent string literals join only as literals; a constexpr
// pointer could not be pasted in front of a file name. The #undef lines at the end of the struct
// keep them out of the including files.
#define ORVIK_UI "Assets/GameMain/UI/UguiSprite/"
#define ORVIK_SP "Assets/GameMain/Sprites/"
    // The file numbers do not follow the index: 0 gives SysFrame3, 1 gives SysFrame1 and 2 gives
    // SysFrame2, so a path cannot be computed from the difficulty. operator[] of std::array need
    // not check its index, so a value outside 0 to 2 must be stopped by the caller.
    static constexpr std::array<const char*, 3> difficultyTopBg = {ORVIK_UI "CommonFrames/SysFrame3.png",
                                                                   ORVIK_UI "CommonFrames/SysFrame1.png",
                                                                   ORVIK_UI "CommonFrames/SysFrame2.png"};
    // Same turn of the numbers as in difficultyTopBg: 6, 4, 5 for difficulty 0, 1, 2.
    static constexpr std::array<const char*, 3> difficultyBg = {ORVIK_UI "CommonFrames/SysFrame6.png",
                                                                ORVIK_UI "CommonFrames/SysFrame4.png",
                                                                ORVIK_UI "CommonFrames/SysFrame5.png"};
    // Again the highest number comes first: 17, 15, 16.
    static constexpr std::array<const char*, 3> difficultyCommonBg = {ORVIK_UI "CommonFrames/SysFrame17.png",
                                                                      ORVIK_UI "CommonFrames/SysFrame15.png",
                                                                      ORVIK_UI "CommonFrames/SysFrame16.png"};
    // In the six GameDiff tables the digit after "GameViewLevel" is the index plus 1, but the
    // number after the underscore differs by table and by level. Here it runs 6, 8, 1, so
    // difficulty 1 gives GameViewLevel2_8. No file appears twice across the six tables.
    static constexpr std::array<const char*, 3> GameDiffTopBg = {ORVIK_UI "GamePlay/GameViewLevel1_6.png",
                                                                 ORVIK_UI "GamePlay/GameViewLevel2_8.png",
                                                                 ORVIK_UI "GamePlay/GameViewLevel3_1.png"};
    static constexpr std::array<const char*, 3> GameDiffBottomBg = {ORVIK_UI "GamePlay/GameViewLevel1_4.png",
                                                                    ORVIK_UI "GamePlay/GameViewLevel2_6.png",
                                                                    ORVIK_UI "GamePlay/GameViewLevel3_5.png"};
    static constexpr std::array<const char*, 3> GameDiffTopMoves = {ORVIK_UI "GamePlay/GameViewLevel1_1.png",
                                                                    ORVIK_UI "GamePlay/GameViewLevel2_3.png",
                                                                    ORVIK_UI "GamePlay/GameViewLevel3_3.png"};
    static constexpr std::array<const char*, 3> GameDiffTopTarget = {ORVIK_UI "GamePlay/GameViewLevel1_8.png",
                                                                     ORVIK_UI "GamePlay/GameViewLevel2_2.png",
                                                                     ORVIK_UI "GamePlay/GameViewLevel3_2.png"};
    static constexpr std::array<const char*, 3> GameDiffIcon1 = {ORVIK_UI "GamePlay/GameViewLevel1_5.png",
                                                                 ORVIK_UI "GamePlay/GameViewLevel2_7.png",
                                                                 ORVIK_UI "GamePlay/GameViewLevel3_6.png"};
    // The suffixes run 3, 5, 4, so difficulty 2 gives GameViewLevel3_4.
    static constexpr std::array<const char*, 3> GameDiffIcon2 = {ORVIK_UI "GamePlay/GameViewLevel1_3.png",
                                                                 ORVIK_UI "GamePlay/GameViewLevel2_5.png",
                                                                 ORVIK_UI "GamePlay/GameViewLevel3_4.png"};
    // Goal marks: [0] for a goal whose remaining count is 0, [1] otherwise.
    static constexpr std::array<const char*, 2> chechState = {ORVIK_UI "CommonIcons/SysIcon19.png",
                                                              ORVIK_UI "CommonIcons/SysIcon21.png"};
    // The file numbers 10, 9, 27 form no sequence, so the table is the only link from index to
    // frame.
    static constexpr std::array<const char*, 3> boosterBg = {ORVIK_UI "CommonFrames/SysFrame10.png",
                                                             ORVIK_UI "CommonFrames/SysFrame9.png",
                                                             ORVIK_UI "CommonFrames/SysFrame27.png"};
    static constexpr const char* LockIcon = ORVIK_UI "CommonIcons/LevelLock.png";
    static constexpr const char* ErrorIcon = ORVIK_UI "CommonIcons/error.png";
    static constexpr const char* FaceBookErrorIcon = ORVIK_UI "Setting/facebookFailed.png";
    static constexpr const char* FaceBookSuccessIcon = ORVIK_UI "Setting/facebookSuccess.png";
    static constexpr const char* NoNetwork = ORVIK_UI "Setting/noNetwork.png";
    // Two entries, unlike the tables by difficulty: index 2 is already out of range. The files lie
    // under the Sprites folder, not the UI one.
    static constexpr std::array<const char*, 2> heartState = {ORVIK_SP "Item/icon4.png", ORVIK_SP "Item/icon5.png"};
    // Order: Hammer 0, Dart 1, Boxing_Glove 2, Refresh 3. A new entry belongs at the end, or the
    // later indexes shift.
    static constexpr std::array<const char*, 4> GameViewArt = {
        ORVIK_UI "GamePlay/Hammer.png", ORVIK_UI "GamePlay/Dart.png", ORVIK_UI "GamePlay/Boxing_Glove.png",
        ORVIK_UI "GamePlay/Refresh.png"};
    static constexpr std::array<const char*, 3> OutOfMoveBg = {ORVIK_UI "Level/OutOfMovesRibbon0.png",
                                                               ORVIK_UI "Level/OutOfMovesRibbon1.png",
                                                               ORVIK_UI "Level/OutOfMovesRibbon2.png"};
    // Indexed by position, not by icon number: [0] is icon1, [1] is icon5, [5] is icon9 and [12]
    // is icon23. The numbers 2 to 4 and 16 to 22 have no entry.
    static constexpr std::array<const char*, 13> OutLineItems = {
        ORVIK_SP "EndlessTreasureItem/icon1.png",  ORVIK_SP "EndlessTreasureItem/icon5.png",
        ORVIK_SP "EndlessTreasureItem/icon6.png",  ORVIK_SP "EndlessTreasureItem/icon7.png",
        ORVIK_SP "EndlessTreasureItem/icon8.png",  ORVIK_SP "EndlessTreasureItem/icon9.png",
        ORVIK_SP "EndlessTreasureItem/icon10.png", ORVIK_SP "EndlessTreasureItem/icon11.png",
        ORVIK_SP "EndlessTreasureItem/icon12.png", ORVIK_SP "EndlessTreasureItem/icon13.png",
        ORVIK_SP "EndlessTreasureItem/icon14.png", ORVIK_SP "EndlessTreasureItem/icon15.png",
        ORVIK_SP "EndlessTreasureItem/icon23.png"};
    // Pairs of closed and open picture: box kind k has its closed sprite at 2k and its open one at
    // 2k + 1. Purple is kind 2, so [4] is purpleBox and [5] is purpleBoxOpen.
    static constexpr std::array<const char*, 8> CommonBoxSprites = {
        ORVIK_SP "Item/goldBox.png",       ORVIK_SP "Item/goldBoxOpen.png", ORVIK_SP "Item/sliverBox.png",
        ORVIK_SP "Item/sliverBoxOpen.png", ORVIK_SP "Item/purpleBox.png",   ORVIK_SP "Item/purpleBoxOpen.png",
        ORVIK_SP "Item/woodBox.png",       ORVIK_SP "Item/woodBoxOpen.png"};
    // The file number is the index plus 1: [0] is coin1 and [3] is coin4.
    static constexpr std::array<const char*, 4> Coin = {ORVIK_SP "Item/coin1.png", ORVIK_SP "Item/coin2.png",
                                                        ORVIK_SP "Item/coin3.png", ORVIK_SP "Item/coin4.png"};
#undef ORVIK_UI
#undef ORVIK_SP
};
} // namespace Orvik
