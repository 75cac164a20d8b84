/*
 * Defines the two pooled events that tell how a table load ended. Create takes an object from the
 * reference pool and fills its fields; the event component later dispatches it by Id and releases
 * it, and Clear empties it for reuse. A handler gets the event by reference, so it must copy what
 * it wants to keep after it returns.
 */
#pragma once
// Load events of the data-table store, published through the event pool.

#include "platform/framework/EventArgsBase.h"
#include "platform/framework/ResourceTypes.h"

#include <string>

namespace Platform
{
class LoadDataTableSuccessEventArgs final : public EventArgsBase
{
public:
    // Assigned during static initialisation, so the number may differ between builds and must not
    // be saved or sent elsewhere.
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<LoadDataTableSuccessEventArgs> Create(std::string dataTableAssetName, float duration,
                                                        UserData userData)
    {
        // Pooled objects are reused, so Create sets every field; a field added later needs a line
        // here and one in Clear.
        auto e = ReferencePool::Take<LoadDataTableSuccessEventArgs>();
        e->DataTableAssetName = std::move(dataTableAssetName);
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }
    void Clear() override
    {
        DataTableAssetName.clear();
        Duration = 0.0f;
        // Drops only the pointer; the event does not free the caller's object.
        UserData = nullptr;
    }
    std::string DataTableAssetName;
    float Duration = 0.0f;
    Platform::UserData UserData = nullptr;
};

class LoadDataTableFailureEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<LoadDataTableFailureEventArgs> Create(std::string dataTableAssetName, std::string errorMessage,
                                                        UserData userData)
    {
        // The error text is stored in the event itself, so it outlives the load that produced it.
        auto e = ReferencePool::Take<LoadDataTableFailureEventArgs>();
        e->DataTableAssetName = std::move(dataTableAssetName);
        e->ErrorMessage = std::move(errorMessage);
        e->UserData = userData;
        return e;
    }
    void Clear() override
    {
        DataTableAssetName.clear();
        ErrorMessage.clear();
        UserData = nullptr;
    }
    std::string DataTableAssetName;
    std::string ErrorMessage;
    Platform::UserData UserData = nullptr;
};
} // namespace Platform
