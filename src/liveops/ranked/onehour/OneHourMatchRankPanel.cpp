// The one-hour ranking panel: the group on a recycling list (rows slide in on the first fill),
// the countdown, the reward tip on the first row's box, and in the Reward state the claim bar.

#include "config/ErrorCodeDesc.h"
#include "frame/asset/AssetUtility.h"
#include "frame/timer/TimerMgr.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/ranked/onehour/OneHourMatchModel.h"
#include "liveops/ranked/onehour/OneHourMatchPanels.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ScrollRect.h"
#include "player/UserInfoModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "ui/ViewHelp.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIEvents.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/list/UILoopScrollView.h"
#include "ui/widgets/CommonBoxReward.h"
#include "ui/widgets/TipPanelUIPresenter.h"

#include <algorithm>
#include <cmath>

namespace Orvik
{
using namespace HudPanels;
using Communication::OneHourDataRef;
using GameMain::UGUI::OneHourMatchItemPrefab;

namespace
{
// Looks the model up on each call and gives null when the registry holds none. Init keeps the
// result in _activity; ShowClaimedReward calls this again once the panel has closed, so that path
// does not depend on the panel's own pointer.
OneHourMatchModel* Match()
{
    return ActivityMgr::Instance().GetActivityModelByType<OneHourMatchModel>(ActivityEnum::OneHourMatch);
}

// Can be null, so callers test the result before they open or close a window through it.
UGUIComponent* Ui()
{
    return Framework::HasUGUI();
}

// Takes a text key, not finished text. The model's showTip seam goes first when it is set, then
// ErrorCodeDesc if its instance exists; with neither, the tip is dropped and the caller carries
// on.
void Tip(const std::string& key)
{
    auto seams = OneHourMatchModel::CurrentSeams();
    if (SEAM(seams, showTip).Ready())
        seams.showTip(key);
    else if (ErrorCodeDesc::HasInstance())
        ErrorCodeDesc::Instance().ShowTip(key);
}

// The look of one row: Dk is the sprite LoopScroll loads into moveBg, TextDk the one it loads into
// baro, and FontColor tints both the name and the score.
struct OneHourMatchItemUI
{
    const char* Dk;
    Platform::Color FontColor;
    const char* TextDk;
};

// Both styles are built once and handed out by reference, so a row fill allocates nothing here.
// Any type other than Select gets the normal style.
const OneHourMatchItemUI& ItemUI(OneHourMatchPanelPresenter::UiType type)
{
    static const OneHourMatchItemUI normal{"Assets/GameMain/UI/UguiSprite/MasterChef/MasterChef9.png",
                                           {137 / 255.0f, 39 / 255.0f, 5 / 255.0f, 1.0f},
                                           "Assets/GameMain/UI/UguiSprite/MasterChef/MasterChef6_4.png"};
    static const OneHourMatchItemUI select{"Assets/GameMain/UI/UguiSprite/MasterChef/MasterChef15.png",
                                           {24 / 255.0f, 98 / 255.0f, 70 / 255.0f, 1.0f},
                                           "Assets/GameMain/UI/UguiSprite/MasterChef/MasterChef6_5.png"};
    return type == OneHourMatchPanelPresenter::UiType::Select ? select : normal;
}

// Null at any step (no component, no object, no rectangle) gives null, so callers make one test
// instead of three.
Platform::RectTransform* RectOf(Platform::Component* c)
{
    return c != nullptr && c->Object() != nullptr ? c->Object()->GetComponent<Platform::RectTransform>() : nullptr;
}

// The bottom edge of a rectangle, as an inset from its anchors.
float BottomOffset(const Platform::RectTransform& r)
{
    return r.AnchoredPosition().y - r.SizeDelta().y * r.Pivot().y;
}

// Moves the bottom edge; the top edge stays.
void SetBottomOffset(Platform::RectTransform& r, float bottom)
{
    // A positive shift raises the bottom edge and shortens the rectangle by the same amount. With
    // height 600, pivot 0.5 and position 0 the edges are -300 and 300; asking for -200 gives shift
    // 100, height 500 and position 50, so the edges become -200 and 300. The pivot factor is what
    // holds the top still.
    const float shift = bottom - BottomOffset(r);
    const Platform::Vector2 size = r.SizeDelta();
    const Platform::Vector2 pos = r.AnchoredPosition();
    r.SetSizeDelta({size.x, size.y - shift});
    r.SetAnchoredPosition({pos.x, pos.y + shift * (1.0f - r.Pivot().y)});
}
} // namespace

void OneHourMatchPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // A view of another type leaves uiView null. The code below tests for that, so the data
    // request and the timers still run without a view.
    uiView = dynamic_cast<GameMain::UGUI::OneHourMatchPanel*>(view);
}

