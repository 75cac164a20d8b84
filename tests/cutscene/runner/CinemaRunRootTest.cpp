/*
 * Drives the cutscene runner frame by frame against an in-memory stage and checks what a play
 * leaves behind: runner state, stage calls, the behaviour log, published events and analytics. The
 * fixture points the singleton runner at its own stage and registry; a test then stores an encoded
 * script under a name, starts it with OnPlayInitial and advances it with Frames. The first frame
 * builds the commands and the second runs the check, so script time starts on the third at the
 * earliest. Behaviours share one log, which tests clear before the stretch they examine.
 */
#include "cutscene/runner/CinemaRunRoot.h"

#include "cutscene/CutsceneServices.h"
#include "cutscene/format/ActorActionData.h"
#include "cutscene/format/CameraActionData.h"
#include "cutscene/format/DialogActionData.h"
#include "cutscene/format/DramaDataCodec.h"
#include "cutscene/format/FurnitureActionData.h"
#include "cutscene/format/OtherActionData.h"
#include "cutscene/runner/BehaviorRegistry.h"
#include "cutscene/runner/DramaHelper.h"
#include "cutscene/runner/ICinemaStage.h"
#include "cutscene/runner/RecordingBehavior.h"
#include "cutscene/runner/TownCinemaStage.h"
#include "frame/analytics/Analytics.h"
#include "quest/conditions/DramaPlayingConditionBase.h"
#include "quest/tasks/TaskSeams.h"
#include "support/frame/EventRecorder.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>
#include <map>

namespace
{
using namespace Drama;
using Orvik::CinemaRunRoot;
using Orvik::eCinemaRunState;
using Testing::BehaviorLog;
using Testing::RecordingBehavior;

// Plays the part of the town: it records most calls as text, in order, and takes its answers from
// public fields that a test may change between frames. Entries pile up for the whole test, so
// Called also finds those of an earlier play.
class FakeStage final : public ICinemaStage
{
public:
    void ClearLastSceneWindow() override { calls.push_back("ClearLastSceneWindow"); }
    // Answers before returning, so the load result is already in when the caller goes on. A name
    // with no entry in scripts yields nullopt, which is how a test makes a load fail.
    void LoadDramaData(const std::string& name, std::function<void(std::optional<std::string>)> done) override
    {
        auto it = scripts.find(name);
        if (it == scripts.end())
            done(std::nullopt);
        else
            done(it->second);
    }
    void PausePathWorker(bool pause) override { calls.push_back(pause ? "Pause" : "Resume"); }
    void HideTownRoles() override { calls.push_back("HideTownRoles"); }
    void AddActor(const ExportRoleData& role) override { calls.push_back("AddActor " + role.strRoleUid); }
    // Exactly one id can be missing at a time; with the default of -1, ids such as 11 and 12 are
    // present.
    bool HasFurnitureGo(int32_t id) const override { return id != missingFurniture; }
    bool CaleCinemaRoleLoaded(const std::vector<ExportRoleData>&) const override { return actorsLoaded; }
    void DramaPlayeEnd(const std::vector<int32_t>& ids, int32_t taskId, const std::string& name) override
    {
        // The entry holds the number of ids, the task id and the script name: one id, task 101 and
        // script S give "DramaPlayeEnd 1 101 S".
        calls.push_back("DramaPlayeEnd " + std::to_string(ids.size()) + " " + std::to_string(taskId) + " " + name);
    }
    void SetCameraMove(bool move) override { calls.push_back(move ? "CamMove on" : "CamMove off"); }
    std::optional<float> CameraSize() const override { return cameraSize; }
    // Writes the same field that CameraSize reads, so a test can follow a camera move, or displace
    // the camera, through cameraSize alone.
    void SetCameraSize(float size) override { cameraSize = size; }
    float CameraDefaultSize() const override { return 8.0f; }
    void CameraScaleUpdate() override {}
    void SetEnterDrama() override { enterDrama = true; }
    // The clock moves with Frames rather than in real time, so whatever reads it sees the same
    // times on every run.
    double EngineTime() const override { return clock; }

