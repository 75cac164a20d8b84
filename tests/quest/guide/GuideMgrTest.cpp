/*
 * Runs whole guides through the guide manager on a fake clock, with its files, conditions and
 * screen state supplied by hooks. LoadGuides reads JSON from the fixture and registers the
 * triggers; a queued event then starts a guide during a Frame, and finish events or skip times
 * move it from step to step. The tests check which guide and step are current, what is recorded as
 * finished, and what a level end, scene change or logout drops. The manager, its hooks and the
 * timer host are global, so the fixture resets them around each test.
 */
#include "quest/guide/GuideMgr.h"

#include "config/ConstantKeys.h"
#include "frame/analytics/Analytics.h"
#include "frame/analytics/IAnalyticsSdk.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/guide/GuideEvents.h"
#include "frame/guide/GuideRunTime.h"
#include "frame/guide/GuideTimerMgr.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"
#include "match/session/SessionEvents.h"
#include "quest/guide/GuideFinishMgr.h"
#include "quest/guide/GuideList.h"
#include "support/frame/FrameworkFixture.h"
#include "ui/core/UIEvents.h"

#include <functional>
#include <map>
#include <string>

namespace Orvik
{
namespace
{

// Guide 1 starts on the level start inside level 1 (a gate); guide 2 on the same start,
// anywhere; its first step ends by a move, its second by the guide's skip time.
const char* const kGuides = R"({"GuideDataItems":[
 {"GuideItemIdx":1,"guideTriggerData":[{"TriggerType":1,"ConditionType":2},
   {"TriggerType":2,"ConditionType":1,"ConditionEventUnCheck":true,"Args":["1"]}],
  "GuideListDataItems":[{"GuideIndex":1}]},
 {"GuideItemIdx":2,"SkipTime":3,"guideTriggerData":[{"TriggerType":1,"ConditionType":2}],
  "GuideListDataItems":[
   {"GuideIndex":1,"GuideBoard":{"CanClickPos":[{"x":3,"y":7}]},"GuideFinishData":{"GuideType":0,"FinishType":4}},
   {"GuideIndex":2,"DelayStart":0.5}]},
 {"GuideItemIdx":3,"guideTriggerData":[{"TriggerType":1,"ConditionType":6}],"GuideListDataItems":[{"GuideIndex":1}]}
]})";

// Plays the manager's surroundings: files by path, the level number, whether a normal level is
// running, and the time. The hooks read these fields whenever they are called, so a test can
// change level, inLevel or files after SetUp, and the manager sees the new value the next time it
// asks.
class GuideMgrTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        // The manager and the timer host outlive a single test, so both are reset here as well as
        // in TearDown.
        GuideMgr::ResetForTests();
        GuideTimerMgr::DestroyHost();
        // The Default entry lists guide file names; the name G leads to Configs/Guide/G.json.
        files["Assets/GameMain/Configs/GuideAb.json"] = R"({"JsonItemList":[{"GuideName":["G"],"Type":"Default"}]})";
        files["Assets/GameMain/Configs/Guide/G.json"] = kGuides;
        GuideMgrHooks hooks;
        hooks.readAsset = [this](const std::string& path) -> std::optional<std::string>
        {
            auto it = files.find(path);
            // A path that is not in the map reads as a missing file, not as an empty one.
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
        hooks.isNormalLevel = [this] { return inLevel; };
        // Kinds 1 to 5 are known, but checkCondition passes kind 1 alone, and then just when the
        // first argument equals level: "1" passes at level 1 and fails at level 2.
        hooks.hasConditionKind = [](int kind) { return kind >= 1 && kind <= 5; };
        hooks.checkCondition = [this](int kind, const std::vector<std::string>& args)
        { return kind == 1 && !args.empty() && args[0] == std::to_string(level); };
        hooks.now = [this] { return clock; };
        GuideMgr::SetHooks(hooks);
    }
    void TearDown() override
    {
        GuideMgr::ResetForTests();
        // The installed hooks capture this fixture, and in some tests local variables, so they
        // must not stay behind in the static manager.
        GuideMgr::SetHooks({});
        GuideTimerMgr::DestroyHost();
        FrameworkFixture::TearDown();
    }
    // One frame of the fake clock: events, timers, the guide timers and the hub.
    void Frame(int n = 1)
    {
        for (int i = 0; i < n; ++i)
        {
            // The clock and the ticks below advance by the same 1/60 s, so time read through the
            // now hook and time counted by ticks agree: 60 frames are one second.
            clock += 1.0 / 60.0;
            Pump();
            GuideTimerMgr::Tick(1.0 / 60.0);
            GuideRunTime::Standalone().Tick();
        }
    }
    // Queues the event rather than running it at once, so a test sees the effect only after a
    // Frame.
    void Fire(Platform::EventArgsPtr e) { Root().Event().Fire(nullptr, std::move(e)); }
    GuideMgr& Mgr() { return GuideMgr::Instance(); }
    // Init comes first, then the files are read and their triggers registered. Called again after
    // Clear, it serves as the next player's load.
    void LoadGuides()
    {
        Mgr().Init();
        Mgr().ReadGuideData();
    }

    std::map<std::string, std::string> files;
    bool inLevel = true;
    int level = 1;
    double clock = 0.0;
};

