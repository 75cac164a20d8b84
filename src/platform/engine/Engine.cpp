#include "platform/engine/Engine.h"

#include "platform/core/Check.h"
#include "platform/core/Log.h"
#include "platform/engine/EngineGuard.h"
#include "platform/engine/LineBreak.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/RunChance.h"
#include "platform/engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <system_error>

// The engine's life and its frame loop. The other parts: EngineObjects.cpp (the object
// store), EngineScenes.cpp (scenes and routines), EngineDraw.cpp (the draw list).
// Index: [life] [frame steps] [threads]

namespace Platform
{
namespace
{
Engine* s_Current = nullptr;
constexpr const char* PersistentSceneName = "DontDestroyOnLoad";
} // namespace

using EngineDetail::Guarded;
using EngineDetail::WaitEpsilon;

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
    RunChance::Current().End(m_Prefs);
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
    // Before anything reads or writes the folder: a second game on it would lose saves.
    std::string lockError;
    switch (m_DataFolderLock.Acquire(m_Folders.persistentData, lockError))
    {
    case DataFolderLock::Result::Acquired:
        m_DataFolderLock.RemoveStaleTemporaries(m_Folders.persistentData);
        // one commit record for the folder's saves; laid back first after a restart
        DurableSaves::Open(m_Folders.persistentData);
        break;
    case DataFolderLock::Result::Busy:
        Log::Error("the data folder {0} is in use: {1}. Only one game may run on a data folder; close the other "
                   "one or start this one with another --data-dir",
                   m_Folders.persistentData.string(), lockError);
        return false;
    case DataFolderLock::Result::Unavailable:
        Log::Warning("the data folder {0} cannot be locked ({1}); going on without the lock",
                     m_Folders.persistentData.string(), lockError);
        break;
    }
    m_Assets = AssetPathResolver(m_Folders.contentRoots);
    m_Prefs.Open(m_Folders.persistentData / "PlayerPrefs.json");
    m_Device = DeviceInfo::Detect(m_Folders.persistentData, m_Config.developerMode);
    if (m_Config.headless)
        m_Random.InitState(EngineRandom::HeadlessSeed);
    else
        m_Random.InitState(static_cast<int32_t>(WallClock::NowUnixMilliseconds() & 0x7FFFFFFF));
    // A live player's first seed comes from the clock once; the data folder keeps it after.
    RunChance::Current().Begin(m_Prefs, m_Config.headless ? RunChance::HeadlessSeed
                                                          : static_cast<uint64_t>(WallClock::NowUnixMilliseconds()));
    m_Manifest.LoadFromRoots(m_Folders.contentRoots);
    LoadMotion();
    LoadKeptWords();

    BackendSetup setup;
    setup.headless = m_Config.headless;
    setup.assets = &m_Assets;
    setup.screen = {m_Config.screenWidth, m_Config.screenHeight};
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
        script->SetEngine(this);
        if (script->LoadFile(m_Config.inputScript)) m_InputSource = std::move(script);
    }
    if (!m_Config.uiDumpPath.empty()) m_UiDump.Open(m_Config.uiDumpPath);

    m_Scenes.push_back(SceneInfo{SceneHandle{++m_NextSceneId}, PersistentSceneName, {}});
    m_PersistentScene = m_Scenes.back().handle;
    m_Initialized = true;
    // From here every save's syncs wait for the end of its frame: one durable commit a frame.
    DurableSaves::Hold();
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
    do
    {
        while (Tick())
        {
        }
    } while (!m_QuitRequested && m_RestartRequested && Restart());
    Shutdown();
    // A scripted run whose required step could not be done failed.
    return m_InputSource && m_InputSource->Failed() ? 1 : 0;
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
    DestroyAllObjects();
    m_Backend->Audio().StopAll();
    if (!m_Config.statsPath.empty()) WriteStats();
    m_Backend->Shutdown();
    if (m_Folders.persistentIsTemporary)
    {
        std::error_code ec;
        std::filesystem::remove_all(m_Folders.persistentData, ec);
    }
    DurableSaves::Release(); // the last frame's saves reach the disk before the lock goes
    DurableSaves::Close();
    m_DataFolderLock.Release(); // every save of this run is done
    s_Current = previous;
}

