/*
 * Turns one furniture's map record into loaded scene objects, one slot per look. Initial stores
 * the record, reads the two task conditions and runs ApplyRule, which requests looks through Load;
 * each new instance passes through Prepare, which sets it up and then runs the callbacks waiting
 * on its slot. Those callbacks set visibility and report completion to the owner, sometimes before
 * Initial has returned, because a look without a template answers at once. Loads can outlive the
 * control, so their callbacks reach it through a weak reference to the shared _alive pointer.
 * Slots hold object ids and look the object up at each use.
 */
#include "town/furniture/FurnitureCombinationControl.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRFurnituregroup.h"
#include "frame/asset/AssetUtility.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldDumpMark.h"
#include "town/entity/LiveObject.h"
#include "town/entity/TownAssets.h"
#include "town/path/PathRoot.h"

#include <algorithm>
#include <cctype>

namespace Orvik
{
namespace
{
// Strips whitespace at both ends and lowers the case, so " ColliderPoint " becomes
// "colliderpoint". The casts to unsigned char are needed because isspace and tolower are undefined
// for negative char values.
std::string TrimLower(const std::string& s)
{
    size_t a = 0;
    size_t b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    std::string out = s.substr(a, b - a);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

int NormalTaskId(int furnitureId)
{
    int breakTask = -1;
    int normalTask = -1;
    DataTableUtility::CaleFurnitureLockTaskId(furnitureId, breakTask, normalTask);
    return normalTask;
}

void CollectColliders(Platform::SceneObject& object, std::vector<Platform::BoxCollider2D*>& out)
{
    object.GetComponentsInChildren(out, true);
}
} // namespace

// The relation runs one way: 124 gives 516, but 516 gives 0.
int FurnitureCombinationControl::MutexPartner(int furnitureId)
{
    return furnitureId == 124 ? 516 : 0;
}

bool FurnitureCombinationControl::IsRoofWithoutNormal(int furnitureId)
{
    return furnitureId == 519;
}

// Nulling the shared pointer tells late callbacks that the control is gone, even while one of them
// still holds a locked reference to it. Loaded instances are not removed here; Destroy does that.
FurnitureCombinationControl::~FurnitureCombinationControl()
{
    *_alive = nullptr;
}

Platform::SceneObject* FurnitureCombinationControl::Go(Kind kind) const
{
    return LiveObject(_slots[size_t(kind)].instance);
}

Platform::SceneObject* FurnitureCombinationControl::NormalGo() const
{
    return Go(Kind::Normal);
}
Platform::SceneObject* FurnitureCombinationControl::BreakGo() const
{
    return Go(Kind::Break);
}
Platform::SceneObject* FurnitureCombinationControl::OtherGo() const
{
    return Go(Kind::Other);
}

bool FurnitureCombinationControl::Present(Kind kind) const
{
    return Go(kind) != nullptr;
}

// When no group row matches the item id, this returns before the state becomes Loading and before
// any load, so loadedComplete is not run.
void FurnitureCombinationControl::Initial(const Town::MapFurnitureData& data, Platform::SceneObject* root,
                                          ObjectCallback loadedComplete, int priority)
{
    _furnitureItemInfoData = data;
    _rootGo = root != nullptr ? root->Id() : Platform::SceneObjectId{};
    _loadedComplete = std::move(loadedComplete);
    _priority = priority;
    _slots[size_t(Kind::Normal)].templateName = data.FurnitureNormalPrefab;
    _slots[size_t(Kind::Break)].templateName = data.FurnitureBreakPrefab;
    _slots[size_t(Kind::Other)].templateName = data.FurnitureOtherPrefab;
    _furnituregroupConfig = DataTableUtility::GetDRFurnitureById(data.FurnitureItemId);
    if (_furnituregroupConfig == nullptr)
    {
        Platform::Log::Error("FurnitureGroup is not find , id {0}", data.FurnitureItemId);
        return;
    }
    int breakTask = -1;
    int normalTask = -1;
    DataTableUtility::CaleFurnitureLockTaskId(_furnituregroupConfig->Id(), breakTask, normalTask);
    bTempBreakUnLock = TownTaskCondition::Check(breakTask);
    bTempBornUnLock = TownTaskCondition::Check(normalTask);
    // Set before ApplyRule, because a rule can complete within the call and set Loaded, which a
    // later assignment would overwrite.
    _entityState = eEntityState::Loading;
    ApplyRule();
}

// The owner's callback runs before the state changes, so on a first load it still reads Loading
// from State().
void FurnitureCombinationControl::ReportComplete()
{
    if (_loadedComplete) _loadedComplete(nullptr);
    _entityState = eEntityState::Loaded;
}

void FurnitureCombinationControl::SetShown(Kind kind, bool shown)
{
    if (Platform::SceneObject* go = Go(kind)) go->SetActive(shown);
}

// Reads each look's own active flag, so it has to run after the callback has set visibility. A
// look that is loaded but hidden marks nothing.
void FurnitureCombinationControl::MarkObstacles()
{
    const int id = _furnitureItemInfoData.FurnitureItemId;
    Platform::SceneObject* normal = Go(Kind::Normal);
    Platform::SceneObject* broken = Go(Kind::Break);
    if (normal != nullptr && normal->ActiveSelf())
        Town::PathRoot::Instance().SetGridObstacleState(id, Town::eFurnitureType::Born, true);
    if (broken != nullptr && broken->ActiveSelf())
        Town::PathRoot::Instance().SetGridObstacleState(id, Town::eFurnitureType::Die, true);
}

// Needs a non-null _furnituregroupConfig, which Initial checks before calling. Some branches
// return without loading or reporting, and the state then stays Loading.
void FurnitureCombinationControl::ApplyRule()
{
    const int type = _furnituregroupConfig->RoomEffectType();
    const int id = _furnituregroupConfig->Id();
    std::weak_ptr<FurnitureCombinationControl*> alive = _alive;
    // Runs fn on this control only while it still exists.
    auto guard = [alive](auto fn)
    {
        return [alive, fn](Platform::SceneObject* o)
        {
            auto self = alive.lock();
            if (self && *self != nullptr) fn(**self, o);
        };
    };
    switch (type)
    {
    case -1:
    {
        // Both looks load hidden; complete once every configured one of them is present.
        auto check = [](FurnitureCombinationControl& self, Platform::SceneObject* o)
        {
            if (o != nullptr) o->SetActive(false);
            // With both looks configured, the first arrival finds FurnitureComplete false and the
            // second one reports. A null object means the look has no template, and it reports
            // without waiting.
            if (o == nullptr || self.FurnitureComplete()) self.ReportComplete();
        };
        LoadBreakState(guard(check));
        LoadNormalState(guard(check));
        return;
    }
    // The Break look is wanted only until its task is done. Until then it is loaded, but shown
    // only if the normal task is already done.
    case 4:
        if (bTempBreakUnLock) return;
        LoadBreakState(guard(
            [](FurnitureCombinationControl& self, Platform::SceneObject* o)
            {
                if (o != nullptr) o->SetActive(self.bTempBornUnLock);
                self.ReportComplete();
            }));
        return;
    case 5:
        // Tested before the roof case, so roof 519 with both tasks done still gets its Other look.
        if (bTempBornUnLock)
        {
            LoadOtherState(guard(
                [](FurnitureCombinationControl& self, Platform::SceneObject* o)
                {
                    if (o != nullptr) o->SetActive(true);
                    self.ReportComplete();
                }));
            return;
        }
        // Between the two tasks this roof has no look to show, so it completes with nothing
        // loaded.
        if (IsRoofWithoutNormal(id) && bTempBreakUnLock)
        {
            ReportComplete();
            return;
        }
        LoadBreakState(guard(
            [](FurnitureCombinationControl& self, Platform::SceneObject* o)
            {
                if (o != nullptr) o->SetActive(true);
                self.ReportComplete();
            }));
        return;
    case 6:
    {
        const int partner = MutexPartner(id);
        // Since MutexPartner knows only 124, any other id of this type loads nothing. Furniture
        // 124 itself loads nothing once 516's normal task is done.
        if (partner == 0 || TownTaskCondition::Check(NormalTaskId(partner))) return;
        // One look is loaded, and completion follows that single load: a pair that waits for
        // both looks would never finish (no layer, culling, skin or load-end step).
        const Kind shown = bTempBornUnLock ? Kind::Normal : Kind::Break;
        const Kind other = bTempBornUnLock ? Kind::Break : Kind::Normal;
        auto done = [shown, other](FurnitureCombinationControl& self, Platform::SceneObject* o)
        {
            if (o != nullptr)
            {
                o->SetActive(true);
                // Has an effect only if the opposite look was already loaded through one of the
                // public load methods; SetShown ignores an absent look.
                self.SetShown(other, false);
            }
            self.ReportComplete();
        };
        if (shown == Kind::Normal)
            LoadNormalState(guard(done));
        else
            LoadBreakState(guard(done));
        return;
    }
    default:
        if (bTempBornUnLock)
        {
            LoadNormalState(guard(
                [](FurnitureCombinationControl& self, Platform::SceneObject* o)
                {
                    if (o != nullptr) o->SetActive(true);
                    self.ReportComplete();
                    // Comes after the owner's callback, so a look that the callback hides is not
                    // marked as an obstacle.
                    self.MarkObstacles();
                }));
            return;
        }
        LoadBreakState(guard(
            [](FurnitureCombinationControl& self, Platform::SceneObject* o)
            {
                // With the break task done and the normal task still open, the Break look is
                // loaded but hidden, and MarkObstacles then skips it.
                if (o != nullptr) o->SetActive(!self.bTempBreakUnLock);
                if (self._furnituregroupConfig != nullptr && self._furnituregroupConfig->Id() == 68)
                    Platform::Log::Warning("{0} ActiveSelf {1}", self._furnituregroupConfig->PrefabName(),
                                           o != nullptr && o->ActiveSelf() ? "True" : "False");
                self.ReportComplete();
                self.MarkObstacles();
            }));
        return;
    }
}

void FurnitureCombinationControl::LoadNormalState(ObjectCallback callBack)
{
    Load(Kind::Normal, std::move(callBack));
}
void FurnitureCombinationControl::LoadBreakState(ObjectCallback callBack)
{
    Load(Kind::Break, std::move(callBack));
}
void FurnitureCombinationControl::LoadOtherState(ObjectCallback callBack)
{
    Load(Kind::Other, std::move(callBack));
}

// Answers at once with null when the look has no template, or with the object when it is already
// present; otherwise the callback waits in the slot for Prepare. Callers must therefore cope with
// their callback running before this returns.
void FurnitureCombinationControl::Load(Kind kind, ObjectCallback callBack)
{
    Slot& slot = _slots[size_t(kind)];
    if (slot.templateName.empty())
    {
        if (callBack) callBack(nullptr);
        return;
    }
    if (Platform::SceneObject* present = Go(kind))
    {
        if (callBack) callBack(present);
        return;
    }
    // A second request while the first load is under way shares it, so the state is never
    // instantiated twice (the earlier copy would stay in the scene, shown doubled).
    slot.waiting.push_back(std::move(callBack));
    if (slot.pending) return;
    const std::string path = AssetUtility::GetMapFurniturePrefab(slot.templateName);
    if (path.empty())
    {
        slot.waiting.clear();
        return;
    }
    // Set before the request, since Prepare clears it: if the instance arrived during the call,
    // setting it afterwards would leave the slot pending for good.
    slot.pending = true;
    std::weak_ptr<FurnitureCombinationControl*> alive = _alive;
    TownAssets::Instantiate(path, _priority,
                            [alive, kind](Platform::SceneObject* instance)
                            {
                                auto self = alive.lock();
                                if (!self || *self == nullptr)
                                {
                                    // The furniture went while its look was loading.
                                    if (instance != nullptr) instance->GetEngine().Destroy(instance);
                                    return;
                                }
                                (*self)->Prepare(kind, instance);
                            });
}

void FurnitureCombinationControl::Prepare(Kind kind, Platform::SceneObject* instance)
{
    Slot& slot = _slots[size_t(kind)];
    // Cleared on failure too, so a later request can try the load again.
    slot.pending = false;
    // The list is moved out first, so a callback that asks for another load cannot change the
    // vector being looped over.
    std::vector<ObjectCallback> waiting = std::move(slot.waiting);
    slot.waiting.clear();
    // A template that cannot be loaded leaves its state absent and its callbacks unrun.
    if (instance == nullptr) return;
    slot.instance = instance->Id();
    // Destroy ran while this load was under way and found no instance to remove, so the late
    // arrival is removed here and its callbacks are dropped. The id is stored just above because
    // DestroySlot finds the object through it.
    if (_entityState == eEntityState::Destroy)
    {
        DestroySlot(kind);
        return;
    }
    instance->SetParent(LiveObject(_rootGo), false);
    TownDepth::Apply(*instance, _furnitureItemInfoData.FurnitureItemPosV3.Y);
    // Cuts the furniture name and one separator by length alone, without comparing the text. With
    // the name "Sofa" the cut is 5 and "Sofa_Normal" becomes "Normal"; a template of 5 characters
    // or fewer keeps its whole name.
    const size_t cut = _furnitureItemInfoData.FurnitureName.size() + 1;
    instance->SetName(slot.templateName.size() > cut ? slot.templateName.substr(cut) : slot.templateName);
    std::vector<Platform::BoxCollider2D*> colliders;
    CollectColliders(*instance, colliders);
    for (Platform::BoxCollider2D* collider : colliders)
    {
        // Only a collider named colliderpoint on a Normal or Other look stays enabled, and its
        // object is renamed to the furniture's item id. Every other collider is switched off,
        // including all those on a Break look.
        const bool touch = kind != Kind::Break && TrimLower(collider->Object()->Name()) == "colliderpoint";
        collider->SetEnabled(touch);
        if (touch) collider->Object()->SetName(std::to_string(_furnitureItemInfoData.FurnitureItemId));
    }
    if (kind != Kind::Other)
        if (Platform::SceneObject* bk = instance->FindDeep("Break_Bk")) bk->SetActive(false);
    // Listed by the UI dump while shown, so a check sees each piece's look and that it shows once.
    auto* mark = instance->AddComponent<Platform::WorldDumpMark>();
    mark->kind = "furniture";
    mark->id = std::to_string(_furnitureItemInfoData.FurnitureItemId);
    mark->look = kind == Kind::Normal ? "repaired" : kind == Kind::Break ? "broken" : "other";
    for (ObjectCallback& callBack : waiting)
    {
        // The object is looked up again for each callback, since an earlier one may have destroyed
        // this look.
        if (callBack) callBack(Go(kind));
        if (*_alive == nullptr) return;
    }
}

// Asks whether the configured Break and Normal looks are loaded, hidden or not. Other does not
// count, so a furniture with neither Break nor Normal gives false.
bool FurnitureCombinationControl::FurnitureComplete() const
{
    const bool b = Configured(Kind::Break);
    const bool n = Configured(Kind::Normal);
    if (b && n) return Present(Kind::Break) && Present(Kind::Normal);
    if (b) return Present(Kind::Break);
    if (n) return Present(Kind::Normal);
    return false;
}

void FurnitureCombinationControl::LoadCompleteFurniture(std::function<void()> callBack)
{
    if (FurnitureComplete())
    {
        if (callBack) callBack();
        return;
    }
    // The three load callbacks are copies of one check, so the caller's function is held in shared
    // storage instead of being copied with each.
    auto shared = std::make_shared<std::function<void()>>(std::move(callBack));
    std::weak_ptr<FurnitureCombinationControl*> alive = _alive;
    auto check = [alive, shared](Platform::SceneObject* o)
    {
        auto self = alive.lock();
        // A null object, from a look without a template, does not count as progress; the test
        // passes only when a real look arrives and the set is complete.
        if (o != nullptr && self && *self != nullptr && (*self)->FurnitureComplete() && *shared) (*shared)();
    };
    LoadNormalState(check);
    LoadBreakState(check);
    LoadOtherState(check);
}

// Like Hide, this records the state only; the active flags of the looks are left as they are.
void FurnitureCombinationControl::Show()
{
    _entityState = eEntityState::Show;
}

void FurnitureCombinationControl::Hide()
{
    _entityState = eEntityState::Hide;
}

// Clearing the id makes the look absent again, so a later Load starts afresh from the kept
// template name. A load under way is not cancelled here.
void FurnitureCombinationControl::DestroySlot(Kind kind)
{
    if (Platform::SceneObject* go = Go(kind)) go->GetEngine().Destroy(go);
    _slots[size_t(kind)].instance = {};
}

void FurnitureCombinationControl::Destroy()
{
    DestroySlot(Kind::Normal);
    DestroySlot(Kind::Break);
    DestroySlot(Kind::Other);
    // This state is what makes Prepare discard an instance that arrives later.
    _entityState = eEntityState::Destroy;
}

} // namespace Orvik
