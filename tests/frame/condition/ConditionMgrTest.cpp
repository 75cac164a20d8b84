// Condition lists, argument texts, the basic checkers and event-driven triggers.
#include "frame/condition/ConditionMgr.h"

#include "frame/condition/ConditionCheckers.h"
#include "frame/condition/ConditionHelp.h"
#include "platform/framework/DataTable.h"
#include "support/frame/FrameworkFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace Orvik
{
namespace
{
// Carries the name of the opened panel. The objects come from a reference pool, so Clear has to
// drop the name before the instance is used again.
class PanelOpenedTestEvent final : public Platform::EventArgsBase
{
public:
    // Drawn once per type when statics are initialised, so the number may differ between builds;
    // refer to it by name.
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    void Clear() override { name.clear(); }
    std::string name;
};

class LevelStartTestEvent final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    void Clear() override {}
};

// A task checker standing in for the real one: a set of done ids.
class FakeTaskCondition final : public ConditionBase
{
public:
    // Keeps a pointer, not a copy: later changes to the set count at once, and the set must
    // outlive the checker.
    explicit FakeTaskCondition(const std::set<int>* done) : m_Done(done) {}
    bool Check(const ConditionArgs* args) const override
    {
        // The kind is compared before the cast, since the record arrives as a base pointer and may
        // belong to another checker or be null.
        return args != nullptr && args->Kind() == ConditionEnum::Task &&
               m_Done->count(static_cast<const TaskConditionArgs&>(*args).taskId) > 0;
    }

private:
    const std::set<int>* m_Done;
};

class ConditionMgrTest : public Testing::FrameworkFixture
{
protected:
    void SetUp() override
    {
        // The order matters: the framework supplies the event component, the sources must be
        // installed before the manager uses them, and the task checker is registered before Init
        // binds everything.
        FrameworkFixture::SetUp();
        ConditionSources s;
        // The lookups capture the fixture and read its maps on every call, so tests can fill the
        // tables after SetUp has run.
        s.conditionList = [this](int id) -> std::optional<ConditionListRow>
        {
            auto it = lists.find(id);
            if (it == lists.end()) return std::nullopt;
            return it->second;
        };
        s.condition = [this](int id) -> std::optional<ConditionRow>
        {
            auto it = rows.find(id);
            if (it == rows.end()) return std::nullopt;
            return it->second;
        };
        s.topLevel = [this] { return topLevel; };
        s.levelEventId = LevelStartTestEvent::EventId;
        s.activeObject = [this](const std::string& name) { return openObjects.count(name) > 0; };
        s.panelOpenedEventId = PanelOpenedTestEvent::EventId;
        s.openedPanelName = [](const Platform::EventArgsBase& e)
        { return static_cast<const PanelOpenedTestEvent&>(e).name; };
        s.remoteValue = [this](const std::string& key) -> std::optional<std::string>
        {
            auto it = remote.find(key);
            if (it == remote.end()) return std::nullopt;
            return it->second;
        };
        ConditionMgr::Install(std::move(s));
        ConditionMgr::Instance().RegisterChecker(ConditionEnum::Task, std::make_unique<FakeTaskCondition>(&doneTasks));
        ConditionMgr::Instance().Init();
    }
    void TearDown() override
    {
        // The manager goes first, while the event component still exists. Then the sources are
        // emptied, since their lambdas point into this fixture.
        ConditionMgr::DestroyInstance();
        ConditionMgr::Install({});
        FrameworkFixture::TearDown();
    }

    std::map<int, ConditionListRow> lists;
    std::map<int, ConditionRow> rows;
    int topLevel = 10;
    // Holds full object names, so an open panel is entered with its (Clone) ending.
    std::set<std::string> openObjects;
    std::map<std::string, std::string> remote;
    std::set<int> doneTasks;
};

TEST(ConditionArgsText, ParsesSigned16BitDecimalsOnly)
{
    struct Case
    {
        const char* text;
        std::optional<int> want;
    };
    // Covers both ends of the 16-bit range and the first value beyond each. One leading sign is
    // allowed; spaces, a second sign, fractions, hex and trailing letters are refused rather than
    // cut off, and an empty want means no number.
    const Case cases[] = {
        {"0", 0},           {"7", 7},      {"-1", -1},     {"+12", 12},         {"32767", 32767},
        {"-32768", -32768}, {"32768", {}}, {"-32769", {}}, {"70000", {}},       {"", {}},
        {"abc", {}},        {"12x", {}},   {" 5", {}},     {"++5", {}},         {"+", {}},
        {"-", {}},          {"1.5", {}},   {"0x10", {}},   {"99999999999", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConditionArgsText::ParseShort(c.text), c.want) << c.text;
}

TEST(ConditionHelp, BuildsTheRecordOfEachKindAndRefusesOthers)
{
    Testing::LogCapture logs;
    auto level = ConditionHelp::GetConditionData({1, {"5", "30"}});
    ASSERT_NE(level, nullptr);
    // The texts are read by position: "5" is the operator, greater or equal, and "30" the value to
    // compare with.
    EXPECT_EQ(static_cast<OpConditionArgs&>(*level).op, Operation::GradeEqual);
    EXPECT_EQ(static_cast<OpConditionArgs&>(*level).value, 30);
    auto task = ConditionHelp::GetConditionData({2, {"3", "1004"}}); // the last entry is the task
    EXPECT_EQ(static_cast<TaskConditionArgs&>(*task).taskId, 1004);
    auto ui = ConditionHelp::GetConditionData({3, {"TaskPanel"}});
    EXPECT_EQ(static_cast<UIConditionArgs&>(*ui).UIName, "TaskPanel");
    auto drama = ConditionHelp::GetConditionData({4, {"12"}});
    EXPECT_EQ(static_cast<DramaPlayingConditionArgs&>(*drama).StoryId, 12);
    auto ab = ConditionHelp::GetConditionData({5, {"key"}});
    // A missing second text leaves the value unset, which is different from an empty one; the
    // checker then says no.
    EXPECT_EQ(static_cast<AbTestConditionArgs&>(*ab).AbValue, std::nullopt);
    // Kinds 0 and 6 have no record type, so callers have to expect null.
    EXPECT_EQ(ConditionHelp::GetConditionData({0, {}}), nullptr);
    EXPECT_EQ(ConditionHelp::GetConditionData({6, {"1"}}), nullptr);
    // a number out of range logs and keeps the default, so the condition cannot hold
    auto bad = ConditionHelp::GetConditionData({1, {"5", "40000"}});
    EXPECT_EQ(static_cast<OpConditionArgs&>(*bad).value, -1);
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "40000"));
    auto empty = ConditionHelp::GetConditionData({2, {}});
    EXPECT_EQ(static_cast<TaskConditionArgs&>(*empty).taskId, -1);
}

