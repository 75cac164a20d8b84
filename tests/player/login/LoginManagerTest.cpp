// The login graph on the loopback server: order, retries, the 108 restart, Play on a graph
// whose failed step has no retry, and the forced-online login.

#include "LoginFixture.h"
#include "frame/util/TypeName.h"

#include <algorithm>

using namespace Orvik;
using Testing::LoginFixture;
using Testing::LoopbackScript;

namespace
{
// Type names in the order the steps started (from the task runner's log lines).
std::vector<std::string> StartedSteps(const Testing::LogCapture& logs)
{
    // "Task Start " has 11 characters, so "Task Start ConstantsTask" yields "ConstantsTask". A
    // step that is started twice is listed twice.
    std::vector<std::string> names;
    for (const auto& record : logs.Records())
        if (record.message.rfind("Task Start ", 0) == 0) names.push_back(record.message.substr(11));
    return names;
}
} // namespace

// Runs the whole login through LoginManager and judges it by three traces: the reports, the
// server's counters and the started steps in the log. Most tests script the server, call
// StartLogin and run frames until a report arrives; those about Play then repair the cause and
// call ManualLogin. One test starts a ServerLoginTask by itself, outside any graph. A second login
// in the same test needs reports cleared first, or the old Success would satisfy the wait at once.
class LoginManagerTest : public LoginFixture
{
};

TEST_F(LoginManagerTest, GuestGraphStartsLevelByLevelAndSucceedsOnline)
{
    StartLogin();
    ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }));
    ASSERT_TRUE(LastReportIs(TaskResult::Success)) << reports.back().message;
    // Each step starts only after the steps it waits for; steps of one level may interleave
    // with the network, so the order is checked as the graph's partial order.
    const std::vector<std::string> started = StartedSteps(logs);
    auto at = [&](const char* name)
    {
        const auto it = std::find(started.begin(), started.end(), name);
        // A missing name would yield the position after the last step and could still pass as the
        // later side of a comparison, so it is reported here.
        EXPECT_NE(it, started.end()) << name;
        return it - started.begin();
    };
    // The order checks below name seven of the eight steps, so this count also notices a step that
    // none of them mentions.
    EXPECT_EQ(started.size(), 8u);
    EXPECT_LT(at("ServerRegisterEditorTask"), at("ServerLoginTask"));
    EXPECT_LT(at("ServerRegisterEditorTask"), at("ConstantsTask"));
    EXPECT_LT(at("ServerRegisterEditorTask"), at("AbTestTask"));
    EXPECT_LT(at("ServerLoginTask"), at("ConstantsTask")); // same level: the order they were attached
    EXPECT_LT(at("ConstantsTask"), at("AbTestTask"));
    EXPECT_LT(at("ServerLoginTask"), at("UserInitTask"));
    EXPECT_LT(at("AbTestTask"), at("ABTestInitTask"));
    EXPECT_LT(at("UserInitTask"), at("EndLoginTask"));
    EXPECT_LT(at("ABTestInitTask"), at("EndLoginTask"));
    const LoginModel& model = LoginModel::Instance();
    EXPECT_TRUE(model.isOnlineMode);
    EXPECT_TRUE(model.isLogin);
    EXPECT_EQ(model.playerId, 77);
    EXPECT_EQ(model.uid, 1001);
    // registration, then the login alone in its batch, then "init"
    EXPECT_EQ(server->RegisterCount(), 1);
    EXPECT_EQ(server->ReceivedMethods(), (std::vector<std::string>{"login", "init"}));
    ASSERT_EQ(initAnswers.size(), 1u);
    EXPECT_TRUE(playerSettings->GetBool("Setting.UserInitOnline"));
    EXPECT_TRUE(LoginManager::Instance().IsCompleted);
}

TEST_F(LoginManagerTest, CachedAccountSkipsRegistrationOnTheNextLogin)
{
    StartLogin();
    ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Success); }));
    ASSERT_EQ(server->RegisterCount(), 1);
    // A new process: the model reads the cache file again.
    LoginModel::Instance().Clear();
    // Initial has to follow Clear: the first drops what is in memory, the second loads the account
    // from the file the first login wrote.
    LoginModel::Instance().Initial();
    // Without this the wait below would find the first login's Success and return before a single
    // frame had run.
    reports.clear();
    StartLogin();
    ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Success); }));
    // Still the one registration of the first login.
    EXPECT_EQ(server->RegisterCount(), 1);
    EXPECT_TRUE(logs.Contains("ServerRegisterEditorTask LoginCache.dat is valid, skip GuestRegisterEditor"));
    EXPECT_TRUE(LoginModel::Instance().hasCache);
}

