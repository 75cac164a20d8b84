/*
 * Drives the headless road's UI by finding the button of an open panel and pressing it as a
 * player's tap would. A pass takes the open Panel-layer names, asks RoadButtonFor which button
 * each one needs, and goes from presenter to view to the concrete button. A panel whose button is
 * missing or not interactable is mostly just passed over, so PressRoadButtons has to be called
 * repeatedly for the road to move on. Presses of Play and exit are remembered between calls in
 * g_Pressed.
 */
#include "app/LevelRoadPanels.h"

#include "app/LevelComposition.h"
#include "frame/core/Framework.h"
#include "frame/loading/SceneLoadingUtility.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UINameTables.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <iterator>
#include <map>
#include <vector>

namespace Orvik::App
{
namespace
{
// Tries each generated view type in turn, since CloseBtn is a field of the concrete views. A null
// view fails every cast and gives null, so callers need no check of their own.
Platform::Button* CloseButtonOf(ViewBase* view)
{
    using namespace GameMain::UGUI;
    if (auto* v = dynamic_cast<AddStepPanel*>(view)) return v->CloseBtn;
    if (auto* v = dynamic_cast<ContinuePanel*>(view)) return v->CloseBtn;
    if (auto* v = dynamic_cast<TryAgainPanel*>(view)) return v->CloseBtn;
    if (auto* v = dynamic_cast<NoMatchFailLevelPanel*>(view)) return v->CloseBtn;
    if (auto* v = dynamic_cast<QuitLevelPanel*>(view)) return v->CloseBtn;
    return nullptr;
}

Platform::Button* PlayButtonOf(ViewBase* view)
{
    using namespace GameMain::UGUI;
    if (auto* v = dynamic_cast<MiniGameStart*>(view)) return v->Play ? v->Play->ClickBtn : nullptr;
    if (auto* v = dynamic_cast<GameStartPanel*>(view)) return v->PlayOnBtn ? v->PlayOnBtn->ClickBtn : nullptr;
    return nullptr;
}

Platform::Button* ExitButtonOf(ViewBase* view)
{
    using namespace GameMain::UGUI;
    if (auto* v = dynamic_cast<PassLevelPanel*>(view)) return v->ExitBtn;
    if (auto* v = dynamic_cast<PassMiniGame*>(view)) return v->ExitBtn;
    if (auto* v = dynamic_cast<MaxPassLevelPanel*>(view)) return v->ExitBtn;
    return nullptr;
}

// The open panels whose Play or exit was pressed: one tap each while they stay open.
std::map<UIName, const PresenterBase*> g_Pressed;

// Keyed by name but compared by presenter, so another presenter under the same name may be pressed
// again. The stored pointer is only compared, not dereferenced.
bool PressOnce(UIName name, const PresenterBase* presenter)
{
    auto it = g_Pressed.find(name);
    if (it != g_Pressed.end() && it->second == presenter) return false;
    g_Pressed[name] = presenter;
    return true;
}
} // namespace

void PressRoadButtons()
{
    UGUIComponent* ui = Framework::HasUGUI();
    const std::vector<UIName>* open = ui ? ui->OpenPanelsOn(UIConfig::UILayer::Panel) : nullptr;
    if (!open) return;
    // Forgetting closed panels first lets a panel that was closed and reopened be pressed again,
    // even if its presenter is the same object.
    for (auto it = g_Pressed.begin(); it != g_Pressed.end();)
        it = ui->IsOpenView(it->first) ? std::next(it) : g_Pressed.erase(it);
    // Iterates over a copy, because a press can open or close panels and so change the list that
    // open points to.
    for (UIName name : std::vector<UIName>(*open))
    {
        const std::string uiName = UguiIHelp::GetUIEnumToString(name);
        const std::string button = RoadButtonFor(uiName);
        if (button == "CloseBtn")
        {
            PresenterBase* presenter = ui->GetUIPresenter(name);
            Platform::Button* close = presenter ? CloseButtonOf(presenter->GetView()) : nullptr;
            if (!close || !close->Interactable()) continue;
            Platform::Log::Info("level road: presses CloseBtn of {0}", uiName);
            close->Press();
        }
        else if (button == "Play")
        {
            PresenterBase* presenter = ui->GetUIPresenter(name);
            Platform::Button* play = PlayButtonOf(presenter ? presenter->GetView() : nullptr);
            // PressOnce must come last: it records the press, so asking it while the button is not
            // yet interactable would block the later, real press.
            if (!play || !play->Interactable() || !PressOnce(name, presenter)) continue;
            Platform::Log::Info("level road: presses Play of {0}", uiName);
            play->Press();
            return; // the panel closes itself
        }
        else if (button == "claim")
        {
            // The won panel's exit, without the doubling video; a won panel without one is
            // left for the town at once.
            PresenterBase* presenter = ui->GetUIPresenter(name);
            Platform::Button* exit = ExitButtonOf(presenter ? presenter->GetView() : nullptr);
            if (exit)
            {
                if (!exit->Interactable()) continue;
                if (!PressOnce(name, presenter)) continue; // the rewards fly home, then it leaves
                Platform::Log::Info("level road: claims {0}", uiName);
                exit->Press();
                continue;
            }
            Platform::Log::Info("level road: claims {0}", uiName);
            ui->ClearLastSceneWindow();
            SceneLoadingUtility::LoadingToTown();
            return;
        }
    }
}

void CloseRoadPanels()
{
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->ClearLastSceneWindow();
}

void CloseRoadPanel(const std::string& uiName)
{
    UGUIComponent* ui = Framework::HasUGUI();
    const UIName name = UguiIHelp::GetUIEnumByString(uiName);
    // An unknown name is expected to map to UIName::None, which is stopped here before any lookup.
    if (ui && name != UIName::None && ui->IsOpenView(name)) ui->CloseUI(name);
}
} // namespace Orvik::App
