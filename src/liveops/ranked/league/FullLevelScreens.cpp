/*
 * Drives the three league screens: the start panel that joins a round, the intro whose picture
 * flies to the town's league button, and the ranking panel that lists the players, counts down and
 * claims the reward. All three work on the one FullLevelModel, which sends the requests and pays.
 * A successful join opens the ranking panel, which refreshes the record before it draws and again
 * before it claims. Answers, tweens and list calls can outlive a screen, so their callbacks hold a
 * weak copy of m_Alive and test it before touching the presenter.
 */
#include "liveops/ranked/league/FullLevelScreens.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRItem.h"
#include "frame/timer/TimerMgr.h"
#include "hud/mail/HudPanelHelp.h"
#include "hud/town/TownMainUIPresenter.h"
#include "level/LevelHelperBridge.h"
#include "liveops/ranked/RankBoard.h"
#include "liveops/ranked/RankedRows.h"
#include "liveops/ranked/league/FullLevelBtn.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "match/session/level/LevelConfigModel.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "player/NameStyleModel.h"
#include "player/UserInfoModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/effect/CommonEffectTool.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/TypeScale.h"
#include "ui/layout/TypeSize.h"
#include "ui/list/UILoopScrollView.h"
#include "ui/pop/CheckPanelPopMgr.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"
#include "ui/widgets/WonMotion.h"

#include <fmt/format.h>

namespace Orvik
{
using namespace HudPanels;
using FullLevel::FullLevelModel;
using LevelType = FullLevelModel::LevelType;

namespace
{
FullLevelModel& Model()
{
    return FullLevelModel::Instance();
}

const Platform::Color GreenColor{24 / 255.0f, 70 / 255.0f, 38 / 255.0f, 1.0f};
const Platform::Color NormalColor{137 / 255.0f, 39 / 255.0f, 5 / 255.0f, 1.0f};
constexpr const char* GreenBgPath = "Assets/GameMain/UI/UguiSprite/MasterChef/MasterChef6_5.png";
constexpr const char* NormalBgPath = "Assets/GameMain/UI/UguiSprite/MasterChef/MasterChef6_4.png";
// Indexed by rank - 1, so only ranks 1 to 3 may be used to read it.
constexpr const char* RankIcon[3] = {"Assets/GameMain/UI/UguiSprite/FullLevel/First.png",
                                     "Assets/GameMain/UI/UguiSprite/FullLevel/Second.png",
                                     "Assets/GameMain/UI/UguiSprite/FullLevel/Third.png"};

// A player who has not named themselves yet has no nickname; their row still names them: the
// server's row name, else "You".
std::string OwnRowName(const Communication::RankUserDataRef& row)
{
    if (UserInfoModel::HasInstance() && !UserInfoModel::Instance().NickName.empty())
        return UserInfoModel::Instance().NickName;
    if (row.Name && !row.Name->empty()) return *row.Name;
    return Localized("Rank.You");
}

void OpenPanel(UIName name, UIConfig::UILayer layer, std::any data = {})
{
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(name, layer, {}, std::move(data), true);
}
} // namespace

std::string FullLevelShowText()
{
    // No value means the countdown is over, and the finish text takes its place.
    const std::optional<int64_t> left = Model().ShowSeconds();
    return left ? UIUtils::CountdownRule(*left) : Localized("General.Event.Finish");
}

// ---- start panel

void FullLevelStartPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // A view of another type gives null here, and Init then leaves the screen unfilled.
    uiView = dynamic_cast<GameMain::UGUI::FullLevelStart*>(view);
}

void FullLevelStartPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    m_Joining = false;
    if (uiView == nullptr) return;
    SetText(uiView->Title, Localized("Max.Level.Title_1"));
    SetText(uiView->TopDesc, Localized("Max.Level.Tip_1"));
    SetText(uiView->BottomDesc, Localized("Max.Level.Tip_2"));
    SetText(uiView->ContinueText, Localized("General.Button.Continue"));
    OnClick(uiView->ContinueBtn, [this] { Continue(); });
}