// A device id is no secret: one lost (its file damaged or gone, so the device makes a new one)
// finds the player this device cached, or the one its stored player file names, and registers
// no second account; without either, the run says what was lost.
TEST_F(LoginManagerTest, ALostDeviceIdLogsTheCachedPlayerInAgain)
{
    struct Case
    {
        const char* name;
        bool cacheKept;
        // When false, the hook still names the player but gives no uid or sk, so there is no
        // account to log in with.
        bool storedLogin; // the device's own server holds the player its files name
        bool registers;
        const char* line;
    } const cases[] = {
        {.name = "the cache kept",
         .cacheKept = true,
         .storedLogin = false,
         .registers = false,
         .line = "the newest login this device cached, logs in again"},
        {.name = "the cache lost, the player file kept",
         .cacheKept = false,
         .storedLogin = true,
         .registers = false,
         .line = "logs in again with the account its own game server holds"},
        {.name = "both lost",
         .cacheKept = false,
         .storedLogin = false,
         .registers = true,
         .line = "is lost: LoginCache.dat holds none"},
    };
    // Incremented before use, so the three cases register with ids made of 1s, 2s and 3s, and none
    // repeats an earlier one.
    char digit = '0';
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both the cache and its backup have to go, or this case could find the account of the
        // previous one.
        std::filesystem::remove(LoginModel::FilePath());
        std::filesystem::remove(LoginModel::BackupPath());
        // An empty login makes the first run register. It also replaces the hook of the previous
        // case, which refers to locals of that loop pass that no longer exist.
        LoginServices::Current().localServer.storedLogin = [] { return StoredLogin{}; };
        LoginModel::Instance().Clear();
        LoginModel::Instance().Initial();
        reports.clear();
        deviceId = std::string(32, ++digit);
        const int before = server->RegisterCount();
        StartLogin();
        ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Success); }));
        // Makes sure this case really began with a new account; the check further down counts from
        // the same before.
        ASSERT_EQ(server->RegisterCount(), before + 1);
        // A copy, because Clear() below empties the list it comes from.
        const LoginModel::Cache first = LoginModel::Instance().CacheList().front();
        // A new process on a new device id.
        deviceId = std::string(32, 'f');
        if (!c.cacheKept)
        {
            std::filesystem::remove(LoginModel::FilePath());
            std::filesystem::remove(LoginModel::BackupPath());
        }
        LoginServices::Current().localServer.storedLogin = [&]
        {
            StoredLogin login;
            login.playerId = first.PlayerId;
            // Filled only where the case says the account is held; otherwise the run has a player
            // id alone and has to register.
            if (c.storedLogin) login.uid = first.Uid, login.sk = first.Sk;
            return login;
        };
        LoginModel::Instance().Clear();
        LoginModel::Instance().Initial();
        reports.clear();
        StartLogin();
        ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Success); }));
        // One registration belongs to the first login. Only the case that lost both files adds a
        // second, giving before + 2.
        EXPECT_EQ(server->RegisterCount(), before + (c.registers ? 2 : 1));
        EXPECT_TRUE(logs.Contains(c.line));
        if (!c.registers) EXPECT_EQ(LoginModel::Instance().uid, first.Uid);
    }
}

TEST_F(LoginManagerTest, ManualLoginAfterSuccessReportsAtOnceWithoutStartingAnything)
{
    StartLogin();
    ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Success); }));
    const size_t started = StartedSteps(logs).size();
    LoginManager::Instance().ManualLogin();
    // No frame runs after ManualLogin, so the second report must come from within the call itself.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].result, TaskResult::Success);
    EXPECT_EQ(StartedSteps(logs).size(), started);
}

