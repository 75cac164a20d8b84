// A read of the store that fails is never taken for a missing row: the request is answered
// with the code of a failed write and nothing is run, granted or stored, and the same request
// sent again once the store reads is run (or answered from its kept answer) exactly once.

#include "gameserver/GameServer.h"
#include "gameserver/GameServerClient.h"
#include "gameserver/GameServerCodes.h"
#include "gameserver/OpenGameServer.h"
#include "support/FailingStoreRead.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using namespace Orvik::GameServer;
using Testing::FailingRead;
using Testing::GameServerClient;
using Testing::Typed;

constexpr const char* AccountRead = "FROM account WHERE uid";
constexpr const char* AnswerRead = "FROM answered WHERE";
constexpr const char* StateRead = "FROM player_state WHERE";

std::unique_ptr<GameServer> ReadTestServer(bool inMemory, const std::filesystem::path& folder)
{
    OpenSettings settings;
    settings.inMemory = inMemory;
    settings.dataFolder = folder;
    settings.env = "test";
    settings.tablesFolder = std::filesystem::path(ORVIK_CONTENT_DIR) / "tables";
    auto server = OpenGameServer(settings);
    if (server) server->clock = [] { return int64_t{1'800'000'000'000}; };
    return server;
}

Orvik::TypedRequest AddOneItem()
{
    Orvik::Communication::GmRequestBean gm;
    gm.Cmd = "addItem";
    gm.Args = Orvik::Communication::TextArray{std::vector<std::optional<std::string>>{"3001", "1"}};
    return Typed(gm);
}

TEST(StoreReadFailureTest, ARequestWhoseReadFailsIsRefusedAndItsRetryIsGrantedOnce)
{
    struct Case
    {
        const char* name;
        const char* read;
        int skip;    // the runs of the read that go through first
        int times;   // the runs that may fail
        bool replay; // the device sends the answered request again, else a new one
        bool kept;   // the server holds its copy of the session (no login since its last write)
    };
    // After a login the batch reads its account, then a kept answer (a replay) or the state (on
    // the snapshot, then again inside the writer's transaction). A new request of the session
    // the server kept reads only the state inside the transaction; its replay reads the account.
    const Case cases[] = {
        {.name = "account", .read = AccountRead, .skip = 0, .times = 1, .replay = false, .kept = false},
        {.name = "account of a replay", .read = AccountRead, .skip = 0, .times = 1, .replay = true, .kept = false},
        {.name = "kept answer of a replay", .read = AnswerRead, .skip = 0, .times = 1, .replay = true, .kept = false},
        {.name = "state on the snapshot", .read = StateRead, .skip = 0, .times = 1, .replay = false, .kept = false},
        {.name = "state in the transaction", .read = StateRead, .skip = 1, .times = 1, .replay = false, .kept = false},
        {.name = "state on both", .read = StateRead, .skip = 0, .times = 2, .replay = false, .kept = false},
        {.name = "state of a kept session", .read = StateRead, .skip = 0, .times = 1, .replay = false, .kept = true},
        {.name = "account of a kept session's replay",
         .read = AccountRead,
         .skip = 0,
         .times = 1,
         .replay = true,
         .kept = true},
        {.name = "kept answer of a kept session's replay",
         .read = AnswerRead,
         .skip = 0,
         .times = 1,
         .replay = true,
         .kept = true},
    };
    for (const bool inMemory : {true, false})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (inMemory ? " (in memory)" : " (readers beside)"));
            Testing::TempFolder folder;
            auto server = ReadTestServer(inMemory, folder.path);
            ASSERT_TRUE(server);
            GameServerClient client(*server);
            client.Register("device-1");
            ASSERT_EQ(client.Login(), 0);
            const int answered = client.sequence + 1;
            ASSERT_EQ(client.Call("gm", AddOneItem(), answered).first, 0);
            const int held = Testing::PropCount(client.Init(), 3001);
            GameServerStore& store = server->Store();
            const std::string state = store.LoadState(client.playerId).value();
            const StoredAnswer kept = store.FindAnswer(client.playerId, answered).value();
            const int64_t answers = store.CountAnswers();
            if (!c.kept) ASSERT_EQ(client.Login(), 0);
            const int sent = c.replay ? answered : client.sequence + 1;

            Testing::LogCapture logs;
            {
                FailingRead failing(c.read, c.skip, c.times);
                ASSERT_TRUE(failing.Ready());
                EXPECT_EQ(client.Call("gm", AddOneItem(), sent).first, Codes::LogicError);
                EXPECT_GE(FailingRead::Failed(), 1); // the first failure ends the request
            }
            // logged with what was read and for whom
            EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "could not be read"));
            const int64_t whom = c.read == AccountRead ? client.uid : client.playerId;
            EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, std::to_string(whom)));
            EXPECT_EQ(store.LoadState(client.playerId).value(), state);
            const auto after = store.FindAnswer(client.playerId, answered);
            ASSERT_TRUE(after);
            EXPECT_EQ(after->data, kept.data);
            EXPECT_EQ(after->code, kept.code);
            EXPECT_EQ(store.CountAnswers(), answers);
            EXPECT_EQ(Testing::PropCount(client.Init(), 3001), held);

            // Once the store reads again, the retries are one request: run (or replayed) once.
            EXPECT_EQ(client.Call("gm", AddOneItem(), sent).first, 0);
            EXPECT_EQ(client.Call("gm", AddOneItem(), sent).first, 0);
            EXPECT_EQ(Testing::PropCount(client.Init(), 3001), c.replay ? held : held + 1);
        }
}

TEST(StoreReadFailureTest, ARegistrationOrLoginWhoseAccountCannotBeReadMakesNothing)
{
    Testing::TempFolder folder;
    auto server = ReadTestServer(true, folder.path);
    ASSERT_TRUE(server);
    GameServerClient client(*server);
    ASSERT_EQ(client.Register("device-1")["result"], 1);
    const int64_t uid = client.uid;
    ASSERT_EQ(client.Login(), 0);
    const int sequence = client.sequence;
    Testing::LogCapture logs;
    {
        // The device sends the secret it was given: a failed look-up of it makes no new account.
        FailingRead failing("FROM account WHERE sk", 0, 1);
        ASSERT_TRUE(failing.Ready());
        EXPECT_EQ(client.Register("device-1")["result"], 0);
        EXPECT_EQ(FailingRead::Failed(), 1);
    }
    {
        FailingRead failing(AccountRead, 0, 1);
        EXPECT_EQ(client.Login(), Codes::DamagedData);
        EXPECT_EQ(FailingRead::Failed(), 1);
    }
    EXPECT_EQ(logs.Count(Platform::LogLevel::Error), 2);
    // the secret itself is never logged
    for (const auto& record : logs.Records())
        EXPECT_EQ(record.message.find(client.sk), std::string::npos) << record.message;
    const nlohmann::json again = client.Register("device-1");
    EXPECT_EQ(again["result"], 1);
    EXPECT_EQ(again["uid"], uid);
    EXPECT_EQ(again["isNew"], false);
    ASSERT_EQ(client.Login(), 0);
    EXPECT_EQ(client.sequence, sequence);
}
} // namespace
