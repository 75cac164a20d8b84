// Shovel: facing and skin from its component, its picture across its two cells, its count
// drawn over the picture, the count and swallow chain as pieces arrive, a target position
// equal to the headless one, and the timed drive-off.

#include "ViewTestSupport.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ItemView.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Orvik::Constant::BoardColorType;
using Orvik::Constant::ItemType;

class ShovelViewTest : public ViewTest
{
protected:
    // A shovel on cell (1, 1) of a 3 x 3 board; its other cell, when given, beside it.
    BoardView& BuildShovel(int level, BoardColorType color, int face, std::optional<Int2> other = {})
    {
        fixture = std::make_unique<BoardFixture>("R Y R\nY . Y\nR Y R");
        ItemData* item = fixture->Board().GetItem(1, 1);
        item->SetItemType(ItemType::Shovel);
        item->AddComponent<CollectBlocker>(level, color, 0, item->Index(), face);
        if (other)
        {
            ItemData* second = fixture->Board().GetItem(other->x, other->y);
            second->CleanItemData();
            second->SetItemType(ItemType::OtherShovel);
            second->AddComponent<CollectBlocker>(level, color, 0, item->Index(), face);
            fixture->Board().AddShovelList(item->Index(), second->Index());
        }
        view = std::make_unique<BoardView>(fixture->Board());
        fixture->Board().SetView(view.get());
        view->InitView();
        return *view;
    }
    BlockerShovelView& Shovel()
    {
        auto* shovel = view->GetItemView(1, 1)->GetLayer(ViewLayer::Item);
        EXPECT_NE(shovel, nullptr);
        EXPECT_EQ(shovel->Class(), ViewClass::BlockerShovelView);
        return *static_cast<BlockerShovelView*>(shovel);
    }
    // Degrees between two turns about z, whatever their range.
    static float TurnGap(float a, float b)
    {
        const float d = std::fmod(std::fabs(a - b), 360.0f);
        return std::min(d, 360.0f - d);
    }
    static std::string CountText(BlockerShovelView& shovel)
    {
        Platform::SceneObject* text = shovel.NumHolder()->Child(0);
        return text->GetComponent<Platform::TextLabel>()->Text();
    }
};

TEST_F(ShovelViewTest, FacingTurnsTheCopyAndKeepsTheCountUpright)
{
    struct Case
    {
        int face;
        float turn, countTurn;
    };
    const Case cases[] = {{.face = 1, .turn = 0, .countTurn = 0},
                          {.face = 2, .turn = 180, .countTurn = -180},
                          {.face = 3, .turn = 90, .countTurn = -90},
                          {.face = 4, .turn = -90, .countTurn = 90},
                          {.face = 7, .turn = 0, .countTurn = 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.face);
        BuildShovel(5, BoardColorType::Blue, c.face);
        BlockerShovelView& shovel = Shovel();
        EXPECT_EQ(shovel.Skeleton()->Skin(), "blue");
        EXPECT_NEAR(TurnGap(shovel.Shovel()->LocalEulerAngles().z, c.turn), 0.0f, 1e-3f);
        // without its other cell, on its own cell
        EXPECT_NEAR(shovel.Shovel()->LocalPosition().x, 0.0f, 1e-5f);
        EXPECT_NEAR(shovel.Shovel()->LocalPosition().y, 0.0f, 1e-5f);
        EXPECT_NEAR(TurnGap(shovel.NumHolder()->Child(0)->LocalEulerAngles().z, c.countTurn), 0.0f, 1e-3f);
        EXPECT_EQ(CountText(shovel), "5");
        view.reset();
    }
}

// Each way a shovel at row 1, column 1 can face, with the other cell it covers.
struct Facing
{
    int face;
    Int2 other; // row, column
};
const Facing Facings[] = {{.face = 1, .other = {1, 2}},
                          {.face = 2, .other = {1, 0}},
                          {.face = 3, .other = {2, 1}},
                          {.face = 4, .other = {0, 1}}};

// The picture stands on the middle of the two cells the shovel covers, whichever side the
// other one lies on and whichever way it faces.
TEST_F(ShovelViewTest, ThePictureStandsBetweenItsTwoCells)
{
    for (const Facing& c : Facings)
    {
        SCOPED_TRACE(c.face);
        BuildShovel(5, BoardColorType::Red, c.face, c.other);
        BlockerShovelView& shovel = Shovel();
        const Platform::Vector3 at = shovel.GetView()->LocalPosition() + shovel.Shovel()->LocalPosition();
        const Vector3 a = BoardView::CalcViewPos(Int2{1, 1}), b = BoardView::CalcViewPos(c.other);
        EXPECT_NEAR(at.x, (a.x + b.x) / 2, 1e-5f);
        EXPECT_NEAR(at.y, (a.y + b.y) / 2, 1e-5f);
        EXPECT_EQ(view->GetItemView(c.other.x, c.other.y)->GetLayer(ViewLayer::Item), nullptr);
        view.reset();
    }
}

