// Cutscene scripts as the runner meets them: decoding the largest shipped script must stay
// within 1 ms, and one running frame of the runner (commands and behaviours, no drawing)
// within 100 µs.
#include "cutscene/format/DramaDataCodec.h"
#include "cutscene/runner/BehaviorRegistry.h"
#include "cutscene/runner/CinemaRunRoot.h"
#include "cutscene/runner/ICinemaStage.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
// Measures two costs on the same input, the biggest script file in the generated content. The
// first benchmark hands its bytes straight to the decoder; the second gives them to a runner
// through a stage that answers at once, with one trivial behaviour registered for every drama
// type, and steps it at 60 frames a second. Files are read before the loops, so disk time is in
// neither figure.
std::string LargestStory()
{
    std::string largest;
    const std::filesystem::path folder =
        std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/DramaData";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Strictly greater, so the first of two equally large files stays. An empty folder gives
        // an empty string.
        if (bytes.size() > largest.size()) largest = std::move(bytes);
    }
    return largest;
}

void BM_DecodeLargestStory(benchmark::State& state)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    const std::string bytes = LargestStory();
    for (auto _ : state)
    {
        auto script = Drama::DramaDataCodec::Decode(bytes);
        benchmark::DoNotOptimize(script);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeLargestStory)->Unit(benchmark::kMicrosecond);

// Everything ready at once, nothing drawn.
class QuietStage final : public Drama::ICinemaStage
{
public:
    void ClearLastSceneWindow() override {}
    void LoadDramaData(const std::string&, std::function<void(std::optional<std::string>)> done) override
    {
        // The callback runs before this method returns, so no frame is spent waiting for the
        // script. The member stays filled for the next replay.
        done(script);
    }
    void PausePathWorker(bool) override {}
    void HideTownRoles() override {}
    void AddActor(const Drama::ExportRoleData&) override {}
    bool HasFurnitureGo(int32_t) const override { return true; }
    bool CaleCinemaRoleLoaded(const std::vector<Drama::ExportRoleData>&) const override { return true; }
    void DramaPlayeEnd(const std::vector<int32_t>&, int32_t, const std::string&) override {}
    void SetCameraMove(bool) override {}
    std::optional<float> CameraSize() const override { return 8.0f; }
    void SetCameraSize(float) override {}
    float CameraDefaultSize() const override { return 8.0f; }
    void CameraScaleUpdate() override {}
    void SetEnterDrama() override {}
    double EngineTime() const override { return 0.0; }
    std::string script;
};

// A behaviour that touches its record every frame, as a light real one does.
class TouchBehavior final : public Drama::BehaviorBase
{
public:
    // Keeps a pointer, not a copy: the record must outlive the behaviour's updates, and Init must
    // come before the first UpdateTime.
    void Init(Drama::BehaviorDataBase& data) override { m_Data = &data; }
    void UpdateTime(float time, float) override
    {
        // The added 1 keeps the divisor above zero for a record of no length: time 0.5 with
        // duration 0 gives 0.5 / 1 = 0.5.
        benchmark::DoNotOptimize(m_Progress = time / (m_Data->Duration + 1.0f));
    }
    void Stop() override {}

private:
    Drama::BehaviorDataBase* m_Data = nullptr;
    float m_Progress = 0.0f;
};

void BM_RunnerFrame(benchmark::State& state)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    QuietStage stage;
    stage.script = LargestStory();
    Drama::BehaviorRegistry registry;
    // Types count from 1 and the upper bound is included; 0 gets no behaviour.
    for (int32_t t = 1; t <= Drama::DramaDefine::MaxDramaType; ++t)
        registry.Register<TouchBehavior>(static_cast<Drama::eDramaType>(t));
    Orvik::CinemaRunRoot runner;
    runner.SetStage(&stage);
    runner.SetRegistry(&registry);
    for (auto _ : state)
    {
        // A finished story is started again inside the timed loop, so the average frame carries a
        // share of the start cost.
        if (runner.CinemaRunState() == Orvik::eCinemaRunState::None) runner.OnPlayInitial("largest", -1, -1);
        runner.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
