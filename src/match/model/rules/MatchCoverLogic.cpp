#include "match/model/rules/MatchCoverLogic.h"

#include "match/model/BoardContext.h"
#include "match/model/rules/RoundBlockerSystem.h"
#include "match/model/rules/RuleCommandBase.h"
#include "match/model/rules/RuleCommands.h"
#include "match/model/rules/SwapItemLogic.h"

namespace Orvik::Match::MatchCoverLogic
{
using Constant::BoardColorType;
using Constant::ItemType;
using Constant::LevelTargetType;

namespace
{

RuleCommandArgs HitArgs(int cell, int matchCount, int originLevel, int duration)
{
    RuleCommandArgs args;
    args.cell = cell;
    args.matchCount = matchCount;
    args.originLevel = originLevel;
    args.duration = duration;
    return args;
}

// The common single-cell hit: lower `level` by matchCount, mark the piece Destroy when it
// reaches 0 (a hit that leaves the blocker standing gets the command's default
// duration), queue the kind's command. The caller has tested kind, component and guard.
bool LowerAndQueue(ItemData& item, BoardContext& context, int& level, int matchCount, int& duration,
                   RuleCommandArgs& args, CommandKind kind, bool exploding = false)
{
    const int originLevel = level;
    if (originLevel <= 0) return false;
    level = DecreasedLevel(level, matchCount);
    if (level == 0)
        item.AddStatus(ItemStatusType::Destroy);
    else
        duration = -1;
    args.cell = item.Index();
    args.matchCount = matchCount;
    args.originLevel = originLevel;
    args.duration = duration;
    if (exploding)
        RuleCommands::QueueExploding(context, kind, args);
    else
        RuleCommands::QueueDestroy(context, kind, args);
    return true;
}

bool HitBlocker(ItemData& item, BoardContext& context, ItemType type, int matchCount, const CommandPtr& cmd,
                int duration, CommandKind kind, bool guard, bool exploding = false)
{
    if (item.ItemType() != type) return false;
    Blocker* blocker = item.GetComponent<Blocker>();
    if (blocker == nullptr) return false;
    if (guard && !isCanMagnet(context, cmd, item.Index())) return false;
    RuleCommandArgs args;
    return LowerAndQueue(item, context, blocker->Level, matchCount, duration, args, kind, exploding);
}

bool HitLevel(ItemData& item, BoardContext& context, ItemType type, int matchCount, const CommandPtr& cmd,
              int duration, CommandKind kind, LevelTargetType target = LevelTargetType::None)
{
    if (item.ItemType() != type) return false;
    Level* level = item.GetComponent<Level>();
    if (level == nullptr) return false;
    if (!isCanMagnet(context, cmd, item.Index())) return false;
    RuleCommandArgs args;
    args.targetType = target;
    return LowerAndQueue(item, context, level->ItemLevel, matchCount, duration, args, kind);
}

constexpr int MaxShovelHits = 100; // levels come from level data; a shovel never loops longer

int ShovelCount(int level) { return level < 0 ? 0 : (level > MaxShovelHits ? MaxShovelHits : level); }

// Colour box colours: purple never counts, brown counts as purple.
BoardColorType ColorBoxColor(BoardColorType color)
{
    if (color == BoardColorType::Purple) return BoardColorType::Random;
    if (color == BoardColorType::Brown) return BoardColorType::Purple;
    return color;
}

bool IsHitStatus(ItemStatusType s, bool withFalling)
{
    return s == ItemStatusType::None || s == ItemStatusType::ExplodingLock || s == ItemStatusType::TempStable ||
           s == ItemStatusType::WaitFalling || (withFalling && s == ItemStatusType::Falling);
}

} // namespace

bool isCanMagnet(BoardContext& context, const CommandPtr& commandBase, int index)
{
    if (!commandBase || !commandBase->IsKind(CommandKind::ExplodingMagnetCommand)) return true;
    return context.AddMagnetDic(commandBase, index);
}

// ---------------------------------------------------------------- single-cell kinds

bool MatchAndExplodeBoxAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                          int duration)
{
    return HitBlocker(item, context, ItemType::Box, matchCount, cmd, duration, CommandKind::DestroyBlockerBoxCommand,
                      true);
}

bool MatchAndExplodeBoomBoxAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                              const CommandPtr& cmd, int duration)
{
    return HitBlocker(item, context, ItemType::BoomBox, matchCount, cmd, duration, CommandKind::DestroyBoomBoxCommand,
                      true, true);
}

bool ExplodeEffigyAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                     int duration)
{
    return HitBlocker(item, context, ItemType::Effigy, matchCount, cmd, duration, CommandKind::DestroyEffigyCommand,
                      false);
}

bool MatchAndExplodeCoconutAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                              const CommandPtr& cmd, int duration)
{
    return HitLevel(item, context, ItemType::Coconut, matchCount, cmd, duration,
                    CommandKind::DestroyCanFallingBlockerCommand, LevelTargetType::Coconut);
}

