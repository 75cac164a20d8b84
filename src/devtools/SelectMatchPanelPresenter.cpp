/*
 * Runs the level picker: a click on a set button starts a load, the ready event marks that set and
 * sizes the list, and a click on a cell starts its level. Between the click and the event,
 * m_Loading and m_Picked hold the pending pick, while m_Set changes only on success. SetView must
 * come before Init, because Init wires the buttons of the view stored there.
 */
#include "devtools/SelectMatchPanelPresenter.h"

#include "devtools/DevPanelList.h"
#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "hud/mail/HudPanelHelp.h"
#include "match/session/level/LevelConfigModel.h"
#include "match/session/level/LevelConfigReadyEventArgs.h"
#include "platform/core/Log.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/EventComponent.h"
#include "ui/ViewHelp.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/generated/UguiIPrefabName.h"

namespace Orvik
{
using namespace HudPanels;
using namespace GameMain::UGUI;

void SelectMatchPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // The cast gives null for any other kind of view, and Init then stops before it wires buttons
    // or builds the list.
    uiView = dynamic_cast<SelectMatchPanel*>(view);
}

void SelectMatchPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // Clears what an earlier opening left behind, so an old pick can't mark a button or accept an
    // event in this one.
    m_Shown = 0;
    m_Loading = false;
    m_Set.clear();
    if (UIHelp)
        UIHelp->SubscribeEvent(LevelConfigReadyEventArgs::EventId, this,
                               &SelectMatchPanelPresenter::OnLevelConfigReady);
    if (uiView == nullptr) return;
    Wire(uiView->LevelA, "A", [this] { LevelAClick(); });
    Wire(uiView->LevelB, "B", [this] { LevelBClick(); });
    Wire(uiView->LevelC, "C", [this] { LevelCClick(); });
    OnClick(uiView->CloseBtn, [this] { Close(); });
    // No cell until a level file is picked.
    m_List =
        MakeDevPanelList(uiView->LoopScrollView, static_cast<int32_t>(UguiIPrefabName::YellowBtnNoFH_63),
                         "YellowBtnNoFH_63", [this](Platform::SceneObject* cell, int idx) { LoopScroll(cell, idx); });
}

void SelectMatchPanelPresenter::OnClose()
{
    // OnLevelConfigReady tests this pointer, so an event handled after closing doesn't touch the
    // old list.
    m_List = nullptr;
    PresenterBase::OnClose();
}

void SelectMatchPanelPresenter::LevelVariantClick(const std::string& suffix)
{
    // The file loads in a later frame; the list follows once the table holds it.
    m_Loading = true;
    // Kept apart from m_Set until the load succeeds, so a failed load leaves the earlier mark in
    // place.
    m_Picked = suffix;
    LevelConfigModel::PreloadSelectLevelConfig(suffix);
}

void SelectMatchPanelPresenter::OnLevelConfigReady(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // A ready event with no pick pending is ignored, so it changes neither the mark nor the list.
    if (!m_Loading) return;
    m_Loading = false;
    if (!static_cast<const LevelConfigReadyEventArgs&>(e).Succeeded)
        Platform::Log::Error("SelectMatchPanel: the level file did not load; the list stays as it was");
    else
        m_Set = m_Picked;
    MarkSet();
    m_Shown = LevelConfigModel::ConfigsCount();
    if (m_List != nullptr) m_List->ShowList(m_Shown);
}

// With no set loaded, all three buttons stay white. Once m_Set is "B", B is white and A and C turn
// grey.
void SelectMatchPanelPresenter::MarkSet()
{
    if (uiView == nullptr) return;
    const std::pair<BlueBtnCrc_LPrefab*, const char*> sets[] = {
        {uiView->LevelA, "A"}, {uiView->LevelB, "B"}, {uiView->LevelC, "C"}};
    for (const auto& [button, name] : sets)
        if (button != nullptr && button->ClickBtn != nullptr)
            if (auto* image = button->ClickBtn->Object()->GetComponent<Platform::SpriteRenderer>())
                image->SetColor(m_Set.empty() || m_Set == name ? Platform::Color::White()
                                                               : Platform::Color{0.55f, 0.55f, 0.6f, 1.0f});
}

// Cells count from 1 and levels from 0: cell 1 shows "1" and calls LevelBtnClick(0).
void SelectMatchPanelPresenter::LoopScroll(Platform::SceneObject* cell, int idx)
{
    auto* button = cell != nullptr ? cell->GetComponent<YellowBtnNoFH_63Prefab>() : nullptr;
    if (button == nullptr) return;
    // The handler is replaced, so a reused cell starts only the level whose number it shows.
    Wire(button, std::to_string(idx), [this, idx] { LevelBtnClick(idx - 1); });
}

void SelectMatchPanelPresenter::LevelBtnClick(int idx)
{
    // The level is set before the scene change is fired, so a handler of that event finds it
    // already chosen. Without an event component the panel just closes.
    LevelConfigModel::SetTempConfig(idx, false);
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(this, ChangeSceneEventArgs::Create(ChangeSceneEventArgs::ChangeSceneId::Match));
    Close();
}

} // namespace Orvik
