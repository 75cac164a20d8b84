/*
 * Registers a builder for the start scene and, when the engine runs it, assembles the framework
 * root, the procedures and the components. Building only creates things and fills g_Custom; the
 * registry is filled later, when FrameworkBehaviour starts, and ProcedureStarter then enters the
 * first procedure. The extension hooks run at fixed points in between, so each sees only what was
 * built before it. Uninstall takes the shared state down again and clears both file-level
 * variables.
 */
#include "frame/app/AppRoot.h"

#include "frame/analytics/AnalyticsComponent.h"
#include "frame/core/LoadingComponent.h"
#include "frame/core/ModelComponent.h"
#include "frame/core/ModuleComponent.h"
#include "frame/core/Singleton.h"
#include "frame/loading/SceneLoadingUtility.h"
#include "frame/localization/XmlLocalizationAdapter.h"
#include "frame/procedure/ChangeSceneProcedure.h"
#include "frame/procedure/PreloadProcedure.h"
#include "frame/procedure/StartupProcedures.h"
#include "frame/procedure/UpdateProcedures.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/sound/CustomSoundComponent.h"
#include "frame/time/RealClock.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"

namespace Orvik
{
namespace
{
// Points at the root without owning it; set by BuildStartScene and cleared by AppRoot::Uninstall.
Platform::FrameworkRoot* g_Root = nullptr;
CustomComponents g_Custom; // filled while the start scene is built, read when it starts

// Holds the settings by value, so they live exactly as long as this component; the registry gets a
// pointer into it.
class PlayerSettingBehaviour final : public Platform::Component
{
public:
    PlayerSettingComponent settings;
};

// Fills the static registry when the start scene starts.
class FrameworkBehaviour final : public Platform::Component
{
public:
    explicit FrameworkBehaviour(Platform::FrameworkRoot& root) : m_Root(root) {}

protected:
    void Start() override
    {
        BuiltinComponents builtin;
        builtin.Base = &m_Root.Base();
        builtin.Config = &m_Root.Config();
        builtin.DataNode = &m_Root.DataNode();
        builtin.DataTable = &m_Root.DataTable();
        // The one entry taken from g_Custom and not from the root, so it stays at its default
        // unless an extension fills that slot during the build.
        builtin.Debugger = g_Custom.DebuggerComponent;
        builtin.Download = &m_Root.Download();
        builtin.Entity = &m_Root.Entity();
        builtin.Event = &m_Root.Event();
        builtin.FileSystem = &m_Root.FileSystem();
        builtin.Fsm = &m_Root.Fsm();
        builtin.Localization = &m_Root.Localization();
        builtin.Network = &m_Root.Network();
        builtin.ObjectPool = &m_Root.ObjectPool();
        builtin.Procedure = &m_Root.Procedure();
        builtin.Resource = &m_Root.Resource();
        builtin.Scene = &m_Root.Scene();
        builtin.Setting = &m_Root.Setting();
        builtin.Sound = &m_Root.Sound();
        builtin.UI = &m_Root.UI();
        builtin.WebRequest = &m_Root.WebRequest();
        Framework::InitBuiltinComponents(builtin);
        Framework::InitCustomComponents(g_Custom);
    }
    // Framework::Uninstall is also called by AppRoot::Uninstall, so it has to tolerate being
    // called twice.
    void OnDestroy() override { Framework::Uninstall(); }

private:
    Platform::FrameworkRoot& m_Root;
};

// Enters the first procedure once every component of the start scene has started.
class ProcedureStarter final : public Platform::Component
{
public:
    explicit ProcedureStarter(Platform::FrameworkRoot& root) : m_Root(root) {}

protected:
    // The registry must be filled by now, since procedures may look components up in it. That is
    // why this component is added to the root object after FrameworkBehaviour and the components
    // of the extensions.
    void Start() override { m_Root.Procedure().StartProcedure<ProcedureLaunch>(); }

private:
    Platform::FrameworkRoot& m_Root;
};

// Places the splash art.
class Splash final : public Platform::Component
{
protected:
    void Awake() override
    {
        if (Object() != nullptr) SplashUtility::SetSplashAndMenuUI(*Object());
    }
};

} // namespace

void AppRoot::StartTimerHost(Platform::Engine& engine)
{
    Platform::SceneObject* host = engine.CreateObject("CoreCoroutines");
    host->SetHideFlags(Platform::HideFlags::HideAndDontSave);
    engine.MarkPersistent(host);
    engine.StartRoutine(*host,
                        [first = true]() mutable -> Platform::Wait
                        {
                            // The first call only clears the flag, so the timers get their first
                            // tick one call later. The lambda is mutable because the flag must
                            // survive between calls.
                            if (!first) TimerMgr::Tick(Platform::Time::DeltaTime());
                            first = false;
                            return Platform::Wait::NextFrame();
                        });
}

namespace
{

void BuildStartScene(Platform::Engine& engine, const Platform::FrameworkSettings& settings, const AppExtensions& ext)
{
    engine.Clock().SetTargetFrameRate(60);
    // Set before the timer host and the components exist, so that whatever measures real time
    // during the build already reads the engine's clock.
    RealClock::SetSource([] { return Platform::Time::RealtimeSinceStartup(); });
    // The builder is registered for a scene and can run again, so an earlier timer host is dropped
    // before a new one is made.
    TimerMgr::DestroyHost();
    AppRoot::StartTimerHost(engine);

    Platform::SceneObject* root = engine.CreateObject("Framework");
    Platform::FrameworkRoot& framework = Platform::FrameworkRoot::Attach(engine, *root, settings);
    // Set before configureFramework runs, so that hook can already use AppRoot::Root().
    g_Root = &framework;
    framework.Localization().SetHelper(std::make_unique<XmlLocalizationAdapter>());
    SEAM(ext, configureFramework)(framework);

    std::vector<std::unique_ptr<Platform::ProcedureBase>> procedures;
    procedures.push_back(std::make_unique<ProcedureLaunch>());
    procedures.push_back(std::make_unique<ProcedureSplash>());
    procedures.push_back(std::make_unique<ProcedureInitResources>());
    procedures.push_back(std::make_unique<ProcedureUpdateCheckRemote>());
    procedures.push_back(std::make_unique<ProcedureUpdateCheckLocal>());
    procedures.push_back(std::make_unique<ProcedurePreload>());
    procedures.push_back(std::make_unique<ProcedureChangeScene>());
    procedures.push_back(std::make_unique<ProcedureUpdateDownload>());
    // The last chance to add procedures: the next line moves the whole list into the procedure
    // component. ProcedureLaunch has to be in it, because ProcedureStarter asks for it by type.
    SEAM(ext, addProcedures)(procedures);
    framework.Procedure().Initialize(std::move(procedures));

    // The own components, in the registry's lookup order where the app frame owns them.
    g_Custom = CustomComponents{};
    // A reference, not a copy: slots filled below, also by the extensions, land in g_Custom, where
    // FrameworkBehaviour reads them on start. It can therefore be added first, while the slots are
    // still empty.
    CustomComponents& custom = g_Custom;
    root->AddComponent<FrameworkBehaviour>(framework);
    custom.Model = root->AddComponent<ModelComponent>();
    custom.CustomSoundComponent = root->AddComponent<CustomSoundComponent>();
    custom.AnalyticsComponent = root->AddComponent<AnalyticsComponent>();
    Platform::SceneObject* loading = engine.CreateObject("Loading", root);
    custom.Loading = loading->AddComponent<LoadingComponent>();
    custom.PlayerSetting = &root->AddComponent<PlayerSettingBehaviour>()->settings;
    SEAM(ext, addComponents)(engine, *root, custom);
    // Needs the model component created above; it runs after addComponents, so the extensions'
    // components already exist when the models are registered.
    SEAM(ext, registerModels)(*custom.Model);
    root->AddComponent<ProcedureStarter>(framework);

    engine.CreateObject("Module")->AddComponent<ModuleComponent>();

    Platform::SceneObject* background = engine.CreateObject("Background");
    Platform::SceneObject* splash = engine.CreateObject("Splash", background);
    splash->AddComponent<Splash>();
}
} // namespace

void AppRoot::Install(Platform::Engine& engine, Platform::FrameworkSettings settings, AppExtensions extensions)
{
    // The lambda holds its own copy of the extensions, so the reference it returns stays valid for
    // as long as the lambda is registered, even after Install has returned.
    Platform::SeamAudit::RegisterTable([extensions]() -> const AppExtensions& { return extensions; });
    // The scene name is read now, not when the scene loads, so the engine's configuration must be
    // in place before Install. Settings and extensions are captured by value because the builder
    // runs after this call has ended.
    engine.RegisterSceneBuilder(engine.Config().startSceneName,
                                [settings, extensions](Platform::Engine& e, Platform::SceneHandle)
                                { BuildStartScene(e, settings, extensions); });
}

Platform::FrameworkRoot* AppRoot::Root()
{
    return g_Root;
}

void AppRoot::Uninstall()
{
    // Everything that holds timers or assets goes before the timer host, so no static
    // destructor has work left at exit: every singleton of every layer, newest first.
    Platform::SeamAudit::Unregister(AppExtensions::SeamTableName);
    SceneLoadingUtility::Reset();
    SingletonRegistry::DestroyAll();
    TimerMgr::DestroyHost();
    Framework::Uninstall();
    // These are plain pointers to components; clearing them destroys nothing but keeps a later
    // build or test from seeing old ones.
    g_Custom = CustomComponents{};
    g_Root = nullptr;
}
} // namespace Orvik
