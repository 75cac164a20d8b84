#include "EngineFixture.h"

#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <filesystem>
#include <fstream>

using namespace Platform;
using Testing::EngineTest;

namespace
{
constexpr const char* Manifest = R"({"assets": {
  "Crab": {"kind": "skeleton", "skins": ["1", "2"],
           "animations": {"in_out": {"duration": 0.5, "events": [{"name": "fly", "time": 0.25}]},
                          "idle": {"duration": 0.1, "loop": true, "events": [{"name": "tick", "time": 0.0}]}}},
  "Plate": {"kind": "animator", "states": {"PlateFly": {"duration": 0.25}, "Idle": {"duration": 1, "loop": true}},
            "defaultState": "Idle"}
}})";
}

TEST_F(EngineTest, SkeletonEventsAndCompletionFireOnTheFrameClock)
{
    ASSERT_TRUE(engine->Manifest().LoadText(Manifest, "test"));
    SceneObject* o = engine->CreateObject("crab");
    auto* skel = o->AddComponent<SkeletonAnimation>();
    skel->SetDataAsset("Crab");
    EXPECT_TRUE(skel->HasAnimation("in_out"));
    EXPECT_FALSE(skel->HasAnimation("walk"));
    std::vector<std::pair<std::string, int64_t>> seen;
    skel->AddEventHandler(
        [&](TrackEntry&, const AnimationEventInfo& e) {
            seen.push_back({e.name, engine->Clock().FrameCount()});
        });
    int id = skel->AddCompleteHandler(
        [&](TrackEntry& t) {
            seen.push_back({"complete:" + t.AnimationName(), engine->Clock().FrameCount()});
        });
    skel->SetAnimation(0, "in_out", false);
    EXPECT_EQ(skel->CurrentAnimationName(), "in_out");
    engine->RunFrames(40);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::pair<std::string, int64_t>{"fly", 15}));
    EXPECT_EQ(seen[1], (std::pair<std::string, int64_t>{"complete:in_out", 30}));

    seen.clear();
    skel->RemoveHandler(id);
    skel->SetAnimation(0, "idle", true);
    engine->RunFrames(11); // 0.183 s: loop starts at 0 and 0.1
    int ticks = 0;
    for (auto& s : seen)
        ticks += s.first == "tick";
    EXPECT_EQ(ticks, 2);
}

TEST_F(EngineTest, QueuedAnimationAndMissingAnimationPlaceholder)
{
    ASSERT_TRUE(engine->Manifest().LoadText(Manifest, "test"));
    Testing::LogCapture logs;
    SceneObject* o = engine->CreateObject("crab");
    auto* skel = o->AddComponent<SkeletonAnimation>();
    skel->SetDataAsset("Crab");
    int64_t completed = -1;
    TrackEntry* e = skel->SetAnimation(0, "missing", false);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->AnimationDuration(), 1.0f);
    e->Complete = [&](TrackEntry&) { completed = engine->Clock().FrameCount(); };
    skel->AddAnimation(0, "in_out", false);
    skel->SetAnimation(0, "missing", false); // a second request warns no more
    skel->AddAnimation(0, "in_out", false);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
    engine->RunFrames(61);
    EXPECT_EQ(skel->CurrentAnimationName(), "in_out");
}

TEST_F(EngineTest, AnimatorStatesFromManifest)
{
    ASSERT_TRUE(engine->Manifest().LoadText(Manifest, "test"));
    SceneObject* o = engine->CreateObject("plate");
    auto* anim = o->AddComponent<Animator>();
    anim->SetController("Plate");
    EXPECT_EQ(anim->CurrentState().name, "Idle");
    int64_t done = -1;
    anim->OnStateComplete(
        [&](const std::string& s)
        {
            if (s == "PlateFly") done = engine->Clock().FrameCount();
        });
    anim->Play("PlateFly");
    engine->RunFrames(20);
    EXPECT_EQ(done, 15);
    EXPECT_GT(anim->CurrentState().normalizedTime, 1.0f);
    EXPECT_EQ(anim->Clips().size(), 2u);
}

