// The race panel over the shipped layouts: lanes for the racers the line-up holds (never
// more), the snapshot paired with the racers by id, the leader, and the claim refused while
// the standings are not fresh.

#include "../../../ui/UIFixture.h"
#include "config/datatable/DataRowRegistry.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/ranked/sailing/SailingMatchModel.h"
#include "liveops/ranked/sailing/SailingRaceBtn.h"
#include "liveops/ranked/sailing/SailingRaceLaneAnim.h"
#include "liveops/ranked/sailing/SailingRacePanels.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/UiDump.h"
#include "platform/framework/DataTableComponent.h"
#include "player/UserInfoModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UIDepth.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/layout/UILayoutLibrary.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using namespace Communication;
// The id is 2 to the 53rd plus 1, the first whole number a double cannot hold. A path that carried
// it through floating point would round it down to 9007199254740992 and no longer find the
// player's row.
constexpr int64_t Me = 9007199254740993;
// Built to agree with the activity row in SetUp: 259200000 ms is that row's period of three days,
// so four whole periods have passed since its start time. Ten hours lie inside the 60-hour open
// window. Change the row's start, period or length and this sum has to move with it.
const int64_t Now = 1704067200000 + 4LL * 259200000 + 36000000; // ten hours into cycle 5

// Builds one standing for the line-ups below. The name is taken from the last two digits of the
// id, so 7 becomes "r7" and the player's own id becomes "r93". Head, frame and font stay unset
// unless a test fills them in, and the time matters where scores are equal.
RankUserDataRef Racer(int64_t id, int score, int64_t time = 0)
{
    RankUserDataRef r;
    r.PlayerId = id;
    r.Score = score;
    r.UpdateTime = time;
    r.Name = "r" + std::to_string(id % 100);
    return r;
}

// Takes a frame's pictures and keeps none: the engine's drawing order is what a test reads.
class OrderOnlyRenderer final : public Platform::IRenderer
{
public:
    // One size for any picture keeps the layout independent of image files on disk.
    std::optional<Platform::Vector2> ImageSize(const std::string&) override { return Platform::Vector2{100, 100}; }
    Platform::Vector2 MeasureText(const std::string& text, const std::string&, int size) override
    {
        // Plain arithmetic instead of font metrics: four characters at size 20 measure 80 by 20.
        return {static_cast<float>(text.size() * size), static_cast<float>(size)};
    }
    std::vector<float> CharacterAdvances(const std::string& text, const std::string&, int size) override
    {
        return Platform::EstimatedAdvances(text, size);
    }
    void BeginFrame(Platform::Vector2Int, Platform::Color) override {}
    void Draw(const Platform::DrawItem&) override {}
    void EndFrame() override {}
    bool SaveScreenshot(const std::string&) override { return false; }
};

