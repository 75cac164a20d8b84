/*
 * Connects the level tables to the running app by filling in the hooks of a LevelConfigServices
 * value. AddFrameServices sets the hooks for asset loading, the ready event and the level
 * variants, AddTestFileReader sets the disk reader, and InstallMiniLevelLoader hands the same
 * LoadText to the mini level model. Framework components are looked up when a hook runs, not when
 * it is set, so a hook may be filled before its component exists.
 */
#include "match/session/level/LevelFrameServices.h"

#include "config/ConstantLevel.h"
#include "config/constants/ServerValueControl.h"
#include "frame/core/Framework.h"
#include "match/session/level/LevelConfigReadyEventArgs.h"
#include "match/session/level/MiniLevelConfigModel.h"
#include "platform/core/Log.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"

#include <fstream>
#include <sstream>

namespace Orvik::LevelFrameServices
{
namespace
{
// Without a resource component fail runs before this call returns. Otherwise the callbacks keep
// copies of ok and fail, since they may run after it has ended.
void LoadText(const std::string& path, LevelConfigServices::LoadSuccess ok, LevelConfigServices::LoadFailure fail)
{
    Platform::ResourceComponent* resource = Framework::HasResource();
    if (resource == nullptr)
    {
        fail("no resource component for " + path);
        return;
    }
    Platform::LoadAssetCallbacks callbacks;
    callbacks.success = [ok, fail](const std::string& name, Platform::Asset* asset, float, Platform::UserData)
    {
        if (asset == nullptr || !asset->HasFile())
        {
            fail("missing " + name);
            return;
        }
        // Stays nullopt for an asset that is not text, and ok still runs with it; an empty text
        // asset gives an empty string instead.
        std::optional<std::string> bytes;
        if (asset->IsTextAsset()) bytes = std::string(asset->Bytes().begin(), asset->Bytes().end());
        // The bytes are copied first because the asset is given back here. The component is looked
        // up again, as it may have gone while the load ran.
        if (Platform::ResourceComponent* owner = Framework::HasResource()) owner->UnloadAsset(asset);
        ok(std::move(bytes));
    };
    callbacks.failure = [fail](const std::string& name, Platform::LoadResourceStatus, const std::string& message,
                               Platform::UserData) { fail(message.empty() ? "cannot load " + name : message); };
    resource->LoadAsset(path, Constant::AssetPriority::ConfigAsset, Platform::AssetKind::Text, std::move(callbacks));
}
} // namespace

void AddFrameServices(LevelConfigServices& services)
{
    services.LoadAsset = &LoadText;
    services.PublishReady = [](bool succeeded)
    {
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->Fire(nullptr, LevelConfigReadyEventArgs::Create(succeeded));
    };
    services.LocalConfigName = []() -> std::optional<std::string>
    {
        Platform::BaseComponent* base = Framework::HasBase();
        if (base == nullptr || !base->IsDeveloper() || base->LocalConfigName().empty()) return std::nullopt;
        return base->LocalConfigName();
    };
    services.RemoteLevelVariant = []() -> std::optional<std::string>
    {
        const AbTestFuncData* config = ServerValueControl::Instance().GetConfig("level");
        if (config == nullptr) return std::nullopt;
        return config->ConstantData.value;
    };
}

void AddTestFileReader(LevelConfigServices& services, const std::filesystem::path& persistentFolder)
{
    services.ReadTestFile = [file = persistentFolder / LevelConfigModel::TestFileName]() -> std::optional<std::string>
    {
        // A level file is a few kilobytes; anything far larger is not one.
        constexpr std::uintmax_t MaxBytes = 16u * 1024u * 1024u;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
        // When file_size fails it returns the largest uintmax_t and sets ec, so both tests refuse
        // the file. Exactly 16777216 bytes pass, 16777217 do not.
        if (std::filesystem::file_size(file, ec) > MaxBytes || ec)
        {
            Platform::Log::Error("{0} is too large or unreadable", file.string());
            return std::nullopt;
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        // An empty file ends as an empty string, not nullopt: inserting an empty buffer only sets
        // the stream's fail bit.
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    };
}

void InstallMiniLevelLoader()
{
    MiniLevelConfigModel::SetLoader(&LoadText);
}
} // namespace Orvik::LevelFrameServices