void Engine::DestroyAllObjects()
{
    m_Tweens.KillAll(false);
    // Scenes youngest first, the persistent scene last, then templates.
    for (size_t s = m_Scenes.size(); s-- > 0;)
    {
        while (!m_Scenes[s].roots.empty())
            if (SceneObject* root = m_Scenes[s].roots.back())
                DestroyNow(root);
            else
                m_Scenes[s].roots.pop_back();
        m_Scenes[s].left = 0;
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
}

bool Engine::RequestRestart()
{
    if (!m_RestartHook)
    {
        Log::Warning("a restart was asked for, but this run cannot start over; restart the game yourself");
        return false;
    }
    m_RestartRequested = true;
    return true;
}

bool Engine::Restart()
{
    m_RestartRequested = false;
    CHECK_OR_RETURN(m_Initialized && !m_ShutDown && !m_InFrame && m_RestartHook, false,
                    "a restart outside the running game's frames; ignored");
    Engine* previous = s_Current;
    s_Current = this;
    Log::Info("restart: every scene is torn down and the game starts over from its start scene");
    DestroyAllObjects();
    // What the game added goes with it: it adds its sources, posts and screenshots again.
    m_ExtraSources.clear();
    {
        std::lock_guard lock(m_PostMutex);
        m_Posted.clear();
    }
    m_DestroyQueue.clear();
    m_DelayedDestroys.clear();
    m_TriggerPairs.clear();
    m_Backend->Audio().StopAll();
    m_Scenes.erase(m_Scenes.begin() + 1, m_Scenes.end()); // the persistent scene stays, empty
    NoteSceneChanged();
    m_RestartHook();
    m_StartScene = LoadScene(m_Config.startSceneName);
    m_ActiveScene = m_StartScene;
    m_FrameStart = SteadySeconds();
    s_Current = previous;
    return true;
}

void Engine::LoadKeptWords()
{
    // Without the list Chinese still wraps, between any two characters.
    static constexpr const char* File = "i18n/kept-words.txt";
    std::string bytes;
    if (!m_Assets.ReadBytes(File, bytes))
    {
        Log::Warning("no kept-words file {0}: Chinese lines may break inside a word", File);
        LineBreakRules::ShippedKeptWords().clear();
        return;
    }
    std::vector<int> refused;
    LineBreakRules::ShippedKeptWords() = LineBreakRules::ParseKeptWords(bytes, &refused);
    for (int line : refused)
        Log::Error("{0} line {1}: not one word of two characters or more; skipped", File, line);
}

void Engine::LoadMotion()
{
    // A file that does not read leaves its templates still, never the game stopped. The files
    // are decoded beside the rest of the start, until the first look-up asks for them.
    struct File
    {
        const char* path;
        const char* kind;
        const char* fallback;
        void (MotionLibrary::*load)(std::string, MotionLibrary::BrokenFile);
    };
    static constexpr File files[] = {
        {MotionLibrary::SkeletonsFile, "skeleton", "skeletons are drawn as still pictures",
         &MotionLibrary::LoadSkeletonsInBackground},
        {MotionLibrary::ParticlesFile, "particle", "effects are drawn as still bursts",
         &MotionLibrary::LoadParticlesInBackground},
    };
    for (const File& file : files)
    {
        std::string bytes;
        if (!m_Assets.ReadBytes(file.path, bytes))
        {
            Log::Warning("no {0} file {1}: {2}", file.kind, file.path, file.fallback);
            continue;
        }
        (m_Motion.*file.load)(
            std::move(bytes), [&file](const std::string& error)
            { Log::Error("the {0} file {1} is broken ({2}): {3}", file.kind, file.path, error, file.fallback); });
    }
}

void Engine::WriteStats()
{
    std::vector<std::string> names;
    if (IRenderer* renderer = m_Backend->Renderer()) names = renderer->PlaceholderNames();
    auto list = [](const auto& items)
    {
        std::string out = "[";
        bool first = true;
        for (const std::string& name : items)
        {
            out += first ? "\"" : ", \"";
            first = false;
            for (char c : name)
                if (c == '"' || c == '\\')
                    out += std::string("\\") + c;
                else if (static_cast<unsigned char>(c) >= 0x20)
                    out += c;
            out += '"';
        }
        return out + "]";
    };
    std::string json =
        "{\"frames\": " + std::to_string(m_Clock.FrameCount()) + ", \"placeholders\": " + std::to_string(names.size()) +
        ", \"placeholderNames\": " + list(names) + ", \"skeletons\": " + std::to_string(m_DrawnSkeletons.size()) +
        ", \"skeletonNames\": " + list(m_DrawnSkeletons) +
        ", \"particles\": " + std::to_string(m_DrawnParticles.size()) +
        ", \"particleNames\": " + list(m_DrawnParticles) +
        ", \"stillTemplates\": " + std::to_string(m_StillTemplates.size()) +
        ", \"stillTemplateNames\": " + list(m_StillTemplates) + "}\n";
    if (!WriteFileAtomic(m_Config.statsPath, json))
        Log::Error("the stats could not be written to {0}", m_Config.statsPath);
}

// [frame steps] -------------------------------------------------------------------------------

bool Engine::Tick()
{
    if (!m_Initialized && !Initialize()) return false;
    if (m_QuitRequested || m_ShutDown || m_RestartRequested) return false;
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
    for (auto& source : m_ExtraSources)
        source->Poll(m_Clock.FrameCount() + 1, m_Screen.y, m_Input);

    // 2. Clock.
    m_Clock.Advance(now - m_FrameStart);
    m_FrameStart = now;

    RunStarts();                                                       // 3
    m_Pointer.Route();                                                 // 3b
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
    // --input-tail: a scripted run ends once its script is done and the tail has run
    if (const int64_t done = m_InputSource ? m_InputSource->FinishedAt() : -1; m_Config.inputTail >= 0 && done >= 0)
        last = last || m_Clock.FrameCount() >= done + m_Config.inputTail;
    if (last && !m_Config.screenshotPath.empty()) m_Screenshots.push_back({m_Config.screenshotPath, {}});
    CanvasUpdateRegistry::WillRenderCanvases();
    m_UiDump.Flush(*this); // laid out as drawn
    Draw();                // 10
    RunRoutines(true);
    m_Backend->Audio().Update(m_Clock.UnscaledDeltaTime());
    DurableSaves::CommitFrame();

    m_InFrame = false;
    if (last) m_QuitRequested = true;
    if (!m_Config.headless && !m_QuitRequested) m_Backend->WaitForNextFrame(now, m_Clock.TargetFrameRate());
    s_Current = previous ? previous : this;
    return !m_QuitRequested && !m_RestartRequested;
}

void Engine::RunStarts()
{
    if (m_PendingStart.empty()) return;
    // Those left waiting are inactive or disabled: until something is turned on or off, or
    // another joins them, none of them can start.
    if (m_StartsCheckedAt == m_ActivityEpoch) return;
    m_StartsCheckedAt = m_ActivityEpoch;
    // Components added during a Start are started in the same pass.
    for (size_t i = 0; i < m_PendingStart.size(); ++i)
    {
        Component* c = m_PendingStart[i];
        if (!c || c->m_Destroyed || c->m_Started) continue;
        if (!c->IsActiveAndEnabled()) continue; // started when it is enabled again
        c->m_Started = true;
        ++m_StartsRun;
        c->m_QueuedForStart = false;
        m_PendingStart[i] = nullptr;
        Guarded("Start", *c, [&] { c->Start(); });
    }
    std::erase_if(m_PendingStart, [](Component* c) { return c == nullptr || c->m_Destroyed || c->m_Started; });
}

template <typename T, typename Runs> void Engine::Refresh(RunnableIndex& index, const std::vector<T*>& list, Runs runs)
{
    if (index.epoch == m_ActivityEpoch && index.starts == m_StartsRun && index.compactions == m_Compactions &&
        index.size == list.size())
        return;
    index.epoch = m_ActivityEpoch;
    index.starts = m_StartsRun;
    index.compactions = m_Compactions;
    index.size = list.size();
    index.entries.clear();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && runs(*list[i])) index.entries.push_back(static_cast<uint32_t>(i));
}

