// Fishing pole: the pole art per direction, its pull and its break once its level is down
// to 1; the line cells' pieces and fish, the collected fish's jump and flight, and the
// slide of the other fish along the line as the cell views hand their views on.

#include "ViewTestSupport.h"
#include "config/ConstantLevel.h"
#include "match/commands/blockers/DestroyFishPoleCommond.h"
#include "match/model/ItemData.h"
#include "match/model/components/PieceComponents.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/view/ItemView.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

#include <cmath>

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Orvik::Constant::FishPoleDir;
using Orvik::Constant::ItemType;

// Lays a fishing pole and its line cells on a one-row board and checks where their art stands, how
// it plays and what a hit does to it over time. BuildPole fills the model first, then builds the
// view and listens for goal events. Tests then either call the pole and line views directly or run
// the destroy command, which passes the views from cell to cell. In both cases the model's level
// is lowered before the pole's view is told of a hit, because the view reads it to decide whether
// to break. Frames rather than Run is used so that queued board events arrive too.
constexpr float Eps = 1e-3f;

class FishPoleViewTest : public ViewTest
{
protected:
    // A pole at (0, 0) with its line on cells 1.. of row 0 (facing Right), levels as given.
    void BuildPole(int level, int lineCells, FishPoleDir dir = FishPoleDir::Right)
    {
        // The fixture is replaced while any earlier view still refers to its board, so a test that
        // builds twice has to reset the view in between.
        fixture = std::make_unique<BoardFixture>(". . . . .");
        BoardContext& board = fixture->Board();
        ItemData& head = *board.GetItem(0, 0);
        head.SetItemType(ItemType::FishPole);
        head.AddComponent<FishPole>(level, 0, dir);
        // The pole's own cell goes in first and the line cells follow outwards, so the end of the
        // list is the far end of the line.
        board.AddFishPoleList(0, 0);
        for (int i = 1; i <= lineCells; ++i)
        {
            ItemData& cell = *board.GetItem(0, i);
            cell.SetItemType(ItemType::FishPoleOther);
            // Each line cell has a component of its own with the same level and direction.
            // Lowering the level on the head leaves these as they are.
            cell.AddComponent<FishPole>(level, 0, dir);
            board.AddFishPoleList(0, i);
        }
        view = std::make_unique<BoardView>(board);
        board.SetView(view.get());
        view->InitView();
        // Subscribed under this as the owner, so that TearDown can drop it with one call. The
        // handler writes into goals, a member of the test.
        fixture->Events().Subscribe(Orvik::MatchGameEventArgs::EventId, this, 0,
                                    [this](const void*, const Orvik::BoardEventArgs& e)
                                    {
                                        const auto& args = static_cast<const Orvik::MatchGameEventArgs&>(e);
                                        goals.push_back(args.TargetType);
                                    });
    }
    void TearDown() override
    {
        // Done before the base class takes the rest down, while the event source still exists. The
        // check covers a test that never built a board.
        if (fixture) fixture->Events().UnsubscribeAll(this);
        ViewTest::TearDown();
    }
    // Frames with the board's events delivered, as the level loop does.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            // Events go out before the frame runs, so one queued during a frame reaches goals at
            // the start of the next.
            fixture->Events().DispatchQueued();
            Run(1);
        }
    }
    ViewController* ItemLayer(int col) { return view->GetItemView(0, col)->GetLayer(ViewLayer::Item); }
    BlockerFishPoleOtherView* Line(int col)
    {
        // Null once a hit has emptied the cell or when the layer holds another class, so tests can
        // check for an absent view without a bad cast.
        ViewController* c = ItemLayer(col);
        return c && c->Class() == ViewClass::BlockerFishPoleOtherView ? static_cast<BlockerFishPoleOtherView*>(c)
                                                                      : nullptr;
    }
    BlockerFishPoleView* Pole()
    {
        ViewController* c = ItemLayer(0);
        return c && c->Class() == ViewClass::BlockerFishPoleView ? static_cast<BlockerFishPoleView*>(c) : nullptr;
    }
    Platform::SceneObject* Root() { return view->RootParent(); }
    int CountNamed(const std::string& name)
    {
        int n = 0;
        // An object already asked to be destroyed may still hang under the root, so it is not
        // counted. Names must match in full: "fish" does not count "1_0_fish".
        for (Platform::SceneObject* child : Root()->Children())
            if (child->Name() == name && !child->IsDestroyRequested()) ++n;
        return n;
    }

    std::vector<Orvik::Constant::LevelTargetType> goals;
};

