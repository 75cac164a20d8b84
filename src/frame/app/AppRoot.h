#pragma once
// Builds the start scene of the game: the root object "Framework" with the framework root
// (first, so its module update runs before every other behaviour), the static registry,
// the system's own components, the splash art, and the timer host; then enters the
// entrance procedure once the registry is filled. Layers above the app frame add their
// procedures, components and models through the extensions.

#include "frame/core/Framework.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/FrameworkRoot.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform
{
class Engine;
class SceneObject;
} // namespace Platform

namespace Orvik
{
class ModelComponent;

#define APP_EXTENSIONS(X)                                                                                              \
    /* Procedures beyond the app frame's own (the start menu, the town, the levels, the comic). */                     \
    X(addProcedures, void(std::vector<std::unique_ptr<Platform::ProcedureBase>>&))                                     \
    /* Own components of the layers above, added to the root object; fill their slots. */                              \
    X(addComponents, void(Platform::Engine&, Platform::SceneObject & root, CustomComponents & custom))                 \
    /* The thirteen models, in their fixed order. */                                                                   \
    X(registerModels, void(ModelComponent&))                                                                           \
    /* Runs once the framework root exists, before anything reads it. */                                               \
    X(configureFramework, void(Platform::FrameworkRoot&))
struct AppExtensions
{
    SEAM_TABLE(AppExtensions, APP_EXTENSIONS)
};

class AppRoot
{
public:
    // Registers the start-scene builder with the engine (call before Engine::Initialize).
    static void Install(Platform::Engine& engine, Platform::FrameworkSettings settings, AppExtensions extensions);
    // The framework root of the running game; null before the start scene was built.
    static Platform::FrameworkRoot* Root();
    // The hidden, persistent "CoreCoroutines" object whose routine ticks the timers each frame.
    static void StartTimerHost(Platform::Engine& engine);
    // Drops the registry and destroys every singleton, newest first (end of the process or
    // of a test).
    static void Uninstall();
};
} // namespace Orvik
