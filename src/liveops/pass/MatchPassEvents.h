/*
 * Gives the pass's models, panels and town button pooled messages to notify each other with. A
 * sender takes one from Create and passes it to the event component, and a listener subscribes by
 * the class's EventId and casts the arguments back. Clear returns the fields to their defaults, so
 * a reused object carries nothing over from its last use.
 */
#pragma once
// The battle pass's events; only the state and time resets carry data.

#include "platform/framework/EventArgsBase.h"

namespace Orvik
{
// Builds an event without data: the id is the whole message, so Clear has nothing to reset. The
// macro is undefined after its last use to keep it out of including files.
#define ORVIK_PASS_EVENT(Name)                                                                                         \
    class Name final : public Platform::EventArgsBase                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        static inline const int EventId = Platform::NextEventTypeId();                                                 \
        int Id() const override { return EventId; }                                                                    \
        static Platform::Pooled<Name> Create() { return Platform::ReferencePool::Take<Name>(); }                       \
        void Clear() override {}                                                                                       \
    };
ORVIK_PASS_EVENT(MatchPassLvUpEventArgs)
ORVIK_PASS_EVENT(RefreshMatchPassUnClaimedNumEventArgs)
ORVIK_PASS_EVENT(MatchPassSliderAnimEventArgs)
ORVIK_PASS_EVENT(ResetMatchPassSliderEventArgs)
#undef ORVIK_PASS_EVENT

// Shows or hides the town button (the start-up corrections send false).
class ResetMatchPassStateEventArgs final : public Platform::EventArgsBase
{
public:
    // Being an inline static, the id is one value shared by all including files, so sender and
    // listener agree. It is handed out at run time; compare with EventId, not with a literal.
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ResetMatchPassStateEventArgs> Create(bool show)
    {
        // The object comes from the pool, so the field is set before it is handed out.
        auto e = Platform::ReferencePool::Take<ResetMatchPassStateEventArgs>();
        e->show = show;
        return e;
    }
    void Clear() override { show = false; }
    bool show = false;
};

// The season-end panel started a new season of this row: the town countdown starts again.
class ResetMatchPassTimeEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ResetMatchPassTimeEventArgs> Create(int activityId)
    {
        auto e = Platform::ReferencePool::Take<ResetMatchPassTimeEventArgs>();
        e->ActivityID = activityId;
        return e;
    }
    // Zero stands for no activity, as it does for the season-end panel.
    void Clear() override { ActivityID = 0; }
    int ActivityID = 0;
};
} // namespace Orvik
