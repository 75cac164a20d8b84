/*
 * Shows a running resource download by polling UpdateManager and drawing what it reports. The wait
 * screen, the panel and the town button each run a frame loop whose Step takes the shared progress
 * fraction and redraws when the number has moved. A loop's handle is kept so that it can be
 * stopped, with 0 meaning that none runs, and the loops' callbacks check a lifetime token before
 * they touch their owner. At 100 percent the panel closes itself and the button hides, while the
 * wait screen's Step never closes it: that is left to the hook installed by RegisterUpdateScreens.
 */
#include "hud/update/UpdateScreens.h"

#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/hotupdate/UpdateManager.h"
#include "frame/loading/SceneLoadingUtility.h"
#include "frame/procedure/UpdateProcedures.h"
#include "frame/sound/SoundExtension.h"
#include "frame/timer/TimerMgr.h"
#include "frame/util/FileUtility.h"
#include "hud/HudViewHelpers.h"
#include "hud/menu/MenuPresenter.h"
#include "hud/town/TownHudRules.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/Tween.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <any>
#include <cmath>
#include <exception>
#include <fmt/format.h>
#include <functional>

namespace Orvik::Hud
{
namespace
{
// Limits the manager's progress to 0..1 for the three Steps. The test is written so that a NaN
// fails it and gives 0; -0.5 gives 0 too, and 1.2 gives 1.
float Progress()
{
    const float v = UpdateManager::Instance().Progress();
    return v >= 0.0f ? std::min(v, 1.0f) : 0.0f;
}

// A slider is drawn as its fill scaled along x to the fraction.
void TrackUpdateUi(const char* state)
{
    // A std::exception from tracking ends here as a warning, so the opening or closing of the
    // panel that called it goes on.
    try
    {
        AnalyticsProperties p;
        p["g_update_ui_state"] = state;
        p["g_update_type"] = 1;
        Analytics::Track("g_update_ui", p);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track failed {0}", e.what());
    }
}
} // namespace

// The notice goes in as an argument and not as part of the format string, so braces in a
// translated text are printed as they are.
std::string UpdateProgressText(const std::string& notice, int64_t current, int64_t total)
{
    const std::string bytes = Localized("System.Size.Bytes");
    return fmt::format("{0} ({1}/{2})", notice, FileUtility::GetByteLengthString(current, bytes),
                       FileUtility::GetByteLengthString(total, bytes));
}

std::string PanelProgressText(const std::string& notice, float v)
{
    // The negated test also catches a NaN, which would otherwise reach the cast to int. Rounding
    // down keeps 99.9 at 99%, so 100% is not shown early, and the cap turns 150 into 100%.
    if (!(v >= 0.0f)) v = 0.0f;
    return fmt::format("{0} {1}%", notice, static_cast<int>(std::floor(std::min(v, 100.0f))));
}

DownloadPanelState DownloadPanelStateOf(float v, bool stopped)
{
    // The end wins over a stop: 100 with stopped true is Done, while 40 with stopped true is
    // Stopped.
    if (v >= 100.0f) return DownloadPanelState::Done;
    return stopped ? DownloadPanelState::Stopped : DownloadPanelState::Downloading;
}

const DownloadPanelLook& LookOf(DownloadPanelState state)
{
    // Indexed by the enum's value, so the rows must keep the order Downloading, Done, Stopped. A
    // new state needs its own row, or the index runs past the array.
    static const DownloadPanelLook looks[] = {
        {"update_notice_009", true, false},
        {"Update.Done", false, true},
        {"Update.Stopped", false, true},
    };
    return looks[static_cast<size_t>(state)];
}

// ---- the full-screen wait ----
void UpdateUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // A view of another type gives null here. Init and Step then leave out the widgets, but the
    // background is still placed and the loop still runs.
    uiView = dynamic_cast<GameMain::UGUI::UpdateUI*>(view);
}

void UpdateUIPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (uiView != nullptr)
    {
        Show(uiView->Logo, false);
        SetText(uiView->Tips, Localized("update_notice_011"));
        SetText(uiView->LoadingText, Localized("Loading.Tip") + "...");
        MenuPresenter::SetBarFill(uiView->AssetSlider ? uiView->AssetSlider->Object() : nullptr, 0.0f);
    }
    if (Platform::Engine* engine = Platform::Engine::Current())
        if ((background = engine->Find("OrvikMenu")) != nullptr)
        {
            background->SetActive(true);
            // The wait follows the menu's pan up to the village; opened before the pan has run,
            // it shows the village all the same rather than the bare sky above it.
            const Platform::Vector2Int screen = engine->ScreenSize();
            Platform::Vector3 at = background->Position();
            // The end height depends on the screen's size, so it is worked out from the current
            // one; x and z stay as they were found.
            at.y = MenuPresenter::MenuBgEndY(screen.x, screen.y);
            background->SetPosition(at);
        }
    // A negative m_Old means that nothing has been drawn yet. It lets the Step below draw at once,
    // even at progress 0, before the loop's first tick.
    m_Old = -1.0f;
    Step();
    auto alive = m_Lifetime.Token();
    _updateProgress = TimerMgr::LoopFrames(
        [this, alive]
        {
            if (!alive.expired()) Step();
        });
}