void FullLevelStartPresenter::Continue()
{
    if (m_Joining) return; // one press, one request
    // Set before the request, because an offline refusal calls back at once and clears the flag.
    // Set later, it would stay true and the button would stay dead.
    m_Joining = true;
    Model().Track("clickContinue", -1, -1, -1, -1);
    std::weak_ptr<bool> alive = m_Alive;
    Model().IslandLeagueBeginRequest(
        [this, alive](bool ok)
        {
            if (alive.expired()) return;
            // Cleared on failure too, so the player can press Continue again after the connection
            // tip.
            m_Joining = false;
            if (ok)
            {
                OpenPanel(UIName::FullLevelPanel, UIConfig::UILayer::Panel);
                Close();
            }
            else
                OpenPanel(UIName::CommonTips, UIConfig::UILayer::Tips, std::string("General.Tip.Connection_Lost"));
        });
}

// ---- intro

void FullLevelStartAnimPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::FullLevelStartAnim*>(view);
}

void FullLevelStartAnimPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // Two separate guards: isClickExit stops a second press from starting another flight, landed
    // stops a second landing. Both start afresh with each Init.
    isClickExit = false;
    landed = false;
    PlayPanelState("An_FullLevelStart");
    if (uiView != nullptr)
    {
        StartWonMotion(uiView->UIObj);
        OnClick(uiView->Exit, [this] { Exit(); });
        SetText(uiView->Desc, Localized("Max.Level.Tip_3"));
        SetText(uiView->ExitDesc, Localized("General.Tip.Tap_to_Continue"));
    }
    // Written as it opens, so a closed app does not replay it.
    Model().MarkIntroSeen();
}

void FullLevelStartAnimPresenter::PlayPanelState(const char* state)
{
    // Without a view or a child named "Panel" the animation is skipped silently, and the caller
    // carries on.
    Platform::SceneObject* panel = uiView && uiView->UIObj ? uiView->UIObj->FindDeep("Panel") : nullptr;
    if (panel == nullptr) return;
    auto* animator = panel->GetOrAddComponent<Platform::Animator>();
    // The controller is set only when it differs from the current one. Play then starts the state
    // from its beginning, so the exit state does not pick up at the time the opening state had
    // reached.
    if (animator->Controller() != AnimatorController) animator->SetController(AnimatorController);
    animator->Play(state, 0, 0.0f);
    animator->SetSpeed(1.0f);
}

void FullLevelStartAnimPresenter::Exit()
{
    if (isClickExit) return; // once only
    isClickExit = true;
    PlayPanelState("An_FullLevelEnd");
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* btn = uiView && uiView->Btn ? uiView->Btn->Object() : nullptr;
    // With nothing to fly, the intro lands at once. The press has already been used up by
    // isClickExit, so returning without Land would leave the panel open.
    if (engine == nullptr || btn == nullptr) return Land();
    Platform::TweenManager& tweens = engine->Tweens();
    if (Platform::SceneObject* mask = uiView->UIObj ? uiView->UIObj->FindDeep("Mask") : nullptr)
        if (auto* image = mask->GetComponent<Platform::SpriteRenderer>()) tweens.Fade(image, 0.0f, 0.2f);
    // Through a point above and to the right, down onto the town's league button.
    const Platform::Vector3 p = btn->Position();
    // The end point is the live league button if it has a node, else the position the town screen
    // reports. With neither it stays p, and the picture flies out and comes back to where it
    // began.
    FullLevelBtn* target = FullLevelBtn::Current();
    Platform::Vector3 end = p;
    if (target != nullptr && target->Node() != nullptr)
        end = target->Node()->Position();
    else if (Hud::TownMainUIPresenter* town =
                 Framework::HasUGUI() ? Framework::UGUI().GetUIPresenter<Hud::TownMainUIPresenter>(UIName::TownMainUI)
                                      : nullptr)
        end = town->GetFullLevelPos();
    const Platform::SceneObjectId id = btn->Id();
    m_Flight = tweens.Sequence();
    // The curve runs through p + (0.8, 0.7, 0) to the end point in 1.3 seconds: from (0, 0, 0) it
    // passes (0.8, 0.7, 0). InBack pulls back a little before it speeds up.
    m_Flight.Append(tweens
                        .Path(btn, {p + Platform::Vector3{0.8f, 0.7f, 0.0f}, end}, 1.3f,
                              Platform::TweenManager::PathType::CatmullRom)
                        .SetEase(Platform::Ease::InBack));
    // Joined rather than appended, so the picture shrinks to 0.6 during the flight, with the same
    // length and ease, and both finish together.
    m_Flight.Join(tweens.Scale(btn, 0.6f, 1.3f).SetEase(Platform::Ease::InBack));
    m_Flight.SetTarget(id);
    std::weak_ptr<bool> alive = m_Alive;
    m_Flight.OnComplete(
        [this, alive]
        {
            // On the next frame, once the picture has come to rest on the button.
            TimerMgr::NextFrame(
                [this, alive]
                {
                    // Tested inside the delayed call, because the panel can close between the end
                    // of the flight and the next frame.
                    if (!alive.expired()) Land();
                });
        });
}

