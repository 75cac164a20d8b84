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

#include <vector>

namespace Orvik::App
{
namespace
{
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
} // namespace

void PressRoadButtons()
{
    UGUIComponent* ui = Framework::HasUGUI();
    const std::vector<UIName>* open = ui ? ui->OpenPanelsOn(UIConfig::UILayer::Panel) : nullptr;
    if (!open) return;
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
            auto* view = presenter ? dynamic_cast<GameMain::UGUI::MiniGameStart*>(presenter->GetView()) : nullptr;
            Platform::Button* play = view && view->Play ? view->Play->ClickBtn : nullptr;
            if (!play || !play->Interactable()) continue;
            Platform::Log::Info("level road: presses Play of {0}", uiName);
            play->Press();
            return; // the panel closes itself
        }
        else if (button == "claim")
        {
            // The won panel's claim without the doubling video: back to the town.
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
    if (ui && name != UIName::None && ui->IsOpenView(name)) ui->CloseUI(name);
}
} // namespace Orvik::App
