#pragma once
// The five stages that build the town's entities on entry: the tile map, the full-screen
// content (the main character, furniture, walls; its end is the moment the town is shown),
// then furniture, walls and characters (these three end at once). A stage reports its end
// through the root, which enters the next one, possibly inside the same call.

#include "town/map/MapData.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik::Town
{

class BigMapRoot;

enum class eLoadPriority : int32_t
{
    None = -1,
    TileMap = 0,
    FullScreen = 1,
    Furniture = 2,
    Wall = 3,
    Npc = 4,
    Count = 5,
};

class LoadTypeBase
{
public:
    explicit LoadTypeBase(BigMapRoot& root) : m_Root(root) {}
    virtual ~LoadTypeBase() = default;
    virtual eLoadPriority Priority() const = 0;
    virtual void OnEnter() {}
    virtual void Tick(float seconds) {}
    virtual void OnExit() {}

protected:
    void ReportEnd();
    BigMapRoot& m_Root;
};

class LoadTileMap final : public LoadTypeBase
{
public:
    using LoadTypeBase::LoadTypeBase;
    eLoadPriority Priority() const override { return eLoadPriority::TileMap; }
    void OnEnter() override;
    void Tick(float seconds) override;

private:
    bool m_EndNextTick = false;
};

class LoadFullScreen final : public LoadTypeBase
{
public:
    LoadFullScreen(BigMapRoot& root, std::function<void()> hideloading, std::vector<std::string> priority);
    eLoadPriority Priority() const override { return eLoadPriority::FullScreen; }
    void OnEnter() override;
    void OnExit() override;
    // The loaded callback of the furniture and walls built here.
    void OnEntityLoaded(Platform::SceneObject* object, const std::string& name);
    int WallsReported() const { return m_OneFrameIndex; }
    size_t WallCount() const { return m_WallItemDatas.size(); }

private:
    std::function<void()> m_HideLoading;
    std::vector<std::string> m_PriorityGeneratorEntity;
    std::vector<MapFurnitureData> m_FurnitureItemDatas;
    std::vector<MapFurnitureData> m_WaitFurnitureItemDatas;
    std::vector<MapWallData> m_WallItemDatas;
    std::vector<std::string> m_ReportedWalls;
    int m_OneFrameIndex = 0;
    bool m_CallBacked = false;
    bool m_Active = false;
};

class LoadFurniture final : public LoadTypeBase
{
public:
    using LoadTypeBase::LoadTypeBase;
    eLoadPriority Priority() const override { return eLoadPriority::Furniture; }
    void OnEnter() override { ReportEnd(); }
};

class LoadWall final : public LoadTypeBase
{
public:
    using LoadTypeBase::LoadTypeBase;
    eLoadPriority Priority() const override { return eLoadPriority::Wall; }
    void OnEnter() override { ReportEnd(); }
};

class LoadNpc final : public LoadTypeBase
{
public:
    using LoadTypeBase::LoadTypeBase;
    eLoadPriority Priority() const override { return eLoadPriority::Npc; }
    void OnEnter() override;
};

} // namespace Orvik::Town
