/*
 * Keeps scene objects in numbered slots and drives their components from attachment through Awake,
 * OnEnable and the start queue to OnDisable and OnDestroy. An id pairs a slot number with a
 * generation, so an id kept after destruction does not lead to the slot's next occupant.
 * DestroyNow runs the callbacks, unlinks the object and frees its slot at once, while the memory
 * waits in retired lists because the component lists still point into it. Templates stay out of
 * root lists and component callbacks. Trigger notices come from comparing the collider pairs of
 * one physics pass with those of the pass before.
 */
#include "platform/core/Check.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineGuard.h"
#include "platform/engine/RectTransform.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <system_error>

// The object store: slots, ids, clones, destruction and the component lifecycle.
// Index: [objects]

namespace Platform
{
using EngineDetail::Guarded;
using EngineDetail::WaitEpsilon;

// [objects] -----------------------------------------------------------------------------------

SceneObject* Engine::NewObject(std::string name, SceneObject* parent, bool asTemplate)
{
    // A released slot is reused before the table grows. Growing it may move the Slot entries, so
    // no Slot reference may be kept across a call that creates objects; the objects themselves are
    // held by pointer and stay put.
    uint32_t slotIndex;
    if (!m_FreeSlots.empty())
    {
        slotIndex = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    }
    else
    {
        slotIndex = static_cast<uint32_t>(m_Slots.size());
        m_Slots.push_back(Slot{});
    }
    Slot& slot = m_Slots[slotIndex];
    // Ids count from 1 so that index 0 can mean no object: slot 4 at generation 2 gives the id {5,
    // 2}.
    SceneObjectId id{slotIndex + 1, slot.generation};
    slot.object.reset(new SceneObject(*this, id, std::move(name)));
    SceneObject* o = slot.object.get();
    ++m_LiveObjects;
    // A child of a template is a template too, whatever the caller asked for.
    o->m_Template = asTemplate || (parent && parent->m_Template);
    // A child takes over its parent's scene and active state. A root made while a scene builder
    // runs goes to the scene being built, otherwise to the active scene.
    if (parent)
    {
        o->m_Parent = parent;
        o->Moved();
        NoteSceneChanged();
        o->m_Scene = parent->m_Scene;
        parent->m_Children.push_back(o);
        o->m_ActiveInHierarchy = parent->m_ActiveInHierarchy;
    }
    else if (!o->m_Template)
        AddRoot(o, m_BuildingScene.IsValid() ? m_BuildingScene : m_ActiveScene);
    return o;
}

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent)
{
    CHECK_OR_RETURN(m_Initialized, nullptr, "CreateObject({0}) before the engine was initialised", name);
    return NewObject(std::move(name), parent, false);
}

SceneObject* Engine::CreateTemplate(std::string name, SceneObject* parent)
{
    // Under an ordinary parent a template would sit in a live tree while the component callbacks
    // skip it, so that mix is refused.
    CHECK_OR_RETURN(!parent || parent->m_Template, nullptr, "template {0} needs a template parent", name);
    return NewObject(std::move(name), parent, true);
}

SceneObject* Engine::Resolve(SceneObjectId id) const
{
    // Fails for a number out of range, an empty slot or a slot taken by a later object. If {5, 1}
    // is destroyed and slot 4 is reused as {5, 2}, resolving {5, 1} gives null.
    if (id.index == 0 || id.index > m_Slots.size()) return nullptr;
    const Slot& slot = m_Slots[id.index - 1];
    if (!slot.object || slot.generation != id.generation) return nullptr;
    return slot.object.get();
}

void Engine::AddRoot(SceneObject* object, SceneHandle scene)
{
    // An unknown scene is replaced by the start scene, or by the persistent scene while there is
    // no start scene.
    SceneInfo* info = SceneOf(scene);
    if (!info) info = SceneOf(m_StartScene.IsValid() ? m_StartScene : m_PersistentScene);
    if (!info) return;
    object->m_Scene = info->handle;
    // Must be read before push_back, when the list's size is the place the new root will get.
    m_Slots[object->m_Id.index - 1].rootAt = static_cast<uint32_t>(info->roots.size());
    info->roots.push_back(object);
    NoteSceneChanged();
}

