// The league's ranking panel and the leaderboard's main panel over the headless interface:
// their faces by state and rank, and a claim sent once and paid by the confirmed rank.

#include "../../ui/UIFixture.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/ranked/leaderboard/MasterChefScreens.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "liveops/ranked/league/FullLevelScreens.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "player/UserInfoModel.h"
#include "ui/ViewHelp.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/TypeScale.h"
#include "ui/list/UILoopScrollView.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Orvik
{
namespace
{
using FullLevel::FullLevelModel;
// 2024-01-01 00:00 UTC in seconds, the unit of the model's clocks and rounds; the records' EndTime
// is in milliseconds.
constexpr int64_t Start = 1704067200;

// Reads the object's own active flag. A null component counts as hidden, so a false result does
// not prove that the widget exists.
template <class T> bool Shown(T* c)
{
    return c != nullptr && c->Object() != nullptr && c->Object()->ActiveSelf();
}

// Each test starts one day into a 28-day round, with the player second of two rows. Seams, model
// and user info are shared statics, so they are set up and torn down around each test.
class RankedScreensTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        PlayerSetting().SetPlayerId(5);
        // This is the id that marks the player's own row below; the setting's id 5 matches no row.
        UserInfoModel::Instance().Uid = 42;
        RegisterFullLevelPanels();
        RegisterMasterChefPanels();
        // The loader captures this fixture, so TearDown has to clear it before the fixture is
        // gone.
        UILoopScrollView::SetTemplateLoader([this](int32_t name, std::function<void(Platform::SceneObject*)> done)
                                            { help.LoadPrefab(static_cast<UguiIPrefabName>(name), std::move(done)); });
        // A reference to the shared seams: clearing it first drops what an earlier test installed,
        // and the lambdas below then hold this fixture until TearDown resets them.
        FullLevelModel::Seams& s = FullLevelModel::CurrentSeams();
        s = {};
        // Both clocks read the same field, so a test moves time for the device and the server by
        // assigning now.
        s.deviceUtcSeconds = [this] { return now; };
        s.serverSeconds = [this] { return now; };
        s.networkReachable = [] { return true; };
        s.playerTopLevel = [] { return 101; };
        s.configsCount = [] { return 100; };
        s.tables = []
        {
            FullLevel::LeagueTables t;
            t.rounds = {{1, Start, Start + 28 * 86400}};
            // Rank 1 pays 500 of item 1001 and rank 2 pays 2 of item 3004. Rank 3 and below have
            // no entry.
            t.rankRewards = {{1, {{1001, 500}}}, {2, {{3004, 2}}}};
            return t;
        };
        // The data request fails at once, so the rows on screen are those handed over at login.
        s.sendGetData = [](const auto&, auto, auto failed) { failed(-1); };
        // The end request is answered inside the call with rank 2, and each call is counted so
        // that a repeated send would show.
        s.sendEnd = [this](const auto&, auto ok, auto)
        {
            ++ends;
            Communication::IslandLeagueEndResponseBean answer;
            answer.Rank = 2;
            ok(answer);
        };
        s.grant = [this](int id, int n) { granted.push_back({id, n}); };
        // Drops an instance left over from before, so the Instance call below builds a new one
        // with these seams already in place.
        FullLevelModel::DestroyInstance();
        Communication::IslandLeagueDataRef d;
        d.Id = 1;
        // Seconds times 1000, matching the end of round 1 in the table above.
        d.EndTime = (Start + 28 * 86400) * 1000;
        Communication::RankUserDataRef a, me;
        a.PlayerId = 7;
        a.Score = 50;
        me.PlayerId = 42;
        me.Score = 10;
        // Listed with the higher score first: 50 for the rival, 10 for the player, which puts the
        // player at rank 2.
        d.Ranks = std::vector<std::optional<Communication::RankUserDataRef>>{a, me};
        std::optional<Communication::IslandLeagueDataRef> record = d;
        FullLevelModel::Instance().OnLoginGetRankInfo(record);
    }
    void TearDown() override
    {
        UILoopScrollView::SetTemplateLoader(nullptr);
        // The model goes while its seams still stand; the seams are cleared after it because they
        // point into this fixture.
        FullLevelModel::DestroyInstance();
        FullLevelModel::CurrentSeams() = {};
        UserInfoModel::DestroyInstance();
        UIFixture::TearDown();
    }
    template <class P> P* Presenter(UIName name) { return Framework::UGUI().GetUIPresenter<P>(name); }

    // The visible cells of a list, by the rank text they show.
    template <class Item> std::vector<Item*> Cells(Platform::RectTransform* content)
    {
        std::vector<Item*> out;
        if (content == nullptr) return out;
        // Inactive children and those without the component are skipped. The result keeps child
        // order, which the tests read as rank order.
        for (Platform::SceneObject* child : content->Object()->Children())
            if (child->ActiveSelf())
                if (auto* item = child->GetComponent<Item>()) out.push_back(item);
        return out;
    }

    // The list templates arrive through the resource loads.
    void Loads()
    {
        for (int i = 0; i < 4; ++i)
            Pump();
    }

    ViewHelp help;
    int64_t now = Start + 86400;
    int ends = 0;
    // Item id and count for each grant, in the order they were made.
    std::vector<std::pair<int, int>> granted;
};