namespace
{
// Calls step(i) for each entry of list below count that runs (asked as the step comes), as a
// walk over the whole list would: the index lists the entries that ran when it was built,
// and once a step changes what runs, the rest of the list is asked entry by entry.
template <typename T, typename Runs, typename Step>
void RunIndexed(const std::vector<T*>& list, size_t count, const std::vector<uint32_t>& entries, const uint64_t& epoch,
                Runs runs, Step step)
{
    const uint64_t at = epoch;
    size_t next = 0;
    for (uint32_t i : entries)
    {
        if (i >= count) return;
        if (epoch != at) break;
        next = i + 1;
        if (T* c = list[i]; c && runs(*c)) step(*c);
    }
    if (epoch == at) return;
    for (size_t i = next; i < count; ++i)
        if (T* c = list[i]; c && runs(*c)) step(*c);
}
} // namespace

void Engine::RunUpdates(bool late)
{
    auto runs = [](const Component& c)
    { return c.m_Started && c.m_Enabled && !c.m_Destroyed && c.m_Object->m_ActiveInHierarchy; };
    const std::vector<Component*>& steps = late ? m_LateUpdaters : m_Updaters;
    RunnableIndex& index = late ? m_LateUpdateIndex : m_UpdateIndex;
    Refresh(index, steps, runs);
    const size_t count = steps.size(); // components added in the pass wait for their Start
    RunIndexed(steps, count, index.entries, m_ActivityEpoch, runs,
               [&](Component& c)
               {
                   if (late)
                       Guarded("LateUpdate", c, [&] { c.LateUpdate(); });
                   else
                       Guarded("Update", c, [&] { c.Update(); });
               });
}

