// The board view's numbers: scaler, tile shapes, frames, lookups, and the answers the
// board logic reads, compared with the headless view.

#include "ViewTestSupport.h"
#include "frame/asset/AssetUtility.h"
#include "match/model/components/FloorComponents.h"
#include "match/model/components/PieceComponents.h"
#include "match/session/LevelHelperBridge.h"
#include "match/view/BoardAutoScaler.h"
#include "match/view/BoardViewPresentation.h"
#include "match/view/ItemView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Testing
{
namespace
{
using namespace Orvik::Match;

// Checks the geometry of the drawn board and what the game logic reads from it. The scaler tests
// turn screen sizes into board scale, camera size and backdrop size. The fixture tests build a
// board from a text grid, then look up the scene objects under "Game" by name and compare their
// counts, positions and sprites. Grid rows run downwards and columns to the right, on a board of
// 11 rows by 9 columns whose first cell has its centre at (-4, 5) before any view offset. The last
// tests cover teardown, an unknown difficulty and the background.
struct ScaleCase
{
    float width, height, scale, offsetY;
};

TEST(BoardAutoScalerTest, FitsTheBoardBetweenTheMargins)
{
    // The third case repeats the numbers of the first because only 2048 * 9 / 16 = 1152 pixels of
    // its width are used, which is again a 9:16 shape.
    const ScaleCase cases[] = {
        {.width = 1080, .height = 1920, .scale = 1.1217f, .offsetY = -0.7522f}, // exactly 9:16
        {.width = 1080,
         .height = 2340,
         .scale = 1.14f,
         .offsetY = -1.2664f}, // taller: the larger top margin, capped scale
        {.width = 1536,
         .height = 2048,
         .scale = 1.1217f,
         .offsetY = -0.7522f}, // wider: the usable width is 9/16 of the height
    };
    for (const ScaleCase& c : cases)
    {
        const auto result = BoardAutoScaler::CalculateFor(c.width, c.height);
        EXPECT_NEAR(result.scale, c.scale, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(result.offsetY, c.offsetY, 1e-3f) << c.width << "x" << c.height;
    }
}

// Phone and tablet shapes from 3:4 to 9:21.
constexpr struct
{
    float width, height;
} ScreenShapes[] = {{768, 1024},  {1536, 2048}, {540, 960},   {640, 1136},
                    {1080, 1920}, {1080, 2340}, {1170, 2532}, {1080, 2520}};

TEST(BoardAutoScalerTest, TheCameraShowsTheBandTheFitLaysOut)
{
    // The reference screen keeps its picture.
    EXPECT_FLOAT_EQ(BoardAutoScaler::CameraSizeFor(640, 1136), 10.8f / 2.0f / (640.0f / 1136.0f));
    for (const auto& screen : ScreenShapes)
    {
        const BoardAutoScaler::View view = BoardAutoScaler::ViewFor(screen.width, screen.height);
        // The 10.8 units the fit spreads the board over are all in view...
        EXPECT_GE(view.width, 10.8f - 1e-3f) << screen.width << "x" << screen.height;
        // The view must have the screen's own shape, or the picture would be stretched.
        EXPECT_NEAR(view.width / view.height, screen.width / screen.height, 1e-4f);
        // ...at the pixels per unit the fit reckons its margins in (a 9:16 band's width over 10.8).
        const float fitPixelsPerUnit = std::min(screen.width / screen.height, 0.5625f) * screen.height / 10.8f;
        // The half percent allows for the reference screen being slightly wider than 9:16. At
        // 640x1136 the camera shows 640 / 10.8 = 59.26 pixels per unit, while the fit reckons with
        // 639 / 10.8 = 59.17.
        EXPECT_NEAR(screen.height / view.height, fitPixelsPerUnit, fitPixelsPerUnit * 0.005f)
            << screen.width << "x" << screen.height;
    }
}

TEST(BoardAutoScalerTest, TheBackdropCoversTheWholeViewCentred)
{
    for (const auto& screen : ScreenShapes)
    {
        // Each shape gets its own engine, so that no camera or "GameBg" of the previous shape is
        // left to be found.
        Platform::EngineConfig config;
        config.headless = true;
        Platform::Engine engine(config);
        ASSERT_TRUE(engine.Initialize());
        Platform::SceneObject* camera = engine.CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        // The camera stands off the origin, so a picture simply left at (0, 0) would fail the
        // position checks below.
        camera->SetLocalPosition({0.25f, -0.5f, -10});
        auto* lens = camera->AddComponent<Platform::Camera>();
        lens->SetOrthographicSize(BoardAutoScaler::CameraSizeFor(screen.width, screen.height));
        lens->SetAspect(screen.width / screen.height); // the headless screen stands in for that shape
        Platform::SceneObject* root = engine.CreateObject("GameBg");
        BoardViewPresentation::BuildBoardBG(root);
        ASSERT_EQ(root->ChildCount(), 1);
        const Platform::SceneObject* picture = root->Child(0);
        // The picture is 640x1136 image pixels, a hundredth of a unit each.
        const float wide = 6.4f * picture->LossyScale().x, high = 11.36f * picture->LossyScale().y;
        // The orthographic size is half the height of the view, hence the factor 2.
        const float viewHigh = 2.0f * lens->OrthographicSize(), viewWide = viewHigh * lens->Aspect();
        EXPECT_GE(wide, viewWide - 1e-3f) << screen.width << "x" << screen.height;
        EXPECT_GE(high, viewHigh - 1e-3f) << screen.width << "x" << screen.height;
        // Covering alone would also hold for a far too large picture. One side has to match the
        // view exactly, which makes the scale the smallest that covers it.
        EXPECT_TRUE(std::fabs(wide - viewWide) < 1e-3f || std::fabs(high - viewHigh) < 1e-3f)
            << "not cut more than needed";
        EXPECT_FLOAT_EQ(picture->Position().x, 0.25f);
        EXPECT_FLOAT_EQ(picture->Position().y, -0.5f);
    }
}

// Scale and offset are worked out together on first use, so it must not matter which getter is
// called first.
TEST(BoardAutoScalerTest, TheFirstGetterDecidesBothValues)
{
    BoardAutoScaler::init = false;
    const float offset = BoardAutoScaler::GetOffsetY();
    const float scale = BoardAutoScaler::GetScale();
    // Clearing the flag again forces a second calculation, this time started by GetScale.
    BoardAutoScaler::init = false;
    EXPECT_EQ(BoardAutoScaler::GetScale(), scale);
    EXPECT_EQ(BoardAutoScaler::GetOffsetY(), offset);
}

// Tile pieces under "TileBg": sprite base name -> count, and rotations by corner.
std::map<std::string, int> TileCounts(Platform::Engine& engine)
{
    std::map<std::string, int> counts;
    Platform::SceneObject* tiles = engine.Find("Game")->Find("TileBg");
    // A board without tiles gives an empty map. The "Game" object itself must exist, as it is used
    // without a check.
    if (!tiles) return counts;
    for (Platform::SceneObject* piece : tiles->Children())
        ++counts[piece->Name()];
    return counts;
}

// Adds nothing to ViewTest and just gives the tests below a suite name of their own.
class BoardViewTest : public ViewTest
{
};

// Tiles are drawn on the corners between cells, not on the cells, so a lone cell is surrounded by
// four pieces.
TEST_F(BoardViewTest, OneCellGetsFourOuterCorners)
{
    Build("R");
    const auto counts = TileCounts(*engine);
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts.at("qipan0005"), 4);
    Platform::SceneObject* tiles = engine->Find("Game")->Find("TileBg");
    // Corner (0, 0) is the cell's top-left corner: code "0001", rotation 0.
    const Platform::Vector3 p = tiles->Child(0)->LocalPosition();
    // Half a cell left of and above the cell's centre: -4 - 0.5 and 5 + 0.5.
    EXPECT_FLOAT_EQ(p.x, -4.5f);
    EXPECT_FLOAT_EQ(p.y, 5.5f);
    EXPECT_NEAR(tiles->Child(0)->LocalEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(BoardViewTest, FullBoardGetsInsideEdgesAndCorners)
{
    std::string grid;
    for (int r = 0; r < 11; ++r)
        grid += "R Y R Y R Y R Y R\n";
    Build(grid);
    const auto counts = TileCounts(*engine);
    // 11 by 9 cells have 12 by 10 corner points. Of these 120, the inner 10 * 8 = 80 touch four
    // cells, 36 lie along the edges and 4 are the board's corners.
    EXPECT_EQ(counts.at("qipan0001"), 10 * 8);
    EXPECT_EQ(counts.at("qipan0004"), 2 * 10 + 2 * 8);
    EXPECT_EQ(counts.at("qipan0005"), 4);
}

TEST_F(BoardViewTest, CellLookupAndPositions)
{
    BoardView& board = Build("R Y\nB G");
    EXPECT_EQ(board.GetView(-1), nullptr);
    // Valid indices are 0 to 98, so 99 is the first one past the end.
    EXPECT_EQ(board.GetView(99), nullptr);
    // The column is not checked against the row's width: 0 * 9 + 9 is index 9, the first cell of
    // row 1.
    EXPECT_EQ(board.GetView(0, 9), board.GetView(9));
    BoardContext::SetViewOffset(0.5f, -1.0f);
    // The arguments are row, then column. The column moves x to the right and the row moves y
    // down, so (2, 3) gives (-0.5, 2) with this offset.
    const Vector3 p = BoardView::CalcViewPos(2.0f, 3.0f);
    EXPECT_FLOAT_EQ(p.x, 0.5f - 4 + 3);
    EXPECT_FLOAT_EQ(p.y, -1.0f + 5 - 2);
    const Vector3 corner = BoardView::GetTilePos(0, 0);
    EXPECT_FLOAT_EQ(corner.x, 0.5f - 4.5f);
    EXPECT_FLOAT_EQ(corner.y, -1.0f + 5.5f);
    // The prop position leaves out the view offset: x stays -4, although the offset of 0.5 is
    // still set.
    const Vector3 prop = BoardView::CalcViewPosByProp(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(prop.x, -4.0f);
}

TEST_F(BoardViewTest, PiecesAreNamedColumnFirstAndDrawnAtTheirCentre)
{
    BoardView& board = Build("R Y B\nG P N");
    Platform::SceneObject* piece = board.GetItemView(1, 2)->GetBaseView();
    ASSERT_NE(piece, nullptr);
    // Row 1, column 2 is named "2_1", the reverse of the order in which the lookup takes them.
    EXPECT_EQ(piece->Name(), "2_1");
    const Platform::Vector3 p = piece->LocalPosition();
    EXPECT_FLOAT_EQ(p.x, -2.0f);
    EXPECT_FLOAT_EQ(p.y, 4.0f);
    auto* sprite = piece->GetComponent<Platform::SpriteRenderer>();
    EXPECT_EQ(sprite->Sprite(), "Assets/GameMain/MatchRuntime/Sprites/Base_6.png");
    EXPECT_EQ(sprite->SortingLayerName(), "Base");
    EXPECT_EQ(sprite->SortingOrder(), -1);
}

// Frame widths: (side, length) of the metal-louver frame pieces.
std::multimap<std::string, float> FrameSizes(Platform::Engine& engine)
{
    // A multimap, because several frame pieces share a side and each has its own length.
    std::multimap<std::string, float> sizes;
    for (Platform::SceneObject* child : engine.Find("Game")->Children())
    {
        const std::string& name = child->Name();
        const auto* sprite = child->GetComponent<Platform::SpriteRenderer>();
        // Only sprites with a draw size of their own are frame pieces here; other children of
        // "Game" are passed over.
        if (!sprite || !sprite->DrawSize()) continue;
        // The side is the last word of the name, as in "1_-0.5 Top". A name without a space is
        // kept whole, since npos + 1 wraps to 0.
        const std::string side = name.substr(name.find_last_of(' ') + 1);
        // Horizontal pieces are measured along x and vertical ones along y. The key keeps the
        // mixed spelling of the names, "Top" but "bottom".
        sizes.emplace(side, side == "Top" || side == "bottom" ? sprite->DrawSize()->x : sprite->DrawSize()->y);
    }
    return sizes;
}

TEST_F(BoardViewTest, MetalLouverFramesGroupNeighbours)
{
    Build("R+metal R+metal R+metal\n. . .\n. R+metal .");
    const auto sizes = FrameSizes(*engine);
    // The row of three: one top and one bottom piece of width 3; single cells: length 1.
    EXPECT_EQ(sizes.count("Top"), 2u);
    // Equal keys keep their order of insertion, so this is the first top piece among the children,
    // the one over the row of three.
    EXPECT_EQ(sizes.lower_bound("Top")->second, 3.0f);
    EXPECT_EQ(sizes.count("bottom"), 2u);
    EXPECT_EQ(sizes.count("left"), 2u);
    EXPECT_EQ(sizes.count("right"), 2u);
    // The top piece of the row sits above the middle cell.
    Platform::SceneObject* top = engine->Find("Game")->Find("1_-0.5 Top");
    ASSERT_NE(top, nullptr);
    // The middle of columns 0 to 2 is column 1, and -4 + 1 = -3.
    EXPECT_FLOAT_EQ(top->LocalPosition().x, -3.0f);
}

TEST_F(BoardViewTest, SandDelaysFromTheChangeList)
{
    // A change of a single cell has no span to spread over and gets -1.
    EXPECT_EQ(BoardView::SandDelays({40}), std::vector<int>{-1});
    // One row of four cells, columns 2..5: both ends count down from the span.
    EXPECT_EQ(BoardView::SandDelays({20, 21, 22, 23}), (std::vector<int>{3, 2, 2, 3}));
}

TEST_F(BoardViewTest, SandLevelsDrawOnlyTheirOwnPieces)
{
    Build("R+sand2 Y");
    Platform::SceneObject* sand = engine->Find("Game")->Find("Sand");
    ASSERT_NE(sand, nullptr);
    // One sand cell on its own has four corner pieces, just like a lone tile.
    ASSERT_EQ(sand->ChildCount(), 4);
    for (Platform::SceneObject* piece : sand->Children())
        EXPECT_NE(piece->Name().find("sand2_"), std::string::npos) << piece->Name();
}

// What the logic reads of every layer of every cell is the same drawn and headless.
TEST_F(BoardViewTest, LogicAnswersMatchTheHeadlessView)
{
    BoardView& board = Build("R box2 row\nR+chain1 Y+louver1 B\nbag1 plate R+metal");
    HeadlessBoardView headless(fixture->Board());
    // The offset differs from zero and between x and y, so a view that ignored it or swapped the
    // axes would disagree with one that does not.
    BoardContext::SetViewOffset(0.5f, -0.25f);
    for (int index = 0; index < 99; ++index)
        for (ViewLayer layer : {ViewLayer::Item, ViewLayer::MiddleUpper, ViewLayer::Upper, ViewLayer::Ice})
        {
            IViewController* drawn = board.GetView(index)->GetOtherLayerController(layer);
            IViewController* plain = headless.GetView(index)->GetOtherLayerController(layer);
            // Both views must agree on whether a layer has a controller at all. Stopping here also
            // keeps the reads below from going through a null pointer.
            ASSERT_EQ(drawn == nullptr, plain == nullptr) << index;
            if (!drawn) continue;
            EXPECT_EQ(drawn->Kind(), plain->Kind()) << index;
            EXPECT_FLOAT_EQ(drawn->GetTargetPosition().x, plain->GetTargetPosition().x);
            EXPECT_FLOAT_EQ(drawn->GetTargetPosition().y, plain->GetTargetPosition().y);
        }
}

TEST_F(BoardViewTest, TeardownTakesEverythingBack)
{
    BoardView& board = Build("R Y B\nG box1 R");
    // Makes sure that the board did take objects from the pool, or the zero below would prove
    // nothing.
    EXPECT_GT(BoardEffectPool::Instance().HandedOutCount(), 0u);
    board.Destroy();
    EXPECT_EQ(BoardEffectPool::Instance().HandedOutCount(), 0u);
    EXPECT_EQ(board.ViewCount(), 0);
    // The children are counted after a tick, by which time destroyed objects have left the scene.
    engine->Tick();
    EXPECT_EQ(engine->Find("Game")->ChildCount(), 0);
}

// A level file's difficulty outside 0..2 must not index past the three tile folders.
TEST_F(BoardViewTest, UnknownDifficultyDrawsEasyTilesAndSaysSo)
{
    // Set up by hand instead of through Build, because the difficulty must be on the board, and
    // the log capture open, before InitView draws the tiles.
    fixture = std::make_unique<BoardFixture>("R");
    fixture->Board().Difficulty = 7;
    view = std::make_unique<BoardView>(fixture->Board());
    fixture->Board().SetView(view.get());
    LogCapture log;
    view->InitView();
    EXPECT_TRUE(log.Contains("difficulty 7"));
    Platform::SceneObject* tiles = engine->Find("Game")->Find("TileBg");
    ASSERT_GT(tiles->ChildCount(), 0);
    EXPECT_EQ(tiles->Child(0)->GetComponent<Platform::SpriteRenderer>()->Sprite(),
              ViewAssets::Sprite("Tile/easy/qipan0005"));
}

// The background comes from the builder the level flow registered, under "GameBg".
TEST_F(BoardViewTest, BackgroundIsBuiltByTheRegisteredBuilder)
{
    Build("R Y");
    // Without a registered builder the "GameBg" object is there but stays empty.
    EXPECT_EQ(engine->Find("GameBg")->ChildCount(), 0);
    // The first board has to be gone before the second is built, and the tick lets its objects
    // leave the scene.
    view.reset();
    engine->Tick();
    LevelHelperBridge::SetBoardBgBuilder(&BoardViewPresentation::BuildBoardBG);
    Build("R Y");
    // The builder is kept outside the fixture. It is cleared before the first ASSERT, so that a
    // failure cannot leave it registered for later tests.
    LevelHelperBridge::SetBoardBgBuilder({});
    Platform::SceneObject* bg = engine->Find("GameBg");
    ASSERT_EQ(bg->ChildCount(), 1);
    Platform::SceneObject* picture = bg->Child(0);
    auto* sprite = picture->GetComponent<Platform::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Sprite(), Orvik::AssetUtility::GetSpriteAsset("Level/match_bg"));
    EXPECT_EQ(sprite->SortingLayerName(), "Default");
    // 1.6875 * 6.4 units is 10.8, the width that the camera shows at the reference screen. Only x
    // and y are scaled.
    EXPECT_FLOAT_EQ(picture->LocalScale().x, 1.6875f);
    EXPECT_FLOAT_EQ(picture->LocalScale().z, 1.0f);
}

} // namespace
} // namespace Testing
