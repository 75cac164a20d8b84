/*
 * Lets the player choose a name and a head picture and sends both to the server. Init loads the
 * name and blocked word lists, fills the name form and the selected row, then binds the controls
 * and builds the grid. Text from typing or a random draw passes through m_Form, and ShowName
 * copies the result back to the field and buttons. A save goes out through SendSetting, either
 * from the Set button or, for a changed head, on closing. Callbacks that may arrive late hold a
 * weak copy of m_Alive, which OnClose releases first.
 */
#include "hud/setting/EditProfilePanelPresenter.h"

#include "config/datatable/rows/DRNames.h"
#include "config/datatable/rows/DRSensitivewordenglish.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/timer/TimerMgr.h"
#include "hud/mail/HudPanelHelp.h"
#include "hud/setting/SettingModel.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/RunChance.h"
#include "platform/engine/ui/RichText.h"
#include "platform/framework/DataTableComponent.h"
#include "player/NameStyleModel.h"
#include "player/UserInfoModel.h"
#include "ui/ViewHelp.h"
#include "ui/core/InputBind.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIExtend.h"

#include <random>

namespace Orvik
{
using namespace HudPanels;
using GameMain::UGUI::HeadItemPrefab;

namespace
{
constexpr int PickSound = 5;
constexpr Platform::LogColor Cyan{0, 255, 255, 255};

// Null when there is no table component, so callers test the result before reading rows.
template <class Row> const auto* TableOf()
{
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    return tables != nullptr ? tables->GetDataTable<Row>() : nullptr;
}

// The local user data changes only after the server accepts, so a refused request leaves the old
// name and head. Name and head are captured by value, which lets the answer be handled after the
// panel is gone. A failure is just logged and onSuccess does not run.
void SendSetting(const std::string& name, const std::string& head, std::function<void()> onSuccess)
{
    Communication::SettingRequestBean request;
    request.Name = name;
    request.Head = head;
    Communication::ProtocolFacade::Setting(
        request,
        [name, head, onSuccess](const Communication::SettingResponseBean&)
        {
            UserInfoModel::Instance().SetHeadAndName(head, name);
            Platform::Log::Info(Cyan, "ProtocolFacade Setting Success...... ------>>>dev");
            // OnClose passes an empty function, and calling that would throw.
            if (onSuccess) onSuccess();
        },
        [](int) { Platform::Log::Info(Cyan, "ProtocolFacade Setting Fail...... ------>>>dev"); });
}
} // namespace

void EditProfilePanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::EditProfilePanel*>(view);
}

void EditProfilePanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    // Names and blocked words by id from 1 to the row count (rows missing there are skipped).
    if (const auto* names = TableOf<DRNames>())
        for (const DRNames* row : names->GetAllDataRows())
            dRNames.push_back(row->EnglishNames());
    if (const auto* words = TableOf<DRSensitivewordenglish>())
        for (const DRSensitivewordenglish* row : words->GetAllDataRows())
            dRSensitive_Words.push_back(row->English());
    const UserInfoModel& user = UserInfoModel::Instance();
    Platform::Log::Info("HeadList is missing: {0} ----------->>>dev", false);
    Platform::Log::Info("HeadList length: {0} ----------->>>dev", user.HeadList.size());
    // The lists above must be loaded by now, because a player without a name gets a random one
    // here, and that draw uses both of them.
    if (!user.NickName.empty())
        m_Form.Changed(user.NickName);
    else
        RandomBtnClick();
    const auto& rows = SettingModel::Instance().Rows();
    // No stored head selects id 1. A stored head that matches no row leaves selectId unchanged.
    if (user.Head.empty())
        selectId = 1;
    else
        for (const HeadRow& row : rows)
            if (row.Head == user.Head)
            {
                selectId = row.Id;
                break;
            }
    if (uiView != nullptr)
    {
        UIExtend::Instance().SetTextGradient(dynamic_cast<Platform::RichText*>(uiView->Title), GradientType::Title);
        OnClick(uiView->CloseBtn, [this] { Close(); });
        OnClick(uiView->RandomBtn, [this] { RandomBtnClick(); });
        Wire(uiView->SetBtn, Localized("Settings.Button.Continue"), [this] { SetBtnClick(); });
        if (uiView->GrayBtn != nullptr) SetText(uiView->GrayBtn->TextInfo, Localized("Settings.Button.Continue"));
        SetText(uiView->youname, Localized("Setting.Board_1"));
        SetText(uiView->Title, Localized("Settings.Title_1"));
        // A change hands its text to the form. The end of editing ignores its argument, since the
        // form already holds the latest text.
        BindInput(
            uiView->InputName, [this](const std::string& text) { UserNameChanged(text); },
            [this](const std::string&) { EndEditEvent(); });
    }
    ShowName();
    BuildGrid();
}

