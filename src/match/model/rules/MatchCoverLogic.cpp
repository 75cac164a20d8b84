/*
 * Applies one hit to a blocker piece or floor layer in a single cell and queues the command that
 * follows from it. The piece functions test the kind and its component first, and most then ask
 * isCanMagnet. Many go on through HitBlocker or HitLevel to LowerAndQueue, which changes the
 * level, sets the Destroy status at 0 and queues the command. Levels change at once while the
 * command is queued, so the level from before the hit travels in originLevel. The mail box and
 * camera lower a level goal instead, and a chain's level is left alone here and handed on with its
 * command.
 */
#include "match/model/rules/MatchCoverLogic.h"

#include "match/model/BoardContext.h"
#include "match/model/rules/RoundBlockerSystem.h"
#include "match/model/rules/RuleCommands.h"

namespace Orvik::Match::MatchCoverLogic
{
using Constant::BoardColorType;
using Constant::ItemType;
using Constant::LevelTargetType;

namespace
{

// Fills the four basic fields for hits that change the level themselves instead of going through
// LowerAndQueue. The originLevel passed in must be read before the level is lowered.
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
    // `level` refers to the component's own field, so the old value has to be saved before the
    // next assignment overwrites it.
    const int originLevel = level;
    // A piece already at 0 is refused with nothing queued, so a second hit on a piece still
    // waiting for its destroy command does not queue another one.
    if (originLevel <= 0) return false;
    level = DecreasedLevel(level, matchCount);
    // The caller's duration survives only on the finishing hit. For example, with a duration of
    // 10, a hit that takes level 1 to 0 queues 10, while one that takes level 3 to 2 queues -1.
    if (level == 0)
        item.AddStatus(ItemStatusType::Destroy);
    else
        duration = -1;
    // These four fields are overwritten here. Callers set extras such as targetType or bombList
    // beforehand, and those pass through unchanged.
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

// Hit on a piece whose level sits in its Blocker component. `guard` decides whether the magnet
// check is made, and `exploding` picks QueueExploding over QueueDestroy. False means that nothing
// was lowered or queued.
bool HitBlocker(ItemData& item, BoardContext& context, ItemType type, int matchCount, const CommandPtr& cmd,
                int duration, CommandKind kind, bool guard, bool exploding = false)
{
    if (item.ItemType() != type) return false;
    Blocker* blocker = item.GetComponent<Blocker>();
    if (blocker == nullptr) return false;
    // Asked after the kind and component tests, so a piece of another kind never reaches
    // AddMagnetDic under this command.
    if (guard && !isCanMagnet(context, cmd, item.Index())) return false;
    RuleCommandArgs args;
    return LowerAndQueue(item, context, blocker->Level, matchCount, duration, args, kind, exploding);
}

// Counterpart of HitBlocker for pieces whose level sits in a Level component. The magnet check is
// always made here, the command goes through QueueDestroy, and `target` names the level goal
// carried by the command, None when the kind has none.
bool HitLevel(ItemData& item, BoardContext& context, ItemType type, int matchCount, const CommandPtr& cmd, int duration,
              CommandKind kind, LevelTargetType target = LevelTargetType::None)
{
    if (item.ItemType() != type) return false;
    Level* level = item.GetComponent<Level>();
    if (level == nullptr) return false;
    if (!isCanMagnet(context, cmd, item.Index())) return false;
    RuleCommandArgs args;
    args.targetType = target;
    return LowerAndQueue(item, context, level->ItemLevel, matchCount, duration, args, kind);
}

// Colour box colours: purple never counts, brown counts as purple.
BoardColorType ColorBoxColor(BoardColorType color)
{
    // Random serves as the "no match" answer, and callers must reject it before comparing with the
    // box. A purple box is therefore opened by brown pieces: Brown maps to Purple and equals its
    // Value, while Purple maps to Random and is skipped.
    if (color == BoardColorType::Purple) return BoardColorType::Random;
    if (color == BoardColorType::Brown) return BoardColorType::Purple;
    return color;
}

} // namespace

// Tells whether a command may hit this cell. A null command or one of another kind may always do
// so. For a magnet explosion the answer comes from AddMagnetDic on the context, so call this after
// the cheaper tests have passed.
bool isCanMagnet(BoardContext& context, const CommandPtr& commandBase, int index)
{
    if (!commandBase || !commandBase->IsKind(CommandKind::ExplodingMagnetCommand)) return true;
    return context.AddMagnetDic(commandBase, index);
}

// ---------------------------------------------------------------- single-cell kinds

bool HitSharedAt(ItemData& item, BoardContext& context, const CommandPtr& cmd, int duration, LevelPart part)
{
    // The rules table drives this path: the row found for the piece type supplies the command
    // kind, the goal and the way of being hit. A piece type without a row is not handled here.
    const BlockerKinds::Row* kind = BlockerKinds::OfPiece(item.ItemType());
    if (kind == nullptr) return false;
    const BlockerKindRules& rules = *kind->rules;
    // The caller says which component it is dealing with, and a row that keeps its level elsewhere
    // is refused. Rows with any other hit way are turned down as well and need a function of their
    // own.
    if (rules.levelPart != part || (rules.hit != HitWay::LosesALevel && rules.hit != HitWay::LosesALevelAtOnce))
        return false;
    const bool atOnce = rules.hit == HitWay::LosesALevelAtOnce;
    // The shared hit takes matchCount 1, whatever the size of the match or blast. A row that loses
    // its level at once goes through QueueExploding.
    if (part == LevelPart::Blocker)
        return HitBlocker(item, context, kind->piece, 1, cmd, duration, rules.destroy, true, atOnce);
    if (part == LevelPart::Level)
    {
        if (atOnce) return false; // a levelled piece's command always plays after the hit
        return HitLevel(item, context, kind->piece, 1, cmd, duration, rules.destroy, kind->goal);
    }
    return false;
}

bool ExplodeEffigyAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                     int duration)
{
    // The guard is off, so a magnet explosion hits an effigy without AddMagnetDic being asked.
    return HitBlocker(item, context, ItemType::Effigy, matchCount, cmd, duration, CommandKind::DestroyEffigyCommand,
                      false);
}