// Guides 1 and 2 share the level start trigger. Guide 1's gate asks for kind 1 with argument "1",
// which passes since inLevel is true and level is 1, so it starts first and guide 2 does not start
// over it.
TEST_F(GuideMgrTest, ATriggerStartsTheFirstGuideThatPassesItsGatesAndOnlyOne)
{
    LoadGuides();
    ASSERT_EQ(Mgr().Data().GuideDataItems.size(), 3u);
    Fire(GameStartEventArgs::Create());
    Frame();
    ASSERT_TRUE(Mgr().IsGuide());
    EXPECT_EQ(Mgr().CurrentIndex(), 1) << "guide 2 waits: a step of guide 1 shows";
}

// Outside a normal level guide 1's gate fails even though level is still 1. The same event then
// goes on to guide 2, which has no gate.
TEST_F(GuideMgrTest, AGateOutsideANormalLevelKeepsTheGuideBackButEventOnlyGuidesRun)
{
    inLevel = false;
    LoadGuides();
    Fire(GameStartEventArgs::Create());
    Frame();
    EXPECT_EQ(Mgr().CurrentIndex(), 2);
}

// What holds a guide back: the board still falling (a guide on the board points at cells that
// change under it), or a reward window on the screen (the panel closing behind it is often the
// trigger, which does not come again). The guide starts once nothing holds it, with no second
// event.
struct HoldCase
{
    const char* name;
    // Installs the hook that reports the hold. A lambda that captures held by reference is bound
    // to the test's own variable, not to this parameter, so it stays valid after the function
    // returns and follows each later change.
    void (*hold)(GuideMgrHooks& hooks, const bool& held);
};

class GuideMgrHoldTest : public GuideMgrTest, public testing::WithParamInterface<HoldCase>
{
};

TEST_P(GuideMgrHoldTest, AGuideHeldBackStartsOnceNothingHoldsIt)
{
    // Keeps guide 1 out by its gate, so the guide that waits is guide 2.
    inLevel = false;
    bool held = true;
    // Copies the installed hooks and changes one of them, so that the fixture's file, condition
    // and clock hooks stay in place.
    GuideMgrHooks hooks = GuideMgr::Hooks();
    GetParam().hold(hooks, held);
    GuideMgr::SetHooks(hooks);
    LoadGuides();
    Fire(GameStartEventArgs::Create());
    // Half a second of frames. The start event is delivered and gone by then, so later only the
    // end of the hold can start the guide.
    Frame(30);
    EXPECT_FALSE(Mgr().IsGuide()) << "no guide while " << GetParam().name;
    held = false;
    Frame(3);
    EXPECT_EQ(Mgr().CurrentIndex(), 2);
}

