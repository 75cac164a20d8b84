/*
 * Plays the comic with no real game around it: stub seams write down what the comic asks for,
 * stamped with a simulated clock, and the tests compare those times with the expected timeline.
 * Run moves that clock, the comic and the timers forward together and samples the picture index
 * after each frame. The seams are one static table on ProcedureCG, so they are set before Enter
 * and emptied after the test. Notes and samples pile up over a test, which lets the checks ask
 * when something first happened or whether it happened at all.
 */
#include "cutscene/comic/ProcedureCG.h"

#include "frame/core/Framework.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/LocalizationComponent.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace
{
using Orvik::ProcedureCG;

class ProcedureCGTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        ProcedureCG::Seams seams;
        seams.openSkipUI = [this](std::function<void()> skip)
        {
            Note("skip shown");
            m_SkipButton = std::move(skip);
        };
        seams.closeSkipUI = [this] { Note("skip closed"); };
        seams.loadingToMatch = [this] { Note("curtain"); };
        seams.sendEnterGame = [this] { Note("begin level"); };
        seams.reportEnterServer = [this] { Note("report"); };
        seams.markComicShown = [this] { Note("Setting.CG"); };
        seams.releaseMenuAssets = [this] { Note("menu assets"); };
        // The event name and its dumped JSON share one note, so a test matches both as exact text,
        // such as g_cg_play {"g_cg_end":1}.
        seams.track = [this](const std::string& name, nlohmann::json& p) { Note(name + " " + p.dump()); };
        ProcedureCG::SetSeams(std::move(seams));
    }
    void TearDown() override
    {
        // The stubs capture this, so they must leave the static table before the fixture object is
        // destroyed.
        ProcedureCG::SetSeams({});
        Platform::SeamAudit::Clear();
        FrameworkFixture::TearDown();
    }
    void Note(const std::string& what) { m_Notes.push_back({m_Time, what}); }
    // Runs the comic for the given seconds at 60 frames a second, with the timers.
    void Run(ProcedureCG& cg, float seconds)
    {
        // Adding 0.5 rounds to the nearest whole frame: 2.5 seconds gives 150 frames even if the
        // product lands just under 150.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i)
        {
            // The clock moves first, so a stub called from Tick or Pump notes the time at the end
            // of that frame.
            m_Time += 1.0f / 60.0f;
            cg.Tick(1.0f / 60.0f);
            Pump();
            m_IndexAt.push_back({m_Time, cg.Index()});
        }
    }
    float TimeOf(const std::string& what) const
    {
        for (const auto& [t, w] : m_Notes)
            if (w == what) return t;
        // The clock starts at 0, so a negative time can stand for "did not happen"; the tests
        // check against 0.
        return -1.0f;
    }
    float FirstTimeAtIndex(int index) const
    {
        for (const auto& [t, i] : m_IndexAt)
            if (i == index) return t;
        return -1.0f;
    }

    float m_Time = 0.0f;
    // Empty until the comic opens its skip screen, so a test asserts it before the call.
    std::function<void()> m_SkipButton;
    std::vector<std::pair<float, std::string>> m_Notes;
    std::vector<std::pair<float, int>> m_IndexAt;
};

TEST_F(ProcedureCGTest, WatchedToTheEndFollowsTheTimeline)
{
    ProcedureCG cg;
    cg.Enter();
    ASSERT_GE(m_Notes.size(), 2u);
    EXPECT_EQ(m_Notes[0].second, "g_cg_play {\"g_cg_start\":1}");
    EXPECT_EQ(m_Notes[1].second, "Setting.CG"); // written before any picture shows
    Run(cg, 16.0f);
    struct Mark
    {
        const char* what;
        float expected;
        float actual;
    };
    const Mark marks[] = {
        {.what = "skip button", .expected = 2.0f, .actual = TimeOf("skip shown")},
        {.what = "picture 1", .expected = 3.0f, .actual = FirstTimeAtIndex(1)},
        {.what = "picture 2", .expected = 6.0f, .actual = FirstTimeAtIndex(2)},
        {.what = "picture 3", .expected = 9.0f, .actual = FirstTimeAtIndex(3)},
        {.what = "closing panel", .expected = 12.0f, .actual = FirstTimeAtIndex(4)},
        {.what = "curtain", .expected = 15.5f, .actual = TimeOf("curtain")},
    };
    for (const Mark& m : marks)
    {
        SCOPED_TRACE(m.what);
        // A tenth of a second is six frames of slack, which also absorbs the rounding of a clock
        // summed from hundreds of small steps.
        EXPECT_NEAR(m.actual, m.expected, 0.1f);
    }
    EXPECT_TRUE(cg.IsPlayEnd());
    cg.Leave();
    EXPECT_GE(TimeOf("g_cg_play {\"g_cg_end\":0}"), 0.0f);
    EXPECT_GE(TimeOf("begin level"), 0.0f);
    EXPECT_GE(TimeOf("skip closed"), 0.0f);
}