TEST_F(ConditionMgrTest, ListsCombineWithAllOrAny)
{
    topLevel = 10;
    doneTasks = {1001};
    openObjects = {"TaskPanel(Clone)"};
    remote = {{"abKey", "groupB,groupC"}};
    // Each row is id, kind, operator and parameter text. A non-zero operator is put in front of
    // the parameter as the first text, which explains rows 6 and 8: the 1 takes the panel name's
    // place, and 1001 becomes the task id.
    rows = {
        {1, {1, 1, 5, "10"}},           // level >= 10: holds
        {2, {2, 2, 0, "1001"}},         // task 1001 done: holds
        {3, {3, 2, 0, "1002"}},         // task 1002: not done
        {4, {4, 1, 2, "10"}},           // level > 10: fails
        {5, {5, 3, 0, "TaskPanel"}},    // panel open: holds
        {6, {6, 3, 1, "TaskPanel"}},    // operator 1 is the first text: looks for "1(Clone)"
        {7, {7, 5, 0, "abKey,groupC"}}, // one parameter text holding both: key only
        {8, {8, 2, 1001, ""}},          // task read from the operator when no parameter
        {9, {9, 1, 3, "-5"}},           // level < -5: fails
        {10, {10, 9, 0, "1"}},          // unknown kind: fails
        {11, {11, 1, 6, "1"}},          // operator 6: never holds
    };
    struct Case
    {
        std::vector<int> ids;
        int logicType; // 0: every condition must hold; any other: one of them
        bool holds;
    };
    // Ids 98 and 99 have no row and are left out. A list with nothing left therefore holds when
    // all must hold and fails when one is enough; {98, 1} depends on condition 1 alone.
    const Case cases[] = {
        {.ids = {1, 2}, .logicType = 0, .holds = true},   {.ids = {1, 3}, .logicType = 0, .holds = false},
        {.ids = {1, 3}, .logicType = 1, .holds = true},   {.ids = {3, 4}, .logicType = 1, .holds = false},
        {.ids = {}, .logicType = 0, .holds = true},       {.ids = {}, .logicType = 1, .holds = false},
        {.ids = {98, 99}, .logicType = 0, .holds = true}, {.ids = {98, 99}, .logicType = 2, .holds = false},
        {.ids = {98, 1}, .logicType = 0, .holds = true},  {.ids = {5}, .logicType = 0, .holds = true},
        {.ids = {6}, .logicType = 0, .holds = false},     {.ids = {7}, .logicType = 0, .holds = false},
        {.ids = {8}, .logicType = 0, .holds = true},      {.ids = {9}, .logicType = 0, .holds = false},
        {.ids = {10}, .logicType = 1, .holds = false},    {.ids = {11}, .logicType = 0, .holds = false},
        {.ids = {4, 1}, .logicType = -1, .holds = true},
    };
    int id = 100;
    for (const Case& c : cases)
    {
        // Each case gets a new list id, because the manager keeps the rows of a list once read.
        // With a reused id the first case's conditions would be checked again.
        lists[++id] = {id, c.ids, c.logicType};
        EXPECT_EQ(ConditionMgr::Instance().CheckTableDataCondition(id), c.holds) << "list " << id;
    }
    EXPECT_FALSE(ConditionMgr::Instance().CheckTableDataCondition(9999));
    EXPECT_TRUE(Logs().Contains(Platform::LogLevel::Info, "No such condition configuration"));
}