TEST_F(RankedScreensTest, TheRankingPanelListsTheRowsAndClaimsOnceWhenTheTimeIsUp)
{
    Open(UIName::FullLevelPanel);
    auto* panel = Presenter<FullLevelPanelPresenter>(UIName::FullLevelPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rank, 2);
    auto* view = dynamic_cast<GameMain::UGUI::FullLevelPanel*>(panel->BaseView);
    Loads();
    const auto cells = Cells<GameMain::UGUI::FullLevelItemPrefab>(view->content);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(Shown(cells[1]->selected)); // the player's row
    EXPECT_TRUE(Shown(view->CloseBtn));

    now = Start + 28 * 86400 + 5; // time up: the claim face
    // Moving the clock alone does not redraw the panel, so the test asks for the refresh that a
    // running countdown would bring.
    panel->RefreshText();
    EXPECT_TRUE(panel->isChange);
    EXPECT_FALSE(Shown(view->CloseBtn));
    // With the round over, this press sends the claim. The fake answers at once, and settling lets
    // the panel finish closing.
    panel->StartLevelPanel();
    Settle();
    EXPECT_EQ(ends, 1);
    // Rank 2 looks up the pair 3004 and 2 in the reward table; rank 1 would have granted 1001 and
    // 500.
    EXPECT_EQ(granted, (std::vector<std::pair<int, int>>{{3004, 2}})); // the server's rank 2
    EXPECT_FALSE(Framework::UGUI().IsOpenView(UIName::FullLevelPanel));
    EXPECT_TRUE(FullLevelModel::Instance().IsFinish());
}

