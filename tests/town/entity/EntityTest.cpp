// Town entities: furniture completion and the roof list, walls, character placement and the
// planes the characters are drawn on, and the roof fade.

#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldDumpMark.h"
#include "support/frame/EventRecorder.h"
#include "town/TownSceneFixture.h"
#include "town/camera/CameraComponent.h"
#include "town/camera/CameraEvents.h"
#include "town/entity/EntityFurniture.h"
#include "town/entity/EntityRole.h"
#include "town/entity/EntityWall.h"
#include "town/entity/EntityWorld.h"
#include "town/entity/TownAssets.h"
#include "town/furniture/FurnitureRoofControl.h"
#include "town/map/TownEvents.h"
#include "town/npc/ActorMove.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace Testing
{
namespace
{
// Builds town entities against a stand-alone world of callbacks and checks what they show, where
// they stand and in which order they draw. An entity is built, shown, and then given a few frames
// to load before its objects are read. Roof state travels by events: a camera size event makes the
// roof control compare sizes, and its state event switches the listed walls. Walls and furniture
// report themselves to the tree set, which the tests read back. The world, the plane renderers and
// the moving actors are shared statics, so each test sets them up and clears them.
class EntityTest : public TownSceneFixture
{
protected:
    void SetUp() override
    {
        TownSceneFixture::SetUp();
        // Row 8 has type -1 and row 515 type 5. The tests expect 515 to become a roof with a fade,
        // and 8 to stay an ordinary piece in the culling tree.
        LoadTable("Orvik.DRFurnituregroup", "Furnituregroup.txt",
                  "\t8\t1\t-1\tf8\t\t\t\t\t0\t0\t0\t0\n"
                  "\t515\t1\t5\tf515\t\t\t\t\t0\t0\t0\t0\n");
        LoadTable("Orvik.DRRole", "Role.txt",
                  "\t1\tr1\tL\t\t0\t1\t0\t0\t1.0\t2.0\t1\t\tA\n"
                  "\t2\tr2\tL\t\t0\t1\t0\t0\t1.0\t2.0\t2\t\tB\n");
        // The callbacks capture this fixture and hand out a pointer to its born member, so the
        // world must not outlive the test. TearDown replaces it with an empty one.
        Orvik::EntityWorld world;
        world.addTreeObject = [this](Platform::SceneObject& o) { tree.insert(o.Name()); };
        // The one name on the roof list. A wall built from any other template must ignore roof
        // changes.
        world.getEntityWdMutual = [](const std::string& name) { return name == "wall_inside"; };
        world.leadingActorV3 = [] { return Platform::Vector3{3, 4, 0}; };
        world.getBornPointByNpcId = [this](int) { return &born; };
        // Returning the upper bound makes random choices repeatable. The born-point test relies on
        // it for its expected facing of 359.
        world.random = [](int lo, int hi) { return hi; };
        Orvik::EntityWorld::Set(world);
        // Born points count in hundredths of a world unit: 1250 and -430 become x 12.5 and y -4.3.
        born.nPointPosX = 1250;
        born.nPointPosY = -430;
    }
    // Clears the shared statics before the base fixture goes down, so nothing placed by one test
    // is seen by the next.
    void TearDown() override
    {
        Orvik::EntityWorld::Set({});
        Orvik::ModelToPlaneRendererMgr::Instance().Destroy();
        Orvik::ModelToPlaneRendererDefine::ModelLocalPosOffset.clear();
        Orvik::ModelToPlaneRendererDefine::PlaneLocalPosOffset.clear();
        Orvik::ModelToPlaneRendererDefine::ModelMertarialOffset.clear();
        // Goes back to false together with the three emptied offset tables, so the flag does not
        // claim they are filled.
        Orvik::ModelToPlaneRendererDefine::_bInital = false;
        Orvik::CharacterMove::ClearMoveActor();
        TownSceneFixture::TearDown();
    }
    // Derives every look from the id: 8 gives f8, f8_Normal and f8_Other, plus f8_Break if asked
    // for. The position is fixed at (1, 2, 0), and the drawing-order test depends on that y of 2.
    static Orvik::Town::MapFurnitureData Record(int id, bool withBreak)
    {
        Orvik::Town::MapFurnitureData d;
        d.FurnitureItemId = id;
        d.FurnitureName = "f" + std::to_string(id);
        d.FurnitureNormalPrefab = d.FurnitureName + "_Normal";
        // An empty name stands for a piece without a Break look, which changes how often
        // completion is reported.
        d.FurnitureBreakPrefab = withBreak ? d.FurnitureName + "_Break" : "";
        d.FurnitureOtherPrefab = d.FurnitureName + "_Other";
        d.FurnitureItemPosV3 = {1, 2, 0};
        return d;
    }
    // Names of the objects handed to the culling tree. Being a set, it shows that a name arrived,
    // not how many times.
    std::set<std::string> tree;
    Orvik::Town::LogicRoomPoint born;
};

TEST_F(EntityTest, FurnitureRunsItsLoadEndOnceAndPublishesEveryCompletion)
{
    // Watching starts before the build, so no completion event can slip past the count.
    EventRecorder events(Root().Event());
    events.Watch<Orvik::Town::EntityLoadFinishEventArgs>();
    int loadEnds = 0;
    Orvik::EntityFurniture furniture;
    // Type -1 with no Break look reports completion twice.
    furniture.BuildEntity(Record(8, false), [&loadEnds](Platform::SceneObject* o) { loadEnds += o != nullptr; });
    furniture.Show();
    Frame(4);
    // The two counts differ on purpose: the callback runs once per build, while each reported
    // completion is published as an event.
    EXPECT_EQ(loadEnds, 1);
    EXPECT_EQ(events.CountOf<Orvik::Town::EntityLoadFinishEventArgs>(), 2);
    ASSERT_NE(furniture.EntityGo(), nullptr);
    EXPECT_EQ(furniture.EntityGo()->Layer(), 9);
    EXPECT_EQ(furniture.EntityGo()->Position(), (Platform::Vector3{1, 2, 0}));
    EXPECT_EQ(tree.count("f8"), 1u);
    EXPECT_EQ(furniture.RoofControl(), nullptr);
    // Built again, it runs its load-end callback again.
    furniture.Destroy();
    // The rebuild needs no second Show here: the callback count goes from 1 to 2 after the frames
    // alone.
    furniture.BuildEntity(Record(8, false), [&loadEnds](Platform::SceneObject* o) { loadEnds += o != nullptr; });
    Frame(4);
    EXPECT_EQ(loadEnds, 2);
}

TEST_F(EntityTest, ARoofGetsItsFadeAndStaysOutOfTheCullingTree)
{
    Orvik::EntityFurniture roof;
    // An empty callback is accepted, so a caller that doesn't care about load end can pass
    // nothing.
    roof.BuildEntity(Record(515, true), {});
    roof.Show();
    Frame(4);
    ASSERT_NE(roof.RoofControl(), nullptr);
    EXPECT_EQ(tree.count("f515"), 0u);
    // A roof starts out hidden, before any camera event has reached it.
    EXPECT_TRUE(roof.RoofControl()->bRoofHide());
}

TEST_F(EntityTest, AFinishedRoofsPictureIsThePartItsFadeHides)
{
    const std::string folder = "Assets/GameMain/Map/Furniture/FurniturePrefab/house/";
    Platform::SceneObject* finished = Orvik::TownAssets::BuildPlaceholder(folder + "house_roof_Other.prefab");
    ASSERT_NE(finished, nullptr);
    Platform::SceneObject* part = finished->FindDeep("Normal_Sprite");
    ASSERT_NE(part, nullptr);
    EXPECT_NE(part->GetComponent<Platform::SpriteRenderer>(), nullptr);
    EXPECT_EQ(finished->GetComponent<Platform::SpriteRenderer>(), nullptr); // one picture, not two
    Orvik::FurnitureRoofControl roof;
    // The roof control finds its object by id and reads the camera size through the callback, here
    // a constant 1. The hidden part's alpha must be 0 straight after Initial, with no frame or
    // event in between.
    roof.Initial(finished->Id(), 515, [] { return 1.0f; });
    EXPECT_EQ(part->GetComponent<Platform::SpriteRenderer>()->GetColor().a, 0.0f); // starts hidden
    // A broken roof and any other piece keep their picture on the state itself.
    for (const char* look : {"house_roof_Break.prefab", "../lobby/lobby_sofa_Normal.prefab"})
    {
        // The second look steps from the house folder to the lobby folder through its relative
        // path, so one prefix serves both.
        Platform::SceneObject* other = Orvik::TownAssets::BuildPlaceholder(folder + look);
        ASSERT_NE(other, nullptr);
        EXPECT_NE(other->GetComponent<Platform::SpriteRenderer>(), nullptr) << look;
        EXPECT_EQ(other->FindDeep("Normal_Sprite"), nullptr) << look;
    }
}

TEST_F(EntityTest, RoofFadeFlipsAroundTwiceTheDefaultSize)
{
    EventRecorder events(Root().Event());
    events.Watch<Orvik::WDStateChangeEventArgs>();
    Platform::SceneObject* roofObject = Engine().CreateObject("roof");
    float size = 10.0f;
    Orvik::FurnitureRoofControl roof;
    // The size is captured by reference. The size event carries no value, so the roof has to ask
    // this callback for the current one each time.
    roof.Initial(roofObject->Id(), 515, [&size] { return size; });
    const float threshold = roof.Threshold();
    EXPECT_NEAR(threshold, 2.0f * Orvik::CaleCameraDefaultSize(Engine().ScreenSize()), 1e-4f);
    // Event counts are running totals. The roof is already hidden at threshold - 1, so the first
    // step publishes nothing; threshold + 1 shows it and makes 1. Coming back to exactly the
    // threshold keeps it shown, dropping below hides it and makes 2, and going lower still adds
    // none.
    struct Step
    {
        float size;
        bool hidden;
        int events;
    } steps[] = {{.size = threshold - 1, .hidden = true, .events = 0},
                 {.size = threshold + 1, .hidden = false, .events = 1},
                 {.size = threshold, .hidden = false, .events = 1},
                 {.size = threshold - 1, .hidden = true, .events = 2},
                 {.size = threshold - 2, .hidden = true, .events = 2}};
    for (const Step& s : steps)
    {
        // Must be set before the event is fired, since the roof reads it while handling the event.
        size = s.size;
        Root().Event().FireNow(nullptr, Orvik::CameraSizeChangeEventArgs::Create());
        EXPECT_EQ(roof.bRoofHide(), s.hidden) << s.size;
        EXPECT_EQ(events.CountOf<Orvik::WDStateChangeEventArgs>(), s.events) << s.size;
    }
    const auto all = events.All<Orvik::WDStateChangeEventArgs>();
    // State means hidden: the first event is the roof fading in, the second its fading out.
    EXPECT_FALSE(all[0]->State);
    EXPECT_TRUE(all[1]->State);
}

// A player's zoom as the input backends feed it: the wheel turned by a notch in each of some
// frames, or two fingers about a screen point spreading from one distance to another.
class ZoomSource final : public Platform::IInputSource
{
public:
    // The notch must not be zero, because Poll takes zero as the sign of a pinch.
    static std::unique_ptr<ZoomSource> Wheel(int frames, float notch)
    {
        auto s = std::make_unique<ZoomSource>();
        s->m_Frames = frames;
        s->m_Notch = notch;
        return s;
    }
    // The number of frames must be above zero, since Poll divides by it. The gesture takes one
    // poll more than that, because both end distances are fed.
    static std::unique_ptr<ZoomSource> Pinch(Platform::Vector2 at, float from, float to, int frames)
    {
        auto s = std::make_unique<ZoomSource>();
        s->m_Frames = frames;
        s->m_At = at;
        s->m_From = from;
        s->m_To = to;
        return s;
    }
    // Feeds one step per call and falls silent when the gesture is over, so a test may run spare
    // frames.
    void Poll(int64_t, int, Platform::Input& input) override
    {
        if (m_Step > m_Frames) return;
        if (m_Notch != 0.0f)
        {
            // With 60 frames, steps 0 to 59 feed a notch. The 61st call only moves the step past
            // the end, after which the check above returns early.
            if (m_Step++ < m_Frames) input.FeedWheel({0, m_Notch});
            return;
        }
        // From 100 to 600 over 90 frames, step 0 gives 100, step 45 gives 350 and step 90 gives
        // 600.
        const float d = m_From + (m_To - m_From) * float(m_Step) / float(m_Frames);
        // The last step lifts both fingers, so no touch is left down when the next source takes
        // over.
        const Platform::TouchPhase phase = m_Step == 0          ? Platform::TouchPhase::Began
                                           : m_Step == m_Frames ? Platform::TouchPhase::Ended
                                                                : Platform::TouchPhase::Moved;
        // The fingers keep to either side of the same point, 50 each way for a distance of 100, so
        // the middle of the pinch never moves.
        input.FeedTouch(1, phase, {m_At.x - d / 2, m_At.y});
        input.FeedTouch(2, phase, {m_At.x + d / 2, m_At.y});
        ++m_Step;
    }

private:
    // The step is the next one to feed; it runs from 0 to one past the frame count.
    int m_Frames = 0, m_Step = 0;
    float m_Notch = 0.0f;
    Platform::Vector2 m_At;
    float m_From = 0.0f, m_To = 0.0f;
};

TEST_F(EntityTest, TheWheelAndTwoFingersZoomTheTownAndTheRoofFollows)
{
    // The camera is put into a state where it accepts operation before any input arrives;
    // otherwise the zoom might be ignored.
    CameraComp().SetCameraOperate(true);
    CameraComp().ChangeState(Orvik::eCameraOperate::Nothing);
    CameraObject().SetPosition({0, 0, -10});
    // The default size is half the roof's threshold, so the roof begins hidden.
    MainCam().SetOrthographicSize(Orvik::CaleCameraDefaultSize(Engine().ScreenSize()));
    Orvik::FurnitureRoofControl roof;
    roof.Initial(Engine().CreateObject("roof")->Id(), 515, [this] { return MainCam().OrthographicSize(); });
    ASSERT_TRUE(roof.bRoofHide());
    // The wheel turned down takes the camera out past the roof's size: the roof fades in.
    Engine().SetInputSource(ZoomSource::Wheel(60, -1.0f));
    // One frame more than the 60 notches, leaving the last one a frame to take effect.
    Frame(61);
    EXPECT_GT(MainCam().OrthographicSize(), roof.Threshold());
    EXPECT_FALSE(roof.bRoofHide());
    // Two fingers spread apart bring it back in: the roof fades out as it comes.
    const Platform::Vector2 centre{Engine().ScreenSize().x / 2.0f, Engine().ScreenSize().y / 2.0f};
    Engine().SetInputSource(ZoomSource::Pinch(centre, 100.0f, 600.0f, 90));
    // The spread uses 91 polls, steps 0 to 90, and one frame is left over before the size is read.
    Frame(92);
    EXPECT_LT(MainCam().OrthographicSize(), roof.Threshold());
    EXPECT_TRUE(roof.bRoofHide());
    // And pinched together, out again.
    Engine().SetInputSource(ZoomSource::Pinch(centre, 600.0f, 100.0f, 90));
    Frame(92);
    EXPECT_GT(MainCam().OrthographicSize(), roof.Threshold());
    EXPECT_FALSE(roof.bRoofHide());
}

TEST_F(EntityTest, WallsOnTheRoofListShowOnlyWhileTheRoofIsHidden)
{
    Orvik::Town::MapWallData inside{"wall_inside", 5, 6, {}};
    Orvik::Town::MapWallData outside{"wall_outside", 7, 8, {}};
    Orvik::EntityWall a, b;
    int reported = 0;
    // Both walls count through the same variable, so 2 means that each has reported.
    a.BuildEntity(inside, [&reported](Platform::SceneObject*) { ++reported; });
    b.BuildEntity(outside, [&reported](Platform::SceneObject*) { ++reported; });
    a.Show();
    b.Show();
    Frame(2);
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(tree.size(), 2u);
    EXPECT_EQ(a.EntityGo()->Layer(), 8);
    // Ends on false again to show that the listed wall can be switched back off, not just turned
    // on once. The other wall stays active throughout.
    for (bool hidden : {false, true, false})
    {
        // FireNow delivers at once, so the walls can be checked without running a frame.
        Root().Event().FireNow(nullptr, Orvik::WDStateChangeEventArgs::Create(hidden));
        EXPECT_EQ(a.EntityGo()->ActiveSelf(), hidden);
        EXPECT_TRUE(b.EntityGo()->ActiveSelf());
    }
    Orvik::EntityWall refused;
    // The callback gets null for a refused template, and gets it during BuildEntity: no frame runs
    // before the count is checked. Anyone waiting for all walls to report is therefore not held up
    // by a bad name.
    refused.BuildEntity({"../escape", 0, 0, {}}, [&reported](Platform::SceneObject* o) { reported += o == nullptr; });
    EXPECT_EQ(reported, 3); // a refused template counts as reported
}

TEST_F(EntityTest, CharactersStandAtTheLeadPositionOrTheirBornPoint)
{
    Orvik::EntityRole lead, other;
    // An empty actor name and zero position leave the place to the world callbacks: role 1 takes
    // the lead position, role 2 the born point.
    lead.BuildEntity({1, "", {}, {}});
    other.BuildEntity({2, "", {}, {}});
    lead.Show();
    other.Show();
    Frame(3);
    ASSERT_NE(lead.Model2dGo(), nullptr);
    ASSERT_NE(other.Model2dGo(), nullptr);
    EXPECT_EQ(lead.Model2dGo()->Position(), (Platform::Vector3{3, 4, 0}));
    EXPECT_NEAR(other.Model2dGo()->Position().x, 12.5f, 1e-4f);
    EXPECT_NEAR(other.Model2dGo()->Position().y, -4.3f, 1e-4f);
    // The facing comes from the random callback, which returns the top of its range.
    EXPECT_EQ(other.RoleData().roleDefaultAngle, (Platform::Vector3{0, 359, 0}));
    // The flat picture and the model behind it sit on different layers, 10 and 30.
    EXPECT_EQ(other.Model2dGo()->Layer(), 10);
    EXPECT_EQ(other.EntityGo()->Layer(), 30);
    EXPECT_NE(other.Behaviour(), nullptr);
    EXPECT_EQ(other.Behaviour()->State(), Orvik::eActionState::Wait);
}

TEST_F(EntityTest, AStorysActorsStandWhereTheStoryPutsThemInsideItsCamera)
{
    // Story_101's actors and its camera after its opening move: (-14.4, -8.95), size 7.
    const Platform::Vector3 camera{-14.4f, -8.95f, -10.0f};
    // The orthographic size is half the view's height, so half the width is 7 * 640 / 1136, about
    // 3.94. The actors stand 2 to either side of the camera and 2.5 below it, within both limits.
    const float size = 7.0f, halfWidth = size * 640.0f / 1136.0f;
    Orvik::EntityRole lead, other;
    // Uses the same role id as the lead. The given actor name is what makes the passed position
    // win over the lead's place.
    lead.BuildEntity({1, "Story_101_role_1", {-16.4f, -11.45f, 0.0f}, {0, 0, 0}});
    other.BuildEntity({2, "Story_101_role_6", {-12.4f, -11.45f, 0.0f}, {0, 180, 0}});
    lead.Show();
    other.Show();
    Frame(3);
    for (Orvik::EntityRole* actor : {&lead, &other})
    {
        ASSERT_NE(actor->Model2dGo(), nullptr);
        const Platform::Vector3 p = actor->Model2dGo()->Position();
        EXPECT_EQ(p, actor->RoleData().roleDefaultPos) << "not the lead's place nor a born point";
        EXPECT_LT(std::fabs(p.x - camera.x), halfWidth);
        EXPECT_LT(std::fabs(p.y - camera.y), size);
    }
    // The random facing must not replace the one passed in, which would show as 359.
    EXPECT_EQ(other.RoleData().roleDefaultAngle, (Platform::Vector3{0, 180, 0})) << "the story's facing";
}

// Furniture and people draw in one run by their ground point's height: a person behind a piece
// (higher on the screen) under it, one in front over it; a story's actor in front of the room
// it plays in; a picture on a layer of its own (a bubble) keeps it.
TEST_F(EntityTest, TownsfolkAndFurnitureDrawInTheOrderOfTheirGroundPoints)
{
    Orvik::EntityFurniture sofa; // stands at y 2
    sofa.BuildEntity(Record(8, false), {});
    sofa.Show();
    Orvik::EntityRole behind, before, actor;
    behind.BuildEntity({1, "", {}, {}});                              // the lead's place, y 4
    before.BuildEntity({2, "", {}, {}});                              // its born point, y -4.3
    actor.BuildEntity({1, "Story_101_role_1", {1, 3, 0}, {0, 0, 0}}); // behind, but a story's
    for (Orvik::EntityRole* role : {&behind, &before, &actor})
        role->Show();
    Frame(4);
    // Reduces an object to one (layer, order) pair and fails if its pictures disagree. Pairs
    // compare by layer first and then by order, so a smaller pair is drawn earlier, underneath.
    auto order = [](Platform::SceneObject* o)
    {
        std::vector<Platform::Renderer*> pictures;
        o->GetComponentsInChildren(pictures, true);
        EXPECT_FALSE(pictures.empty());
        std::set<std::pair<int, int>> keys;
        for (Platform::Renderer* p : pictures)
            keys.insert({p->SortingLayerId(), p->SortingOrder()});
        EXPECT_EQ(keys.size(), 1u) << o->Name() << ": one place for all its pictures";
        return keys.empty() ? std::pair<int, int>{} : *keys.begin();
    };
    ASSERT_NE(sofa.EntityGo(), nullptr);
    // Hung under the actor's picture object so that the Tick below passes over it and could
    // overwrite its layer.
    Platform::SceneObject* bubble = Engine().CreateObject("bubble", actor.Model2dGo());
    auto* bubblePicture = bubble->AddComponent<Platform::SpriteRenderer>();
    bubblePicture->SetSortingLayerName("Tips");
    actor.Model2dGo()->GetOrAddComponent<Platform::WorldDumpMark>()->kind = "actor";
    // A tick of zero seconds sorts the pictures without letting time pass.
    for (Orvik::EntityRole* role : {&behind, &before, &actor})
        role->Tick(0.0f);
    EXPECT_EQ(bubblePicture->SortingLayerName(), "Tips");
    bubble->SetParent(nullptr, true); // out of the actor's pictures counted below
    const auto piece = order(sofa.EntityGo());
    EXPECT_EQ(Platform::SortingLayers::NameOf(piece.first), "Base");
    EXPECT_LT(order(behind.Model2dGo()), piece);
    EXPECT_GT(order(before.Model2dGo()), piece);
    // By ground point alone the actor, at y 3, would lie under both the sofa at y 2 and the person
    // at y -4.3. Being a story's actor lifts it over them.
    EXPECT_GT(order(actor.Model2dGo()), order(before.Model2dGo()));
    // Walking past the piece, the person goes in front of it.
    behind.Model2dGo()->SetPosition({3, 1, 0});
    // The order is checked after another Tick, which picks up the new ground point: y 1 is now
    // lower than the sofa's 2.
    behind.Tick(0.0f);
    EXPECT_GT(order(behind.Model2dGo()), piece);
    // Floors and rugs lie under everything standing, roofs over it.
    const std::string folder = "Assets/GameMain/Map/Furniture/";
    for (const auto& [look, expected] : std::vector<std::pair<std::string, int>>{
             {"DecorationPrefab/RoomShell_001.prefab", Orvik::TownDepth::Shell},
             {"FurniturePrefab/lobby/Floor_Room001_Normal.prefab", Orvik::TownDepth::Rug},
             {"FurniturePrefab/house/house_roof_Break.prefab", Orvik::TownDepth::Roof}})
    {
        Platform::SceneObject* o = Orvik::TownAssets::BuildPlaceholder(folder + look);
        ASSERT_NE(o, nullptr);
        Orvik::TownDepth::Apply(*o, 2.0f);
        const auto* picture = o->GetComponent<Platform::SpriteRenderer>();
        // A roof whose draw size is known sorts by the front corner, half its height below its
        // position; with none it falls back to the fixed roof order.
        if (expected == Orvik::TownDepth::Roof && picture->DrawSize())
            EXPECT_EQ(picture->SortingOrder(), Orvik::TownDepth::Order(2.0f - picture->DrawSize()->y / 2)) << look;
        else
            EXPECT_EQ(picture->SortingOrder(), expected) << look;
    }
    // A roof sized at drawing sorts by its front corner: over the room's pieces, under who
    // stands in front of the house.
    Platform::SceneObject* roof = Engine().CreateObject("house_roof");
    auto* roofPicture = roof->AddComponent<Platform::SpriteRenderer>();
    roofPicture->SetSortingLayerName("Base");
    roofPicture->SetSortingOrder(Orvik::TownDepth::Roof);
    roofPicture->SetDrawSize(Platform::Vector2{10.0f, 6.0f});
    // Position 4 less half of the height 6 gives 1, which is lower than the sofa's 2 and higher
    // than the person's -4.3.
    Orvik::TownDepth::Apply(*roof, 4.0f);                                     // front corner at y 1
    EXPECT_GT(roofPicture->SortingOrder(), piece.second);                     // the sofa at y 2
    EXPECT_LT(roofPicture->SortingOrder(), order(before.Model2dGo()).second); // y -4.3
    // The fixed orders must enclose those computed from ground points, or a rug could cover a
    // sofa.
    EXPECT_LT(Orvik::TownDepth::Rug, piece.second);
    EXPECT_GT(Orvik::TownDepth::Roof, piece.second);
}

TEST_F(EntityTest, PlanesFillTheMiddleRowFirstAndATenthCharacterGetsANewCamera)
{
    auto& mgr = Orvik::ModelToPlaneRendererMgr::Instance();
    std::vector<Platform::SceneObject*> models;
    // A renderer has nine cells, Pos0 to Pos8, so ids 1 to 9 fill the first and id 10 opens the
    // second.
    for (int id = 1; id <= 10; ++id)
    {
        Platform::SceneObject* model = Engine().CreateObject("m");
        Platform::SceneObject* plane = Engine().CreateObject("p");
        Engine().CreateObject("Plane", plane)->AddComponent<Platform::SpriteRenderer>();
        mgr.AddModelToRenderer(id, model, plane);
        models.push_back(model);
    }
    ASSERT_EQ(mgr.Renderers().size(), 2u);
    const auto& first = *mgr.Renderers()[0];
    using P = Orvik::eModelPosType;
    // Cells 1, 4 and 7 go first, then the rest starting from 0, which leaves Pos8 for the ninth.
    EXPECT_EQ(first.CellOf(1), P::Pos1);
    EXPECT_EQ(first.CellOf(2), P::Pos4);
    EXPECT_EQ(first.CellOf(3), P::Pos7);
    EXPECT_EQ(first.CellOf(4), P::Pos0);
    EXPECT_EQ(first.CellOf(9), P::Pos8);
    EXPECT_EQ(mgr.Renderers()[1]->CameraObject()->Position(), (Platform::Vector3{0, 119.5f, 0}));
    // Each renderer gets its own region: the second's centre is at y 120, 20 above the first's,
    // which keeps its models apart from the others.
    EXPECT_EQ(mgr.Renderers()[1]->ModelCenter(), (Platform::Vector3{0, 120, 10}));
    // Pos1 of renderer 0 sits at (-2.8, 1.4) from the model centre (0, 100, 10).
    EXPECT_NEAR(models[0]->Position().x, -2.8f, 1e-4f);
    // The cell lies 1.4 below the centre in world y: 100 - 1.4 = 98.6.
    EXPECT_NEAR(models[0]->Position().y, 98.6f, 1e-4f);
    mgr.RemoveModelRenderer(2);
    mgr.RemoveModelRenderer(77); // nobody holds it: nothing changes
    Platform::SceneObject* plane = Engine().CreateObject("p");
    mgr.AddModelToRenderer(11, Engine().CreateObject("m"), plane);
    // The cell freed by id 2 is used again, although the second renderer still has room.
    EXPECT_EQ(first.CellOf(11), P::Pos4);
}
} // namespace
} // namespace Testing
