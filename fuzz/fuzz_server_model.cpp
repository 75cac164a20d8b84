// "ServerModel.json" as the game reads it at login: whatever the bytes, every part comes out
// present (as stored or as its default), the save writes a file that reads back to the
// same state, and nothing the reader does not know is lost.

#include "localserver/ServerModel.h"
#include "localserver/ServerModelJson.h"
#include "localserver/ServerWorld.h"
#include "platform/core/Log.h"
#include "platform/engine/Folders.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using Orvik::LocalServer::ServerModel;

// The parts compared in their file form (the equality of the state classes leaves out some
// fields and calls a timed item without windows unequal even to itself).
bool SameState(const ServerModel& a, const ServerModel& b)
{
    using Orvik::LocalServer::ToJson;
    return ToJson(*a.ServerUserInfoValue) == ToJson(*b.ServerUserInfoValue) &&
           ToJson(*a.ServerBaseInfoValue) == ToJson(*b.ServerBaseInfoValue) &&
           ToJson(*a.ServerItemInfoValue) == ToJson(*b.ServerItemInfoValue) &&
           ToJson(*a.ServerTaskInfoValue) == ToJson(*b.ServerTaskInfoValue) &&
           ToJson(*a.ServerHeadInfoValue) == ToJson(*b.ServerHeadInfoValue) &&
           ToJson(*a.ServerMiniGameInfoValue) == ToJson(*b.ServerMiniGameInfoValue) &&
           ToJson(*a.ServerSignInfoValue) == ToJson(*b.ServerSignInfoValue) &&
           ToJson(*a.ServerSkinInfoValue) == ToJson(*b.ServerSkinInfoValue) &&
           ToJson(*a.ServerUserActionInfo) == ToJson(*b.ServerUserActionInfo);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A memory-backed folder where there is one: each input is written three times.
    static const fs::path folder = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                                   ("fuzz_server_model." + std::to_string(getpid()));
    static const bool ready = []
    {
        Platform::Log::SetConsoleEnabled(false);
        fs::create_directories(folder);
        std::atexit(
            []
            {
                std::error_code ec;
                fs::remove_all(folder, ec);
            });
        return true;
    }();
    (void)ready;
    const fs::path file = folder / ServerModel::ServerModelName;
    std::error_code ec;
    fs::remove(folder / "ServerModel.json.bad", ec);
    if (!Platform::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(data), size))) return 0;

    Orvik::LocalServer::NullServerWorld world;
    ServerModel model;
    model.SetFilePath(file);
    model.Initial(world);
    if (!model.ServerUserInfoValue || !model.ServerBaseInfoValue || !model.ServerItemInfoValue ||
        !model.ServerTaskInfoValue || !model.ServerHeadInfoValue || !model.ServerMiniGameInfoValue ||
        !model.ServerSignInfoValue || !model.ServerSkinInfoValue || !model.ServerUserActionInfo)
        std::abort();
    // Something that did not read is kept aside, byte for byte.
    if (fs::exists(folder / "ServerModel.json.bad"))
    {
        std::string kept;
        if (!Platform::ReadWholeFile(folder / "ServerModel.json.bad", kept) ||
            kept != std::string_view(reinterpret_cast<const char*>(data), size))
            std::abort();
    }
    if (!model.Save(false)) std::abort();
    ServerModel again;
    again.SetFilePath(file);
    again.Initial(world);
    if (!SameState(model, again)) std::abort();
    return 0;
}
