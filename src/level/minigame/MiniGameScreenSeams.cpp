/*
 * Ties the mini-game's screens to the level flow through one shared callback table, the task
 * panel's entry cell and the registration of two panels. A tap on the cell reaches
 * PlayMiniGameFromTask, which has the bridge open the start panel; the presenters look up their
 * callbacks through Current.
 */
#include "level/minigame/MiniGameScreenSeams.h"

#include "level/LevelHelperBridge.h"
#include "level/minigame/MiniGameLevelHelper.h"
#include "level/minigame/MiniGameStartPresenter.h"
#include "level/minigame/MiniGameViewPresenter.h"
#include "level/panels/LevelPanelServices.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/generated/UIBinders.h"

namespace Orvik::Level
{

MiniGameScreenSeams& MiniGameScreenSeams::Current()
{
    static MiniGameScreenSeams seams;
    return seams;
}

void PlayMiniGameFromTask(const std::function<void()>& closeTaskPanel)
{
    LevelHelperBridge& bridge = LevelHelperBridge::Instance();
    LevelHelperBase* helper = bridge.Current();
    // With no current helper the tap is still reported, with null analytics, and the start panel
    // is still requested.
    MiniGameLevelHelperBase::ClickEntrancePlayTrack(helper ? helper->Services().analytics : nullptr);
    bridge.OpenStartLevelPanel(LevelHelperType::Cooking);
    if (closeTaskPanel) closeTaskPanel();
}

void FillMiniGameTaskItem(GameMain::UGUI::MiniGameTaskItemPrefab& cell, const MiniGameRow& row, ViewHelp& help,
                          std::function<void()> closeTaskPanel)
{
    if (cell.CookDesInfo) cell.CookDesInfo->SetText(LevelPanels::Localized(row.Name));
    if (cell.CookGo) cell.CookGo->SetText(LevelPanels::Localized("Level.Button.Play"));
    // An empty icon name would give the path "Assets/GameMain/Sprites/Cooking/.png", so the load
    // is skipped and the image is left as it is.
    if (cell.CookheadIcon && !row.Icon.empty())
        help.LoadSprite("Assets/GameMain/Sprites/Cooking/" + row.Icon + ".png", cell.CookheadIcon, {}, false);
    if (cell.CookPaly)
    {
        // Filling the same cell twice must not leave two listeners, or one tap would open the
        // start panel twice.
        cell.CookPaly->RemoveAllListeners();
        cell.CookPaly->AddListener([close = std::move(closeTaskPanel)] { PlayMiniGameFromTask(close); });
    }
}

void RegisterMiniGamePanels()
{
    PresenterRegistry::Register(UIName::MiniGameView, [] { return std::make_unique<MiniGameViewPresenter>(); });
    PresenterRegistry::Register(UIName::MiniGameStart, [] { return std::make_unique<MiniGameStartPresenter>(); });
}

} // namespace Orvik::Level
