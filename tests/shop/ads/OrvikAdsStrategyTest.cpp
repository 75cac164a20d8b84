/*
 * Runs the strategy download against a local HTTP server and checks which source ends up applied:
 * the server's answer, the copy kept in the settings, or the shipped file. Answer sets what the
 * server will reply, Attempt runs the strategy and the web layer until the request is done, and
 * ShowDay and completed show the outcome. The server replies on its own thread, so the reply and
 * the recorded queries are shared under one mutex.
 */
#include "shop/ads/OrvikAdsStrategy.h"

#include "AdsFixture.h"

#include <atomic>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace
{
using namespace OrvikSDK::Runtime::Ad;

// Each of the three texts has its own showDay, which tells the tests where the applied strategy
// came from: 3 is this answer, 5 is GoodB, 1 is the shipped file. A 0 means that nothing was
// applied.
const char* const GoodA =
    R"({"adver":[{"adverId":1,"adverType":1,"showDay":3,"flow":[{"id":7,"priceFlows":[{"id":2,"price":4,"fUnitId":"u1","adverPlat":"applovin"}]}]}]})";
const char* const GoodB =
    R"({"adver":[{"adverId":2,"adverType":1,"showDay":5,"flow":[{"id":8,"priceFlows":[{"id":3,"price":6,"fUnitId":"u2","adverPlat":"fb"}]}]}]})";
const char* const Shipped = R"({"adver":[{"adverId":9,"adverType":1,"showDay":1,"flow":[{"id":1,"priceFlows":[]}]}]})";

class StrategyTest : public Testing::AdsFixture
{
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        server.set_keep_alive_max_count(1); // one exchange per connection: no idle reuse waits
        // The system picks a free port, so test programs can run side by side. Binding before the
        // thread starts makes the port known for Init below.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // A request or a stop() sent before the server runs could miss it, so wait here.
        while (!server.is_running())
            std::this_thread::yield();
        // The route is in place before StartUpdate, so no request can come ahead of it.
        server.Get("/newAdConfig",
                   [this](const httplib::Request& req, httplib::Response& res)
                   {
                       std::lock_guard<std::mutex> lock(mutex);
                       // The target is the raw request text, still percent-encoded, which the
                       // encoding check needs.
                       queries.push_back(req.target);
                       res.status = status;
                       res.set_content(body, "application/json");
                   });
        // Only the Android path has a shipped file here. The reader is static and outlives the
        // test, so TearDown clears it.
        OrvikAdsStrategy::ResourceReader = [](const std::string& path) -> std::optional<std::string>
        {
            if (path == OrvikAdsStrategy::AdStrategyAndroidPath) return std::string(Shipped);
            return std::nullopt;
        };
        strategy.OnDownloadComplete.push_back([this] { ++completed; });
        // The area holds "&" and "=" on purpose, to show that it can not break up the query.
        strategy.Init("http://127.0.0.1:" + std::to_string(port), "EU&x=1", "10002", "1", "0", "com.orvik.town", true);
        strategy.StartUpdate("42", "EU&x=1");
    }
    void TearDown() override
    {
        // stop() makes the listening call return, and only then can the join finish. The thread
        // must be joined before its member is destroyed, or the program ends.
        server.stop();
        thread.join();
        OrvikAdsStrategy::ResourceReader = nullptr;
        AdsFixture::TearDown();
    }
    // One attempt: the first frame after StartUpdate, or the next 1800 s.
    void Attempt(float dt)
    {
        // Only this call moves the strategy's clock. The updates in the loop pass 0 s, so waiting
        // for the answer does not count towards the next 1800 s. The loop is limited to 500 turns:
        // a lost answer fails the test's checks and does not hang it.
        strategy.Update(dt);
        for (int i = 0; i < 500 && strategy.PendingCount() > 0; ++i)
        {
            m_Web->Update(0.0f, 0.0f);
            strategy.Update(0.0f);
            if (strategy.PendingCount() > 0) m_Web->WaitForActivity(10);
        }
    }
    // Status and body change under one lock, so the server never sends a mixed pair. The reply
    // stays in force for later attempts until the next call.
    void Answer(int s, std::string b)
    {
        std::lock_guard<std::mutex> lock(mutex);
        status = s;
        body = std::move(b);
    }
    int32_t ShowDay() { return strategy.RewardAdsStrategyConfig().ShowPerDay(); }
    // Empty when the server was never asked, which the offline test relies on.
    std::string LastQuery()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return queries.empty() ? "" : queries.back();
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> queries;
    int status = 200;
    std::string body;
    OrvikAdsStrategy strategy;
    int completed = 0;
};

