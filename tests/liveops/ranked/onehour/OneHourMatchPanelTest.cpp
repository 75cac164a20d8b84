// The one-hour screens over the shipped layouts: the lives pop-up shows and grants what is
// left of the match, and the ranking panel in the Reward state offers only the claim bar.

#include "../../../ui/UIFixture.h"
#include "config/datatable/DataRowRegistry.h"
#include "frame/asset/AssetCaches.h"
#include "frame/asset/AssetUtility.h"
#include "frame/util/UIEvent.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/ranked/RankedRows.h"
#include "liveops/ranked/onehour/OneHourMatchModel.h"
#include "liveops/ranked/onehour/OneHourMatchPanels.h"
#include "net/protocol/ProtocolTestRig.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/UiDump.h"
#include "platform/framework/DataTableComponent.h"
#include "player/UserInfoModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "ui/ViewHelp.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/list/UILoopScrollView.h"

#include <gtest/gtest.h>
#include <set>

namespace Orvik
{
namespace
{
using namespace Communication;
// The uid by which the ranking knows the player. It is separate from the setting id 501, under
// which the stored values are kept.
constexpr int64_t Me = 42;
const int64_t Begin = 1704067200000 + 4LL * 86400000 + 3600000; // one hour into cycle 5

// Runs the real screens against the model that the activity manager holds. Device and server share
// the one clock now, so moving it forward by n seconds takes n seconds off the match.
class OneHourMatchPanelTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        // The loader belongs to the list class and not to one list, so it outlives a test unless
        // TearDown clears it. Its lambda uses listTemplates of this fixture.
        UILoopScrollView::SetTemplateLoader(
            [this](int32_t prefab, std::function<void(Platform::SceneObject*)> done)
            { listTemplates.LoadPrefab(static_cast<UguiIPrefabName>(prefab), std::move(done)); });
        PlayerSetting().SetPlayerId(501);
        UserInfoModel::Instance().Uid = Me;
        ActivitySeams seams;
        seams.nowMs = [this] { return now; };
        seams.condition = [](int) { return true; };
        ActivitySeams::Install(std::move(seams));
        ActivityRow row;
        row.Id = 7;
        row.Switch = 1;
        row.Type = static_cast<int32_t>(ActivityEnum::OneHourMatch);
        row.Start_time = "2024-01-01 00:00:00";
        row.Activity_time = 72000;
        row.Period = 86400;
        // The row has to be known before the activities are initialised from it. The model's own
        // seams follow, then its installation, and only after that can the manager be asked for
        // the model.
        ActivityMgr::SetDrActivities({row});
        ActivityHelper::InitData();
        UserInfoActivity::Instance().Init();
        OneHourMatchModel::Seams& s = OneHourMatchModel::CurrentSeams();
        s = {};
        s.serverNowMs = [this] { return now; };
        s.matchSwitch = [] { return std::optional<bool>(true); };
        s.basicRows = [] { return std::vector<std::pair<std::string, std::string>>{{"onehourmatch_active", "3600"}}; };
        s.track = [](const std::string&, const std::vector<std::pair<std::string, int>>&) {};
        InstallOneHourMatch();
        match = ActivityMgr::Instance().GetActivityModelByType<OneHourMatchModel>(ActivityEnum::OneHourMatch);
        ASSERT_NE(match, nullptr);
        // A match begun at Begin, the player second of three; the ranking is final.
        ActivityOneHourMatchRef record;
        record.BeginTime = Begin;
        record.RankState = 1;
        record.Data.emplace();
        // The scores 20, 12 and 3 are listed from the top, which puts the player at rank 2, index
        // 1 in the panel's rows.
        for (auto [uid, score] : {std::pair<int64_t, int>{7, 20}, {Me, 12}, {8, 3}})
        {
            OneHourDataRef r;
            r.Uid = uid;
            r.Score = score;
            record.Data->push_back(r);
        }
        match->SetOneHourMatchData(record);
        // This takes seconds while BeginTime above is in milliseconds, hence the division.
        match->SetOneHourMatchServerTime(Begin / 1000);
        // Must be the cycle that Begin lies in. With another cycle stored, the record would not
        // count as the running match and the state would not be Gaming.
        PlayerSetting().SetInt(OneHourMatchModel::CycleKey, 5);
        // The clock has stood at 0 since the fixture was made. It has to reach Begin before the
        // synchronisation, because later moves of now are measured from that point.
        now = Begin;
        match->SynchronizeTime();
    }
    void TearDown() override
    {
        // The seams and the loader hold lambdas on this fixture, so they are dropped before the
        // base class takes the UI down.
        OneHourMatchModel::CurrentSeams() = {};
        UILoopScrollView::SetTemplateLoader(nullptr);
        UserInfoActivity::Instance().Clear();
        ActivitySeams::Reset();
        UIFixture::TearDown();
    }

