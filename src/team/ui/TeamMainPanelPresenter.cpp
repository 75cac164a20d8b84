// The team window. Sections, in order (search for the first name):
//   TeamMainPanelPresenter::Init        opening, events, tabs and the no-network view
//   RefreshJoinTeamUI                   the join tab: list, search, another team's details
//   InitLoopScrollOther                 the member lists and the own team's details
//   LoadTeamEditUI                      editing the team; the badge chooser
//   InitMemberList                      the member menu: co-leader, demote, kick, leave
//   RefreshCreateTeamUI                 the create tab
//   CreateTeamSuccessHandle             answers of the team server; closing; registration
#include "team/ui/TeamMainPanelPresenter.h"

#include "config/ErrorCodeDesc.h"
#include "frame/core/Framework.h"
#include "frame/guide/GuideRunTime.h"
#include "frame/timer/TimerMgr.h"
#include "hud/HudViewHelpers.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Toggle.h"
#include "player/UserInfoModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "team/SensitiveFilter.h"
#include "team/TeamEvents.h"
#include "team/TeamModel.h"
#include "team/TeamText.h"
#include "team/ui/TeamChat.h"
#include "team/ui/TeamFormRules.h"
#include "ui/ViewHelp.h"
#include "ui/core/InputBind.h"
#include "ui/core/PopWindowInfo.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/list/UILoopScrollView.h"
#include "ui/nav/ToggleGroupEx.h"
#include "ui/util/TransformationUtil.h"

namespace Orvik::GameMain::UGUI
{
using Hud::Localized;
using Hud::SetText;
using Hud::Show;

namespace
{
// The HasNetwork hook, when set, decides alone. Otherwise the engine's reachability is asked, and
// without an engine the device counts as online.
bool DeviceHasNetwork()
{
    if (TeamMainPanelPresenter::HasNetwork) return TeamMainPanelPresenter::HasNetwork();
    const Platform::Engine* engine = Platform::Engine::Current();
    return engine == nullptr || engine->Device().reachability != Platform::NetworkReachability::NotReachable;
}

// Works for both kinds of label: a RichText receives the markup, a plain label the same text with
// its tags stripped. Callers escape names and descriptions first, so that tags typed by a player
// are not taken for markup.
void SetRich(Platform::TextLabel* label, const std::string& rich)
{
    if (auto* r = dynamic_cast<Platform::RichText*>(label))
        r->SetRichText(rich);
    else if (label != nullptr)
        label->SetText(Platform::RichText::StripTags(rich));
}

// Replaces whatever the button did before. Refreshes bind the same buttons again and list cells
// are reused for other rows, so merely adding a listener would make one tap run several actions. A
// button the view lacks is skipped.
void Bind(Platform::Button* button, std::function<void()> action)
{
    if (button == nullptr) return;
    button->RemoveAllListeners();
    button->AddListener(std::move(action));
}

constexpr int MenuOutsideTag = 1; // the member menu's press-outside check

// Indexed by bar * 2 + tab, the slot numbering of PanelOf and TabMade, so the order here must
// follow theirs.
const UguiIPrefabName TabTemplates[4] = {UguiIPrefabName::TeamJoinUI, UguiIPrefabName::TeamCreateUI,
                                         UguiIPrefabName::TeamChat, UguiIPrefabName::TeamInfoUI};

// Steps a team record's join level; stepping past the top shows the cap tip.
void StepMinLevel(::Team& team, bool up)
{
    if (!up)
    {
        team.set_minlevel(TeamFormRules::LevelDown(team.minlevel()));
        return;
    }
    // The player's own TopLevel is handed in as the upper bound. The resulting level is stored
    // whether or not the top was reached, and the tip names that same level.
    const TeamFormRules::LevelUpResult r = TeamFormRules::LevelUp(team.minlevel(), UserInfoModel::Instance().TopLevel);
    team.set_minlevel(r.level);
    if (r.reachedTop)
    {
        TipInfo info;
        info.tipKey = "Team.Pop_9";
        info.tipValue = static_cast<int32_t>(r.level);
        ErrorCodeDesc::Instance().ShowTip("Team.Pop_9", info);
    }
}

// The vertical one-column recycling list on a scroll view, made once: its cells are copies of
// the template, each given the template's binder once.
template <class Binder>
UILoopScrollView* VerticalLoopList(Platform::SceneObject* view, Platform::RectTransform* content,
                                   UguiIPrefabName prefab, const char* templateName)
{
    auto* scroll = view->GetComponent<Platform::ScrollRect>();
    if (scroll == nullptr) scroll = view->AddComponent<Platform::ScrollRect>();
    if (content != nullptr) scroll->SetContent(content->Object()->Id());
    auto* list = view->GetComponent<UILoopScrollView>();
    // A list made earlier keeps its settings. Callers still run Init and ShowList on it, which
    // give it the new cell code and row count.
    if (list != nullptr) return list;
    list = view->AddComponent<UILoopScrollView>();
    list->m_Direction = e_Direction::Vertical;
    list->m_Row = 1;
    list->CellPrefabName = static_cast<int32_t>(prefab);
    list->m_CellInit = [templateName](Platform::SceneObject* cell)
    {
        if (cell != nullptr && cell->GetComponent<Binder>() == nullptr)
            TemplateRegistry::Instance().Attach(*cell, templateName);
    };
    return list;
}

} // namespace

// uiView is the same view under its concrete type. It is null when the view is null or of another
// class, which is why the methods here test it before use.
void TeamMainPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<TeamMainPanel*>(view);
}

// Opens the window. With a network it puts up rayCast and waits for the server's answer, which
// arrives as an event at InitTeamData or InitNoTeamData; if the wait runs out first, a tip is
// shown and the window closes. Without a network it goes on at once, and the user model's TeamId
// decides which bar is shown.
void TeamMainPanelPresenter::Init(const std::any& data)
{
    _isFirst = true;
    // Paired with DisConnect in OnClose.
    TeamModel::Instance().Connect();
    // Remembered for OnClose, which calls ShowTownScreen only if the town screen was open here. An
    // unset hook counts as not open.
    _townMainPresenter = TownScreenOpen && TownScreenOpen();
    PresenterBase::Init(data);
    InitEvent();
    ResizeTopUI();
    if (uiView != nullptr)
    {
        // A tab's button switches its toggle on; the tab shown already stays as it is.
        const std::array<Platform::Button*, 4> buttons[2] = {
            {uiView->JoinBtn, uiView->RoleBtn, uiView->DramaBtn, uiView->PhotoBtn},
            {uiView->ChatBtn, uiView->InfoBtn, uiView->Drama1Btn, uiView->Photo1Btn}};
        // idx is both the place in the rows above and the tab that is selected, so the rows must
        // stay in tab order.
        for (int bar = 0; bar < 2; ++bar)
            for (int idx = 0; idx < 4; ++idx)
                Bind(buttons[bar][static_cast<size_t>(idx)],
                     [this, bar, idx]
                     {
                         // Bar() is null until the strip has its toggles, so the first tap may
                         // have to set the bar up before it can select.
                         if (Bar(bar) == nullptr) InitToggleData(bar);
                         if (ToggleGroupEx* tabs = Bar(bar)) tabs->SetSelect(idx);
                     });
        // A locked tab's lock lies over its button: a tap there is the button's.
        for (Platform::SpriteRenderer* lock : {uiView->Lock1, uiView->Lock2, uiView->Lock3, uiView->Lock4})
            if (lock != nullptr) lock->SetRaycastTarget(false);
        // Both bars stay hidden until it is known whether the player has a team.
        Show(uiView->FuncBtnList, false);
        Show(uiView->FuncBtnListO, false);
    }
    if (DeviceHasNetwork())
    {
        if (uiView != nullptr) Show(uiView->rayCast, true);
        // waitTime holds the timer's handle, with 0 meaning that no wait is running. StopWait uses
        // it to end the wait when an answer comes.
        waitTime = TimerMgr::WaitTimes(
            []
            {
                if (WaitStep) WaitStep();
            },
            10.0f,
            [this]
            {
                // The wait has ended by itself, so the handle is dropped before Close and StopWait
                // will not stop it a second time.
                waitTime = 0;
                ErrorCodeDesc::Instance().ShowTip("General.Tip.Connection_Lost");
                Close();
            });
    }
    else
    {
        if (uiView != nullptr) Show(uiView->rayCast, false);
        // No answer is awaited offline, so the stored TeamId stands in for it; 0 means no team.
        if (UserInfoModel::Instance().TeamId != 0)
        {
            TeamModel::Instance().GTeamTrack("openTeam", -1, -1);
            InitData();
            InitUI();
        }
        else
        {
            TeamModel::Instance().GTeamTrack("openNoTeam", -1, -1);
            // The bar is shown before a tab is chosen, because OnTab hides a freshly made page
            // whose bar is not showing.
            ShowBars(false);
            ToggleChangeBack(0);
        }
    }
    if (uiView != nullptr)
    {
        SetText(uiView->JoinTitle, Localized("Team.Button.Join"));
        SetText(uiView->RoleTitle, Localized("Team.Button.Create"));
        SetText(uiView->ChatTitle, Localized("Team.Button.Chat"));
        SetText(uiView->InfoTitle, Localized("Team.Tip.Info"));
        for (Platform::TextLabel* locked :
             {uiView->DramaTitle, uiView->PhotoTitle, uiView->Drama1Title, uiView->Photo1Title})
            SetText(locked, "");
    }
}

// Ties the team events to their handlers. NoTeamEventArgs and TeamChatDataRefreshEventArgs are the
// two whose handlers end the wait begun in Init. Without UIHelp nothing is subscribed.
void TeamMainPanelPresenter::InitEvent()
{
    if (!UIHelp) return;
    UIHelp->SubscribeEvent(CreateTeamEventArgs::EventId, this, &TeamMainPanelPresenter::CreateTeamSuccessHandle);
    UIHelp->SubscribeEvent(LeaveTeamEventArgs::EventId, this, &TeamMainPanelPresenter::LeaveTeamHandle);
    UIHelp->SubscribeEvent(RefreshTeamEventArgs::EventId, this, &TeamMainPanelPresenter::RefresTeamHandle);
    UIHelp->SubscribeEvent(TeamChatDataRefreshEventArgs::EventId, this, &TeamMainPanelPresenter::InitTeamData);
    UIHelp->SubscribeEvent(NoTeamEventArgs::EventId, this, &TeamMainPanelPresenter::InitNoTeamData);
    UIHelp->SubscribeEvent(ChangeRecTeamEventArgs::EventId, this, &TeamMainPanelPresenter::ChangeRecTeamHandle);
    // Recommendations pushed after the Join tab was drawn would otherwise wait for the next tab change.
    UIHelp->SubscribeEvent(NtfRecommendTeamEventArgs::EventId, this, &TeamMainPanelPresenter::ChangeRecTeamHandle);
}