void Engine::RemoveRoot(SceneObject* object)
{
    SceneInfo* info = SceneOf(object->m_Scene);
    if (!info) return;
    std::vector<SceneObject*>& roots = info->roots;
    // The stored place saves a search but is only trusted if the list still shows this object
    // there.
    const uint32_t at = m_Slots[object->m_Id.index - 1].rootAt;
    auto it =
        at < roots.size() && roots[at] == object ? roots.begin() + at : std::find(roots.begin(), roots.end(), object);
    // The entry is blanked, not erased, so the other roots keep their places for loops in
    // progress. The count in left tells CompactRoots that there are holes.
    if (it == roots.end()) return;
    *it = nullptr;
    ++info->left;
    NoteSceneChanged();
}

void Engine::CompactRoots(SceneInfo& scene)
{
    // Closing the holes shifts later roots, so their stored places must be renumbered: in A, null,
    // B the root B moves from 2 to 1.
    if (scene.left == 0) return;
    std::erase(scene.roots, nullptr);
    scene.left = 0;
    NumberRoots(scene);
}

void Engine::NumberRoots(SceneInfo& scene)
{
    for (size_t i = 0; i < scene.roots.size(); ++i)
        if (SceneObject* root = scene.roots[i]) m_Slots[root->m_Id.index - 1].rootAt = static_cast<uint32_t>(i);
}

SceneObject* Engine::CloneTree(const SceneObject& original, SceneObject* parent, bool isRoot)
{
    // Copies the object first, then its children in order. Copies are requested as ordinary
    // objects even from a template, which is how a template turns into live objects.
    SceneObject* copy = NewObject(isRoot ? original.m_Name + "(Clone)" : original.m_Name, parent, false);
    copy->m_Tag = original.m_Tag;
    copy->m_Layer = original.m_Layer;
    copy->m_HideFlags = original.m_HideFlags;
    copy->m_LocalPosition = original.m_LocalPosition;
    copy->m_LocalRotation = original.m_LocalRotation;
    copy->m_LocalScale = original.m_LocalScale;
    copy->Moved();
    copy->m_ActiveSelf = original.m_ActiveSelf;
    // Set directly, without activation callbacks. A child that is itself active but whose copied
    // parent is not ends up inactive in the hierarchy.
    copy->m_ActiveInHierarchy = original.m_ActiveSelf && (!parent || parent->m_ActiveInHierarchy);
    for (const auto& c : original.m_Components)
    {
        if (c->m_Destroyed) continue;
        if (auto clone = c->Clone())
            copy->AttachComponent(std::move(clone));
        else
            Log::Debug("a component of {0} cannot be copied; the copy goes without it", original.m_Name);
    }
    for (const SceneObject* child : original.m_Children)
        CloneTree(*child, copy, false);
    return copy;
}

