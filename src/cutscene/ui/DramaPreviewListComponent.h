#pragma once
// The stand-alone form of the developer preview's cutscene list: a component on a scene
// object of its own, with the children "Panel", "HideButton", "Panel/ShowListBtn",
// "Panel/Dk" (the list area), "Panel/Dk/Item" (entry template with "name" and "Check"),
// "Panel/Dk/Scroll", "Panel/Dk/Check" and "Panel/Dk/Close". It reads the same developer
// folder as the panel, through DramaPreviewFiles: nothing outside a --dev run.

#include "cutscene/ui/DramaPreviewFiles.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObjectId.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvik
{

class DramaPreviewListComponent final : public Platform::Component
{
public:
    // The data folder and whether this is a developer run (set at start-up).
    static void SetFolder(std::filesystem::path dataFolder, bool developerMode);

    void Start() override;

    // Each call adds a fresh set of entries; only CloseBtn removes them.
    void ShowListBtn();
    void CheckBtn();
    void CloseBtn();
    void HideBtn();
    void Choose(Platform::SceneObject* entry);

    const std::vector<std::string>& Files() const { return m_FileList; }
    size_t EntryCount() const { return m_Entries.size(); }

private:
    Platform::SceneObject* Child(const char* path) const;

    std::vector<std::string> m_FileList;
    std::vector<Platform::SceneObjectId> m_Entries;
    Platform::SceneObjectId m_Chosen;
};

} // namespace Orvik