TEST_F(ProcedureCGTest, SkippingKeepsTheEndFlagAndStartsTheCurtainOnce)
{
    ProcedureCG cg;
    cg.Enter();
    Run(cg, 2.5f);
    // At 2.5 seconds the button is up and the comic's own curtain is 13 seconds away, so the one
    // curtain counted below comes from the skip.
    cg.Skip();
    cg.Skip();
    Run(cg, 1.0f);
    cg.Leave();
    int curtains = 0;
    for (const auto& [t, w] : m_Notes)
        curtains += w == "curtain" ? 1 : 0;
    EXPECT_EQ(curtains, 1);
    EXPECT_GE(TimeOf("g_cg_play {\"g_cg_end\":1}"), 0.0f);
}

TEST_F(ProcedureCGTest, TheSkipButtonStopsThePicturesWhileTheCurtainLoads)
{
    ProcedureCG cg;
    cg.Enter();
    Run(cg, 2.5f);
    ASSERT_TRUE(m_SkipButton);
    m_SkipButton(); // the skip screen's press
    // Picture 0 is still up at 2.5 seconds. The next 20 seconds reach 22.5, past the 15.5 second
    // curtain mark, so a timeline that kept running would show up in the index and the end flag.
    const int shown = cg.Index();
    Run(cg, 20.0f); // a slow curtain: the comic's own end would have come meanwhile
    EXPECT_TRUE(cg.Skipped());
    EXPECT_EQ(cg.Index(), shown);
    EXPECT_FALSE(cg.IsPlayEnd());
    cg.Leave();
    int curtains = 0;
    for (const auto& [t, w] : m_Notes)
        curtains += w == "curtain" ? 1 : 0;
    EXPECT_EQ(curtains, 1);
    EXPECT_GE(TimeOf("g_cg_play {\"g_cg_end\":1}"), 0.0f);
    EXPECT_LT(TimeOf("g_cg_play {\"g_cg_end\":0}"), 0.0f);
}

TEST_F(ProcedureCGTest, EverySeamIsListedAndAnEmptyOneIsNamed)
{
    ProcedureCG::SetSeams({});
    const std::vector<Platform::SeamSlot> empty = Platform::SeamAudit::Empty();
    // Eight is the number of slots SetUp fills; a seam added to the table changes this count.
    EXPECT_EQ(empty.size(), 8u);
    for (const Platform::SeamSlot& slot : empty)
        EXPECT_EQ(slot.table, "ProcedureCG::Seams");
    // An empty table only logs: the comic still runs without crashing.
    ProcedureCG cg;
    cg.Enter();
    Run(cg, 3.0f);
    cg.Leave();
}

TEST_F(ProcedureCGTest, ASecondEntryStartsAgainAtPictureZero)
{
    ProcedureCG cg;
    cg.Enter();
    Run(cg, 7.0f);
    cg.Leave();
    // The first run had already reached picture 1, and FirstTimeAtIndex would return that older
    // sample if it stayed.
    m_IndexAt.clear();
    const float second = m_Time;
    cg.Enter();
    EXPECT_EQ(cg.Index(), 0);
    Run(cg, 2.0f);
    EXPECT_EQ(cg.Index(), 0);
    Run(cg, 1.5f);
    EXPECT_NEAR(FirstTimeAtIndex(1) - second, 3.0f, 0.1f);
}

TEST_F(ProcedureCGTest, ThePicturesFollowTheChosenLanguage)
{
    struct Case
    {
        Platform::Language language;
        const char* first;
        const char* closing;
    };
    // The pictures need scene objects: a headless engine for this test.
    Platform::EngineConfig config;
    config.headless = true;
    auto engine = std::make_unique<Platform::Engine>(config);
    ASSERT_TRUE(engine->Initialize());
    const Case cases[] = {
        {.language = Platform::Language::English,
         .first = "Assets/GameMain/Sprites/CG/0.png",
         .closing = "Assets/GameMain/Sprites/CG/Five.png"},
        {.language = Platform::Language::ChineseSimplified,
         .first = "Assets/GameMain/Sprites/CG/0_zh.png",
         .closing = "Assets/GameMain/Sprites/CG/Five_zh.png"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.language));
        Orvik::Framework::Localization().SetLanguage(c.language);
        ProcedureCG cg;
        cg.Enter();
        Run(cg, 1.5f);
        EXPECT_EQ(cg.ShownSprite(), c.first);
        // 1.5 and 11.5 make 13 seconds, after the closing panel at 12 and before the curtain at
        // 15.5.
        Run(cg, 11.5f);
        Platform::SceneObject* picture = engine->Find("CG/Five(Clone)/Picture");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetComponent<Platform::SpriteRenderer>()->Sprite(), c.closing);
        cg.Leave();
        engine->DestroyImmediate(engine->Find("CG")); // the scene change would take it
    }
    // The language belongs to the shared framework, so it is put back for the tests that follow.
    Orvik::Framework::Localization().SetLanguage(Platform::Language::English);
}

} // namespace