SceneObject* Engine::Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays)
{
    // An object that is merely queued for destruction may still be copied until its id stops
    // resolving; the copy does not inherit the request.
    CHECK_OR_RETURN(!original.m_DestroyRequested || Resolve(original.m_Id), nullptr, "copy of a destroyed object");
    CHECK_OR_RETURN(!parent || !parent->m_Template, nullptr, "copy of {0} under a template object", original.m_Name);
    ++m_SuppressLifecycle; // the whole copy exists before any Awake runs
    SceneObject* copy = CloneTree(original, parent, true);
    --m_SuppressLifecycle;
    if (worldPositionStays)
    {
        copy->SetPosition(original.Position());
        copy->SetRotation(original.Rotation());
        // Local scale is world scale divided by the parent's: 6 under a parent of 2 gives 3. A
        // parent axis scaled to almost zero cannot be divided by, so the world value is kept.
        Vector3 ws = original.LossyScale();
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        copy->m_LocalScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        copy->Moved();
    }
    // Awake the copy's components, parents first, as if it had been loaded.
    std::vector<SceneObject*> stack{copy};
    // Activity and destruction are tested when an object is taken from the stack, because an Awake
    // that ran earlier may have changed them. An inactive object is skipped together with
    // everything below it.
    while (!stack.empty())
    {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->m_ActiveInHierarchy || o->m_DestroyRequested) continue;
        for (size_t i = 0; i < o->m_Components.size(); ++i)
            AwakeComponent(*o->m_Components[i]);
        // Pushed last to first, so the first child is taken next and siblings wake in order.
        for (size_t i = o->m_Children.size(); i-- > 0;)
            stack.push_back(o->m_Children[i]);
    }
    return copy;
}

void Engine::Destroy(SceneObject* object)
{
    // The flag keeps a repeated request from queueing the object twice.
    if (!object || object->m_DestroyRequested) return;
    if (object->m_Template)
    {
        DestroyImmediate(object);
        return;
    }
    object->m_DestroyRequested = true;
    // The queue stores the id, so an object destroyed some other way in the meantime no longer
    // resolves.
    m_DestroyQueue.push_back(object->m_Id);
}

void Engine::Destroy(SceneObject* object, float seconds)
{
    if (!object) return;
    if (seconds <= 0.0f)
    {
        Destroy(object);
        return;
    }
    // The object is not marked yet, so a plain Destroy can still overtake the delay.
    m_DelayedDestroys.push_back({object->m_Id, seconds, m_Clock.FrameCount()});
}

void Engine::DestroyImmediate(SceneObject* object)
{
    // The id is read through the pointer, so the pointer must still refer to memory that has not
    // been freed.
    if (!object || !Resolve(object->m_Id)) return;
    DestroyNow(object);
    if (!m_InFrame)
    {
        // Outside a frame nothing walks the lists; free at once.
        CompactComponents();
        m_RetiredComponents.clear();
        m_RetiredObjects.clear();
    }
}

void Engine::DestroyNow(SceneObject* object)
{
    // Callbacks come first, while the object still has its id, parent and slot; unlinking and
    // release follow. Each recursive call erases the child from m_Children, which is what ends the
    // loop below.
    if (!Resolve(object->m_Id)) return;
    object->m_DestroyRequested = true;
    // Children first, youngest first.
    while (!object->m_Children.empty())
        DestroyNow(object->m_Children.back());
    // The bound is tested again on each turn because a callback may shorten the component list.
    for (size_t i = object->m_Components.size(); i-- > 0;)
        if (i < object->m_Components.size()) OnComponentRemoved(*object->m_Components[i]);
    StopRoutines(object->m_Id);
    if (object->m_Parent)
        std::erase(object->m_Parent->m_Children, object);
    else
        RemoveRoot(object);
    object->m_Parent = nullptr;
    object->Moved();
    NoteSceneChanged();
    ReleaseSlot(object);
}

void Engine::ReleaseSlot(SceneObject* object)
{
    uint32_t index = object->m_Id.index - 1;
    Slot& slot = m_Slots[index];
    // Memory stays until the end of the frame: the component lists still point into it.
    m_RetiredObjects.push_back(std::move(slot.object));
    // From here on old ids no longer match, even when the slot is handed out again. A count that
    // wraps round continues at 1, not 0.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    m_FreeSlots.push_back(index);
    --m_LiveObjects;
}