bool MatchAndExplodeConchAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                            int duration)
{
    return HitLevel(item, context, ItemType::Conch, matchCount, cmd, duration,
                    CommandKind::DestroyCanFallingBlockerCommand, LevelTargetType::Conch);
}

bool MatchAndExplodeJewelCaseAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                                int duration)
{
    // No target is given, so the command carries LevelTargetType::None, unlike the conch, pony and
    // ore, which name their goal.
    return HitLevel(item, context, ItemType::JewelCase, matchCount, cmd, duration,
                    CommandKind::DestroyJewelCaseCommand);
}

bool ExplodePonyAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd, int duration)
{
    return HitLevel(item, context, ItemType::Pony, matchCount, cmd, duration,
                    CommandKind::DestroyCanFallingBlockerCommand, LevelTargetType::Pony);
}

bool MatchAndExplodeFlowerAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                             int duration)
{
    return HitLevel(item, context, ItemType::Flower, matchCount, cmd, duration, CommandKind::DestroyFlowerCommand);
}

bool MatchAndExplodeLuckyEggAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                               int duration)
{
    if (item.ItemType() != ItemType::LuckyEgg) return false;
    Level* level = item.GetComponent<Level>();
    if (level == nullptr || !isCanMagnet(context, cmd, item.Index())) return false;
    RuleCommandArgs args;
    // The egg's bomb and weight lists are put into the command's arguments before it is queued. An
    // egg without this component is still hit, just with the default lists.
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
    // Needed before the level is read below; HitLevel repeats the kind and component tests for
    // itself.
    if (level == nullptr) return false;
    // An ore of level 2 is cracked only by an explosion.
    if (level->ItemLevel == 2 && !cmd) return false;
    // Reached by a level 2 ore with a command, and by an ore of another level with or without one.
    // A plain match on level 1 thus goes through, while the same match on level 2 has already
    // returned false.
    return HitLevel(item, context, ItemType::Ore, matchCount, cmd, duration,
                    CommandKind::DestroyCanFallingBlockerCommand, LevelTargetType::Ore);
}

