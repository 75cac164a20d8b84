#pragma once
// Base of every pooled event type. Each type keeps a static EventId from
// NextEventTypeId() (handed out once per type at static initialisation, distinct
// within one run, meaningless outside it) and returns it from Id().
//
//   class FooEventArgs final : public EventArgsBase {
//   public:
//       static inline const int EventId = NextEventTypeId();
//       int Id() const override { return EventId; }
//       static Pooled<FooEventArgs> Create(int value) { auto e = ReferencePool::Take<FooEventArgs>(); e->Value = value;
//       return e; } void Clear() override { Value = 0; } int Value = 0;
//   };

#include "platform/framework/ReferencePool.h"

namespace Platform
{
int NextEventTypeId();

class EventArgsBase : public IReference
{
public:
    virtual int Id() const = 0;
};

// The type passed to Fire, FireNow and FireDelay; Pooled<Derived> converts to it.
using EventArgsPtr = Pooled<EventArgsBase>;
} // namespace Platform
