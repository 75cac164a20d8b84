/*
 * Runs a headless engine frame by frame and checks what a frame promises: the order of its steps,
 * the clock's arithmetic, when a run ends, and which components are called or found. Small
 * components append "name.step" entries to one log that a test owns and reaches them through
 * g_Log, so a test sets that pointer first, clears the log after set-up ticks, compares the exact
 * entries of the tick it cares about, and resets the pointer before the log dies. Other tests
 * check option parsing, seeded random draws, the stopwatch and text measurement by value, without
 * the log.
 */
#include "EngineFixture.h"
#include "platform/engine/Input.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Platform;
using Testing::EngineTest;

namespace
{
// Borrowed, not owned: it points at a vector local to the running test. While it is null the
// components log nothing, so callbacks that arrive outside a logging test do no harm.
std::vector<std::string>* g_Log = nullptr;

class Recorder : public Component
{
public:
    explicit Recorder(std::string name) : m_Name(std::move(name)) {}

protected:
    void Awake() override { Push("Awake"); }
    void OnEnable() override { Push("OnEnable"); }
    void Start() override { Push("Start"); }
    void Update() override
    {
        Push("Update");
        // Only the component named "a" starts the extra work, and only in its first Update, so
        // each kind of deferred work has a single source in the expected log.
        if (m_Name == "a" && !m_RoutineStarted)
        {
            m_RoutineStarted = true;
            // The step counter lives in the closure, which is why the lambda is mutable. The first
            // call returns without logging and each later call logs, so "a.Routine" is first seen
            // in the second tick. The routine never ends by itself.
            StartRoutine(
                [this, step = 0]() mutable -> Wait
                {
                    if (step++ == 0) return Wait::NextFrame();
                    Push("Routine");
                    return Wait::NextFrame();
                });
            // Long enough to be still running in the second tick, so it logs in both, whereas the
            // posted call below logs once.
            GetEngine().Tweens().Float(0, 1, 10.0f, [this](float) { Push("Tween"); });
            GetEngine().PostToMainThread([this] { Push("Posted"); });
        }
    }
    void LateUpdate() override { Push("LateUpdate"); }
    void OnDisable() override { Push("OnDisable"); }
    void OnDestroy() override { Push("OnDestroy"); }

private:
    void Push(const char* what)
    {
        if (g_Log) g_Log->push_back(m_Name + "." + what);
    }
    std::string m_Name;
    bool m_RoutineStarted = false;
};
} // namespace

TEST_F(EngineTest, FrameRunsStepsInTheFixedOrder)
{
    std::vector<std::string> log;
    g_Log = &log;
    SceneObject* o = engine->CreateObject("root");
    o->AddComponent<Recorder>("a");
    o->AddComponent<Recorder>("b");
    // Awake and OnEnable run inside AddComponent, one component after the other, before any tick.
    // Start waits for the first tick.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    log.clear();
    engine->Tick();
    // Every Start comes before the first Update. The tween and the posted call, both made during
    // Update, still run in this same frame, ahead of LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.Tween", "a.Posted",
                                             "a.LateUpdate", "b.LateUpdate"}));
    log.clear();
    engine->Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.Update", "a.Routine", "a.Tween", "a.LateUpdate",
                                             "b.LateUpdate"}));
    log.clear();
    // The id is taken while the object is alive. After the next tick the pointer must not be used,
    // but the id can still be resolved, and gives null.
    SceneObjectId id = o->Id();
    engine->Destroy(o);
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    engine->Tick();
    EXPECT_EQ(log.back(), "a.OnDestroy");
    EXPECT_EQ(engine->Resolve(id), nullptr);
    // The log is a local of this test while the engine belongs to the fixture and outlives it, so
    // a pointer left set would dangle.
    g_Log = nullptr;
}

