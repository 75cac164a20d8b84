/*
 * Drives the level start panel from its opening to Play or close. Init reads the stored
 * difficulty, builds a GameStartFlow with hooks onto the level services, then fills the texts,
 * boosters, goals and streak strip. Button clicks go through the flow, and the start-level event
 * comes back into Close, which finishes it. The flow lives from Init until a closing path moves it
 * out, so a null m_Flow means the panel is not ready or already on its way out. m_Strip and
 * m_DoubleTicking tie the multiplier display to its one-second timer.
 */
#include "level/panels/start/GameStartPanelPresenter.h"

#include "config/Constant.h"
#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRItem.h"
#include "frame/core/Framework.h"
#include "level/LevelEvents.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/PanelWidgets.h"
#include "level/panels/hud/GameViewBoardEvents.h"
#include "level/panels/start/Booster.h"
#include "level/panels/start/CrabBottomUI.h"
#include "level/panels/start/CrabModel.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/ViewHelp.h"
#include "ui/core/StaticData.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/tween/DoTweenHelper.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/TipPanelUIPresenter.h"

#include <fmt/format.h>

namespace Orvik::Level
{
namespace
{
using PanelWidgets::SetText;
using PanelWidgets::Show;
using PanelWidgets::Shown;
} // namespace

void GameStartPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::GameStartPanel*>(view);
}

void GameStartPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    Platform::Log::Info("GameStart Data Init Success!");
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // so m_LevelId then keeps its old value.
    if (const int* id = std::any_cast<int>(&data)) m_LevelId = *id;
    const LevelScreenServices& s = GetLevelScreenServices();
    const std::optional<int> stored = SEAM(s, levelDifficulty).Or(std::nullopt);
    int d = 0;
    if (stored)
    {
        difficulty = *stored;
        // Two values are kept apart: difficulty, as stored, feeds the multiplier strip, while d
        // only picks the tip text and the background sprites.
        d = SEAM(s, displayedDifficulty).Or(difficulty);
    }
    else
    {
        Platform::Log::Error("LevelConfigModel.CurrentGameConfig is null");
        difficulty = 0;
    }
    // An unknown difficulty dresses as a normal level.
    if (d < 0 || d > 2) d = 0;
    GameStartHooks hooks;
    hooks.openResourceUpdatePanel = [] { SEAM(GetLevelScreenServices(), openResourceUpdatePanel)(); };
    hooks.openBalanceFail = [] { SEAM(GetLevelScreenServices(), openBalanceFail)(); };
    hooks.setLevelADState = [](int v) { SEAM(GetLevelScreenServices(), setLevelADState)(v); };
    hooks.playSound = [](int id) { LevelPanels::PlaySound(id); };
    // Without a sender, done must still be called: it reports a failure with code -1, so the press
    // ends and does not stay pending.
    hooks.sendEnterGame = [](bool change, std::function<void()> success, PanelPress::Done done)
    {
        const LevelScreenServices& services = GetLevelScreenServices();
        if (SEAM(services, sendEnterGame).Ready())
            services.sendEnterGame(change, std::move(success), std::move(done));
        else if (done)
            done(false, -1);
    };
    hooks.refreshMatchGame = []
    {
        if (SEAM(GetLevelScreenServices(), refreshMatchGame).Ready())
            GetLevelScreenServices().refreshMatchGame();
        else
            GameViewBoardEvents::FireRefreshMatchGame();
    };
    // The base class has to be named: this class's own two-argument Close hides the inherited one
    // inside the lambda.
    hooks.closePanel = [this] { PresenterBase::Close(); };
    hooks.loadingToTown = [] { SEAM(GetLevelScreenServices(), loadingToTown)(); };
    m_Flow = std::make_unique<GameStartFlow>(LevelPanels::Seams(), std::move(hooks));
    // Runs after difficulty and m_Flow are set, because ShowMultipleTip reads the first and the
    // button handlers need the second.
    InitUI();
    if (uiView != nullptr)
    {
        // d is within 0 to 2 by now, so just one of the three tips shows and the sprite lookups
        // below stay in range. A displayed difficulty of 7, for example, became 0 above.
        Show(uiView->TipTxt0, d == 0);
        Show(uiView->TipTxt1, d == 1);
        Show(uiView->TipTxt2, d != 0 && d != 1);
        const auto i = static_cast<size_t>(d);
        if (uiView->TopFrame != nullptr) uiView->TopFrame->SetSprite(StaticData::difficultyTopBg[i]);
        if (uiView->ContentIma != nullptr) uiView->ContentIma->SetSprite(StaticData::difficultyCommonBg[i]);
        if (uiView->MainFrame != nullptr) uiView->MainFrame->SetSprite(StaticData::difficultyBg[i]);
    }
    InitPropItem(4);
    InitTaskItem();
    // Uses the same GetCrabOpen answer as InitCrab: with the streak strip shown the panel sits at
    // y 0, without it at y -70.
    if (uiView != nullptr && uiView->MovePanel != nullptr)
        uiView->MovePanel->Object()->SetLocalPosition({0, CrabModel::Instance().GetCrabOpen() ? 0.0f : -70.0f, 0});
    InitCrab();
}