    // Compares whole entries: "AddActor" alone does not match "AddActor r1".
    bool Called(const std::string& what) const { return std::find(calls.begin(), calls.end(), what) != calls.end(); }

    std::map<std::string, std::string> scripts;
    std::vector<std::string> calls;
    int32_t missingFurniture = -1;
    bool actorsLoaded = true;
    std::optional<float> cameraSize = 8.0f;
    bool enterDrama = false;
    double clock = 0.0;
};

struct ActionSpec
{
    eDramaType type;
    float fire;
    float duration;
};

// Returns encoded bytes rather than a struct, so a play also goes through the codec. Role i gets
// the id i + 1 and the uid "r" plus that id, so the default single role is 1 and "r1".
std::string MakeScript(const std::string& name, float total, const std::vector<ActionSpec>& actions, int roles = 1)
{
    ExportDramaData d;
    d.dramaDataName = name;
    d.dramaDataTotalDuration = total;
    d.dramaDataActions.emplace();
    for (const ActionSpec& a : actions)
    {
        auto action = std::make_unique<ExportBehaviorDataData>();
        action->dramaType = a.type;
        action->extension = DramaDataCodec::CreateExtension(a.type);
        // Some types, such as PlayBGM, have no record. Their extension is null and the given times
        // are dropped, but the action itself still goes into the script.
        if (action->extension) action->extension->SetTime(a.fire, a.duration);
        d.dramaDataActions->push_back(std::move(action));
    }
    d.rolesData.emplace();
    for (int i = 0; i < roles; ++i)
        d.rolesData->push_back(ExportRoleData{i + 1, "r" + std::to_string(i + 1), {}, {}});
    return DramaDataCodec::Encode(d);
}

class CinemaRunRootTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        // The runner and the drama helper are singletons that outlive a single test, so earlier
        // state is cleared before this test wires itself in.
        CinemaRunRoot::ResetForTests();
        DramaHelper::Instance().ResetForPlay();
        auto sdk = std::make_unique<Orvik::LocalAnalyticsSdk>();
        // Taken before the move hands the SDK over to Analytics; from then on this pointer is how
        // the tests read the sent events.
        m_Analytics = sdk.get();
        Orvik::Analytics::Configure({}, std::move(sdk));
        // Each behaviour is tagged with its fire time, so the log says which one was called.
        for (eDramaType t : {eDramaType::ActorShow, eDramaType::NpcDialog, eDramaType::Jump, eDramaType::CameraScale,
                             eDramaType::FurnitureSpineEvent})
            m_Registry.Register(t, [this, t] { return std::make_unique<RecordingBehavior>(m_Log, Tag(t)); });
        // The runner is given plain addresses of fixture members, so TearDown has to reset it
        // while they still exist.
        Runner().SetStage(&m_Stage);
        Runner().SetRegistry(&m_Registry);
        m_Events = std::make_unique<Testing::EventRecorder>(Root().Event());
        m_Events->Watch<Orvik::DramaBeginPlayEventArgs>();
        m_Events->Watch<Orvik::DramaStateChangeEventArgs>();
    }
    void TearDown() override
    {
        // The recorder was built on the framework's event hub, so it goes before the framework is
        // taken down.
        m_Events.reset();
        CinemaRunRoot::ResetForTests();
        Orvik::Analytics::ResetForTests();
        FrameworkFixture::TearDown();
    }
    // The tag is the type name alone, so two actions of one type write the same log entries.
    static std::string Tag(eDramaType t) { return std::string(DramaDefine::TypeName(t)); }
    CinemaRunRoot& Runner() { return CinemaRunRoot::Instance(); }
    // Steps the runner n frames of 0.1 s and lets queued events through.
    void Frames(int n, float dt = 0.1f)
    {
        for (int i = 0; i < n; ++i)
        {
            Runner().Step(dt);
            // Moved after the step, so a step sees the time at which its frame starts.
            m_Stage.clock += dt;
        }
        // Pumped once after all n frames, so the recorder cannot tell in which of them a queued
        // event was sent.
        Pump();
    }
    int StateEnds() const
    {
        int n = 0;
        for (const auto* e : m_Events->All<Orvik::DramaStateChangeEventArgs>())
            n += e->CinemaRunState == eCinemaRunState::End ? 1 : 0;
        return n;
    }
    // Nothing clears the sent events between plays, so the index counts the plays that reported,
    // in order.
    std::vector<Orvik::LocalAnalyticsSdk::Sent> PlotEnds() const
    {
        std::vector<Orvik::LocalAnalyticsSdk::Sent> out;
        for (const auto& e : m_Analytics->events)
            if (e.eventName == "g_plot_end") out.push_back(e);
        return out;
    }

    FakeStage m_Stage;
    BehaviorRegistry m_Registry;
    BehaviorLog m_Log;
    Orvik::LocalAnalyticsSdk* m_Analytics = nullptr;
    std::unique_ptr<Testing::EventRecorder> m_Events;
};

