// Covers: chain rings and their taps and hits, louvers hidden at a hit and removed half a
// second later, metal-louver caps from the neighbours, and the curtain's pieces, rope,
// count and pushes; the curtain's end point of flights is the same drawn and headless.

#include "ViewTestSupport.h"
#include "match/model/components/FloorComponents.h"
#include "match/model/presentation/HeadlessBoardView.h"
#include "match/view/ItemView.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

#include <cmath>
#include <set>

namespace Testing
{
namespace
{
using namespace Orvik;
using namespace Orvik::Match;
using Platform::SceneObject;
using Platform::SceneObjectId;

// Lays covers on small boards, taps and hits them, and checks which objects, sprites and texts
// remain, at once and after some frames. The model comes first: components are put on the board,
// BoardView makes the views from them, and a test fetches a cover from its cell's layer and casts
// it. Some hits go straight to the cover, others through the cell view, which also empties the
// layer or refreshes a neighbour. Run counts frames at 60 a second, so Run(12) is 0.2 s, and many
// checks sit just before or just after a time limit.
class CoverViewTest : public ViewTest
{
protected:
    // A board whose curtains (origin cell, rows, columns, count) are laid before the view is built.
    struct Curtain
    {
        // Board index of the curtain's top-left cell, counted as row * 9 + column.
        int origin;
        int rows;
        int cols;
        int level;
    };
    BoardView& BuildWithCurtains(std::string_view grid, std::vector<Curtain> curtains)
    {
        // The old view was built on the old fixture's board, so it goes before the fixture is
        // replaced. Pointers to curtains from an earlier build are dead after this.
        view.reset();
        fixture = std::make_unique<BoardFixture>(grid);
        BoardContext& board = fixture->Board();
        for (const Curtain& c : curtains)
            for (int r = 0; r < c.rows; ++r)
                for (int k = 0; k < c.cols; ++k)
                {
                    // A board row is nine cells wide whatever the grid text shows, so the cell
                    // below is 9 further on. Origin 10 with 2 rows and 2 columns gives 10, 11, 19
                    // and 20.
                    const int cell = c.origin + r * 9 + k;
                    board.GetBoard(cell)->AddComponent<CurtainBlocker>(c.level, Constant::BoardColorType::Red, 0,
                                                                       c.origin, c.rows, c.cols);
                    // Every covered cell carries the component with the same origin and size, but
                    // the origin's list names the other cells only.
                    if (cell != c.origin) board.AddCurtainList(c.origin, cell);
                }
        // The view is made after the curtains are on the board, and the board knows its view
        // before InitView builds the cells.
        view = std::make_unique<BoardView>(board);
        board.SetView(view.get());
        view->InitView();
        return *view;
    }
    BlockerCurtainView* CurtainAt(int index)
    {
        ViewController* upper = view->GetItemView(index)->GetLayer(ViewLayer::Upper);
        // The class is checked before the cast because a cell may have another kind of view, or
        // none, on its upper layer. Covered cells of a curtain give null here, and only the origin
        // gives the curtain.
        return upper && upper->Class() == ViewClass::BlockerCurtainView ? static_cast<BlockerCurtainView*>(upper)
                                                                        : nullptr;
    }
    static std::string SpriteName(SceneObjectId id)
    {
        // An id that leads to no sprite gives an empty name, which then shows up as a mismatch in
        // the compared sets.
        auto* sprite = ViewAssets::SpriteOf(ViewAssets::Resolve(id));
        if (!sprite) return {};
        const std::string& path = sprite->Sprite();
        const size_t at = path.find("Curtain/");
        // Cuts the folders before "Curtain/" and the four characters of ".png", so a path ending
        // in "Curtain/1_1.png" becomes "Curtain/1_1". A path without that folder is returned
        // whole.
        return at == std::string::npos ? path : path.substr(at, path.size() - at - 4); // without ".png"
    }
    // Signed sideways distance of the drawn icon from its resting point, 0 when the curtain hangs
    // still. Pushes are compared through it.
    static float Offset(BlockerCurtainView& curtain)
    {
        return curtain.TargetIconPosition().x - curtain.GetTargetPosition().x;
    }
};

TEST_F(CoverViewTest, ChainOfTwoLosesItsSecondRingThenGoes)
{
    Build("R+chain2 Y");
    auto* chain = static_cast<BlockerChainView*>(view->GetItemView(0)->GetLayer(ViewLayer::MiddleUpper));
    ASSERT_NE(chain, nullptr);
    SceneObject* parent = chain->GetView()->Parent();
    // The chain itself is one of these children, which is why the last count below is one less
    // than this.
    const int before = parent->ChildCount();
    // The first argument is the level before the hit and the second what the hit takes: 2 - 1
    // leaves 1, so the second ring goes and the view stays.
    chain->PlayDestroy(2, 1);
    EXPECT_EQ(parent->ChildCount(), before + 1); // one particle beside the chain
    EXPECT_EQ(chain->Blood(), 1);
    EXPECT_FALSE(chain->Sprite(1)->ActiveSelf());

    // A tap swaps the still sprite for the ring's skeleton until "click" ends. The ring lost above
    // must come back neither as a skeleton nor as a sprite afterwards.
    chain->PlayClickAnim();
    EXPECT_FALSE(chain->Sprite(0)->ActiveSelf());
    EXPECT_EQ(chain->Skeleton(0)->CurrentAnimationName(), "click");
    EXPECT_FALSE(chain->Skeleton(1)->Object()->ActiveSelf()); // the dropped ring stays still
    Run(32);                                                  // "click" lasts 0.5 s
    EXPECT_TRUE(chain->Sprite(0)->ActiveSelf());
    EXPECT_FALSE(chain->Sprite(1)->ActiveSelf());

    chain->PlayDestroy(1, 1);
    EXPECT_EQ(chain->GetView(), nullptr);
    Run(121);
    EXPECT_EQ(parent->ChildCount(), before - 1); // both particles gone after 120 frames, and the chain
}

TEST_F(CoverViewTest, LouverHitHidesAtOnceAndRemovesOnlyWhenItsLevelsAreGone)
{
    Build("R+louver1 Y+louver2");
    auto* gone = static_cast<BlockerLouverView*>(view->GetItemView(0)->GetLayer(ViewLayer::Upper));
    auto* kept = static_cast<BlockerLouverView*>(view->GetItemView(1)->GetLayer(ViewLayer::Upper));
    ASSERT_NE(gone, nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(ViewAssets::SpriteOf(gone->Louver()->Find("Louver"))->SortingOrder(), 30);
    EXPECT_EQ(ViewAssets::SpriteOf(kept->Louver()->Find("Louver"))->SortingOrder(), 31);

    kept->PlayClickAnim();
    EXPECT_FALSE(kept->Louver()->ActiveSelf());
    Run(32);
    EXPECT_TRUE(kept->Louver()->ActiveSelf());
    EXPECT_FALSE(kept->LouverAnim()->ActiveSelf());

    // Both are hidden at once, but 1 - 1 = 0 removes the first while 2 - 1 = 1 keeps the second's
    // object, still inactive.
    gone->PlayDestroy(1, 1);
    kept->PlayDestroy(2, 1);
    EXPECT_FALSE(gone->GetView()->ActiveSelf());
    // 28 frames are 0.47 s and 32 are 0.53 s, one on each side of the half second after which the
    // view is removed.
    Run(28);
    EXPECT_NE(gone->GetView(), nullptr);
    Run(4);
    EXPECT_EQ(gone->GetView(), nullptr);
    ASSERT_NE(kept->GetView(), nullptr);
    EXPECT_FALSE(kept->GetView()->ActiveSelf());
}

TEST_F(CoverViewTest, MetalLouverCapsFollowTheNeighbours)
{
    Build("R+metal\nY+metal\nB+metal");
    // Index 9 is the second row's first cell, the only one of the three with a metal louver both
    // above and below.
    auto* middle = static_cast<BlockerMetalLouverView*>(view->GetItemView(9)->GetLayer(ViewLayer::Upper));
    ASSERT_NE(middle, nullptr);
    SceneObject* top = BlockerMetalLouverView::FindChildByName(middle->LouverCopy(), "1");
    SceneObject* bottom = BlockerMetalLouverView::FindChildByName(middle->LouverCopy(), "9");
    auto sprite = [](SceneObject* o) { return ViewAssets::SpriteOf(o)->Sprite(); };
    EXPECT_EQ(sprite(top), ViewAssets::Sprite("MetalLouver/3"));
    EXPECT_FLOAT_EQ(top->LocalPosition().y, 0.5f);
    EXPECT_EQ(sprite(bottom), ViewAssets::Sprite("MetalLouver/3"));
    EXPECT_FLOAT_EQ(bottom->LocalPosition().y, -0.5f);
    EXPECT_EQ(ViewAssets::SpriteOf(BlockerMetalLouverView::FindChildByName(middle->LouverCopy(), "sr"))->SortingOrder(),
              6);

    // The one above goes: the cell view refreshes this one, whose top cap closes.
    fixture->Board().GetBoard(0)->RemoveComponent<MetalLouver>();
    // The component is taken off the board before this call, so the refreshed neighbour finds
    // nothing above it. Only its top cap may change: the sprite goes from 3 to 1 and the height
    // from 0.5 to 0.45, while the bottom cap stays as it was.
    view->GetItemView(0)->PlayTopBlockerDestroy(1, 1, &fixture->Board());
    EXPECT_EQ(sprite(top), ViewAssets::Sprite("MetalLouver/1"));
    EXPECT_FLOAT_EQ(top->LocalPosition().y, 0.45f);
    EXPECT_EQ(sprite(bottom), ViewAssets::Sprite("MetalLouver/3"));

    middle->PlayClickAnim();
    EXPECT_EQ(middle->Anim()->CurrentState().name, "An_Click");
    EXPECT_FALSE(BlockerMetalLouverView::FindChildByName(middle->LouverCopy(), "sr")->ActiveSelf());
    Run(32);
    EXPECT_TRUE(BlockerMetalLouverView::FindChildByName(middle->LouverCopy(), "sr")->ActiveSelf());
}

TEST_F(CoverViewTest, ThreeByTwoCurtainHasItsPiecesMasksShadowAndRope)
{
    BuildWithCurtains(". . .\n. . .\n. . .", {{0, 3, 2, 4}});
    BlockerCurtainView* curtain = CurtainAt(0);
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(CurtainAt(1), nullptr); // the covered cells draw nothing of their own
    EXPECT_EQ(curtain->GetView()->Name(), "0_0_Curtain");
    std::multiset<std::string> pieces;
    for (SceneObjectId id : curtain->CurtainPieces())
        pieces.insert(SpriteName(id));
    // One piece per cell, 3 x 2 = 6. A multiset ignores the order of creation but still catches a
    // piece made twice.
    EXPECT_EQ(pieces, (std::multiset<std::string>{"Curtain/1", "Curtain/3", "Curtain/4", "Curtain/6", "Curtain/7",
                                                  "Curtain/9"}));
    std::multiset<std::string> rods;
    for (SceneObjectId id : curtain->TopPieces())
        rods.insert(SpriteName(id));
    // One rod piece per column, so two here.
    EXPECT_EQ(rods, (std::multiset<std::string>{"Curtain/1_1", "Curtain/3_3"}));
    int masks = 0;
    for (SceneObject* child : curtain->GetView()->Children())
        masks += child->Name() == "mask";
    EXPECT_EQ(masks, 6);
    int shadows = 0;
    for (SceneObjectId id : curtain->CurtainPieces())
        shadows += ViewAssets::Resolve(id)->Find("shaow") != nullptr;
    EXPECT_EQ(shadows, 1);
    EXPECT_EQ(curtain->RopePieces().size(), 6u + 2u); // six added segments, the first and the top
    EXPECT_EQ(curtain->RopeParticles().size(), 1u);
    EXPECT_EQ(curtain->NumText()->Text(), "4");
    // The function is static and takes just a number, so the larger case needs no curtain of that
    // size.
    EXPECT_EQ(BlockerCurtainView::CaleRopeGridItemCount(2), 2);
    EXPECT_EQ(BlockerCurtainView::CaleRopeGridItemCount(7), 27);
}

TEST_F(CoverViewTest, CountFallsByTheArrivalsAndStopsAtZero)
{
    BuildWithCurtains(". .\n. .", {{0, 2, 2, 5}});
    BlockerCurtainView* curtain = CurtainAt(0);
    ASSERT_NE(curtain, nullptr);
    // The text shows the given count less the arrivals: 5 - 2 = 3, then 3 - 3 = 0.
    curtain->RefreshText(5, 2);
    EXPECT_EQ(curtain->NumText()->Text(), "3");
    curtain->RefreshText(3, 3);
    EXPECT_EQ(curtain->NumText()->Text(), "0");
    EXPECT_EQ(curtain->NumTextShadow()->Text(), "0");
    // A late arrival after zero must leave both the count and the text at 0.
    curtain->RefreshText(1, 1);
    EXPECT_EQ(curtain->Count(), 0);
    EXPECT_EQ(curtain->NumText()->Text(), "0");

    BuildWithCurtains(". .\n. .", {{0, 2, 2, 1}});
    // The curtain is fetched again because the rebuild destroyed the first one. Here 1 - 2 would
    // be -1, and the text must stop at 0.
    CurtainAt(0)->RefreshText(1, 2); // more arrivals than the count never show below zero
    EXPECT_EQ(CurtainAt(0)->NumText()->Text(), "0");
}

TEST_F(CoverViewTest, PushesAreSpacedInRealTime)
{
    // Three one-cell curtains side by side, pushed differently.
    BuildWithCurtains(". . . . .", {{0, 1, 1, 3}, {2, 1, 1, 3}, {4, 1, 1, 3}});
    // This one is tapped once and never again, so it is the measure for the other two, which get
    // the same first tap in the same frame.
    BlockerCurtainView& once = *CurtainAt(0);
    BlockerCurtainView& twice = *CurtainAt(2);
    BlockerCurtainView& collected = *CurtainAt(4);
    Run(2);
    once.PlayClickAnim(Int2(0, 0));
    twice.PlayClickAnim(Int2(0, 2));
    collected.PlayClickAnim(Int2(0, 4));
    Run(12);
    twice.PlayClickAnim(Int2(0, 2)); // 0.2 s later: too soon, nothing
    collected.PlayCollectAnim();     // 0.2 s later: too soon to push
    Run(20);
    // Shows that the reference really is swinging; if all three hung still, the two comparisons
    // below would pass without proving anything.
    EXPECT_GT(std::fabs(Offset(once)), 0.005f);
    EXPECT_NEAR(Offset(twice), Offset(once), 5e-4f);
    EXPECT_NEAR(Offset(collected), Offset(once), 5e-4f);
    collected.PlayCollectAnim(); // 0.55 s after the tap: pushes
    Run(6);
    // The push that was accepted parts this curtain from the reference, where the one refused at
    // 0.2 s had left them together.
    EXPECT_GT(std::fabs(Offset(collected) - Offset(once)), 2e-3f);
}

TEST_F(CoverViewTest, FlightsEndAtTheIconsRestDrawnOrNot)
{
    BuildWithCurtains(". . .\n. . .\n. . .", {{10, 2, 2, 2}});
    BlockerCurtainView* curtain = CurtainAt(10);
    ASSERT_NE(curtain, nullptr);
    HeadlessBoardView headless(fixture->Board());
    for (int cell : {10, 11, 19, 20})
    {
        SCOPED_TRACE(cell);
        // Asked of each covered cell, not just the origin, since a flight may aim at any of them.
        // The drawn and headless answers are compared exactly, without a tolerance, so that the
        // logic gets the same numbers with or without a picture.
        const Vector3 drawn = view->GetItemView(cell)->GetOtherLayerController(ViewLayer::Upper)->GetTargetPosition();
        const Vector3 plain = headless.GetView(cell)->GetOtherLayerController(ViewLayer::Upper)->GetTargetPosition();
        EXPECT_EQ(drawn.x, plain.x);
        EXPECT_EQ(drawn.y, plain.y);
        EXPECT_EQ(drawn.z, plain.z);
        EXPECT_FLOAT_EQ(curtain->GetTargetPosition().y, plain.y);
    }
    const Vector3 rest = curtain->GetTargetPosition();
    // The arguments are row and column. Columns 1 and 2 stand one unit apart, so their middle is
    // half a unit right of column 1.
    const Vector3 centre = BoardView::CalcViewPos(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(rest.x, centre.x + 0.5f); // under the middle of the two columns
    EXPECT_NEAR(curtain->TargetIconPosition().y, rest.y, 1e-4f);

    // The icon swings when pushed, the logic's end point does not, and the rope comes back.
    Run(2);
    curtain->PlayClickAnim(Int2(1, 1));
    Run(10);
    EXPECT_GT(std::fabs(curtain->TargetIconPosition().x - rest.x), 0.005f);
    EXPECT_EQ(view->GetItemView(10)->GetOtherLayerController(ViewLayer::Upper)->GetTargetPosition().x, rest.x);
    // 15 s for the swing to die down; the icon only has to come back to within 0.005 of its rest.
    Run(900);
    const Vector3 settled = curtain->TargetIconPosition();
    EXPECT_TRUE(std::isfinite(settled.x) && std::isfinite(settled.y));
    EXPECT_NEAR(settled.x, rest.x, 5e-3f);
    EXPECT_NEAR(settled.y, rest.y, 5e-3f);
}

TEST_F(CoverViewTest, OpeningRollsTheCurtainUpAndBreaksTheRope)
{
    BuildWithCurtains(". .\n. .", {{0, 2, 2, 1}});
    BlockerCurtainView* curtain = CurtainAt(0);
    ASSERT_NE(curtain, nullptr);
    // Ids are kept instead of pointers because these objects are destroyed later, and Resolve
    // gives null for an id whose object is gone.
    SceneObjectId root = curtain->GetView()->Id();
    const SceneObjectId piece = curtain->CurtainPieces().back();
    view->GetItemView(0)->PlayTopBlockerDestroy(1, 1, &fixture->Board());
    // The cell lets go of the curtain at once, while the curtain goes on to play its opening. That
    // is why the test still reads it through the pointer taken before the hit.
    EXPECT_EQ(view->GetItemView(0)->GetLayer(ViewLayer::Upper), nullptr);
    EXPECT_FALSE(curtain->NumText()->Object()->ActiveSelf());
    EXPECT_TRUE(ViewAssets::Resolve(curtain->RopeParticles().front())->ActiveSelf());
    EXPECT_TRUE(curtain->ParticleCircle()->ActiveSelf());
    for (SceneObjectId id : curtain->RopePieces())
        EXPECT_FALSE(ViewAssets::Resolve(id)->ActiveSelf());
    // 100 frames are 1.67 s, after the roll ends at 1.6 s and before the root goes at 1.7 s. The
    // ten frames further down pass that second limit.
    Run(100); // rolled up 0.6 s + 1 s later
    EXPECT_NEAR(ViewAssets::Resolve(piece)->LocalPosition().y, 1.5f, 1e-3f);
    EXPECT_FALSE(curtain->Rope()->ActiveSelf());
    Run(10);
    EXPECT_EQ(ViewAssets::Resolve(root), nullptr); // 1.7 s after the hit
}

} // namespace
} // namespace Testing