    // A group of n players, scores falling with the place; the player at place mine (1-based).
    void Group(int n, int mine)
    {
        // Starts from the model's record and replaces the members alone, so the start time and the
        // final rank state from SetUp stay.
        ActivityOneHourMatchRef record = match->OneHourMatchData();
        record.Data.emplace();
        for (int i = 1; i <= n; ++i)
        {
            OneHourDataRef r;
            // The others get uids from 1001 up, which cannot meet the player's 42. Scores run 499,
            // 498 and so on, without ties, so the place in the list is also the rank.
            r.Uid = i == mine ? Me : 1000 + i;
            r.Name = "p" + std::to_string(i);
            r.Score = 500 - i;
            record.Data->push_back(r);
        }
        match->SetOneHourMatchData(record);
    }
    OneHourMatchPanelPresenter* OpenRanking()
    {
        Open(UIName::OneHourMatchPanel);
        Pump(3); // the row template arrives
        return UI().GetUIPresenter<OneHourMatchPanelPresenter>(UIName::OneHourMatchPanel);
    }
    // Null when the list has lent no object to that index, which is the normal case for a row out
    // of view. Callers check before using it.
    static GameMain::UGUI::OneHourMatchItemPrefab* Row(UILoopScrollView& list, int index)
    {
        Platform::SceneObject* cell = list.GetObjByIndex(index);
        return cell != nullptr ? cell->GetComponent<GameMain::UGUI::OneHourMatchItemPrefab>() : nullptr;
    }
    static Platform::RectTransform* ListContent(OneHourMatchPanelPresenter* panel)
    {
        auto* view = dynamic_cast<GameMain::UGUI::OneHourMatchPanel*>(panel->BaseView);
        Platform::SceneObject* content = view != nullptr ? view->LoopScroll->Object()->Find("Content") : nullptr;
        return content != nullptr ? content->GetComponent<Platform::RectTransform>() : nullptr;
    }
    // The offset of the row's moving part: 0 when it is in place, positive while it is still to
    // the right.
    static float SlideX(GameMain::UGUI::OneHourMatchItemPrefab* row)
    {
        return row->moveBg->Object()->GetComponent<Platform::RectTransform>()->AnchoredPosition().x;
    }

    // Owned by the activity manager; the fixture just looks it up in SetUp.
    OneHourMatchModel* match = nullptr;
    int64_t now = 0;
    ViewHelp listTemplates;
};

// The reward names 3600 s, but half of the match has gone by, so both the grant and the shown time
// come to 1800.
TEST_F(OneHourMatchPanelTest, TheLivesPopUpShowsAndGrantsTheRestOfTheMatch)
{
    now = Begin + 30 * 60 * 1000;
    Open(UIName::OneHourMatchHeart, UIConfig::UILayer::Panel, {}, RewardRef{2001, 1, 3600});
    auto* heart = UI().GetUIPresenter<OneHourMatchHeartPresenter>(UIName::OneHourMatchHeart);
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->GrantSeconds(), 1800);
    auto* view = dynamic_cast<GameMain::UGUI::OneHourMatchHeart*>(heart->BaseView);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Time->Text(), ViewHelp::GetTimeBySecondToHOrM(1800));
}