TEST_F(ConditionMgrTest, ListRowsAreReadOnceUntilTheTablesChangeButStateIsReadEachTime)
{
    int listReads = 0;
    ConditionSources s = ConditionMgr::Sources();
    // The old lookup is copied before the member is replaced; the wrapper counts and passes the
    // call on.
    auto lookup = s.conditionList;
    s.conditionList = [&listReads, lookup](int id)
    {
        ++listReads;
        return lookup(id);
    };
    // Installed without another Init: the running manager picks up the new sources by itself.
    ConditionMgr::Install(std::move(s));
    rows = {{1, {1, 1, 5, "10"}}}; // level >= 10
    lists[7] = {7, {1}, 0};
    topLevel = 10;
    EXPECT_TRUE(ConditionMgr::Instance().CheckTableDataCondition(7));
    topLevel = 9; // the player's state is asked every time
    // Level 9 fails against the row's 10 although the list is not read again: the rows are kept,
    // the answer is not.
    EXPECT_FALSE(ConditionMgr::Instance().CheckTableDataCondition(7));
    EXPECT_EQ(listReads, 1);
    rows[1] = {1, 1, 5, "5"}; // new rows count once a table was parsed again
    // Level 9 would pass the new limit of 5, so false proves that the old row is still in use.
    // Touch marks the tables as changed, and the next check reads the list a second time.
    EXPECT_FALSE(ConditionMgr::Instance().CheckTableDataCondition(7));
    Platform::DataTableBase::Touch();
    EXPECT_TRUE(ConditionMgr::Instance().CheckTableDataCondition(7));
    EXPECT_EQ(listReads, 2);
    // a list not found is asked again, as its table may still arrive
    EXPECT_FALSE(ConditionMgr::Instance().CheckTableDataCondition(8));
    lists[8] = {8, {1}, 0};
    EXPECT_TRUE(ConditionMgr::Instance().CheckTableDataCondition(8));
}