void Engine::MarkPersistent(SceneObject* object)
{
    if (!object || object->m_Template) return;
    SceneObject* root = object->Root();
    if (root != object)
        Log::Warning("{0} is not a root object; its root {1} is kept across scenes", object->Name(), root->Name());
    if (root->m_Scene == m_PersistentScene) return;
    // RemoveRoot finds the list through the root's current scene, so it has to run before AddRoot
    // overwrites that scene. The descendants are in no root list and only need their scene handle
    // changed.
    RemoveRoot(root);
    AddRoot(root, m_PersistentScene);
    std::vector<SceneObject*> stack(root->m_Children.begin(), root->m_Children.end());
    while (!stack.empty())
    {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->m_Scene = m_PersistentScene;
        for (SceneObject* c : o->m_Children)
            stack.push_back(c);
    }
}

void Engine::ForEachRoot(const std::function<void(SceneObject&)>& fn) const
{
    // Loaded scenes in load order, then the persistent scene.
    for (size_t s = 1; s < m_Scenes.size(); ++s)
        for (SceneObject* root : m_Scenes[s].roots)
            if (root) fn(*root);
    // Entry 0 is the persistent scene. Holes left by RemoveRoot are skipped, but fn must not add
    // roots, since a growing vector would invalidate the loop.
    if (!m_Scenes.empty())
        for (SceneObject* root : m_Scenes[0].roots)
            if (root) fn(*root);
}

namespace
{
SceneObject* FindActiveByName(SceneObject& o, std::string_view name, bool includeInactive)
{
    // Depth first, each object before its children. Unless inactive objects are included, an
    // inactive one hides its whole subtree.
    if (!includeInactive && !o.ActiveInHierarchy()) return nullptr;
    if (o.Name() == name) return &o;
    for (SceneObject* c : o.Children())
        if (SceneObject* f = FindActiveByName(*c, name, includeInactive)) return f;
    return nullptr;
}
} // namespace

SceneObject* Engine::Find(std::string_view nameOrPath) const
{
    // Without a slash the name may match at any depth; with one, the first part must name a root.
    if (nameOrPath.find('/') == std::string_view::npos)
    {
        SceneObject* found = nullptr;
        ForEachRoot(
            [&](SceneObject& root)
            {
                if (!found) found = FindActiveByName(root, nameOrPath, false);
            });
        return found;
    }
    std::string_view path = nameOrPath;
    if (path.front() == '/') path.remove_prefix(1);
    // "/Canvas/Panel/Title" gives the root name Canvas and the rest Panel/Title. "/Canvas" leaves
    // the rest empty and means the root itself.
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    SceneObject* found = nullptr;
    ForEachRoot(
        [&](SceneObject& root)
        {
            // Roots may share a name: the search goes on until one of them leads to an active
            // object.
            if (found || root.Name() != rootName) return;
            SceneObject* o = rest.empty() ? &root : root.Find(rest);
            if (o && o->ActiveInHierarchy()) found = o;
        });
    return found;
}

SceneObject* Engine::FindIncludingInactive(std::string_view name) const
{
    SceneObject* found = nullptr;
    ForEachRoot(
        [&](SceneObject& root)
        {
            if (!found) found = FindActiveByName(root, name, true);
        });
    return found;
}

// Component life cycle --------------------------------------------------------------------------

void Engine::OnComponentAttached(Component& c)
{
    // The lists below hold plain pointers and own nothing, so a removed component has to outlive
    // its entries; RetireComponent sees to that. During a clone the Awake is left to Instantiate.
    if (c.m_Object->m_Template) return;
    c.m_Serial = ++m_NextComponentSerial;
    m_Components.push_back(&c);
    if (c.m_RunsUpdate) m_Updaters.push_back(&c);
    if (c.m_RunsLateUpdate) m_LateUpdaters.push_back(&c);
    if (auto* r = dynamic_cast<Platform::Renderer*>(&c)) m_Renderers.push_back(r);
    if (auto* t = dynamic_cast<EventTrigger*>(&c)) m_Triggers.push_back(t);
    if (m_SuppressLifecycle == 0 && c.m_Object->m_ActiveInHierarchy) AwakeComponent(c);
}