TEST(AssetManifestTest, ShippedManifestHasTheCurtain)
{
    AssetManifest m;
    ASSERT_TRUE(m.LoadFromRoots(Folders::DefaultContentRoots()));
    const AssetManifestEntry* e = m.Find("Assets/GameMain/Prefabs/UI/SceneLoading0.prefab");
    ASSERT_NE(e, nullptr);
    EXPECT_NE(e->FindAnimation("close"), nullptr);
    EXPECT_NE(e->FindAnimation("open"), nullptr);
}

TEST(AssetManifestTest, BrokenManifestIsRejectedWithAnError)
{
    Testing::LogCapture logs;
    AssetManifest m;
    EXPECT_FALSE(m.LoadText("{not json", "broken"));
    EXPECT_FALSE(m.LoadText(R"({"assets": 3})", "broken"));
    EXPECT_EQ(logs.Count(LogLevel::Error), 2);
}

TEST_F(EngineTest, BoneFollowerTracksTheBoneAndCopiesKeepNoHandlers)
{
    ASSERT_TRUE(engine->Manifest().LoadText(
        R"({"assets": {"Sign": {"kind": "skeleton", "bones": {"1": [0.5, 1.0], "3": [-1, 0]},
            "animations": {"double": {"duration": 0.5}}}}})",
        "test"));
    SceneObject* o = engine->CreateObject("sign");
    o->SetLocalPosition({2, 0, 0});
    o->SetLocalScale({2, 2, 1});
    auto* skel = o->AddComponent<SkeletonAnimation>();
    skel->SetDataAsset("Sign");
    EXPECT_FALSE(skel->BonePosition("9"));
    SceneObject* icon = engine->CreateObject("icon");
    icon->AddComponent<BoneFollower>()->SetTarget(skel, "1");
    EXPECT_EQ(icon->Position(), (Vector3{3, 2, 0}));
    o->SetLocalPosition({0, 0, 0});
    engine->Tick();
    EXPECT_EQ(icon->Position(), (Vector3{1, 2, 0}));

    int completions = 0;
    skel->AddCompleteHandler([&](TrackEntry&) { ++completions; });
    SceneObject* copy = engine->Instantiate(*o);
    auto* copied = copy->GetComponent<SkeletonAnimation>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->DataAsset(), "Sign");
    copied->SetAnimation(0, "double", false);
    engine->RunFrames(40);
    EXPECT_EQ(completions, 0) << "handlers stay with the original";
}

TEST(AssetManifestTest, PartsFolderAddsEntriesAndTheFirstNamingWins)
{
    namespace fs = std::filesystem;
    const fs::path root = Testing::UniqueTempPath("manifest_parts");
    fs::create_directories(root / "AssetManifest.d");
    auto write = [](const fs::path& file, const char* text) { std::ofstream(file) << text; };
    write(root / "AssetManifest.json", R"({"assets": {"A": {"kind": "sprite"}}})");
    write(root / "AssetManifest.d" / "b.json", R"({"assets": {"A": {"kind": "skeleton"}, "C": {"kind": "sprite"}}})");
    write(root / "AssetManifest.d" / "a.json", R"({"assets": {"B": {"kind": "skeleton", "duration": 2}}})");
    write(root / "AssetManifest.d" / "notes.txt", "not a manifest");

    AssetManifest m;
    EXPECT_TRUE(m.LoadFromRoots({root}));
    ASSERT_NE(m.Find("A"), nullptr);
    EXPECT_EQ(m.Find("A")->kind, "sprite");
    ASSERT_NE(m.Find("B"), nullptr);
    EXPECT_FLOAT_EQ(m.Find("B")->duration, 2.0f);
    EXPECT_NE(m.Find("C"), nullptr);
    fs::remove_all(root);
}