// The lives icon lies on the mask's centre: a tap there reaches the mask, and so does a tap on
// any picture the pop-up draws around it (the rays, the ribbon, the time's pill).
TEST_F(OneHourMatchPanelTest, ATapOnTheLivesIconReachesTheMask)
{
    now = Begin + 30 * 60 * 1000;
    Open(UIName::OneHourMatchHeart, UIConfig::UILayer::Panel, {}, RewardRef{2001, 1, 3600});
    for (int i = 0; i < 120; ++i) // the icon's order and its sparkle come after the opening
    {
        Pump();
        Engine().RunFrames(1);
    }
    const std::optional<Platform::UiNode> mask = Platform::UiInspect::FindTappable(Engine(), "OneHourMatchHeart/_Mask");
    ASSERT_TRUE(mask.has_value());
    EXPECT_TRUE(mask->Reachable()) << "a tap there reaches " << (mask->hit ? mask->hit->Path() : "nothing");
    int pictures = 0;
    for (const Platform::UiPicture& picture : Platform::UiInspect::ShownPictures(Engine()))
    {
        // Leaves out pictures of other screens and the mask itself, which lies outside the Panel
        // branch.
        if (picture.path.find("OneHourMatchHeart/Panel/") == std::string::npos) continue;
        ++pictures;
        // The picture's rectangle is measured from the top of the screen and the pointer from the
        // bottom, so y is turned over. On a screen 1000 high, a picture at y 100 with height 50
        // has its centre at 1000 - 125 = 875.
        const Platform::Vector2 centre{picture.screen.x + picture.screen.width / 2,
                                       float(Engine().ScreenSize().y) - (picture.screen.y + picture.screen.height / 2)};
        EXPECT_EQ(Engine().Pointer().TapTargetAt(centre), mask->object) << picture.path << " takes the tap";
    }
    // Without a lower bound the loop could pass by finding no pictures at all.
    EXPECT_GE(pictures, 4) << "the icon, its rays, the title's ribbon and the time's pill";
}