bool MatchAndExplodeConchAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                            int duration)
{
    return HitLevel(item, context, ItemType::Conch, matchCount, cmd, duration,
                    CommandKind::DestroyCanFallingBlockerCommand, LevelTargetType::Conch);
}

bool MatchAndExplodeJewelCaseAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                                const CommandPtr& cmd, int duration)
{
    return HitLevel(item, context, ItemType::JewelCase, matchCount, cmd, duration,
                    CommandKind::DestroyJewelCaseCommand);
}

bool ExplodePonyAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                   int duration)
{
    return HitLevel(item, context, ItemType::Pony, matchCount, cmd, duration,
                    CommandKind::DestroyCanFallingBlockerCommand, LevelTargetType::Pony);
}

bool MatchAndExplodeFlowerAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                             const CommandPtr& cmd, int duration)
{
    return HitLevel(item, context, ItemType::Flower, matchCount, cmd, duration, CommandKind::DestroyFlowerCommand);
}

bool MatchAndExplodeLuckyEggAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                               const CommandPtr& cmd, int duration)
{
    if (item.ItemType() != ItemType::LuckyEgg) return false;
    Level* level = item.GetComponent<Level>();
    if (level == nullptr || !isCanMagnet(context, cmd, item.Index())) return false;
    RuleCommandArgs args;
    if (const LuckyEgg* egg = item.GetComponent<LuckyEgg>())
    {
        args.bombList = egg->BombList;
        args.weightList = egg->WeightList;
    }
    return LowerAndQueue(item, context, level->ItemLevel, matchCount, duration, args,
                         CommandKind::DestroyLuckyEggCommond);
}

bool MatchAndExplodeOreAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                          int duration)
{
    if (item.ItemType() != ItemType::Ore) return false;
    const Level* level = item.GetComponent<Level>();
    if (level == nullptr) return false;
    // An ore of level 2 is cracked only by an explosion.
    if (level->ItemLevel == 2 && !cmd) return false;
    return HitLevel(item, context, ItemType::Ore, matchCount, cmd, duration,
                    CommandKind::DestroyCanFallingBlockerCommand, LevelTargetType::Ore);
}

bool MatchAndExplodeDoubleConchAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                                  const CommandPtr& cmd, int duration)
{
    if (item.ItemType() != ItemType::DoubleConch) return false;
    DCreateBlocker* blocker = item.GetComponent<DCreateBlocker>();
    if (blocker == nullptr || blocker->Protect) return false;
    if (!isCanMagnet(context, cmd, item.Index())) return false;
    RuleCommandArgs args;
    args.targetType = LevelTargetType::DoubleConch;
    return LowerAndQueue(item, context, blocker->ItemLevel, matchCount, duration, args,
                         CommandKind::DestroyCanFallingBlockerCommand);
}

bool MatchAndExplodeDonutAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                            int duration)
{
    if (item.ItemType() != ItemType::Donut) return false;
    GroupBlocker* group = item.GetComponent<GroupBlocker>();
    if (group == nullptr || !isCanMagnet(context, cmd, item.Index())) return false;
    if (group->Level <= 0) return true;
    RuleCommandArgs args;
    return LowerAndQueue(item, context, group->Level, matchCount, duration, args, CommandKind::DestroyDonutCommand);
}

bool MatchAndExplodeCrabAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                           int duration)
{
    if (item.ItemType() != ItemType::Crab) return false;
    Blocker* blocker = item.GetComponent<Blocker>();
    if (blocker == nullptr || !isCanMagnet(context, cmd, item.Index())) return false;
    RoundBlockerSystem::AddChangeStateBlock(item.Index());
    RuleCommandArgs args;
    return LowerAndQueue(item, context, blocker->Level, matchCount, duration, args, CommandKind::DestroyCrabCommand);
}

bool MatchAndExplodeButterflyBalloonAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                                       const CommandPtr& cmd, int duration)
{
    if (item.ItemType() != ItemType::ButterflyBalloon) return false;
    Blocker* blocker = item.GetComponent<Blocker>();
    if (blocker == nullptr || !isCanMagnet(context, cmd, item.Index())) return false;
    if (blocker->Level < 0) return true;
    const int originLevel = blocker->Level;
    // A linked balloon already set to 0 by the balloon chain is finished by this path.
    if (originLevel > 0) blocker->DecreaseLevel(matchCount);
    if (blocker->Level == 0) item.AddStatus(ItemStatusType::Destroy);
    RuleCommands::QueueDestroy(context, CommandKind::DestroyButterflyCommand,
                               HitArgs(item.Index(), matchCount, originLevel, -1));
    return true;
}

bool MatchAndExplodeBabyElephantAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                                   const CommandPtr& cmd, int duration)
{
    if (item.ItemType() != ItemType::BabyElephant) return false;
    Level* level = item.GetComponent<Level>();
    if (level == nullptr || !isCanMagnet(context, cmd, item.Index())) return false;
    if (level->ItemLevel != 1) return true;
    RoundBlockerSystem::AddChangeStateBlock(item.Index());
    level->ItemLevel = DecreasedLevel(1, matchCount);
    if (level->ItemLevel == 0)
        item.AddStatus(ItemStatusType::Destroy);
    else
        duration = -1;
    RuleCommands::QueueDestroy(context, CommandKind::DestroyBabyElephantCommand,
                               HitArgs(item.Index(), matchCount, 1, duration));
    return true;
}

bool MatchAndExplodeWishBottleAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                                 const CommandPtr& cmd)
{
    int duration = -1;
    if (item.ItemType() != ItemType::WishBottle) return false;
    Blocker* blocker = item.GetComponent<Blocker>();
    if (blocker == nullptr || !isCanMagnet(context, cmd, item.Index())) return false;
    RuleCommandArgs args;
    return LowerAndQueue(item, context, blocker->Level, matchCount, duration, args,
                         CommandKind::DestroyWishBottleCommand);
}

bool MatchAndExplodeBlackBagAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                               const CommandPtr& cmd, bool isLegal)
{
    if (item.ItemType() != ItemType::BlackBag) return false;
    Blocker* blocker = item.GetComponent<Blocker>();
    if (blocker == nullptr || !isCanMagnet(context, cmd, item.Index())) return false;
    const int originLevel = blocker->Level;
    if (originLevel <= 0) return false;
    blocker->PlusLevel(matchCount, 3);
    RuleCommandArgs args;
    args.cell = item.Index();
    args.originLevel = originLevel;
    args.newLevel = blocker->Level;
    RuleCommands::QueueDestroy(context, CommandKind::DestroyBlockerBlackBagCommand, args);
    return true;
}

namespace
{
bool HitGoalCounter(ItemData& item, BoardContext& context, int matchCount, const CommandPtr& cmd, bool enable,
                    LevelTargetType goal, CommandKind kind)
{
    if (!isCanMagnet(context, cmd, item.Index())) return false;
    int count = 0;
    for (int i = 0; i < matchCount; ++i)
    {
        context.ReduceTargetCount(goal, 1);
        if (context.GetTargetsCount(goal) >= 0) ++count;
    }
    if (enable)
    {
        RuleCommandArgs args;
        args.cell = item.Index();
        args.matchCount = matchCount;
        args.count = count;
        RuleCommands::QueueDestroy(context, kind, args);
    }
    return true;
}
} // namespace

bool MatchAndExplodeMailBoxAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                              const CommandPtr& cmd)
{
    if (item.ItemType() != ItemType::MailBox) return false;
    const MailBox* box = item.GetComponent<MailBox>();
    if (box == nullptr) return false;
    return HitGoalCounter(item, context, matchCount, cmd, box->Enable, LevelTargetType::MailBox,
                          CommandKind::DestroyMailBoxCommand);
}

bool MatchAndExplodeCameraAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                             const CommandPtr& cmd, int duration)
{
    if (item.ItemType() != ItemType::Camera) return false;
    const BlockerCamera* camera = item.GetComponent<BlockerCamera>();
    if (camera == nullptr) return false;
    return HitGoalCounter(item, context, matchCount, cmd, camera->Enable, LevelTargetType::Camera,
                          CommandKind::DestroyCameraCommand);
}

void MatchColorAt(ItemData& item, BoardContext& context, int cell, const GroupInfo& groupInfo, int matchCount)
{
    if (item.ItemType() != ItemType::ColorBox) return;
    ColorBox* box = item.GetComponent<ColorBox>();
    if (box == nullptr) return;
    int count = 0;
    for (const GroupColor& pair : groupInfo)
    {
        const BoardColorType color = ColorBoxColor(pair.color);
        if (color == BoardColorType::Random || color != box->Value) continue;
        if (++count != matchCount) continue;
        if (box->Level >= 1)
        {
            const int originLevel = box->Level;
            box->DecreaseLevel(1);
            if (box->Level == 0) item.AddStatus(ItemStatusType::Destroy);
            RuleCommands::QueueDestroy(context, CommandKind::DestroyBlockerBoxCommand,
                                       HitArgs(item.Index(), 1, originLevel, -1));
        }
    }
}

bool ExplodeColorBoxAt(ItemData& item, BoardContext& context, int itemIndex, int matchCount, int duration)
{
    if (item.ItemType() != ItemType::ColorBox) return false;
    ColorBox* box = item.GetComponent<ColorBox>();
    if (box == nullptr) return false;
    RuleCommandArgs args;
    return LowerAndQueue(item, context, box->Level, matchCount, duration, args, CommandKind::DestroyBlockerBoxCommand);
}

