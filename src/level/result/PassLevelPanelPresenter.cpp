#include "level/result/PassLevelPanelPresenter.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/PanelWidgets.h"
#include "level/panels/hud/BuyPropModel.h"
#include "level/panels/hud/GameViewBoardEvents.h"
#include "level/result/PassLevelExit.h"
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
using PanelWidgets::Shown;
void SetCounter(Platform::TextLabel* label, int64_t value)
{
    SetText(label, CoinCounter(value).text);
}
const LevelScreenServices& S()
{
    return GetLevelScreenServices();
}
} // namespace

Platform::SceneObject* WinnerIn(Platform::SceneObjectId slot)
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr && slot ? engine->Resolve(slot) : nullptr;
}

void DropWinner(Platform::SceneObjectId& slot)
{
    if (Platform::SceneObject* old = WinnerIn(slot)) old->GetEngine().Destroy(old);
    slot = {};
}

Platform::SceneObject* PlaceWinner(Platform::SceneObjectId& slot, Platform::SceneObject* holder, const WinnerLook& look,
                                   int panelOrder)
{
    DropWinner(slot);
    Platform::SceneObject* copy = LevelPanels::CopyTemplateUnder(
        AssetUtility::GetPrefabAsset("Level/" + look.name), holder, 1.0f,
        "PassLevel: the character template {0} is missing; the panel works on without it");
    if (copy == nullptr) return nullptr;
    // Just above the panel. Its own order rides on the renderer, not a canvas of its own: the
    // renderer places an element by the nearest canvas, so a canvas here would move it.
    UIDepth::GiveOwnOrder(copy, panelOrder + 1, false);
    copy->SetLayerRecursively(Platform::Layers::NameToLayer("Window"));
    if (auto* skeleton = copy->GetComponent<Platform::SkeletonAnimation>())
    {
        skeleton->SetInitialSkinName(look.skin);
        skeleton->Initialize();
        skeleton->SetTimeScale(1);
        skeleton->SetAnimation(0, look.appear, false);
        const std::string idle = look.idle;
        skeleton->AddCompleteHandler(
            [skeleton, idle](Platform::TrackEntry& done)
            {
                if (done.AnimationName() != idle) skeleton->SetAnimation(0, idle, true);
            });
    }
    slot = copy->Id();
    return copy;
}

int PanelOrder(const Platform::SceneObject* panel)
{
    const auto* canvas = panel != nullptr ? panel->GetComponent<Platform::Canvas>() : nullptr;
    return canvas != nullptr ? canvas->SortingOrder() : 0;
}

PassLevelPanelPresenter::PassLevelPanelPresenter() = default;
PassLevelPanelPresenter::~PassLevelPanelPresenter() = default;

void PassLevelPanelPresenter::SetView(ViewBase* view)
{
    uiView = dynamic_cast<GameMain::UGUI::PassLevelPanel*>(view);
    PresenterBase::SetView(view);
    TrackGame();
    InitClickEvent();
    InitEvent();
}

void PassLevelPanelPresenter::TrackGame()
{
    PassLevelExit::TrackPassed();
}

void PassLevelPanelPresenter::InitClickEvent()
{
    if (uiView == nullptr) return;
    if (uiView->ExitBtn != nullptr)
    {
        uiView->ExitBtn->RemoveAllListeners();
        uiView->ExitBtn->AddListener([this] { ExitGameScene(); });
    }
    if (uiView->VideoBtn != nullptr)
    {
        uiView->VideoBtn->RemoveAllListeners();
        uiView->VideoBtn->AddListener([this] { PlayVideo(); });
    }
}

void PassLevelPanelPresenter::InitEvent()
{
    UIHelp->SubscribeEvent(GameViewBoardEvents::RefreshMatchGameId(), this, &PassLevelPanelPresenter::Close);
}

void PassLevelPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    m_Exit = PassLevelRules::ExitGuard();
    m_Leaving = false;
    if (checkAdvertisementOpen())
    {
        isCanClickVideo = true;
        const bool hasVideo = SEAM(S(), hasRewardVideoAd).Or(false);
        if (uiView != nullptr)
        {
            Show(uiView->TapTxt, !hasVideo);
            Show(uiView->VideoBtn, hasVideo);
        }
    }
    else if (uiView != nullptr)
        Show(uiView->VideoBtn, false);
    InitView();
}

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
        Platform::Log::Info("checkAdvertisementOpen: UserInfoModel.Instance.TopLevel: {0}, mantissa ：{1} , "
                            "level_win_video_level_mantissa no ",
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
    SetText(uiView->TapTxt, LevelPanels::Localized("Level.Finish_2"));
    SetCounter(uiView->TaskNum, PassLevelRules::GoldStart(taskCoin, bonusTask));
    SetText(uiView->task, std::to_string(bonusTask));
    SetText(uiView->Num, std::to_string(bonusCoin));
    const PassLevelRules::Dress dress = PassLevelRules::DressFor(SEAM(S(), levelDifficulty).Or(std::nullopt));
    // The counter runs from the wallet before the win up to the balance once the coins land.
    SetCounter(uiView->GoldNum, PassLevelRules::GoldStart(coins, bonusCoin));
    PlaceWinner(m_Girl, uiView->Star != nullptr ? uiView->Star->Object() : nullptr,
                {"OrvPassLevel", dress.Skin, "appear", "idle"}, PanelOrder(uiView->GetObject()));
    m_Show.Play(
        uiView->GetObject(),
        {{uiView->GoldNum, PassLevelRules::GoldStart(coins, bonusCoin), coins},
         {uiView->TaskNum, PassLevelRules::GoldStart(taskCoin, bonusTask), taskCoin}},
        [](int64_t v) { return CoinCounter(v).text; }, [] { LevelPanels::PlaySound(68); });
    // The appear animation has no clip yet, so the exit is live at once.
    if (uiView->ExitBtn != nullptr) uiView->ExitBtn->SetInteractable(true);
}

