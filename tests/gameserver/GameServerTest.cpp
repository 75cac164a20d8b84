/*
 * Runs the game server inside the test process and checks its answers, its stored state and the
 * database files it leaves. The usual server case opens a store in memory under a clock that
 * stands still, registers a device, logs in, sends typed batches through GameServerClient and
 * reads the outcome back with a fresh init. Registration has to come before login, and login
 * before the batches, because login yields the unique key a batch is checked against. The store
 * cases drive GameServerStore directly and close and reopen a file where the question is what
 * survives. The client's remembered secrets and the SaveFailures count outlive a single case, so
 * cases that depend on them clear them first.
 */
#include "gameserver/GameServer.h"

#include "config/Constant.h"
#include "config/constants/ConstantsHelp.h"
#include "frame/util/Base64Helper.h"
#include "gameserver/GameServerClient.h"
#include "gameserver/GameServerCodes.h"
#include "gameserver/LocalServerRules.h"
#include "gameserver/OpenGameServer.h"
#include "gameserver/SqliteLibrary.h"
#include "gameserver/StoredItemCharge.h"
#include "localserver/ServerActivity.h"
#include "localserver/ServerWorld.h"
#include "localserver/WonLevelBonus.h"
#include "match/session/level/LevelConfigModel.h"
#include "match/session/level/LevelDataCodec.h"
#include "platform/core/SaveFailures.h"
#include "platform/engine/Folders.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>

namespace
{
using namespace Orvik::GameServer;
using Testing::GameServerClient;
using Testing::Typed;

// Because this time does not move by itself, no life refills between two calls of a case. The
// exact energy counts below rely on that; a case that needs time to pass replaces the server's
// clock.
constexpr int64_t T0 = 1'800'000'000'000; // a fixed server clock
// The lives a new account starts with, as the server counts them. It has to agree with the
// server's own cap: one case compares a fresh init with it, and another uses it as the number of
// lost tries that empties the account.
constexpr int32_t MaxEnergy = 5;
// The time one life takes to come back: 1800 * 1000 = 1,800,000 ms, half an hour. Two periods are
// the hour after which two lives have returned.
constexpr int64_t EnergyPeriodMs = 1800 * 1000;

// Builds the server most of the cases talk to: nothing on disk, the shipped tables, and the test
// store key's public half. The env is a parameter because gm commands, which many cases use for
// their setup, are refused under "pro" and answered under the default "test".
std::unique_ptr<GameServer> MemoryServer(const std::string& env = "test")
{
    OpenSettings settings;
    settings.inMemory = true;
    settings.env = env;
    settings.tablesFolder = std::filesystem::path(ORVIK_CONTENT_DIR) / "tables";
    settings.storeKeyPem = Testing::TestStoreKey().PublicPem();
    auto server = OpenGameServer(settings);
    // Replaced before any request is handled, so each time the server reads from its clock during
    // a case is T0, starting with the registration's own timestamp.
    server->clock = [] { return T0; };
    return server;
}

TEST(GameServerTest, RegistrationCreatesTheAccountOnceAndFindsItAgain)
{
    auto server = MemoryServer();
    GameServerClient client(*server);
    // The secrets are shared by the client objects (the call is static), so one remembered from an
    // earlier case could be sent along with "device-1". Clearing belongs before the first Register
    // and not between the two: without its secret the second call would make a new account, as the
    // next case shows.
    GameServerClient::ForgetSecrets();
    auto first = client.Register("device-1");
    auto again = client.Register("device-1");
    auto other = client.Register("device-2");
    // Registration answers 1 for success and 0 for a refusal, the opposite of the batch calls
    // below, where code 0 means the request was applied.
    EXPECT_EQ(first["result"], 1);
    EXPECT_TRUE(first["isNew"].get<bool>());
    EXPECT_FALSE(again["isNew"].get<bool>());
    EXPECT_EQ(first["uid"], again["uid"]);
    EXPECT_EQ(first["playerId"], again["playerId"]);
    EXPECT_NE(first["uid"], other["uid"]);
    // The timestamp in the answer comes from the server's replaceable clock and not from the
    // machine's.
    EXPECT_EQ(first["ancTs"], T0);
    // The account's key is a random secret of the server's, not the text the device sent.
    EXPECT_NE(first["sk"], "device-1");
    EXPECT_EQ(first["sk"].get<std::string>().size(), 32u);
    EXPECT_EQ(first["sk"], again["sk"]);
}

TEST(GameServerTest, ADeviceIdAloneNeverHandsOutAnExistingAccount)
{
    auto server = MemoryServer();
    GameServerClient owner(*server);
    GameServerClient::ForgetSecrets();
    auto first = owner.Register("device-1");
    ASSERT_EQ(first["result"], 1);
    ASSERT_EQ(owner.Login(), 0);
    // Whoever knows only the device id gets a new account of its own, never the owner's.
    GameServerClient::ForgetSecrets();
    GameServerClient thief(*server);
    auto taken = thief.Register("device-1");
    ASSERT_EQ(taken["result"], 1);
    EXPECT_TRUE(taken["isNew"].get<bool>());
    EXPECT_NE(taken["uid"], first["uid"]);
    EXPECT_NE(taken["sk"], first["sk"]);
    // Nor does the device id log in to the owner's account.
    thief.uid = first["uid"].get<int64_t>();
    // The uid is right and only the key is wrong, so this login can be refused on nothing but the
    // key. The device id is the likeliest wrong key to be accepted by mistake, since registration
    // is given exactly that text.
    thief.sk = "device-1";
    EXPECT_EQ(thief.Login(), Codes::DamagedData);
    // The owner logs in once more after the refused attempt: a wrong key sent for an account must
    // not change that account or shut its owner out.
    EXPECT_EQ(owner.Login(), 0);
}

TEST(GameServerTest, AStoreMadeBeforeSecretsKeepsItsAccountsButNeverHandsThemOut)
{
    auto server = MemoryServer();
    const auto legacy = server->Store().CreateAccount("device-9"); // its key is the device id
    ASSERT_TRUE(legacy);
    GameServerClient::ForgetSecrets();
    GameServerClient client(*server);
    // The text sent here equals the key stored in the old row, so a lookup by that text alone
    // would find the row and answer isNew false. The expected answer is a new account with another
    // uid, while the old row stays in the store.
    auto answer = client.Register("device-9");
    EXPECT_TRUE(answer["isNew"].get<bool>());
    EXPECT_NE(answer["uid"].get<int64_t>(), legacy->uid);
}

TEST(GameServerTest, RegistrationRefusesFormsItCannotRead)
{
    struct Case
    {
        const char* name;
        std::string body;
    };
    // The cases go through the reading of the form step by step: the field is there, it decodes as
    // Base64, the result parses as JSON, and the key in it is present, not empty and a string.
    // Each body passes the steps before the one it fails, so a refusal points to a single check.
    const Case cases[] = {
        {.name = "no info field", .body = "other=1"},
        {.name = "not Base64", .body = "info=%%%"},
        {.name = "not JSON", .body = "info=" + Orvik::Base64Helper::Encode("not json")},
        {.name = "no key", .body = "info=" + Orvik::Base64Helper::Encode(R"({"ts":""})")},
        {.name = "empty key", .body = "info=" + Orvik::Base64Helper::Encode(R"({"sk":""})")},
        {.name = "key not text", .body = "info=" + Orvik::Base64Helper::Encode(R"({"sk":5})")},
    };
    // One server serves the whole table, because a refused form needs no account and leaves
    // nothing behind that the next case would meet.
    auto server = MemoryServer();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The fields are, in order, whether the request is a POST, its target, its body, and the
        // origin that is put in front of links in an answer. The origin matters to the level patch
        // case and is left empty here.
        auto reply = server->Handle({true, "/regist", c.body, ""});
        auto answer = nlohmann::json::parse(reply.body);
        // A refusal is still a JSON answer with a message in it. The parse above would throw on an
        // empty or plain body, so these checks also hold the answer to its format.
        EXPECT_EQ(answer["result"], 0);
        EXPECT_FALSE(answer["message"].get<std::string>().empty());
    }
}

TEST(GameServerTest, LoginNeedsTheRegisteredKeyAndLaterBatchesItsUniqueKey)
{
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    // Saved so that the right key can be put back after the wrong one was tried. The same client
    // then logs in, which shows that the refusal hung on the key alone.
    const std::string key = client.sk;
    client.sk = "someone-else";
    EXPECT_EQ(client.Login(), Codes::DamagedData);
    client.sk = key;
    EXPECT_EQ(client.Login(), 0);
    EXPECT_FALSE(client.uniqueKey.empty());
    EXPECT_EQ(client.Init().BaseInfo->PlayerId, client.playerId);
    // Login handed out the unique key that accompanies later batches. With that key replaced the
    // account is still the same one, yet the batch gets BadSession, a code of its own apart from
    // the DamagedData of a wrong login key.
    client.uniqueKey = "stale";
    EXPECT_EQ(client.Call("init", Typed(Orvik::Communication::InitRequestBean{})).first, Codes::BadSession);
}

TEST(GameServerTest, LevelsMoveTheServersOwnStateAndCapTheClientsCoins)
{
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    auto fresh = client.Init();
    EXPECT_EQ(fresh.User->Coin, 0);
    EXPECT_EQ(fresh.User->Energy, MaxEnergy);
    EXPECT_EQ(fresh.BaseInfo->TopLevel, 0);

    // The lives through this sequence: 5 at the start, 5 after level 1, 4 when level 2 begins,
    // still 4 when it is given up, 3 when it begins again, 4 when it is won. End's second argument
    // is the outcome, 0 for won and 1 for given up.
    EXPECT_EQ(client.Begin(1), 0); // level 1 costs no life
    EXPECT_EQ(client.End(1, 0), 0);
    EXPECT_EQ(client.Begin(2), 0);
    EXPECT_EQ(client.End(2, 1), 0); // given up: the life stays spent
    EXPECT_EQ(client.Begin(2), 0);
    EXPECT_EQ(client.End(2, 0), 0); // won: the life comes back
    auto after = client.Init();
    EXPECT_EQ(after.BaseInfo->TopLevel, 2);
    // One life short of full: two starts of level 2 took two lives, and only the won one gave its
    // life back. The clock stood still, so none came back through time.
    EXPECT_EQ(after.User->Energy, MaxEnergy - 1);
    // Not the 100000 claimed each time: at most what each won level's table allows.
    EXPECT_GT(after.User->Coin, 0);
    // Two levels were won, so the bound is twice the cap of one win. The abandoned try may add
    // nothing to it.
    EXPECT_LE(after.User->Coin, 2 * Orvik::LocalServer::WonLevelBonusMax({2, 100}));
}

