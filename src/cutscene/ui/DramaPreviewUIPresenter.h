#pragma once
// The developer preview panel: lists the cutscene files of the developer folder and plays the
// chosen one through the runner from its bytes. Only developer runs (--dev) list or read
// anything; files are read through DramaPreviewFiles (plain safe names, a size cap).

#include "cutscene/ui/DramaPreviewFiles.h"
#include "platform/engine/SceneObjectId.h"
#include "ui/core/PresenterBase.h"

#include <string>
#include <vector>

namespace Orvik
{
namespace GameMain::UGUI
{
class DramaPreviewUI;
}

class DramaPreviewUIPresenter final : public PresenterBase
{
public:
    // The data folder and whether this is a developer run (set at start-up).
    static void SetFolder(std::filesystem::path dataFolder, bool developerMode);
    static void Register();

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void ShowListBtnClick();
    void Select(int index);
    void CheckClick();
    void CloseClick();
    void HideButtonClick();

    const std::vector<std::string>& Files() const { return _fileList; }
    int CurrentSelect() const { return _currentSelect; }

private:
    void ClearCells();

    GameMain::UGUI::DramaPreviewUI* _view = nullptr;
    int _currentSelect = -1;
    std::vector<std::string> _fileList;
    std::vector<Platform::SceneObjectId> m_Cells;
};

} // namespace Orvik
