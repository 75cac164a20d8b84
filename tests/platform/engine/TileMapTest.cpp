/*
 * Checks the tile grid's coordinate maths, the orthographic visibility test, tilemap storage with
 * its placeholder drawing, and cameras that render to a texture. The first test passes origin,
 * cell size and layout straight to static grid functions. The others each build their own headless
 * engine, so no scene state carries over between tests.
 */
#include "platform/engine/TileMap.h"

#include "EngineFixture.h"
#include "platform/engine/Render.h"
#include "platform/engine/RenderTextureCamera.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

namespace
{
using namespace Platform;

TEST(TileMapTest, IsometricCellsAndWorldPositionsConvertBothWays)
{
    const Vector3 origin{-4, -34, 0}, size{2.6f, 1.3f, 1};
    struct Case
    {
        Vector2Int cell;
        Vector3 centre;
    };
    // With half extents 1.3 and 0.65, a centre lies at origin + ((x - y) * 1.3, (x + y + 1) *
    // 0.65). Cell (39, 29) thus gives 10 and 69 steps, and (-3, 2) gives -5 and 0, which covers
    // negative cells.
    const Case cases[] = {
        {.cell = {0, 0}, .centre = {-4, -33.35f, 0}},
        {.cell = {1, 0}, .centre = {-2.7f, -32.7f, 0}},
        {.cell = {0, 1}, .centre = {-5.3f, -32.7f, 0}},
        {.cell = {39, 29}, .centre = {-4 + 10 * 1.3f, -34 + 69 * 0.65f, 0}},
        {.cell = {-3, 2}, .centre = {-4 - 5 * 1.3f, -34 + 0 * 0.65f, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y);
        const Vector3 centre = Grid::CellToWorld(origin, size, GridLayout::Isometric, c.cell, 0.5f, 0.5f);
        EXPECT_NEAR(centre.x, c.centre.x, 1e-4f);
        EXPECT_NEAR(centre.y, c.centre.y, 1e-4f);
        EXPECT_EQ(Grid::WorldToCell(origin, size, GridLayout::Isometric, centre), c.cell);
        // Just inside the diamond's corners the cell stays the same.
        const Vector3 left = Grid::CellToWorld(origin, size, GridLayout::Isometric, c.cell, 0.05f, 0.95f);
        EXPECT_EQ(Grid::WorldToCell(origin, size, GridLayout::Isometric, left), c.cell);
    }
}

TEST(TileMapTest, FrustumTestsUseTheOrthographicViewRectangle)
{
    auto engine = Testing::MakeHeadlessEngine();
    SceneObject* o = engine->CreateObject("Camera");
    o->SetPosition({10, 0, -10});
    auto* camera = o->AddComponent<Camera>();
    camera->SetOrthographicSize(5);
    // The orthographic size is half the view's height, so the view spans y from -5 to 5 and x from
    // 10 - half to 10 + half.
    const float half = camera->Aspect() * 5;
    struct Case
    {
        const char* name;
        Bounds bounds;
        bool seen;
    };
    // Bounds hold a centre and a full size, so a unit box reaches 0.5 each way: at y 5.4 its lower
    // edge is 4.9, inside the top at 5, while at 5.6 it is 5.1, outside. Touching the edge counts
    // as seen, even with zero size.
    const Case cases[] = {
        {.name = "centre", .bounds = {{10, 0, 0}, {1, 1, 0}}, .seen = true},
        {.name = "overlapping the top", .bounds = {{10, 5.4f, 0}, {1, 1, 0}}, .seen = true},
        {.name = "above", .bounds = {{10, 5.6f, 0}, {1, 1, 0}}, .seen = false},
        {.name = "left of the view", .bounds = {{10 - half - 0.6f, 0, 0}, {1, 1, 0}}, .seen = false},
        {.name = "a point on the right edge", .bounds = {{10 + half, 0, 0}, {0, 0, 0}}, .seen = true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Frustum::TestBounds(*camera, c.bounds), c.seen);
    }
    EXPECT_FALSE(Frustum::TestPoint(*camera, {0, 0, 0}));
}

TEST(TileMapTest, TileMapBoundsGrowToHoldEveryTileAndThePlaceholderDrawsEach)
{
    auto engine = Testing::MakeHeadlessEngine();
    SceneObject* root = engine->CreateObject("Grid");
    root->AddComponent<Grid>()->SetCellSize({2, 1, 1});
    SceneObject* layer = engine->CreateObject("Tiles", root);
    auto* tiles = layer->AddComponent<Tilemap>();
    tiles->BoxFill({{0, 0}, {3, 2}}, "grass_4");
    tiles->SetTile({-1, 4}, "ground_3");
    // Bounds are a minimum and a size: x runs from -1 to 2 and y from 0 to 4, hence 4 by 5.
    EXPECT_EQ(tiles->CellBounds(), (BoundsInt{{-1, 0}, {4, 5}}));
    EXPECT_TRUE(tiles->HasTile({2, 1}));
    // Lying inside the bounds doesn't make a cell filled.
    EXPECT_FALSE(tiles->HasTile({-1, 0}));
    EXPECT_EQ(*tiles->GetTile({-1, 4}), "ground_3");
    EXPECT_EQ(tiles->WorldToCell(tiles->GetCellCenterWorld({2, 1})), (Vector2Int{2, 1}));
    BuildTileMapPlaceholder(*tiles, "TileBg", 0);
    // Six tiles from the 3 by 2 fill plus the single one, each a child of the layer.
    EXPECT_EQ(layer->ChildCount(), 7);
    tiles->ClearAllTiles();
    EXPECT_EQ(tiles->CellBounds(), BoundsInt{});
}

TEST(TileMapTest, RenderTextureCamerasNeverDrawToTheScreen)
{
    auto engine = Testing::MakeHeadlessEngine();
    SceneObject* o = engine->CreateObject("RTCamera");
    auto* camera = o->AddComponent<Camera>();
    auto* target = o->AddComponent<RenderTextureCamera>();
    // Adding the render texture component is enough to switch the camera off.
    EXPECT_FALSE(camera->Enabled());
    Texture2D pixels;
    EXPECT_FALSE(target->Render(pixels)); // no texture yet
    target->SetTexture(std::make_shared<RenderTexture>(RenderTexture{256, 256, 16, 1, "role"}));
    target->Render(pixels); // headless without drawing there are no pixels, but the camera stays off
    EXPECT_FALSE(camera->Enabled());
    SpriteRenderer* sprite = engine->CreateObject("Plane")->AddComponent<SpriteRenderer>();
    ShowRenderTexture(*sprite, *target->Texture(), 3, {1, 2});
    // The sprite name joins the texture's name, "role", and the number passed in, 3.
    EXPECT_EQ(sprite->Sprite(), "RenderTexture/role_3.png");
    EXPECT_EQ(*sprite->DrawSize(), (Vector2{1, 2}));
}

} // namespace
