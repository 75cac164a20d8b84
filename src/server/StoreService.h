#pragma once
// The desktop's store stand-in on 127.0.0.1 (cpp-httplib): a payment platform of its own
// process with its own Ed25519 key, which the game and the player's data folder never hold.
//   GET  /key  the public key (PEM), which the servers check receipts with
//   POST /pay  {"order": the game's order id, "product": the product key, "player": id}
//              -> {"result": "success"|"failed"|"cancelled"|"unknown", "receipt": signed text}
// Each payment is answered as the store was started to answer; a final answer is kept by the
// game's order id and player (in "orders.json" of its folder), so asking again (a payment
// settled at a later start) gets the same receipt. "unknown" keeps nothing.

#include "gameserver/StoreReceipt.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace httplib
{
class Server;
}

namespace Orvik::Server
{
class StoreService
{
public:
    // answer: "success", "failed", "cancelled" or "unknown".
    StoreService(GameServer::StoreSigningKey key, std::filesystem::path folder, std::string answer,
                 std::function<int64_t()> clock = {});
    ~StoreService();
    StoreService(const StoreService&) = delete;
    StoreService& operator=(const StoreService&) = delete;

    static bool IsAnswer(const std::string& text);
    // The key in "<folder>/store-key.pem" (made there on the first start), its public half
    // written beside it as "store-public.pem". None (why in error) when either fails.
    static std::optional<GameServer::StoreSigningKey> OpenKey(const std::filesystem::path& folder, std::string* error);

    // The answer to one payment request body: the HTTP status and the JSON body.
    std::pair<int, std::string> Pay(const std::string& body);
    const std::string& PublicPem() const { return m_PublicPem; }

    // port 0: any free port. False when it cannot be bound.
    bool Bind(int port);
    int Port() const { return m_Port; }
    void Listen(); // until Stop
    void Stop();

private:
    struct Kept
    {
        std::string result;
        std::string receipt;
        std::string product;
    };
    void Load();
    void Save() const;

    GameServer::StoreSigningKey m_Key;
    std::string m_PublicPem;
    std::filesystem::path m_Folder;
    std::string m_Answer;
    std::function<int64_t()> m_Clock;
    std::mutex m_Mutex;
    std::map<std::string, Kept> m_Orders; // by "<player>/<the game's order id>"
    std::unique_ptr<httplib::Server> m_Http;
    int m_Port = 0;
};

// orvik-server --store PORT --store-dir DIR [--store-answer RESULT]
int StoreMain(int argc, char** argv);
} // namespace Orvik::Server
