/*
 * Queues explosion commands for special pieces and applies one explosion hit to one cell. The
 * entry points for a single special or a swapped pair ask CommandFactory for a command and put it
 * on the context's exploding list, which Update steps. A running command then calls back into
 * TryExplodeItem for the cells it strikes. Such a hit goes to the cell's blocker, or else it marks
 * the piece, reports the collection to the activity and passes on to the bottom block.
 */
#include "match/commands/ExplodingSystem.h"

#include "match/commands/CommandFactory.h"
#include "match/commands/specials/ExploderDestroyCommand.h"
#include "match/model/BoardContext.h"
#include "match/model/components/BlockerComponents.h"
#include "match/model/components/PieceComponents.h"
#include "match/model/events/CollectEvents.h"
#include "match/model/rules/MatchCoverLogic.h"

#include <cstring>
#include <memory>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::ExploderType;

namespace
{

// Statuses in which a piece can still take a hit. BeExploding is not among them, so a piece
// already in that state is neither marked nor reported a second time when two blasts overlap.
bool IsHittableStatus(ItemStatusType s)
{
    return s == ItemStatusType::None || s == ItemStatusType::ExplodingLock || s == ItemStatusType::Falling ||
           s == ItemStatusType::TempStable || s == ItemStatusType::WaitFalling;
}

// Random is the answer when the activity's target has no entry in the colour map.
BoardColorType GoalColor(const BoardContext& context)
{
    const BoardColorType* color = FindInOrderedMap(Constant::TargetTypeToBaseColorMap(), context.ActivityTarget);
    return color ? *color : BoardColorType::Random;
}

// A delay of zero or less fires at once. Without an event bus the event is simply dropped, so
// callers need no check of their own.
void PublishCollect(BoardContext& context, const char* sender, int itemIndex, int num, BoardColorType color, int delay)
{
    auto e = ActivityCollectEventArgs::Create(itemIndex, num, color, &context);
    // The sender label is a fixed literal, so its address is a stable identity.
    BoardEventBus* bus = context.Events();
    if (!bus) return;
    if (delay > 0)
        bus->FireDelay(sender, std::move(e), delay);
    else
        bus->Fire(sender, std::move(e));
}

} // namespace

DestroyInfo ExplodingSystem::DelayInfo(int duration, int delay)
{
    DestroyInfo info;
    info.Type = DestroyInfo::DestroyType::Delay;
    info.Duration = duration;
    info.Delay = delay;
    return info;
}

bool ExplodingSystem::Update(BoardContext& context)
{
    return context.RunExplodingCommand() > 0;
}

// Only queues the blast; nothing on the board changes until the exploding list is run. A cell
// without an item or without an Exploder component, or a null command from the factory, leaves the
// list as it was.
void ExplodingSystem::BombExploder(BoardContext& context, int itemIndex)
{
    ItemData* item = context.GetItem(itemIndex);
    if (!item) return;
    const Exploder* exploder = item->GetComponent<Exploder>();
    if (!exploder) return;
    if (CommandPtr command = CommandFactory::MakeExploder(context, exploder->Value, itemIndex))
        context.AddExplodingCommand(std::move(command));
}

// Takes the pair's type from the caller and does not look at the two cells here; a null command
// from the factory queues nothing.
void ExplodingSystem::BombExploderSwap(BoardContext& context, ExploderType exploderType, int itemIndex1, int itemIndex2)
{
    if (CommandPtr command = CommandFactory::MakeExploderPair(context, exploderType, itemIndex1, itemIndex2))
        context.AddExplodingCommand(std::move(command));
}

// The jam count and the duration of destroyComp matter to a blocker, while sumCount serves only
// the activity report. A cell takes one of two paths: one that cannot explode hands the hit to its
// blocker and stops there, any other goes through the status test and then on to its bottom block.
void ExplodingSystem::TryExplodeItem(BoardContext& context, int itemIndex, const DestroyInfo* destroyComp,
                                     const CommandPtr& explodingCmd, int jamExplodeCount, int sumCount, int CreateIndex)
{
    // Lets a command pass in cells that overhang the board edge or fall on disabled tiles without
    // testing them first.
    if (!context.IsCoordInRange(itemIndex) || context.IsTileDisable(itemIndex)) return;
    if (!context.CanBeExploding(itemIndex))
    {
        // A duration of -1 tells the blocker logic that the caller gave none.
        MatchCoverLogic::ExplodeBlockerAt(context, itemIndex, explodingCmd, jamExplodeCount,
                                          destroyComp ? destroyComp->Duration : -1);
        return;
    }
    ItemData* item = context.GetItem(itemIndex);
    if (IsHittableStatus(item->GetStatus()))
    {
        // Each piece gets its own copy, so the cells of one blast share no component and the
        // caller's info may be a local variable.
        if (destroyComp) item->AddComponent<DestroyInfo>(std::make_shared<DestroyInfo>(*destroyComp));
        item->AddStatus(ItemStatusType::BeExploding);
        CheckSendActivityCollect(context, itemIndex, sumCount, CreateIndex, explodingCmd.get());
        // A magnet also strikes the covers next to each coloured piece it hits. Random here means
        // that the piece's own colour is looked up.
        if (explodingCmd && explodingCmd->Kind() == CommandKind::ExplodingMagnetCommand && item->HasComponent<Color>())
            TryExplodeCoverAround(context, itemIndex, explodingCmd, BoardColorType::Random);
    }
    // Stands outside the status test on purpose of effect: a piece that is already exploding still
    // lets the hit through to the bottom block. A hit without a command counts too; only
    // ExplodingMagnetOtherCommand is held back.
    if (!explodingCmd || explodingCmd->Kind() != CommandKind::ExplodingMagnetOtherCommand)
        MatchCoverLogic::MatchBottomBlockAt(context, itemIndex, 1);
}