// Called once from Init and then by the loop. The switch between the tips and the byte text comes
// before the early return, because the total can become known while the fraction has not moved.
void UpdateUIPresenter::Step()
{
    const float v = Progress();
    const UpdateManager& update = UpdateManager::Instance();
    // One state at a time: the check until the download knows its size, then the bytes.
    if (uiView != nullptr)
    {
        const bool downloading = update.TotalLength > 0;
        Show(uiView->Tips, !downloading);
        Show(uiView->SliderValue, downloading);
    }
    // m_Old changes only when a redraw is due, so steps too small to draw add up against the last
    // drawn value until together they pass the threshold.
    if (m_Old >= 0.0f && std::fabs(v - m_Old) <= 0.00001f) return;
    m_Old = v;
    if (uiView == nullptr) return;
    MenuPresenter::SetBarFill(uiView->AssetSlider ? uiView->AssetSlider->Object() : nullptr, v);
    SetText(uiView->SliderValue,
            UpdateProgressText(Localized("update_notice_010"), update.CurrentLength, update.TotalLength));
}

void UpdateUIPresenter::OnClose()
{
    PresenterBase::OnClose();
    // The name is looked up again before the stored pointer is used, so nothing is activated once
    // the scene has no such object.
    if (background != nullptr)
        if (Platform::Engine* engine = Platform::Engine::Current(); engine != nullptr && engine->Find("OrvikMenu"))
            background->SetActive(true);
    if (_updateProgress != 0) TimerMgr::Stop(_updateProgress);
    // With the handle at 0, a second close does not stop a timer that is no longer this
    // presenter's.
    _updateProgress = 0;
}

// ---- the download panel ----
void ResourceUpdatePanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiview = dynamic_cast<GameMain::UGUI::ResourceUpdatePanel*>(view);
    PlaySound(6);
    // Has to be cleared before the Step below, which returns at once while it is set and would
    // leave the newly set view undrawn.
    m_Closing = false;
    if (uiview != nullptr)
    {
        auto alive = m_Lifetime.Token();
        if (uiview->CloseBtn != nullptr)
        {
            // Old listeners go first, so a view that is set again does not close twice on one tap.
            uiview->CloseBtn->RemoveAllListeners();
            uiview->CloseBtn->AddListener(
                [this, alive]
                {
                    if (!alive.expired()) Close();
                });
        }
        // Continue shows only once the download has ended or stopped; a button that did
        // nothing would leave the player tapping.
        if (uiview->Btn != nullptr && uiview->Btn->ClickBtn != nullptr)
        {
            uiview->Btn->ClickBtn->RemoveAllListeners();
            uiview->Btn->ClickBtn->AddListener(
                [this, alive]
                {
                    if (!alive.expired()) Close();
                });
        }
        SetText(uiview->Title, Localized("update_notice_002"));
    }
    m_Old = -1.0f;
    m_Shown = false;
    Step();
    auto alive = m_Lifetime.Token();
    // The Step above may have found the download already at 100 and set m_Closing. A loop started
    // after that would do nothing but return early on each tick until OnClose.
    if (!m_Closing)
        _resourcesUpdateSlider = TimerMgr::LoopFrames(
            [this, alive]
            {
                if (!alive.expired()) Step();
            });
    TrackUpdateUi("open");
}

void ResourceUpdatePanelPresenter::ShowState(DownloadPanelState state)
{
    // m_State starts as Downloading, so comparing states alone would skip the first drawing of
    // that state; m_Shown lets the first call through.
    if (m_Shown && state == m_State) return;
    m_Shown = true;
    m_State = state;
    if (uiview == nullptr) return;
    const DownloadPanelLook& look = LookOf(state);
    SetText(uiview->Des, Localized(look.textKey));
    Show(uiview->DownSlider, look.progress);
    Show(uiview->Btn, look.button);
    // The button's caption is a label of its own beside it.
    if (uiview->UIObj != nullptr)
        if (Platform::SceneObject* caption = uiview->UIObj->FindDeep("Caption")) caption->SetActive(look.button);
}