// Puts one sailing race on a fixed clock, with the model's outside calls replaced by lambdas that
// read or count in this fixture. A test normally calls Race to store standings, opens the panel,
// and reads the presenter through Panel.
class SailingRacePanelTest : public Testing::UIFixture
{
protected:
    // The base fixture comes first, then the clock and condition seams, then the activity row and
    // its data, and the model is fetched last. The activity code takes its time from the installed
    // seam, so the row has to be evaluated after that seam is in place.
    void SetUp() override
    {
        UIFixture::SetUp();
        PlayerSetting().SetPlayerId(501);
        UserInfoModel::Instance().Uid = Me;
        ActivitySeams seams;
        seams.nowMs = [] { return Now; };
        seams.condition = [](int) { return true; };
        ActivitySeams::Install(std::move(seams));
        ActivityRow row;
        row.Id = 9;
        row.Switch = 1;
        row.Type = static_cast<int32_t>(ActivityEnum::SailingMatch);
        row.Start_time = "2024-01-01 00:00:00";
        // In seconds, unlike the millisecond clock: 216000 is 60 hours open out of a 72-hour
        // period, leaving the last 12 hours of each cycle closed.
        row.Activity_time = 216000;
        row.Period = 259200;
        ActivityMgr::SetDrActivities({row});
        ActivityHelper::InitData();
        UserInfoActivity::Instance().Init();
        SailingMatchModel::Seams& s = SailingMatchModel::CurrentSeams();
        // Starts from empty seams, so a lambda installed by an earlier test, such as the prize
        // resource lookup, cannot carry over into this one.
        s = {};
        s.serverNowMs = [] { return Now; };
        // Reads the member at the time of the call, not now. A test can therefore flip switchOn
        // after SetUp, as the town button cases do.
        s.raceSwitch = [this] { return std::optional<bool>(switchOn); };
        s.grant = [this](const RewardRef&) { ++grants; };
        s.track = [](const std::string&, const std::vector<std::pair<std::string, int>>&) {};
        InstallSailingRace();
        race = ActivityMgr::Instance().GetActivityModelByType<SailingMatchModel>(ActivityEnum::SailingMatch);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use race
        // without checking it again.
        ASSERT_NE(race, nullptr);
        // The single level the tests start from: five places and a target streak of 3. The target
        // repeats the MaxScore that Race writes into the record, so the two need to change
        // together.
        SailingLevelRow level;
        level.Period = 1;
        level.People = 5;
        level.Level = 3;
        level.Skin_name = "boat_1";
        level.Rewards = {SingleArrayItemInfoRef(std::string_view("1001,100"))};
        race->SetLevelRows({level});
    }
    void TearDown() override
    {
        // The seams hold lambdas that captured this. They are emptied while the fixture still
        // exists, before the base tears down the rest.
        SailingMatchModel::CurrentSeams() = {};
        UserInfoActivity::Instance().Clear();
        ActivitySeams::Reset();
        UIFixture::TearDown();
    }
    // Stores a level 1 record under activity id 9, the id of the row in SetUp, and then lets the
    // model read it. The record's own score is copied from the player's row and stays 0 when the
    // line-up has no such row. Rows keep the order given, which the lane indexes in the tests
    // depend on.
    void Race(std::vector<RankUserDataRef> rows, int over)
    {
        WinStreakDataRef r{1, 0, 0, over, RankDataRef{}, 3};
        r.Data->Data.emplace();
        for (const RankUserDataRef& row : rows)
        {
            if (row.PlayerId == Me) r.Score = row.Score;
            r.Data->Data->push_back(row);
        }
        UserInfoActivity::Instance().SetDataById<WinStreakDataRef>(9, r);
        // Comes after the record is stored, because the model is meant to start from that record.
        race->Initial(nullptr);
    }
    // Gives null once the panel has closed, which the claim test uses as its sign of closing.
    SailingRacePanelPresenter* Panel()
    {
        return UI().GetUIPresenter<SailingRacePanelPresenter>(UIName::SailingRacePanel);
    }

    // Looked up from the activity manager in SetUp; the fixture does not delete it.
    SailingMatchModel* race = nullptr;
    // Counts calls of the grant seam, so 0 means no reward was handed out at all.
    int grants = 0;
    bool switchOn = true;
};

TEST_F(SailingRacePanelTest, AShortLineUpGetsItsLanesAndTheSnapshotPairsByRacer)
{
    Race({Racer(Me, 2, 5), Racer(7, 3, 9), Racer(8, 0)}, 0);
    // The last showing, in another order and with a racer who left.
    PlayerSetting().SetString(SailingMatchModel::BeforeRankDataKey,
                              SailingLineup::Write({Racer(8, 0), Racer(7, 1), Racer(Me, 1)}));
    // Race already ran Initial once, before the snapshot string was written. Running it again
    // gives the model the stored showing to start from.
    race->Initial(nullptr);
    Open(UIName::SailingRacePanel, UIConfig::UILayer::Panel, {}, true);
    SailingRacePanelPresenter* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const auto& lanes = panel->Lanes();
    ASSERT_EQ(lanes.size(), 3u);
    // Lanes follow the record's order, not the score or the snapshot: racer 7 was given second and
    // sits in lane 1. Its start of 1 comes from the snapshot row with its id and its 3 from the
    // record.
    EXPECT_EQ(lanes[1].playerId, 7);
    EXPECT_EQ(lanes[1].beforeScore, 1);
    EXPECT_EQ(lanes[1].nowScore, 3);
    EXPECT_GT(lanes[1].toX, lanes[1].fromX);
    EXPECT_TRUE(lanes[0].mine);
    EXPECT_EQ(panel->LeaderLane(), 1);
    EXPECT_FALSE(panel->ClaimShown());
    // The shown line-up is the next opening's start.
    EXPECT_EQ(race->GetBeforeData().size(), 3u);
}