void FullLevelStartAnimPresenter::Land()
{
    if (landed) return;
    landed = true;
    // The button is looked up again instead of keeping the one found in Exit, since it may have
    // come or gone during the flight.
    if (FullLevelBtn* button = FullLevelBtn::Current()) button->PlayFullLevelBtnAnim();
    Close();
}

void FullLevelStartAnimPresenter::OnClose()
{
    // The flight is stopped first, so it does not go on moving the picture of a closed panel.
    if (m_Flight.IsValid()) m_Flight.Kill();
    // Replacing the pointer frees the old flag, so weak copies taken during this opening expire,
    // while a later opening hands out copies of the new one.
    m_Alive = std::make_shared<bool>(true);
    PresenterBase::OnClose();
}

// ---- ranking panel

void FullLevelPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::FullLevelPanel*>(view);
}

void FullLevelPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // Goes into the opening track entry: 2 when the panel was opened with data, 1 without, as
    // after a join from the start panel.
    openNum = data.has_value() ? 2 : 1;
    // Stays 2 unless the close button sets it to 1, so the closing track entry tells that button
    // from other ways of closing, such as after a claim.
    closeNum = 2;
    isChange = false;
    isFirstOpenBottomUI = false;
    if (uiView != nullptr)
    {
        // The pinned own row starts hidden. The list callbacks decide later whether it is wanted.
        Show(uiView->BottomItem, false);
        if (uiView->BottomItem != nullptr) Ranked::DrawAbove(uiView->BottomItem->Object());
        OnClick(uiView->CloseBtn, [this] { CloseBtnClick(); });
        for (Platform::Button* b : {uiView->GreenClickBtn, uiView->PurpleClickBtn, uiView->RedClickBtn})
            OnClick(b, [this] { StartLevelPanel(); });
        SetText(uiView->Time, "");
    }
    // Draws the buttons from what the model holds now, so they are right while the refresh is on
    // its way. InitUI calls it again once the answer has come.
    InitBtn();
    std::weak_ptr<bool> alive = m_Alive;
    // The callback can run before this call returns, for instance offline or with a claimed
    // league, so the view setup above has to be complete by now. A failed refresh calls back as
    // well, and the panel then shows the stored ranking.
    Model().IslandLeagueGetDataRequest(
        [this, alive]
        {
            if (alive.expired()) return;
            InitData();
            InitUI();
            if (UIHelp)
                UIHelp->AddIntervalCall([this] { RefreshText(); }, 1.0f, 0, true, true);
            else
                RefreshText();
        });
}

void FullLevelPanelPresenter::InitData()
{
    index = 0;
    initAnim = true;
    // The rank is kept for this opening: the pinned row, the button text and the track entries use
    // it. The claim request sends the model's own Rank instead.
    rank = Model().GetRank();
    Model().Track("openIslandleague", openNum, rank, Model().CupNum(), -1);
}

UILoopScrollView* FullLevelPanelPresenter::List() const
{
    // Null without a view. The callers test the result, since the list callbacks may ask for it at
    // any time.
    if (uiView == nullptr) return nullptr;
    return Ranked::RankingList(uiView->LoopScroll, uiView->content, UguiIPrefabName::FullLevelItem, "FullLevelItem",
                               [](Platform::SceneObject& cell)
                               { return cell.GetComponent<GameMain::UGUI::FullLevelItemPrefab>() != nullptr; });
}