TEST_F(CinemaRunRootTest, APlayGoesThroughEveryStateAndGivesTheTownBack)
{
    m_Stage.scripts["S"] = MakeScript("S", 1.0f, {{eDramaType::ActorShow, 0.2f, 0.3f}});
    Runner().OnPlayInitial("S", 101, 1);
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Initial);
    EXPECT_TRUE(m_Stage.Called("ClearLastSceneWindow"));
    EXPECT_TRUE(Orvik::CinemaRunStateNow::IsPlaying()); // the town's characters hold still

    Frames(1);
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Check);
    EXPECT_EQ(Runner().CommandCount(), 1u);
    for (const char* call : {"Pause", "HideTownRoles", "AddActor r1", "CamMove off"})
        EXPECT_TRUE(m_Stage.Called(call)) << call;
    Frames(1);
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Loop);
    // 12 frames add 1.2 s, more than the 1.0 s total, which leaves room for the closing steps. The
    // camera already has the default size of 8.0 and needs no closing move.
    Frames(12);
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::None);
    EXPECT_FALSE(Runner().IsRunning());
    EXPECT_FALSE(Orvik::CinemaRunStateNow::IsPlaying());
    // With position 0, rfind can match at the start alone, so this asks for Init and Trigger to be
    // the very first entries.
    EXPECT_EQ(m_Log.Joined().rfind("ActorShow.Init ActorShow.Trigger", 0), 0u);
    EXPECT_NE(m_Log.Joined().find("ActorShow.End"), std::string::npos);
    EXPECT_TRUE(m_Stage.Called("DramaPlayeEnd 1 101 S"));
    EXPECT_TRUE(m_Stage.Called("Resume"));
    EXPECT_TRUE(m_Stage.Called("CamMove on"));
    EXPECT_TRUE(m_Stage.enterDrama);
    EXPECT_EQ(m_Events->All<Orvik::DramaBeginPlayEventArgs>().size(), 1u);
    ASSERT_EQ(StateEnds(), 1);
    EXPECT_EQ(m_Events->All<Orvik::DramaStateChangeEventArgs>()[0]->strParam, "S");
    const auto ends = PlotEnds();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].properties["g_task_id"], 101);
    EXPECT_EQ(ends[0].properties["g_plot_id"], 1);
    // End type 0 is a play that ran through; a skipped one reports 1.
    EXPECT_EQ(ends[0].properties["g_end_type"], 0);
}