// The server in the game's process reads the game's level table; a level won offline is sent at
// the next start before the game has read it, and is booked with its coins by the server's own
// copy of the shipped table.
TEST(GameServerTest, ALevelSentBeforeTheGameReadsItsLevelsIsBookedWithItsCoins)
{
    // A precondition on the whole process: no earlier case may have loaded the game's level table.
    // If one had, the pass without a file of its own could find level 1 there, and the missing
    // table would go unnoticed.
    ASSERT_EQ(Orvik::LevelConfigModel::ConfigsCount(), 0);
    for (const bool ownCopy : {true, false})
    {
        SCOPED_TRACE(ownCopy);
        // Made anew in each pass and before the server opens, so that a pass is judged by its own
        // log lines. The pass with the file must show no such error, and the other one must.
        Testing::LogCapture logs;
        OpenSettings settings;
        settings.inMemory = true;
        settings.env = "test";
        if (ownCopy)
            settings.levelFile =
                std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/Configs/levelConfigA.bytes";
        auto server = OpenGameServer(settings);
        ASSERT_TRUE(server);
        server->clock = [] { return T0; };
        GameServerClient client(*server);
        client.Register("device-1");
        ASSERT_EQ(client.Login(), 0);
        Orvik::Communication::EndLevelRequestBean won;
        won.LevelId = 1;
        won.Coin = 30; // within level 1's cap
        ASSERT_EQ(client.Begin(1), 0);
        ASSERT_EQ(client.Call("endLevel", Typed(won)).first, 0);
        const auto after = client.Init();
        // The level counts as won in both passes. A missing level table costs the player the coins
        // and leaves an error in the log, but does not hold back the progress.
        EXPECT_EQ(after.BaseInfo->TopLevel, 1);
        // Compares two truths: with its own file the server books at least the 30 claimed coins,
        // and without it the balance has to stay below 30.
        EXPECT_EQ(after.User->Coin >= 30, ownCopy);
        EXPECT_EQ(logs.Contains(Platform::LogLevel::Error, "no level table holds level 1"), !ownCopy);
    }
}

// The stand-alone server caps a won level's coins by the level in its own file: its difficulty's
// win coins and the bonus cap, however many cells its board lays (level 51 a few, level 7 all).
TEST(GameServerTest, AWinsCoinsAreCappedByWhatTheLevelInItsFileCanPay)
{
    ASSERT_EQ(Orvik::LevelConfigModel::ConfigsCount(), 0);
    const std::filesystem::path levelFile =
        std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / "Assets/GameMain/Configs/levelConfigA.bytes";
    std::string bytes;
    ASSERT_TRUE(Platform::ReadWholeFile(levelFile, bytes));
    const auto levels = Orvik::LevelDataCodec::DecodeLevelFile(bytes);
    ASSERT_TRUE(levels.Ok());
    for (const int level : {7, 51})
    {
        SCOPED_TRACE(level);
        // Level numbers start at 1 and the list at 0, so level 51 is read from index 50 and the
        // list needs at least 51 entries. The check stands before the access because an index past
        // the end of a vector is undefined.
        ASSERT_GE(levels.value->size(), static_cast<size_t>(level));
        const auto detail = Orvik::LevelDataCodec::DecodeLevelDetail(*(*levels.value)[level - 1].detailRaw);
        ASSERT_TRUE(detail.Ok());
        const Orvik::LocalServer::LevelBonusFacts facts = Orvik::LocalServer::LevelBonusFactsOf(**detail.value);
        // Guards the case's own premise. Level 51 was picked because its board lays few cells; if
        // the shipped level changed, the two levels would no longer stand for a sparse and a full
        // board, and this line would tell.
        if (level == 51) EXPECT_LT(facts.laidCells, 20);
        OpenSettings settings;
        settings.inMemory = true;
        settings.env = "test";
        settings.levelFile = levelFile;
        auto server = OpenGameServer(settings);
        ASSERT_TRUE(server);
        server->clock = [] { return T0; };
        GameServerClient client(*server);
        client.Register("device-1");
        ASSERT_EQ(client.Login(), 0);
        // Sets the player's top level just below the one to play: 6 for level 7, 50 for level 51.
        // Without it the start would be refused with LevelMismatch, as for a level ahead of the
        // player.
        client.Gm("levelUpdate", {std::to_string(level - 1)});
        // The balance is taken after the gm command, so the difference below holds the coins of
        // this one win and nothing the setup may have brought.
        const int64_t before = client.Init().User->Coin;
        ASSERT_EQ(client.Begin(level), 0);
        ASSERT_EQ(client.End(level, 0), 0);
        // The client claims far more than a level can pay, so the gain has to equal the cap
        // exactly and not merely stay under it. The next line computes the cap a second way, from
        // the difficulty alone, and the two have to agree.
        EXPECT_EQ(client.Init().User->Coin - before, Orvik::LocalServer::WonLevelBonusMax(facts));
        EXPECT_EQ(client.Init().User->Coin - before, Orvik::Constant::WonLevelCoinsMax((*detail.value)->difficulty));
    }
}

TEST(GameServerTest, LevelRequestsItCannotApplyAreRefusedWithTheirCode)
{
    // One start of a level: the gm commands that prepare the account, the level and the boosters
    // sent, and the code expected. A code of 0 stands for the accepted start, which is then
    // checked for what it took instead of for having changed nothing.
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::vector<std::string>>> setup; // gm commands first
        int level;
        std::vector<int32_t> boosters;
        int code;
    };
    // The boosters are counted with their repeats. With one 3001 held and 3001 listed twice, a
    // check of each entry on its own would pass both; the start has to be refused and the single
    // one kept. With two held the same list passes and takes both.
    const Case cases[] = {
        {.name = "a level ahead", .setup = {}, .level = 3, .boosters = {}, .code = Codes::LevelMismatch},
        {.name = "an older level",
         .setup = {{"levelUpdate", {"6"}}},
         .level = 5, // 1 and 2: mini-games too
         .boosters = {},
         .code = Codes::LevelMismatch},
        {.name = "a booster not held", .setup = {}, .level = 1, .boosters = {3001}, .code = Codes::PropNotEnough},
        {.name = "one held, two listed",
         .setup = {{"addItem", {"3001", "1"}}},
         .level = 1,
         .boosters = {3001, 3001},
         .code = Codes::PropNotEnough},
        {.name = "two held, two listed",
         .setup = {{"addItem", {"3001", "2"}}},
         .level = 1,
         .boosters = {3001, 3001},
         .code = 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets a server of its own, so items and levels granted by one setup cannot make
        // the next case pass or fail.
        auto server = MemoryServer();
        GameServerClient client(*server);
        client.Register("device-1");
        ASSERT_EQ(client.Login(), 0);
        for (const auto& [cmd, args] : c.setup)
            client.Gm(cmd, args);
        // Read after the setup and before the start: a refusal is judged by comparing energy and
        // boosters with this answer. A start that took the first booster and then failed on the
        // second would show up as a difference.
        auto before = client.Init();
        EXPECT_EQ(client.Begin(c.level, c.boosters), c.code);
        auto after = client.Init();
        if (c.code != 0)
        {
            EXPECT_EQ(after.User->Energy, before.User->Energy);
            EXPECT_EQ(Testing::PropCount(after, 3001), Testing::PropCount(before, 3001));
        }
        else
            EXPECT_EQ(Testing::PropCount(after, 3001), Testing::PropCount(before, 3001) - 2);
    }
}

TEST(GameServerTest, NoLifeLeftRefusesTheStart)
{
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    // Makes level 2 the next one to play. Level 1 costs no life, so the account could not be
    // emptied by losing it.
    ASSERT_EQ(client.Gm("levelUpdate", {"1"}), 0);
    for (int i = 0; i < MaxEnergy; ++i)
    {
        ASSERT_EQ(client.Begin(2), 0);
        ASSERT_EQ(client.End(2, 1), 0);
    }
    // Five lost tries have spent the five lives, and the clock still shows T0, so there is none to
    // start with.
    EXPECT_EQ(client.Begin(2), Codes::EnergyNotEnough);
    // An hour later two lives are back; one goes on the start.
    server->clock = [] { return T0 + 2 * EnergyPeriodMs; };
    EXPECT_EQ(client.Begin(2), 0);
    // Counted from zero: two periods bring two lives, the start takes one, and one is left.
    EXPECT_EQ(client.Init().User->Energy, 1);
}

TEST(GameServerTest, AReplayedRequestIsAnsweredAgainButAppliedOnce)
{
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    ASSERT_EQ(client.Gm("addItem", {"3001", "2"}), 0);
    // The next unused number, fixed here so that both starts can carry it. The server recognises a
    // repeat by its sequence number, so two calls that were numbered separately would be two
    // requests and would take two boosters.
    const int seq = client.sequence + 1;
    EXPECT_EQ(client.Begin(1, {3001}, seq), 0);
    EXPECT_EQ(client.Begin(1, {3001}, seq), 0); // the same request sent again
    // Two were given and one is left, so the repeated start got its answer without running the
    // rules again.
    EXPECT_EQ(Testing::PropCount(client.Init(), 3001), 1);
    // The same sequence for another method is not a replay of it.
    EXPECT_EQ(client.End(1, 0, seq), Codes::LogicError);
    // The refused End must not have counted as a win of level 1, even though a start of that level
    // was open.
    EXPECT_EQ(client.Init().BaseInfo->TopLevel, 0);
    // A second login continues above every answered sequence.
    ASSERT_EQ(client.Login(), 0);
    // The client numbers its next requests from what login told it. Had login answered with a
    // lower number, a new request could carry one already answered and be taken for a repeat.
    EXPECT_GE(client.sequence, seq);
}

// Every number but 0 is matched to its answer, the highest and the negative ones too.
TEST(GameServerTest, AReplayIsAppliedOnceWhateverItsNumber)
{
    // The lowest int is written as a subtraction because 2147483648 does not fit into an int, and
    // the minus sign is applied only after the literal is read.
    for (const int seq : {2147483647, -5, -2147483647 - 1})
    {
        SCOPED_TRACE(seq);
        // A new server for each number, because the kept answers form a window below the newest
        // one: after 2147483647 the negative numbers would lie far behind it and be refused as
        // stale.
        auto server = MemoryServer();
        GameServerClient client(*server);
        client.Register("device-1");
        ASSERT_EQ(client.Login(), 0);
        ASSERT_EQ(client.Gm("addItem", {"3001", "2"}), 0);
        EXPECT_EQ(client.Begin(1, {3001}, seq), 0);
        EXPECT_EQ(client.Begin(1, {3001}, seq), 0);
        EXPECT_EQ(Testing::PropCount(client.Init(), 3001), 1);
    }
}

