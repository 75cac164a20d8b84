/*
 * Decides what a settled board does next. On entry IdlePeriod chooses between a win, running out
 * of moves, having no move left, or taking input; its updates carry that out, show tips and turn
 * finished input or a recorded operation into a swap or prop period. Endings usually pass through
 * WaitingPeriod, which learns its delay and target from values left on the state machine.
 * FailedPeriod returns to IdlePeriod once moves are available again, while NoMatchPeriod just
 * announces itself.
 */
#include "match/session/period/IdlePeriods.h"

#include "match/model/events/MatchEvents.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/model/rules/SwapItemLogic.h"
#include "match/model/rules/SwapTipsLogic.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/SessionEvents.h"
#include "match/session/operation/SessionPointer.h"
#include "match/session/period/BonusPeriod.h"
#include "match/session/period/FirstPropsPeriod.h"
#include "match/session/period/SwappingPeriods.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/core/Log.h"

namespace Orvik::Match
{
namespace
{
// Each tag ties a Subscribe in OnEnter to its Unsubscribe in OnLeave, so both calls must use the
// same tag and event id.
enum Tag
{
    TagTips = 1,
    TagGuide = 2,
};
using Op = MatchGameEventArgs::OperationType;
} // namespace

// An empty state or a leading -1 means there is nothing to report. IsTriggerFuuu only goes from 0
// to 1 here; another value is kept.
void BasePeriod::ReportFuuu()
{
    const std::vector<int> state = context.GetFuuuState();
    if (state.empty() || state.front() == -1) return;
    s.helper.UseItemTrack(context, state);
    if (context.IsTriggerFuuu == 0) context.IsTriggerFuuu = 1;
}

IdlePeriod::IdlePeriod(SessionRefs refs) : BasePeriod(refs) {}

// alreadyCreat and the starting move count are set here and not in OnEnter, so they survive each
// return to idle.
void IdlePeriod::OnInit(PeriodFsm&)
{
    alreadyCreat = false;
    operationContext = std::make_unique<OperationContext>(OperationEnv{context, s.helper, s.pointer});
    step = context.NumStep;
}

// Restarts the tip cycle with a full wait. During a guide the tip data is not prepared, which is
// why OnGuideFinish runs this again.
void IdlePeriod::InitMatchTip()
{
    showingTips = false;
    tipsIndex = 0;
    tipsWaitTime = 0;
    SwapTipsLogic::StopTipsByProp = true;
    if (!s.helper.IsGuideState()) SwapTipsLogic::CheckData(context);
}

void IdlePeriod::OnEnter(PeriodFsm& fsm)
{
    Platform::Log::Info("Idle Period OnEnter");
    Subscribe(TagTips, &IdlePeriod::OnShowTipsComplete, MatchTipsCompleteEventArgs::EventId);
    Subscribe(TagGuide, &IdlePeriod::OnGuideFinish, GuideCurrentFinishEventArgs::EventId);
    context.CreatBlockIndex.clear();
    InitMatchTip();
    _switchUI = false;
    changeToBonusPeriod = false;
    changeToFailedPeriod = false;
    // Targets are tested before moves, so reaching them with the last move is a win and not a
    // failure.
    const bool reached = context.HasReachAllTargets();
    const bool noStep = context.NumStep < 1;
    if (reached)
        changeToBonusPeriod = true;
    else if (noStep)
        changeToFailedPeriod = true;
    else if (context.IsRefreshFailed())
        changeToNoMatchPeriod = true;
    else
    {
        context.ClearOperationResult();
        operationContext->Start();
    }
    // The moves used must match exactly: with 30 moves at init and NumPrePropStep at 3, this holds
    // on the entry where 27 are left.
    if (step - context.NumStep == context.NumPrePropStep && s.helper.CheckCanEnterFirstProps() && !alreadyCreat)
    {
        alreadyCreat = true;
        ChangeState<FirstPropsPeriod>(fsm);
    }
    FuuuTrack();
}

// With no moves left a reportable state is sent whatever IsFuuu1 says, and the flag is then
// cleared; with one move left it is sent only while the flag is false.
void IdlePeriod::FuuuTrack()
{
    if (context.NumStep == 0)
    {
        const std::vector<int> state = context.GetFuuuState();
        if (!state.empty() && state.front() != -1)
        {
            s.helper.UseItemTrack(context, state);
            if (context.IsTriggerFuuu == 0) context.IsTriggerFuuu = 1;
            context.IsFuuu1 = false;
        }
    }
    else if (context.NumStep == 1 && !context.IsFuuu1)
        ReportFuuu();
}

// WaitingPeriod reads both values in its OnEnter, so they are stored before the state changes. The
// name must be one that its OnUpdate compares against.
void IdlePeriod::ToWaiting(PeriodFsm& fsm, const char* next)
{
    fsm.SetInt("delay", 50);
    fsm.SetString("NextPeriod", next);
    ChangeState<WaitingPeriod>(fsm);
}

void IdlePeriod::OnUpdate(PeriodFsm& fsm, float, float)
{
    // A won Cooking level stays in idle: PassLevel is fired after the mini-game animation, and
    // _switchUI keeps later updates from firing it again. The return also holds back tips, input
    // and replay.
    if (s.helper.GetLevelHelpType() == LevelHelperType::Cooking && changeToBonusPeriod)
    {
        if (context._miniGameAnimFinish && !_switchUI)
        {
            Fire(&context, MatchGameEventArgs::Create(static_cast<int>(Op::PassLevel), -1, -1));
            _switchUI = true;
        }
        return;
    }
    if (changeToBonusPeriod) ToWaiting(fsm, "BonusPeriod");
    if (changeToFailedPeriod)
    {
        // Playback skips the pause, since FailedPeriod applies recorded extra moves by itself.
        if (s.replay.IsReplayMode())
            ChangeState<FailedPeriod>(fsm);
        else
            ToWaiting(fsm, "FailedPeriod");
    }
    else if (changeToNoMatchPeriod)
        ToWaiting(fsm, "NoMatchPeriod");
    else if (!changeToBonusPeriod)
    {
        // The context can also ask for the free specials while idle is running. alreadyCreat is
        // shared with OnEnter, so whichever comes first blocks the other.
        if (!alreadyCreat && context.isCreatFirst)
        {
            alreadyCreat = true;
            ChangeState<FirstPropsPeriod>(fsm);
        }
        else
        {
            ShowMatchTip();
            operationContext->Update();
            if (operationContext->HasResult())
            {
                operationContext->End();
                if (context.UsePropId != Constant::PropType::None)
                    ChangeState<UsingPropPeriod>(fsm);
                else
                    ChangeState<SwappingPeriod>(fsm);
            }
        }
    }
    FeedReplay(fsm);
}

// Puts a recorded operation into the context's operation result and changes state directly,
// without going through operationContext.
void IdlePeriod::FeedReplay(PeriodFsm& fsm)
{
    if (!s.replay.CheckIdleOperation()) return;
    const IdleReplayOperationRecord* record = s.replay.CostIdleOperation();
    if (record == nullptr) return;
    // A missing or out-of-range coordinate becomes null, and the cases that need it then drop the
    // operation. Going through the cell index yields the context's pointer, not one into the
    // record.
    auto coord = [this](const std::optional<Int2>& c) -> const Int2*
    {
        if (!c || !BoardContext::IsCoordInRange(c->x, c->y)) return nullptr;
        return context.ConvertIndexToCoord(BoardContext::ConvertCoordToIndex(*c));
    };
    const Int2* c1 = coord(record->Coord1());
    const Int2* c2 = coord(record->Coord2());
    auto prop = [&](Constant::PropType type)
    {
        if (c1 == nullptr) return;
        context.SetOperationResult(
            OperationResults::CreatePropResult(c1, BoardContext::ConvertCoordToIndex(*c1), type));
        ChangeState<UsingPropPeriod>(fsm);
    };
    switch (record->OpType())
    {
    case ReplayOperationType::Swap:
        if (c1 == nullptr || c2 == nullptr) return;
        context.SetOperationResult(OperationResults::CreateSwapResult(c1, c2));
        ChangeState<SwappingPeriod>(fsm);
        break;
    // A click is checked against the present board; the swap above only needs both cells to be
    // valid.
    case ReplayOperationType::Click:
        if (c1 == nullptr || !context.CanBeSwap(*c1) || !SwapItemLogic::CheckClickItemValid(context, c1->x, c1->y))
            return;
        context.SetOperationResult(OperationResults::CreateClickResult(c1));
        ChangeState<SwappingPeriod>(fsm);
        break;
    case ReplayOperationType::UsingPropHammer:
        prop(Constant::PropType::Hammer);
        break;
    case ReplayOperationType::UsingPropRow:
        prop(Constant::PropType::Row);
        break;
    case ReplayOperationType::UsingPropCol:
        prop(Constant::PropType::Col);
        break;
    case ReplayOperationType::UsingPropRefresh:
        // Refresh has no target cell, hence the null coordinate and index -1.
        context.SetOperationResult(OperationResults::CreatePropResult(nullptr, -1, Constant::PropType::Refresh));
        ChangeState<UsingPropPeriod>(fsm);
        break;
    default:
        break;
    }
}

// The wait is counted in updates: 150 calls raise the counter, the next one shows a tip, and
// nothing more happens until OnShowTipsComplete. During a guide the counter stands still.
void IdlePeriod::ShowMatchTip()
{
    if (s.helper.IsGuideState()) return;
    if (tipsWaitTime >= 150)
    {
        if (showingTips) return;
        // Whatever its name suggests, this flag must be true for a tip to appear; InitMatchTip
        // sets it.
        if (SwapTipsLogic::StopTipsByProp)
        {
            showingTips = true;
            SwapTipsLogic::ShowTips(context, tipsIndex);
        }
    }
    else if (!showingTips)
        ++tipsWaitTime;
}

void IdlePeriod::OnShowTipsComplete(const void*, const BoardEventArgs&)
{
    showingTips = false;
    ++tipsIndex;
    tipsWaitTime = 0;
}

void IdlePeriod::OnGuideFinish(const void*, const BoardEventArgs&)
{
    InitMatchTip();
}

void IdlePeriod::OnLeave(PeriodFsm&, bool)
{
    Unsubscribe(TagTips, MatchTipsCompleteEventArgs::EventId);
    Unsubscribe(TagGuide, GuideCurrentFinishEventArgs::EventId);
    SwapTipsLogic::Stop();
}

// ---------------------------------------------------------------- waiting
void WaitingPeriod::OnEnter(PeriodFsm& fsm)
{
    delayFrame = fsm.GetInt("delay", 0);
    nextPeriod = fsm.GetString("NextPeriod", "");
}

void WaitingPeriod::OnUpdate(PeriodFsm& fsm, float, float)
{
    // Tests the value from before the decrement: a delay of 50 lets 50 updates pass and acts on
    // the 51st. The count is negative afterwards, so the change is not repeated.
    const int n = delayFrame;
    delayFrame = n - 1;
    if (n != 0) return;
    if (nextPeriod == "BonusPeriod")
        ChangeState<BonusPeriod>(fsm);
    else if (nextPeriod == "FailedPeriod")
        ChangeState<FailedPeriod>(fsm);
    else if (nextPeriod == "NoMatchPeriod")
        ChangeState<NoMatchPeriod>(fsm);
}

// ---------------------------------------------------------------- failed / no match
void FailedPeriod::OnEnter(PeriodFsm&)
{
    // Raised first, because the replay lookups below are keyed by the number that includes this
    // failure.
    context.tryAgainCount += 1;
    // A playback adds moves only where the recorded player did.
    if (s.replay.IsReplayMode() && s.replay.GetAddStep().count(context.tryAgainCount) != 0)
    {
        context.SetGameIsFailed(false);
        context.AddStep(5);
        context.RebirthGiftCreat();
        context.CreateGiftRebirth();
        return;
    }
    // Reached only if no added moves are recorded for this attempt, so one failure grants 5 moves
    // or 2, not both.
    if (s.replay.IsReplayMode() && s.replay.HasVideoStep(context.tryAgainCount))
    {
        context.SetGameIsFailed(false);
        context.AddStep(2);
        return;
    }
    Fire(&context, MatchGameEventArgs::Create(static_cast<int>(Op::TryAgainLevel), -1, -1));
}

void FailedPeriod::OnUpdate(PeriodFsm& fsm, float, float)
{
    // Idle resumes only when both gates open: enough moves and a cleared failed state.
    if (context.IsStepNotEnough()) return;
    if (context.GetGameFailedState()) return;
    context.SetGameIsFailed(true);
    ChangeState<IdlePeriod>(fsm);
}

void NoMatchPeriod::OnEnter(PeriodFsm&)
{
    Fire(&context, MatchGameEventArgs::Create(static_cast<int>(Op::NoMatchFail), -1, -1));
}

} // namespace Orvik::Match