TEST_F(ConditionMgrTest, LevelComparisonByOperator)
{
    struct Case
    {
        Operation op; // 0 and 6 are numbers no operation has
        int value;
        bool holds;
    };
    // The level is the left side of each comparison: Grade with 19 asks 20 > 19, Less with 21 asks
    // 20 < 21. Each operator is tried on both sides of its border.
    topLevel = 20;
    const Case cases[] = {{.op = Operation::Equal, .value = 20, .holds = true},
                          {.op = Operation::Equal, .value = 19, .holds = false},
                          {.op = Operation::Grade, .value = 20, .holds = false},
                          {.op = Operation::Grade, .value = 19, .holds = true},
                          {.op = Operation::Less, .value = 21, .holds = true},
                          {.op = Operation::Less, .value = 20, .holds = false},
                          {.op = Operation::LessEqual, .value = 20, .holds = true},
                          {.op = Operation::LessEqual, .value = 19, .holds = false},
                          {.op = Operation::GradeEqual, .value = 20, .holds = true},
                          {.op = Operation::GradeEqual, .value = 21, .holds = false},
                          {.op = Operation{0}, .value = 20, .holds = false},
                          {.op = Operation{6}, .value = 20, .holds = false},
                          {.op = Operation::None, .value = 20, .holds = false}};
    for (const Case& c : cases)
    {
        OpConditionArgs args;
        args.op = c.op;
        args.value = c.value;
        EXPECT_EQ(ConditionMgr::Instance().CheckCondition(ConditionEnum::Level, &args), c.holds)
            << static_cast<int>(c.op) << " " << c.value;
    }
}

TEST_F(ConditionMgrTest, AbValueIsASubstringTestAndWrongRecordsFail)
{
    remote = {{"k", "groupB,groupC"}};
    struct Case
    {
        std::vector<std::string> args;
        bool want;
    };
    // "group" passes because the remote text merely has to contain it; entries between commas are
    // not compared as wholes. A missing value, an unknown key and an empty record all fail.
    const Case cases[] = {{{"k", "groupC"}, true}, {{"k", "group"}, true},  {{"k", "groupD"}, false},
                          {{"k"}, false},          {{"other", "g"}, false}, {{}, false}};
    for (const Case& c : cases)
    {
        AbTestConditionArgs args(c.args);
        EXPECT_EQ(ConditionMgr::Instance().CheckCondition(5, &args), c.want);
    }
    // a checker given another kind's record, a null record or an unregistered kind says no
    UIConditionArgs ui({"k"});
    EXPECT_FALSE(ConditionMgr::Instance().CheckCondition(ConditionEnum::AbTest, &ui));
    EXPECT_FALSE(ConditionMgr::Instance().CheckCondition(ConditionEnum::Level, nullptr));
    EXPECT_FALSE(ConditionMgr::Instance().CheckCondition(ConditionEnum::DramaPlay, &ui));
    EXPECT_FALSE(ConditionMgr::Instance().CheckCondition(42, &ui));
}

