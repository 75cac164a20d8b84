/*
 * Fills the pop-up and wires its four buttons to two actions, going on to a level or closing.
 * SetView binds everything once the view is there and shows one of the two continue buttons,
 * depending on whether a level is left. Both of those buttons lead to the same handler, which asks
 * again at the tap. The tap latch TaskMgr::canClick, shared with the task panel, is opened as soon
 * as the pop-up gets its view.
 */
#include "quest/taskpanel/TaskFailUIPresenter.h"

#include "config/ErrorCodeDesc.h"
#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "level/LevelHelperBridge.h"
#include "match/session/level/LevelConfigModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/UserInfoModel.h"
#include "quest/tasks/TaskMgr.h"
#include "ui/generated/UIViews.h"

namespace Orvik
{
namespace
{
std::string Localized(const std::string& key)
{
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : key;
}

void PlaySound(int id)
{
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, id);
}
} // namespace

bool TaskFailUIPresenter::AllLevelsPlayed()
{
    // The comparison is strict, so the last level still counts as one to play: with 300 rows a
    // TopLevel of 300 gives false and 301 gives true.
    return UserInfoModel::Instance().TopLevel > LevelConfigModel::ConfigsCount();
}

void TaskFailUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::TaskFailUI*>(view);
    // Opened before the check of the view's type, so the task panel takes taps again even when
    // this view cannot be filled.
    TaskMgr::canClick = true;
    PlaySound(6);
    if (uiView == nullptr) return;
    for (Platform::Button* button : {uiView->BtnContinue, uiView->GrayBtn})
        if (button != nullptr) button->AddListener([this] { BtnContinue(); });
    for (Platform::Button* button : {uiView->CloseBtn, uiView->MaskBtn})
        if (button != nullptr) button->AddListener([this] { BtnClose(); });
    if (uiView->Title != nullptr) uiView->Title->SetText(Localized("Task.Level1"));
    if (uiView->TaskFailTipText != nullptr) uiView->TaskFailTipText->SetText(Localized("Task.Level2"));
    if (uiView->ContinueText != nullptr) uiView->ContinueText->SetText(Localized("Task.Level3"));
    const bool full = AllLevelsPlayed();
    if (uiView->GrayBtn != nullptr) uiView->GrayBtn->Object()->SetActive(full);
    if (uiView->BtnContinue != nullptr) uiView->BtnContinue->Object()->SetActive(!full);
}

void TaskFailUIPresenter::BtnContinue()
{
    if (AllLevelsPlayed())
    {
        if (ErrorCodeDesc::HasInstance()) ErrorCodeDesc::Instance().ShowTip("Level.Full.Tip");
        return;
    }
    Level::LevelHelperBridge::Instance().OpenStartLevelPanel(Match::LevelHelperType::Level);
    Close();
}

void TaskFailUIPresenter::BtnClose()
{
    PlaySound(7);
    Close();
}
} // namespace Orvik