TEST_F(RankedScreensTest, TheLeaderboardResultOffersClaimToTheTopTenAndContinueBelow)
{
    struct Case
    {
        int rank;
        bool claim;
    };
    // 10 and 11 are the two sides of the claim limit; 1 and 50 lie well inside each side.
    for (const Case c : {Case{.rank = 1, .claim = true}, Case{.rank = 10, .claim = true},
                         Case{.rank = 11, .claim = false}, Case{.rank = 50, .claim = false}})
    {
        SCOPED_TRACE(c.rank);
        // The rank goes in as the open argument, and the panel is closed and settled at the end of
        // each pass so that the next rank gets a fresh opening.
        Open(UIName::MasterChefMain, UIConfig::UILayer::Panel, {}, c.rank);
        auto* panel = Presenter<MasterChefMainPresenter>(UIName::MasterChefMain);
        ASSERT_NE(panel, nullptr);
        auto* view = dynamic_cast<GameMain::UGUI::MasterChefMain*>(panel->BaseView);
        EXPECT_EQ(Shown(view->ClaimBtn), c.claim);
        EXPECT_EQ(Shown(view->ContinueBtn), !c.claim);
        // This limit is one lower than the claim's: at rank 10 the bottom row and the claim button
        // show together.
        EXPECT_EQ(Shown(view->ChefItemBottom), c.rank > 9);
        Framework::UGUI().CloseUI(UIName::MasterChefMain);
        Settle();
    }
}
TEST_F(RankedScreensTest, TheRankingListDrawsMedalsNumbersRewardsAndPinsTheOwnRowWhileItIsOutOfView)
{
    // Thirty rows; the player twentieth.
    Communication::IslandLeagueDataRef d;
    d.Id = 1;
    d.EndTime = (Start + 28 * 86400) * 1000;
    std::vector<std::optional<Communication::RankUserDataRef>> rows;
    for (int i = 0; i < 30; ++i)
    {
        Communication::RankUserDataRef r;
        // Row 19 is the player. The others get ids from 100 to 129, which cannot collide with 42.
        r.PlayerId = i == 19 ? 42 : 100 + i;
        r.Name = "p" + std::to_string(i);
        // Scores fall from 300 to 271, so row i holds rank i + 1 and the player is 20th.
        r.Score = 300 - i;
        rows.push_back(r);
    }
    d.Ranks = rows;
    std::optional<Communication::IslandLeagueDataRef> record = d;
    // Replaces the two-row model from SetUp; this has to happen before the panel opens on it.
    FullLevelModel::DestroyInstance();
    FullLevelModel::Instance().OnLoginGetRankInfo(record);

    Open(UIName::FullLevelPanel);
    auto* panel = Presenter<FullLevelPanelPresenter>(UIName::FullLevelPanel);
    ASSERT_NE(panel, nullptr);
    Loads();
    ASSERT_EQ(panel->rank, 20);
    auto* view = dynamic_cast<GameMain::UGUI::FullLevelPanel*>(panel->BaseView);
    UILoopScrollView* list = panel->List();
    ASSERT_TRUE(list != nullptr && list->IsShown());
    EXPECT_EQ(list->MaxCount(), 30);
    const auto cells = Cells<GameMain::UGUI::FullLevelItemPrefab>(view->content);
    // The first three cells are read by index below, so a shorter list has to stop the test here.
    ASSERT_GE(cells.size(), 3u);
    ASSERT_LT(cells.size(), 30u) << "only the rows in view are made";
    // The top rank shows a medal icon in place of its number.
    EXPECT_TRUE(Shown(cells[0]->icon));
    EXPECT_FALSE(Shown(cells[0]->index));
    EXPECT_TRUE(Shown(cells[0]->OneReward)); // coins: the plain count
    EXPECT_EQ(cells[0]->OneRewardNum->Text(), "500");
    EXPECT_TRUE(Shown(cells[1]->TwoReward)); // another item: "x" and the count
    EXPECT_EQ(cells[1]->TwoRewardNum->Text(), "x2");
    // Rank 3 has no entry in the reward table, so neither reward layout shows.
    EXPECT_FALSE(Shown(cells[2]->OneReward) || Shown(cells[2]->TwoReward));
    // The own row is below the view: pinned, filled with the player's rank.
    EXPECT_TRUE(panel->PinnedShown());
    // The player's row writes its rank in GreenIndex and hides the plain index that other rows
    // use.
    EXPECT_TRUE(Shown(view->BottomItem->GreenIndex));
    EXPECT_FALSE(Shown(view->BottomItem->index));
    EXPECT_EQ(view->BottomItem->GreenIndex->Text(), "20");
    EXPECT_EQ(view->BottomItem->GreenIndex->FontSize(), 40);

    // Scrolled so that the own row is in view: the pinned row goes; pulled past the top: left as is.
    auto* contentRect = view->content;
    contentRect->SetAnchoredPosition({0, 20 * list->CellHeight()});
    // The listener is called by hand after each move. Its argument stays the same throughout, so
    // the differing results come from the content's position.
    list->ScrollRectListener({0, 0});
    EXPECT_FALSE(panel->initAnim);
    EXPECT_FALSE(panel->PinnedShown());
    // At -30 the own row is out of view again, yet the pin stays hidden: a pull past the top does
    // not re-evaluate it. Returning to 0 does, and the pin comes back.
    contentRect->SetAnchoredPosition({0, -30});
    list->ScrollRectListener({0, 0});
    EXPECT_FALSE(panel->PinnedShown());
    contentRect->SetAnchoredPosition({0, 0});
    list->ScrollRectListener({0, 0});
    EXPECT_TRUE(panel->PinnedShown());

    // Rank 9 and 10 rows: the number at the type scale's title step.
    GameMain::UGUI::FullLevelItemPrefab* row = view->BottomItem;
    // Refills the pinned row directly with another rank, so ranks 9 and 10 can be checked without
    // scrolling to them. They cover one and two digits at the same size.
    panel->InitRankItem(row, 9);
    EXPECT_EQ(row->index->FontSize(), TypeScale::Size("title"));
    EXPECT_TRUE(Shown(row->index));
    panel->InitRankItem(row, 10);
    EXPECT_EQ(row->index->FontSize(), TypeScale::Size("title"));
    EXPECT_FALSE(Shown(row->icon));
}

