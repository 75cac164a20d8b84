// Appear and vanish animations of furniture pictures and the tile reveal.

#include "town/furniture/AnimationCommonUtil.h"

#include "frame/timer/TimerMgr.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "town/TownSceneFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Testing
{
namespace
{
// Runs the appear, vanish and reveal animations on small made-up pictures and compares where they
// come to rest. The animations advance with the frames, so each test starts one, runs enough
// frames and then reads position, scale and alpha.
class AnimationCommonUtilTest : public TownSceneFixture
{
protected:
    // Makes a child picture at a known local position, from which the expected resting places are
    // worked out.
    Platform::SpriteRenderer* Picture(Platform::SceneObject* root, const char* name, Platform::Vector3 at)
    {
        Platform::SceneObject* o = Engine().CreateObject(name, root);
        o->SetLocalPosition(at);
        auto* sprite = o->AddComponent<Platform::SpriteRenderer>();
        sprite->SetSprite("Assets/x.png");
        return sprite;
    }
};

TEST_F(AnimationCommonUtilTest, TheWobbleRestsLeftOfItsStartAndSkipsDontPlaySpine)
{
    Platform::SceneObject* root = Engine().CreateObject("furniture");
    // Starts inactive, so that the check below proves the animation itself switched the root on.
    root->SetActive(false);
    Orvik::AnimationCommonUtil::Renderers pictures = {Picture(root, "a", {1, 2, 0}), Picture(root, "b", {3, 4, 0}),
                                                      Picture(root, "DontPlaySpine", {5, 6, 0})};
    // Half transparent, so any fade applied to the skipped picture would show.
    pictures[2]->SetColor({1, 1, 1, 0.5f});
    Orvik::AnimationCommonUtil::GameObjectBorn2(root, nullptr, &pictures);
    EXPECT_TRUE(root->ActiveSelf());
    Frame(70);
    // The picture rests 0.06 left of where it started: 1 - 0.06 = 0.94.
    EXPECT_NEAR(pictures[0]->Object()->LocalPosition().x, 0.94f, 1e-4f);
    EXPECT_NEAR(pictures[0]->Object()->LocalPosition().y, 2.0f, 1e-4f);
    EXPECT_NEAR(pictures[1]->Object()->LocalScale().y, 1.0f, 1e-4f);
    EXPECT_NEAR(pictures[1]->GetColor().a, 1.0f, 1e-4f);
    EXPECT_EQ(pictures[2]->Object()->LocalPosition(), (Platform::Vector3{5, 6, 0}));
    EXPECT_FLOAT_EQ(pictures[2]->GetColor().a, 0.5f);
}

TEST_F(AnimationCommonUtilTest, AnAppearWithoutPicturesChangesNothing)
{
    Platform::SceneObject* root = Engine().CreateObject("furniture");
    root->SetActive(false);
    // With no picture list the call leaves the root inactive instead of showing it without an
    // animation.
    Orvik::AnimationCommonUtil::GameObjectBorn1(root, nullptr);
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(AnimationCommonUtilTest, AVanishFadesEvenDontPlaySpineAndHidesTheRoot)
{
    Platform::SceneObject* root = Engine().CreateObject("furniture");
    Orvik::AnimationCommonUtil::Renderers pictures = {Picture(root, "a", {0, 0, 0}),
                                                      Picture(root, "DontPlaySpine", {1, 1, 0})};
    Orvik::AnimationCommonUtil::GameObjectDie1(root, pictures);
    Frame(60); // 49/60 s later the root goes
    EXPECT_FALSE(root->ActiveSelf());
    // The picture ends 2.28 above its start at y 0, while DontPlaySpine keeps its place and only
    // fades.
    EXPECT_NEAR(pictures[0]->Object()->LocalPosition().y, 2.28f, 1e-4f);
    EXPECT_EQ(pictures[1]->Object()->LocalPosition(), (Platform::Vector3{1, 1, 0}));
    EXPECT_NEAR(pictures[1]->GetColor().a, 0.0f, 1e-4f);
}

TEST_F(AnimationCommonUtilTest, TheRevealFloodsFromItsCorner)
{
    Platform::SceneObject* parent = Engine().CreateObject("Grids");
    Platform::SceneObject* source = Engine().CreateObject("SpriteSkin_1");
    auto* sprite = source->AddComponent<Platform::SpriteRenderer>();
    sprite->SetSprite("Assets/x.png");
    sprite->SetDrawSize(Platform::Vector2{3.0f, 2.0f});
    // A split with a zero count gives an empty grid and must leave no tiles under the parent.
    EXPECT_TRUE(Orvik::AnimationCommonUtil::SplitSpriteRenderer(sprite, parent, 4, 0).empty());
    EXPECT_EQ(parent->ChildCount(), 0);
    const Orvik::TileGrid grid = Orvik::AnimationCommonUtil::SplitSpriteRenderer(sprite, parent, 3, 3);
    ASSERT_EQ(grid.size(), 3u);
    // Tiles are named by row, then column, matching the grid's indices.
    EXPECT_EQ(grid[2][0]->Name(), "Tile_2_0");
    std::vector<std::pair<int, int>> order;
    bool called = false;
    Orvik::TimerMgr::Run(Orvik::AnimationCommonUtil::BornLeftButtom(
        grid, [&called] { called = true; }, 1.0f));
    // Stops once all nine tiles have been seen, and after 60 frames at the latest so a stuck
    // reveal cannot hang the test.
    for (int frame = 0; frame < 60 && order.size() < 9; ++frame)
    {
        // Notes each tile when its alpha first rises above zero. Tiles that appear in the same
        // frame are listed row by row.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                if (grid[size_t(r)][size_t(c)]->GetComponent<Platform::SpriteRenderer>()->GetColor().a > 0.0f &&
                    std::find(order.begin(), order.end(), std::make_pair(r, c)) == order.end())
                    order.push_back({r, c});
        Frame();
    }
    // The tiles come in diagonals of equal row plus column, from 0 at the corner up to 4.
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {1, 0}, {0, 2}, {1, 1},
                                                       {2, 0}, {1, 2}, {2, 1}, {2, 2}};
    EXPECT_EQ(order, expected);
    // The end callback may come after the last tile has started to show, so the animation gets
    // time to finish.
    Frame(40);
    EXPECT_TRUE(called);
}
} // namespace
} // namespace Testing
