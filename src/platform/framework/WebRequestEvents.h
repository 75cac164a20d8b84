/*
 * Carries the outcome of one web request to its listeners as either a success event with the
 * response body or a failure event with an error text. Create takes an object from ReferencePool,
 * moves the strings and bytes into it and returns it as a Pooled handle. Clear puts the fields
 * back to their defaults, so a reused object shows nothing of an earlier request; a field added to
 * either class has to be reset there too.
 */
#pragma once
// Web-request answers, published through the event pool on the main thread.

#include "platform/framework/EventArgsBase.h"
#include "platform/framework/ResourceTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{
class WebRequestSuccessEventArgs final : public EventArgsBase
{
public:
    // Taken once for the whole program: an inline static is one object, so files that include this
    // header agree on the number.
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<WebRequestSuccessEventArgs> Create(int serialId, std::string uri, std::vector<uint8_t> bytes,
                                                     UserData userData)
    {
        auto e = ReferencePool::Take<WebRequestSuccessEventArgs>();
        e->SerialId = serialId;
        e->WebRequestUri = std::move(uri);
        e->Bytes = std::move(bytes);
        e->UserData = userData;
        return e;
    }
    void Clear() override
    {
        SerialId = 0;
        WebRequestUri.clear();
        Bytes.clear();
        UserData = nullptr;
    }
    // A view into the event, not a copy; Clear empties it, so a listener that needs the bytes
    // later has to copy them.
    const std::vector<uint8_t>& GetWebResponseBytes() const { return Bytes; }

    int SerialId = 0;
    std::string WebRequestUri;
    std::vector<uint8_t> Bytes;
    Platform::UserData UserData = nullptr;
};

class WebRequestFailureEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<WebRequestFailureEventArgs> Create(int serialId, std::string uri, std::string errorMessage,
                                                     UserData userData)
    {
        auto e = ReferencePool::Take<WebRequestFailureEventArgs>();
        e->SerialId = serialId;
        e->WebRequestUri = std::move(uri);
        e->ErrorMessage = std::move(errorMessage);
        e->UserData = userData;
        return e;
    }
    void Clear() override
    {
        SerialId = 0;
        WebRequestUri.clear();
        ErrorMessage.clear();
        UserData = nullptr;
    }

    int SerialId = 0;
    std::string WebRequestUri;
    std::string ErrorMessage;
    Platform::UserData UserData = nullptr;
};
} // namespace Platform
