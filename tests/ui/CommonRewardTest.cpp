/*
 * Opens the reward window with a chosen number of rewards and checks its whole course: the cells
 * leave the chest, become claimable, and close on a tap. Open fills the reward list and waits only
 * for the window to settle, so a test then steps Frames until the opening animation has finished.
 * Cells, labels and tiles are then read from the presenter or from the engine's list of shown
 * pictures and texts. Closing runs an action that counts into the fixture, whichever way the
 * window was closed. Coin text formatting is tested on its own at the end.
 */
#include "frame/asset/AssetUtility.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/PointerRouter.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/UiDump.h"
#include "platform/framework/LocalizationComponent.h"
#include "support/TapAt.h"
#include "support/frame/EventRecorder.h"
#include "ui/UIFixture.h"
#include "ui/generated/UIViews.h"
#include "ui/text/TextAnim.h"
#include "ui/widgets/CommonRewardPresenter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace Orvik
{
namespace
{
class CommonRewardTest : public Testing::UIFixture
{
protected:
    // Alternates one pump with one engine frame so that the two advance in step, instead of
    // running all of one before the other.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
        }
    }
    // Item ids repeat after ten, so any count can be asked for. The window is returned before its
    // animation has played and is not yet claimable.
    CommonRewardPresenter* Open(int rewards)
    {
        CommonAwardData data;
        data.SpinePath = AssetUtility::GetPrefabAsset("GIftSpine", "Task");
        data.SkinName = "giftbox_4";
        const int ids[] = {1001, 2001, 3004, 3005, 3006, 2002, 3001, 3002, 3003, 3007};
        for (int i = 0; i < rewards; ++i)
        {
            SingleArrayItemInfoRef r;
            r.itemId = ids[i % 10];
            r.num = 5;
            // Integer division picks out the 2000 range: 2001 / 1000 is 2, so that reward gets
            // 3600 seconds, while 3004 / 1000 is 3 and gets 0.
            r.second = r.itemId / 1000 == 2 ? 3600 : 0;
            data.RewardList.push_back(r);
        }
        data.CloseAction = [this] { ++closeActions; };
        UI().OpenUI(UIName::CommonReward, UIConfig::UILayer::Panel, {}, data, true);
        Settle();
        return UI().GetUIPresenter<CommonRewardPresenter>(UIName::CommonReward);
    }
    // Counts over every window a test opens, so a test with several rounds either resets it or
    // expects the sum.
    int closeActions = 0;
};

TEST_F(CommonRewardTest, EightRewardsLeaveTheChestForTheirAnchorsAndFlyHomeOnClaim)
{
    // Watching has to begin before the window opens, so that the later count covers its whole
    // life.
    Testing::EventRecorder events(Root().Event());
    events.Watch<GetGiftCloseArgs>();
    CommonRewardPresenter* window = Open(8);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Box(), nullptr);
    // Rewards cannot be claimed while they are still in the chest; the same question is asked
    // again once the cells are out.
    EXPECT_FALSE(window->IsClaimable());
    auto* greeting = window->Box()->Char->Object()->GetComponent<TextAnim>();
    ASSERT_NE(greeting, nullptr) << "the greeting is split into characters";
    // 300 frames cover the whole opening; the checks on the greeting, cells and burst all rely on
    // it having ended.
    Frames(60 * 5);
    ASSERT_FALSE(greeting->animList().empty());
    EXPECT_TRUE(Engine().Resolve(greeting->animList().front())->ActiveSelf()) << "played once the cells are out";
    ASSERT_EQ(window->Box()->Cells().size(), 8u);
    auto* view = dynamic_cast<GameMain::UGUI::CommonReward*>(window->GetView());
    GameMain::UGUI::RewardItemPrefab* none = nullptr;
    (void)none;
    // Listed in cell order, so cell i is compared with anchor i. These are the places for a set of
    // eight.
    Platform::RectTransform* anchors[] = {window->Box()->pos81, window->Box()->pos82, window->Box()->pos83,
                                          window->Box()->pos84, window->Box()->pos85, window->Box()->pos86,
                                          window->Box()->pos87, window->Box()->pos88};
    for (int i = 0; i < 8; ++i)
    {
        Platform::SceneObject* cell = Engine().Resolve(window->Box()->Cells()[i]);
        ASSERT_NE(cell, nullptr);
        const Platform::Vector3 at = cell->Position(), want = anchors[i]->Object()->Position();
        EXPECT_NEAR(at.x, want.x, 0.5f) << i;
        EXPECT_NEAR(at.y, want.y, 0.5f) << i;
    }
    // Cells are named after their item id, and the first reward in the list is 1001.
    EXPECT_EQ(Engine().Resolve(window->Box()->Cells()[0])->Name(), "1001");
    EXPECT_TRUE(window->IsClaimable());
    ASSERT_NE(window->Box()->Gift()->Find("EffectPos/Effect_baoxiang_open"), nullptr) << "the burst played";

    view->GetBtn->Press();
    Frames(60 * 2);
    EXPECT_FALSE(UI().IsOpenView(UIName::CommonReward));
    // Exactly one call and one event: a claim that closed twice would count 2 here.
    EXPECT_EQ(closeActions, 1);
    EXPECT_EQ(events.CountOf<GetGiftCloseArgs>(), 1);
}