int GameStartPanelPresenter::LevelToPlay()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    const bool league = SEAM(s, leagueGaming).Or(false);
    return league ? SEAM(s, leagueLevel).Or(0) : LevelPanels::Seams().TopLevel();
}

void GameStartPanelPresenter::InitUI()
{
    LevelPanels::PlaySound(6);
    // Comes before the view check, so the two event subscriptions are made even when there is no
    // view to fill.
    InitClickEvent();
    if (uiView == nullptr) return;
    SetText(uiView->Title, ViewHelp::LevelTitle(LevelToPlay()));
    SetText(uiView->TipTxt, LevelPanels::Localized("Level.Board_1"));
    for (auto* tip : {uiView->TipTxt0, uiView->TipTxt1, uiView->TipTxt2})
        SetText(tip, LevelPanels::Localized("Level.Board_2"));
    if (uiView->PlayOnBtn != nullptr) SetText(uiView->PlayOnBtn->TextInfo, LevelPanels::Localized("Level.Button.Play"));
    ShowMultipleTip();
}

void GameStartPanelPresenter::InitClickEvent()
{
    UIHelp->SubscribeEvent(GameViewBoardEvents::StartLevelId(), this, &GameStartPanelPresenter::Close);
    UIHelp->SubscribeEvent(BuyPropItemEventArgs::EventId, this, &GameStartPanelPresenter::RefreshPropItemInfo);
    if (uiView == nullptr) return;
    if (uiView->CloseBtn != nullptr)
    {
        // Clearing first leaves a single handler on the button even if this setup runs again; it
        // also drops whatever was attached before.
        uiView->CloseBtn->RemoveAllListeners();
        uiView->CloseBtn->AddListener([this] { ClosePanel(); });
    }
    if (uiView->PlayOnBtn != nullptr && uiView->PlayOnBtn->ClickBtn != nullptr)
    {
        uiView->PlayOnBtn->ClickBtn->RemoveAllListeners();
        uiView->PlayOnBtn->ClickBtn->AddListener([this] { StartLevel(); });
    }
}