// The requested type is ignored. Together with the empty MaskClick override, this keeps a tap
// outside the panel from closing it, which matters while the claim bar is the way out.
void OneHourMatchPanelPresenter::SetMaskType(Defines::UIMaskType)
{
    PresenterBase::SetMaskType(Defines::UIMaskType::ImPenetrable);
}

bool OneHourMatchPanelPresenter::BottomShown() const
{
    // Reads the node's own active flag, not a copy of the match state, so the answer follows what
    // InitBottom last showed.
    return uiView != nullptr && uiView->Bottom != nullptr && uiView->Bottom->Object()->ActiveSelf();
}

void OneHourMatchPanelPresenter::RefreshText()
{
    if (!UIHelp || _activity == nullptr) return;
    // The label is rewritten once a second from the first half of GetShowText. The view is tested
    // inside the call, not just when it is registered.
    UIHelp->AddIntervalCall(
        [this]
        {
            if (uiView != nullptr) SetText(uiView->Time, _activity->GetShowText().first);
        },
        1.0f, -1, true, true);
}

void OneHourMatchPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    _activity = Match();
    // Leaves before any button, timer or request is set up, so _activity stays null and the other
    // entry points that test it do nothing with the model.
    if (_activity == nullptr)
    {
        Platform::Log::Error("OneHourMatchPanel: the event registry holds no one-hour model");
        return;
    }
    // The state is sampled here for the first look of the panel; Loaded samples it again once the
    // answer is in, because the match may have moved on in between.
    const bool reward = _activity->GetCurrentState() == OnHourMatchType::Reward;
    if (uiView != nullptr)
    {
        OnClick(uiView->CloseBtn, [this] { Close(); });
        OnClick(uiView->InfoBtn, [this] { InfoBtnClick(); });
        if (uiView->Continue != nullptr) OnClick(uiView->Continue->ClickBtn, [this] { ClickBtnClick(); });
        // Needs _activity, so it comes after the lookup. It runs before the rows exist, to put the
        // claim bar and the list's lower edge in place while the data loads.
        InitBottom();
        // In the Reward state the claim bar is the only way out.
        Show(uiView->CloseBtn, !reward);
        Show(uiView->InfoBtn, !reward);
        SetText(uiView->Title, Localized("Beach.Volly.Title_1"));
    }
    RefreshText();
    if (UIHelp)
    {
        // CloseUI hears about closing windows through this, which lets it cancel the reward tip's
        // pending close when the tip has already gone.
        UIHelp->SubscribeEvent(UGUICloseEventArgs::EventId, this, &OneHourMatchPanelPresenter::CloseUI);
        // Armed before the request is sent, so that an answer arriving at once finds the timer id
        // in m_LoadWait and can stop it. Without an answer in 10 seconds the player gets a tip and
        // the panel closes.
        m_LoadWait = UIHelp->SetTimeOut(
            [this]
            {
                m_LoadWait = 0;
                Tip("Beach.Volly.Tip_4");
                Close();
            },
            LoadWaitSeconds);
    }
    // Below a screen notch.
    AutoScreen();
    // The callback holds a weak copy of the token. OnClose replaces m_Alive, which expires this
    // copy, so a late answer skips Loaded instead of filling a closed panel.
    std::weak_ptr<bool> alive = m_Alive;
    _activity->OneHourMatchDataRequest(
        [this, alive]
        {
            if (!alive.expired()) Loaded(true);
        });
}