// Follows one tap through its timeline at 60 frames a second. The texts fade first, the icon's
// flight is half done at 0.8 s and over at 1.2 s, so it starts at 0.4 s, and the grant comes with
// the landing. Afterwards the pop-up closes and the ranking opens.
TEST_F(OneHourMatchPanelTest, TheTapFadesTheTextsAndFliesTheLivesHomeBeforeGranting)
{
    now = Begin + 30 * 60 * 1000;
    Open(UIName::OneHourMatchHeart, UIConfig::UILayer::Panel, {}, RewardRef{2001, 1, 3600});
    auto* heart = UI().GetUIPresenter<OneHourMatchHeartPresenter>(UIName::OneHourMatchHeart);
    ASSERT_NE(heart, nullptr);
    auto* view = dynamic_cast<GameMain::UGUI::OneHourMatchHeart*>(heart->BaseView);
    ASSERT_NE(view, nullptr);
    auto* tap = view->Mask->Object()->GetComponent<UIEvent>();
    ASSERT_NE(tap, nullptr) << "the mask takes the tap";
    // One action exactly: a second one on the same mask would answer a single tap twice.
    EXPECT_EQ(tap->ActionCount(), 1u);
    // Both clocks move together: the screen's timers and the engine's tweens.
    auto frames = [this](int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
        }
    };
    // Static because the cache holds its address and is not emptied by this test. It is put there
    // before the landing so that the second effect has an asset to show.
    static Platform::Asset burst("burst", Platform::AssetKind::Object, {}, {});
    GameObjectCacheManager::Instance().AddGameObject(
        AssetUtility::GetParticleAsset(OneHourMatchHeartPresenter::_tailing), &burst);
    frames(57); // the sparkle comes at 0.9 s
    EXPECT_EQ(heart->Effects().size(), 1u);
    // The flight's target. With no town screen open it falls back to the origin, which is why the
    // landing is later checked against x = 0.
    EXPECT_EQ(heart->BalanceBtnPosition(), (Platform::Vector3{0, 0, 0})) << "no town screen: the origin";
    Platform::SceneObject* hert = view->Hert->Object();
    const Platform::Vector3 start = hert->Position();
    heart->PlayGetGiftAnim();
    // The title is hidden at once, while the time and the tap text fade out over several frames.
    EXPECT_FALSE(view->Title1->Object()->ActiveSelf());
    frames(13); // 0.2 s: the time has faded, the tap text is fading
    EXPECT_NEAR(view->Time->GetColor().a, 0.0f, 0.01f);
    EXPECT_GT(view->TapTxt->GetColor().a, 0.0f);
    EXPECT_EQ(hert->Position(), start) << "the icon waits for the fades";
    frames(36); // 0.8 s: half way through the flight
    EXPECT_FALSE(heart->Granted()) << "the lives land first";
    // The icon shrinks from 1 to 0.4 on its way, so halfway through the flight its scale lies
    // strictly between the two.
    EXPECT_LT(hert->LocalScale().x, 1.0f);
    EXPECT_GT(hert->LocalScale().x, 0.4f);
    frames(30); // landed at 1.2 s
    EXPECT_TRUE(heart->Granted());
    EXPECT_NEAR(hert->Position().x, 0.0f, 0.01f);
    EXPECT_NEAR(hert->LocalScale().x, 0.4f, 0.01f);
    // The sparkle and the landing burst stay round the lives icon, at full size and landed.
    ASSERT_EQ(heart->Effects().size(), 2u);
    const Platform::Vector2 icon = DrawnSize(*hert);
    // The sparkle was made while the icon had full size and the burst after it had shrunk to 0.4.
    // The icon is measured now, so dividing by 0.4 gives back the first size: 40 now means 100
    // then.
    const Platform::Vector2 sizes[] = {icon / 0.4f, icon};
    // An effect that has already ended no longer resolves and is passed over; the count of two
    // above still shows that it was made.
    for (size_t i = 0; i < 2; ++i)
        if (Platform::SceneObject* effect = Engine().Resolve(heart->Effects()[i]))
            ExpectEffectFits(*effect->GetComponent<Platform::ParticleSystem>(), sizes[i]);
    frames(12);
    Settle();
    EXPECT_EQ(UI().GetUIPresenter<OneHourMatchHeartPresenter>(UIName::OneHourMatchHeart), nullptr);
    EXPECT_NE(UI().GetUIPresenter<OneHourMatchPanelPresenter>(UIName::OneHourMatchPanel), nullptr)
        << "the ranking follows";
}

// At 3700 s the match is over and the claim is due. The close and info buttons are hidden, so the
// claim bar is the way on from here.
TEST_F(OneHourMatchPanelTest, TheRewardStateOffersOnlyTheClaimBar)
{
    now = Begin + 3700 * 1000;
    ASSERT_EQ(match->GetCurrentState(), OnHourMatchType::Reward);
    Open(UIName::OneHourMatchPanel);
    auto* panel = UI().GetUIPresenter<OneHourMatchPanelPresenter>(UIName::OneHourMatchPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Loaded());
    EXPECT_TRUE(panel->BottomShown());
    auto* view = dynamic_cast<GameMain::UGUI::OneHourMatchPanel*>(panel->BaseView);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->CloseBtn->Object()->ActiveSelf());
    EXPECT_FALSE(view->InfoBtn->Object()->ActiveSelf());
    ASSERT_EQ(panel->Rows().size(), 3u);
    EXPECT_EQ(panel->Rows()[1].Uid, Me);
    EXPECT_EQ(view->Continue->TextInfo->Text(), "Beach.Volly.Button_3");
    // The last rows end above the claim bar, and nothing slides in.
    Pump(3);
    auto* list = view->LoopScroll;
    // The lower edge of the list: its anchored y minus the part of its height below the pivot.
    // With y 500, height 600 and pivot 0.5 that is 200, which has to equal the height of the claim
    // bar.
    const float bottom = list->AnchoredPosition().y - list->SizeDelta().y * list->Pivot().y;
    EXPECT_FLOAT_EQ(bottom, view->Bottom->Object()->GetComponent<Platform::RectTransform>()->Size().y);
    ASSERT_NE(panel->List(), nullptr);
    ASSERT_NE(Row(*panel->List(), 2), nullptr);
    // After the same three pumps a running match still shows its rows off to the right, so 0 here
    // means that no slide was started.
    EXPECT_FLOAT_EQ(SlideX(Row(*panel->List(), 2)), 0.0f);
}