void ResourceUpdatePanelPresenter::Step()
{
    if (m_Closing) return;
    const float v = Progress() * 100.0f;
    // Asked on each tick, outside the number test below: a download that stops no longer moves its
    // number, so the change to Stopped would otherwise be missed. The way back to Downloading
    // works the same way once no retry is pending.
    ShowState(DownloadPanelStateOf(v, UpdateManager::Instance().RetryPending()));
    if (v != m_Old)
    {
        m_Old = v;
        if (uiview != nullptr)
        {
            MenuPresenter::SetBarFill(uiview->DownSlider ? uiview->DownSlider->Object() : nullptr, v / 100.0f);
            SetText(uiview->Percent, PanelProgressText(Localized("update_notice_006"), v));
        }
    }
    // A fraction of 1 gives exactly 100 here, so the end is met without a tolerance; 0.999 gives
    // about 99.9 and the loop goes on.
    if (v < 100.0f) return;
    // Raised before the timer is set, so a later Step cannot queue a second close. When this Step
    // was called from SetView no loop exists yet, and the handle is 0.
    m_Closing = true;
    if (_resourcesUpdateSlider != 0) TimerMgr::Stop(_resourcesUpdateSlider);
    _resourcesUpdateSlider = 0;
    auto alive = m_Lifetime.Token();
    TimerMgr::SetTimeout(
        [this, alive]
        {
            if (!alive.expired()) Close();
        },
        0.2f);
}

// Serves the player's close and the timed one. After the timed one the handle is already 0 and
// there is nothing to stop.
void ResourceUpdatePanelPresenter::OnClose()
{
    PresenterBase::OnClose();
    PlaySound(7);
    if (_resourcesUpdateSlider != 0) TimerMgr::Stop(_resourcesUpdateSlider);
    _resourcesUpdateSlider = 0;
    TrackUpdateUi("close");
}

// ---- the new-levels notice ----
void UpdateLevelPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    auto* v = dynamic_cast<GameMain::UGUI::UpdateLevelPanel*>(view);
    if (v == nullptr) return;
    // Both buttons do the same thing, and either may be absent from the view.
    for (Platform::Button* button : {v->Close, v->ClickBtn})
        if (button != nullptr)
        {
            button->RemoveAllListeners();
            button->AddListener([this] { Close(); });
        }
    SetText(v->Title, Localized("Max.Level.Title_3"));
    SetText(v->Desc, Localized("Max.Level.Tip_4"));
    SetText(v->TextInfo, Localized("General.Button.Continue"));
}

// ---- the comic's skip button ----
void SkipUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    m_Skipped = false;
    auto* v = dynamic_cast<GameMain::UGUI::SkipUI*>(view);
    if (v == nullptr) return;
    SetText(v->SkipTxt, Localized("Level.Button.Skip"));
    if (v->Arrow != nullptr && v->Arrow->Object() != nullptr)
    {
        // The arrow becomes tappable even if its object has no Button of its own. A view used
        // again finds the component added earlier, which is why the listeners are cleared next.
        auto* button = v->Arrow->Object()->GetOrAddComponent<Platform::Button>();
        button->RemoveAllListeners();
        button->AddListener([this] { Skip(); });
    }
}

// Runs the opener's callback when userData holds one, otherwise loads the match directly. The
// pointer form of any_cast gives null for an empty any or another type instead of throwing. The
// match is exact: a bare lambda stored in the any would not be found, only a
// std::function<void()>.
void SkipUIPresenter::Skip()
{
    if (m_Skipped) return; // one hand-over into the first level
    m_Skipped = true;
    // The comic opens this screen with its own skip, which prepares the first level first.
    if (const auto* skip = std::any_cast<std::function<void()>>(&userData); skip != nullptr && *skip)
        (*skip)();
    else
        SceneLoadingUtility::LoadingToMatch();
    Close();
}

// ---- the town's download button ----
ResourceUpdateBtn::~ResourceUpdateBtn()
{
    // Covers a button destroyed without Release; after Release the handle is 0.
    if (_resourcesUpdateSlider != 0) TimerMgr::Stop(_resourcesUpdateSlider);
}

