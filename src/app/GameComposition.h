#pragma once
// Wires every layer into the app frame's seams and registers the start scene. Shared by
// the game binary and the start-up benchmarks.

#include "match/session/procedure/LevelEntry.h"
#include "platform/engine/EngineConfig.h"
#include "platform/framework/FrameworkRoot.h"

#include <string>

namespace Platform
{
class Engine;
}

namespace Orvik::App
{
// The game's own options (--resource-mode ...); false with the reason on a bad one.
bool ParseOptions(const Platform::EngineConfig& config, Platform::FrameworkSettings& settings, std::string& error);
// Call before Engine::Initialize (or Run).
void Compose(Platform::Engine& engine, const Platform::FrameworkSettings& settings);
void Decompose();
// The game server answered in-process (the default; --server URL and --offline also reach past
// it). Call before Compose.
void SetInProcessGameServer(bool enabled);
// --level / --replay of the command line (after ParseOptions).
const Orvik::Match::LevelEntryOptions& LevelEntry();
// --level ID or --mini-level ID headless: the level road through the start-up chain and the flow.
bool RoadRun(const Platform::Engine& engine);
} // namespace Orvik::App