void FullLevelPanelPresenter::InitUI()
{
    if (uiView == nullptr) return;
    if (UILoopScrollView* list = List())
    {
        // The template may arrive after the panel has closed: its calls then belong to nobody.
        std::weak_ptr<bool> alive = m_Alive;
        list->Init(
            [this, alive](Platform::SceneObject* cell, int idx)
            {
                if (!alive.expired()) LoopScroll(cell, idx);
            });
        list->ScrollMoveListener(
            [this, alive](Platform::Vector2)
            {
                if (!alive.expired()) OnListMoved();
            });
        list->RegisterShowListFinish(
            [this, alive]
            {
                if (!alive.expired()) OnListShown();
            });
        // The three callbacks are registered before this call, so the first fill of the list
        // already reaches them.
        list->ShowList(Model().RankListCount());
    }
    InitBottomUI();
    InitBtn();
}

void FullLevelPanelPresenter::LoopScroll(Platform::SceneObject* cell, int idx)
{
    auto* item = cell != nullptr ? cell->GetComponent<GameMain::UGUI::FullLevelItemPrefab>() : nullptr;
    if (item == nullptr) return;
    // The list's idx serves as the rank, counted from 1: idx 1 shows the first row of the board.
    // The row is filled even when no entry animation follows.
    InitRankItem(item, idx);
    if (!initAnim || item->moveBg == nullptr) return;
    // Counts the cells that slid in. OnListShown uses the total to place the pinned row after
    // them.
    ++index;
    // The value grows by 0.1 with each row: idx 1 passes 0.1, idx 3 passes 0.3.
    Ranked::SlideIn(item->moveBg->Object(), static_cast<float>(idx) * 0.1f);
}

// Fills a list cell or the pinned row for rank r, counted from 1. The rewards are looked up by r
// itself, the player by r - 1, so rank 4 reads row 3.
void FullLevelPanelPresenter::InitRankItem(GameMain::UGUI::FullLevelItemPrefab* item, int r)
{
    if (item == nullptr) return;
    FullLevelModel& m = Model();
    const auto rewards = m.GetRewardInfo(r);
    const Communication::RankUserDataRef* row = m.GetRankInfo(r - 1);
    // Without a player row the cell is left exactly as it was, neither cleared nor hidden.
    if (row == nullptr)
    {
        Platform::Log::Info("{0} has no ranking data", r);
        return;
    }
    const bool own = row->PlayerId == Ranked::OwnPlayerId();
    SetText(item->Name, row->Name.value_or(""));
    Show(item->selected, own);
    Show(item->icon, r < 4);
    const int indexSize = TypeScale::Size("title");
    auto* nameStyle = dynamic_cast<GameMain::UGUI::CommonNameStyle*>(item->CommonNameStyle);
    const Platform::Color text = own ? GreenColor : NormalColor;
    for (Platform::TextLabel* label : {item->Name, item->collect})
        if (label != nullptr) label->SetColor(text);
    if (item->baro != nullptr) item->baro->SetSprite(own ? GreenBgPath : NormalBgPath);
    if (own)
    {
        const std::string name = OwnRowName(*row);
        if (nameStyle != nullptr)
        {
            nameStyle->SetUserData(190.0f);
            nameStyle->SetName(name);
        }
        // The own row has its number in GreenIndex and other rows have theirs in index. Both
        // branches set both labels, so a cell drawn earlier for another player does not keep the
        // wrong one.
        Show(item->GreenIndex, r > 3);
        if (item->GreenIndex != nullptr) SetTypeSize(item->GreenIndex, indexSize);
        SetText(item->Name, name);
        Show(item->index, false);
    }
    else
    {
        Show(item->GreenIndex, false);
        Show(item->index, true);
        if (nameStyle != nullptr)
            nameStyle->SetNameStyleData(NameStyleModel::RankUserDataRefToNameStyleStruct(*row, 190.0f));
    }
    Show(item->Name, false); // the name-style widget shows the name
    // The top three show a picture instead of a number. Rank 2 takes RankIcon[1] and no number
    // label, the own rank 5 shows GreenIndex, and another player's rank 5 shows index.
    if (r >= 1 && r <= 3)
    {
        if (item->icon != nullptr) item->icon->SetSprite(RankIcon[r - 1]);
        Show(item->index, false);
    }
    else if (!own)
    {
        Show(item->index, true);
        if (item->index != nullptr) SetTypeSize(item->index, indexSize);
    }
    // Both labels get the number, shown or not. Which one is visible was settled above.
    SetText(item->index, std::to_string(r));
    SetText(item->GreenIndex, std::to_string(r));
    SetText(item->collect, std::to_string(row->Score));
    // A rank without rewards hides both reward slots, so a refilled cell does not go on showing an
    // earlier prize.
    if (!rewards || rewards->empty())
    {
        Show(item->OneReward, false);
        Show(item->TwoReward, false);
        return;
    }
    const FullLevel::LeagueReward& first = rewards->front(); // only the first cell is shown
    // Item 1001 takes the coin slot with a fixed picture and a bare number such as 50. Other items
    // take the second slot, with the icon from the item table and a number such as x3.
    const bool coins = first.itemId == 1001;
    Show(item->OneReward, coins);
    Show(item->TwoReward, !coins);
    if (coins)
    {
        if (item->OneRewardIcon != nullptr) item->OneRewardIcon->SetSprite("Assets/GameMain/Sprites/Item/Gold.png");
        SetText(item->OneRewardNum, std::to_string(first.num));
    }
    else
    {
        if (const DRItem* info = DataTableUtility::GetItemById(first.itemId); info && item->TwoRewardIcon)
            item->TwoRewardIcon->SetSprite(fmt::format("Assets/GameMain/Sprites/Item/{0}.png", info->Icon()));
        SetText(item->TwoRewardNum, fmt::format("x{0}", first.num));
    }
}