// May be called with no wait running: a zero handle is not stopped, and hiding rayCast again
// changes nothing. Both answers and OnClose go through here.
void TeamMainPanelPresenter::StopWait()
{
    if (uiView != nullptr) Show(uiView->rayCast, false);
    if (waitTime != 0) TimerMgr::Stop(waitTime);
    waitTime = 0;
}

// Reads the scene and not a flag, so it also holds after ShowOtherTeam has hidden this bar
// directly.
bool TeamMainPanelPresenter::NoTeamBarShown() const
{
    return uiView != nullptr && uiView->FuncBtnList != nullptr && uiView->FuncBtnList->Object()->ActiveSelf();
}

bool TeamMainPanelPresenter::TeamBarShown() const
{
    return uiView != nullptr && uiView->FuncBtnListO != nullptr && uiView->FuncBtnListO->Object()->ActiveSelf();
}

// Shows one bar and hides the other. It only switches visibility; setting a bar up and choosing a
// tab are left to the caller.
void TeamMainPanelPresenter::ShowBars(bool withTeam)
{
    if (uiView == nullptr) return;
    Show(uiView->FuncBtnList, !withTeam);
    Show(uiView->FuncBtnListO, withTeam);
}

// Handles the answer that the player has no team. Setting the bar up also turns its first tab on,
// so no tab is chosen separately here.
void TeamMainPanelPresenter::InitNoTeamData(Platform::EventSender, const Platform::EventArgsBase&)
{
    TeamModel::Instance().GTeamTrack("openNoTeam", -1, -1);
    StopWait();
    ShowBars(false);
    // A repeated answer (after a reconnection) does not set the bar up again.
    if (Bar(0) == nullptr) InitToggleData(0);
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(this, RefreshTeamBadgeEventArgs::Create());
}

// Handles the answer for a player with a team. It may come more than once; InitUI then leaves a
// bar that is already set up alone, while the lists are taken from the model again.
void TeamMainPanelPresenter::InitTeamData(Platform::EventSender, const Platform::EventArgsBase&)
{
    StopWait();
    TeamModel::Instance().GTeamTrack("openTeam", -1, -1);
    InitData();
    InitUI();
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(this, RefreshTeamBadgeEventArgs::Create());
}

// Takes the lists the window works on from the model. _uiType starts as JoinClub and is
// overwritten by OnTab when a tab shows.
void TeamMainPanelPresenter::InitData()
{
    _players = TeamModel::Instance().GetTeamMembers();
    _recTeams = TeamModel::Instance().GetRecTeams();
    _secTeams = TeamModel::Instance().GetSecTeams();
    _uiType = UiType::JoinClub;
}

void TeamMainPanelPresenter::InitUI()
{
    ShowBars(true);
    if (Bar(1) == nullptr) InitToggleData(1);
}

// Gives a bar's toggle group only once it has toggles. Before InitToggleData has run the result is
// null, and callers use that to tell whether the bar must still be set up.
ToggleGroupEx* TeamMainPanelPresenter::Bar(int bar) const
{
    Platform::RectTransform* list = uiView == nullptr ? nullptr : bar == 0 ? uiView->FuncBtnList : uiView->FuncBtnListO;
    auto* tabs = list != nullptr ? list->Object()->GetComponent<ToggleGroupEx>() : nullptr;
    return tabs != nullptr && tabs->GetTogglesCount() > 0 ? tabs : nullptr;
}

// Makes a bar usable, in an order that matters: the children get their toggles, the tabs their
// rest look, and the group its callback. InitData comes last because it turns the first tab on,
// which runs OnTab and needs all of that in place.
void TeamMainPanelPresenter::InitToggleData(int bar)
{
    Platform::RectTransform* list = uiView == nullptr ? nullptr : bar == 0 ? uiView->FuncBtnList : uiView->FuncBtnListO;
    if (list == nullptr) return;
    Platform::SceneObject* strip = list->Object();
    strip->GetOrAddComponent<Platform::ToggleGroup>();
    // The toggles keep which tab is on; the tabs' buttons take the taps.
    for (Platform::SceneObject* tab : strip->Children())
        tab->GetOrAddComponent<Platform::Toggle>()->SetEnabled(false);
    InitTabAnim(bar);
    auto* tabs = strip->GetOrAddComponent<ToggleGroupEx>();
    tabs->Init([this, bar](int idx, Platform::SceneObject* page, Platform::Toggle* toggle, bool made)
               { OnTab(bar, idx, page, toggle, made); });
    // Bar 0 takes templates 0 and 1, bar 1 takes 2 and 3.
    const size_t first = static_cast<size_t>(bar) * 2;
    // Only tabs 0 and 1 have a template. The last list holds true for tabs 2 and 3, the ones that
    // LockedTab answers for.
    tabs->InitData({}, {static_cast<int32_t>(TabTemplates[first]), static_cast<int32_t>(TabTemplates[first + 1])},
                   {false, false, true, true});
}

// Chooses a tab and sets the bar up first if needed. Asked for tab 1 on a fresh bar, it lets the
// set-up turn tab 0 on and then changes to 1; asked for tab 0, it stops after the set-up.
void TeamMainPanelPresenter::ChooseTab(int bar, int idx)
{
    if (Bar(bar) == nullptr)
    {
        InitToggleData(bar);
        if (idx == 0) return; // setting the bar up turned its first tab on
    }
    if (ToggleGroupEx* tabs = Bar(bar)) tabs->ChangeToggleState(idx);
}

// Places a page that has just been made and keeps its binder by slot. Slot 2, the chat, is missing
// here because OnTab takes it up itself once there is a network.
void TeamMainPanelPresenter::TabMade(int bar, int idx, Platform::SceneObject* page)
{
    PlaceTabPanel(page);
    const int slot = bar * 2 + idx;
    if (slot == 0) _joinTeamUI = page->GetComponent<TeamJoinUIPrefab>();
    if (slot == 1) _createTeamUI = page->GetComponent<TeamCreateUIPrefab>();
    if (slot == 3) _clubInfoUI = page->GetComponent<TeamInfoUIPrefab>();
}

// The place where a choice of tab takes effect. page is null for a locked tab, and made is true
// for a page just made. The other bar's pages are hidden, this one is shown if there is a network,
// its tab is animated, its content refreshed, and last the pages slide. Offline it stops before
// the refresh, so there is no slide and _tabIndex keeps its value.
void TeamMainPanelPresenter::OnTab(int bar, int idx, Platform::SceneObject* page, Platform::Toggle* toggle, bool made)
{
    if (page != nullptr && made)
    {
        // Done even if the page is hidden again right below, so that it is placed and known when
        // it is chosen later.
        TabMade(bar, idx, page);
        // Another tab (or the other bar) was chosen while this one loaded.
        if ((toggle != nullptr && !toggle->IsOn()) || !(bar == 0 ? NoTeamBarShown() : TeamBarShown()))
            return page->SetActive(false);
    }
    // Recorded before LoadNoNetWorkUI runs, since the no-network view takes its title from it: 0
    // gives Join, anything else Create.
    if (bar == 0) _noNetTab = idx;
    if (page == nullptr) return LockedTab(bar, idx);
    // One bar's panels show at a time.
    if (ToggleGroupEx* other = Bar(1 - bar)) other->HideAll();
    if (bar == 0)
    {
        // Switches the no-network view on or off as needed; its result tells whether the page
        // itself may show.
        const bool online = LoadNoNetWorkUI();
        page->SetActive(online);
        PlayTabAnim(idx);
        // Set before the offline return, because ExitBtnClick reads it whatever the network does.
        _uiType = idx == 0 ? UiType::JoinClub : UiType::CreateClub;
        if (!online) return;
        TeamModel::Instance().GTeamTrack(idx == 0 ? "clickJoin" : "clickCreate", -1, -1);
        if (idx == 0) RefreshJoinTeamUI();
        if (idx == 1) RefreshCreateTeamUI();
    }
    else
    {
        _uiType = idx == 0 ? UiType::Chat : UiType::ClubInfoS;
        PlayTabAnim1(idx);
        const bool online = LoadNoNetWorkUI();
        page->SetActive(online);
        if (!online) return;
        TeamModel::Instance().GTeamTrack(idx == 0 ? "clickChat" : "clickInfo", -1, -1);
        if (idx == 0)
        {
            // The chat is taken up the first time it shows with a network.
            const bool first = _teamChatUI == nullptr;
            _teamChatUI = page->GetComponent<TeamChat>();
            if (_teamChatUI != nullptr)
            {
                // True for a new page, and also for one that was made offline: that first pass
                // returned before the chat was taken up, so made is false the next time but no
                // chat is held yet.
                _teamChatUI->InitData(made || first);
                Bind(_teamChatUI->ExitBtn, [this] { ExitBtnClick(); });
            }
        }
        if (idx == 1) RefreshTeamInfo();
    }
    SlideBetween(bar, idx);
    // Updated only after the slide. Set earlier, it would equal idx and SlideBetween would return
    // without moving anything.
    _tabIndex = idx;
}

void TeamMainPanelPresenter::ToggleChangeBack(int idx)
{
    ChooseTab(0, idx);
}

void TeamMainPanelPresenter::ToggleChangeBack1(int idx)
{
    ChooseTab(1, idx);
}

