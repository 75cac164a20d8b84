/*
 * Settles the board while still accepting new swaps and taps. OnUpdate runs the rule systems and
 * then the current inner state, and work reported by any of them keeps the cycle going for another
 * update. The idle state waits for an operation from the player or a replay; the swapping state
 * then reads it from the board context and runs its commands until none remain. When an update
 * reports no work, StableFSM either starts a shuffle or fires the stable-complete event, whose
 * handler sets the flag that ends the period.
 */
#include "match/session/period/MatchingPeriod.h"

#include "match/commands/DestroySystem.h"
#include "match/commands/ExplodingSystem.h"
#include "match/commands/props/DestroyBlockerByPropCommand.h"
#include "match/commands/swaps/StartSwapCommand.h"
#include "match/commands/swaps/SwapBounceCommand.h"
#include "match/commands/swaps/SwapRollbackCommand.h"
#include "match/model/ItemAdditionalLogic.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/rules/FallingSystem.h"
#include "match/model/rules/ItemTempStableSystem.h"
#include "match/model/rules/MatchSystem.h"
#include "match/model/rules/RefreshItemLogic.h"
#include "match/model/rules/RoundBlockerSystem.h"
#include "match/model/rules/SwapItemLogic.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/SessionEvents.h"
#include "match/session/SessionSeams.h"
#include "match/session/period/IdlePeriods.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/core/Log.h"