TEST_F(LoginManagerTest, AbnormalDataRestartsTheWholeGraphOnPlay)
{
    LoopbackScript script = Script();
    // The server answers the "login" method with code 108. Unlike other refusals, this one does
    // not lead to an offline login but fails with AbnormalDataMessage and marks the manager for a
    // reset.
    script.bodyCodes["login"] = 108;
    server->SetScript(script);
    StartLogin();
    ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Fail); }));
    EXPECT_EQ(reports.back().message, ServerLoginTask::AbnormalDataMessage);
    EXPECT_TRUE(LoginManager::Instance().IsReset);
    // the cache entry is gone from memory, so the restart registers again
    EXPECT_TRUE(LoginModel::Instance().CacheList().empty());
    // The server has to answer normally before Play, or the restarted graph would meet 108 again.
    server->SetScript(Script());
    reports.clear();
    LoginManager::Instance().ManualLogin();
    // Checked before any frame: ManualLogin itself takes back the mark when it restarts the graph.
    EXPECT_FALSE(LoginManager::Instance().IsReset);
    ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Success); }));
    // One registration for each run of the graph, since the restart found no cached account to
    // skip it with.
    EXPECT_EQ(server->RegisterCount(), 2);
    EXPECT_TRUE(LoginModel::Instance().isOnlineMode);
}

// The login still reports Success, because the graph goes on against the local server;
// isOnlineMode and the stored setting are what show the difference.
TEST_F(LoginManagerTest, ServerLoginFailuresOtherThan108SwitchToOffline)
{
    struct Case
    {
        const char* name;
        LoopbackScript script = Script();
    };
    LoopbackScript refused = Script();
    refused.bodyCodes["login"] = 1;
    LoopbackScript broken = Script();
    broken.httpError = true;
    for (const Case& c : {Case{.name = "refusal", .script = refused}, Case{.name = "http error", .script = broken}})
    {
        SCOPED_TRACE(c.name);
        server->SetScript(c.script);
        reports.clear();
        // Set back so that a value from the case before cannot influence this one.
        LoginModel::Instance().isOnlineMode = false;
        StartLogin();
        ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }));
        EXPECT_EQ(reports.back().result, TaskResult::Success) << reports.back().message;
        EXPECT_FALSE(LoginModel::Instance().isOnlineMode);
        EXPECT_TRUE(LoginModel::Instance().isLogin);
        // The fallback is true, so a setting that was never written fails here as well; only a
        // stored false passes.
        EXPECT_FALSE(playerSettings->GetBool("Setting.UserInitOnline", true)); // the local server answered
    }
}

TEST_F(LoginManagerTest, RefusedRegistrationRetriesItselfWithGrowingPauses)
{
    LoopbackScript script = Script();
    script.registerResult = 0;
    script.registerMessage = "closed";
    server->SetScript(script);
    StartLogin();
    // The pauses after the first and second failure are 1 s and 2 s, so the third attempt is due
    // after about 3 simulated seconds plus the answers' time, well within the 20 allowed.
    ASSERT_TRUE(RunUntil([&] { return server->RegisterCount() >= 3; }, 60 * 20));
    EXPECT_TRUE(LastReportIs(TaskResult::Fail));
    EXPECT_EQ(reports.back().message, "ServerRegisterEditorTask server return fail: closed");
    // every failed attempt is logged, and a level-patch check follows each one
    EXPECT_GE(std::count_if(logs.Records().begin(), logs.Records().end(),
                            [](const auto& r) { return r.message.find("auto retry in") != std::string::npos; }),
              2);
    // Not one for each attempt: CheckUpdate sends nothing while an earlier check is still running.
    EXPECT_GE(server->PatchChecks().size(), 1u);
    EXPECT_TRUE(LoginModel::Instance().CacheList().empty());
    // the server comes back: the next automatic attempt succeeds and the login goes on
    server->SetScript(Script());
    // 40 simulated seconds, so that even the longest pause of 30 s fits before the next attempt.
    ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Success); }, 60 * 40));
}

// The pause doubles with each failure, from 1000 ms after the first to 4000 ms after the third. A
// sixth would give 32000 and is held at 30000, and a count as high as 50 must still give the cap
// and not a wrapped number.
TEST_F(LoginManagerTest, AutoRetryPauseGrowsAndIsCapped)
{
    const std::vector<std::pair<int, int64_t>> cases = {{0, 0},    {1, 1000},  {2, 2000},
                                                        {3, 4000}, {6, 30000}, {50, 30000}};
    for (const auto& [failed, delay] : cases)
        EXPECT_EQ(ServerRegisterTaskBase::AutoRetryDelayMs(failed), delay) << failed;
}

// The registration step can be retried, so Play continues the existing graph here; the next test
// covers a failed step without a retry.
TEST_F(LoginManagerTest, PlayRetriesAFailedStepWithTheManualTimeOut)
{
    LoopbackScript script = Script();
    script.registerResult = 0;
    server->SetScript(script);
    StartLogin();
    ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Fail); }));
    server->SetScript(Script());
    LoginManager::Instance().ManualLogin();
    // Stays set while the attempt started by Play is running and is cleared by the time Success is
    // reported.
    EXPECT_TRUE(LoginManager::Instance().IsManualLogin);
    ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Success); }));
    EXPECT_FALSE(LoginManager::Instance().IsManualLogin);
}