// The count stands on the picture's middle, where its plate is, drawn after the picture, its
// figures four tenths of a cell tall and upright whichever way the shovel faces, with the ink
// shadow under them cast down and to the right on the screen.
TEST_F(ShovelViewTest, TheCountIsDrawnOverThePictureUprightAndLargeEnoughToRead)
{
    for (const Facing& c : Facings)
    {
        SCOPED_TRACE(c.face);
        BuildShovel(7, BoardColorType::Red, c.face, c.other);
        Run(1);
        BlockerShovelView& shovel = Shovel();
        const Platform::SkeletonAnimation& picture = *shovel.Skeleton();
        Platform::SceneObject* text = shovel.NumHolder()->Child(0);
        Platform::SceneObject* shadow = shovel.NumHolder()->Child(1);
        for (Platform::SceneObject* o : {text, shadow})
        {
            const auto& label = *o->GetComponent<Platform::TextLabel>();
            EXPECT_TRUE(
                label.SortingLayerId() > picture.SortingLayerId() ||
                (label.SortingLayerId() == picture.SortingLayerId() && label.SortingOrder() > picture.SortingOrder()))
                << o->Name() << " is drawn under the picture";
            // a world label's pixels are a hundredth of a unit at scale 1; a cell is one unit
            EXPECT_GE(static_cast<float>(label.FontSize()) * std::fabs(o->LossyScale().y) / 100.0f, 0.4f);
            EXPECT_NEAR(TurnGap(o->EulerAngles().z, 0.0f), 0.0f, 1e-3f);
        }
        const auto& figures = *text->GetComponent<Platform::TextLabel>();
        EXPECT_LT(shadow->GetComponent<Platform::TextLabel>()->SortingOrder(), figures.SortingOrder());
        EXPECT_EQ(figures.Text(), "7");
        const Platform::Vector3 middle = shovel.Shovel()->Position(), at = text->Position(), cast = shadow->Position();
        EXPECT_NEAR(at.x, middle.x, 1e-4f);
        EXPECT_NEAR(at.y, middle.y, 1e-4f);
        EXPECT_GT(cast.x - at.x, 0.02f);
        EXPECT_LT(cast.y - at.y, -0.02f);
        view.reset();
    }
}

TEST_F(ShovelViewTest, BrownWearsThePurpleSkin)
{
    EXPECT_EQ(BlockerShovelView::SkinOf(BoardColorType::Brown), "purple");
    EXPECT_EQ(BlockerShovelView::SkinOf(BoardColorType::Red), "red");
    BuildShovel(3, BoardColorType::Brown, 1);
    EXPECT_EQ(Shovel().Skeleton()->Skin(), "purple");
}

// A shovel shows the colour it collects: a piece of that colour either side of its count, the
// same picture as the board's plain piece; an unresolved colour shows none.
TEST_F(ShovelViewTest, ItsBladeShowsThePieceOfTheColourItCollects)
{
    struct Case
    {
        BoardColorType color;
        const char* piece; // empty: no piece shown
    };
    const Case cases[] = {{BoardColorType::Red, "Base_1.png"},    {BoardColorType::Yellow, "Base_2.png"},
                          {BoardColorType::Blue, "Base_3.png"},   {BoardColorType::Green, "Base_4.png"},
                          {BoardColorType::Purple, "Base_5.png"}, {BoardColorType::Random, ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.piece);
        BuildShovel(3, c.color, 1);
        Run(1);
        std::vector<Platform::MotionPart> parts;
        Shovel().Skeleton()->Pose(parts);
        int pieces = 0, others = 0;
        for (const Platform::MotionPart& part : parts)
        {
            if (!part.art || part.art->find("/Base_") == std::string::npos) continue;
            const bool own = *c.piece && part.art->ends_with(std::string("/") + c.piece);
            pieces += own;
            others += !own;
        }
        EXPECT_EQ(pieces, *c.piece ? 2 : 0);
        EXPECT_EQ(others, 0);
        view.reset();
    }
}

// Catching a piece is a gulp: the shovel keeps its size through the whole chain, where the
// default motion for a catch would shrink it out of sight.
TEST_F(ShovelViewTest, ACatchKeepsTheShovelItsSize)
{
    BuildShovel(5, BoardColorType::Red, 1);
    BlockerShovelView& shovel = Shovel();
    shovel.RefreshText(5, 1);
    float smallest = 10.0f;
    std::vector<Platform::MotionPart> parts;
    for (int frame = 0; frame < 40; ++frame)
    {
        Run(1);
        shovel.Skeleton()->Pose(parts);
        for (const Platform::MotionPart& part : parts)
            if (part.slot == 0) smallest = std::min({smallest, part.scale.x, part.scale.y, part.color.a});
    }
    EXPECT_GT(smallest, 0.9f);
}

