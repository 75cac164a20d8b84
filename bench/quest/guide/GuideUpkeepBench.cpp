// Target: a running guide's upkeep within 20 us a frame (mask, an anchored pointer and a
// text bubble up, a tap watcher on a named object, the skip timer armed).
#include "frame/guide/GuideRunTime.h"
#include "frame/guide/GuideTimerMgr.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "quest/guide/GuideJson.h"
#include "quest/guide/GuideList.h"
#include "quest/guide/GuideMgr.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
// One guide with id 1, the id later passed to GetDataById. Its mask, pointer, text and finish
// condition all name Hud/Button, which must match the objects the benchmark creates.
const char* const kGuide = R"({"GuideDataItems":[{"GuideItemIdx":1,"SkipTime":1000,
 "guideTriggerData":[{"TriggerType":1,"ConditionType":2}],
 "GuideListDataItems":[{"GuideIndex":1,
  "GuideMask":{"Enable":true,"PosMaskGrid":[{"x":3,"y":5},{"x":4,"y":5},{"x":5,"y":5},{"x":4,"y":4}],
               "TopObject":["Hud/Button"]},
  "GuideSpine":{"SpineAnimName":"click","GuideRoot":"Hud/Button","GuidePos":{"x":0,"y":40},"GuideScale":{"x":1,"y":1}},
  "GuideText":{"TextContent":"Guide_Text_1","GuideRoot":"Hud/Button","TextPos":{"x":0,"y":100}},
  "GuideFinishData":{"GuideType":0,"FinishType":1,"FinishArgs":["Hud/Button"]}}]}]})";

// The library may call this function several times while it looks for a suitable iteration count,
// so each call starts its own engine and guide and takes both down at the end.
void BM_RunningGuideUpkeep(benchmark::State& state)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    const std::string data = (std::filesystem::temp_directory_path() / "orvik-guide-bench").string();
    std::string error;
    auto config = Platform::EngineConfig::Parse(std::vector<std::string>{"--headless", "--data-dir", data}, error);
    auto engine = std::make_unique<Platform::Engine>(*config);
    if (!engine->Initialize())
    {
        state.SkipWithError("the engine did not start");
        return;
    }
    // Hud with Button as its child gives the path Hud/Button that the guide's JSON refers to;
    // renaming either one breaks that link.
    Platform::SceneObject* hud = engine->CreateObject("Hud");
    engine->CreateObject("Button", hud);
    std::vector<std::string> problems;
    auto guides = Orvik::GuideJson::ReadGuideData(kGuide, problems);
    Orvik::GuideMgr& mgr = Orvik::GuideMgr::Instance();
    mgr.InitData(*guides);
    mgr.DoGuide(*mgr.GetDataById(1));
    // Lets the guide come up in real frames, untimed, before IsGuide confirms that there is
    // something to measure.
    engine->RunFrames(2);
    if (!mgr.IsGuide())
    {
        state.SkipWithError("the guide did not start");
        return;
    }
    float x = 0.0f;
    for (auto _ : state)
    {
        // Moving the parent moves the button with it.
        hud->SetLocalPosition({x += 0.01f, 0.0f, 0.0f}); // the anchor moves: the pointer follows
        // The two ticks are called directly instead of through RunFrames, which keeps the rest of
        // an engine frame out of the figure.
        Orvik::GuideRunTime::Hub().Tick();
        // A fixed step, whatever the real time taken: 60 passes advance the guide's timers by one
        // second.
        Orvik::GuideTimerMgr::Tick(1.0 / 60.0);
    }
    // The guide manager and timer host are reached statically and would outlast this call, so they
    // are reset while the engine is still there.
    Orvik::GuideMgr::ResetForTests();
    Orvik::GuideTimerMgr::DestroyHost();
    engine->Shutdown();
}
BENCHMARK(BM_RunningGuideUpkeep)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
