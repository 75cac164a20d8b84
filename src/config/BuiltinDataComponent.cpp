/*
 * Loads the built-in data from texts and a file, and publishes the newest component through one
 * static slot. The asset texts must be set before the matching Init call, and both the build info
 * and the app configuration must be loaded before ServerUrlOf can give a URL. Failures are logged,
 * not thrown.
 */
#include "config/BuiltinDataComponent.h"

#include "platform/core/Log.h"
#include "platform/engine/Folders.h"
#include "platform/framework/LocalizationComponent.h"

namespace Orvik
{
namespace
{
// Returns a reference to the pointer itself, so the constructor and destructor can assign through
// it.
const BuiltinDataComponent*& SharedSlot()
{
    static const BuiltinDataComponent* s_Shared = nullptr;
    return s_Shared;
}
} // namespace

BuiltinDataComponent::BuiltinDataComponent()
{
    SharedSlot() = this;
}

BuiltinDataComponent::~BuiltinDataComponent()
{
    // Clears the slot only if it is still ours. With A created before B, destroying A leaves B
    // shared; destroying B leaves null, not A.
    if (SharedSlot() == this) SharedSlot() = nullptr;
}

const BuiltinDataComponent* BuiltinDataComponent::Shared()
{
    return SharedSlot();
}

void BuiltinDataComponent::InitBuildInfo()
{
    if (!m_BuildInfoTextAsset || m_BuildInfoTextAsset->empty())
    {
        Platform::Log::Info("Build info can not be found or empty.");
        return;
    }
    // A failed parse also discards any build info held from an earlier call.
    m_BuildInfo = BuildInfo::Parse(*m_BuildInfoTextAsset);
    if (!m_BuildInfo) Platform::Log::Warning("Parse build info failure.");
}

void BuiltinDataComponent::InitAppConfig(const std::filesystem::path& streamingAssetsPath, bool isEditor)
{
    const std::filesystem::path path = (streamingAssetsPath / AppConfigPath).generic_string();
    // A reload drops the copy saved by OverrideEnv, so GetShippedAppConfig cannot return the
    // previous file's values. An override must therefore be applied after this call.
    m_ShippedAppConfig.reset();
    AppConfig editorDefault;
    editorDefault.branch = "VB";
    editorDefault.env = AppConfig::EnvDev;
    std::string text;
    if (!Platform::ReadWholeFile(path, text))
    {
        // A missing file is silent in the editor, but one that does not parse is logged there too.
        if (!isEditor)
            Platform::Log::Error("Can not read app config '{0}'; using branch VB, env dev.", path.generic_string());
        m_AppConfig = editorDefault;
        return;
    }
    m_AppConfig = AppConfig::Parse(text);
    if (!m_AppConfig)
    {
        Platform::Log::Error("Can not parse app config '{0}'; using branch VB, env dev.", path.generic_string());
        // From here m_AppConfig holds a value on every path, which OverrideEnv needs to have any
        // effect.
        m_AppConfig = editorDefault;
    }
}

void BuiltinDataComponent::InitDefaultDictionary(Platform::LocalizationComponent& localization)
{
    if (!m_DefaultDictionaryTextAsset || m_DefaultDictionaryTextAsset->empty())
    {
        Platform::Log::Info("Default dictionary can not be found or empty.");
        return;
    }
    if (!localization.ParseData(*m_DefaultDictionaryTextAsset))
        Platform::Log::Warning("Parse default dictionary failure.");
}

std::string BuiltinDataComponent::ServerUrlOf(const BuiltinDataComponent* data)
{
    // Data that is not loaded gives an empty result without a log line, unlike an unknown
    // environment below.
    if (data == nullptr || !data->m_BuildInfo || !data->m_AppConfig) return {};
    // The branch serves the error message alone; the environment picks the URL.
    const std::string branch = data->m_AppConfig->branch.value_or("");
    const std::string env = data->m_AppConfig->env.value_or("");
    auto url = data->m_BuildInfo->ServerUrlForEnv(env);
    if (!url)
    {
        Platform::Log::Error("ServerUrl wrong branch: {0} env: {1}", branch, env);
        return {};
    }
    return *url;
}
} // namespace Orvik
