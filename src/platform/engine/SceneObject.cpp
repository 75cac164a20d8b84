/*
 * Keeps the scene tree and works out world transforms from the local ones. Local values are what
 * is stored; world values are worked out through the parents when asked for and kept together with
 * the engine's count of moves, so one step of that shared count makes them all stale. Roots have
 * no parent to list them: the engine does, per scene, which is why the sibling and parent calls
 * branch on m_Parent. Switching on or off runs down the tree and calls out to the engine on the
 * way, so the tree may change during the walk.
 */
#include "platform/engine/SceneObject.h"

#include "platform/core/Check.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

// The count of moves belongs to the engine and is shared by pointer: moving one object also makes
// its descendants' kept transforms stale without visiting them.
SceneObject::SceneObject(Engine& engine, SceneObjectId id, std::string name)
    : m_Engine(&engine), m_Id(id), m_Name(std::move(name)), m_Moves(&engine.m_TransformMoves)
{
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Root()
{
    SceneObject* o = this;
    while (o->m_Parent)
        o = o->m_Parent;
    return o;
}

SceneObject* SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_Children[static_cast<size_t>(index)];
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const
{
    for (const SceneObject* o = this; o; o = o->m_Parent)
        if (o == &ancestor) return true;
    return false;
}

bool SceneObject::SetParent(SceneObject* parent, bool worldPositionStays)
{
    if (parent == m_Parent) return true;
    // IsChildOf is true for the object itself too, so this one test keeps out every loop in the
    // tree; the walks up through m_Parent would never end in one.
    CHECK_OR_RETURN(!parent || !parent->IsChildOf(*this), false, "{0} cannot become a child of its own descendant {1}",
                    m_Name, parent ? parent->m_Name : std::string());
    CHECK_OR_RETURN(!parent || parent->m_Template == m_Template, false,
                    "{0}: template and live objects cannot be parented to each other", m_Name);
    // Read before the link changes: afterwards these calls would answer for the new parent.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();

    if (m_Parent)
        std::erase(m_Parent->m_Children, this);
    else
        m_Engine->RemoveRoot(this);
    m_Parent = parent;
    // World values kept under the old parent must go stale before anything below asks for them.
    Moved();
    Restructured();
    if (parent)
    {
        parent->m_Children.push_back(this);
        if (parent->m_Scene != m_Scene)
        {
            // The whole subtree changes scene with its top; a stack of its own does the walk
            // instead of recursion.
            SceneHandle scene = parent->m_Scene;
            std::vector<SceneObject*> stack{this};
            while (!stack.empty())
            {
                SceneObject* o = stack.back();
                stack.pop_back();
                o->m_Scene = scene;
                for (SceneObject* c : o->m_Children)
                    stack.push_back(c);
            }
        }
    }
    else
        m_Engine->AddRoot(this, m_Scene);

    if (worldPositionStays)
    {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // LossyScale is a product per axis, so dividing per axis undoes it: world scale 2 under a
        // parent scale of 4 gives local 0.5. Where the parent's scale is almost 0 the world value
        // is taken as it is, which avoids an infinite scale.
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        m_LocalScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        Moved();
    }
    // Comes last because it can run callbacks, which then find the links, scene and transform in
    // place.
    PropagateActive(parent ? parent->m_ActiveInHierarchy : true);
    return true;
}

int SceneObject::SiblingIndex() const
{
    const std::vector<SceneObject*>* list = nullptr;
    if (m_Parent)
        list = &m_Parent->m_Children;
    else if (SceneInfo* scene = m_Engine->SceneOf(m_Scene))
    {
        m_Engine->CompactRoots(*scene);
        list = &scene->roots;
    }
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    std::vector<SceneObject*>* list = nullptr;
    SceneInfo* scene = nullptr;
    if (m_Parent)
        list = &m_Parent->m_Children;
    else if ((scene = m_Engine->SceneOf(m_Scene)))
    {
        m_Engine->CompactRoots(*scene);
        list = &scene->roots;
    }
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), this);
    if (it == list->end()) return;
    // Taken out before the clamp, so the index counts places among the others: moving A of A, B, C
    // to 2 leaves B, C and inserts at the end, giving B, C, A.
    list->erase(it);
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, this);
    Restructured();
    if (scene) m_Engine->NumberRoots(*scene);
}

void SceneObject::SetAsLastSibling()
{
    // Any index past the end is clamped to the last place.
    SetSiblingIndex(1 << 30);
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    const SceneObject* current = this;
    size_t start = 0;
    while (current && start <= path.size())
    {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        // Empty parts are skipped: "A//B" finds the same as "A/B", and an empty path gives this
        // object.
        if (!part.empty())
        {
            // The first child of that name is followed with no way back: if a second "A" holds the
            // "B", "A/B" finds nothing.
            const SceneObject* next = nullptr;
            for (SceneObject* c : current->m_Children)
                if (c->m_Name == part)
                {
                    next = c;
                    break;
                }
            current = next;
        }
        if (end == path.size()) break;
        start = end + 1;
    }
    return const_cast<SceneObject*>(current);
}

