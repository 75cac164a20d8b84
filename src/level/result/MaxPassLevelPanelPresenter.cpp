#include "level/result/MaxPassLevelPanelPresenter.h"

#include "frame/core/Framework.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/PanelWidgets.h"
#include "level/panels/hud/BuyPropModel.h"
#include "level/panels/hud/GameViewBoardEvents.h"
#include "level/result/PassLevelExit.h"
#include "level/result/RewardPills.h"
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

void MaxPassLevelPanelPresenter::BindView(ViewBase* view)
{
    uiView = dynamic_cast<GameMain::UGUI::MaxPassLevelPanel*>(view);
}

Platform::Button* MaxPassLevelPanelPresenter::ExitButton() const
{
    return uiView != nullptr ? uiView->ExitBtn : nullptr;
}

void MaxPassLevelPanelPresenter::Init(const std::any& data)
{
    WonPanelPresenter::Init(data);
    InitView();
}

void MaxPassLevelPanelPresenter::InitView()
{
    if (uiView == nullptr) return;
    const int bonusCoin = SEAM(S(), bonusCoin).Or(0);
    const LevelPanelServices& panels = GetLevelPanelServices();
    const int64_t coins = SEAM(panels, coins).Or(0);
    SetText(uiView->Num, std::to_string(bonusCoin));
    SetExitInteractable(false);
    // The win has raised the league level already: two below it is the pool index played.
    const int poolIndex = (SEAM(S(), leagueLevel).Or(0)) - 2;
    const std::optional<int> difficulty = SEAM(S(), leagueLevelDifficulty).Ready() && poolIndex >= 0
                                              ? S().leagueLevelDifficulty(poolIndex)
                                              : std::nullopt;
    const std::string cupKey = PassLevelRules::LeagueCupKey(difficulty);
    const std::string cups = cupKey.empty() || !SEAM(S(), basicValue).Ready() ? std::string() : S().basicValue(cupKey);
    SetText(uiView->CupNum, PassLevelRules::CupText(cups, SEAM(S(), leagueDouble).Or(false)));
    RewardPills::Fit(
        {RewardPills::PillOf(uiView->UIObj, "_Panel/_ExitBtn/CoinPngPill", uiView->CoinPng, uiView->Num),
         RewardPills::PillOf(uiView->UIObj, "_Panel/_ExitBtn/FishPngPill", uiView->FishPng, uiView->CupNum)});
    PlaceWinner(m_Girl, uiView->Star != nullptr ? uiView->Star->Object() : nullptr,
                {"MaxPassLevel", "2", "appear_cake", "idle_cake"}, PanelOrder(uiView->GetObject()));
    m_Show.Play(uiView->GetObject(), {}, {}, [] { LevelPanels::PlaySound(68); });
    // The cup the character holds glows; the character's holder carries the glow, as the
    // character is drawn as one picture without a cup of its own. At 40 % of its own size the
    // glow stays round the winner.
    if (UIHelp != nullptr && uiView->Star != nullptr)
        UIHelp->CreateUIEffect(
            uiView->Star->Object(), "FullLevel/Effect_FullLevel_Cup/Effect_FullLevel_Cup",
            [](Platform::SceneObject*) {}, 1, 40);
    // The counter runs from the wallet before the win up to the balance once the coins land.
    SetCounter(uiView->GoldNum, PassLevelRules::GoldStart(coins, bonusCoin));
    // The appear animation has no clip yet, so the exit is live at once.
    SetExitInteractable(true);
}

void MaxPassLevelPanelPresenter::ExitGameScene()
{
    if (Leaving()) return;
    SetExitInteractable(false);
    // Five coins; they land at once while no flight is drawn.
    for (int i = 0; i < 5 && !Leaving(); ++i)
    {
        LevelPanels::PlaySound(68);
        LevelPanels::PlaySound(160);
        Land();
    }
}

void MaxPassLevelPanelPresenter::OnLeave()
{
    if (SEAM(S(), leagueGaming).Or(false)) SEAM(S(), enableGuides)();
    if (uiView != nullptr) SetCounter(uiView->GoldNum, SEAM(GetLevelPanelServices(), coins).Or(0));
}

} // namespace Orvik::Level