// Returns true with a network, after hiding the no-network view if there is one. Otherwise it
// returns false and shows that view, which is loaded the first time it is needed and may therefore
// appear after this call has returned.
bool TeamMainPanelPresenter::LoadNoNetWorkUI()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (DeviceHasNetwork())
    {
        if (_noNetUI != nullptr) _noNetUI->Object()->SetActive(false);
        return true;
    }
    if (_noNetUI != nullptr)
    {
        _noNetUI->Object()->SetActive(true);
        RefreshNoNetWorkUI();
        return false;
    }
    if (engine == nullptr || uiView == nullptr || !UIHelp) return false;
    Platform::SceneObject* point = FindChildByName(uiView->GetObject(), "_NoNetWorkPoint");
    // Only the id is carried over to the load's callback, which resolves it again, since the point
    // may no longer exist by then.
    const Platform::SceneObjectId pointId = point != nullptr ? point->Id() : Platform::SceneObjectId{};
    UIHelp->LoadPrefab(UguiIPrefabName::NoNetWork,
                       [this, pointId](Platform::SceneObject* panel)
                       {
                           Platform::Engine* e = Platform::Engine::Current();
                           if (panel == nullptr || e == nullptr) return;
                           // Parented before PlaceOverlay, which sets position, scale and rotation
                           // relative to the parent.
                           if (Platform::SceneObject* under = e->Resolve(pointId)) panel->SetParent(under, false);
                           PlaceOverlay(panel, true);
                           PlayOpenAnim(panel);
                           _noNetUI = panel->GetComponent<NoNetWorkPrefab>();
                           RefreshNoNetWorkUI();
                       });
    return false;
}

// A player with a team sees its badge and name from the user model; one without sees the title of
// the tab last chosen on bar 0. The exit button closes the window directly here and does not go
// through ExitBtnClick.
void TeamMainPanelPresenter::RefreshNoNetWorkUI()
{
    if (_noNetUI == nullptr) return;
    Bind(_noNetUI->ExitBtn, [this] { Close(); });
    const UserInfoModel& user = UserInfoModel::Instance();
    const bool inTeam = user.TeamId != 0;
    Show(_noNetUI->TopBadge, inTeam);
    Show(_noNetUI->TopTitle, !inTeam);
    if (inTeam)
    {
        // Without a stored icon name there is no path to build, so the badge keeps the picture it
        // has.
        if (UIHelp && !user.TeamIcon.empty())
            UIHelp->LoadSprite("Assets/GameMain/Sprites/ClubBadge/" + user.TeamIcon + ".png", _noNetUI->TopBadge, {},
                               true);
        SetRich(_noNetUI->TopName, TeamText::EscapeRichText(user.TeamName));
    }
    else
        SetText(_noNetUI->TopTitle, Localized(_noNetTab != 0 ? "Team.Button.Create" : "Team.Button.Join"));
}

// Draws the join tab anew with the recommended teams, whichever list was showing. The search text
// survives, as it is kept in SearchText and put back into the input. Choosing the tab, the clear
// button and both recommendation events come through here.
void TeamMainPanelPresenter::RefreshJoinTeamUI()
{
    if (_joinTeamUI == nullptr) return;
    SetText(_joinTeamUI->Title, Localized("Team.Title.Join"));
    SetText(_joinTeamUI->NameSearchPlaceholder, Localized("Team.Tip.Name"));
    SetInputText(_joinTeamUI->NameSearchInput, SearchText);
    // Typing is stored at once, because SearchBtnClick reads SearchText and not the input.
    BindInput(
        _joinTeamUI->NameSearchInput, [this](const std::string& text) { SearchText = text; }, nullptr);
    Bind(_joinTeamUI->ExitBtn, [this] { ExitBtnClick(); });
    if (_joinTeamUI->SearchBtn != nullptr)
    {
        SetText(_joinTeamUI->SearchBtn->TextInfo, Localized("Team.Button.Search"));
        Bind(_joinTeamUI->SearchBtn->ClickBtn, [this] { SearchBtnClick(); });
    }
    Bind(_joinTeamUI->CancleBtn,
         [this]
         {
             // With nothing typed there is nothing to clear, and the list is left as it is.
             if (SearchText.empty()) return;
             SearchText.clear();
             if (_joinTeamUI != nullptr) SetInputText(_joinTeamUI->NameSearchInput, "");
             RefreshJoinTeamUI();
         });
    // Set before the list is drawn, as the cells choose between _recTeams and _secTeams by this
    // flag.
    isrec = true;
    _recTeams = TeamModel::Instance().GetRecTeams();
    ShowTeamList(_recTeams);
}

// The argument supplies only the row count and whether the list is empty. The cells read _recTeams
// or _secTeams, picked by isrec, each time they are filled, also later while scrolling. Callers
// therefore set isrec and the matching member first and pass that same member.
void TeamMainPanelPresenter::ShowTeamList(const std::vector<::Team>& teams)
{
    if (_joinTeamUI == nullptr || _joinTeamUI->LoopScroll == nullptr) return;
    Platform::SceneObject* view = _joinTeamUI->LoopScroll->Object();
    auto* list = VerticalLoopList<TeamItemPrefab>(view, _joinTeamUI->content, UguiIPrefabName::TeamItem, "TeamItem");
    list->Init(
        [this](Platform::SceneObject* cell, int n)
        {
            const std::vector<::Team>& shown = isrec ? _recTeams : _secTeams;
            auto* item = cell != nullptr ? cell->GetComponent<TeamItemPrefab>() : nullptr;
            // Rows count from 1, so n = 1 shows shown[0]. A number outside the present list leaves
            // the cell unfilled.
            if (item == nullptr || n < 1 || n > static_cast<int>(shown.size())) return;
            // Copied because the two tap handlers below keep it, and the list may have been
            // replaced by the time of the tap.
            const ::Team team = shown[static_cast<size_t>(n - 1)];
            if (UIHelp && !team.icon().empty())
                UIHelp->LoadSprite("Assets/GameMain/Sprites/ClubBadge/" + team.icon() + ".png", item->Badge, {}, true);
            SetRich(item->ClubName, TeamText::EscapeRichText(team.name()));
            SetText(item->MembersTxt, Localized("Team.Names.Members"));
            SetText(item->Count, std::to_string(team.num()) + "/" + std::to_string(team.maxnum()));
            SetText(item->JoinTxt, Localized("Team.Button.Join"));
            Bind(item->JoinBtn, [this, team] { JoinFromCell(team); });
            Bind(item->moveBg, [this, team] { ViewTeam(team); });
        });
    list->ShowList(static_cast<int>(teams.size()));
    // An empty list says so: no team server answering reads as nothing offered yet. Under the
    // picture and the line, the other way into a team: founding one on the Create tab.
    if (Platform::SceneObject* empty = view->Find("EmptyTip"))
    {
        // The flag also picks the line: no teams on offer for the recommended list, nothing found
        // for a search.
        if (auto* label = empty->GetComponent<Platform::TextLabel>())
            label->SetText(Localized(isrec ? "Team.Tip.No_teams" : "Team.Pop_3"));
        empty->SetActive(teams.empty());
    }
    if (Platform::SceneObject* art = view->Find("EmptyArt")) art->SetActive(teams.empty());
    // EmptyCreate lies beside the scroll view under their common parent, unlike the tip and the
    // picture, which lie inside it.
    Platform::SceneObject* page = view->Parent();
    if (Platform::SceneObject* create = page != nullptr ? page->Find("EmptyCreate") : nullptr)
    {
        create->SetActive(teams.empty());
        if (Platform::SceneObject* text = create->FindDeep("_TextInfo"))
            SetText(text->GetComponent<Platform::TextLabel>(), Localized("Team.Button.Create"));
        if (Platform::SceneObject* button = create->FindDeep("_ClickBtn"))
            Bind(button->GetComponent<Platform::Button>(),
                 [this]
                 {
                     // Goes through the bar just as a tap on the Create tab does, so the page, the
                     // look and the slide all follow from OnTab.
                     if (ToggleGroupEx* tabs = Bar(0)) tabs->SetSelect(1);
                 });
    }
}

// Sends the search if SearchAllowed accepts the text under the model's name limit; otherwise a tip
// is shown and nothing is sent. A search that fails gets the same tip as one that finds nothing.
void TeamMainPanelPresenter::SearchBtnClick()
{
    TeamModel& model = TeamModel::Instance();
    model.GTeamTrack("searchTeam", -1, -1);
    if (!TeamFormRules::SearchAllowed(SearchText, static_cast<size_t>(model.NameLimit())))
        return ErrorCodeDesc::Instance().ShowTip("Team.Pop_2");
    model.SearchTeam(
        SearchText,
        [this](const AckSearchTeam& answer)
        {
            // Switched only when the answer is here, so until then the recommended list goes on
            // drawing from its own data.
            isrec = false;
            std::vector<::Team> teams(answer.list().begin(), answer.list().end());
            // The found teams go into the model and are read back from it, so _secTeams holds them
            // as the model keeps them.
            TeamModel::Instance().SetSecTeamData(teams);
            _secTeams = TeamModel::Instance().GetSecTeams();
            if (_secTeams.empty()) ErrorCodeDesc::Instance().ShowTip("Team.Pop_3");
            ShowTeamList(_secTeams);
        },
        [] { ErrorCodeDesc::Instance().ShowTip("Team.Pop_3"); });
}

// Handles the Join button of a list row. The tracking calls come before the tests, so a refused
// tap is counted too.
void TeamMainPanelPresenter::JoinFromCell(const ::Team& team)
{
    TeamModel& model = TeamModel::Instance();
    const auto id = static_cast<int32_t>(team.teamid());
    model.TeamIdTrack(id);
    model.ChangeTeamTrack(id);
    model.GTeamTrack("JoinTeam", id, -1);
    // The refusal is the key of a tip; an empty one lets the request go on. It is worked out from
    // the player's top level, the team's minimum level and its member count against the maximum.
    const std::string refusal =
        TeamFormRules::JoinRefusal(UserInfoModel::Instance().TopLevel, team.minlevel(), team.num(), team.maxnum());
    if (!refusal.empty()) return ErrorCodeDesc::Instance().ShowTip(refusal);
    // A closed team is told, and asked all the same: its leader decides.
    if (!team.open()) ErrorCodeDesc::Instance().ShowTip("Team.Pop_7");
    model.ApplyTeam(team.teamid(), nullptr, nullptr);
}

bool TeamMainPanelPresenter::OtherInfoShown() const
{
    return _clubInfoUI1 != nullptr && _clubInfoUI1->Object()->ActiveSelf();
}

