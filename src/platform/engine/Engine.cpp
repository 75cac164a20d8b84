#include "platform/engine/Engine.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/CanvasUpdateRegistry.h"

#include "platform/core/Check.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <system_error>

// Index: [life] [frame steps] [objects] [scenes] [routines] [threads] [drawing]

namespace Platform
{
namespace
{
Engine* s_Current = nullptr;
constexpr double WaitEpsilon = 1e-6; // float frame times summed in double reach n within this
constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

template <typename Fn> void Guarded(const char* what, const Component& c, Fn&& fn)
{
    try
    {
        fn();
    }
    catch (const std::exception& e)
    {
        Log::Error("{0} of a component on {1} failed: {2}", what, c.Object() ? c.Object()->Name() : std::string(),
                   e.what());
    }
    catch (...)
    {
        Log::Error("{0} of a component on {1} failed", what, c.Object() ? c.Object()->Name() : std::string());
    }
}
} // namespace

// [life] --------------------------------------------------------------------------------------

Engine::Engine(EngineConfig config, std::unique_ptr<IBackend> backend)
    : m_Config(std::move(config)), m_Backend(std::move(backend))
{
    if (!m_Backend) m_Backend = std::make_unique<HeadlessBackend>();
    m_PreviousCurrent = s_Current;
    s_Current = this;
    m_Components.reserve(1024);
    m_PendingStart.reserve(256);
    m_Routines.reserve(256);
    m_NewRoutines.reserve(64);
    m_DestroyQueue.reserve(256);
    m_Slots.reserve(1024);
}

Engine::~Engine()
{
    Shutdown();
    if (s_Current == this) s_Current = m_PreviousCurrent;
}

Engine* Engine::Current()
{
    return s_Current;
}

bool Engine::Initialize()
{
    if (m_Initialized) return true;
    m_Clock.Reset(m_Config.headless);
    m_Clock.SetTargetFrameRate(m_Config.targetFrameRate);
    m_Folders = Folders::Make(m_Config.dataDir, m_Config.headless);
    m_Assets = AssetPathResolver(m_Folders.contentRoots);
    m_Prefs.Open(m_Folders.persistentData / "PlayerPrefs.json");
    m_Device = DeviceInfo::Detect(m_Folders.persistentData, m_Config.developerMode);
    if (m_Config.headless)
        m_Random.InitState(EngineRandom::HeadlessSeed);
    else
        m_Random.InitState(static_cast<int32_t>(WallClock::NowUnixMilliseconds() & 0x7FFFFFFF));
    m_Manifest.LoadFromRoots(m_Folders.contentRoots);

    BackendSetup setup;
    setup.headless = m_Config.headless;
    setup.assets = &m_Assets;
    if (!m_Backend->Initialize(setup))
    {
        if (!m_Config.headless)
        {
            // A window run without a window would spin in real time; stop with a clear reason.
            Log::Error("the window could not be opened; run with --headless where there is no display");
            return false;
        }
        Log::Error("the platform backend failed to start; running without drawing or sound");
        m_Backend = std::make_unique<HeadlessBackend>();
        m_Backend->Initialize(setup);
    }
    m_Screen = m_Backend->ScreenSize();

    if (!m_Config.inputScript.empty())
    {
        auto script = std::make_unique<ScriptedInputSource>();
        if (script->LoadFile(m_Config.inputScript)) m_InputSource = std::move(script);
    }

    m_Scenes.push_back(SceneInfo{SceneHandle{++m_NextSceneId}, PersistentSceneName, {}});
    m_PersistentScene = m_Scenes.back().handle;
    m_Initialized = true;
    m_StartScene = LoadScene(m_Config.startSceneName);
    m_ActiveScene = m_StartScene;
    m_FrameStart = SteadySeconds();
    Log::Info("engine started: {0}, screen {1}x{2}, data folder {3}", m_Config.headless ? "headless" : "window",
              m_Screen.x, m_Screen.y, m_Folders.persistentData.string());
    return true;
}

int Engine::Run()
{
    if (!Initialize()) return 1;
    while (Tick())
    {
    }
    Shutdown();
    return 0;
}

void Engine::RunFrames(int n)
{
    for (int i = 0; i < n; ++i)
        if (!Tick()) break;
}

void Engine::Shutdown()
{
    if (m_ShutDown || !m_Initialized)
    {
        m_ShutDown = true;
        return;
    }
    m_ShutDown = true;
    m_QuitRequested = true;
    Engine* previous = s_Current;
    s_Current = this;
    for (size_t i = 0; i < m_Components.size(); ++i)
        if (Component* c = m_Components[i]; c && !c->m_Destroyed && c->m_Awoken)
            Guarded("OnApplicationQuit", *c, [&] { c->OnApplicationQuit(); });
    m_Tweens.KillAll(false);
    // Scenes youngest first, the persistent scene last, then templates.
    for (size_t s = m_Scenes.size(); s-- > 0;)
    {
        while (!m_Scenes[s].roots.empty())
            DestroyNow(m_Scenes[s].roots.back());
    }
    // Index loops: an OnDestroy may still create objects.
    for (size_t i = 0; i < m_Slots.size(); ++i)
        if (m_Slots[i].object && !m_Slots[i].object->m_Parent) DestroyNow(m_Slots[i].object.get());
    for (size_t i = 0; i < m_Slots.size(); ++i)
        if (m_Slots[i].object) DestroyNow(m_Slots[i].object.get());
    m_Routines.clear();
    m_NewRoutines.clear();
    CompactComponents();
    m_RetiredComponents.clear();
    m_RetiredObjects.clear();
    m_Backend->Audio().StopAll();
    m_Backend->Shutdown();
    if (m_Folders.persistentIsTemporary)
    {
        std::error_code ec;
        std::filesystem::remove_all(m_Folders.persistentData, ec);
    }
    s_Current = previous;
}

// [frame steps] -------------------------------------------------------------------------------

bool Engine::Tick()
{
    if (!m_Initialized && !Initialize()) return false;
    if (m_QuitRequested || m_ShutDown) return false;
    CHECK_OR_RETURN(!m_InFrame, true, "Tick called from inside a frame; ignored");
    Engine* previous = s_Current;
    s_Current = this;
    m_InFrame = true;
    double now = SteadySeconds();

    // 1. Input.
    m_Input.BeginFrame();
    bool quit = false;
    m_Backend->PollEvents(m_Input, quit);
    if (quit) m_QuitRequested = true;
    if (bool focused = true; m_Backend->TakeFocusChange(focused))
        for (size_t i = 0; i < m_Components.size(); ++i)
            if (Component* c = m_Components[i]; c && c->m_Awoken && !c->m_Destroyed)
                Guarded("OnApplicationFocus", *c, [&] { c->OnApplicationFocus(focused); });
    m_Screen = m_Backend->ScreenSize();
    if (m_InputSource) m_InputSource->Poll(m_Clock.FrameCount() + 1, m_Screen.y, m_Input);

    // 2. Clock.
    m_Clock.Advance(now - m_FrameStart);
    m_FrameStart = now;

    RunStarts();                                                       // 3
    RunUpdates(false);                                                 // 4
    RunRoutines(false);                                                // 5
    m_Tweens.Update(m_Clock.DeltaTime(), m_Clock.UnscaledDeltaTime()); // 6
    RunAnimations();
    RunPhysics();
    m_Physics2D.Advance(m_Clock.DeltaTime());
    RunMainThreadQueue(); // 7
    RunUpdates(true);     // 8
    RunDestroys();        // 9

    // The last frame: the frame limit, or a quit asked for during this frame (a developer
    // run that ends by itself still leaves its --screenshot).
    bool last = (m_Config.maxFrames > 0 && m_Clock.FrameCount() >= m_Config.maxFrames) || m_QuitRequested;
    if (last && !m_Config.screenshotPath.empty()) m_Screenshots.push_back({m_Config.screenshotPath, {}});
    CanvasUpdateRegistry::WillRenderCanvases();
    Draw(); // 10
    RunRoutines(true);
    m_Backend->Audio().Update(m_Clock.UnscaledDeltaTime());

    m_InFrame = false;
    if (last) m_QuitRequested = true;
    if (!m_Config.headless && !m_QuitRequested) m_Backend->WaitForNextFrame(now, m_Clock.TargetFrameRate());
    s_Current = previous ? previous : this;
    return !m_QuitRequested;
}

void Engine::RunStarts()
{
    if (m_PendingStart.empty()) return;
    // Components added during a Start are started in the same pass.
    for (size_t i = 0; i < m_PendingStart.size(); ++i)
    {
        Component* c = m_PendingStart[i];
        if (!c || c->m_Destroyed || c->m_Started) continue;
        if (!c->IsActiveAndEnabled()) continue; // started when it is enabled again
        c->m_Started = true;
        c->m_QueuedForStart = false;
        m_PendingStart[i] = nullptr;
        Guarded("Start", *c, [&] { c->Start(); });
    }
    std::erase_if(m_PendingStart, [](Component* c) { return c == nullptr || c->m_Destroyed || c->m_Started; });
}

void Engine::RunUpdates(bool late)
{
    const size_t count = m_Components.size(); // components added in the pass wait for their Start
    for (size_t i = 0; i < count; ++i)
    {
        Component* c = m_Components[i];
        if (!c || !c->m_Started || !c->m_Enabled || c->m_Destroyed || !c->m_Object->m_ActiveInHierarchy) continue;
        if (late)
            Guarded("LateUpdate", *c, [&] { c->LateUpdate(); });
        else
            Guarded("Update", *c, [&] { c->Update(); });
    }
}

void Engine::RunAnimations()
{
    float dt = m_Clock.DeltaTime();
    const size_t skeletons = m_Skeletons.size();
    for (size_t i = 0; i < skeletons; ++i)
        if (SkeletonAnimation* s = m_Skeletons[i]; s && s->IsActiveAndEnabled())
            Guarded("skeleton update", *s, [&] { s->Advance(dt); });
    const size_t animators = m_Animators.size();
    for (size_t i = 0; i < animators; ++i)
        if (Animator* a = m_Animators[i]; a && a->IsActiveAndEnabled())
            Guarded("animator update", *a, [&] { a->Advance(dt); });
}

void Engine::RunDestroys()
{
    if (!m_DelayedDestroys.empty())
    {
        const int64_t frame = m_Clock.FrameCount();
        const double dt = m_Clock.DeltaTime();
        for (DelayedDestroy& d : m_DelayedDestroys)
        {
            if (frame <= d.requestedFrame) continue; // the frame of the request does not count
            d.remaining -= dt;
            if (d.remaining <= WaitEpsilon)
            {
                if (SceneObject* o = Resolve(d.id)) Destroy(o);
                d.id = {};
            }
        }
        std::erase_if(m_DelayedDestroys, [](const DelayedDestroy& d) { return d.id.IsNone(); });
    }
    // Destroying may queue more (OnDestroy destroying others); they go in the same step.
    for (size_t i = 0; i < m_DestroyQueue.size(); ++i)
        if (SceneObject* o = Resolve(m_DestroyQueue[i])) DestroyNow(o);
    m_DestroyQueue.clear();
    if (m_ComponentsDirty) CompactComponents();
    m_RetiredComponents.clear();
    m_RetiredObjects.clear();
}

void Engine::CompactComponents()
{
    auto gone = [](Component* c) { return c == nullptr || c->m_Destroyed; };
    std::erase_if(m_Components, gone);
    std::erase_if(m_PendingStart, gone);
    std::erase_if(m_Renderers, [](Platform::Renderer* r) { return r == nullptr || r->IsDestroyed(); });
    std::erase_if(m_Skeletons, [](SkeletonAnimation* s) { return s == nullptr || s->IsDestroyed(); });
    std::erase_if(m_Animators, [](Animator* a) { return a == nullptr || a->IsDestroyed(); });
    m_ComponentsDirty = false;
}

// [objects] -----------------------------------------------------------------------------------

SceneObject* Engine::NewObject(std::string name, SceneObject* parent, bool asTemplate)
{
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
    SceneObjectId id{slotIndex + 1, slot.generation};
    slot.object.reset(new SceneObject(*this, id, std::move(name)));
    SceneObject* o = slot.object.get();
    ++m_LiveObjects;
    o->m_Template = asTemplate || (parent && parent->m_Template);
    if (parent)
    {
        o->m_Parent = parent;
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
    CHECK_OR_RETURN(!parent || parent->m_Template, nullptr, "template {0} needs a template parent", name);
    return NewObject(std::move(name), parent, true);
}

SceneObject* Engine::Resolve(SceneObjectId id) const
{
    if (id.index == 0 || id.index > m_Slots.size()) return nullptr;
    const Slot& slot = m_Slots[id.index - 1];
    if (!slot.object || slot.generation != id.generation) return nullptr;
    return slot.object.get();
}

void Engine::AddRoot(SceneObject* object, SceneHandle scene)
{
    SceneInfo* info = SceneOf(scene);
    if (!info) info = SceneOf(m_StartScene.IsValid() ? m_StartScene : m_PersistentScene);
    if (!info) return;
    object->m_Scene = info->handle;
    info->roots.push_back(object);
}

void Engine::RemoveRoot(SceneObject* object)
{
    if (SceneInfo* info = SceneOf(object->m_Scene)) std::erase(info->roots, object);
}

SceneObject* Engine::CloneTree(const SceneObject& original, SceneObject* parent, bool isRoot)
{
    SceneObject* copy = NewObject(isRoot ? original.m_Name + "(Clone)" : original.m_Name, parent, false);
    copy->m_Tag = original.m_Tag;
    copy->m_Layer = original.m_Layer;
    copy->m_HideFlags = original.m_HideFlags;
    copy->m_LocalPosition = original.m_LocalPosition;
    copy->m_LocalRotation = original.m_LocalRotation;
    copy->m_LocalScale = original.m_LocalScale;
    copy->m_ActiveSelf = original.m_ActiveSelf;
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
    CHECK_OR_RETURN(!original.m_DestroyRequested || Resolve(original.m_Id), nullptr, "copy of a destroyed object");
    CHECK_OR_RETURN(!parent || !parent->m_Template, nullptr, "copy of {0} under a template object", original.m_Name);
    ++m_SuppressLifecycle; // the whole copy exists before any Awake runs
    SceneObject* copy = CloneTree(original, parent, true);
    --m_SuppressLifecycle;
    if (worldPositionStays)
    {
        copy->SetPosition(original.Position());
        copy->SetRotation(original.Rotation());
        Vector3 ws = original.LossyScale();
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        copy->m_LocalScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // Awake the copy's components, parents first, as if it had been loaded.
    std::vector<SceneObject*> stack{copy};
    while (!stack.empty())
    {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->m_ActiveInHierarchy || o->m_DestroyRequested) continue;
        for (size_t i = 0; i < o->m_Components.size(); ++i)
            AwakeComponent(*o->m_Components[i]);
        for (size_t i = o->m_Children.size(); i-- > 0;)
            stack.push_back(o->m_Children[i]);
    }
    return copy;
}

void Engine::Destroy(SceneObject* object)
{
    if (!object || object->m_DestroyRequested) return;
    if (object->m_Template)
    {
        DestroyImmediate(object);
        return;
    }
    object->m_DestroyRequested = true;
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
    m_DelayedDestroys.push_back({object->m_Id, seconds, m_Clock.FrameCount()});
}

void Engine::DestroyImmediate(SceneObject* object)
{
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
    if (!Resolve(object->m_Id)) return;
    object->m_DestroyRequested = true;
    // Children first, youngest first.
    while (!object->m_Children.empty())
        DestroyNow(object->m_Children.back());
    for (size_t i = object->m_Components.size(); i-- > 0;)
        if (i < object->m_Components.size()) OnComponentRemoved(*object->m_Components[i]);
    StopRoutines(object->m_Id);
    if (object->m_Parent)
        std::erase(object->m_Parent->m_Children, object);
    else
        RemoveRoot(object);
    object->m_Parent = nullptr;
    ReleaseSlot(object);
}

void Engine::ReleaseSlot(SceneObject* object)
{
    uint32_t index = object->m_Id.index - 1;
    Slot& slot = m_Slots[index];
    // Memory stays until the end of the frame: the component lists still point into it.
    m_RetiredObjects.push_back(std::move(slot.object));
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
            fn(*root);
    if (!m_Scenes.empty())
        for (SceneObject* root : m_Scenes[0].roots)
            fn(*root);
}

namespace
{
SceneObject* FindActiveByName(SceneObject& o, std::string_view name, bool includeInactive)
{
    if (!includeInactive && !o.ActiveInHierarchy()) return nullptr;
    if (o.Name() == name) return &o;
    for (SceneObject* c : o.Children())
        if (SceneObject* f = FindActiveByName(*c, name, includeInactive)) return f;
    return nullptr;
}
} // namespace

SceneObject* Engine::Find(std::string_view nameOrPath) const
{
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
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    SceneObject* found = nullptr;
    ForEachRoot(
        [&](SceneObject& root)
        {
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
    if (c.m_Object->m_Template) return;
    c.m_Serial = ++m_NextComponentSerial;
    m_Components.push_back(&c);
    if (auto* r = dynamic_cast<Platform::Renderer*>(&c)) m_Renderers.push_back(r);
    if (m_SuppressLifecycle == 0 && c.m_Object->m_ActiveInHierarchy) AwakeComponent(c);
}

void Engine::AwakeComponent(Component& c)
{
    if (c.m_Awoken || c.m_Destroyed || c.m_Object->m_Template) return;
    c.m_Awoken = true;
    Guarded("Awake", c, [&] { c.Awake(); });
    if (c.m_Destroyed) return;
    EnableChanged(c);
}

void Engine::EnableChanged(Component& c)
{
    bool should = c.m_Enabled && !c.m_Destroyed && c.m_Object->m_ActiveInHierarchy;
    if (should && !c.m_EnabledCalled)
    {
        c.m_EnabledCalled = true;
        Guarded("OnEnable", c, [&] { c.OnEnable(); });
        if (!c.m_Started && !c.m_QueuedForStart && !c.m_Destroyed)
        {
            c.m_QueuedForStart = true;
            m_PendingStart.push_back(&c);
        }
        else if (!c.m_Started && c.m_QueuedForStart &&
                 std::find(m_PendingStart.begin(), m_PendingStart.end(), &c) == m_PendingStart.end())
            m_PendingStart.push_back(&c);
    }
    else if (!should && c.m_EnabledCalled)
    {
        c.m_EnabledCalled = false;
        Guarded("OnDisable", c, [&] { c.OnDisable(); });
    }
}

void Engine::OnComponentEnabledChanged(Component& c)
{
    if (c.m_Object->m_Template || !c.m_Awoken) return;
    EnableChanged(c);
}

void Engine::OnActiveChanged(SceneObject& object, bool nowActive)
{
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
    if (c.m_Destroyed) return;
    if (c.m_EnabledCalled)
    {
        c.m_EnabledCalled = false;
        Guarded("OnDisable", c, [&] { c.OnDisable(); });
    }
    c.m_Destroyed = true;
    if (c.m_Awoken) Guarded("OnDestroy", c, [&] { c.OnDestroy(); });
    m_ComponentsDirty = true;
}

void Engine::RetireComponent(std::unique_ptr<Component> component)
{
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
    if (std::find(m_Colliders.begin(), m_Colliders.end(), collider) == m_Colliders.end()) m_Colliders.push_back(collider);
}

void Engine::UnregisterCollider(BoxCollider* collider)
{
    for (auto& c : m_Colliders)
        if (c == collider) c = nullptr;
}

bool Engine::ColliderAlive(const BoxCollider* c, SceneObjectId object) const
{
    return Resolve(object) != nullptr && std::find(m_Colliders.begin(), m_Colliders.end(), c) != m_Colliders.end();
}

void Engine::RunPhysics()
{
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
            const bool overlap = tMin.x <= cMax.x && cMin.x <= tMax.x && tMin.y <= cMax.y && cMin.y <= tMax.y &&
                                 tMin.z <= cMax.z && cMin.z <= tMax.z;
            if (overlap) now.push_back({t, t->Object()->Id(), c, c->Object()->Id()});
        }
    }
    auto notify = [this](const TriggerPair& p, bool enter)
    {
        if (!ColliderAlive(p.trigger, p.triggerObject) || !ColliderAlive(p.other, p.otherObject)) return;
        auto tell = [enter](SceneObject& object, BoxCollider& other)
        {
            std::vector<ITriggerListener*> listeners;
            object.GetComponents(listeners);
            for (ITriggerListener* l : listeners)
            {
                if (enter) l->OnTriggerEnter(other);
                else l->OnTriggerExit(other);
            }
        };
        if (SceneObject* o = Resolve(p.triggerObject)) tell(*o, *p.other);
        if (!ColliderAlive(p.trigger, p.triggerObject) || !ColliderAlive(p.other, p.otherObject)) return;
        if (SceneObject* o = Resolve(p.otherObject)) tell(*o, *p.trigger);
    };
    // Exits first (pairs of last frame gone now), then enters, each in creation order.
    const std::vector<TriggerPair> previous = m_TriggerPairs;
    m_TriggerPairs = now;
    for (const TriggerPair& p : previous)
        if (std::find(now.begin(), now.end(), p) == now.end()) notify(p, false);
    for (const TriggerPair& p : m_TriggerPairs)
        if (std::find(previous.begin(), previous.end(), p) == previous.end()) notify(p, true);
}

void Engine::UnregisterSkeleton(Component* animated)
{
    for (auto& s : m_Skeletons)
        if (s == animated) s = nullptr;
    for (auto& a : m_Animators)
        if (a == animated) a = nullptr;
    m_ComponentsDirty = true;
}

// [scenes] ------------------------------------------------------------------------------------

SceneInfo* Engine::SceneOf(SceneHandle handle)
{
    for (SceneInfo& s : m_Scenes)
        if (s.handle == handle) return &s;
    return nullptr;
}

const SceneInfo* Engine::GetScene(SceneHandle scene) const
{
    for (const SceneInfo& s : m_Scenes)
        if (s.handle == scene) return &s;
    return nullptr;
}

void Engine::RegisterSceneBuilder(std::string name, SceneBuilder builder)
{
    for (auto& [n, b] : m_Builders)
        if (n == name)
        {
            b = std::move(builder);
            return;
        }
    m_Builders.emplace_back(std::move(name), std::move(builder));
}

SceneHandle Engine::FindScene(std::string_view name) const
{
    for (size_t s = 1; s < m_Scenes.size(); ++s)
        if (m_Scenes[s].name == name) return m_Scenes[s].handle;
    return {};
}

SceneHandle Engine::LoadScene(std::string_view name)
{
    CHECK_OR_RETURN(m_Initialized, SceneHandle{}, "scene {0} loaded before the engine was initialised", name);
    if (SceneHandle loaded = FindScene(name); loaded.IsValid()) return loaded;
    m_Scenes.push_back(SceneInfo{SceneHandle{++m_NextSceneId}, std::string(name), {}});
    SceneHandle handle = m_Scenes.back().handle;
    SceneHandle previous = m_BuildingScene;
    m_BuildingScene = handle;
    for (auto& [n, builder] : m_Builders)
        if (n == name && builder)
        {
            try
            {
                builder(*this, handle);
            }
            catch (const std::exception& e)
            {
                Log::Error("building scene {0} failed: {1}", name, e.what());
            }
            break;
        }
    m_BuildingScene = previous;
    return handle;
}

bool Engine::UnloadScene(std::string_view name)
{
    SceneHandle handle = FindScene(name);
    if (!handle.IsValid()) return false;
    CHECK_OR_RETURN(handle != m_StartScene, false, "the start scene {0} stays loaded", name);
    SceneInfo* info = SceneOf(handle);
    while (info && !info->roots.empty())
    {
        DestroyNow(info->roots.back());
        info = SceneOf(handle);
    }
    std::erase_if(m_Scenes, [&](const SceneInfo& s) { return s.handle == handle; });
    if (m_ActiveScene == handle) m_ActiveScene = m_StartScene;
    if (!m_InFrame)
    {
        CompactComponents();
        m_RetiredComponents.clear();
        m_RetiredObjects.clear();
    }
    return true;
}

std::vector<std::string> Engine::LoadedSceneNames() const
{
    std::vector<std::string> names;
    for (size_t s = 1; s < m_Scenes.size(); ++s)
        names.push_back(m_Scenes[s].name);
    return names;
}

void Engine::SetActiveScene(SceneHandle scene)
{
    if (GetScene(scene) && scene != m_PersistentScene) m_ActiveScene = scene;
}

// [routines] ----------------------------------------------------------------------------------

RoutineHandle Engine::StartRoutine(SceneObject& host, RoutineStep step)
{
    CHECK_OR_RETURN(static_cast<bool>(step), RoutineHandle{}, "empty routine started on {0}", host.Name());
    RoutineEntry entry;
    entry.id = ++m_NextRoutineId;
    entry.host = host.Id();
    entry.step = std::move(step);
    RoutineHandle handle{entry.id};
    // The first step runs inside this call.
    StepRoutine(entry);
    if (entry.finished) return handle;
    if (m_InRoutinePass)
        m_NewRoutines.push_back(std::move(entry));
    else
        m_Routines.push_back(std::move(entry));
    return handle;
}

void Engine::StepRoutine(RoutineEntry& entry)
{
    try
    {
        Wait w = entry.step();
        if (!entry.finished) ApplyWait(entry, std::move(w));
    }
    catch (const std::exception& e)
    {
        Log::Error("a routine failed and was stopped: {0}", e.what());
        entry.finished = true;
    }
    catch (...)
    {
        Log::Error("a routine failed and was stopped");
        entry.finished = true;
    }
}

void Engine::ApplyWait(RoutineEntry& entry, Wait&& wait)
{
    const int64_t frame = m_Clock.FrameCount();
    entry.wait = wait.GetKind();
    entry.readyFrame = frame + 1;
    switch (entry.wait)
    {
    case Wait::Kind::Done:
        entry.finished = true;
        break;
    case Wait::Kind::Seconds:
    case Wait::Kind::UnscaledSeconds:
        entry.remaining = wait.SecondsValue();
        break;
    case Wait::Kind::EndOfFrame:
        // Asked for outside the end-of-frame step: this frame's end (if one is running).
        entry.readyFrame = (m_InFrame && !m_InEndOfFramePass) ? frame : frame + 1;
        break;
    case Wait::Kind::Until:
        entry.predicate = std::move(wait.Predicate());
        if (!entry.predicate) entry.wait = Wait::Kind::NextFrame;
        break;
    case Wait::Kind::NextFrame:
        break;
    }
}

void Engine::RunRoutines(bool endOfFrame)
{
    if (m_Routines.empty()) return;
    m_InRoutinePass = true;
    m_InEndOfFramePass = endOfFrame;
    const int64_t frame = m_Clock.FrameCount();
    const double dt = m_Clock.DeltaTime();
    const double udt = m_Clock.UnscaledDeltaTime();
    bool anyFinished = false;
    for (size_t i = 0; i < m_Routines.size(); ++i)
    {
        RoutineEntry& e = m_Routines[i];
        if (e.finished)
        {
            anyFinished = true;
            continue;
        }
        if ((e.wait == Wait::Kind::EndOfFrame) != endOfFrame) continue;
        if (frame < e.readyFrame) continue;
        bool ready = false;
        switch (e.wait)
        {
        case Wait::Kind::NextFrame:
        case Wait::Kind::EndOfFrame:
            ready = true;
            break;
        case Wait::Kind::Seconds:
            e.remaining -= dt;
            ready = e.remaining <= WaitEpsilon;
            break;
        case Wait::Kind::UnscaledSeconds:
            e.remaining -= udt;
            ready = e.remaining <= WaitEpsilon;
            break;
        case Wait::Kind::Until:
            try
            {
                ready = e.predicate();
            }
            catch (...)
            {
                Log::Error("a routine's wait condition failed; the routine was stopped");
                e.finished = true;
            }
            break;
        case Wait::Kind::Done:
            e.finished = true;
            break;
        }
        if (!ready || e.finished) continue;
        if (!Resolve(e.host))
        {
            e.finished = true;
            anyFinished = true;
            continue;
        }
        e.predicate = nullptr;
        StepRoutine(m_Routines[i]);
        if (m_Routines[i].finished) anyFinished = true;
    }
    m_InRoutinePass = false;
    m_InEndOfFramePass = false;
    if (anyFinished) std::erase_if(m_Routines, [](const RoutineEntry& e) { return e.finished; });
    if (!m_NewRoutines.empty())
    {
        for (RoutineEntry& e : m_NewRoutines)
            m_Routines.push_back(std::move(e));
        m_NewRoutines.clear();
    }
}

void Engine::StopRoutine(RoutineHandle handle)
{
    if (!handle.IsValid()) return;
    for (RoutineEntry& e : m_Routines)
        if (e.id == handle.id) e.finished = true;
    for (RoutineEntry& e : m_NewRoutines)
        if (e.id == handle.id) e.finished = true;
    if (!m_InRoutinePass) std::erase_if(m_Routines, [](const RoutineEntry& e) { return e.finished; });
}

void Engine::StopRoutines(SceneObjectId host)
{
    bool any = false;
    for (RoutineEntry& e : m_Routines)
        if (e.host == host) e.finished = any = true;
    for (RoutineEntry& e : m_NewRoutines)
        if (e.host == host) e.finished = true;
    if (any && !m_InRoutinePass) std::erase_if(m_Routines, [](const RoutineEntry& e) { return e.finished; });
}

bool Engine::IsRoutineRunning(RoutineHandle handle) const
{
    for (const RoutineEntry& e : m_Routines)
        if (e.id == handle.id) return !e.finished;
    for (const RoutineEntry& e : m_NewRoutines)
        if (e.id == handle.id) return !e.finished;
    return false;
}

// [threads] -----------------------------------------------------------------------------------

void Engine::PostToMainThread(std::function<void()> action)
{
    if (!action) return;
    std::lock_guard lock(m_PostMutex);
    m_Posted.push_back(std::move(action));
}

void Engine::RunMainThreadQueue()
{
    {
        std::lock_guard lock(m_PostMutex);
        if (m_Posted.empty()) return;
        m_PostedRunning.swap(m_Posted);
    }
    for (auto& action : m_PostedRunning)
    {
        try
        {
            action();
        }
        catch (const std::exception& e)
        {
            Log::Error("a main-thread action failed: {0}", e.what());
        }
    }
    m_PostedRunning.clear();
}

// [drawing] -----------------------------------------------------------------------------------

void Engine::RequestScreenshot(std::string path, std::function<void(bool ok)> done)
{
    m_Screenshots.push_back({std::move(path), std::move(done)});
}

void Engine::Draw()
{
    bool screenshot = !m_Screenshots.empty();
    if (!m_Backend->DrawsEveryFrame() && !screenshot) return;
    IRenderer* renderer = m_Backend->Renderer();
    if (!renderer)
    {
        for (auto& s : m_Screenshots)
        {
            Log::Error("screenshot {0} needs a drawing backend", s.path);
            if (s.done) s.done(false);
        }
        m_Screenshots.clear();
        return;
    }

    RenderDrawList(*renderer, nullptr);
    for (auto& s : m_Screenshots)
    {
        bool ok = renderer->SaveScreenshot(s.path);
        if (ok)
            Log::Info("screenshot saved: {0}", s.path);
        else
            Log::Error("screenshot {0} could not be saved", s.path);
        if (s.done) s.done(ok);
    }
    m_Screenshots.clear();
    if (!m_Backend->DrawsEveryFrame()) return;
    if (!m_GuiPasses.empty())
        m_Backend->DrawGui(
            [this]
            {
                for (size_t i = 0; i < m_GuiPasses.size(); ++i)
                    if (m_GuiPasses[i].second)
                    {
                        try
                        {
                            m_GuiPasses[i].second();
                        }
                        catch (const std::exception& e)
                        {
                            Log::Error("a GUI pass failed: {0}", e.what());
                        }
                    }
                std::erase_if(m_GuiPasses, [](const auto& p) { return !p.second; });
            });
    m_Backend->Present();
}

// World renderers are drawn once per enabled camera that sees their layer, cameras by
// depth; canvases are drawn over all of them. With `only`, that camera alone and no canvas.
void Engine::RenderDrawList(IRenderer& target, const Camera* only)
{
    IRenderer* renderer = &target;
    m_DrawCameras.clear();
    FindComponentsOfType(m_DrawCameras, false);
    std::erase_if(m_DrawCameras, [](Camera* c) { return !c->Enabled(); });
    if (only != nullptr) m_DrawCameras.assign(1, const_cast<Camera*>(only));
    std::stable_sort(m_DrawCameras.begin(), m_DrawCameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    const int cameraCount = static_cast<int>(m_DrawCameras.size());
    const float screenW = static_cast<float>(m_Screen.x);
    const float screenH = static_cast<float>(m_Screen.y);
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    m_DrawList.clear();
    m_DrawKeys.clear();
    // Sprite masks with a custom range, as world rectangles (the art's size and pivot).
    m_DrawMasks.clear();
    for (Platform::Renderer* r : m_Renderers)
    {
        auto* mask = dynamic_cast<SpriteMask*>(r);
        if (!mask || !mask->IsActiveAndEnabled() || !mask->IsCustomRangeActive()) continue;
        const SceneObject& mo = *mask->Object();
        Vector2 pixels{100.0f, 100.0f};
        if (auto image = renderer->ImageSize(mask->Sprite())) pixels = *image;
        Vector2 pivot{0.5f, 0.5f};
        if (const AssetManifestEntry* e = m_Manifest.Find(mask->Sprite()); e && e->pivot) pivot = *e->pivot;
        const Vector3 at = mo.Position();
        const Vector3 scale = mo.LossyScale();
        const Vector2 size{pixels.x / 100.0f * std::fabs(scale.x), pixels.y / 100.0f * std::fabs(scale.y)};
        DrawMask m;
        m.layer = mask->SortingLayerId();
        m.back = mask->BackSortingOrder();
        m.front = mask->FrontSortingOrder();
        m.min = {at.x - pivot.x * size.x, at.y - pivot.y * size.y};
        m.max = {m.min.x + size.x, m.min.y + size.y};
        m_DrawMasks.push_back(m);
    }
    for (Platform::Renderer* r : m_Renderers)
    {
        if (!r || !r->IsActiveAndEnabled()) continue;
        SceneObject& o = *r->Object();
        DrawItem item;
        Color color = Color::White();
        Vector2 pixels{100.0f, 100.0f};
        if (auto* s = dynamic_cast<SpriteRenderer*>(r))
        {
            if (s->Sprite().empty()) continue;
            item.kind = DrawItem::Kind::Sprite;
            item.asset = &s->Sprite();
            color = s->GetColor();
            if (auto size = s->DrawSize())
                pixels = *size * 100.0f;
            else if (auto image = renderer->ImageSize(s->Sprite()))
                pixels = *image;
            if (s->FlipX()) pixels.x = -pixels.x;
            if (s->FlipY()) pixels.y = -pixels.y;
        }
        else if (auto* t = dynamic_cast<TextLabel*>(r))
        {
            if (t->Text().empty()) continue;
            item.kind = DrawItem::Kind::Text;
            item.text = &t->Text();
            item.font = &t->Font();
            item.alignment = t->Alignment();
            color = t->GetColor();
            pixels = {0.0f, static_cast<float>(t->FontSize())};
        }
        else if (auto* ps = dynamic_cast<ParticleSystem*>(r))
        {
            const float p = ps->BurstProgress();
            if (p < 0.0f) continue;
            item.kind = DrawItem::Kind::Sprite;
            item.asset = &ps->PlaceholderAsset();
            const float grow = 40.0f + 80.0f * p; // image pixels: 0.4 to 1.2 units across
            pixels = {grow, grow};
            color = Color{1.0f, 1.0f, 1.0f, 0.7f * (1.0f - p)};
        }
        else if (auto* k = dynamic_cast<SkeletonAnimation*>(r))
        {
            if (k->DataAsset().empty()) continue;
            item.kind = DrawItem::Kind::Sprite;
            item.asset = &k->DataAsset();
            color = k->GetColor();
            if (auto image = renderer->ImageSize(k->DataAsset())) pixels = *image;
        }
        else
            continue;
        if (color.a <= 0.0f) continue;
        item.color = color;
        // Visible inside a mask: the first mask of its sorting layer whose range holds its order.
        const DrawMask* clip = nullptr;
        SpriteMaskInteraction interaction = SpriteMaskInteraction::None;
        if (auto* s = dynamic_cast<SpriteRenderer*>(r)) interaction = s->MaskInteraction();
        else if (auto* k = dynamic_cast<SkeletonAnimation*>(r)) interaction = k->MaskInteraction();
        if (interaction == SpriteMaskInteraction::VisibleInsideMask)
            for (const DrawMask& m : m_DrawMasks)
                if (m.layer == r->SortingLayerId() && r->SortingOrder() > m.back && r->SortingOrder() <= m.front)
                {
                    clip = &m;
                    break;
                }

        const Vector3 world = o.Position();
        const Vector3 scale = o.LossyScale();
        item.rotationDegrees = -o.EulerAngles().z;
        SortKey key{0, 0, r->SortingLayerId(), r->SortingOrder(), r->m_Serial, 0};
        const Canvas* canvas = o.GetComponentInParent<Canvas>();
        if (canvas && canvas->RenderMode() != CanvasRenderMode::WorldSpace)
        {
            if (only != nullptr) continue;
            const SceneObject& co = *canvas->Object();
            const float factor = canvas->ScaleFactor();
            const Vector3 local = co.InverseTransformPoint(world);
            const Vector3 cs = co.LossyScale();
            if (const auto* rt = o.GetComponent<RectTransform>();
                rt && item.kind == DrawItem::Kind::Sprite &&
                !(dynamic_cast<SpriteRenderer*>(r) && dynamic_cast<SpriteRenderer*>(r)->DrawSize()))
            {
                // A sprite on a laid-out element fills its rectangle.
                Rect rect = rt->GetRect();
                pixels = {pixels.x < 0 ? -rect.width : rect.width, pixels.y < 0 ? -rect.height : rect.height};
                Vector3 centre = o.TransformPoint({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0});
                Vector3 lc = co.InverseTransformPoint(centre);
                item.center = {screenW * 0.5f + lc.x * factor, screenH * 0.5f - lc.y * factor};
                item.size = {pixels.x * div(scale.x, cs.x) * factor, pixels.y * div(scale.y, cs.y) * factor};
                key.group = cameraCount + 1;
                key.canvasOrder = canvas->SortingOrder();
                key.item = m_DrawList.size();
                m_DrawList.push_back(item);
                m_DrawKeys.push_back(key);
                continue;
            }
            item.center = {screenW * 0.5f + local.x * factor, screenH * 0.5f - local.y * factor};
            item.size = {pixels.x * div(scale.x, cs.x) * factor, pixels.y * div(scale.y, cs.y) * factor};
            // UI text wraps at the width of its rectangle, as UI labels do by default.
            if (const auto* rt = o.GetComponent<RectTransform>(); rt && item.kind == DrawItem::Kind::Text)
                item.wrapWidth = std::max(0.0f, rt->GetRect().width * div(scale.x, cs.x) * factor);
            key.group = cameraCount + 1;
            key.canvasOrder = canvas->SortingOrder();
            key.item = m_DrawList.size();
            m_DrawList.push_back(item);
            m_DrawKeys.push_back(key);
            continue;
        }
        for (int ci = 0; ci < std::max(cameraCount, 1); ++ci)
        {
            const Camera* camera = cameraCount > 0 ? m_DrawCameras[static_cast<size_t>(ci)] : nullptr;
            if (camera && !(camera->CullingMask() & (1u << o.Layer()))) continue;
            const float ortho = camera && camera->OrthographicSize() > 1e-6f ? camera->OrthographicSize() : 5.0f;
            const float unitPixels = screenH / (2.0f * ortho);
            const Vector3 sp =
                camera ? camera->WorldToScreenPoint(world)
                       : Vector3{screenW * 0.5f + world.x * unitPixels, screenH * 0.5f + world.y * unitPixels, 0};
            item.center = {sp.x, screenH - sp.y};
            const float toScreen = unitPixels / 100.0f; // image pixels are 1/100 unit
            item.size = {pixels.x * scale.x * toScreen, pixels.y * scale.y * toScreen};
            item.clipped = clip != nullptr;
            if (clip)
            {
                auto toPixels = [&](float x, float y)
                {
                    const Vector3 p = camera ? camera->WorldToScreenPoint({x, y, world.z})
                                             : Vector3{screenW * 0.5f + x * unitPixels, screenH * 0.5f + y * unitPixels, 0};
                    return Vector2{p.x, screenH - p.y};
                };
                const Vector2 a = toPixels(clip->min.x, clip->min.y), b = toPixels(clip->max.x, clip->max.y);
                item.clipMin = {std::min(a.x, b.x), std::min(a.y, b.y)};
                item.clipMax = {std::max(a.x, b.x), std::max(a.y, b.y)};
            }
            key.group = ci;
            key.item = m_DrawList.size();
            m_DrawList.push_back(item);
            m_DrawKeys.push_back(key);
        }
    }
    std::sort(m_DrawKeys.begin(), m_DrawKeys.end(),
              [](const SortKey& a, const SortKey& b)
              {
                  if (a.group != b.group) return a.group < b.group;
                  if (a.canvasOrder != b.canvasOrder) return a.canvasOrder < b.canvasOrder;
                  if (a.layer != b.layer) return a.layer < b.layer;
                  if (a.order != b.order) return a.order < b.order;
                  return a.serial < b.serial;
              });
    Color clear{0.1f, 0.1f, 0.12f, 1.0f};
    for (const Camera* c : m_DrawCameras)
        if (c->ClearFlags() == CameraClearFlags::SolidColor || c->ClearFlags() == CameraClearFlags::Skybox)
        {
            clear = c->BackgroundColor();
            break;
        }
    clear.a = 1.0f;
    renderer->BeginFrame(m_Screen, clear);
    for (const SortKey& k : m_DrawKeys)
        renderer->Draw(m_DrawList[k.item]);
    renderer->EndFrame();
}

bool Engine::CaptureCamera(Camera& camera, int x, int y, int width, int height, Texture2D& out)
{
    IRenderer* renderer = m_Backend->Renderer();
    if (renderer == nullptr) return false;
    if (camera.Object() != nullptr) camera.Object()->SetActive(true);
    RenderDrawList(*renderer, &camera);
    out.width = width;
    out.height = height;
    if (renderer->ReadPixels(x, y, width, height, out.rgba)) return true;
    out = {};
    return false;
}

int Engine::AddGuiPass(std::function<void()> pass)
{
    if (!pass) return 0;
    m_GuiPasses.emplace_back(++m_NextGuiPass, std::move(pass));
    return m_NextGuiPass;
}

void Engine::RemoveGuiPass(int id)
{
    // Cleared, not erased: a pass may remove itself while the passes run.
    for (auto& [passId, pass] : m_GuiPasses)
        if (passId == id) pass = nullptr;
}

} // namespace Platform