// Only a window of each player's newest answers is kept: a repeat inside it is answered
// again, an older one is refused, and neither grants twice.
TEST(GameServerTest, OnlyTheNewestAnswersAreKeptAndAnOlderRepeatGrantsNothing)
{
    // Taken from the store's own constant, so the case follows when the window is resized, and
    // cast to int because it is used in arithmetic on sequence numbers.
    constexpr int Window = static_cast<int>(GameServerStore::KeptAnswers);
    constexpr int32_t Item = 3001;
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    const int before = Testing::PropCount(client.Init(), Item);
    // The gm request is built by hand instead of through client.Gm because Call lets the case
    // choose its sequence number. The same content goes out each time, so the requests differ in
    // their number alone.
    Orvik::Communication::GmRequestBean gm;
    gm.Cmd = "addItem";
    gm.Args = Orvik::Communication::TextArray{std::vector<std::optional<std::string>>{std::to_string(Item), "1"}};
    const int first = client.sequence + 1;
    // Ten more than the window holds, so at least the ten oldest of these requests must have lost
    // their kept answers by the end of the loop.
    const int requests = Window + 10;
    for (int i = 0; i < requests; ++i)
        ASSERT_EQ(client.Call("gm", Typed(gm), first + i).first, 0);
    const int newest = first + requests - 1;
    EXPECT_LE(server->Store().CountAnswers(), Window);
    struct Repeat
    {
        const char* what;
        int sequence;
        int code;
    };
    // The two middle entries sit on both sides of the window's edge. If the window were 100 and
    // first were 5, then 110 requests would end at 114, the oldest kept would be 15, and 14 and 5
    // would be refused.
    for (const Repeat& repeat : {Repeat{"the newest", newest, 0}, Repeat{"the oldest kept", newest - Window + 1, 0},
                                 Repeat{"the first behind the window", newest - Window, Codes::StaleRequest},
                                 Repeat{"the first of all", first, Codes::StaleRequest}})
    {
        SCOPED_TRACE(repeat.what);
        EXPECT_EQ(client.Call("gm", Typed(gm), repeat.sequence).first, repeat.code);
    }
    // One item for each numbered request and none for the four repeats, whether they were answered
    // from the store or refused.
    EXPECT_EQ(Testing::PropCount(client.Init(), Item), before + requests);

    // A jump of the numbers drops every answer it leaves behind.
    const int jumped = client.sequence + 5 * Window;
    ASSERT_EQ(client.Call("gm", Typed(gm), jumped).first, 0);
    // Only the jump's own answer is left. The jump goes five windows ahead, so the former newest
    // answer, which was repeated successfully a moment ago, is now stale as well.
    EXPECT_EQ(server->Store().CountAnswers(), 1);
    EXPECT_EQ(client.Call("gm", Typed(gm), newest).first, Codes::StaleRequest);
    // Answers an older server kept far behind go at the player's next login.
    const Found<Account> account = server->Store().FindAccountByUid(client.uid);
    ASSERT_TRUE(account);
    // Written straight into the store because the server drops such an answer itself, as the jump
    // just showed. It lies three windows behind the newest, and the count of 2 before the login
    // proves that it was really there to be dropped.
    ASSERT_TRUE(server->Store().SaveAnswer(account->playerId, jumped - 3 * Window, {"gm", 0, ""}));
    ASSERT_EQ(server->Store().CountAnswers(), 2);
    ASSERT_EQ(client.Login(), 0);
    EXPECT_EQ(server->Store().CountAnswers(), 1);
    // The jump was a new request and added one more item. The refused repeat after it and the
    // login added none.
    EXPECT_EQ(Testing::PropCount(client.Init(), Item), before + requests + 1);
}

TEST(GameServerTest, PlayersGetIdsAboveEveryBotsId)
{
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    // FirstUid is the lower bound the ids are held to; no bot takes part here, so the separation
    // rests on that constant staying above the bots' ids.
    EXPECT_GE(client.uid, GameServerStore::FirstUid);
    EXPECT_GT(client.playerId, client.uid);
    GameServerClient other(*server);
    other.Register("device-2");
    // The second account takes the very next uid: numbers are handed out one by one, starting at
    // the bound checked above.
    EXPECT_EQ(other.uid, client.uid + 1);
}

TEST(GameServerTest, TheShippedConstantsGoToEveryClientThatLacksTheirVersion)
{
    auto server = MemoryServer();
    struct Case
    {
        const char* target;
        int status;
    };
    // The version is compared for equality and not for age. A client claiming 7 has a higher
    // number than the shipped version 1 and still gets the table; only the client that names
    // exactly 1 is told that nothing changed.
    for (const Case& c : {Case{.target = "/config/constant?appVersion=10002&version=0&pack=pack", .status = 200},
                          Case{.target = "/config/constant?appVersion=10002&version=7&pack=pack", .status = 200},
                          Case{.target = "/config/constant?appVersion=10002&version=1&pack=pack", .status = 304}})
    {
        SCOPED_TRACE(c.target);
        const HttpReply reply = server->Handle({false, c.target, "", ""});
        ASSERT_EQ(reply.status, c.status);
        // A 304 carries no table to decode, so the checks of the content apply to the other two
        // replies.
        if (c.status != 200) continue;
        const std::optional<std::string> bytes = Orvik::Base64Helper::Decode(reply.body);
        ASSERT_TRUE(bytes);
        std::string error;
        const auto config = Orvik::ConstantsHelp::DecodeConstantsMsgPack(*bytes, error);
        ASSERT_TRUE(config && config->param) << error;
        EXPECT_EQ(config->version, 1);
        const auto mantissa = std::find_if(config->param->begin(), config->param->end(),
                                           [](const auto& d) { return d.Key() == "level_win_video_level_mantissa"; });
        // Has to stop the case here: find_if returns the end iterator when the key is missing, and
        // the next line would then read past the last entry.
        ASSERT_NE(mantissa, config->param->end());
        // The value is compared as text. Its leading zero would be lost if it were read as a
        // number on the way through encoding and decoding.
        EXPECT_EQ(mantissa->value, "05");
    }
    // Without shipped constants every copy counts as current.
    OpenSettings bare;
    bare.inMemory = true;
    EXPECT_EQ(OpenGameServer(bare)->Handle({false, "/config/constant?version=0", "", ""}).status, 304);
}

TEST(GameServerTest, GmIsRefusedInProductionAndAnsweredElsewhere)
{
    struct Case
    {
        const char* env;
        int code;
    };
    // Only "pro" refuses gm commands. The other three names answer them, so a server that is to be
    // closed to gm has to be opened with exactly that env.
    for (const Case& c : {Case{.env = "pro", .code = Codes::GmRefused}, Case{.env = "pre", .code = 0},
                          Case{.env = "test", .code = 0}, Case{.env = "dev", .code = 0}})
    {
        SCOPED_TRACE(c.env);
        auto server = MemoryServer(c.env);
        GameServerClient client(*server);
        client.Register("device-1");
        ASSERT_EQ(client.Login(), 0);
        EXPECT_EQ(client.Gm("addItem", {"3002", "4"}), c.code);
        // Looks at the effect as well as the code: four items where the command was answered and
        // none where it was refused. The init itself works under each env.
        EXPECT_EQ(Testing::PropCount(client.Init(), 3002), c.code == 0 ? 4 : 0);
    }
}

TEST(GameServerTest, GrantsComeFromTheGoodsTableNotTheRequest)
{
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    // Goods row 11002 sells one 3001 for 200 coins.
    ASSERT_EQ(client.Gm("addItem", {"1001", "500"}), 0);
    // A test payment grants the goods without taking their price, so the 500 coins are still there
    // afterwards. Together with the two purchases that makes three of item 3001 for 400 coins.
    EXPECT_EQ(client.Gm("payTest", {"11002"}), 0);
    Orvik::Communication::BuyRequestBean buy;
    buy.GoodsId = 11002;
    buy.Num = 1;
    EXPECT_EQ(client.Call("buy", Typed(buy)).first, 0);
    EXPECT_EQ(client.Call("buy", Typed(buy)).first, 0);
    auto init = client.Init();
    EXPECT_EQ(Testing::PropCount(init, 3001), 3);
    EXPECT_EQ(init.User->Coin, 500 - 400);
    // After two purchases 100 coins are left and the row costs 200, so the third is refused. The
    // request names only a goods id and a number; the price comes from the server's table.
    EXPECT_EQ(client.Call("buy", Typed(buy)).first, Codes::CoinNotEnough);
    // An id that names no goods row. Both ways of getting goods have to refuse it, and the balance
    // read at the end shows that neither charged for it.
    buy.GoodsId = 111;
    EXPECT_NE(client.Call("buy", Typed(buy)).first, 0);
    EXPECT_EQ(client.Gm("payTest", {"111"}), Codes::ConfigError);
    EXPECT_EQ(client.Init().User->Coin, 500 - 400);
}

TEST(GameServerTest, ATestPaymentOfAShopProductGrantsTheServersProductList)
{
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    // The difference to this balance is what counts, so the case does not depend on what a new
    // account starts with.
    const int32_t before = client.Init().User->Coin;
    // Row 1 of the shipped product list is shop id 101, 1000 coins.
    EXPECT_EQ(client.Gm("payTest", {"1"}), 0);
    EXPECT_EQ(client.Init().User->Coin, before + 1000);
    // A number that is in neither list is refused with ConfigError, the same code an unknown goods
    // row gets from payTest.
    EXPECT_EQ(client.Gm("payTest", {"999"}), Codes::ConfigError);
}

TEST(GameServerTest, AMethodThisServerSellsNothingForGetsACodeAndChangesNothing)
{
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    // Counted after the login, so the comparison below sees only the refused call. Its answer is
    // not kept: a request that changed nothing needs no protection against being applied twice,
    // and a repeat can simply be judged again.
    const int64_t answers = server->Store().CountAnswers();
    EXPECT_EQ(client.Call("giftCode", Typed(Orvik::Communication::GiftCodeRequestBean{})).first, Codes::ConfigError);
    EXPECT_EQ(server->Store().CountAnswers(), answers);
}

TEST(GameServerTest, EveryOrderGetsItsOwnIdAndABadProductIsRefused)
{
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    auto first = client.Call("order", Typed(Testing::PaidOrder(client.playerId, 7)));
    auto second = client.Call("order", Typed(Testing::PaidOrder(client.playerId, 7)));
    ASSERT_EQ(first.first, 0);
    ASSERT_EQ(second.first, 0);
    // The response data is held by its base type, and the cast to the order's type is not checked
    // at run time. It is right only for a successful "order" call, which is why both codes are
    // asserted first. The pointers stay valid as long as first and second live.
    const auto* a = static_cast<const Orvik::Communication::OrderResponseBean*>(first.second.data.get());
    const auto* b = static_cast<const Orvik::Communication::OrderResponseBean*>(second.second.data.get());
    ASSERT_TRUE(a && b && a->OrederId && b->OrederId);
    EXPECT_FALSE(a->OrederId->empty());
    EXPECT_NE(*a->OrederId, *b->OrederId);
    // Product 0 is refused by its code alone. The order is otherwise built by the same helper as
    // the two accepted ones, so the product number is the only difference.
    EXPECT_NE(client.Call("order", Typed(Testing::PaidOrder(client.playerId, 0))).first, 0);
    Orvik::Communication::PayFailedRequestBean failed;
    failed.OrderId = *a->OrederId;
    EXPECT_EQ(client.Call("payFailed", Typed(failed)).first, 0);
}

// Tells whether an init answer holds a timed item with at least one entry of data. The list and
// its elements are optional, so each is tested before it is read; a missing list, or an item whose
// data is empty, counts as not held.
bool HoldsTimedItem(const Orvik::Communication::InitResponseBean& init, int32_t id)
{
    if (!init.TimeBuff) return false;
    for (const auto& buff : *init.TimeBuff)
        if (buff && buff->Id == id && buff->BuffData && !buff->BuffData->empty()) return true;
    return false;
}

// The server books an order's goods with it: the next "init" holds them, a replay of the
// request pays nothing more, and a failed payment takes them back once.
TEST(GameServerTest, AnOrderIsGrantedByTheServerOnceAndKeptAtTheNextInit)
{
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    const int32_t coins = client.Init().User->Coin;
    // the VIP pass: 500 coins and the lives-cap item
    const Orvik::Communication::OrderRequestBean order = Testing::PaidOrder(client.playerId, 9);
    const auto first = client.Call("order", Typed(order));
    ASSERT_EQ(first.first, 0);
    // After a call the client's counter holds the number that call used, so sending the order with
    // it makes a replay and not a second order.
    const int seq = client.sequence;
    const auto replay = client.Call("order", Typed(order), seq);
    ASSERT_EQ(replay.first, 0);
    const auto* a = static_cast<const Orvik::Communication::OrderResponseBean*>(first.second.data.get());
    const auto* b = static_cast<const Orvik::Communication::OrderResponseBean*>(replay.second.data.get());
    ASSERT_TRUE(a && b && a->OrederId && b->OrederId);
    EXPECT_EQ(*a->OrederId, *b->OrederId) << "a replay is answered with the same order";

    ASSERT_EQ(client.Login(), 0); // the next start
    Orvik::Communication::InitResponseBean init = client.Init();
    // One payment of 500 although the order went out twice. The login in between stands for a
    // restart, so the coins are read from what the server stored and not from the order's answer.
    EXPECT_EQ(init.User->Coin, coins + 500);
    EXPECT_TRUE(HoldsTimedItem(init, 2006));

    Orvik::Communication::PayFailedRequestBean failed;
    failed.OrderId = *a->OrederId;
    EXPECT_EQ(client.Call("payFailed", Typed(failed)).first, 0);
    // Sent without a number of its own choosing, so this is a new request and not a replay. That
    // the goods go back only once must therefore be remembered with the order, since the kept
    // answers would not catch it.
    EXPECT_EQ(client.Call("payFailed", Typed(failed)).first, 0);
    init = client.Init();
    EXPECT_EQ(init.User->Coin, coins) << "taken back once";
}

