// Sand town: the stage sprite follows the level through its art table, a tap shows the
// castle's skeleton once until it ends, and each hit bursts sand where the castle is.

#include "SoundRecorder.h"
#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Render.h"
#include "platform/engine/Skeleton.h"
#include "support/LogCapture.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Platform::SceneObject;

// Drives a sand town view made by hand, beside the board's own views, and watches its sprite, its
// tap animation and the bursts. The level picks the art in reverse: stage number = 6 - level, so
// level 5 shows sandTown_1 and level 1 shows sandTown_5.
class SandTownViewTest : public ViewTest
{
protected:
    std::unique_ptr<BlockerSandTownView> Make(int level)
    {
        Build("R Y\nG B");
        ItemData& item = *fixture->Board().GetItem(0, 0);
        item.SetItemType(Orvik::Constant::ItemType::SandTown);
        item.AddComponent<Blocker>(level);
        return std::make_unique<BlockerSandTownView>(item, view->RootParent());
    }
    // Looks only at direct children of the board root, where the bursts are placed, and returns
    // the first match or null.
    SceneObject* Child(const std::string& name) const
    {
        for (SceneObject* child : view->RootParent()->Children())
            if (child->Name() == name) return child;
        return nullptr;
    }
    SoundRecorder sounds;
};

TEST_F(SandTownViewTest, StagesShowTheirArtFromFullToLast)
{
    auto town = Make(5);
    EXPECT_EQ(town->StageSprite()->Sprite(), ViewAssets::Sprite("sandTown_1"));
    // Read before the hit, to compare with where the burst appears.
    const Platform::Vector3 castle = town->GetView()->Position();
    town->PlayDestroy(5, 1);
    EXPECT_EQ(town->StageSprite()->Sprite(), ViewAssets::Sprite("sandTown_2"));
    SceneObject* burst = Child("Effect_shabao_posui_01");
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->Position().x, castle.x);
    EXPECT_FLOAT_EQ(burst->Position().y, castle.y);
    EXPECT_EQ(sounds.Ids(), (std::vector<int>{123}));
    // The arguments are the level before the hit and the levels it takes: 4 - 3 leaves 1, hence
    // the fifth picture.
    town->PlayDestroy(4, 3);
    EXPECT_EQ(town->StageSprite()->Sprite(), ViewAssets::Sprite("sandTown_5"));
    EXPECT_NE(Child("Effect_shabao_posui_02"), nullptr);

    sounds.Clear();
    // Nothing is left, so the castle's view goes, with its own burst and sound 124 in place of
    // 123.
    town->PlayDestroy(1, 1);
    EXPECT_NE(Child("Effect_shabao_posui_03"), nullptr);
    EXPECT_EQ(sounds.Ids(), (std::vector<int>{124}));
    EXPECT_EQ(town->GetView(), nullptr);
    // 2 s are 120 frames; two more allow for rounding.
    Run(122); // the bursts outlive the castle by their 2 s
    EXPECT_EQ(Child("Effect_shabao_posui_03"), nullptr);
}

TEST_F(SandTownViewTest, TapPlaysOnceUntilItsAnimationEnds)
{
    auto town = Make(5);
    town->PlayClickAnim();
    // The second tap falls into the running animation and is ignored, so the sound is counted
    // once.
    town->PlayClickAnim();
    EXPECT_EQ(sounds.Count(122), 1);
    EXPECT_TRUE(town->IsClick());
    EXPECT_EQ(town->ClickSkeleton()->CurrentAnimationName(), "Click_01");
    EXPECT_TRUE(town->ClickCopy()->ActiveSelf());
    EXPECT_FALSE(town->StageSprite()->Object()->ActiveSelf());
    // 0.6 s are 36 frames, so the clip is over and the stage sprite has replaced the skeleton
    // again.
    Run(40); // Click_01 lasts 0.6 s
    EXPECT_FALSE(town->IsClick());
    EXPECT_FALSE(town->ClickCopy()->ActiveSelf());
    EXPECT_TRUE(town->StageSprite()->Object()->ActiveSelf());
    // 5 - 2 leaves level 3, whose clip is Click_03 by the same reversed numbering.
    town->PlayDestroy(5, 2);
    town->PlayClickAnim();
    EXPECT_EQ(sounds.Count(122), 2);
    EXPECT_EQ(town->ClickSkeleton()->CurrentAnimationName(), "Click_03");
}

TEST_F(SandTownViewTest, StageOutsideTheTableIsLoggedAndShownAsTheNearest)
{
    LogCapture log;
    // The view reports the bad stage while it is being made, so the capture has to exist first.
    // Level 7 lies above the table, and the nearest entry is the full castle.
    auto town = Make(7);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "sand town stage 7"));
    EXPECT_EQ(town->StageSprite()->Sprite(), ViewAssets::Sprite("sandTown_1"));
}

} // namespace
} // namespace Testing
