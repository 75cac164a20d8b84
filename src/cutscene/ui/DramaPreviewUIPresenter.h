#pragma once
// The developer preview panel: lists the cutscene files of the developer folder and plays the
// chosen one through the runner from its bytes. Only developer runs (--dev) list or read
// anything; files are read through DramaPreviewFiles (plain safe names, a size cap).
// Its furniture half lists the furniture groups of a room and puts the chosen ones into a
// skin, loading their looks first.

#include "cutscene/ui/DramaPreviewFiles.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "ui/core/PresenterBase.h"

#include <map>
#include <string>
#include <vector>

namespace Orvik
{
namespace GameMain::UGUI
{
class DramaPreviewUI;
}

class UILoopScrollView;

class DramaPreviewUIPresenter final : public PresenterBase
{
public:
    // Normal: groups of the ordinary room effects; OneThree: the groups that have skins.
    enum class ShowType
    {
        Normal = 0,
        OneThree = 1,
    };
    struct FurnitureGroups
    {
        std::map<int, std::vector<int>> byRoom; // room type to its listed group ids
        std::vector<int> roomOrder;             // room types as they first occur in the table
    };
    // The listed groups of the furniture table for a show type.
    static FurnitureGroups InitFurData(ShowType showType);
    // The icon asset of a furniture group: its id * 100 + 100001 in decimal.
    static std::string FurnitureIconPath(int groupId);
    // What a furniture row shows: that icon, or where the art has none the town's picture of it.
    static std::string FurnitureRowPicture(int groupId);

    // What a story row names: the task that plays the story and that task's chapter (empty
    // for a file no task plays).
    struct StoryLabel
    {
        std::string title;
        std::string chapter;
    };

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

    void ShowFurnitureBtnClick();
    void FurnitureCloseClick();
    void SelectRoom(int roomType);
    void ToggleFurniture(int groupId);
    void BtnChooseAllClick();
    void BtnCancelClick();
    void UnlockClick();
    void OneChangeClick();
    void BtnUnlockClick() { ApplySkin(1); }
    void BtnSkin1Click() { ApplySkin(1); }
    void BtnSkin2Click() { ApplySkin(2); }
    void BtnSkin3Click() { ApplySkin(3); }

    int SkinGroup() const { return m_SkinGroup; }
    ShowType Shown() const { return _showType; }
    const std::vector<int>& SelectList() const { return _selectList; }
    // The group ids listed for the shown room (empty when it has none).
    const std::vector<int>& ShownGroups() const;
    const std::vector<int>& RoomOrder() const { return m_Groups.roomOrder; }

private:
    void MakeStoryList();
    void LoopScroll(Platform::SceneObject* cell, int position);
    void ClearFurnitureCells();
    void RefreshFurniture();
    void BuildRoomButtons();
    void ApplySkin(int skinIndex);
    // The tab of the area in front takes the layout's tab colour, the other rests.
    void MarkTabs();
    void SetPlayable(bool playable);

    GameMain::UGUI::DramaPreviewUI* _view = nullptr;
    int _currentSelect = -1;
    std::vector<std::string> _fileList;
    std::vector<StoryLabel> m_Labels; // each file's, by index
    UILoopScrollView* m_List = nullptr;

    ShowType _showType = ShowType::Normal;
    std::vector<int> _selectList;
    FurnitureGroups m_Groups;
    int m_SkinGroup = 0;
    Platform::Color m_PickedTab = Platform::Color::White();
    Platform::Color m_PlayColour = Platform::Color::White();
    bool m_StoriesBehind = false; // the story list was open when the furniture came in front
    std::vector<std::pair<int, Platform::SceneObjectId>> m_FurnitureCells; // group id, cell
};

} // namespace Orvik
