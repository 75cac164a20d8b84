#pragma once
// A scene component of the start scene: starts the condition and user-label managers,
// watches for the first entry into the town (so the tutorial triggers can react) and, in
// developer mode only, registers two debug-console commands. The managers, the panels,
// the town event and the console belong to the layers above and plug in through hooks.

#include "platform/core/SeamAudit.h"
#include "platform/engine/Component.h"
#include "platform/framework/EventComponent.h"

#include <functional>
#include <string>

namespace Orvik
{
#define MODULE_HOOKS(X)                                                                                                \
    X(conditionInit, void()) /* ConditionMgr.Init */                                                                   \
    X(userLabelInit, void()) /* UserLabelMgr.Init */                                                                   \
    /* Subscribes a callback to the panel manager's "opened" notice; returns an unsubscribe. */                        \
    X(watchOpenedPanels, std::function<void()>(std::function<void(const std::string& panelName)>))                     \
    X(fireTownFirstEnter, void()) /* TownFirstEnterEventArgs, at once */                                               \
    X(registerConsoleCommand, void(const std::string& name, std::function<void()> run))                                \
    X(cinemaRunState, int()) /* CinemaRunRoot.cinemaRunState */                                                        \
    X(logAbTests, void())    /* the lines of ShowAbTest */                                                             \
    X(logUserLabels, void()) /* the lines of UserLabel */
struct ModuleHooks
{
    SEAM_TABLE(ModuleHooks, MODULE_HOOKS)
    static void Install(ModuleHooks hooks);
    static const ModuleHooks& Current();
};

class ModuleComponent final : public Platform::Component
{
public:
    static inline bool cookModel = false;

    static void ShowAbTest();
    static void UserLabel();
    // The word the "CinemaState" command prints for a runner state.
    static const char* CinemaStateWord(int state);
    bool IsWatchingScenes() const { return m_WatchingScenes; }
    bool IsWatchingPanels() const { return static_cast<bool>(m_StopPanelWatch); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Check(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void EventCheck(const std::string& panelName);
    void Logs();
    void Water();

    Platform::SceneObject* obj = nullptr;
    bool m_WatchingScenes = false;
    std::function<void()> m_StopPanelWatch;
};
} // namespace Orvik
