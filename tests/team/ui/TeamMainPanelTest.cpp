// The team window as a whole: the wait for the login answer, the two tab bars, a repeated
// answer, the offline opening and a locked tab.

#include "config/ErrorCodeDesc.h"
#include "frame/asset/AssetCaches.h"
#include "frame/guide/GuideRunTime.h"
#include "hud/HudViewHelpers.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "player/UserInfoModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "team/SensitiveFilter.h"
#include "team/TeamEvents.h"
#include "team/TeamModel.h"
#include "team/ui/TeamChat.h"
#include "team/ui/TeamMainPanelPresenter.h"
#include "team/ui/TeamPlayerSources.h"
#include "ui/UIFixture.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/list/UILoopScrollView.h"

#include <gtest/gtest.h>

namespace Orvik::GameMain::UGUI
{
namespace
{
using Hud::Show;

// Opens the team window on the UI fixture and drives it without a server: fired events stand for
// the server's answers and calls on the presenter stand for taps. Results are read from the
// window's tabs, from TeamModel and from the tips list, which collects tip keys instead of showing
// them. The hooks sit on static members and singletons that outlive a test, so TearDown undoes
// them, after closing the window that uses them. Tabs and views load over several frames, so the
// tests run frames between a call and the checks on what it loads.
class TeamMainPanelTest : public Testing::UIFixture
{
protected:
    // The base fixture comes first because the rest builds on its UI. The lambdas below capture
    // this fixture and go into static or singleton holders, so they have to be cleared in TearDown
    // before the fixture object is destroyed.
    void SetUp() override
    {
        UIFixture::SetUp();
        RegisterTeamPanels();
        ::Testing::ReadPlayerIntoTeam();
        // Loop lists fetch their cell templates through this loader. The name arrives as a plain
        // int32_t and is cast back to the prefab enum that ViewHelp takes.
        UILoopScrollView::SetTemplateLoader([this](int32_t name, std::function<void(Platform::SceneObject*)> done)
                                            { help.LoadPrefab(static_cast<UguiIPrefabName>(name), std::move(done)); });
        ErrorCodeDescPanels panels;
        // A tip with a value is kept as key, space and number, as in "Team.Pop_9 120", and one
        // without a value as the bare key. One vector comparison then covers keys, numbers, count
        // and order.
        panels.openCommonTips = [this](const std::string& key, const std::optional<TipInfo>& info)
        { tips.push_back(info ? key + " " + std::to_string(info->tipValue) : key); };
        ErrorCodeDesc::Instance().SetPanels(std::move(panels));
        // Reads the member at call time, so a test goes offline by setting network to false before
        // it opens the window.
        TeamMainPanelPresenter::HasNetwork = [this] { return network; };
        TeamMainPanelPresenter::TownScreenOpen = [] { return true; };
        TeamMainPanelPresenter::ShowTownScreen = [this] { ++townShown; };
    }
    void TearDown() override
    {
        // A test may end with the window already closed, as the time-out test does, hence the
        // check. The close comes before the hooks are cleared because closing can still call them:
        // the time-out test counts a ShowTownScreen call when its window goes.
        if (UI().IsOpenView(UIName::TeamMainPanel)) UI().CloseUI(UIName::TeamMainPanel);
        Frames(2);
        TeamMainPanelPresenter::HasNetwork = nullptr;
        TeamMainPanelPresenter::TownScreenOpen = nullptr;
        TeamMainPanelPresenter::ShowTownScreen = nullptr;
        ErrorCodeDesc::Instance().SetPanels({});
        UILoopScrollView::SetTemplateLoader(nullptr);
        TeamChatPool::Instance().Release();
        // The models are dropped after the window that reads them, so that the player and team set
        // in one test do not reach the next.
        TeamModel::DestroyInstance();
        UserInfoModel::DestroyInstance();
        UIFixture::TearDown();
    }
    // Alternates Pump and one engine frame, so a load that needs several rounds of both can
    // finish. The tests count 60 frames as one second.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
        }
    }
    // The result is null when the view did not come up; callers check the pointer before using it.
    TeamMainPanelPresenter* OpenWindow()
    {
        Open(UIName::TeamMainPanel, UIConfig::UILayer::Panel);
        return UI().GetUIPresenter<TeamMainPanelPresenter>(UIName::TeamMainPanel);
    }
    // Sends the event with no sender. Callers run frames afterwards before they look at its
    // effect.
    void FireNow(Platform::EventArgsPtr e) { Root().Event().Fire(nullptr, std::move(e)); }
    // The window after a login answer saying the player has no team, settled.
    TeamMainPanelPresenter* OpenWithoutTeam()
    {
        TeamMainPanelPresenter* window = OpenWindow();
        // The ASSERT macros only work in functions returning void, so the null is handed on and
        // the test asserts on it.
        if (window == nullptr) return nullptr;
        FireNow(NoTeamEventArgs::Create());
        Frames(5);
        return window;
    }
    // The window of a player in a team, moved to the team's info tab, settled.
    TeamMainPanelPresenter* OpenOnTeamInfo()
    {
        TeamMainPanelPresenter* window = OpenWindow();
        if (window == nullptr) return nullptr;
        FireNow(TeamChatDataRefreshEventArgs::Create());
        Frames(5);
        // The team answer opens the chat tab, so the info tab has to be chosen by its index.
        // ToggleChangeBack1 serves the team bar, ToggleChangeBack the bar of a player without a
        // team.
        window->ToggleChangeBack1(1);
        Frames(5);
        return window;
    }

