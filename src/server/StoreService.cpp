/*
 * Runs a payment service on the loopback address that answers orders with signed receipts.
 * StoreMain reads the arguments, opens the signing key, blocks the stop signals, binds the port
 * and then serves on its own thread until a signal comes or the socket fails. A request to /pay
 * goes through Pay, which checks the body and, under m_Mutex, either repeats a kept answer or
 * makes a new one. Orders are loaded once in the constructor, and the whole map is written again
 * after each new final answer. Bind has to come before Listen, because it creates the server that
 * Listen and Stop act on.
 */
#include "server/StoreService.h"

#include "platform/core/Log.h"
#include "platform/engine/Folders.h"
#include "server/ServerMain.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/rand.h>
#include <thread>

namespace Orvik::Server
{
using nlohmann::json;

namespace
{
constexpr const char* KeyFileName = "store-key.pem";
constexpr const char* PublicFileName = "store-public.pem";
constexpr const char* OrdersFileName = "orders.json";

// Unique over every store and every start: random, never counted.
std::string NewStoreOrderId()
{
    // Twelve bytes become 24 hex digits, so an id is 27 characters long with its prefix.
    unsigned char bytes[12];
    // The empty id is the failure signal: Pay answers 500 on it and signs nothing.
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    std::string id = "ST-";
    static const char digits[] = "0123456789abcdef";
    for (unsigned char b : bytes)
    {
        // High half first, then low: the byte 0x3f gives 3 and 15, written as "3f".
        id += digits[b >> 4];
        id += digits[b & 15];
    }
    return id;
}

int64_t SystemNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string Refusal(const std::string& why)
{
    return json{{"error", why}}.dump();
}
} // namespace

// The public text is taken from m_Key, not from the parameter, which has been moved from by then.
// This relies on m_Key being declared before m_PublicPem. An empty clock falls back to the system
// time.
StoreService::StoreService(GameServer::StoreSigningKey key, std::filesystem::path folder, std::string answer,
                           std::function<int64_t()> clock)
    : m_Key(std::move(key)), m_PublicPem(m_Key.PublicPem()), m_Folder(std::move(folder)), m_Answer(std::move(answer)),
      m_Clock(clock ? std::move(clock) : std::function<int64_t()>(SystemNowMs))
{
    Load();
}

// Defined here because the header only forward-declares httplib::Server, and the unique_ptr needs
// the full type to delete it.
StoreService::~StoreService() = default;

bool StoreService::IsAnswer(const std::string& text)
{
    return text == "success" || text == "failed" || text == "cancelled" || text == "unknown";
}

std::optional<GameServer::StoreSigningKey> StoreService::OpenKey(const std::filesystem::path& folder,
                                                                 std::string* error)
{
    std::error_code ec;
    // True only when a folder was really made, so one that already exists keeps the permissions it
    // has.
    if (std::filesystem::create_directories(folder, ec))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     ec);
    std::optional<GameServer::StoreSigningKey> key =
        GameServer::StoreSigningKey::LoadOrCreate(folder / KeyFileName, error);
    if (!key) return std::nullopt;
    std::string why;
    // Written at every start, so the public file matches the key in use; a failed write fails the
    // whole call.
    if (!Platform::WriteFileAtomic(folder / PublicFileName, key->PublicPem(), &why))
    {
        if (error) *error = why;
        return std::nullopt;
    }
    return key;
}

void StoreService::Load()
{
    std::string text;
    if (!Platform::ReadWholeFile(m_Folder / OrdersFileName, text)) return;
    // With exceptions turned off, broken text gives a discarded value. That is not an object, so
    // it takes the same branch as valid JSON of another kind.
    const json kept = json::parse(text, nullptr, false);
    if (!kept.is_object())
    {
        // Set aside, not written over: the receipts in it are still the player's.
        std::error_code ec;
        std::filesystem::rename(m_Folder / OrdersFileName, m_Folder / "orders.json.bad", ec);
        Platform::Log::Error("orvik-store: {0} does not read; set aside as orders.json.bad, the store starts empty",
                             (m_Folder / OrdersFileName).string());
        return;
    }
    // Entries that are not objects are skipped, and a field that is absent is read as empty text.
    for (const auto& [key, entry] : kept.items())
        if (entry.is_object())
            m_Orders[key] = Kept{entry.value("result", ""), entry.value("receipt", ""), entry.value("product", "")};
}

// Takes no lock itself: Pay calls it while holding m_Mutex, which keeps the map still during the
// loop.
void StoreService::Save() const
{
    json kept = json::object();
    for (const auto& [key, entry] : m_Orders)
        kept[key] = json{{"result", entry.result}, {"receipt", entry.receipt}, {"product", entry.product}};
    Platform::WriteFileAtomic(m_Folder / OrdersFileName, kept.dump());
}

