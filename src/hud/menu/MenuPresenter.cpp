/*
 * Runs the start menu from the first preload step to a pressed login. Init wires the buttons,
 * starts the tips and calls ProgressStep, which repeats on a frame timer until the reported
 * progress reaches 1. Half a second later EndStep clears the loading display and moves the cloud
 * and the background, and the end of the background move calls Ready, which lets Play appear. The
 * rest of the game takes part through one shared hook table, read anew at each use. Timers, tween
 * callbacks and button handlers hold a lifetime token and do nothing once it has expired.
 */
#include "hud/menu/MenuPresenter.h"

#include "config/datatable/rows/DRLoadingtips.h"
#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/loading/SceneLoadingUtility.h"
#include "frame/sound/SoundExtension.h"
#include "frame/timer/TimerMgr.h"
#include "frame/util/AllScreenUtil.h"
#include "hud/HudViewHelpers.h"
#include "hud/town/TownHudRules.h"
#include "level/LevelHelperBridge.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Folders.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/RunChance.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "platform/engine/WorldDumpMark.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIViews.h"
#include "ui/util/TransformationUtil.h"

#include <algorithm>
#include <random>

namespace Orvik::Hud
{
namespace
{
// One table for the whole process, not one per presenter; it outlives any single menu panel.
MenuHooks g_MenuHooks;

// Read on each call rather than cached, so a hook set after Init counts from the next
// ShowDebugButtons on.
bool DeveloperMode()
{
    return SEAM(g_MenuHooks, developerMode).Or(false);
}

bool ThirdPartyLogin()
{
    return SEAM(g_MenuHooks, thirdPartyLogin).Or(false);
}
} // namespace

// Replaces the whole table and does not merge: a hook left out of the new table is unset
// afterwards, even if the old one had it.
void MenuHooks::Set(MenuHooks hooks)
{
    g_MenuHooks = std::move(hooks);
}

const MenuHooks& MenuHooks::Current()
{
    return g_MenuHooks;
}

// A view of another type gives a null uiView. The methods below test for that, so the preload
// still runs to its end without a layout.
void MenuPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::Menu*>(view);
}

void MenuPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // These four must be reset before ProgressStep runs. It returns at once while m_Ending is set,
    // and it only ever raises m_Slider, so an old value of 1 would end a new preload immediately.
    _isAssetEnd = false;
    _isInLogin = false;
    m_Ending = false;
    m_Slider = 0.0f;
    if (uiView != nullptr)
    {
        auto alive = m_Lifetime.Token();
        // Old listeners are removed first, so running Init again on the same view does not make
        // one press act twice.
        const auto bind = [alive](Platform::Button* button, std::function<void()> action)
        {
            if (button == nullptr) return;
            button->RemoveAllListeners();
            button->AddListener(
                [alive, action]
                {
                    if (!alive.expired()) action();
                });
        };
        bind(uiView->Play, [this] { ClickPlay(); });
        bind(uiView->Game, [this] { ClickPlay(); });
        bind(uiView->DramaPreview,
             [this]
             {
                 // Set before ClickPlay, because the pressPlay hook runs inside that call and may
                 // already need the flag.
                 IsDramaPreviewModel = true;
                 ClickPlay();
             });
        bind(uiView->FaceBookBtn,
             [this]
             {
                 Analytics::TrackLoadingClickPlay(2, true, "");
                 // The login state goes on before the hook runs. A hook that fails at once and
                 // calls SetLoginState(false) then has the last word and is not overwritten.
                 SetLoginState(true);
                 PlaySound(1);
                 SEAM(g_MenuHooks, thirdPartyPress)();
                 Analytics::TrackFacebookSignIn(1);
             });
        bind(uiView->Match, [] { SEAM(g_MenuHooks, openTestLevel)(); });
        bind(uiView->All,
             [this]
             {
                 Level::LevelHelperBridge::Instance().MatchGameType = Match::MatchSceneType::SelectLevel;
                 if (UGUIComponent* ui = Framework::HasUGUI())
                     ui->OpenUI(UIName::SelectMatchPanel, UIConfig::UILayer::Panel, {}, std::any(this), true);
             });
        bind(uiView->Replay,
             []
             {
                 Level::LevelHelperBridge::Instance().MatchGameType = Match::MatchSceneType::Replay;
                 if (UGUIComponent* ui = Framework::HasUGUI())
                     ui->OpenUI(UIName::ReplayPanel, UIConfig::UILayer::Panel, {}, {}, true);
             });
        SetText(uiView->GameTextInfo, "Game");
        SetText(uiView->MatchTextInfo, "Match");
        SetText(uiView->AllTextInfo, "All Levels");
        SetText(uiView->DramaTextInfo, "Drama");
        SetText(uiView->ReplayTextInfo, "Replay");
        SetText(uiView->PlayTextInfo, Localized("Level.Button.Play"));
        SetText(uiView->FaceBookTextInfo, "Facebook");
        SetText(uiView->LoadingText, Localized("Loading.Tip") + "...");
        SetText(uiView->TextAnim, Localized("Loading.Tip") + "...");
        ShowDebugButtons();
        // A tall screen lowers the logo below its notch.
        if (uiView->Logo != nullptr && AllScreenUtil::NeedAllScreen())
        {
            Platform::SceneObject* logo = uiView->Logo->Object();
            Platform::Vector3 p = logo->LocalPosition();
            p.y -= AllScreenUtil::GetUIOffset();
            logo->SetLocalPosition(p);
        }
        // Play and the login button stay hidden until Ready, and the login text until a login is
        // pressed.
        Show(uiView->Play, false);
        Show(uiView->FaceBookBtn, false);
        Show(uiView->TextAnim, false);
        SetText(uiView->SliderValue, SliderPercentText(0.0f));
        SetBarFill(uiView->AssetSlider ? uiView->AssetSlider->Object() : nullptr, 0.0f);
    }
    // Tips: every row in table order; an empty table shows no tip rather than reading a row
    // that is not there.
    loadingTipsList.clear();
    if (Platform::DataTableComponent* store = Framework::HasDataTable())
        if (const auto* table = store->GetDataTable<DRLoadingtips>())
            for (const DRLoadingtips* row : table->GetAllDataRows())
                if (row != nullptr) loadingTipsList.push_back(row->Key());
    if (loadingTipsList.empty())
    {
        Platform::Log::Warning("Start menu: the Loadingtips table has no rows; no tips are shown");
        if (uiView != nullptr) Show(uiView->Tips, false);
    }
    else
    {
        // The first row shows at once, since the interval is there for the later changes.
        ShowTip(0);
        auto alive = m_Lifetime.Token();
        tipInterval = TimerMgr::CallInterval(
            [this, alive]
            {
                if (alive.expired() || loadingTipsList.empty()) return;
                const int count = static_cast<int>(loadingTipsList.size());
                // The hook gets the row count and picks an index; without a hook the draw is
                // uniform from 0 to count - 1. The clamp below guards against a hook that leaves
                // the range: with 5 tips, 7 becomes 4 and -1 becomes 0.
                const int next =
                    SEAM(g_MenuHooks, randomTip)
                        .OrElse([count] { return Platform::RunChance::Current().NextInRange("tips", 0, count - 1); },
                                count);
                ShowTip(std::clamp(next, 0, count - 1));
            },
            3.0f, 100, false);
    }
    // The preload: the slider follows it; once it is done the Play button shows.
    Analytics::TrackLoadingResourceLoad("resources", true);
    auto alive = m_Lifetime.Token();
    // The first step runs directly. If the preload is already done, or no progress hook is set,
    // this call sets m_Ending and no frame loop is started at all.
    ProgressStep();
    if (!m_Ending)
        m_Progress = TimerMgr::LoopFrames(
            [this, alive]
            {
                if (!alive.expired()) ProgressStep();
            });
}

void MenuPresenter::OnClose()
{
    if (Platform::Engine* engine = Platform::Engine::Current())
        if (Platform::SceneObject* c = engine->Resolve(cloud)) engine->Destroy(c);
    cloud = {};
    menuBg = {};
    // The tip rotation and the preload watch end with the panel, whatever state it is in.
    if (tipInterval != 0) TimerMgr::Stop(tipInterval);
    tipInterval = 0;
    if (m_Progress != 0) TimerMgr::Stop(m_Progress);
    m_Progress = 0;
    PresenterBase::OnClose();
}

void MenuPresenter::ShowTip(int index)
{
    if (uiView == nullptr || index < 0 || index >= static_cast<int>(loadingTipsList.size())) return;
    SetText(uiView->Tips, Localized(loadingTipsList[static_cast<size_t>(index)]));
}

// Called from Init and again from EndStep, so a developer mode that changes during the preload is
// picked up when it ends.
void MenuPresenter::ShowDebugButtons()
{
    if (uiView == nullptr) return;
    const bool on = DeveloperMode();
    Show(uiView->Game, on);
    Show(uiView->Match, on);
    Show(uiView->All, on);
    Show(uiView->DramaPreview, on);
    Show(uiView->Replay, on);
}

