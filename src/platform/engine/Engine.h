#pragma once
// The engine stand-in: owns the scene objects, scenes, clocks, input, routines, tweens,
// skeletons, preferences, folders and the backend, and runs the frame.
//
// Running it (src/main.cpp):
//   std::string error;
//   auto config = Platform::EngineConfig::Parse(argc, argv, error);   // none: print error, exit 2
//   Platform::Engine engine(*config, Platform::MakeSdlBackend(*config)); // or null: headless core
//   engine.RegisterSceneBuilder("Launcher", BuildStartScene);
//   return engine.Run();    // or: if (!engine.Initialize()) ...; while (engine.Tick()) {} engine.Shutdown();
//
// One frame (Tick), the same on both backends:
//   1 input (backend events, then the scripted source)  2 clock  3 Start of new behaviours
//   3b the pointer routed to the one interface element under it (PointerRouter)
//   4 Update in creation order  5 routines in start order  6 tweens, skeletons, animators, physics
//   7 main-thread queue  8 LateUpdate  9 destroyed objects removed
//   10 drawing (headless only when a screenshot is due), then end-of-frame waits.
// An idle frame allocates nothing.
//
// Index: [life] [subsystems] [objects] [scenes] [routines] [threads] [drawing]

#include "platform/engine/Audio.h"
#include "platform/engine/Backend.h"
#include "platform/engine/Component.h"
#include "platform/engine/DataFolderLock.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/EngineConfig.h"
#include "platform/engine/EngineRandom.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Input.h"
#include "platform/engine/Motion.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/PointerRouter.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"
#include "platform/engine/UiDump.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform
{

class Engine;

struct SceneInfo
{
    SceneHandle handle;
    std::string name;
    // In creation/sibling order. A root that leaves is null here until the end of the frame:
    // roots leave in any order, often the oldest of a long list first (a pool parking what
    // it made).
    std::vector<SceneObject*> roots;
    size_t left = 0; // null entries in roots
};

// Builds a scene's objects when it is loaded (objects created inside land in that scene).
using SceneBuilder = std::function<void(Engine& engine, SceneHandle scene)>;

class Engine
{
public:
    // backend: null means the core's HeadlessBackend.
    explicit Engine(EngineConfig config, std::unique_ptr<IBackend> backend = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine made last and still alive (one per process, several in a row in tests).
    static Engine* Current();

    // [life]
    // Folders and the data folder's lock (false when another game holds it), preferences,
    // device facts, manifest, backend, input script; loads the start scene.
    bool Initialize();
    // Runs one frame. False once a quit was requested or the frame limit was reached.
    bool Tick();
    // Initialize, Tick until done, Shutdown. Returns the process exit code.
    int Run();
    // Quit notice to every component, then every object destroyed; idempotent.
    void Shutdown();
    // --stats: the frame count, the images drawn as placeholders, the skeletons and particle
    // effects drawn moving and the named templates drawn still (no data of their own), one JSON object.
    void WriteStats();
    void LoadMotion();
    void LoadKeptWords();
    void RequestQuit() { m_QuitRequested = true; }
    bool IsQuitRequested() const { return m_QuitRequested; }
    // What the game does between tearing its scenes down and building the start scene again
    // (it composes itself anew); without one the engine offers no restart.
    void SetRestartHook(std::function<void()> hook) { m_RestartHook = std::move(hook); }
    // The game starts over from its start scene once this frame has ended: Run tears every
    // object down and builds the start scene again, in this process, with the clock, the
    // input script, the window, the preferences and the data folder kept. False (logged)
    // without a restart hook.
    bool RequestRestart();
    bool IsRestartRequested() const { return m_RestartRequested; }
    // The restart itself, between frames (Run calls it; tests may too). False when the engine
    // is not running or has no hook.
    bool Restart();
    bool IsInitialized() const { return m_Initialized; }
    // Runs frames until n have run or quit (tests).
    void RunFrames(int n);

    // [subsystems]
    const EngineConfig& Config() const { return m_Config; }
    FrameClock& Clock() { return m_Clock; }
    const FrameClock& Clock() const { return m_Clock; }
    Input& GetInput() { return m_Input; }
    // The pointer's way to interface elements (one element per tap) and what it is over.
    PointerRouter& Pointer() { return m_Pointer; }
    const PointerRouter& Pointer() const { return m_Pointer; }
    // The --ui-dump file (closed, writing nothing, without the option).
    UiDump& Dump() { return m_UiDump; }
    // Every EventTrigger, in creation order (destroyed ones stay until the frame's end).
    const std::vector<EventTrigger*>& Triggers() const { return m_Triggers; }
    PlayerPrefs& Prefs() { return m_Prefs; }
    const Folders& GetFolders() const { return m_Folders; }
    const AssetPathResolver& Assets() const { return m_Assets; }
    EngineRandom& Random() { return m_Random; }
    const DeviceInfo& Device() const { return m_Device; }
    TweenManager& Tweens() { return m_Tweens; }
    AssetManifest& Manifest() { return m_Manifest; }
    // The compiled skeletons and particle recipes (read at start; empty when they do not read).
    MotionLibrary& Motion() { return m_Motion; }
    const MotionLibrary& Motion() const { return m_Motion; }
    Physics2DWorld& Physics2D() { return m_Physics2D; }
    IAudio& Audio() { return m_Backend->Audio(); }
    IRenderer* Renderer() { return m_Backend->Renderer(); }
    IBackend& Backend() { return *m_Backend; }
    Vector2Int ScreenSize() const { return m_Screen; }
    // Safe area in screen pixels (x, y from the bottom-left, width, height): the whole screen here.
    struct SafeRect
    {
        float x = 0, y = 0, width = 0, height = 0;
    };
    SafeRect SafeArea() const { return {0.0f, 0.0f, static_cast<float>(m_Screen.x), static_cast<float>(m_Screen.y)}; }
    bool IsDeveloperMode() const { return m_Config.developerMode; }
    bool IsHeadless() const { return m_Config.headless; }
    // Replaces the input source (tests); null removes it.
    void SetInputSource(std::unique_ptr<IInputSource> source) { m_InputSource = std::move(source); }
    // One more source, polled after the script each frame (a stand-in player such as the
    // board bot feeds the pointer as a player would).
    void AddInputSource(std::unique_ptr<IInputSource> source)
    {
        if (source) m_ExtraSources.push_back(std::move(source));
    }

    // [objects]
    // A root of the active scene (or of the scene being built), or a child of parent.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // A template object: never awoken, updated, drawn or found; only copied by Instantiate.
    SceneObject* CreateTemplate(std::string name, SceneObject* parent = nullptr);
    // Copies the hierarchy with its components (Component::Clone) and inactive children.
    // The copy's root is named "<name>(Clone)"; worldPositionStays keeps the original's world
    // placement, else its local placement under the new parent.
    SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                             bool worldPositionStays = false);
    SceneObject* Resolve(SceneObjectId id) const;
    // Deferred to step 9 of the frame; the object reads as alive until then.
    void Destroy(SceneObject* object);
    // After `seconds` of scaled time (at step 9 of the first frame reaching it).
    void Destroy(SceneObject* object, float seconds);
    void DestroyImmediate(SceneObject* object);
    // Moves the object's root to the persistent scene: scene loads and unloads leave it.
    void MarkPersistent(SceneObject* object);
    // Active object by name across loaded scenes (depth first, scenes in load order), or by
    // scene path "/Root/Child" (leading "/": from the scene roots) or "Root/Child".
    SceneObject* Find(std::string_view nameOrPath) const;
    SceneObject* FindIncludingInactive(std::string_view name) const;
    template <typename T> T* FindComponentOfType(bool includeInactive = false) const
    {
        T* found = nullptr;
        ForEachRoot(
            [&](SceneObject& root)
            {
                if (!found) found = root.GetComponentInChildren<T>(includeInactive);
            });
        return found;
    }
    template <typename T> void FindComponentsOfType(std::vector<T*>& out, bool includeInactive = false) const
    {
        ForEachRoot([&](SceneObject& root) { root.GetComponentsInChildren(out, includeInactive); });
    }
    size_t ObjectCount() const { return m_LiveObjects; }

    // [scenes]
    void RegisterSceneBuilder(std::string name, SceneBuilder builder);
    // Loads a scene beside the others (built at once by its builder, or empty); a second load
    // of a loaded name gives the loaded one.
    SceneHandle LoadScene(std::string_view name);
    // Destroys its objects (persistent ones are elsewhere) and forgets it; the start scene
    // cannot be unloaded.
    bool UnloadScene(std::string_view name);
    SceneHandle FindScene(std::string_view name) const;
    const SceneInfo* GetScene(SceneHandle scene) const;
    std::vector<std::string> LoadedSceneNames() const; // load order, the persistent scene excluded
    SceneHandle StartScene() const { return m_StartScene; }
    SceneHandle ActiveScene() const { return m_ActiveScene; }
    void SetActiveScene(SceneHandle scene);
    SceneHandle PersistentScene() const { return m_PersistentScene; }

    // [routines]
    RoutineHandle StartRoutine(SceneObject& host, RoutineStep step);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(SceneObjectId host);
    bool IsRoutineRunning(RoutineHandle handle) const;

    // [threads]
    // Any thread; runs at step 7 of a later frame (or this one), in queued order.
    void PostToMainThread(std::function<void()> action);

    // [drawing]
    // Draws this frame at step 10 (also headless) and saves it; false in the callback on failure.
    void RequestScreenshot(std::string path, std::function<void(bool ok)> done = {});
    // Where the last frame's screenshot (--screenshot) goes; empty: none at the end.
    void SetEndScreenshotPath(std::string path) { m_Config.screenshotPath = std::move(path); }
    // Immediate-mode GUI passes (debug windows), run after drawing, in the order added: every
    // frame in a window, headless only in a screenshot frame (drawn into the software surface,
    // so the shot shows them). The pass calls ImGui itself. Returns an id for RemoveGuiPass.
    int AddGuiPass(std::function<void()> pass);
    // Runs once when the GUI context is made, before its first frame (a pass's fonts).
    void SetGuiSetup(std::function<void()> setup);
    // Draws what one camera sees (no canvas) and copies a rectangle of it (pixels, origin
    // top-left); false without a drawing backend. The frame is drawn again at step 10.
    bool CaptureCamera(Camera& camera, int x, int y, int width, int height, Texture2D& out);
    // Draws the scene as it stands into `target` now, outside the frame order (tools and
    // benchmarks; the frame's own drawing is unchanged).
    void DrawFrameTo(IRenderer& target) { RenderDrawList(target, nullptr); }
    void RemoveGuiPass(int id);
    // A renderer added to a built branch (an effect on a laid-out node) draws at its place in
    // the hierarchy, over what comes before it and under what follows, as the branch's own
    // elements do; made later, it would otherwise draw over all of them at its order.
    void DrawAtHierarchyPlace(Platform::Renderer& renderer);
    // Where the renderer's first picture stood in the last drawn frame's order (0 first);
    // none when that frame did not draw it.
    std::optional<size_t> DrawnRank(const Platform::Renderer& renderer);

    // Component registry side (used by Component and SceneObject).
    void OnComponentAttached(Component& component);
    void OnComponentRemoved(Component& component);
    void OnActiveChanged(SceneObject& object, bool nowActive);
    void OnComponentEnabledChanged(Component& component);
    // Any object or component turned on or off: the components waiting for their Start are
    // looked at again only after such a change.
    void NoteActivityChanged() { ++m_ActivityEpoch, ++m_SceneChanges; }
    // Objects, components, parents, sibling or root order, or what is switched on changed:
    // what the draw walk keeps from the tree (its cameras, the canvas groups' alpha) is good
    // while this count stands.
    void NoteSceneChanged() { ++m_SceneChanges; }
    uint64_t SceneChanges() const { return m_SceneChanges; }
    void RegisterSkeleton(Component* animated); // SkeletonAnimation or Animator
    void RegisterCollider(BoxCollider* collider);
    void UnregisterCollider(BoxCollider* collider);
    const std::vector<BoxCollider*>& Colliders() const { return m_Colliders; } // creation order; null when gone
    void UnregisterSkeleton(Component* animated);
    // Keeps a removed component's memory until the end of the frame (lists hold pointers).
    void RetireComponent(std::unique_ptr<Component> component);

private:
    friend class SceneObject;
    friend class PointerRouter;
    struct Slot
    {
        std::unique_ptr<SceneObject> object;
        uint32_t generation = 1;
        uint32_t rootAt = 0; // its place in its scene's roots while it is a root
    };
    struct RoutineEntry
    {
        uint64_t id = 0;
        SceneObjectId host;
        RoutineStep step;
        Wait::Kind wait = Wait::Kind::NextFrame;
        double remaining = 0.0;
        std::function<bool()> predicate;
        int64_t readyFrame = 0; // first frame the wait may end in
        bool finished = false;
    };
    struct DelayedDestroy
    {
        SceneObjectId id;
        double remaining = 0.0;
        int64_t requestedFrame = 0;
    };

    SceneObject* NewObject(std::string name, SceneObject* parent, bool asTemplate);
    SceneObject* CloneTree(const SceneObject& original, SceneObject* parent, bool isRoot);
    void DestroyNow(SceneObject* object);
    void DestroyAllObjects(); // scenes youngest first, the persistent scene last, then templates
    void ReleaseSlot(SceneObject* object);
    void AddRoot(SceneObject* object, SceneHandle scene);
    void RemoveRoot(SceneObject* object);
    void CompactRoots(SceneInfo& scene);
    void NumberRoots(SceneInfo& scene); // after the roots changed places
    SceneInfo* SceneOf(SceneHandle handle);
    void AwakeComponent(Component& component);
    void EnableChanged(Component& component);
    void ForEachRoot(const std::function<void(SceneObject&)>& fn) const;
    void StepRoutine(RoutineEntry& entry);
    void ApplyWait(RoutineEntry& entry, Wait&& wait);
    void RunStarts();
    void RunUpdates(bool late);
    void RunRoutines(bool endOfFrame);
    void RunAnimations();
    void RunMainThreadQueue();
    void RunDestroys();
    void Draw();
    void RunGuiPasses();
    void RenderDrawList(IRenderer& target, const Camera* only);
    void SortDrawKeys(); // m_DrawKeys, made in item order, into drawing order
    void CompactComponents();

    EngineConfig m_Config;
    std::unique_ptr<IBackend> m_Backend;
    std::unique_ptr<IInputSource> m_InputSource;
    std::vector<std::unique_ptr<IInputSource>> m_ExtraSources;
    FrameClock m_Clock;
    Input m_Input;
    PlayerPrefs m_Prefs;
    Folders m_Folders;
    DataFolderLock m_DataFolderLock; // held from Initialize to Shutdown
    AssetPathResolver m_Assets;
    EngineRandom m_Random;
    DeviceInfo m_Device;
    TweenManager m_Tweens;
    AssetManifest m_Manifest;
    MotionLibrary m_Motion;
    // --stats: templates drawn, by kind, each once (names; counted only when stats are asked for).
    std::set<std::string, std::less<>> m_DrawnSkeletons, m_DrawnParticles, m_StillTemplates;
    std::vector<MotionPart> m_DrawParts;
    Physics2DWorld m_Physics2D; // before the objects: their bodies leave it when destroyed
    Vector2Int m_Screen = HeadlessBackend::ScreenPixels;

    std::vector<Slot> m_Slots;
    std::vector<uint32_t> m_FreeSlots;
    size_t m_LiveObjects = 0;
    std::vector<Component*> m_Components; // creation order; null when removed (compacted)
    // The components with an Update, and those with a LateUpdate, in creation order and compacted
    // with m_Components: the per-frame passes touch no component without the step.
    std::vector<Component*> m_Updaters;
    std::vector<Component*> m_LateUpdaters;
    std::vector<Component*> m_PendingStart; // awoken, Start owed
    // Where in a per-frame list the entries that would run sit. Most components wait inactive
    // (hidden panels, pooled effects); the frame's passes visit only these entries until
    // anything is turned on or off, starts, joins or leaves the list.
    struct RunnableIndex
    {
        uint64_t epoch = 0;
        uint64_t starts = 0;
        uint64_t compactions = 0;
        size_t size = 0;
        std::vector<uint32_t> entries;
    };
    template <typename T, typename Runs> void Refresh(RunnableIndex& index, const std::vector<T*>& list, Runs runs);
    RunnableIndex m_UpdateIndex, m_LateUpdateIndex, m_SkeletonIndex, m_AnimatorIndex;
    uint64_t m_StartsRun = 0;                    // Starts run so far
    uint64_t m_Compactions = 0;                  // CompactComponents calls so far
    uint64_t m_ActivityEpoch = 1;                // see NoteActivityChanged
    uint64_t m_TransformMoves = 1;               // local transforms or parents changed, see SceneObject::Moved
    uint64_t m_SceneChanges = 1;                 // see NoteSceneChanged
    uint64_t m_StartsCheckedAt = 0;              // the epoch of the last pass over m_PendingStart
    std::vector<SkeletonAnimation*> m_Skeletons; // creation order; null when gone
    std::vector<Animator*> m_Animators;          // creation order; null when gone
    std::vector<BoxCollider*> m_Colliders;       // creation order; null when gone
    struct TriggerPair
    {
        BoxCollider* trigger;
        SceneObjectId triggerObject;
        BoxCollider* other;
        SceneObjectId otherObject;
        bool operator==(const TriggerPair& o) const { return trigger == o.trigger && other == o.other; }
    };
    std::vector<TriggerPair> m_TriggerPairs; // overlapping last frame
    std::vector<TriggerPair> m_TriggerScratch;
    void RunPhysics();
    bool ColliderAlive(const BoxCollider* c, SceneObjectId object) const;
    std::vector<Platform::Renderer*> m_Renderers; // creation order; compacted with m_Components
    std::vector<EventTrigger*> m_Triggers;        // creation order; compacted with m_Components
    PointerRouter m_Pointer{*this};
    UiDump m_UiDump;
    std::vector<std::unique_ptr<Component>> m_RetiredComponents;
    std::vector<std::unique_ptr<SceneObject>> m_RetiredObjects;
    int m_SuppressLifecycle = 0; // while Instantiate builds a copy
    bool m_ComponentsDirty = false;
    uint64_t m_NextComponentSerial = 0;
    std::vector<SceneObjectId> m_DestroyQueue;
    std::vector<DelayedDestroy> m_DelayedDestroys;

    std::vector<SceneInfo> m_Scenes; // load order; the persistent scene first
    std::vector<std::pair<std::string, SceneBuilder>> m_Builders;
    SceneHandle m_StartScene;
    SceneHandle m_ActiveScene;
    SceneHandle m_PersistentScene;
    SceneHandle m_BuildingScene;
    int32_t m_NextSceneId = 0;

    std::vector<RoutineEntry> m_Routines;    // start order
    std::vector<RoutineEntry> m_NewRoutines; // started during the routines pass
    uint64_t m_NextRoutineId = 0;
    bool m_InRoutinePass = false;
    bool m_InEndOfFramePass = false;

    std::mutex m_PostMutex;
    std::vector<std::function<void()>> m_Posted;
    std::vector<std::function<void()>> m_PostedRunning;

    struct ScreenshotRequest
    {
        std::string path;
        std::function<void(bool)> done;
    };
    std::vector<ScreenshotRequest> m_Screenshots;
    std::vector<std::pair<int, std::function<void()>>> m_GuiPasses;
    int m_NextGuiPass = 0;
    std::vector<DrawItem> m_DrawList;
    std::vector<Camera*> m_DrawCameras;
    // What the walk reads of each camera, once a frame (by m_DrawCameras).
    struct DrawView
    {
        Camera::Mapping map;
        uint32_t cullingMask;
        float unitPixels; // screen pixels per world unit
        float toScreen;   // ... per image pixel
    };
    std::vector<DrawView> m_DrawViews;
    // The cameras on active objects in the tree's order, as last walked: good while the
    // count of scene changes stands at m_DrawCamerasAt.
    std::vector<Camera*> m_DrawCamerasFound;
    uint64_t m_DrawCamerasAt = 0;
    struct SortKey
    {
        int group;       // the camera's place by depth; canvases drawn by none after them all
        int layer;       // sorting layer id = drawing order: the renderer's, or its canvas's
        int order;       // sorting order: the renderer's, or its canvas's
        int onCanvas;    // 0 a world renderer; 1 on a canvas, which sorts as one piece
        int innerLayer;  // on a canvas: the renderer's own sorting layer
        int innerOrder;  // ... and order
        uint64_t serial; // creation order
        size_t item;
    };
    // Per drawn frame: the group, sorting layer and scale of each canvas met (a few; a list
    // that keeps its room from frame to frame).
    struct CanvasPlace
    {
        const Canvas* canvas;
        int group;
        int layer;
        float factor;
    };
    std::vector<CanvasPlace> m_DrawCanvasPlaces;
    std::vector<SortKey> m_DrawKeys;
    // The last frame's order (items by place) and room to try it on this frame's keys: most
    // frames sort just as the one before.
    std::vector<size_t> m_DrawOrder;
    std::vector<SortKey> m_DrawSorted;
    std::vector<const Platform::Renderer*> m_DrawSources;              // by item
    std::unordered_map<const Platform::Renderer*, size_t> m_DrawRanks; // filled on the first ask after a frame
    bool m_DrawRanksStale = true;
    struct DrawMask
    {
        int layer = 0;
        int back = 0;
        int front = 0;
        Vector2 min, max; // world rectangle
    };
    std::vector<DrawMask> m_DrawMasks;
    size_t m_DrawCanvasLast = 0; // in m_DrawCanvasPlaces: renderers come in runs on one canvas
    // The steps of RenderDrawList, in the order it takes them.
    struct DrawLook;
    struct DrawSource;
    void GatherDrawCameras(const Camera* only);
    void GatherSpriteMasks(IRenderer& target);
    bool LookOf(IRenderer& target, Platform::Renderer& renderer, DrawLook& look); // false: shows nothing
    const DrawMask* MaskClipOf(const Platform::Renderer& renderer, Vector3 at) const;
    const CanvasPlace& CanvasPlaceOf(const Canvas& canvas);
    void Place(const DrawSource& source, DrawItem& item, Vector2 pixels, Vector3 world, float rotationDegrees,
               int orderOffset, bool fillsRect);
    void PlaceOnCanvas(const DrawSource& source, DrawItem& item, Vector2 pixels, Vector3 world, SortKey key,
                       bool fillsRect);
    void PlaceInWorld(const DrawSource& source, DrawItem& item, Vector2 pixels, Vector3 world, SortKey key);
    void PlaceParts(IRenderer& target, const DrawSource& source, const DrawLook& look);
    void PushDrawItem(const DrawItem& item, SortKey key, const Platform::Renderer& source);
    void SubmitDrawList(IRenderer& target);

    double m_FrameStart = 0.0;
    bool m_Initialized = false;
    bool m_ShutDown = false;
    bool m_QuitRequested = false;
    bool m_RestartRequested = false;
    std::function<void()> m_RestartHook;
    bool m_InFrame = false;
    Engine* m_PreviousCurrent = nullptr;
};

} // namespace Platform