// Asks for the details of a listed team and shows them when the answer comes. The lifetime token
// drops an answer that arrives after the presenter is gone.
void TeamMainPanelPresenter::ViewTeam(const ::Team& listed)
{
    // Kept for the answer, since isrec may have changed by then and the players must go to the
    // list the tap came from.
    const bool fromRec = isrec;
    TeamModel::Instance().TeamDetail(
        static_cast<int32_t>(listed.teamid()),
        [this, fromRec, alive = m_Lifetime.Token()](const AckDetailTeam& answer)
        {
            if (!alive.expired()) ShowOtherTeam(answer, fromRec);
        },
        nullptr);
}

// Puts the details of another team in place of the bar and its pages. The view is loaded once;
// ExitBtnClick only hides it, and the next call shows it again.
void TeamMainPanelPresenter::ShowOtherTeam(const AckDetailTeam& answer, bool fromRec)
{
    std::vector<::Player> players(answer.players().begin(), answer.players().end());
    (fromRec ? _recPlayers : _secPlayer) = players;
    m_OtherTeam = answer.team();
    // A configured capacity takes the place of the maximum that came with the answer: with 30 in
    // the table, maxnum becomes 30. The default of -1 marks a missing entry and leaves the
    // received value.
    const int64_t capacity = TeamModel::Instance().ConfigNumber(TeamModel::TeamConfig::CapacityLimit, -1);
    if (capacity >= 0) m_OtherTeam.set_maxnum(static_cast<int32_t>(capacity));
    if (_createTeamUI != nullptr) _createTeamUI->Object()->SetActive(false);
    if (_joinTeamUI != nullptr) _joinTeamUI->Object()->SetActive(false);
    // Tells ExitBtnClick to go back to the list instead of closing, and tells the load below
    // whether its view is still wanted when it finishes.
    _uiType = UiType::ClubInfoO;
    const int count = static_cast<int>(players.size());
    if (_clubInfoUI1 != nullptr)
    {
        _clubInfoUI1->Object()->SetActive(true);
        RefreshClueInfo(_clubInfoUI1, m_OtherTeam, count);
    }
    else if (!m_OtherLoading && uiView != nullptr && UIHelp)
    {
        // Keeps a second answer from starting another load. The callback clears it before anything
        // else, so a load that gave no panel can be tried again.
        m_OtherLoading = true;
        Platform::SceneObject* point = FindChildByName(uiView->GetObject(), "_ClubInfoUIPoint");
        if (point == nullptr) point = uiView->GetObject();
        const Platform::SceneObjectId pointId = point->Id();
        UIHelp->LoadPrefab(UguiIPrefabName::TeamInfoUI,
                           [this, pointId, count](Platform::SceneObject* panel)
                           {
                               m_OtherLoading = false;
                               Platform::Engine* e = Platform::Engine::Current();
                               Platform::SceneObject* under = e ? e->Resolve(pointId) : nullptr;
                               if (panel == nullptr || under == nullptr) return;
                               panel->SetParent(under, false);
                               PlaceTabPanel(panel);
                               _clubInfoUI1 = panel->GetComponent<TeamInfoUIPrefab>();
                               // Left before the load finished: the view stays hidden.
                               panel->SetActive(_uiType == UiType::ClubInfoO);
                               RefreshClueInfo(_clubInfoUI1, m_OtherTeam, count);
                           });
    }
    // The tabs' bar and bottom go at once, not waiting for the load.
    if (uiView != nullptr)
    {
        Show(uiView->BottomBg, false);
        // Hidden directly, because ShowBars can hide this bar only by showing the team's bar.
        Show(uiView->FuncBtnList, false);
    }
}

// Fills the details view for a team the player is only looking at: Join is offered, Leave is
// hidden and the member menu stays closed. RefreshTeamInfo is its counterpart for the player's own
// team.
void TeamMainPanelPresenter::RefreshClueInfo(TeamInfoUIPrefab* view, const ::Team& team, int count)
{
    if (view == nullptr) return;
    TeamModel::Instance().GTeamTrack("viewTeam", static_cast<int32_t>(team.teamid()), -1);
    Show(view->Mask, true);
    SetRich(view->TopName, TeamText::EscapeRichText(team.name()));
    if (UIHelp && !team.icon().empty())
        UIHelp->LoadSprite("Assets/GameMain/Sprites/ClubBadge/" + team.icon() + ".png", view->TopBadge, {}, true);
    Bind(view->ExitBtn, [this] { ExitBtnClick(); });
    SetRich(view->Description, TeamText::EscapeRichText(team.desc()));
    SetText(view->CapacityTxt, Localized("Team.Names.Members"));
    SetText(view->TeamTypeTxt, Localized("Team.Names.team_type"));
    SetText(view->TeamScoreTxt, Localized("Team.Names.Score"));
    SetText(view->RequiredLevelTxt, Localized("Team.Names.Required_Level"));
    SetText(view->WeeklyHelpsTxt, Localized("Team.Names.Weekly_helps"));
    SetText(view->Capacity, std::to_string(team.num()) + "/" + std::to_string(team.maxnum()));
    SetText(view->TeamType, Localized(team.open() ? "Team.Option.Open" : "Team.Option.Closed"));
    SetText(view->TeamScore, std::to_string(team.leveltotal()));
    // A negative minimum is shown as 0, so -1 reads "0".
    const int32_t level = static_cast<int32_t>(team.minlevel());
    SetText(view->RequiredLevel, std::to_string(level < 0 ? 0 : level));
    SetText(view->WeeklyHelps, std::to_string(team.helpstotal()));
    if (view->LeaveBtn != nullptr)
    {
        SetText(view->LeaveBtn->TextInfo, Localized("Team.Button.Leave"));
        Show(view->LeaveBtn, false);
    }
    if (view->JoinBtn != nullptr)
    {
        Show(view->JoinBtn, true);
        SetText(view->JoinBtn->TextInfo, Localized("Team.Button.Join"));
        // The handler takes its own copy of the team, as m_OtherTeam is overwritten when the next
        // team is viewed.
        Bind(view->JoinBtn->ClickBtn, [this, team] { JoinFromInfo(team); });
    }
    Show(view->TipPanel, false);
    InitLoopScrollOther(view, count);
}

// The same tests and request as JoinFromCell, without its tracking calls.
void TeamMainPanelPresenter::JoinFromInfo(const ::Team& team)
{
    const std::string refusal =
        TeamFormRules::JoinRefusal(UserInfoModel::Instance().TopLevel, team.minlevel(), team.num(), team.maxnum());
    if (!refusal.empty()) return ErrorCodeDesc::Instance().ShowTip(refusal);
    if (!team.open()) ErrorCodeDesc::Instance().ShowTip("Team.Pop_7");
    TeamModel::Instance().ApplyTeam(team.teamid(), nullptr, nullptr);
}

// The two looks of a member row, built on first use and then shared: Select for the player's own
// row, Normal for the rest. Colour channels are written as 0 to 255 values over 255, so 27 becomes
// about 0.106.
const TeamMainPanelPresenter::TeamMemberUI& TeamMainPanelPresenter::ItemUI(ItemUiType type)
{
    static const TeamMemberUI select{"Assets/GameMain/UI/UguiSprite/Team/Club_33.png",
                                     {27.0f / 255.0f, 71.0f / 255.0f, 5.0f / 255.0f, 1.0f},
                                     "Assets/GameMain/UI/UguiSprite/Team/Club_39.png"};
    static const TeamMemberUI normal{"Assets/GameMain/UI/UguiSprite/Team/Club_32.png",
                                     {137.0f / 255.0f, 39.0f / 255.0f, 5.0f / 255.0f, 1.0f},
                                     "Assets/GameMain/UI/UguiSprite/Team/Club_05.png"};
    return type == ItemUiType::Select ? select : normal;
}

// Ranks 1 to 3 get a medal, rank 2 taking medals[1]; from 4 on the picture is hidden. Visibility
// is set at every call, because a reused cell may have shown a medal for its last row.
void TeamMainPanelPresenter::ShowRankIcon(Platform::SpriteRenderer* image, int rank)
{
    if (image == nullptr) return;
    Show(image, rank < 4);
    static const char* const medals[] = {"Assets/GameMain/UI/UguiSprite/Team/Club_34.png",
                                         "Assets/GameMain/UI/UguiSprite/Team/Club_35.png",
                                         "Assets/GameMain/UI/UguiSprite/Team/Club_36.png"};
    if (rank >= 1 && rank <= 3) image->SetSprite(medals[rank - 1]);
}

namespace
{
// What every member cell shows, in the own team's list and in another team's. The plain name
// takes the cell's text colour: the shared name widget's own is white, for dark rows.
void FillMemberCell(TeamMemberItemPrefab& item, const ::Player& member, int n, const Platform::Color& nameColour)
{
    SetText(item.Rank, std::to_string(n));
    TeamMainPanelPresenter::ShowRankIcon(item.Ranking, n);
    SetRich(item.MemberName, TeamText::EscapeRichText(member.name()));
    // The name goes both to the plain label above and to the shared name widget, where the cell
    // has one; the widget also takes the avatar's parts.
    if (auto* head = dynamic_cast<CommonNameHead*>(item.CommonNameHead))
    {
        head->SetNameStyleData(TeamText::EscapeRichText(member.name()), 110.0f, member.head(), member.avatarfont(),
                               member.avatarframe(), member.avatarlogo());
        if (CommonNameStyle* style = head->Style(); style != nullptr && style->NameNormal != nullptr)
            style->NameNormal->SetColor(nameColour);
    }
    // Every role other than NORMAL gets the mark, and its caption reads Leader for LEADER and
    // Co-leader otherwise.
    Show(item.Leader, member.role() != ::NORMAL);
    SetText(item.LeaderNick, Localized(member.role() == ::LEADER ? "Team.Name.Leader" : "Team.Name.Co-leader"));
    SetText(item.HelpTxt, Localized("Team.Names.Helps"));
    SetText(item.HelpCount, std::to_string(member.helps()));
    SetText(item.LevelTxt, Localized("Team.Names.level"));
    SetText(item.LevelNum, std::to_string(member.level()));
}
} // namespace