// Half the height of a view 1080 units wide is taken from a fixed offset, then divided by 100. At
// 1080 x 1920 the ratio is 0.5625, so (4623.75 - 960) / 100 = 36.6375. At 1080 x 2340 it is
// (4623.75 - 1170) / 100 = 34.5375. Wider screens are capped at 0.5625 and also give 36.6375.
float MenuPresenter::MenuBgEndY(int width, int height)
{
    float a = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.5625f;
    // Catches a zero or negative width, which would otherwise lead to a division by zero or a
    // wrong sign below.
    if (!(a > 0.0f)) a = 0.5625f;
    a = std::min(a, 0.5625f);
    return (-1080.0f / a * 0.5f + 4623.75f) / 100.0f;
}

void MenuPresenter::BuildCloud()
{
    Platform::Engine* engine = Platform::Engine::Current();
    // ProgressStep calls this each time, so the check keeps it to one cloud. It also means that an
    // engine absent on the first step still gets its cloud on a later one.
    if (engine == nullptr || engine->Resolve(cloud) != nullptr) return;
    Platform::SceneObject* c = engine->CreateObject("cloud");
    // Centred above the loading text: the scene point under the text (a panel's position is in
    // its canvas's units), raised by the cloud's half height at its scale and a gap.
    float y = 5.0f;
    if (uiView != nullptr && uiView->LoadingText != nullptr && uiView->LoadingText->Object() != nullptr)
        y = TransformationUtil::CalTargetPos(*uiView->LoadingText->Object()).y + 1.4f;
    c->SetPosition({0.0f, y, 0.0f});
    c->SetLocalScale({1.5f, 1.5f, 1.5f});
    auto* skeleton = c->AddComponent<Platform::SkeletonAnimation>();
    skeleton->SetDataAsset(AssetUtility::GetPrefabAsset("Menu/cloud"));
    skeleton->Initialize();
    skeleton->SetAnimation(0, "1", false);
    c->AddComponent<Platform::WorldDumpMark>()->kind = "menu_cloud"; // checked from outside
    cloud = c->Id();
}

void MenuPresenter::SetBarFill(Platform::SceneObject* bar, float share)
{
    if (bar == nullptr) return;
    // The length is the fill's x scale, held to 0..1. A bar without that child is left as it is.
    if (Platform::SceneObject* fill = bar->Find("Fill Area/Fill"))
        fill->SetLocalScale({std::clamp(share, 0.0f, 1.0f), 1.0f, 1.0f});
}

// Takes one reading of the preload and, at the first full one, ends the watch and schedules
// EndStep. m_Ending lets that happen once per Init, even if the frame timer calls again.
void MenuPresenter::ProgressStep()
{
    if (m_Ending) return;
    BuildCloud();
    float v = SEAM(g_MenuHooks, preloadProgress).Or(1.0f);
    // Written as a negated test so that NaN, which fails every comparison, becomes 0 along with
    // negative values.
    if (!(v >= 0.0f)) v = 0.0f;
    v = std::min(v, 1.0f);
    // The bar never moves back: readings of 0.6, 0.4 and 0.7 show 0.6, 0.6 and 0.7.
    m_Slider = std::max(m_Slider, v);
    if (uiView != nullptr)
    {
        SetText(uiView->SliderValue, SliderPercentText(m_Slider));
        SetBarFill(uiView->AssetSlider ? uiView->AssetSlider->Object() : nullptr, m_Slider);
    }
    if (m_Slider < 1.0f) return;
    m_Ending = true;
    if (m_Progress != 0) TimerMgr::Stop(m_Progress);
    m_Progress = 0;
    auto alive = m_Lifetime.Token();
    // The slider's last half second, then the loading display gives way to Play.
    TimerMgr::SetTimeout(
        [this, alive]
        {
            if (!alive.expired()) EndStep();
        },
        0.5f);
}

