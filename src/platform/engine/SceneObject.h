#pragma once
// A named node of the scene tree with a local transform, an active flag, an engine layer and
// components. The engine owns every object (Engine::CreateObject); a parent's destruction
// destroys its children. Hold a SceneObjectId, not a pointer, across frames.
//
// Index: [names and tags] [hierarchy and search] [active state and layer] [transform] [components]

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Platform
{

class Engine;

enum class HideFlags : uint32_t
{
    None = 0,
    HideInHierarchy = 1u << 0,
    DontSave = 1u << 1,
    HideAndDontSave = (1u << 0) | (1u << 1),
};

class SceneObject
{
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    SceneObjectId Id() const { return m_Id; }
    Engine& GetEngine() const { return *m_Engine; }

    // [names and tags]
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    HideFlags GetHideFlags() const { return m_HideFlags; }
    void SetHideFlags(HideFlags flags) { m_HideFlags = flags; }

    // [hierarchy and search]
    SceneObject* Parent() const { return m_Parent; }
    SceneObject* Root();
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject* Child(int index) const; // null when out of range
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    // Null parent makes it a root of its scene. worldPositionStays keeps world placement.
    // Refused (error, no change) when the parent is this object or one of its descendants.
    bool SetParent(SceneObject* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index); // clamped
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const SceneObject& ancestor) const; // true for the object itself
    // Descendant by relative path "A/B/C" (exact names, "_" names included, inactive included).
    SceneObject* Find(std::string_view path) const;
    // First descendant with this exact name, depth first, children in index order, self excluded.
    SceneObject* FindDeep(std::string_view name) const;
    // "Root/A/B" from the root of the scene.
    std::string Path() const;
    SceneHandle Scene() const { return m_Scene; }
    bool IsTemplate() const { return m_Template; }
    // Destruction has been requested (deferred or delayed) or done.
    bool IsDestroyRequested() const { return m_DestroyRequested; }

    // [active state and layer]
    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);            // this object only; 0..31
    void SetLayerRecursively(int layer); // children first, then the object

    // [transform]
    Vector3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 p) { m_LocalPosition = p, Moved(); }
    Quaternion LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion q) { m_LocalRotation = q.Normalized(), Moved(); }
    Vector3 LocalEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { m_LocalRotation = Quaternion::Euler(degrees), Moved(); }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s) { m_LocalScale = s, Moved(); }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }
    void Translate(Vector3 delta, bool worldSpace = false);
    // Turns so local +z points at the world point.
    void LookAt(Vector3 worldPoint, Vector3 up = Vector3::Up());

    // [components]
    template <typename T, typename... Args> T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->template NoteFrameSteps<T>();
        AttachComponent(std::move(component));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);
    // Removes at once: OnDisable and OnDestroy run inside the call.
    bool RemoveComponent(Component* component);

    template <typename T> T* GetComponent() const
    {
        for (const auto& c : m_Components)
            if (T* t = As<T>(*c); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <typename T> T* GetOrAddComponent()
    {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <typename T> void GetComponents(std::vector<T*>& out) const
    {
        for (const auto& c : m_Components)
            if (T* t = As<T>(*c); t && !c->IsDestroyed()) out.push_back(t);
    }
    // This object and its descendants, depth first; inactive objects only when asked.
    template <typename T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !m_ActiveInHierarchy) return;
        GetComponents(out);
        for (SceneObject* child : m_Children)
            child->GetComponentsInChildren(out, includeInactive);
    }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (SceneObject* child : m_Children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T> T* GetComponentInParent() const
    {
        for (const SceneObject* o = this; o; o = o->m_Parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Engine;
    friend class CanvasGroup;
    SceneObject(Engine& engine, SceneObjectId id, std::string name);
    // The component as a T, or null. The lookups run every frame, and a dynamic_cast walks
    // the class tree comparing names, failed or not; the answer (and where the T part sits in
    // the object) depends only on the component's own type, so it is kept per type (a small
    // table per T and thread).
    template <typename T> static T* As(Component& c)
    {
        struct Known
        {
            const std::type_info* type = nullptr;
            bool is = false;
            std::ptrdiff_t offset = 0; // from the Component part to the T part
        };
        thread_local std::array<Known, 64> known{};
        const std::type_info* type = &typeid(c);
        Known& slot = known[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
        if (slot.type != type)
        {
            T* t = dynamic_cast<T*>(&c);
            slot = {type, t != nullptr,
                    t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(&c) : std::ptrdiff_t{0}};
            return t;
        }
        return slot.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(&c) + slot.offset) : nullptr;
    }
    void PropagateActive(bool parentActiveInHierarchy);
    // Any object's place changed: every kept world transform of this engine's objects is stale.
    void Moved() { ++*m_Moves; }
    bool Kept(uint64_t at) const { return at == *m_Moves; }
    // The tree's shape, its components or what is switched on changed (see Engine::SceneChanges).
    void Restructured();

    Engine* m_Engine; // the engine outlives every object it owns
    SceneObjectId m_Id;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    HideFlags m_HideFlags = HideFlags::None;
    SceneObject* m_Parent = nullptr;      // not owned
    std::vector<SceneObject*> m_Children; // not owned; the engine owns every object
    std::vector<std::unique_ptr<Component>> m_Components;
    SceneHandle m_Scene;
    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::One();
    // World transforms as last worked out, each good while the engine's count of moves stands
    // where it was then: a frame's walk asks for the same nodes' many times over.
    uint64_t* m_Moves;
    mutable uint64_t m_MatrixAt = 0, m_InverseAt = 0, m_RotationAt = 0, m_EulerAt = 0, m_PositionAt = 0, m_ScaleAt = 0;
    mutable Matrix4x4 m_Matrix, m_Inverse;
    mutable Quaternion m_Rotation;
    mutable Vector3 m_Euler, m_Position, m_Scale;
    // The canvas groups' alpha over this object, good while both the engine's count of scene
    // changes and the groups' own count stand where they were then.
    mutable uint64_t m_GroupAlphaAt = 0, m_GroupAlphaGroups = 0;
    mutable float m_GroupAlpha = 1.0f;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Template = false;
    bool m_DestroyRequested = false;
};

} // namespace Platform
