/*
 * Carries out one chosen operation and picks the period that follows. On entry both periods read
 * the operation result from the board context and start a command or settle the outcome directly;
 * later outcomes arrive as events that store a result. OnUpdate runs the commands and then acts on
 * that stored result: success leads to matching, while a rollback, bounce or failed prop leads
 * back to idle. A prop must first be granted by the answer to its use request before its command
 * is created.
 */
#include "match/session/period/SwappingPeriods.h"

#include "match/commands/swaps/StartSwapCommand.h"
#include "match/commands/swaps/SwapBounceCommand.h"
#include "match/commands/swaps/SwapRollbackCommand.h"
#include "match/model/ItemAdditionalLogic.h"
#include "match/model/rules/RoundBlockerSystem.h"
#include "match/model/rules/SwapItemLogic.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/SessionEvents.h"
#include "match/session/SessionSeams.h"
#include "match/session/period/IdlePeriods.h"
#include "match/session/period/MatchingPeriod.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/core/Log.h"

namespace Orvik::Match
{
namespace
{
using SwapResult = SwappingResultEventArgs::SwapResultType;
using UseType = UsePropResultEventArgs::UseType;
enum Tag
{
    TagSwap = 1,
    TagUseItem = 2,
    TagPropResult = 3,
};
} // namespace

void SwappingPeriod::OnEnter(PeriodFsm&)
{
    Platform::Log::Info("Swapping Period onEnter");
    // None means undecided and keeps the period running. It is reset before subscribing so that an
    // outcome from the last operation cannot end this one.
    swapResultType = SwapResult::None;
    Subscribe(TagSwap, &SwappingPeriod::OnSwapResult, SwappingResultEventArgs::EventId);
    const auto& result = context.GetOperationResult();
    if (!result) return;
    const Int2* c1 = result->swapCoord1;
    const Int2* c2 = result->swapCoord2;
    switch (result->resultType)
    {
    case OperationResultType::Bounce:
        if (c1 && c2)
            context.AddSwappingCommand(std::make_shared<SwapBounceCommand>(c1, c2));
        else
            swapResultType = SwapResult::BounceComplete; // nothing to animate toward
        break;
    case OperationResultType::Click:
    {
        if (c1 == nullptr) break;
        // A tap succeeds at once: the move is spent and recorded here, and the next update changes
        // to matching without waiting for a command.
        ItemData* item = context.GetItem(c1->x, c1->y);
        item->AddStatus(ItemStatusType::BeMatch);
        if (const Exploder* exploder = item->GetComponent<Exploder>())
        {
            // Tapping a magnet only raises a flag in the context; tapping any other exploder
            // refreshes the butterfly colour.
            if (exploder->Value == Constant::ExploderType::Magnet)
                context.isTouchMagnet = true;
            else
                context.RefreshButterflyColor();
        }
        swapResultType = SwapResult::Success;
        Fire(nullptr, RemoveAnyBoxEventArgs::Create());
        RoundBlockerSystem::ResetStartState(context);
        SpendMove();
        FuuuTrack();
        s.replay.RecordClick(*c1);
        break;
    }
    case OperationResultType::Swap:
        // The move is not spent yet, because the swap may still fail to match; OnSwapResult does
        // that on success. An invalid swap is treated as already rolled back, so the period
        // returns to idle without a command.
        if (c1 && c2 && SwapItemLogic::CheckSwapItemValid(context, c1->x, c1->y, c2->x, c2->y))
        {
            context.AddSwappingCommand(std::make_shared<StartSwapCommand>(c1, c2));
            Fire(nullptr, RemoveAnyBoxEventArgs::Create());
        }
        else
            swapResultType = SwapResult::Rollback;
        break;
    default:
        break;
    }
}

// Turns command outcomes into the period's result. Failed leaves the stored result unchanged, so
// the period keeps running until the queued rollback command reports Rollback. Only Success
// records the swap and spends a move.
void SwappingPeriod::OnSwapResult(const void*, const BoardEventArgs& e)
{
    if (e.Id() != SwappingResultEventArgs::EventId) return;
    const auto& args = static_cast<const SwappingResultEventArgs&>(e);
    switch (args.ResultType)
    {
    case SwapResult::Success:
        if (args.Coord1 && args.Coord2)
        {
            s.replay.RecordSwap(*args.Coord1, *args.Coord2);
            ItemAdditionalLogic::HandleItemStable(context, args.Coord1->x, args.Coord1->y);
            ItemAdditionalLogic::HandleItemStable(context, args.Coord2->x, args.Coord2->y);
        }
        RoundBlockerSystem::ResetStartState(context);
        SpendMove();
        FuuuTrack();
        swapResultType = SwapResult::Success;
        break;
    case SwapResult::Failed:
        context.AddSwappingCommand(std::make_shared<SwapRollbackCommand>(args.Coord1, args.Coord2));
        break;
    case SwapResult::Rollback:
    case SwapResult::BounceComplete:
        swapResultType = args.ResultType;
        break;
    default:
        break;
    }
}

void SwappingPeriod::FuuuTrack()
{
    // Called after SpendMove, so it tests the count left by the current move. The IsFuuu1 flag
    // lets the report go out once; MatchingPeriod sets the same flag, which also silences this
    // one.
    if (context.NumStep != 1 || context.IsFuuu1) return;
    context.IsFuuu1 = true;
    ReportFuuu();
}

void SwappingPeriod::OnUpdate(PeriodFsm& fsm, float, float)
{
    // Commands run before the result is tested, so an outcome already stored by then changes the
    // period in this same update.
    context.RunSwappingCommand();
    if (swapResultType == SwapResult::Success)
        ChangeState<MatchingPeriod>(fsm);
    else if (swapResultType == SwapResult::Rollback || swapResultType == SwapResult::BounceComplete)
        ChangeState<IdlePeriod>(fsm);
}

void SwappingPeriod::OnLeave(PeriodFsm&, bool)
{
    Unsubscribe(TagSwap, SwappingResultEventArgs::EventId);
}

// ---------------------------------------------------------------- props
void UsingPropPeriod::OnEnter(PeriodFsm&)
{
    Platform::Log::Info("UseProp Period onEnter");
    // Both fields belong to a single use: a stale result would end the period at once, and a stale
    // m_PropRun would make it ignore its own answer.
    useType = UseType::None;
    m_PropRun = false;
    Subscribe(TagPropResult, &UsingPropPeriod::OnUsePropResult, UsePropResultEventArgs::EventId);
    Subscribe(TagUseItem, &UsingPropPeriod::OnUsePropSuccessCallBack, UseItemEventArgs::EventId);
    const auto& result = context.GetOperationResult();
    if (!result) return;
    std::vector<int> props{static_cast<int>(result->propType)};
    // The counter is not reset between entries, so ids do not repeat: the first use sends 1 and
    // the second 2, and a late answer to 1 no longer matches.
    m_RequestId = ++m_NextRequestId;
    // In a normal game outside the guide, the helper is asked to consume the item. Otherwise the
    // period answers its own request with success, so both cases go on through the same handler.
    if (!BoardContext::IsGuideUseProp && s.helper.MatchGameType == MatchSceneType::Game)
        s.helper.UsePropItem(props, m_RequestId);
    else
        Fire(nullptr, UseItemEventArgs::Create(true, std::move(props), m_RequestId));
}

void UsingPropPeriod::OnUsePropSuccessCallBack(const void*, const BoardEventArgs& e)
{
    if (e.Id() != UseItemEventArgs::EventId) return;
    const auto& args = static_cast<const UseItemEventArgs&>(e);
    // Only the answer to this period's own request counts, and only once.
    if (args.RequestId != m_RequestId || m_PropRun) return;
    // Set before branching, so a refusal uses up the request just as a success does. During the
    // guide the prop runs whatever the answer says.
    m_PropRun = true;
    if (args.isUseSuccess || BoardContext::IsGuideUseProp)
        PropLogic();
    else
        Fire(&context, UsePropResultEventArgs::Create(UseType::failed));
}

// Builds the command for the prop, queues it and records the use. The command's outcome comes back
// through OnUsePropResult, as does the failure fired here for a prop that has no command.
void UsingPropPeriod::PropLogic()
{
    const auto& result = context.GetOperationResult();
    if (!result) return;
    const int index = result->usePropIndex;
    CommandPtr command;
    switch (result->propType)
    {
    case Constant::PropType::Hammer:
        command = s.commands.UseHammerCommand(index);
        break;
    case Constant::PropType::Row:
        command = s.commands.UseDartsCommand(index);
        break;
    case Constant::PropType::Col:
        command = s.commands.UseFistCommand(index);
        break;
    case Constant::PropType::Refresh:
        command = s.commands.UseRefreshCommand();
        break;
    default:
        break;
    }
    if (command) context.AddUsingPropCommand(command);
    // An index of -1 means the prop was used without a target cell, so it is recorded with no
    // coordinate; with an index such as 12 the chosen coordinate is recorded.
    s.replay.RecordUsingProp(static_cast<int>(result->propType), index == -1 ? nullptr : result->swapCoord1);
    // A prop without a command can never report; refuse it so the level goes on.
    if (!command) Fire(&context, UsePropResultEventArgs::Create(UseType::failed));
}

void UsingPropPeriod::OnUsePropResult(const void*, const BoardEventArgs& e)
{
    if (e.Id() != UsePropResultEventArgs::EventId) return;
    useType = static_cast<const UsePropResultEventArgs&>(e).type;
    // Success clears the active prop. Any other result leaves UsePropId in place and uses it to
    // choose the payload of the failure event: 1 for Hammer, 2 for Row, 3 for Col and 0 for the
    // rest, so a failed Row sends 2.
    if (useType != UseType::success)
    {
        int payload = 0;
        switch (context.UsePropId)
        {
        case Constant::PropType::Hammer:
            payload = 1;
            break;
        case Constant::PropType::Row:
            payload = 2;
            break;
        case Constant::PropType::Col:
            payload = 3;
            break;
        default:
            break;
        }
        FireNow(&context, UsePropFailedEventArgs::Create(payload));
    }
    else
        context.UsePropId = Constant::PropType::None;
}

void UsingPropPeriod::OnUpdate(PeriodFsm& fsm, float, float)
{
    // While the result is still None the period stays here, covering both the wait for the grant
    // and the running command.
    context.RunUsingPropCommand();
    if (useType == UseType::failed)
        ChangeState<IdlePeriod>(fsm);
    else if (useType == UseType::success)
        ChangeState<MatchingPeriod>(fsm);
}

void UsingPropPeriod::OnLeave(PeriodFsm&, bool)
{
    // Both subscriptions are made again on each entry, so leaving has to remove them under the
    // same tags.
    Unsubscribe(TagPropResult, UsePropResultEventArgs::EventId);
    Unsubscribe(TagUseItem, UseItemEventArgs::EventId);
}

} // namespace Orvik::Match