// The two hooks have opposite senses: boardStill is true when the guide may start, rewardShown is
// true while it must wait. Hence the negation in the first case alone.
INSTANTIATE_TEST_SUITE_P(Holds, GuideMgrHoldTest,
                         testing::Values(HoldCase{.name = "BoardFalls",
                                                  .hold = [](GuideMgrHooks& hooks, const bool& held)
                                                  { hooks.boardStill = [&held] { return !held; }; }},
                                         HoldCase{.name = "RewardWindowShows",
                                                  .hold = [](GuideMgrHooks& hooks, const bool& held)
                                                  { hooks.rewardShown = [&held] { return held; }; }}),
                         [](const testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

// A trigger that fires while a story is asked for or plays starts nothing (the guide would show
// over the story); the guide starts at the same trigger's next event once the story is over.
TEST_F(GuideMgrTest, NoGuideStartsOverAStory)
{
    inLevel = false;
    bool story = true;
    GuideMgrHooks hooks = GuideMgr::Hooks();
    hooks.storyShowing = [&story] { return story; };
    GuideMgr::SetHooks(hooks);
    LoadGuides();
    Fire(GameStartEventArgs::Create());
    Frame(30);
    EXPECT_FALSE(Mgr().IsGuide());
    story = false;
    // The same three frames are enough in the hold tests; here the event was used up during the
    // story, so they start nothing.
    Frame(3);
    EXPECT_FALSE(Mgr().IsGuide()) << "the trigger fired during the story is not remembered";
    Fire(GameStartEventArgs::Create());
    Frame();
    EXPECT_EQ(Mgr().CurrentIndex(), 2);
}

// A guide held back at logout is dropped with the rest: it does not start for the next player
// once the window it waited for closes.
TEST_F(GuideMgrTest, AClearedManagerStartsNoGuideThatWasWaiting)
{
    inLevel = false;
    bool reward = true;
    GuideMgrHooks hooks = GuideMgr::Hooks();
    hooks.rewardShown = [&reward] { return reward; };
    GuideMgr::SetHooks(hooks);
    LoadGuides();
    Fire(GameStartEventArgs::Create());
    Frame(3);
    ASSERT_FALSE(Mgr().IsGuide());
    Mgr().Clear();
    reward = false;
    Frame(30);
    EXPECT_FALSE(Mgr().IsGuide()) << "the held guide was the last player's";
    // Clear dropped the registrations along with the waiting guide, so the guides must be loaded
    // again before an event can start one.
    LoadGuides();
    reward = true;
    Fire(GameStartEventArgs::Create());
    Frame(3);
    reward = false;
    Frame(3);
    EXPECT_EQ(Mgr().CurrentIndex(), 2) << "the new load's guide waits and starts as before";
}

// A board guide held back at a level end or a scene change is dropped with the running one:
// it does not start over the result panel or the next scene once the board rests.
TEST_F(GuideMgrTest, ALevelEndOrSceneChangeDropsTheBoardGuideThatWasWaiting)
{
    struct Case
    {
        const char* name;
        // Builds a new event for each use, since firing moves it into the hub.
        std::function<Platform::EventArgsPtr()> event;
    };
    const Case cases[] = {
        {"level end", [] { return GameOverEventArgs::Create(false, 0); }},
        {"board refresh", [] { return RefreshMatchGameEventArgs::Create(); }},
        {"scene change", [] { return ChangeSceneEventArgs::Create(ChangeSceneEventArgs::ChangeSceneId::Town); }},
    };
    inLevel = false;
    bool still = false;
    GuideMgrHooks hooks = GuideMgr::Hooks();
    hooks.boardStill = [&still] { return still; };
    GuideMgr::SetHooks(hooks);
    LoadGuides();
    // The guides are loaded once for all rounds: these events drop the waiting guide but keep the
    // registrations, so the next level start makes guide 2 wait again.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        still = false;
        Fire(GameStartEventArgs::Create());
        Frame(3);
        ASSERT_FALSE(Mgr().IsGuide());
        Fire(c.event());
        // The event must be delivered while the board still moves. If still were already true, the
        // waiting guide could start on the strength of the board alone.
        Frame();
        still = true;
        Frame(30);
        EXPECT_FALSE(Mgr().IsGuide()) << "the held guide belonged to the board that was left";
    }
    // Being dropped while waiting does not count as finished: after three rounds guide 2 can still
    // wait and start.
    still = false;
    Fire(GameStartEventArgs::Create());
    Frame(3);
    still = true;
    Frame(3);
    EXPECT_EQ(Mgr().CurrentIndex(), 2) << "the next start's guide waits and starts as before";
}

TEST_F(GuideMgrTest, StepsEndByTheirWatcherThenBySkipTimeAndTheGuideIsRecorded)
{
    level = 2; // guide 1's gate fails
    LoadGuides();
    Fire(GameStartEventArgs::Create());
    Frame();
    ASSERT_EQ(Mgr().CurrentIndex(), 2);
    GuideItem* first = Mgr().CurrentGuide()->GetGuideItem();
    ASSERT_NE(first, nullptr);
    // The JSON position is x 3, y 7, and Int2 takes the row first. So x is the column and y the
    // row: Int2(7, 3) matches, Int2(3, 7) does not.
    EXPECT_TRUE(first->CanClick(Match::Int2(7, 3)).has_value()) << "row 7, column 3 is allowed";
    EXPECT_FALSE(first->CanClick(Match::Int2(3, 7)).has_value());
    // 120 frames are 2 s, so the skip timer still has about a second to run when the move arrives.
    Frame(120); // the first step has no skip time of its own, the guide's 3 s apply
    // A player move ends it well before.
    Fire(RemoveAnyBoxEventArgs::Create());
    Frame();
    GuideItem* second = Mgr().CurrentGuide()->GetGuideItem();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetIndex(), 2);
    EXPECT_FALSE(second->IsStarted()) << "half a second of delay first";
    // DelayStart 0.5 is 30 frames; one more leaves room for rounding in the summed steps.
    Frame(31);
    EXPECT_TRUE(second->IsStarted());
    EXPECT_TRUE(second->CanClick(Match::Int2(3, 7)).has_value()) << "no restriction in this step";
    // From the start of the step 170 frames are about 2.8 s, under the 3 s; the 20 that follow
    // make about 3.2 s and end it. Counted from the end of the first step instead, 31 + 170 frames
    // would already be 3.35 s and the guide would be over here.
    Frame(170);
    EXPECT_TRUE(Mgr().IsGuide()) << "the skip time counts from the delayed start";
    Frame(20);
    EXPECT_FALSE(Mgr().IsGuide());
    // -1 is the index reported while no guide runs.
    EXPECT_EQ(Mgr().CurrentIndex(), -1);
    EXPECT_EQ(Mgr().TriggerId(), std::vector<int>{2});
    EXPECT_EQ(PlayerSetting().GetString(Constant::Setting::GuideTrigger), "2");
    // A finished guide never starts again.
    Fire(GameStartEventArgs::Create());
    Frame();
    EXPECT_FALSE(Mgr().IsGuide());
}