TEST_F(SailingRacePanelTest, BoatsSailFromTheLastShowingToTheirPlacesOnTheFrameClock)
{
    namespace Anim = SailingRaceLaneAnim;
    // Three different movements in one race: the player goes from 1 to 2, racer 7 from 1 to the
    // target of 3, and racer 8 stays at 1. Lanes 0, 1 and 2 below stand for sailing short of the
    // end, finishing, and not moving.
    Race({Racer(Me, 2, 5), Racer(7, 3, 9), Racer(8, 1)}, 0);
    PlayerSetting().SetString(SailingMatchModel::BeforeRankDataKey,
                              SailingLineup::Write({Racer(Me, 1), Racer(7, 1), Racer(8, 1)}));
    race->Initial(nullptr);
    Open(UIName::SailingRacePanel, UIConfig::UILayer::Panel, {}, true);
    SailingRacePanelPresenter* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const auto& lanes = panel->Lanes();
    ASSERT_EQ(lanes.size(), 3u);
    for (const auto& lane : lanes)
        ASSERT_NE(lane.item, nullptr);
    // These helpers look at the scene objects on every call, so the same expression gives the new
    // position or state after more frames have run.
    auto x = [&](size_t i) { return lanes[i].item->Move->Object()->LocalPosition().x; };
    auto boat = [&](size_t i) { return lanes[i].item->Move->Object()->GetComponent<Platform::Animator>(); };
    // Not the same animator as the one in boat: this one sits on the lane's root and plays the
    // finish, while the other sits on the moving part and switches between slow and sailing
    // states.
    auto finish = [&](size_t i) { return lanes[i].item->Object()->GetComponent<Platform::Animator>(); };
    auto wake = [&](size_t i) { return lanes[i].item->WaterFlow->Object()->ActiveSelf(); };
    const float endX = lanes[1].item->EndPosition->Object()->LocalPosition().x;
    EXPECT_GT(lanes[1].toX, endX) << "a finished boat stops past the course's end";
    for (size_t i = 0; i < lanes.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(x(i), lanes[i].fromX);
        ASSERT_NE(boat(i), nullptr);
        EXPECT_EQ(boat(i)->CurrentState().name, Anim::BoatSlowState);
        // The idle speed may fall anywhere from 0.9 to 1, so a range is checked here. While the
        // boat sails, the speed is exactly 1.
        EXPECT_GE(boat(i)->Speed(), 0.9f);
        EXPECT_LE(boat(i)->Speed(), 1.0f);
        ASSERT_NE(finish(i), nullptr);
        EXPECT_FALSE(finish(i)->Enabled());
        EXPECT_FALSE(wake(i));
    }
    // Every lane has its claim groups waiting just behind where finished boats stop.
    for (const auto& lane : lanes)
    {
        // Lane 1 is the one that finishes, so its toX serves as the finished position for all the
        // lanes, including those whose own boats stop earlier.
        EXPECT_LT(lane.item->GreenBtn->Object()->LocalPosition().x, lanes[1].toX);
        EXPECT_FLOAT_EQ(lane.item->YellowBtn->Object()->LocalPosition().x,
                        lane.item->GreenBtn->Object()->LocalPosition().x);
    }

    // Six frames are 0.1 s at 60 frames a second. With the half-way point at 0.7 s and the end at
    // 1.2 s, sailing starts at about 0.2 s.
    Engine().RunFrames(6); // still inside the wait
    EXPECT_FLOAT_EQ(x(0), lanes[0].fromX);
    EXPECT_FALSE(wake(0));

    // Frames add up: 6 and 36 make 42, which is 0.7 s. The tolerance of one unit allows for the
    // step on which the frame lands.
    Engine().RunFrames(36); // 0.7 s: half the way
    EXPECT_NEAR(x(0), (lanes[0].fromX + lanes[0].toX) / 2, 1.0f);
    EXPECT_EQ(boat(0)->CurrentState().name, Anim::BoatState);
    EXPECT_FLOAT_EQ(boat(0)->Speed(), 1.0f);
    EXPECT_TRUE(wake(0));
    EXPECT_FLOAT_EQ(x(2), lanes[2].fromX) << "an unchanged streak stays";
    EXPECT_EQ(boat(2)->CurrentState().name, Anim::BoatSlowState);
    EXPECT_FALSE(wake(2));

    // The total is now 82 frames, about 1.37 s, so the boats have reached their targets and gone
    // back to the slow state.
    Engine().RunFrames(40); // past 1.2 s
    for (size_t i = 0; i < lanes.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(x(i), lanes[i].toX);
        EXPECT_EQ(boat(i)->CurrentState().name, Anim::BoatSlowState);
    }
    // Only the boat that reached the target played the finish, once, when it crossed the line.
    EXPECT_TRUE(finish(1)->Enabled());
    EXPECT_EQ(finish(1)->CurrentState().name, Anim::LaneState);
    EXPECT_GT(finish(1)->CurrentState().normalizedTime, 0.5f) << "not restarted on later steps";
    // The player moved as well but stopped at 2 of 3, so moving alone must not start the finish
    // animation.
    EXPECT_FALSE(finish(0)->Enabled());
}