// A mini-game's status is the server's: the next login answer carries it, so the device
// offers an unlocked mini-game again after a restart.
TEST(GameServerTest, TheLoginAnswerCarriesTheStoredMiniGames)
{
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    Orvik::Communication::InitResponseBean init = client.Init();
    // A new account may answer with no list or with an empty one; both mean that no mini-game is
    // stored.
    EXPECT_TRUE(!init.MiniGameList || init.MiniGameList->empty());
    Orvik::Communication::MiniGameRequestBean unlock;
    unlock.Id = 1;
    unlock.Status = 0;
    ASSERT_EQ(client.Call("miniGame", Typed(unlock)).first, 0);
    // The request object is used again with only the id changed, so the second mini-game is stored
    // with the same status 0 as the first.
    unlock.Id = 2;
    ASSERT_EQ(client.Call("miniGame", Typed(unlock)).first, 0);

    ASSERT_EQ(client.Login(), 0); // the next start
    init = client.Init();
    ASSERT_TRUE(init.MiniGameList);
    ASSERT_EQ(init.MiniGameList->size(), 2u);
    // The loop fixes the order too: id 1 is expected at index 0 and id 2 at index 1. The size
    // check before it keeps these accesses within the list.
    for (int32_t id : {1, 2})
    {
        const auto& game = (*init.MiniGameList)[static_cast<size_t>(id - 1)];
        ASSERT_TRUE(game);
        EXPECT_EQ(game->Id, id);
        EXPECT_EQ(game->Status, 0);
    }
}

TEST(GameServerTest, TheMailboxIsTheServersOwnAndAReadGrantsItsRecordOnce)
{
    namespace Comm = Orvik::Communication;
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    const int32_t coins = client.Init().User->Coin;
    ASSERT_EQ(client.Gm("addMail", {"m1", "Hello", "Text", "1001,40,0"}), 0);
    ASSERT_EQ(client.Gm("addMail", {"m2", "Later", "Text"}), 0);
    // A mail with a negative amount is refused when it is added, so a later read cannot turn a
    // reward into a charge. The list below, which holds only two mails, shows that it was not
    // stored.
    EXPECT_NE(client.Gm("addMail", {"m3", "Bad", "Text", "1001,-4,0"}), 0);

    auto [listCode, list] = client.Call("mailList", Typed(Comm::MailListRequestBean{}));
    ASSERT_EQ(listCode, 0);
    const auto& ids = static_cast<const Comm::MailListResponseBean&>(*list.data).MailIds;
    ASSERT_TRUE(ids);
    // The newest mail comes first: m2 was added after m1 and stands before it.
    EXPECT_EQ(*ids, (std::vector<std::optional<std::string>>{"m2", "m1"}));

    Comm::MailDetailRequestBean detail;
    // An id the mailbox does not know is left out of the answer instead of failing the whole
    // request, so one detail comes back for two ids asked.
    detail.Ids = std::vector<std::optional<std::string>>{"m1", "forged"};
    auto [detailCode, details] = client.Call("mailDetail", Typed(detail));
    ASSERT_EQ(detailCode, 0);
    const auto& mails = static_cast<const Comm::MailDetailResponseBean&>(*details.data).MailList;
    ASSERT_TRUE(mails);
    ASSERT_EQ(mails->size(), 1u);
    EXPECT_EQ((*mails)[0]->Title, "Hello");

    Comm::MailReadRequestBean read;
    read.Id = "m1";
    // The client claims 100000 coins for a mail whose record says 40. The balance at the end rises
    // by 40: the reward is taken from the stored mail, whatever the request lists.
    read.Rewards = std::vector<std::optional<Comm::RewardRef>>{Comm::RewardRef{1001, 100000, 0}};
    EXPECT_EQ(client.Call("mailRead", Typed(read)).first, 0);
    // The same mail read under a new number. It is refused because the mail is already read, not
    // because the request is a repeat, so the reward is paid once in either case.
    EXPECT_NE(client.Call("mailRead", Typed(read)).first, 0);
    read.Id = "forged";
    EXPECT_NE(client.Call("mailRead", Typed(read)).first, 0);
    EXPECT_EQ(client.Init().User->Coin, coins + 40);
}

// Rules that change the state and then fail, to see that nothing of it is kept.
class FailingRules final : public IGameServerRules
{
public:
    std::string NewPlayerState(const RuleContext&) override { return "{\"n\":0}"; }
    std::optional<RuleAnswer> Handle(const std::string& method, const Orvik::TypedRequest&, std::string& state,
                                     const RuleContext&) override
    {
        // The state is changed before the outcome is decided, so each of the three ways out (an
        // exception, an error code, a success) leaves a changed text behind. Whether that text
        // reaches the store is then up to the server alone.
        state = "{\"n\":1}";
        if (method == "useItems") throw std::runtime_error("broken rule");
        if (method == "beginLevel") return RuleAnswer{Codes::LogicError, {}};
        return RuleAnswer{0, Orvik::ProtocolEnvelope::DecodeResponseData(method, std::string(1, '\x90')).value()};
    }
};

TEST(GameServerTest, AFailedRequestCommitsNothing)
{
    auto store = std::make_unique<GameServerStore>();
    ASSERT_TRUE(store->Open(":memory:"));
    // Put together by hand instead of through OpenGameServer, because that is how the case gets
    // its own rules in. The server takes ownership of both the store and the rules; the store is
    // reached again through server.Store().
    GameServer server(std::move(store), std::make_unique<FailingRules>(), GameServerSettings{"test", {}});
    GameServerClient client(server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    struct Case
    {
        const char* method;
        Orvik::TypedRequest data;
        int code;
    };
    // The two failures differ on the inside, a thrown exception and a returned code, but the
    // client sees LogicError for both and neither may write.
    const Case cases[] = {
        {.method = "useItems", .data = Typed(Orvik::Communication::UseItemsRequestBean{}), .code = Codes::LogicError},
        {.method = "beginLevel",
         .data = Typed(Orvik::Communication::BeginLevelRequestBean{}),
         .code = Codes::LogicError},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.method);
        // Read before the call, because this is the number the call will use. Afterwards it serves
        // to ask the store whether an answer was kept under it.
        const int seq = client.sequence + 1;
        EXPECT_EQ(client.Call(c.method, c.data).first, c.code);
        EXPECT_EQ(server.Store().LoadState(client.playerId).value(), "{\"n\":0}");
        // No answer may be kept for a failed request: if one were, sending it again with the same
        // number would return the old failure instead of trying anew.
        EXPECT_FALSE(server.Store().FindAnswer(client.playerId, seq));
    }
    // The counterpart to the two failures: the same rules with a successful answer do write their
    // state. Without it the case would also pass on a server that never saved anything.
    EXPECT_EQ(client.Call("endLevel", Typed(Orvik::Communication::EndLevelRequestBean{})).first, 0);
    EXPECT_EQ(server.Store().LoadState(client.playerId).value(), "{\"n\":1}");
}

TEST(GameServerStoreTest, ATransactionNotCommittedLeavesNothing)
{
    GameServerStore store;
    ASSERT_TRUE(store.Open(":memory:"));
    auto account = store.CreateAccount("k");
    ASSERT_TRUE(account);
    {
        // The inner scope ends without a Commit, so the transaction is undone when its object is
        // destroyed. Both writes succeed inside it, which means that what is missing afterwards
        // was rolled back and not refused.
        GameServerStore::Transaction transaction(store);
        ASSERT_TRUE(transaction.Ok());
        ASSERT_TRUE(store.SaveState(account->playerId, "changed"));
        ASSERT_TRUE(store.SaveAnswer(account->playerId, 1, {"init", 0, "x"}));
    }
    // The account was created before the transaction and has no state row yet, so after the
    // rollback there is no row at all, not an older text.
    EXPECT_FALSE(store.LoadState(account->playerId));
    EXPECT_FALSE(store.FindAnswer(account->playerId, 1));
}

// The writer's check that a state is still the one its rules ran on, compared in place.
TEST(GameServerStoreTest, AStoredStateIsComparedWholeWithTheOneExpected)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> stored; // none: no row
        std::optional<std::string> expected;
        bool same;
    };
    // Having no row is a case of its own, apart from an empty text. The longer text covers a
    // comparison that would stop early: 7 bytes are stored and 8 expected, with the same first 6.
    const Case cases[] = {
        {.name = "no row, none expected", .stored = std::nullopt, .expected = std::nullopt, .same = true},
        {.name = "no row, a text expected", .stored = std::nullopt, .expected = "{}", .same = false},
        {.name = "a row, none expected", .stored = "{}", .expected = std::nullopt, .same = false},
        {.name = "the same text", .stored = R"({"a":1})", .expected = R"({"a":1})", .same = true},
        {.name = "one byte apart", .stored = R"({"a":1})", .expected = R"({"a":2})", .same = false},
        {.name = "a longer text", .stored = R"({"a":1})", .expected = R"({"a":10})", .same = false},
        {.name = "empty", .stored = "", .expected = "", .same = true},
        {.name = "empty against a text", .stored = "", .expected = "{}", .same = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameServerStore store;
        ASSERT_TRUE(store.Open(":memory:"));
        auto account = store.CreateAccount("k");
        ASSERT_TRUE(account);
        if (c.stored) ASSERT_TRUE(store.SaveState(account->playerId, *c.stored));
        // The result has two layers: whether the lookup worked and gave an answer, and the answer
        // itself. ASSERT_TRUE(same) tests only that there is one; the comparison proper is the
        // dereferenced value on the last line.
        const Found<bool> same = store.StateIs(account->playerId, c.expected);
        ASSERT_FALSE(same.Failed());
        ASSERT_TRUE(same);
        EXPECT_EQ(*same, c.same);
    }
}