// Lists the members of another team. The cells read _recPlayers or _secPlayer, chosen by isrec,
// when they are filled, and a row beyond that list stays unfilled.
void TeamMainPanelPresenter::InitLoopScrollOther(TeamInfoUIPrefab* view, int count)
{
    if (view == nullptr || view->LoopScroll == nullptr) return;
    Platform::SceneObject* listObject = view->LoopScroll->Object();
    auto* list = VerticalLoopList<TeamMemberItemPrefab>(listObject, view->content, UguiIPrefabName::TeamMemberItem,
                                                        "TeamMemberItem");
    list->Init(
        [this](Platform::SceneObject* cell, int n)
        {
            std::vector<::Player>& members = isrec ? _recPlayers : _secPlayer;
            // Sorted before the list is indexed, since n is also the rank written on the row: row
            // 1 must be the first member in the model's order.
            TeamModel::ReSortMembers(members);
            auto* item = cell != nullptr ? cell->GetComponent<TeamMemberItemPrefab>() : nullptr;
            if (item == nullptr || n < 1 || n > static_cast<int>(members.size())) return;
            const ::Player& member = members[static_cast<size_t>(n - 1)];
            FillMemberCell(*item, member, n, ItemUI(ItemUiType::Normal).FontColor);
            // Another team's members are only shown.
            if (item->moveBg != nullptr) item->moveBg->RemoveAllListeners();
        });
    list->ShowList(count);
}

// Fills the player's own team tab from the model. It runs when the tab is chosen, after a saved
// edit and when a team refresh arrives while the tab is up, so it binds every button again and
// rebuilds the member list.
void TeamMainPanelPresenter::RefreshTeamInfo()
{
    if (_clubInfoUI == nullptr) return;
    const ::Team& team = TeamModel::Instance().GetSelfTeamData();
    Show(_clubInfoUI->Mask, false);
    SetRich(_clubInfoUI->TopName, TeamText::EscapeRichText(team.name()));
    SetRich(_clubInfoUI->Description, TeamText::EscapeRichText(team.desc()));
    SetText(_clubInfoUI->CapacityTxt, Localized("Team.Names.Members"));
    SetText(_clubInfoUI->TeamTypeTxt, Localized("Team.Names.team_type"));
    SetText(_clubInfoUI->TeamScoreTxt, Localized("Team.Names.Score"));
    SetText(_clubInfoUI->RequiredLevelTxt, Localized("Team.Names.Required_Level"));
    SetText(_clubInfoUI->WeeklyHelpsTxt, Localized("Team.Names.Weekly_helps"));
    SetText(_clubInfoUI->Capacity, std::to_string(team.num()) + "/" + std::to_string(team.maxnum()));
    SetText(_clubInfoUI->TeamScore, std::to_string(team.leveltotal()));
    const int32_t level = static_cast<int32_t>(team.minlevel());
    SetText(_clubInfoUI->RequiredLevel, std::to_string(level < 0 ? 0 : level));
    SetText(_clubInfoUI->WeeklyHelps, std::to_string(team.helpstotal()));
    SetText(_clubInfoUI->TeamType, Localized(team.open() ? "Team.Option.Open" : "Team.Option.Closed"));
    Bind(_clubInfoUI->ExitBtn, [this] { ExitBtnClick(); });
    // The role is read anew at each refresh, so a player who was promoted or demoted sees the edit
    // button come or go.
    const ::Role role = TeamModel::Instance().GetSelfRole();
    if (_clubInfoUI->JoinBtn != nullptr)
    {
        // On this tab the green button edits the team, for the leader and co-leaders only.
        Show(_clubInfoUI->JoinBtn, role == ::LEADER || role == ::MANAGER);
        SetText(_clubInfoUI->JoinBtn->TextInfo, Localized("Team.Button.Edit"));
        Bind(_clubInfoUI->JoinBtn->ClickBtn, [this] { LoadTeamEditUI(); });
    }
    if (_clubInfoUI->LeaveBtn != nullptr)
    {
        Show(_clubInfoUI->LeaveBtn, true);
        SetText(_clubInfoUI->LeaveBtn->TextInfo, Localized("Team.Button.Leave"));
        Bind(_clubInfoUI->LeaveBtn->ClickBtn, [this] { LeaveBtnClick(); });
    }
    // The three menu buttons act on m_MenuMember, which MemberTap sets when it opens the menu, so
    // they can be bound here before any member is chosen.
    if (_clubInfoUI->UpBtn != nullptr)
    {
        SetText(_clubInfoUI->UpBtn->TextInfo, Localized("Team.Button.Make_Co-leader"));
        Bind(_clubInfoUI->UpBtn->ClickBtn, [this] { MakeCoLeader(); });
    }
    if (_clubInfoUI->DownBtn != nullptr)
    {
        SetText(_clubInfoUI->DownBtn->TextInfo, Localized("Team.Button.Demote_Co-leader"));
        Bind(_clubInfoUI->DownBtn->ClickBtn, [this] { Demote(); });
    }
    if (_clubInfoUI->KickBtn != nullptr)
    {
        SetText(_clubInfoUI->KickBtn->TextInfo, Localized("Team.Button.Kick_Out"));
        Bind(_clubInfoUI->KickBtn->ClickBtn, [this] { KickOut(); });
    }
    // The menu's buttons were picked for roles that this refresh may have changed, so it is
    // closed.
    Show(_clubInfoUI->TipPanel, false);
    InitMemberList();
}

// PickBadge asks this to tell whether a badge is meant for the edited team or for a new one.
bool TeamMainPanelPresenter::EditShown() const
{
    return _teamEditUI != nullptr && _teamEditUI->Object()->ActiveSelf();
}

// Shows the edit panel, loading it the first time. Either way it ends in RefreshTeamEditUI, which
// starts from the model's team again, so changes that were not saved are dropped.
void TeamMainPanelPresenter::LoadTeamEditUI()
{
    if (_teamEditUI != nullptr)
    {
        _teamEditUI->Object()->SetActive(true);
        PlayOpenAnim(_teamEditUI->Object());
        return RefreshTeamEditUI();
    }
    if (m_EditLoading || uiView == nullptr || !UIHelp) return;
    // One load at a time: further taps return above until the callback clears this.
    m_EditLoading = true;
    Platform::SceneObject* point = FindChildByName(uiView->GetObject(), "_TeamEditUIPoint");
    const Platform::SceneObjectId pointId = point != nullptr ? point->Id() : Platform::SceneObjectId{};
    UIHelp->LoadPrefab(UguiIPrefabName::TeamEditUI,
                       [this, pointId](Platform::SceneObject* panel)
                       {
                           m_EditLoading = false;
                           Platform::Engine* e = Platform::Engine::Current();
                           if (panel == nullptr || e == nullptr) return;
                           if (Platform::SceneObject* under = e->Resolve(pointId)) panel->SetParent(under, false);
                           PlaceOverlay(panel, false);
                           PlayOpenAnim(panel);
                           _teamEditUI = panel->GetComponent<TeamEditUIPrefab>();
                           RefreshTeamEditUI();
                       });
}

// m_EditCopy is a working copy. The panel's buttons and its description input change only this
// copy, and the model receives it when the server has confirmed SaveEdit's request.
void TeamMainPanelPresenter::RefreshTeamEditUI()
{
    m_EditCopy = TeamModel::Instance().GetSelfTeamData();
    if (_teamEditUI == nullptr) return;
    TeamEditUIPrefab* ui = _teamEditUI;
    SetText(ui->Title, Localized("Team.Title.Edit_Team_Info"));
    if (ui->SaveBtn != nullptr)
    {
        SetText(ui->SaveBtn->TextInfo, Localized("Team.Button.Save"));
        Bind(ui->SaveBtn->ClickBtn, [this] { SaveEdit(); });
    }
    // The name cannot be changed here: shown as a label, without its input.
    Show(ui->ClubName, true);
    Show(ui->NameInput, false);
    SetRich(ui->ClubName, TeamText::EscapeRichText(m_EditCopy.name()));
    SetRich(ui->PlaceholderDesc, TeamText::EscapeRichText(m_EditCopy.desc()));
    SetInputText(ui->DescInput, m_EditCopy.desc());
    // The description is taken when its input ends; nothing is stored while typing.
    BindInput(ui->DescInput, nullptr, [this](const std::string& text) { OnEditDescEndEdit(text); });
    Bind(ui->LevelLBtn, [this] { EditLevelStep(false); });
    Bind(ui->LevelRBtn, [this] { EditLevelStep(true); });
    // The type has two values, so the left and the right arrow do the same flip.
    Bind(ui->TypeLBtn, [this] { EditTypeFlip(); });
    if (ui->ChangeBadgeIconBtn != nullptr)
    {
        SetText(ui->ChangeBadgeIconBtn->TextInfo, Localized("Team.Button.Change"));
        Bind(ui->ChangeBadgeIconBtn->ClickBtn, [this] { LoadChooseBadgeUI(); });
    }
    Bind(ui->TypeRBtn, [this] { EditTypeFlip(); });
    const auto hide = [this]
    {
        if (_teamEditUI != nullptr) _teamEditUI->Object()->SetActive(false);
    };
    Bind(ui->CloseBtn, hide);
    Bind(ui->Mask, hide);
    ShowEditCopy();
}

// Redraws the type, the level and the badge, the values that change by buttons. The description is
// left out, as its input already shows what was typed.
void TeamMainPanelPresenter::ShowEditCopy()
{
    if (_teamEditUI == nullptr) return;
    SetText(_teamEditUI->TypeStateTxt, Localized(m_EditCopy.open() ? "Team.Option.Open" : "Team.Option.Closed"));
    SetText(_teamEditUI->LevelStateTxt, std::to_string(TeamFormRules::ShownLevel(m_EditCopy.minlevel())));
    // A team without an icon name has no picture to load, so the badge is left as it is.
    if (UIHelp && !m_EditCopy.icon().empty())
        UIHelp->LoadSprite("Assets/GameMain/Sprites/ClubBadge/" + m_EditCopy.icon() + ".png", _teamEditUI->BadgeIcon,
                           {}, true);
}

void TeamMainPanelPresenter::OnEditDescEndEdit(const std::string& text)
{
    m_EditCopy.set_desc(text);
}