void OneHourMatchPanelPresenter::Loaded(bool)
{
    // Stopped first; otherwise the 10-second wait would still fire and close a panel that has its
    // rows.
    if (m_LoadWait != 0) TimerMgr::Stop(m_LoadWait);
    m_LoadWait = 0;
    m_Loaded = true;
    const bool reward = _activity->GetCurrentState() == OnHourMatchType::Reward;
    if (uiView != nullptr)
    {
        Show(uiView->CloseBtn, !reward);
        Show(uiView->InfoBtn, !reward);
        if (uiView->Loading != nullptr) Show(uiView->Loading, false);
        // First place gets a different button text from the other ranks, the same split
        // ClickBtnClick uses for its tracking event.
        if (uiView->Continue != nullptr)
            SetText(uiView->Continue->TextInfo,
                    Localized(_activity->GetCurrentRank() == 1 ? "Beach.Volly.Button_2" : "Beach.Volly.Button_3"));
    }
    // Set before InitLoopScroll, since LoopScroll reads it while filling rows. In the Reward state
    // the rows stand still, because the list opens at the player's row and not at the top.
    _initAnim = !reward;
    _cacheRankList = _activity->GetDataList();
    // The order matters: InitLoopScroll creates m_List, whose cell height FitFrame needs, and
    // InitBottom settles the list's lower edge, which FitFrame counts as part of the space around
    // the rows.
    InitLoopScroll();
    InitBottom();
    FitFrame();
    RefreshText();
}

// The frame holds its rows and no more: a group of a few players shows no empty well under
// them. It never grows past the room the screen gave it, where the list scrolls.
void OneHourMatchPanelPresenter::FitFrame()
{
    // Without a list or a known cell height there is nothing to measure, so the frame keeps its
    // size. The list-finish callback calls this again once the rows are built.
    if (uiView == nullptr || BaseView == nullptr || BaseView->Panel == nullptr || uiView->LoopScroll == nullptr ||
        m_List == nullptr || m_List->CellHeight() <= 0.0f)
        return;
    Platform::RectTransform& frame = *BaseView->Panel;
    const float now = frame.Size().y;
    // Taken on the first measured call, before any shrinking. Reading it later would turn an
    // already fitted height into the limit, and the frame could not grow back for a larger group.
    if (m_RoomHeight <= 0.0f) m_RoomHeight = now;
    const float around = now - uiView->LoopScroll->Size().y;
    const float rows = static_cast<float>(_cacheRankList.size()) * m_List->CellHeight();
    // With a room of 1000, a list 700 tall and so 300 around it, four rows of 100 give 300 + 400 =
    // 700 and the frame shrinks by 300. Twenty rows would ask for 2300 and are held to 1000, where
    // the list scrolls.
    const float height = std::min(m_RoomHeight, around + rows);
    const float shift = now - height;
    // Differences under half a unit are ignored, so a repeated call with the same rows does not
    // place the whole tree again.
    if (std::abs(shift) < 0.5f) return;
    // Shrunk about its middle, so it stays centred in the room it had.
    const Platform::Vector2 size = frame.SizeDelta(), pos = frame.AnchoredPosition();
    frame.SetSizeDelta({size.x, size.y - shift});
    // The offset depends on the pivot: 0.5 needs no move, while a pivot of 1 moves down by half
    // the shift, so that the top and bottom edges close in equally.
    frame.SetAnchoredPosition({pos.x, pos.y + shift * (0.5f - frame.Pivot().y)});
    // A rect places its children when they are set: the parts are placed again, parents first.
    std::vector<Platform::SceneObject*> parts(frame.Object()->Children().rbegin(), frame.Object()->Children().rend());
    // A depth-first walk with its own stack. A node is applied before its children are pushed, so
    // a child is placed against a parent that already has its new size. Children go on in reverse
    // so that they come off in sibling order.
    while (!parts.empty())
    {
        Platform::SceneObject* part = parts.back();
        parts.pop_back();
        if (auto* rect = part->GetComponent<Platform::RectTransform>()) rect->Apply();
        for (auto it = part->Children().rbegin(); it != part->Children().rend(); ++it)
            parts.push_back(*it);
    }
}