// Lays out the multiplier strip from BuildMultiplierStrip. It runs once from InitUI and again from
// SetDoubleTime when the buff ends, so each step here must be repeatable.
void GameStartPanelPresenter::ShowMultipleTip()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    const bool review = SEAM(s, inReview).Or(false);
    const bool isDouble = IsBuffActive(LevelPanels::Seams(), 2005, LevelPanels::NowMs());
    // Kept as a member because OpenMultipleTip later takes its showCount. It is built from the
    // stored difficulty, not from the value limited to 0 to 2 in Init.
    m_Strip = BuildMultiplierStrip(difficulty, isDouble, review);
    if (uiView == nullptr) return;
    // In review only the spine is hidden and the rest of the strip is left untouched; no tip
    // button is hooked up and no countdown starts.
    if (review)
    {
        Show(uiView->DoubleSpine, false);
        return;
    }
    SetText(uiView->RewardTxt, LevelPanels::Localized("Lucky.Spin.Tag_1"));
    Show(uiView->TimeClock, m_Strip.timeClockShown);
    Show(uiView->DoubleSpine, m_Strip.doubleSpineShown);
    if (uiView->DoubleSpine != nullptr) uiView->DoubleSpine->Object()->SetLocalPosition({-222.73f, m_Strip.y, 0});
    SetText(uiView->magTxt, m_Strip.magTxt);
    if (!m_Strip.basicKey.empty())
    {
        // An empty Basic value parses to item 0 with the text "0" and a logged error, so the label
        // still gets a number while the icon depends on the item lookup below.
        const BasicItemCount extra = ParseBasicItemCount(SEAM(s, basicValue).Or(std::string(), m_Strip.basicKey));
        SetText(uiView->GoldNum, extra.countText);
        if (const DRItem* item = DataTableUtility::GetItemById(extra.itemId);
            item != nullptr && uiView->GoldIcon != nullptr)
            uiView->GoldIcon->SetSprite("Assets/GameMain/Sprites/Item/" + item->Icon() + ".png");
    }
    Show(uiView->Gold, m_Strip.goldShown);
    if (uiView->DoubleTipBtn != nullptr)
    {
        uiView->DoubleTipBtn->RemoveAllListeners();
        uiView->DoubleTipBtn->AddListener([this] { OpenMultipleTip(); });
    }
    // The direct call fills the clock at once instead of after the first second. m_DoubleTicking
    // then keeps a repeated ShowMultipleTip from adding a second timer.
    if (isDouble)
    {
        SetDoubleTime();
        if (!m_DoubleTicking)
        {
            m_DoubleTicking = true;
            UIHelp->AddIntervalCall([this] { SetDoubleTime(); }, 1.0f, 0, true, false);
        }
    }
}

void GameStartPanelPresenter::SetDoubleTime()
{
    if (uiView == nullptr || uiView->DoubleCountTime == nullptr) return;
    PanelBuffWindow window;
    const int64_t now = LevelPanels::NowMs();
    const bool known = LevelPanels::Seams().GetBuffWindow(2005, window);
    // Whole seconds left: 65500 ms gives 65. Integer division rounds toward zero, so 400 ms before
    // and 400 ms after the end both give 0, and the branch below is reached a full second after
    // EndTime. An unknown buff or one that has not begun gives -1.
    const int64_t t = !known || now < window.BeginTime ? -1 : (window.EndTime - now) / 1000;
    if (t < 0)
    {
        if (!m_DoubleTicking) return;
        // Cleared before ShowMultipleTip, which can call back into this method: with the flag
        // down, that inner call returns at the check above instead of recursing.
        m_DoubleTicking = false;
        UIHelp->ClearTimerIntervalCall();
        ShowMultipleTip(); // the buff ended: the strip without its clock
        return;
    }
    uiView->DoubleCountTime->SetText(UIUtils::CountdownRule(t));
}

void GameStartPanelPresenter::OpenMultipleTip()
{
    Platform::Log::Info("ClickTips");
    const LevelScreenServices& s = GetLevelScreenServices();
    const bool league = SEAM(s, leagueGaming).Or(false);
    // One cell per tip entry, each with the showCount that ShowMultipleTip left in m_Strip. At
    // difficulty 1 with the buff running, each cell reads 6.
    PropsData props;
    for (const MultiplierTipItem& item :
         MultiplierTips(league, SEAM(s, collectIds).Or(std::vector<std::string>{}), m_Strip.showCount))
    {
        PropsItem cell(item.id, item.count, 0);
        // Only the league cup entry brings its own icon path; for a collectible the path is left
        // unset.
        if (!item.icon.empty()) cell.SetIconPath(item.icon);
        props.AddProps(std::move(cell));
    }
    props.edge = Edge::Left;
    props.Content = "General.Event.Double";
    props.Width = 600;
    props.ItemSize = 1.2f;
    props.ItemSpace = 20;
    // The tip hangs below the clock while that is shown, otherwise below the reward. With neither,
    // the target position and offset keep their defaults.
    if (uiView != nullptr && Shown(uiView->TimeClock))
    {
        props.TargetPos = uiView->TimeClock->Object()->Position();
        props.Offset = {0, -138, 0};
    }
    else if (uiView != nullptr && uiView->Reward != nullptr)
    {
        props.TargetPos = uiView->Reward->Object()->Position();
        props.Offset = {0, -160, 0};
    }
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(UIName::TipPanelUI, UIConfig::UILayer::Panel, {}, props);
}

