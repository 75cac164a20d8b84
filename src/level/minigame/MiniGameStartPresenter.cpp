/*
 * Shows the mini-game start panel and turns its buttons into calls on MiniGameStartRules. Init
 * builds the rules from the row it is given and a set of hooks, then wires the buttons and fills
 * the texts, which read the row back from the rules. Closing runs in both directions: the close
 * button goes through the rules so that it is tracked, and the rules close the panel through a
 * hook. m_Closing is shared by both paths.
 */
#include "level/minigame/MiniGameStartPresenter.h"

#include "level/LevelHelperBridge.h"
#include "level/minigame/MiniGameLevelHelper.h"
#include "level/minigame/MiniGameScreenSeams.h"
#include "level/minigame/MiniGameViewRules.h"
#include "level/panels/LevelPanelServices.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <fmt/format.h>

namespace Orvik::Level
{
namespace
{
ILevelAnalytics* Analytics()
{
    // The helper is looked up on each call, so an event sent later goes to the helper that is
    // current then, or to null analytics when there is none.
    LevelHelperBase* helper = LevelHelperBridge::Instance().Current();
    return helper ? helper->Services().analytics : nullptr;
}

// Maps the rules' action names to the tracking calls; an unknown name sends nothing. It uses no
// presenter state, so a begin request answered after the panel has closed can still report through
// it.
void Track(const char* action)
{
    const std::string a = action;
    if (a == "enterMain") MiniGameLevelHelperBase::EnterMainTrack(Analytics());
    if (a == "closeMain") MiniGameLevelHelperBase::CloseMainTrack(Analytics());
    if (a == "clickMainPlay") MiniGameLevelHelperBase::ClickMainPlayTrack(Analytics());
    if (a == "clickMainSkip") MiniGameLevelHelperBase::ClickMainSkipTrack(Analytics());
}
} // namespace

void MiniGameStartPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // A view of another type gives null, and InitClick and InitUI then do nothing.
    uiView = dynamic_cast<GameMain::UGUI::MiniGameStart*>(view);
}

void MiniGameStartPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    m_Closing = false;
    std::optional<MiniGameRow> row;
    // The pointer form of any_cast gives null instead of throwing when the data is empty or of
    // another type. Play still works without a row.
    if (const auto* given = std::any_cast<MiniGameRow>(&data)) row = *given;
    if (!row) Platform::Log::Error("MiniGameStart: opened without a mini-game; Skip does nothing");
    const MiniGameScreenSeams& seams = MiniGameScreenSeams::Current();
    MiniGameStartRules::Hooks hooks;
    hooks.needWaitingDownload = seams.NeedWaitingDownload;
    hooks.openResourceUpdatePanel = seams.OpenResourceUpdatePanel;
    hooks.clearAdvertState = [] { LevelHelperBridge::Instance().SetLevelADState(false); };
    hooks.playSound = [](int id) { LevelPanels::PlaySound(id); };
    hooks.isEnterGame = seams.IsEnterGame;
    hooks.sendEnterGame = seams.SendEnterGame;
    hooks.refreshMatchGame = seams.RefreshMatchGame;
    hooks.track = &Track;
    hooks.close = [this]
    {
        // Play and Skip close through the rules without passing through this class's Close, so the
        // flag is set here too; a later Close then sends no second "closeMain". The qualified base
        // call avoids re-entering the override.
        m_Closing = true;
        PresenterBase::Close();
    };
    // The rules send "enterMain" while being constructed, so the track hook has to be set before
    // this line.
    m_Rules = std::make_unique<MiniGameStartRules>(std::move(row), std::move(hooks)); // "enterMain"
    InitClick();
    InitUI();
}

void MiniGameStartPresenter::InitClick()
{
    if (!uiView) return;
    if (uiView->CloseBtn)
    {
        uiView->CloseBtn->RemoveAllListeners();
        uiView->CloseBtn->AddListener([this] { Close(); });
    }
    if (uiView->Play && uiView->Play->ClickBtn)
    {
        uiView->Play->ClickBtn->RemoveAllListeners();
        uiView->Play->ClickBtn->AddListener(
            [this]
            {
                if (m_Rules) m_Rules->PlayGame();
            });
    }
    if (uiView->Skip && uiView->Skip->ClickBtn)
    {
        uiView->Skip->ClickBtn->RemoveAllListeners();
        uiView->Skip->ClickBtn->AddListener(
            [this]
            {
                if (m_Rules) m_Rules->SkipGame();
            });
    }
}

void MiniGameStartPresenter::InitUI()
{
    if (!uiView) return;
    if (uiView->Title) uiView->Title->SetText(LevelPanels::Localized("MiniGame.Name"));
    if (uiView->RewardInfo) uiView->RewardInfo->SetText(LevelPanels::Localized("MiniGame.Reward.Title"));
    if (uiView->Play && uiView->Play->TextInfo)
        uiView->Play->TextInfo->SetText(LevelPanels::Localized("Level.Button.Play"));
    if (uiView->Skip && uiView->Skip->TextInfo)
        uiView->Skip->TextInfo->SetText(LevelPanels::Localized("Level.Button.Skip"));
    std::vector<int> nums;
    if (m_Rules && m_Rules->Row())
        for (const SingleArrayItemInfoRef& reward : m_Rules->Row()->Reward)
            nums.push_back(reward.num);
    // With no row or no rewards the list is empty and the text reads "+0".
    if (uiView->RewardNum) uiView->RewardNum->SetText(StartPanelRewardText(nums));
}

void MiniGameStartPresenter::Close()
{
    // "closeMain" once, then the panel's own close (the rules call back into it).
    if (m_Closing) return;
    m_Closing = true;
    if (m_Rules)
        m_Rules->Close();
    else
        PresenterBase::Close();
}

void MiniGameStartPresenter::OnClose()
{
    PresenterBase::OnClose();
}

} // namespace Orvik::Level
