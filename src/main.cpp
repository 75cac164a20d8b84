// Composition root of the game: parses the command line, builds the engine and the start
// scene, and runs the frames.
//
//   orvik [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR] [--dev]
//         [--resource-mode editor|package|updatable] [--input FILE] [--level ID|FILE] [--replay FILE]
//         [--mini-level ID] [--env test|dev|qa|pre|pro]

#include "app/AutoPlay.h"
#include "app/GameComposition.h"
#include "app/LevelComposition.h"
#include "app/PanelPreview.h"
#include "frame/procedure/StartupFailure.h"
#include "match/session/SessionSeams.h"
#include "platform/core/SaveFailures.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/BackendModule.h"
#include "platform/engine/Engine.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace
{
// The developer paths stay off in a player's run: the debug panel needs --dev, and --dev is
// never a production run. Empty when the flags go together.
std::string DeveloperFlagsRefusal(int argc, char** argv)
{
    bool dev = false;
    bool panel = false;
    bool pro = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        dev = dev || arg == "--dev";
        panel = panel || arg == "--debug-panel";
        if (arg == "--env" && i + 1 < argc) pro = std::string_view(argv[i + 1]) == "pro";
    }
    if (panel && !dev) return "--debug-panel opens the developer panel and needs --dev";
    if (dev && pro) return "--dev cannot be combined with --env pro: the developer paths are off in \"pro\"";
    return {};
}

// A run that could not store what it did ends as a failure, whatever else went right.
int SaveFailureExitCode(int code)
{
    const auto failed = Platform::SaveFailures::First();
    if (!failed) return code;
    std::fprintf(stderr, "orvik: %zu saves failed; the first: %s: %s\n", Platform::SaveFailures::Count(),
                 failed->path.c_str(), failed->reason.c_str());
    return code == 0 ? 1 : code;
}
} // namespace

int main(int argc, char** argv)
{
    std::string error = DeveloperFlagsRefusal(argc, argv);
    if (!error.empty())
    {
        std::fprintf(stderr, "orvik: %s\n", error.c_str());
        return 2;
    }
    auto config = Platform::EngineConfig::Parse(argc, argv, error);
    Platform::FrameworkSettings settings;
    if (!config || !Orvik::App::ParseOptions(*config, settings, error))
    {
        std::fprintf(stderr, "orvik: %s\n%s\n", error.c_str(), Platform::EngineConfig::Usage());
        return 2;
    }
    // Headless runs still draw a frame for --screenshot, through the SDL software surface.
    const bool needsSdl = !config->headless || !config->screenshotPath.empty() || !config->statsPath.empty();
    std::unique_ptr<Platform::IBackend> backend;
    if (needsSdl)
    {
        backend = Platform::LoadSdlBackendModule(*config, error);
        if (!backend)
        {
            // A run that was asked to draw and cannot is a failure, not a silent headless run.
            std::fprintf(stderr, "orvik: cannot draw: %s\n", error.c_str());
            return 1;
        }
    }
    Platform::Engine engine(*config, std::move(backend));
    // Headless developer runs of a level file or a replay print their result line and end.
    // The content roots are set up by Initialize (the start scene stays empty here). With
    // --screenshot they run in the developer scene instead, drawn. A level number takes the
    // level road through the start-up chain (drawn with --screenshot, so the shot shows the HUD).
    const Orvik::Match::LevelEntryOptions& entry = Orvik::App::LevelEntry();
    const bool road = Orvik::App::RunsLevelRoad(config->headless, entry.MiniGame() ? entry.miniLevelId : entry.levelId,
                                                !entry.levelFile.empty(), !entry.replayFile.empty());
    if (config->headless && entry.Any() && config->screenshotPath.empty() && !road)
    {
        if (!engine.Initialize()) return 1; // the data folder is another game's
        Orvik::Match::SetSessionClipManifest(&engine.Manifest());
        return SaveFailureExitCode(Orvik::Match::RunHeadlessLevelEntry(
            Orvik::App::LevelEntry(),
            [&engine](const std::string& path) -> std::optional<std::string>
            {
                std::string bytes;
                if (!engine.Assets().ReadBytes(path, bytes)) return std::nullopt;
                return bytes;
            },
            stdout,
            engine.GetFolders().persistentData.string())); // leaves <data>/Replay/<stamp>.txt
    }
    const auto compose = [&engine, &settings]
    {
        Orvik::App::Compose(engine, settings);
        // Every seam the composition root should have filled; asserting builds stop on a gap.
        Platform::SeamAudit::Check("start-up");
    };
    compose();
    // A restart (the developer's language window) starts the game over in this process: the
    // old composition goes with its scenes, a new one builds the start scene again.
    engine.SetRestartHook(
        [&compose]
        {
            Orvik::App::Decompose();
            compose();
        });
    int code = engine.Run();
    // A headless run is read by scripts: a start-up that stopped on an error is a failure.
    if (config->headless) code = Orvik::StartupFailure::HeadlessExitCode(code, stderr);
    // The level road's refusal (begin request refused, no lives) ends the run with 1.
    if (road && code == 0) code = Orvik::App::LevelRoadExitCode();
    code = SaveFailureExitCode(code);
    if (code == 0) code = Orvik::App::AutoPlayExitCode();
    if (code == 0) code = Orvik::App::PanelPreviewExitCode();
    Orvik::App::Decompose();
    return code;
}