void PassLevelPanelPresenter::ExitGameScene()
{
    if (uiView != nullptr && !Shown(uiView->TapTxt))
    {
        // With the video on offer the first tap only shows the tap text; the next one leaves.
        Platform::Log::Info("PassLevel: the video is offered; this tap shows \"{0}\", the next one leaves",
                            LevelPanels::Localized("Level.Finish_2"));
        Show(uiView->TapTxt, true);
        return;
    }
    if (m_Leaving) return;
    isCanClickVideo = false;
    if (uiView != nullptr && uiView->ExitBtn != nullptr) uiView->ExitBtn->SetInteractable(false);
    // Five stars and five coins leave together; they land at once while no flight is drawn.
    for (int i = 0; i < 5 && !m_Leaving; ++i)
    {
        LevelPanels::PlaySound(68);
        Land(); // a star
        LevelPanels::PlaySound(160);
        Land(); // a coin
    }
}

void PassLevelPanelPresenter::Land()
{
    if (!m_Exit.Land()) return;
    // logged as given; in English: the coin motion is done
    Platform::Log::Info("执行PlayCoin完毕    ------->>>dev");
    CheckQuitGameScene();
}

void PassLevelPanelPresenter::CheckQuitGameScene()
{
    if (m_Leaving) return;
    m_Leaving = true;
    // logged as given; in English: leaving the level scene
    Platform::Log::Info("执行退出Game场景    ------->>>dev");
    m_Show.Finish();
    const LevelPanelServices& panels = GetLevelPanelServices();
    if (uiView != nullptr)
    {
        SetCounter(uiView->TaskNum, SEAM(S(), taskCoin).Or(0));
        SetCounter(uiView->GoldNum, SEAM(panels, coins).Or(0));
    }
    SEAM(S(), clearTemp)();
    PassLevelExit::LeaveLater(m_Alive);
}

void PassLevelPanelPresenter::PlayVideo()
{
    if (!isCanClickVideo) return;
    std::weak_ptr<int> alive = m_Alive;
    auto failed = []
    {
        const LevelPanelServices& panels = GetLevelPanelServices();
        SEAM(panels, showTip)("Ad.NoAds");
    };
    auto rewarded = [this, alive]
    {
        if (alive.expired() || uiView == nullptr) return;
        isCanClickVideo = false;
        SEAM(S(), countVideoToday)("pass_level_open_ad_times");
        Show(uiView->VideoBtn, false);
        PassLevelRules::DoublingServices services;
        services.Claim = [](int base, std::function<void(int)> success, std::function<void()> claimFailed)
        {
            if (SEAM(GetLevelScreenServices(), claimDoubling).Ready())
                GetLevelScreenServices().claimDoubling(base, std::move(success), std::move(claimFailed));
            else if (claimFailed)
                claimFailed();
        };
        services.Credit = [](int coins) { SEAM(GetLevelScreenServices(), creditCoins)(coins); };
        services.ShowNum = [this](int shown)
        {
            if (uiView != nullptr) SetText(uiView->Num, std::to_string(shown));
        };
        services.SetExitInteractable = [this](bool on)
        {
            if (uiView == nullptr) return;
            if (uiView->ExitBtn != nullptr) uiView->ExitBtn->SetInteractable(on);
            // A claim that failed leaves the player a way out: the tap text and a live exit.
            if (on) Show(uiView->TapTxt, true);
        };
        m_Doubling = std::make_unique<PassLevelRules::CoinDoubling>(std::move(services));
        m_Doubling->Start(SEAM(S(), bonusCoin).Or(0));
    };
    // Without an advert bridge there is no video: the tip says so.
    const auto& show = S().showWonRewardVideo ? S().showWonRewardVideo : S().showRewardVideo;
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

void PassLevelPanelPresenter::Close(Platform::EventSender, const Platform::EventArgsBase&)
{
    PassLevelExit::CloseGameView();
}

void PassLevelPanelPresenter::OnClose()
{
    m_Doubling.reset();
    m_Show.Stop();
    m_Alive = std::make_shared<int>(0);
    DropWinner(m_Girl);
    PresenterBase::OnClose();
}

} // namespace Orvik::Level
