#pragma once
// Lazily created single instances of plain managers, helpers and models. A model
// (ModelSingle, the same template) is kept for the process and reset by Clear and
// Initial on logout, never recreated. Every instance is listed in creation order, so
// AppRoot::Uninstall destroys all of them, newest first, at the end of the process or of
// a test; DestroyInstance drops one (a test tearing its world down). The first creation
// takes no lock: everything reads these from the main thread.

#include <cstddef>
#include <memory>

namespace Orvik
{

// The live instances of every Singleton<T>, oldest first.
class SingletonRegistry
{
public:
    // Destroys every live instance, newest first (an instance made while another was being
    // built goes after it). Instances made by those destructors go too.
    static void DestroyAll();
    static size_t LiveCount();

    using Destroy = void (*)();

private:
    template <class T> friend class Singleton;
    static void Add(Destroy destroy);
    static void Remove(Destroy destroy);
};

template <class T> class Singleton
{
public:
    static T& Instance()
    {
        auto& slot = Slot();
        if (!slot)
        {
            slot.reset(new T()); // T may hide its constructor and befriend Singleton<T>
            SingletonRegistry::Add(&Singleton::DestroyInstance);
        }
        return *slot;
    }
    static bool HasInstance() { return Slot() != nullptr; }
    static void DestroyInstance()
    {
        if (!Slot()) return;
        SingletonRegistry::Remove(&Singleton::DestroyInstance);
        Slot().reset();
    }

protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static std::unique_ptr<T>& Slot()
    {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

// Models use the same single-instance rule; the name says a model is meant.
template <class T> using ModelSingle = Singleton<T>;

} // namespace Orvik