void Engine::RunAnimations()
{
    float dt = m_Clock.DeltaTime();
    auto active = [](const Component& c) { return c.IsActiveAndEnabled(); };
    Refresh(m_SkeletonIndex, m_Skeletons, active);
    RunIndexed(m_Skeletons, m_Skeletons.size(), m_SkeletonIndex.entries, m_ActivityEpoch, active,
               [&](SkeletonAnimation& s) { Guarded("skeleton update", s, [&] { s.Advance(dt); }); });
    Refresh(m_AnimatorIndex, m_Animators, active);
    RunIndexed(m_Animators, m_Animators.size(), m_AnimatorIndex.entries, m_ActivityEpoch, active,
               [&](Animator& a) { Guarded("animator update", a, [&] { a.Advance(dt); }); });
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
    for (SceneInfo& scene : m_Scenes)
        CompactRoots(scene);
    if (m_ComponentsDirty) CompactComponents();
    m_RetiredComponents.clear();
    m_RetiredObjects.clear();
}

void Engine::CompactComponents()
{
    auto gone = [](Component* c) { return c == nullptr || c->m_Destroyed; };
    std::erase_if(m_Components, gone);
    std::erase_if(m_PendingStart, gone);
    std::erase_if(m_Updaters, gone);
    std::erase_if(m_LateUpdaters, gone);
    std::erase_if(m_Renderers, [](Platform::Renderer* r) { return r == nullptr || r->IsDestroyed(); });
    std::erase_if(m_Triggers, [](EventTrigger* t) { return t == nullptr || t->IsDestroyed(); });
    std::erase_if(m_Skeletons, [](SkeletonAnimation* s) { return s == nullptr || s->IsDestroyed(); });
    std::erase_if(m_Animators, [](Animator* a) { return a == nullptr || a->IsDestroyed(); });
    m_ComponentsDirty = false;
    ++m_Compactions;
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

} // namespace Platform
