/*
 * Opens the real purchase panel over the shipped tables and presses its button. The service slots
 * stand between the presenter and the rest of the game: coins and difficulty come from the
 * fixture, and purchases, tips and the shop are written to the log. A request stays open until the
 * case calls the kept answer, and closing the panel needs a Settle before it can be observed. The
 * slots live in a global struct, so TearDown empties it before the fixture goes.
 */
#include "level/panels/hud/BuyPropPanelPresenter.h"

#include "config/datatable/DataRowRegistry.h"
#include "level/panels/LevelPanelServices.h"
#include "platform/engine/Button.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/DataTableComponent.h"
#include "ui/UIFixture.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

class BuyPropPanelPresenterTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        // The row classes come first because each table is created by its class name, such as
        // Orvik.DRGoods for Goods.
        RegisterDataRowClasses();
        for (const char* name : {"Goods", "Item"})
        {
            std::string text;
            ASSERT_TRUE(Platform::ReadWholeFile(
                std::filesystem::path(ORVIK_CONTENT_DIR) / "tables" / (std::string(name) + ".txt"), text));
            auto* table = Root().DataTable().CreateDataTable(std::string("Orvik.DR") + name);
            ASSERT_NE(table, nullptr);
            std::string error;
            ASSERT_TRUE(Root().DataTable().ParseData(table, std::string(name) + ".txt", text, error)) << error;
        }
        RegisterLevelPanels();
        LevelPanelServices& s = GetLevelPanelServices();
        // The struct is shared by the whole process; clearing it drops slots that another case may
        // have left.
        s = {};
        s.isGameScene = [] { return true; };
        s.coins = [this] { return coins; };
        // Difficulty 1 makes the panel show its second tip text, TipTxt1, and hide TipTxt0.
        s.difficulty = [] { return 1; };
        s.buyPropItem = [this](int item, int goods, int num, PanelPress::Done done)
        {
            log.push_back("buy " + std::to_string(item) + " " + std::to_string(goods) + " x" + std::to_string(num));
            answer = std::move(done);
        };
        s.showTip = [this](const std::string& key) { log.push_back("tip " + key); };
        s.openBuyCoinPanel = [this] { log.push_back("shop"); };
        s.buySuccessSelect = [this](int item) { log.push_back("select " + std::to_string(item)); };
    }
    void TearDown() override
    {
        GetLevelPanelServices() = {};
        UIFixture::TearDown();
    }
    // Returns null once the presenter is gone, which the cases use as the sign that the panel has
    // closed.
    GameMain::UGUI::BuyPropPanel* View()
    {
        PresenterBase* p = UI().GetUIPresenter(UIName::BuyPropPanel);
        return p != nullptr ? dynamic_cast<GameMain::UGUI::BuyPropPanel*>(p->GetView()) : nullptr;
    }

    int64_t coins = 1000;
    std::vector<std::string> log;
    PanelPress::Done answer;
};

TEST_F(BuyPropPanelPresenterTest, ShowsThePriceAndBuysOneUnit)
{
    // The last argument is the id of the booster to sell.
    Open(UIName::BuyPropPanel, UIConfig::UILayer::Panel, {}, 3004);
    auto* view = View();
    ASSERT_NE(view, nullptr);
    // The shipped price of goods 11010. The tests of the model and the flow use 200 for the same
    // id, from rows of their own.
    EXPECT_EQ(view->CostTxt->Text(), "150");
    EXPECT_EQ(view->Num->Text(), "x1");
    EXPECT_FALSE(view->TipTxt0->Object()->ActiveSelf());
    EXPECT_TRUE(view->TipTxt1->Object()->ActiveSelf());
    view->PlayOnBtn->Press();
    view->PlayOnBtn->Press();
    // The callback is run next, so the case has to stop here if the press sent no request.
    ASSERT_TRUE(answer);
    answer(true, 0);
    Settle();
    // Two presses, one purchase. Closing leaves no line in this log, as the presenter closes the
    // panel itself, so that is checked through View.
    EXPECT_EQ(log, (std::vector<std::string>{"buy 3004 11010 x1", "select 3004"}));
    EXPECT_EQ(View(), nullptr) << "closed";
}

TEST_F(BuyPropPanelPresenterTest, BoosterWithoutGoodsDoesNotStayOpen)
{
    // Item 1001 is sold by no goods row: the panel closes by itself and asks for no purchase, tip
    // or shop.
    Open(UIName::BuyPropPanel, UIConfig::UILayer::Panel, {}, 1001);
    Settle();
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(BuyPropPanelPresenterTest, TooFewCoinsOpenTheShop)
{
    // The coins slot reads this member when it is called, so the value set here counts at the
    // press.
    coins = 10;
    Open(UIName::BuyPropPanel, UIConfig::UILayer::Panel, {}, 3005);
    ASSERT_NE(View(), nullptr);
    View()->PlayOnBtn->Press();
    EXPECT_EQ(log, (std::vector<std::string>{"shop", "tip No.Coins"}));
    // The panel stays open after the shop is asked for, so the purchase can be tried again.
    EXPECT_NE(View(), nullptr);
}

} // namespace
} // namespace Orvik::Level