// The claim bar is up only in the Reward state; the list's last rows then end above it.
void OneHourMatchPanelPresenter::InitBottom()
{
    if (uiView == nullptr || _activity == nullptr) return;
    const bool reward = _activity->GetCurrentState() == OnHourMatchType::Reward;
    Show(uiView->Bottom, reward);
    Platform::RectTransform* list = uiView->LoopScroll;
    Platform::RectTransform* bottom = RectOf(uiView->Bottom);
    if (list == nullptr) return;
    if (reward && bottom != nullptr)
    {
        // Kept once: a second call must not take the moved edge for the original.
        if (!m_BottomMoved) _changeHeight = BottomOffset(*list);
        m_BottomMoved = true;
        // The bar's height becomes the list's bottom offset. Repeating the call asks for the same
        // edge, so the shift is zero and nothing moves.
        SetBottomOffset(*list, bottom->Size().y);
    }
    else if (m_BottomMoved)
    {
        // Undoes the move when the state is no longer Reward, then clears the flag so that a later
        // Reward state records the edge afresh.
        SetBottomOffset(*list, _changeHeight);
        m_BottomMoved = false;
    }
}

void OneHourMatchPanelPresenter::InitLoopScroll()
{
    if (uiView == nullptr || uiView->LoopScroll == nullptr) return;
    Platform::SceneObject* view = uiView->LoopScroll->Object();
    // The list is set up once per panel. A later call skips this block and just renews the finish
    // callback, the start row and the row count.
    if (m_List == nullptr)
    {
        auto* scroll = view->GetOrAddComponent<Platform::ScrollRect>();
        if (Platform::SceneObject* content = view->Find("Content")) scroll->SetContent(content->Id());
        m_List = view->GetComponent<UILoopScrollView>();
        if (m_List == nullptr) m_List = view->AddComponent<UILoopScrollView>();
        m_List->m_Spacing = 0.0f;
        m_List->m_Direction = e_Direction::Vertical;
        m_List->m_Row = 1;
        m_List->m_IsShowArrow = false;
        m_List->CellPrefabName = static_cast<int32_t>(UguiIPrefabName::OneHourMatchItem);
        // Gives a cell its item view when it has none; a reused cell keeps the one it got.
        // LoopScroll returns early on a cell without that view, so the row would stay unfilled.
        m_List->m_CellInit = [](Platform::SceneObject* cell)
        {
            if (cell != nullptr && cell->GetComponent<OneHourMatchItemPrefab>() == nullptr)
                TemplateRegistry::Instance().Attach(*cell, "OneHourMatchItem");
        };
        m_List->Init([this](Platform::SceneObject* cell, int n) { LoopScroll(cell, n); });
    }
    std::weak_ptr<bool> alive = m_Alive;
    // Registered before ShowList so that the end of the first fill is caught. It turns the
    // slide-in off, so rows reused while scrolling appear in place, then fits the frame and offers
    // the first-open tip.
    m_List->RegisterShowListFinish(
        [this, alive]
        {
            if (alive.expired()) return;
            _initAnim = false;
            FitFrame();
            OpenTip();
        });
    // The rank counts from 1 and the list's rows from 0: the player's own row is centred.
    if (_activity->GetCurrentState() == OnHourMatchType::Reward)
        m_List->InitScrollToIdx(std::max(_activity->GetCurrentRank() - 1, 0));
    const auto& data = _activity->OneHourMatchData().Data;
    // Missing data counts as an empty list. The rows themselves are drawn from _cacheRankList, so
    // LoopScroll checks each number against that list before reading it.
    m_List->ShowList(data ? static_cast<int>(data->size()) : 0);
}