void GameStartPanelPresenter::InitPropItem(int index)
{
    // A filled list means the slots were already built, so a repeated call does nothing until
    // OnClose has emptied it.
    if (!m_BoosterList.empty() || uiView == nullptr || uiView->Booster == nullptr || uiView->BostersContent == nullptr)
        return;
    BuildBoosterSlots(uiView->BostersContent, index, m_BoosterList);
}

void GameStartPanelPresenter::UpdataPropItem()
{
    FillBoosterSlots(m_BoosterList);
}

namespace
{
// Accepts a null component and one without a RectTransform, so StyleGoalCell can pass optional
// widgets straight in.
void SetRect(Platform::Component* c, Platform::Vector2 pos, Platform::Vector2 size)
{
    if (c == nullptr) return;
    if (auto* rect = c->Object()->GetComponent<Platform::RectTransform>())
    {
        rect->SetAnchoredPosition(pos);
        rect->SetSizeDelta(size);
    }
}

// The shared goal cell is sized for the in-level goal bar, its count a corner badge over the
// icon; here the goals are the panel's main content, so they stand large with the count on a
// plate under the icon.
void StyleGoalCell(Platform::SceneObject& cell, GameMain::UGUI::CommonItemPrefab& item)
{
    if (auto* rect = cell.GetComponent<Platform::RectTransform>()) rect->SetSizeDelta({112, 150});
    // With centred anchors, the 96-high icon at y 16 spans -32 to 64 in the cell. The plate, 72
    // below the icon's centre, lies at -56 and spans -75 to -37: 5 units under the icon and flush
    // with the bottom of the 150-high cell. Changing one of these sizes means reworking the
    // others.
    SetRect(item.Icon, {0, 16}, {96, 96});
    if (item.Num == nullptr) return;
    // The count and its plate are the icon's children: place them from the icon's centre.
    SetRect(item.NumPlate, {0, -72}, {76, 38});
    SetRect(item.Num, {0, -72}, {72, 34});
    item.Num->SetFontSize(26);
    item.Num->SetColor({0.16f, 0.2f, 0.36f, 1});
    Show(item.NumPlate, true);
}
} // namespace

// Builds one cell per goal from the shared CommonItem layout. It removes no earlier cells, so it
// is called just once, from Init.
void GameStartPanelPresenter::InitTaskItem()
{
    if (uiView == nullptr || uiView->TargetContent == nullptr) return;
    const LevelScreenServices& s = GetLevelScreenServices();
    // levelTargets is called directly in the loop below, so it has to be checked here first.
    if (!SEAM(s, levelTargets).Ready()) return;
    Platform::Engine* engine = Platform::Engine::Current();
    const UILayout* layout = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Level/CommonItem.prefab");
    if (engine == nullptr || layout == nullptr) return;
    for (const auto& [type, num] : s.levelTargets())
    {
        Platform::SceneObject* copy =
            UILayoutLibrary::Instance().Build(*engine, *layout, uiView->TargetContent->Object());
        // One goal that fails to build is skipped and the remaining goals are still shown.
        if (copy == nullptr) continue;
        copy->SetLocalScale({1, 1, 1});
        const auto goal = static_cast<Constant::LevelTargetType>(type);
        copy->SetName(std::to_string(type));
        // Comes before the CommonItemPrefab lookup, which relies on the component being on the
        // copy; a cell where the lookup finds nothing stays unfilled.
        TemplateRegistry::Instance().Attach(*copy, "CommonItem");
        if (auto* item = copy->GetComponent<GameMain::UGUI::CommonItemPrefab>())
        {
            if (item->Icon != nullptr)
                item->Icon->SetSprite("Assets/GameMain/MatchRuntime/Sprites/" + Constant::GetTargetImg(goal) + ".png");
            SetText(item->Num, std::to_string(num));
            Show(item->Check, false);
            StyleGoalCell(*copy, *item);
        }
    }
}

