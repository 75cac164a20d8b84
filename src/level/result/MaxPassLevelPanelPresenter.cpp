#include "level/result/MaxPassLevelPanelPresenter.h"

#include "frame/core/Framework.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/PanelWidgets.h"
#include "level/panels/hud/BuyPropModel.h"
#include "level/panels/hud/GameViewBoardEvents.h"
#include "level/result/PassLevelExit.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Level
{
namespace
{
using PanelWidgets::SetText;
void SetCounter(Platform::TextLabel* label, int64_t value)
{
    SetText(label, CoinCounter(value).text);
}
const LevelScreenServices& S()
{
    return GetLevelScreenServices();
}
} // namespace

MaxPassLevelPanelPresenter::MaxPassLevelPanelPresenter() = default;
MaxPassLevelPanelPresenter::~MaxPassLevelPanelPresenter() = default;

void MaxPassLevelPanelPresenter::SetView(ViewBase* view)
{
    uiView = dynamic_cast<GameMain::UGUI::MaxPassLevelPanel*>(view);
    PresenterBase::SetView(view);
    TrackGame();
    InitClickEvent();
    InitEvent();
}

void MaxPassLevelPanelPresenter::TrackGame()
{
    PassLevelExit::TrackPassed();
}

void MaxPassLevelPanelPresenter::InitClickEvent()
{
    if (uiView == nullptr || uiView->ExitBtn == nullptr) return;
    uiView->ExitBtn->RemoveAllListeners();
    uiView->ExitBtn->AddListener([this] { ExitGameScene(); });
}

void MaxPassLevelPanelPresenter::InitEvent()
{
    UIHelp->SubscribeEvent(GameViewBoardEvents::RefreshMatchGameId(), this, &MaxPassLevelPanelPresenter::Close);
}

void MaxPassLevelPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    count = 2;
    coinQuite = false;
    quiteScene = false;
    InitView();
}

void MaxPassLevelPanelPresenter::InitView()
{
    if (uiView == nullptr) return;
    const int bonusCoin = SEAM(S(), bonusCoin).Or(0);
    const LevelPanelServices& panels = GetLevelPanelServices();
    const int64_t coins = SEAM(panels, coins).Or(0);
    SetText(uiView->TapTxt, LevelPanels::Localized("Level.Finish_2"));
    SetText(uiView->Num, std::to_string(bonusCoin));
    if (uiView->ExitBtn != nullptr) uiView->ExitBtn->SetInteractable(false);
    // The win has raised the league level already: two below it is the pool index played.
    const int poolIndex = (SEAM(S(), leagueLevel).Or(0)) - 2;
    const std::optional<int> difficulty = SEAM(S(), leagueLevelDifficulty).Ready() && poolIndex >= 0
                                              ? S().leagueLevelDifficulty(poolIndex)
                                              : std::nullopt;
    const std::string cupKey = PassLevelRules::LeagueCupKey(difficulty);
    const std::string cups = cupKey.empty() || !SEAM(S(), basicValue).Ready() ? std::string() : S().basicValue(cupKey);
    SetText(uiView->CupNum, PassLevelRules::CupText(cups, SEAM(S(), leagueDouble).Or(false)));
    PlaceWinner(m_Girl, uiView->Star != nullptr ? uiView->Star->Object() : nullptr,
                {"MaxPassLevel", "2", "appear_cake", "idle_cake"}, PanelOrder(uiView->GetObject()));
    m_Show.Play(uiView->GetObject(), {}, {}, [] { LevelPanels::PlaySound(68); });
    // The cup the character holds glows; the character's holder carries the glow, as the
    // character is drawn as one picture without a cup of its own.
    if (UIHelp != nullptr && uiView->Star != nullptr)
        UIHelp->CreateUIEffect(
            uiView->Star->Object(), "FullLevel/Effect_FullLevel_Cup/Effect_FullLevel_Cup",
            [](Platform::SceneObject*) {}, 1, 100);
    // The counter runs from the wallet before the win up to the balance once the coins land.
    SetCounter(uiView->GoldNum, PassLevelRules::GoldStart(coins, bonusCoin));
    // The appear animation has no clip yet, so the exit is live at once.
    if (uiView->ExitBtn != nullptr) uiView->ExitBtn->SetInteractable(true);
}

void MaxPassLevelPanelPresenter::ExitGameScene()
{
    if (quiteScene) return;
    if (uiView != nullptr && uiView->ExitBtn != nullptr) uiView->ExitBtn->SetInteractable(false);
    // Five coins; they land at once while no flight is drawn.
    for (int i = 0; i < 5 && !quiteScene; ++i)
    {
        LevelPanels::PlaySound(68);
        LevelPanels::PlaySound(160);
        Land();
    }
}

void MaxPassLevelPanelPresenter::Land()
{
    --count;
    if (count >= 1) return;
    if (!coinQuite)
    {
        coinQuite = true;
        // logged as given; in English: the coin animation is done
        Platform::Log::Info("执行PlayCoin完毕    ------->>>dev");
        CheckQuitGameScene();
    }
}

void MaxPassLevelPanelPresenter::CheckQuitGameScene()
{
    if (quiteScene) return;
    quiteScene = true;
    m_Show.Finish();
    if (SEAM(S(), leagueGaming).Or(false)) SEAM(S(), enableGuides)();
    // logged as given; in English: leaving the level's scene
    Platform::Log::Info("执行退出Game场景    ------->>>dev");
    const LevelPanelServices& panels = GetLevelPanelServices();
    if (uiView != nullptr) SetCounter(uiView->GoldNum, SEAM(panels, coins).Or(0));
    SEAM(S(), clearTemp)();
    PassLevelExit::LeaveLater(m_Alive);
}

void MaxPassLevelPanelPresenter::Close(Platform::EventSender, const Platform::EventArgsBase&)
{
    PassLevelExit::CloseGameView();
}

void MaxPassLevelPanelPresenter::OnClose()
{
    m_Show.Stop();
    m_Alive = std::make_shared<int>(0);
    DropWinner(m_Girl);
    PresenterBase::OnClose();
}

} // namespace Orvik::Level