TEST_F(GuideMgrTest, AStepFinishesOnceAndTwoEndsInOneFrameAdvanceOneStep)
{
    level = 2;
    LoadGuides();
    Fire(GameStartEventArgs::Create());
    Frame();
    ASSERT_EQ(Mgr().CurrentGuide()->GetGuideItemIndex(), 1);
    Fire(RemoveAnyBoxEventArgs::Create());
    Fire(RemoveAnyBoxEventArgs::Create()); // the watcher has stopped: no second step end
    Frame();
    // Guide 2 has just two steps, so a second counted end would have finished the guide and this
    // assertion would fail.
    ASSERT_TRUE(Mgr().IsGuide());
    EXPECT_EQ(Mgr().CurrentGuide()->GetGuideItemIndex(), 2);
}

TEST_F(GuideMgrTest, ALevelEndAbortsTheRunningGuideWithoutRecordingIt)
{
    level = 2;
    LoadGuides();
    Fire(GameStartEventArgs::Create());
    Frame();
    ASSERT_TRUE(Mgr().IsGuide());
    Fire(GameOverEventArgs::Create(false, 0));
    Frame();
    EXPECT_FALSE(Mgr().IsGuide());
    // The list stays empty because guide 2 was cut off in its first step; an id goes in when a
    // guide ends by its own steps, or at the start for a BeginTrigger guide.
    EXPECT_TRUE(Mgr().TriggerId().empty());
    // The abandoned step's watcher is gone: a move in the next level ends nothing.
    Fire(RemoveAnyBoxEventArgs::Create());
    // 300 frames are 5 s, past the guide's 3 s skip time, so a timer left over from the aborted
    // step would have fired as well.
    Frame(300);
    EXPECT_TRUE(Mgr().TriggerId().empty());
}

