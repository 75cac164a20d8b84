#include "cutscene/ui/DramaPreviewFiles.h"

#include "frame/asset/AssetUtility.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Orvik
{

DramaPreviewFiles::DramaPreviewFiles(std::filesystem::path dataFolder, bool developerMode)
    : m_Folder(dataFolder.empty() ? std::filesystem::path{} : dataFolder / FolderName),
      m_Enabled(developerMode && !dataFolder.empty())
{
}

bool DramaPreviewFiles::IsListableName(const std::string& name)
{
    if (name.empty() || name.find(".meta") != std::string::npos) return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name == "." || name == "..") return false;
    return AssetUtility::IsSafeAssetName(name);
}

std::vector<std::string> DramaPreviewFiles::List() const
{
    std::vector<std::string> names;
    if (!m_Enabled) return names;
    std::error_code ec;
    std::filesystem::create_directories(m_Folder, ec);
    if (ec)
    {
        Platform::Log::Error("DramaPreview: cannot create {0}: {1}; nothing listed", m_Folder.string(), ec.message());
        return names;
    }
    std::filesystem::directory_iterator it(m_Folder, ec);
    if (ec)
    {
        Platform::Log::Error("DramaPreview: cannot list {0}: {1}", m_Folder.string(), ec.message());
        return names;
    }
    for (const std::filesystem::directory_entry& entry : it)
    {
        std::error_code statError;
        const std::filesystem::file_status status = entry.symlink_status(statError);
        if (statError || !std::filesystem::is_regular_file(status)) continue;
        const std::string name = entry.path().filename().string();
        if (IsListableName(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> DramaPreviewFiles::Read(const std::string& name) const
{
    if (!m_Enabled) return std::nullopt;
    if (!IsListableName(name))
    {
        Platform::Log::Error("DramaPreview: refused the file name \"{0}\"", name);
        return std::nullopt;
    }
    const std::filesystem::path path = m_Folder / name;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::is_regular_file(status))
    {
        Platform::Log::Error("DramaPreview: {0} is not a plain file; nothing played", name);
        return std::nullopt;
    }
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > MaxFileBytes)
    {
        Platform::Log::Error("DramaPreview: {0} is larger than {1} bytes (or unreadable); nothing played", name,
                             MaxFileBytes);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        Platform::Log::Error("DramaPreview: cannot read {0}", name);
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

} // namespace Orvik
