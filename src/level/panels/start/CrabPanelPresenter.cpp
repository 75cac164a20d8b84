/*
 * Fills and wires the win-streak explanation panel. SetView narrows the generic view to its
 * concrete type and Init then hooks the buttons and writes the texts, so the view has to be set
 * first. The streak count is read from the shared CrabModel and decides where the effect stands;
 * nothing here changes it.
 */
#include "level/panels/start/CrabPanelPresenter.h"

#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/start/CrabModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Level
{
void CrabPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::CrabPanel*>(view);
}

void CrabPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (uiView != nullptr)
    {
        // The close button, the mask and Play share this one action: Play here dismisses the panel
        // and starts no level.
        auto close = [this] { Close(); };
        if (uiView->CloseBtn != nullptr) uiView->CloseBtn->AddListener(close);
        if (uiView->CloseMask != nullptr) uiView->CloseMask->AddListener(close);
        if (uiView->PlayBtn != nullptr && uiView->PlayBtn->ClickBtn != nullptr)
            uiView->PlayBtn->ClickBtn->AddListener(close);
    }
    LevelPanels::PlaySound(6);
    InitView();
}

void CrabPanelPresenter::InitView()
{
    if (uiView == nullptr) return;
    if (uiView->Title != nullptr) uiView->Title->SetText(LevelPanels::Localized("WinBuff_Logo"));
    if (uiView->Des != nullptr) uiView->Des->SetText(LevelPanels::Localized("WinBuff_Rule"));
    if (uiView->PlayBtn != nullptr && uiView->PlayBtn->TextInfo != nullptr)
        uiView->PlayBtn->TextInfo->SetText(LevelPanels::Localized("Level.Button.Play"));
    const int box = BoxForCount(CrabModel::Instance().CrabNum());
    // Indexed by BoxForCount, which stays within 0 to 3: a count of 2 picks PurpleBox, a count of
    // 5 picks RedBox. Entry 0 is null because there is no box without a streak, and the effect
    // then keeps its place.
    Platform::RectTransform* boxes[] = {nullptr, uiView->GreenBox, uiView->PurpleBox, uiView->RedBox};
    if (box != 0 && boxes[box] != nullptr && uiView->Effect != nullptr)
        uiView->Effect->Object()->SetPosition(boxes[box]->Object()->Position());
    if (box == 3 && uiView->Slogan != nullptr) uiView->Slogan->Object()->SetActive(false);
}

void CrabPanelPresenter::OnClose()
{
    PresenterBase::OnClose();
    LevelPanels::PlaySound(7);
}

} // namespace Orvik::Level