TEST_F(SailingRacePanelTest, ThePrizeBoxIsTheRaceLevelsResourceAndAMissingOrUnsafeOneKeepsTheGoldBox)
{
    struct Case
    {
        const char* name;
        std::optional<SailingPrizeResource> resource;
        std::string picture;
        std::string skin;
    };
    // The expected fallback is read from the presenter, so a change of the default picture does
    // not break the cases.
    const std::string gold = SailingRacePanelPresenter::DefaultPrizePicture;
    // Picture and skin are judged apart. With no resource both fall back, to the gold box and an
    // empty skin. With a picture name that climbs out of its folder only the picture falls back,
    // and the skin "giftbox_4" is still used.
    const Case cases[] = {
        {.name = "table row",
         .resource = SailingPrizeResource{"universal_2", "giftbox_1"},
         .picture = "Assets/GameMain/Sprites/Item/universal_2.png",
         .skin = "giftbox_1"},
        {.name = "no row", .resource = std::nullopt, .picture = gold, .skin = ""},
        {.name = "unsafe picture",
         .resource = SailingPrizeResource{"../../x", "giftbox_4"},
         .picture = gold,
         .skin = "giftbox_4"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> asked;
        // Captures asked and the current case by reference, so the lambda belongs to this pass of
        // the loop. The next pass installs its own before the panel opens again.
        SailingMatchModel::CurrentSeams().universalResource = [&](int32_t id)
        {
            asked.push_back(id);
            return c.resource;
        };
        SailingLevelRow level = race->LevelRows().front();
        // The reward type is the id the panel is expected to look up. It is set before Race so
        // that the model and panel work from the changed row.
        level.Reward_type = 2;
        race->SetLevelRows({level});
        Race({Racer(Me, 1, 5), Racer(7, 2, 9), Racer(8, 0)}, 0);
        Open(UIName::SailingRacePanel, UIConfig::UILayer::Panel, {}, true);
        SailingRacePanelPresenter* panel = Panel();
        ASSERT_NE(panel, nullptr);
        Pump(3);
        // Compares the whole list, so a second lookup would fail this just as a wrong id would.
        EXPECT_EQ(asked, std::vector<int32_t>{2});
        EXPECT_EQ(panel->PrizePicture(), c.picture);
        EXPECT_EQ(panel->PrizeSkin(), c.skin);
        auto* view = dynamic_cast<GameMain::UGUI::SailingRacePanel*>(panel->BaseView);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Box->Sprite(), c.picture);
        const auto& lanes = panel->Lanes();
        ASSERT_EQ(lanes.size(), 3u);
        EXPECT_EQ(lanes[0].item->GreenCalimBox->Sprite(), c.picture) << "the player's claim box";
        EXPECT_EQ(lanes[1].item->YellowCalimBox->Sprite(), c.picture) << "a rival's prize box";
        // Closed and pumped before the next case, so that the next Open builds its prize box from
        // that case's resource.
        UI().Close(UIName::SailingRacePanel);
        Pump(2);
    }
}

