#include "platform/engine/EngineFixture.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "town/map/BigMapRoot.h"
#include "town/map/MapFileCodec.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{
using namespace Orvik::Town;
using Platform::SceneObject;

class MapViewTest : public Testing::EngineTest
{
protected:
    void SetUp() override
    {
        Testing::EngineTest::SetUp();
        BigMapRoot::Instance().Reset();
        SceneObject* cameraObject = engine->CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Platform::Camera>();
        camera->SetOrthographicSize(5); // a view of 10 units high
    }
    void TearDown() override
    {
        BigMapRoot::Instance().Reset();
        Testing::EngineTest::TearDown();
    }
    SceneObject* Sprite(const std::string& name, Platform::Vector3 at)
    {
        SceneObject* o = engine->CreateObject(name);
        o->SetPosition(at);
        o->AddComponent<Platform::SpriteRenderer>()->SetDrawSize(Platform::Vector2{1, 1});
        return o;
    }
    Platform::Camera* camera = nullptr;
};

TEST_F(MapViewTest, FloorsAreShadedAtHalfOnEveryEntry)
{
    BigMapRoot& root = BigMapRoot::Instance();
    root.GeneratorRoomMask();
    SceneObject* floor = Sprite("Floor_Room002", {});
    SceneObject* label = engine->CreateObject("mesh", floor);
    auto* mesh = label->AddComponent<Platform::TextLabel>();
    SceneObject* other = Sprite("lobby_rug", {});
    root.ShadeLoadedObject(*floor);
    root.ShadeLoadedObject(*other);
    const Platform::Color grey = floor->GetComponent<Platform::SpriteRenderer>()->GetColor();
    EXPECT_FLOAT_EQ(grey.r, 0.5f);
    EXPECT_FLOAT_EQ(grey.a, 1.0f);
    EXPECT_FLOAT_EQ(mesh->GetMaterialFloat("_FillPhase"), 0.5f);
    EXPECT_FLOAT_EQ(mesh->GetMaterialColor("_FillColor").r, 0.0f);
    EXPECT_FLOAT_EQ(other->GetComponent<Platform::SpriteRenderer>()->GetColor().r, 1.0f);
}

