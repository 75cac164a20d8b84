#pragma once
// Events of the panel manager: a panel opened (for the tutorials before its presenter's Init,
// for everyone after it), a panel closed, a settings drawer opened in a level, and the
// pop-up queue's check of a group.

#include "platform/framework/EventArgsBase.h"
#include "ui/generated/UIName.h"

namespace Orvik
{
template <class Self> class UINameEventArgs : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<Self> Create(UIName name)
    {
        auto e = Platform::ReferencePool::Take<Self>();
        e->uiName = name;
        return e;
    }
    UIName uiName = UIName::None;
};

class OpenUISuccessGuideEventArgs final : public UINameEventArgs<OpenUISuccessGuideEventArgs>
{
public:
    void Clear() override {}
};

class OpenUISuccessEventArgs final : public UINameEventArgs<OpenUISuccessEventArgs>
{
public:
    void Clear() override {}
};

class UGUICloseEventArgs final : public UINameEventArgs<UGUICloseEventArgs>
{
public:
    void Clear() override { uiName = UIName::None; }
};

class OpenPanelContextPauseEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<OpenPanelContextPauseEventArgs> Create()
    {
        return Platform::ReferencePool::Take<OpenPanelContextPauseEventArgs>();
    }
    void Clear() override {}
};

class CheckPanelPopEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<CheckPanelPopEventArgs> Create(int group)
    {
        auto e = Platform::ReferencePool::Take<CheckPanelPopEventArgs>();
        e->Group = group;
        return e;
    }
    void Clear() override { Group = 0; }
    int Group = 0;
};
} // namespace Orvik