void OneHourMatchPanelPresenter::LoopScroll(Platform::SceneObject* cell, int n)
{
    // Here n counts from 1, unlike GetObjByIndex, which this class calls with indexes from 0. Row
    // 1 reads element 0; a number outside the cached rows is ignored.
    if (cell == nullptr || n < 1 || n > static_cast<int>(_cacheRankList.size())) return;
    auto* item = cell->GetComponent<OneHourMatchItemPrefab>();
    if (item == nullptr) return;
    const OneHourDataRef& row = _cacheRankList[static_cast<size_t>(n - 1)];
    // Matched by Uid, not by rank or name. Without a user model no row counts as the player's and
    // all take the normal style.
    const bool mine = UserInfoModel::HasInstance() && row.Uid == UserInfoModel::Instance().Uid;
    const OneHourMatchItemUI& style = ItemUI(mine ? UiType::Select : UiType::Normal);
    Show(item->BoxPos, n == 1);
    if (n == 1 && UIHelp && item->BoxPos != nullptr)
        if (auto* box = item->BoxPos->Object()->GetComponent<Platform::SpriteRenderer>())
            UIHelp->LoadSprite("Assets/GameMain/Sprites/Item/goldBox.png", box, {}, true);
    SetText(item->index, std::to_string(n));
    if (UIHelp)
    {
        UIHelp->LoadSprite(style.TextDk, item->baro, {}, true);
        UIHelp->LoadSprite(style.Dk, item->moveBg, {}, true);
    }
    if (item->collect != nullptr) item->collect->SetColor(style.FontColor);
    if (item->Name != nullptr) item->Name->SetColor(style.FontColor);
    // Filled even though ShowNameStyle usually hides it, because this text is what remains when
    // the cell has no name-style widget.
    SetText(item->Name, mine ? GameMain::UGUI::OwnDisplayName() : row.Name.value_or(""));
    ShowNameStyle(*item, row, mine, style.FontColor);
    SetText(item->collect, std::to_string(row.Score));
    // A reused cell may carry the tap handler of its earlier row. Clearing it here, before ShowBox
    // adds one for row 1, keeps handlers from piling up.
    if (item->BoxPos != nullptr) item->BoxPos->RemoveAllListeners();
    if (Platform::RectTransform* bg = RectOf(item->moveBg))
    {
        // A reused row may still be sliding from its last fill.
        cell->GetEngine().Tweens().Kill(bg->Object()->Id());
        bg->SetAnchoredPosition({0.0f, bg->AnchoredPosition().y});
    }
    // Comes after the kill and the reset to x = 0 above. The other way round, the reset would
    // cancel the slide that had just been started.
    PlayItemAnim(cell, n, _initAnim);
    ShowBox(cell, n, false);
}

// The name-style widget shows the name (with its style and badge) in place of the plain text.
void OneHourMatchPanelPresenter::ShowNameStyle(OneHourMatchItemPrefab& item, const OneHourDataRef& row, bool mine,
                                               const Platform::Color& color)
{
    auto* nameStyle = dynamic_cast<GameMain::UGUI::CommonNameStyle*>(item.CommonNameStyle);
    if (nameStyle == nullptr) return; // the plain name stays
    if (nameStyle->NameNormal != nullptr) nameStyle->NameNormal->SetColor(color);
    Show(item.Name, false);
    Show(item.CommonNameStyle, true);
    if (mine)
    {
        // The player's own row passes just the width, not the name and font from the ranking data;
        // the other rows pass those below, with empty strings for missing values.
        nameStyle->SetUserData(NameWidth);
        return;
    }
    nameStyle->SetNameStyleData(row.Name.value_or(""), NameWidth, row.AvatarFont.value_or(""), std::string());
    if (GameMain::UGUI::CommonNameBadge* badge = nameStyle->Badge())
        badge->SetBadgeDataByItemId(row.AvatarLogo.value_or(""));
}

// Rows arrive one after another on the first fill only: row n slides in over n x 0.1 s.
void OneHourMatchPanelPresenter::PlayItemAnim(Platform::SceneObject* cell, int n, bool play)
{
    if (!play) return;
    auto* item = cell->GetComponent<OneHourMatchItemPrefab>();
    Platform::RectTransform* bg = item != nullptr ? RectOf(item->moveBg) : nullptr;
    if (bg == nullptr) return;
    Platform::Log::Debug("{0}", n);
    const float y = bg->AnchoredPosition().y;
    // Starts 20 units further right than the row's own width, then runs to 0. Row 3 takes 0.3
    // seconds and row 8 takes 0.8, so lower rows settle later.
    bg->SetAnchoredPosition({bg->Size().x + 20.0f, y});
    Platform::Engine& engine = cell->GetEngine();
    // The tween keeps an id and resolves it on each step, so a row destroyed in mid-slide is
    // skipped. The same id is the tween's target, which is how LoopScroll finds and kills it.
    const Platform::SceneObjectId id = bg->Object()->Id();
    engine.Tweens()
        .Float(bg->Size().x + 20.0f, 0.0f, static_cast<float>(n) * RowSlideSeconds,
               [&engine, id, y](float x)
               {
                   if (Platform::SceneObject* o = engine.Resolve(id))
                       if (auto* r = o->GetComponent<Platform::RectTransform>()) r->SetAnchoredPosition({x, y});
               })
        .SetTarget(id);
}