TEST_F(SailingRacePanelTest, LanesShowEachRacersHeadNameStyleAndFrameAndKeepTheirDrawingOrders)
{
    GameMain::UGUI::RegisterIdentityWidgets();
    RegisterDataRowClasses();
    auto* heads = Root().DataTable().CreateDataTable("Orvik.DRHeads");
    std::string error;
    // Tab-separated rows. Row 2 names "npc_two" in its fourth filled column and row 1 leaves that
    // column empty, which is why head2 is expected from the SmallRole folder and head1 from the
    // Avatar folder.
    ASSERT_TRUE(Root().DataTable().ParseData(heads, "Heads.txt",
                                             "\t1\thead1\tHead 1\t\t\n\t2\thead2\tHead 2\tnpc_two\t\n", error))
        << error;
    // The player's row is built as "r93" with no head. The later checks find "Captain" and "head1"
    // in the record itself, so the profile replaces what the standings said about the player.
    UserInfoModel::Instance().NickName = "Captain";
    UserInfoModel::Instance().Head = "head1";
    RankUserDataRef rival = Racer(7, 2, 9);
    rival.Head = "head2";
    rival.AvatarFrame = "5001";
    // Arrives as text and is expected on the name widget as the number 6001; racers without a font
    // are expected to show style 0.
    rival.AvatarFont = "6001";
    RankUserDataRef stranger = Racer(8, 0);
    // A head that tries to leave its folder is not looked up as head1. Lane 2 shows the stock npc
    // picture instead.
    stranger.Head = "../head1";
    Race({Racer(Me, 1, 5), rival, stranger}, 0);
    Open(UIName::SailingRacePanel, UIConfig::UILayer::Panel, {}, true);
    SailingRacePanelPresenter* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Pump(3);
    const auto& lanes = panel->Lanes();
    ASSERT_EQ(lanes.size(), 3u);
    // The player's lane shows the player, and the record's row says so.
    const auto& own = *(*race->GetWinStreakData().Data->Data)[0];
    EXPECT_EQ(own.Name.value_or(""), "Captain");
    EXPECT_EQ(own.Head.value_or(""), "head1");
    struct Case
    {
        size_t lane;
        const char* name;
        std::string head;
        int32_t style;
    };
    const std::string npc = "Assets/GameMain/Sprites/SmallRole/storynpc_nan_002_icon.png";
    for (const Case& c :
         {Case{.lane = 0, .name = "Captain", .head = "Assets/GameMain/Sprites/Avatar/head1.png", .style = 0},
          Case{.lane = 1, .name = "r7", .head = "Assets/GameMain/Sprites/SmallRole/npc_two.png", .style = 6001},
          Case{.lane = 2, .name = "r8", .head = npc, .style = 0}})
    {
        SCOPED_TRACE(c.lane);
        auto* item = lanes[c.lane].item;
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->HeadIcon->Sprite(), c.head);
        auto* style = dynamic_cast<GameMain::UGUI::CommonNameStyle*>(item->CommonNameStyle);
        ASSERT_NE(style, nullptr) << "the lane carries the name-style widget";
        EXPECT_EQ(style->NameNormal->Text(), c.name);
        EXPECT_EQ(style->cutNameStyleItemId, c.style);
        // The plain name label is hidden because the style widget draws the name; with both active
        // it would appear twice.
        EXPECT_FALSE(item->Name->Object()->ActiveSelf());
        ASSERT_NE(dynamic_cast<GameMain::UGUI::CommonHeadFrame*>(item->CommonHeadFrame), nullptr);
    }
    // Drawing orders over the panel's own: water 1, upper layer 2; in the water the finish
    // line 2, under a streak mark 3 and a boat 4, a framed name 6 and 7.
    auto* view = dynamic_cast<GameMain::UGUI::SailingRacePanel*>(panel->BaseView);
    ASSERT_NE(view, nullptr);
    // The depths below are offsets from the panel's own order, so they hold wherever the panel
    // lands in the stack.
    const int order = view->GetObject()->GetComponent<UIDepth>()->order;
    // Gives -1 for an object without a canvas, so a missing canvas shows up as a failed comparison
    // and not as a null access.
    auto canvasOrder = [](Platform::Component* c)
    {
        const auto* canvas = c->Object()->GetComponent<Platform::Canvas>();
        return canvas != nullptr ? canvas->SortingOrder() : -1;
    };
    EXPECT_EQ(canvasOrder(view->Water), order + 1);
    EXPECT_EQ(canvasOrder(view->UpObj), order + 2);
    EXPECT_EQ(view->Water->Object()->Find("destination")->GetComponent<Platform::SpriteRenderer>()->SortingOrder(),
              order + 2);
    EXPECT_EQ(lanes[0].item->Tip->SortingOrder(), order + 3);
    EXPECT_EQ(lanes[0].item->boat->SortingOrder(), order + 4);
    EXPECT_EQ(lanes[0].item->IdleWater->Object()->GetComponent<UIDepth>()->order, order + 1);
    // Lane 1 is the rival with an avatar frame. Its name background and text are lifted above the
    // boat at 4, while the player's unframed name is not.
    EXPECT_EQ(lanes[1].item->nameBg->SortingOrder(), order + 6);
    auto* framedName = dynamic_cast<GameMain::UGUI::CommonNameStyle*>(lanes[1].item->CommonNameStyle);
    EXPECT_EQ(framedName->NameNormal->SortingOrder(), order + 7);
    EXPECT_EQ(lanes[0].item->nameBg->SortingOrder(), 0) << "an unframed name keeps the lane's order";
}

