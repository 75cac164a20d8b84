// Pony: only the top level's sprite shows, the gallop ends after 0.667 s or at a hit,
// and a hit removes the sprites above what is left.

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/view/blockers/BlockerViews.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;

class PonyViewTest : public ViewTest
{
};

TEST_F(PonyViewTest, GallopEndsAfterItsTimeAndHitsTrimTheStack)
{
    Build("pony3 R");
    BlockerPonyView pony(*fixture->Board().GetItem(0, 0), view->RootParent());
    ASSERT_EQ(pony.LevelCount(), 3u);
    EXPECT_FALSE(pony.LevelSprite(2)->ActiveSelf());
    EXPECT_TRUE(pony.LevelSprite(3)->ActiveSelf());
    pony.PlayClickAnim();
    EXPECT_TRUE(pony.IsPlayingClick());
    EXPECT_FALSE(pony.LevelSprite(3)->ActiveSelf());
    Run(42);
    EXPECT_FALSE(pony.IsPlayingClick());
    EXPECT_TRUE(pony.LevelSprite(3)->ActiveSelf());
    pony.PlayClickAnim();
    pony.PlayDestroy(3, 2); // stops the gallop, one level left
    EXPECT_FALSE(pony.IsPlayingClick());
    EXPECT_EQ(pony.LevelCount(), 1u);
    EXPECT_TRUE(pony.LevelSprite(1)->ActiveSelf());
    Run(42); // the stopped gallop's end changes nothing
    EXPECT_EQ(pony.LevelCount(), 1u);
    pony.PlayDestroy(1, 1);
    EXPECT_EQ(pony.GetView(), nullptr);
}

} // namespace
} // namespace Testing