TEST_F(OneHourMatchPanelTest, ALongGroupIsARecyclingListWhoseRowsSlideInOnTheFirstFill)
{
    Group(40, 5);
    OneHourMatchPanelPresenter* panel = OpenRanking();
    ASSERT_NE(panel, nullptr);
    UILoopScrollView* list = panel->List();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsShown());
    EXPECT_EQ(list->MaxCount(), 40);
    // Both indexes belong to the range, hence the + 1. The count is kept for comparison after
    // scrolling.
    const int lent = list->MaxIndex() - list->MinIndex() + 1;
    EXPECT_GT(lent, 5);
    EXPECT_LT(lent, 20) << "only the rows in view get an object";
    auto* first = Row(*list, 0);
    auto* third = Row(*list, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(first->index->Text(), "1");
    // The reward box belongs to first place, so row 0 shows it and row 2 does not. As objects are
    // reused, a row has to set this both ways when it is filled.
    EXPECT_TRUE(first->BoxPos->Object()->ActiveSelf());
    EXPECT_FALSE(third->BoxPos->Object()->ActiveSelf());
    const Platform::Color select{24 / 255.0f, 98 / 255.0f, 70 / 255.0f, 1.0f};
    EXPECT_EQ(Row(*list, 4)->collect->GetColor(), select) << "the player's row";
    EXPECT_NE(Row(*list, 3)->collect->GetColor(), select);
    // Row n slides in from the right over n x 0.1 s.
    EXPECT_GT(SlideX(first), 0.0f);
    // Seven frames are about 0.12 s, enough for the first row's 0.1 s and too few for the third
    // row's 0.3 s. The 13 frames that follow make 20, about 0.33 s, and bring the third row home
    // too.
    Engine().RunFrames(7);
    EXPECT_FLOAT_EQ(SlideX(first), 0.0f);
    EXPECT_GT(SlideX(third), 0.0f);
    Engine().RunFrames(13);
    EXPECT_FLOAT_EQ(SlideX(third), 0.0f);

    // Scrolled to the end: the top rows' objects serve the bottom rows, which do not slide.
    Platform::RectTransform* content = ListContent(panel);
    ASSERT_NE(content, nullptr);
    // Puts the content down by the height of all 40 rows. UpdateCheck then hands the objects over
    // at once, without waiting for a frame.
    content->SetAnchoredPosition({0.0f, list->CellHeight() * 40});
    list->UpdateCheck();
    EXPECT_EQ(list->GetObjByIndex(0), nullptr);
    auto* last = Row(*list, 39);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->index->Text(), "40");
    EXPECT_FLOAT_EQ(SlideX(last), 0.0f);
    // One more object than at the start is allowed, since a scrolled list can cut a row at both
    // ends. More would mean that objects pile up instead of being reused.
    EXPECT_LE(list->MaxIndex() - list->MinIndex() + 1, lent + 1);
}

