// Composition root of the game: parses the command line, builds the engine and the start
// scene, and runs the frames.
//
//   orvik [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR] [--dev]
//         [--resource-mode editor|package|updatable] [--input FILE]

#include "app/GameComposition.h"
#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    std::string error;
    auto config = Platform::EngineConfig::Parse(argc, argv, error);
    Platform::FrameworkSettings settings;
    if (!config || !Orvik::App::ParseOptions(*config, settings, error))
    {
        std::fprintf(stderr, "orvik: %s\n%s\n", error.c_str(), Platform::EngineConfig::Usage());
        return 2;
    }
    // Headless runs still draw a frame for --screenshot, through the SDL software surface.
    const bool needsSdl = !config->headless || !config->screenshotPath.empty();
    Platform::Engine engine(*config, needsSdl ? Platform::MakeSdlBackend(*config) : nullptr);
    Orvik::App::Compose(engine, settings);
    const int code = engine.Run();
    Orvik::App::Decompose();
    return code;
}