void ResourceUpdateBtn::Init(Platform::SceneObject* node)
{
    m_Node = node;
    m_Prefab = node != nullptr ? node->GetComponent<GameMain::UGUI::ResourceUpdateBtnPrefab>() : nullptr;
    if (node == nullptr) return;
    // A finished download hides the node, and the return below then spares it the tween, the loop
    // and the listener.
    node->SetActive(!UpdateManager::Instance().IsComplete());
    if (!node->ActiveSelf() || m_Prefab == nullptr || m_Prefab->ResourceBtn == nullptr) return;
    if (m_Prefab->arrowDown != nullptr && m_Prefab->arrowDown->Object() != nullptr)
        node->GetEngine()
            .Tweens()
            .MoveLocalAxis(m_Prefab->arrowDown->Object(), 1, 6.0f, 0.2f)
            .SetLoops(-1, Platform::LoopType::Yoyo);
    m_Old = -1.0f;
    Step();
    auto alive = m_Lifetime.Token();
    _resourcesUpdateSlider = TimerMgr::LoopFrames(
        [this, alive]
        {
            if (!alive.expired()) Step();
        });
    m_Prefab->ResourceBtn->RemoveAllListeners();
    // Captures nothing, so the listener stays valid even if this object goes before the node does.
    // The UI component is looked up anew at each tap.
    m_Prefab->ResourceBtn->AddListener(
        []
        {
            if (UGUIComponent* ui = Framework::HasUGUI())
                ui->OpenUI(UIName::ResourceUpdatePanel, UIConfig::UILayer::Panel, {}, {}, true);
        });
}

void ResourceUpdateBtn::Step()
{
    // Once the end has been reached no further Step may pass, or each would queue another hide.
    if (m_Fading || m_Prefab == nullptr) return;
    // The bar and the text take the fraction while the end test takes v: 0.5 fills half the bar
    // and gives a v of 50.
    const float fraction = Progress();
    const float v = fraction * 100.0f;
    if (v != m_Old)
    {
        m_Old = v;
        MenuPresenter::SetBarFill(m_Prefab->DownSlider ? m_Prefab->DownSlider->Object() : nullptr, fraction);
        SetText(m_Prefab->Percent, PercentText(fraction));
    }
    if (v < 100.0f) return;
    m_Fading = true;
    if (_resourcesUpdateSlider != 0) TimerMgr::Stop(_resourcesUpdateSlider);
    _resourcesUpdateSlider = 0;
    auto alive = m_Lifetime.Token();
    // 0.2 s at 100, a 0.5 s fade, then the button hides itself.
    TimerMgr::SetTimeout(
        [this, alive]
        {
            if (!alive.expired() && m_Node != nullptr) m_Node->SetActive(false);
        },
        0.7f);
}

// Ends the polling only. A hide that is already queued still runs as long as the object lives.
void ResourceUpdateBtn::Release()
{
    if (_resourcesUpdateSlider != 0) TimerMgr::Stop(_resourcesUpdateSlider);
    _resourcesUpdateSlider = 0;
}

void RegisterUpdateScreens()
{
    PresenterRegistry::Register(UIName::UpdateUI, [] { return std::make_unique<UpdateUIPresenter>(); });
    PresenterRegistry::Register(UIName::ResourceUpdatePanel,
                                [] { return std::make_unique<ResourceUpdatePanelPresenter>(); });
    PresenterRegistry::Register(UIName::UpdateLevelPanel, [] { return std::make_unique<UpdateLevelPanelPresenter>(); });
    PresenterRegistry::Register(UIName::SkipUI, [] { return std::make_unique<SkipUIPresenter>(); });
    TownHostedButtons::Register("ResourceUpdateBtn", [] { return std::make_unique<ResourceUpdateBtn>(); });
    // Starts from the hooks already in place and replaces three of them, so fields filled
    // elsewhere survive the Install below.
    UpdateUiHooks hooks = UpdateUiHooks::Current();
    hooks.closeMenuPanel = []
    {
        // The hook may be called at a time when the menu is not open; it then does nothing.
        if (UGUIComponent* ui = Framework::HasUGUI(); ui != nullptr && ui->IsOpenView(UIName::Menu))
            ui->CloseUI(UIName::Menu);
    };
    hooks.openUpdatePanel = [](const void*)
    {
        if (UGUIComponent* ui = Framework::HasUGUI())
            ui->OpenUI(UIName::UpdateUI, UIConfig::UILayer::UI, {}, {}, false);
    };
    hooks.closeUpdatePanel = []
    {
        if (UGUIComponent* ui = Framework::HasUGUI(); ui != nullptr && ui->IsOpenView(UIName::UpdateUI))
            ui->CloseUI(UIName::UpdateUI);
    };
    UpdateUiHooks::Install(std::move(hooks));
}
} // namespace Orvik::Hud