void MagnetColorBoxAt(ItemData& item, BoardContext& context, int aroundIndex, int matchCount, BoardColorType color,
                      const CommandPtr& explodeCmd)
{
    if (item.ItemType() != ItemType::ColorBox) return;
    ColorBox* box = item.GetComponent<ColorBox>();
    if (box == nullptr || !isCanMagnet(context, explodeCmd, item.Index())) return;
    const BoardColorType mapped = ColorBoxColor(color);
    if (mapped == BoardColorType::Random || mapped != box->Value || box->Level < 1) return;
    const int originLevel = box->Level;
    box->DecreaseLevel(matchCount);
    if (box->Level == 0) item.AddStatus(ItemStatusType::Destroy);
    RuleCommands::QueueDestroy(context, CommandKind::DestroyBlockerBoxCommand,
                               HitArgs(item.Index(), matchCount, originLevel, -1));
}

// ---------------------------------------------------------------- floor layers

bool MatchBottomBlockAt(BoardContext& context, int itemIndex, int matchCount)
{
    BoardData* board = context.GetBoard(itemIndex);
    if (board == nullptr) return false;
    RuleCommandArgs args;
    args.cell = itemIndex;
    if (Sand* sand = board->GetComponent<Sand>(); sand != nullptr && sand->Level >= 1)
    {
        args.originLevel = sand->Level;
        sand->DecreaseLevel(matchCount);
        RuleCommands::QueueDestroy(context, CommandKind::DestroySandCommand, args);
        return true;
    }
    if (Grass* grass = board->GetComponent<Grass>(); grass != nullptr && grass->Level >= 1)
    {
        args.originLevel = grass->Level;
        grass->DecreaseLevel(matchCount);
        RuleCommands::QueueDestroy(context, CommandKind::DestroyGrassCommand, args);
        return true;
    }
    return false;
}

void MatchAndExplodeLouverAt(BoardData& board, BoardContext& context, int aroundIndex, int matchCount,
                             const CommandPtr& commandBase)
{
    Louver* louver = board.GetComponent<Louver>();
    if (louver == nullptr || !isCanMagnet(context, commandBase, aroundIndex)) return;
    const int originLevel = louver->Level;
    if (originLevel <= 0) return;
    louver->DecreaseLevel(1);
    board.RemoveComponent<Louver>();
    RuleCommandArgs args;
    args.cell = aroundIndex;
    args.originLevel = originLevel;
    RuleCommands::QueueDestroy(context, CommandKind::DestroyLouverCommand, args);
}

void ExplodeMetalLouverAt(BoardData& board, BoardContext& context, int aroundIndex, int matchCount,
                          const CommandPtr& commandBase)
{
    MetalLouver* louver = board.GetComponent<MetalLouver>();
    if (louver == nullptr || !isCanMagnet(context, commandBase, aroundIndex)) return;
    const int originLevel = louver->Level;
    if (originLevel <= 0) return;
    louver->DecreaseLevel(matchCount);
    board.RemoveComponent<MetalLouver>();
    RuleCommandArgs args;
    args.cell = aroundIndex;
    args.originLevel = originLevel;
    RuleCommands::QueueDestroy(context, CommandKind::DestroyMetalLouverCommand, args);
}

bool MatchAndExplodeChainAt(BoardData& boardData, BoardContext& context, int ItemIndex, int matchCount,
                            bool shovelDestroy, const CommandPtr& explodeCmd)
{
    if (!boardData.HasChain()) return false;
    RuleCommandArgs args;
    args.cell = ItemIndex;
    args.matchCount = matchCount;
    args.flag = shovelDestroy;
    args.command = explodeCmd;
    RuleCommands::QueueDestroy(context, CommandKind::DestroyChainCommand, args);
    return false;
}

void ClearBlockerChain(BoardContext& context, int ItemIndex, bool shovelDestroy)
{
    BoardData* board = context.GetBoard(ItemIndex);
    if (board == nullptr || !board->HasChain()) return;
    MatchAndExplodeChainAt(*board, context, ItemIndex, board->GetComponent<Chain>()->Level(), shovelDestroy, nullptr);
}

// ---------------------------------------------------------------- a match beside the cell

