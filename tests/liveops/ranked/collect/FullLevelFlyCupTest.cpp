// The league's cup animation over the headless interface: it starts left of and above the town's
// league button, clear of its texts, shows once, bounces the button when the first cup lands and closes
// itself.

#include "../../../ui/UIFixture.h"
#include "hud/HudPanels.h"
#include "hud/town/TownHudHooks.h"
#include "hud/town/TownMainUIPresenter.h"
#include "liveops/ranked/collect/RankedCollectAnims.h"
#include "liveops/ranked/league/FullLevelBtn.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "liveops/ranked/league/FullLevelScreens.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "player/UserInfoModel.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/TransformationUtil.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Orvik
{
namespace
{
using FullLevel::FullLevelModel;
// In seconds. The clock seams below report Start + Day, so the 28-day round that opens at Start is
// one day old while these tests run.
constexpr int64_t Start = 1704067200;
constexpr int64_t Day = 86400;

// A rectangle in canvas units: left, bottom, right, top.
struct Box
{
    float l = 0, b = 0, r = 0, t = 0;
    // The comparisons are strict, so boxes that merely share an edge do not meet: for {0, 0, 10,
    // 10} and {10, 0, 20, 10} the test o.l < r reads 10 < 10 and fails.
    bool Meets(const Box& o) const { return l < o.r && o.l < r && b < o.t && o.b < t; }
};

// The upright box round an object's four world corners, which also holds for a scaled or turned
// one. The object must carry a RectTransform, as the pointer is used unchecked.
Box RectOf(const Platform::SceneObject& o)
{
    const auto* rect = o.GetComponent<Platform::RectTransform>();
    // Starts inside out, so that the first corner replaces the four sides and the later ones can
    // just widen the box.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Platform::Vector3& c : rect->WorldCorners())
        box = {std::min(box.l, c.x), std::min(box.b, c.y), std::max(box.r, c.x), std::max(box.t, c.y)};
    return box;
}

// Where a label's letters are drawn: its laid-out text, centred, no wider than its rectangle.
Box LettersOf(const Platform::SceneObject& o)
{
    const Box rect = RectOf(o);
    const Platform::Vector2 text = o.GetComponent<Platform::TextLabel>()->PreferredSize();
    const float cx = (rect.l + rect.r) / 2, cy = (rect.b + rect.t) / 2;
    // Half sizes, capped by the rectangle. In a rectangle from 0 to 100, a text 40 wide gives hw =
    // 20 and letters from 30 to 70; a text 140 wide is cut to hw = 50 and fills 0 to 100.
    const float hw = std::min(text.x, rect.r - rect.l) / 2, hh = std::min(text.y, rect.t - rect.b) / 2;
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

// Opens the town over a league that is already running, so that FullLevelBtn::Current() has a
// button to answer with. The league gets its clock, tables and player level through seams and its
// ranking from a record handed in as if at login; a test then sets LastCollectNum and opens the
// cup panel itself.
class FullLevelFlyCupTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        PlayerSetting().SetPlayerId(5);
        UserInfoModel::Instance().Uid = 42;
        UserInfoModel::Instance().TopLevel = 101;
        FullLevelModel::Seams& s = FullLevelModel::CurrentSeams();
        // Clears whatever seams were set before, then fills in the ones this fixture needs through
        // the same reference.
        s = {};
        s.deviceUtcSeconds = [] { return Start + Day; };
        s.serverSeconds = [] { return Start + Day; };
        s.networkReachable = [] { return true; };
        s.playerTopLevel = [] { return 101; };
        s.configsCount = [] { return 100; };
        s.tables = []
        {
            FullLevel::LeagueTables t;
            t.rounds = {{1, Start, Start + 28 * Day}};
            return t;
        };
        // A data request fails within the call itself, so the ranking comes from the record given
        // to OnLoginGetRankInfo below.
        s.sendGetData = [](const auto&, auto, auto failed) { failed(-1); };
        // Dropped after the seams are in place, so the next Instance() call builds a model that
        // meets this clock and these tables from the start.
        FullLevelModel::DestroyInstance();
        Framework::Setting().SetBool(FullLevelModel::_IslandLeagueStart, true);
        Communication::IslandLeagueDataRef d;
        d.Id = 1;
        // Milliseconds, while the round table above counts in seconds. Both name the same end:
        // 1704067200 + 28 * 86400 = 1706486400 seconds, times 1000 here.
        d.EndTime = (Start + 28 * Day) * 1000;
        Communication::RankUserDataRef me;
        // Matches the Uid given to UserInfoModel above, not the 5 given to PlayerSetting.
        me.PlayerId = 42;
        d.Ranks = std::vector<std::optional<Communication::RankUserDataRef>>{me};
        std::optional<Communication::IslandLeagueDataRef> record = d;
        FullLevelModel::Instance().OnLoginGetRankInfo(record);
        // The panels and the button are registered, and the hooks set, before the town is opened,
        // because opening looks them up.
        Hud::RegisterHudPanels();
        RegisterFullLevelBtn();
        RegisterFullLevelPanels();
        Ranked::RegisterRankedCollectPanels();
        Hud::TownHudHooks hooks;
        hooks.levelCount = [] { return 100; };
        Hud::TownHudHooks::Set(hooks);
        Open(UIName::TownMainUI, UIConfig::UILayer::UI, {}, std::any(false));
    }
    void TearDown() override
    {
        // Hooks, seams and singletons outlive a single test, so they are put back here before the
        // base fixture takes the interface down.
        Hud::TownHudHooks::Set({});
        FullLevelModel::DestroyInstance();
        FullLevelModel::CurrentSeams() = {};
        UserInfoModel::DestroyInstance();
        UIFixture::TearDown();
    }
    // Pairs one Pump with each engine frame, so work queued for the interface and the animations
    // advance together. The loops below count 60 such frames to a second.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
        }
    }
};