void Engine::AwakeComponent(Component& c)
{
    // The flag is set before the call, so Awake cannot be entered twice. An Awake that throws
    // still counts, and OnEnable follows unless the component was removed meanwhile.
    if (c.m_Awoken || c.m_Destroyed || c.m_Object->m_Template) return;
    c.m_Awoken = true;
    Guarded("Awake", c, [&] { c.Awake(); });
    if (c.m_Destroyed) return;
    EnableChanged(c);
}

void Engine::EnableChanged(Component& c)
{
    // Compares the wanted state with the one last reported, so repeated calls do nothing. An
    // enabled component on an inactive object gets no callback until the object becomes active.
    bool should = c.m_Enabled && !c.m_Destroyed && c.m_Object->m_ActiveInHierarchy;
    if (should && !c.m_EnabledCalled)
    {
        c.m_EnabledCalled = true;
        Guarded("OnEnable", c, [&] { c.OnEnable(); });
        // A component that has started is not queued again when it is re-enabled. The second
        // branch adds one that is still marked as queued but no longer has an entry in the list.
        if (!c.m_Started && !c.m_QueuedForStart && !c.m_Destroyed)
        {
            c.m_QueuedForStart = true;
            m_PendingStart.push_back(&c);
            NoteActivityChanged();
        }
        else if (!c.m_Started && c.m_QueuedForStart &&
                 std::find(m_PendingStart.begin(), m_PendingStart.end(), &c) == m_PendingStart.end())
        {
            m_PendingStart.push_back(&c);
            NoteActivityChanged();
        }
    }
    else if (!should && c.m_EnabledCalled)
    {
        c.m_EnabledCalled = false;
        Guarded("OnDisable", c, [&] { c.OnDisable(); });
    }
}

void Engine::OnComponentEnabledChanged(Component& c)
{
    // A change made before Awake needs no action here, because AwakeComponent ends by comparing
    // the states itself.
    if (c.m_Object->m_Template || !c.m_Awoken) return;
    EnableChanged(c);
}

void Engine::OnActiveChanged(SceneObject& object, bool nowActive)
{
    // Covers this object's own components, not its children. Those that have never been awake go
    // through Awake first.
    if (m_SuppressLifecycle > 0) return;
    // Index loop: a callback may add components to this object.
    for (size_t i = 0; i < object.m_Components.size(); ++i)
    {
        Component& c = *object.m_Components[i];
        if (nowActive && !c.m_Awoken)
            AwakeComponent(c);
        else
            EnableChanged(c);
    }
}

void Engine::OnComponentRemoved(Component& c)
{
    // OnDisable runs before the component is marked destroyed and OnDestroy after. One that never
    // awoke gets no OnDestroy.
    if (c.m_Destroyed) return;
    if (c.m_EnabledCalled)
    {
        c.m_EnabledCalled = false;
        Guarded("OnDisable", c, [&] { c.OnDisable(); });
    }
    c.m_Destroyed = true;
    NoteSceneChanged();
    if (c.m_Awoken) Guarded("OnDestroy", c, [&] { c.OnDestroy(); });
    m_ComponentsDirty = true;
}

void Engine::RetireComponent(std::unique_ptr<Component> component)
{
    // Ownership moves here so that list entries stay valid. Outside a frame the lists must be
    // compacted before the memory is freed.
    m_RetiredComponents.push_back(std::move(component));
    if (!m_InFrame)
    {
        CompactComponents();
        m_RetiredComponents.clear();
    }
}

void Engine::RegisterSkeleton(Component* animated)
{
    if (auto* s = dynamic_cast<SkeletonAnimation*>(animated))
    {
        if (std::find(m_Skeletons.begin(), m_Skeletons.end(), s) == m_Skeletons.end()) m_Skeletons.push_back(s);
    }
    else if (auto* a = dynamic_cast<Animator*>(animated))
    {
        if (std::find(m_Animators.begin(), m_Animators.end(), a) == m_Animators.end()) m_Animators.push_back(a);
    }
}