TEST_F(SailingRacePanelTest, ThePrizeTipShowsOnceAndAnEarlierCloseCancelsItsOwnClose)
{
    Race({Racer(Me, 1, 5), Racer(7, 2, 9)}, 0);
    Open(UIName::SailingRacePanel, UIConfig::UILayer::Panel, {}, true);
    SailingRacePanelPresenter* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Already pending straight after the opening, before the tip can be seen: the pending state
    // covers the wait for the boats as well as the time the tip is shown.
    EXPECT_TRUE(panel->TipClosePending());
    EXPECT_FALSE(UI().IsOpenView(UIName::TipPanelUI));
    Pump(60); // 1 s: the boats still sail
    EXPECT_FALSE(UI().IsOpenView(UIName::TipPanelUI));
    Pump(30); // they stand
    Settle();
    EXPECT_TRUE(UI().IsOpenView(UIName::TipPanelUI));
    // The player closes it; a tip opened again from the leader's marker is not cut short.
    UI().Close(UIName::TipPanelUI);
    Pump(2);
    EXPECT_FALSE(panel->TipClosePending());
    // Checked before the cast, since a leader lane of -1 would turn into a huge index.
    ASSERT_GE(panel->LeaderLane(), 0);
    panel->Lanes()[static_cast<size_t>(panel->LeaderLane())].item->First->Press();
    Settle();
    // Four seconds at 60 frames a second, long enough for a close left over from the first tip to
    // show itself.
    Pump(60 * 4);
    EXPECT_TRUE(UI().IsOpenView(UIName::TipPanelUI));
    UI().Close(UIName::TipPanelUI);
    Pump(2);
    UI().Close(UIName::SailingRacePanel);
    Pump(2);
    // The second opening in the same level and cycle shows no tip by itself.
    Open(UIName::SailingRacePanel, UIConfig::UILayer::Panel, {}, true);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->TipClosePending());
}

TEST_F(SailingRacePanelTest, TheLeadingPlayerClaimsOnlyWithFreshStandings)
{
    Race({Racer(Me, 3, 9), Racer(7, 3, 5), Racer(8, 1)}, 1);
    // Passes false where the other openings pass true. The claim button still shows; what changes
    // is what happens when it is used.
    Open(UIName::SailingRacePanel, UIConfig::UILayer::Panel, {}, false);
    SailingRacePanelPresenter* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->LeaderLane(), 0); // equal streaks: the later scorer leads
    EXPECT_TRUE(panel->ClaimShown());
    // Closes the panel without granting, and leaves the record's Reward at 0, so the prize has not
    // been marked as taken.
    panel->GetReward();
    Settle();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(race->GetWinStreakData().Reward, 0);
}

// A player who wins sees the finished boats whole on every screen shape the layouts serve:
// each just over the finish line, clear of the trophy and of the prize tip hanging from it, and
// the claim button whole beside the player's boat, where a tap reaches it.
class SailingRaceFinishTest : public SailingRacePanelTest, public testing::WithParamInterface<Platform::Vector2Int>
{
protected:
    // The size is stored before the base SetUp runs, so whatever that builds can already use the
    // shape under test.
    void SetUp() override
    {
        screenSize = GetParam();
        SailingRacePanelTest::SetUp();
    }
};

