/*
 * Fills the won panel with its coin and task figures, offers a video for more coins and starts the
 * exit on a tap. Init settles the video offer first and then fills the view. PlayVideo hands a
 * watched video to a CoinDoubling object, which locks the exit until the claim answers.
 * isCanClickVideo gates that path and is cleared by the exit tap as well as by a watched video.
 */
#include "level/result/PassLevelPanelPresenter.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/PanelWidgets.h"
#include "level/panels/hud/BuyPropModel.h"
#include "level/panels/hud/GameViewBoardEvents.h"
#include "level/result/PassLevelExit.h"
#include "level/result/RewardPills.h"
#include "match/view/ViewAssets.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIDepth.h"
#include "ui/generated/UIViews.h"

namespace Orvik::Level
{
namespace
{
using PanelWidgets::SetText;
using PanelWidgets::Show;
// Uses the same CoinCounter text as the running counter, so a label looks alike before, during and
// after the count.
void SetCounter(Platform::TextLabel* label, int64_t value)
{
    SetText(label, CoinCounter(value).text);
}
const LevelScreenServices& S()
{
    return GetLevelScreenServices();
}
} // namespace

PassLevelPanelPresenter::PassLevelPanelPresenter() = default;
PassLevelPanelPresenter::~PassLevelPanelPresenter() = default;

void PassLevelPanelPresenter::BindView(ViewBase* view)
{
    uiView = dynamic_cast<GameMain::UGUI::PassLevelPanel*>(view);
}

// Null while no view of the right type is bound.
Platform::Button* PassLevelPanelPresenter::ExitButton() const
{
    return uiView != nullptr ? uiView->ExitBtn : nullptr;
}

void PassLevelPanelPresenter::InitClickEvent()
{
    WonPanelPresenter::InitClickEvent();
    if (uiView == nullptr || uiView->VideoBtn == nullptr) return;
    // Cleared first, so that wiring the button again does not make one tap start two videos.
    uiView->VideoBtn->RemoveAllListeners();
    uiView->VideoBtn->AddListener([this] { PlayVideo(); });
}

void PassLevelPanelPresenter::Init(const std::any& data)
{
    WonPanelPresenter::Init(data);
    // The Continue button is the panel's one prompt: with the video on offer or not, a tap leaves.
    const bool offered = checkAdvertisementOpen();
    // The flag follows the offer rules alone; the button also needs hasRewardVideoAd to answer
    // true.
    isCanClickVideo = offered;
    if (uiView != nullptr) Show(uiView->VideoBtn, offered && SEAM(S(), hasRewardVideoAd).Or(false));
    InitView();
}

// Three conditions are tested in turn: the constant is present, the last digit of the passed level
// occurs in it, and wonVideoOpen agrees. With a TopLevel of 26 the passed level is 25, so a
// constant of "05" goes on to the third test and "13" ends here.
bool PassLevelPanelPresenter::checkAdvertisementOpen()
{
    const std::string mantissa = SEAM(S(), constValue).Or(std::string(), "level_win_video_level_mantissa");
    if (mantissa.empty())
    {
        Platform::Log::Error("checkAdvertisementOpen:mantissa.ConstantData.value null");
        return false;
    }
    const int top = LevelPanels::Seams().TopLevel();
    if (!PassLevelRules::MantissaAllows(mantissa, top - 1))
    {
        Platform::Log::Info("checkAdvertisementOpen: UserInfoModel.Instance.TopLevel: {0}, mantissa: {1}, "
                            "level_win_video_level_mantissa no",
                            top, mantissa);
        return false;
    }
    return SEAM(S(), wonVideoOpen).Or(false);
}

void PassLevelPanelPresenter::InitView()
{
    if (uiView == nullptr) return;
    const int bonusCoin = SEAM(S(), bonusCoin).Or(0);
    const int bonusTask = SEAM(S(), bonusTaskCoin).Or(0);
    const int64_t taskCoin = SEAM(S(), taskCoin).Or(0);
    const LevelPanelServices& panels = GetLevelPanelServices();
    const int64_t coins = SEAM(panels, coins).Or(0);
    SetCounter(uiView->TaskNum, PassLevelRules::GoldStart(taskCoin, bonusTask));
    SetText(uiView->task, std::to_string(bonusTask));
    SetText(uiView->Num, std::to_string(bonusCoin));
    // The pills are fitted round the figures, so both texts have to be set before this call.
    FitPills();
    const PassLevelRules::Dress dress = PassLevelRules::DressFor(SEAM(S(), levelDifficulty).Or(std::nullopt));
    // The counter runs from the wallet before the win up to the balance once the coins land.
    SetCounter(uiView->GoldNum, PassLevelRules::GoldStart(coins, bonusCoin));
    PlaceWinner(m_Girl, uiView->Star != nullptr ? uiView->Star->Object() : nullptr,
                {"OrvPassLevel", dress.Skin, "appear", "idle"}, PanelOrder(uiView->GetObject()));
    // Each entry gives a label, its start and its end. The starts equal the texts set above, so
    // the labels do not jump when the count begins: 120 coins with a bonus of 20 run from 100 to
    // 120.
    m_Show.Play(
        uiView->GetObject(),
        {{uiView->GoldNum, PassLevelRules::GoldStart(coins, bonusCoin), coins},
         {uiView->TaskNum, PassLevelRules::GoldStart(taskCoin, bonusTask), taskCoin}},
        [](int64_t v) { return CoinCounter(v).text; }, [] { LevelPanels::PlaySound(68); });
    // The appear animation has no clip yet, so the exit is live at once.
    SetExitInteractable(true);
}

void PassLevelPanelPresenter::FitPills() const
{
    if (uiView == nullptr) return;
    RewardPills::Fit(
        {RewardPills::PillOf(uiView->UIObj, "_Panel/_ExitBtn/CoinPngPill", uiView->CoinPng, uiView->Num),
         RewardPills::PillOf(uiView->UIObj, "_Panel/_ExitBtn/FishPngPill", uiView->FishPng, uiView->task)});
}

void PassLevelPanelPresenter::ExitGameScene()
{
    if (Leaving()) return;
    // Switched off together with the exit button, so a later tap on the video does nothing while
    // the panel is leaving.
    isCanClickVideo = false;
    SetExitInteractable(false);
    // Five stars and five coins leave together; they land at once while no flight is drawn.
    for (int i = 0; i < 5 && !Leaving(); ++i)
    {
        LevelPanels::PlaySound(68);
        Land(); // a star
        LevelPanels::PlaySound(160);
        Land(); // a coin
    }
}

void PassLevelPanelPresenter::OnLeave()
{
    if (uiView == nullptr) return;
    // Both labels get the current balances here, whatever figure the count had reached.
    SetCounter(uiView->TaskNum, SEAM(S(), taskCoin).Or(0));
    SetCounter(uiView->GoldNum, SEAM(GetLevelPanelServices(), coins).Or(0));
}

void PassLevelPanelPresenter::PlayVideo()
{
    if (!isCanClickVideo) return;
    // The advert and the claim can answer after the panel has gone, so the callbacks test this
    // token before they touch the presenter.
    std::weak_ptr<int> alive = m_Alive;
    auto failed = []
    {
        const LevelPanelServices& panels = GetLevelPanelServices();
        SEAM(panels, showTip)("Ad.NoAds");
    };
    auto rewarded = [this, alive]
    {
        if (alive.expired() || uiView == nullptr) return;
        // Cleared only after a watched video, so one that was broken off leaves the offer open for
        // another try.
        isCanClickVideo = false;
        SEAM(S(), countVideoToday)("pass_level_open_ad_times");
        Show(uiView->VideoBtn, false);
        PassLevelRules::DoublingServices services;
        services.Claim = [](int base, std::function<void(int)> success, std::function<void()> claimFailed)
        {
            // An unset seam is answered as a failure at once; without that answer CoinDoubling
            // would leave the exit button locked.
            if (SEAM(GetLevelScreenServices(), claimDoubling).Ready())
                GetLevelScreenServices().claimDoubling(base, std::move(success), std::move(claimFailed));
            else if (claimFailed)
                claimFailed();
        };
        services.Credit = [](int coins) { SEAM(GetLevelScreenServices(), creditCoins)(coins); };
        // This lambda and the next capture the presenter without a token of their own. They are
        // held by m_Doubling, which belongs to the panel and ignores answers once it is destroyed.
        services.ShowNum = [this](int shown)
        {
            if (uiView == nullptr) return;
            SetText(uiView->Num, std::to_string(shown));
            // The doubled figure can have more digits, as when 60 becomes 120, so the pill is
            // fitted again.
            FitPills();
        };
        services.SetExitInteractable = [this](bool on)
        {
            if (uiView == nullptr) return;
            // A claim that failed gives the player the exit back.
            if (uiView->ExitBtn != nullptr) uiView->ExitBtn->SetInteractable(on);
        };
        m_Doubling = std::make_unique<PassLevelRules::CoinDoubling>(std::move(services));
        // The bonus is both the base of the claim and the first part of the new figure: a bonus of
        // 20 with a grant of 20 shows 40.
        m_Doubling->Start(SEAM(S(), bonusCoin).Or(0));
    };
    // Without an advert bridge there is no video: the tip says so.
    const auto& show = S().showWonRewardVideo ? S().showWonRewardVideo : S().showRewardVideo;
    // showWonRewardVideo is preferred, with showRewardVideo as the fallback. The tip appears when
    // neither is set and also when the video was not watched to the end.
    if (show)
        show(
            [rewarded, failed, alive](bool watched)
            {
                if (alive.expired()) return;
                if (watched)
                    rewarded();
                else
                    failed();
            });
    else
        failed();
}

void PassLevelPanelPresenter::OnClose()
{
    // Destroying the object expires its token, so a claim answered after this point no longer
    // reaches the presenter.
    m_Doubling.reset();
    WonPanelPresenter::OnClose();
}

} // namespace Orvik::Level