void TeamMainPanelPresenter::EditLevelStep(bool up)
{
    StepMinLevel(m_EditCopy, up);
    ShowEditCopy();
}

void TeamMainPanelPresenter::EditTypeFlip()
{
    m_EditCopy.set_open(!m_EditCopy.open());
    ShowEditCopy();
}

// Sends the working copy unless its description holds a blocked word; the name is not tested, as
// it cannot be changed on this panel. If the request fails, the model keeps the old team although
// the panel is already hidden.
void TeamMainPanelPresenter::SaveEdit()
{
    if (SensitiveFilter::HasSensitive(m_EditCopy.desc())) return ErrorCodeDesc::Instance().ShowTip("Team.Pop_12");
    TeamModel& model = TeamModel::Instance();
    model.GTeamTrack("editTeam", static_cast<int32_t>(m_EditCopy.teamid()), -1);
    // The request and its answer need the record as it is now; opening the panel again before the
    // answer refills m_EditCopy.
    const ::Team copy = m_EditCopy;
    model.ModifyTeam(
        copy,
        [this, copy, alive = m_Lifetime.Token()](const AckModifyTeam&)
        {
            // The model is updated even if the window has gone in the meantime. Only the redraw
            // needs the presenter, so the token is tested after this line.
            TeamModel::Instance().SetSelfTeamData(copy);
            if (!alive.expired()) RefreshTeamInfo();
        },
        nullptr);
    // Hidden at once, not waiting for the answer.
    if (_teamEditUI != nullptr) _teamEditUI->Object()->SetActive(false);
}

bool TeamMainPanelPresenter::ChooserShown() const
{
    return _chooseBadgeUI != nullptr && _chooseBadgeUI->Object()->ActiveSelf();
}

// Shows the badge chooser, which the edit panel and the create tab share. Its badge buttons are
// made once, when it is first loaded; later showings only pop it in again.
void TeamMainPanelPresenter::LoadChooseBadgeUI()
{
    if (_chooseBadgeUI != nullptr)
    {
        _chooseBadgeUI->Object()->SetActive(true);
        PlayOpenAnim(_chooseBadgeUI->Object());
        return;
    }
    if (m_ChooserLoading || uiView == nullptr || !UIHelp) return;
    m_ChooserLoading = true;
    Platform::SceneObject* point = FindChildByName(uiView->GetObject(), "_ChooseBadgeUIPoint");
    const Platform::SceneObjectId pointId = point != nullptr ? point->Id() : Platform::SceneObjectId{};
    UIHelp->LoadPrefab(
        UguiIPrefabName::TeamChooseBadgeUI,
        [this, pointId](Platform::SceneObject* panel)
        {
            m_ChooserLoading = false;
            Platform::Engine* e = Platform::Engine::Current();
            if (panel == nullptr || e == nullptr) return;
            if (Platform::SceneObject* under = e->Resolve(pointId)) panel->SetParent(under, false);
            PlaceOverlay(panel, false);
            PlayOpenAnim(panel);
            _chooseBadgeUI = panel->GetComponent<TeamChooseBadgeUIPrefab>();
            if (_chooseBadgeUI == nullptr) return;
            SetText(_chooseBadgeUI->Title, Localized("Team.Title.Team.Badge"));
            const auto hide = [this]
            {
                if (_chooseBadgeUI != nullptr) _chooseBadgeUI->Object()->SetActive(false);
            };
            Bind(_chooseBadgeUI->CloseBtn, hide);
            Bind(_chooseBadgeUI->Mask, hide);
            if (_chooseBadgeUI->BadgeIcon == nullptr || _chooseBadgeUI->Content == nullptr) return;
            // The prefab's BadgeIcon is the model from which one button per badge is copied into
            // Content.
            Platform::SceneObject* model = _chooseBadgeUI->BadgeIcon->Object();
            for (const auto& [id, row] : TeamModel::Instance().GetBadgeDic())
            {
                if (row == nullptr) continue;
                Platform::SceneObject* copy = e->Instantiate(*model, _chooseBadgeUI->Content->Object(), false);
                // A copy takes over the model's state, so it is switched on in case the model
                // itself is hidden.
                copy->SetActive(true);
                // A string of its own, because the tap handler keeps it after this loop has ended.
                const std::string res = row->Res();
                if (auto* image = copy->GetComponent<Platform::SpriteRenderer>(); image != nullptr && UIHelp)
                    UIHelp->LoadSprite("Assets/GameMain/Sprites/ClubBadge/" + res + ".png", image, {}, true);
                if (auto* button = copy->GetComponent<Platform::Button>())
                    Bind(button, [this, res] { PickBadge(res); });
            }
        });
}

// Gives the chosen badge to the edit panel if that is showing, and otherwise to the record of the
// create tab, if that tab was ever made. With neither, nothing changes and the chooser stays open.
void TeamMainPanelPresenter::PickBadge(const std::string& res)
{
    if (EditShown())
    {
        m_EditCopy.set_icon(res);
        ShowEditCopy();
    }
    else if (_createTeamUI != nullptr)
    {
        m_CreateRecord.set_icon(res);
        ShowCreateRecord();
    }
    else
        return;
    if (_chooseBadgeUI != nullptr) _chooseBadgeUI->Object()->SetActive(false);
}

// Lists the player's own team. _players is taken from the model first, and row n, the rank shown
// on it and MemberTap(n) all mean _players[n - 1]. A row past the end of _players is left
// unfilled.
void TeamMainPanelPresenter::InitMemberList()
{
    if (_clubInfoUI == nullptr || _clubInfoUI->LoopScroll == nullptr) return;
    _players = TeamModel::Instance().GetTeamMembers();
    Platform::SceneObject* view = _clubInfoUI->LoopScroll->Object();
    auto* list = VerticalLoopList<TeamMemberItemPrefab>(view, _clubInfoUI->content, UguiIPrefabName::TeamMemberItem,
                                                        "TeamMemberItem");
    list->Init(
        [this](Platform::SceneObject* cell, int n)
        {
            auto* item = cell != nullptr ? cell->GetComponent<TeamMemberItemPrefab>() : nullptr;
            if (item == nullptr || n < 1 || n > static_cast<int>(_players.size())) return;
            const ::Player& member = _players[static_cast<size_t>(n - 1)];
            // The player's own cell stands out: its pictures, its colours, and its help and
            // level labels in their own green.
            const bool own = member.uid() == UserInfoModel::Instance().Uid;
            const TeamMemberUI& look = ItemUI(own ? ItemUiType::Select : ItemUiType::Normal);
            FillMemberCell(*item, member, n, look.FontColor);
            // Pictures and colours are set for both looks, not only for the player's own row,
            // because a cell that showed the player may be reused for someone else.
            if (item->Frame != nullptr) item->Frame->SetSprite(look.TextDk);
            if (item->moveBg != nullptr)
                if (auto* image = item->moveBg->Object()->GetComponent<Platform::SpriteRenderer>())
                    image->SetSprite(look.Dk);
            for (Platform::TextLabel* label : {item->LeaderNick, item->HelpCount, item->HelpTxt, item->LevelTxt})
                if (label != nullptr) label->SetColor(look.FontColor);
            // Comes after the loop above, which has just given these two labels the common colour;
            // the other way round the green would be lost.
            if (own)
                for (Platform::TextLabel* label : {item->HelpTxt, item->LevelTxt})
                    if (label != nullptr) label->SetColor(speColor);
            // The handler keeps the row number, so MemberTap reads the member from _players as it
            // stands at the moment of the tap.
            Bind(item->moveBg, [this, n] { MemberTap(n); });
        });
    list->ShowList(TeamModel::Instance().GetTeamMemberCount());
}

bool TeamMainPanelPresenter::MemberMenuShown() const
{
    return _clubInfoUI != nullptr && _clubInfoUI->TipPanel != nullptr && _clubInfoUI->TipPanel->Object()->ActiveSelf();
}

// Opens the member menu for a row. MemberMenuFor works out from the team membership, the player's
// role, the member's role and whether the row is the player's own if the menu opens at all and
// which of its three buttons show.
void TeamMainPanelPresenter::MemberTap(int rank)
{
    if (_clubInfoUI == nullptr || rank < 1 || rank > static_cast<int>(_players.size())) return;
    const ::Player& member = _players[static_cast<size_t>(rank - 1)];
    TeamModel& model = TeamModel::Instance();
    const TeamFormRules::MemberMenu menu = TeamFormRules::MemberMenuFor(
        model.JoinClub(), static_cast<int32_t>(model.GetSelfRole()), static_cast<int32_t>(member.role()),
        member.uid() == UserInfoModel::Instance().Uid);
    if (!menu.open) return;
    // Copied, as _players may be replaced while the menu is open. MakeCoLeader, Demote and KickOut
    // act on this copy.
    m_MenuMember = member;
    Show(_clubInfoUI->TipPanel, true);
    Show(_clubInfoUI->UpBtn, menu.up);
    Show(_clubInfoUI->DownBtn, menu.down);
    Show(_clubInfoUI->KickBtn, menu.kick);
    // One check at a time closes the menu at a press outside it.
    GuideRunTime::Hub().UnRegister(this, MenuOutsideTag);
    GuideRunTime::Hub().Register(this, MenuOutsideTag,
                                 [this]
                                 {
                                     // The menu can also be closed by one of its own buttons or by
                                     // a refresh. The check then finds it hidden at its next run
                                     // and takes itself off the hub.
                                     Platform::Engine* engine = Platform::Engine::Current();
                                     if (!MemberMenuShown() || engine == nullptr)
                                         return GuideRunTime::Hub().UnRegister(this, MenuOutsideTag);
                                     const Platform::Input& input = engine->GetInput();
                                     if (input.PointerDown()) MenuPointerDown(input.PointerPosition());
                                 });
}