void FullLevelPanelPresenter::InitBottomUI()
{
    if (uiView == nullptr || uiView->BottomItem == nullptr) return;
    // Marks the pinned row as filled for this opening, so ShowBottom does not fill it again each
    // time it appears.
    isFirstOpenBottomUI = true;
    InitRankItem(uiView->BottomItem, rank);
}

bool FullLevelPanelPresenter::PinnedShown() const
{
    return uiView != nullptr && uiView->BottomItem != nullptr && uiView->BottomItem->Object()->ActiveSelf();
}

void FullLevelPanelPresenter::ShowBottom(bool shown)
{
    if (uiView == nullptr || uiView->BottomItem == nullptr) return;
    // Without an own row on the board there is nothing to pin.
    if (rank < 1 || Model().GetRankInfo(rank - 1) == nullptr) shown = false;
    // Filled before it is shown, so the row never appears with its blank template.
    if (shown && !isFirstOpenBottomUI) InitBottomUI();
    Show(uiView->BottomItem, shown);
}

void FullLevelPanelPresenter::OnListMoved()
{
    // The first movement ends the entry animation, even if the list is not shown yet. Cells filled
    // from then on appear in place instead of sliding in while the player scrolls.
    initAnim = false;
    const UILoopScrollView* list = List();
    if (list == nullptr || !list->IsShown()) return;
    // An empty answer means the list cannot tell, and the pinned row then stays as it is.
    if (const std::optional<bool> wanted = Ranked::PinnedRowWanted(*list, rank)) ShowBottom(*wanted);
}

void FullLevelPanelPresenter::OnListShown()
{
    const UILoopScrollView* list = List();
    if (list == nullptr) return;
    const std::optional<bool> wanted = Ranked::PinnedRowWanted(*list, rank - 1);
    if (!wanted) return;
    ShowBottom(*wanted);
    // ShowBottom may refuse when there is no own row, so the real visibility is tested as well as
    // the wish. If seven cells slid in, the pinned row passes 0.7, the same as cell 7, and so
    // arrives with the last of them.
    if (*wanted && PinnedShown() && uiView->BottomItem->moveBg != nullptr)
        Ranked::SlideIn(uiView->BottomItem->moveBg->Object(), static_cast<float>(index) * 0.1f);
}