TEST_F(FishPoleViewTest, PolePlacementAndTapFollowTheDirection)
{
    struct Case
    {
        FishPoleDir dir;
        const char* art;
        float dx, dy; // from the cell's centre
        Platform::Vector3 euler;
        const char* tap;
    } cases[] = {
        {.dir = FishPoleDir::Top,
         .art = "FishPole_YG_XZF",
         .dx = -0.091f,
         .dy = 0.012f,
         .euler = {0, 0, 180},
         .tap = "click_szp_d"},
        {.dir = FishPoleDir::Bottom,
         .art = "FishPole_YG_XZF",
         .dx = 0.055f,
         .dy = -0.04f,
         .euler = {0, 0, 0},
         .tap = "click_szp_d"},
        {.dir = FishPoleDir::Left,
         .art = "FishPole_YG_XZ",
         .dx = 0.011f,
         .dy = 0.046f,
         .euler = {0, 0, 0},
         .tap = "click_sb_d"},
        {.dir = FishPoleDir::Right,
         .art = "FishPole_YG_XZ",
         .dx = -0.011f,
         .dy = 0.046f,
         .euler = {0, 180, 0},
         .tap = "click_sb_d"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.art + std::string(" ") + c.tap);
        // The direction changes only what the views draw; the line cells lie along row 0 in every
        // case.
        BuildPole(3, 1, c.dir);
        BlockerFishPoleView* pole = Pole();
        ASSERT_NE(pole, nullptr);
        Platform::SceneObject* art = pole->GetView();
        // The suffix matters: "FishPole_YG_XZ" is also the beginning of "FishPole_YG_XZF", so
        // without ".prefab" the Left and Right cases would accept the wrong art.
        EXPECT_NE(pole->Skeleton()->DataAsset().find(c.art + std::string(".prefab")), std::string::npos);
        const Vector3 centre = BoardView::CalcViewPos(0.0f, 0.0f);
        EXPECT_NEAR(art->LocalPosition().x, centre.x + c.dx, Eps);
        EXPECT_NEAR(art->LocalPosition().y, centre.y + c.dy, Eps);
        const Platform::Quaternion want = Platform::Quaternion::Euler(c.euler);
        const Platform::Quaternion got = art->LocalRotation();
        // The absolute dot product is 1 for equal rotations. The sign is dropped because a
        // quaternion and its negative are the same turn.
        EXPECT_NEAR(std::fabs(want.x * got.x + want.y * got.y + want.z * got.z + want.w * got.w), 1.0f, Eps);
        EXPECT_EQ(art->Name(), "0_0");
        // The pole stands frozen on its pose until a tap or a hit sets its time going.
        EXPECT_EQ(pole->Skeleton()->TimeScale(), 0.0f);
        pole->PlayClickAnim();
        EXPECT_EQ(pole->Skeleton()->CurrentAnimationName(), c.tap);
        EXPECT_EQ(pole->Skeleton()->TimeScale(), 1.0f);
        // The view has to go before the next BuildPole replaces the board it was built on.
        view.reset();
    }
}