TEST_F(GuideMgrTest, RegistrationsAreDroppedAtLogoutAndReplacedByANewLoad)
{
    LoadGuides();
    // Four trigger records give three keys: guides 1, 2 and 3 each have one record with
    // TriggerType 1, and guide 1's other record, with TriggerType 2, is its gate.
    const size_t keys = Mgr().RefTrigger().size();
    EXPECT_EQ(keys, 3u) << "one key per event trigger record; gates register nothing";
    // Reads again without a Clear in between. The new registrations must take the place of the old
    // ones; added on top, they would answer each event twice.
    Mgr().ReadGuideData(); // a second A/B result
    EXPECT_EQ(Mgr().RefTrigger().size(), keys);
    // Guides 1 and 2 both start on this event, yet they share a single subscription, and the
    // second read has not added another.
    EXPECT_EQ(Root().Event().Count(GameStartEventArgs::EventId), 1);
    Mgr().Clear();
    EXPECT_TRUE(Mgr().RefTrigger().empty());
    EXPECT_EQ(Root().Event().Count(GameStartEventArgs::EventId), 0);
    Fire(GameStartEventArgs::Create());
    Frame();
    EXPECT_FALSE(Mgr().IsGuide());
}

TEST_F(GuideMgrTest, FinishedIdsAreReadAndWrittenAsBarSeparatedText)
{
    // Empty parts and parts that are not numbers are skipped: "|3||x|5|" gives 3 and 5. 70000,
    // which does not fit in 16 bits, is dropped too, so "70000|4" leaves 4.
    struct Case
    {
        const char* stored;
        std::vector<int> ids;
    } cases[] = {{"", {}}, {"3|5|12", {3, 5, 12}}, {"|3||x|5|", {3, 5}}, {"70000|4", {4}}};
    for (const Case& c : cases)
    {
        PlayerSetting().SetString(Constant::Setting::GuideTrigger, c.stored);
        // Loading replaces the list rather than adding to it, so no case sees the ids of the one
        // before.
        Mgr().LoadTrigger();
        EXPECT_EQ(Mgr().TriggerId(), c.ids) << c.stored;
    }
    PlayerSetting().SetString(Constant::Setting::GuideTrigger, "3|5|12");
    Mgr().LoadTrigger();
    // 5 is already in the list, so the text stays as it was; 20 is new and goes to the end, giving
    // "3|5|12|20".
    Mgr().SaveTrigger(5);
    EXPECT_EQ(PlayerSetting().GetString(Constant::Setting::GuideTrigger), "3|5|12");
    Mgr().SaveTrigger(20);
    EXPECT_EQ(PlayerSetting().GetString(Constant::Setting::GuideTrigger), "3|5|12|20");
}

TEST_F(GuideMgrTest, DisabledGuidesStartNothingAndNothingIsRemembered)
{
    LoadGuides();
    GuideMgr::DisableGuide = true;
    Fire(GameStartEventArgs::Create());
    Frame();
    EXPECT_FALSE(Mgr().IsGuide());
    // The flag is static and shared by the tests, so it goes back to false here. The frame after
    // it shows that the event delivered while guides were off was not kept.
    GuideMgr::DisableGuide = false;
    Frame();
    EXPECT_FALSE(Mgr().IsGuide());
}

