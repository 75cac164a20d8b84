#pragma once
// Asks for logout (the settings window's logout button, the sync-error pop-up). Published
// at once; the town procedure, while the town is entered, answers it with
// LoginManager::SyncAndLogout. No fields.

#include "platform/framework/EventArgsBase.h"

namespace Orvik
{
class LogoutEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<LogoutEventArgs> Create() { return Platform::ReferencePool::Take<LogoutEventArgs>(); }
    void Clear() override {}
};
} // namespace Orvik
