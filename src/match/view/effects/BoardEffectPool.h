#pragma once
// One object pool per asset path for board effects and the sprites of the pieces, so an
// effect costs a new object only the first time. Objects handed out are recorded until
// they come back; the board view's teardown takes everything back and destroys it.

#include "frame/core/Singleton.h"
#include "platform/engine/SceneObjectId.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
class ObjectPoolComponent;
template <class T> class ObjectPool;
} // namespace Platform

namespace Orvik::Match
{

class EffectItemObject;

class BoardEffectPool final : public Singleton<BoardEffectPool>
{
public:
    static constexpr int numDefaultCapacity = 20;

    Platform::ObjectPool<EffectItemObject>* GetEffectPool(const std::string& name, int capacity);
    Platform::SceneObject* SpawnEffect(const std::string& name, Platform::SceneObject* parent);
    Platform::SceneObject* SpawnSprite(const std::string& name, Platform::SceneObject* parent);
    Platform::SceneObject* SpawnSpine(const std::string& name, Platform::SceneObject* parent);
    Platform::SceneObject* SpawnAnimator(const std::string& name);
    // assetName empty: the path the object was spawned under.
    void UnSpawn(Platform::SceneObject* go, const std::string& assetName = {});
    void PreloadPool();
    void ReleaseAll();

    int CapacityOf(const std::string& name) const;
    bool IsHandedOut(Platform::SceneObjectId id) const { return objectPoolNameMap.count(id) != 0; }
    size_t HandedOutCount() const { return objectPoolNameMap.size(); }
    // Items a pool holds (free and in use); 0 for an unknown path.
    int PoolCount(const std::string& name) const;

    ~BoardEffectPool();

private:
    friend class Singleton<BoardEffectPool>;
    BoardEffectPool();

    enum class SpawnKind
    {
        Effect,
        Sprite,
        Spine,
        Animator,
    };
    Platform::SceneObject* Spawn(SpawnKind kind, const std::string& name, Platform::SceneObject* parent);
    Platform::ObjectPoolComponent& Pools();
    Platform::SceneObject* Parking(const std::string& name);

    std::map<std::string, int> poolNameCapacity;
    std::vector<std::string> simpleObjectPoolMap; // paths of the pools made, in creation order
    std::map<Platform::SceneObjectId, std::string> objectPoolNameMap;
    std::unique_ptr<Platform::ObjectPoolComponent> m_OwnPools; // without the framework (tests, tools)
    Platform::SceneObjectId m_Parking;
};

} // namespace Orvik::Match
