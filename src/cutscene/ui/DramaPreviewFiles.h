#pragma once
// The developer preview's cutscene folder: "DramaData" under the data folder, read only in
// developer mode (--dev), and beside it the game's own stories (the shipped "DramaData" folders
// of the content roots), so the list is never empty; a developer's file of the same name comes
// first. Files are listed by plain name (no sub-folders, no links, no ".meta" files, nothing
// but safe names) and read whole up to a size cap; anything else is refused with an error log.
// The bytes then go to the runner as any downloaded script.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{

class DramaPreviewFiles
{
public:
    static constexpr const char* FolderName = "DramaData";
    static constexpr uintmax_t MaxFileBytes = 4u * 1024u * 1024u;

    // developerMode false: nothing is listed or read. shipped: the folders of the game's own
    // stories, in lookup order.
    DramaPreviewFiles(std::filesystem::path dataFolder, bool developerMode,
                      std::vector<std::filesystem::path> shipped = {});
    // The shipped story folders under the content roots.
    static std::vector<std::filesystem::path> ShippedFolders(const std::vector<std::filesystem::path>& contentRoots);

    const std::filesystem::path& Folder() const { return m_Folder; }
    bool IsEnabled() const { return m_Enabled; }
    // Creates the folder when missing; the developer's names sorted, then the game's own.
    std::vector<std::string> List() const;
    // none: refused, missing, too large or unreadable (logged).
    std::optional<std::string> Read(const std::string& name) const;

    static bool IsListableName(const std::string& name);

private:
    // The folder that holds the name (the developer's first); none when no folder does.
    std::optional<std::filesystem::path> Find(const std::string& name) const;

    std::filesystem::path m_Folder;
    std::vector<std::filesystem::path> m_Shipped;
    bool m_Enabled = false;
};

} // namespace Orvik
