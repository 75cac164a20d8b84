#pragma once
// What the map root needs of the town's entities, and the factory that makes them. The
// entity family (tile map, furniture, walls, characters) fills the factory; until then the
// root builds placeholder entities that show each object as a labelled shape. Entities are
// owned by the root's tables; main thread only.

#include "platform/core/SeamAudit.h"
#include "platform/engine/Math.h"
#include "town/map/MapData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class EntityFurniture;
class EntityRole;
} // namespace Orvik

namespace Orvik::Town
{

class BigMapRoot;

// Called once an entity's scene object is in place, with the object and its name. A load
// that failed reports a null object with the name, so the loader never waits for it.
using EntityLoadedCallback = std::function<void(Platform::SceneObject* object, const std::string& name)>;

class ITownEntity
{
public:
    virtual ~ITownEntity() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Releases the scene object and anything loaded for it.
    virtual void Destroy() = 0;
    virtual void Tick(float seconds) {}
    virtual Platform::SceneObject* EntityGo() const = 0;
    // Furniture 515: its roof is hidden now (the roof fade).
    virtual bool IsRoofHidden() const { return false; }
    // The furniture entity behind this one (cutscenes load and animate it); none for others.
    virtual EntityFurniture* Furniture() { return nullptr; }
};

// The record a cutscene hands over for an actor; cutscene files store it in this field order.
struct ExportRoleData
{
    int32_t nRoleConfigId = 0;
    std::string strRoleUid;
    Platform::Vector3 roleDefaultPos;
    Platform::Vector3 roleDefaultAngle; // Euler angles in degrees
};

class ITownRoleEntity : public ITownEntity
{
public:
    virtual int32_t RoleId() const = 0;
    // Shows the character again and restarts its behaviour: from a new appearing point when
    // true, from where it stands when false.
    virtual void Reset(bool newBornPoint) = 0;
    // Places the character at the record's default position and angle (a cutscene took it).
    virtual void RefreshExportRoleData(const ExportRoleData& data) = 0;
    // Where the character stands on the map, when its model exists.
    virtual std::optional<Platform::Vector3> ModelPosition() const { return std::nullopt; }
    // The character entity behind this one (cutscenes move and animate it); none for stand-ins.
    virtual EntityRole* Role() { return nullptr; }
};

#define TOWN_ENTITY_FACTORY(X)                                                                                         \
    /* The tile map; it calls BigMapRoot::GridInitial once its grid exists. */                                         \
    X(makeTile, std::unique_ptr<ITownEntity>(const MapInfo& info))                                                     \
    X(makeFurniture, std::unique_ptr<ITownEntity>(const MapFurnitureData& data, EntityLoadedCallback loaded))          \
    X(makeWall, std::unique_ptr<ITownEntity>(const MapWallData& data, EntityLoadedCallback loaded))                    \
    X(makeRole, std::unique_ptr<ITownRoleEntity>(const ExportRoleData& data, EntityLoadedCallback loaded))             \
    /* Run on every entry into the town (after rooms and characters are set up) and at its exit. */                    \
    X(onEnterMap, void())                                                                                              \
    X(onExitMap, void())

struct TownEntityFactory
{
    SEAM_TABLE(TownEntityFactory, TOWN_ENTITY_FACTORY)

    static void Install(TownEntityFactory factory);
    static const TownEntityFactory& Current();
};

// What the town reads of the subsystems above it. Unfilled members answer as a fresh
// player would: no task is finished, chapter 1, the download complete.
#define TOWN_SEAMS(X)                                                                                                  \
    X(isTaskFinished, bool(int32_t taskId))                                                                            \
    X(chapterId, int32_t())                                                                                            \
    X(downloadComplete, bool())                                                                                        \
    /* A uniform integer in [0, count). */                                                                             \
    X(random, int32_t(int32_t count))                                                                                  \
    /* The world point lies inside the main camera's view. */                                                          \
    X(isCameraVisible, bool(Platform::Vector3 world))                                                                  \
    /* The asset is on the device (unfilled: the download's own answer). */                                            \
    X(isAssetReady, bool(const std::string& assetPath))                                                                \
    /* A guide is running (the pop-ups wait). */                                                                       \
    X(isGuide, bool())                                                                                                 \
    /* The town main screen has opened after an entry (the player reports it to the server). */                        \
    X(reportEnterServer, void())

struct TownSeams
{
    SEAM_TABLE(TownSeams, TOWN_SEAMS)

    static void Install(TownSeams seams);
    static const TownSeams& Current();

    static bool IsTaskFinished(int32_t taskId);
    static int32_t ChapterId();
    static bool DownloadComplete();
    static int32_t Random(int32_t count);
    static bool IsCameraVisible(Platform::Vector3 world);
    static bool IsGuide();
    static bool IsAssetReady(const std::string& assetPath);
};

// Cell size and origin of the town's isometric grid, shared by the tile map and the map
// content (cell (x, y)'s centre lies at origin + ((x - y) * 1.3, (x + y + 1) * 0.65)).
struct TownTileLayout
{
    static constexpr Platform::Vector3 CellSize = {2.6f, 1.3f, 1.0f};
    static constexpr Platform::Vector3 Origin = {-4.0f, -34.0f, 0.0f};
};

} // namespace Orvik::Town