void OneHourMatchPanelPresenter::ShowBox(Platform::SceneObject* cell, int n, bool)
{
    if (n != 1) return;
    auto* item = cell->GetComponent<OneHourMatchItemPrefab>();
    if (item == nullptr || item->BoxPos == nullptr) return;
    // The handler keeps the cell's id, not its pointer, and resolves it at the tap. ShowTip
    // accepts the null that a vanished cell gives.
    const Platform::SceneObjectId id = cell->Id();
    OnClick(item->BoxPos,
            [this, id]
            {
                if (Platform::Engine* engine = Platform::Engine::Current()) ShowTip(engine->Resolve(id));
            });
}

void OneHourMatchPanelPresenter::ShowTip(Platform::SceneObject* cell)
{
    if (cell == nullptr || _activity == nullptr) return;
    PropsData props;
    for (const SingleArrayItemInfoRef& reward : OneHourMatchModel::ParseRewards(_activity->DrReward()))
        props.AddProps(reward.itemId, reward.num, reward.second);
    if (auto* item = cell->GetComponent<OneHourMatchItemPrefab>(); item != nullptr && item->BoxPos != nullptr)
        props.TargetPos = item->BoxPos->Object()->Position();
    props.Offset = {-21.0f, -87.0f, 0.0f};
    if (uiView != nullptr && uiView->LoopScroll != nullptr) props.centerPos = uiView->LoopScroll->Object()->Position();
    // The box's row and the player's own (when the list shows it) stay in sight around the tip.
    props.KeepInSight.push_back(cell->Id());
    const int64_t uid = UserInfoModel::HasInstance() ? UserInfoModel::Instance().Uid : 0;
    // The index in the cached list is also the index in the scroll list. The player's row is
    // skipped when it is the box's own row, which was added above, so it is not listed twice.
    for (size_t i = 0; i < _cacheRankList.size() && m_List != nullptr; ++i)
        if (_cacheRankList[i].Uid == uid)
            if (Platform::SceneObject* own = m_List->GetObjByIndex(static_cast<int>(i)); own != nullptr && own != cell)
                props.KeepInSight.push_back(own->Id());
    if (UGUIComponent* ui = Ui()) ui->OpenUI(UIName::TipPanelUI, UIConfig::UILayer::Tips, {}, props);
}

void OneHourMatchPanelPresenter::OpenTip()
{
    // Automatic display is limited to the first opening; later the tip comes from a tap on the
    // box.
    if (_activity == nullptr || !_activity->IsFirstOpen() || !UIHelp || m_List == nullptr) return;
    UIHelp->SetTimeOut(
        [this]
        {
            if (m_List != nullptr) ShowTip(m_List->GetObjByIndex(0));
        },
        TipDelaySeconds);
    // Both timers start together, so the tip opens at 0.2 seconds and closes at 3.0, about 2.8
    // seconds in view. A non-zero _timeOut means this close is still due.
    _timeOut = UIHelp->SetTimeOut(
        [this]
        {
            // Cleared before the close, so that CloseUI, hearing of it, finds nothing pending to
            // stop.
            _timeOut = 0;
            if (UGUIComponent* ui = Ui()) ui->Close(UIName::TipPanelUI);
        },
        TipSeconds);
}

void OneHourMatchPanelPresenter::CloseUI(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // The event covers other windows too, so the name is checked first. If the player closes the
    // tip early, the timer must go as well, or it would close a tip reopened by a tap on the box.
    if (static_cast<const UGUICloseEventArgs&>(e).uiName != UIName::TipPanelUI || _timeOut == 0) return;
    TimerMgr::Stop(_timeOut);
    _timeOut = 0;
}

