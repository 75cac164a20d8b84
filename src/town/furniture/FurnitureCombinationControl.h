#pragma once
// Decides which of a furniture's three looks (Break, Normal, Other) to load and show, from
// its room effect type and two task conditions: whether the story that removes its Break
// state is done, and whether the one that brings its Normal state is done. Marks the grid
// cells under the shown state as obstacles and reports completion to its owner.

#include "platform/engine/SceneObjectId.h"
#include "town/map/MapData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class DRFurnituregroup;

enum class eEntityState : int32_t
{
    None = 0,
    Initial = 1,
    Loading = 2,
    Loaded = 3,
    Show = 4,
    Hide = 5,
    Destroy = 6,
};

class FurnitureCombinationControl
{
public:
    using ObjectCallback = std::function<void(Platform::SceneObject*)>;

    FurnitureCombinationControl() = default;
    ~FurnitureCombinationControl();
    FurnitureCombinationControl(const FurnitureCombinationControl&) = delete;
    FurnitureCombinationControl& operator=(const FurnitureCombinationControl&) = delete;

    // The owner's map record, its root object and its completion callback (always called
    // with no object); priority is the owner's asset priority.
    void Initial(const Town::MapFurnitureData& data, Platform::SceneObject* root, ObjectCallback loadedComplete,
                 int priority = -1);
    void Show();
    void Hide();
    void Destroy();
    void LoadNormalState(ObjectCallback callBack);
    void LoadBreakState(ObjectCallback callBack);
    void LoadOtherState(ObjectCallback callBack);
    bool FurnitureComplete() const;
    void LoadCompleteFurniture(std::function<void()> callBack);

    eEntityState State() const { return _entityState; }
    bool BreakUnlocked() const { return bTempBreakUnLock; }
    bool BornUnlocked() const { return bTempBornUnLock; }
    Platform::SceneObject* NormalGo() const;
    Platform::SceneObject* BreakGo() const;
    Platform::SceneObject* OtherGo() const;

    // The pair in which the first disappears once the second's normal task is done, and the
    // roofs without a Normal picture.
    static int MutexPartner(int furnitureId); // 0 when none
    static bool IsRoofWithoutNormal(int furnitureId);

private:
    enum class Kind : int32_t
    {
        Normal = 0,
        Break = 1,
        Other = 2,
    };
    struct Slot
    {
        std::string templateName;
        Platform::SceneObjectId instance;
        bool pending = false;
        std::vector<ObjectCallback> waiting; // callers of a load still under way
    };

    void ApplyRule();
    void Load(Kind kind, ObjectCallback callBack);
    void Prepare(Kind kind, Platform::SceneObject* instance);
    void ReportComplete();
    void MarkObstacles();
    void SetShown(Kind kind, bool shown);
    bool Configured(Kind kind) const { return !_slots[size_t(kind)].templateName.empty(); }
    bool Present(Kind kind) const;
    Platform::SceneObject* Go(Kind kind) const;
    void DestroySlot(Kind kind);

    Town::MapFurnitureData _furnitureItemInfoData;
    Platform::SceneObjectId _rootGo;
    ObjectCallback _loadedComplete;
    const DRFurnituregroup* _furnituregroupConfig = nullptr;
    Slot _slots[3];
    eEntityState _entityState = eEntityState::None;
    bool bTempBreakUnLock = false;
    bool bTempBornUnLock = false;
    int _priority = -1;
    std::shared_ptr<FurnitureCombinationControl*> _alive = std::make_shared<FurnitureCombinationControl*>(this);
};

} // namespace Orvik
