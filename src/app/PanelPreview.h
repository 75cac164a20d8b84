#pragma once
// Developer preview of panels: --panel NAME [--panel-data FILE.json] opens one panel with
// sample (or the file's) data over the empty start-menu scene; --panels A,B,C queues several
// into the town group and pops them as the automatic pop-up queue would. With --screenshot
// the last frame shows it. Panels a player meets over the town open after the login over the
// town (an event's flight needs an event day and a player the event is open to); a panel that
// plays once and closes ends a headless run with a screenshot at the moment a player sees it.
// Panels a player reaches by play (a level's end, the won mini-game, the league, a story) are
// played to from the town's buttons: a board needs --bot-board (or --bot-board-lose 1) and an
// input script with the start menu's Play; a furniture's skins wait for the script's long press.

#include "ui/generated/UIName.h"

#include <string>
#include <vector>

namespace Platform
{
class Engine;
class SceneObject;
} // namespace Platform

namespace Orvik
{
struct CustomComponents;
}

namespace Orvik::App
{
struct PanelPreviewOptions
{
    std::vector<Orvik::UIName> panels;
    bool queued = false; // --panels
    std::string dataFile;
    bool Any() const { return !panels.empty(); }
};

// Steps over the option and its value; false when args[i] is not a panel option. A bad
// value fills error.
bool ParsePanelOption(const std::vector<std::string>& args, size_t& i, PanelPreviewOptions& out, std::string& error);

// The panel manager on the framework root, its layouts read through the engine's content
// roots, and the scene change's panel steps.
void WireUi(Platform::Engine& engine, Platform::SceneObject& root, Orvik::CustomComponents& custom);

// Panels that show the stored player (the task panel) open after the automatic login.
bool PreviewNeedsPlayer(const PanelPreviewOptions& options);

// Opens or queues the panels (the start menu runs it once).
void StartPanelPreview(const PanelPreviewOptions& options);

// 1 (and the error logged) when the run played towards a panel and ended without it, else 0.
int PanelPreviewExitCode();
} // namespace Orvik::App