// Requests committed together: one undone leaves nothing, the others are kept, and a reader
// beside the writer sees only what was committed.
TEST(GameServerStoreTest, ARequestUndoneInsideAGroupLeavesTheOthersWrites)
{
    // The store has to be a file here, because the reader is a second connection to the same
    // database.
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.path);
    const std::string path = (folder.path / "store.db").string();
    GameServerStore store;
    ASSERT_TRUE(store.Open(path));
    auto first = store.CreateAccount("a");
    auto second = store.CreateAccount("b");
    ASSERT_TRUE(first && second);
    GameServerStore reader;
    ASSERT_TRUE(reader.OpenReader(path));
    {
        // The group: both savepoints lie inside this one transaction, and nothing in them becomes
        // visible to others before its Commit.
        GameServerStore::Transaction transaction(store);
        {
            GameServerStore::Savepoint kept(store);
            ASSERT_TRUE(kept.Ok());
            ASSERT_TRUE(store.SaveState(first->playerId, "kept"));
            ASSERT_TRUE(store.SaveAnswer(first->playerId, 1, {"init", 0, "x"}));
            // Releasing keeps the writes within the transaction but does not commit them, which is
            // why the reader below still finds no state for the first player.
            EXPECT_TRUE(kept.Release());
        }
        {
            GameServerStore::Savepoint undone(store);
            ASSERT_TRUE(store.SaveState(second->playerId, "undone"));
            ASSERT_TRUE(store.SaveAnswer(second->playerId, 1, {"init", 0, "y"}));
            // Goes back to the start of this savepoint only. The first player's released writes
            // lie before it, and the transaction stays open for the commit that keeps them.
            EXPECT_TRUE(undone.Undo());
        }
        EXPECT_TRUE(store.InTransaction());
        EXPECT_FALSE(reader.LoadState(first->playerId)); // not committed yet
        ASSERT_TRUE(transaction.Commit());
    }
    EXPECT_FALSE(store.InTransaction());
    EXPECT_EQ(reader.LoadState(first->playerId), "kept");
    EXPECT_TRUE(reader.FindAnswer(first->playerId, 1));
    EXPECT_FALSE(reader.LoadState(second->playerId));
    EXPECT_FALSE(reader.FindAnswer(second->playerId, 1));
    // A reader writes nothing, and a store in memory has none.
    EXPECT_FALSE(reader.SaveState(first->playerId, "by the reader"));
    EXPECT_EQ(store.LoadState(first->playerId), "kept");
    GameServerStore memory;
    EXPECT_FALSE(memory.OpenReader(":memory:"));
    // The writes and opens just refused were meant to fail. Whatever they added to the
    // process-wide count is cleared, so that a later case does not take it for its own.
    Platform::SaveFailures::Reset();
}

// A reader's snapshot keeps the state it began with while the writer commits, and once it ends
// the reader sees the newest commit again (a read left open would see the old state for good).
TEST(GameServerStoreTest, AReadSnapshotSeesOneStateAndEndsWithItsScope)
{
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.path);
    const std::string path = (folder.path / "store.db").string();
    GameServerStore store;
    ASSERT_TRUE(store.Open(path));
    const auto account = store.CreateAccount("a");
    ASSERT_TRUE(account && store.SaveState(account->playerId, "before"));
    GameServerStore reader;
    ASSERT_TRUE(reader.OpenReader(path));
    // Twice, because the second round is the one that would fail if the first snapshot had stayed
    // open: its starting text must be "after", the commit made during the first round.
    for (const char* next : {"after", "after again"})
    {
        const std::string was = reader.LoadState(account->playerId).value_or("");
        {
            const GameServerStore::ReadSnapshot snapshot(reader);
            EXPECT_TRUE(reader.InTransaction());
            // A read made before the writer's commit. In SQLite a deferred transaction settles
            // which state it sees at its first read and not at its beginning, so this order
            // matters to the check that follows.
            EXPECT_EQ(reader.FindAccountByUid(account->uid)->playerId, account->playerId);
            ASSERT_TRUE(store.SaveState(account->playerId, next));
            // The other connection has already committed the next text, yet inside the snapshot
            // the old one is still read. Once the scope ends the same call returns the new one.
            EXPECT_EQ(reader.LoadState(account->playerId), was);
        }
        EXPECT_FALSE(reader.InTransaction());
        EXPECT_EQ(reader.LoadState(account->playerId), next);
    }
    // inside the writer's own transaction it begins nothing and ends nothing
    GameServerStore::Transaction transaction(store);
    {
        // A snapshot on a connection that is already in a transaction has to join it, since SQLite
        // does not allow one transaction to begin inside another. Its end must then leave the
        // outer one open, or the commit below would have nothing to commit.
        const GameServerStore::ReadSnapshot snapshot(store);
        ASSERT_TRUE(store.SaveState(account->playerId, "in the transaction"));
    }
    EXPECT_TRUE(store.InTransaction());
    EXPECT_TRUE(transaction.Commit());
    EXPECT_EQ(reader.LoadState(account->playerId), "in the transaction");
}
// A clean close copies the log into the database: the database file alone holds every commit,
// so a log lost after it loses nothing.
TEST(GameServerStoreTest, CommitsAreKeptAtCloseAndTheNextOpenReadsThem)
{
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.path);
    const std::string path = (folder.path / "store.db").string();
    int64_t player = 0;
    {
        // The closing brace is the close being tested. Locals are destroyed in reverse order, so
        // the committed transaction is gone before the store closes.
        GameServerStore store;
        ASSERT_TRUE(store.Open(path));
        auto account = store.CreateAccount("k");
        ASSERT_TRUE(account);
        player = account->playerId;
        GameServerStore::Transaction transaction(store);
        ASSERT_TRUE(store.SaveState(player, "kept"));
        ASSERT_TRUE(transaction.Commit());
    }
    std::error_code ec;
    // The log file is expected to be there and empty. If it were missing, file_size would return
    // the largest uintmax_t value instead of 0 and the check would fail as well.
    EXPECT_EQ(std::filesystem::file_size(path + "-wal", ec), 0u);
    // only the game server's own store keeps backups
    EXPECT_FALSE(std::filesystem::exists(GameServerStore::BackupPath(path)));
    // SQLite looks for a log under the database's own name with "-wal" added. A copy under another
    // name has none beside it, so what the second store reads can come only from the database
    // file.
    const std::string alone = (folder.path / "alone.db").string();
    std::filesystem::copy_file(path, alone);
    GameServerStore store;
    ASSERT_TRUE(store.Open(alone));
    EXPECT_EQ(store.LoadState(player).value_or(""), "kept");
}

