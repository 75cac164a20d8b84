// Ore: level animations on taps and hits; the break fades a chunk and removes the rock.

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;

class OreViewTest : public ViewTest
{
};

TEST_F(OreViewTest, CrackThenBreakFadesTheChunkAndRemovesTheRock)
{
    Build("ore2 R");
    BlockerOreView ore(*fixture->Board().GetItem(0, 0), view->RootParent());
    ore.PlayClickAnim(true);
    EXPECT_EQ(ore.Skeleton()->CurrentAnimationName(), "Click_01");
    ore.PlayDestroy(2, 1);
    EXPECT_EQ(ore.Skeleton()->CurrentAnimationName(), "Click_02");
    ore.PlayDestroy(1, 1);
    EXPECT_EQ(ore.Skeleton(), nullptr);
    ASSERT_NE(ore.GetView(), nullptr); // the empty root stays for the cell view
    EXPECT_NE(ore.GetView()->Find("ore_1"), nullptr);
    Run(12);
    EXPECT_EQ(ore.GetView()->Find("ore_1"), nullptr);
}

} // namespace
} // namespace Testing
