#pragma once
// The debug layer's framework component (registered as both Debugger and DebuggerComponent):
// it makes the log console at start, toggles console and option panel on the long hold, and
// draws both in the engine's GUI pass. Who may see them is IsDebugUserAllowed over the app
// configuration's environment and the player's white-list flag.
//
// Lives on the framework root for the process; main thread only.

#include "devtools/DebugHoldDetector.h"
#include "devtools/LogConsole.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{

struct DebugOption;
class ChangeLanguageDebuggerWindow;

class DebuggerComponent final : public Platform::Clonable<DebuggerComponent>
{
public:
#define DEBUGGER_COMPONENT_SOURCES(X)                                                                                  \
    X(env, std::optional<std::string>()) /* none: no app configuration */                                              \
    X(white, int())                      /* the user model's white-list flag */
    // What the rule reads (the app configuration and the user model); the composition root
    // fills both.
    struct Sources
    {
        SEAM_TABLE(DebuggerComponent::Sources, DEBUGGER_COMPONENT_SOURCES)
    };

    DebuggerComponent();
    ~DebuggerComponent() override;
    DebuggerComponent(const DebuggerComponent&);

    void SetSources(Sources sources);
    // --debug-panel: the developer's own request from the command line of a developer build.
    void OpenAtStart()
    {
        m_OpenAtStart = true;
    }

    void SetConsole(bool visible);
    void SetMask(bool /*visible*/) {}

    bool IsUserAllowed() const;
    bool IsConsoleVisible() const
    {
        return m_Console && m_Console->IsActive();
    }
    bool IsPanelVisible() const
    {
        return m_PanelVisible;
    }
    LogConsole* Console() const
    {
        return m_Console.get();
    }
    const DebugHoldDetector& Hold() const
    {
        return m_Hold;
    }
    // The framework debugger's extra windows (the language window is one a build may add).
    void AddWindow(std::unique_ptr<ChangeLanguageDebuggerWindow> window);

    // Draws the visible windows inside an ImGui frame (the GUI pass; the benchmark too).
    void DrawGui();
    // Loads the CJK font into the GUI's atlas (the engine runs it once, before the first frame).
    static void LoadGuiFonts();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DrawOptionPanel();

    Sources m_Sources;
    bool m_Listed = false; // this component's sources are on the seam check list
    DebugHoldDetector m_Hold;
    std::unique_ptr<LogConsole> m_Console;
    std::vector<std::unique_ptr<ChangeLanguageDebuggerWindow>> m_Windows;
    std::vector<DebugOption> m_Options;
    std::map<std::string, int> m_Numbers; // the number fields as last read or typed
    bool m_PanelVisible = false;
    bool m_OpenAtStart = false;
    bool m_ForcedOpen = false;
    int m_GuiPass = 0;
};

} // namespace Orvik
