#pragma once
// The profile editor: the nickname field (filtered as typed, checked for blocked words when
// the edit ends, random names) and the grid of every head, locked ones marked. Set saves
// name and head; a closing saves a changed head only, and never sends a head of none.

#include "hud/setting/ProfileNameForm.h"
#include "ui/core/PresenterBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvik
{
namespace GameMain::UGUI
{
class EditProfilePanel;
class HeadItemPrefab;
} // namespace GameMain::UGUI

class EditProfilePanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType type) override { PresenterBase::SetMaskType(type); }
    void OnClose() override;

    void RandomBtnClick();
    void SetBtnClick();
    // The name field's events: every change of its text, and the end of an edit.
    void UserNameChanged(const std::string& text);
    void EndEditEvent();
    void HeadItemClick(size_t index, GameMain::UGUI::HeadItemPrefab* cell);

    int SelectId() const { return selectId; }
    const ProfileNameForm& Form() const { return m_Form; }

private:
    void BuildGrid();
    void FillCell(size_t index, GameMain::UGUI::HeadItemPrefab* cell);
    void ShowName();
    std::string SelectedHead() const;
    void PlayTips();

    GameMain::UGUI::EditProfilePanel* uiView = nullptr;
    std::vector<std::string> dRNames;
    std::vector<std::string> dRSensitive_Words;
    int selectId = 0;
    std::vector<GameMain::UGUI::HeadItemPrefab*> HeadItem;
    ProfileNameForm m_Form;
    bool m_Saved = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik
