#pragma once
// Base of the ten level periods: states of the period machine "MatchGamePeriod" over the
// board. Every period keeps the session's shared pieces (board, level flow, replay,
// commands, presentation, pointer). Changing period runs the old OnLeave and the new
// OnEnter inside the call; the rest of the calling update still runs.

#include "match/model/BoardContext.h"
#include "platform/framework/Fsm.h"

#include <functional>
#include <string>

namespace Orvik::Match
{

class LevelHelperBridge;
class ReplayExecutor;
class ISessionCommands;
class ISessionPresentation;
struct SessionPointer;

using PeriodFsm = Platform::Fsm<BoardContext>;

struct SessionRefs
{
    BoardContext& context;
    LevelHelperBridge& helper;
    ReplayExecutor& replay;
    ISessionCommands& commands;
    ISessionPresentation& presentation;
    SessionPointer& pointer;
    std::function<void()> startButterflyLoop; // the session's light-box idle loop
    int* movesUsed = nullptr;                 // the player's moves spent so far
};

class BasePeriod : public Platform::FsmState<BoardContext>
{
public:
    explicit BasePeriod(SessionRefs refs) : s(refs), context(refs.context) {}

protected:
    BoardEventBus* Bus() const { return context.Events(); }
    template <class T> void Fire(const void* sender, Platform::Pooled<T> e) const
    {
        if (BoardEventBus* bus = Bus()) bus->Fire(sender, std::move(e));
    }
    template <class T> void FireNow(const void* sender, Platform::Pooled<T> e) const
    {
        if (BoardEventBus* bus = Bus()) bus->FireNow(sender, std::move(e));
    }
    template <class T> void Subscribe(int tag, void (T::*handler)(const void*, const BoardEventArgs&), int eventId)
    {
        if (BoardEventBus* bus = Bus())
            bus->Subscribe(eventId, this, tag,
                           [this, handler](const void* sender, const BoardEventArgs& e)
                           { (static_cast<T*>(this)->*handler)(sender, e); });
    }
    void Unsubscribe(int tag, int eventId)
    {
        if (BoardEventBus* bus = Bus()) bus->Unsubscribe(eventId, this, tag);
    }
    // One move of the player spent.
    void SpendMove()
    {
        context.CostStep();
        if (s.movesUsed) ++*s.movesUsed;
    }
    // Near-miss report for analytics.
    void ReportFuuu();

    SessionRefs s;
    BoardContext& context;
};

} // namespace Orvik::Match
