/*
 * Runs a panel's life from Init to OnClose around a view it does not own. Init stores the data,
 * sets up the mask and calls OnShow; a mask click or Close only asks the UI component to close the
 * panel by name, and the teardown itself is in OnClose. Most methods do nothing without a view.
 */
#include "ui/core/PresenterBase.h"

#include "frame/core/Framework.h"
#include "frame/util/AllScreenUtil.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIMask.h"
#include "ui/core/UIMaskManager.h"
#include "ui/core/ViewBase.h"
#include "ui/pop/CheckPanelPopMgr.h"

#include <algorithm>
#include <array>

namespace Orvik
{
PresenterBase::PresenterBase() : UIHelp(std::make_unique<ViewHelp>()) {}

// Defined here because the unique_ptr members need the complete ViewHelp and mask types, which the
// header only forward-declares.
PresenterBase::~PresenterBase() = default;

void PresenterBase::Init(const std::any& data)
{
    // Stored first so that OnShow can read it; the mask type must also be set before Init, as the
    // next steps use it.
    userData = data;
    UIMaskManager::Instance().OpenCloseOtherMask(UIMaskType);
    InitMask();
    OnShow();
}

void PresenterBase::InitMask()
{
    if (BaseView == nullptr || BaseView->UIObj == nullptr) return;
    // The callback holds a raw this, which works because the presenter owns the mask.
    Mask = std::make_unique<UIMask>(*BaseView, [this](Platform::SceneObject* clicked) { MaskClick(clicked); });
    UIMaskManager::Instance().SetMaskWindow(this, std::string(), UIMaskType);
}

void PresenterBase::OnReShow()
{
    if (BaseView != nullptr) BaseView->OnReShow();
}

void PresenterBase::ActiveFalse()
{
    if (BaseView != nullptr) BaseView->ActiveFalse();
}

void PresenterBase::MaskClick(Platform::SceneObject*)
{
    // A click on the mask closes SignPanel, for example, but leaves TaskPanel open.
    if (!SpecialWindow()) Close();
}

void PresenterBase::Close()
{
    if (BaseView == nullptr) return;
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->CloseUI(BaseView->GetEnum());
}

void PresenterBase::OnClose()
{
    if (UIMaskType == Defines::UIMaskType::Translucence || UIMaskType == Defines::UIMaskType::ImPenetrable)
        UIMaskManager::Instance().CancelMaskWindow(this);
    UIHelp->Release();
    if (BaseView != nullptr) BaseView->OnClose();
    // Comes last, so the next pop-up is requested only after this screen's timers and
    // subscriptions are gone and its view has closed.
    CheckPanelPopMgr::Instance().PopNextPanel();
}

UIName PresenterBase::GetName() const
{
    return BaseView != nullptr ? BaseView->GetEnum() : UIName::None;
}

bool PresenterBase::SpecialWindow() const
{
    static constexpr std::array<UIName, 12> Special = {
        UIName::TaskPanel,     UIName::AddStepPanel,   UIName::NoStepPanel,      UIName::TryAgainPanel,
        UIName::ContinuePanel, UIName::MasterChefMain, UIName::MasterChefAni,    UIName::MatchPassAnim,
        UIName::TownMainAnim,  UIName::TeamMainPanel,  UIName::SailingRacePanel, UIName::SailingRaceAnimPanel,
    };
    // Without a view the name is None, which is not in the list, so the answer is false.
    return std::find(Special.begin(), Special.end(), GetName()) != Special.end();
}

void PresenterBase::SetToTop(int panelMaxLayer)
{
    if (BaseView == nullptr || BaseView->UIObj == nullptr) return;
    BaseView->UIObj->SetAsLastSibling();
    // The layer's numeric value is added to the given order, so UILayer must be set before this
    // call.
    if (auto* canvas = BaseView->UIObj->GetComponent<Platform::Canvas>())
        canvas->SetSortingOrder(panelMaxLayer + static_cast<int>(UILayer));
}

void PresenterBase::AutoScreen()
{
    if (BaseView == nullptr || BaseView->Panel == nullptr || !AllScreenUtil::NeedAllScreen()) return;
    Platform::RectTransform& rect = *BaseView->Panel;
    // The top offset becomes minus the inset; the bottom edge and the right offset stay.
    const float top = -AllScreenUtil::GetNewUIOffset();
    const Platform::Vector2 size = rect.SizeDelta(), pos = rect.AnchoredPosition(), pivot = rect.Pivot();
    // Position and size are turned into edge offsets and back. With size 0, position 0, pivot 0.5
    // and inset 80, bottom is 0, top and height are -80, and the new position is -40.
    const float bottom = pos.y - size.y * pivot.y;
    const float height = top - bottom;
    rect.SetSizeDelta({size.x, height});
    rect.SetAnchoredPosition({pos.x, bottom + height * pivot.y});
}

Platform::SceneObject* PresenterBase::FindChildByName(Platform::SceneObject* root, const std::string& name)
{
    if (root == nullptr) return nullptr;
    for (Platform::SceneObject* child : root->Children())
    {
        if (child->Name() == name) return child;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child beats a direct second child. The root's own name is not tested.
        if (Platform::SceneObject* found = FindChildByName(child, name)) return found;
    }
    return nullptr;
}
} // namespace Orvik