void MatchBlockerAt(BoardContext& context, int aroundIndex, const GroupInfo& groupInfo)
{
    const int matchCount = static_cast<int>(groupInfo.size());
    BoardData* board = context.GetBoard(aroundIndex);
    ItemData* itemPtr = context.GetItem(aroundIndex);
    if (board == nullptr || itemPtr == nullptr) return;
    if (board->HasComponent<Louver>())
    {
        MatchAndExplodeLouverAt(*board, context, aroundIndex, 1, nullptr);
        return;
    }
    if (board->HasComponent<MetalLouver>() || board->HasComponent<CurtainBlocker>() || board->HasComponent<Chain>())
        return;
    if (!IsHitStatus(itemPtr->GetStatus(), false)) return;
    ItemData& item = *itemPtr;
    const int cell = aroundIndex;
    const CommandPtr none;
    MatchAndExplodeBoomBoxAt(item, context, cell, 1, none, -1);
    MatchAndExplodeBoxAt(item, context, cell, 1, none, -1);
    MatchAndExplodeSurfBoardAt(item, context, cell, matchCount, none, -1);
    MatchAndExplodeCoconutAt(item, context, cell, 1, none, -1);
    MatchAndExplodeLuckyEggAt(item, context, cell, 1, none, -1);
    MatchAndExplodeConchAt(item, context, cell, matchCount, none, -1);
    MatchAndExplodeMailBoxAt(item, context, cell, 1, none);
    MatchJamAt(item, context, groupInfo);
    MatchAndExplodeFishPoleAt(item, context, cell, 1, none, true);
    MatchColorAt(item, context, cell, groupInfo, 1);
    MatchAndExplodeJewelCaseAt(item, context, cell, 1, none, -1);
    MatchAndExplodeDoubleConchAt(item, context, cell, matchCount, none, -1);
    MatchAndExplodeWishBottleAt(item, context, cell, matchCount, none);
    MatchAndExplodeSandTownAt(item, context, cell, 1, none, true, -1);
    MatchAndExplodeBlackBagAt(item, context, cell, 1, none, false);
    MatchAndExplodeFlowerAt(item, context, cell, 1, none, -1);
    MatchAndExplodeDonutAt(item, context, cell, 1, none, -1);
    MatchAndExplodeCrabAt(item, context, cell, 1, none, -1);
    MatchCandleHolderAt(context, cell, groupInfo);
    MatchAndExplodeOreAt(item, context, cell, matchCount, none, -1);
    MatchAndExplodePlateMakerAt(item, context, cell, 1, none, -1, true, &groupInfo);
    MatchAndExplodeCameraAt(item, context, cell, 1, none, -1);
    MatchAndExplodeButterflyBalloonAt(item, context, cell, 1, none, -1);
    MatchAndExplodeLightBoxAt(item, context, cell, BoardColorType::Random, 1, none, -1, true, &groupInfo);
    MatchAndExplodeBabyElephantAt(item, context, cell, 1, none, -1);
}

// ---------------------------------------------------------------- an explosion on the cell

bool HandleExplodingPriorityTopBlock(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd,
                                     int duration)
{
    BoardData* board = context.GetBoard(itemIndex);
    if (board->HasComponent<Louver>())
    {
        MatchAndExplodeLouverAt(*board, context, itemIndex, 1, nullptr);
        return true;
    }
    if (board->HasComponent<CurtainBlocker>()) return true; // the curtain shields the whole cell
    if (board->HasComponent<MetalLouver>())
    {
        ExplodeMetalLouverAt(*board, context, itemIndex, 1, nullptr);
        return true;
    }
    return false;
}

bool HandleExplodingPriorityBase(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd,
                                 int jamExplodeCount, int duration)
{
    BoardData* board = context.GetBoard(itemIndex);
    ItemData& item = *context.GetItem(itemIndex);
    if (board->HasComponent<Chain>())
    {
        MatchAndExplodeChainAt(*board, context, itemIndex, 1, false, explodingCmd);
        return true;
    }
    const CommandPtr none;
    const CommandPtr& cmd = explodingCmd;
    const int d = duration;
    const int cell = itemIndex;
    bool answered = false;
    if (IsHitStatus(item.GetStatus(), true))
    {
        answered |= MatchAndExplodeCoconutAt(item, context, cell, 1, none, d);
        answered |= MatchAndExplodeLuckyEggAt(item, context, cell, 1, none, d);
        answered |= MatchAndExplodeConchAt(item, context, cell, 1, none, d);
        answered |= MatchAndExplodeJewelCaseAt(item, context, cell, 1, none, d);
        answered |= MatchAndExplodeDoubleConchAt(item, context, cell, 1, cmd, d);
        answered |= ExplodePonyAt(item, context, cell, 1, cmd, d);
        answered |= MatchAndExplodeFlowerAt(item, context, cell, 1, none, d);
        answered |= MatchAndExplodeOreAt(item, context, cell, 1, cmd, d);
        answered |= MatchAndExplodeBabyElephantAt(item, context, cell, 1, cmd, d);
    }
    answered |= MatchAndExplodeBoomBoxAt(item, context, cell, 1, none, d);
    answered |= MatchAndExplodeBoxAt(item, context, cell, 1, none, d);
    answered |= MatchAndExplodeSurfBoardAt(item, context, cell, 1, none, d);
    answered |= ExplodeEffigyAt(item, context, cell, 1, none, d);
    answered |= MatchAndExplodeMailBoxAt(item, context, cell, 1, none);
    answered |= ExplodeJamAt(item, context, cmd, jamExplodeCount, d);
    answered |= MatchAndExplodeFishPoleAt(item, context, cell, 1, cmd, false);
    answered |= ExplodeColorBoxAt(item, context, cell, 1, d);
    answered |= ExplodeOvenAt(item, context, cell, 1, cmd, d);
    answered |= MatchAndExplodeWishBottleAt(item, context, cell, 1, cmd);
    answered |= MatchAndExplodeSandTownAt(item, context, cell, 1, cmd, false, d);
    answered |= MatchAndExplodeBlackBagAt(item, context, cell, 1, cmd, false);
    answered |= MatchAndExplodeDonutAt(item, context, cell, 1, cmd, d);
    answered |= MatchAndExplodeCrabAt(item, context, cell, 1, cmd, d);
    answered |= MatchAndExplodeCandleHolderAt(item, context, cell, BoardColorType::Random, 1, cmd, false, -1, false);
    answered |= MatchAndExplodePlateMakerAt(item, context, cell, 1, cmd, d, false, nullptr);
    answered |= MatchAndExplodeCameraAt(item, context, cell, 1, cmd, d);
    answered |= MatchAndExplodeButterflyBalloonAt(item, context, cell, 1, cmd, d);
    answered |= MatchAndExplodeLightBoxAt(item, context, cell, BoardColorType::Random, 1, cmd, d, false, nullptr);
    // A shovel keeps an explosion off the floor below it without being hit.
    return answered || item.ItemType() == ItemType::Shovel || item.ItemType() == ItemType::OtherShovel;
}

