/*
 * Reads and writes whole text files by path, reporting failures as log warnings and plain results.
 * Save puts a byte-order mark in front of the text and Load takes one off, so a saved text comes
 * back as it was given. The calls share no state, and the filesystem queries take an error code so
 * that they do not throw.
 */
#include "frame/util/LocalCacheUtility.h"

#include "platform/core/Log.h"
#include "platform/engine/Folders.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace Orvik
{
namespace fs = std::filesystem;

namespace
{
constexpr std::string_view kBom = "\xEF\xBB\xBF";
}

bool LocalCacheUtility::IsExist(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> LocalCacheUtility::Load(const std::string& path)
{
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    // On some platforms a directory opens as a stream without an error, so the stream's state
    // alone does not prove that this is a file.
    if (!in || fs::is_directory(path, ec))
    {
        Platform::Log::Warning("Load local cache file with exception '{0}'.", "can not open " + path);
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
    {
        Platform::Log::Warning("Load local cache file with exception '{0}'.", "can not read " + path);
        return std::nullopt;
    }
    // Only one mark goes: a text that itself began with one is saved with two and keeps its own
    // here. A file without a mark is returned whole.
    if (std::string_view(text).substr(0, kBom.size()) == kBom) text.erase(0, kBom.size());
    return text;
}

bool LocalCacheUtility::Save(const std::string& path, std::string_view text)
{
    auto fail = [&](const std::string& why)
    {
        Platform::Log::Warning("Save local cache file with exception '{0}'.", why);
        return false;
    };
    if (path.empty()) return fail("empty path");
    const fs::path target(path);
    std::error_code ec;
    // A bare file name has no parent path, and there is no folder to create for it.
    if (target.has_parent_path())
    {
        fs::create_directories(target.parent_path(), ec);
        if (ec) return fail(ec.message() + ": " + target.parent_path().string());
    }
    std::string bytes;
    bytes.reserve(kBom.size() + text.size());
    bytes.append(kBom).append(text);
    std::string why;
    if (!Platform::WriteFileAtomic(target, bytes, &why)) return fail(why);
    return true;
}

bool LocalCacheUtility::Delete(const std::string& path)
{
    const fs::path target(path);
    std::error_code ec;
    // A bare file name lies in the current directory, so that is the folder to check.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec))
    {
        Platform::Log::Warning("Delete local cache file with exception '{0}'.", "no folder " + folder.string());
        return false;
    }
    // Removing a missing file sets no error code, so it counts as success.
    fs::remove(target, ec);
    if (ec)
    {
        Platform::Log::Warning("Delete local cache file with exception '{0}'.", ec.message() + ": " + path);
        return false;
    }
    return true;
}

} // namespace Orvik