// The special piece is removed later by its destroy command, but the bottom block under it is hit
// right away.
void ExplodingSystem::TryExplodeExploder(BoardContext& context, int itemIndex, int duration, int delay, bool isShake)
{
    context.AddDestroyCommand(std::make_shared<ExploderDestroyCommand>(itemIndex, duration, delay, isShake));
    MatchCoverLogic::MatchBottomBlockAt(context, itemIndex, 1);
}

void ExplodingSystem::TryExplodeCoverAround(BoardContext& context, int itemIndex, const CommandPtr& commandBase,
                                            BoardColorType colorType)
{
    const int row = RowOf(itemIndex);
    const int col = ColOf(itemIndex);
    // Random asks for the colour of the piece in the middle; it stays Random if that cell has no
    // coloured piece.
    if (colorType == BoardColorType::Random)
    {
        const ItemData* item = context.GetItem(itemIndex);
        const Color* color = item ? item->GetComponent<Color>() : nullptr;
        if (color) colorType = color->Value;
    }
    // Up, left, right, down. Neighbours are kept as row and column because in column 0 the left
    // one becomes column -1 and fails the range test, where index - 1 would land on the end of the
    // row above.
    const int around[4][2] = {{row - 1, col}, {row, col - 1}, {row, col + 1}, {row + 1, col}};
    for (const auto& rc : around)
    {
        if (!context.IsCoordInRange(rc[0], rc[1]) || !context.IsTileEnable(rc[0], rc[1])) continue;
        MatchCoverLogic::ExploderAroundBlockerAt(context, IndexOf(rc[0], rc[1]), colorType, commandBase);
    }
    context.ClearMatchJam();
}

// Picks sender, amount, colour and delay from the kind of command. The area and magnet kinds
// report in the goal's colour and stay silent while sumCount is below 1; the remaining kinds
// report one piece in its own colour and ignore sumCount.
void ExplodingSystem::CheckSendActivityCollect(BoardContext& context, int itemIndex, int sumCount, int CreateIndex,
                                               const IBoardCommand* explodingCmd, const std::string& cmdName)
{
    if (!explodingCmd)
    {
        // Without a command only these two names report. The name is mapped to a literal because
        // the bus needs a sender address that outlives cmdName.
        if ((cmdName == "ExplodingPlaneColCommand" || cmdName == "ExplodingPlaneRowCommand") && sumCount >= 1)
            PublishCollect(context,
                           cmdName == "ExplodingPlaneColCommand" ? "ExplodingPlaneColCommand"
                                                                 : "ExplodingPlaneRowCommand",
                           itemIndex, sumCount, GoalColor(context), 0);
        return;
    }
    switch (explodingCmd->Kind())
    {
    // These kinds all report under one sender name, so a listener cannot tell them apart by
    // sender.
    case CommandKind::ExplodingPlaneByMagnetCommand:
    case CommandKind::ExplodingMagnetCommand:
    case CommandKind::ExplodingSquareSquareCommand:
    case CommandKind::ExplodingSquareCommand:
    case CommandKind::ExplodingPlaneSquareCommand:
    case CommandKind::ExplodingPlanePlaneCommand:
    case CommandKind::ExplodingPlaneCommand:
    case CommandKind::ExplodingBoomBoxCommand:
        if (sumCount >= 1)
            PublishCollect(context, "ExplodingBoomBoxCommand", itemIndex, sumCount, GoalColor(context), 0);
        return;
    case CommandKind::ExplodingMagnetOtherCommand:
        // sumCount is only a gate here: a count of 5 still reports 1.
        if (sumCount >= 1) PublishCollect(context, "ExplodingMagnetOtherCommand", itemIndex, 1, GoalColor(context), 0);
        return;
    case CommandKind::ExplodingMagnetSquareCommand:
        if (sumCount >= 1)
            PublishCollect(context, "ExplodingMagnetSquareCommand", itemIndex, sumCount, GoalColor(context), 0);
        return;
    case CommandKind::ExplodingMagnetMagnetCommand:
        if (sumCount >= 1)
            PublishCollect(context, "ExplodingMagnetMagnetCommand", itemIndex, sumCount, GoalColor(context), 0);
        return;
    default:
        break;
    }
    // A bare command reports nothing of its own.
    if (std::strstr(explodingCmd->Name(), "CommandBase") != nullptr) return;
    const ItemData* item = context.GetItem(itemIndex);
    const Color* color = item ? item->GetComponent<Color>() : nullptr;
    if (!color) return;
    switch (explodingCmd->Kind())
    {
    // The delays 43 and 74 are one frame less than DartsAnimationTime (44) and FistAnimationTime
    // (75).
    case CommandKind::UseDartsCommand:
        PublishCollect(context, "dartsCommand", itemIndex, 1, color->Value, 43);
        return;
    case CommandKind::UseFistCommand:
        PublishCollect(context, "fistCommand", itemIndex, 1, color->Value, 74);
        return;
    default:
        PublishCollect(context, "RowCommand", itemIndex, 1, color->Value, 0);
        return;
    }
}

} // namespace Orvik::Match
