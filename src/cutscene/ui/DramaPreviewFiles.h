#pragma once
// The developer preview's cutscene folder: "DramaData" under the data folder, read only in
// developer mode (--dev). Files are listed by plain name (no sub-folders, no links, no
// ".meta" files, nothing but safe names) and read whole up to a size cap; anything else is
// refused with an error log. The bytes then go to the runner as any downloaded script.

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

    // developerMode false: nothing is listed or read.
    DramaPreviewFiles(std::filesystem::path dataFolder, bool developerMode);

    const std::filesystem::path& Folder() const { return m_Folder; }
    bool IsEnabled() const { return m_Enabled; }
    // Creates the folder when missing; names sorted.
    std::vector<std::string> List() const;
    // none: refused, missing, too large or unreadable (logged).
    std::optional<std::string> Read(const std::string& name) const;

    static bool IsListableName(const std::string& name);

private:
    std::filesystem::path m_Folder;
    bool m_Enabled = false;
};

} // namespace Orvik
