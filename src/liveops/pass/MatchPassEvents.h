#pragma once
// The battle pass's events; none carries data.

#include "platform/framework/EventArgsBase.h"

namespace Orvik
{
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
#undef ORVIK_PASS_EVENT
} // namespace Orvik