TEST_F(ShovelViewTest, ArrivalsCountDownAndSwallowInOneChain)
{
    BuildShovel(5, BoardColorType::Red, 1);
    BlockerShovelView& shovel = Shovel();
    for (int i = 0; i < 5; ++i)
    {
        shovel.RefreshText(5 - i, 1);
        EXPECT_EQ(CountText(shovel), std::to_string(4 - i));
        if (i == 0) EXPECT_EQ(shovel.Skeleton()->CurrentAnimationName(), "collect_more_1");
        Run(4);
    }
    EXPECT_EQ(shovel.CurrentLevel(), 0);
    Run(20);
    EXPECT_EQ(shovel.Skeleton()->CurrentAnimationName(), "collect_more_3");
    // A swallow during the last step starts the chain again; the count stays at 0.
    shovel.RefreshText(1, 1);
    EXPECT_EQ(shovel.Skeleton()->CurrentAnimationName(), "collect_more_1");
    EXPECT_EQ(CountText(shovel), "0");
}

// Collected pieces fly to where the board logic is told, drawn or not.
TEST_F(ShovelViewTest, TargetPositionEqualsTheHeadlessAnswer)
{
    for (int face : {1, 3})
    {
        SCOPED_TRACE(face);
        BuildShovel(4, BoardColorType::Green, face);
        const Vector3 headless = fixture->View()->GetView(1, 1)->GetBaseController()->GetTargetPosition();
        const Vector3 logic = view->GetItemView(1, 1)->GetBaseController()->GetTargetPosition();
        const Vector3 drawn = Shovel().GetTargetPosition();
        for (const Vector3& v : {logic, drawn})
        {
            EXPECT_NEAR(v.x, headless.x, 1e-5f);
            EXPECT_NEAR(v.y, headless.y, 1e-5f);
            EXPECT_NEAR(v.z, headless.z, 1e-5f);
        }
        view.reset();
    }
}

TEST_F(ShovelViewTest, DriveOffSparksMovesAndRemovesOnTime)
{
    BuildShovel(2, BoardColorType::Yellow, 4);
    BlockerShovelView& shovel = Shovel();
    Platform::SceneObject* copy = shovel.Shovel();
    const Platform::SceneObjectId root = shovel.GetView()->Id();
    shovel.PlayDestroy(2, 2);
    EXPECT_EQ(shovel.Skeleton()->CurrentAnimationName(), "move_1");
    EXPECT_EQ(shovel.Skeleton()->SortingLayerName(), "Effect");
    EXPECT_FALSE(shovel.NumHolder()->Child(0)->ActiveSelf());
    Run(27);
    EXPECT_EQ(copy->Find("Effect_tuituji_huoxing_03"), nullptr);
    Run(1);
    ASSERT_NE(copy->Find("Effect_tuituji_huoxing_03"), nullptr);
    ASSERT_NE(copy->Find("Effect_tuituji_huoxing_04"), nullptr);
    EXPECT_EQ(copy->Find("Effect_tuituji_huoxing_03")->GetComponent<Platform::BoneFollower>()->Bone(), "texiao");
    EXPECT_EQ(copy->Find("Effect_tuituji_huoxing_04")->GetComponent<Platform::BoneFollower>()->Bone(), "texiao2");
    const float startX = copy->LocalPosition().x;
    Run(1); // move_1 (0.5 s) has not ended: the shovel has not moved
    EXPECT_FLOAT_EQ(copy->LocalPosition().x, startX);
    Run(1 + 70); // move_1 ends, then 1.144 s of the drive
    EXPECT_NEAR(copy->LocalPosition().x, 13.0f, 0.3f);
    EXPECT_EQ(shovel.Skeleton()->CurrentAnimationName(), "move_2");
    Run(240 - 100 - 1);
    EXPECT_NE(ViewAssets::Resolve(root), nullptr);
    Run(2);
    EXPECT_EQ(ViewAssets::Resolve(root), nullptr);
}

TEST_F(ShovelViewTest, TapPlaysItsClick)
{
    BuildShovel(3, BoardColorType::Red, 2);
    BlockerShovelView& shovel = Shovel();
    EXPECT_EQ(shovel.Skeleton()->TimeScale(), 0.0f);
    shovel.PlayClickAnim();
    EXPECT_EQ(shovel.Skeleton()->CurrentAnimationName(), "click_d");
    EXPECT_EQ(shovel.Skeleton()->TimeScale(), 1.0f);
}

} // namespace
} // namespace Testing