// Ends the loading phase in a fixed order: the tips stop, the loading display goes, then the cloud
// and the background start moving side by side for one second. Play waits for the background, not
// for the cloud.
void MenuPresenter::EndStep()
{
    Analytics::TrackLoadingResourceLoad("resources", false);
    if (tipInterval != 0) TimerMgr::Stop(tipInterval);
    tipInterval = 0;
    Platform::Engine* engine = Platform::Engine::Current();
    // The menu background becomes the loading curtain's; it may be missing (a preview).
    Platform::SceneObject* bg = engine != nullptr ? engine->Find("OrvikMenu") : nullptr;
    if (bg != nullptr)
    {
        menuBg = bg->Id();
        SceneLoadingUtility::MenuLoadingInit(bg);
    }
    if (uiView != nullptr)
    {
        // Shrunk to nothing rather than hidden: its object still gives the cloud its target below,
        // and Ready scales it up again.
        if (uiView->Logo != nullptr) uiView->Logo->Object()->SetLocalScale({0.0f, 0.0f, 0.0f});
        Show(uiView->AssetSlider, false);
        Show(uiView->SliderValue, false);
        Show(uiView->Tips, false);
        Show(uiView->LoadingText, false);
        ShowDebugButtons();
    }
    // Without an engine there is nothing to animate, so Play is offered straight away.
    if (engine == nullptr) return Ready();
    // The cloud drifts to the scene point under the logo and plays its second animation.
    if (Platform::SceneObject* c = engine->Resolve(cloud))
    {
        // With no logo the target is the cloud's own position, so it stays in place and still
        // plays the second animation.
        const Platform::Vector3 to = uiView != nullptr && uiView->Logo != nullptr
                                         ? TransformationUtil::CalTargetPos(*uiView->Logo->Object())
                                         : c->Position();
        engine->Tweens().Move(c, to, 1.0f);
        if (auto* skeleton = c->GetComponent<Platform::SkeletonAnimation>()) skeleton->SetAnimation(0, "2", false);
    }
    // The background pans up over a second; Play shows when the pan ends. The pan resolves
    // the background each step, so one destroyed meanwhile still lets Play show.
    const Platform::Vector2Int screen = engine->ScreenSize();
    const float endY = MenuBgEndY(screen.x, screen.y);
    // With no background the start equals the end. The tween changes nothing then but still takes
    // its second and calls Ready, so the timing is the same in both cases.
    const float startY = bg != nullptr ? bg->Position().y : endY;
    const Platform::SceneObjectId id = menuBg;
    auto alive = m_Lifetime.Token();
    engine->Tweens()
        .Float(startY, endY, 1.0f,
               [id, alive](float y)
               {
                   if (alive.expired()) return;
                   const Platform::Engine* e = Platform::Engine::Current();
                   if (Platform::SceneObject* o = e ? e->Resolve(id) : nullptr)
                   {
                       Platform::Vector3 p = o->Position();
                       p.y = y;
                       o->SetPosition(p);
                   }
               })
        .OnComplete(
            [this, alive]
            {
                if (!alive.expired()) Ready();
            });
}

void MenuPresenter::Ready()
{
    // Must come before SetLoginState, which shows Play only when this flag is set. The current
    // login state is passed back in, so a login pressed during the preload, as the debug Game
    // button allows, keeps its loading text and Play stays hidden.
    _isAssetEnd = true;
    SetLoginState(_isInLogin);
    // The logo left with the loading display and grows back with Play.
    if (uiView != nullptr && uiView->Logo != nullptr)
    {
        Platform::SceneObject* logo = uiView->Logo->Object();
        logo->SetLocalScale({0.0f, 0.0f, 0.0f});
        auto alive = m_Lifetime.Token();
        // The tween keeps the id, not the pointer, and looks the logo up at each step, so a logo
        // destroyed during the 0.3 seconds is skipped.
        const Platform::SceneObjectId id = logo->Id();
        logo->GetEngine().Tweens().Float(0.0f, 1.0f, 0.3f,
                                         [id, alive](float t)
                                         {
                                             if (alive.expired()) return;
                                             const Platform::Engine* engine = Platform::Engine::Current();
                                             if (Platform::SceneObject* o = engine ? engine->Resolve(id) : nullptr)
                                                 o->SetLocalScale({t, t, t});
                                         });
    }
    Platform::Log::Info("Start menu: preload done, Play shown");
    Platform::DurableSaves::CloseStartUpSpan();
}

// Sets three controls from two flags. During a login only the loading text shows. Otherwise Play
// shows once the preload is over, and the third-party button too if its hook allows it. A call
// before that still records the state, which Ready applies later.
void MenuPresenter::SetLoginState(bool on)
{
    _isInLogin = on;
    if (uiView == nullptr) return;
    Show(uiView->Play, !on && _isAssetEnd);
    Show(uiView->FaceBookBtn, !on && _isAssetEnd && ThirdPartyLogin());
    Show(uiView->TextAnim, on);
}

// Asks the button's own object instead of the flags, so it tells what the layout really has
// switched on.
bool MenuPresenter::PlayShown() const
{
    return uiView != nullptr && uiView->Play != nullptr && uiView->Play->Object() != nullptr &&
           uiView->Play->Object()->ActiveSelf();
}

bool MenuPresenter::HasPlay() const
{
    return uiView != nullptr && uiView->Play != nullptr && uiView->Play->Object() != nullptr;
}

// Shared by Play, Game and the drama preview. The state goes on before the hook, so a second press
// during the login is ignored. A press does not clear it again: whoever runs the login calls
// SetLoginState(false) to bring Play back.
void MenuPresenter::ClickPlay()
{
    if (_isInLogin) return; // one pressed login at a time
    SetLoginState(true);
    PlaySound(1);
    SEAM(g_MenuHooks, pressPlay)();
}
} // namespace Orvik::Hud
