// Logout, the account switch and the re-login chains with offline requests in the cache:
// no request is lost, every chain ends, and failures report code 0.

#include "LoginFixture.h"
#include "net/protocol/ProtocolFacade.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using namespace Orvik;
using Testing::LoginFixture;
using Testing::LoopbackScript;

// Adds a common starting point to the login fixture: a player who is logged in and has two unsent
// requests waiting.
class LogoutSyncTest : public LoginFixture
{
protected:
    // Logs in online, then plays two offline requests that the local server answers.
    void LoginAndCacheTwoRequests()
    {
        StartLogin();
        // The login has to finish before the mode is switched below, otherwise it could still set
        // the model to online afterwards.
        ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Success); }));
        LoginModel::Instance().isOnlineMode = false;
        for (int i = 0; i < 2; ++i)
            Communication::ProtocolFacade::UseItems(Communication::UseItemsRequestBean{}, nullptr, nullptr);
        // The requests reach the cache only as the loop runs, so the helper waits for both before
        // a test counts on them.
        ASSERT_TRUE(RunUntil([&] { return rig->comm->OfflineCache().size() == 2; }));
    }
    size_t Count(const std::vector<std::string>& methods, const char* name)
    {
        return static_cast<size_t>(std::count(methods.begin(), methods.end(), name));
    }
};

TEST_F(LogoutSyncTest, RegistrationSendsTheDeviceGuestForm)
{
    StartLogin();
    ASSERT_TRUE(RunUntil([&] { return LastReportIs(TaskResult::Success); }));
    const auto infos = server->RegisterInfos();
    ASSERT_EQ(infos.size(), 1u);
    ASSERT_TRUE(infos[0].has_value());
    // The ordered type keeps the keys as they were sent; the plain json type sorts them, and the
    // order check below would prove nothing.
    const auto sent = nlohmann::ordered_json::parse(*infos[0]);
    std::vector<std::string> keys;
    for (const auto& [key, value] : sent.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"sk", "ts", "sign", "userType", "reqTs", "v", "area"}));
    EXPECT_EQ(sent["sk"], "device-1");
    EXPECT_EQ(sent["area"], "HK");
    EXPECT_EQ(sent["v"], 10002);
    // A guest on the device has no SDK signature, so the time text that belongs to one is sent
    // empty instead of being left out.
    EXPECT_EQ(sent["ts"], "");
}

TEST_F(LogoutSyncTest, LogoutSendsTheCacheFirstAndThenReturnsToTheMenu)
{
    LoginAndCacheTwoRequests();
    server->SetScript(Script());
    // The server's list of methods also holds the calls of the login, so the test remembers its
    // length and looks only at what comes after it.
    const size_t before = server->ReceivedMethods().size();
    bool syncEnded = false;
    // Set before the sync starts, so that its end cannot be missed.
    LoginManager::Instance().OnSyncComplete = [&] { syncEnded = true; };
    LoginManager::Instance().SyncAndLogout();
    ASSERT_TRUE(RunUntil([&] { return syncEnded; }));
    const auto methods = server->ReceivedMethods();
    const std::vector<std::string> sync(methods.begin() + static_cast<std::ptrdiff_t>(before), methods.end());
    // The closing call comes after both requests, and the cache is emptied only by a sync that
    // gets through to it.
    EXPECT_EQ(sync, (std::vector<std::string>{"useItems", "useItems", "syncEnd"}));
    EXPECT_TRUE(rig->comm->OfflineCache().empty());
    // no account SDK on the desktop: the logout succeeds, the re-login does not, so the data
    // is cleared and the menu asked for
    ASSERT_TRUE(RunUntil([&] { return !LoginManager::Instance().IsInLogout; }));
    EXPECT_EQ(LoginModel::Instance().playerId, 0);
    EXPECT_EQ(LoginModel::Instance().CacheList().size(), 1u); // read again from the file
}

TEST_F(LogoutSyncTest, AFailedLogoutSyncKeepsEveryRequestAndThePlayer)
{
    struct Case
    {
        const char* name;
        LoopbackScript script;
    };
    // Two kinds of failure: one in the transport, and one where the server answers but puts an
    // error code in the head. Both must leave the same state behind.
    LoopbackScript broken = Script();
    broken.httpError = true;
    LoopbackScript headError = Script();
    headError.headErrorCode = 11001;
    for (const Case& c : {Case{.name = "transport", .script = broken}, Case{.name = "11001", .script = headError}})
    {
        SCOPED_TRACE(c.name);
        popups.clear();
        server->SetScript(Script());
        // The pass before ended in a logout, so the model and the offline cache are read anew to
        // begin from a known state.
        LoginModel::Instance().Clear();
        LoginModel::Instance().Initial();
        rig->comm->InitOfflineCache();
        // LoginAndCacheTwoRequests waits for the last report to be a success; an old one left here
        // would end that wait before the new login is done.
        reports.clear();
        LoginAndCacheTwoRequests();
        server->SetScript(c.script);
        bool syncEnded = false;
        LoginManager::Instance().OnSyncComplete = [&] { syncEnded = true; };
        LoginManager::Instance().SyncAndLogout();
        ASSERT_TRUE(RunUntil([&] { return syncEnded; }));
        EXPECT_EQ(rig->comm->OfflineCache().size(), 2u);
        // Exactly one popup, although two requests were waiting: the failure is told once for the
        // sync, not once for each request.
        EXPECT_EQ(popups, std::vector<std::string>{"fb_title_1/fb_notice_05"});
        EXPECT_FALSE(LoginManager::Instance().IsInLogout);
        // The player is still logged in, since a failed sync stops the chain before the logout
        // clears the model.
        EXPECT_EQ(LoginModel::Instance().playerId, 77);
        // the next sync sends them again
        server->SetScript(Script());
        // The callback set above is still in place and writes to this same flag, so it has to be
        // lowered before the second sync.
        syncEnded = false;
        LoginManager::Instance().SyncAndLogout();
        ASSERT_TRUE(RunUntil([&] { return syncEnded; }));
        EXPECT_TRUE(rig->comm->OfflineCache().empty());
        // This sync succeeded and goes on to a logout, which is given time to end before the next
        // pass resets the model.
        RunUntil([&] { return !LoginManager::Instance().IsInLogout; });
    }
}