TEST_F(ConditionMgrTest, TriggersFireOnTheirEventInOrderAndStay)
{
    ConditionBase* ui = ConditionMgr::Instance().Find(ConditionEnum::UI);
    ASSERT_NE(ui, nullptr);
    auto key = std::make_shared<UIConditionArgs>(std::vector<std::string>{"TaskPanel"});
    // Triggers are filed under the record's address, so this equal record forms a second entry,
    // and the count below is 2 although three callbacks are registered.
    auto same = std::make_shared<UIConditionArgs>(std::vector<std::string>{"TaskPanel"}); // equal, not identical
    std::vector<std::string> fired;
    ui->AddTrigger(key, [&](const ConditionArgs&) { fired.push_back("first"); });
    ui->AddTrigger(key, [&](const ConditionArgs&) { fired.push_back("second"); });
    ui->AddTrigger(same, [&](const ConditionArgs&) { fired.push_back("same"); });
    EXPECT_EQ(ui->TriggerCount(), 2u);

    auto open = [&](const std::string& name)
    {
        auto e = Platform::ReferencePool::Take<PanelOpenedTestEvent>();
        e->name = name;
        // FireNow delivers before it returns, so the results can be checked straight after each
        // open call.
        Root().Event().FireNow(nullptr, std::move(e));
    };
    open("ShopPanel");
    EXPECT_TRUE(fired.empty());
    open("TaskPanel");
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second", "same"}));
    open("TaskPanel");
    // Firing does not use a trigger up: the second opening adds three more calls to the first
    // three.
    EXPECT_EQ(fired.size(), 6u);

    // Removes both callbacks under this record. Only the one under the equal record is left, so
    // the next opening adds a single call: 7.
    ui->RemoveTrigger(key.get());
    open("TaskPanel");
    EXPECT_EQ(fired.size(), 7u);
    ui->ClearTriggers();
    open("TaskPanel");
    EXPECT_EQ(fired.size(), 7u);
}

TEST_F(ConditionMgrTest, ACallbackMayAddTriggersWhileItsCheckerRuns)
{
    ConditionBase* level = ConditionMgr::Instance().Find(ConditionEnum::Level);
    // Operator 5 with value 1 asks for a level of at least 1, which the fixture's level 10 meets
    // on each event.
    auto first = std::make_shared<OpConditionArgs>(std::vector<std::string>{"5", "1"});
    auto later = std::make_shared<OpConditionArgs>(std::vector<std::string>{"5", "1"});
    int laterRuns = 0;
    level->AddTrigger(first,
                      [&](const ConditionArgs&)
                      {
                          level->AddTrigger(later, [&](const ConditionArgs&) { ++laterRuns; });
                          // The trigger removes itself while it runs. If it stayed, the second
                          // event would register laterRuns' callback once more.
                          level->RemoveTrigger(first.get());
                      });
    Root().Event().FireNow(nullptr, Platform::ReferencePool::Take<LevelStartTestEvent>());
    EXPECT_EQ(laterRuns, 0); // added during the walk: waits for the next event
    Root().Event().FireNow(nullptr, Platform::ReferencePool::Take<LevelStartTestEvent>());
    EXPECT_EQ(laterRuns, 1);
    // The local shared_ptr keeps the record alive, so its address is still a valid key after the
    // removal.
    EXPECT_FALSE(level->HasTrigger(first.get()));
}

TEST_F(ConditionMgrTest, InitKeepsOwnersCheckersAndUnbindStopsTriggers)
{
    doneTasks = {7};
    // A second Init after SetUp: the manager renews its own checkers but has to leave the
    // registered task checker in place, along with its view of doneTasks.
    ConditionMgr::Instance().Init();
    EXPECT_TRUE(ConditionMgr::Instance().CheckTask(7));
    EXPECT_FALSE(ConditionMgr::Instance().CheckTask(8));
    // A second binding would run each level trigger twice per event.
    EXPECT_EQ(Root().Event().Count(LevelStartTestEvent::EventId), 1); // rebuilt, bound once

    int runs = 0;
    auto key = std::make_shared<OpConditionArgs>(std::vector<std::string>{"5", "1"});
    ConditionMgr::Instance().Find(ConditionEnum::Level)->AddTrigger(key, [&](const ConditionArgs&) { ++runs; });
    // The trigger itself is not removed; only the link to the event is cut, so the level event no
    // longer reaches it.
    ConditionMgr::Instance().UnbindEvent();
    Root().Event().FireNow(nullptr, Platform::ReferencePool::Take<LevelStartTestEvent>());
    EXPECT_EQ(runs, 0);
}
} // namespace
} // namespace Orvik
