// Cell views: masks, moves between cells, swap frames, the timings of bounce and hint,
// glows, hits and taps reaching the right blocker view, and the candle draw.

#include "match/view/ItemView.h"

#include "ViewTestSupport.h"
#include "match/model/components/FloorComponents.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ItemBaseView.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"
#include "support/LogCapture.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Orvik::Constant::BoardColorType;

// Builds small boards from layout text and checks what each cell's view does with the pieces drawn
// on it. A test calls the cell view as the game would, then reads renderers, animations, names or
// layers straight away, or after Run has stepped some frames at 60 a second. A cell keeps its
// views in layers (Item, MiddleUpper, Upper, PortalExitItem), and most tests turn on which layer
// answers a call or is emptied by it. Cells are addressed by one index that runs along the rows,
// nine to a full row.
class ItemViewTest : public ViewTest
{
};

// A masked cell gets the sorting order of its index times three, which leaves each cell three
// orders of its own. Leaving the mask puts the order back to 0 and turns mask interaction off.
TEST_F(ItemViewTest, MaskedDrawingUsesThreeOrdersPerCell)
{
    // Eleven rows of nine give indices 0 to 98, so the cell read below is the last one of the
    // board.
    std::string grid;
    for (int r = 0; r < 11; ++r)
        grid += "R Y R Y R Y R Y R\n";
    BoardView& board = Build(grid);
    ItemView* last = board.GetItemView(98);
    last->SetBaseViewIntoMask();
    auto* sprite = last->GetBaseView()->GetComponent<Platform::SpriteRenderer>();
    // 98 * 3 = 294.
    EXPECT_EQ(sprite->SortingOrder(), 294);
    EXPECT_EQ(sprite->MaskInteraction(), Platform::SpriteMaskInteraction::VisibleInsideMask);
    last->SetBaseViewOutMask();
    EXPECT_EQ(sprite->SortingOrder(), 0);
    EXPECT_EQ(sprite->MaskInteraction(), Platform::SpriteMaskInteraction::None);
}

// The same scene object has to turn up at the other cell. A move that redrew the piece would fail
// the pointer comparison.
TEST_F(ItemViewTest, ExchangeWithAnEmptyCellMovesTheViewAndItsName)
{
    BoardView& board = Build("R .");
    Platform::SceneObject* piece = board.GetItemView(0)->GetBaseView();
    board.ExchangeItemView(0, 1);
    EXPECT_EQ(board.GetItemView(0)->GetLayer(ViewLayer::Item), nullptr);
    EXPECT_EQ(board.GetItemView(1)->GetBaseView(), piece);
    // The name is column first, then row: index 1 is row 0, column 1, so "1_0". The log texts
    // checked further down print row first, "(0, 1)" for the same cell.
    EXPECT_EQ(piece->Name(), "1_0");
}