TEST_P(SailingRaceFinishTest, FinishedBoatsAndTheClaimStandWholeOnTheScreen)
{
    using Platform::Rect;
    const Platform::Vector2Int screen = GetParam();
    // Edges count as inside: a rectangle ending exactly at the screen's width passes.
    auto inside = [&](const Rect& r)
    { return r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.x && r.y + r.height <= screen.y; };
    // Strict comparisons, so rectangles that merely touch do not overlap: one from 0 to 10 and one
    // starting at 10 stand clear.
    auto overlap = [](const Rect& a, const Rect& b)
    { return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height; };
    // Another racer reached the goal first: its boat stands in a lane the tip hangs over.
    Race({Racer(Me, 3, 9), Racer(7, 3, 5), Racer(8, 0)}, 1);
    Open(UIName::SailingRacePanel, UIConfig::UILayer::Panel, {}, true);
    SailingRacePanelPresenter* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->ClaimShown());
    Engine().RunFrames(90); // the boats have sailed
    Pump(90);               // and the prize tip opened
    Settle();
    ASSERT_TRUE(UI().IsOpenView(UIName::TipPanelUI));
    const std::optional<Platform::UiNode> tip =
        Platform::UiInspect::FindShown(Engine(), "TipPanelUI/Panel/TipPanel/_Tip");
    const std::optional<Platform::UiNode> trophy =
        Platform::UiInspect::FindTappable(Engine(), "_RaceItem(Clone)/_First");
    const std::optional<Platform::UiNode> claim = Platform::UiInspect::FindTappable(Engine(), "_GreenBtn/_ClickBtn");
    ASSERT_TRUE(tip && trophy && claim);
    OrderOnlyRenderer order;
    // A frame is drawn before the pictures are collected, because the checks below compare each
    // picture's place in the drawing order.
    Engine().DrawFrameTo(order);
    std::optional<Rect> line;
    std::optional<size_t> lineDrawn;
    std::vector<Rect> finished;
    const std::vector<Platform::UiPicture> pictures = Platform::UiInspect::ShownPictures(Engine());
    for (const Platform::UiPicture& p : pictures)
        if (Platform::UiInspect::PathMatches(p.path, "_Water/destination"))
        {
            line = p.screen;
            lineDrawn = p.drawn;
        }
    ASSERT_TRUE(line.has_value() && lineDrawn.has_value());
    for (const Platform::UiPicture& p : pictures)
    {
        // A boat counts as finished when its right edge is past the right edge of the line. With a
        // line from 500 to 520, a boat from 480 to 540 is counted and one ending at 515 is not.
        if (Platform::UiInspect::PathMatches(p.path, "_RaceItem(Clone)/_Move/_boat") &&
            p.screen.x + p.screen.width > line->x + line->width)
            finished.push_back(p.screen);
        // What sails over the line (a boat, its streak mark) is drawn on the band, not under it.
        if (p.path.find("_RaceItem(Clone)/_Move/") != std::string::npos && overlap(p.screen, *line))
            EXPECT_GT(p.drawn.value_or(0), *lineDrawn) << p.path << " at x " << p.screen.x;
    }
    ASSERT_EQ(finished.size(), 2u) << "both boats at the goal have crossed the line";
    for (const Rect& boat : finished)
    {
        EXPECT_TRUE(inside(boat)) << boat.x << "," << boat.y << " " << boat.width << "x" << boat.height;
        EXPECT_FALSE(overlap(boat, trophy->screen)) << "the trophy stands clear beyond the boat";
        EXPECT_FALSE(overlap(boat, tip->screen)) << "the prize tip hangs clear of the boat";
        EXPECT_FALSE(overlap(boat, claim->screen)) << "the claim stands beside the boat";
    }
    EXPECT_TRUE(inside(claim->screen)) << claim->screen.x << " " << claim->screen.width;
    EXPECT_FALSE(overlap(claim->screen, trophy->screen));
    EXPECT_TRUE(claim->Reachable()) << "a tap there reaches " << (claim->hit ? claim->hit->Path() : "nothing");
}

// The widths range from three quarters of the height (768 by 1024) to under half of it (1080 by
// 2340), so both the squat and the tall end are laid out.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, SailingRaceFinishTest,
                         testing::Values(Platform::Vector2Int{768, 1024}, Platform::Vector2Int{640, 1136},
                                         Platform::Vector2Int{540, 960}, Platform::Vector2Int{1080, 2340}));

TEST_F(SailingRacePanelTest, NobodyAboveZeroLeavesTheMarkerWithThePlayer)
{
    // Six racers for five places, so the last gets no lane. The player is put second on purpose: a
    // marker at lane 1 cannot come from simply picking the first lane.
    Race({Racer(7, 0), Racer(Me, 0), Racer(8, 0), Racer(9, 0), Racer(10, 0), Racer(11, 0)}, 0);
    Open(UIName::SailingRacePanel, UIConfig::UILayer::Panel, {}, true);
    SailingRacePanelPresenter* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Lanes().size(), 5u); // never more lanes than the race has places
    EXPECT_EQ(panel->LeaderLane(), 1);
}