// Closes the menu at a press outside its box and returns true only then. A press inside, edges
// included, returns false and is left to the buttons. If the box is missing or the point cannot be
// converted, the press counts as outside.
bool TeamMainPanelPresenter::MenuPointerDown(Platform::Vector2 screen)
{
    if (!MemberMenuShown()) return false;
    const Platform::RectTransform* box = _clubInfoUI->TipItem != nullptr
                                             ? _clubInfoUI->TipItem->Object()->GetComponent<Platform::RectTransform>()
                                             : nullptr;
    Platform::Vector2 local;
    UGUIComponent* ui = Framework::HasUGUI();
    const Platform::Camera* camera = ui != nullptr ? ui->WindowCamera() : nullptr;
    if (box != nullptr && TransformationUtil::ScreenPointToLocalPointInRectangle(*box, screen, local, camera))
    {
        // The rectangle is in the box's own space, with x and y as its lower corner: with x = -100
        // and a width of 200, local x from -100 to 100 lies inside.
        const Platform::Rect r = box->GetRect();
        if (local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height) return false;
    }
    Show(_clubInfoUI->TipPanel, false);
    GuideRunTime::Hub().UnRegister(this, MenuOutsideTag);
    return true;
}

// Asks a question in the common popup and runs yes if the player agrees; the other answer has an
// empty action. Without the UI component no popup opens, and yes is not run.
void TeamMainPanelPresenter::Confirm(const std::string& titleKey, const std::string& textKey, const std::string& name,
                                     std::function<void()> yes)
{
    std::string text = Localized(textKey);
    // Replaces the first mark only, three characters long: "Remove {0}?" with the name Fox becomes
    // "Remove Fox?". A text without the mark is used unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, TeamText::EscapeRichText(name));
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenUI(UIName::CommonPopWindow, UIConfig::UILayer::Panel, {},
                   std::any(PopWindowInfo(
                       Localized(titleKey), text, "", 2, nullptr, std::move(yes), [] {}, true)));
}

// Tests the limit before asking. With the fallback of 3, an admin count of 2 goes on to the
// question, while 3 brings the tip and leaves the menu open.
void TeamMainPanelPresenter::MakeCoLeader()
{
    TeamModel& model = TeamModel::Instance();
    const int64_t limit = model.ConfigNumber(TeamModel::TeamConfig::LeaderLimit, 3);
    if (model.GetTeamAdminCount() >= limit)
    {
        // The limit comes from the table, and the tip says it.
        TipInfo info;
        info.tipKey = "Team.Tip.Co-leader_limit";
        info.tipValue = static_cast<int32_t>(limit);
        return ErrorCodeDesc::Instance().ShowTip("Team.Tip.Co-leader_limit", info);
    }
    if (_clubInfoUI != nullptr) Show(_clubInfoUI->TipPanel, false);
    // The popup may be answered later, and m_MenuMember changes with the next row tapped, so the
    // handler gets its own copy.
    const ::Player member = m_MenuMember;
    Confirm("Team.Title.Make_Co-leader", "Team.Tip.Make_Co-leader", member.name(),
            [member]
            {
                TeamModel& m = TeamModel::Instance();
                m.GTeamTrack("makeCoLeader", static_cast<int32_t>(m.GetSelfTeamData().teamid()),
                             static_cast<int32_t>(member.uid()));
                m.ManageTeam(member.uid(), ::APPOINT_MANAGER, nullptr, nullptr);
            });
}

// Takes the same course as MakeCoLeader, without a limit to test: the menu closes, the member is
// copied, and the request is sent only after a yes.
void TeamMainPanelPresenter::Demote()
{
    if (_clubInfoUI != nullptr) Show(_clubInfoUI->TipPanel, false);
    const ::Player member = m_MenuMember;
    Confirm("Team.Title.Demote_Co-leader", "Team.Tip.Demote_Co-leader", member.name(),
            [member]
            {
                TeamModel& m = TeamModel::Instance();
                m.GTeamTrack("demoteCoLeader", static_cast<int32_t>(m.GetSelfTeamData().teamid()),
                             static_cast<int32_t>(member.uid()));
                m.ManageTeam(member.uid(), ::UNDO_MANAGER, nullptr, nullptr);
            });
}

void TeamMainPanelPresenter::KickOut()
{
    if (_clubInfoUI != nullptr) Show(_clubInfoUI->TipPanel, false);
    const ::Player member = m_MenuMember;
    // Removing takes two confirmations; a No on either sends nothing.
    Confirm("Team.Title.Kick_Out", "Team.Tip.Kick_Out", member.name(),
            [this, member, alive = m_Lifetime.Token()]
            {
                // The second question is asked through this presenter, so a yes to the first does
                // nothing once it is gone. The request itself needs only the copied member and the
                // model.
                if (alive.expired()) return;
                Confirm("Team.Title.Warning", "Team.Tip.Warning", member.name(),
                        [member]
                        {
                            TeamModel& m = TeamModel::Instance();
                            m.GTeamTrack("kickOut", static_cast<int32_t>(m.GetSelfTeamData().teamid()),
                                         static_cast<int32_t>(member.uid()));
                            m.ManageTeam(member.uid(), ::KICK_OUT, nullptr, nullptr);
                        });
            });
}

// Asks once, then sends the request. The handlers use the model and the event component only and
// capture no presenter, so they need no lifetime token.
void TeamMainPanelPresenter::LeaveBtnClick()
{
    Confirm("Team.Title.Leave", "Team.Tip.Leave", std::string(),
            []
            {
                TeamModel& m = TeamModel::Instance();
                m.TeamIdTrack(0);
                m.GTeamTrack("leaveTeam", static_cast<int32_t>(m.GetSelfTeamData().teamid()), -1);
                // The model leaves only on the server's word; the window then goes back to Join.
                m.LeaveTeam(
                    []
                    {
                        // Cleared before the event goes out, because LeaveTeamHandle asks JoinClub
                        // which bar to show.
                        TeamModel::Instance().SetJoinClub(false);
                        if (Platform::EventComponent* events = Framework::HasEvent())
                            events->Fire(nullptr, LeaveTeamEventArgs::Create());
                    },
                    nullptr);
            });
}

// Prepares the create tab each time it is chosen. The record starts as the model's own-team data,
// and ShowCreateRecord writes it back there after each change; that is how the badge, type and
// level come back the next time.
void TeamMainPanelPresenter::RefreshCreateTeamUI()
{
    // The badge, type and level keep their values between refreshes; name and description empty.
    m_CreateRecord = TeamModel::Instance().GetSelfTeamData();
    m_CreateRecord.set_name("");
    m_CreateRecord.set_desc("");
    // Held apart from the record's name: CheckCreate receives both the text as typed and the name
    // taken over when the input ended.
    m_NameInput.clear();
    if (_createTeamUI == nullptr) return;
    TeamCreateUIPrefab* ui = _createTeamUI;
    SetText(ui->Title, Localized("Team.Title.Create"));
    SetText(ui->BadgeTxt, Localized("Team.Names.team_badge"));
    SetText(ui->NameTxt, Localized("Team.Names.team_name"));
    SetText(ui->DescTxt, Localized("Team.Names.team_description"));
    SetText(ui->TypeTxt, Localized("Team.Names.team_type"));
    SetText(ui->LevelTxt, Localized("Team.Names.Required_Level"));
    SetText(ui->PlaceholderName, Localized("Team.Entry.team_name"));
    SetText(ui->PlaceholderDesc, Localized("Team.Entry.team_description"));
    // The inputs start from the record's (empty) texts; the name's typing is kept for the length test.
    SetInputText(ui->NameInput, m_CreateRecord.name());
    SetInputText(ui->DescInput, m_CreateRecord.desc());
    // The first handler follows the typing and fills only m_NameInput; the second runs at the end
    // of the input and writes the record too.
    BindInput(
        ui->NameInput, [this](const std::string& text) { m_NameInput = text; },
        [this](const std::string& text) { OnNameEndEdit(text); });
    BindInput(ui->DescInput, nullptr, [this](const std::string& text) { OnDescEndEdit(text); });
    SetText(ui->PlayOnTxt, Localized("Team.Button.Create"));
    // The price is written as "item,amount": 1,500 stands for item 1 and an amount of 500, and the
    // label shows 500. A missing or unreadable price leaves the label empty, and
    // CreateTeamBtnClick then creates nothing.
    const Orvik::DRTeamconfig* cost = TeamModel::Instance().GetClubConfigByType(TeamModel::TeamConfig::CreateCost);
    const std::optional<TeamFormRules::Price> price = cost ? TeamFormRules::ParsePrice(cost->Value()) : std::nullopt;
    SetText(ui->CostTxt, price ? std::to_string(price->amount) : std::string());
    Bind(ui->LevelLBtn, [this] { LevelStep(false); });
    Bind(ui->LevelRBtn, [this] { LevelStep(true); });
    Bind(ui->TypeLBtn, [this] { TypeFlip(); });
    Bind(ui->TypeRBtn, [this] { TypeFlip(); });
    Bind(ui->CreateTeamBtn, [this] { CreateTeamBtnClick(); });
    if (ui->ChangeBadgeIconBtn != nullptr)
    {
        SetText(ui->ChangeBadgeIconBtn->TextInfo, Localized("Team.Button.Change"));
        Bind(ui->ChangeBadgeIconBtn->ClickBtn, [this] { LoadChooseBadgeUI(); });
    }
    Bind(ui->ExitBtn, [this] { ExitBtnClick(); });
    ShowCreateRecord();
}

// Stores the record in the model and then draws the type, level and badge. The storing comes
// before the test for the tab, so the record is kept even when there is no page to draw on.
void TeamMainPanelPresenter::ShowCreateRecord()
{
    TeamModel::Instance().SetSelfTeamData(m_CreateRecord);
    if (_createTeamUI == nullptr) return;
    SetText(_createTeamUI->TypeStateTxt, Localized(m_CreateRecord.open() ? "Team.Option.Open" : "Team.Option.Closed"));
    SetText(_createTeamUI->LevelStateTxt, std::to_string(TeamFormRules::ShownLevel(m_CreateRecord.minlevel())));
    if (UIHelp && !m_CreateRecord.icon().empty())
        UIHelp->LoadSprite("Assets/GameMain/Sprites/ClubBadge/" + m_CreateRecord.icon() + ".png",
                           _createTeamUI->BadgeIcon, {}, true);
}

// Sets m_NameInput as well, so that the typed text and the record's name agree once the input has
// ended.
void TeamMainPanelPresenter::OnNameEndEdit(const std::string& text)
{
    m_NameInput = text;
    m_CreateRecord.set_name(text);
    TeamModel::Instance().SetSelfTeamData(m_CreateRecord);
}

