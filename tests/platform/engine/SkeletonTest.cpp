/*
 * Covers animation playback and the asset manifest that describes it. Tests load manifest text
 * into the engine, give a component the name of an entry, and then run frames; durations and event
 * times from the manifest decide in which frame handlers are called, at 60 frames a second. The
 * rest loads manifests from folders, where a main file, a parts folder and a pack made from both
 * have to give the same entries. LogCapture counts what is logged while it exists, so where it is
 * created decides which loads are counted.
 */
#include "EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Platform;
using Testing::EngineTest;

namespace
{
// The times are picked to fall on whole frames: 0.25 s is frame 15, 0.5 s frame 30 and 0.1 s frame
// 6. Changing one changes the frame numbers the tests expect.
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
    // Events and completions go into one list, so their order is checked along with their frames.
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
    // 40 frames run past the end at 30, so exactly two entries also show that an animation that
    // does not loop completes once.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::pair<std::string, int64_t>{"fly", 15}));
    EXPECT_EQ(seen[1], (std::pair<std::string, int64_t>{"complete:in_out", 30}));

    seen.clear();
    // Removes the completion handler by its id; the event handler added before it stays and
    // records the ticks below.
    skel->RemoveHandler(id);
    skel->SetAnimation(0, "idle", true);
    // An event at time 0 fires at the start of every loop. The third would come at 0.2 s, in frame
    // 12, so 11 frames give exactly two.
    engine->RunFrames(11); // 0.183 s: loop starts at 0 and 0.1
    int ticks = 0;
    for (auto& s : seen)
        ticks += s.first == "tick";
    EXPECT_EQ(ticks, 2);
}

TEST_F(EngineTest, QueuedAnimationAndMissingAnimationPlaceholder)
{
    ASSERT_TRUE(engine->Manifest().LoadText(Manifest, "test"));
    // Created after the manifest is loaded, so the count below covers the animation requests
    // alone.
    Testing::LogCapture logs;
    SceneObject* o = engine->CreateObject("crab");
    auto* skel = o->AddComponent<SkeletonAnimation>();
    skel->SetDataAsset("Crab");
    int64_t completed = -1;
    // An unknown name still gives an entry, one second long, so code that waits for its completion
    // or queues behind it goes on working.
    TrackEntry* e = skel->SetAnimation(0, "missing", false);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->AnimationDuration(), 1.0f);
    e->Complete = [&](TrackEntry&) { completed = engine->Clock().FrameCount(); };
    // Queues behind the current animation, where SetAnimation replaces it at once.
    skel->AddAnimation(0, "in_out", false);
    skel->SetAnimation(0, "missing", false); // a second request warns no more
    skel->AddAnimation(0, "in_out", false);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
    // The placeholder lasts 60 frames; in frame 61 the queued animation has taken over.
    engine->RunFrames(61);
    EXPECT_EQ(skel->CurrentAnimationName(), "in_out");
}

TEST_F(EngineTest, AnimatorStatesFromManifest)
{
    ASSERT_TRUE(engine->Manifest().LoadText(Manifest, "test"));
    SceneObject* o = engine->CreateObject("plate");
    auto* anim = o->AddComponent<Animator>();
    anim->SetController("Plate");
    // Comes from defaultState in the manifest, before any Play call.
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
    // After its completion in frame 15 the state is not left, and its time runs on: 20 frames of
    // 15 is about 1.33.
    EXPECT_GT(anim->CurrentState().normalizedTime, 1.0f);
    EXPECT_EQ(anim->Clips().size(), 2u);
}