TEST_F(StrategyTest, GoodAnswerIsAppliedCachedAndTheNextRequestIsNotForced)
{
    Answer(200, GoodA);
    Attempt(0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ShowDay(), 3);
    // The stored copy is the answer's exact text, not a rewritten form of it.
    EXPECT_EQ(m_Settings->GetString(OrvikAdsStrategy::StrategyCacheResponse), GoodA);
    // Query values are percent-encoded: the area can not add a parameter.
    EXPECT_NE(LastQuery().find("area=EU%26x%3D1&"), std::string::npos) << LastQuery();
    EXPECT_NE(LastQuery().find("force=True"), std::string::npos);
    EXPECT_FALSE(strategy.IsForceRequest());

    // 304 re-applies the copy in memory; the next request went out unforced.
    Answer(304, "");
    Attempt(1800.0f);
    EXPECT_NE(LastQuery().find("force=False"), std::string::npos);
    // A 304 has no body, yet it counts as a completed download.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(ShowDay(), 3);
}

TEST_F(StrategyTest, ErrorsFallBackToTheCacheThenTheShippedFile)
{
    struct Case
    {
        const char* name;
        bool stored;
        int status;
        const char* body;
        int completed;
        int32_t showDay;
    };
    const std::vector<Case> cases = {
        {.name = "server error, stored copy", .stored = true, .status = 500, .body = "", .completed = 1, .showDay = 5},
        {.name = "server error, nothing stored",
         .stored = false,
         .status = 500,
         .body = "",
         .completed = 1,
         .showDay = 1},
        {.name = "a broken 200 keeps the stored copy",
         .stored = true,
         .status = 200,
         .body = "{not json",
         .completed = 1,
         .showDay = 5},
        {.name = "another status applies nothing",
         .stored = true,
         .status = 202,
         .body = "",
         .completed = 0,
         .showDay = 0},
        {.name = "304 first in a process uses the stored copy",
         .stored = true,
         .status = 304,
         .body = "",
         .completed = 1,
         .showDay = 5},
        {.name = "304 first in a process with nothing stored uses the shipped file",
         .stored = false,
         .status = 304,
         .body = "",
         .completed = 1,
         .showDay = 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The settings outlast each round, so a copy stored by the case before must go first.
        m_Settings->RemoveAllSettings();
        if (c.stored) m_Settings->SetString(OrvikAdsStrategy::StrategyCacheResponse, GoodB);
        // A new object also forgets the strategy held in memory; otherwise a 304 could apply the
        // one from the case before. The assignment drops the callback added in SetUp too, so it is
        // added again.
        strategy = OrvikAdsStrategy();
        completed = 0;
        strategy.OnDownloadComplete.push_back([this] { ++completed; });
        strategy.Init("http://127.0.0.1:" + std::to_string(port), "EU", "10002", "1", "0", "p", true);
        strategy.StartUpdate("42", "EU");
        Answer(c.status, c.body);
        Attempt(0.0f);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(ShowDay(), c.showDay);
        // Only an answer that could be used ends forcing, so errors, broken text and unknown
        // statuses leave it on.
        if (c.status != 304) EXPECT_TRUE(strategy.IsForceRequest()); // the next attempt is forced
        if (c.stored) EXPECT_EQ(m_Settings->GetString(OrvikAdsStrategy::StrategyCacheResponse), GoodB);
    }
}

TEST_F(StrategyTest, UnreachableServerUsesTheStoredCopy)
{
    m_Settings->SetString(OrvikAdsStrategy::StrategyCacheResponse, GoodB);
    // Nothing is expected to listen on port 1, so the connection itself fails and there is no HTTP
    // status at all. SetUp has already called StartUpdate; Init only changes the address before
    // the first attempt.
    strategy.Init("http://127.0.0.1:1", "EU", "10002", "1", "0", "p", true);
    Attempt(0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ShowDay(), 5);
}

TEST_F(StrategyTest, OfflineAsksNoServerAndUsesTheStoredCopyOrTheShippedFile)
{
    for (const bool stored : {true, false})
    {
        SCOPED_TRACE(stored);
        m_Settings->RemoveAllSettings();
        if (stored) m_Settings->SetString(OrvikAdsStrategy::StrategyCacheResponse, GoodB);
        strategy = OrvikAdsStrategy();
        completed = 0;
        strategy.OnDownloadComplete.push_back([this] { ++completed; });
        strategy.Init("http://127.0.0.1:" + std::to_string(port), "EU", "10002", "1", "0", "p", true);
        strategy.SetOffline(true);
        strategy.StartUpdate("42", "EU");
        // The server stands ready with a good answer, so a request sent by mistake would show up
        // as a showDay of 3 and a recorded query.
        Answer(200, GoodA);
        Attempt(0.0f);
        EXPECT_EQ(LastQuery(), "") << "no request goes out";
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(ShowDay(), stored ? 5 : 1);
    }
}

TEST_F(StrategyTest, ACorruptStoredCopyGivesWayToTheShippedFile)
{
    // The stored copy is reached by two ways, a server error and a 200 with broken text, and both
    // must get past it to the shipped file.
    for (const int serverStatus : {500, 200})
    {
        SCOPED_TRACE(serverStatus);
        m_Settings->RemoveAllSettings();
        m_Settings->SetString(OrvikAdsStrategy::StrategyCacheResponse, "{\"adver\":[{broken");
        strategy = OrvikAdsStrategy();
        completed = 0;
        strategy.OnDownloadComplete.push_back([this] { ++completed; });
        strategy.Init("http://127.0.0.1:" + std::to_string(port), "EU", "10002", "1", "0", "p", true);
        strategy.StartUpdate("42", "EU");
        Answer(serverStatus, serverStatus == 200 ? "{not json" : "");
        Attempt(0.0f);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(ShowDay(), 1) << "the shipped strategy keeps rewarded adverts on";
        // The unreadable copy is removed, so later attempts do not meet it again.
        EXPECT_FALSE(m_Settings->HasSetting(OrvikAdsStrategy::StrategyCacheResponse));
    }
}

TEST_F(StrategyTest, AnEqualAnswerDoesNotRewriteTheStoreAndUnknownTypesAreSkipped)
{
    Answer(200, GoodA);
    Attempt(0.0f);
    // Changes the store behind the strategy's back. The server sends GoodA again, equal to the
    // copy in memory, so nothing is written; a write would replace the marker.
    m_Settings->SetString(OrvikAdsStrategy::StrategyCacheResponse, "marker");
    Attempt(1800.0f);
    EXPECT_EQ(m_Settings->GetString(OrvikAdsStrategy::StrategyCacheResponse), "marker");
    // Only a rewarded entry: the interstitial configuration stays empty; type 3 is skipped.
    Answer(200, R"({"adver":[{"adverId":3,"adverType":3,"flow":[]}]})");
    Attempt(1800.0f);
    // The answer held no rewarded entry, so the 3 from GoodA stays in force.
    EXPECT_EQ(ShowDay(), 3);
    EXPECT_EQ(strategy.InterstitialStrategyConfig().AdvertType(), 0);
}

TEST_F(StrategyTest, DecoderRejectsBadShapesWithAReason)
{
    // The last two are valid JSON with numbers out of range: 1e300 does not fit a float, and
    // 99999999999 is above the int32 limit of 2147483647.
    const std::vector<const char*> bad = {"",
                                          "[]",
                                          "{\"adver\":5}",
                                          "{\"adver\":[1]}",
                                          "{\"adver\":[{\"adverType\":\"x\"}]}",
                                          "{\"adver\":[{\"flow\":[{\"priceFlows\":[{\"price\":1e300}]}]}]}",
                                          "{\"adver\":[{\"adverId\":99999999999}]}"};
    for (const char* text : bad)
    {
        // Declared anew for each text, so a reason left from the one before can not pass the
        // check.
        std::string error;
        EXPECT_FALSE(OrvikAdsStrategyData_V2::ParseStrategy(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // A null entry is accepted and keeps its place as an empty one, so the entry after it stays at
    // index 1.
    auto ok = OrvikAdsStrategyData_V2::ParseStrategy(R"({"adver":[null,{"adverType":1}]})", error);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(ok->adver[0].has_value());
    EXPECT_FALSE(ok->adver[1]->flow.has_value());
}
} // namespace