TEST_F(LoginManagerTest, PlayRestartsAGraphWhoseFailedStepHasNoRetry)
{
    abTestApplies = false; // the A/B application never reports: its step times out
    StartLogin();
    // 10 simulated seconds, within which the step's timeout has to come.
    ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Timeout); }, 60 * 10));
    EXPECT_NE(reports.back().message.find("ABTestInitTask"), std::string::npos);
    // The task pointers are copied before Play, to be compared with those of the graph that
    // replaces this one.
    const std::vector<Task*> before = LoginManager::Instance().GraphTasks();
    // The installed hook reads this flag when it is called, so the new graph gets its event
    // without the services being installed again.
    abTestApplies = true;
    LoginManager::Instance().ManualLogin();
    EXPECT_NE(LoginManager::Instance().GraphTasks(), before); // a fresh graph
    ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Success); }));
}

TEST_F(LoginManagerTest, ANewLoginCleansUpTheRunningOneAndIgnoresItsLateAnswers)
{
    LoopbackScript slow = Script();
    // Holds back the answer long enough for the second login to start while the first still waits
    // for its registration.
    slow.delayMilliseconds = 300;
    server->SetScript(slow);
    StartLogin();
    // The request has reached the server but is not yet answered, so an answer to the abandoned
    // login is still to come.
    ASSERT_TRUE(RunUntil([&] { return server->RegisterCount() == 1; }));
    RunFrames(2);
    server->SetScript(Script());
    StartLogin();
    ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Success); }));
    // reports is not cleared between the two logins, so a Success from the first one would be
    // counted too.
    EXPECT_EQ(
        std::count_if(reports.begin(), reports.end(), [](const Report& r) { return r.result == TaskResult::Success; }),
        1);
}

// Refusal and HTTP error, which the graph turns into an offline Success, have to end in Fail when
// ForceOnline is set.
TEST_F(LoginManagerTest, ForcedOnlineLoginFailsOnEveryRefusal)
{
    struct Case
    {
        const char* name;
        LoopbackScript script = Script();
        TaskResult expected;
    };
    LoopbackScript refused = Script();
    refused.bodyCodes["login"] = 1;
    LoopbackScript abnormal = Script();
    abnormal.bodyCodes["login"] = 108;
    LoopbackScript broken = Script();
    broken.httpError = true;
    const Case cases[] = {{.name = "refusal", .script = refused, .expected = TaskResult::Fail},
                          {.name = "108", .script = abnormal, .expected = TaskResult::Fail},
                          {.name = "transport", .script = broken, .expected = TaskResult::Fail},
                          {.name = "accepted", .script = Script(), .expected = TaskResult::Success}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        server->SetScript(c.script);
        // The accepted case leaves online mode on, so each case starts from false and the last
        // check sees only what this task did.
        LoginModel::Instance().isOnlineMode = false;
        ServerLoginTask task;
        // Has to be set before Start, which begins the request.
        task.ForceOnline = true;
        std::optional<TaskResult> result;
        task.SetOnComplete([&](Task& t, const std::string&) { result = t.Result; });
        task.Start();
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, c.expected);
        // Online mode may be on only after an accepted login; a refused one must leave it off.
        EXPECT_EQ(LoginModel::Instance().isOnlineMode, c.expected == TaskResult::Success);
    }
}

TEST_F(LoginManagerTest, OfflineRunSendsNothingAndLogsInOffline)
{
    // an account registered before
    StartLogin();
    ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Success); }));
    // The number of batches from the online login, taken before the switch, is what the offline
    // run must not exceed.
    const size_t batches = server->Received().size();
    // Switched only now, because the offline run needs the account that the first login registered
    // and cached.
    LoginServices::Current().offline = true;
    LoginModel::Instance().Clear();
    LoginModel::Instance().Initial();
    reports.clear();
    StartLogin();
    ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Success); }));
    EXPECT_FALSE(LoginModel::Instance().isOnlineMode);
    EXPECT_EQ(server->Received().size(), batches);
    // Registrations have a counter of their own apart from the batches, so both are needed to show
    // that nothing was sent.
    EXPECT_EQ(server->RegisterCount(), 1);
}
