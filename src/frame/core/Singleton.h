#pragma once
// Lazily created single instances. Singleton for plain managers and helpers, ModelSingle
// for models (kept for the process; Clear and Initial reset them, never recreation).
// DestroyInstance exists so a test can tear the world down between cases; the running
// game never calls it. The first creation takes no lock: everything reads these from the
// main thread.

#include <memory>

namespace Orvik
{

template <class T>
class Singleton
{
public:
    static T& Instance()
    {
        auto& slot = Slot();
        if (!slot) slot.reset(new T()); // T may hide its constructor and befriend Singleton<T>
        return *slot;
    }
    static bool HasInstance() { return Slot() != nullptr; }
    static void DestroyInstance() { Slot().reset(); }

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

template <class T>
class ModelSingle
{
public:
    static T& Instance()
    {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    static bool HasInstance() { return Slot() != nullptr; }
    static void DestroyInstance() { Slot().reset(); }

protected:
    ModelSingle() = default;
    ModelSingle(const ModelSingle&) = delete;
    ModelSingle& operator=(const ModelSingle&) = delete;

private:
    static std::unique_ptr<T>& Slot()
    {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

} // namespace Orvik
