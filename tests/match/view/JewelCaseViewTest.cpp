// Jewel case: a stage animation per hit with its level's sound row, and on the breaking
// hit the pearl's flight to the goal, the break particle and the case's removal.

#include "ViewTestSupport.h"
#include "config/ConstantLevel.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Orvik::Constant::LevelTargetType;

// Puts a jewel case of a chosen level on an empty cell and follows it from tap to break. Each hit
// that leaves levels plays the next stage's animation on the case; the one that uses up the last
// level removes the case at once and leaves a pearl and a particle on the board's root. These
// outlive the case, so the tests find them there by name, while goal events gather in a list as
// Frames steps.
class JewelCaseViewTest : public ViewTest
{
protected:
    std::unique_ptr<BlockerJewelCaseView> Make(int level)
    {
        Build(". .");
        ItemData& item = *fixture->Board().GetItem(0, 0);
        item.SetItemType(Orvik::Constant::ItemType::JewelCase);
        item.AddComponent<Level>(level);
        // Every goal type is recorded, not just the case's own, so comparing the whole list also
        // shows that no other goal was raised.
        fixture->Events().Subscribe(Orvik::MatchGameEventArgs::EventId, this, 0,
                                    [this](const void*, const Orvik::BoardEventArgs& e)
                                    { goals.push_back(static_cast<const Orvik::MatchGameEventArgs&>(e).TargetType); });
        return std::make_unique<BlockerJewelCaseView>(item, view->RootParent(), &fixture->Board());
    }
    void TearDown() override
    {
        if (fixture) fixture->Events().UnsubscribeAll(this);
        ViewTest::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            fixture->Events().DispatchQueued();
            Run(1);
        }
    }
    // A child already asked to be destroyed counts as gone even while it is still listed under the
    // root.
    Platform::SceneObject* Named(const char* name)
    {
        for (Platform::SceneObject* child : view->RootParent()->Children())
            if (child->Name() == name && !child->IsDestroyRequested()) return child;
        return nullptr;
    }

    std::vector<LevelTargetType> goals;
};

// Stages count up as levels count down: stage = 4 - level, so level 3 taps with "1_level_click"
// and level 1 with "3_level_click".
TEST_F(JewelCaseViewTest, TapShowsTheStageOfTheLevel)
{
    const std::pair<int, const char*> cases[] = {{3, "1_level_click"}, {2, "2_level_click"}, {1, "3_level_click"}};
    for (const auto& [level, anim] : cases)
    {
        SCOPED_TRACE(anim);
        auto box = Make(level);
        box->PlayClickAnim();
        EXPECT_EQ(box->Skeleton()->CurrentAnimationName(), anim);
        EXPECT_EQ(box->Skeleton()->TimeScale(), 1.0f);
        // The case and the handler belong to the current board, so both go before the next Make
        // calls Build again.
        box.reset();
        fixture->Events().UnsubscribeAll(this);
    }
}

// A hit shows the stage it leads to: from level 3 one hit leaves 2, which is "2_level"; from 2 it
// leaves 1, "3_level"; from 1 nothing is left and the case breaks.
TEST_F(JewelCaseViewTest, OpensStageByStageThenSendsThePearl)
{
    auto box = Make(3);
    box->PlayDestroy(3, 1);
    EXPECT_EQ(box->Skeleton()->CurrentAnimationName(), "2_level");
    box->PlayDestroy(2, 1);
    EXPECT_EQ(box->Skeleton()->CurrentAnimationName(), "3_level");
    EXPECT_NE(box->GetView(), nullptr);
    box->PlayDestroy(1, 1);
    EXPECT_EQ(box->GetView(), nullptr);
    Platform::SceneObject* pearl = Named("icon_pearl");
    ASSERT_NE(pearl, nullptr);
    EXPECT_EQ(pearl->Layer(), Orvik::Constant::Layer::UILayerId);
    EXPECT_NEAR(pearl->LocalScale().x, 0.65f, 1e-4f);
    EXPECT_NE(Named("Effect_shoushihe_posui"), nullptr);
    EXPECT_TRUE(goals.empty());
    Frames(110); // the flight lands; the particle stays 2 s
    EXPECT_EQ(goals, std::vector<LevelTargetType>{LevelTargetType::JewelCase});
    EXPECT_EQ(Named("icon_pearl"), nullptr);
    EXPECT_NE(Named("Effect_shoushihe_posui"), nullptr);
    // 110 frames were 1.833 s, inside the particle's 2 s; these 12 bring it to 2.033 s, and the
    // particle is gone.
    Frames(12);
    EXPECT_EQ(Named("Effect_shoushihe_posui"), nullptr);
}

// Three hits on level 3 leave 0, so the case breaks in one call without passing through the stages
// between.
TEST_F(JewelCaseViewTest, HitOfAllLevelsBreaksAtOnce)
{
    auto box = Make(3);
    box->PlayDestroy(3, 3);
    EXPECT_EQ(box->GetView(), nullptr);
    EXPECT_NE(Named("icon_pearl"), nullptr);
}

// The mask order is the cell index times three, 7 * 3 = 21. Leaving the mask sets 0 and does not
// bring back the 33 set earlier, so a caller that needs another order has to set it again.
TEST_F(JewelCaseViewTest, MasksAndOrderActOnTheSkeleton)
{
    auto box = Make(2);
    box->ChangeSortingOrder(33);
    EXPECT_EQ(box->Skeleton()->SortingOrder(), 33);
    box->SetBaseViewIntoMask(7);
    EXPECT_EQ(box->Skeleton()->SortingOrder(), 21);
    box->SetBaseViewOutMask();
    EXPECT_EQ(box->Skeleton()->SortingOrder(), 0);
}

} // namespace
} // namespace Testing