void FullLevelPanelPresenter::InitBtn()
{
    if (uiView == nullptr) return;
    const LevelDetailPtr config = LevelConfigModel::CurrentGameConfig();
    // No current level config gives -1, which falls to the red button together with 2. Exactly one
    // of the three buttons is therefore shown for any value.
    const int difficulty = config ? config->difficulty : -1;
    Show(uiView->GreenContinue, difficulty == 0);
    Show(uiView->PurpleContinue, difficulty == 1);
    Show(uiView->RedContinue, difficulty != 0 && difficulty != 1);
    SetText(uiView->Title, Localized("Max.Level.Title_1"));
    // The pattern comes from the localized texts, so fmt checks it while running and throws if a
    // translation has a malformed placeholder.
    const std::string round = fmt::format(fmt::runtime(Localized("Max.Level.Round_1")), Model().GetLevelShowUI());
    for (Platform::TextLabel* t : {uiView->GreenTextInfo, uiView->PurpleTextInfo, uiView->RedTextInfo})
        SetText(t, round);
    // Comes after the difficulty choice because it overrides it. With a reward waiting, the green
    // button becomes the claim button and the close button is hidden.
    if (Model().CurrentState() == LevelType::Reward)
    {
        Show(uiView->GreenContinue, true);
        Show(uiView->PurpleContinue, false);
        Show(uiView->RedContinue, false);
        SetText(uiView->GreenTextInfo, Localized("General.Botton.Claim"));
        Show(uiView->CloseBtn, false);
    }
}

void FullLevelPanelPresenter::ShowClaimFace()
{
    if (uiView == nullptr) return;
    Show(uiView->GreenContinue, true);
    Show(uiView->PurpleContinue, false);
    Show(uiView->RedContinue, false);
    // Ranks up to 10 read Claim and rank 11 onward reads Continue, but a press sends the claim in
    // both cases. StartLevelPanel splits its track names at the same bound.
    SetText(uiView->GreenTextInfo, Localized(rank < 11 ? "General.Botton.Claim" : "General.Button.Continue"));
    Show(uiView->CloseBtn, false);
}

void FullLevelPanelPresenter::RefreshText()
{
    if (uiView != nullptr) SetText(uiView->Time, FullLevelShowText());
    // The state is asked for on each refresh, so a round that ends while the panel is open turns
    // the button into a claim without reopening.
    if (Model().CurrentState() != LevelType::Reward)
    {
        isChange = false;
        return;
    }
    // Once the claim face is drawn, later refreshes leave it alone. Leaving the Reward state
    // clears isChange, so the face can be drawn again.
    if (isChange) return;
    isChange = true;
    ShowClaimFace();
}

void FullLevelPanelPresenter::StartLevelPanel()
{
    if (Model().CurrentState() == LevelType::Reward)
    {
        Model().Track(rank > 10 ? "clickClliam2" : "clickCliam", -1, rank, Model().CupNum(), -1);
        std::weak_ptr<bool> alive = m_Alive;
        // The record is refreshed before claiming. A failed refresh calls back too, and Claim
        // still runs, because the model handles a lost connection itself.
        Model().IslandLeagueGetDataRequest(
            [this, alive]
            {
                if (!alive.expired()) Claim();
            });
        return;
    }
    // Outside the Reward state the same button leads to the level start panel, and the ranking
    // panel is not closed here.
    CheckPanelPopMgr::Instance().ChangeState(PanelState::Click);
    Level::LevelHelperBridge::Instance().OpenStartLevelPanel(Match::LevelHelperType::Level);
    Model().Track("clickLevelStart", -1, -1, Model().CupNum(), -1);
}

