#include "config/constants/ConstantsModel.h"

#include "frame/util/Base64Helper.h"
#include "frame/util/LocalCacheUtility.h"
#include "platform/core/Log.h"

namespace Orvik
{
namespace
{
std::filesystem::path& CacheFolder()
{
    static std::filesystem::path s_Folder;
    return s_Folder;
}
} // namespace

void ConstantsModel::SetCacheFolder(std::filesystem::path folder)
{
    CacheFolder() = std::move(folder);
}

std::filesystem::path ConstantsModel::CachePath()
{
    return std::filesystem::path((CacheFolder() / CacheFileName).generic_string());
}

void ConstantsModel::Initial()
{
    ReadCache();
}

void ConstantsModel::Clear()
{
    hasCache = false;
    v = 0;
    constantsConfig.reset();
}

void ConstantsModel::RemoveCache()
{
    std::error_code ec;
    std::filesystem::remove(CachePath(), ec);
}

std::optional<ConstantsHelp::ConstantsConfig> ConstantsModel::Decode(const std::string& text, std::string& error)
{
    // Limits well above any real configuration keep a hostile body from filling memory or disk.
    constexpr size_t MaxTextSize = 4u << 20;
    constexpr size_t MaxParams = 20000;
    constexpr size_t MaxFieldSize = 64u << 10;
    if (text.size() > MaxTextSize)
    {
        error = "the body is too large";
        return std::nullopt;
    }
    auto bytes = Base64Helper::Decode(text);
    if (!bytes)
    {
        error = "the text is not Base64";
        return std::nullopt;
    }
    auto config = ConstantsHelp::DecodeConstantsMsgPack(*bytes, error);
    if (!config) return std::nullopt;
    if (config->param && config->param->size() > MaxParams)
    {
        error = "too many constants";
        return std::nullopt;
    }
    if (config->param)
        for (const auto& c : *config->param)
            if (c.Key().size() > MaxFieldSize || c.value.value_or("").size() > MaxFieldSize ||
                c.Type().size() > MaxFieldSize)
            {
                error = "a constant is too large";
                return std::nullopt;
            }
    return config;
}

bool ConstantsModel::WriteCache(const std::string& text)
{
    Platform::Log::Info("write cache :{0}", text);
    std::string error;
    auto config = Decode(text, error);
    if (!config)
    {
        Platform::Log::Warning("{0} WriteCache failed. {1}", "ConstantsModel", error);
        return false;
    }
    constantsConfig = std::move(config);
    hasCache = true;
    v = constantsConfig->version;
    // UTF-8 with a byte-order mark, like every small save; a failed write is logged there and
    // keeps the new configuration in memory only.
    LocalCacheUtility::Save(CachePath().string(), text);
    return true;
}

void ConstantsModel::ReadCache()
{
    // Takes the file with or without the byte-order mark (older builds wrote none).
    const std::optional<std::string> text = LocalCacheUtility::Load(CachePath().string());
    if (!text || text->empty()) return;
    std::string error;
    auto config = Decode(*text, error);
    if (!config)
    {
        // A damaged cache counts as none; the next good download replaces it.
        Platform::Log::Warning("{0} ReadCache failed. {1}", "ConstantsModel", error);
        return;
    }
    constantsConfig = std::move(config);
    hasCache = true;
    v = constantsConfig->version;
}
} // namespace Orvik
