// The entry the game looks up when it opens this backend as a module (BackendModule.h).

#include "platform/engine/BackendModule.h"
#include "platform/engine/sdl/SdlBackend.h"

extern "C" __attribute__((visibility("default"))) Platform::IBackend*
OrvikMakeSdlBackend(const Platform::EngineConfig& config)
{
    return Platform::MakeSdlBackend(config).release();
}
