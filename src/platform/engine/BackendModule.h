#pragma once
// The SDL backend is a module of its own ("liborvik_sdl.so" beside the executable), opened
// only by the runs that draw: a headless run never maps SDL2 nor the display, sound and
// codec libraries it brings, which were most of a start-up's dynamic loading.

#include "platform/engine/Backend.h"

#include <memory>
#include <string>

namespace Platform
{

inline constexpr const char* kSdlModuleFile = "liborvik_sdl.so";
// extern "C" IBackend* OrvikMakeSdlBackend(const EngineConfig&): a new backend, owned by the caller.
inline constexpr const char* kSdlModuleEntry = "OrvikMakeSdlBackend";

// The module's backend; null with the reason in error when the module or one of the symbols
// it needs cannot be had. The module stays loaded for the rest of the process.
std::unique_ptr<IBackend> LoadSdlBackendModule(const EngineConfig& config, std::string& error);

} // namespace Platform
