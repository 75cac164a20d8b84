// Statue, a plain kind drawn by the shared levelled view from its entry: the sprite of the
// level left after a hit, removal on the last, and its break particles kept until a second
// after the last hit.

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/view/blockers/BlockerLevelledView.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;

class EffigyViewTest : public ViewTest
{
};

TEST_F(EffigyViewTest, HitsCrackThenRemoveAndParticlesGoASecondLater)
{
    Build("effigy3 R");
    const ItemData& item = *fixture->Board().GetItem(0, 0);
    std::unique_ptr<ViewController> made =
        BlockerKindViews::Effigy.make(item, view->RootParent(), nullptr, fixture->Board());
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->Class(), ViewClass::BlockerLevelledView);
    auto& effigy = static_cast<BlockerLevelledView&>(*made);
    EXPECT_EQ(effigy.GetView()->Name(), "0_0");
    EXPECT_EQ(effigy.ShownSprite(), "Assets/GameMain/MatchRuntime/Sprites/effigy_3.png");
    effigy.PlayDestroy(3, 1);
    EXPECT_EQ(effigy.ShownSprite(), "Assets/GameMain/MatchRuntime/Sprites/effigy_2.png");
    Run(65);
    EXPECT_EQ(effigy.ParticleCount(), 1u); // an earlier hit's particle stays
    effigy.PlayDestroy(2, 2);
    EXPECT_EQ(effigy.GetView(), nullptr);
    EXPECT_EQ(effigy.ParticleCount(), 2u);
    Run(65);
    EXPECT_EQ(effigy.ParticleCount(), 0u);
}

} // namespace
} // namespace Testing
