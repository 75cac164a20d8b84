/*
 * Drives the reward popup from opening to claim: when a press counts, where the rewards end up,
 * what the advert button does, and whether cells, title and buttons keep clear of each other. The
 * tests fill a GetRewardData and open the panel through CommonEffectTool, then run frames, because
 * presses are ignored until the opening has played. What the presenter does outside the UI goes
 * through static seams; SetUp fills them with counters, and the advert tests replace them before
 * they open the panel.
 */
#include "frame/asset/AssetCaches.h"
#include "frame/asset/AssetUtility.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/UiDump.h"
#include "platform/engine/ui/RichText.h"
#include "ui/UIFixture.h"
#include "ui/ViewHelp.h"
#include "ui/effect/CommonEffectTool.h"
#include "ui/generated/UIViews.h"
#include "ui/text/TextAnim.h"
#include "ui/text/TextProOnACircleCurve.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace Orvik
{
namespace
{
class CommonGetRewardPanelTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        Testing::UIFixture::SetUp();
        GetRewardSeams seams;
        seams.clearTemp = [this] { ++buffCommits; };
        seams.resetGold = [this] { ++coinCommits; };
        CommonGetRewardPanelPresenter::SetSeams(std::move(seams));
    }
    void TearDown() override
    {
        // The seams are static and their lambdas capture this, so left in place they would refer
        // to a fixture that no longer exists.
        CommonGetRewardPanelPresenter::SetSeams({});
        Testing::UIFixture::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
        }
    }
    // Opens the panel with 3 of each given item and returns its presenter once the opening has
    // settled. The result is null when the panel is not open, hence the assertion after each call.
    CommonGetRewardPanelPresenter* Open(std::vector<int32_t> ids, bool hasBtn, bool fly)
    {
        GetRewardData data;
        for (int32_t id : ids)
        {
            SingleArrayItemInfoRef r;
            r.itemId = id;
            r.num = 3;
            data.Rewards.push_back(r);
        }
        data.Title = "Lucky.Spin.Title_2";
        data.HasBtn = hasBtn;
        data.IsFly = fly;
        data.StartPos = {-2, -3, 0};
        data.EndPos = {1, 2, 0};
        data.Size = 100;
        data.CloseAction = [this] { ++closeActions; };
        CommonEffectTool::OpenGetRewardPanel(std::move(data), [this] { ++opened; });
        Settle();
        return UI().GetUIPresenter<CommonGetRewardPanelPresenter>(UIName::CommonGetRewardPanel);
    }
    GameMain::UGUI::CommonGetRewardPanel* View(CommonGetRewardPanelPresenter* p)
    {
        return dynamic_cast<GameMain::UGUI::CommonGetRewardPanel*>(p->GetView());
    }
    int closeActions = 0, opened = 0, buffCommits = 0, coinCommits = 0;
};