    ViewHelp help;
    bool network = true;
    int townShown = 0;
    std::vector<std::string> tips;
};

// The first 540 frames are nine seconds, still inside the wait; 120 more make eleven, past the
// ten-second limit. Checking on both sides catches a wait that is too short as well as one that
// does not end.
TEST_F(TeamMainPanelTest, WithoutALoginAnswerTheWindowClosesAfterTenSeconds)
{
    TeamMainPanelPresenter* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Waiting());
    EXPECT_FALSE(window->NoTeamBarShown());
    EXPECT_FALSE(window->TeamBarShown());
    Frames(9 * 60);
    EXPECT_TRUE(UI().IsOpenView(UIName::TeamMainPanel));
    Frames(2 * 60);
    EXPECT_EQ(tips, (std::vector<std::string>{"General.Tip.Connection_Lost"}));
    EXPECT_FALSE(UI().IsOpenView(UIName::TeamMainPanel));
    EXPECT_EQ(townShown, 1) << "the town screen slides back in";
}

TEST_F(TeamMainPanelTest, AnAnswerWithoutATeamShowsJoinAndARepeatedOneMakesNoSecondTab)
{
    TeamMainPanelPresenter* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    FireNow(NoTeamEventArgs::Create());
    Frames(10);
    EXPECT_FALSE(window->Waiting()) << "the answer stops the wait";
    EXPECT_TRUE(window->NoTeamBarShown());
    EXPECT_FALSE(window->TeamBarShown());
    ASSERT_NE(window->JoinTab(), nullptr);
    // The pointer is kept across the second answer: a tab made again while this one still exists
    // would have another address.
    TeamJoinUIPrefab* join = window->JoinTab();
    FireNow(NoTeamEventArgs::Create()); // after a reconnection
    Frames(10);
    EXPECT_EQ(window->JoinTab(), join);
    // Eleven seconds are longer than the wait, so a timer left running by the first or the
    // repeated answer would have closed the window by now.
    Frames(11 * 60);
    EXPECT_TRUE(UI().IsOpenView(UIName::TeamMainPanel)) << "no time-out once answered";
    window->ToggleChangeBack(2);
    EXPECT_EQ(tips, (std::vector<std::string>{"Team.Pop_1"})) << "a locked tab only tells";
    EXPECT_EQ(window->GetUiType(), TeamMainPanelPresenter::UiType::JoinClub);
}

// The event alone picks the team bar and the chat tab; no team or member data is put into the
// model first.
TEST_F(TeamMainPanelTest, ATeamAnswerShowsTheChatTab)
{
    TeamMainPanelPresenter* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    FireNow(TeamChatDataRefreshEventArgs::Create());
    Frames(10);
    EXPECT_TRUE(window->TeamBarShown());
    EXPECT_FALSE(window->NoTeamBarShown());
    EXPECT_EQ(window->GetUiType(), TeamMainPanelPresenter::UiType::Chat);
    EXPECT_NE(window->ChatTab(), nullptr);
}