TEST_F(GuideMgrTest, NoChosenFileRegistersNothing)
{
    // No entry has the type Default, so no guide file is chosen. G.json is still in the map, but
    // its guides are not registered.
    files["Assets/GameMain/Configs/GuideAb.json"] =
        R"({"JsonItemList":[{"GuideName":["G"],"Type":"other","Extra":""}]})";
    LoadGuides();
    EXPECT_TRUE(Mgr().RefTrigger().empty());
    EXPECT_EQ(Mgr().EventGuide(), nullptr);
}

TEST_F(GuideMgrTest, ALoopingGuideRunsAgainOnlyAfterALevelEndAndABeginTriggerGuideStaysRecorded)
{
    // Guide 9 is a loop that starts on the scene-loaded event and ends by its skip time of 1 s.
    // Guide 8 has BeginTrigger and no skip time, so once the first entry to the town starts it, it
    // runs until the test aborts it.
    files["Assets/GameMain/Configs/Guide/G.json"] = R"({"GuideDataItems":[
     {"GuideItemIdx":9,"IsLoop":true,"SkipTime":1,"guideTriggerData":[{"TriggerType":1,"ConditionType":6}],
      "GuideListDataItems":[{"GuideIndex":1}]},
     {"GuideItemIdx":8,"BeginTrigger":true,"guideTriggerData":[{"TriggerType":1,"ConditionType":7}],
      "GuideListDataItems":[{"GuideIndex":1,"GuideFinishData":{"GuideType":2}}]}]})";
    LoadGuides();
    Fire(SceneLoadingCompleteEventArgs::Create());
    Frame();
    ASSERT_EQ(Mgr().CurrentIndex(), 9);
    // 70 frames are about 1.2 s, past the 1 s skip time.
    Frame(70);
    EXPECT_FALSE(Mgr().IsGuide());
    EXPECT_TRUE(Mgr().TriggerId().empty()) << "a loop is never recorded";
    Fire(SceneLoadingCompleteEventArgs::Create());
    Frame();
    EXPECT_FALSE(Mgr().IsGuide()) << "not again before a level end";
    // The level end lets the loop run once more. It gets a frame of its own, so it is handled
    // before the next scene-loaded event.
    Fire(GameOverEventArgs::Create(true, 0));
    Frame();
    Fire(SceneLoadingCompleteEventArgs::Create());
    Frame();
    EXPECT_TRUE(Mgr().IsGuide());
    // Lets the second run of guide 9 end by its skip time; while it runs, guide 8 could not start.
    Frame(70);

    Fire(TownFirstEnterEventArgs::Create());
    Frame();
    ASSERT_EQ(Mgr().CurrentIndex(), 8);
    EXPECT_EQ(Mgr().TriggerId(), std::vector<int>{8}) << "recorded at its start";
    Fire(RefreshMatchGameEventArgs::Create()); // abandoned by a restart
    Frame();
    EXPECT_FALSE(Mgr().IsGuide());
    // The id was written when guide 8 started, so the abort does not take it out again. A guide
    // without BeginTrigger leaves no id when it is aborted.
    EXPECT_EQ(Mgr().TriggerId(), std::vector<int>{8});
}

