// The VIP purchase panel: a purchase goes out once after the sync, another product's result
// is not taken, and only a paid result of product 127 makes the pass VIP on both copies and
// gives the running level's extra moves in the add-step case.

#include "liveops/pass/MatchPassBuyUIPresenter.h"

#include "../../ui/UIFixture.h"
#include "PassActivityRow.h"
#include "config/datatable/DataRowRegistry.h"
#include "config/datatable/rows/DRNamestyle.h"
#include "frame/timer/TimerMgr.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/UserInfoActivity.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/pass/MatchPassModel.h"
#include "localserver/ServerActivity.h"
#include "localserver/ServerModel.h"
#include "localserver/TableServerWorld.h"
#include "platform/engine/RectTransform.h"
#include "player/PurchaseEvents.h"
#include "player/UserInfoModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
const int64_t Start = *LocalServer::ParseUtcDateTimeMs("2024-01-01 00:00:00");

// The fixture keeps two copies of the pass, the client's model and the record stored on the local
// server, because a paid purchase has to change both. Sync, order and price are replaced by seams.
class MatchPassBuyUITest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        Testing::InstallPassSeams([] { return Start + 10 * 1000; });
        MatchPassModel::CurrentSeams().publish = [](int) {};
        ActivityMgr::SetDrActivities({Testing::PassActivityRow()});
        RegisterMatchPassPanels();
        InstallMatchPassModel();
        ActivityMgr::Instance().Init();
        model = ActivityMgr::Instance().GetActivityModelByType<MatchPassModel>(ActivityEnum::MatchPass);
        // The stored user must exist before setActById can put activity 6 with cycle 1 into it;
        // StoredVip later reads that same record.
        LocalServer::ServerModel::Instance().ServerUserInfoValue.emplace();
        LocalServer::ServerActivity::setActById(LocalServer::ServerModel::Instance(), 6, 1, std::nullopt);
        // A reference to the shared seams, so the lambdas below stay installed, pointing at this
        // fixture, until TearDown empties them.
        MatchPassBuyUIPresenter::Seams& s = MatchPassBuyUIPresenter::CurrentSeams();
        // Answers inside the call, and syncOk is read at that moment, so a test switches between
        // success and failure from one press to the next.
        s.sync = [this](std::function<void()> ok, std::function<void(int)> failed)
        {
            ++syncs;
            syncOk ? ok() : failed(7);
        };
        // Returning true only says that the order went out. The outcome comes separately, through
        // Result, as it would from the shop.
        s.buy = [this](int64_t reqTime, int32_t cycle, int32_t activityId)
        {
            orders.push_back({reqTime, cycle, activityId});
            return true;
        };
        s.price = [] { return std::string("$4.99"); };
    }
    void TearDown() override
    {
        MatchPassBuyUIPresenter::CurrentSeams() = {};
        MatchPassModel::CurrentSeams() = {};
        ActivityMgr::DestroyInstance();
        UserInfoActivity::DestroyInstance();
        ActivityMgr::ResetDrActivities();
        ActivitySeams::Reset();
        LocalServer::ServerModel::Instance().ServerUserInfoValue.reset();
        UIFixture::TearDown();
    }
    MatchPassBuyUIPresenter* Panel() { return UI().GetUIPresenter<MatchPassBuyUIPresenter>(UIName::MatchPassBuyUI); }
    // Plays the shop's answer. The timers are then moved on by 1.1 seconds and the UI settles, so
    // the checks that follow see the panel after its delayed steps, closing included.
    void Result(int shopId, PayResult result)
    {
        Root().Event().FireNow(nullptr, BuyShopItemEventArgs::Create(shopId, result));
        TimerMgr::Tick(1.1);
        Settle();
    }
    // A missing record reads as not VIP.
    bool StoredVip()
    {
        auto stored = LocalServer::ServerActivity::GetDataById<Communication::BattlePassRef>(
            LocalServer::ServerModel::Instance(), 6);
        return stored && stored->Vip;
    }

    MatchPassModel* model = nullptr;
    int syncs = 0;
    bool syncOk = true;
    std::vector<std::tuple<int64_t, int32_t, int32_t>> orders;
};

TEST_F(MatchPassBuyUITest, OnlyAPaidResultOfThePassProductMakesAVip)
{
    Open(UIName::MatchPassBuyUI);
    ASSERT_NE(Panel(), nullptr);
    syncOk = false;
    Panel()->BuyBtnClick();
    EXPECT_TRUE(orders.empty()); // a failed sync sends no order
    // The failed sync has also ended the wait, otherwise the next press would be swallowed and no
    // order would be made.
    syncOk = true;
    Panel()->BuyBtnClick();
    Panel()->BuyBtnClick(); // still waiting: no second order
    ASSERT_EQ(orders.size(), 1u);
    // The order carries the time of the request, the cycle 1 and the activity 6, so it is tied to
    // the running season.
    EXPECT_EQ(orders[0], std::make_tuple(Start + 10 * 1000, 1, 6));
    EXPECT_TRUE(Panel()->IsWaiting());

    // The panel hears every shop result, so it has to check the product number. Taking this one
    // would give the pass away for another purchase and end the wait too early.
    Result(114, PayResult::Success); // another product's purchase
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->IsWaiting());
    EXPECT_FALSE(model->GetBattlePassIsVIP());
    EXPECT_FALSE(StoredVip());

    // The right product without payment ends the wait and leaves the panel open, so the player can
    // try again; nothing is written to the stored copy.
    Result(127, PayResult::Canceled);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->IsWaiting());
    EXPECT_FALSE(StoredVip());

    // This press works only because the cancel ended the wait.
    Panel()->BuyBtnClick();
    Result(127, PayResult::Success);
    EXPECT_EQ(Panel(), nullptr); // closed after the reward panel opened
    EXPECT_TRUE(UI().IsOpenView(UIName::MatchPassRewardUI));
    EXPECT_TRUE(model->GetBattlePassIsVIP());
    EXPECT_TRUE(StoredVip());
}