// A locked room's floor darkens by its mask; its furniture only lightly, whatever its row asks, so
// an unbuilt piece there looks as it does in an open room.
TEST(LockedShadeTest, AFloorDarkensByItsMaskAndAPieceOnlyLightly)
{
    struct Case
    {
        int32_t maskColor;
        bool piece;
        float shade;
    };
    const Case cases[] = {{0, false, 0.5f},
                          {30, false, 0.3f},
                          {0, true, BigMapRoot::PieceShade},
                          {30, true, BigMapRoot::PieceShade},
                          {10, true, 0.1f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(BigMapRoot::LockedShade(c.maskColor, c.piece), c.shade) << c.maskColor << " " << c.piece;
    EXPECT_LE(BigMapRoot::PieceShade, 0.2f) << "light enough to keep the worn look";
}

TEST_F(MapViewTest, CullingHidesWhatLiesOutsideTheCameraAndIgnoresTinyMoves)
{
    BigMapRoot& root = BigMapRoot::Instance();
    root.TreeInitial();
    SceneObject* inside = Sprite("inside", {1, 1, 0});
    SceneObject* outside = Sprite("outside", {-30, -30, 0});
    root.AddTreeObject(*inside);
    root.AddTreeObject(*outside);
    for (int i = 0; i < 9; ++i) // enough to split the tree: a tree that is one leaf culls nothing
        root.AddTreeObject(*Sprite("far", {40, 30.0f + float(i), 0}));
    EXPECT_TRUE(outside->ActiveSelf()); // culling is off by default

    root.OpenSceneQuadTree();
    EXPECT_TRUE(inside->ActiveSelf());
    EXPECT_FALSE(outside->ActiveSelf());

    camera->Object()->SetPosition({-30 + 0.05f, -30, -10}); // far: the step runs
    root.TreeTick(0, false);
    EXPECT_FALSE(inside->ActiveSelf());
    EXPECT_TRUE(outside->ActiveSelf());

    camera->Object()->SetPosition({-30 + 0.09f, -30, -10}); // under 0.1 units: nothing changes
    camera->SetOrthographicSize(5.005f);
    EXPECT_FALSE(root.RecalculateTree());
    camera->SetOrthographicSize(5.02f);
    EXPECT_TRUE(root.RecalculateTree());

    root.CloseSceneQuadTree();
    EXPECT_TRUE(inside->ActiveSelf());
    EXPECT_TRUE(outside->ActiveSelf());
    root.TreeDestroy();
}

TEST_F(MapViewTest, RoofLookupsWithoutTheRoofAnswerNo)
{
    BigMapRoot& root = BigMapRoot::Instance();
    root.SetRows({}, {{515, 1, 5, "house_roof"}, {9, 7, 0, "attic_rug"}, {12, 3, 0, "kitchen"}});
    EXPECT_FALSE(root.CalePointInRoof({0, 0, 0}));
    EXPECT_FALSE(root.GetRoofHideState());
    EXPECT_TRUE(BigMapRoot::CaleFurnitureInWD(515));
    EXPECT_TRUE(BigMapRoot::CaleFurnitureInWD(9));
    EXPECT_FALSE(BigMapRoot::CaleFurnitureInWD(12));
    EXPECT_FALSE(BigMapRoot::CaleFurnitureInWD(404));
    EXPECT_TRUE(BigMapRoot::GetEntityWdMutual("lobby_chair_6"));
    EXPECT_FALSE(BigMapRoot::GetEntityWdMutual("lobby_chair_7"));
}

} // namespace

namespace
{
// A wall entity over a scene object the test made.
class HeldWall final : public ITownEntity
{
public:
    explicit HeldWall(SceneObject* o) : m_Go(o) {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
    SceneObject* EntityGo() const override { return m_Go; }

private:
    SceneObject* m_Go;
};

TEST_F(MapViewTest, TheTownOpensOnTheWholeRoomBeingRestoredWithItsRoofAway)
{
    BigMapRoot& root = BigMapRoot::Instance();
    EXPECT_FALSE(root.RoomFraming(1, *camera)) << "no floor and walls yet";
    SceneObject* shell = engine->CreateObject("RoomShell_001");
    shell->SetPosition({-11.8f, -11.45f, 0});
    shell->AddComponent<Platform::SpriteRenderer>()->SetDrawSize(Platform::Vector2{15.6f, 11.3f});
    root.AddEntityWall("RoomShell_001", std::make_unique<HeldWall>(shell));
    camera->SetAspect(540.0f / 960.0f);
    root.FrameRoom(*camera, 1);
    EXPECT_FLOAT_EQ(camera->Object()->Position().x, -11.8f);
    EXPECT_FLOAT_EQ(camera->Object()->Position().y, -11.45f);
    // The room's width fills the screen's with a margin...
    const float seen = 2.0f * camera->OrthographicSize() * camera->Aspect();
    EXPECT_GE(seen, 15.6f);
    EXPECT_LE(seen, 15.6f * 1.2f);
    // ...and the camera stays inside the size where the roofs come back.
    EXPECT_FALSE(root.RoomFraming(2, *camera));
}
// The room card of the task panel is drawn from the town's own pictures of the room: its floor
// and walls, what stands on its floor, and its furniture in the looks shown, in the town's order.
TEST_F(MapViewTest, ARoomPictureHoldsTheTownsPicturesOfTheRoomInTheirLooksAndOrder)
{
    BigMapRoot& root = BigMapRoot::Instance();
    EXPECT_FALSE(root.RoomPictureOf(1)) << "no floor and walls yet";
    const auto picture = [&](SceneObject* at, const std::string& sprite, Platform::Vector2 size, int order)
    {
        auto* image = at->AddComponent<Platform::SpriteRenderer>();
        image->SetSprite(sprite);
        image->SetDrawSize(size);
        image->SetSortingOrder(order);
        return image;
    };
    const auto wall = [&](const std::string& name, Platform::Vector3 at, Platform::Vector2 size, int order)
    {
        SceneObject* o = engine->CreateObject(name);
        o->SetPosition(at);
        picture(o, name + ".png", size, order);
        root.AddEntityWall(name, std::make_unique<HeldWall>(o));
        return o;
    };
    // the lobby 12 by 10 around the origin, the kitchen beside it
    wall("RoomShell_001", {0, 0, 0}, {12, 10}, 2);
    wall("RoomShell_003", {11, 0, 0}, {12, 10}, 2);
    wall("Floor_Room001", {-2, -2, 0}, {4, 2}, 3);       // on the lobby's floor
    wall("outside_wall", {0, -8, 0}, {4, 2}, 10);        // off it
    wall("Decoration_Kitchen", {5.8f, 0, 0}, {1, 1}, 9); // on both floors, nearer the kitchen's middle
    // furniture: a piece with its broken look shown and its repaired one hidden, a piece off the
    // camera (culled: its root is off), a piece overhanging the lobby's right wall, a roof, and a
    // piece of the kitchen
    const auto furniture = [&](int32_t id, Platform::Vector3 at)
    {
        SceneObject* o = engine->CreateObject("piece_" + std::to_string(id));
        o->SetPosition(at);
        root.AddEntityFurniture(id, std::make_unique<HeldWall>(o));
        return o;
    };
    SceneObject* sofa = furniture(11, {-3, 1, 0});
    SceneObject* broken = engine->CreateObject("Break", sofa);
    picture(broken, "sofa_Break.png", {3, 2.5f}, 500);
    SceneObject* mended = engine->CreateObject("Normal", sofa);
    picture(mended, "sofa_Normal.png", {3, 2.5f}, 400);
    mended->SetActive(false);
    SceneObject* lamp = furniture(13, {2, 2, 0});
    picture(engine->CreateObject("Normal", lamp), "lamp_Normal.png", {2, 2}, 300);
    lamp->SetActive(false);
    SceneObject* shelf = furniture(14, {5, 0, 0});
    picture(engine->CreateObject("Normal", shelf), "shelf_Normal.png", {4, 2}, 450);
    picture(engine->CreateObject("Other", furniture(515, {0, 1, 0})), "roof_Other.png", {12, 8}, 30000);
    picture(engine->CreateObject("Normal", furniture(31, {11, 0, 0})), "stove_Normal.png", {3, 2.5f}, 450);
    root.SetRows({}, {{11, 1, 0, "sofa", 0, 0},
                      {13, 1, 0, "lamp", 0, 0},
                      {14, 1, 0, "shelf", 0, 0},
                      {515, 1, 5, "roof", 0, 0},
                      {31, 3, 0, "stove", 0, 0}});

    const auto room = root.RoomPictureOf(1);
    ASSERT_TRUE(room);
    std::vector<std::string> sprites;
    for (const BigMapRoot::RoomPictureLayer& layer : room->layers)
        sprites.push_back(layer.sprite);
    EXPECT_EQ(sprites, (std::vector<std::string>{"RoomShell_001.png", "Floor_Room001.png", "lamp_Normal.png",
                                                 "shelf_Normal.png", "sofa_Break.png"}));
    // the shelf reaches a unit past the lobby's right wall: the picture is 13 wide
    EXPECT_FLOAT_EQ(room->size.x, 13.0f);
    EXPECT_FLOAT_EQ(room->size.y, 10.0f);
    const BigMapRoot::RoomPictureLayer& shell = room->layers[0];
    EXPECT_FLOAT_EQ(shell.min.x, 0.0f);
    EXPECT_FLOAT_EQ(shell.max.x, 12.0f / 13.0f);
    EXPECT_FLOAT_EQ(shell.max.y, 1.0f);
    const BigMapRoot::RoomPictureLayer& seat = room->layers[4];
    EXPECT_EQ(seat.name, "piece_11");
    EXPECT_FLOAT_EQ(seat.min.x, (-4.5f + 6.0f) / 13.0f);
    EXPECT_FLOAT_EQ(seat.max.y, (2.25f + 5.0f) / 10.0f);

    // mended, the sofa shows its repaired look in its place; a skin worn shows too
    broken->SetActive(false);
    mended->SetActive(true);
    mended->GetComponent<Platform::SpriteRenderer>()->SetSprite("sofa_Normal.skin-2.png");
    const auto after = root.RoomPictureOf(1);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->layers.size(), 5u);
    EXPECT_EQ(after->layers[3].sprite, "sofa_Normal.skin-2.png") << "its order is its repaired look's";
}

// Every shipped room, framed as the town opens on it or goes to it, at both phone sizes: its
// floor and walls whole on the screen, at least 60 % of its width, and clear of the town's top
// bar (down to 7.2 % of the height) and bottom buttons (from 87.2 %), as the town's screen lays
// them out at 540 by 960 and 640 by 1136; no other room cut by the edges, and ground under all
// of the view.
TEST_F(MapViewTest, EveryShippedRoomIsFramedWholeAndClearOfTheBars)
{
    const std::filesystem::path generated(ORVIK_GENERATED_CONTENT_DIR);
    auto read = [](const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const auto info = MapFileCodec::DecodeMapInfo(read(generated / "Assets/GameMain/Map/Config/MapInfo.bytes"));
    ASSERT_TRUE(info) << info.error;
    BigMapRoot& root = BigMapRoot::Instance();
    std::vector<std::pair<int32_t, SceneObject*>> rooms;
    for (const MapWallData& w : info.value->WallDatas)
    {
        const std::string& name = w.WallItemPrefabName;
        if (!name.starts_with("RoomShell_")) continue;
        const std::string png = read(generated / "Assets/GameMain/Map/Furniture/DecorationPrefab" / (name + ".png"));
        ASSERT_GE(png.size(), 24u) << name;
        auto be32 = [&](size_t at)
        {
            return float((uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) | (uint8_t(png[at + 2]) << 8) |
                         uint8_t(png[at + 3]));
        };
        SceneObject* shell = engine->CreateObject(name);
        shell->SetPosition({w.WallItemPosX, w.WallItemPosY, 0});
        shell->AddComponent<Platform::SpriteRenderer>()->SetDrawSize(Platform::Vector2{be32(16) / 100, be32(20) / 100});
        root.AddEntityWall(name, std::make_unique<HeldWall>(shell));
        rooms.emplace_back(std::stoi(name.substr(10)), shell);
    }
    ASSERT_EQ(rooms.size(), 6u);
    const auto spots =
        MapFileCodec::DecodeMapRoomPointInfo(read(generated / "Assets/GameMain/Map/Config/RoomPoint.bytes"));
    ASSERT_TRUE(spots) << spots.error;
    struct Screen
    {
        float width, height;
    };
    for (const Screen screen : {Screen{540, 960}, Screen{640, 1136}})
        for (const auto& [room, shell] : rooms)
        {
            SCOPED_TRACE(std::to_string(int(screen.width)) + " wide, room " + std::to_string(room));
            camera->SetAspect(screen.width / screen.height);
            root.FrameRoom(*camera, room);
            const float pixels = screen.height / (2 * camera->OrthographicSize()); // per unit
            const Platform::Vector3 at = camera->Object()->Position();
            struct Drawn
            {
                float left, top, right, bottom;
            };
            const auto drawn = [&](const SceneObject* s)
            {
                const Platform::Vector2 size = *s->GetComponent<Platform::SpriteRenderer>()->DrawSize();
                const float left = screen.width / 2 + (s->Position().x - size.x / 2 - at.x) * pixels;
                const float top = screen.height / 2 - (s->Position().y + size.y / 2 - at.y) * pixels;
                return Drawn{left, top, left + size.x * pixels, top + size.y * pixels};
            };
            const auto wholeAndClear = [&](const Drawn& d)
            {
                EXPECT_GE(d.left, 0);
                EXPECT_LE(d.right, screen.width);
                EXPECT_GE(d.top, 0.072f * screen.height) << "under the top bar";
                EXPECT_LE(d.bottom, 0.872f * screen.height) << "under the bottom buttons";
            };
            const Drawn own = drawn(shell);
            wholeAndClear(own);
            EXPECT_GE(own.right - own.left, 0.6f * screen.width);
            // A room over more than a tenth of this one, in front or behind, is seen whole with
            // it; any other is seen whole or not at all, never cut by an edge.
            for (const auto& [otherRoom, other] : rooms)
            {
                if (other == shell) continue;
                const Drawn near = drawn(other);
                const float shared = std::max(0.0f, std::min(own.right, near.right) - std::max(own.left, near.left)) *
                                     std::max(0.0f, std::min(own.bottom, near.bottom) - std::max(own.top, near.top));
                SCOPED_TRACE("room " + std::to_string(otherRoom) + " beside");
                if (shared > 0.1f * (own.right - own.left) * (own.bottom - own.top))
                    wholeAndClear(near);
                else if (near.right > 0 && near.left < screen.width && near.bottom > 0 && near.top < screen.height)
                {
                    EXPECT_GE(near.left, 0);
                    EXPECT_LE(near.right, screen.width);
                    EXPECT_GE(near.top, 0);
                    EXPECT_LE(near.bottom, screen.height);
                }
            }
            // The ground is painted under the whole view: each corner of the screen lies on the
            // tile map's diamond (past it only the backdrop's flat colour shows).
            const MapTileData& tiles = info.value->TileData;
            const float halfWidth = screen.width / 2 / pixels, halfHeight = screen.height / 2 / pixels;
            for (const float dx : {-halfWidth, halfWidth})
                for (const float dy : {-halfHeight, halfHeight})
                {
                    const float u = (at.x + dx - TownTileLayout::Origin.x) / (TownTileLayout::CellSize.x / 2);
                    const float v = (at.y + dy - TownTileLayout::Origin.y) / (TownTileLayout::CellSize.y / 2);
                    const float cellX = (u + v) / 2, cellY = (v - u) / 2;
                    SCOPED_TRACE("screen corner " + std::to_string(dx) + ", " + std::to_string(dy));
                    EXPECT_GE(cellX, float(tiles.TileMapMinX));
                    EXPECT_LE(cellX, float(tiles.TileMapMaxX));
                    EXPECT_GE(cellY, float(tiles.TileMapMinY));
                    EXPECT_LE(cellY, float(tiles.TileMapMaxY));
                }
            // A townsperson standing on a spot is seen whole, or not at all: never cut by an edge
            // nor behind the buttons (a figure about a unit wide and two high over its feet).
            for (const MapRoomPoint& spot : spots.value->RoomPoints)
            {
                const float x = screen.width / 2 + (float(spot.PointPosX) / 100 - at.x) * pixels;
                const float feet = screen.height / 2 - (float(spot.PointPosY) / 100 - at.y) * pixels;
                const Drawn figure{x - 0.5f * pixels, feet - 2.0f * pixels, x + 0.5f * pixels, feet};
                if (figure.right <= 0 || figure.left >= screen.width || figure.bottom <= 0 ||
                    figure.top >= screen.height)
                    continue;
                SCOPED_TRACE("spot " + std::to_string(spot.PointConfigId));
                wholeAndClear(figure);
            }
        }
}
} // namespace
