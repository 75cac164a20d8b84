/*
 * Drives a single command through scripted ticks, skips and time-out checks and compares the calls
 * its behaviour receives with an expected log. The command is given a record that the test keeps
 * and a RecordingBehavior that it takes over, and each call reaching the behaviour lands in a
 * BehaviorLog. Further tests cover a command that was refused its record or behaviour, and the
 * queries whose answers depend on the kind of record.
 */
#include "cutscene/runner/CinemaCmdBase.h"

#include "cutscene/format/ActorActionData.h"
#include "cutscene/format/DialogActionData.h"
#include "cutscene/format/OtherActionData.h"
#include "cutscene/runner/RecordingBehavior.h"

#include <gtest/gtest.h>

namespace
{
using namespace Drama;
using Testing::BehaviorLog;
using Testing::RecordingBehavior;

// One operation on the command: "tick T D", "timeout T", "jump", "speedup", "finish", "destroy".
struct Op
{
    const char* what;
    // Script time, on the same clock as the record's fire time. Read only by "tick" and "timeout".
    float time = 0.0f;
    // Frame length for "tick". The behaviour's local time is the sum of these, starting with the
    // frame that triggers it.
    float delta = 0.0f;
    int expectTimeout = -1; // for "timeout": 0 or 1
};

struct TimingCase
{
    const char* name;
    float fireTime;
    float duration;
    // The duration reported by the behaviour. Only a positive value replaces the record's: with
    // fire time 1, a refresh of 5 moves the end from 3 to 6, while 0 and -1 leave it at 3.
    float refresh;
    std::vector<Op> ops;
    // The expected log, with calls separated by spaces. The number in Update is the accumulated
    // local time, not the frame's delta.
    const char* calls;
};

// A command runs from its fire time until fire time plus duration, with the end included: fire
// time 1 and duration 2 give no time-out at 2.9 and a time-out at 3.0. The trigger comes from a
// tick, so an untriggered command is not timed out even at 100.
TEST(CinemaCmdBaseTest, TimingFollowsFireTimeDurationAndEndMarker)
{
    // In the second case the window 0.2 to 0.3 lies wholly before the first tick at 0.5, yet the
    // behaviour still gets one Init, Trigger and Update. Timing out alone logs no End; in this
    // table only "destroy" does. Jump and speed-up each log a further Init before their own call
    // when the behaviour is running. In the last case the first jump is ignored because the
    // behaviour has finished, and the second one works because a tick came in between.
    const TimingCase cases[] = {
        {.name = "waits for its fire time, then local time starts at the delta",
         .fireTime = 1.0f,
         .duration = 2.0f,
         .refresh = -1.0f,
         .ops = {{.what = "tick", .time = 0.5f, .delta = 0.1f},
                 {.what = "timeout", .time = 0.9f, .delta = 0, .expectTimeout = 0},
                 {.what = "tick", .time = 1.0f, .delta = 0.1f},
                 {.what = "tick", .time = 1.1f, .delta = 0.1f},
                 {.what = "timeout", .time = 2.9f, .delta = 0, .expectTimeout = 0},
                 {.what = "timeout", .time = 3.0f, .delta = 0, .expectTimeout = 1},
                 {.what = "destroy"}},
         .calls = "Init Trigger Update(0.10) Update(0.20) End"},
        {.name = "a window between two frames still runs once",
         .fireTime = 0.2f,
         .duration = 0.1f,
         .refresh = -1.0f,
         .ops = {{.what = "tick", .time = 0.5f, .delta = 0.25f},
                 {.what = "timeout", .time = 0.55f, .delta = 0, .expectTimeout = 1}},
         .calls = "Init Trigger Update(0.25)"},
        {.name = "a positive refreshed duration replaces Duration",
         .fireTime = 1.0f,
         .duration = 2.0f,
         .refresh = 5.0f,
         .ops = {{.what = "tick", .time = 1.0f, .delta = 0.1f},
                 {.what = "timeout", .time = 3.5f, .delta = 0, .expectTimeout = 0},
                 {.what = "timeout", .time = 6.0f, .delta = 0, .expectTimeout = 1}},
         .calls = "Init Trigger Update(0.10)"},
        {.name = "zero refreshed duration keeps Duration",
         .fireTime = 1.0f,
         .duration = 2.0f,
         .refresh = 0.0f,
         .ops = {{.what = "tick", .time = 1.0f, .delta = 0.1f},
                 {.what = "timeout", .time = 3.0f, .delta = 0, .expectTimeout = 1}},
         .calls = "Init Trigger Update(0.10)"},
        {.name = "an untriggered command never times out",
         .fireTime = 5.0f,
         .duration = 0.0f,
         .refresh = -1.0f,
         .ops = {{.what = "timeout", .time = 100.0f, .delta = 0, .expectTimeout = 0}},
         .calls = ""},
        {.name = "a triggered command keeps ticking below its fire time",
         .fireTime = 1.0f,
         .duration = 5.0f,
         .refresh = -1.0f,
         .ops = {{.what = "tick", .time = 1.0f, .delta = 0.1f}, {.what = "tick", .time = 0.5f, .delta = 0.1f}},
         .calls = "Init Trigger Update(0.10) Update(0.20)"},
        {.name = "jump before the trigger initialises and jumps without a trigger",
         .fireTime = 4.0f,
         .duration = 1.0f,
         .refresh = -1.0f,
         .ops = {{.what = "jump"}},
         .calls = "Init Jump"},
        {.name = "jump and speed-up after the time-out do nothing",
         .fireTime = 0.0f,
         .duration = 1.0f,
         .refresh = -1.0f,
         .ops = {{.what = "tick", .time = 0.0f, .delta = 0.1f},
                 {.what = "timeout", .time = 2.0f, .delta = 0, .expectTimeout = 1},
                 {.what = "jump"},
                 {.what = "speedup"}},
         .calls = "Init Trigger Update(0.10)"},
        {.name = "speed-up while running initialises again",
         .fireTime = 0.0f,
         .duration = 3.0f,
         .refresh = -1.0f,
         .ops = {{.what = "tick", .time = 0.0f, .delta = 0.1f}, {.what = "speedup"}},
         .calls = "Init Trigger Update(0.10) Init SpeedUp"},
        {.name = "a behaviour that finished on its own is left alone by a skip",
         .fireTime = 0.0f,
         .duration = 3.0f,
         .refresh = -1.0f,
         .ops = {{.what = "tick", .time = 0.0f, .delta = 0.1f},
                 {.what = "finish"},
                 {.what = "jump"},
                 {.what = "tick", .time = 0.2f, .delta = 0.1f},
                 {.what = "jump"}},
         .calls = "Init Trigger Update(0.10) Update(0.20) Init Jump"},
    };
    for (const TimingCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The log and the record are declared before the command, which works with references to
        // them, so they are destroyed after it.
        BehaviorLog log;
        ActorShowEventData data;
        data.SetTime(c.fireTime, c.duration);
        auto behavior = std::make_unique<RecordingBehavior>(log, "", c.refresh);
        // Taken before the move below empties the unique_ptr. It is needed for "finish", which
        // acts on the behaviour directly and not through the command.
        RecordingBehavior* raw = behavior.get();
        CinemaCmdBase cmd;
        ASSERT_TRUE(cmd.Initial(&data, std::move(behavior)));
        // The order of operations matters, and "timeout" is more than a query: once it has
        // returned true, a later jump or speed-up no longer reaches the behaviour.
        for (const Op& op : c.ops)
        {
            // Copied into a string so that the comparisons below test the text and not the
            // pointers.
            const std::string what = op.what;
            if (what == "tick")
                cmd.Tick(op.time, op.delta);
            else if (what == "timeout")
                EXPECT_EQ(cmd.IsTimeOut(op.time), op.expectTimeout == 1) << "at " << op.time;
            else if (what == "jump")
                cmd.Jump();
            else if (what == "speedup")
                cmd.SpeedUp();
            else if (what == "finish")
                raw->FinishOnItsOwn();
            else if (what == "destroy")
                cmd.Destroy();
        }
        EXPECT_EQ(log.Joined(), c.calls);
    }
}

// Without a record or a behaviour, Initial returns false and the command counts as over from time
// 0. This is the opposite of a valid command that has not triggered yet, which does not time out.
// Its start time reads -1 even where a record was passed.
TEST(CinemaCmdBaseTest, MissingRecordOrBehaviourRefusesAndCountsAsTimedOut)
{
    BehaviorLog log;
    ActorShowEventData data;
    CinemaCmdBase noRecord;
    EXPECT_FALSE(noRecord.Initial(nullptr, std::make_unique<RecordingBehavior>(log, "")));
    EXPECT_TRUE(noRecord.IsTimeOut(0.0f));
    CinemaCmdBase noBehavior;
    EXPECT_FALSE(noBehavior.Initial(&data, nullptr));
    EXPECT_TRUE(noBehavior.IsTimeOut(0.0f));
    EXPECT_FLOAT_EQ(noBehavior.fStartTime(), -1.0f);
}

// The dialogue query is true for a dialogue and for its end, but not for its start. The jump query
// returns the fire time of a jump marker and 0 for the other kinds, so a marker placed at 0 cannot
// be told from no marker.
TEST(CinemaCmdBaseTest, QueriesReadTheRecordKind)
{
    BehaviorLog log;
    struct Case
    {
        const char* name;
        std::unique_ptr<BehaviorDataBase> data;
        bool dialog;
        float jump;
    };
    // Sets the fire time while the concrete type is still known, then hands the record over as a
    // pointer to its base.
    auto make = [](auto record, float fire)
    {
        record->FireTime = fire;
        return std::unique_ptr<BehaviorDataBase>(std::move(record));
    };
    Case cases[] = {
        {.name = "dialogue", .data = make(std::make_unique<DialogTextEventData>(), 2.0f), .dialog = true, .jump = 0.0f},
        {.name = "dialogue end",
         .data = make(std::make_unique<DialogTextEndEventData>(), 2.0f),
         .dialog = true,
         .jump = 0.0f},
        {.name = "dialogue start",
         .data = make(std::make_unique<DialogTextStartEventData>(), 2.0f),
         .dialog = false,
         .jump = 0.0f},
        {.name = "jump marker", .data = make(std::make_unique<JumpEventData>(), 12.0f), .dialog = false, .jump = 12.0f},
        {.name = "jump marker at zero reads as none",
         .data = make(std::make_unique<JumpEventData>(), 0.0f),
         .dialog = false,
         .jump = 0.0f},
    };
    // By reference, because a case owns its record through a unique_ptr and cannot be copied.
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CinemaCmdBase cmd;
        // The command gets a plain pointer; the record stays owned by the case, which outlives the
        // command.
        ASSERT_TRUE(cmd.Initial(c.data.get(), std::make_unique<RecordingBehavior>(log, "")));
        EXPECT_EQ(cmd.bDialogEventCmd(), c.dialog);
        // The dialogue records fire at 2.0 and must still give 0, which shows that the answer
        // depends on the record's kind and not just on its fire time.
        EXPECT_FLOAT_EQ(cmd.fJumpEventCmdStartTime(), c.jump);
        cmd.Clear();
    }
}

} // namespace
