#pragma once
// What one hit does to the blockers and floor layers of one cell: a match beside the
// cell, an explosion on it, a magnet taking a piece beside it, the shovel clearing it,
// and the prop target test. A hit changes the model at once (levels, the Destroy mark,
// a few goals) and queues the blocker kind's hit command, which plays it out.
// Stateless; works on the one board passed in. `command` is the explosion causing the
// hit, or null for a match.

#include "config/Constant.h"
#include "match/model/BlockerKindRules.h"
#include "match/model/BoardCommand.h"

#include <vector>

namespace Orvik::Match
{

class BoardContext;
class BoardData;
class ItemData;

// One matched piece beside a cell: its match group and its colour.
struct GroupColor
{
    int group = 0;
    Constant::BoardColorType color = Constant::BoardColorType::Random;
};
using GroupInfo = std::vector<GroupColor>;

namespace MatchCoverLogic
{

// ---- entry points ----
void MatchBlockerAt(BoardContext& context, int aroundIndex, const GroupInfo& groupInfo);
bool MatchBottomBlockAt(BoardContext& context, int itemIndex, int matchCount);
void ExplodeBlockerAt(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd, int jamExplodeCount,
                      int duration);
bool HandleExplodingPriorityTopBlock(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd,
                                     int duration);
bool HandleExplodingPriorityBase(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd,
                                 int jamExplodeCount, int duration);
bool HandleExplodingPriorityBottomBlock(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd,
                                        int jamExplodeCount);
void ExploderAroundBlockerAt(BoardContext& context, int aroundIndex, Constant::BoardColorType color,
                             const CommandPtr& explodeCmd);
void ShovelDestroyBlockerAt(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd, int jamExplodeCount);
void ClearBlockerChain(BoardContext& context, int ItemIndex, bool shovelDestroy);
bool MatchAndExplodeChainAt(BoardData& boardData, BoardContext& context, int ItemIndex, int matchCount,
                            bool shovelDestroy, const CommandPtr& explodeCmd);
bool CanDestroyByHammer(BoardContext& context, int row, int col);
bool isCanMagnet(BoardContext& context, const CommandPtr& commandBase, int index);

// ---- the kinds whose entry names a shared way of taking hits (BlockerKindRules::hit) whose
// level sits in `part`: one level off; false at once for any other piece ----
bool HitSharedAt(ItemData& item, BoardContext& context, const CommandPtr& cmd, int duration, LevelPart part);

// ---- single-cell kinds; each answers false at once for a piece of another kind ----
bool ExplodeEffigyAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                     int duration);
bool MatchAndExplodeConchAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                            int duration);
bool MatchAndExplodeLuckyEggAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                               int duration);
bool MatchAndExplodeJewelCaseAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                                int duration);
bool MatchAndExplodeDoubleConchAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                                  const CommandPtr& cmd, int duration);
bool ExplodePonyAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                   int duration);
bool MatchAndExplodeFlowerAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                             int duration);
bool MatchAndExplodeOreAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                          int duration);
bool MatchAndExplodeDonutAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                            int duration);
bool MatchAndExplodeCrabAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                           int duration);
bool MatchAndExplodeButterflyBalloonAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                                       const CommandPtr& cmd, int duration);
bool MatchAndExplodeBabyElephantAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                                   const CommandPtr& cmd, int duration);
bool MatchAndExplodeCameraAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                             int duration);
bool MatchAndExplodeMailBoxAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd);
bool MatchAndExplodeWishBottleAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                                 const CommandPtr& cmd);
bool MatchAndExplodeBlackBagAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                               bool isLegal);
void MatchAndExplodeLouverAt(BoardData& board, BoardContext& context, int aroundIndex, int matchCount,
                             const CommandPtr& commandBase);
void ExplodeMetalLouverAt(BoardData& board, BoardContext& context, int aroundIndex, int matchCount,
                          const CommandPtr& commandBase);
void MatchColorAt(ItemData& item, BoardContext& context, int cell, const GroupInfo& groupInfo, int matchCount);
bool ExplodeColorBoxAt(ItemData& item, BoardContext& context, int itemIndex, int matchCount, int duration);
void MagnetColorBoxAt(ItemData& item, BoardContext& context, int aroundIndex, int matchCount,
                      Constant::BoardColorType color, const CommandPtr& explodeCmd);

// ---- group kinds (2x2, 3x3 and line blockers) ----
bool MatchAndExplodeSurfBoardAt(ItemData& item, BoardContext& context, int aroundIndex, int matchCount,
                                const CommandPtr& explodeCmd, int duration);
bool MatchAndExplodeSandTownAt(ItemData& item, BoardContext& context, int aroundIndex, int matchCount,
                               const CommandPtr& explodeCmd, bool isLegal, int duration);
bool MatchAndExplodeCandleHolderAt(ItemData& item, BoardContext& context, int aroundIndex,
                                   Constant::BoardColorType color, int matchCount, const CommandPtr& explodeCmd,
                                   bool isLegal, int duration, bool isLegalColor);
void MatchCandleHolderAt(BoardContext& context, int aroundIndex, const GroupInfo& groupInfo);
bool MatchAndExplodePlateMakerAt(ItemData& item, BoardContext& context, int aroundIndex, int matchCount,
                                 const CommandPtr& commandBase, int duration, bool isLegal, const GroupInfo* groupInfo);
bool MatchAndExplodeLightBoxAt(ItemData& item, BoardContext& context, int aroundIndex, Constant::BoardColorType color,
                               int matchCount, const CommandPtr& commandBase, int duration, bool isLegal,
                               const GroupInfo* groupInfo);
bool ExplodeOvenAt(ItemData& item, BoardContext& context, int aroundIndex, int matchCount,
                   const CommandPtr& commandBase, int duration);
bool ExplodeJamAt(ItemData& item, BoardContext& context, const CommandPtr& commandBase, int matchCount, int duration);
void MatchJamAt(ItemData& item, BoardContext& context, const GroupInfo& groupInfo);
void MagnetJam(ItemData& item, BoardContext& context, Constant::BoardColorType color);
bool MatchAndExplodeFishPoleAt(ItemData& item, BoardContext& context, int aroundIndex, int matchCount,
                               const CommandPtr& explodeCmd, bool isLegal);

} // namespace MatchCoverLogic
} // namespace Orvik::Match