// Loads the streak strip through a callback, so everything that touches the strip has to happen
// inside it, including the check that the view is still there.
void GameStartPanelPresenter::InitCrab()
{
    UIHelp->LoadPrefab(UguiIPrefabName::CrabBottomUI,
                       [this](Platform::SceneObject* strip)
                       {
                           if (strip == nullptr) return;
                           if (uiView == nullptr || uiView->GetObject() == nullptr)
                           {
                               // The strip has not been given a parent yet, so with no view to
                               // hold it, it is destroyed here rather than left in the scene.
                               if (Platform::Engine* engine = Platform::Engine::Current()) engine->Destroy(strip);
                               return;
                           }
                           strip->SetParent(uiView->GetObject(), false);
                           strip->SetLocalPosition({0, 0, 0});
                           strip->SetLocalScale({1, 1, 1});
                           const bool open = CrabModel::Instance().GetCrabOpen();
                           strip->SetActive(open);
                           // A closed streak leaves the strip attached but inactive, and its own
                           // InitView and the card's slide are skipped.
                           if (!open) return;
                           if (auto* crab = strip->GetComponent<CrabBottomUI>())
                           {
                               crab->InitView();
                               const LevelScreenServices& s = GetLevelScreenServices();
                               if (crab->athBtn != nullptr) Show(crab->athBtn, !(SEAM(s, inReview).Or(false)));
                               // the first-streak hint stands between the panel and the card, its pointer
                               // in the gap over the card
                               const bool hint = crab->GuideMask != nullptr && crab->GuideMask->Object()->ActiveSelf();
                               if (crab->n4 != nullptr)
                                   DoTweenHelper::Instance().LocalMoveY(crab->n4->Object(), hint ? -460.0f : -420.0f,
                                                                        0.45f, Platform::Ease::InOutBack, nullptr);
                           }
                       });
}

void GameStartPanelPresenter::RefreshPropItemInfo(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The cast relies on the subscription in InitClickEvent, which binds this handler to
    // BuyPropItemEventArgs::EventId alone. A failed purchase leaves the slots as they are.
    if (!static_cast<const BuyPropItemEventArgs&>(e).isBuySuccess) return;
    UpdataPropItem();
}

// The returned decision is dropped because the flow has already called the hook that belongs to
// it. A click after closing has begun finds m_Flow null and does nothing.
void GameStartPanelPresenter::StartLevel()
{
    if (!m_Flow) return;
    const LevelScreenServices& s = GetLevelScreenServices();
    m_Flow->StartLevel(SEAM(s, needWaitingLevel).Or(false), LevelPanels::NowMs());
}

void GameStartPanelPresenter::Close(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const bool success = GameViewBoardEvents::StartLevelSucceeded(&e);
    // A failed start returns before m_Flow is moved, so the panel stays open and Play can be
    // pressed again.
    if (!success || !m_Flow) return;
    if (UGUIComponent* ui = Framework::HasUGUI(); ui != nullptr && ui->IsOpenView(UIName::FullLevelPanel))
        ui->CloseUI(UIName::FullLevelPanel);
    // Closing destroys this presenter; the flow finishes its step from here.
    std::unique_ptr<GameStartFlow> flow = std::move(m_Flow);
    flow->OnStartLevel(true);
}

void GameStartPanelPresenter::ClosePanel()
{
    // Once the flow has been moved out below, a second click on the close button ends here.
    if (!m_Flow) return;
    // Closing destroys this presenter; the flow finishes its step (the way back and the
    // emptied selection) from here.
    std::unique_ptr<GameStartFlow> flow = std::move(m_Flow);
    flow->ClosePanel();
}

void GameStartPanelPresenter::OnClose()
{
    // Both closing paths of this class move m_Flow out first, so the cancel applies when the panel
    // is closed in some other way.
    if (m_Flow) m_Flow->OnClose();
    LevelPanels::PlaySound(7);
    // The list holds plain pointers and frees nothing; emptying it keeps BoosterList() from
    // handing out slots of a closed panel.
    m_BoosterList.clear();
    PresenterBase::OnClose();
}

} // namespace Orvik::Level