TEST_F(CommonGetRewardPanelTest, WithoutButtonsOnlyTheFirstBackdropTapAfterTheFadeClaims)
{
    CommonGetRewardPanelPresenter* panel = Open({1001, 2001, 3004}, false, true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(panel->GetMaskType(), Defines::UIMaskType::Lucency);
    auto* view = View(panel);
    EXPECT_FALSE(view->Btns->Object()->ActiveSelf());
    EXPECT_TRUE(view->ExitText->Object()->ActiveSelf());
    EXPECT_NE(view->Title->Object()->GetComponent<TextAnim>(), nullptr) << "the title animates per character";
    ASSERT_NE(view->Title->Object()->GetComponent<TextProOnACircleCurve>(), nullptr) << "on the title's arc";
    {
        // The characters stand on an upward arc: the ends lower than the middle one.
        std::vector<float> heights;
        // A child without a RichText, or with an empty one, is no drawn character, and its height
        // would distort the ends of the arc.
        for (Platform::SceneObject* child : view->Title->Object()->Children())
            if (child->GetComponent<Platform::RichText>() != nullptr &&
                !child->GetComponent<Platform::RichText>()->Text().empty())
                heights.push_back(child->GetComponent<Platform::RectTransform>()->AnchoredPosition().y);
        // With fewer than three characters the middle one would coincide with an end; with three,
        // the middle is index 1.
        ASSERT_GE(heights.size(), 3u);
        EXPECT_LT(heights.front(), heights[heights.size() / 2]);
        EXPECT_LT(heights.back(), heights[heights.size() / 2]);
    }
    view->Mask->Press(); // inside the first 1/6 s
    EXPECT_TRUE(UI().IsOpenView(UIName::CommonGetRewardPanel));
    // 20 frames are 1/3 s, past the 1/6 s during which a tap does nothing.
    Frames(20);
    ASSERT_TRUE(panel->IsCanClick());
    view->Mask->Press();
    // The second press comes before any frame has run, while the panel may still be closing; the
    // counts of 1 below show that it claims nothing more.
    view->Mask->Press();
    Frames(5);
    EXPECT_FALSE(UI().IsOpenView(UIName::CommonGetRewardPanel));
    EXPECT_EQ(closeActions, 1);
    EXPECT_EQ(coinCommits, 1) << "pending coins credited once";
    EXPECT_EQ(buffCommits, 1);
}

TEST_F(CommonGetRewardPanelTest, WithButtonsTheClaimWaitsHalfASecondAndAPlainClaimOnlyCloses)
{
    CommonGetRewardPanelPresenter* panel = Open({3004, 3005}, true, false);
    ASSERT_NE(panel, nullptr);
    auto* view = View(panel);
    EXPECT_TRUE(view->Btns->Object()->ActiveSelf());
    EXPECT_FALSE(view->ExitText->Object()->ActiveSelf());
    Frames(20); // 1/3 s
    view->Claim->ClickBtn->Press();
    EXPECT_TRUE(UI().IsOpenView(UIName::CommonGetRewardPanel));
    // Together with the first 20 this makes 40 frames, or 2/3 s, past the half second that a claim
    // with buttons waits. The first press, at 1/3 s, fell short of it.
    Frames(20);
    view->Claim->ClickBtn->Press();
    Frames(5);
    EXPECT_FALSE(UI().IsOpenView(UIName::CommonGetRewardPanel));
    EXPECT_EQ(closeActions, 1);
}

TEST_F(CommonGetRewardPanelTest, OneRewardFliesToItsEndAndSeveralPopInTheGrid)
{
    CommonGetRewardPanelPresenter* panel = Open({3004}, true, false);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Cells().size(), 1u);
    // The presenter hands out object ids and not pointers, so each cell has to be resolved before
    // use.
    Platform::SceneObject* cell = Engine().Resolve(panel->Cells()[0]);
    EXPECT_EQ(cell->Name(), "3004");
    Frames(90);
    // (1, 2) is the EndPos that Open sets. A lone reward goes there even though IsFly is false in
    // this call.
    EXPECT_NEAR(cell->Position().x, 1.0f, 1e-3);
    EXPECT_NEAR(cell->Position().y, 2.0f, 1e-3);
    EXPECT_NEAR(cell->LocalScale().x, 1.5f, 1e-3);
    UI().Close(UIName::CommonGetRewardPanel);
    Frames(3);

    // From here the old presenter and cell are gone with the closed panel; only the reassigned
    // pointer may be used.
    panel = Open({1001, 2001, 3004, 3005}, true, false);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Cells().size(), 4u);
    Frames(60);
    std::set<std::pair<int, int>> places;
    for (Platform::SceneObjectId id : panel->Cells())
    {
        Platform::SceneObject* c = Engine().Resolve(id);
        EXPECT_NEAR(c->LocalScale().x, 1.5f, 1e-3);
        // Positions become whole thousandths so that a set can compare them; two cells on one spot
        // would merge into one entry and leave fewer than 4.
        places.insert({static_cast<int>(c->Position().x * 1000), static_cast<int>(c->Position().y * 1000)});
    }
    EXPECT_EQ(places.size(), 4u) << "the grid gives every cell its own place";
    UI().Close(UIName::CommonGetRewardPanel);
    Frames(3);
    // Both panels were closed from outside without a press on Claim, and the close action still
    // ran once for each.
    EXPECT_EQ(closeActions, 2);
}