// The network flag and the stored team are set before the window opens, because offline no answer
// comes to choose the bar. With TeamId 12 stored, the team bar appears.
TEST_F(TeamMainPanelTest, OfflineTheStoredTeamDecidesTheBarAndNothingWaits)
{
    network = false;
    UserInfoModel::Instance().TeamId = 12;
    UserInfoModel::Instance().TeamName = "<b>Crew</b>";
    TeamMainPanelPresenter* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Frames(5);
    EXPECT_FALSE(window->Waiting());
    EXPECT_TRUE(window->TeamBarShown());
    EXPECT_EQ(window->ChatTab(), nullptr) << "the tab shows the no-network panel instead";
    // Runs past the ten-second limit again: with no tips at all, the connection tip of the
    // time-out has not come either.
    Frames(11 * 60);
    EXPECT_TRUE(tips.empty());
}
// Walks through the form in one window, so later steps build on the record left by earlier ones.
TEST_F(TeamMainPanelTest, TheCreateFormStepsItsLevelAndKeepsItsRecordInTheModel)
{
    UserInfoModel::Instance().TopLevel = 120;
    TeamMainPanelPresenter* window = OpenWithoutTeam();
    ASSERT_NE(window, nullptr);
    window->ToggleChangeBack(1);
    Frames(5);
    ASSERT_NE(window->CreateTab(), nullptr);
    EXPECT_EQ(window->GetUiType(), TeamMainPanelPresenter::UiType::CreateClub);
    // Four steps up end at the player's top level of 120, and two of them raise the tip that names
    // this limit. The single step down afterwards takes off 50, which gives 70.
    for (int i = 0; i < 4; ++i)
        window->LevelStep(true);
    EXPECT_EQ(window->CreateRecord().minlevel(), 120u);
    EXPECT_EQ(tips, (std::vector<std::string>{"Team.Pop_9 120", "Team.Pop_9 120"}));
    EXPECT_EQ(window->CreateTab()->LevelStateTxt->Text(), "120");
    window->LevelStep(false);
    EXPECT_EQ(window->CreateRecord().minlevel(), 70u);
    // The value is read first and compared with the flipped one, so the check holds whichever
    // default the record starts with.
    const bool open = window->CreateRecord().open();
    window->TypeFlip();
    EXPECT_NE(window->CreateRecord().open(), open);
    window->LoadChooseBadgeUI();
    // The chooser loads like a tab and counts as shown only after some frames, while PickBadge
    // takes effect within the call.
    Frames(5);
    ASSERT_TRUE(window->ChooserShown());
    window->PickBadge("ClubBadge_07");
    EXPECT_FALSE(window->ChooserShown()) << "a pick closes the chooser";
    EXPECT_EQ(window->CreateRecord().icon(), "ClubBadge_07");
    // Both texts are filled in so that the empty ones after the tab change prove a reset and not
    // fields that were blank all along.
    window->OnNameEndEdit("Crew");
    window->OnDescEndEdit("hello");
    EXPECT_EQ(TeamModel::Instance().GetSelfTeamData().minlevel(), 70u) << "the record lives in the model";
    // Going to tab 0 and back to tab 1 refreshes the form. No frames are run in between, so the
    // record has to change within these calls.
    window->ToggleChangeBack(0);
    window->ToggleChangeBack(1);
    EXPECT_EQ(window->CreateRecord().name(), "") << "a refresh empties the name and description";
    EXPECT_EQ(window->CreateRecord().desc(), "");
    EXPECT_EQ(window->CreateRecord().minlevel(), 70u) << "and keeps the level";
}
// Makes three attempts, each stopped by a different check; the tips are expected in the order of
// the calls.
TEST_F(TeamMainPanelTest, TheJoinTabRefusesLocallyWhatTheServerWouldRefuse)
{
    UserInfoModel::Instance().TopLevel = 5;
    TeamMainPanelPresenter* window = OpenWithoutTeam();
    ASSERT_NE(window, nullptr);
    window->SearchText = "ab";
    window->SearchBtnClick();
    ::Team high;
    // The required level of 10 is above the player's 5, while the member count stays at 0 of 30.
    // That leaves the level as the ground for Team.Pop_5.
    high.set_teamid(4);
    high.set_minlevel(10);
    high.set_maxnum(30);
    window->JoinFromCell(high);
    ::Team full;
    // The required level is left at its default of 0, so the level passes and the 30 of 30 members
    // lead to Team.Pop_6.
    full.set_teamid(5);
    full.set_num(30);
    full.set_maxnum(30);
    window->JoinFromCell(full);
    EXPECT_EQ(tips, (std::vector<std::string>{"Team.Pop_2", "Team.Pop_5", "Team.Pop_6"}));
    EXPECT_FALSE(window->ShowsSearch()) << "a refused search keeps the recommended list";
}
TEST_F(TeamMainPanelTest, AnotherTeamsInfoViewIsReadOnlyAndItsExitRestoresTheJoinTab)
{
    UserInfoModel::Instance().TopLevel = 50;
    TeamMainPanelPresenter* window = OpenWithoutTeam();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->JoinTab(), nullptr);
    AckDetailTeam answer;
    ::Team* team = answer.mutable_team();
    team->set_teamid(9);
    team->set_name("<b>Crew</b>");
    team->set_num(2);
    team->set_maxnum(99); // no Teamconfig in this fixture: the server's capacity stays
    team->set_minlevel(-4);
    team->set_open(false);
    for (const auto& [uid, role] : std::vector<std::pair<int64_t, ::Role>>{{7, ::NORMAL}, {8, ::LEADER}})
    {
        ::Player* p = answer.add_players();
        p->set_uid(uid);
        p->set_role(role);
    }
    window->ShowOtherTeam(answer, true);
    EXPECT_EQ(window->GetUiType(), TeamMainPanelPresenter::UiType::ClubInfoO);
    EXPECT_FALSE(window->NoTeamBarShown()) << "the bar goes at once, before the view loads";
    Frames(5);
    // Fetched only after the frames, since the template loads during them. The ui type and the bar
    // were checked before, because they change within the call.
    TeamInfoUIPrefab* view = window->OtherInfoView();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view, window->InfoTab()) << "a second instance of the Info template";
    EXPECT_TRUE(window->OtherInfoShown());
    EXPECT_FALSE(window->JoinTab()->Object()->ActiveSelf());
    EXPECT_EQ(view->Capacity->Text(), "2/99");
    EXPECT_EQ(view->RequiredLevel->Text(), "0") << "a level below zero shows as 0";
    // One template serves both uses: for another team the leave button is hidden and JoinBtn
    // offers joining, while in the player's own team JoinBtn is there for editing.
    EXPECT_FALSE(view->LeaveBtn->Object()->ActiveSelf());
    EXPECT_TRUE(view->JoinBtn->Object()->ActiveSelf());
    EXPECT_EQ(view->TopName->Text().find("<b>"), std::string::npos) << "markup in a name is never applied";
    window->MemberTap(1);
    EXPECT_FALSE(window->MemberMenuShown()) << "another team's members have no menu";
    // The player's 50 covers a level of 0 and the team is still closed, so the closed state is
    // what the first tip reports. Only the front of the list is checked, which leaves room for
    // further tips from the join request.
    team->set_minlevel(0);
    window->JoinFromInfo(*team);
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.front(), "Team.Pop_7") << "a closed team is told and asked all the same";
    window->ExitBtnClick();
    EXPECT_TRUE(UI().IsOpenView(UIName::TeamMainPanel)) << "without a team the exit goes back to the tabs";
    EXPECT_FALSE(window->OtherInfoShown());
    EXPECT_TRUE(window->NoTeamBarShown());
    EXPECT_EQ(window->GetUiType(), TeamMainPanelPresenter::UiType::JoinClub);
    EXPECT_TRUE(window->JoinTab()->Object()->ActiveSelf());
    window->ShowOtherTeam(answer, true);
    Frames(2);
    EXPECT_EQ(window->OtherInfoView(), view) << "made once per window";
    EXPECT_TRUE(window->OtherInfoShown());
}
// A co-leader taps all five ranks and should get the menu for the normal member only, not for the
// leader, the other co-leaders or the player's own row.
TEST_F(TeamMainPanelTest, TheInfoTabOpensTheMemberMenuByRole)
{
    UserInfoModel::Instance().Uid = 2; // a co-leader
    const auto player = [](int64_t uid, ::Role role)
    {
        ::Player p;
        p.set_uid(uid);
        p.set_name("P" + std::to_string(uid));
        p.set_role(role);
        return p;
    };
    // Three of the five are MANAGER, which is exactly the limit that the appointment further down
    // runs into.
    TeamModel::Instance().SetTeamMembers(
        {player(1, ::LEADER), player(2, ::MANAGER), player(3, ::MANAGER), player(4, ::NORMAL), player(5, ::MANAGER)});
    TeamModel::Instance().SetJoinClub(true);
    TeamMainPanelPresenter* window = OpenOnTeamInfo();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->InfoTab(), nullptr);
    TeamInfoUIPrefab* info = window->InfoTab();
    EXPECT_TRUE(info->JoinBtn->Object()->ActiveSelf()) << "a co-leader may edit the team";
    for (int rank = 1; rank <= 5; ++rank)
    {
        window->MemberTap(rank);
        // Ranks start at 1 and the vector at 0. The role is read back from the model instead of
        // from the list above, so the check holds for whatever order the model keeps.
        const ::Role role = TeamModel::Instance().GetTeamMembers()[static_cast<size_t>(rank - 1)].role();
        const bool expected = role == ::NORMAL; // a co-leader manages only members
        EXPECT_EQ(window->MemberMenuShown(), expected) << rank;
        if (expected)
        {
            // For a co-leader the menu offers the kick alone.
            EXPECT_FALSE(info->UpBtn->Object()->ActiveSelf());
            EXPECT_FALSE(info->DownBtn->Object()->ActiveSelf());
            EXPECT_TRUE(info->KickBtn->Object()->ActiveSelf());
        }
        // Hides the menu by hand, so that one shown for this rank is not taken for the result of
        // the next tap.
        Show(info->TipPanel, false);
    }
    // Three co-leaders already: appointing tells the table's limit and keeps the menu.
    UserInfoModel::Instance().Uid = 1;
    // With Uid 1 the player is now the leader; the member list and the open window stay as they
    // were.
    window->MemberTap(4);
    ASSERT_TRUE(window->MemberMenuShown());
    // Members 2, 3 and 5 already fill the three places, so the appointment is turned down and the
    // limit arrives as the tip's value.
    window->MakeCoLeader();
    EXPECT_EQ(tips.back(), "Team.Tip.Co-leader_limit 3");
    EXPECT_TRUE(window->MemberMenuShown());
    // A press far outside the menu's box closes it, and its check goes with it.
    EXPECT_TRUE(window->MenuPointerDown({-5000.0f, -5000.0f}));
    EXPECT_FALSE(window->MemberMenuShown());
    EXPECT_FALSE(window->MenuPointerDown({-5000.0f, -5000.0f})) << "nothing to close";
    // The menu's pointer check is looked up in the hub under the window and id 1, one frame after
    // the close.
    Frames(1);
    EXPECT_FALSE(GuideRunTime::Hub().IsRegistered(window, 1));
}
// Saves twice: the first save stops at the word filter, the second passes it but gets no answer.
// The model has to keep its old values through both.
TEST_F(TeamMainPanelTest, TheEditDialogKeepsABlockedDescriptionAndWorksOnACopy)
{
    SensitiveFilter::AddSensitiveWord("badword");
    UserInfoModel::Instance().Uid = 1;
    UserInfoModel::Instance().TopLevel = 60;
    ::Player leader;
    leader.set_uid(1);
    leader.set_role(::LEADER);
    TeamModel::Instance().SetTeamMembers({leader});
    TeamModel::Instance().SetJoinClub(true);
    ::Team own;
    own.set_teamid(8);
    own.set_name("Crew");
    own.set_desc("old");
    TeamModel::Instance().SetSelfTeamData(own);
    TeamMainPanelPresenter* window = OpenOnTeamInfo();
    ASSERT_NE(window, nullptr);
    window->LoadTeamEditUI();
    Frames(5);
    ASSERT_TRUE(window->EditShown());
    // The raised level belongs to the dialog's copy. The model's level still being 0 after the
    // refused save shows that the step did not write through.
    window->EditLevelStep(true);
    window->OnEditDescEndEdit("a badword here");
    window->SaveEdit();
    EXPECT_EQ(tips, (std::vector<std::string>{"Team.Pop_12"}));
    EXPECT_TRUE(window->EditShown()) << "the dialog stays open with its text";
    EXPECT_EQ(TeamModel::Instance().GetSelfTeamData().desc(), "old") << "nothing changes before a saved answer";
    EXPECT_EQ(TeamModel::Instance().GetSelfTeamData().minlevel(), 0u);
    window->OnEditDescEndEdit("fine");
    window->SaveEdit();
    EXPECT_FALSE(window->EditShown()) << "hidden at once";
    // The model still holds "old", and the reopened dialog takes its copy from there and not from
    // the "fine" typed before.
    window->LoadTeamEditUI();
    Frames(2);
    EXPECT_EQ(window->EditCopy().desc(), "old") << "an unanswered save is dropped; a new copy each time";
    // The filter's words are static and outlive the window and the models, so without this
    // "badword" would stay blocked for later tests.
    SensitiveFilter::Reset();
}
} // namespace
} // namespace Orvik::GameMain::UGUI