TEST_F(GuideMgrTest, DuplicateIdsKeepTheFirstGuideOfTheFileList)
{
    // Both files define guide 5, with skip times 7 and 9. A is named first, so its 7 is the one
    // that counts.
    files["Assets/GameMain/Configs/GuideAb.json"] = R"({"JsonItemList":[{"GuideName":["A","B"],"Type":"Default"}]})";
    files["Assets/GameMain/Configs/Guide/A.json"] =
        R"({"GuideDataItems":[{"GuideItemIdx":5,"SkipTime":7,"guideTriggerData":[{"TriggerType":1,"ConditionType":6}]}]})";
    files["Assets/GameMain/Configs/Guide/B.json"] =
        R"({"GuideDataItems":[{"GuideItemIdx":5,"SkipTime":9,"guideTriggerData":[{"TriggerType":1,"ConditionType":6}]}]})";
    LoadGuides();
    ASSERT_NE(Mgr().GetDataById(5), nullptr);
    EXPECT_EQ(Mgr().GetDataById(5)->SkipTime, 7.0f);
    EXPECT_EQ(Mgr().RefTrigger().size(), 1u) << "the second guide of the id registers nothing";
}

} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{

// One guide of one step whose finish record is `finish`, started by the scene-loaded event.
std::string OneStepGuide(const std::string& finish)
{
    // finish is pasted in as raw JSON, so it must be a complete object. A second step follows the
    // one under test, so its end shows as the step index going from 1 to 2 while the guide is
    // still current.
    return R"({"GuideDataItems":[{"GuideItemIdx":11,"guideTriggerData":[{"TriggerType":1,"ConditionType":6}],
      "GuideListDataItems":[{"GuideIndex":1,"GuideFinishData":)" +
           finish + "},{\"GuideIndex\":2,\"GuideFinishData\":{\"GuideType\":2}}]}]}";
}

TEST_F(GuideMgrTest, FinishWatchersEndTheirStepOnlyOnTheirEvent)
{
    struct Case
    {
        const char* finish;
        std::function<Platform::EventArgsPtr()> wrong; // must not end the step (none: skip)
        std::function<Platform::EventArgsPtr()> right;
        int framesAfter; // frames to wait after `right`
    } cases[] = {
        {.finish = R"({"GuideType":0,"FinishType":2,"FinishArgs":["3004"]})",
         .wrong = [] { return Platform::EventArgsPtr(UseItemEventArgs::Create(true, {3005})); },
         .right = [] { return Platform::EventArgsPtr(UseItemEventArgs::Create(true, {3004})); },
         .framesAfter = 1},
        {.finish = R"({"GuideType":0,"FinishType":2,"FinishArgs":["3004"]})",
         .wrong = [] { return Platform::EventArgsPtr(UseItemEventArgs::Create(false, {3004})); },
         .right =
             [] {
                 // Using several items at once counts as long as the wanted one is among them:
                 // 3004 is found in {3004, 3006}.
                 return Platform::EventArgsPtr(UseItemEventArgs::Create(true, {3004, 3006}));
             },
         .framesAfter = 1},
        {.finish = R"({"GuideType":0,"FinishType":3,"FinishArgs":["2"]})",
         .wrong = [] { return Platform::EventArgsPtr(SyntheticEffectEventArgs::Create(1)); },
         .right = [] { return Platform::EventArgsPtr(SyntheticEffectEventArgs::Create(2)); },
         .framesAfter = 1},
        {.finish = R"({"GuideType":0,"FinishType":5})",
         .wrong = [] { return Platform::EventArgsPtr(RemoveAnyBoxEventArgs::Create()); },
         .right = [] { return Platform::EventArgsPtr(MatchPeriodStopEventArgs::Create()); },
         .framesAfter = 1},
        // A tip waiting for a tap anywhere ends as a panel its finish names opens, not another.
        {.finish = R"({"GuideType":1,"FinishArgs":["TaskPanel"]})",
         .wrong = [] { return Platform::EventArgsPtr(OpenUISuccessGuideEventArgs::Create(UIName::CommonReward)); },
         .right = [] { return Platform::EventArgsPtr(OpenUISuccessGuideEventArgs::Create(UIName::TaskPanel)); },
         .framesAfter = 1},
        // The named object does not exist: the step ends by the existence test after a second.
        {.finish = R"({"GuideType":0,"FinishType":1,"FinishArgs":["Nowhere/Button"]})",
         .wrong = nullptr,
         .right = [] { return Platform::EventArgsPtr(); },
         .framesAfter = 70},
    };
    for (const Case& c : cases)
    {
        // The previous case's guide is still in its second step and would keep the new one from
        // starting, so the manager begins afresh. The file hook is still in force afterwards, and
        // LoadGuides depends on it.
        GuideMgr::ResetForTests();
        files["Assets/GameMain/Configs/Guide/G.json"] = OneStepGuide(c.finish);
        LoadGuides();
        ASSERT_EQ(Mgr().RefTrigger().size(), 1u) << c.finish;
        Fire(SceneLoadingCompleteEventArgs::Create());
        Frame();
        ASSERT_NE(Mgr().CurrentGuide(), nullptr) << c.finish;
        ASSERT_EQ(Mgr().CurrentGuide()->GetGuideItemIndex(), 1) << c.finish;
        // The wrong event goes to the same running step first, so the right one must still be
        // heard after it.
        if (c.wrong)
        {
            Fire(c.wrong());
            Frame(2);
            EXPECT_EQ(Mgr().CurrentGuide()->GetGuideItemIndex(), 1) << c.finish;
        }
        // The case of the missing object returns a null event and just waits: 71 frames are about
        // 1.2 s, past the one second before its existence test.
        if (Platform::EventArgsPtr e = c.right()) Fire(std::move(e));
        Frame(c.framesAfter + 1);
        EXPECT_EQ(Mgr().CurrentGuide()->GetGuideItemIndex(), 2) << c.finish;
    }
}

TEST_F(GuideMgrTest, AStepEndedByATapStopsItsSkipTimer)
{
    // Step 1 has no skip time and takes the guide's 1 s; step 2 has 5 s of its own. With the
    // second limit so much longer, a timer left from step 1 would end step 2 visibly early.
    files["Assets/GameMain/Configs/Guide/G.json"] = R"({"GuideDataItems":[{"GuideItemIdx":12,"SkipTime":1,
      "guideTriggerData":[{"TriggerType":1,"ConditionType":6}],
      "GuideListDataItems":[{"GuideIndex":1,"GuideFinishData":{"GuideType":0,"FinishType":4}},
                            {"GuideIndex":2,"GuideFinishData":{"GuideType":0,"FinishType":4,"SkipTime":5}}]}]})";
    LoadGuides();
    Fire(SceneLoadingCompleteEventArgs::Create());
    Frame();
    Fire(RemoveAnyBoxEventArgs::Create()); // ends step 1 before its one second
    Frame(2);
    ASSERT_EQ(Mgr().CurrentGuide()->GetGuideItemIndex(), 2);
    // 120 frames are 2 s: past the limit of step 1, well short of the 5 s of step 2.
    Frame(120); // step 1's timer would have fired here
    ASSERT_TRUE(Mgr().IsGuide());
    EXPECT_EQ(Mgr().CurrentGuide()->GetGuideItemIndex(), 2);
    // Together with the 120 frames before, this makes about 5.3 s, past the limit of step 2.
    Frame(200);
    EXPECT_FALSE(Mgr().IsGuide()) << "step 2 ends by its own five seconds";
}

} // namespace
} // namespace Orvik