TEST_F(FullLevelFlyCupTest, TheCupsStartLeftOfTheButtonShowOnceAndBounceItOnLanding)
{
    FullLevelBtn* button = FullLevelBtn::Current();
    ASSERT_TRUE(button != nullptr && button->Shown());
    Platform::SceneObject* node = button->Node();
    FullLevelModel& m = FullLevelModel::Instance();
    // Must be set before the panel opens: opening takes the number and leaves 0 behind. The same 3
    // returns below as three cups and the text "+3".
    m.LastCollectNum = 3;
    Open(UIName::FullLevelFlyCup);
    ASSERT_TRUE(Framework::UGUI().IsOpenView(UIName::FullLevelFlyCup));
    EXPECT_EQ(m.LastCollectNum, 0) << "shown once";
    auto* presenter = Framework::UGUI().GetUIPresenter<PresenterBase>(UIName::FullLevelFlyCup);
    auto* view = presenter ? dynamic_cast<GameMain::UGUI::FullLevelFlyCup*>(presenter->BaseView) : nullptr;
    ASSERT_TRUE(view != nullptr && view->CommonMainGetAnim != nullptr);
    Platform::SceneObject* widget = view->CommonMainGetAnim->Object();
    // Read before a frame runs, while the widget still stands where the panel put it.
    const Platform::Vector3 start = widget->Position();
    // 1.8 of the panels' camera's units, which the canvas counts in its own.
    const float left = TransformationUtil::CameraLengthToCanvas(*widget, 1.8f);
    EXPECT_GT(left, 60.0f) << "in canvas units, beside the button";
    EXPECT_NEAR(start.x, node->Position().x - left, 1e-3f);
    // ...and above the bottom bar, so they lie over neither the league's captions nor the task
    // button's badge beside it.
    const Box bar = RectOf(*node);
    EXPECT_GT(start.y, bar.t);
    // Gathered before they fly, the cups and their count leave the button's title and time legible.
    Frames(40);
    // Gathers the boxes of the cups, and later of their count, to hold each against the button's
    // two captions.
    std::vector<Box> cluster;
    if (Platform::SceneObject* icons = widget->Find("Icon"))
        for (int i = 0; i < icons->ChildCount(); ++i)
            cluster.push_back(RectOf(*icons->Child(i)));
    ASSERT_EQ(cluster.size(), 3u);
    for (const Box& cup : cluster)
        EXPECT_GE(cup.b, bar.t) << "a gathered cup, even stretched as it pops, stands above the bar";
    Platform::SceneObject* count = widget->Find("count");
    ASSERT_TRUE(count != nullptr && count->ActiveInHierarchy());
    EXPECT_EQ(count->GetComponent<Platform::TextLabel>()->Text(), "+3");
    cluster.push_back(LettersOf(*count));
    for (const char* caption : {"_FullLevelBtnText", "_FullLevelTimeBg/_FullLevelTimeTxt"})
    {
        Platform::SceneObject* label = node->Find(caption);
        ASSERT_TRUE(label != nullptr && label->ActiveInHierarchy()) << caption;
        // An empty label would give LettersOf a box without area, and the overlap check after it
        // would prove next to nothing.
        ASSERT_FALSE(label->GetComponent<Platform::TextLabel>()->Text().empty()) << caption;
        const Box letters = LettersOf(*label);
        for (const Box& part : cluster)
            EXPECT_FALSE(part.Meets(letters)) << caption << " is covered";
    }
    // The bounce is a brief dip in scale, so the lowest value is kept frame by frame; a single
    // look afterwards could miss it. The loop gives up after 300 frames, and the check on the
    // closed panel then fails.
    float smallest = 1.0f;
    for (int i = 0; i < 60 * 5 && Framework::UGUI().IsOpenView(UIName::FullLevelFlyCup); ++i)
    {
        Frames(1);
        smallest = std::min(smallest, node->LocalScale().x);
    }
    EXPECT_LT(smallest, 0.95f) << "the button bounced";
    // Gives the bounce time to return to full scale after the panel has closed.
    Frames(60);
    Settle();
    EXPECT_FALSE(Framework::UGUI().IsOpenView(UIName::FullLevelFlyCup));
    EXPECT_NEAR(node->LocalScale().x, 1.0f, 1e-4f);
}