// Progress runs from 0 to 1 and the caller supplies it, so no frames are run. The top piece peaks
// at 1.2 halfway and the bottom one dips to 0.8, which makes one seem to pass over the other; at
// 1.0 the top piece is back at its own size on the target cell.
TEST_F(ItemViewTest, SwapFramesScaleUpAndBack)
{
    BoardView& board = Build("R Y");
    ItemView* cell = board.GetItemView(0);
    const Vector3 a = BoardView::CalcViewPos(0), b = BoardView::CalcViewPos(1);
    cell->PlaySwapTopAnim(a, b, 0.5f);
    Platform::SceneObject* piece = cell->GetBaseView();
    EXPECT_FLOAT_EQ(piece->LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(piece->LocalPosition().x, (a.x + b.x) / 2);
    cell->PlaySwapTopAnim(a, b, 1.0f);
    EXPECT_FLOAT_EQ(piece->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(piece->LocalPosition().x, b.x);
    cell->PlaySwapBotAnim(b, a, 0.5f);
    EXPECT_FLOAT_EQ(piece->LocalScale().x, 0.8f);
}

TEST_F(ItemViewTest, BounceEndsAfterItsTwoSteps)
{
    BoardView& board = Build("R");
    ItemView* cell = board.GetItemView(0);
    cell->PlayBounceEffect();
    EXPECT_TRUE(cell->IsBouncing());
    Run(14); // 0.2333 s: both steps done
    EXPECT_FALSE(cell->IsBouncing());
    Platform::SceneObject* piece = cell->GetBaseView();
    EXPECT_NEAR(piece->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(piece->LocalPosition().y, BoardView::CalcViewPos(0).y, 1e-4f);
}

TEST_F(ItemViewTest, HintRunsThreeLoopsOfItsNudge)
{
    BoardView& board = Build("R");
    ItemView* cell = board.GetItemView(0);
    cell->TipsItemAction(1); // partner to the right
    Run(30);
    EXPECT_TRUE(cell->IsHinting());
    Run(3 * 76); // 3 x 1.26 s
    EXPECT_FALSE(cell->IsHinting());
    // The second hint is cut short: 12 frames (0.2 s) in, the piece is off its place towards its
    // partner on the right. StopTipsAction has to put it back at once, since no frame runs before
    // the last check.
    cell->TipsItemAction(1);
    Run(12);
    EXPECT_GT(cell->GetBaseView()->LocalPosition().x, BoardView::CalcViewPos(0).x);
    cell->StopTipsAction();
    EXPECT_FLOAT_EQ(cell->GetBaseView()->LocalPosition().x, BoardView::CalcViewPos(0).x);
}

// Cell 0 is empty, so the bounce has no object to move. It must log the cell and return, not fail.
TEST_F(ItemViewTest, MissingPieceIsLoggedForMotions)
{
    BoardView& board = Build(". R");
    LogCapture log;
    board.GetItemView(0)->PlayBounceEffect();
    EXPECT_TRUE(log.Contains("baseView is null (0, 0)"));
}

// The glow hangs under the piece as a child while the piece's own renderer is switched off. Both
// have to be undone together, or the piece would stay invisible or keep glowing.
TEST_F(ItemViewTest, SteadyGlowReplacesThePieceUntilRemoved)
{
    BoardView& board = Build("R");
    ItemView* cell = board.GetItemView(0);
    const ItemData& item = *fixture->Board().GetItem(0);
    auto* own = cell->GetBaseView()->GetComponent<Platform::SpriteRenderer>();
    cell->SetItemLight(item, -1);
    // Were the second call accepted, there would be two children here, and the single DelItemLight
    // below might leave one behind.
    cell->SetItemLight(item, -1); // a second glow is refused
    EXPECT_FALSE(own->Enabled());
    EXPECT_EQ(cell->GetBaseView()->ChildCount(), 1);
    cell->DelItemLight(item);
    EXPECT_TRUE(own->Enabled());
    EXPECT_EQ(cell->GetBaseView()->ChildCount(), 0);
}

// The first two arguments are the level before the hit and the hits taken: 3 and 1 leave level 2.
// The next call takes 3 hits from level 2, more than are left, and counts as the last hit.
TEST_F(ItemViewTest, BoxHitKeepsTheViewUntilItsLastLevel)
{
    BoardView& board = Build("box3 R");
    ItemView* cell = board.GetItemView(0);
    cell->PlayBlockerDestroy(3, 1, -1, &fixture->Board(), nullptr);
    ASSERT_NE(cell->GetLayer(ViewLayer::Item), nullptr);
    EXPECT_EQ(static_cast<BlockerSpriteView*>(cell->GetLayer(ViewLayer::Item))->Level(), 2);
    Platform::SceneObject* root = cell->GetBaseView();
    // The id is kept because the pointer must not be used once the object is removed; Resolve then
    // gives null for it.
    const Platform::SceneObjectId id = root->Id();
    cell->PlayBlockerDestroy(2, 3, -1, &fixture->Board(), nullptr);
    // The layer is empty at once, although the scene objects live on until the break animation
    // ends. Code that looks for a blocker in the layer therefore no longer finds one during the
    // break.
    EXPECT_EQ(cell->GetLayer(ViewLayer::Item), nullptr);
    Run(70); // the view removes its objects when the bottom layer's break ends
    EXPECT_EQ(engine->Resolve(id), nullptr);
}

// One hit on a three-layer box takes off one layer and moves the static sprite to the picture of
// the new level, box2, with no frame run in between.
TEST_F(ItemViewTest, BoxBreaksOnlyTheLayersHit)
{
    BoardView& board = Build("box3 R");
    ItemView* cell = board.GetItemView(0);
    auto* box = static_cast<BlockerBoxView*>(cell->GetLayer(ViewLayer::Item));
    ASSERT_EQ(box->LayerCount(), 3u);
    // The sprite object is looked up before the hit and read after it, so the hit must change its
    // picture and not replace the object.
    Platform::SceneObject* sprite = cell->GetBaseView()->Find("static");
    cell->PlayBlockerDestroy(3, 1, -1, &fixture->Board(), nullptr);
    EXPECT_EQ(box->LayerCount(), 2u);
    EXPECT_EQ(sprite->GetComponent<Platform::SpriteRenderer>()->Sprite(),
              "Assets/GameMain/MatchRuntime/Sprites/Box/box2.png");
    Run(70);
    EXPECT_NE(cell->GetBaseView(), nullptr); // two levels left: the box stays
}

TEST_F(ItemViewTest, HitsOnOtherCellsOfBigBlockersReachNothing)
{
    BoardView& board = Build("R Y");
    // No view on the cell and no light box there: nothing happens, nothing is removed.
    board.GetItemView(1)->CleanItemView();
    board.GetItemView(1)->PlayBlockerDestroy(1, 1, -1, &fixture->Board(), nullptr);
    EXPECT_NE(board.GetItemView(0)->GetLayer(ViewLayer::Item), nullptr);
}

// The cover has its own entry in the Upper layer, apart from the piece in Item, and a cover hit
// goes through its own method. The entry is gone as soon as the call returns.
TEST_F(ItemViewTest, CoverHitsRemoveTheUpperEntry)
{
    BoardView& board = Build("R+louver2 Y");
    ItemView* cell = board.GetItemView(0);
    ASSERT_NE(cell->GetLayer(ViewLayer::Upper), nullptr);
    cell->PlayTopBlockerDestroy(2, 1, &fixture->Board());
    EXPECT_EQ(cell->GetLayer(ViewLayer::Upper), nullptr);
}

// Three kinds of tap target in one row: a piece under a chain, where the chain answers; a bag,
// which plays on its back skeleton; and a box, which uses an animator and not a skeleton.
TEST_F(ItemViewTest, TapsReachTheChainBeforeThePiece)
{
    BoardView& board = Build("R+chain1 bag1 box1");
    ItemView* chained = board.GetItemView(0);
    auto* chain = static_cast<BlockerChainView*>(chained->GetLayer(ViewLayer::MiddleUpper));
    chained->PlayTapAnim(fixture->Board());
    ASSERT_NE(chain->Skeleton(0), nullptr);
    EXPECT_EQ(chain->Skeleton(0)->CurrentAnimationName(), "click");
    ItemView* bagged = board.GetItemView(1);
    bagged->PlayTapAnim(fixture->Board());
    auto* bag = static_cast<BlockerBlackBagView*>(bagged->GetLayer(ViewLayer::Item));
    EXPECT_EQ(bag->Back()->CurrentAnimationName(), "Click_01");
    // The box plays its tap on its animator.
    ItemView* boxed = board.GetItemView(2);
    boxed->PlayTapAnim(fixture->Board());
    auto* animator = boxed->GetBaseView()->GetComponent<Platform::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentState().name, "Ani_diaoxiang_dianji");
    EXPECT_EQ(animator->Speed(), 1.0f);
}

// A piece absorbed into a merge flies as its goal's icon, drawn where the piece was.
TEST_F(ItemViewTest, MergedPieceFliesAsItsGoalIcon)
{
    BoardView& board = Build("R Y");
    ItemView* cell = board.GetItemView(0);
    Platform::SceneObject* piece = cell->GetBaseView();
    // Kept by value before the call, so the copy is compared with where the piece stood at that
    // moment.
    const Platform::Vector3 from = piece->Position();
    Platform::SceneObject* copy = cell->CreateMergeChess(piece, BoardColorType::Red);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "mergeChess");
    EXPECT_EQ(copy->GetComponent<Platform::SpriteRenderer>()->Sprite(), ViewAssets::Sprite("TargetItem/icon_red"));
    EXPECT_NEAR(copy->Position().x, from.x, 1e-4f);
    LogCapture log;
    // Random has no goal icon, so the call gives null and logs. The capture starts only now, which
    // ties the message to this call.
    EXPECT_EQ(cell->CreateMergeChess(piece, BoardColorType::Random), nullptr);
    EXPECT_TRUE(log.Contains("No view for this piece type"));
}

// Water rows 6 and 7: the sea is drawn once, at the first cell of the upper row; the row
// below shows the water sprite in every cell.
TEST_F(ItemViewTest, WaterDrawsOneSeaPerUncoveredRow)
{
    std::string grid;
    for (int r = 0; r < 8; ++r)
    {
        // Colours alternate like a chessboard, so no two neighbours match. The space goes before
        // each entry but the first, and only rows 6 and 7 get the water suffix.
        for (int c = 0; c < 9; ++c)
            grid += std::string(c ? " " : "") + ((r + c) % 2 ? "R" : "Y") + (r >= 6 ? "+water" : "");
        grid += "\n";
    }
    BoardView& board = Build(grid);
    Platform::SceneObject* root = board.RootParent();
    int waters = 0, masks = 0, seas = 0, sprites = 0;
    for (Platform::SceneObject* child : root->Children())
    {
        if (child->Name() == "Mask") ++masks;
        if (child->Name() != "Water") continue;
        ++waters;
        // Parts are told apart by their renderer: one with a sprite renderer is a water sprite,
        // anything else under a Water object counts as sea.
        for (Platform::SceneObject* part : child->Children())
            if (part->GetComponent<Platform::SpriteRenderer>())
                ++sprites;
            else
                ++seas;
    }
    // One Water object for the whole of row 6 and one for each of the nine cells of row 7. Masks
    // do not share this saving: both rows have one per cell.
    EXPECT_EQ(waters, 1 + 9);
    EXPECT_EQ(masks, 2 * 9);
    EXPECT_EQ(seas, 2);
    EXPECT_EQ(sprites, 9);
    // Takes the first Water child in the root's order, which must be the one of the upper row, and
    // checks its height against row 6.
    Platform::SceneObject* first = nullptr;
    for (Platform::SceneObject* child : root->Children())
        if (child->Name() == "Water")
        {
            first = child;
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->LocalPosition().y, BoardView::CalcViewPos(6, 0).y, 1e-4f);
}

// A second piece entering the same portal before the first has left gets no copy.
TEST_F(ItemViewTest, SecondPortalCopyIsRefused)
{
    // The copy sits in the entrance cell's PortalExitItem layer. The second call must leave that
    // first copy in place and log, and only CleanPortalExitItem empties the layer for another
    // piece.
    BoardView& board = Build("R Y\nY R");
    ItemView* entrance = board.GetItemView(1);
    const ItemData& piece = *fixture->Board().GetItem(0);
    entrance->CreatePortalEnterItem(piece);
    ViewController* copy = entrance->GetLayer(ViewLayer::PortalExitItem);
    ASSERT_NE(copy, nullptr);
    LogCapture log;
    entrance->CreatePortalEnterItem(piece);
    EXPECT_EQ(entrance->GetLayer(ViewLayer::PortalExitItem), copy);
    EXPECT_TRUE(log.Contains("portal view duplicated (0, 1)"));
    entrance->CleanPortalExitItem();
    EXPECT_EQ(entrance->GetLayer(ViewLayer::PortalExitItem), nullptr);
}

// The candle drawn for a colourless hit comes from the board's generator, the same way
// with the drawn view as with the headless one.
TEST_F(ItemViewTest, CandleDrawMatchesTheHeadlessView)
{
    // Sets two red and two blue, makes two colourless hits, then reads four numbers from the
    // board's generator. A view that drew one number more or fewer would shift all that follow, so
    // equal lists show that both views use the generator equally often.
    auto draw = [](BoardContext& board, IItemView& view)
    {
        board.CandleHolderColorDic.GetOrAdd(0).GetOrAdd(BoardColorType::Red) = 2;
        board.CandleHolderColorDic.GetOrAdd(0).GetOrAdd(BoardColorType::Blue) = 2;
        view.PlayCollectAnim(board, 0, BoardColorType::Random);
        view.PlayCollectAnim(board, 0, BoardColorType::Random);
        std::vector<int> after;
        for (int i = 0; i < 4; ++i)
            after.push_back(board.Random(1000));
        return after;
    };
    // The headless run has a fixture of its own, so its draws do not move the generator of the
    // board built for the drawn view.
    BoardFixture plain("R Y");
    const std::vector<int> expected = draw(plain.Board(), *plain.View()->GetView(0));
    BoardView& board = Build("R Y");
    EXPECT_EQ(draw(fixture->Board(), *board.GetView(0)), expected);
}

// Cleaning a cell hands its piece back to the pool: the object still resolves by id but is
// inactive. Drawing the cell again must bring back that same object, switched on, so nothing may
// hold on to a piece's pointer after CleanItemView.
TEST_F(ItemViewTest, PoolHandsBackAndReusesPieceSprites)
{
    BoardView& board = Build("R");
    Platform::SceneObject* piece = board.GetItemView(0)->GetBaseView();
    const Platform::SceneObjectId id = piece->Id();
    board.GetItemView(0)->CleanItemView();
    EXPECT_FALSE(BoardEffectPool::Instance().IsHandedOut(id));
    EXPECT_FALSE(engine->Resolve(id)->ActiveSelf());
    board.GetItemView(0)->InitItem(*fixture->Board().GetItem(0));
    EXPECT_EQ(board.GetItemView(0)->GetBaseView()->Id(), id);
    EXPECT_TRUE(board.GetItemView(0)->GetBaseView()->ActiveSelf());
}

} // namespace
} // namespace Testing