SceneObject* SceneObject::FindDeep(std::string_view name) const
{
    for (SceneObject* c : m_Children)
    {
        if (c->m_Name == name) return c;
        if (SceneObject* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const
{
    std::string path = m_Name;
    for (const SceneObject* o = m_Parent; o; o = o->m_Parent)
        path = o->m_Name + "/" + path;
    return path;
}

void SceneObject::SetActive(bool active)
{
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    PropagateActive(m_Parent ? m_Parent->m_ActiveInHierarchy : true);
}

void SceneObject::PropagateActive(bool parentActiveInHierarchy)
{
    bool now = parentActiveInHierarchy && m_ActiveSelf;
    // An unchanged result ends the walk here. Switching a child under an inactive parent changes
    // its own flag alone, and a child that is off itself shields its subtree.
    if (now == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = now;
    m_Engine->NoteActivityChanged();
    if (!m_Template) m_Engine->OnActiveChanged(*this, now);
    // Children may be reparented or destroyed from a callback; walk a copy of the list.
    if (m_Children.empty()) return;
    std::vector<SceneObject*> children = m_Children;
    // The member is passed on, not `now`, as a callback may have switched this object again;
    // children that moved to another parent meanwhile are left out.
    for (SceneObject* c : children)
        if (c->m_Parent == this) c->PropagateActive(m_ActiveInHierarchy);
}

void SceneObject::SetLayer(int layer)
{
    CHECK_OR_RETURN_VOID(layer >= 0 && layer < 32, "layer {0} of {1} is outside 0..31", layer, m_Name);
    m_Layer = layer;
}

void SceneObject::SetLayerRecursively(int layer)
{
    for (SceneObject* c : m_Children)
        c->SetLayerRecursively(layer);
    SetLayer(layer);
}

void SceneObject::Restructured()
{
    m_Engine->NoteSceneChanged();
}

Vector3 SceneObject::Position() const
{
    if (!m_Parent) return m_LocalPosition;
    // The comma puts both assignments under the `if`: value and count are stored together or not
    // at all. The other kept transforms work the same way.
    if (!Kept(m_PositionAt)) m_Position = m_Parent->TransformPoint(m_LocalPosition), m_PositionAt = *m_Moves;
    return m_Position;
}

void SceneObject::SetPosition(Vector3 world)
{
    m_LocalPosition = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    Moved();
}

Quaternion SceneObject::Rotation() const
{
    if (!m_Parent) return m_LocalRotation;
    if (!Kept(m_RotationAt))
        m_Rotation = (m_Parent->Rotation() * m_LocalRotation).Normalized(), m_RotationAt = *m_Moves;
    return m_Rotation;
}

Vector3 SceneObject::EulerAngles() const
{
    if (!Kept(m_EulerAt)) m_Euler = Rotation().EulerAngles(), m_EulerAt = *m_Moves;
    return m_Euler;
}

void SceneObject::SetRotation(Quaternion world)
{
    // World is parent times local, so local is the parent's inverse times world.
    m_LocalRotation = m_Parent ? (m_Parent->Rotation().Inverse() * world).Normalized() : world.Normalized();
    Moved();
}

Vector3 SceneObject::LossyScale() const
{
    if (!m_Parent) return m_LocalScale;
    if (Kept(m_ScaleAt)) return m_Scale;
    // Multiplied from this object up, as always: a kept parent's product would round otherwise.
    Vector3 s = m_LocalScale;
    for (const SceneObject* o = m_Parent; o; o = o->m_Parent)
        s = Vector3::Scale(s, o->m_LocalScale);
    m_Scale = s, m_ScaleAt = *m_Moves;
    return s;
}

Matrix4x4 SceneObject::LocalToWorldMatrix() const
{
    if (Kept(m_MatrixAt)) return m_Matrix;
    Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    // The parent's matrix comes from its own kept copy when that still holds, so siblings share
    // the work done above them.
    m_Matrix = m_Parent ? m_Parent->LocalToWorldMatrix() * local : local;
    m_MatrixAt = *m_Moves;
    return m_Matrix;
}

Matrix4x4 SceneObject::WorldToLocalMatrix() const
{
    if (!Kept(m_InverseAt)) m_Inverse = LocalToWorldMatrix().Inverse(), m_InverseAt = *m_Moves;
    return m_Inverse;
}

void SceneObject::Translate(Vector3 delta, bool worldSpace)
{
    // A local delta is turned by the rotation but not scaled.
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void SceneObject::LookAt(Vector3 worldPoint, Vector3 up)
{
    Vector3 forward = worldPoint - Position();
    // A point this close gives no direction to look in; the rotation stays.
    if (forward.Length() < 1e-6f) return;
    SetRotation(Quaternion::LookRotation(forward, up));
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component)
{
    CHECK_OR_RETURN(component != nullptr, nullptr, "null component added to {0}", m_Name);
    Component* raw = component.get();
    raw->m_Object = this;
    // Owner and list entry are set before the engine hears of the component, so code run from
    // there can already find it through GetComponent.
    m_Components.push_back(std::move(component));
    Restructured();
    m_Engine->OnComponentAttached(*raw);
    return raw;
}

bool SceneObject::RemoveComponent(Component* component)
{
    auto it = std::find_if(m_Components.begin(), m_Components.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    if (it == m_Components.end()) return false;
    m_Engine->OnComponentRemoved(*component);
    // OnDestroy may have changed the list; look again before taking it out.
    it = std::find_if(m_Components.begin(), m_Components.end(),
                      [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    // Already taken out by a callback, which still counts as removed.
    if (it == m_Components.end()) return true;
    std::unique_ptr<Component> owned = std::move(*it);
    m_Components.erase(it);
    // Ownership passes to the engine instead of ending here, inside a call the component itself
    // may have made.
    m_Engine->RetireComponent(std::move(owned));
    return true;
}

} // namespace Platform