TEST_F(CommonRewardTest, TheGreetingWrapsAndStaysInsideItsRectangle)
{
    // Replaced before opening, because the greeting is split into characters while the window
    // opens. The text has to be long enough to need a second line.
    Root().Localization().AddRawString("Event_Guide_0001_1", "Beat levels in a row to push your rivals off the stage!");
    CommonRewardPresenter* window = Open(3);
    ASSERT_NE(window, nullptr);
    Platform::SceneObject* greeting = window->Box()->Char->Object();
    auto* anim = greeting->GetComponent<TextAnim>();
    ASSERT_NE(anim, nullptr);
    ASSERT_FALSE(anim->animList().empty());
    const Platform::Rect rect = greeting->GetComponent<Platform::RectTransform>()->GetRect();
    std::set<float> lines;
    for (Platform::SceneObjectId id : anim->animList())
    {
        Platform::SceneObject* character = Engine().Resolve(id);
        ASSERT_NE(character, nullptr);
        // A character's anchored position is compared with the greeting's own local rectangle, so
        // it is the character's position that must lie inside, not its full outline.
        const Platform::Vector2 at = character->GetComponent<Platform::RectTransform>()->AnchoredPosition();
        EXPECT_GE(at.x, rect.x) << character->GetComponent<Platform::TextLabel>()->Text();
        EXPECT_LE(at.x, rect.x + rect.width);
        EXPECT_GE(at.y, rect.y);
        EXPECT_LE(at.y, rect.y + rect.height);
        // Characters on one line share the same y, so the number of distinct values is the number
        // of lines.
        lines.insert(at.y);
    }
    EXPECT_GE(lines.size(), 2u) << "the long greeting takes more than one line";
}