// A store whose kept answers are in a table of row ids (as stores were made before) opens with
// them in a table keyed by player and number alone: every answer found again, none lost, and
// the window's drops and replacements work on them.
TEST(GameServerStoreTest, AnswersKeptUnderRowIdsAreFoundAgainAfterTheOpen)
{
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.path);
    const std::string path = (folder.path / "store.db").string();
    {
        // The old table is written through a plain SQLite connection, because the store would
        // create its own form of it. The connection is closed before the store opens the file.
        sqlite3* plain = nullptr;
        ASSERT_EQ(Sqlite()->open_v2(path.c_str(), &plain, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
        const char* const before = "CREATE TABLE answered (player_id INTEGER NOT NULL, sequence INTEGER NOT NULL, "
                                   "method TEXT NOT NULL, code INTEGER NOT NULL, data BLOB NOT NULL, "
                                   "PRIMARY KEY (player_id, sequence));"
                                   "INSERT INTO answered VALUES (7, 1, 'login', 0, x'0102');"
                                   "INSERT INTO answered VALUES (7, 2, 'gm', 3, x'03');"
                                   "INSERT INTO answered VALUES (8, 1, 'login', 0, x'04');";
        ASSERT_EQ(Sqlite()->exec(plain, before, nullptr, nullptr, nullptr), SQLITE_OK);
        Sqlite()->close(plain);
    }
    {
        GameServerStore store;
        ASSERT_TRUE(store.Open(path));
        // Two answers of player 7 and one of player 8, with sequence 1 used by both. The lookups
        // below check that the player is part of the key, and that method, code and data moved
        // along together.
        EXPECT_EQ(store.CountAnswers(), 3);
        const auto second = store.FindAnswer(7, 2);
        ASSERT_TRUE(second.has_value());
        EXPECT_EQ(second->method, "gm");
        EXPECT_EQ(second->code, 3);
        EXPECT_EQ(second->data, "\x03");
        EXPECT_EQ(store.FindAnswer(8, 1).value_or(StoredAnswer{}).data, "\x04");
        {
            GameServerStore::Transaction transaction(store);
            // Saving under a player and number already present replaces that answer, so the count
            // does not grow. The drop that follows finds nothing to remove either, and the total
            // stays at 3.
            ASSERT_TRUE(store.SaveAnswer(7, 2, {"gm", 0, "again"}));
            ASSERT_TRUE(store.DropOldAnswers(7, 2, 1));
            ASSERT_TRUE(transaction.Commit());
        }
        EXPECT_EQ(store.FindAnswer(7, 2).value_or(StoredAnswer{}).data, "again");
        EXPECT_EQ(store.CountAnswers(), 3);
    }
    sqlite3* plain = nullptr;
    ASSERT_EQ(Sqlite()->open_v2(path.c_str(), &plain, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // sqlite_master keeps the text each table was created with, so the search shows what form the
    // table has on disk. Joining the names makes the check exact: "answered" must be the one table
    // found, with no other beside it.
    ASSERT_EQ(Sqlite()->prepare_v2(plain,
                                   "SELECT group_concat(name) FROM sqlite_master WHERE type = 'table' AND sql LIKE "
                                   "'%WITHOUT ROWID%';",
                                   -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(Sqlite()->step(statement), SQLITE_ROW);
    // Null when no table matches, because group_concat over no rows gives NULL. The comparison
    // then uses an empty text and fails normally instead of reading through a null pointer.
    const auto* keyed = reinterpret_cast<const char*>(Sqlite()->column_blob(statement, 0));
    EXPECT_STREQ(keyed != nullptr ? keyed : "", "answered");
    // The text just compared belongs to the statement, so it is finalized only afterwards. The
    // connection comes last, since sqlite3_close refuses to close while a statement is still open.
    Sqlite()->finalize(statement);
    Sqlite()->close(plain);
}

// The backup is taken at the close of a session that changed the store (or when there is none
// yet): a session that only read leaves the last one as it is.
TEST(GameServerStoreTest, OnlyASessionThatChangedTheStoreTakesABackup)
{
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.path);
    const std::string path = (folder.path / "store.db").string();
    const std::string backup = GameServerStore::BackupPath(path);
    struct Session
    {
        const char* name;
        bool writes;
        bool removeBackupFirst;
        // The sessions build on each other and run in this order on one file. The first creates
        // the account the reading ones look up, and the last finds the store unchanged but its
        // backup removed, which alone is enough for a new one.
        bool backupTaken;
    } sessions[] = {
        {.name = "the first, writing", .writes = true, .removeBackupFirst = false, .backupTaken = true},
        {.name = "reading only", .writes = false, .removeBackupFirst = false, .backupTaken = false},
        {.name = "writing again", .writes = true, .removeBackupFirst = false, .backupTaken = true},
        {.name = "reading only, no backup left", .writes = false, .removeBackupFirst = true, .backupTaken = true},
    };
    int64_t player = 0;
    for (const Session& session : sessions)
    {
        SCOPED_TRACE(session.name);
        std::error_code ec;
        if (session.removeBackupFirst) std::filesystem::remove(backup, ec);
        // a marker the next backup would replace
        if (std::filesystem::exists(backup)) ASSERT_TRUE(Platform::WriteFileAtomic(backup, "old backup"));
        {
            GameServerStore store;
            // The third argument turns the backups on. The stores opened above without it leave
            // none.
            ASSERT_TRUE(store.Open(path, nullptr, true));
            if (session.writes)
            {
                // The third session finds the account that the first one made; creating it is
                // needed just once. The writing sessions store their own name as the state, so
                // each really changes the store.
                auto account = store.FindAccountBySk("k");
                if (!account) account = store.CreateAccount("k");
                ASSERT_TRUE(account);
                player = account->playerId;
                GameServerStore::Transaction transaction(store);
                ASSERT_TRUE(store.SaveState(player, session.name));
                ASSERT_TRUE(transaction.Commit());
            }
            else
                EXPECT_TRUE(store.FindAccountBySk("k"));
        }
        std::string bytes;
        ASSERT_TRUE(Platform::ReadWholeFile(backup, bytes));
        // A backup still holding the marker was not touched by this session. In the first and last
        // sessions no marker was written, because there was no file to put it in, so any backup
        // found there is new.
        EXPECT_EQ(bytes != "old backup", session.backupTaken);
    }
}

// A session copies its log into the database at close, short or past its size: the database
// file alone then holds every commit, and the next session starts the log over.
TEST(GameServerStoreTest, ALogOfAnySizeIsCopiedAtClose)
{
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.path);
    const std::string path = (folder.path / "store.db").string();
    const std::string state(8000, 's');
    int64_t player = 0;
    // Each commit writes two texts of about 8000 bytes, so 3 commits put some 48 kB through the
    // log and 120 about 1.9 MB: one session that stays short and one that grows long. The second
    // also starts from the file the first one closed.
    for (const int commits : {3, 120})
    {
        SCOPED_TRACE(commits);
        {
            GameServerStore store;
            ASSERT_TRUE(store.Open(path));
            auto account = store.FindAccountBySk("k");
            if (!account) account = store.CreateAccount("k");
            ASSERT_TRUE(account);
            player = account->playerId;
            for (int i = 0; i < commits; ++i)
            {
                GameServerStore::Transaction transaction(store);
                ASSERT_TRUE(store.SaveState(player, state + std::to_string(commits) + "." + std::to_string(i)));
                // Multiplying by 1000 keeps the sessions' numbers apart: 3000 to 3002 for the
                // first and 120000 to 120119 for the second, so no answer replaces one of the
                // other session.
                ASSERT_TRUE(store.SaveAnswer(player, commits * 1000 + i, {"init", 0, state}));
                ASSERT_TRUE(transaction.Commit());
            }
        }
        // a copy of its own each time: an earlier copy's log would be read with it
        const std::string alone = (folder.path / ("alone" + std::to_string(commits) + ".db")).string();
        std::filesystem::copy_file(path, alone);
        GameServerStore copy;
        ASSERT_TRUE(copy.Open(alone));
        // Each state ends in its session and its position, so the last commit is recognisable:
        // "3.2" after three commits and "120.119" after 120. An older ending would mean that the
        // tail of the log was lost.
        const std::string last = state + std::to_string(commits) + "." + std::to_string(commits - 1);
        EXPECT_EQ(copy.LoadState(player).value_or(""), last);
    }
    GameServerStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.LoadState(player).value_or(""), state + "120.119");
}

// A long session's log is copied and cut back as it passes its size, so the next start reads a
// short one whatever the session did.
TEST(GameServerStoreTest, ALongSessionKeepsItsLogShort)
{
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.path);
    const std::string path = (folder.path / "store.db").string();
    GameServerStore store;
    ASSERT_TRUE(store.Open(path));
    auto account = store.CreateAccount("k");
    ASSERT_TRUE(account);
    const std::string state(8000, 's');
    // The largest size seen after any commit. The log is cut back as it goes, so its size at the
    // end alone could hide a moment when it had grown too long.
    uintmax_t largest = 0;
    for (int i = 0; i < 3000; ++i)
    {
        GameServerStore::Transaction transaction(store);
        ASSERT_TRUE(store.SaveState(account->playerId, state + std::to_string(i)));
        // A new number for each commit, so the answers pile up and the database itself grows to
        // many megabytes. The bound below is on the log alone.
        ASSERT_TRUE(store.SaveAnswer(account->playerId, i + 1, {"init", 0, state}));
        ASSERT_TRUE(transaction.Commit());
        std::error_code ec;
        largest = std::max(largest, std::filesystem::file_size(path + "-wal", ec));
    }
    // 3000 commits of 20 kB or more each: about 60 MB through the log.
    EXPECT_LT(largest, 16u << 20);
}

// The session's backup is taken at a clean close; a store that does not read at the next open is
// kept beside itself, named in the log, and the backup comes back.
TEST(GameServerStoreTest, AStoreThatDoesNotReadIsSetAsideAndItsBackupComesBack)
{
    // One kind of damage: what is done to the closed database file, whether a backup is there when
    // it is opened again, and whether the session's log stays beside it or is first folded into
    // the file.
    struct Case
    {
        const char* name;
        std::function<void(const std::string& path)> damage;
        bool backup;
        bool logKept = false; // the damage with the session's log beside the database
    } cases[] = {
        {.name = "cut inside its first page, its log beside it",
         .damage = [](const std::string& p) { std::filesystem::resize_file(p, 2048); },
         .backup = true,
         .logKept = true},
        {.name = "cut to half",
         .damage = [](const std::string& p) { std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2); },
         .backup = true},
        {.name = "cut to nothing",
         .damage = [](const std::string& p) { std::filesystem::resize_file(p, 0); },
         .backup = true},
        {.name = "overwritten with text",
         .damage = [](const std::string& p) { std::ofstream(p) << std::string(9000, 'x'); },
         .backup = true},
        {.name = "its first page garbled",
         .damage =
             [](const std::string& p)
         {
             // Opened for reading and writing, which keeps the rest of the file: only the first
             // 200 bytes change. The plain ofstream in the case before empties the file first, so
             // there nothing of the old database is left.
             std::fstream file(p, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(0);
             file << std::string(200, '\x7f');
         },
         .backup = true},
        {.name = "cut to half without a backup",
         .damage = [](const std::string& p) { std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2); },
         .backup = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Testing::TempFolder folder;
        std::filesystem::create_directories(folder.path);
        const std::string path = (folder.path / "store.db").string();
        int64_t player = 0;
        // Two sessions, each ending in a backup. Finding "second" after the repair proves that the
        // later close replaced the earlier backup and that the newer one is what comes back.
        for (const char* state : {"first", "second"})
        {
            GameServerStore store;
            ASSERT_TRUE(store.Open(path, nullptr, true));
            auto account = store.FindAccountBySk("k");
            if (!account) account = store.CreateAccount("k");
            ASSERT_TRUE(account);
            player = account->playerId;
            // enough rows for a file of many pages
            GameServerStore::Transaction transaction(store);
            for (int i = 1; i <= 40; ++i)
                ASSERT_TRUE(store.SaveAnswer(player, i, {"init", 0, std::string(2000, 'a')}));
            ASSERT_TRUE(store.SaveState(player, state));
            ASSERT_TRUE(transaction.Commit());
        }
        ASSERT_TRUE(std::filesystem::exists(GameServerStore::BackupPath(path)));
        if (!c.backup) std::filesystem::remove(GameServerStore::BackupPath(path));
        std::string before;
        // The log is copied into the database first (a plain connection's close does, the store's
        // keeps it), so the damage reaches every commit.
        ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
        if (!c.logKept)
        {
            sqlite3* plain = nullptr;
            ASSERT_EQ(Sqlite()->open_v2(path.c_str(), &plain, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            // SQLite opens the database and its log only when a statement needs them. Without this
            // read the close would have nothing to copy, and the log would still lie there.
            ASSERT_EQ(Sqlite()->exec(plain, "SELECT COUNT(*) FROM account;", nullptr, nullptr, nullptr), SQLITE_OK);
            Sqlite()->close(plain);
            ASSERT_FALSE(std::filesystem::exists(path + "-wal"));
        }
        c.damage(path);
        // Read after the damage and before the store opens the file again: these are the bytes the
        // copy set aside has to match.
        Platform::ReadWholeFile(path, before);
        Testing::LogCapture logs;
        GameServerStore store;
        // The open itself succeeds even on a damaged file. The player can go on, and the loss
        // shows in the log lines and in the file kept aside.
        ASSERT_TRUE(store.Open(path, nullptr, true));
        EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, path + " does not read"));
        std::string aside;
        ASSERT_TRUE(Platform::ReadWholeFile(GameServerStore::AsidePath(path), aside));
        EXPECT_EQ(aside, before); // kept as it was found
        if (c.backup)
        {
            EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "is back from its last backup"));
            EXPECT_EQ(store.LoadState(player).value_or(""), "second");
            EXPECT_TRUE(store.FindAccountBySk("k"));
            EXPECT_TRUE(store.FindAnswer(player, 40));
        }
        else
        {
            EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "has no backup"));
            // With no backup the store starts empty: the old account is gone, but a new one can be
            // created, so it is a working store and not just an open file.
            EXPECT_FALSE(store.FindAccountBySk("k"));
            EXPECT_TRUE(store.CreateAccount("k2"));
        }
    }
}

TEST(GameServerTest, TheStateOutlivesTheServerInItsDataFolder)
{
    Testing::TempFolder folder;
    OpenSettings settings;
    settings.dataFolder = folder.path;
    settings.env = "test";
    int64_t uid = 0;
    {
        // The scope closes this server and its store before the second one opens the same folder,
        // so the second can know only what is on disk.
        auto server = OpenGameServer(settings);
        ASSERT_TRUE(server);
        GameServerClient client(*server);
        client.Register("device-1");
        ASSERT_EQ(client.Login(), 0);
        ASSERT_EQ(client.Begin(1), 0);
        ASSERT_EQ(client.End(1, 0), 0);
        uid = client.uid;
    }
    auto server = OpenGameServer(settings);
    GameServerClient client(*server);
    // The client still remembers the secret from the first registration, since this case does not
    // forget it. That is what lets the new server find the account instead of making another.
    EXPECT_FALSE(client.Register("device-1")["isNew"].get<bool>());
    EXPECT_EQ(client.uid, uid);
    ASSERT_EQ(client.Login(), 0);
    EXPECT_EQ(client.Init().BaseInfo->TopLevel, 1);
}

// A disk with no room for another byte, for this process, while it lives.
class FullDisk
{
public:
    // Lowers the largest file size this process may write to zero, so that writes to files fail as
    // they would on a full disk. The signal has to be ignored before the limit drops: by default
    // SIGXFSZ ends the process at the first write past the limit.
    FullDisk()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_Was);
        m_Signal = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
        rlimit none = m_Was;
        // Only the soft limit is lowered. The hard one stays as it was, because an ordinary
        // process may raise its soft limit again up to the hard one but cannot raise the hard one.
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    // Puts things back in the opposite order: the limit first, so that no write can still run into
    // it once the signal has its old handling again.
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_Was);
        std::signal(SIGXFSZ, m_Signal);
    }

private:
    rlimit m_Was{};
    void (*m_Signal)(int) = SIG_DFL;
};