TEST_F(CinemaRunRootTest, SkipJumpsEverythingBeforeTheMarkerAndResumesJustBeforeIt)
{
    m_Stage.scripts["S"] = MakeScript("S", 20.0f,
                                      {{eDramaType::ActorShow, 0.1f, 5.0f},
                                       {eDramaType::NpcDialog, 3.0f, 0.0f},
                                       {eDramaType::Jump, 12.0f, 0.0f},
                                       {eDramaType::CameraScale, 13.0f, 1.0f}});
    Runner().OnPlayInitial("S", -1, -1);
    Frames(4); // build, check, two loop frames: the show has started
    ASSERT_EQ(Runner().CinemaRunState(), eCinemaRunState::Loop);
    m_Log.calls.clear();
    Runner().SeteCinemaRunState(eCinemaRunState::Skip);
    Frames(1);
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Loop);
    // The marker is at 12.0 and the clock lands 0.1 s short of it, so the marker is still ahead
    // and stays in the command list.
    EXPECT_FLOAT_EQ(Runner().RunningTime(), 11.9f);
    EXPECT_EQ(Runner().CommandCount(), 2u); // the marker and what follows it
    // The show had already started, yet it is initialised again before its Jump. The dialogue at
    // 3.0 was still waiting and gets the same pair, in script order.
    EXPECT_EQ(m_Log.Joined(), "ActorShow.Init ActorShow.Jump NpcDialog.Init NpcDialog.Jump");
    // 30 frames lead from 11.9 to about 14.9 s, well short of the 20 s total: the play closes once
    // its last command is over, at 13.0 + 1.0 = 14.0.
    Frames(30);
    EXPECT_NE(m_Log.Joined().find("CameraScale.Trigger"), std::string::npos);
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::None);
    ASSERT_EQ(PlotEnds().size(), 1u);
    EXPECT_EQ(PlotEnds()[0].properties["g_end_type"], 1);
    EXPECT_EQ(PlotEnds()[0].properties["g_task_id"], -1);
}

// A skip needs a marker later than time 0 to resume from. Without one, or with one at 0, it goes
// to End within a single frame.
TEST_F(CinemaRunRootTest, SkipWithoutAMarkerEndsThePlay)
{
    struct Case
    {
        const char* name;
        std::vector<ActionSpec> actions;
    };
    const Case cases[] = {
        {.name = "no marker", .actions = {{eDramaType::ActorShow, 0.1f, 5.0f}, {eDramaType::NpcDialog, 3.0f, 0.0f}}},
        {.name = "marker at time 0", .actions = {{eDramaType::Jump, 0.0f, 0.0f}, {eDramaType::ActorShow, 5.0f, 1.0f}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Stage.scripts["S"] = MakeScript("S", 20.0f, c.actions);
        Runner().OnPlayInitial("S", 1, 1);
        Frames(3);
        Runner().SeteCinemaRunState(eCinemaRunState::Skip);
        Frames(1);
        EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::End);
        Frames(2); // the closing step, then the finishing check
        EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::None);
        EXPECT_EQ(Runner().LastEndType(), 1);
        EXPECT_EQ(m_Log.Joined().find(".End"), std::string::npos); // jumped commands get no End
        // The log belongs to the fixture, so it is emptied here to keep the search for ".End"
        // within one case.
        m_Log.calls.clear();
    }
}

// The two names fail at different points: Missing delivers no bytes at all, Broken delivers bytes
// that cannot be decoded. Either way one begin and one End event must go out, so whoever reacted
// to the begin also hears the end.
TEST_F(CinemaRunRootTest, AScriptThatFailsToLoadGivesTheTownItsScreenBack)
{
    m_Stage.scripts["Broken"] = std::string("\x96\xA1", 2); // truncated
    for (const char* name : {"Missing", "Broken"})
    {
        SCOPED_TRACE(name);
        // One capture per name, so the single expected error belongs to this load alone.
        Testing::LogCapture logs;
        m_Events->Clear();
        Runner().OnPlayInitial(name, 101, 1);
        Frames(2);
        EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::None);
        EXPECT_FALSE(Runner().IsRunning());
        EXPECT_EQ(m_Events->All<Orvik::DramaBeginPlayEventArgs>().size(), 1u);
        ASSERT_EQ(StateEnds(), 1);
        EXPECT_EQ(m_Events->All<Orvik::DramaStateChangeEventArgs>()[0]->strParam, name);
        EXPECT_EQ(logs.Count(Platform::LogLevel::Error), 1);
        // Sent analytics are not cleared in the loop, so the one record after the good script also
        // shows that neither failure reported a plot end.
        EXPECT_TRUE(PlotEnds().empty());
    }
    // A good script still plays afterwards.
    m_Stage.scripts["S"] = MakeScript("S", 0.5f, {{eDramaType::ActorShow, 0.0f, 0.1f}});
    Runner().OnPlayInitial("S", 1, 1);
    Frames(10);
    EXPECT_EQ(PlotEnds().size(), 1u);
}