// The cups end on the league's own cup picture, where each lands with its burst, not on the
// button's middle over its caption and time.
TEST_F(FullLevelFlyCupTest, TheCupsLandOnTheLeaguesCup)
{
    FullLevelBtn* button = FullLevelBtn::Current();
    ASSERT_TRUE(button != nullptr && button->Shown());
    Platform::SceneObject* cup = button->Node()->Find("_FullLevelIcon");
    ASSERT_NE(cup, nullptr);
    FullLevelModel::Instance().LastCollectNum = 2;
    Open(UIName::FullLevelFlyCup);
    auto* presenter = Framework::UGUI().GetUIPresenter<PresenterBase>(UIName::FullLevelFlyCup);
    auto* view = presenter ? dynamic_cast<GameMain::UGUI::FullLevelFlyCup*>(presenter->BaseView) : nullptr;
    ASSERT_TRUE(view != nullptr && view->CommonMainGetAnim != nullptr);
    Platform::SceneObject* widget = view->CommonMainGetAnim->Object();
    // The first cup is the child named "0" under "Icon". It is switched off on landing, which the
    // loop below waits for.
    Platform::SceneObject* first = widget->Find("Icon") ? widget->Find("Icon")->Find("0") : nullptr;
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 60 * 5 && first->ActiveSelf(); ++i)
        Frames(1);
    ASSERT_FALSE(first->ActiveSelf()) << "landed";
    // The effect is expected 0.2 above the landing point, so that offset comes off before the
    // comparison with the cup's picture.
    const Platform::Vector3 burst = widget->Find("effect")->Position() - Platform::Vector3{0, 0.2f, 0};
    EXPECT_NEAR(burst.x, cup->Position().x, 0.5f);
    EXPECT_NEAR(burst.y, cup->Position().y, 0.5f);
    // Keeps the two checks above meaningful: were the picture at the button's middle, a landing on
    // the middle would pass them as well.
    EXPECT_GT(std::abs(cup->Position().x - button->Node()->Position().x), 20.0f) << "the cup is off the middle";
}
} // namespace
} // namespace Orvik