TEST_F(RankedScreensTest, TheRankingRowsSlideInFromTheRight)
{
    Open(UIName::FullLevelPanel);
    auto* panel = Presenter<FullLevelPanelPresenter>(UIName::FullLevelPanel);
    ASSERT_NE(panel, nullptr);
    Loads();
    auto* view = dynamic_cast<GameMain::UGUI::FullLevelPanel*>(panel->BaseView);
    const auto cells = Cells<GameMain::UGUI::FullLevelItemPrefab>(view->content);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(panel->index, 2);
    // The slide moves the background inside the cell, so its position is read rather than the
    // cell's own.
    Platform::SceneObject* bar = cells[1]->moveBg->Object();
    // Right after loading the bar is still more than 100 units to the right; 120 frames later it
    // rests at zero, within a small float tolerance.
    EXPECT_GT(bar->Position().x, 100.0f);
    Engine().RunFrames(120);
    EXPECT_NEAR(bar->Position().x, 0.0f, 0.01f);
}

// The own row names the player: the nickname, else (a player who has not named themselves yet)
// the server's row name, else "You"; never an empty plate.
TEST_F(RankedScreensTest, TheOwnRowNamesThePlayerEvenBeforeTheyChoseAName)
{
    // The nickname wins whether or not the row has a name. Without one, a missing row name and an
    // empty one both fall through to You.
    struct Case
    {
        const char* nick;
        std::optional<std::string> rowName;
        const char* shown;
    } cases[] = {{.nick = "Mia", .rowName = std::string("Mia"), .shown = "Mia"},
                 {.nick = "Mia", .rowName = std::nullopt, .shown = "Mia"},
                 {.nick = "", .rowName = std::string("Sam"), .shown = "Sam"},
                 {.nick = "", .rowName = std::nullopt, .shown = "You"},
                 {.nick = "", .rowName = std::string(""), .shown = "You"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        UserInfoModel::Instance().NickName = c.nick;
        Communication::IslandLeagueDataRef d;
        d.Id = 1;
        d.EndTime = (Start + 28 * 86400) * 1000;
        Communication::RankUserDataRef a, me;
        a.PlayerId = 7;
        a.Name = std::string("Ava");
        a.Score = 50;
        me.PlayerId = 42;
        me.Name = c.rowName;
        me.Score = 10;
        d.Ranks = std::vector<std::optional<Communication::RankUserDataRef>>{a, me};
        std::optional<Communication::IslandLeagueDataRef> record = d;
        // A new model for each case keeps the previous case's record and names out of this one.
        FullLevelModel::DestroyInstance();
        FullLevelModel::Instance().OnLoginGetRankInfo(record);
        Open(UIName::FullLevelPanel);
        auto* panel = Presenter<FullLevelPanelPresenter>(UIName::FullLevelPanel);
        ASSERT_NE(panel, nullptr);
        Loads();
        auto* view = dynamic_cast<GameMain::UGUI::FullLevelPanel*>(panel->BaseView);
        const auto cells = Cells<GameMain::UGUI::FullLevelItemPrefab>(view->content);
        ASSERT_GE(cells.size(), 2u);
        ASSERT_NE(cells[1]->Name, nullptr);
        EXPECT_EQ(cells[0]->Name->Text(), "Ava");
        const std::string you = HudPanels::Localized("Rank.You");
        // You in the table stands for the localized text, so the check holds whatever wording the
        // Rank.You key gives.
        EXPECT_EQ(cells[1]->Name->Text(), std::string(c.shown) == "You" ? you : c.shown);
        // Closed before the next case, so that its names are drawn by a new opening.
        Framework::UGUI().CloseUI(UIName::FullLevelPanel);
        Pump();
    }
}
} // namespace
} // namespace Orvik