void EditProfilePanelPresenter::ShowName()
{
    if (uiView == nullptr) return;
    // The field shows the filtered text (its label follows); a layout without a field only the label.
    if (Platform::InputField* field = InputFieldOf(uiView->InputName))
        field->SetTextWithoutNotify(m_Form.Text());
    else if (uiView->InputName != nullptr)
        if (Platform::SceneObject* text = uiView->InputName->Object()->Find("Text"))
            if (auto* label = text->GetComponent<Platform::TextLabel>()) label->SetText(m_Form.Text());
    // The two buttons swap places: the gray one stands in whenever Set is not shown.
    Show(uiView->SetBtn, m_Form.SetShown());
    Show(uiView->GrayBtn, !m_Form.SetShown());
    if (uiView->SetBtn != nullptr && uiView->SetBtn->ClickBtn != nullptr)
        uiView->SetBtn->ClickBtn->SetInteractable(m_Form.SetInteractable());
}

void EditProfilePanelPresenter::UserNameChanged(const std::string& text)
{
    m_Form.Changed(text);
    ShowName();
}

void EditProfilePanelPresenter::EndEditEvent()
{
    // The blocked words are applied when editing ends and to random names, not on each keystroke.
    m_Form.EndEdit(dRSensitive_Words);
    ShowName();
}

// Draws an id counted from 1, so the list index is one less: with 200 names, id 1 is index 0 and
// id 200 is index 199. No id means an empty list, and the current name then stays.
void EditProfilePanelPresenter::RandomBtnClick()
{
    const std::optional<int> id =
        ProfileNameForm::DrawNameId(static_cast<int>(dRNames.size()), [](int lo, int hi)
                                    { return Platform::RunChance::Current().NextInRange("names", lo, hi); });
    if (!id)
    {
        Platform::Log::Error("EditProfilePanel: the Names table is empty; no random name");
        return;
    }
    PlaySound(ClickSound);
    m_Form.PutRandom(dRNames[static_cast<size_t>(*id - 1)], dRSensitive_Words);
    ShowName();
}

// Returns an empty string when no row has the selected id. SetBtnClick replaces that with the
// stored head.
std::string EditProfilePanelPresenter::SelectedHead() const
{
    for (const HeadRow& row : SettingModel::Instance().Rows())
        if (row.Id == selectId) return row.Head;
    return {};
}

void EditProfilePanelPresenter::SetBtnClick()
{
    if (!m_Form.CanSave()) return;
    // No row selected: the stored head is sent back, so nothing is wiped.
    std::string head = SelectedHead();
    if (head.empty()) head = UserInfoModel::Instance().Head;
    // The answer may come after the player has closed the panel; the expired pointer then keeps
    // the callback away from this object.
    std::weak_ptr<bool> alive = m_Alive;
    SendSetting(m_Form.Text(), head,
                [this, alive]
                {
                    if (alive.expired()) return;
                    // Must be set before Close, because OnClose reads it to decide whether a head
                    // still has to be sent.
                    m_Saved = true;
                    Close();
                });
}

void EditProfilePanelPresenter::BuildGrid()
{
    if (uiView == nullptr || uiView->HeadContent == nullptr || !UIHelp) return;
    const size_t count = SettingModel::Instance().Rows().size();
    // The slots exist before the loads begin, so each callback can fill its own index in whatever
    // order the cells arrive. A slot stays null until its cell is there.
    HeadItem.assign(count, nullptr);
    std::weak_ptr<bool> alive = m_Alive;
    for (size_t i = 0; i < count; ++i)
        UIHelp->LoadPrefab(UguiIPrefabName::HeadItem,
                           [this, alive, i](Platform::SceneObject* cell)
                           {
                               if (alive.expired() || cell == nullptr || uiView == nullptr) return;
                               cell->SetParent(uiView->HeadContent->Object(), false);
                               auto* item = cell->GetComponent<HeadItemPrefab>();
                               if (item == nullptr) return;
                               HeadItem[i] = item;
                               FillCell(i, item);
                           });
}