// Claim stands in the middle of its row when the double button is not offered, and the two
// stand apart around the middle when it is.
TEST_F(CommonGetRewardPanelTest, ClaimIsCentredWhenTheDoubleButtonIsHidden)
{
    for (bool video : {false, true})
    {
        GetRewardData data;
        SingleArrayItemInfoRef r;
        r.itemId = 3004;
        r.num = 1;
        data.Rewards = {r};
        data.HasBtn = true;
        data.HaveVideo = video;
        CommonEffectTool::OpenGetRewardPanel(std::move(data), {});
        Settle();
        Frames(40); // the opening tween and the row's layout have run
        auto* panel = UI().GetUIPresenter<CommonGetRewardPanelPresenter>(UIName::CommonGetRewardPanel);
        ASSERT_NE(panel, nullptr);
        auto* view = View(panel);
        // The parent of the buttons gives the middle of the row, so the check does not depend on
        // where the row lies on the screen.
        const float middle = view->Btns->Object()->Position().x;
        const float claim = view->Claim->Object()->Position().x;
        if (!video)
            EXPECT_NEAR(claim, middle, 0.01f);
        else
        {
            const float twin = view->Video->Object()->Position().x;
            EXPECT_LT(claim, middle - 0.01f);
            EXPECT_NEAR(twin - middle, middle - claim, 0.01f) << "the pair stands around the middle";
        }
        // The panel must be closed and settled before the next pass, which opens it again with the
        // other layout.
        UI().CloseUI(UIName::CommonGetRewardPanel);
        Settle();
    }
}

TEST_F(CommonGetRewardPanelTest, TheDoubleButtonHidesAfterTheAdvertAndTellsTheCaller)
{
    struct Case
    {
        bool hasAd, granted;
        // The answers expected by PlayVideoAction, in order; a vector also catches a call that is
        // missing or made twice.
        std::vector<bool> told;
    };
    // Three ways through: no advert to show, an advert with the reward granted, and an advert with
    // the reward refused. Only the second tells the caller true.
    for (const Case& c :
         {Case{.hasAd = false, .granted = false, .told = {false}}, Case{.hasAd = true, .granted = true, .told = {true}},
          Case{.hasAd = true, .granted = false, .told = {false}}})
    {
        GetRewardSeams seams;
        // Without an advert the seam stays empty, and the presenter has to treat that as a
        // refusal.
        if (c.hasAd)
            seams.showRewardVideoAd = [](const std::string&, std::function<void()> rewarded, std::function<void()>)
            { rewarded(); };
        // Both stubs call back at once, so the answer arrives inside the press and told can be
        // checked without running frames.
        seams.requestAdvertReward = [granted = c.granted](const std::string&, std::function<void(bool)> done)
        { done(granted); };
        CommonGetRewardPanelPresenter::SetSeams(std::move(seams));
        std::vector<bool> told;
        GetRewardData data;
        SingleArrayItemInfoRef r;
        r.itemId = 3004;
        r.num = 1;
        // Two cells are needed here: with a single one, a granted advert starts the badge flight
        // that holds the claim, which the next test covers.
        data.Rewards = {r, r};
        data.HasBtn = true;
        data.HaveVideo = true;
        // The lambda refers to a local of this pass, which is why the panel is closed before the
        // pass ends.
        data.PlayVideoAction = [&told](bool ok) { told.push_back(ok); };
        CommonEffectTool::OpenGetRewardPanel(std::move(data), {});
        Settle();
        auto* panel = UI().GetUIPresenter<CommonGetRewardPanelPresenter>(UIName::CommonGetRewardPanel);
        ASSERT_NE(panel, nullptr);
        auto* view = View(panel);
        EXPECT_TRUE(view->Video->Object()->ActiveSelf());
        view->ClickBtn->Press(); // before the opening has run: ignored
        EXPECT_TRUE(told.empty());
        Frames(40);
        view->ClickBtn->Press();
        EXPECT_EQ(told, c.told);
        // The button goes after one use whatever the outcome, also when there was no advert or the
        // reward was refused.
        EXPECT_FALSE(view->Video->Object()->ActiveSelf());
        EXPECT_TRUE(panel->IsCanClick()) << "with two cells the claim stays open";
        UI().Close(UIName::CommonGetRewardPanel);
        Frames(3);
    }
}