// The tip is up after 12 pumps, about 0.2 s, and gone after 180 more, which are three seconds. The
// second opening falls in the same cycle, so the tip must not be scheduled again.
TEST_F(OneHourMatchPanelTest, TheFirstOpeningInACyclePointsTheRewardTipAtTheBoxForThreeSeconds)
{
    Group(8, 2);
    OneHourMatchPanelPresenter* panel = OpenRanking();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->TipClosePending());
    Pump(12);
    Settle();
    EXPECT_TRUE(UI().IsOpenView(UIName::TipPanelUI));
    Pump(60 * 3);
    Settle();
    EXPECT_FALSE(UI().IsOpenView(UIName::TipPanelUI));
    EXPECT_FALSE(panel->TipClosePending());
    UI().Close(UIName::OneHourMatchPanel);
    Pump(2);
    panel = OpenRanking();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->TipClosePending()) << "once per cycle";
}
TEST_F(OneHourMatchPanelTest, TheRewardStateOpensWithThePlayersOwnRowInTheMiddle)
{
    Group(30, 15);
    now = Begin + 3700 * 1000;
    ASSERT_EQ(match->GetCurrentState(), OnHourMatchType::Reward);
    // Checked first because the expected index follows from it: rank 15 counts from 1, so the row
    // to centre is 14.
    ASSERT_EQ(match->GetCurrentRank(), 15);
    OneHourMatchPanelPresenter* panel = OpenRanking();
    ASSERT_NE(panel, nullptr);
    UILoopScrollView* list = panel->List();
    ASSERT_NE(list, nullptr);
    Platform::RectTransform* content = ListContent(panel);
    ASSERT_NE(content, nullptr);
    // Row 15 is the 0-based index 14; centring index 15 would show the next player's row.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, list->GetIndexPos(14, AnimType::Middle));
    EXPECT_NE(content->AnchoredPosition().y, list->GetIndexPos(15, AnimType::Middle));
    auto* mine = Row(*list, 14);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->index->Text(), "15");
}

TEST_F(OneHourMatchPanelTest, RowsShowTheNameInTheNameStyleWidgetWithTheRowsStyleAndBadge)
{
    // Has to come before the panel opens, so that the rows are built with the name-style widget
    // and the cast below finds it.
    GameMain::UGUI::RegisterIdentityWidgets();
    // Group calls this member p2, yet the row is expected to show the nickname. The player's own
    // name therefore comes from the user's data and not from the match record.
    UserInfoModel::Instance().NickName = "Me myself";
    Group(4, 2);
    ActivityOneHourMatchRef record = match->OneHourMatchData();
    (*record.Data)[0]->AvatarFont = "6001";
    (*record.Data)[0]->AvatarLogo = "7001";
    match->SetOneHourMatchData(record);
    OneHourMatchPanelPresenter* panel = OpenRanking();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->List(), nullptr);
    Engine().RunFrames(2);
    const Platform::Color normal{137 / 255.0f, 39 / 255.0f, 5 / 255.0f, 1.0f};
    const Platform::Color select{24 / 255.0f, 98 / 255.0f, 70 / 255.0f, 1.0f};
    struct Case
    {
        int index;
        const char* name;
        int32_t style;
        const Platform::Color* color;
    };
    for (const Case& c : {Case{.index = 0, .name = "p1", .style = 6001, .color = &normal},
                          Case{.index = 1, .name = "Me myself", .style = 0, .color = &select},
                          Case{.index = 2, .name = "p3", .style = 0, .color = &normal}})
    {
        auto* row = Row(*panel->List(), c.index);
        ASSERT_NE(row, nullptr) << c.index;
        auto* nameStyle = dynamic_cast<GameMain::UGUI::CommonNameStyle*>(row->CommonNameStyle);
        ASSERT_NE(nameStyle, nullptr) << "the row carries the name-style widget";
        EXPECT_FALSE(row->Name->Object()->ActiveSelf()) << "the plain name hides";
        EXPECT_TRUE(nameStyle->Object()->ActiveSelf());
        EXPECT_EQ(nameStyle->NameNormal->Text(), c.name) << c.index;
        EXPECT_EQ(nameStyle->NameNormal->GetColor(), *c.color) << c.index;
        EXPECT_FLOAT_EQ(nameStyle->nameTextWidth, OneHourMatchPanelPresenter::NameWidth);
        // A style of 0 stands for a member with no style set, and then there is no item id to
        // compare.
        if (c.style != 0) EXPECT_EQ(nameStyle->cutNameStyleItemId, c.style) << c.index;
    }
}

