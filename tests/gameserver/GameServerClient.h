#pragma once
// Speaks to a stand-in the way the game does (form registration, encrypted envelopes), calling
// its Handle directly: the tests' client.

#include "frame/util/Base64Helper.h"
#include "gameserver/GameServer.h"
#include "gameserver/StoreReceipt.h"
#include "net/protocol/CommunicationConvertor.h"
#include "net/protocol/ProtocolEnvelope.h"
#include "net/protocol/ProtocolFacade.h"
#include "net/protocol/records/LevelBeans.h"
#include "net/protocol/records/LoginBeans.h"
#include "net/protocol/records/ProfileBeans.h"
#include "support/TempPath.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Testing
{
struct TempFolder
{
    std::filesystem::path path = UniqueTempPath("gameserver");
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The tests' store: one key pair per test program, whose public half the tests' servers take.
inline const Orvik::GameServer::StoreSigningKey& TestStoreKey()
{
    static Orvik::GameServer::StoreSigningKey key = std::move(*Orvik::GameServer::StoreSigningKey::Generate());
    return key;
}

// The store's receipt of player's purchase of a product row, under a store order id of its own.
inline std::string TestReceipt(int64_t player, int32_t productRow, const std::string& storeOrder = {})
{
    static int serial = 0;
    const std::string order = storeOrder.empty() ? "ST-test-" + std::to_string(++serial) : storeOrder;
    return TestStoreKey().Sign({order, std::to_string(productRow), player, 1'800'000'000'000});
}

// An order of a product row paid for by player at the tests' store.
inline Orvik::Communication::OrderRequestBean PaidOrder(int64_t player, int32_t productRow,
                                                        const std::string& storeOrder = {})
{
    Orvik::Communication::OrderRequestBean order;
    order.ShopId = productRow;
    order.Receipt = TestReceipt(player, productRow, storeOrder);
    return order;
}

template <class T> Orvik::TypedRequest Typed(T value)
{
    return Orvik::TypedRequest{std::make_shared<T>(std::move(value)), typeid(T)};
}

inline std::string RegisterForm(const std::string& sk)
{
    nlohmann::json info = {{"sk", sk},   {"ts", ""},   {"sign", ""},  {"userType", 0},
                           {"reqTs", 1}, {"v", 10002}, {"area", "HK"}};
    std::string form = "info=";
    for (char c : Orvik::Base64Helper::Encode(info.dump()))
    {
        if (c == '+')
            form += "%2B";
        else if (c == '/')
            form += "%2F";
        else if (c == '=')
            form += "%3D";
        else
            form += c;
    }
    return form;
}

class GameServerClient
{
public:
    using Transport = std::function<Orvik::GameServer::HttpReply(const Orvik::GameServer::HttpExchange&)>;
    explicit GameServerClient(Orvik::GameServer::GameServer& server)
        : GameServerClient(Transport([&server](const Orvik::GameServer::HttpExchange& e) { return server.Handle(e); }))
    {
    }
    // Any way to the server: its entry called directly, or HTTP to a server program.
    explicit GameServerClient(Transport transport) : m_Server(std::move(transport))
    {
        Orvik::ProtocolFacade::Initialize();
    }

    // Sends the secret an earlier registration of the same key got, as a device does that still
    // holds its account, and the key itself otherwise.
    nlohmann::json Register(const std::string& key)
    {
        const auto known = Secrets().find(key);
        const std::string sent = known != Secrets().end() ? known->second : key;
        auto reply = m_Server({true, "/regist", RegisterForm(sent), "https://game.example.invalid:443"});
        nlohmann::json answer = nlohmann::json::parse(reply.body, nullptr, false);
        if (answer.value("result", 0) == 1)
        {
            sk = answer["sk"].get<std::string>();
            Secrets()[key] = sk;
            uid = answer["uid"].get<int64_t>();
            playerId = answer["playerId"].get<int64_t>();
        }
        return answer;
    }

    Orvik::ProtocolResponse Post(const Orvik::ProtocolRequest& request)
    {
        auto bytes = Orvik::ProtocolEnvelope::EncodeRequest(request).value();
        auto reply = m_Server({true, "/protocol?uid=" + std::to_string(uid),
                               Orvik::CommunicationConvertor::EncryptConvert(bytes).value(),
                               "https://game.example.invalid:443"});
        auto plain = Orvik::CommunicationConvertor::DecryptConvert(reply.body);
        return Orvik::ProtocolEnvelope::DecodeResponse(plain.value_or("")).value_or(Orvik::ProtocolResponse{});
    }

    Orvik::ProtocolRequestHead Head() const
    {
        Orvik::ProtocolRequestHead head;
        head.ClientVersion = 10002;
        head.ClientOS = 2;
        head.SessionKey = sk;
        head.UniqueKey = uniqueKey;
        head.Platform = "GooglePlay";
        return head;
    }

    int Login()
    {
        Orvik::ProtocolRequest request;
        request.Head = Head();
        request.BodyList.emplace();
        request.BodyList->push_back({std::string("login"), 0, {}, 1});
        Orvik::ProtocolResponse response = Post(request);
        if (!response.BodyList || response.BodyList->empty() || !response.BodyList->front()) return -1;
        if (response.BodyList->front()->ReturnCode == 0)
        {
            uniqueKey = response.Head->UniqueKey.value_or("");
            sequence = response.Head->Sequence;
        }
        return response.BodyList->front()->ReturnCode;
    }

    // One body with the next sequence number (or the one given, any number); its code and answer.
    std::pair<int, Orvik::TypedResponse> Call(const std::string& method, Orvik::TypedRequest data,
                                              std::optional<int> given = std::nullopt)
    {
        int seq = 0;
        if (given)
            seq = *given, sequence = Orvik::NewerRequestNumber(seq, sequence);
        else
            seq = sequence = Orvik::NextRequestNumber(sequence);
        Orvik::ProtocolRequest request;
        request.Head = Head();
        request.BodyList.emplace();
        request.BodyList->push_back({method, seq, std::move(data), 1});
        Orvik::ProtocolResponse response = Post(request);
        if (!response.Head) return {-1, {}};
        if (response.Head->ErrorCode != 0) return {response.Head->ErrorCode, {}};
        if (!response.BodyList || response.BodyList->empty() || !response.BodyList->front()) return {-1, {}};
        return {response.BodyList->front()->ReturnCode, response.BodyList->front()->Data};
    }

    Orvik::Communication::InitResponseBean Init()
    {
        auto [code, data] = Call("init", Typed(Orvik::Communication::InitRequestBean{}));
        if (code != 0 || !data.data) return {};
        return *std::static_pointer_cast<const Orvik::Communication::InitResponseBean>(data.data);
    }

    int Begin(int level, std::vector<int32_t> items = {}, std::optional<int> seq = std::nullopt)
    {
        Orvik::Communication::BeginLevelRequestBean begin;
        begin.LevelId = level;
        begin.Items = std::move(items);
        return Call("beginLevel", Typed(begin), seq).first;
    }
    int End(int level, int state, std::optional<int> seq = std::nullopt)
    {
        Orvik::Communication::EndLevelRequestBean end;
        end.LevelId = level;
        end.State = state;
        end.Coin = 100000; // the client's word, which the server does not take
        return Call("endLevel", Typed(end), seq).first;
    }
    int Gm(const std::string& cmd, std::vector<std::string> args)
    {
        Orvik::Communication::GmRequestBean gm;
        gm.Cmd = cmd;
        gm.Args.emplace();
        for (auto& a : args)
            gm.Args->push_back(a);
        return Call("gm", Typed(gm)).first;
    }

    std::string sk;
    int64_t uid = 0;
    int64_t playerId = 0;
    std::string uniqueKey;
    int sequence = 0;

    // Forgets every secret: the next registration of any key sends the key itself.
    static void ForgetSecrets() { Secrets().clear(); }

private:
    static std::map<std::string, std::string>& Secrets()
    {
        static std::map<std::string, std::string> secrets;
        return secrets;
    }
    Transport m_Server;
};

inline int32_t PropCount(const Orvik::Communication::InitResponseBean& init, int32_t id)
{
    if (!init.Props) return 0;
    for (const auto& prop : *init.Props)
        if (prop && prop->ItemId == id) return prop->Num;
    return 0;
}
} // namespace Testing