// The contact sheet's race: five boats at five places short of the finish, in the server's
// order, so each place and each streak mark shows once; a stage the table lacks races the first.
TEST_F(SailingRacePanelTest, ThePreviewRacesEveryBoatShortOfTheFinishOnePlaceEach)
{
    SailingLevelRow first = race->LevelRows().front();
    SailingLevelRow second = first;
    second.Period = 2;
    second.Level = 5;
    race->SetLevelRows({first, second});
    // The first score is the player's. Sorted best first, the scores become 4, 3, 2, 1, 0, so the
    // player's 3 lands in lane 1 with rank 2. The final 2 picks the level row with Period 2, whose
    // target is 5.
    PrepareSailingRacePreview({3, 4, 2, 1, 0}, false, true, 2);
    EXPECT_EQ(race->GetWinStreakData().Level, 2);
    EXPECT_EQ(race->GetWinStreakData().MaxScore, 5);
    Open(UIName::SailingRacePanel, UIConfig::UILayer::Panel, {}, true);
    SailingRacePanelPresenter* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const auto& lanes = panel->Lanes();
    ASSERT_EQ(lanes.size(), 5u);
    ASSERT_NE(lanes[0].item, nullptr);
    const float endX = lanes[0].item->EndPosition->Object()->LocalPosition().x;
    for (size_t i = 0; i < lanes.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(lanes[i].nowScore, 4 - static_cast<int>(i)) << "best first";
        EXPECT_LT(lanes[i].toX, endX) << "nobody has finished a running race";
        // Strictly smaller, because two boats at one place would hide a streak mark on the contact
        // sheet.
        if (i > 0) EXPECT_LT(lanes[i].toX, lanes[i - 1].toX);
    }
    EXPECT_TRUE(lanes[1].mine);
    EXPECT_EQ(panel->LeaderLane(), 0);
    EXPECT_EQ(race->RefreshRank(), 2);

    // No row has Period 9, so the preview falls back to level 1 and its target of 3.
    PrepareSailingRacePreview({1, 0}, false, true, 9);
    EXPECT_EQ(race->GetWinStreakData().Level, 1);
    EXPECT_EQ(race->GetWinStreakData().MaxScore, first.Level);
}

TEST_F(SailingRacePanelTest, TheTownButtonFollowsTheRaceState)
{
    const UILayout* layout = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Town/SailingRaceBtn.prefab");
    ASSERT_NE(layout, nullptr);
    struct Case
    {
        const char* name;
        bool joined;
        int over;
        int myScore;
        bool switchOn;
        bool shown;
        bool red;
        bool openButton;
        const char* rank;
    } cases[] = {
        {.name = "no race in a new cycle",
         .joined = false,
         .over = 0,
         .myScore = 0,
         .switchOn = true,
         .shown = true,
         .red = true,
         .openButton = false,
         .rank = ""},
        {.name = "running",
         .joined = true,
         .over = 0,
         .myScore = 1,
         .switchOn = true,
         .shown = true,
         .red = false,
         .openButton = false,
         .rank = "1"},
        {.name = "won and over",
         .joined = true,
         .over = 1,
         .myScore = 3,
         .switchOn = true,
         .shown = true,
         .red = true,
         .openButton = true,
         .rank = "1"},
        {.name = "switched off",
         .joined = true,
         .over = 0,
         .myScore = 1,
         .switchOn = false,
         .shown = false,
         .red = false,
         .openButton = false,
         .rank = ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set before the button is built; the race switch seam reads it when the button asks.
        switchOn = c.switchOn;
        if (c.joined)
            Race({Racer(Me, c.myScore, 9), Racer(7, 1)}, c.over);
        else
        {
            // The state before joining: a record already over and rewarded, with no line-up. It is
            // written directly because Race always fills in a line-up.
            UserInfoActivity::Instance().SetDataById<WinStreakDataRef>(
                9,
                WinStreakDataRef{.Level = 1, .Score = 0, .Reward = 1, .Over = 1, .Data = std::nullopt, .MaxScore = 0});
            race->Initial(nullptr);
        }
        Platform::SceneObject* root = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
        ASSERT_TRUE(TemplateRegistry::Instance().Attach(*root, "SailingRaceBtn") != nullptr);
        auto* view = root->GetComponent<GameMain::UGUI::SailingRaceBtnPrefab>();
        SailingRaceBtn button;
        button.Init(root);
        EXPECT_EQ(button.Shown(), c.shown);
        if (c.shown)
        {
            EXPECT_EQ(button.RedShown(), c.red);
            EXPECT_EQ(view->SailingRaceOpenBtn->Object()->ActiveSelf(), c.openButton);
            // The countdown and the open button replace each other, so exactly one of them is
            // active on a shown button.
            EXPECT_EQ(view->SailingMatchTime->Object()->ActiveSelf(), !c.openButton);
            EXPECT_EQ(view->SailingRaceRank->Text(), c.rank);
            auto* boat = view->SailingRaceSG->Object()->GetComponent<Platform::SkeletonAnimation>();
            ASSERT_NE(boat, nullptr);
            EXPECT_EQ(boat->Skin(), "boat_1");
        }
        // Released at the end of each pass, while the button object and the scene it was
        // initialised with both still exist.
        button.Release();
    }
}
} // namespace
} // namespace Orvik
