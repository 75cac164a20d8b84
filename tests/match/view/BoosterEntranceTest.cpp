// Booster entrances: where each special's entrance plays, its end running the caller's
// action once, a piece that is no booster special; and the drawn entrance ending in the
// frame in which the headless one lets the level go on.

#include "match/view/effects/BoosterEntrance.h"

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/session/SessionSeams.h"
#include "match/view/BoardViewPresentation.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Skeleton.h"
#include "support/LogCapture.h"

namespace Testing
{
namespace
{
using namespace Orvik;
using namespace Orvik::Match;
using Constant::ExploderType;
using Platform::SceneObject;

// Plays the entrance of each booster special and checks where it appears, how long it lasts and
// that the caller's action runs once. An entrance is a container under the board's root that
// removes itself when its "idle" clip ends, so the tests keep its id and count frames until the
// action fires. The last test starts the same entrance in the drawn and the headless presentation
// and compares the frames in which they end. It needs the engine's clip manifest set for the
// session, and TearDown clears that again.
class BoosterEntranceTest : public ViewTest
{
protected:
    void TearDown() override
    {
        // Cleared here rather than at the end of the test, so that it also happens when an ASSERT
        // returns early. The pointer leads into this test's engine and must not outlive it.
        SetSessionClipManifest(nullptr);
        ViewTest::TearDown();
    }
};

TEST_F(BoosterEntranceTest, EachSpecialEntersOverItsCellAndEndsOnce)
{
    Build("plane row col sq mag");
    SceneObject* root = view->RootParent();
    struct Case
    {
        int col;
        const char* templateName;
        // Offset of the container from the centre of its cell, in board units.
        float dx, dy;
        // Only the plane's container is flattened to 0 in z; the others keep 1.
        float scaleZ;
    };
    const Case cases[] = {
        {.col = 0, .templateName = "FirstPropsPlane", .dx = 0.014f, .dy = -0.47f, .scaleZ = 0.0f},
        {.col = 1, .templateName = "FirstRow", .dx = 0, .dy = -0.516f, .scaleZ = 1.0f},
        {.col = 2, .templateName = "FirstCol", .dx = 0, .dy = -0.516f, .scaleZ = 1.0f},
        {.col = 3, .templateName = "FirstSquare", .dx = 0, .dy = 0, .scaleZ = 1.0f},
        {.col = 4, .templateName = "FirstPropsBird", .dx = 0, .dy = -0.512f, .scaleZ = 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.templateName);
        int ended = 0;
        const ItemData& item = *fixture->Board().GetItem(0, c.col);
        SceneObject* container = BoardEffect::PlayFirstPropsEffect(item, root, [&ended]() { ++ended; });
        ASSERT_NE(container, nullptr);
        const Vector3 centre = BoardView::CalcViewPos(0, c.col);
        EXPECT_EQ(container->Parent(), root);
        EXPECT_NEAR(container->LocalPosition().x, centre.x + c.dx, 1e-5f);
        EXPECT_NEAR(container->LocalPosition().y, centre.y + c.dy, 1e-5f);
        EXPECT_FLOAT_EQ(container->LocalScale().z, c.scaleZ);
        Platform::SkeletonAnimation* skeleton = ViewAssets::SkeletonOf(container);
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->DataAsset(), ViewAssets::Template(c.templateName));
        EXPECT_EQ(skeleton->CurrentAnimationName(0), "idle");
        // The container is destroyed when the entrance ends, so from then on only its id may be
        // used.
        const Platform::SceneObjectId id = container->Id();
        if (c.col == 3)
        {
            // The square's glow rides the bomb's fuse.
            Run(1);
            SceneObject* glow = container->Child(1);
            ASSERT_NE(glow, nullptr);
            ASSERT_NE(glow->GetComponent<Platform::BoneFollower>(), nullptr);
            // The bone's position is read in world space, since the glow and the skeleton need not
            // share a parent.
            const Platform::Vector3 fuse = skeleton->BoneWorldPosition("bomb_2e");
            EXPECT_NEAR(glow->Position().x, fuse.x, 1e-4f);
            EXPECT_NEAR(glow->Position().y, fuse.y, 1e-4f);
        }
        // The square has already used one frame for the glow check, and it has to count towards
        // the 30.
        int frames = c.col == 3 ? 1 : 0;
        // The limit of 120 frames ends the loop if the action never comes.
        while (ended == 0 && frames < 120)
        {
            Run(1);
            ++frames;
        }
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(frames, 30); // "idle" lasts 0.5 s
        EXPECT_EQ(engine->Resolve(id), nullptr);
        // Another second shows that the action is not run a second time.
        Run(60);
        EXPECT_EQ(ended, 1);
    }
}

// A null action is allowed: the entrance plays and cleans up after its 30 frames as usual.
TEST_F(BoosterEntranceTest, WithoutAnActionTheEntranceOnlyRemovesItself)
{
    Build("col");
    SceneObject* container =
        BoardEffect::PlayFirstPropsEffect(*fixture->Board().GetItem(0, 0), view->RootParent(), nullptr);
    ASSERT_NE(container, nullptr);
    const Platform::SceneObjectId id = container->Id();
    Run(30);
    EXPECT_EQ(engine->Resolve(id), nullptr);
}

TEST_F(BoosterEntranceTest, APieceThatIsNoBoosterSpecialIsRefused)
{
    Build("R plane");
    LogCapture log;
    int ended = 0;
    // Counted before the call, to show that a refusal leaves no empty container behind.
    const size_t children = view->RootParent()->Children().size();
    EXPECT_EQ(
        BoardEffect::PlayFirstPropsEffect(*fixture->Board().GetItem(0, 0), view->RootParent(), [&ended]() { ++ended; }),
        nullptr);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "No effect for this booster"));
    EXPECT_EQ(view->RootParent()->Children().size(), children);
    Run(60);
    EXPECT_EQ(ended, 0);
    // The plane is a valid special, so here it is the null parent alone that makes the call return
    // null.
    EXPECT_EQ(BoardEffect::PlayFirstPropsEffect(*fixture->Board().GetItem(0, 1), nullptr, nullptr), nullptr);
}