TEST_F(FishPoleViewTest, PoleBreaksOnlyWhenItsLevelIsDownToOne)
{
    BuildPole(3, 2);
    BlockerFishPoleView* pole = Pole();
    ItemData& head = *fixture->Board().GetItem(0, 0);
    head.GetComponent<FishPole>()->DecreaseLevel(1); // 3 -> 2, as the board lowers it first
    pole->PlayDestroy();
    EXPECT_EQ(pole->Skeleton()->CurrentAnimationName(), "collect_sb_d");
    Frames(40); // the pull ends and freezes; the pole stays
    ASSERT_NE(pole->GetView(), nullptr);
    EXPECT_EQ(pole->Skeleton()->TimeScale(), 0.0f);

    head.GetComponent<FishPole>()->DecreaseLevel(1); // 2 -> 1
    // The pole breaks at level 1, not 0: of the three levels it started with, the first hit leaves
    // 2 and only pulls, the second leaves 1 and breaks it.
    pole->PlayDestroy();
    EXPECT_EQ(pole->Blood(), 1);
    // 11 frames are 0.18 s, just before the break, and the two more make 0.22 s, just after it.
    Frames(11);
    EXPECT_NE(pole->GetView(), nullptr);
    EXPECT_EQ(CountNamed("Effect_yugan_posui"), 0);
    Frames(2); // 0.2 s after the hit
    EXPECT_EQ(pole->GetView(), nullptr);
    EXPECT_EQ(CountNamed("Effect_yugan_posui"), 1);
    // The break effect lives 2 s, which is 120 frames; one more sees it gone.
    Frames(121);
    EXPECT_EQ(CountNamed("Effect_yugan_posui"), 0);
}

