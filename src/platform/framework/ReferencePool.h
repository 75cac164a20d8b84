#pragma once
// The reference pool: per-type free lists of small reusable objects (events, pooled
// commands, messages). Take hands out a released instance or a new one; the returned
// Pooled<T> clears the object and gives it back when it goes out of scope, so an
// object taken and never published still goes home. Thread-safe: events may be
// created and queued from worker threads.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

namespace Platform
{
// Base of everything the reference pool holds: a parameterless constructor and Clear.
class IReference
{
public:
    virtual ~IReference() = default;
    // Back to the state of a fresh object; runs when the object returns to its pool.
    virtual void Clear() = 0;
};

struct ReferenceReleaser
{
    void operator()(IReference* reference) const;
};

template <class T> using Pooled = std::unique_ptr<T, ReferenceReleaser>;

struct ReferencePoolInfo
{
    std::string typeName;
    int32_t unusedCount = 0; // held in the free list
    int32_t usingCount = 0;  // handed out and not yet returned
    int32_t acquireCount = 0;
    int32_t releaseCount = 0;
    int32_t addCount = 0; // instances ever created
};

class ReferencePool
{
public:
    template <class T> static Pooled<T> Take()
    {
        static_assert(std::is_base_of_v<IReference, T>, "pooled types derive from IReference");
        IReference* reused = Acquire(typeid(T));
        if (reused != nullptr) return Pooled<T>(static_cast<T*>(reused));
        T* created = new T();
        NoteCreated(typeid(T));
        return Pooled<T>(created);
    }

    // Clears the object and keeps it for the next Take of its type. Null is an error.
    static void Release(IReference* reference);

    static std::vector<ReferencePoolInfo> Infos();
    // Instances handed out and never returned, over all types.
    static int32_t UnreleasedCount();
    // Logs one warning line per type with unreturned instances; returns their total.
    static int32_t ReportLeaks();
    // Frees every held instance (counts of objects still out are kept).
    static void ClearAll();

private:
    static IReference* Acquire(std::type_index type);
    static void NoteCreated(std::type_index type);
};
} // namespace Platform
