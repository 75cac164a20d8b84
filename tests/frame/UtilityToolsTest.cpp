/*
 * Checks camp relations, damage, scene lookup, animation lengths, file copying, worker jobs,
 * screen capture, boundary areas and mouse picking. Scene tests share a fixture that starts a
 * headless engine; they build objects, run frames where the engine has to act, and look at the
 * objects or the log afterwards. The code is split into several blocks with their own includes,
 * but the unnamed namespace is the same one throughout, so the fixture stays visible in the later
 * blocks.
 */
#include "frame/asset/AssetCaches.h"
#include "frame/task/MultiThreading.h"
#include "frame/util/AIUtility.h"
#include "frame/util/FindComponent.h"
#include "frame/util/GameTools.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "support/LogCapture.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
TEST(AIUtilityTest, RelationsAreSymmetricAndFollowTheTable)
{
    // Player and Enemy appear in both orders to show symmetry. Two different neutral camps are
    // hostile to each other, while a neutral camp is neutral towards itself.
    struct Case
    {
        CampType camp, other;
        RelationType relation;
    } cases[] = {
        {.camp = CampType::Player, .other = CampType::Player, .relation = RelationType::Friendly},
        {.camp = CampType::Player, .other = CampType::Enemy, .relation = RelationType::Hostile},
        {.camp = CampType::Enemy, .other = CampType::Player, .relation = RelationType::Hostile},
        {.camp = CampType::Neutral2, .other = CampType::Neutral, .relation = RelationType::Hostile},
        {.camp = CampType::Player2, .other = CampType::Neutral2, .relation = RelationType::Neutral},
        {.camp = CampType::Neutral, .other = CampType::Neutral, .relation = RelationType::Neutral},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AIUtility::GetRelation(c.camp, c.other), c.relation) << CampTypeName(c.camp) << CampTypeName(c.other);
}

TEST(AIUtilityTest, UnknownPairWarnsAndCampsAreListedInValueOrder)
{
    Testing::LogCapture log;
    EXPECT_EQ(AIUtility::GetRelation(CampType::Unknown, CampType::Player), RelationType::Unknown);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Unknown relation between 'Unknown' and 'Player'."));
    EXPECT_EQ(AIUtility::GetCamps(CampType::Player, RelationType::Hostile),
              (std::vector<CampType>{CampType::Enemy, CampType::Player2, CampType::Enemy2}));
    // Asking for the Unknown relation yields the Unknown camp alone.
    EXPECT_EQ(AIUtility::GetCamps(CampType::Player, RelationType::Unknown), std::vector<CampType>{CampType::Unknown});
}

TEST(AIUtilityTest, DamageRule)
{
    EXPECT_EQ(AIUtility::CalcDamageHP(0, 5), 0);
    // The result is the first number squared over the sum of both: 100 / 20 = 5.
    EXPECT_EQ(AIUtility::CalcDamageHP(10, 10), 5);
    // A negative second number acts like 0: 100 / 10 = 10, where the raw -3 would give 100 / 7 =
    // 14.
    EXPECT_EQ(AIUtility::CalcDamageHP(10, -3), 10);
    EXPECT_EQ(AIUtility::CalcDamageHP(7, 2), 5); // 49 / 9
}

// Must stay above all tests that use it, including those in the later namespace blocks.
class SceneToolsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Platform::Engine>(config);
        ASSERT_TRUE(engine->Initialize());
    }
    std::unique_ptr<Platform::Engine> engine;
};

TEST_F(SceneToolsTest, LookupByNameTakesTheLastInDepthFirstOrder)
{
    Platform::SceneObject* root = engine->CreateObject("x");
    Platform::SceneObject* a = engine->CreateObject("a", root);
    Platform::SceneObject* deep = engine->CreateObject("x", a);
    Platform::SceneObject* b = engine->CreateObject("x", root);
    // Three objects are named x; the depth-first walk meets root, deep and then b, and the last
    // match wins. Starting at a, only deep is within reach.
    EXPECT_EQ(GameTools::FindByName(root, "x"), b);
    EXPECT_EQ(GameTools::FindByName(a, "x"), deep);
    EXPECT_EQ(GameTools::FindByName(root, "none"), nullptr);

    FindComponent* finder = FindComponent::Add(root);
    EXPECT_EQ(finder->Find("x"), b);
    // b was created without this component, so Find has added it to the object it returned.
    EXPECT_NE(b->GetComponent<FindComponent>(), nullptr);
    Testing::LogCapture log;
    EXPECT_EQ(finder->GetComponent<FindComponent>("missing"), nullptr);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1);
}