namespace Orvik::Match
{
namespace
{
using SwapResult = SwappingResultEventArgs::SwapResultType;
// A tag identifies one subscription of a listener, so unsubscribing must use the same tag and
// event id as subscribing. TagInnerSwap belongs to the swapping state, which registers on the bus
// itself; the other three belong to the period.
enum Tag
{
    TagStable = 1,
    TagPropAction = 2,
    TagPropRemove = 3,
    TagInnerSwap = 4,
};
} // namespace

// ---------------------------------------------------------------- idle inner state
MatchingIdleState::MatchingIdleState(SessionRefs refs, MatchingPeriod& period)
    : MatchingInnerState(refs, period), operationContext(std::make_unique<MatchingOperationContext>(
                                            OperationEnv{refs.context, refs.helper, refs.pointer}))
{
}

void MatchingIdleState::OnEnter()
{
    // CheckTransition reads this flag, so a leftover true from the previous operation would send
    // the period straight back into the swapping state.
    hasResualt = false;
    operationContext->Start();
}

void MatchingIdleState::OnUpdate(float, float)
{
    if (operationContext->Current() != nullptr) operationContext->Update();
    // Player input is taken only while targets are still open and steps remain; otherwise the
    // result stays unread and the board settles without a new move.
    if (!context.HasReachAllTargets() && !context.IsStepNotEnough() && operationContext->HasResult())
    {
        hasResualt = true;
        // OnLeave calls End again when the transition follows in the same update, so End has to
        // tolerate a second call.
        operationContext->End();
    }
    // Replayed operations are matched by the period's frame count, so the count must advance
    // during playback just as it did during recording. A record without a first coordinate is
    // dropped and the state stays idle.
    if (s.replay.CheckMatchingOperation(period.FrameRecord()))
    {
        const MatchingReplayOperationRecord* record = s.replay.CostMatchingOperation();
        if (record == nullptr || !record->Coord1()) return;
        // Operation results hold pointers to coordinates, so the recorded value is turned into an
        // index and back into the context's own coordinate instead of pointing into the record.
        auto coord = [this](const Int2& c)
        { return context.ConvertIndexToCoord(BoardContext::ConvertCoordToIndex(c)); };
        if (record->OpType() == ReplayOperationType::Swap && record->Coord2())
        {
            // A swap toward a cell that takes none bounced when it was made; the board is the
            // same at this frame, so the same test tells the two apart again.
            const Int2* c1 = coord(*record->Coord1());
            const Int2* c2 = coord(*record->Coord2());
            const bool target = context.IsTileEnable(c2->x, c2->y) && context.CanBeSwapTarget(*c2);
            context.SetOperationResult(target ? OperationResults::CreateSwapResult(c1, c2)
                                              : OperationResults::CreateSwapBounceResult(c1, c2));
        }
        else if (record->OpType() == ReplayOperationType::Click)
            context.SetOperationResult(OperationResults::CreateClickResult(coord(*record->Coord1())));
        else
            return;
        hasResualt = true;
        operationContext->End();
    }
}

// ---------------------------------------------------------------- swapping inner state
bool MatchingSwappingState::ColumnStable(const Int2& cell)
{
    return FallingSystem::CheckItemFallingColumnStable(context, cell.x, cell.y);
}

bool MatchingSwappingState::OperationBlocked()
{
    // New operations are refused while one of these four magnet commands is in the exploding list,
    // or while a stop command is among the match-other commands.
    for (const auto& cmd : context.GetExplodingCommands())
        if (cmd && (cmd->IsKind(CommandKind::ExplodingMagnetCommand) ||
                    cmd->IsKind(CommandKind::ExplodingMagnetOtherCommand) ||
                    cmd->IsKind(CommandKind::ExplodingMagnetSquareCommand) ||
                    cmd->IsKind(CommandKind::ExplodingMagnetMagnetCommand)))
            return true;
    for (const auto& cmd : context.GetMatchOtherCommands())
        if (cmd && cmd->IsKind(CommandKind::StopOperationCommand)) return true;
    return false;
}

void MatchingSwappingState::OnEnter()
{
    // Start from zero commands and no result. If the operation is refused below, nothing is queued
    // by this entry, and a count of zero after the next run returns the period to idle without
    // spending a step.
    runningCounts = 0;
    swapResultType = SwapResult::None;
    if (BoardEventBus* bus = context.Events())
        bus->Subscribe(SwappingResultEventArgs::EventId, this, TagInnerSwap,
                       [this](const void* sender, const BoardEventArgs& e) { OnSwapResult(sender, e); });
    const auto& result = context.GetOperationResult();
    if (!result) return;
    const Int2* c1 = result->swapCoord1;
    const Int2* c2 = result->swapCoord2;
    switch (result->resultType)
    {
    case OperationResultType::Swap:
        // Both columns must rest and the swap must be valid before the pieces are touched. The
        // checks run left to right, so the null tests have to stay first.
        if (c1 && c2 && ColumnStable(*c1) && ColumnStable(*c2) &&
            SwapItemLogic::CheckSwapItemValid(context, c1->x, c1->y, c2->x, c2->y) && !OperationBlocked())
        {
            // The BeSwap mark stays on both pieces until OnSwapResult resets it to None, on
            // success as well as on rollback.
            context.GetItem(c1->x, c1->y)->AddStatus(ItemStatusType::BeSwap);
            context.GetItem(c2->x, c2->y)->AddStatus(ItemStatusType::BeSwap);
            swappingCommands.push_back(std::make_shared<StartSwapCommand>(c1, c2));
            s.replay.RecordMatchingSwap(period.FrameRecord(), *c1, *c2);
        }
        break;
    case OperationResultType::Click:
    {
        // A tap needs no animation command: it marks the piece, spends the step and records the
        // click at once. The count therefore stays at zero unless other commands are queued, and
        // the state can end on its next update.
        if (c1 == nullptr || !ColumnStable(*c1) || OperationBlocked()) break;
        ItemData* item = context.GetItem(c1->x, c1->y);
        item->AddStatus(ItemStatusType::BeMatch);
        swapResultType = SwapResult::Success;
        if (const Exploder* exploder = item->GetComponent<Exploder>())
        {
            if (exploder->Value == Constant::ExploderType::Magnet)
                context.isTouchMagnet = true;
            else
                context.RefreshButterflyColor();
        }
        RoundBlockerSystem::ResetStartState(context);
        context.CostStep();
        if (s.movesUsed) ++*s.movesUsed;
        FuuuTrack();
        s.replay.RecordMatchingClick(period.FrameRecord(), *c1);
        break;
    }
    case OperationResultType::Bounce:
        // Only the first cell has to rest, because the bounce marks that piece alone. No step is
        // spent here.
        if (c1 && c2 && ColumnStable(*c1))
        {
            context.GetItem(c1->x, c1->y)->AddStatus(ItemStatusType::BeSwap);
            swappingCommands.push_back(std::make_shared<SwapBounceCommand>(c1, c2));
            // The bounce holds the piece while the board settles, so a playback makes it too.
            s.replay.RecordMatchingSwap(period.FrameRecord(), *c1, *c2);
        }
        break;
    default:
        break;
    }
}

void MatchingSwappingState::OnUpdate(float, float)
{
    // The number returned by the run both decides when this state ends and, through
    // GetRunningCounts, keeps the board from counting as stable.
    runningCounts = context.RunCommandList(swappingCommands);
}

void MatchingSwappingState::OnLeave()
{
    if (BoardEventBus* bus = context.Events()) bus->Unsubscribe(SwappingResultEventArgs::EventId, this, TagInnerSwap);
}

void MatchingSwappingState::FuuuTrack()
{
    // Both callers spend the step first, so this tests the count after the current move. An empty
    // state or a leading -1 skips the tracking call, but IsFuuu1 is already set by then. The
    // trigger is raised from 0 to 1 and another value is left alone.
    if (context.NumStep != 1) return;
    context.IsFuuu1 = true;
    const std::vector<int> state = context.GetFuuuState();
    if (state.empty() || state.front() == -1) return;
    s.helper.UseItemTrack(context, state);
    if (context.IsTriggerFuuu == 0) context.IsTriggerFuuu = 1;
}

void MatchingSwappingState::OnSwapResult(const void*, const BoardEventArgs& e)
{
    if (e.Id() != SwappingResultEventArgs::EventId) return;
    const auto& args = static_cast<const SwappingResultEventArgs&>(e);
    // Despite its name, this closing step serves success too. Both statuses are cleared before
    // either cell is handled as stable, so the handling of the first cell does not find the second
    // still marked as swapping.
    auto rollback = [&]()
    {
        if (args.Coord1) context.GetItem(args.Coord1->x, args.Coord1->y)->AddStatus(ItemStatusType::None);
        if (args.Coord2) context.GetItem(args.Coord2->x, args.Coord2->y)->AddStatus(ItemStatusType::None);
        swapResultType = args.ResultType;
        if (args.Coord1) ItemAdditionalLogic::HandleItemStable(context, args.Coord1->x, args.Coord1->y);
        if (args.Coord2) ItemAdditionalLogic::HandleItemStable(context, args.Coord2->x, args.Coord2->y);
    };
    switch (args.ResultType)
    {
    case SwapResult::Success:
        // A step is spent only on this result. The spending comes before FuuuTrack, which reads
        // the remaining count.
        RoundBlockerSystem::ResetStartState(context);
        context.CostStep();
        if (s.movesUsed) ++*s.movesUsed;
        FuuuTrack();
        rollback();
        break;
    case SwapResult::Rollback:
        rollback();
        break;
    case SwapResult::Failed:
        // A failed swap is not finished yet: the pieces keep their marks while the rollback
        // command runs, and the later Rollback result clears them.
        swappingCommands.push_back(std::make_shared<SwapRollbackCommand>(args.Coord1, args.Coord2));
        break;
    case SwapResult::BounceComplete:
        if (args.Coord1) context.GetItem(args.Coord1->x, args.Coord1->y)->AddStatus(ItemStatusType::None);
        swapResultType = SwapResult::BounceComplete;
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- stable handler
void StableFSM::OnEnter()
{
    // With a valid swap on the board the event fires at once. Without one, a shuffle command is
    // queued and the method returns without firing, so the period waits for a stable-complete
    // event from elsewhere. If no shuffle can be made, the failure is noted in the context and the
    // event still fires, which lets the period end.
    if (!RefreshItemLogic::CheckHasValidSwap(context, 0))
    {
        if (RefreshItemLogic::TryRefresh(context))
        {
            CommandPtr cmd = s.commands.GameRefreshCommand(RefreshItemLogic::GetNewGameItemMap(),
                                                           RefreshItemLogic::GetGameItemMap());
            s.helper.AddRefreshCount();
            if (cmd)
            {
                context.AddMatchOtherCommand(cmd);
                return;
            }
        }
        else
            context.SetRefreshFailed();
    }
    if (BoardEventBus* bus = context.Events()) bus->Fire(this, StableCompleteEventArgs::Create());
}

// ---------------------------------------------------------------- the period
void MatchingPeriod::OnInit(PeriodFsm&)
{
    // The inner states and these subscriptions are made once and reused for every entry; they are
    // released in OnDestroy rather than OnLeave.
    swappingState = std::make_unique<MatchingSwappingState>(s, *this);
    idleState = std::make_unique<MatchingIdleState>(s, *this);
    stableFsm = std::make_unique<StableFSM>(s);
    Subscribe(TagStable, &MatchingPeriod::OnStableComplete, StableCompleteEventArgs::EventId);
    Subscribe(TagPropAction, &MatchingPeriod::OnUsingPropAction, UsingPropActionEventArgs::EventId);
    Subscribe(TagPropRemove, &MatchingPeriod::OnPropRemoveBlocker, PropRemoveBlockerEventArgs::EventId);
}

void MatchingPeriod::OnEnter(PeriodFsm&)
{
    Platform::Log::Info("Matching Period OnEnter >>>>>>>>>>>>>>>>>");
    changePeriodNextFrame = false;
    // This forces a full rule pass on the first update, which recomputes both stability flags, so
    // values left from the previous entry do not matter.
    needCheckMatching = true;
    frameRecord = 0;
    currentInnerState = idleState.get();
    currentInnerState->OnEnter();
}

// Returns whether the inner state counts as work for this update. Picking up an operation returns
// true even before a command has run, so the board cannot be declared stable in that update. With
// 2 commands running the swapping state stays and returns true; with 0 it hands back to idle and
// returns false.
bool MatchingPeriod::UpdateInnerState(float elapsed, float realElapsed)
{
    if (currentInnerState == nullptr) return false;
    currentInnerState->OnUpdate(elapsed, realElapsed);
    if (currentInnerState == idleState.get())
    {
        if (!idleState->CheckTransition()) return false;
        idleState->OnLeave();
        currentInnerState = swappingState.get();
        swappingState->OnEnter();
        return true;
    }
    const int running = swappingState->GetRunningCounts();
    if (swappingState->CheckTransition())
    {
        swappingState->OnLeave();
        currentInnerState = idleState.get();
        idleState->OnEnter();
    }
    return running > 0;
}

void MatchingPeriod::OnUpdate(PeriodFsm& fsm, float elapsed, float realElapsed)
{
    // Counted before anything else, so the first update is frame 1. Replay records are written and
    // looked up with this number, and moving the increment would shift them.
    ++frameRecord;
    if (needCheckMatching)
    {
        // Each result goes into its own variable because chaining the calls with || would skip the
        // later systems as soon as one reported work. The order matters too: RoundBlockerSystem
        // needs the explosion and match results from this same update.
        const bool e = ExplodingSystem::Update(context);
        const bool m = MatchSystem::Update(context);
        const bool d = DestroySystem::Update(context);
        const bool fc = FallingSystem::Check(context);
        ItemTempStableSystem::CheckElasticItem(context);
        const bool t = ItemTempStableSystem::CheckFallenItems(context);
        const bool fr = FallingSystem::Run(context);
        RoundBlockerSystem::Check(context, e, m);
        const bool i = UpdateInnerState(elapsed, realElapsed);
        // The protection sets last for one pass: they are cleared after the systems and the inner
        // state have run.
        context.BlockProtect.Clear();
        context.BlockProtectByColor.Clear();
        isFallingStablePreFrame = false;
        // One true flag is enough to go on: if only t is true, the board is not stable and the
        // next update runs the systems again. If all seven are false, the systems and the inner
        // state stop, so no further operation is picked up.
        isFallingStable = !(e || m || d || fc || t || fr || i);
        needCheckMatching = !isFallingStable;
    }
    // The second flag makes this run once per settling; without it the stable check would repeat
    // on every update spent waiting for the stable-complete event.
    if (isFallingStable && !isFallingStablePreFrame)
    {
        isFallingStablePreFrame = true;
        context.ResetProducerRuns();
        stableFsm->OnEnter();
    }
    if (changePeriodNextFrame)
    {
        ChangeState<IdlePeriod>(fsm);
        Fire(this, MatchPeriodStopEventArgs::Create());
    }
}

void MatchingPeriod::OnLeave(PeriodFsm&, bool)
{
    Platform::Log::Info("Matching Period OnExit  <<<<<<<<<<<<<<<<<");
    // The current inner state must leave too: idle ends its operation context, and swapping drops
    // its bus subscription.
    if (currentInnerState != nullptr) currentInnerState->OnLeave();
}

void MatchingPeriod::OnDestroy(PeriodFsm&)
{
    if (idleState) idleState->OnDestroy();
    if (swappingState) swappingState->OnDestroy();
    Unsubscribe(TagStable, StableCompleteEventArgs::EventId);
    Unsubscribe(TagPropAction, UsingPropActionEventArgs::EventId);
    Unsubscribe(TagPropRemove, PropRemoveBlockerEventArgs::EventId);
}

void MatchingPeriod::OnUsingPropAction(const void*, const BoardEventArgs&)
{
    s.presentation.PlayViewActionByDarts(context);
}

void MatchingPeriod::OnPropRemoveBlocker(const void*, const BoardEventArgs& e)
{
    const auto& args = static_cast<const PropRemoveBlockerEventArgs&>(e);
    // A missing list is ignored and indices outside the board are dropped. The removal is queued
    // as an exploding command rather than done inside the event handler.
    if (!args.RemoveList) return;
    std::vector<int> list;
    for (int index : *args.RemoveList)
        if (BoardContext::IsCoordInRange(index)) list.push_back(index);
    context.AddExplodingCommand(std::make_shared<DestroyBlockerByPropCommand>(std::move(list)));
}

} // namespace Orvik::Match