TEST_F(FishPoleViewTest, LinePieceAndFishPerDirection)
{
    struct Case
    {
        FishPoleDir dir;
        // Index of the one of the piece's two children that is shown: 0 for the upright
        // directions, 1 for the sideways ones. The other must be hidden.
        int shownChild;
        Platform::Vector3 childPos;
        float childTurn;
        Platform::Vector3 pieceEuler;
        float pieceDx, pieceDy, fishDx, fishDy;
        float movedDx, movedDy; // the fish after a move, from the new cell's centre
    } cases[] = {
        {.dir = FishPoleDir::Top,
         .shownChild = 0,
         .childPos = {-0.856f, 0, 0},
         .childTurn = 90,
         .pieceEuler = {0, 0, -90},
         .pieceDx = 0.014f,
         .pieceDy = -0.49f,
         .fishDx = -0.018f,
         .fishDy = 0,
         .movedDx = 0.04f,
         .movedDy = 0},
        {.dir = FishPoleDir::Bottom,
         .shownChild = 0,
         .childPos = {-0.08f, 0.002f, 0},
         .childTurn = -90,
         .pieceEuler = {0, 0, 90},
         .pieceDx = -0.053f,
         .pieceDy = 0.483f,
         .fishDx = -0.018f,
         .fishDy = 0,
         .movedDx = 0,
         .movedDy = 0},
        {.dir = FishPoleDir::Left,
         .shownChild = 1,
         .childPos = {-0.55f, -0.126f, 0},
         .childTurn = 0,
         .pieceEuler = {0, 0, 0},
         .pieceDx = 0.52f,
         .pieceDy = 0.397f,
         .fishDx = 0,
         .fishDy = -0.1f,
         .movedDx = 0,
         .movedDy = -0.1f},
        {.dir = FishPoleDir::Right,
         .shownChild = 1,
         .childPos = {-0.48f, -0.126f, 0},
         .childTurn = 0,
         .pieceEuler = {0, 180, 0},
         .pieceDx = -0.52f,
         .pieceDy = 0.397f,
         .fishDx = 0,
         .fishDy = -0.1f,
         .movedDx = 0,
         .movedDy = -0.1f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.dir));
        BuildPole(3, 2, c.dir);
        BlockerFishPoleOtherView* line = Line(1);
        ASSERT_NE(line, nullptr);
        Platform::SceneObject* piece = line->GetView();
        Platform::SceneObject* fish = line->GetFishView();
        const Vector3 centre = BoardView::CalcViewPos(0.0f, 1.0f);
        // Names put the column before the row, the reverse of CalcViewPos: row 0, column 1 is
        // "1_0".
        EXPECT_EQ(piece->Name(), "1_0");
        EXPECT_EQ(fish->Name(), "1_0_fish");
        EXPECT_NEAR(piece->LocalPosition().x, centre.x + c.pieceDx, Eps);
        EXPECT_NEAR(piece->LocalPosition().y, centre.y + c.pieceDy, Eps);
        // The expected angle goes through a quaternion as well, so that -90 is compared in the
        // same form in which the object reports it.
        EXPECT_NEAR(piece->LocalEulerAngles().z, Platform::Quaternion::Euler(c.pieceEuler).EulerAngles().z, 0.01f);
        Platform::SceneObject* shown = piece->Child(c.shownChild);
        EXPECT_TRUE(shown->ActiveSelf());
        EXPECT_FALSE(piece->Child(1 - c.shownChild)->ActiveSelf());
        EXPECT_NEAR(shown->LocalPosition().x, c.childPos.x, Eps);
        EXPECT_NEAR(shown->LocalPosition().y, c.childPos.y, Eps);
        EXPECT_NEAR(shown->LocalEulerAngles().z, Platform::Quaternion::Euler({0, 0, c.childTurn}).EulerAngles().z,
                    0.01f);
        EXPECT_NEAR(fish->LocalPosition().x, centre.x + c.fishDx, Eps);
        EXPECT_NEAR(fish->LocalPosition().y, centre.y + c.fishDy, Eps);

        // Row 2, column 4. The piece keeps its offset from the cell's centre, but the fish has a
        // separate one after a move: facing Top it starts at -0.018 and lands at 0.04.
        line->PlayMove(2, 4);
        Frames(20);
        const Vector3 moved = BoardView::CalcViewPos(2.0f, 4.0f);
        EXPECT_NEAR(fish->LocalPosition().x, moved.x + c.movedDx, Eps);
        EXPECT_NEAR(fish->LocalPosition().y, moved.y + c.movedDy, Eps);
        EXPECT_NEAR(piece->LocalPosition().x, moved.x + c.pieceDx, Eps);
        EXPECT_NEAR(piece->LocalPosition().y, moved.y + c.pieceDy, Eps);
        EXPECT_EQ(line->Skeleton()->CurrentAnimationName(), "collect_fish_d");
        view.reset();
    }
}

TEST_F(FishPoleViewTest, OnlyTheLastLineCellEndsTheLine)
{
    BuildPole(4, 3);
    EXPECT_EQ(Line(1)->GetView()->Child(0)->Name(), "gan_g_v");
    EXPECT_EQ(Line(2)->GetView()->Child(0)->Name(), "gan_g_v");
    // With three line cells only the third has the end piece, so the view must know its place in
    // the list and not just its direction.
    EXPECT_EQ(Line(3)->GetView()->Child(0)->Name(), "gan_gd_v");
}

TEST_F(FishPoleViewTest, GuideLayerTakesTheFishWithItsLine)
{
    BuildPole(3, 1);
    BlockerFishPoleOtherView* line = Line(1);
    const int guide = Platform::Layers::NameToLayer("Guide");
    ASSERT_GE(guide, 0);
    // The fish is an object of its own beside the line piece, so changing the layer of the piece
    // and its children alone would leave it behind.
    view->GetItemView(0, 1)->ChangeViewLayer(guide);
    EXPECT_EQ(line->GetView()->Layer(), guide);
    EXPECT_EQ(line->GetView()->Child(1)->Layer(), guide);
    EXPECT_EQ(line->GetFishView()->Layer(), guide);
}