// Reads the default content roots, not text made up here, so it fails where that content cannot be
// found or the curtain's entry loses one of the two animations.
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
    // Valid JSON of the wrong shape is refused like text that does not parse, with one error
    // logged for each.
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
    // A bone the manifest does not name gives an empty result, not the object's origin.
    EXPECT_FALSE(skel->BonePosition("9"));
    SceneObject* icon = engine->CreateObject("icon");
    icon->AddComponent<BoneFollower>()->SetTarget(skel, "1");
    // SetTarget places the icon at once, before any frame: bone (0.5, 1) times scale 2 plus
    // position (2, 0) is (3, 2).
    EXPECT_EQ(icon->Position(), (Vector3{3, 2, 0}));
    o->SetLocalPosition({0, 0, 0});
    // After that the follower catches up once a frame; with the sign at the origin the bone is at
    // (1, 2).
    engine->Tick();
    EXPECT_EQ(icon->Position(), (Vector3{1, 2, 0}));

    int completions = 0;
    skel->AddCompleteHandler([&](TrackEntry&) { ++completions; });
    SceneObject* copy = engine->Instantiate(*o);
    auto* copied = copy->GetComponent<SkeletonAnimation>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->DataAsset(), "Sign");
    copied->SetAnimation(0, "double", false);
    // The copy's animation is over after 30 frames, so a handler that had come along would have
    // been called by now.
    engine->RunFrames(40);
    EXPECT_EQ(completions, 0) << "handlers stay with the original";
}

TEST(AssetManifestTest, PartsFolderAddsEntriesAndTheFirstNamingWins)
{
    namespace fs = std::filesystem;
    const fs::path root = Testing::UniqueTempPath("manifest_parts");
    fs::create_directories(root / "AssetManifest.d");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a manifest reads it.
    auto write = [](const fs::path& file, const char* text) { std::ofstream(file) << text; };
    write(root / "AssetManifest.json", R"({"assets": {"A": {"kind": "sprite"}}})");
    write(root / "AssetManifest.d" / "b.json", R"({"assets": {"A": {"kind": "skeleton"}, "C": {"kind": "sprite"}}})");
    write(root / "AssetManifest.d" / "a.json", R"({"assets": {"B": {"kind": "skeleton", "duration": 2}}})");
    // Would fail to parse as a manifest; files without the .json ending must be left alone.
    write(root / "AssetManifest.d" / "notes.txt", "not a manifest");

    AssetManifest m;
    EXPECT_TRUE(m.LoadFromRoots({root}));
    ASSERT_NE(m.Find("A"), nullptr);
    // The main file is read before the parts folder, so its sprite stands and the skeleton in
    // b.json is ignored, while C from the same part is still added.
    EXPECT_EQ(m.Find("A")->kind, "sprite");
    ASSERT_NE(m.Find("B"), nullptr);
    EXPECT_FLOAT_EQ(m.Find("B")->duration, 2.0f);
    EXPECT_NE(m.Find("C"), nullptr);
    fs::remove_all(root);
}

namespace
{
// Every field of every entry, so two manifests can be compared whole.
std::string Describe(const AssetManifest& m, const std::vector<std::string>& paths)
{
    // Numbers are written with the stream's default six digits, so smaller differences do not show
    // in the comparison.
    std::ostringstream out;
    for (const std::string& path : paths)
    {
        const AssetManifestEntry* e = m.Find(path);
        // A missing path is written out, so an entry that one manifest lacks makes the texts
        // differ.
        if (e == nullptr)
        {
            out << path << " missing\n";
            continue;
        }
        // A missing pivot is written as "-", which keeps it apart from a pivot at 0,0.
        out << e->path << '|' << e->kind << '|' << e->defaultAnimation << '|' << e->duration << '|'
            << (e->pivot ? std::to_string(e->pivot->x) + "," + std::to_string(e->pivot->y) : "-") << '\n';
        for (const std::string& s : e->skins)
            out << " skin " << s << '\n';
        // bones and bonePositions run in parallel: the same index belongs to the same bone.
        for (size_t i = 0; i < e->bones.size(); ++i)
            out << " bone " << e->bones[i] << ' ' << e->bonePositions[i].x << ',' << e->bonePositions[i].y << '\n';
        for (const AnimationInfo& a : e->animations)
        {
            out << " anim " << a.name << ' ' << a.duration << ' ' << a.loop << '\n';
            for (const AnimationEventInfo& ev : a.events)
                out << "  event " << ev.name << ' ' << ev.time << ' ' << ev.intValue << ' ' << ev.floatValue << ' '
                    << ev.stringValue << '\n';
        }
    }
    return out.str();
}
} // namespace

