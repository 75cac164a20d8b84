// Oven: only the top tray shows; hits break trays from the top with their own particle
// and sound, a tap plays the tray's skeleton with the trays hidden until it ends, and the
// last tray takes the oven.

#include "SoundRecorder.h"
#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Platform::SceneObject;

class OvenViewTest : public ViewTest
{
protected:
    // The blocker's level sets the number of trays: Make(3) gives three. The item is turned into
    // an oven by hand, and the view is built directly on the board's root rather than by the cell
    // view.
    std::unique_ptr<BlockerOvenView> Make(int level)
    {
        Build("R Y\nG B");
        ItemData& item = *fixture->Board().GetItem(0, 0);
        item.SetItemType(Orvik::Constant::ItemType::Oven);
        item.AddComponent<Blocker>(level);
        return std::make_unique<BlockerOvenView>(item, view->RootParent());
    }
    SceneObject* Tray(const BlockerOvenView& oven, int i) const
    {
        return ViewAssets::Resolve(oven.Trays()[static_cast<size_t>(i)]);
    }
    int Children(const std::string& name) const
    {
        // Each comparison adds 0 or 1. Only direct children of the board root are counted, which
        // is where the break particles are placed.
        int n = 0;
        for (SceneObject* child : view->RootParent()->Children())
            n += child->Name() == name;
        return n;
    }
    SoundRecorder sounds;
};

TEST_F(OvenViewTest, TraysStackFrontFirstAndOnlyTheTopShows)
{
    auto oven = Make(3);
    ASSERT_EQ(oven->Trays().size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        SceneObject* tray = Tray(*oven, i);
        EXPECT_EQ(tray->Name(), "oven_" + std::to_string(i + 1));
        // The front tray has the highest order: with three trays the orders are 3, 2 and 1.
        EXPECT_EQ(ViewAssets::SpriteOf(tray)->SortingOrder(), 3 - i);
        EXPECT_EQ(tray->ActiveSelf(), i == 0);
    }
    EXPECT_FALSE(oven->ClickCopy()->ActiveSelf());
}

TEST_F(OvenViewTest, HitOfTwoBreaksTwoTraysThenTapPlaysTheThird)
{
    auto oven = Make(3);
    // The arguments are the level before the hit and its strength. Going from level 3 by 2 breaks
    // trays 0 and 1 in one call, with one sound each, and leaves Index at 2, the tray now shown.
    oven->PlayDestroy(3, 2);
    EXPECT_EQ(sounds.Ids(), (std::vector<int>{103, 104}));
    EXPECT_EQ(oven->Index(), 2);
    EXPECT_FALSE(Tray(*oven, 0)->ActiveSelf());
    EXPECT_FALSE(Tray(*oven, 1)->ActiveSelf());
    EXPECT_TRUE(Tray(*oven, 2)->ActiveSelf());
    EXPECT_EQ(Children("Effect_kaoxiang_posui_01"), 1);
    EXPECT_EQ(Children("Effect_kaoxiang_posui_02"), 1);
    ASSERT_NE(oven->GetView(), nullptr);

    sounds.Clear();
    oven->PlayClickAnim();
    EXPECT_EQ(sounds.Ids(), (std::vector<int>{101}));
    EXPECT_EQ(oven->ClickSkeleton()->CurrentAnimationName(), "Click_03");
    EXPECT_FALSE(oven->GetView()->ActiveSelf());
    EXPECT_TRUE(oven->ClickCopy()->ActiveSelf());
    // At 60 frames a second, 40 frames are about 0.67 s, just past the end of the animation that
    // brings the trays back.
    Run(40); // Click_03 lasts 0.6 s
    EXPECT_TRUE(oven->GetView()->ActiveSelf());
    EXPECT_FALSE(oven->ClickCopy()->ActiveSelf());
    // Together with the 40 frames above this makes 120 since the hit, the full 2 s.
    Run(80); // the particles last 2 s
    EXPECT_EQ(Children("Effect_kaoxiang_posui_01"), 0);
}

TEST_F(OvenViewTest, LastTrayTakesTheOvenAndAHitNeverBreaksMoreThanIsLeft)
{
    auto oven = Make(2);
    // A strength of 5 against two trays stops at two breaks, so only two sounds are heard.
    oven->PlayDestroy(2, 5);
    EXPECT_EQ(sounds.Ids(), (std::vector<int>{103, 104}));
    EXPECT_EQ(oven->GetView(), nullptr);
    EXPECT_EQ(oven->ClickCopy(), nullptr);
    EXPECT_EQ(Children("Effect_kaoxiang_posui_02"), 1);
}

TEST_F(OvenViewTest, TapEndingAfterTheLastHitRemovesTheCopy)
{
    auto oven = Make(1);
    oven->PlayClickAnim();
    oven->PlayDestroy(1, 1);
    // The root's removal leaves the copy alone while its tap animation is still playing; the end
    // of that animation then has to remove it, as no later hit will.
    ASSERT_NE(oven->ClickCopy(), nullptr);
    Run(40);
    EXPECT_EQ(oven->ClickCopy(), nullptr);
}

} // namespace
} // namespace Testing