TEST_F(CinemaRunRootTest, SkipAndEndFlagsStartAfreshWithEveryPlay)
{
    m_Stage.scripts["S"] = MakeScript("S", 1.0f, {{eDramaType::ActorShow, 0.0f, 0.5f}});
    Runner().OnPlayInitial("S", 1, 1);
    Frames(2);
    Runner().SeteCinemaRunState(eCinemaRunState::Skip);
    // The first frame handles the skip and the second runs the closing step, so the next play
    // starts before this one has returned to None.
    Frames(2);
    ASSERT_EQ(Runner().LastEndType(), 1);
    // These flags are stale by the next play; OnPlayInitial has to clear them itself, as the
    // checks after it run before any frame.
    DramaHelper::Instance().SetIsEnd(true);
    DramaHelper::Instance().SetDialogOpen(true);
    DramaHelper::Instance().SetIsAddSpeed(true);

    Runner().OnPlayInitial("S", 2, 2);
    EXPECT_FALSE(DramaHelper::Instance().GetIsEnd());
    EXPECT_FALSE(DramaHelper::Instance().HasDialog());
    EXPECT_FALSE(DramaHelper::Instance().IsAddSpeed());
    Frames(20);
    EXPECT_EQ(Runner().LastEndType(), 0);
    ASSERT_EQ(PlotEnds().size(), 2u);
    // Index 1 is the second play; its 0 shows that the skip of the first did not carry over.
    EXPECT_EQ(PlotEnds()[1].properties["g_end_type"], 0);
}

TEST_F(CinemaRunRootTest, PauseHoldsScriptTimeWhileTriggeredCommandsRunOn)
{
    m_Stage.scripts["S"] =
        MakeScript("S", 10.0f, {{eDramaType::ActorShow, 0.0f, 0.3f}, {eDramaType::NpcDialog, 0.5f, 0.0f}});
    Runner().OnPlayInitial("S", 1, 1);
    Frames(3); // build, check, one loop frame at 0.1
    Runner().SeteCinemaRunState(eCinemaRunState::Parse);
    m_Log.calls.clear();
    Frames(10);
    EXPECT_FLOAT_EQ(Runner().RunningTime(), 0.1f);
    EXPECT_EQ(m_Log.calls.size(), 10u); // only the show keeps updating, and never times out
    EXPECT_EQ(m_Log.Joined().find("NpcDialog"), std::string::npos);
    EXPECT_EQ(Runner().CommandCount(), 2u);
    Runner().SeteCinemaRunState(eCinemaRunState::Loop);
    // From 0.1 s, five frames reach 0.6 s: past the show's end at 0.3 and the dialogue's start at
    // 0.5.
    Frames(5);
    EXPECT_NE(m_Log.Joined().find("ActorShow.End"), std::string::npos);
    EXPECT_NE(m_Log.Joined().find("NpcDialog.Trigger"), std::string::npos);
}

TEST_F(CinemaRunRootTest, ANewPlayClosesTheRunningOneFirstWithoutItsAnalytics)
{
    m_Stage.scripts["A"] = MakeScript("A", 10.0f, {{eDramaType::ActorShow, 0.0f, 5.0f}});
    m_Stage.scripts["B"] = MakeScript("B", 0.3f, {{eDramaType::ActorShow, 0.0f, 0.1f}});
    Runner().OnPlayInitial("A", 1, 1);
    Frames(4);
    // A is closed inside this call: its stage entry is there before another frame runs.
    Runner().OnPlayInitial("B", 2, 2);
    EXPECT_TRUE(m_Stage.Called("DramaPlayeEnd 1 1 A"));
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Initial);
    Frames(10);
    EXPECT_TRUE(m_Stage.Called("DramaPlayeEnd 1 2 B"));
    // Both plays publish End, A when it is cut short and B at its own close, while the plot end
    // goes out for B alone.
    EXPECT_EQ(StateEnds(), 2);
    ASSERT_EQ(PlotEnds().size(), 1u);
    EXPECT_EQ(PlotEnds()[0].properties["g_plot_id"], 2);
}

