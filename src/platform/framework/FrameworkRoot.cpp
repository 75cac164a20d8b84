/*
 * Builds the framework's components, wires them to each other and to the engine, and drives them
 * until shutdown. The constructor hands the event pool and the resource component to those that
 * depend on them, so its order matters. Update and Shutdown each walk a fixed list of their own,
 * so a new component has to be placed in these sequences by hand. One flag ends the updates after
 * shutdown and makes repeated shutdowns harmless.
 */
#include "platform/framework/FrameworkRoot.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace Platform
{
// Matches the exact lower-case words. Both fields are written on every match, so a later "package"
// also undoes an earlier "editor"; on any other text the settings stay untouched.
bool ParseResourceMode(std::string_view text, FrameworkSettings& settings)
{
    if (text == "editor")
    {
        settings.editorResourceMode = true;
        settings.resourceMode = ResourceMode::Package;
        return true;
    }
    if (text == "package" || text == "updatable")
    {
        settings.editorResourceMode = false;
        settings.resourceMode = text == "package" ? ResourceMode::Package : ResourceMode::Updatable;
        return true;
    }
    return false;
}

FrameworkRoot::FrameworkRoot(Engine* engine, SceneObject* host, FrameworkSettings settings)
{
    // Created first because later constructors take a reference to it. It is also the first member
    // declared, so it is destroyed last and those references stay valid.
    m_Event = std::make_unique<EventComponent>();

    m_Base = std::make_unique<BaseComponent>(engine);
    m_Base->SetEditorResourceMode(settings.editorResourceMode);
    m_Base->SetDeveloper(settings.developer);
    m_Base->SetLocalConfigName(settings.localConfigName);

    // An explicit folder wins over the engine's. With neither, the path stays empty, and the
    // settings store and the resource component are given no writable location.
    std::filesystem::path persistent = settings.persistentFolder;
    if (persistent.empty() && engine != nullptr) persistent = engine->GetFolders().persistentData;

    // The settings store is readable from the first launch step.
    m_Setting = std::make_unique<SettingComponent>();
    if (!persistent.empty()) m_Setting->SetFilePath(persistent / SettingComponent::DefaultFileName);
    m_Setting->Load();

    m_DataNode = std::make_unique<DataNodeComponent>();
    m_FileSystem = std::make_unique<FileSystemComponent>();

    m_Resource = std::make_unique<ResourceComponent>(*m_Event);
    m_Resource->SetResourceMode(settings.resourceMode);
    m_Resource->SetGameVersion(settings.gameVersion, settings.internalGameVersion);
    if (engine != nullptr)
    {
        m_Resource->SetResolver(engine->Assets());
        m_Resource->SetReadOnlyPath(engine->GetFolders().streamingAssets);
    }
    if (!persistent.empty()) m_Resource->SetReadWritePath(persistent);

    // Needs both the event pool and the resource component to exist already, as the localization
    // component below does.
    m_Config = std::make_unique<ConfigComponent>(*m_Event, *m_Resource);
    m_DataTable = std::make_unique<DataTableComponent>();
    m_DataTable->SetEventComponent(m_Event.get());
    m_DataTable->SetResourceComponent(m_Resource.get());

    m_Localization = std::make_unique<LocalizationComponent>(*m_Event, *m_Resource);
    if (engine != nullptr)
    {
        // A device language that ParseLanguage does not recognise falls back to English; without
        // an engine no system language is set here.
        std::optional<Language> device = ParseLanguage(engine->Device().systemLanguage);
        m_Localization->SetSystemLanguage(device.value_or(Language::English));
    }

    m_Download = std::make_unique<DownloadComponent>();
    m_WebRequest = std::make_unique<WebRequestComponent>(*m_Event);
    m_Network = std::make_unique<NetworkComponent>();
    m_Entity = std::make_unique<EntityComponent>();
    m_ObjectPool = std::make_unique<ObjectPoolComponent>(engine, host);
    m_Scene = std::make_unique<SceneComponent>(*m_Event, engine);
    m_Sound = std::make_unique<SoundComponent>(engine != nullptr ? &engine->Audio() : nullptr);
    // The three groups the game plays in; mute flags and volumes are applied at launch.
    for (const char* group : {"Music", "Sound", "UISound"})
        m_Sound->AddSoundGroup(group);
    m_UI = std::make_unique<UIComponent>();
    m_Fsm = std::make_unique<FsmComponent>();
    m_Procedure = std::make_unique<ProcedureComponent>();
}

FrameworkRoot::~FrameworkRoot()
{
    // Shutting down first lets the event pool give back its queued events, which would otherwise
    // be counted as leaks.
    Shutdown();
    ReportLeaks();
}

FrameworkRoot& FrameworkRoot::Attach(Engine& engine, SceneObject& host, FrameworkSettings settings)
{
    auto root = std::make_unique<FrameworkRoot>(&engine, &host, std::move(settings));
    // Taken before the move, which leaves root null. The object itself stays where it is, so the
    // reference holds for as long as the host keeps the behaviour.
    FrameworkRoot& raw = *root;
    host.AddComponent<FrameworkRootBehaviour>(std::move(root));
    return raw;
}

void FrameworkRoot::Update(float elapsed, float realElapsed)
{
    if (m_ShutDown) return;
    // Events that the components below queue during this frame wait for the next frame's dispatch.
    m_Event->Update(elapsed, realElapsed);
    m_ObjectPool->Update(elapsed, realElapsed);
    m_WebRequest->Update(elapsed, realElapsed);
    m_Download->Update(elapsed, realElapsed);
    m_FileSystem->Update(elapsed, realElapsed);
    m_Resource->Update(elapsed, realElapsed);
    m_DataTable->Update(elapsed, realElapsed);
    m_Scene->Update(elapsed, realElapsed);
    m_Sound->Update(elapsed, realElapsed);
    m_Procedure->Update(elapsed, realElapsed);
    m_Fsm->Update(elapsed, realElapsed);
    m_Setting->Update(elapsed, realElapsed); // last: the frame's saves make one write
}

void FrameworkRoot::Shutdown()
{
    if (m_ShutDown) return;
    // Set before the calls below, so that a state which shuts the root down again while being left
    // returns at once instead of running the list twice.
    m_ShutDown = true;
    // Reverse of creation: machines leave their states while every service still works.
    m_Procedure->Shutdown();
    m_Fsm->Shutdown();
    m_UI->Shutdown();
    m_Sound->Shutdown();
    m_Scene->Shutdown();
    m_ObjectPool->Shutdown();
    m_Entity->Shutdown();
    m_Network->Shutdown();
    m_WebRequest->Shutdown();
    m_Download->Shutdown();
    m_Localization->Shutdown();
    m_DataTable->Shutdown();
    m_Config->Shutdown();
    m_Resource->Shutdown();
    m_FileSystem->Shutdown();
    m_DataNode->Shutdown();
    m_Setting->Shutdown();
    m_Base->Shutdown();
    // Last, so the other components can still reach the pool while they shut down; whatever they
    // queue by then is dropped, not dispatched.
    m_Event->Shutdown();
}

void FrameworkRoot::ReportLeaks()
{
    if (m_LeaksReported) return;
    m_LeaksReported = true;
    const int32_t leaks = ReferencePool::ReportLeaks();
    if (leaks > 0) Log::Warning("Framework shut down with {0} pooled references still out.", leaks);
}

void FrameworkRootBehaviour::Update()
{
    const FrameClock& clock = GetEngine().Clock();
    m_Root->Update(clock.DeltaTime(), clock.UnscaledDeltaTime());
}
} // namespace Platform
