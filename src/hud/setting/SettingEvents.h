#pragma once
// Events of the settings screens: a new nickname and head were stored (the settings window
// redraws its avatar and red dot); the close event is declared and nothing fires it.

#include "platform/framework/EventArgsBase.h"

namespace Orvik
{
class SetSettingEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<SetSettingEventArgs> Create() { return Platform::ReferencePool::Take<SetSettingEventArgs>(); }
    void Clear() override {}
};

class CloseSettingPanelEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<CloseSettingPanelEventArgs> Create()
    {
        return Platform::ReferencePool::Take<CloseSettingPanelEventArgs>();
    }
    void Clear() override {}
};
} // namespace Orvik