namespace Orvik::GameMain::UGUI
{
namespace
{
// The window opens on an empty list and gets its team afterwards, so one and the same label is
// seen switching off while the tab is open.
TEST_F(TeamMainPanelTest, AnEmptyJoinListSaysSoAndAListedTeamHidesTheLine)
{
    TeamModel::Instance().Initial();
    TeamMainPanelPresenter* window = OpenWithoutTeam();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->JoinTab(), nullptr);
    Platform::SceneObject* empty = window->JoinTab()->Object()->FindDeep("EmptyTip");
    ASSERT_NE(empty, nullptr);
    // Being shown needs the label and all its parents active, hence ActiveInHierarchy. The later
    // check uses ActiveSelf, so that a hidden parent cannot pass for the label itself being
    // switched off.
    EXPECT_TRUE(empty->ActiveInHierarchy()) << "no team offered: the list says so";
    EXPECT_EQ(empty->GetComponent<Platform::TextLabel>()->Text(), Hud::Localized("Team.Tip.No_teams"));

    auto push = std::make_shared<::NtfRecommendTeam>();
    push->add_list()->set_teamid(3);
    FireNow(NtfRecommendTeamEventArgs::Create(push));
    Frames(5);
    // Makes sure the push reached the model; otherwise a hidden line would say nothing about
    // listed teams.
    ASSERT_EQ(TeamModel::Instance().GetRecTeams().size(), 1u);
    EXPECT_FALSE(empty->ActiveSelf()) << "a listed team hides the line";
}

// Here the push comes before the window, so the cell has to be built from the list the model
// already holds.
TEST_F(TeamMainPanelTest, ARecommendedTeamsCellWearsItsTeamsBadge)
{
    const std::string url = "Assets/GameMain/Sprites/ClubBadge/ClubBadge_05.png";
    // Puts an entry in the cache under the path that the icon name ClubBadge_05 has to turn into.
    // The cache is a singleton, so the entry is taken out again at the end.
    SpriteCacheManager::Instance().AddSprite(url, nullptr);
    auto push = std::make_shared<::NtfRecommendTeam>();
    ::Team* team = push->add_list();
    team->set_teamid(3);
    team->set_name("Crew");
    team->set_icon("ClubBadge_05");
    TeamModel::Instance().Initial();
    FireNow(NtfRecommendTeamEventArgs::Create(push));
    Frames(1);
    ASSERT_EQ(TeamModel::Instance().GetRecTeams().size(), 1u);
    TeamMainPanelPresenter* window = OpenWithoutTeam();
    ASSERT_NE(window, nullptr);
    Frames(10);
    ASSERT_NE(window->JoinTab(), nullptr);
    Platform::SceneObject* badge = window->JoinTab()->Object()->FindDeep("_Badge");
    ASSERT_NE(badge, nullptr) << "the team's cell is listed";
    auto* image = badge->GetComponent<Platform::SpriteRenderer>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Sprite(), url);
    SpriteCacheManager::Instance().UnLoadAssetByName(url);
}

