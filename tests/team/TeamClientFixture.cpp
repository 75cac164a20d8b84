/*
 * Builds and takes down the client side of a team test: sources are lambdas over the fixture's
 * members, so a test changes the player, key or clock by assigning a field. SetUp makes the client
 * without a server; StartServer adds one, and ConnectAndLogin then drives both through Step until
 * the login is through. The client and the model are singletons, which TearDown destroys so that
 * each test starts with new ones.
 */
#include "team/TeamClientFixture.h"

#include "frame/timer/TimerMgr.h"
#include "team/TeamEvents.h"

namespace Testing
{
void TeamClientFixture::SetUp()
{
    FrameworkFixture::SetUp();
    channel = std::make_unique<Orvik::CustomNetworkComponent>();
    events = std::make_unique<EventRecorder>(Orvik::Framework::Event());
    Orvik::TeamServerRequest::Sources client;
    client.uid = [this] { return uid; };
    client.sessionKey = [this] { return sessionKey; };
    client.address = [] { return std::string("127.0.0.1"); };
    // Asked at call time, because SetUp runs before StartServer; 1 is given while there is no
    // server.
    client.port = [this] { return std::to_string(server ? server->Port() : 1); };
    client.showTip = [this](const std::string& key) { tips.push_back(key); };
    client.channel = [this] { return channel.get(); };
    Orvik::TeamServerRequest::Instance().SetSources(std::move(client));
    TeamModel::Sources model;
    model.uid = [this] { return uid; };
    model.nickName = [] { return std::string("Me"); };
    model.head = [] { return std::string("head2"); };
    model.topLevel = [] { return 31; };
    model.nameStyleItemId = [](int32_t) { return std::string("0"); };
    model.open = [] { return true; };
    model.nowSeconds = [this] { return now; };
    TeamModel::Instance().SetSources(std::move(model));
    TeamModel::Instance().Initial();
}

void TeamClientFixture::TearDown()
{
    // The singletons go before the channel and the server, as their sources capture this fixture
    // and hand out the channel.
    Orvik::TeamServerRequest::Instance().DisConnect();
    TeamModel::Instance().Clear();
    TeamModel::DestroyInstance();
    Orvik::TeamServerRequest::DestroyInstance();
    events.reset();
    channel.reset();
    if (server) server->Stop();
    server.reset();
    Orvik::TimerMgr::DestroyHost();
    FrameworkFixture::TearDown();
}

void TeamClientFixture::StartServer(std::vector<std::string> blockedWords)
{
    options.blockedWords = std::move(blockedWords);
    // Server and model read the same `now`, so moving it moves both.
    options.nowSeconds = [this] { return now; };
    options.checkLogin = [](int64_t, const std::string& key) { return key == "key"; };
    options.rules.badges = {"ClubBadge_01", "ClubBadge_02"};
    server = std::make_unique<Orvik::TeamServer::TeamServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    ASSERT_TRUE(server->SeedJson(TeamSeed, &error)) << error;
}

void TeamClientFixture::UsePlayer(int64_t player, std::string key)
{
    uid = player;
    sessionKey = std::move(key);
}

void TeamClientFixture::Step()
{
    Pump();
    channel->Step();
}

bool TeamClientFixture::StepUntil(const std::function<bool()>& done, int boundMs)
{
    return PumpUntil([this] { Step(); }, done, boundMs);
}

bool TeamClientFixture::ConnectAndLogin()
{
    // Counted before connecting, so a second call in one test waits for its own login. The server
    // may count a login before the client has read the answer, hence both conditions.
    const size_t before = server->LoginCount();
    TeamModel::Instance().Connect();
    return StepUntil(
        [&]
        {
            return Orvik::TeamServerRequest::Instance().GetConnectState() == Orvik::ConnectState::Connect &&
                   server->LoginCount() > before;
        });
}
} // namespace Testing