TEST_F(CommonGetRewardPanelTest, AGrantedAdvertDoublesTheOnlyRewardAndHoldsTheClaimWhileTheBadgeFlies)
{
    struct Case
    {
        const char* name;
        int32_t num, seconds;
        std::string count;
    };
    // A count doubles from 3 to 6 and is shown as X6. A reward with a duration doubles its time
    // instead, from 1800 to 3600 seconds, and shows that in place of a count.
    const Case cases[] = {
        {.name = "a count", .num = 3, .seconds = 0, .count = "X6"},
        {.name = "a duration", .num = 1, .seconds = 1800, .count = ViewHelp::GetTimeBySecondToHOrM(3600)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GetRewardSeams seams;
        seams.showRewardVideoAd = [](const std::string&, std::function<void()> rewarded, std::function<void()>)
        { rewarded(); };
        seams.requestAdvertReward = [](const std::string&, std::function<void(bool)> done) { done(true); };
        CommonGetRewardPanelPresenter::SetSeams(std::move(seams));
        GetRewardData data;
        SingleArrayItemInfoRef r;
        r.itemId = 3004;
        r.num = c.num;
        r.second = c.seconds;
        data.Rewards = {r};
        data.HasBtn = true;
        data.HaveVideo = true;
        data.EndPos = {0, 1, 0};
        data.Size = 100;
        // The cache receives the address of this asset, so it is static: it has to stay valid
        // beyond the loop body, and both passes register the same object.
        static Platform::Asset trailAsset("trail", Platform::AssetKind::Object, {}, {});
        // Registered before the panel opens, so that the trail exists for the badge and can be
        // found by name below.
        GameObjectCacheManager::Instance().AddGameObject(
            AssetUtility::GetParticleAsset("Effect_TurnPlate_Btn/Effect_TurnPlate_Btn"), &trailAsset);
        CommonEffectTool::OpenGetRewardPanel(std::move(data), {});
        Settle();
        auto* panel = UI().GetUIPresenter<CommonGetRewardPanelPresenter>(UIName::CommonGetRewardPanel);
        ASSERT_NE(panel, nullptr);
        auto* view = View(panel);
        // The opening must have finished, since an earlier press on the advert button would be
        // ignored.
        Frames(60);
        view->ClickBtn->Press();
        EXPECT_FALSE(panel->IsCanClick()) << "no claim while the badge flies";
        // Resolved before the flight and read after it: the doubled amount has to appear in the
        // existing cell, not in a new one.
        Platform::SceneObject* cell = Engine().Resolve(panel->Cells().front());
        ASSERT_NE(cell, nullptr);
        // The 70 frames cover the whole flight; the claim opens again only once the badge has
        // landed.
        Frames(70);
        EXPECT_TRUE(panel->IsCanClick());
        EXPECT_FALSE(view->DoubleImage->Object()->ActiveSelf()) << "the badge hides on the count";
        EXPECT_EQ(cell->Find("_UI/_Num")->GetComponent<Platform::TextLabel>()->Text(), c.count);
        // The badge's trail bursts round the count it lands on.
        Platform::SceneObject* trail = view->UIObj->FindDeep("Effect_TurnPlate_Btn");
        ASSERT_NE(trail, nullptr);
        // The size of the effect is measured against the label as drawn now, with the doubled text
        // already in it.
        ExpectEffectFits(*trail->GetComponent<Platform::ParticleSystem>(), DrawnSize(*cell->Find("_UI/_Num")));
        UI().Close(UIName::CommonGetRewardPanel);
        Frames(3);
    }
}

TEST_F(CommonGetRewardPanelTest, WithoutDataThePanelClosesAtOnce)
{
    // Opened directly with empty arguments, because CommonEffectTool would always supply the data
    // that has to be absent here.
    UI().OpenUI(UIName::CommonGetRewardPanel, UIConfig::UILayer::Panel, {}, {}, false);
    Settle();
    Frames(3);
    EXPECT_FALSE(UI().IsOpenView(UIName::CommonGetRewardPanel));
    EXPECT_TRUE(Logs().Contains("CommonGetRewardPanel opened without GetRewardData"));
}
// Nine rewards make three rows: the grid shrinks so that no reward covers the Claim button
// or the title, for every count up to nine.
TEST_F(CommonGetRewardPanelTest, ManyRewardsLeaveTheClaimButtonAndTitleClear)
{
    struct Box
    {
        float left, bottom, right, top;
    };
    const auto boxOf = [](const Platform::SceneObject& o)
    {
        // Corner 0 is the lower left and corner 2 the upper right, so these two describe the whole
        // box as long as it is not rotated.
        const auto c = o.GetComponent<Platform::RectTransform>()->WorldCorners();
        return Box{.left = c[0].x, .bottom = c[0].y, .right = c[2].x, .top = c[2].y};
    };
    const auto overlaps = [](const Box& a, const Box& b)
    {
        // The comparison is strict, so boxes that only touch do not overlap: a right edge at 2
        // against a left edge at 2 gives 2 > 2, which is false.
        return std::min(a.right, b.right) > std::max(a.left, b.left) &&
               std::min(a.top, b.top) > std::max(a.bottom, b.bottom);
    };
    for (size_t count : {2u, 6u, 7u, 9u})
    {
        // The same item is used for every reward; the check on the number of cells also shows that
        // equal items are not merged.
        CommonGetRewardPanelPresenter* panel = Open(std::vector<int32_t>(count, 3004), true, false);
        ASSERT_NE(panel, nullptr);
        Frames(40); // the cells have grown to their shown size
        auto* view = View(panel);
        const Box claim = boxOf(*view->Claim->ClickBtn->Object());
        const Box title = boxOf(*view->Title->Object());
        size_t cells = 0;
        for (Platform::SceneObject* cell : view->Content->Object()->Children())
        {
            // Inactive children take up no visible room, so they are neither measured nor counted.
            if (!cell->ActiveSelf()) continue;
            ++cells;
            EXPECT_FALSE(overlaps(boxOf(*cell), claim)) << count << " rewards: a cell covers Claim";
            EXPECT_FALSE(overlaps(boxOf(*cell), title)) << count << " rewards: a cell covers the title";
        }
        // Without this the overlap checks would also pass on an empty grid.
        EXPECT_EQ(cells, count);
        UI().CloseUI(UIName::CommonGetRewardPanel);
        Frames(5);
    }
}
// A count ("X3", drawn right-aligned) ends at its icon's right edge, and an amount stands centred
// under its icon: neither juts out past the picture it counts.
TEST_F(CommonGetRewardPanelTest, EachCountStaysWithinItsIconsWidth)
{
    CommonGetRewardPanelPresenter* panel = Open({1001, 3004, 3005}, true, false);
    ASSERT_NE(panel, nullptr);
    Frames(40);
    // Taken after the opening has played, as are the texts below, so that both are measured at the
    // same moment and at their final size.
    const std::vector<Platform::UiPicture> pictures = Platform::UiInspect::ShownPictures(Engine());
    int counts = 0;
    for (const Platform::UiNode& label : Platform::UiInspect::ShownTexts(Engine()))
    {
        // Cutting the path at this suffix leaves the path of the cell: a label at cell/_UI/_Num
        // belongs to the picture at cell/_UI/_Icon. Texts elsewhere on the screen do not match and
        // are skipped.
        const size_t at = label.path.find("/_UI/_Num");
        if (at == std::string::npos) continue;
        const std::string icon = label.path.substr(0, at) + "/_UI/_Icon";
        const auto picture = std::find_if(pictures.begin(), pictures.end(),
                                          [&](const Platform::UiPicture& p) { return p.path == icon; });
        ASSERT_NE(picture, pictures.end()) << icon;
        ++counts;
        // The drawn extent of the text is preferred, since the label's own rectangle can be wider
        // than its characters; the rectangle serves only when no extent is known.
        const Platform::Rect text = label.ink.value_or(label.screen);
        // One unit of slack is allowed on each side: for an icon at x = 100 that is 80 wide, the
        // text must lie between 99 and 181.
        EXPECT_GE(text.x + 1, picture->screen.x) << label.path << " \"" << label.text << "\"";
        EXPECT_LE(text.x + text.width, picture->screen.x + picture->screen.width + 1)
            << label.path << " \"" << label.text << "\"";
    }
    // One label for each of the three rewards. If the paths stopped matching, the loop would check
    // nothing, and only this line would fail.
    EXPECT_EQ(counts, 3);
}
} // namespace
} // namespace Orvik
