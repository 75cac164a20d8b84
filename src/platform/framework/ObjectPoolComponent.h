#pragma once
// Object pools of reusable items (board effects). An item wraps a target object and
// answers four questions: may a free item be released, what happens when it is handed
// out, when it is handed back, and how it is released. Single-spawn pools hand each item
// to one user at a time; a pool grows past its capacity when every item is in use.
// Items come from the reference pool (Pooled<T>) and go back to it when released.

#include "platform/engine/SceneObjectId.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ReferencePool.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class Engine;
class SceneObject;

class ObjectBase : public IReference
{
public:
    void Initialize(std::string name, void* target)
    {
        m_Name = std::move(name);
        m_Target = target;
    }
    const std::string& Name() const { return m_Name; }
    // The wrapped object; the pool finds items by it.
    void* Target() const { return m_Target; }

    virtual bool CustomCanReleaseFlag() const { return true; }
    virtual void OnSpawn() {}
    virtual void OnUnspawn() {}
    // Destroys the wrapped object; isShutdown when the whole pool goes away.
    virtual void Release(bool isShutdown) = 0;

    // Derived classes that add fields call this from their own Clear.
    void Clear() override
    {
        m_Name.clear();
        m_Target = nullptr;
    }

private:
    std::string m_Name;
    void* m_Target = nullptr;
};

class ObjectPoolBase
{
public:
    ObjectPoolBase(std::string name, int capacity) : m_Name(std::move(name)), m_Capacity(capacity) {}
    virtual ~ObjectPoolBase() = default;
    const std::string& Name() const { return m_Name; }
    int Capacity() const { return m_Capacity; }
    virtual int Count() const = 0;
    virtual int CanReleaseCount() const = 0;
    virtual void Release(int toReleaseCount) = 0;
    void ReleaseAllUnused() { Release(CanReleaseCount()); }
    virtual void Shutdown() = 0;

private:
    std::string m_Name;
    int m_Capacity;
};

template <class T> class ObjectPool final : public ObjectPoolBase
{
public:
    using ObjectPoolBase::ObjectPoolBase;
    ~ObjectPool() override { Shutdown(); }

    // Adds an item; spawned items are marked in use and told they were handed out.
    void Register(Pooled<T> item, bool spawned)
    {
        if (item == nullptr) return;
        Entry entry;
        entry.item = std::move(item);
        entry.inUse = spawned;
        T* raw = entry.item.get();
        m_Items.push_back(std::move(entry));
        if (spawned) raw->OnSpawn();
    }
    bool CanSpawn() const
    {
        for (const Entry& entry : m_Items)
            if (!entry.inUse) return true;
        return false;
    }
    // A free item, marked in use and told so; null when none is free.
    T* Spawn()
    {
        for (Entry& entry : m_Items)
        {
            if (entry.inUse) continue;
            entry.inUse = true;
            entry.item->OnSpawn();
            return entry.item.get();
        }
        return nullptr;
    }
    // Hands back the item of a target; false when no item in use wraps it.
    bool Unspawn(void* target)
    {
        for (Entry& entry : m_Items)
        {
            if (entry.item->Target() != target || !entry.inUse) continue;
            entry.inUse = false;
            entry.item->OnUnspawn();
            return true;
        }
        return false;
    }
    int Count() const override { return static_cast<int>(m_Items.size()); }
    int InUseCount() const
    {
        int count = 0;
        for (const Entry& entry : m_Items)
            count += entry.inUse ? 1 : 0;
        return count;
    }
    int CanReleaseCount() const override
    {
        int count = 0;
        for (const Entry& entry : m_Items)
            count += (!entry.inUse && entry.item->CustomCanReleaseFlag()) ? 1 : 0;
        return count;
    }
    // Releases up to toReleaseCount free items (oldest first).
    void Release(int toReleaseCount) override
    {
        for (auto it = m_Items.begin(); it != m_Items.end() && toReleaseCount > 0;)
        {
            if (it->inUse || !it->item->CustomCanReleaseFlag())
            {
                ++it;
                continue;
            }
            it->item->Release(false);
            it = m_Items.erase(it);
            --toReleaseCount;
        }
    }
    void Shutdown() override
    {
        for (Entry& entry : m_Items)
            entry.item->Release(true);
        m_Items.clear();
    }

private:
    struct Entry
    {
        Pooled<T> item;
        bool inUse = false;
    };
    std::vector<Entry> m_Items;
};

class ObjectPoolComponent final : public FrameworkComponent
{
public:
    // engine and host may be null (tests): parking objects are then not made.
    ObjectPoolComponent(Engine* engine, SceneObject* host) : m_Engine(engine), m_Host(host) {}
    ~ObjectPoolComponent() override { Shutdown(); }

    template <class T> ObjectPool<T>* CreateSingleSpawnObjectPool(const std::string& name, int capacity)
    {
        if (m_Pools.count(name) != 0) return nullptr;
        auto pool = std::make_unique<ObjectPool<T>>(name, capacity);
        ObjectPool<T>* raw = pool.get();
        m_Pools.emplace(name, std::move(pool));
        return raw;
    }
    // The pool of that name; the caller states the item type it was created with.
    template <class T> ObjectPool<T>* GetObjectPool(const std::string& name) const
    {
        auto found = m_Pools.find(name);
        return found == m_Pools.end() ? nullptr : static_cast<ObjectPool<T>*>(found->second.get());
    }
    bool HasObjectPool(const std::string& name) const { return m_Pools.count(name) != 0; }
    bool DestroyObjectPool(const std::string& name);
    int Count() const { return static_cast<int>(m_Pools.size()); }
    void ReleaseAllUnused();

    // A child of the pool host named after the pool, made on first request (null without a host).
    SceneObject* GetParkingTransform(const std::string& poolName);

    void Shutdown() override;

private:
    Engine* m_Engine;    // hosts the framework root
    SceneObject* m_Host; // the framework root's object; lives for the process
    std::map<std::string, std::unique_ptr<ObjectPoolBase>> m_Pools;
    std::map<std::string, SceneObjectId> m_Parking;
};
} // namespace Platform