bool HandleExplodingPriorityBottomBlock(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd,
                                        int jamExplodeCount)
{
    return MatchBottomBlockAt(context, itemIndex, 1);
}

void ExplodeBlockerAt(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd, int jamExplodeCount,
                      int duration)
{
    if (context.GetItem(itemIndex) == nullptr) return;
    if (HandleExplodingPriorityTopBlock(context, itemIndex, explodingCmd, duration)) return;
    if (HandleExplodingPriorityBase(context, itemIndex, explodingCmd, jamExplodeCount, duration)) return;
    HandleExplodingPriorityBottomBlock(context, itemIndex, explodingCmd, jamExplodeCount);
}

// ---------------------------------------------------------------- beside a magnet's target

void ExploderAroundBlockerAt(BoardContext& context, int aroundIndex, BoardColorType color,
                             const CommandPtr& explodeCmd)
{
    BoardData* board = context.GetBoard(aroundIndex);
    ItemData* itemPtr = context.GetItem(aroundIndex);
    if (board == nullptr || itemPtr == nullptr) return;
    if (board->HasComponent<Louver>())
    {
        MatchAndExplodeLouverAt(*board, context, aroundIndex, 1, explodeCmd);
        return;
    }
    if (board->HasComponent<MetalLouver>() || board->HasComponent<CurtainBlocker>() || board->HasComponent<Chain>())
        return;
    ItemData& item = *itemPtr;
    const int cell = aroundIndex;
    const CommandPtr none;
    const CommandPtr& cmd = explodeCmd;
    MatchAndExplodeBoomBoxAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeBoxAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeSurfBoardAt(item, context, cell, 1, none, -1);
    MatchAndExplodeCoconutAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeLuckyEggAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeConchAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeMailBoxAt(item, context, cell, 1, cmd);
    MagnetJam(item, context, color);
    MatchAndExplodeFishPoleAt(item, context, cell, 1, none, true);
    MagnetColorBoxAt(item, context, cell, 1, color, cmd);
    MatchAndExplodeJewelCaseAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeDoubleConchAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeWishBottleAt(item, context, cell, 1, cmd);
    MatchAndExplodeSandTownAt(item, context, cell, 1, none, true, -1);
    MatchAndExplodeBlackBagAt(item, context, cell, 1, none, false);
    MatchAndExplodeFlowerAt(item, context, cell, 1, none, -1);
    MatchAndExplodeDonutAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeCrabAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeCandleHolderAt(item, context, cell, color, 1, none, false, -1, true);
    MatchAndExplodeOreAt(item, context, cell, 1, none, -1);
    MatchAndExplodePlateMakerAt(item, context, cell, 1, cmd, -1, false, nullptr);
    MatchAndExplodeCameraAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeButterflyBalloonAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeLightBoxAt(item, context, cell, color, 1, cmd, -1, false, nullptr);
    MatchAndExplodeBabyElephantAt(item, context, cell, 1, cmd, -1);
}

// ---------------------------------------------------------------- the shovel