TEST_F(SceneToolsTest, AnimationDurationOfTheCurrentClipOnly)
{
    // The clip lengths come from this manifest text, so it is loaded before the controller is set.
    ASSERT_TRUE(engine->Manifest().LoadText(
        R"({"assets": {"Door": {"kind": "animator", "states": {"open": {"duration": 0.75}, "shut": {"duration": 2}},
                                  "defaultState": "shut"}}})",
        "test"));
    auto* animator = engine->CreateObject("door")->AddComponent<Platform::Animator>();
    animator->SetController("Door");
    animator->Play("open");
    EXPECT_FLOAT_EQ(AnimCacheManager::GetAnimationDuration(*animator, "open", 0), 0.75f);
    // The state shut exists with a length of 2, yet gives 0 because open is playing. Layer 1 gives
    // 0 as well, so callers must treat 0 as no answer.
    EXPECT_FLOAT_EQ(AnimCacheManager::GetAnimationDuration(*animator, "shut", 0), 0.0f);
    EXPECT_FLOAT_EQ(AnimCacheManager::GetAnimationDuration(*animator, "open", 1), 0.0f);
}

TEST(GameToolsTest, FilesByExtensionAndCopiesThatKeepOrReplace)
{
    namespace fs = std::filesystem;
    // The process id in the name keeps parallel runs from deleting each other's files.
    const fs::path dir = fs::temp_directory_path() / ("orvik-gametools-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "src" / "sub");
    // The stream is a temporary, so the file is flushed and closed before the next statement reads
    // it.
    auto write = [](const fs::path& p, const char* text) { std::ofstream(p) << text; };
    write(dir / "src" / "a.txt", "new");
    write(dir / "src" / "b.meta", "skip");
    write(dir / "src" / "sub" / "c.txt", "deep");
    fs::create_directories(dir / "dst");
    write(dir / "dst" / "a.txt", "old");

    std::vector<std::string> list;
    GameTools::FindExtensionFile(dir / "src", ".txt", list);
    EXPECT_EQ(list,
              (std::vector<std::string>{(dir / "src" / "a.txt").string(), (dir / "src" / "sub" / "c.txt").string()}));

    auto read = [](const fs::path& p)
    {
        std::ifstream in(p);
        // Extraction stops at white space, so the contents written by this test must be single
        // words.
        std::string s;
        in >> s;
        return s;
    };
    // With false, true the existing a.txt keeps its content while the missing sub/c.txt is copied.
    // The later call with true, false replaces a.txt.
    GameTools::CopyFiles(dir / "src", dir / "dst", ".meta", false, true);
    EXPECT_EQ(read(dir / "dst" / "a.txt"), "old");
    EXPECT_FALSE(fs::exists(dir / "dst" / "b.meta"));
    EXPECT_EQ(read(dir / "dst" / "sub" / "c.txt"), "deep");
    GameTools::CopyFiles(dir / "src", dir / "dst", ".meta", true, false);
    EXPECT_EQ(read(dir / "dst" / "a.txt"), "new");
    // The points are exactly 5 apart (3, 4, 5), so the limit itself still counts as within reach.
    EXPECT_TRUE(GameTools::VPos2Distance({0, 0}, {3, 4}, 5.0f));
    EXPECT_FALSE(GameTools::VPos2Distance({0, 0}, {3, 4}, 4.9f));
    fs::remove_all(dir);
}

class CountingJob final : public MultiThreading::ThreadedJob
{
public:
    // Written in ThreadFunction on the worker and read by the test thread, hence atomic. The plain
    // finished counter relies on OnFinished running on the polling thread.
    std::atomic<int> work{0};
    int finished = 0;
    void ThreadFunction() override { work = 42; }
    void OnFinished() override { ++finished; }
};

TEST(MultiThreadingTest, UpdateReportsDoneOnceTheWorkerEndedAndFinishesOnce)
{
    CountingJob job;
    EXPECT_FALSE(job.Update()); // not started
    job.Start();
    auto step = job.WaitFor();
    // Poll as the routine would, once per frame; the worker ends on its own.
    while (step().GetKind() != Platform::Wait::Kind::Done)
        std::this_thread::yield();
    EXPECT_EQ(job.work.load(), 42);
    // A finished job keeps reporting done, but OnFinished must not run a second time.
    EXPECT_TRUE(job.Update());
    EXPECT_EQ(job.finished, 1);
}
} // namespace
} // namespace Orvik

#include "frame/util/ScreenTool.h"

namespace Orvik
{
namespace
{
TEST_F(SceneToolsTest, ScreenCaptureCallsBackAtTheEndOfTheFrameAndFailsSoftWithoutARenderer)
{
    Testing::LogCapture log;
    int calls = 0;
    // The request only queues the capture. The callback runs once the frame ends, even though the
    // picture could not be read, so callers must not take it as a sign of success.
    ScreenTool::Instance().ScreenCapture({0, 0, 64, 32}, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    engine->RunFrames(1);
    EXPECT_EQ(calls, 1);
    // Headless without a drawing backend there is nothing to read.
    EXPECT_EQ(ScreenTool::Instance().LastCapture().width, 0);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "ScreenCapture: the screen could not be read"));
    // The tool is a singleton and would otherwise carry its state into later tests.
    ScreenTool::DestroyInstance();
}
} // namespace
} // namespace Orvik

#include "frame/core/Framework.h"
#include "frame/util/HideByBoundary.h"
#include "platform/framework/MinorComponents.h"