namespace Orvik
{
namespace
{
TEST_F(GuideMgrTest, GuideAnalyticsNameTheLevelThePanelOnTopOrNothing)
{
    struct Case
    {
        bool inLevel;
        std::optional<std::string> panel;
        AnalyticsProperties want;
    };
    // Being in a level wins over the panel on top: the first case has both and sends "level".
    // Outside a level the panel's name is sent, and with neither the property is null.
    const Case cases[] = {{.inLevel = true, .panel = "TaskPanel", .want = "level"},
                          {.inLevel = false, .panel = "TaskPanel", .want = "TaskPanel"},
                          {.inLevel = false, .panel = {}, .want = nullptr}};
    for (const Case& c : cases)
    {
        auto sdk = std::make_unique<LocalAnalyticsSdk>();
        // Configure takes ownership of the SDK, so the raw pointer is taken before the move. It
        // must not be used after ResetForTests at the end of the round.
        LocalAnalyticsSdk* sent = sdk.get();
        Analytics::Configure({}, std::move(sdk));
        GuideMgrHooks hooks = GuideMgr::Hooks();
        hooks.isInLevel = [&c] { return c.inLevel; };
        hooks.currentPanelName = [&c] { return c.panel; };
        GuideMgr::SetHooks(hooks);
        GuideMgr::Instance().EnterGuideTrack();
        // Each round has its own SDK, so exactly one event is expected here however many cases ran
        // before.
        ASSERT_EQ(sent->events.size(), 1u);
        EXPECT_EQ(sent->events[0].properties["g_tutorial_scene"], c.want);
        Analytics::ResetForTests();
    }
}
} // namespace
} // namespace Orvik