bool MatchAndExplodeDoubleConchAt(ItemData& item, BoardContext& context, int cell, int matchCount,
                                  const CommandPtr& cmd, int duration)
{
    if (item.ItemType() != ItemType::DoubleConch) return false;
    DCreateBlocker* blocker = item.GetComponent<DCreateBlocker>();
    // A protected double conch is turned away before the magnet check, so the attempt does not
    // reach AddMagnetDic.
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
    // A donut already at 0 answers true with nothing queued, whereas LowerAndQueue would answer
    // false. The caller sees the hit as taken.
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
    // Comes before the level test inside LowerAndQueue, so the index is handed over for any crab
    // that passes the checks above, whatever its level.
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
    // Three cases follow: below 0 counts as taken but does nothing, exactly 0 is marked Destroy
    // and queued with originLevel 0, and above 0 is lowered first. LowerAndQueue cannot serve here
    // because it refuses level 0.
    if (blocker->Level < 0) return true;
    const int originLevel = blocker->Level;
    // A linked balloon already set to 0 by the balloon chain is finished by this path.
    if (originLevel > 0) blocker->DecreaseLevel(matchCount);
    if (blocker->Level == 0) item.AddStatus(ItemStatusType::Destroy);
    // The command is queued with duration -1 even when this hit finishes the balloon; the duration
    // passed in plays no part.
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
    // The elephant takes a hit only at level 1. At any other level the hit is reported as taken,
    // but neither the level nor the queue changes.
    if (level->ItemLevel != 1) return true;
    RoundBlockerSystem::AddChangeStateBlock(item.Index());
    // The level is known to be 1 here, which is why 1 is written out both here and as the
    // originLevel of the command.
    level->ItemLevel = DecreasedLevel(1, matchCount);
    if (level->ItemLevel == 0)
        item.AddStatus(ItemStatusType::Destroy);
    else
        duration = -1;
    RuleCommands::QueueDestroy(context, CommandKind::DestroyBabyElephantCommand,
                               HitArgs(item.Index(), matchCount, 1, duration));
    return true;
}

bool MatchAndExplodeWishBottleAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd)
{
    // A local variable because LowerAndQueue takes the duration by reference. The command gets -1
    // whether or not the hit finishes the bottle.
    int duration = -1;
    if (item.ItemType() != ItemType::WishBottle) return false;
    Blocker* blocker = item.GetComponent<Blocker>();
    if (blocker == nullptr || !isCanMagnet(context, cmd, item.Index())) return false;
    RuleCommandArgs args;
    return LowerAndQueue(item, context, blocker->Level, matchCount, duration, args,
                         CommandKind::DestroyWishBottleCommand);
}

bool MatchAndExplodeBlackBagAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                               bool isLegal)
{
    if (item.ItemType() != ItemType::BlackBag) return false;
    Blocker* blocker = item.GetComponent<Blocker>();
    if (blocker == nullptr || !isCanMagnet(context, cmd, item.Index())) return false;
    const int originLevel = blocker->Level;
    if (originLevel <= 0) return false;
    // This level is moved by PlusLevel instead of being lowered, and no Destroy status is set. The
    // command receives the level from before and after the call, so newLevel must be read after
    // this line.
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
// Shared by the mail box and the camera, which have no level to lower: a hit takes from the level
// goal directly. The goal is reduced even when `enable` is false; then just the command is left
// out, and the result is still true.
bool HitGoalCounter(ItemData& item, BoardContext& context, int matchCount, const CommandPtr& cmd, bool enable,
                    LevelTargetType goal, CommandKind kind)
{
    if (!isCanMagnet(context, cmd, item.Index())) return false;
    int count = 0;
    // The goal is reduced one at a time so that `count` covers just the steps that leave it at 0
    // or more. If the goal stands at 2 and three steps read back 1, 0 and -1, count is 2 while
    // matchCount stays 3.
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

bool MatchAndExplodeMailBoxAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd)
{
    if (item.ItemType() != ItemType::MailBox) return false;
    const MailBox* box = item.GetComponent<MailBox>();
    if (box == nullptr) return false;
    return HitGoalCounter(item, context, matchCount, cmd, box->Enable, LevelTargetType::MailBox,
                          CommandKind::DestroyMailBoxCommand);
}

bool MatchAndExplodeCameraAt(ItemData& item, BoardContext& context, int cell, int matchCount, const CommandPtr& cmd,
                             int duration)
{
    if (item.ItemType() != ItemType::Camera) return false;
    const BlockerCamera* camera = item.GetComponent<BlockerCamera>();
    if (camera == nullptr) return false;
    return HitGoalCounter(item, context, matchCount, cmd, camera->Enable, LevelTargetType::Camera,
                          CommandKind::DestroyCameraCommand);
}

// Hits a colour box from a match beside it. The box loses at most one level per call, however many
// pieces of its colour the group holds.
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
        // Acts on exactly the matchCount-th fitting entry. With matchCount 2 and three fitting
        // entries, the first is skipped at count 1, the second hits at count 2 and the third is
        // skipped at count 3.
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

// An explosion lowers the box whatever its colour, by matchCount, and makes no magnet check.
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
    // Unlike an explosion, the magnet must bring the box's colour, mapped as for a match. The box
    // then loses matchCount levels, not the single one a match takes.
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
    // Sand is tried before grass and returns at once, so a cell with both loses sand first and its
    // grass is untouched until the sand level is below 1. For example, sand 1 over grass 2 leaves
    // the grass at 2 after this hit.
    if (Sand* sand = board->GetComponent<Sand>(); sand != nullptr && sand->Level >= 1)
    {
        args.originLevel = sand->Level;
        sand->DecreaseLevel(matchCount);
        RuleCommands::QueueDestroy(context, CommandKind::DestroySandCommand, args);
        return true;
    }
    // As with sand, the component stays on the board at level 0, and the `>= 1` test is what keeps
    // a used-up layer from being hit again.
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
    // Copied out because the component is removed below, and `louver` must not be read after that.
    const int originLevel = louver->Level;
    if (originLevel <= 0) return;
    louver->DecreaseLevel(1);
    // The louver goes with its first successful hit, even if its level was above 1. From then on
    // GetComponent finds none and further hits return early.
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
    // Lowered by matchCount, where the plain louver loses 1, but the component is removed after a
    // single hit in both cases.
    louver->DecreaseLevel(matchCount);
    board.RemoveComponent<MetalLouver>();
    RuleCommandArgs args;
    args.cell = aroundIndex;
    args.originLevel = originLevel;
    RuleCommands::QueueDestroy(context, CommandKind::DestroyMetalLouverCommand, args);
}

// Queues the chain's command without changing its level here; matchCount, the shovel flag and the
// exploding command travel in the arguments. The result is false on both paths, so callers cannot
// learn from it whether a chain was hit.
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

// Takes a chain off in one go by sending its whole current level as the matchCount: a chain at
// level 2 queues a single command with matchCount 2. No exploding command is attached.
void ClearBlockerChain(BoardContext& context, int ItemIndex, bool shovelDestroy)
{
    BoardData* board = context.GetBoard(ItemIndex);
    // HasChain must be tested first, because the Chain component is dereferenced below without a
    // null check.
    if (board == nullptr || !board->HasChain()) return;
    MatchAndExplodeChainAt(*board, context, ItemIndex, board->GetComponent<Chain>()->Level(), shovelDestroy, nullptr);
}

} // namespace Orvik::Match::MatchCoverLogic
