#pragma once
// The cutscene subsystem in the game binary: the opening comic's scene and phase, the
// runner's per-frame driver, and `--cutscene ID`, which plays one story in the town after
// the automatic login and prints one JSON line when it is over:
//   {"story":"Story_101","result":"end","frames":812,"actions":41}
// ID is a story id of the Story table or a script name; result is "end" or "skip".

#include "platform/framework/ProcedureComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class Engine;
} // namespace Platform

namespace Orvik::App
{
struct CutsceneOptions
{
    std::string id; // --cutscene ID
    bool Any() const { return !id.empty(); }
};

// Steps over "--cutscene ID"; false for any other option. A missing ID sets error.
bool ParseCutsceneOption(const std::vector<std::string>& args, size_t& i, CutsceneOptions& options, std::string& error);
// The comic's scene "CG" (its camera).
void RegisterCGScene(Platform::Engine& engine);
// The opening comic's seams: skip screen, curtain, first level, settings, analytics.
void WireComic();
void AddCutsceneProcedures(std::vector<std::unique_ptr<Platform::ProcedureBase>>& procedures);
// The runner, the helper and --cutscene. Call after the login is wired.
void WireCutscene(Platform::Engine& engine, const CutsceneOptions& options);
// The script name of an ID (a story id or a name); empty when a number names no story.
std::string CutsceneScriptName(const std::string& id);
// The result line of a finished play.
std::string CutsceneReportLine(const std::string& story, bool skipped, long long frames, int actions);
} // namespace Orvik::App
