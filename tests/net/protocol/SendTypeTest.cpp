// The send-type decision as a table: what each kind of method does online and offline.

#include "net/protocol/CommunicationComponent.h"
#include "net/protocol/ProtocolCodes.h"
#include "net/protocol/ProtocolMethodList.h"
#include "net/protocol/ProtocolTestRig.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Orvik;
using namespace Orvik::Communication;
using Testing::ProtocolTestRig;

namespace
{
// The outcome a test can observe from outside, which is coarser than ProtocolSendType: several
// send types may end in the same way.
enum class Way
{
    Batch,       // posted at once
    LocalServer, // handed to the local server
    FailsAtOnce, // nobody answers it offline: code 0 on the next update
};

struct Case
{
    const char* method;
    bool online;
    Way way;
    // Whether the method stands at the front of the offline cache after one frame. Posted and
    // failed calls leave nothing there, and "init" is answered locally yet stays out.
    bool cached; // after a local success
};
} // namespace

// Each row sends one request through a fresh rig and checks four things: whether a post went out,
// what SendRequest returned, who answered after one frame, and whether the call was cached.
TEST(SendTypeTest, TableOfDecisions)
{
    const Case cases[] = {
        {.method = "mailList", .online = true, .way = Way::Batch, .cached = false},
        {.method = "leaderboard", .online = true, .way = Way::Batch, .cached = false},
        {.method = "init", .online = true, .way = Way::Batch, .cached = false},
        {.method = "clientRefresh", .online = true, .way = Way::Batch, .cached = false},
        {.method = "clientRefresh",
         .online = false,
         .way = Way::Batch,
         .cached = false}, // reconnect methods always end online
        {.method = "islandLeagueEnd", .online = false, .way = Way::Batch, .cached = false},
        {.method = "endLevel", .online = true, .way = Way::LocalServer, .cached = true},
        {.method = "useItems", .online = true, .way = Way::LocalServer, .cached = true},
        {.method = "sign",
         .online = true,
         .way = Way::LocalServer,
         .cached = true}, // not in the table: offline even while online
        {.method = "unlockHead", .online = true, .way = Way::LocalServer, .cached = true},
        {.method = "leaderboard", .online = false, .way = Way::LocalServer, .cached = true},
        {.method = "init", .online = false, .way = Way::LocalServer, .cached = false},
        {.method = "getEnergyBag",
         .online = true,
         .way = Way::LocalServer,
         .cached = true}, // answered on the device: the bag of lives
        {.method = "unlockChapter", .online = true, .way = Way::FailsAtOnce, .cached = false},
        {.method = "vbChapterReward", .online = true, .way = Way::FailsAtOnce, .cached = false},
        {.method = "syncEnd", .online = true, .way = Way::FailsAtOnce, .cached = false},
        {.method = "order", .online = false, .way = Way::FailsAtOnce, .cached = false},
        {.method = "mailList", .online = false, .way = Way::FailsAtOnce, .cached = false},
        {.method = "gm", .online = false, .way = Way::FailsAtOnce, .cached = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.method) + (c.online ? " online" : " offline"));
        // Declared before the rig so that it is destroyed after it and still exists while the rig
        // shuts down.
        Testing::LogCapture log;
        // Without a base URL the rig uses the manual transport, which only records posts. A new
        // rig for each row also keeps posts, cache and clock from carrying over.
        ProtocolTestRig rig;
        rig.InstallLocalServer();
        rig.comm->InitOfflineCache();
        // The rig's isOnlineMode hook reads this member at each call, so setting it after Start
        // still takes effect.
        rig.online = c.online;
        int successes = 0;
        std::vector<int> codes;
        const int result = rig.comm->SendRequest(
            c.method, {}, [&](const TypedResponse&) { ++successes; }, [&](int code, bool) { codes.push_back(code); });
        // Taken before the frame runs, because a batch has to leave during SendRequest itself.
        const bool posted = !rig.manual.posts.empty();
        EXPECT_EQ(posted, c.way == Way::Batch);
        const bool reconnect = rig.comm->SendTypeOf(c.method) == ProtocolSendType::OnlineSyncReconnect;
        // The manual transport numbers its posts from 1, so 0 can never be a serial id. Reconnect
        // methods return 0 even though their batch was posted, which is why they are singled out.
        EXPECT_EQ(result, posted && !reconnect ? rig.manual.posts[0].serialId : 0);
        // One frame is enough for both remaining ways: event dispatch hands the request to the
        // local server, then the component's update runs its deferred failures.
        rig.Frame();
        switch (c.way)
        {
        // Nobody answers the recorded post, so no callback is expected; the check is that the
        // local server was left out.
        case Way::Batch:
            EXPECT_TRUE(rig.offlineMethods.empty());
            break;
        case Way::LocalServer:
            EXPECT_EQ(rig.offlineMethods, std::vector<std::string>{c.method});
            // The rig has no code set for the method, so it answers with an empty record, which
            // counts as a success.
            EXPECT_EQ(successes, 1);
            break;
        case Way::FailsAtOnce:
            EXPECT_TRUE(rig.offlineMethods.empty());
            // Comparing the whole list also proves that the failure callback ran exactly once.
            EXPECT_EQ(codes, std::vector<int>{ProtocolCodes::NoAnswer});
            break;
        }
        // The emptiness check has to come first, since front() on an empty container is undefined.
        const bool cachedNow =
            !rig.comm->OfflineCache().empty() && rig.comm->OfflineCache().front().methodName == c.method;
        EXPECT_EQ(cachedNow, c.cached);
    }
}