void OneHourMatchPanelPresenter::ClickBtnClick()
{
    // m_Claiming is not reset in this class's code shown here after a tap, so a second tap on the
    // same panel sends no second request.
    if (_activity == nullptr || m_Claiming) return;
    m_Claiming = true;
    const int rank = _activity->GetCurrentRank();
    _activity->GOneHourMatchTrack(rank == 1 ? "clickCliam" : "clickContinue", -1, rank, _activity->GetCurrentCollect(),
                                  -1);
    if (uiView != nullptr)
    {
        if (uiView->Continue != nullptr) Show(uiView->Continue, false);
        if (uiView->LoadingBottom != nullptr) Show(uiView->LoadingBottom, true);
    }
    // If 5.5 seconds pass, the panel closes and its token expires. The answer can still come later
    // and then takes the expired branch below.
    if (UIHelp)
        m_ClaimWait = UIHelp->SetTimeOut(
            [this]
            {
                m_ClaimWait = 0;
                Tip("Beach.Volly.Title_2");
                Close();
            },
            ClaimWaitSeconds);
    std::weak_ptr<bool> alive = m_Alive;
    OneHourMatchModel* model = _activity;
    model->OneHourMatchEndRequest(
        [this, alive, model](bool paid)
        {
            // The model has paid (or not) by the server's rank; the panel only shows it. A
            // panel that gave up waiting shows the chest at once, without its flight.
            if (alive.expired())
            {
                if (paid) ShowClaimedReward(false);
                return;
            }
            m_ClaimWait = 0;
            // An unpaid claim closes the panel without opening the chest window.
            if (!paid)
            {
                Close();
                return;
            }
            // The clear has to come before the reward delay is set, or it would take that new
            // timer with it. Zeroing _timeOut keeps CloseUI from stopping an id that has been
            // cleared.
            if (UIHelp) UIHelp->ClearTimerIntervalCall();
            _timeOut = 0;
            if (m_List != nullptr)
                m_List->MoveToIndex(0, AnimType::Top, ScrollTopSeconds, Platform::Ease::Linear, 0.0f);
            // The delay is 0.2 seconds and the scroll takes 0.5, so the chest opens while the list
            // is still on its way to the top.
            if (UIHelp)
                UIHelp->SetTimeOut([this] { ShowClaimedReward(true); }, RewardDelaySeconds);
            else
                ShowClaimedReward(true);
        });
}

// The chest window opens from the first row's box; the red point of the finished match goes.
void OneHourMatchPanelPresenter::ShowClaimedReward(bool panelOpen)
{
    // With panelOpen false the panel may be gone, so this path must use no member: the model comes
    // from the registry, and the list lookup and Close below are skipped.
    OneHourMatchModel* model = panelOpen ? _activity : Match();
    if (model == nullptr) return;
    CommonAwardData award;
    award.RewardList = OneHourMatchModel::ParseRewards(model->DrReward());
    award.SpinePath = AssetUtility::GetPrefabAsset("MasterChefBox", "MasterChef");
    award.SkinName = std::string("1"); // a bare literal trips a false GCC 12 overlap warning
    award.SmallScale = {0.2f, 0.2f, 0.2f};
    award.AnimType = PlayAnimType::SmallToLarge;
    // The target position is set when row 1 is present with its box; otherwise the award keeps its
    // default.
    if (panelOpen && m_List != nullptr)
        if (Platform::SceneObject* first = m_List->GetObjByIndex(0))
            if (auto* item = first->GetComponent<OneHourMatchItemPrefab>(); item != nullptr && item->BoxPos != nullptr)
                award.TargetPos = item->BoxPos->Object()->Position();
    if (UGUIComponent* ui = Ui()) ui->OpenUI(UIName::CommonReward, UIConfig::UILayer::Panel, {}, award);
    // Set before Close, because OnClose makes the town button work out its red point again and
    // should find the finished match already marked.
    model->SetNoShowFinishRed();
    if (panelOpen) Close();
}

void OneHourMatchPanelPresenter::InfoBtnClick()
{
    if (UGUIComponent* ui = Ui()) ui->OpenUI(UIName::OneHourMatchRule, UIConfig::UILayer::Panel);
}

void OneHourMatchPanelPresenter::OnClose()
{
    // Replacing the token expires the weak copies held by the load and claim callbacks, so an
    // answer that arrives from here on sees a closed panel.
    m_Alive = std::make_shared<bool>(true);
    m_LoadWait = 0;
    m_ClaimWait = 0;
    _timeOut = 0;
    // There may be no town button to refresh, so null is skipped. Rank and red point are both
    // renewed, as the match can have changed while the panel was open.
    if (OneHourMatchBtn* button = OneHourMatchBtn::Current())
    {
        button->IsShowOneHourMatchRed();
        button->ShowRank();
    }
    if (_activity != nullptr) _activity->GOneHourMatchTrack("closeMain", -1, -1, -1, -1);
    PresenterBase::OnClose();
}
} // namespace Orvik
