#pragma once

#include "frame/core/ModelComponent.h"
#include "frame/core/Singleton.h"
#include "frame/util/Base64Helper.h"
#include "frame/util/LocalCacheUtility.h"
#include "platform/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace Orvik
{
// The Base64 body of a cached or downloaded configuration; the size cap comes first so a hostile
// body is refused before it is decoded.
inline std::optional<std::string> DecodeCacheBody(const std::string& text, size_t maxSize, std::string& error)
{
    if (text.size() > maxSize)
    {
        error = "the body is too large";
        return std::nullopt;
    }
    auto bytes = Base64Helper::Decode(text);
    if (!bytes) error = "the text is not Base64";
    return bytes;
}

// The state a downloaded configuration keeps; the constants and the shop catalogue share its
// cache handling so both files are written and taken back the same way.
template <class Config> struct CachedConfig
{
    using DecodeFn = std::optional<Config> (*)(const std::string& text, std::string& error);

    bool hasCache = false;
    int32_t v = 0;
    std::optional<Config> config;

    // Adopts text only when it decodes; otherwise logs "<owner> <step> failed." and keeps the old state.
    bool Adopt(const std::string& text, DecodeFn decode, const char* owner, const char* step)
    {
        std::string error;
        auto decoded = decode(text, error);
        if (!decoded)
        {
            Platform::Log::Warning("{0} {1} failed. {2}", owner, step, error);
            return false;
        }
        config = std::move(decoded);
        hasCache = true;
        v = config->version;
        return true;
    }

    bool Write(const std::string& path, const std::string& text, DecodeFn decode, const char* owner)
    {
        Platform::Log::Info("write cache :{0}", text);
        if (!Adopt(text, decode, owner, "WriteCache")) return false;
        // Written atomically with a byte-order mark; a failed write is logged there and keeps
        // the new configuration in memory only.
        LocalCacheUtility::Save(path, text);
        return true;
    }

    // Takes the file with or without the byte-order mark; a damaged file counts as none and
    // the next good download replaces it.
    void Read(const std::string& path, DecodeFn decode, const char* owner)
    {
        const std::optional<std::string> text = LocalCacheUtility::Load(path);
        if (!text || text->empty()) return;
        Adopt(*text, decode, owner, "ReadCache");
    }

    void Reset()
    {
        hasCache = false;
        v = 0;
        config.reset();
    }
};

// The model of one cached configuration: its file in the persistent data folder, read at
// start-up and replaced by every good download. Self names the file (CacheFileName), the
// owner in log lines (OwnerName) and the check of a body (Decode).
template <class Self, class Config> class CachedConfigModel : public IModelBase, public ModelSingle<Self>
{
public:
    void Initial() override { ReadCache(); }
    void Clear() override { cache.Reset(); }

    // Folder of the cache file; the app root sets the persistent data folder.
    static void SetCacheFolder(std::filesystem::path folder) { Folder() = std::move(folder); }
    static std::filesystem::path CachePath()
    {
        return std::filesystem::path((Folder() / Self::CacheFileName).generic_string());
    }

    void RemoveCache()
    {
        std::error_code ec;
        std::filesystem::remove(CachePath(), ec);
    }
    // Decodes and, when the body passes the check, keeps it and saves the text unchanged.
    bool WriteCache(const std::string& text)
    {
        return cache.Write(CachePath().string(), text, &Self::Decode, Self::OwnerName);
    }
    void ReadCache() { cache.Read(CachePath().string(), &Self::Decode, Self::OwnerName); }

    const std::optional<Config>& ConstantsConfig() const { return cache.config; }
    bool HasCache() const { return cache.hasCache; }
    int32_t V() const { return cache.v; }

private:
    static std::filesystem::path& Folder()
    {
        static std::filesystem::path folder;
        return folder;
    }

    CachedConfig<Config> cache;
};
} // namespace Orvik