TEST_F(LogoutSyncTest, AccountSwitchWithCachedRequestsSyncsThemBeforeTheNewLogin)
{
    // a phone with a guest SDK account that switches to Facebook
    mobile = true;
    LoginServices& s = LoginServices::Current();
    s.sdk.autoLogin = []
    { TimerMgr::NextFrame([] { SDKLoginManager::Instance().OnLogin(true, 10, "device-1", "", "", "", "EU"); }); };
    s.sdk.thirdPartyLogin = [](const std::string&)
    { TimerMgr::NextFrame([] { SDKLoginManager::Instance().OnLogin(true, 11, "fb-1", "sig", "ts", "", "EU"); }); };
    LoginAndCacheTwoRequests();
    ASSERT_TRUE(SDKLoginManager::Instance().IsLogin);
    LoginModel::Instance().isOnlineMode = false; // the player went offline meanwhile
    const size_t before = server->ReceivedMethods().size();
    reports.clear();
    StartLogin(UserType::Facebook);
    // Waits for any report and not only for a success, so a failed login shows its message at once
    // instead of running into the time limit.
    ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }));
    ASSERT_EQ(reports.back().result, TaskResult::Success) << reports.back().message;
    const auto methods = server->ReceivedMethods();
    const std::vector<std::string> after(methods.begin() + static_cast<std::ptrdiff_t>(before), methods.end());
    // the old account logs in online and sends its cache, then the new one logs in
    EXPECT_EQ(after, (std::vector<std::string>{"login", "useItems", "useItems", "syncEnd", "login", "init"}));
    EXPECT_TRUE(rig->comm->OfflineCache().empty());
    // The model now carries the new account, while the requests above went out before its login.
    EXPECT_EQ(LoginModel::Instance().userIdSDK, "fb-1");
    EXPECT_EQ(server->RegisterCount(), 2); // the Facebook account was new to the cache
}

TEST_F(LogoutSyncTest, ReloginChainsEndWithCodeZeroWhenAStepCannotFinish)
{
    struct Case
    {
        const char* name;
        bool mobile;
        std::string deviceId;
        bool withSync;
    };
    // Each obstacle is tried through both entry points: SyncStart, and ProtocolSync, which also
    // sends the cache. An empty device id leaves the desktop without a guest to log in, and the
    // silent SDK stands for a step whose answer does not come.
    const Case cases[] = {
        {.name = "empty device id", .mobile = false, .deviceId = "", .withSync = false},
        {.name = "empty device id, sync", .mobile = false, .deviceId = "", .withSync = true},
        {.name = "silent SDK", .mobile = true, .deviceId = "device-1", .withSync = false},
        {.name = "silent SDK, sync", .mobile = true, .deviceId = "device-1", .withSync = true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        mobile = c.mobile;
        deviceId = c.deviceId;
        LoginServices::Current().sdk.autoLogin = [] {}; // never answers
        // The SDK login is a singleton's state and may be left over from another test; with it
        // set, the silent autoLogin might not be asked at all.
        SDKLoginManager::Instance().IsLogin = false;
        // Both forms of failure end up here. ProtocolSync hands over a code, while the failure
        // callback of SyncStart takes none, so its lambda stores 0 itself. An empty value means
        // that no failure was reported.
        std::optional<int> code;
        bool succeeded = false;
        if (c.withSync)
            SyncManager::Instance().ProtocolSync([&] { succeeded = true; }, [&](int n) { code = n; });
        else
            SyncManager::Instance().SyncStart([&] { succeeded = true; }, [&] { code = 0; });
        ASSERT_TRUE(RunUntil([&] { return code.has_value() || succeeded; }, 60 * 20));
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(code, 0);
    }
}

TEST_F(LogoutSyncTest, ProtocolSyncReportsTheServerCodeAndKeepsTheCacheOn11001)
{
    LoginAndCacheTwoRequests();
    LoopbackScript script = Script();
    // Both requests are answered normally and just the closing call is refused. The cache must
    // still hold 2 afterwards, so it is not emptied request by request.
    script.bodyCodes["syncEnd"] = 11001;
    server->SetScript(script);
    std::optional<int> code;
    SyncManager::Instance().ProtocolSync([] {}, [&](int n) { code = n; });
    ASSERT_TRUE(RunUntil([&] { return code.has_value(); }));
    EXPECT_EQ(*code, 11001);
    EXPECT_EQ(rig->comm->OfflineCache().size(), 2u);
    server->SetScript(Script());
    bool ok = false;
    // A second failure would leave ok false, and the wait below would run out.
    SyncManager::Instance().ProtocolSync([&] { ok = true; }, [&](int n) { code = n; });
    ASSERT_TRUE(RunUntil([&] { return ok; }));
    EXPECT_TRUE(rig->comm->OfflineCache().empty());
}