// The panel's open data may hold anything or nothing. Only a bool that is true counts as the
// add-step case; a number 1 is an int inside std::any and is not converted.
TEST_F(MatchPassBuyUITest, TheAddStepCaseIsTheBoxedTrueOnly)
{
    struct Case
    {
        const char* name;
        std::any data;
        bool addStep;
    };
    const Case cases[] = {{.name = "true", .data = std::any(true), .addStep = true},
                          {.name = "false", .data = std::any(false), .addStep = false},
                          {.name = "none", .data = std::any(), .addStep = false},
                          {.name = "a number", .data = std::any(1), .addStep = false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Open(UIName::MatchPassBuyUI, UIConfig::UILayer::Panel, {}, c.data);
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(Panel()->IsAddStep(), c.addStep);
        UI().CloseUI(UIName::MatchPassBuyUI);
        Settle();
    }
}

// The panel previews what the pass dresses the player in: the name plate shows the player's
// name in the pass's name style with its head frame, and the pass's badge stands beside it.
TEST_F(MatchPassBuyUITest, ThePanelShowsThePassNamePlateAndBadge)
{
    // The widget types are registered before the panel opens, since the casts below expect the
    // panel's nodes to carry CommonNameHead and CommonNameBadge.
    GameMain::UGUI::RegisterIdentityWidgets();
    RegisterDataRowClasses();
    auto* table = Root().DataTable().CreateDataTable("Orvik.DRNamestyle");
    std::string error;
    // Three rows are enough: item 5001 for the frame, 6001 for the name and 7001 for the badge.
    // The cells are split by tabs, and an empty cell still holds its place.
    ASSERT_TRUE(Root().DataTable().ParseData(table, "Namestyle.txt",
                                             "\t1\t5001\t1\t\t\tframe_gold\t\n\t2\t6001\t2\t#FFD24A\t#7A3E00\t\t\n"
                                             "\t3\t7001\t3\t\t\ttag_star\tCommonNameStyleTagStar\n",
                                             error))
        << error;
    auto cells = [](const char* text)
    { return LocalServer::ItemCells{SingleArrayItemInfoRef(std::string_view(text))}; };
    std::vector<LocalServer::IslandpassRow> rows;
    for (int32_t level = 1; level <= 81; ++level)
        rows.push_back({0, level, cells("3001,2"), cells("3002,1"), 10});
    // The list starts at 0, so these are the VIP rewards of levels 10, 20 and 30. The filler
    // rewards 3001 and 3002 have no row in the name style table.
    rows[9].Vip_reward = cells("5001,1");
    rows[19].Vip_reward = cells("6001,1");
    rows[29].Vip_reward = cells("7001,1");
    // Setting the rows also finds the pass's three name style items, so the ids can be read right
    // after it and before the panel opens.
    model->SetIslandpassRows(rows);
    EXPECT_EQ(model->NameStyleFrameItemId, 5001);
    EXPECT_EQ(model->NameStyleNameItemId, 6001);
    EXPECT_EQ(model->NameStyleBadgeItemId, 7001);
    UserInfoModel::Instance().NickName = "Mia";

    Open(UIName::MatchPassBuyUI);
    ASSERT_NE(Panel(), nullptr);
    Pump();
    auto* view = dynamic_cast<GameMain::UGUI::MatchPassBuyUI*>(Panel()->GetView());
    ASSERT_NE(view, nullptr);
    auto* head = dynamic_cast<GameMain::UGUI::CommonNameHead*>(view->CommonNameHead);
    ASSERT_NE(head, nullptr) << "the name plate widget is on its node";
    ASSERT_NE(head->Style(), nullptr);
    ASSERT_NE(head->Frame(), nullptr);
    EXPECT_EQ(head->Style()->cutNameStyleItemId, 6001);
    // The plate carries the player's own name, set above, drawn in the pass's style although the
    // player does not own the pass yet.
    EXPECT_EQ(head->Style()->NameVip->Text(), "Mia");
    EXPECT_TRUE(head->Style()->isOpenNameStyle);
    ASSERT_NE(head->Frame()->cutDRNamestyle, nullptr);
    EXPECT_EQ(head->Frame()->cutDRNamestyle->ItemId(), 5001);
    EXPECT_TRUE(head->Frame()->HeadFrame->Object()->ActiveSelf());
    auto* badge = dynamic_cast<GameMain::UGUI::CommonNameBadge*>(view->CommonNameBadge);
    ASSERT_NE(badge, nullptr) << "the badge widget is on its node";
    EXPECT_TRUE(badge->isOpenNameBadge);
    ASSERT_NE(badge->cutBadgeDrNamestyle, nullptr);
    EXPECT_EQ(badge->cutBadgeDrNamestyle->ItemId(), 7001);
    // One of the four gifts of the block: the badge (made for a name line) shows about as large as
    // the gift picture beside it.
    const auto* giftRect = view->Gift->Object()->GetComponent<Platform::RectTransform>();
    ASSERT_NE(giftRect, nullptr);
    const auto* badgeTemplate = badge->Object()->Find("CommonBadgeParent");
    ASSERT_NE(badgeTemplate, nullptr);
    // The width as drawn inside the block is the template's width times the scale of the badge's
    // object; the template's size alone would not show whether the badge was enlarged.
    const float shown =
        badgeTemplate->GetComponent<Platform::RectTransform>()->SizeDelta().x * badge->Object()->LocalScale().x;
    // Only a lower bound: beside a gift 100 wide the badge must be at least 90.
    EXPECT_GE(shown, 0.9f * giftRect->SizeDelta().x);
    Engine().RunFrames(1);
}
} // namespace
} // namespace Orvik
