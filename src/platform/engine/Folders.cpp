#include "platform/engine/Folders.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>
#include <unistd.h>

namespace Platform
{
namespace fs = std::filesystem;

namespace
{
// The temporary data folders of this process (removed at shutdown): their files need not
// reach the disk, so writes into them skip the flush to the device (a few milliseconds
// each, a dozen of them before the menu).
std::vector<fs::path>& ThrowawayFolders()
{
    static std::vector<fs::path> folders;
    return folders;
}

bool InThrowawayFolder(const fs::path& path)
{
    for (const fs::path& folder : ThrowawayFolders())
    {
        auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
        if (end == folder.end()) return true;
    }
    return false;
}
} // namespace

std::vector<fs::path> Folders::DefaultContentRoots()
{
    return {fs::path(ORVIK_GENERATED_CONTENT_DIR), fs::path(ORVIK_CONTENT_DIR)};
}

Folders Folders::Make(const std::string& dataDir, bool headless)
{
    Folders f;
    f.contentRoots = DefaultContentRoots();
    f.streamingAssets = fs::path(ORVIK_CONTENT_DIR) / "StreamingAssets";
    f.resources = fs::path(ORVIK_CONTENT_DIR) / "Resources";
    std::error_code ec;
    if (!dataDir.empty())
        f.persistentData = fs::path(dataDir);
    else if (headless)
    {
        // A fresh folder per run, so a headless run starts from empty stores.
        std::string pattern = (fs::temp_directory_path(ec) / "orvik-run-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data()))
        {
            f.persistentData = made;
            f.persistentIsTemporary = true;
            ThrowawayFolders().push_back(f.persistentData.lexically_normal());
        }
        else
        {
            Log::Error("cannot create a temporary data folder; using the current folder's orvik-data");
            f.persistentData = fs::current_path(ec) / "orvik-data";
        }
    }
    else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        f.persistentData = fs::path(xdg) / "orvik";
    else if (const char* home = std::getenv("HOME"); home && *home)
        f.persistentData = fs::path(home) / ".local" / "share" / "orvik";
    else
        f.persistentData = fs::current_path(ec) / "orvik-data";
    fs::create_directories(f.persistentData, ec);
    if (ec) Log::Error("cannot create data folder {0}: {1}", f.persistentData.string(), ec.message());
    f.temporaryCache = f.persistentData / "cache";
    return f;
}

bool AssetPathResolver::IsSafeAssetPath(std::string_view p)
{
    if (p.empty() || p.front() == '/') return false;
    size_t start = 0;
    while (start <= p.size())
    {
        size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        std::string_view part = p.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
        if (end == p.size()) break;
    }
    for (char c : p)
    {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '\\' || c == ':' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::optional<fs::path> AssetPathResolver::Resolve(std::string_view assetPath) const
{
    if (!IsSafeAssetPath(assetPath))
    {
        Log::Error("asset path \"{0}\" rejected: it must stay under the content folders", assetPath);
        return std::nullopt;
    }
    for (const fs::path& root : m_Roots)
    {
        fs::path candidate = root / fs::path(std::string(assetPath));
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

bool AssetPathResolver::ReadBytes(std::string_view assetPath, std::string& out) const
{
    auto path = Resolve(assetPath);
    return path && ReadWholeFile(*path, out);
}

bool ReadWholeFile(const fs::path& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    out = std::move(data);
    return true;
}

bool WriteFileAtomic(const fs::path& path, std::string_view bytes)
{
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::FILE* f = std::fopen(tmp.c_str(), "wb");
        if (!f)
        {
            Log::Error("cannot write {0}", tmp.string());
            return false;
        }
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        ok = std::fflush(f) == 0 && ok;
        if (!InThrowawayFolder(tmp.lexically_normal())) ok = fsync(fileno(f)) == 0 && ok;
        ok = std::fclose(f) == 0 && ok;
        if (!ok)
        {
            Log::Error("writing {0} failed; the old file is kept", tmp.string());
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec)
    {
        Log::Error("cannot replace {0}: {1}; the old file is kept", path.string(), ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

} // namespace Platform