TEST_F(TeamMainPanelTest, MemberCellsShowMedalsAndThePlayersOwnCellStandsOut)
{
    // The name head checked at the end is one of the identity widgets, so they are registered
    // before the window loads its cells.
    RegisterIdentityWidgets();
    UserInfoModel::Instance().Uid = 2;
    std::vector<::Player> members;
    for (int64_t uid = 1; uid <= 4; ++uid)
    {
        ::Player p;
        p.set_uid(uid);
        p.set_role(uid == 1 ? ::LEADER : ::NORMAL);
        // Gives 9, 8, 7 and 6 helps, so uid and rank agree: the player's own cell is second, with
        // a medal, and rank 4 is the one cell without.
        p.set_helps(static_cast<uint32_t>(10 - uid)); // ranked by helps: uid 1 first
        members.push_back(p);
    }
    TeamModel::Instance().SetTeamMembers(members);
    TeamModel::Instance().SetJoinClub(true);
    TeamMainPanelPresenter* window = OpenOnTeamInfo();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->InfoTab(), nullptr);
    Frames(5);
    std::vector<TeamMemberItemPrefab*> cells;
    // A std::function lets the lambda call itself. Hidden objects are still walked through, but a
    // cell counts only when its own object is active.
    std::function<void(Platform::SceneObject*)> walk = [&](Platform::SceneObject* o)
    {
        if (auto* cell = o->GetComponent<TeamMemberItemPrefab>(); cell != nullptr && o->ActiveSelf())
            cells.push_back(cell);
        for (Platform::SceneObject* child : o->Children())
            walk(child);
    };
    walk(window->InfoTab()->Object());
    ASSERT_EQ(cells.size(), 4u);
    const auto& members_ = TeamModel::Instance().GetTeamMembers();
    for (TeamMemberItemPrefab* cell : cells)
    {
        // The order of the walk need not be the ranking, so a cell is matched to its member by the
        // rank it displays.
        const int rank = std::stoi(cell->Rank->Text());
        SCOPED_TRACE(rank);
        const bool own = members_[static_cast<size_t>(rank - 1)].uid() == 2;
        const auto& look = TeamMainPanelPresenter::ItemUI(own ? TeamMainPanelPresenter::ItemUiType::Select
                                                              : TeamMainPanelPresenter::ItemUiType::Normal);
        EXPECT_EQ(cell->Ranking->Object()->ActiveSelf(), rank < 4);
        // The number in the file name is 33 plus the rank: Club_34 for the first, Club_35 for the
        // second and Club_36 for the third.
        if (rank <= 3)
            EXPECT_EQ(cell->Ranking->Sprite(),
                      "Assets/GameMain/UI/UguiSprite/Team/Club_3" + std::to_string(3 + rank) + ".png");
        EXPECT_EQ(cell->Frame->Sprite(), look.TextDk);
        EXPECT_EQ(cell->moveBg->Object()->GetComponent<Platform::SpriteRenderer>()->Sprite(), look.Dk);
        EXPECT_FLOAT_EQ(cell->HelpCount->GetColor().r, look.FontColor.r);
        // On the player's own cell the level text is the exception: it takes speColor, while the
        // help count takes the font colour of the selected look.
        EXPECT_FLOAT_EQ(cell->LevelTxt->GetColor().g, own ? TeamMainPanelPresenter::speColor.g : look.FontColor.g);
        // the plain name reads on the cell in the cell's text colour
        auto* head = dynamic_cast<CommonNameHead*>(cell->CommonNameHead);
        ASSERT_NE(head, nullptr);
        ASSERT_NE(head->Style(), nullptr);
        ASSERT_NE(head->Style()->NameNormal, nullptr);
        EXPECT_FLOAT_EQ(head->Style()->NameNormal->GetColor().r, look.FontColor.r);
        EXPECT_FLOAT_EQ(head->Style()->NameNormal->GetColor().g, look.FontColor.g);
    }
}
} // namespace
} // namespace Orvik::GameMain::UGUI
