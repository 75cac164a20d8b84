// Target: the runner and the behaviours of a playing story within 100 us a frame (drawing
// left out). The story is the largest shipped one, played over and over headless with its
// furniture built; dialogues read and pictures taken by themselves.
#include "cutscene/behaviour/DramaWorld.h"
#include "cutscene/runner/BehaviorRegistry.h"
#include "cutscene/runner/CinemaRunRoot.h"
#include "cutscene/runner/DramaHelper.h"
#include "cutscene/runner/ICinemaStage.h"
#include "cutscene/ui/DramaScreens.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "town/furniture/DramaHelper.h"
#include "ui/layout/UILayoutLibrary.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

// Plays one compiled story in a loop on a headless engine and times each frame of it. The stage
// serves the story's bytes from memory, a lookup builds furniture objects on demand, and the real
// drama behaviours run against both. A frame steps the runner, then the dialogue screens, then the
// timers, all by the same 1/60 s. Runner, screens, layout library and drama world are shared
// instances, so the setup comes before the loop and what points at locals is taken back after it.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The largest compiled story.
fs::path LargestStory()
{
    fs::path best;
    uintmax_t size = 0;
    const fs::path folder = fs::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/DramaData";
    std::error_code ec;
    // With the error code, a missing folder gives an empty loop instead of an exception, and the
    // caller sees an empty path. As size starts at 0, a file of zero bytes is never chosen.
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".bytes" && e.file_size() > size)
        {
            size = e.file_size();
            best = e.path();
        }
    return best;
}

// Holds the engine by reference, so the engine must outlive it, but owns the story's bytes.
class BenchStage final : public Drama::ICinemaStage
{
public:
    BenchStage(Platform::Engine& engine, std::string bytes) : m_Engine(engine), m_Bytes(std::move(bytes)) {}
    void ClearLastSceneWindow() override {}
    void LoadDramaData(const std::string&, std::function<void(std::optional<std::string>)> done) override
    {
        // Answers before returning and ignores the requested name; the bytes stay in the member
        // for each replay.
        done(m_Bytes);
    }
    void PausePathWorker(bool) override {}
    void HideTownRoles() override {}
    void AddActor(const Orvik::Town::ExportRoleData&) override {}
    bool HasFurnitureGo(int32_t) const override { return true; }
    bool CaleCinemaRoleLoaded(const std::vector<Orvik::Town::ExportRoleData>&) const override { return true; }
    void DramaPlayeEnd(const std::vector<int32_t>&, int32_t, const std::string&) override {}
    void SetCameraMove(bool) override {}
    std::optional<float> CameraSize() const override { return m_Size; }
    // Stored so that a later CameraSize gives back what was set, while the default stays 8.
    void SetCameraSize(float size) override { m_Size = size; }
    float CameraDefaultSize() const override { return 8.0f; }
    void CameraScaleUpdate() override {}
    void SetEnterDrama() override {}
    double EngineTime() const override { return m_Engine.Clock().Time(); }

private:
    Platform::Engine& m_Engine;
    std::string m_Bytes;
    float m_Size = 8.0f;
};

void BM_StoryFrame(benchmark::State& state)
{
    Platform::Log::SetLevel(Platform::LogLevel::None);
    const fs::path story = LargestStory();
    if (story.empty())
    {
        state.SkipWithError("no compiled story");
        return;
    }
    const std::string data = (fs::temp_directory_path() / "orvik-cutscene-bench").string();
    std::string error;
    auto config = Platform::EngineConfig::Parse(std::vector<std::string>{"--headless", "--data-dir", data}, error);
    auto engine = std::make_unique<Platform::Engine>(*config);
    if (!engine->Initialize())
    {
        state.SkipWithError("the engine did not start");
        return;
    }
    Orvik::UILayoutLibrary::Instance().SetReader(
        [](const std::string& path) -> std::optional<std::string>
        {
            std::ifstream in(fs::path(ORVIK_CONTENT_DIR) / path, std::ios::binary);
            // A file that cannot be opened gives no value, which keeps it apart from an empty
            // file, whose value is an empty string.
            if (!in) return std::nullopt;
            std::ostringstream s;
            s << in.rdbuf();
            return s.str();
        });
    Platform::SceneObject* camera = engine->CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Platform::Camera>();
    // Every furniture id the behaviours ask for gets a look pair on first use.
    std::map<int, Platform::SceneObjectId> furniture;
    Platform::Engine* e = engine.get();
    Orvik::DramaHelper::SetFurnitureGoLookup(
        [e, &furniture](int id) -> Platform::SceneObject*
        {
            auto it = furniture.find(id);
            // The map holds ids, not pointers, so each later request goes through the engine to
            // find the object.
            if (it != furniture.end()) return e->Resolve(it->second);
            Platform::SceneObject* root = e->CreateObject("Furniture_" + std::to_string(id));
            // Id 7, for example, becomes Furniture_7 with the children Normal and Break, each
            // holding a spine object with a skeleton and a picture object with a sprite.
            for (const char* look : {"Normal", "Break"})
            {
                Platform::SceneObject* part = e->CreateObject(look, root);
                e->CreateObject("spine", part)->AddComponent<Platform::SkeletonAnimation>();
                e->CreateObject("picture", part)->AddComponent<Platform::SpriteRenderer>();
            }
            furniture[id] = root->Id();
            return root;
        });
    Drama::DramaWorld::Instance().headless = true;
    Drama::BehaviorRegistry registry;
    Drama::RegisterDramaBehaviors(registry);
    // The story is read from disk once here, outside the timed loop.
    BenchStage stage(*engine, ReadFile(story));
    Orvik::CinemaRunRoot& runner = Orvik::CinemaRunRoot::Instance();
    runner.SetStage(&stage);
    runner.SetRegistry(&registry);
    Orvik::DramaScreens& screens = Orvik::DramaScreens::Instance();
    screens.Install(true);
    double now = 0.0;
    const float dt = 1.0f / 60.0f;
    for (auto _ : state)
    {
        if (runner.CinemaRunState() == Orvik::eCinemaRunState::None)
        {
            // Starting the story is kept out of the timing, so the figure covers running frames
            // alone.
            state.PauseTiming();
            runner.OnPlayInitial(story.stem().string(), 1, 1);
            state.ResumeTiming();
        }
        runner.Step(dt);
        // The clock moves before it is passed on: the first tick gets 1/60 s, the sixtieth about 1
        // s.
        screens.Tick(now += dt);
        Orvik::TimerMgr::Tick(dt);
    }
    screens.Uninstall();
    // The runner is a shared instance that outlives this function, while stage and registry are
    // locals; without these resets it would keep dangling pointers to them.
    runner.SetStage(nullptr);
    runner.SetRegistry(nullptr);
    // The lookup captures the local map by reference and the engine as a raw pointer, so it is
    // replaced before both go away.
    Orvik::DramaHelper::SetFurnitureGoLookup({});
}
BENCHMARK(BM_StoryFrame)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