TEST_F(FishPoleViewTest, CollectedFishJumpsThenFliesToItsGoal)
{
    BuildPole(3, 2, FishPoleDir::Left);
    BlockerFishPoleOtherView* line = Line(1);
    Platform::SceneObject* fish = line->GetFishView();
    const Platform::Vector3 start = fish->LocalPosition();
    line->PlayClickAnim();
    EXPECT_EQ(line->Skeleton()->CurrentAnimationName(), "click_fish_d");
    line->PlayDestroy(&fixture->Board());
    EXPECT_EQ(line->Skeleton()->CurrentAnimationName(), "collect_fish_d");
    EXPECT_TRUE(line->Skeleton()->GetCurrent(0)->Loop());
    // Six frames, 0.1 s, take the fish 0.5 sideways. By frame 11 it is 0.6 along and 0.2 lower,
    // still the same object.
    Frames(6);
    EXPECT_NEAR(fish->LocalPosition().x, start.x + 0.5f, 0.02f);
    Frames(5);
    EXPECT_NEAR(fish->LocalPosition().x, start.x + 0.6f, 0.02f);
    EXPECT_NEAR(fish->LocalPosition().y, start.y - 0.2f, 0.02f);
    // The flying sprite is named plainly "fish", so none exists while the fish is still jumping.
    EXPECT_EQ(CountNamed("fish"), 0);
    Frames(2); // 0.2 s: the fish is replaced by its flying sprite
    EXPECT_EQ(line->GetFishView(), nullptr);
    ASSERT_EQ(CountNamed("fish"), 1);
    Platform::SceneObject* flying = Root()->Find("fish");
    EXPECT_EQ(flying->Layer(), Orvik::Constant::Layer::UILayerId);
    Frames(6); // the line piece has shrunk away
    EXPECT_EQ(line->GetView(), nullptr);
    // The goal is reported when the flight ends, not at the hit, and the check below wants it
    // exactly once.
    EXPECT_TRUE(goals.empty());
    Frames(120);
    EXPECT_EQ(CountNamed("fish"), 0);
    EXPECT_EQ(goals, std::vector<Orvik::Constant::LevelTargetType>{Orvik::Constant::LevelTargetType::FishPole});
}

TEST_F(FishPoleViewTest, HitMovesTheRemainingFishAlongTheLine)
{
    BuildPole(3, 3);
    BlockerFishPoleOtherView* second = Line(2);
    BlockerFishPoleOtherView* third = Line(3);
    ItemData& head = *fixture->Board().GetItem(0, 0);
    head.GetComponent<FishPole>()->DecreaseLevel(1);
    // The board's list has already lost its far end, 3 cells to 2, while the command is still
    // given all three line cells as they were before the hit.
    fixture->Board().FishPoleItemList.Find(0)->pop_back();
    DestroyFishPoleCommond hit(0, 1, 3, 2, {1, 2, 3});
    hit.Run(fixture->Board()); // the command's first tick drives the views

    // Each cell now holds the view of the cell behind it; the last cell holds none.
    EXPECT_EQ(ItemLayer(1), second);
    EXPECT_EQ(ItemLayer(2), third);
    EXPECT_EQ(ItemLayer(3), nullptr);
    EXPECT_EQ(second->GetView()->Name(), "1_0");
    EXPECT_EQ(second->GetFishView()->Name(), "1_0_fish");
    EXPECT_EQ(third->GetFishView()->Name(), "2_0_fish");
    EXPECT_NE(Pole(), nullptr); // level 2 left: the pole stays
    // A third of a second: the slide is over, and the collected fish has finished its jump but not
    // yet its flight.
    Frames(20);
    const Vector3 cell1 = BoardView::CalcViewPos(0.0f, 1.0f);
    EXPECT_NEAR(second->GetFishView()->LocalPosition().x, cell1.x, Eps);
    EXPECT_NEAR(second->GetFishView()->LocalPosition().y, cell1.y - 0.1f, Eps);
    EXPECT_EQ(CountNamed("fish"), 1); // the first cell's fish is on its way
}

} // namespace
} // namespace Testing