std::pair<int, std::string> StoreService::Pay(const std::string& body)
{
    const json request = json::parse(body, nullptr, false);
    // The order of the tests matters: contains comes before each [] because reading an absent key
    // of a const json is undefined. A player written as 1.5 or "7" is refused here.
    if (!request.is_object() || !request.contains("order") || !request["order"].is_string() ||
        !request.contains("product") || !request["product"].is_string() || !request.contains("player") ||
        !request["player"].is_number_integer())
        return {400, Refusal("a payment names its order, product and player")};
    const std::string order = request["order"].get<std::string>();
    const std::string product = request["product"].get<std::string>();
    const int64_t player = request["player"].get<int64_t>();
    if (order.empty() || order.size() > GameServer::StoreReceipt::LongestField || product.empty() ||
        product.size() > GameServer::StoreReceipt::LongestField || player <= 0)
        return {400, Refusal("the order, product or player is not one this store takes")};
    // The player is positive digits only, so the first slash always ends it and two pairs cannot
    // share a key, even if the order has slashes: player 7 with order "a/b" gives "7/a/b".
    const std::string key = std::to_string(player) + "/" + order;
    // Held until the return, so of two simultaneous requests for one order the second finds the
    // first one's answer instead of signing another receipt.
    std::lock_guard<std::mutex> lock(m_Mutex);
    // A kept answer wins over m_Answer: an order kept as "failed" stays failed after a restart
    // with "success".
    if (auto kept = m_Orders.find(key); kept != m_Orders.end())
    {
        if (kept->second.product != product) return {409, Refusal("the order was paid for another product")};
        Platform::Log::Info("orvik-store: order {0} of player {1} asked again: {2}", order, player,
                            kept->second.result);
        return {200, json{{"result", kept->second.result}, {"receipt", kept->second.receipt}}.dump()};
    }
    Kept answer{m_Answer, std::string(), product};
    if (m_Answer == "success")
    {
        GameServer::StoreReceipt receipt{NewStoreOrderId(), product, player, m_Clock()};
        // This return and the one after signing leave before the map is touched, so the same order
        // can be tried again.
        if (receipt.order.empty()) return {500, Refusal("no order id could be made")};
        answer.receipt = m_Key.Sign(receipt);
        if (answer.receipt.empty()) return {500, Refusal("the receipt could not be signed")};
    }
    Platform::Log::Info("orvik-store: order {0} of player {1} for product {2}: {3}", order, player, product, m_Answer);
    // An "unknown" order leaves no entry, so the next request for it is decided afresh by the
    // m_Answer of that time.
    if (m_Answer != "unknown")
    {
        m_Orders[key] = answer;
        Save();
    }
    return {200, json{{"result", answer.result}, {"receipt", answer.receipt}}.dump()};
}

bool StoreService::Bind(int port)
{
    m_Http = std::make_unique<httplib::Server>();
    m_Http->set_payload_max_length(4096);
    m_Http->set_read_timeout(5, 0);
    m_Http->Get("/key", [this](const httplib::Request&, httplib::Response& response)
                { response.set_content(m_PublicPem, "application/x-pem-file"); });
    m_Http->Post("/pay",
                 [this](const httplib::Request& request, httplib::Response& response)
                 {
                     // httplib runs handlers on its worker threads, so Pay can be entered by
                     // several at once. The /key handler needs no lock, as m_PublicPem does not
                     // change after construction.
                     auto [status, body] = Pay(request.body);
                     response.status = status;
                     response.set_content(body, "application/json");
                 });
    if (port == 0)
        m_Port = m_Http->bind_to_any_port("127.0.0.1");
    else
        m_Port = m_Http->bind_to_port("127.0.0.1", port) ? port : -1;
    // Both branches report failure as a negative port, so one test covers them.
    return m_Port > 0;
}

void StoreService::Listen()
{
    if (m_Http) m_Http->listen_after_bind();
}

// Meant to be called from another thread, since Listen blocks its caller until the server stops.
void StoreService::Stop()
{
    if (m_Http) m_Http->stop();
}

namespace
{
int StoreUsage()
{
    std::fprintf(stderr, "usage: orvik-server --store PORT --store-dir DIR [--store-answer "
                         "success|failed|cancelled|unknown]\n");
    return 2;
}
} // namespace

int StoreMain(int argc, char** argv)
{
    int port = -1;
    std::filesystem::path folder;
    std::string answer = "success";
    // Starts at 1 because ServerMain passes its arguments on whole, with --store still among them.
    // An answer that IsAnswer rejects falls through to the usage text.
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--store" && hasValue)
        {
            const std::optional<int> value = PortArgument(argv[++i]);
            if (!value) return StoreUsage();
            port = *value;
        }
        else if (arg == "--store-dir" && hasValue)
            folder = argv[++i];
        else if (arg == "--store-answer" && hasValue && StoreService::IsAnswer(argv[i + 1]))
            answer = argv[++i];
        else
            return StoreUsage();
    }
    // -1 means no port was given; 0 is accepted and lets the system choose.
    if (port < 0 || folder.empty()) return StoreUsage();
    std::string error;
    std::optional<GameServer::StoreSigningKey> key = StoreService::OpenKey(folder, &error);
    if (!key)
    {
        Platform::Log::Error("orvik-store: {0}", error);
        return 1;
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Done before other threads are started, because they inherit the mask. A thread with these
    // signals unblocked could take one, and its default action would end the process before Stop
    // runs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    StoreService store(std::move(*key), folder, answer);
    if (!store.Bind(port))
    {
        Platform::Log::Error("orvik-store: cannot listen on 127.0.0.1:{0}", port);
        return 1;
    }
    Platform::Log::Info("orvik-store listening on 127.0.0.1:{0}, key in {1}, answers {2}", store.Port(),
                        folder.string(), answer);
    // Listen blocks next, so buffered output would otherwise wait until the server ends.
    std::fflush(stdout);
    std::thread waiter(
        [&store, signals]
        {
            int received = 0;
            sigwait(&signals, &received);
            store.Stop();
        });
    store.Listen();
    // If Listen ended by itself, the waiter is still in sigwait and join would hang without this.
    // If it already took a signal, this one stays blocked and has no effect.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    return 0;
}
} // namespace Orvik::Server
