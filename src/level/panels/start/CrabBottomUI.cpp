#include "level/panels/start/CrabBottomUI.h"

#include "frame/core/Framework.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/start/CrabModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/core/UGUIComponent.h"

#include <algorithm>

namespace Orvik::Level
{
namespace
{
void Show(Platform::Component* c, bool shown)
{
    if (c != nullptr) c->Object()->SetActive(shown);
}

void Place(Platform::SpriteRenderer* prop, char where)
{
    if (prop == nullptr) return;
    Show(prop, where != ' ');
    const float* pos = where == 'L'   ? CrabBottomUI::PosLeft
                       : where == 'R' ? CrabBottomUI::PosRight
                                      : CrabBottomUI::PosMiddle;
    if (where != ' ')
        if (auto* rect = prop->Object()->GetComponent<Platform::RectTransform>())
            rect->SetAnchoredPosition({pos[0], pos[1]});
}
} // namespace

void CrabBottomUI::Init()
{
    CrabBottomUIPrefab::Init();
    InitView();
    auto open = [this] { OpenCrabPanel(); };
    if (athBtn != nullptr) athBtn->AddListener(open);
    if (CrabBtn != nullptr) CrabBtn->AddListener(open);
    if (GuideMask != nullptr) GuideMask->AddListener([this] { GuideClose(); });
}

void CrabBottomUI::InitView()
{
    CrabModel& model = CrabModel::Instance();
    const bool open = model.GetCrabOpen();
    Show(Crab, open);
    if (!open) return;
    const int count = model.CrabNum();
    const CrabBar bar = CrabBarFor(count, model.GetCrabGuide());
    Show(CrabEffect, bar.effectShown);
    if (GitInfo != nullptr) GitInfo->SetText(LevelPanels::Localized("WinBuff_Logo"));
    Show(CrabSlider1, bar.slider1Shown);
    if (Percent != nullptr) Percent->SetText(bar.percent);
    Show(GuideMask, bar.guideShown);
    SetPropState(std::min(count, 3));
    if (GuideTip != nullptr) GuideTip->SetText(LevelPanels::Localized("WinBuff_Tip2"));
}

void CrabBottomUI::SetPropState(int index)
{
    CrabPropState state;
    if (!CrabPropStateFor(index, state)) return;
    Place(prop2, state.prop2);
    Place(prop3, state.prop3);
    Place(prop4, state.prop4);
}

void CrabBottomUI::ReflushUI()
{
    Show(athBtn, false);
    Show(CrabBtn, false);
}

void CrabBottomUI::GuideClose()
{
    Show(GuideMask, false);
}

void CrabBottomUI::OpenCrabPanel()
{
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(UIName::CrabPanel, UIConfig::UILayer::Panel);
}

} // namespace Orvik::Level