TEST(GameServerTest, AStoreThatCannotWriteAnswersFailedAndCountsAFailedSave)
{
    Testing::LogCapture logs;
    Testing::TempFolder folder;
    OpenSettings settings;
    settings.dataFolder = folder.path;
    settings.env = "test";
    auto server = OpenGameServer(settings);
    ASSERT_TRUE(server);
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    ASSERT_EQ(client.Gm("addItem", {"3001", "1"}), 0);
    const int kept = Testing::PropCount(client.Init(), 3001);
    // Opening the store and the setup come before this, so the count read later belongs to the two
    // writes that fail on purpose.
    Platform::SaveFailures::Reset();
    // Noted before the failing call so that the very same request can be sent again later under
    // its own number.
    const int failedSequence = client.sequence + 1;
    {
        FullDisk full;
        EXPECT_EQ(client.Gm("addItem", {"3001", "1"}), Codes::LogicError);
        // Forgotten so that the newcomer has no secret to send and the server must write a new
        // account, which it cannot do now. Registration says so with its own failure value, 0.
        GameServerClient::ForgetSecrets();
        GameServerClient newcomer(*server);
        EXPECT_EQ(newcomer.Register("device-2")["result"], 0);
    }
    // At least two: one for the gm batch and one for the registration. A single failed request may
    // be counted more than once, so no exact number is asked for.
    ASSERT_GE(Platform::SaveFailures::Count(), 2u);
    EXPECT_NE(Platform::SaveFailures::First()->path.find(DatabaseFileName), std::string::npos);
    Platform::SaveFailures::Reset();
    // Nothing of the failed request was kept: sent again with its number it is applied once.
    EXPECT_EQ(Testing::PropCount(client.Init(), 3001), kept);
    Orvik::Communication::GmRequestBean gm;
    gm.Cmd = "addItem";
    gm.Args = Orvik::Communication::TextArray{std::vector<std::optional<std::string>>{"3001", "1"}};
    // The init above already used a higher number, but this one still lies inside the window of
    // kept answers and has none, so it is applied now. The second sending finds the answer and
    // adds nothing: one item more in all.
    EXPECT_EQ(client.Call("gm", Typed(gm), failedSequence).first, 0);
    EXPECT_EQ(client.Call("gm", Typed(gm), failedSequence).first, 0);
    EXPECT_EQ(Testing::PropCount(client.Init(), 3001), kept + 1);
    EXPECT_EQ(Platform::SaveFailures::Count(), 0u);
}

