#pragma once
// A team client world for tests: the framework (events, timers), a team channel, a team server
// on a free loopback port seeded from JSON, the client's and the model's sources pointing at
// them. Step pumps one frame and the channel.

#include "support/frame/EventRecorder.h"
#include "support/frame/FrameworkFixture.h"
#include "team/TeamModel.h"
#include "team/TeamServerRequest.h"
#include "team/TeamTestPump.h"
#include "teamserver/TeamServer.h"

#include <memory>
#include <string>
#include <vector>

namespace Testing
{
inline const char* const TeamSeed = R"({
  "teams": [
    {"team": {"teamId": 5, "name": "Sunny Side", "icon": "ClubBadge_01", "desc": "hello", "open": true, "minLevel": 1},
     "records": [{"id": "1", "type": "CHAT", "sender": {"uid": "200", "name": "Bo"}, "chat": {"content": "hi all"},
                  "timestamp": "1700000000"}]},
    {"team": {"teamId": 6, "name": "Night Owls", "icon": "ClubBadge_01", "open": false, "minLevel": 40}}
  ],
  "players": [
    {"uid": "100", "name": "Ann", "level": 30, "teamId": 5, "role": "LEADER"},
    {"uid": "200", "name": "Bo", "level": 10, "teamId": 5, "role": "NORMAL"},
    {"uid": "300", "name": "Cy", "level": 5}
  ]
})";

class TeamClientFixture : public FrameworkFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the server (with these blocked words) and points the client at player `uid`.
    void StartServer(std::vector<std::string> blockedWords = {});
    void UsePlayer(int64_t uid, std::string sessionKey = "key");
    void Step();
    bool StepUntil(const std::function<bool()>& done, int boundMs = 5000);
    // Connects and waits for the login answer.
    bool ConnectAndLogin();

    std::unique_ptr<Orvik::TeamServer::TeamServer> server;
    Orvik::TeamServer::TeamServerOptions options;
    std::unique_ptr<Orvik::CustomNetworkComponent> channel;
    std::unique_ptr<EventRecorder> events;
    std::vector<std::string> tips;
    int64_t uid = 100;
    std::string sessionKey = "key";
    int64_t now = 1'700'000'000;
};
} // namespace Testing