// The level goes on in the same frame drawn and headless, with the drawn entrance gone then.
TEST_F(BoosterEntranceTest, DrawnEntranceEndsInTheHeadlessFrame)
{
    SetSessionClipManifest(&engine->Manifest());
    fixture = std::make_unique<BoardFixture>("sq row mag plane");
    BoardViewPresentation presentation;
    std::unique_ptr<IBoardView> drawn = presentation.ViewFactory()(fixture->Board());
    fixture->Board().SetView(drawn.get());
    presentation.InitView(fixture->Board());
    SceneObject* root = presentation.View()->RootParent();
    struct Case
    {
        int col;
        ExploderType type;
    };
    for (const Case& c : {Case{.col = 0, .type = ExploderType::Square}, Case{.col = 1, .type = ExploderType::Row},
                          Case{.col = 2, .type = ExploderType::Magnet}, Case{.col = 3, .type = ExploderType::Plane}})
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Both callbacks capture the frame counter by reference and store its value when they run;
        // -1 means not ended yet.
        int drawnEnd = -1, headlessEnd = -1, frame = 0;
        // Starts as true, so that the check below fails if the drawn callback never runs.
        bool entranceAtEnd = true;
        const size_t before = root->Children().size();
        presentation.PlayFirstPropsEffect(fixture->Board(), c.col, c.type,
                                          [&]()
                                          {
                                              drawnEnd = frame;
                                              // Looks, from inside the action, whether a child
                                              // added since the start still resolves. The entrance
                                              // must be gone before the level goes on, not a frame
                                              // later.
                                              entranceAtEnd = root->Children().size() > before &&
                                                              ViewAssets::Resolve(root->Children().back()->Id());
                                          });
        // The headless presentation is a temporary that is gone after this statement, so its
        // pending end must not depend on it.
        HeadlessSessionPresentation().PlayFirstPropsEffect(fixture->Board(), c.col, c.type,
                                                           [&]() { headlessEnd = frame; });
        // One child more, not two: the headless entrance adds nothing to the scene.
        ASSERT_EQ(root->Children().size(), before + 1);
        for (frame = 1; frame <= 120 && (drawnEnd < 0 || headlessEnd < 0); ++frame)
            Run(1);
        EXPECT_EQ(drawnEnd, headlessEnd);
        // Also catches the case in which neither entrance ended, where the two -1 values would be
        // equal.
        EXPECT_EQ(drawnEnd, HeadlessClipFrames(c.type).boosterEntrance);
        EXPECT_FALSE(entranceAtEnd);
        EXPECT_EQ(root->Children().size(), before);
    }
    // The board has to let go of the view before the view is destroyed, or it would keep a
    // dangling pointer.
    fixture->Board().SetView(nullptr);
    drawn.reset();
}

} // namespace
} // namespace Testing