TEST_F(EngineTest, FixedStepAdvancesExactlyOneSixtiethAndFollowsTimeScale)
{
    engine->RunFrames(60);
    EXPECT_EQ(engine->Clock().FrameCount(), 60);
    EXPECT_FLOAT_EQ(engine->Clock().DeltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(engine->Clock().Time(), 1.0, 1e-6);
    EXPECT_NEAR(engine->Clock().RealtimeSinceStartup(), 1.0, 1e-6) << "headless real time follows the frame clock";
    engine->Clock().SetTimeScale(0.5f);
    engine->Tick();
    // Scale 0.5 halves the scaled step to 0.5/60, while the unscaled clock goes on by a full 1/60
    // and reaches 61/60 after 61 frames.
    EXPECT_FLOAT_EQ(engine->Clock().DeltaTime(), 0.5f / 60.0f);
    EXPECT_FLOAT_EQ(engine->Clock().UnscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(engine->Clock().UnscaledTime(), 61.0 / 60.0, 1e-6);
}

TEST(EngineConfigTest, ParsesEngineOptionsAndPassesTheRestThrough)
{
    std::string error;
    auto c = EngineConfig::Parse({"--headless", "--frames", "30", "--level", "7", "--screenshot", "a.png", "--dev",
                                  "--data-dir", "/tmp/x", "--input", "in.jsonl"},
                                 error);
    ASSERT_TRUE(c) << error;
    EXPECT_TRUE(c->headless);
    EXPECT_TRUE(c->developerMode);
    EXPECT_EQ(c->maxFrames, 30);
    EXPECT_EQ(c->screenshotPath, "a.png");
    EXPECT_EQ(c->dataDir, "/tmp/x");
    EXPECT_EQ(c->inputScript, "in.jsonl");
    EXPECT_EQ(c->passThrough, (std::vector<std::string>{"--level", "7"}));
    // Zero is a valid tail and differs from -1, the value the field holds when the option is
    // absent. Giving -1 on the command line is refused below.
    auto tail = EngineConfig::Parse({"--input-tail", "0"}, error);
    ASSERT_TRUE(tail) << error;
    EXPECT_EQ(tail->inputTail, 0);
    EXPECT_EQ(c->inputTail, -1); // not given: the frame limit alone ends the run
    // The first entry names its type so that the element type of the list can be deduced; the bare
    // braces after it convert to that type.
    for (auto bad : {std::vector<std::string>{"--frames", "0"},
                     {"--frames", "x"},
                     {"--frames"},
                     {"--data-dir"},
                     {"--input-tail", "-1"},
                     {"--input-tail", "x"}})
    {
        EXPECT_FALSE(EngineConfig::Parse(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(EngineConfigTest, SizeSetsTheHeadlessScreen)
{
    std::string error;
    auto c = EngineConfig::Parse({"--size", "540x960"}, error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->screenWidth, 540);
    EXPECT_EQ(c->screenHeight, 960);
    // Covers a missing half, extra text before or after, a zero side, and well-formed sizes that
    // are refused as too small or too large.
    for (const char* bad : {"540", "540x", "x960", "540x960x2", "0x960", "100x100", "540x99999", "a540x960"})
    {
        SCOPED_TRACE(bad);
        // Cleared so that the message checked below comes from this value and not from the one
        // before.
        error.clear();
        EXPECT_FALSE(EngineConfig::Parse({"--size", bad}, error));
        EXPECT_NE(error.find("--size"), std::string::npos);
    }
}

TEST(EngineRunTest, InputTailEndsTheRunThatManyFramesAfterTheScript)
{
    auto run = [](const char* script, int64_t maxFrames)
    {
        EngineConfig c;
        c.headless = true;
        c.maxFrames = maxFrames;
        c.inputTail = 10;
        Engine engine(c);
        auto source = std::make_unique<ScriptedInputSource>();
        source->SetEngine(&engine);
        source->LoadText(script);
        // The engine takes ownership here and leaves source null, so the script has to be loaded
        // before this call.
        engine.SetInputSource(std::move(source));
        EXPECT_EQ(engine.Run(), 0);
        return engine.Clock().FrameCount();
    };
    // The last step is at frame 5 and the tail is 10, so the run ends at frame 15, well short of
    // the limit of 1000.
    EXPECT_EQ(run(R"({"frame":5,"type":"move","x":1,"y":1})", 1000), 15);
    EXPECT_EQ(run(R"({"frame":5,"type":"move","x":1,"y":1})", 12), 12); // the frame limit comes first
    // a script with nothing to do (an --autoplay run's) leaves the end to the frame limit
    EXPECT_EQ(run("# no step", 40), 40);
}

TEST(EngineRunTest, FrameLimitStopsTheRun)
{
    EngineConfig c;
    c.headless = true;
    c.maxFrames = 5;
    Engine engine(c);
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_EQ(engine.Clock().FrameCount(), 5);
}

TEST(EngineRandomTest, SeededDrawsRepeatAndStayInRange)
{
    EngineRandom a(20161), b(20161);
    for (int i = 0; i < 1000; ++i)
    {
        int x = a.Range(3, 9);
        EXPECT_EQ(x, b.Range(3, 9));
        EXPECT_GE(x, 3);
        // The integer range leaves out its upper bound, so 3 to 9 draws 3 through 8. The float
        // range below may return its upper bound.
        EXPECT_LT(x, 9);
        float f = a.Range(-1.0f, 2.0f);
        // The result is dropped, but b has to make the same calls as a, or the integer draws of
        // the next round could differ.
        b.Range(-1.0f, 2.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 2.0f);
    }
    // An empty integer range gives back its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST_F(EngineTest, StopwatchFollowsTheFrameClockHeadless)
{
    Stopwatch watch;
    watch.Start();
    engine->RunFrames(60);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1000);
    watch.Stop();
    engine->RunFrames(6);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1000);
    // Starting again resumes and does not reset: 60 frames give 1000 ms, the 6 frames while
    // stopped add nothing, and 6 more add 100 ms.
    watch.Start();
    engine->RunFrames(6);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1100);
}

TEST(TextLayoutTest, SizesDoNotDependOnTheBackend)
{
    // At size 20 each Latin letter is 11 wide (0.55 of the size) and the line is 24 high (1.2 of
    // the size). The Chinese characters below take the full 20 each.
    EXPECT_EQ(MeasureTextLayout("ab", 20), (Vector2{22.0f, 24.0f}));
    EXPECT_EQ(MeasureTextLayout("你好", 20), (Vector2{40.0f, 24.0f}));
    TextLabel label;
    label.SetFontSize(10);
    label.SetText("abcd\n你");
    // The width is that of the widest line: four letters at 5.5 make 22, against 10 for the second
    // line. Two lines of 12 make the height 24.
    EXPECT_EQ(label.PreferredSize(), (Vector2{22.0f, 24.0f}));
}

namespace
{
// Steps reached through every way a type can come by them: its own (private) override, a
// parent's, none at all, and a copy made by Instantiate.
class OwnSteps : public Clonable<OwnSteps>
{
private:
    void Update() override { Push("Update"); }
    void LateUpdate() override { Push("LateUpdate"); }

protected:
    void Push(const char* what)
    {
        if (g_Log) g_Log->push_back(std::string(Name()) + "." + what);
    }
    // Virtual so that the step functions InheritedSteps takes from this class log under its own
    // name.
    virtual const char* Name() const { return "own"; }
};
class InheritedSteps final : public Clonable<InheritedSteps, OwnSteps>
{
    const char* Name() const override { return "inherited"; }
};
class NoSteps final : public Component
{
};
} // namespace

TEST_F(EngineTest, UpdatesReachOverridesHoweverTheTypeGotThem)
{
    std::vector<std::string> log;
    g_Log = &log;
    SceneObject* o = engine->CreateObject("root");
    o->AddComponent<NoSteps>();
    o->AddComponent<OwnSteps>();
    o->AddComponent<InheritedSteps>();
    engine->Tick();
    log.clear();
    engine->Instantiate(*o);
    engine->Tick(); // the copy starts
    log.clear();
    engine->Tick();
    // Each pass covers the original and then its copy before the next pass begins, so all Updates
    // come before the first LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"own.Update", "inherited.Update", "own.Update", "inherited.Update",
                                             "own.LateUpdate", "inherited.LateUpdate", "own.LateUpdate",
                                             "inherited.LateUpdate"}));
    g_Log = nullptr;
}

TEST_F(EngineTest, ComponentLookupsAnswerByTypeAgainAndAgain)
{
    SceneObject* o = engine->CreateObject("root");
    NoSteps* plain = o->AddComponent<NoSteps>();
    InheritedSteps* derived = o->AddComponent<InheritedSteps>();
    for (int round = 0; round < 3; ++round)
    {
        EXPECT_EQ(o->GetComponent<NoSteps>(), plain);
        EXPECT_EQ(o->GetComponent<OwnSteps>(), derived) << "a derived type is found as its base";
        EXPECT_EQ(o->GetComponent<InheritedSteps>(), derived);
        std::vector<Component*> all;
        o->GetComponents(all);
        EXPECT_EQ(all.size(), 2u);
    }
    SceneObject* other = engine->CreateObject("other");
    other->AddComponent<OwnSteps>();
    EXPECT_EQ(other->GetComponent<InheritedSteps>(), nullptr) << "the base is not the derived type";
    EXPECT_NE(other->GetComponent<OwnSteps>(), nullptr);
}

namespace
{
// Logs its steps; its Update may run a change first (turning others on or off).
class Switcher : public Component
{
public:
    explicit Switcher(std::string name) : m_Name(std::move(name)) {}
    std::function<void()> onUpdate;

protected:
    void Update() override
    {
        if (g_Log) g_Log->push_back(m_Name + ".Update");
        // The callback is moved out and the member emptied before the call, so it runs once and
        // may itself set a new onUpdate. The Update entry is logged before the change takes place.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override
    {
        if (g_Log) g_Log->push_back(m_Name + ".LateUpdate");
    }

private:
    std::string m_Name;
};

// A component whose Component part does not start the object.
struct Tagged
{
    virtual ~Tagged() = default;
    int tag = 7;
};
// Tagged comes first among the bases, so a Component pointer to this object needs adjusting before
// it can serve as a LaterBase pointer. Reading tag through the found pointer shows whether that
// was done.
class LaterBase final : public Tagged, public Component
{
};
} // namespace

TEST_F(EngineTest, PassesFollowWhatIsOnAndOffAsTheyGo)
{
    std::vector<std::string> log;
    g_Log = &log;
    SceneObject* oa = engine->CreateObject("a");
    SceneObject* ob = engine->CreateObject("b");
    SceneObject* oc = engine->CreateObject("c");
    auto* a = oa->AddComponent<Switcher>("a");
    auto* b = ob->AddComponent<Switcher>("b");
    oc->AddComponent<Switcher>("c");
    engine->Tick(); // all start
    oc->SetActive(false);
    engine->Tick();
    engine->Tick(); // the frames pass over what runs
    log.clear();
    // Turned on and off from inside the pass: the later ones follow at once.
    a->onUpdate = [&]
    {
        oc->SetActive(true);
        // b has not had its turn when a's Update runs, so it is left out of this very pass, while
        // c, just switched on, is in it.
        b->SetEnabled(false);
    };
    engine->Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
    log.clear();
    // Turned off by the one before it, in the late pass: it is skipped there.
    a->onUpdate = [&] { b->SetEnabled(true); };
    // This tick only brings b back; its entries are thrown away.
    engine->Tick();
    log.clear();
    // b runs ahead of c, so switching c off here removes it from both passes of the tick.
    b->onUpdate = [&] { oc->SetActive(false); };
    engine->Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    log.clear();
    // One that joins runs once it started, and one that goes runs no more.
    SceneObject* od = engine->CreateObject("d");
    od->AddComponent<Switcher>("d");
    engine->Destroy(ob);
    // This tick lets d start and completes the destruction of b, so the next one shows the settled
    // order. c is still off from the step before.
    engine->Tick();
    log.clear();
    engine->Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "d.Update", "a.LateUpdate", "d.LateUpdate"}));
    g_Log = nullptr;
}

TEST_F(EngineTest, ComponentLookupsFindTheComponentWhereverItsPartSits)
{
    SceneObject* o = engine->CreateObject("root");
    o->AddComponent<NoSteps>();
    LaterBase* later = o->AddComponent<LaterBase>();
    for (int round = 0; round < 3; ++round)
    {
        LaterBase* found = o->GetComponent<LaterBase>();
        ASSERT_EQ(found, later);
        EXPECT_EQ(found->tag, 7);
        std::vector<LaterBase*> all;
        o->GetComponents(all);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0], later);
    }
}