void EditProfilePanelPresenter::FillCell(size_t index, HeadItemPrefab* cell)
{
    const auto& rows = SettingModel::Instance().Rows();
    if (index >= rows.size()) return;
    const HeadRow& row = rows[index];
    // An empty Unlock means the head is free for everyone; otherwise the model decides.
    const bool unlocked = row.Unlock.empty() || SettingModel::Instance().CheckHeadItemUnlock(row.Head);
    // A head with both an unlock condition and a description takes the SmallRole picture named by
    // the description. A free head, or one without a description, takes the Avatar picture named
    // by the head.
    if (cell->HeadIcon != nullptr)
        cell->HeadIcon->SetSprite(row.Unlock.empty() || row.Description.empty()
                                      ? "Assets/GameMain/Sprites/Avatar/" + row.Head + ".png"
                                      : "Assets/GameMain/Sprites/SmallRole/" + row.Description + ".png");
    if (auto* button = cell->Object()->GetComponent<Platform::Button>())
        OnClick(button, [this, index, cell] { HeadItemClick(index, cell); });
    const PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    const bool seen = settings != nullptr && settings->GetBool(row.Head, false);
    // The red point marks a head that had to be unlocked, is unlocked now and has not been picked
    // yet. The head's name is the settings key, and HeadItemClick sets it.
    Show(cell->RedPoint, !row.Unlock.empty() && unlocked && !seen);
    if (row.Id == selectId)
    {
        Show(cell->selected, true);
        Show(cell->normal, false);
    }
    const NameStyleModel& styles = NameStyleModel::Instance();
    Show(cell->BadgeIcon, row.Id == selectId && styles.GetNameBadgeIsHave());
    if (cell->normal != nullptr)
        cell->normal->SetSprite(std::string("Assets/GameMain/UI/UguiSprite/") +
                                (styles.GetFrameIsHave() ? "CommonFrames/SysFrame39" : "CommonIcons/SysFramer13") +
                                ".png");
    Show(cell->Lock, !unlocked);
}

// A locked head leaves the selection alone and shows a tip, unless one is already up, so repeated
// taps do not restart it. An open head becomes the selection and the loaded cells are redrawn to
// match. Nothing is sent from here.
void EditProfilePanelPresenter::HeadItemClick(size_t index, HeadItemPrefab* cell)
{
    const auto& rows = SettingModel::Instance().Rows();
    if (index >= rows.size() || cell == nullptr) return;
    const HeadRow& row = rows[index];
    if (!(row.Unlock.empty() || SettingModel::Instance().CheckHeadItemUnlock(row.Head)))
    {
        if (uiView != nullptr && uiView->Tips != nullptr && !uiView->Tips->Object()->ActiveSelf())
        {
            SetText(uiView->Tips, Localized("Settings.Tips_1"));
            PlayTips();
        }
        return;
    }
    PlaySound(PickSound);
    selectId = row.Id;
    const bool badge = NameStyleModel::Instance().GetNameBadgeIsHave();
    // Bounded by both lists because each index is used in both. Cells still loading are skipped;
    // FillCell marks the selected one when it arrives.
    for (size_t n = 0; n < HeadItem.size() && n < rows.size(); ++n)
    {
        if (HeadItem[n] == nullptr) continue;
        const bool picked = rows[n].Id == selectId;
        Show(HeadItem[n]->selected, picked);
        Show(HeadItem[n]->normal, !picked);
        Show(HeadItem[n]->BadgeIcon, picked && badge);
    }
    Show(cell->RedPoint, false);
    // Remembers the pick, so the red point stays off the next time the grid is built. Free heads
    // never show one and need no entry.
    if (!row.Unlock.empty())
        if (PlayerSettingComponent* settings = Framework::HasPlayerSetting()) settings->SetBool(row.Head, true);
}

// The caller must have checked uiView and Tips. The timer checks them again, since the panel can
// close within the two seconds.
void EditProfilePanelPresenter::PlayTips()
{
    Show(uiView->Tips, true);
    std::weak_ptr<bool> alive = m_Alive;
    TimerMgr::SetTimeout(
        [this, alive]
        {
            if (alive.expired() || uiView == nullptr || uiView->Tips == nullptr) return;
            Show(uiView->Tips, false);
        },
        2.0f);
}

void EditProfilePanelPresenter::OnClose()
{
    // Released first, so cell loads, tip timers and save answers still under way do nothing from
    // here on.
    m_Alive.reset();
    // A closing saves a changed head only; a save by Set has sent it already.
    const UserInfoModel& user = UserInfoModel::Instance();
    // Passes the stored name, not the one in the form, so text typed without pressing Set is not
    // saved. The empty callback suits a panel that is already closing.
    if (!m_Saved)
        if (std::optional<ProfileSave> save = ProfileSaveOnClose(user.NickName, user.Head, SelectedHead()))
            SendSetting(save->name, save->head, {});
    PresenterBase::OnClose();
    PlaySound(CloseSound);
}
} // namespace Orvik
