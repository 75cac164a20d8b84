#include "cutscene/runner/DramaHelper.h"

#include "cutscene/runner/CinemaRunRoot.h"
#include "cutscene/runner/IDramaScreens.h"
#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "platform/framework/EventComponent.h"
#include "town/camera/CameraEvents.h"
#include "town/furniture/DramaHelper.h"
#include "ui/core/UGUIComponent.h"

namespace Drama
{

std::string ResUrl::Prefix(ResType type)
{
    return type == ResType::Audio ? "Audio/" : std::string();
}

DramaHelper& DramaHelper::Instance()
{
    static DramaHelper helper;
    return helper;
}

void DramaHelper::DramaRunPause()
{
    Orvik::CinemaRunRoot::Instance().SeteCinemaRunState(Orvik::eCinemaRunState::Parse);
}

void DramaHelper::DramaContinue()
{
    Orvik::CinemaRunRoot::Instance().SeteCinemaRunState(Orvik::eCinemaRunState::Loop);
}

void DramaHelper::SetRunningTimeSpeed(float speed)
{
    Orvik::CinemaRunRoot::Instance().SetRunSpeed(speed);
}

void DramaHelper::OpenDramaMainUI()
{
    Orvik::UGUIComponent* ui = Orvik::Framework::HasUGUI();
    if (ui == nullptr) return;
    // Panels open a few frames later; a close asked for meanwhile wins over the late opening.
    const int serial = ++m_MainUISerial;
    ui->OpenUI(Orvik::UIName::DramaMainUI, Orvik::UIConfig::UILayer::UI,
               [this, serial]
               {
                   Orvik::UGUIComponent* again = Orvik::Framework::HasUGUI();
                   if (again == nullptr) return;
                   if (serial != m_MainUISerial)
                   {
                       again->CloseUI(Orvik::UIName::DramaMainUI);
                       return;
                   }
                   again->OpenUI(Orvik::UIName::DramaSkipUI, Orvik::UIConfig::UILayer::UI,
                                 [this, serial]
                                 {
                                     Orvik::UGUIComponent* top = Orvik::Framework::HasUGUI();
                                     if (top == nullptr) return;
                                     if (serial != m_MainUISerial)
                                         top->CloseUI(Orvik::UIName::DramaSkipUI);
                                     else
                                         top->ChangeUIToTop(Orvik::UIName::DramaSkipUI);
                                 });
               });
}

void DramaHelper::CloseDramaMainUI()
{
    ++m_MainUISerial;
    Orvik::UGUIComponent* ui = Orvik::Framework::HasUGUI();
    if (ui == nullptr) return;
    ui->CloseUI(Orvik::UIName::DramaMainUI);
    ui->CloseUI(Orvik::UIName::DramaSkipUI);
}

void DramaHelper::OpenBgUI(const DramaLoadingEventData& data)
{
    if (m_Screens) m_Screens->OpenBgUI(data);
}

void DramaHelper::CloseBgUI()
{
    if (m_Screens) m_Screens->CloseBgUI();
}

void DramaHelper::ShowDramaLoadingUI(const DramaLoadingEventData& data)
{
    if (m_Screens) m_Screens->ShowDramaLoadingUI(data);
}

void DramaHelper::CloseDramaLoadingUI()
{
    if (m_Screens) m_Screens->CloseDramaLoadingUI();
}

void DramaHelper::OpenPictureUI(const GiveItemEventData& data)
{
    if (m_Screens) m_Screens->OpenPictureUI(data);
}

void DramaHelper::ClosePictureUI()
{
    if (m_Screens) m_Screens->ClosePictureUI();
}

void DramaHelper::ShowNpcDialogUI(const DialogTextEventData& data)
{
    // Set first: a dialogue the screen counts as read at once (no lines) clears it again, and
    // a flag left set would hold every later dialogue back for a close that never comes.
    hasDialog = true;
    if (m_Screens) m_Screens->ShowNpcDialogUI(data);
}

void DramaHelper::HideNpcDialogUI()
{
    if (m_Screens) m_Screens->HideNpcDialogUI();
}

void DramaHelper::GetChatDlg(std::function<void(ChatDlgUI*)> callback)
{
    if (m_Screens) m_Screens->GetChatDlg(std::move(callback));
}

const DialogTextEventData* DramaHelper::FindLastDialogData() const
{
    return _dialogHistoryDataArray.empty() ? nullptr : _dialogHistoryDataArray.back();
}

void DramaHelper::ResetForPlay()
{
    _dialogHistoryDataArray.clear();
    hasDialog = false;
    isEnd = false;
    isAddSpeed = false;
    DialogAc = nullptr;
}

float DramaHelper::CaleCameraDefaultSize()
{
    return Orvik::DramaHelper::CaleCameraDefaultSize();
}

void DramaHelper::CameraScaleUpdate()
{
    if (Platform::EventComponent* events = Orvik::Framework::HasEvent())
        events->FireNow(this, Orvik::CameraSizeChangeEventArgs::Create());
}

Platform::SceneObject* DramaHelper::GetFurnitureGoById(int id)
{
    return Orvik::DramaHelper::GetFurnitureGoById(id);
}

Platform::SceneObject* DramaHelper::FindChildByName(Platform::SceneObject* root, const char* name)
{
    return Orvik::DramaHelper::FindChildByName(root, name);
}

bool DramaHelper::GetCanChange(int furnitureId)
{
    return Orvik::DramaHelper::GetCanChange(furnitureId);
}

void DramaHelper::PreViewSkin(int furnitureId, int skinNumber)
{
    Orvik::DramaHelper::PreViewSkin(furnitureId, skinNumber);
}

void DramaHelper::RePreviewSkin(int furnitureId)
{
    Orvik::DramaHelper::RePreviewSkin(furnitureId);
}

void DramaHelper::SkinCheck(int furnitureId, int skinIndex, int skinId, bool playAnimation)
{
    Orvik::DramaHelper::SkinCheck(furnitureId, skinIndex, skinId, playAnimation);
}

void DramaHelper::DelayAction(std::function<void()> callback, float delaytime)
{
    if (!callback) return;
    Orvik::TimerMgr::SetTimeout(std::move(callback), delaytime);
}

} // namespace Drama