TEST_F(CinemaRunRootTest, ActionsThatCannotBecomeCommandsAreDroppedByTypeName)
{
    Testing::LogCapture logs;
    // Type 21 has a record but no behaviour; type 9 has no record at all.
    m_Stage.scripts["S"] = MakeScript(
        "S", 1.0f,
        {{eDramaType::PlaySpine, 0.0f, 1.0f}, {eDramaType::PlayBGM, 0.0f, 0.0f}, {eDramaType::ActorShow, 0.0f, 0.2f}});
    Runner().OnPlayInitial("S", 1, 1);
    // The first frame builds the commands, and both errors are logged there, so the capture has to
    // exist before it.
    Frames(1);
    EXPECT_EQ(Runner().CommandCount(), 1u);
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "PlaySpine"));
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "PlayBGM"));
}

TEST_F(CinemaRunRootTest, WaitsForTheLastFurnitureEventsPieceAndTheActors)
{
    ExportDramaData d;
    d.dramaDataName = "S";
    d.dramaDataTotalDuration = 1.0f;
    d.dramaDataActions.emplace();
    // Built by hand because MakeScript has no way to set a furniture id.
    for (int id : {11, 12})
    {
        auto action = std::make_unique<ExportBehaviorDataData>();
        action->dramaType = eDramaType::FurnitureSpineEvent;
        auto data = std::make_unique<FurnitureSpineEventData>();
        data->FurnitureId = id;
        action->extension = std::move(data);
        d.dramaDataActions->push_back(std::move(action));
    }
    m_Stage.scripts["S"] = DramaDataCodec::Encode(d);
    m_Stage.missingFurniture = 12;
    m_Stage.actorsLoaded = false;
    Runner().OnPlayInitial("S", 1, 1);
    // One frame builds and the other four repeat the check without moving on, as piece 12 and the
    // actors are both missing.
    Frames(5);
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Check);
    m_Stage.missingFurniture = 11; // only the last one counts
    Frames(1);
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Check);
    m_Stage.actorsLoaded = true;
    Frames(1);
    // Piece 11 is still missing here, so the play did not wait for the first event's piece.
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Loop);
}

TEST_F(CinemaRunRootTest, CameraMovesToTheDefaultSizeUnlessTheScriptScalesAtZero)
{
    struct Case
    {
        const char* name;
        std::vector<ActionSpec> actions;
        float start;
        float afterOpening;
    };
    const Case cases[] = {
        {.name = "eases to the default",
         .actions = {{eDramaType::ActorShow, 0.0f, 3.0f}},
         .start = 4.0f,
         .afterOpening = 8.0f},
        {.name = "script scales at zero",
         .actions = {{eDramaType::CameraScale, 0.0f, 3.0f}},
         .start = 4.0f,
         .afterOpening = 4.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Stage.cameraSize = c.start;
        // Both actions last 3.0 s against a total of 2.0 s, so the play does not run out of
        // commands early and the total is what ends it.
        m_Stage.scripts["S"] = MakeScript("S", 2.0f, c.actions);
        Runner().OnPlayInitial("S", 1, 1);
        Frames(1);
        EXPECT_FLOAT_EQ(*m_Stage.cameraSize, c.start); // still inside the 0.15 s delay
        Frames(10);
        // RecordingBehavior does not touch the camera, so a size still at 4.0 means the runner
        // left out its own opening move.
        EXPECT_FLOAT_EQ(*m_Stage.cameraSize, c.afterOpening);
        m_Stage.cameraSize = 5.0f; // the closing move brings it back over 0.5 s
        Frames(12);
        // 23 frames have run: build, check, 20 for the 2.0 s total and the closing step. EndDo
        // then lasts while the camera moves from 5.0 to 8.0, which the next 0.6 s cover.
        EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::EndDo);
        Frames(6);
        EXPECT_FLOAT_EQ(*m_Stage.cameraSize, 8.0f);
        EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::None);
    }
}

