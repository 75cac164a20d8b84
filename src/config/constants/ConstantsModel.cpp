#include "config/constants/ConstantsModel.h"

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
    cache.Reset();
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
    auto bytes = DecodeCacheBody(text, MaxTextSize, error);
    if (!bytes) return std::nullopt;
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
    return cache.Write(CachePath().string(), text, &Decode, "ConstantsModel");
}

void ConstantsModel::ReadCache()
{
    cache.Read(CachePath().string(), &Decode, "ConstantsModel");
}
} // namespace Orvik
