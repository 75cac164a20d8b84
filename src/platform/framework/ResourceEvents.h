/*
 * Carries the progress and results of resource verification and update to listeners as pooled
 * objects, one class per kind of message. A publisher calls the static Create, which takes an
 * instance from ReferencePool, writes every payload field and returns it as a Pooled handle. Id()
 * gives the class's EventId through the base type, so a receiver that holds only an EventArgsBase
 * can tell which class it has. Clear() puts the payload back to its defaults; a field added to a
 * class has to be set in Create and reset in Clear, or a reused object could show an old value.
 */
#pragma once
// Events of resource verification and resource update, published through the event pool.

#include "platform/framework/EventArgsBase.h"

#include <cstdint>
#include <string>

namespace Platform
{
class ResourceVerifyStartEventArgs final : public EventArgsBase
{
public:
    // Shared by all instances of this class. The number comes from a call, so compare with EventId
    // and do not write the value down as a literal or store it.
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<ResourceVerifyStartEventArgs> Create(int count, int64_t totalLength)
    {
        auto e = ReferencePool::Take<ResourceVerifyStartEventArgs>();
        e->Count = count;
        e->TotalLength = totalLength;
        return e;
    }
    void Clear() override
    {
        Count = 0;
        TotalLength = 0;
    }
    int Count = 0;
    // 64 bits wide because it is a total: two lengths of 1,500,000,000 already add up to
    // 3,000,000,000, beyond the int limit of 2,147,483,647.
    int64_t TotalLength = 0;
};

class ResourceVerifySuccessEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    // The name is taken by value and moved in, so a caller that passes a temporary pays for no
    // string copy.
    static Pooled<ResourceVerifySuccessEventArgs> Create(std::string name, int length)
    {
        auto e = ReferencePool::Take<ResourceVerifySuccessEventArgs>();
        e->Name = std::move(name);
        e->Length = length;
        return e;
    }
    void Clear() override
    {
        Name.clear();
        Length = 0;
    }
    std::string Name;
    int Length = 0;
};

class ResourceVerifyFailureEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    // Only the name travels with a failure; a listener that needs a length or a reason has to get
    // it elsewhere.
    static Pooled<ResourceVerifyFailureEventArgs> Create(std::string name)
    {
        auto e = ReferencePool::Take<ResourceVerifyFailureEventArgs>();
        e->Name = std::move(name);
        return e;
    }
    void Clear() override { Name.clear(); }
    std::string Name;
};

class ResourceUpdateStartEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    // Two strings and then three ints: swapped arguments of the same type still compile, so keep
    // to the order current length, compressed length, retry count.
    static Pooled<ResourceUpdateStartEventArgs> Create(std::string name, std::string downloadUri, int currentLength,
                                                       int compressedLength, int retryCount)
    {
        auto e = ReferencePool::Take<ResourceUpdateStartEventArgs>();
        e->Name = std::move(name);
        e->DownloadUri = std::move(downloadUri);
        e->CurrentLength = currentLength;
        e->CompressedLength = compressedLength;
        e->RetryCount = retryCount;
        return e;
    }
    void Clear() override
    {
        Name.clear();
        DownloadUri.clear();
        CurrentLength = CompressedLength = RetryCount = 0;
    }
    std::string Name;
    std::string DownloadUri;
    int CurrentLength = 0;
    int CompressedLength = 0;
    int RetryCount = 0;
};

// Has no address and no retry count, unlike the start message, so a listener that shows those has
// to keep them from there, keyed by Name.
class ResourceUpdateChangedEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<ResourceUpdateChangedEventArgs> Create(std::string name, int currentLength, int compressedLength)
    {
        auto e = ReferencePool::Take<ResourceUpdateChangedEventArgs>();
        e->Name = std::move(name);
        e->CurrentLength = currentLength;
        e->CompressedLength = compressedLength;
        return e;
    }
    void Clear() override
    {
        Name.clear();
        CurrentLength = CompressedLength = 0;
    }
    std::string Name;
    int CurrentLength = 0;
    int CompressedLength = 0;
};

class ResourceUpdateSuccessEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<ResourceUpdateSuccessEventArgs> Create(std::string name, int length, int compressedLength)
    {
        auto e = ReferencePool::Take<ResourceUpdateSuccessEventArgs>();
        e->Name = std::move(name);
        e->Length = length;
        e->CompressedLength = compressedLength;
        return e;
    }
    void Clear() override
    {
        Name.clear();
        Length = CompressedLength = 0;
    }
    std::string Name;
    int Length = 0;
    int CompressedLength = 0;
};

class ResourceUpdateFailureEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    // The order differs from the start message: the retry count comes directly after the address,
    // then the total, and the error text is last.
    static Pooled<ResourceUpdateFailureEventArgs> Create(std::string name, std::string downloadUri, int retryCount,
                                                         int totalRetryCount, std::string errorMessage)
    {
        auto e = ReferencePool::Take<ResourceUpdateFailureEventArgs>();
        e->Name = std::move(name);
        e->DownloadUri = std::move(downloadUri);
        e->RetryCount = retryCount;
        e->TotalRetryCount = totalRetryCount;
        e->ErrorMessage = std::move(errorMessage);
        return e;
    }
    void Clear() override
    {
        Name.clear();
        DownloadUri.clear();
        ErrorMessage.clear();
        RetryCount = TotalRetryCount = 0;
    }
    std::string Name;
    std::string DownloadUri;
    int RetryCount = 0;
    int TotalRetryCount = 0;
    std::string ErrorMessage;
};

// Says nothing about success: it has no payload, so a listener that wants to know which resources
// failed must collect the failure messages itself.
class ResourceUpdateAllCompleteEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<ResourceUpdateAllCompleteEventArgs> Create()
    {
        return ReferencePool::Take<ResourceUpdateAllCompleteEventArgs>();
    }
    // Nothing to reset while the class has no fields.
    void Clear() override {}
};
} // namespace Platform