namespace Orvik
{
namespace
{
TEST_F(SceneToolsTest, BoundaryHidesEntitiesAndDestroysAnythingElse)
{
    Platform::EntityComponent entities;
    BuiltinComponents builtin;
    // The framework is given a pointer to a local object, so Uninstall at the end has to come
    // before that object goes out of scope.
    builtin.Entity = &entities;
    Framework::InitBuiltinComponents(builtin);
    auto* boundary = engine->CreateObject("Boundary")->AddComponent<HideByBoundary>();
    Platform::SceneObject* entity = engine->CreateObject("Plane");
    entity->AddComponent<Platform::Entity>();
    Platform::SceneObject* stray = engine->CreateObject("Stray");
    // Taken while the object is alive: stray dangles after the frame, whereas an id can still be
    // resolved, to null.
    const Platform::SceneObjectId strayId = stray->Id();
    Testing::LogCapture log;
    boundary->OnTriggerExit(*entity);
    boundary->OnTriggerExit(*stray);
    engine->RunFrames(1);
    EXPECT_FALSE(entity->ActiveSelf());
    // The entity is only switched off and still resolves; the stray object is gone, and a warning
    // names it.
    EXPECT_NE(engine->Resolve(entity->Id()), nullptr);
    EXPECT_EQ(engine->Resolve(strayId), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Stray"));
    Framework::Uninstall();
}
} // namespace
} // namespace Orvik

#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"

namespace Orvik
{
namespace
{
TEST_F(SceneToolsTest, MousePickingHitsBoxCollidersNearestFirst)
{
    EXPECT_EQ(GameTools::GetMouseObj(), nullptr) << "no main camera";
    Platform::SceneObject* cam = engine->CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<Platform::Camera>();
    // The camera looks along +z from -10. With the default size of 1, the front face of this box
    // lies at -1 - 0.5 = -1.5.
    Platform::SceneObject* front = engine->CreateObject("Front");
    front->SetLocalPosition({0, 0, -1});
    front->AddComponent<Platform::BoxCollider>();
    front->SetLayer(9);
    Platform::SceneObject* back = engine->CreateObject("Back");
    // Wide, but only 1 deep, so the ray enters it at z -0.5, behind the first box.
    back->AddComponent<Platform::BoxCollider>()->SetSize({4, 4, 1});
    Platform::SceneObject* aside = engine->CreateObject("Aside");
    // Covers x from 2.5 to 3.5, so the ray through the centre misses it and the hit lists hold two
    // entries.
    aside->SetLocalPosition({3, 0, 0});
    aside->AddComponent<Platform::BoxCollider>();
    // The mouse at the screen centre.
    engine->GetInput().FeedMouseMove({320.0f, 568.0f});
    EXPECT_EQ(GameTools::GetMouseObj(), front);
    EXPECT_EQ(GameTools::GetMouseLayerObj(9), front);
    EXPECT_EQ(GameTools::GetMouseLayerObj(0), nullptr);
    EXPECT_NEAR(GameTools::GetMouseRayPos().z, -1.5f, 1e-4f);
    EXPECT_EQ(GameTools::GetMouseObjs(), (std::vector<Platform::SceneObject*>{front, back}));
    ASSERT_EQ(GameTools::GetMouseRayPoss().size(), 2u);
    EXPECT_NEAR(GameTools::GetMouseRayPoss()[1].z, -0.5f, 1e-4f);
}
} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
TEST_F(SceneToolsTest, ObjectsLeavingATriggerAreaAreDestroyedAndFindComponentHearsTheArea)
{
    Platform::SceneObject* area = engine->CreateObject("Area");
    auto* box = area->AddComponent<Platform::BoxCollider>();
    box->SetIsTrigger(true);
    // The area reaches from -5 to 5 on each axis, so the rock starts inside and is well outside at
    // x 20.
    box->SetSize({10, 10, 10});
    area->AddComponent<HideByBoundary>();
    std::vector<std::string> heard;
    FindComponent* finder = FindComponent::Add(area);
    finder->AddTriggerFun(PZenum::TriggerEnter, [&](Platform::SceneObject*, Platform::SceneObject* o, const Collider&)
                          { heard.push_back("enter " + o->Name()); });
    finder->AddTriggerFun(PZenum::TriggerExit, [&](Platform::SceneObject*, Platform::SceneObject* o, const Collider&)
                          { heard.push_back("exit " + o->Name()); });
    Platform::SceneObject* rock = engine->CreateObject("Rock");
    rock->AddComponent<Platform::BoxCollider>();
    const Platform::SceneObjectId rockId = rock->Id();
    Testing::LogCapture log;
    // Two frames with the rock inside still give a single enter call.
    engine->RunFrames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"enter Rock"});
    rock->SetLocalPosition({20, 0, 0});
    // Both components on the area react in this frame. The exit callback still reads the rock's
    // name, but afterwards the rock pointer is no longer valid and only its id may be used.
    engine->RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Rock", "exit Rock"}));
    EXPECT_EQ(engine->Resolve(rockId), nullptr) << "not an entity: destroyed";
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Rock"));
}
} // namespace
} // namespace Orvik