TEST(AssetManifestTest, APackReadsAsTheFilesItWasMadeFromAndIsRefusedOnceTheyChange)
{
    namespace fs = std::filesystem;
    const fs::path root = Testing::UniqueTempPath("manifest_pack");
    fs::create_directories(root / "AssetManifest.d");
    // Binary mode and a std::string keep a pack's bytes as they are: no newline is translated and
    // a zero byte does not end the text.
    auto write = [](const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; };
    write(root / "AssetManifest.json", Manifest);
    // Takes in the awkward input as well: a second Crab, a bone whose value is no pair, and events
    // out of time order. Whatever the files give for these, the pack must give the same.
    write(
        root / "AssetManifest.d" / "b.json",
        R"({"assets": {"Crab": {"kind": "sprite"}, "Hero": {"kind": "skeleton", "bones": {"hand": [3, -4.5], "foot": 7},
              "animations": {"walk": {"duration": 2, "events": [{"name": "b", "time": 0.5, "int": -3, "float": 1.5,
              "string": "s"}, {"name": "a", "time": 0.25}]}}},
              "Dot": {"kind": "sprite", "pivot": [0.25, 0.75]}, "Fx": {"kind": "particle", "duration": 1.25}}})");
    const std::vector<std::string> paths = {"Crab", "Plate", "Hero", "Dot", "Fx"};

    AssetManifest fromFiles;
    // With false the files themselves are read and a pack is not used.
    ASSERT_TRUE(fromFiles.LoadFromRoots({root}, false));
    ASSERT_EQ(fromFiles.Sources().size(), 2u);
    write(root / AssetManifest::PackName, fromFiles.Pack());

    Testing::LogCapture logs;
    AssetManifest fromPack;
    ASSERT_TRUE(fromPack.LoadFromRoots({root}));
    EXPECT_EQ(Describe(fromPack, paths), Describe(fromFiles, paths));
    EXPECT_EQ(fromPack.Count(), fromFiles.Count());
    // Falling back to the files is logged as Info, so a count of zero shows that the pack was
    // really used and the comparison above means something.
    EXPECT_EQ(logs.Count(LogLevel::Info), 0);

    // a file changed since: the files are read, and that is said
    write(root / "AssetManifest.d" / "b.json", R"({"assets": {"Dot": {"kind": "sprite"}}})");
    AssetManifest changed;
    // The pack on disk still holds the old Hero and Dot. Loading succeeds all the same, from the
    // files as they are now.
    ASSERT_TRUE(changed.LoadFromRoots({root}));
    EXPECT_EQ(changed.Find("Hero"), nullptr);
    EXPECT_FALSE(changed.Find("Dot")->pivot.has_value());
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "made from other files"));

    // a broken pack: an error, and the files are read
    for (const std::string& bytes : {std::string("\x93\x01\x90", 3), std::string("junk"), std::string()})
    {
        write(root / AssetManifest::PackName, bytes);
        AssetManifest broken;
        ASSERT_TRUE(broken.LoadFromRoots({root}));
        EXPECT_NE(broken.Find("Crab"), nullptr);
    }
    // One error for each of the three packs, the empty one included; none of the loads before them
    // logged any.
    EXPECT_EQ(logs.Count(LogLevel::Error), 3);
    fs::remove_all(root);
}

TEST(AssetManifestTest, TheShippedPackMatchesTheShippedFiles)
{
    AssetManifest fromFiles;
    ASSERT_TRUE(fromFiles.LoadFromRoots(Folders::DefaultContentRoots(), false));
    Testing::LogCapture logs;
    AssetManifest fromPack;
    ASSERT_TRUE(fromPack.LoadFromRoots(Folders::DefaultContentRoots()));
    // Without this check a refused pack would go unnoticed: both manifests would come from the
    // files and the comparison below would pass.
    EXPECT_EQ(logs.Count(LogLevel::Info), 0) << "the build's pack is missing or stale";
    std::string packed = fromPack.Pack();
    // Packing again must give the same bytes whether the entries came from the pack or from the
    // files.
    EXPECT_EQ(packed, fromFiles.Pack());
}
