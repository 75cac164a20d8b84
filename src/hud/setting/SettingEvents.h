#pragma once
// Events of the settings screens. SetSettingEventArgs (a new nickname and head were stored)
// is the player layer's, fired by UserInfoModel.SetHeadAndName; the close event is declared
// here and nothing fires it.

#include "platform/framework/EventArgsBase.h"
#include "player/PurchaseEvents.h"

namespace Orvik
{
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