TEST_F(CinemaRunRootTest, TotalDurationCutsOffLaterCommandsWithoutEnd)
{
    m_Stage.scripts["S"] =
        MakeScript("S", 0.5f, {{eDramaType::ActorShow, 0.0f, 0.1f}, {eDramaType::NpcDialog, 3.0f, 0.0f}});
    Runner().OnPlayInitial("S", 1, 1);
    Frames(10);
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::None);
    // Not even an Init is logged: a waiting command is initialised when its turn comes, and the
    // play closes at 0.5 s, long before 3.0.
    EXPECT_EQ(m_Log.Joined().find("NpcDialog"), std::string::npos);
}

TEST_F(CinemaRunRootTest, NextDialogueTimeAndSpeedUpWindow)
{
    m_Stage.scripts["S"] = MakeScript("S", 20.0f,
                                      {{eDramaType::NpcDialog, 1.0f, 0.0f},
                                       {eDramaType::ActorShow, 1.2f, 1.0f},
                                       {eDramaType::NpcDialog, 1.5f, 0.0f}});
    Runner().OnPlayInitial("S", 1, 1);
    // Build and check only, so all three commands are still waiting.
    Frames(2);
    // The search is strictly later than the given time: 1.0 finds 1.5 and not itself, and the show
    // at 1.2 is passed over. After the last dialogue the result is -1.
    EXPECT_FLOAT_EQ(Runner().CaleNextDialogEventTime(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Runner().CaleNextDialogEventTime(1.0f), 1.5f);
    EXPECT_FLOAT_EQ(Runner().CaleNextDialogEventTime(1.5f), -1.0f);
    m_Log.calls.clear();
    // The -1 for "no next dialogue" can be passed on as the end: the range from 1.0 to -1.0 is
    // empty and touches no command.
    Runner().SpeedUp(1.0f, -1.0f);
    EXPECT_TRUE(m_Log.calls.empty());
    Runner().SpeedUp(1.0f, 1.5f); // both ends included
    EXPECT_EQ(m_Log.Joined(), "NpcDialog.Init NpcDialog.SpeedUp ActorShow.Init ActorShow.SpeedUp NpcDialog.Init "
                              "NpcDialog.SpeedUp");
}

TEST_F(CinemaRunRootTest, AFinishedTasksStoryPlaysThroughTheTaskSeam)
{
    InstallCutsceneServices();
    m_Stage.scripts["Story_101"] = MakeScript("Story_101", 1.0f, {{eDramaType::ActorShow, 0.0f, 0.2f}});
    ASSERT_TRUE(Orvik::TaskSeams::Current().playStory);
    Orvik::TaskSeams::Current().playStory("Story_101", 101, 1);
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Initial);
    EXPECT_EQ(Runner().GetMarkData(), std::make_pair(101, 1));
    Orvik::DramaPlayingConditionBase condition;
    Orvik::DramaPlayingConditionArgs args;
    // The condition matches the second number of the mark data, 1, and not the task id 101.
    args.StoryId = 1;
    EXPECT_TRUE(condition.Check(&args));
    args.StoryId = 2;
    EXPECT_FALSE(condition.Check(&args));
    Frames(20);
    // The call arrives at the fixture's stage, so installing the services left that stage in
    // place.
    EXPECT_TRUE(m_Stage.Called("DramaPlayeEnd 1 101 Story_101"));
    UninstallCutsceneServices();
    EXPECT_FALSE(Orvik::TaskSeams::Current().playStory);
}

TEST_F(CinemaRunRootTest, ScriptNamesThatLeaveTheContentFoldersAreRefused)
{
    // Uses the real stage, since FakeStage only looks names up in a map and has no rule for
    // refusing one.
    TownCinemaStage town;
    for (const char* name : {"../../etc/passwd", "/abs/Story", "Story\\..\\x"})
    {
        SCOPED_TRACE(name);
        Testing::LogCapture logs;
        int calls = 0;
        // Starts with a value, so an empty result can only come from the callback.
        std::optional<std::string> got = std::string("unset");
        town.LoadDramaData(name,
                           [&](std::optional<std::string> bytes)
                           {
                               ++calls;
                               got = std::move(bytes);
                           });
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(got);
        EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "refused"));
    }
}

} // namespace
