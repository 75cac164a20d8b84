/*
 * Runs the loading curtain on a headless engine and checks what it does frame by frame. Hooks that
 * write to a journal replace the mask, touch and asset work, and a recorder keeps the events the
 * curtain sends, so a test can compare the order of both. A curtain goes through one fixed path:
 * it closes over about a second, does its work behind the cover, waits for
 * SceneLoadingReadyEventArgs, then opens and announces completion. Nothing here loads a real
 * scene, so the tests fire the ready event themselves. Frame counts assume 60 frames a second.
 */
#include "frame/loading/SceneLoadingUtility.h"

#include "frame/app/AppRoot.h"
#include "frame/core/LoadingComponent.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/time/RealClock.h"
#include "frame/timer/TimerMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TempPath.h"
#include "support/frame/EventRecorder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Orvik
{
namespace
{
// Owns the engine, while framework and loading are plain pointers into its scene, valid only until
// TearDown shuts the engine down.
class SceneLoadingUtilityTest : public ::testing::Test
{
protected:
    // The order matters: the scene builder must be registered before Initialize, because it runs
    // there and fills framework and loading, which the lines after it use.
    void SetUp() override
    {
        data = Testing::UniqueTempPath("orvik-curtain-");
        std::string error;
        auto config =
            Platform::EngineConfig::Parse(std::vector<std::string>{"--headless", "--data-dir", data.string()}, error);
        engine = std::make_unique<Platform::Engine>(*config);
        engine->RegisterSceneBuilder("Launcher",
                                     [this](Platform::Engine& e, Platform::SceneHandle)
                                     {
                                         // The timer host is torn down and started again on this
                                         // engine, so timers do not stay tied to one from an
                                         // earlier test.
                                         TimerMgr::DestroyHost();
                                         AppRoot::StartTimerHost(e);
                                         Platform::SceneObject* root = e.CreateObject("Framework");
                                         framework = &Platform::FrameworkRoot::Attach(e, *root);
                                         loading = e.CreateObject("Loading", root)->AddComponent<LoadingComponent>();
                                     });
        // A fatal assertion in SetUp makes gtest skip the test body, which could not run without
        // the scene's components.
        ASSERT_TRUE(engine->Initialize());
        // Real time is read from the engine, so the curtain's timing follows the frames that the
        // tests run.
        RealClock::SetSource([] { return Platform::Time::RealtimeSinceStartup(); });
        BuiltinComponents b;
        b.Event = &framework->Event();
        Framework::InitBuiltinComponents(b);
        CustomComponents c;
        c.Loading = loading;
        Framework::InitCustomComponents(c);

        SceneLoadingHooks hooks;
        // The hooks capture this and write into the fixture's journal, so they must not stay
        // installed after the fixture is gone; TearDown replaces them with empty ones.
        hooks.openMask = [this] { journal.push_back("mask open"); };
        hooks.closeMask = [this] { journal.push_back("mask close"); };
        hooks.touchDisable = [this] { journal.push_back("touch off"); };
        hooks.touchEnable = [this] { journal.push_back("touch on"); };
        hooks.loadLevelAssets = [this] { journal.push_back("level assets"); };
        SceneLoadingHooks::Install(std::move(hooks));
        recorder = std::make_unique<Testing::EventRecorder>(framework->Event());
        // Only watched types are of interest to the recorder, so the entries it lists are these
        // three events in the order they were sent.
        recorder->Watch<SceneLoadingCompleteEventArgs>();
        recorder->Watch<CheckSceneLoadingCompleteEventArgs>();
        recorder->Watch<ChangeSceneEventArgs>();
    }
    void TearDown() override
    {
        // The recorder was built on the framework's event component and goes first, while that
        // component still exists. The data directory is removed last, once the engine that was
        // using it is gone.
        recorder.reset();
        SceneLoadingUtility::Reset();
        SceneLoadingHooks::Install({});
        Framework::Uninstall();
        engine->Shutdown();
        engine.reset();
        TimerMgr::DestroyHost();
        RealClock::SetSource({});
        std::filesystem::remove_all(data);
    }
    void Frames(int n) { engine->RunFrames(n); }
    // Gives the position of the first matching entry, or -1 when there is none. Order checks
    // should allow for the -1: two missing entries would both give it, so "touch on" equal to
    // "mask close" plus one fails when neither was written.
    int Index(const std::string& entry)
    {
        for (size_t i = 0; i < journal.size(); ++i)
            if (journal[i] == entry) return static_cast<int>(i);
        return -1;
    }

    Testing::LogCapture log;
    std::filesystem::path data;
    std::unique_ptr<Platform::Engine> engine;
    Platform::FrameworkRoot* framework = nullptr;
    LoadingComponent* loading = nullptr;
    std::vector<std::string> journal;
    std::unique_ptr<Testing::EventRecorder> recorder;
};

TEST_F(SceneLoadingUtilityTest, CurtainHeightOnTallScreens)
{
    // The expected height depends on the screen's proportions: at the same width of 1080, the
    // taller screen puts the curtain 2.4 units higher, at -0.39 against -2.79.
    EXPECT_NEAR(SceneLoadingUtility::CurtainY(1080, 2400), -0.39f, 1e-4f);
    EXPECT_NEAR(SceneLoadingUtility::CurtainY(1080, 1920), -2.79f, 1e-4f);
    EXPECT_STREQ(SceneLoadingUtility::Tips[3].titleKey, "Level.Title.2");
    EXPECT_STREQ(SceneLoadingUtility::Tips[3].tipName, "tip4");
}

TEST_F(SceneLoadingUtilityTest, LevelCurtainClosesPreloadsOpensAndAnnounces)
{
    SceneLoadingUtility::LoadingToMatch();
    EXPECT_TRUE(SceneLoadingUtility::IsOpenLoading());
    // The mask opens and touch goes off within the call itself, before a frame has run.
    EXPECT_EQ(journal, (std::vector<std::string>{"mask open", "touch off"}));
    SceneLoadingUtility::LoadingToMatch(); // ignored silently while up
    EXPECT_EQ(journal.size(), 2u);
    Frames(70); // "close" lasts 1 s
    // Position 2 means the assets were requested straight after the two opening entries. At 60
    // frames a second 70 frames are about 1.17 s, enough for the one-second close.
    ASSERT_EQ(Index("level assets"), 2);
    // Behind the closed curtain the utility waits for this event; the opening half of the sequence
    // starts from it.
    framework->Event().FireNow(nullptr, SceneLoadingReadyEventArgs::Create(0));
    Frames(75); // exit delay, then "open" for 1 s
    ASSERT_EQ(recorder->CountOf<SceneLoadingCompleteEventArgs>(), 1);
    EXPECT_FALSE(SceneLoadingUtility::IsOpenLoading());
    EXPECT_EQ(recorder->CountOf<CheckSceneLoadingCompleteEventArgs>(), 0) << "only the town curtain sends it";
    EXPECT_GT(Index("mask close"), Index("level assets"));
    // Touch comes back directly after the mask closes, with no other hook call between them.
    EXPECT_EQ(Index("touch on"), Index("mask close") + 1);
}

TEST_F(SceneLoadingUtilityTest, LevelTitleIsDrawnAtTheTypeScalesTitleStep)
{
    // Starting from the current hooks keeps the journal callbacks and changes only the two text
    // hooks. Installing a fresh struct would drop the others.
    SceneLoadingHooks hooks = SceneLoadingHooks::Current();
    hooks.localize = [](const std::string&) { return std::string("Level"); };
    hooks.titleType = [] { return SceneLoadingTitleType{40, "bold"}; };
    SceneLoadingHooks::Install(std::move(hooks));
    SceneLoadingUtility::LoadingToMatch();
    std::vector<Platform::TextLabel*> labels;
    engine->FindComponentsOfType(labels);
    // No levelTitle hook is set here, so the only labels in the scene belong to the tip's title.
    ASSERT_EQ(labels.size(), 2u) << "the title and its shadow";
    for (const Platform::TextLabel* label : labels)
    {
        // 40 canvas units of the reference screen, on whose interface cameras 1136 units are 19.2 high
        const float high = label->FontSize() * label->Object()->LossyScale().y / 100.0f;
        // The expected height is 40 * 19.2 / 1136, about 0.676 world units. Font size is
        // multiplied by the label's world scale, so the check holds however the size is split
        // between the two.
        EXPECT_NEAR(high, 40.0f * 19.2f / 1136.0f, 0.01f) << label->Object()->Name();
        EXPECT_EQ(label->Font(), "bold");
        EXPECT_EQ(label->Text(), "Level");
    }
}

// The level curtain names the level it leads into, under the tip's title, and fades it with it.
TEST_F(SceneLoadingUtilityTest, LevelCurtainNamesTheLevelUnderItsTitle)
{
    SceneLoadingHooks hooks = SceneLoadingHooks::Current();
    hooks.localize = [](const std::string&) { return std::string("Let's Play!"); };
    hooks.levelTitle = [] { return std::string("Level 12"); };
    SceneLoadingHooks::Install(std::move(hooks));
    SceneLoadingUtility::LoadingToMatch();
    Frames(70); // flown in
    std::vector<Platform::TextLabel*> labels;
    engine->FindComponentsOfType(labels);
    const Platform::TextLabel* title = nullptr;
    const Platform::TextLabel* level = nullptr;
    for (const Platform::TextLabel* label : labels)
    {
        if (label->Object()->Name() == "SceneLoadingLevel") level = label;
        // rfind with position 0 tests only for a prefix, since these object names go on after the
        // colon.
        if (label->Object()->Name().rfind("SceneLoadingTitle:", 0) == 0) title = label;
    }
    ASSERT_NE(level, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(level->Text(), "Level 12");
    // Checked after the fly-in has ended, when the fade has brought the label to full opacity.
    EXPECT_GT(level->GetColor().a, 0.99f);
    EXPECT_LT(level->Object()->Position().y, title->Object()->Position().y) << "under the title";
    framework->Event().FireNow(nullptr, SceneLoadingReadyEventArgs::Create(0));
    Frames(75);
    // The labels found earlier may have been destroyed with the curtain, so the list is emptied
    // and gathered again instead of reading the old pointers.
    labels.clear();
    engine->FindComponentsOfType(labels);
    for (const Platform::TextLabel* label : labels)
        EXPECT_NE(label->Object()->Name(), "SceneLoadingLevel") << "gone with the curtain's decorations";
}

TEST_F(SceneLoadingUtilityTest, TownCurtainRequestsTheTownAndClosesTheMaskFirst)
{
    SceneLoadingUtility::LoadingToTown();
    // Unlike the level curtain, which ignores a second call silently, the town curtain logs one.
    // The single ChangeSceneEventArgs checked below shows that the repeat asked for no second
    // scene change.
    SceneLoadingUtility::LoadingToTown();
    EXPECT_TRUE(log.Contains("The curtain is not open"));
    Frames(70);
    ASSERT_EQ(recorder->CountOf<ChangeSceneEventArgs>(), 1);
    EXPECT_EQ(recorder->All<ChangeSceneEventArgs>()[0]->SceneId, ChangeSceneEventArgs::ChangeSceneId::Town);
    framework->Event().FireNow(nullptr, SceneLoadingReadyEventArgs::Create(0));
    Frames(75);
    ASSERT_EQ(recorder->CountOf<SceneLoadingCompleteEventArgs>(), 1);
    EXPECT_EQ(recorder->CountOf<CheckSceneLoadingCompleteEventArgs>(), 1);
    const auto& entries = recorder->Entries();
    // The general completion event must come before the town's own check event, and both must
    // close the sequence, after the scene request.
    EXPECT_EQ(entries[entries.size() - 2].id, SceneLoadingCompleteEventArgs::EventId);
    EXPECT_EQ(entries.back().id, CheckSceneLoadingCompleteEventArgs::EventId);
    // Here the mask closing is the last hook call, whereas the level curtain turns touch on after
    // it.
    EXPECT_EQ(journal.back(), "mask close");
}

TEST_F(SceneLoadingUtilityTest, TownLogoFliesInVisiblyAndFadesOutBeforeItGoes)
{
    SceneLoadingUtility::LoadingToTown();
    Platform::SpriteRenderer* logo = nullptr;
    // The logo has no handle of its own, so it is looked up among the loading component's children
    // by part of its sprite path.
    for (Platform::SceneObject* child : loading->Object()->Children())
        if (auto* sprite = child->GetComponent<Platform::SpriteRenderer>())
            if (sprite->Sprite().find("Menu/logo") != std::string::npos) logo = sprite;
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->SortingOrder(), 12);
    // It starts fully transparent, so it cannot flash up before the fly-in begins.
    EXPECT_FLOAT_EQ(logo->GetColor().a, 0.0f);
    Frames(30); // 0.5 s: half-way through the first scale step
    EXPECT_GT(logo->GetColor().a, 0.2f);
    EXPECT_LT(logo->GetColor().a, 0.8f);
    const float midScale = logo->Object()->LocalScale().x;
    // The bounds only need to show the scale is on its way to the resting 0.85, which is reached
    // by 0.8 s; exact values would tie the test to the easing curve.
    EXPECT_LT(midScale, 1.105f);
    EXPECT_GT(midScale, 0.765f);
    // With the 30 frames before, this makes 50 frames, about 0.83 s.
    Frames(20); // past 0.8 s
    EXPECT_FLOAT_EQ(logo->GetColor().a, 1.0f);
    EXPECT_NEAR(logo->Object()->LocalScale().x, 0.85f, 1e-5f);
    // 80 frames in all, about 1.33 s, so the curtain is fully closed before the ready event
    // arrives.
    Frames(30);
    framework->Event().FireNow(nullptr, SceneLoadingReadyEventArgs::Create(0));
    // Half-way through the fade the logo must be partly visible. Wide limits leave room for easing
    // and for a frame of delay.
    Frames(18); // 0.3 s of the 0.6 s fade
    EXPECT_LT(logo->GetColor().a, 0.8f);
    EXPECT_GT(logo->GetColor().a, 0.2f);
}
} // namespace
} // namespace Orvik
