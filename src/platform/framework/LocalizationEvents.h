/*
 * Defines the two events that report how a dictionary load ended. Create takes an instance from
 * the reference pool and fills it, and Clear puts the fields back to their defaults so that a
 * reused instance carries nothing over from an earlier load.
 */
#pragma once
// Dictionary load events of the localisation component.

#include "platform/framework/EventArgsBase.h"
#include "platform/framework/ResourceTypes.h"

#include <string>

namespace Platform
{
class LoadDictionarySuccessEventArgs final : public EventArgsBase
{
public:
    // One number per class, shared by all its instances; Id() returns it, so code holding only the
    // base class can tell the events apart.
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<LoadDictionarySuccessEventArgs> Create(std::string dictionaryAssetName, float duration,
                                                         UserData userData)
    {
        auto e = ReferencePool::Take<LoadDictionarySuccessEventArgs>();
        e->DictionaryAssetName = std::move(dictionaryAssetName);
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }
    // A field added to this class must be reset here too, or its old value could show up in a
    // later event.
    void Clear() override
    {
        DictionaryAssetName.clear();
        Duration = 0.0f;
        UserData = nullptr;
    }
    std::string DictionaryAssetName;
    float Duration = 0.0f;
    // The type is written with its namespace because the field has the same name.
    Platform::UserData UserData = nullptr;
};

class LoadDictionaryFailureEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<LoadDictionaryFailureEventArgs> Create(std::string dictionaryAssetName, std::string errorMessage,
                                                         UserData userData)
    {
        auto e = ReferencePool::Take<LoadDictionaryFailureEventArgs>();
        e->DictionaryAssetName = std::move(dictionaryAssetName);
        e->ErrorMessage = std::move(errorMessage);
        e->UserData = userData;
        return e;
    }
    void Clear() override
    {
        DictionaryAssetName.clear();
        ErrorMessage.clear();
        UserData = nullptr;
    }
    std::string DictionaryAssetName;
    // Says why the load failed, whether the asset could not be loaded or its text not parsed.
    std::string ErrorMessage;
    Platform::UserData UserData = nullptr;
};
} // namespace Platform