// Each reward's amount is written under its tile, clear of the tile's rim, in either language.
TEST_F(CommonRewardTest, EachAmountStandsBelowItsTile)
{
    const struct
    {
        const char* language;
        const char* hours;
    } cases[] = {{.language = "English", .hours = "{0}h"}, {.language = "Chinese", .hours = "{0}\u5c0f\u65f6"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        // Set before the window opens, so the labels are built with this round's wording.
        Root().Localization().AddRawString("System.Time.Hours", c.hours);
        CommonRewardPresenter* window = Open(8);
        ASSERT_NE(window, nullptr);
        Frames(60 * 5);
        ASSERT_TRUE(window->IsClaimable());
        const std::vector<Platform::UiPicture> pictures = Platform::UiInspect::ShownPictures(Engine());
        int amounts = 0;
        for (const Platform::UiNode& label : Platform::UiInspect::ShownTexts(Engine()))
        {
            // Everything before "/_move/" identifies the cell, and the tile's path is built from
            // it. A label at "X/_move/num" is paired with the picture at "X/_move/_Bglater".
            const size_t at = label.path.find("/_move/");
            if (label.path.find("/GiftParent/") == std::string::npos || at == std::string::npos) continue;
            ++amounts;
            // a timed buff shows its time without a tile
            const std::string tile = label.path.substr(0, at) + "/_move/_Bglater";
            const auto picture = std::find_if(pictures.begin(), pictures.end(),
                                              [&](const Platform::UiPicture& p) { return p.path == tile; });
            // The label was counted above, so one without a tile still adds to the eight expected
            // amounts and skips only the position checks.
            if (picture == pictures.end()) continue;
            const Platform::Rect text = label.ink.value_or(label.screen);
            // Screen y grows downward here: a tile at y 200 with height 90 ends at 290, so the
            // text must start at 290 or lower.
            EXPECT_GE(text.y, picture->screen.y + picture->screen.height) << label.path << " \"" << label.text << "\"";
            // Together with the next check this asks only that text and tile overlap sideways; a
            // text wider than its tile still passes.
            EXPECT_LT(text.x, picture->screen.x + picture->screen.width) << label.path;
            EXPECT_GT(text.x + text.width, picture->screen.x) << label.path << ": under its own tile";
        }
        EXPECT_EQ(amounts, 8);
        // Closed and given two frames, so the next language starts with a newly opened window.
        UI().Close(UIName::CommonReward);
        Frames(2);
    }
}

// Every reward stands on a tile of its own, large enough to read on the 640-wide screen, and no
// tile wears an empty cap above it.
TEST_F(CommonRewardTest, EachRewardStandsOnATileLargeEnoughToRead)
{
    CommonRewardPresenter* window = Open(8);
    ASSERT_NE(window, nullptr);
    Frames(60 * 5);
    ASSERT_TRUE(window->IsClaimable());
    int tiles = 0;
    for (const Platform::UiPicture& picture : Platform::UiInspect::ShownPictures(Engine()))
    {
        if (picture.path.find("/GiftParent/") == std::string::npos) continue;
        // Checked before the tile filter below, since that filter would skip the cap pictures.
        EXPECT_FALSE(Platform::UiInspect::PathMatches(picture.path, "_move/_BgFront")) << picture.path;
        if (!Platform::UiInspect::PathMatches(picture.path, "_move/_Bglater")) continue;
        ++tiles;
        EXPECT_GE(picture.screen.width, 84) << picture.path;
        EXPECT_GE(picture.screen.height, 84) << picture.path;
    }
    EXPECT_EQ(tiles, 8);
}

// One reward and ten lie on either side of the eight covered above. Each must still get a cell,
// and the window must still become claimable.
TEST_F(CommonRewardTest, OneOrMoreThanEightRewardsStillFindPlaces)
{
    for (int count : {1, 10})
    {
        CommonRewardPresenter* window = Open(count);
        ASSERT_NE(window, nullptr);
        Frames(60 * 5);
        EXPECT_EQ(window->Box()->Cells().size(), static_cast<size_t>(count));
        EXPECT_TRUE(window->IsClaimable());
        // Closes through the UI manager without pressing the claim button. One close action per
        // round gives the total of 2.
        UI().Close(UIName::CommonReward);
        Frames(2);
    }
    EXPECT_EQ(closeActions, 2) << "closing by other means runs the close action too";
}

// "Tap to claim": the rewards are pictures, and a tap on one of them (one reward sits at the
// centre) claims like a tap anywhere else.
TEST_F(CommonRewardTest, ATapOnARewardOrTheCentreClaims)
{
    for (int count : {1, 3})
    {
        SCOPED_TRACE(count);
        // Reset each round, because the last check expects exactly one close for this window.
        closeActions = 0;
        CommonRewardPresenter* window = Open(count);
        ASSERT_NE(window, nullptr);
        Frames(60 * 5);
        ASSERT_TRUE(window->IsClaimable());
        auto* view = dynamic_cast<GameMain::UGUI::CommonReward*>(window->GetView());
        ASSERT_NE(view, nullptr);
        Platform::SceneObject* claim = view->GetBtn->Object();
        int onCells = 0;
        for (const Platform::UiNode& label : Platform::UiInspect::ShownTexts(Engine()))
        {
            if (label.path.find("/GiftParent/") == std::string::npos) continue;
            ++onCells;
            // The object a tap on the label would reach must be the claim button itself; a cell or
            // label that caught the tap would keep the player from claiming there.
            EXPECT_EQ(label.hit, claim) << label.path << " reaches "
                                        << (label.hit != nullptr ? label.hit->Path() : std::string("nothing"));
        }
        EXPECT_EQ(onCells, count) << "each reward shows its amount";
        // Half of the 640-wide screen across, where a single reward sits.
        const Platform::Vector2 centre{320, 568};
        EXPECT_EQ(Engine().Pointer().TapTargetAt(centre), claim);
        // The tap is set for the next frame, so it only happens while the frames below run.
        // Removing the source afterwards keeps it out of the next round.
        Engine().SetInputSource(std::make_unique<Testing::TapAt>(Engine().Clock().FrameCount() + 1, centre));
        Frames(60 * 2);
        Engine().SetInputSource(nullptr);
        EXPECT_FALSE(UI().IsOpenView(UIName::CommonReward)) << "the tap claimed";
        EXPECT_EQ(closeActions, 1);
    }
}

// The values sit on both sides of each limit. Up to 9999 the digits are shown at fixed size, from
// 10000 to 99999999 they are sized to fit, and from 100000000 on the text is "100M+" at fixed size
// again. Five billion does not fit in 32 bits, so it also checks that the count is not cut short.
TEST(CommonRewardTextTest, CoinTexts)
{
    struct Case
    {
        int64_t coins;
        std::string text;
        bool autoSize; // as the call leaves it, from the opposite
    };
    const Case cases[] = {{.coins = 9999, .text = "9999", .autoSize = false},
                          {.coins = 10000, .text = "10000", .autoSize = true},
                          {.coins = 99999999, .text = "99999999", .autoSize = true},
                          {.coins = 100000000, .text = "100M+", .autoSize = false},
                          {.coins = 5000000000LL, .text = "100M+", .autoSize = false}};
    for (const Case& c : cases)
    {
        // Starts from the opposite of the expected flag, so a call that left the flag untouched
        // would fail.
        bool autoSize = !c.autoSize;
        EXPECT_EQ(CommonRewardPresenter::CoinText(c.coins, autoSize), c.text);
        EXPECT_EQ(autoSize, c.autoSize) << c.coins;
    }
}
} // namespace
} // namespace Orvik
