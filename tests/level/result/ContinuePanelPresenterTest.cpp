/*
 * Walks the panel that shows what a player loses by giving up, and its offer of extra moves for
 * coins. Seams installs fake services for a given set of losses, OpenPanel opens the view, and the
 * tests press its buttons. Both ways out are covered: closing page after page until the try again
 * panel opens, and buying the moves, which closes the panel at once. The shared log records the
 * order of the calls that reach the outside.
 */
#include "level/result/ContinuePanelPresenter.h"

#include "level/result/FailPanelFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/generated/UIViews.h"

#include <gtest/gtest.h>

namespace Orvik::Level
{
namespace
{

class ContinuePanelPresenterTest : public Testing::FailPanelFixture
{
protected:
    // Builds the callbacks and installs them in one go, so it has to run before OpenPanel. The
    // losses are copied into their callback and outlive the argument.
    void Seams(LevelLosses losses)
    {
        FailPanelSeams s;
        s.InGame = [] { return true; };
        s.GetLosses = [losses] { return losses; };
        s.GetLossFigures = []
        {
            // Each figure is distinct, so the text on a page shows which loss it came from: 4
            // belongs to the event and "2/6" to the ship.
            LossFigures f;
            f.CrabNum = 5;
            f.PushOffCount = 4;
            f.ShipText = "2/6";
            return f;
        };
        s.PublishEndLevelTrack = [this](int r) { log.push_back("track " + std::to_string(r)); };
        s.OpenTryAgainPanel = [this] { log.push_back("try again panel"); };
        s.GetAddMovesGoods = [] { return std::vector<AddMovesGoods>{{201, 900, 1, {}}, {205, 4900, 5, {}}}; };
        // 5000 covers the 4900 of the Type 5 row, so the purchase goes ahead without a detour to
        // the shop.
        s.Purchase.Coins = [] { return int64_t{5000}; };
        // Reports success before returning and ignores the failure callback, so the chain from
        // buying to using runs straight through.
        s.Purchase.BuyPropItem = [this](int prop, int good, int, std::function<void()> ok, std::function<void(bool)>)
        {
            log.push_back("buy " + std::to_string(prop) + " " + std::to_string(good));
            ok();
        };
        s.Purchase.UsePropItem = [this](const std::vector<int>&, std::function<void()> ok, std::function<void()>)
        {
            log.push_back("use");
            ok();
        };
        s.Purchase.AddStepNum = [this](int n) { log.push_back("tag " + std::to_string(n)); };
        s.Purchase.FireAddStep = [this] { log.push_back("AddStep"); };
        FailPanelSeams::Set(std::move(s));
    }
    GameMain::UGUI::ContinuePanel* OpenPanel(int index)
    {
        Open(UIName::ContinuePanel, UIConfig::UILayer::Panel, {}, index);
        auto* p = UI().GetUIPresenter<ContinuePanelPresenter>(UIName::ContinuePanel);
        return p != nullptr ? dynamic_cast<GameMain::UGUI::ContinuePanel*>(p->GetView()) : nullptr;
    }
    static bool Shown(Platform::Component* c) { return c != nullptr && c->Object()->ActiveSelf(); }
    std::vector<std::string> log;
};

TEST_F(ContinuePanelPresenterTest, PagesThenTheFailedPanel)
{
    struct Page
    {
        bool crab = false, gold = false, goldTwo = false;
        const char* text = ""; // the first loss line's count
    };
    // The pages are listed in the order they appear. With a streak, an event and a ship, the
    // streak and the event share the first page and the ship moves to a second one.
    struct Case
    {
        const char* name;
        LevelLosses losses;
        std::vector<Page> pages;
    } cases[] = {
        {.name = "streak only", .losses = {.Streak = true}, .pages = {{.crab = true}}},
        {.name = "streak, event 1 and ship",
         .losses = {.Streak = true, .PushOffA = true, .Ship = true},
         .pages = {{.crab = true, .gold = true, .text = "4"}, {.gold = true, .text = "2/6"}}},
        {.name = "chef only", .losses = {.Chef = true}, .pages = {{.goldTwo = true}}},
    };
    for (const auto& c : cases)
    {
        log.clear();
        Seams(c.losses);
        auto* view = OpenPanel(2);
        ASSERT_NE(view, nullptr) << c.name;
        // All pages belong to one opened view: each press of the close button turns to the next
        // page, and the press on the last page leaves the panel.
        for (size_t i = 0; i < c.pages.size(); ++i)
        {
            const Page& p = c.pages[i];
            EXPECT_EQ(Shown(view->Crab), p.crab) << c.name << " page " << i;
            EXPECT_EQ(Shown(view->LossGold), p.gold) << c.name << " page " << i;
            EXPECT_EQ(Shown(view->LossGoldTwo), p.goldTwo) << c.name << " page " << i;
            if (p.gold) EXPECT_EQ(view->lossGoldText->Text(), p.text) << c.name << " page " << i;
            if (p.crab) // a streak of 5: the full bar
                EXPECT_FLOAT_EQ(view->Fill1->Object()->GetComponent<Platform::RectTransform>()->AnchorMax().x, 1.0f)
                    << c.name;
            // Checked before every press, so opening the try again panel or reporting the level's
            // end while pages remain fails here.
            EXPECT_TRUE(log.empty()) << c.name;
            view->CloseBtn->Press();
            Settle();
        }
        EXPECT_EQ(log, (std::vector<std::string>{"try again panel", "track 1"})) << c.name;
        EXPECT_FALSE(UI().IsOpenView(UIName::ContinuePanel)) << c.name;
    }
}

TEST_F(ContinuePanelPresenterTest, FiveMovesForCoinsOnceMore)
{
    Seams({.Streak = true});
    auto* view = OpenPanel(7); // above 5: the Type 5 row
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CostTxt->Text(), "4900");
    view->PlayOnBtn->Press();
    Settle();
    // Good 205 comes from the Type 5 row and 3008 is the +5 item. The item is bought, then used,
    // and the tag is set before AddStep fires.
    EXPECT_EQ(log, (std::vector<std::string>{"buy 3008 205", "use", "tag 51", "AddStep"}));
    EXPECT_FALSE(UI().IsOpenView(UIName::ContinuePanel));
}

} // namespace
} // namespace Orvik::Level
