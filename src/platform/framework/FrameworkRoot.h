#pragma once
// The framework root: creates every framework component once, in dependency order
// (event pool first), exposes each for the app frame's static registry, and runs their
// per-frame update in the fixed module order:
//   1 event pool (queued events, then at most one delayed event)
//   2 object pools, web requests and downloads, file system, resources, data tables,
//     scene loading, sound upkeep
//   3 state machines: the procedure machine first, then the others in creation order.
// Shutdown runs in reverse creation order. The app root owns the root (or lets
// FrameworkRootBehaviour own it on the start scene's root object).

#include "platform/engine/Component.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/DataNodeComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FsmComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/MinorComponents.h"
#include "platform/framework/ObjectPoolComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/WebRequestComponent.h"

#include <memory>
#include <string>

namespace Platform
{
class Engine;
class SceneObject;

struct FrameworkSettings
{
    ResourceMode resourceMode = ResourceMode::Package;
    bool editorResourceMode = false; // --resource-mode editor
    bool developer = false;          // --dev
    std::string localConfigName;
    std::string gameVersion = "1.0.0";
    int internalGameVersion = 0;
    // Empty: the engine's persistent folder (or memory only without an engine).
    std::filesystem::path persistentFolder;
};

// Parses "editor", "package" or "updatable" into the settings; false for anything else.
bool ParseResourceMode(std::string_view text, FrameworkSettings& settings);

class FrameworkRoot
{
public:
    // engine and host may be null (tests): the components then run without scenes,
    // audio device or parking objects, on the default content roots.
    FrameworkRoot(Engine* engine, SceneObject* host, FrameworkSettings settings = {});
    ~FrameworkRoot();
    FrameworkRoot(const FrameworkRoot&) = delete;
    FrameworkRoot& operator=(const FrameworkRoot&) = delete;

    // Creates the root and the behaviour that drives it on host (which owns both).
    static FrameworkRoot& Attach(Engine& engine, SceneObject& host, FrameworkSettings settings = {});

    BaseComponent& Base() { return *m_Base; }
    ConfigComponent& Config() { return *m_Config; }
    DataNodeComponent& DataNode() { return *m_DataNode; }
    DataTableComponent& DataTable() { return *m_DataTable; }
    DownloadComponent& Download() { return *m_Download; }
    EntityComponent& Entity() { return *m_Entity; }
    EventComponent& Event() { return *m_Event; }
    FileSystemComponent& FileSystem() { return *m_FileSystem; }
    FsmComponent& Fsm() { return *m_Fsm; }
    LocalizationComponent& Localization() { return *m_Localization; }
    NetworkComponent& Network() { return *m_Network; }
    ObjectPoolComponent& ObjectPool() { return *m_ObjectPool; }
    ProcedureComponent& Procedure() { return *m_Procedure; }
    ResourceComponent& Resource() { return *m_Resource; }
    SceneComponent& Scene() { return *m_Scene; }
    SettingComponent& Setting() { return *m_Setting; }
    SoundComponent& Sound() { return *m_Sound; }
    UIComponent& UI() { return *m_UI; }
    WebRequestComponent& WebRequest() { return *m_WebRequest; }

    // One frame of the module update (see the header comment).
    void Update(float elapsed, float realElapsed);
    // Idempotent; the components stay readable afterwards.
    void Shutdown();
    bool IsShutDown() const { return m_ShutDown; }
    // Logs the pooled references still out, once. At quit the scenes' behaviours still hold theirs
    // (a story's commands, say) until the engine frees them; the root's own behaviour is freed
    // last, so the root asks when it goes.
    void ReportLeaks();

private:
    std::unique_ptr<EventComponent> m_Event;
    std::unique_ptr<BaseComponent> m_Base;
    std::unique_ptr<SettingComponent> m_Setting;
    std::unique_ptr<DataNodeComponent> m_DataNode;
    std::unique_ptr<FileSystemComponent> m_FileSystem;
    std::unique_ptr<ResourceComponent> m_Resource;
    std::unique_ptr<ConfigComponent> m_Config;
    std::unique_ptr<DataTableComponent> m_DataTable;
    std::unique_ptr<LocalizationComponent> m_Localization;
    std::unique_ptr<DownloadComponent> m_Download;
    std::unique_ptr<WebRequestComponent> m_WebRequest;
    std::unique_ptr<NetworkComponent> m_Network;
    std::unique_ptr<EntityComponent> m_Entity;
    std::unique_ptr<ObjectPoolComponent> m_ObjectPool;
    std::unique_ptr<SceneComponent> m_Scene;
    std::unique_ptr<SoundComponent> m_Sound;
    std::unique_ptr<UIComponent> m_UI;
    std::unique_ptr<FsmComponent> m_Fsm;
    std::unique_ptr<ProcedureComponent> m_Procedure;
    bool m_ShutDown = false;
    bool m_LeaksReported = false;
};

// Drives a root from the engine's frame: Update in step 4 (create it first on the start
// scene's root object so it runs before every other behaviour), Shutdown at quit.
class FrameworkRootBehaviour final : public Component
{
public:
    explicit FrameworkRootBehaviour(std::unique_ptr<FrameworkRoot> root) : m_Root(std::move(root)) {}
    FrameworkRoot& Root() const { return *m_Root; }

protected:
    void Update() override;
    void OnApplicationQuit() override { m_Root->Shutdown(); }
    void OnDestroy() override { m_Root->Shutdown(); }

private:
    std::unique_ptr<FrameworkRoot> m_Root;
};
} // namespace Platform
