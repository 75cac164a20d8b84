#include "platform/engine/BackendModule.h"

#include "platform/engine/ArtInfo.h"
#include "platform/engine/EngineConfig.h"
#include "platform/engine/PlaceholderShape.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace Platform
{

namespace
{
// The engine functions only the module calls, named here so that the executable keeps (and
// exports) them; a new one shows as an undefined symbol when the module is opened.
[[gnu::used]] const void* const s_ModuleNeeds[] = {
    reinterpret_cast<const void*>(&ParseArtInfo),
    reinterpret_cast<const void*>(&PlaceholderLookOf),
    reinterpret_cast<const void*>(&PlaceholderOutline),
};
} // namespace

std::unique_ptr<IBackend> LoadSdlBackendModule(const EngineConfig& config, std::string& error)
{
    // Beside the executable, not through the library path: a run never picks up another build's copy.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
    {
        error = "the executable's folder is unknown (" + ec.message() + ")";
        return nullptr;
    }
    const std::string file = (self.parent_path() / kSdlModuleFile).string();
    // Every symbol bound now, so a module of another build fails here and not in a later frame.
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
    {
        const char* why = ::dlerror();
        error = file + " cannot be opened: " + (why ? why : "unknown error");
        return nullptr;
    }
    using Make = IBackend* (*)(const EngineConfig&);
    auto make = reinterpret_cast<Make>(::dlsym(module, kSdlModuleEntry));
    if (make == nullptr)
    {
        error = file + " has no " + kSdlModuleEntry;
        return nullptr;
    }
    std::unique_ptr<IBackend> backend(make(config));
    if (!backend) error = file + " made no backend";
    return backend;
}

} // namespace Platform