// Two threads for each player at once, both sending the same numbered batches of "gm addItem"
// (every request is also a replay) and, when asked, another connection to the same file taking
// the item back meanwhile: the kept answers are one per request and each player's count exact.
void GrantFromManyThreadsAtOnce(int playerCount, int requests, bool otherConnection)
{
    Testing::TempFolder folder;
    OpenSettings settings;
    settings.dataFolder = folder.path;
    settings.env = "test";
    auto server = OpenGameServer(settings);
    ASSERT_TRUE(server);
    constexpr int32_t Item = 3001;
    std::vector<GameServerClient> players;
    for (int p = 0; p < playerCount; ++p)
    {
        players.emplace_back(*server);
        players.back().Register("device-" + std::to_string(p));
        ASSERT_EQ(players.back().Login(), 0);
    }
    std::vector<int> before;
    for (GameServerClient& player : players)
        before.push_back(Testing::PropCount(player.Init(), Item));
    const int64_t answersBefore = server->Store().CountAnswers();
    Platform::SaveFailures::Reset();

    GameServerStore other;
    if (otherConnection) ASSERT_TRUE(other.Open((folder.path / DatabaseFileName).string()));
    std::atomic<bool> granting{true};
    // Written by the charger thread alone and read only after it was joined, so the plain ints
    // need no lock.
    std::vector<int> taken(static_cast<size_t>(playerCount), 0);
    std::thread charger(
        [&]
        {
            // Goes on while the items are being granted, and in any case for one round per player,
            // so that even a very quick run tries each of them. Without the other connection the
            // loop ends at once and the thread does nothing.
            for (int round = 0; otherConnection && (granting || round < playerCount); ++round)
            {
                const size_t p = static_cast<size_t>(round % playerCount);
                // Only a charge that went through is counted. A player may hold none of the item
                // at that moment, and such a try must not enter the sum below.
                if (ChargeStoredItem(other, players[p].uid, Item, 1) == ChargeResult::Charged) ++taken[p];
                // At a peer's pace: a loop with no pause held the file's write lock so often that
                // a slow (sanitized) server's transaction could wait out its busy timeout.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < playerCount * 2; ++t)
        threads.emplace_back(
            [&, t]
            {
                // With 4 players, threads 1 and 5 both act for player 1. Each takes its own copy
                // of the client, so they share no counter and send the same numbers, and the main
                // thread leaves the originals alone until the threads are joined.
                GameServerClient tapper = players[static_cast<size_t>(t % playerCount)]; // its own copy
                const int first = tapper.sequence + 1;
                Orvik::Communication::GmRequestBean gm;
                gm.Cmd = "addItem";
                gm.Args =
                    Orvik::Communication::TextArray{std::vector<std::optional<std::string>>{std::to_string(Item), "1"}};
                for (int i = 0; i < requests; ++i)
                    if (tapper.Call("gm", Typed(gm), first + i).first != 0) ++failures;
            });
    for (std::thread& thread : threads)
        thread.join();
    // Cleared only after the granting threads are joined, so the other connection keeps changing
    // states for as long as requests are running.
    granting = false;
    charger.join();
    EXPECT_EQ(failures, 0);
    // Each request was sent twice and may leave one answer: for 4 players and 40 requests that is
    // 160 answers for 320 calls. The requests per player have to fit into the window of kept
    // answers, or the older ones would be missing here.
    EXPECT_EQ(server->Store().CountAnswers() - answersBefore, playerCount * requests);
    int takenInAll = 0;
    for (int p = 0; p < playerCount; ++p)
    {
        SCOPED_TRACE(p);
        const size_t at = static_cast<size_t>(p);
        // The copies did the sending, so the original's counter is behind. With a counter of 2 and
        // 40 requests, numbers 3 to 42 are used up; raised to 42, the init goes out as 43 and is
        // not mistaken for one of them.
        players[at].sequence += requests;
        // Exact in both directions: a grant applied twice would make the count too high, and one
        // overwritten by the other connection's charge, or a charge overwritten by a grant, would
        // move it as well.
        EXPECT_EQ(Testing::PropCount(players[at].Init(), Item), before[at] + requests - taken[at]);
        takenInAll += taken[at];
    }
    if (otherConnection) EXPECT_GT(takenInAll, 0); // it did change states meanwhile
    EXPECT_EQ(Platform::SaveFailures::Count(), 0u);
}

TEST(GameServerTest, BatchesFromManyThreadsGrantEachRequestOnce)
{
    // Four players with two threads each, 320 calls for 160 grants, and no second connection: the
    // plain case of repeats that arrive at the same time.
    GrantFromManyThreadsAtOnce(4, 40, false);
}

// Sixteen threads, the requests of different players committed together, states changed by
// another connection between a request's read and its write (the rules then run again).
TEST(GameServerTest, ManyPlayersAtOnceAreEachGrantedOnceBesideAnotherConnection)
{
    GrantFromManyThreadsAtOnce(8, 60, true);
}

TEST(GameServerTest, LevelPatchCheckOffersTheNewestPatchOfTheAppVersion)
{
    Testing::TempFolder folder;
    OpenSettings settings;
    settings.dataFolder = folder.path;
    auto server = OpenGameServer(settings);
    const std::string origin = "http://127.0.0.1:9000";
    auto check = [&](const std::string& query) {
        return server->Handle({false, "/levelResUpdate?" + query, "", origin});
    };
    // The data folder holds no patches yet, and that is answered as nothing new and not as an
    // error. In the query, v is the app version and rv the patch the client already has.
    EXPECT_EQ(check("uid=1&v=10002&rv=0&ct=3").status, 304);
    const auto patches = folder.path / PatchFolderName / "10002";
    std::filesystem::create_directories(patches);
    // The patch's number is its file name. Two are laid down so that the offer has to pick the
    // higher one, 3, and the text behind the offered address shows that it is really that file.
    std::ofstream(patches / "2.txt") << "old";
    std::ofstream(patches / "3.txt") << "patch-text";
    auto offer = check("uid=1&v=10002&rv=0&ct=3");
    ASSERT_EQ(offer.status, 200);
    auto answer = nlohmann::json::parse(offer.body);
    EXPECT_EQ(answer["rv"], 3);
    // The link is built from the origin passed in with the request, so it leads back to the
    // address the client used.
    EXPECT_EQ(answer["url"], origin + "/levelPatch/10002/3");
    EXPECT_EQ(answer["md5"].get<std::string>().size(), 32u);
    auto body = server->Handle({false, "/levelPatch/10002/3", "", origin});
    EXPECT_EQ(body.status, 200);
    EXPECT_EQ(body.body, "patch-text");
    EXPECT_EQ(check("uid=1&v=10002&rv=3&ct=3").status, 304); // already has it
    EXPECT_EQ(check("uid=1&v=10003&rv=0&ct=3").status, 304); // another app version
    // The version names a folder under the patches, so a path step in its place is refused as a
    // bad request, not answered with 304 like a version that merely has no patches.
    EXPECT_EQ(check("uid=1&v=..&rv=0&ct=3").status, 400);
    EXPECT_EQ(server->Handle({false, "/levelPatch/../GameServer.db", "", origin}).status, 404);
}

TEST(GameServerTest, TheOtherAddressesAreAnsweredWithoutLeavingTheMachine)
{
    auto server = MemoryServer();
    struct Case
    {
        bool post;
        std::string target;
        std::string body;
        int status;
    };
    // The shop and ad requests get 304 with version 0 or no version at all: unlike for the
    // constants, this server has nothing of its own to send there. A body that cannot be read gets
    // 400 and an unknown address 404.
    const Case cases[] = {
        {.post = false,
         .target = "/config/constant?appVersion=10002&version=1&uid=1&pack=pack&area=HK&ct=3",
         .body = "",
         .status = 304},
        {.post = false,
         .target = "/config/shop?appVersion=10002&version=0&uid=1&area=HK&ct=3",
         .body = "",
         .status = 304},
        {.post = false,
         .target = "/newAdConfig?area=HK&av=1&channel=x&ct=3&package=p&uid=1&force=0",
         .body = "",
         .status = 304},
        {.post = true, .target = "/adLog", .body = "{}", .status = 200},
        {.post = true,
         .target = "/abTest",
         .body = R"({"uid":1,"regionId":2,"groups":[3],"abTestIds":[4]})",
         .status = 200},
        {.post = true, .target = "/abTest", .body = "not json", .status = 400},
        {.post = false, .target = "/nothing-here", .body = "", .status = 404},
        {.post = true, .target = "/protocol?uid=1", .body = "not a batch", .status = 400},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(server->Handle({c.post, c.target, c.body, ""}).status, c.status);
    }
    // Index 4 is the readable /abTest body in the table above; a case put in before it would shift
    // that. Its region, groups and test ids have to come back as they were sent.
    auto ab = nlohmann::json::parse(server->Handle({true, "/abTest", cases[4].body, ""}).body);
    EXPECT_EQ(ab["regionId"], 2);
    EXPECT_EQ(ab["groups"], nlohmann::json::array({3}));
    EXPECT_EQ(ab["abTestIds"], nlohmann::json::array({4}));
}

TEST(GameServerHttpTest, QueriesAreSplitAndDecoded)
{
    // One query with each special form in it: an escaped plus and equals sign, an empty value, a
    // name without "=", a name given twice, a bare plus that means a space, and an escape that is
    // not hexadecimal and stays as written.
    auto fields = Http::ParseQuery("uid=12&info=a%2Bb%3D&empty=&flag&uid=99&sp=a+b&bad=%zz");
    EXPECT_EQ(fields["uid"], "12"); // the first of a repeated name
    EXPECT_EQ(fields["info"], "a+b=");
    EXPECT_EQ(fields["empty"], "");
    // Asked with count and not with [] because a lookup with [] would add a missing name with an
    // empty value, and a dropped flag would look the same as one that was read.
    EXPECT_TRUE(fields.count("flag"));
    EXPECT_EQ(fields["sp"], "a b");
    EXPECT_EQ(fields["bad"], "%zz");
}
} // namespace

namespace
{
// A bag of two gifted lives kept beside the server. The first look into it stands for the team
// server charging the same player on its own connection while the rules run, so the server
// runs the request's rules a second time on the changed state.
class ChargedBagWorld final : public Orvik::LocalServer::NullServerWorld
{
public:
    std::vector<std::string> bag{"Ann", "Bo"};
    // Counts the calls and not the lives, so that a second run of the rules taking the lives again
    // would show, even when the bag is already empty.
    int takes = 0;
    // Mutable because the look into the bag is a const method, yet it has to clear this after its
    // first use.
    mutable std::function<void()> onFirstLook;
    std::function<void()> applyStored; // the takes the server stored, as the team server applies them

    bool KeepsLifeBag() const override { return true; }
    void ApplyStoredLifeTakes() override
    {
        if (applyStored) applyStored();
    }
    std::vector<std::string> LifeBagNames(int64_t) const override
    {
        // The callback is taken out before it runs, so it happens once: the second run of the
        // rules looks into the bag again and must not charge the player a second time.
        if (onFirstLook) std::exchange(onFirstLook, nullptr)();
        return bag;
    }
    std::vector<std::string> TakeLives(int64_t, const std::vector<int32_t>& indexes) override
    {
        ++takes;
        std::vector<std::string> taken;
        // Goes from the last index to the first, so that erasing one name does not move those
        // still to be taken. For {0, 1} on Ann and Bo it takes Bo at 1, then Ann at 0; forwards,
        // index 1 would be past the end after the first erase. This needs ascending indexes.
        for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
            if (*it >= 0 && static_cast<size_t>(*it) < bag.size())
            {
                taken.push_back(bag[static_cast<size_t>(*it)]);
                bag.erase(bag.begin() + *it);
            }
        return taken;
    }
};
} // namespace

TEST(GameServerTest, ARequestRunAgainOnChangedStateTakesItsLivesOnce)
{
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.path);
    const std::string path = (folder.path / "server.db").string();
    auto store = std::make_unique<GameServerStore>();
    ASSERT_TRUE(store->Open(path));
    auto owned = std::make_unique<ChargedBagWorld>();
    // Ownership moves on into the rules and with them into the server, so this reference is how
    // the case still reaches the bag. It is valid while the server lives.
    ChargedBagWorld& world = *owned;
    GameServer server(std::move(store), std::make_unique<LocalServerRules>(std::move(owned)),
                      GameServerSettings{"test", {}});
    server.clock = [] { return T0; };
    GameServerClient client(server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);

    // The other connection: one life left and 100 coins, then 10 coins charged mid-request.
    GameServerStore other;
    ASSERT_TRUE(other.Open(path));
    nlohmann::json state = nlohmann::json::parse(other.LoadState(client.playerId).value());
    // One life of five and the refill time set to now, so that none comes back by itself and the
    // two gifts fit under the cap. The coins are there for the other connection to charge.
    state["ServerUserInfo"]["Energy"] = 1;
    state["ServerUserInfo"]["UTime"] = T0;
    state["ServerUserInfo"]["Coin"] = 100;
    ASSERT_TRUE(other.SaveState(client.playerId, state.dump()));
    // Runs in the middle of the request, after the server has read the state and before it writes
    // its own. The state it started from is then out of date, so its result cannot be stored and
    // the rules have to run again.
    world.onFirstLook = [&] { EXPECT_EQ(ChargeStoredItem(other, client.uid, 1001, 10), ChargeResult::Charged); };
    // Plays the part that empties the bag: the lives are taken by the list the server stored and
    // not by the rules while they run. Each entry is removed once it is applied, otherwise the
    // next call would take lives for it again.
    world.applyStored = [&]
    {
        for (const Orvik::GameServer::LifeTake& take : server.Store().PendingLifeTakes())
        {
            world.TakeLives(take.uid, take.indexes);
            EXPECT_TRUE(server.Store().RemoveLifeTake(take.id));
        }
    };

    Orvik::Communication::ExchangeEnergyRequestBean request;
    request.Index = std::vector<int32_t>{0, 1};
    EXPECT_EQ(client.Call("exchangeEnergy", Typed(request)).first, 0);
    EXPECT_EQ(world.takes, 1);
    EXPECT_TRUE(world.bag.empty());
    const nlohmann::json after = nlohmann::json::parse(server.Store().LoadState(client.playerId).value());
    // One life and two gifts make 3. Had the first run's result also been counted, there would be
    // more; had the second run overwritten the charge, the coins below would be 100 again instead
    // of 90.
    EXPECT_EQ(after["ServerUserInfo"]["Energy"], 3);
    EXPECT_EQ(after["ServerUserInfo"]["Coin"], 90); // the other connection's charge is kept

    // A refused request takes nothing out of the bag.
    world.bag = {"Cy"};
    request.Index = std::vector<int32_t>{4};
    EXPECT_NE(client.Call("exchangeEnergy", Typed(request)).first, 0);
    // Still one call from the request before: index 4 does not exist in a bag of one name, so the
    // request was refused and no take was stored for it.
    EXPECT_EQ(world.takes, 1);
    EXPECT_EQ(world.bag.size(), 1u);
}

// The live events open by the server's clock, not the machine's: at T0 (a Friday) the shipped
// chest chain B (activity 4) is open, four days before it chain A (activity 3).
TEST(GameServerTest, TheLiveEventsOpenByTheServersClock)
{
    constexpr int64_t DayMs = 24LL * 3600 * 1000;
    const struct
    {
        int64_t now;
        int32_t open, shut;
    } cases[] = {{T0, 4, 3}, {T0 - 4 * DayMs, 3, 4}};
    for (const auto& c : cases)
    {
        auto server = MemoryServer();
        // Copies the time into the clock, so that it does not refer to the loop's entry but holds
        // the value itself.
        server->clock = [now = c.now] { return now; };
        GameServerClient client(*server);
        client.Register("device-1");
        ASSERT_EQ(client.Login(), 0);
        Orvik::Communication::EndlessTreasureRequestBean chest;
        chest.Index = 1;
        chest.Rewards =
            std::vector<std::optional<Orvik::Communication::RewardRef>>{Orvik::Communication::RewardRef{1001, 50, 0}};
        // The closed chain is asked first and refused, then the open one with the same chest and
        // rewards is accepted. The activity id is all that differs, so the refusal can come only
        // from the clock.
        chest.ActivityId = c.shut;
        EXPECT_EQ(client.Call("endlessTreasure", Typed(chest)).first, Codes::LogicError) << c.now;
        chest.ActivityId = c.open;
        EXPECT_EQ(client.Call("endlessTreasure", Typed(chest)).first, 0) << c.now;
    }
}

// The stored index of chain 4 in the login's answer; -1 without a record.
int32_t ChainFourIndex(const Orvik::Communication::InitResponseBean& init)
{
    // An answer without the list, without a record for activity 4, or with a record that has no
    // data gives -1. The chests are numbered from 1, so this cannot be taken for a chest.
    if (!init.ActivityInfo) return -1;
    for (const auto& a : *init.ActivityInfo)
        if (a && a->Id == 4 && a->Data)
            return Orvik::LocalServer::ServerActivity::Decode<Orvik::Communication::EndlessTreasureDataRef>(*a->Data)
                .Index;
    return -1;
}

// A chest bought while the store's result was unknown is settled at a later start by the same
// order: the order takes the next chest (chest 2 after the free chest 1), the same order settled
// again changes nothing, and the goods are paid once.
TEST(GameServerTest, ASettledChestOrderMovesTheChainOnce)
{
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    const int32_t coins = client.Init().User->Coin;
    Orvik::Communication::EndlessTreasureRequestBean free;
    free.Index = 1;
    free.Rewards =
        std::vector<std::optional<Orvik::Communication::RewardRef>>{Orvik::Communication::RewardRef{1001, 50, 0}};
    free.ActivityId = 4;
    ASSERT_EQ(client.Call("endlessTreasure", Typed(free)).first, 0);
    // The third argument fixes the order's own mark, and the finished order is kept in a variable,
    // so that the very same order can be sent twice. Orders made without it, as in the cases
    // above, count as different ones.
    const auto order = Testing::PaidOrder(client.playerId, 14, "ST-settled-chest");
    ASSERT_EQ(client.Call("order", Typed(order)).first, 0);
    const Orvik::Communication::InitResponseBean settled = client.Init();
    // The order alone moved the chain from 1 to 2; no request to open chest 2 was sent. Its goods,
    // 800 coins, come on top of the 50 of the free chest.
    EXPECT_EQ(ChainFourIndex(settled), 2);
    EXPECT_EQ(settled.User->Coin, coins + 50 + 800);

    // Sent under a new number, so it is no replay and the kept answers do not apply. The order
    // itself is recognised and gets a code that says it was granted before, which lets a client
    // drop it as settled.
    EXPECT_EQ(client.Call("order", Typed(order)).first, Codes::OrderGrantedBefore);
    const Orvik::Communication::InitResponseBean again = client.Init();
    EXPECT_EQ(ChainFourIndex(again), 2);
    EXPECT_EQ(again.User->Coin, coins + 50 + 800);
}

// A bought chest of the shipped chain (activity 4, open at the server's T0; chest 2, product 141
// at row 14) opens on a paid order of its product, one chest per order; a refunded order opens
// none, and its goods are the order's, paid once.
TEST(GameServerTest, ABoughtChestOpensOnOnePaidOrderOfItsProduct)
{
    auto server = MemoryServer();
    GameServerClient client(*server);
    client.Register("device-1");
    ASSERT_EQ(client.Login(), 0);
    const int32_t coins = client.Init().User->Coin;
    Orvik::Communication::EndlessTreasureRequestBean chest;
    chest.Index = 2;
    chest.ActivityId = 4; // the server's clock opens it, whatever the machine's date
    // The first order is paid and then taken back before the chest is asked for. The chest has to
    // stay shut after it, so an order's existence is not enough to open one.
    const auto refunded = client.Call("order", Typed(Testing::PaidOrder(client.playerId, 14)));
    ASSERT_EQ(refunded.first, 0);
    Orvik::Communication::PayFailedRequestBean failed;
    failed.OrderId = static_cast<const Orvik::Communication::OrderResponseBean&>(*refunded.second.data).OrederId;
    ASSERT_EQ(client.Call("payFailed", Typed(failed)).first, 0);
    EXPECT_EQ(client.Call("endlessTreasure", Typed(chest)).first, Codes::LogicError);

    // A second, separate order of the same product, which stays paid. The chest that was refused a
    // moment ago now opens, so the refusal did not block the chain.
    ASSERT_EQ(client.Call("order", Typed(Testing::PaidOrder(client.playerId, 14))).first, 0);
    EXPECT_EQ(client.Call("endlessTreasure", Typed(chest)).first, 0);
    chest.Rewards = std::vector<std::optional<Orvik::Communication::RewardRef>>{
        Orvik::Communication::RewardRef{3004, 1, 0}, Orvik::Communication::RewardRef{1001, 80, 0}};
    EXPECT_EQ(client.Call("endlessTreasure", Typed(chest)).first, Codes::LogicError);
    // The refunded order's 800 coins came and went, the second order's 800 stay, and opening the
    // chest paid nothing further. The 80 coins listed in the last, refused request were not paid
    // either.
    EXPECT_EQ(client.Init().User->Coin, coins + 800);
}
