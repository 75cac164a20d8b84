#include "match/view/effects/BoardEffectPool.h"

#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "match/view/ViewAssets.h"
#include "match/view/effects/EffectItemObject.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace Orvik::Match
{

using Platform::SceneObject;

BoardEffectPool::BoardEffectPool()
{
    for (int i = 1; i <= 6; ++i)
        poolNameCapacity[ViewAssets::Sprite("Base_" + std::to_string(i))] = 40;
    poolNameCapacity[ViewAssets::Sprite("exploder_1_shadow")] = 40;
    poolNameCapacity[ViewAssets::Template("PlaneRotate")] = 40;
    poolNameCapacity[ViewAssets::Particle("Effect_magnet_line/Effect_magnet_line")] = 60;
    poolNameCapacity[ViewAssets::Controller("Plane/PlaneBomb")] = 60;
}

BoardEffectPool::~BoardEffectPool() = default;

Platform::ObjectPoolComponent& BoardEffectPool::Pools()
{
    if (Platform::ObjectPoolComponent* pools = Framework::HasObjectPool()) return *pools;
    if (!m_OwnPools) m_OwnPools = std::make_unique<Platform::ObjectPoolComponent>(Platform::Engine::Current(), nullptr);
    return *m_OwnPools;
}

SceneObject* BoardEffectPool::Parking(const std::string& name)
{
    if (SceneObject* parking = Pools().GetParkingTransform(name)) return parking;
    if (SceneObject* own = ViewAssets::Resolve(m_Parking)) return own;
    SceneObject* own = ViewAssets::GetEngine().CreateObject("BoardEffectPool");
    ViewAssets::GetEngine().MarkPersistent(own);
    m_Parking = own->Id();
    return own;
}

int BoardEffectPool::CapacityOf(const std::string& name) const
{
    auto found = poolNameCapacity.find(name);
    return found == poolNameCapacity.end() ? numDefaultCapacity : found->second;
}

Platform::ObjectPool<EffectItemObject>* BoardEffectPool::GetEffectPool(const std::string& name, int capacity)
{
    Platform::ObjectPoolComponent& pools = Pools();
    if (auto* pool = pools.GetObjectPool<EffectItemObject>(name)) return pool;
    auto* pool =
        pools.CreateSingleSpawnObjectPool<EffectItemObject>(name, capacity < 0 ? numDefaultCapacity : capacity);
    if (std::find(simpleObjectPoolMap.begin(), simpleObjectPoolMap.end(), name) == simpleObjectPoolMap.end())
        simpleObjectPoolMap.push_back(name);
    return pool;
}

int BoardEffectPool::PoolCount(const std::string& name) const
{
    Platform::ObjectPoolComponent* pools = Framework::HasObjectPool();
    if (!pools) pools = m_OwnPools.get();
    if (!pools) return 0;
    auto* pool = pools->GetObjectPool<EffectItemObject>(name);
    return pool ? pool->Count() : 0;
}

SceneObject* BoardEffectPool::SpawnEffect(const std::string& name, SceneObject* parent)
{
    return Spawn(SpawnKind::Effect, name, parent);
}
SceneObject* BoardEffectPool::SpawnSprite(const std::string& name, SceneObject* parent)
{
    return Spawn(SpawnKind::Sprite, name, parent);
}
SceneObject* BoardEffectPool::SpawnSpine(const std::string& name, SceneObject* parent)
{
    return Spawn(SpawnKind::Spine, name, parent);
}
SceneObject* BoardEffectPool::SpawnAnimator(const std::string& name)
{
    return Spawn(SpawnKind::Animator, name, nullptr);
}

SceneObject* BoardEffectPool::Spawn(SpawnKind kind, const std::string& name, SceneObject* parent)
{
    const int capacity = kind == SpawnKind::Spine ? numDefaultCapacity : CapacityOf(name);
    auto* pool = GetEffectPool(name, capacity);
    if (!pool) return nullptr;
    SceneObject* object = nullptr;
    // A parked object destroyed behind the pool's back stays counted as in use; try the next.
    while (EffectItemObject* item = pool->Spawn())
    {
        object = ViewAssets::Resolve(item->ObjectId());
        if (object) break;
    }
    if (object)
    {
        switch (kind)
        {
        case SpawnKind::Effect:
            object->SetParent(parent, false);
            break;
        case SpawnKind::Sprite:
            object->SetLayer(0);
            if (auto* sprite = ViewAssets::SpriteOf(object))
            {
                sprite->SetMaskInteraction(Platform::SpriteMaskInteraction::None);
                sprite->SetColor(Platform::Color::White());
            }
            if (parent) object->SetParent(parent, false);
            break;
        case SpawnKind::Spine:
            if (auto* skeleton = ViewAssets::SkeletonOf(object))
            {
                skeleton->ClearTracks();
                // Its last user may have put it inside a mask.
                skeleton->SetMaskInteraction(Platform::SpriteMaskInteraction::None);
            }
            if (parent) object->SetParent(parent, false);
            break;
        case SpawnKind::Animator:
            if (auto* animator = object->GetComponent<Platform::Animator>()) animator->SetController(name);
            break;
        }
    }
    else
    {
        Platform::Engine& engine = ViewAssets::GetEngine();
        switch (kind)
        {
        case SpawnKind::Effect:
        case SpawnKind::Spine:
            object = ViewAssets::Instantiate(name, parent);
            break;
        case SpawnKind::Sprite:
            object = engine.CreateObject(std::string(), parent);
            object->AddComponent<Platform::SpriteRenderer>()->SetSprite(name);
            break;
        case SpawnKind::Animator:
        {
            std::string file = name.substr(name.find_last_of('/') + 1);
            if (const size_t dot = file.find_last_of('.'); dot != std::string::npos) file.resize(dot);
            object = engine.CreateObject(file, nullptr);
            object->AddComponent<Platform::Animator>()->SetController(name);
            object->AddComponent<Platform::SpriteRenderer>();
            break;
        }
        }
        pool->Register(EffectItemObject::Create(object), true);
    }
    objectPoolNameMap[object->Id()] = name;
    return object;
}

void BoardEffectPool::UnSpawn(SceneObject* go, const std::string& assetName)
{
    if (!go || go->IsDestroyRequested()) return;
    auto found = objectPoolNameMap.find(go->Id());
    if (found == objectPoolNameMap.end()) return;
    const std::string path = assetName.empty() ? found->second : assetName;
    objectPoolNameMap.erase(found);
    go->SetParent(Parking(path), true);
    if (auto* pool = GetEffectPool(path, -1)) pool->Unspawn(go);
}

void BoardEffectPool::PreloadPool()
{
    struct List
    {
        SpawnKind kind;
        std::vector<std::string> paths;
    };
    std::vector<List> lists(6);
    lists[0].kind = SpawnKind::Sprite;
    for (int i = 1; i <= 6; ++i)
        lists[0].paths.push_back(ViewAssets::Sprite("Base_" + std::to_string(i)));
    for (int i = 1; i <= 6; ++i)
        lists[0].paths.push_back(ViewAssets::Sprite("LightItem/LightBase_" + std::to_string(i)));
    for (int i = 1; i <= 5; ++i)
        lists[0].paths.push_back(ViewAssets::Sprite("exploder_" + std::to_string(i)));
    for (int i = 1; i <= 5; ++i)
        lists[0].paths.push_back(ViewAssets::Sprite("exploder_" + std::to_string(i) + "_shadow"));
    for (const char* n :
         {"RowLeft", "RowRight", "ActivityItem/Blue", "ActivityItem/Green", "ActivityItem/Purple", "ActivityItem/Red",
          "ActivityItem/Yellow", "ActivityItem/ExploderPlane", "TargetItem/icon_red", "TargetItem/icon_yellow",
          "TargetItem/icon_blue", "TargetItem/icon_green", "TargetItem/icon_lightblue", "TargetItem/icon_purple"})
        lists[0].paths.push_back(ViewAssets::Sprite(n));
    lists[1].kind = SpawnKind::Spine;
    for (const char* n : {"ExploderMagnet", "MergeBird", "MergeSquare", "MergePlane", "MergeRow", "MergeCol"})
        lists[1].paths.push_back(ViewAssets::Template(n));
    lists[2].kind = SpawnKind::Effect;
    for (int i = 1; i <= 6; ++i)
    {
        const std::string n = "Effect_magnet_item_bg" + std::to_string(i);
        lists[2].paths.push_back(ViewAssets::Particle(n + "/" + n));
    }
    lists[2].paths.push_back(ViewAssets::Particle("Effect_magnet_item_fg/Effect_magnet_item_fg"));
    for (int i = 1; i <= 6; ++i)
        lists[2].paths.push_back(ViewAssets::Particle("MatchDestroyBg/Effect_qizixiaochu_posui_" + std::to_string(i)));
    for (const char* n : {"Plane/Effect_feiji_danti_shouji", "Effect_zhadan_light/Effect_zhadan_light",
                          "Effect_zhadan_danti/Effect_zhadan_danti", "Effect_magnet_line/Effect_magnet_line",
                          "BounsTimeTail/Effect_Bonustimejinbi_tuowei"})
        lists[2].paths.push_back(ViewAssets::Particle(n));
    lists[3].kind = SpawnKind::Effect;
    for (const char* n : {"Row", "zhixian_tuowei", "PlaneRotate"})
        lists[3].paths.push_back(ViewAssets::Template(n));
    lists[4].kind = SpawnKind::Animator;
    for (const char* n : {"Square/zhadanBomb", "Plane/PlaneBomb"})
        lists[4].paths.push_back(ViewAssets::Controller(n));
    lists[5].kind = SpawnKind::Effect;
    for (const char* n :
         {"Effect_Coin/Effect_Coin", "CoinTail/Effect_jinbi_tuowei", "CoinTail/Effect_jinbi_tuoweishouji",
          "Effect_xingxing_tuoweishouji/Effect_xingxing_tuoweishouji"})
        lists[5].paths.push_back(ViewAssets::SharedParticle(n));

    auto spawned = std::make_shared<std::vector<std::pair<Platform::SceneObjectId, std::string>>>();
    for (const List& list : lists)
        for (const std::string& path : list.paths)
        {
            const int count = CapacityOf(path);
            for (int i = 0; i < count; ++i)
            {
                SceneObject* object = Spawn(list.kind, path, nullptr);
                if (!object) continue;
                object->SetLocalPosition({15.4f, 0.0f, 0.0f});
                spawned->emplace_back(object->Id(), path);
            }
        }
    TimerMgr::NextFrame(
        [spawned]()
        {
            if (!HasInstance()) return;
            for (const auto& [id, path] : *spawned)
                Instance().UnSpawn(ViewAssets::Resolve(id), path);
        });
}

void BoardEffectPool::ReleaseAll()
{
    const auto copy = objectPoolNameMap;
    for (const auto& [id, path] : copy)
        UnSpawn(ViewAssets::Resolve(id), path);
    objectPoolNameMap.clear();
    Platform::Engine* engine = Platform::Engine::Current();
    for (const std::string& name : simpleObjectPoolMap)
    {
        auto* pool = Pools().GetObjectPool<EffectItemObject>(name);
        if (!pool) continue;
        pool->Release(pool->Count());
        if (engine && engine->IsDeveloperMode() && pool->Count() > 0)
            Platform::Log::Error("BoardEffectPool object leak, need UnSpawn: {0}", name);
    }
}

} // namespace Orvik::Match