void FullLevelPanelPresenter::Claim()
{
    // Tested again because the refresh between the press and this call can change the state. The
    // player then gets a tip, and nothing is sent.
    if (Model().CurrentState() != LevelType::Reward)
    {
        OpenPanel(UIName::CommonTips, UIConfig::UILayer::Tips, std::string("error_code_108"));
        Close();
        return;
    }
    // The model sends one claim at a time and refuses one that is paid; a failed one can be
    // pressed again.
    std::weak_ptr<bool> alive = m_Alive;
    Model().FullLevelEndRequest(
        [this, alive](int confirmed)
        {
            // The model granted these rewards before calling back. This second lookup, by the
            // confirmed rank, builds the list to show and pays nothing.
            const auto rewards = Model().GetRewardInfo(confirmed);
            // Captures nothing from the presenter, so the reward panel can keep it and run it
            // after this panel is gone.
            auto afterRewards = []
            {
                if (Model().CheckIsNeedUpdate()) OpenPanel(UIName::UpdateLevelPanel, UIConfig::UILayer::Panel);
            };
            if (rewards && !rewards->empty())
            {
                GetRewardData data;
                for (const FullLevel::LeagueReward& r : *rewards)
                {
                    SingleArrayItemInfoRef cell;
                    cell.itemId = r.itemId;
                    cell.num = r.num;
                    data.Rewards.push_back(cell);
                }
                data.Size = 100;
                data.IsFly = true;
                data.Title = "Lucky.Spin.Title_2";
                // With rewards, the update check waits for the reward panel's close action.
                // Without them it runs at once, so the two panels do not compete.
                data.CloseAction = afterRewards;
                CommonEffectTool::OpenGetRewardPanel(std::move(data), {});
            }
            else
                afterRewards();
            // Only closing depends on the panel still being there. The rewards are shown even if
            // it closed meanwhile, since the claim is already paid.
            if (!alive.expired()) Close();
        });
}

void FullLevelPanelPresenter::CloseBtnClick()
{
    // Set before Close, because OnClose reports it.
    closeNum = 1;
    Close();
}

void FullLevelPanelPresenter::OnClose()
{
    Model().Track("closeIslandleague", -1, -1, -1, closeNum);
    m_Alive = std::make_shared<bool>(true); // answers for this opening are dropped
    PresenterBase::OnClose();
}

// Fills the model with an invented league so the ranking panel can be drawn without a server. It
// writes to the real model and seams, and the network slot stays replaced after it returns.
void PrepareFullLevelPreview()
{
    FullLevelModel& m = Model();
    // The preview has no game server: its refresh falls back to the device clock.
    FullLevelModel::CurrentSeams().networkReachable = [] { return false; };
    m.InitConfig();
    Communication::IslandLeagueDataRef d;
    const auto [open, round] = m.GetCanOpenActivity();
    // With no round open, the record takes id 1.
    d.Id = open ? round : 1;
    const int64_t now = SEAM(FullLevelModel::CurrentSeams(), deviceUtcSeconds).Or(0);
    // The end lies three days ahead, in milliseconds: now = 1000 gives (1000 + 259200) * 1000 =
    // 260200000.
    d.EndTime = (now + 3 * 86400) * 1000;
    std::vector<std::optional<Communication::RankUserDataRef>> rows;
    const char* names[] = {"Ava", "Noah", "Mia", "Leo", "Ivy", "Eli", "Zoe", "Max", "Uma"};
    for (int i = 0; i < 9; ++i)
    {
        Communication::RankUserDataRef r;
        r.Name = std::string(names[i]);
        r.PlayerId = 1000 + i;
        // The scores fall from 90 to 18 in steps of 9. The own 40 lies between 45 and 36, seventh
        // by score, so the board has rows above and below it.
        r.Score = 90 - 9 * i;
        rows.push_back(r);
    }
    Communication::RankUserDataRef own;
    own.Name = std::string(); // named as a player without a nickname
    own.PlayerId = Ranked::OwnPlayerId();
    own.Score = 40;
    rows.push_back(own);
    d.Ranks = std::move(rows);
    m.SetIslandLeagueData(d);
    m.SetStartTimeData();
    // StartTime is read here, so the record and SetStartTimeData come first. The offline
    // synchronization comes last and finds the server anchor already set.
    m.SetFullLevelServerTime(m.StartTime);
    m.SynchronizeTimeFail();
}

void RegisterFullLevelPanels()
{
    // Factories are registered rather than presenters, so each call of one builds a new presenter
    // with its own flags and m_Alive.
    PresenterRegistry::Register(UIName::FullLevelStart, [] { return std::make_unique<FullLevelStartPresenter>(); });
    PresenterRegistry::Register(UIName::FullLevelStartAnim,
                                [] { return std::make_unique<FullLevelStartAnimPresenter>(); });
    PresenterRegistry::Register(UIName::FullLevelPanel, [] { return std::make_unique<FullLevelPanelPresenter>(); });
}
} // namespace Orvik