void ShovelDestroyBlockerAt(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd,
                            int jamExplodeCount)
{
    BoardData* board = context.GetBoard(itemIndex);
    ItemData* itemPtr = context.GetItem(itemIndex);
    if (board == nullptr || itemPtr == nullptr) return;
    ItemData& item = *itemPtr;
    const int cell = itemIndex;
    const CommandPtr& cmd = explodingCmd;
    const CommandPtr none;
    auto repeat = [](int level, auto&& hit) {
        const int n = ShovelCount(level);
        for (int i = 0; i < n; ++i) hit();
    };
    auto blockerLevel = [](const ItemData* piece) {
        const Blocker* b = piece ? piece->GetComponent<Blocker>() : nullptr;
        return b ? b->Level : 0;
    };

    if (board->HasComponent<Louver>()) MatchAndExplodeLouverAt(*board, context, cell, 1, cmd);
    ClearBlockerChain(context, cell, true);

    const ItemType type = item.ItemType();
    if (type == ItemType::Box && item.HasComponent<Blocker>())
        repeat(blockerLevel(&item), [&] { MatchAndExplodeBoxAt(item, context, cell, 1, cmd, -1); });
    if (type == ItemType::BoomBox && item.HasComponent<Blocker>())
        repeat(blockerLevel(&item), [&] { MatchAndExplodeBoomBoxAt(item, context, cell, 1, cmd, -1); });
    if (type == ItemType::SurfBoard || type == ItemType::OtherSurfBoard)
    {
        const int origin = type == ItemType::SurfBoard ? cell : context.FindSurfBoardListKey(cell);
        if (origin >= 0)
            repeat(blockerLevel(context.GetItem(origin)),
                   [&] { MatchAndExplodeSurfBoardAt(item, context, cell, 1, none, -1); });
    }
    if (type == ItemType::SandTown || type == ItemType::OtherSandTown)
    {
        const int origin = type == ItemType::SandTown ? cell : context.GetSandTownParentIndex(item);
        if (origin >= 0)
            repeat(blockerLevel(context.GetItem(origin)),
                   [&] { MatchAndExplodeSandTownAt(item, context, cell, 1, cmd, false, -1); });
    }
    if (type == ItemType::CandleHolder || type == ItemType::OtherCandleHolder)
    {
        const int origin = type == ItemType::CandleHolder ? cell : context.FindCandleHolderListKey(cell);
        if (origin >= 0)
            repeat(blockerLevel(context.GetItem(origin)), [&] {
                // A fresh command per call passes the once-per-explosion protection.
                const CommandPtr fresh = std::make_shared<PlainRuleCommand>(cell);
                MatchAndExplodeCandleHolderAt(item, context, cell, BoardColorType::Random, 1, fresh, false, -1, false);
            });
    }
    if (type == ItemType::Effigy && item.HasComponent<Blocker>())
        repeat(blockerLevel(&item), [&] { ExplodeEffigyAt(item, context, cell, 1, none, -1); });
    if (const Level* level = item.GetComponent<Level>())
    {
        const int n = level->ItemLevel;
        if (type == ItemType::Conch) repeat(n, [&] { MatchAndExplodeConchAt(item, context, cell, 1, cmd, -1); });
        if (type == ItemType::Coconut) repeat(n, [&] { MatchAndExplodeCoconutAt(item, context, cell, 1, cmd, -1); });
        if (type == ItemType::LuckyEgg)
            repeat(n, [&] { MatchAndExplodeLuckyEggAt(item, context, cell, 1, cmd, -1); });
    }
    if (type == ItemType::DoubleConch)
        if (const DCreateBlocker* d = item.GetComponent<DCreateBlocker>())
            repeat(d->ItemLevel, [&] { MatchAndExplodeDoubleConchAt(item, context, cell, 1, cmd, -1); });
    if (type == ItemType::MailBox) MatchAndExplodeMailBoxAt(item, context, cell, 1, cmd);
    if (type == ItemType::Jam || type == ItemType::OtherJam)
    {
        const int origin = context.GetJameHeadIndex(cell);
        const ItemData* head = origin >= 0 ? context.GetItem(origin) : nullptr;
        if (const Jam* jam = head ? head->GetComponent<Jam>() : nullptr)
            repeat(jam->GetLevel(), [&] { ExplodeJamAt(item, context, cmd, 1, -1); });
    }
    if (const Sand* sand = board->GetComponent<Sand>(); sand != nullptr && sand->Level > 0)
        repeat(sand->Level, [&] { MatchBottomBlockAt(context, cell, 1); });
    else if (const Grass* grass = board->GetComponent<Grass>())
        repeat(grass->Level, [&] { MatchBottomBlockAt(context, cell, 1); });
    if (type == ItemType::BlackBag)
    {
        const int level = blockerLevel(&item);
        repeat(level > 3 ? 0 : 4 - level, [&] { MatchAndExplodeBlackBagAt(item, context, cell, 1, cmd, false); });
    }
    if (type == ItemType::ColorBox)
    {
        const ColorBox* box = item.GetComponent<ColorBox>();
        repeat(box ? box->Level : 0, [&] { ExplodeColorBoxAt(item, context, cell, 1, -1); });
    }
    if (type == ItemType::Oven || type == ItemType::OtherOven)
    {
        const int origin = type == ItemType::Oven ? cell : context.GetOvenParentIndex(item);
        if (origin >= 0)
            repeat(blockerLevel(context.GetItem(origin)), [&] { ExplodeOvenAt(item, context, cell, 1, cmd, -1); });
    }
    if (type == ItemType::JewelCase)
    {
        const Level* level = item.GetComponent<Level>();
        MatchAndExplodeJewelCaseAt(item, context, cell, level ? level->ItemLevel : 0, cmd, -1);
    }
    if (type == ItemType::Pony)
        if (const Level* level = item.GetComponent<Level>())
            repeat(level->ItemLevel, [&] { ExplodePonyAt(item, context, cell, 1, cmd, -1); });
    if (item.HasComponent<FishPole>()) MatchAndExplodeFishPoleAt(item, context, cell, 1, cmd, false);
    if (type == ItemType::WishBottle && item.HasComponent<Blocker>())
        repeat(blockerLevel(&item), [&] { MatchAndExplodeWishBottleAt(item, context, cell, 1, cmd); });
    if (type == ItemType::Flower)
        if (const Level* level = item.GetComponent<Level>())
            repeat(level->ItemLevel, [&] { MatchAndExplodeFlowerAt(item, context, cell, 1, cmd, -1); });
    if (type == ItemType::Donut && item.HasComponent<GroupBlocker>())
        MatchAndExplodeDonutAt(item, context, cell, 1, cmd, -1);
    if (type == ItemType::Crab && item.HasComponent<Blocker>())
        repeat(blockerLevel(&item), [&] { MatchAndExplodeCrabAt(item, context, cell, 1, cmd, -1); });
    if (type == ItemType::BabyElephant)
        if (Level* level = item.GetComponent<Level>())
        {
            if (level->ItemLevel == 2) level->ItemLevel = 1;
            MatchAndExplodeBabyElephantAt(item, context, cell, 1, cmd, -1);
        }
    if (type == ItemType::Ore)
        if (const Level* level = item.GetComponent<Level>())
            repeat(level->ItemLevel, [&] { MatchAndExplodeOreAt(item, context, cell, 1, cmd, -1); });
    if (type == ItemType::ButterflyBalloon && item.HasComponent<Blocker>())
        repeat(blockerLevel(&item), [&] { MatchAndExplodeButterflyBalloonAt(item, context, cell, 1, cmd, -1); });
    if (type == ItemType::PlateMaker || type == ItemType::OtherPlateMaker)
    {
        const int origin = type == ItemType::PlateMaker ? cell : context.GetPlateMakerParentIndex(item);
        if (origin >= 0)
            repeat(blockerLevel(context.GetItem(origin)),
                   [&] { MatchAndExplodePlateMakerAt(item, context, cell, 1, cmd, -1, false, nullptr); });
    }
    if (type == ItemType::ButterflyLightBox || type == ItemType::OtherButterflyLightBox)
    {
        const ThreeMult3Blocker* box = item.GetComponent<ThreeMult3Blocker>();
        const ItemData* origin = box ? context.GetItem(box->ParentIndex) : nullptr;
        const ThreeMult3Blocker* head = origin ? origin->GetComponent<ThreeMult3Blocker>() : nullptr;
        if (head != nullptr)
            repeat(head->ItemLevel, [&] {
                MatchAndExplodeLightBoxAt(item, context, cell, BoardColorType::Random, 1, cmd, -1, false, nullptr);
            });
    }
    if (board->HasComponent<MetalLouver>()) ExplodeMetalLouverAt(*board, context, cell, 1, cmd);
}

