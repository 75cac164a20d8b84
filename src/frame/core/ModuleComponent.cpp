/*
 * Runs two start-up hooks, then watches for the first town entry in two stages. The scene-change
 * handler drops itself at the first CG or Town request, and only Town starts the panel watch,
 * which ends when "TownMainUI" opens. OnDestroy ends whichever stage is still active. The hook
 * table is shared by the instance and static methods, and Start reads it once for the start-up
 * calls, so hooks installed later miss those.
 */
#include "frame/core/ModuleComponent.h"

#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"

namespace Orvik
{
namespace
{
ModuleHooks g_Hooks;
constexpr Platform::LogColor kMagenta{255, 0, 255, 255};
} // namespace

void ModuleHooks::Install(ModuleHooks hooks)
{
    g_Hooks = std::move(hooks);
    // The function returns g_Hooks by reference, so calling it after a later Install yields the
    // new table.
    Platform::SeamAudit::RegisterTable([]() -> const ModuleHooks& { return g_Hooks; });
}
const ModuleHooks& ModuleHooks::Current()
{
    return g_Hooks;
}

void ModuleComponent::Start()
{
    SEAM(g_Hooks, conditionInit)();
    SEAM(g_Hooks, userLabelInit)();
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Subscribe(ChangeSceneEventArgs::EventId, this, &ModuleComponent::Check);
        m_WatchingScenes = true;
    }
    // Developer commands exist only in developer mode.
    const Platform::Engine* engine = Platform::Engine::Current();
    if (engine != nullptr && engine->IsDeveloperMode() && SEAM(g_Hooks, registerConsoleCommand).Ready())
    {
        g_Hooks.registerConsoleCommand("CinemaState", [this] { Logs(); });
        g_Hooks.registerConsoleCommand("water", [this] { Water(); });
    }
}

void ModuleComponent::OnDestroy()
{
    // At quit the event pool may already have dropped every handler.
    if (m_WatchingScenes)
        if (Platform::EventComponent* events = Framework::HasEvent())
            if (events->Check(ChangeSceneEventArgs::EventId, this, &ModuleComponent::Check))
                events->Unsubscribe(ChangeSceneEventArgs::EventId, this, &ModuleComponent::Check);
    m_WatchingScenes = false;
    // Set only between a Town request and the opening of "TownMainUI". The watch callback captures
    // this, so it has to be stopped before the component goes away.
    if (m_StopPanelWatch) m_StopPanelWatch();
    m_StopPanelWatch = nullptr;
}

void ModuleComponent::Check(Platform::EventSender, const Platform::EventArgsBase& base)
{
    const auto id = static_cast<const ChangeSceneEventArgs&>(base).SceneId;
    if (id != ChangeSceneEventArgs::ChangeSceneId::CG && id != ChangeSceneEventArgs::ChangeSceneId::Town) return;
    // A CG request ends the scene watch as well, so a Town request that follows it starts no panel
    // watch from this component.
    Framework::Event().Unsubscribe(ChangeSceneEventArgs::EventId, this, &ModuleComponent::Check);
    m_WatchingScenes = false;
    if (id == ChangeSceneEventArgs::ChangeSceneId::Town && SEAM(g_Hooks, watchOpenedPanels).Ready())
        m_StopPanelWatch = g_Hooks.watchOpenedPanels([this](const std::string& name) { EventCheck(name); });
}

void ModuleComponent::EventCheck(const std::string& panelName)
{
    if (panelName != "TownMainUI") return;
    SEAM(g_Hooks, fireTownFirstEnter)();
    // Moved to a local because stopping the watch may destroy the callback that is running now.
    // The member is already null when the stop function runs, so OnDestroy cannot call it a second
    // time.
    auto stop = std::move(m_StopPanelWatch);
    m_StopPanelWatch = nullptr;
    if (stop) stop();
}

// The numbers are those of eCinemaRunState, though the words differ: 4 (Parse) gives "Paused". 0
// and unknown numbers give "Not started".
const char* ModuleComponent::CinemaStateWord(int state)
{
    switch (state)
    {
    case 1:
        return "Initial";
    case 2:
        return "Looping";
    case 3:
        return "Checking";
    case 4:
        return "Paused";
    case 5:
        return "Skipped";
    case 6:
        return "Ended";
    case 7:
        return "Finished";
    default:
        return "Not started";
    }
}

void ModuleComponent::Logs()
{
    const int state = SEAM(g_Hooks, cinemaRunState).Or(0);
    Platform::Log::Info("{0}", CinemaStateWord(state));
}

void ModuleComponent::Water()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    // The search includes inactive objects because an earlier run of this command may have
    // switched the water off.
    if (obj == nullptr || engine->Resolve(obj->Id()) == nullptr) obj = engine->FindIncludingInactive("Floor_Water");
    if (obj != nullptr) obj->SetActive(!obj->ActiveSelf());
}

void ModuleComponent::ShowAbTest()
{
    SEAM(g_Hooks, logAbTests)();
}

void ModuleComponent::UserLabel()
{
    if (SEAM(g_Hooks, logUserLabels).Ready())
        g_Hooks.logUserLabels();
    else
        Platform::Log::Info(kMagenta, "The player's segment data is empty");
}
} // namespace Orvik
