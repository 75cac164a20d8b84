#include "platform/engine/SceneObject.h"
#include "town/TownSceneFixture.h"
#include "town/map/MapDefine.h"
#include "town/map/PlaceholderEntities.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
class TileMapSceneTest : public TownSceneFixture
{
};

// The town's tile map is an object of the town scene: unloading the scene takes it away, so
// the ground does not stay behind under the next level's board.
TEST_F(TileMapSceneTest, TheTileMapLeavesWithTheTownScene)
{
    Engine().RegisterSceneBuilder("Town", [](Platform::Engine&, Platform::SceneHandle) {});
    const Platform::SceneHandle town = Engine().LoadScene("Town");
    Orvik::Town::MapInfo info;
    info.TileData = {0, 4, 0, 4};
    std::unique_ptr<Orvik::Town::ITownEntity> tile = Orvik::Town::MakePlaceholderTile(info);
    tile->Show();
    Platform::SceneObject* map = Engine().Find("TileMap");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Scene(), town);
    EXPECT_EQ(Engine().ActiveScene(), Engine().StartScene()) << "objects made after it go where they went before";
    ASSERT_TRUE(Engine().UnloadScene("Town"));
    EXPECT_EQ(Engine().Find("TileMap"), nullptr);
    EXPECT_EQ(tile->EntityGo(), nullptr);
    tile->Destroy(); // a second tear-down of a gone object does nothing
}
} // namespace
} // namespace Testing