// The preview's rivals take distinct names of the name table, never the player's own, and
// numbered ones only once the table runs short.
TEST_F(OneHourMatchPanelTest, PreviewRivalsTakeDistinctNamesOfTheNameTable)
{
    // CreateDataTable looks the row class up by its name, so the classes must be registered before
    // it.
    RegisterDataRowClasses();
    auto* table = Root().DataTable().CreateDataTable("Orvik.DRNames");
    ASSERT_NE(table, nullptr);
    std::string error;
    // Five rows hold four different names, as Ben stands there twice. For a player called Ben
    // three are left, so a request for five gets those three and two numbered ones. Zed is not in
    // the table and can have all four.
    ASSERT_TRUE(
        Root().DataTable().ParseData(table, "Names.txt", "\t1\tAva\n\t2\tBen\n\t3\tCleo\n\t4\tBen\n\t5\tDan\n", error))
        << error;
    struct Case
    {
        size_t count;
        const char* own;
        size_t fromTable; // the others are numbered
    };
    for (const Case& c :
         {Case{.count = 3, .own = "Ben", .fromTable = 3}, Case{.count = 5, .own = "Ben", .fromTable = 3},
          Case{.count = 4, .own = "Zed", .fromTable = 4}, Case{.count = 0, .own = "Ava", .fromTable = 0}})
    {
        const std::vector<std::string> names = Ranked::PreviewRivalNames(c.count, c.own, "Rank.Player");
        ASSERT_EQ(names.size(), c.count) << c.count << " " << c.own;
        const std::set<std::string> distinct(names.begin(), names.end());
        EXPECT_EQ(distinct.size(), names.size()) << c.count << " " << c.own;
        EXPECT_EQ(distinct.count(c.own), 0u) << c.own;
        const std::set<std::string> table{"Ava", "Ben", "Cleo", "Dan"};
        // Checks the order as well as the number: names from the table fill the first fromTable
        // places and the numbered ones come after them.
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(table.count(names[i]) == 1, i < c.fromTable) << names[i];
    }
}

