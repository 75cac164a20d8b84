/*
 * Lists and reads cutscene script files for the developer preview, from the developer's own folder
 * and the shipped story folders. List and Read both stop at once when the reader is disabled, and
 * both put names through IsListableName, so a name that List gives out passes the same test in
 * Read. Read asks Find which folder holds the name, then checks the kind and size of the file
 * before it loads the bytes. No listing is kept between calls: the disk is looked at afresh.
 */
#include "cutscene/ui/DramaPreviewFiles.h"

#include "frame/asset/AssetUtility.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Orvik
{

namespace
{
// The listable plain files of a folder; a folder that does not list gives none.
void ListInto(const std::filesystem::path& folder, std::vector<std::string>& names)
{
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return;
    for (const std::filesystem::directory_entry& entry : it)
    {
        std::error_code statError;
        // symlink_status looks at the entry itself and does not follow links, so a link to a
        // regular file is left out just as a sub-folder is.
        const std::filesystem::file_status status = entry.symlink_status(statError);
        if (statError || !std::filesystem::is_regular_file(status)) continue;
        const std::string name = entry.path().filename().string();
        if (DramaPreviewFiles::IsListableName(name)) names.push_back(name);
    }
}
} // namespace

// An empty data folder turns the reader off even in developer mode and leaves Folder() empty,
// which is what the list screens test before they build a reader of their own.
DramaPreviewFiles::DramaPreviewFiles(std::filesystem::path dataFolder, bool developerMode,
                                     std::vector<std::filesystem::path> shipped)
    : m_Folder(dataFolder.empty() ? std::filesystem::path{} : dataFolder / FolderName), m_Shipped(std::move(shipped)),
      m_Enabled(developerMode && !dataFolder.empty())
{
}

std::vector<std::filesystem::path>
DramaPreviewFiles::ShippedFolders(const std::vector<std::filesystem::path>& contentRoots)
{
    std::vector<std::filesystem::path> folders;
    for (const std::filesystem::path& root : contentRoots)
        folders.push_back(root / "Assets" / "GameMain" / FolderName);
    return folders;
}

// Existence is tested on the entry itself, so a link or sub-folder in the developer's folder also
// counts as found and hides a shipped story of that name; Read then refuses it.
std::optional<std::filesystem::path> DramaPreviewFiles::Find(const std::string& name) const
{
    std::vector<std::filesystem::path> folders{m_Folder};
    folders.insert(folders.end(), m_Shipped.begin(), m_Shipped.end());
    for (const std::filesystem::path& folder : folders)
    {
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(folder / name, ec))) return folder / name;
    }
    return std::nullopt;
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
    ListInto(m_Folder, names);
    std::sort(names.begin(), names.end());
    // then the game's stories the developer has no copy of
    std::vector<std::string> shipped;
    for (const std::filesystem::path& folder : m_Shipped)
        ListInto(folder, shipped);
    std::sort(shipped.begin(), shipped.end());
    // unique drops only neighbouring equals, so the sort has to come first; a story shipped in two
    // folders is then listed once.
    shipped.erase(std::unique(shipped.begin(), shipped.end()), shipped.end());
    for (const std::string& name : shipped)
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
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
    // A name found in no folder falls back to the developer's folder, where the status check below
    // fails and logs it.
    const std::filesystem::path path = Find(name).value_or(m_Folder / name);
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
    // The file may have shrunk since its size was taken, so the string is cut to the bytes that
    // really arrived.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

} // namespace Orvik
