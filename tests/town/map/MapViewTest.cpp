#include "platform/engine/EngineFixture.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "town/map/BigMapRoot.h"

#include <gtest/gtest.h>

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
} // namespace