// The game's request path on a hand-answered transport, over the fixture's own framework.
struct ServerLine
{
    // Builds the real communication component on a transport that merely collects its posts, so
    // nothing goes over a network. The hooks are set before Start so that requests find the player
    // and the language in place.
    ServerLine()
    {
        ProtocolFacade::Initialize();
        CommunicationSettings settings;
        settings.buildInfo = Testing::LoopbackBuildInfo("http://127.0.0.1:9/");
        settings.env = "test";
        settings.branch = "main";
        settings.appVersion = "1.2.3";
        settings.persistentDataPath = dataDir;
        comm = std::make_unique<CommunicationComponent>(settings, manual, &events, nullptr);
        CommunicationHooks hooks;
        hooks.isOnlineMode = [] { return true; };
        hooks.playerId = [] { return int64_t{501}; };
        hooks.language = [] { return std::string("en"); };
        comm->SetHooks(hooks);
        comm->Start();
    }
    ~ServerLine()
    {
        // This body runs before the members are destroyed, so comm still exists while its folder
        // is removed. The overload with an error code reports a failure without throwing, as a
        // destructor needs.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    template <class Response> void Answer(const std::string& method, const Response& response)
    {
        // Answers the newest post, so a test must answer before another request goes out. With no
        // post at all the index wraps round and at throws.
        const size_t last = manual.posts.size() - 1;
        // The request is decrypted and decoded, answered from the script, then encoded and
        // encrypted again, so both directions pass through the real message format. The serialId
        // of the post ties the answer to its request.
        auto plain = CommunicationConvertor::DecryptRequest(manual.posts.at(last).body);
        Testing::LoopbackScript script;
        msgpack::sbuffer buffer;
        msgpack::pack(buffer, response);
        script.answerData[method] = std::string(buffer.data(), buffer.size());
        const auto answer =
            Testing::LoopbackGameServer::Answer(ProtocolEnvelope::DecodeRequest(plain.value()).value(), script);
        comm->OnPostSucceeded(
            manual.posts.at(last).serialId,
            CommunicationConvertor::EncryptResponse(ProtocolEnvelope::EncodeResponse(answer).value()).value());
        // Runs both components once so that the caller's callback has finished when Answer
        // returns. The claim test relies on this: its second request is posted from within the
        // first answer.
        events.Update(0.016f, 0.016f);
        comm->Update();
    }
    std::filesystem::path dataDir = Testing::UniqueTempPath("onehour-claim");
    Platform::EventComponent events;
    Testing::ManualTransport manual;
    // Declared last and so destroyed first, while the transport and the events it was given still
    // exist.
    std::unique_ptr<CommunicationComponent> comm;
};

TEST_F(OneHourMatchPanelTest, ARankOneClaimScrollsToTheTopBeforeTheChestFliesFromTheFirstBox)
{
    ServerLine server;
    CustomComponents custom;
    // The whole set of components is handed over anew, so the UI and the settings of the fixture
    // go in again beside the server line.
    custom.UGUI = &UI();
    custom.PlayerSetting = &PlayerSetting();
    custom.Communication = server.comm.get();
    Framework::InitCustomComponents(custom);
    int grants = 0;
    OneHourMatchModel::CurrentSeams().grant = [&grants](const std::vector<SingleArrayItemInfoRef>&) { ++grants; };
    // The stored list has the player 15th; the server confirms first place.
    Group(30, 15);
    now = Begin + 3700 * 1000;
    ASSERT_EQ(match->GetCurrentState(), OnHourMatchType::Reward);
    OneHourMatchPanelPresenter* panel = OpenRanking();
    ASSERT_NE(panel, nullptr);
    UILoopScrollView* list = panel->List();
    ASSERT_NE(list, nullptr);
    Platform::RectTransform* content = ListContent(panel);
    // The starting height for the scroll, above 0 because the list opened centred on row 14. The
    // later checks need it to tell halfway from arrived.
    const float opened = content->AnchoredPosition().y;
    EXPECT_GT(opened, 0.0f) << "the list opens at the player's place";
    panel->ClickBtnClick();
    // The rank question is posted when the end answer arrives, and Answer serves the newest post,
    // so the two calls cannot be swapped.
    server.Answer("oneHourMatchEnd", OneHourMatchEndResponseBean{});
    server.Answer("oneHourMatchRank", OneHourMatchRankResponseBean{{}, 1});
    // The grant comes with the rank answer, before any scrolling. The chest is mere display, so
    // closing the panel early would not cost the player the reward.
    EXPECT_EQ(grants, 1) << "the model pays";
    Engine().RunFrames(15); // half the scroll
    EXPECT_GT(content->AnchoredPosition().y, 0.0f);
    EXPECT_LT(content->AnchoredPosition().y, opened);
    EXPECT_FALSE(UI().IsOpenView(UIName::CommonReward));
    // With the 15 before, this makes 35 frames, a little more than the 30 the scroll takes. The
    // reward screen follows 0.2 s after the arrival and replaces the ranking.
    Engine().RunFrames(20);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f) << "scrolled to the first row";
    Pump(13); // 0.2 s
    Settle();
    EXPECT_TRUE(UI().IsOpenView(UIName::CommonReward));
    EXPECT_EQ(UI().GetUIPresenter<OneHourMatchPanelPresenter>(UIName::OneHourMatchPanel), nullptr);
    custom.Communication = nullptr; // the line goes before the fixture
    Framework::InitCustomComponents(custom);
}
} // namespace
} // namespace Orvik