// No separate copy of the typed description is kept, so CheckCreate sees what stood in the input
// when it last ended.
void TeamMainPanelPresenter::OnDescEndEdit(const std::string& text)
{
    m_CreateRecord.set_desc(text);
    TeamModel::Instance().SetSelfTeamData(m_CreateRecord);
}

void TeamMainPanelPresenter::LevelStep(bool up)
{
    StepMinLevel(m_CreateRecord, up);
    ShowCreateRecord();
}

void TeamMainPanelPresenter::TypeFlip()
{
    m_CreateRecord.set_open(!m_CreateRecord.open());
    ShowCreateRecord();
}

// Tests the form, then sends two requests in a row: create the team, then enter it. The charge,
// the tracking and the create event all wait for the second answer. The failure handlers are null,
// so if either request fails the player keeps the price and the window stays on the form.
void TeamMainPanelPresenter::CreateTeamBtnClick()
{
    TeamModel& model = TeamModel::Instance();
    const Orvik::DRTeamconfig* cost = model.GetClubConfigByType(TeamModel::TeamConfig::CreateCost);
    const std::optional<TeamFormRules::Price> price = cost ? TeamFormRules::ParsePrice(cost->Value()) : std::nullopt;
    if (!price)
    {
        Platform::Log::Error("Teamconfig \"team_create_cost\" is not \"item,amount\"; no team is created");
        return;
    }
    // The balance of the price's own item, the one the charge is taken from.
    const int64_t balance = UserInfoModel::Instance().GetResById(price->itemId);
    const auto blocked = [](const std::string& t) { return SensitiveFilter::HasSensitive(t); };
    // Every result except Ok returns from the switch, so the code after it runs only for a form
    // that passed all the tests.
    switch (TeamFormRules::CheckCreate(balance, price->amount, m_NameInput, m_CreateRecord.name(),
                                       m_CreateRecord.desc(), static_cast<size_t>(model.NameLimit()), blocked))
    {
    case TeamFormRules::CreateCheck::OpenShop:
        if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(UIName::ShopPanel, UIConfig::UILayer::Panel);
        return;
    case TeamFormRules::CreateCheck::Pop10:
        return ErrorCodeDesc::Instance().ShowTip("Team.Pop_10");
    case TeamFormRules::CreateCheck::Pop8:
        return ErrorCodeDesc::Instance().ShowTip("Team.Pop_8");
    case TeamFormRules::CreateCheck::Pop11:
        return ErrorCodeDesc::Instance().ShowTip("Team.Pop_11");
    case TeamFormRules::CreateCheck::Pop12:
        return ErrorCodeDesc::Instance().ShowTip("Team.Pop_12");
    case TeamFormRules::CreateCheck::Ok:
        break;
    }
    // Taken out of the optional by value, as the answers arrive after this method and its locals
    // are gone.
    const TeamFormRules::Price charge = *price;
    model.CreateTeam(
        m_CreateRecord,
        [charge](const AckCreateTeam& created)
        {
            const auto teamId = static_cast<int32_t>(created.teamid());
            TeamModel::Instance().RequestEnterTeam(
                teamId,
                [charge, teamId](const AckEnterTeam& entered)
                {
                    TeamModel& m = TeamModel::Instance();
                    // Emptied before the create event below, which brings up the chat tab.
                    m.ClearChatData();
                    // Taken only once the team was entered; a refusal costs nothing.
                    UserInfoModel::Instance().AddResById(charge.itemId, -charge.amount);
                    m.GTeamTrack("createTeam", teamId, -1);
                    m.TeamIdTrack(teamId);
                    m.ChangeTeamTrack(teamId);
                    UserInfoModel::Instance().UseCoinTrack(1001, 5, charge.amount);
                    auto e = CreateTeamEventArgs::Create(entered.team());
                    // Set before the event goes out, so that its handlers already find JoinClub
                    // true.
                    m.SetJoinClub(true);
                    if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(nullptr, std::move(e));
                    m.CreateTeamSuccess(entered.team());
                },
                nullptr);
        },
        nullptr);
}

// Changes to the team's bar and its chat tab. With _isFirst the tab takes its chosen look without
// moving, and -1 tells SlideBetween that no tab came before, so the chat page enters alone.
void TeamMainPanelPresenter::CreateTeamSuccessHandle(Platform::EventSender, const Platform::EventArgsBase&)
{
    _isFirst = true;
    _tabIndex = -1;
    ShowBars(true);
    ToggleChangeBack1(0);
}

// Goes back to the Join tab. _tabIndex is cleared first, since Join has index 0 and SlideBetween
// would not move if 0 were still recorded. The bar is shown before the choice, as OnTab hides a
// new page whose bar is hidden.
void TeamMainPanelPresenter::LeaveTeamHandle(Platform::EventSender, const Platform::EventArgsBase&)
{
    _tabIndex = -1;
    ShowBars(TeamModel::Instance().JoinClub());
    ToggleChangeBack(0);
}

// Takes over a new state of the team. If Kick is set and the player is no longer in the list, the
// player was removed and the window goes back to Join. Otherwise a window still on Join changes to
// the team's chat, and an open details tab is redrawn in place.
void TeamMainPanelPresenter::RefresTeamHandle(Platform::EventSender, const Platform::EventArgsBase& base)
{
    // The cast relies on InitEvent, which subscribes this handler for RefreshTeamEventArgs alone.
    const auto& e = static_cast<const RefreshTeamEventArgs&>(base);
    _tabIndex = -1;
    TeamModel& model = TeamModel::Instance();
    ShowBars(model.JoinClub());
    if (uiView != nullptr) Show(uiView->BottomBg, true);
    // The model comes first, because RefreshTeamInfo and the member list read from it further
    // down.
    model.SetSelfTeamData(e.Team);
    model.SetTeamMembers(e.Players);
    _players = e.Players;
    TeamModel::ReSortMembers(_players);
    if (OtherInfoShown()) _clubInfoUI1->Object()->SetActive(false);
    const int64_t uid = UserInfoModel::Instance().Uid;
    bool listed = false;
    for (const ::Player& p : e.Players)
        listed = listed || p.uid() == uid;
    // Kick alone is not enough: when another member was removed, the player's uid is still listed
    // and the refresh is an ordinary one.
    if (!e.Kick || listed)
    {
        if (_uiType == UiType::JoinClub)
            ToggleChangeBack1(0);
        else if (_uiType == UiType::ClubInfoS)
        {
            RefreshTeamInfo();
            // The redraw does not pass through OnTab, so the index cleared above is set by hand to
            // 1, the details tab.
            _tabIndex = 1;
        }
        return;
    }
    // Removed from the team: back to the Join tab, the team's tab sliding away.
    _tabIndex = -1;
    ShowBars(false);
    if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(this, RefreshHelpRedEventArgs::Create());
    Platform::SceneObject* leaving = nullptr;
    // Looked for before ToggleChangeBack, because OnTab hides the pages of the other bar and none
    // would be found active afterwards.
    for (int slot : {2, 3})
        if (Platform::SceneObject* panel = PanelOf(slot); panel != nullptr && panel->ActiveSelf()) leaving = panel;
    ToggleChangeBack(0);
    if (leaving != nullptr)
    {
        // The change to Join has just hidden this page. It is shown again for its way out, and
        // PlayMoveBg hides it at the end of the slide.
        leaving->SetActive(true);
        PlayMoveBg(leaving, "An_RToL0");
    }
    // Fired last, when the window has already turned to the Join tab.
    if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(this, KickOutEventArgs::Create());
}

// Serves both recommendation events. Before the join page is made this does nothing, and OnTab
// draws the list when the page comes.
void TeamMainPanelPresenter::ChangeRecTeamHandle(Platform::EventSender, const Platform::EventArgsBase&)
{
    RefreshJoinTeamUI();
}

// Closes the window in every case but one: a player without a team who is looking at another team
// goes back to the tab the details were opened from.
void TeamMainPanelPresenter::ExitBtnClick()
{
    if (_uiType != UiType::ClubInfoO || TeamModel::Instance().JoinClub()) return Close();
    if (_clubInfoUI1 != nullptr) _clubInfoUI1->Object()->SetActive(false);
    ShowBars(false);
    if (uiView != nullptr) Show(uiView->BottomBg, true);
    // ShowOtherTeam leaves _tabIndex alone, so it still names the tab that was showing before the
    // details.
    if (_tabIndex == 1)
        ToggleChangeBack(1);
    else if (_tabIndex == 0)
        ToggleChangeBack(0);
}

// Takes down what Init and the tabs set up: the wait, the menu's press check, the chat, both
// toggle groups, the chat pool and the connection. The base class comes last, after the
// presenter's own parts are released.
void TeamMainPanelPresenter::OnClose()
{
    StopWait();
    GuideRunTime::Hub().UnRegister(this, MenuOutsideTag);
    if (_teamChatUI != nullptr) _teamChatUI->Release();
    // With no chat held, the next showing in OnTab counts as the first and sets the chat up again.
    _teamChatUI = nullptr;
    for (int bar = 0; bar < 2; ++bar)
        if (ToggleGroupEx* tabs = Bar(bar)) tabs->Release();
    TeamChatPool::Instance().Release();
    // Called only if the town screen was open when the window opened and still is.
    if (_townMainPresenter && ShowTownScreen && TownScreenOpen && TownScreenOpen()) ShowTownScreen();
    _townMainPresenter = false;
    TeamModel::Instance().GTeamTrack(TeamModel::Instance().JoinClub() ? "closeTeam" : "closeNoTeam", -1, -1);
    TeamModel::Instance().DisConnect();
    PresenterBase::OnClose();
}

// Has to run before the window is first asked for by its UIName. The registry is given a function,
// so each call of it makes a fresh presenter. The two chat templates are registered under the
// names by which their binders are attached.
void RegisterTeamPanels()
{
    PresenterRegistry::Register(UIName::TeamMainPanel, [] { return std::make_unique<TeamMainPanelPresenter>(); });
    TemplateRegistry::Instance().Register<TeamChat>("TeamChat");
    TemplateRegistry::Instance().Register<TeamChatItem>("TeamChatItem");
}
} // namespace Orvik::GameMain::UGUI