TEST(SendTypeTest, TheTableHoldsItsCounts)
{
    int online = 0, sync = 0, reconnect = 0, offline = 0, absent = 0, handlers = 0, all = 0;
// Expanded once for each row of the method list, so the counts come from the table itself. The
// handler argument is turned into text and compared by content, which works without the handler
// being declared here. Rows whose type is none of the four named ones fall into the default
// branch.
#define X(op, name, type, trait, handler, rule)                                                                        \
    ++all;                                                                                                             \
    handlers += std::string_view(#handler) != "NoLocalHandler" ? 1 : 0;                                                \
    switch (ProtocolSendType::type)                                                                                    \
    {                                                                                                                  \
    case ProtocolSendType::Online:                                                                                     \
        ++online;                                                                                                      \
        break;                                                                                                         \
    case ProtocolSendType::OnlineSync:                                                                                 \
        ++sync;                                                                                                        \
        break;                                                                                                         \
    case ProtocolSendType::OnlineSyncReconnect:                                                                        \
        ++reconnect;                                                                                                   \
        break;                                                                                                         \
    case ProtocolSendType::Offline:                                                                                    \
        ++offline;                                                                                                     \
        break;                                                                                                         \
    default:                                                                                                           \
        ++absent;                                                                                                      \
        break;                                                                                                         \
    }
    ORVIK_PROTOCOL_METHODS(X)
#undef X
    EXPECT_EQ(all, static_cast<int>(ProtocolMethodCount));
    // The five groups add up to 57 (8 + 1 + 12 + 25 + 11), the number of records the registry test
    // expects. Adding a method or moving it to another send type means updating the matching count
    // here.
    EXPECT_EQ(online, 8);
    EXPECT_EQ(sync, 1);
    EXPECT_EQ(reconnect, 12);
    EXPECT_EQ(offline, 25);
    EXPECT_EQ(absent, 11);
    // Counted apart from the send types, so a row adds to this and to one of the five groups.
    EXPECT_EQ(handlers, 30); // "getEnergyBag" among them
}

// The client's three method sets as the system gives them; every other listed method is in none.
TEST(SendTypeTest, TheCacheErrorPanelAndSyncSetsAreTheSystemsOwn)
{
    // Written out by hand and not taken from the component, so that a change to its sets shows up
    // here.
    const std::vector<std::string> noCache = {"init", "abTest", "mailDetail", "mailList"};
    const std::vector<std::string> noErrorPanel = {"oneHourMatchBegin", "oneHourMatchData",  "oneHourMatchEnd",
                                                   "oneHourMatchRank",  "clientRefresh",     "winStreakBegin",
                                                   "winStreakReward",   "winStreakUsersGet", "winStreakEnd"};
    const std::vector<std::string> syncs = {"endLevel", "finishTask",    "beginLevel",
                                            "sign",     "battlePassEnd", "syncActivityData"};
    const auto in = [](const std::vector<std::string>& set, const std::string& name)
    { return std::find(set.begin(), set.end(), name) != set.end(); };
    // Each listed method is compared in both directions: a name missing from the component's set
    // fails, and so does an extra one.
    for (const ProtocolMethod& method : ProtocolMethods)
    {
        const std::string name = method.name;
        EXPECT_EQ(CommunicationComponent::IsCacheExcluded(name), in(noCache, name)) << name;
        EXPECT_EQ(CommunicationComponent::IsErrorPanelIgnored(name), in(noErrorPanel, name)) << name;
        EXPECT_EQ(CommunicationComponent::IsSyncTrigger(name), in(syncs, name)) << name;
    }
    // The loop above visits listed methods only, so a misspelt name in the expected sets could go
    // unnoticed there. This part requires each expected name to exist in the list.
    for (const auto* set : {&noCache, &noErrorPanel, &syncs})
        for (const std::string& name : *set)
            EXPECT_TRUE(std::any_of(std::begin(ProtocolMethods), std::end(ProtocolMethods),
                                    [&](const ProtocolMethod& m) { return name == m.name; }))
                << name << " is not a listed method";
    // Unknown and empty names belong to no set and must simply give false.
    EXPECT_FALSE(CommunicationComponent::IsCacheExcluded("noSuchMethod"));
    EXPECT_FALSE(CommunicationComponent::IsSyncTrigger(""));
}

TEST(SendTypeTest, AnOverrideIsUsedOnceAndStillYieldsToOfflineMode)
{
    ProtocolTestRig rig;
    rig.InstallLocalServer();
    rig.comm->InitOfflineCache();
    // The override applies to the next request alone. The table sends "endLevel" to the local
    // server, so a post can only come from the override.
    rig.comm->SetNextProtocolSendType(ProtocolSendType::Online);
    rig.comm->SendRequest("endLevel", {}, nullptr, nullptr);
    EXPECT_EQ(rig.manual.posts.size(), 1u);
    rig.comm->SendRequest("endLevel", {}, nullptr, nullptr);
    // The count is still 1 because the second request used the table again.
    EXPECT_EQ(rig.manual.posts.size(), 1u); // back to the table: offline
    rig.online = false;
    // Offline mode wins over the override: "mailList" is normally posted, and is even forced
    // online here, yet no second post appears.
    rig.comm->SetNextProtocolSendType(ProtocolSendType::Online);
    rig.comm->SendRequest("mailList", {}, nullptr, nullptr);
    EXPECT_EQ(rig.manual.posts.size(), 1u);
}

TEST(SendTypeTest, AReconnectThatFailsGivesZero)
{
    ProtocolTestRig rig;
    Orvik::CommunicationHooks hooks;
    // Fails the sync at once, inside SendRequest, so the result can be checked without running a
    // frame.
    hooks.syncStart = [](std::function<void()>, std::function<void(int)> onFail) { onFail(108); };
    rig.comm->SetHooks(hooks);
    std::vector<int> codes;
    EXPECT_EQ(rig.comm->SendRequest("winStreakBegin", {}, nullptr, [&](int code, bool) { codes.push_back(code); }), 0);
    // The caller gets 0 and not the 108 given by the sync: the reason for the failed sync is not
    // passed on.
    EXPECT_EQ(codes, std::vector<int>{0});
    // The request waits for the sync to succeed, so after a failure nothing may be posted.
    EXPECT_TRUE(rig.manual.posts.empty());
}