// ---------------------------------------------------------------- the prop target test

bool CanDestroyByHammer(BoardContext& context, int row, int col)
{
    if (!BoardContext::IsCoordInRange(row, col)) return false;
    const int cell = row * 9 + col;
    const ItemData* item = context.GetItem(cell);
    const BoardData* board = context.GetBoard(cell);
    if (board->HasComponent<CurtainBlocker>()) return false;
    if (const MailBox* box = item->GetComponent<MailBox>(); box != nullptr && !box->Enable) return false;
    if (const BlockerCamera* camera = item->GetComponent<BlockerCamera>(); camera != nullptr && !camera->Enable)
        return false;
    if (item->ItemType() == ItemType::Plate && !board->CanBeExploderByProps()) return false;
    if (item->IsEmpty() && !board->HasComponent<Sand>() && !board->HasComponent<Grass>() &&
        !board->HasComponent<Louver>() && !board->HasComponent<MetalLouver>())
        return false;
    if (item->ItemType() == ItemType::Shovel || item->ItemType() == ItemType::OtherShovel) return false;
    if (item->ItemType() == ItemType::Donut)
        if (const GroupBlocker* group = item->GetComponent<GroupBlocker>(); group != nullptr && group->Level <= 0)
            return false;
    if (const Exploder* exploder = item->GetComponent<Exploder>();
        exploder != nullptr && exploder->Value == Constant::ExploderType::Magnet)
        return SwapItemLogic::CheckClickItemValid(context, row, col);
    return true;
}

} // namespace Orvik::Match::MatchCoverLogic