void Engine::RegisterCollider(BoxCollider* collider)
{
    if (std::find(m_Colliders.begin(), m_Colliders.end(), collider) == m_Colliders.end())
        m_Colliders.push_back(collider);
}

void Engine::UnregisterCollider(BoxCollider* collider)
{
    // Leaves a null that RunPhysics erases at the start of its next full pass.
    for (auto& c : m_Colliders)
        if (c == collider) c = nullptr;
}

bool Engine::ColliderAlive(const BoxCollider* c, SceneObjectId object) const
{
    // The collider pointer is only compared, never followed, so it may belong to a collider that
    // is already gone.
    return Resolve(object) != nullptr && std::find(m_Colliders.begin(), m_Colliders.end(), c) != m_Colliders.end();
}

void Engine::RunPhysics()
{
    // Pairs left from the last pass need one more run even when no collider remains.
    if (m_Colliders.empty() && m_TriggerPairs.empty()) return;
    std::erase(m_Colliders, nullptr);
    auto& now = m_TriggerScratch;
    now.clear();
    for (BoxCollider* t : m_Colliders)
    {
        if (!t->IsTrigger() || !t->IsActiveAndEnabled()) continue;
        Vector3 tMin, tMax;
        t->WorldBounds(tMin, tMax);
        for (BoxCollider* c : m_Colliders)
        {
            if (c == t || c->Object() == t->Object() || !c->IsActiveAndEnabled()) continue;
            Vector3 cMin, cMax;
            c->WorldBounds(cMin, cMax);
            // Touching bounds count as overlap: 0 to 1 and 1 to 2 meet because 1 <= 1.
            const bool overlap = tMin.x <= cMax.x && cMin.x <= tMax.x && tMin.y <= cMax.y && cMin.y <= tMax.y &&
                                 tMin.z <= cMax.z && cMin.z <= tMax.z;
            if (overlap) now.push_back({t, t->Object()->Id(), c, c->Object()->Id()});
        }
    }
    auto notify = [this](const TriggerPair& p, bool enter)
    {
        // Tested again before the second side is told, since a listener on the first may have
        // destroyed either collider.
        if (!ColliderAlive(p.trigger, p.triggerObject) || !ColliderAlive(p.other, p.otherObject)) return;
        auto tell = [enter](SceneObject& object, BoxCollider& other)
        {
            std::vector<ITriggerListener*> listeners;
            object.GetComponents(listeners);
            for (ITriggerListener* l : listeners)
            {
                if (enter)
                    l->OnTriggerEnter(other);
                else
                    l->OnTriggerExit(other);
            }
        };
        if (SceneObject* o = Resolve(p.triggerObject)) tell(*o, *p.other);
        if (!ColliderAlive(p.trigger, p.triggerObject) || !ColliderAlive(p.other, p.otherObject)) return;
        if (SceneObject* o = Resolve(p.otherObject)) tell(*o, *p.trigger);
    };
    // Exits first (pairs of last frame gone now), then enters, each in creation order.
    const std::vector<TriggerPair> previous = m_TriggerPairs;
    m_TriggerPairs = now;
    // With P and Q before and Q and R now, P gets the exit, R the enter and Q nothing.
    for (const TriggerPair& p : previous)
        if (std::find(now.begin(), now.end(), p) == now.end()) notify(p, false);
    for (const TriggerPair& p : m_TriggerPairs)
        if (std::find(previous.begin(), previous.end(), p) == previous.end()) notify(p, true);
}

void Engine::UnregisterSkeleton(Component* animated)
{
    // Loops over these two lists must expect null entries.
    for (auto& s : m_Skeletons)
        if (s == animated) s = nullptr;
    for (auto& a : m_Animators)
        if (a == animated) a = nullptr;
    m_ComponentsDirty = true;
}

} // namespace Platform
