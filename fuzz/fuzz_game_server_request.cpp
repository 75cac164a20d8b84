// What the game-server stand-in reads from a client: the registration form, protocol batches
// (decoded, then run through the rules on a registered player's state), the A/B request and
// the addresses and queries. The first byte picks the address, the rest is the payload.
// Afterwards the store must still be whole: the registered player is found again by its secret.

#include "frame/util/Base64Helper.h"
#include "gameserver/GameServer.h"
#include "gameserver/OpenGameServer.h"
#include "net/protocol/CommunicationConvertor.h"
#include "net/protocol/ProtocolEnvelope.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace
{
using namespace Orvik;

struct Player
{
    std::unique_ptr<GameServer::GameServer> server;
    std::string sk; // the account's secret
    int64_t uid = 0;
    std::string uniqueKey;
};

std::string Form(const std::string& sk)
{
    std::string form = "info=";
    for (char c : Base64Helper::Encode(nlohmann::json{{"sk", sk}}.dump()))
        form += c == '+'   ? std::string("%2B")
                : c == '/' ? std::string("%2F")
                : c == '=' ? std::string("%3D")
                           : std::string(1, c);
    return form;
}

// The account's id; `secret` (when given) gets the key the server answered.
int64_t RegisteredUid(GameServer::GameServer& server, const std::string& sk, std::string* secret = nullptr)
{
    auto answer = nlohmann::json::parse(server.Handle({true, "/regist", Form(sk), ""}).body, nullptr, false);
    if (!answer.is_object() || answer.value("result", 0) != 1) return 0;
    if (secret) *secret = answer.value("sk", std::string());
    return answer.value("uid", int64_t(0));
}

Player& TheServer()
{
    static Player player = []
    {
        Platform::Log::SetLevel(Platform::LogLevel::None);
        ProtocolFacade::Initialize();
        Player p;
        GameServer::OpenSettings settings;
        settings.inMemory = true;
        settings.env = "test";
        p.server = GameServer::OpenGameServer(settings);
        // The device's key registers; the secret answered is the account's key from then on.
        p.uid = RegisteredUid(*p.server, "fuzz-player", &p.sk);
        ProtocolRequest login;
        login.Head.emplace();
        login.Head->SessionKey = p.sk;
        login.BodyList.emplace();
        login.BodyList->push_back({std::string("login"), 0, {}, 0});
        auto reply = p.server->Handle(
            {true, "/protocol?uid=" + std::to_string(p.uid),
             CommunicationConvertor::EncryptConvert(*ProtocolEnvelope::EncodeRequest(login)).value(), ""});
        auto plain = CommunicationConvertor::DecryptConvert(reply.body);
        auto response = plain ? ProtocolEnvelope::DecodeResponse(*plain) : std::nullopt;
        if (!response || !response->Head || !response->Head->UniqueKey) std::abort();
        p.uniqueKey = *response->Head->UniqueKey;
        return p;
    }();
    return player;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Player& player = TheServer();
    if (size == 0) return 0;
    const std::string payload(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string protocol = "/protocol?uid=" + std::to_string(player.uid);
    GameServer::GameServer& server = *player.server;
    switch (data[0])
    {
    case 'r':
        server.Handle({true, "/regist", payload, ""});
        break;
    case 'p':
    {
        server.Handle({true, protocol, payload, ""}); // as posted: mostly not a cipher text
        // As the player's own batch, so its bodies reach the rules.
        if (auto request = ProtocolEnvelope::DecodeRequest(payload))
        {
            if (!request->Head) request->Head.emplace();
            request->Head->SessionKey = player.sk;
            request->Head->UniqueKey = player.uniqueKey;
            if (auto bytes = ProtocolEnvelope::EncodeRequest(*request))
                server.Handle({true, protocol, CommunicationConvertor::EncryptConvert(*bytes).value_or(""), ""});
        }
        break;
    }
    case 'a':
        server.Handle({true, "/abTest", payload, ""});
        break;
    case 'q':
        server.Handle({false, "/levelResUpdate?" + payload, "", "http://127.0.0.1:1"});
        server.Handle({false, "/levelPatch/" + payload, "", ""});
        break;
    default:
        server.Handle({data[0] % 2 == 0, payload, payload, ""});
        break;
    }
    if (RegisteredUid(server, player.sk) != player.uid) std::abort();
    return 0;
}
