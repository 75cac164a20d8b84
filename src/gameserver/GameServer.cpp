#include "gameserver/GameServer.h"

#include "frame/util/Base64Helper.h"
#include "gameserver/GameServerCodes.h"
#include "gameserver/RuleEffects.h"
#include "net/protocol/CommunicationConvertor.h"
#include "net/protocol/ProtocolEnvelope.h"
#include "net/protocol/ProtocolFacade.h"
#include "net/protocol/ProtocolMethodNames.h"
#include "platform/core/Log.h"
#include "platform/core/LogText.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sstream>

namespace Orvik::GameServer
{
using nlohmann::json;

namespace Http
{
std::string PercentDecode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    auto hex = [](char c) -> int
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '+')
            out += ' ';
        else if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0)
        {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        }
        else
            out += c;
    }
    return out;
}

std::map<std::string, std::string> ParseQuery(std::string_view query)
{
    std::map<std::string, std::string> fields;
    while (!query.empty())
    {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const size_t eq = pair.find('=');
        const std::string name = PercentDecode(pair.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? std::string() : PercentDecode(pair.substr(eq + 1));
        if (!name.empty()) fields.emplace(name, value); // the first of a repeated name counts
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return fields;
}
} // namespace Http

namespace
{
bool ParseInt64(const std::string& text, int64_t& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// A write's own outcome, never an answer: the number it was to move on from is not the stored one.
constexpr int32_t KeptCopyBehind = -1;

bool EndsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string NewUniqueKey()
{
    unsigned char bytes[16] = {};
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    static const char* const hex = "0123456789abcdef";
    std::string key;
    for (unsigned char b : bytes)
    {
        key += hex[b >> 4];
        key += hex[b & 0x0F];
    }
    return key;
}

std::string Md5Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE] = {};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) return {};
    static const char* const hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < size; ++i)
    {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0x0F];
    }
    return text;
}

HttpReply Status(int status, std::string body = {})
{
    HttpReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = "text/plain";
    return reply;
}

HttpReply JsonReply(const json& value)
{
    HttpReply reply;
    reply.body = value.dump();
    return reply;
}

bool IsDigits(std::string_view text)
{
    if (text.empty() || text.size() > 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The highest patch version stored for an app version; 0 when there is none.
int64_t NewestPatch(const std::filesystem::path& folder, const std::string& appVersion)
{
    int64_t newest = 0;
    std::error_code ec;
    if (folder.empty() || !IsDigits(appVersion)) return 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / appVersion, ec))
    {
        int64_t rv = 0;
        if (entry.path().extension() == ".txt" && ParseInt64(entry.path().stem().string(), rv))
            newest = std::max(newest, rv);
    }
    return newest;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
} // namespace

GameServer::GameServer(std::unique_ptr<GameServerStore> store, std::unique_ptr<IGameServerRules> rules,
                       GameServerSettings settings)
    : m_Store(std::move(store)), m_Rules(std::move(rules)), m_Settings(std::move(settings))
{
    // orvik-server has no protocol component to register the records it reads and writes.
    ProtocolFacade::Initialize();
}

int64_t GameServer::Now() const
{
    // Not a seam: an option of the server's value, set by a test that fixes the time; the
    // system clock is the real answer, not a stand-in.
    if (clock) return clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void GameServer::Answered(const std::string& method, int code) const
{
    std::lock_guard lock(m_AnsweredMutex);
    if (onAnswered) onAnswered(method, code);
}

GameServer::PlayerLock::PlayerLock(GameServer& server, int64_t uid) : m_Server(server), m_Uid(uid)
{
    {
        std::lock_guard lock(server.m_PlayersMutex);
        std::unique_ptr<Entry>& entry = server.m_Players[uid];
        if (!entry) entry = std::make_unique<Entry>();
        ++entry->users;
        m_Entry = entry.get();
    }
    m_Entry->mutex.lock();
}

GameServer::PlayerLock::~PlayerLock()
{
    m_Entry->mutex.unlock();
    std::lock_guard lock(m_Server.m_PlayersMutex);
    if (--m_Entry->users == 0) m_Server.m_Players.erase(m_Uid);
}

GameServer::StoreRead::StoreRead(GameServer& server) : m_Server(server)
{
    {
        std::lock_guard lock(server.m_ReadersMutex);
        if (!server.m_Readers.empty())
        {
            m_Reader = std::move(server.m_Readers.back());
            server.m_Readers.pop_back();
        }
        else if (!server.m_NoReaders && server.m_Store->IsFile())
        {
            // Opened under the lock: a reader that cannot open is tried once, not per request.
            auto reader = std::make_unique<GameServerStore>();
            std::string why;
            if (reader->OpenReader(server.m_Store->Path(), &why))
                m_Reader = std::move(reader);
            else
            {
                server.m_NoReaders = true;
                Platform::Log::Warning("Game server: no reader beside the store ({0}); reads wait for the writer",
                                       Platform::LogText(why, 200));
            }
        }
    }
    if (m_Reader)
        m_Used = m_Reader.get();
    else
    {
        m_WriterLock = std::unique_lock(server.m_StoreMutex);
        m_Used = server.m_Store.get();
    }
    m_Snapshot.emplace(*m_Used);
}

GameServer::StoreRead::~StoreRead()
{
    m_Snapshot.reset(); // before the reader goes back or the writer's lock is let go
    if (!m_Reader) return;
    std::lock_guard lock(m_Server.m_ReadersMutex);
    m_Server.m_Readers.push_back(std::move(m_Reader));
}

HttpReply GameServer::Handle(const HttpExchange& exchange)
{
    if (exchange.body.size() > MaxBodyBytes) return Status(413);
    const size_t mark = exchange.target.find('?');
    const std::string path = exchange.target.substr(0, mark);
    const auto query = Http::ParseQuery(mark == std::string::npos ? std::string_view()
                                                                  : std::string_view(exchange.target).substr(mark + 1));
    HttpReply reply;
    std::string name;
    if (exchange.post && EndsWith(path, "/protocol")) return Protocol(query, exchange.body); // logs each body itself
    if (exchange.post && (EndsWith(path, "/regist") || EndsWith(path, "/orvikRegist")))
        name = "regist", reply = Register(exchange.body);
    else if (!exchange.post && EndsWith(path, "/levelResUpdate"))
        name = "levelResUpdate", reply = LevelPatchCheck(query, exchange.origin);
    else if (!exchange.post && path.find("/levelPatch/") != std::string::npos)
        name = "levelPatch", reply = LevelPatchBody(std::string_view(path).substr(path.find("/levelPatch/") + 12));
    else if (exchange.post && EndsWith(path, "/abTest"))
        name = "abTest", reply = AbTest(exchange.body);
    else if (!exchange.post && EndsWith(path, "/config/constant"))
        name = "constant", reply = Constants(query);
    else if (!exchange.post && (EndsWith(path, "/config/shop") || EndsWith(path, "/newAdConfig")))
        name = path.substr(path.rfind('/') + 1), reply = Status(304); // nothing newer than what the client ships
    else if (exchange.post && EndsWith(path, "/adLog"))
        name = "adLog", reply = JsonReply(json::object());
    else
        name = path, reply = Status(404);
    Answered(name, reply.status);
    return reply;
}

HttpReply GameServer::Register(const std::string& body)
{
    auto fail = [](const std::string& message) { return JsonReply({{"result", 0}, {"message", message}}); };
    const auto form = Http::ParseQuery(body);
    auto info = form.find("info");
    if (info == form.end()) return fail("no info field");
    const std::optional<std::string> text = Base64Helper::Decode(info->second);
    if (!text) return fail("info is not Base64");
    const json param = json::parse(*text, nullptr, false);
    if (param.is_discarded() || !param.is_object()) return fail("info is not a JSON object");
    const auto sk = param.find("sk");
    if (sk == param.end() || !sk->is_string() || sk->get<std::string>().empty() || sk->get<std::string>().size() > 256)
        return fail("no account key");
    const std::string key = sk->get<std::string>();

    const int64_t now = Now();
    std::lock_guard lock(m_StoreMutex);
    GameServerStore::Transaction transaction(*m_Store);
    // Only a secret this server handed out gives its account back: a device id or an SDK user
    // id is no secret, so it always gets an account of its own with a new random secret.
    Found<Account> account = m_Store->FindAccountBySk(key);
    // a key the store could not look up is no new device: nothing is made for it
    if (account.Failed()) return fail("the account could not be read");
    if (account && account->device == account->sk) account.reset();
    const bool isNew = !account;
    if (isNew)
    {
        const std::string secret = NewUniqueKey();
        if (secret.empty()) return fail("the account could not be stored");
        account = m_Store->CreateAccount(secret, key);
        RuleContext context{account ? account->uid : 0, account ? account->playerId : 0, now, m_Settings.env};
        std::string state;
        {
            std::unique_lock rules(m_RulesMutex, std::defer_lock);
            if (!m_Rules->LocksItself()) rules.lock();
            state = m_Rules->NewPlayerState(context);
        }
        if (!account || !m_Store->SaveState(account->playerId, state)) return fail("the account could not be stored");
    }
    if (!transaction.Commit()) return fail("the account could not be stored");
    return JsonReply({{"result", 1},
                      {"message", ""},
                      {"sk", account->sk},
                      {"uid", account->uid},
                      {"isNew", isNew},
                      {"playerId", account->playerId},
                      {"ip", "127.0.0.1"},
                      {"ancTs", now}});
}

HttpReply GameServer::Protocol(const std::map<std::string, std::string>& query, const std::string& body)
{
    int64_t uid = 0;
    auto uidText = query.find("uid");
    const std::optional<std::string> plain = CommunicationConvertor::DecryptRequest(body);
    std::string error;
    const std::optional<ProtocolRequest> request =
        plain ? ProtocolEnvelope::DecodeRequest(*plain, &error) : std::nullopt;
    if (!request || !request->Head || uidText == query.end() || !ParseInt64(uidText->second, uid))
    {
        Answered("protocol", 400);
        return Status(400, "not a protocol batch");
    }
    const int64_t now = Now();
    ProtocolResponse response;
    ProtocolResponseHead& head = response.Head.emplace();
    head.TimeStamp = now;
    head.SerialCount = NextRequestNumber(request->Head->SerialCount);
    response.BodyList.emplace();
    const auto& bodies = request->BodyList.value_or(std::vector<ProtocolRequestBody>{});
    const PlayerLock player(*this, uid);
    const bool login =
        bodies.size() == 1 && bodies.front().Method.value_or("") == Communication::ProtocolMethodNames::Login;
    // A batch of the session this server stored last starts from its kept copy.
    std::optional<Account> kept = login ? std::nullopt : KeptAccount(uid);
    if (kept && (kept->uniqueKey.empty() || request->Head->UniqueKey.value_or("") != kept->uniqueKey)) kept.reset();
    // Else the account and the first body's reads share one snapshot.
    std::optional<StoreRead> read;
    if (!kept) read.emplace(*this);
    // A failed read is no missing account: the login gets the code of a session it cannot
    // store, a batch every body's code of a failed write, and nothing is run or stored.
    const Found<Account> account = kept ? Found<Account>(*kept) : (*read)->FindAccountByUid(uid);
    if (login)
    {
        ForgetPlayer(uid); // its session changes
        ProtocolResponseBody answer;
        answer.Method = Communication::ProtocolMethodNames::Login;
        const bool known = account && request->Head->SessionKey && *request->Head->SessionKey == account->sk;
        const std::string key = known ? NewUniqueKey() : std::string();
        read.reset(); // without a reader it holds the writer
        bool stored = false;
        if (known && !key.empty())
        {
            std::lock_guard lock(m_StoreMutex);
            stored = m_Store->SetSession(uid, key);
            // answers left outside the window by an older server or a jump of the numbers;
            // a failure is logged and only keeps them longer
            if (stored && account->sequence != 0)
                m_Store->DropOldAnswers(account->playerId, account->sequence, account->sequence);
        }
        if (!stored)
            answer.ReturnCode = Codes::DamagedData;
        else
        {
            head.UniqueKey = key;
            head.SerialCount = 0;
            // Never 0: the client numbers its cached requests only once it holds a sequence, and
            // a numbered request is one a replay can be matched to. A number past the wrap is
            // handed back as it is: the client goes on after the newest it used.
            head.Sequence = account->sequence != 0 ? account->sequence : 1;
        }
        Answered(Communication::ProtocolMethodNames::Login, answer.ReturnCode);
        response.BodyList->push_back(std::move(answer));
    }
    else if (account.Failed())
    {
        for (const ProtocolRequestBody& body : bodies)
        {
            ProtocolResponseBody out;
            out.Method = body.Method;
            out.ReturnCode = Codes::LogicError;
            Answered(body.Method.value_or(""), out.ReturnCode);
            response.BodyList->push_back(std::move(out));
        }
    }
    else if (!account || account->uniqueKey.empty() || request->Head->UniqueKey.value_or("") != account->uniqueKey)
    {
        // The whole batch is refused; the client keeps what it sent and logs in again.
        head.ErrorCode = Codes::BadSession;
        Answered("protocol", Codes::BadSession);
    }
    else
    {
        head.UniqueKey = account->uniqueKey;
        // The stored number only moves forward in serial order, and only this player's batches
        // (one at a time) move it.
        Account current = *account;
        for (const ProtocolRequestBody& body : bodies)
        {
            // Each body is matched against the newest number before it, its batch's included.
            BodyAnswer answer = HandleBody(current, kept.has_value(), body, now, read);
            if (answer.code == 0) current.sequence = NewerRequestNumber(body.Sequence, current.sequence);
            ProtocolResponseBody out;
            out.Method = body.Method;
            out.ReturnCode = answer.code;
            out.Data = std::move(answer.data);
            Answered(body.Method.value_or(""), answer.code);
            response.BodyList->push_back(std::move(out));
        }
        head.Sequence = current.sequence;
    }
    read.reset();
    const std::optional<std::string> bytes = ProtocolEnvelope::EncodeResponse(response, &error);
    std::optional<std::string> encrypted = bytes ? CommunicationConvertor::EncryptResponse(*bytes) : std::nullopt;
    if (!encrypted)
    {
        Platform::Log::Error("Game server: the answer could not be written: {0}", Platform::LogText(error, 200));
        return Status(500);
    }
    HttpReply reply;
    reply.body = std::move(*encrypted);
    reply.contentType = "application/octet-stream";
    return reply;
}

GameServer::Applied GameServer::Apply(const std::string& method, const TypedRequest& request,
                                      const std::optional<std::string>& stored, const RuleContext& context)
{
    // Different players' rules run at once where the rules lock what they share themselves.
    std::unique_lock lock(m_RulesMutex, std::defer_lock);
    if (!m_Rules->LocksItself()) lock.lock();
    Applied applied;
    applied.state = stored.value_or(std::string());
    if (applied.state.empty()) applied.state = m_Rules->NewPlayerState(context);
    std::optional<RuleAnswer> answer;
    try
    {
        answer = m_Rules->Handle(method, request, applied.state, context);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("Game server: {0} failed: {1}", Platform::LogText(method), Platform::LogText(e.what()));
        applied.code = Codes::LogicError;
        return applied;
    }
    if (!answer)
        applied.code = Codes::UnknownMethod;
    else if (answer->code != 0)
        applied.code = answer->code;
    else
        applied.data = std::move(answer->data);
    return applied;
}

GameServer::BodyAnswer GameServer::HandleBody(const Account& given, bool kept, const ProtocolRequestBody& body,
                                              int64_t now, std::optional<StoreRead>& read)
{
    const std::string method = body.Method.value_or("");
    // What the rules do outside the state happens once, after the outcome is stored.
    RuleEffects effects;
    Account account = given;
    // What the request needs is read, the rules run on a copy without holding the store, and the
    // outcome is written in one transaction, so other players' requests use the store meanwhile.
    // Only this player's batches (one at a time) write this player's rows here. A new request of
    // a kept session takes the kept state and reads nothing: its write checks both.
    std::optional<std::string> stateRead;
    const std::shared_ptr<const std::string> keptState =
        kept && body.Sequence != 0 && IsNewerRequestNumber(body.Sequence, account.sequence) ? KeptState(account.uid)
                                                                                            : nullptr;
    if (keptState)
    {
        if (method == Communication::ProtocolMethodNames::Gm && m_Settings.env == "pro") return {Codes::GmRefused, {}};
        stateRead = *keptState;
    }
    else
    {
        if (!read) read.emplace(*this);
        const StoreRead& store = *read;
        struct EndRead // at every way out of this block: the rules run without the store
        {
            std::optional<StoreRead>& read;
            ~EndRead() { read.reset(); }
        } endRead{read};
        if (kept)
        {
            // a kept account no write checks here: the store's own, on this snapshot
            const Found<Account> stored = store->FindAccountByUid(account.uid);
            if (stored.Failed()) return {Codes::LogicError, {}};
            if (!stored || stored->uniqueKey != account.uniqueKey)
            {
                Platform::Log::Warning("Game server: the session of user {0} moved on beside this server; "
                                       "the request is refused",
                                       account.uid);
                return {Codes::LogicError, {}};
            }
            account = *stored;
        }
        // A replay of an answered request gets the same answer and changes nothing: every number
        // but 0 (an unnumbered request) is one, negative ones included. A number ahead of the
        // newest answered is a new request even when the row of its number is kept from a lap
        // of the numbers before: that row is replaced.
        if (body.Sequence != 0 && !IsNewerRequestNumber(body.Sequence, account.sequence))
        {
            // its answer, if it had one, is no longer kept: running it anew could grant it twice
            if (!GameServerStore::KeepsAnswer(body.Sequence, account.sequence)) return {Codes::StaleRequest, {}};
            // a kept answer that could not be read is no missing one: run anew, it would grant twice
            const Found<StoredAnswer> stored = store->FindAnswer(account.playerId, body.Sequence);
            if (stored.Failed()) return {Codes::LogicError, {}};
            if (stored)
            {
                if (stored->method != method) return {Codes::LogicError, {}};
                std::optional<TypedResponse> data = ProtocolEnvelope::DecodeResponseData(method, stored->data);
                if (!data) return {Codes::LogicError, {}};
                return {stored->code, std::move(*data)};
            }
        }
        if (method == Communication::ProtocolMethodNames::Gm && m_Settings.env == "pro") return {Codes::GmRefused, {}};
        // a state that could not be read is no new player's: the rules would start one over it
        Found<std::string> state = store->LoadState(account.playerId);
        if (state.Failed()) return {Codes::LogicError, {}};
        stateRead = state.Row();
    }
    const RuleContext context{account.uid, account.playerId, now, m_Settings.env, &effects};
    Applied applied = Apply(method, body.Data, stateRead, context);
    if (applied.code != 0 && keptState)
    {
        // A refusal reaches no write that would check the kept state (another hand, such as a
        // developer run's level jump, may have changed the stored one): decided on a read one.
        ForgetPlayer(account.uid);
        return HandleBody(account, true, body, now, read);
    }
    if (applied.code != 0) return {applied.code, {}}; // a refusal changes nothing

    std::optional<std::string> data = ProtocolEnvelope::EncodeResponseData(method, applied.data);
    const bool checkNumber = keptState != nullptr;
    const int32_t written = Write(
        [&](GameServerStore& store) -> int32_t
        {
            // Another connection to the same file (the team server's charges in the game's
            // process) may have changed the state since it was read: the rules run again on the
            // state as it is now, held by the transaction, and only that run's effects stay.
            const Found<bool> unchanged = store.StateIs(account.playerId, stateRead);
            if (unchanged.Failed()) return Codes::LogicError;
            if (!*unchanged)
            {
                const Found<std::string> current = store.LoadState(account.playerId);
                if (current.Failed()) return Codes::LogicError;
                effects.Forget();
                applied = Apply(method, body.Data, current, context);
                if (applied.code != 0) return applied.code;
                data = ProtocolEnvelope::EncodeResponseData(method, applied.data);
            }
            if (!data || !store.SaveState(account.playerId, applied.state)) return Codes::LogicError;
            if (body.Sequence != 0)
            {
                if (!store.SaveAnswer(account.playerId, body.Sequence, {method, 0, *data})) return Codes::LogicError;
                if (checkNumber)
                {
                    const std::optional<bool> moved = store.MoveSequence(account.uid, body.Sequence, account.uniqueKey);
                    if (!moved) return Codes::LogicError;
                    if (!*moved) return KeptCopyBehind;
                }
                else if (!store.SetSequence(account.uid, body.Sequence))
                    return Codes::LogicError;
                if (!store.DropOldAnswers(account.playerId, body.Sequence, account.sequence)) return Codes::LogicError;
            }
            // lives granted out of the team server's bag are stored with the grant; the bag lets
            // them go after the commit, or at the next start when the process stops first
            for (const RuleEffects::BagTake& take : effects.BagTakes())
                if (!store.AddLifeTake(take.uid, take.indexes)) return Codes::LogicError;
            return 0;
        });
    if (written == KeptCopyBehind)
    {
        // Another connection answered this player meanwhile: nothing of this run is stored, and
        // the body is handled again on what the store holds (a replay gets its kept answer).
        Platform::Log::Info("Game server: user {0}'s kept copy is behind the store; request {1} is read again",
                            account.uid, body.Sequence);
        ForgetPlayer(account.uid);
        return HandleBody(account, true, body, now, read);
    }
    if (written != 0)
    {
        ForgetPlayer(account.uid);
        return {written, {}};
    }
    if (body.Sequence != 0) account.sequence = NewerRequestNumber(body.Sequence, account.sequence);
    KeepPlayer(account, std::move(applied.state));
    effects.BagTakesStored();
    // Outside the store's lock: the team server takes the store while it holds its own.
    effects.Run();
    return {0, std::move(applied.data)};
}

std::optional<Account> GameServer::KeptAccount(int64_t uid)
{
    std::lock_guard lock(m_KeptMutex);
    const auto found = m_Kept.find(uid);
    if (found == m_Kept.end()) return std::nullopt;
    return found->second.account;
}

std::shared_ptr<const std::string> GameServer::KeptState(int64_t uid)
{
    std::lock_guard lock(m_KeptMutex);
    const auto found = m_Kept.find(uid);
    return found == m_Kept.end() ? nullptr : found->second.state;
}

void GameServer::KeepPlayer(const Account& account, std::string state)
{
    auto text = std::make_shared<const std::string>(std::move(state));
    std::lock_guard lock(m_KeptMutex);
    if (m_Kept.size() >= KeptPlayers && m_Kept.find(account.uid) == m_Kept.end()) m_Kept.erase(m_Kept.begin());
    m_Kept[account.uid] = {account, std::move(text)};
}

void GameServer::ForgetPlayer(int64_t uid)
{
    std::lock_guard lock(m_KeptMutex);
    m_Kept.erase(uid);
}

GameServer::WriteJob::WriteJob(const std::function<int32_t(GameServerStore&)>& w) : write(&w)
{
    sem_init(&woken, 0, 0);
}

GameServer::WriteJob::~WriteJob()
{
    sem_destroy(&woken);
}

void GameServer::WriteJob::Post(bool lead)
{
    leads = lead;
    sem_post(&woken);
}

void GameServer::WriteJob::Wait()
{
    while (sem_wait(&woken) != 0 && errno == EINTR)
    {
    }
}

int32_t GameServer::Write(const std::function<int32_t(GameServerStore&)>& write)
{
    WriteJob job(write);
    bool leads = false;
    {
        std::lock_guard lock(m_QueueMutex);
        m_Queue.push_back(&job);
        leads = !m_Writing;
        m_Writing = true;
    }
    if (!leads)
    {
        job.Wait();
        if (!job.leads) return job.code;
    }
    // This request leads: it commits every request that waits, its own among them.
    std::vector<WriteJob*> group;
    {
        std::lock_guard lock(m_QueueMutex);
        group.swap(m_Queue);
    }
    std::chrono::steady_clock::duration held{};
    {
        std::lock_guard store(m_StoreMutex);
        const auto start = std::chrono::steady_clock::now();
        CommitGroup(group);
        held = std::chrono::steady_clock::now() - start;
    }
    WriteJob* next = nullptr;
    {
        std::lock_guard lock(m_QueueMutex);
        ++m_Commits.groups;
        m_Commits.requests += static_cast<int64_t>(group.size());
        m_Commits.held += std::chrono::duration_cast<std::chrono::nanoseconds>(held);
        // The first that came meanwhile leads the next group; the others stay asleep.
        next = m_Queue.empty() ? nullptr : m_Queue.front();
        m_Writing = next != nullptr;
    }
    const int32_t code = job.code;
    for (WriteJob* each : group)
        if (each != &job) each->Post(false);
    // The next leader last: the requests that come while the others wake join its group.
    if (next != nullptr) next->Post(true);
    return code;
}

GameServer::CommitCounts GameServer::Commits()
{
    std::lock_guard lock(m_QueueMutex);
    return m_Commits;
}

void GameServer::CommitGroup(const std::vector<WriteJob*>& group)
{
    GameServerStore::Transaction transaction(*m_Store);
    bool whole = transaction.Ok();
    // A request alone in its group is undone with the transaction: no savepoint of its own.
    if (group.size() == 1 && whole)
    {
        WriteJob& job = *group.front();
        try
        {
            job.code = (*job.write)(*m_Store);
        }
        catch (const std::exception& e)
        {
            Platform::Log::Error("Game server: a request's writes failed: {0}", Platform::LogText(e.what()));
            job.code = Codes::LogicError;
        }
        if (job.code == 0 && (!m_Store->InTransaction() || !transaction.Commit())) job.code = Codes::LogicError;
        return; // a failed one leaves nothing: the transaction rolls back as it goes
    }
    for (WriteJob* job : group)
    {
        job->code = Codes::LogicError;
        if (!whole) continue;
        GameServerStore::Savepoint request(*m_Store);
        try
        {
            if (request.Ok()) job->code = (*job->write)(*m_Store);
        }
        catch (const std::exception& e) // the others of the group still get their answers
        {
            Platform::Log::Error("Game server: a request's writes failed: {0}", Platform::LogText(e.what()));
            job->code = Codes::LogicError;
        }
        // A request that failed leaves nothing behind; one whose writes cannot be undone (or
        // kept) takes the whole transaction with it.
        if (job->code == 0 && !request.Release())
        {
            job->code = Codes::LogicError;
            whole = false;
        }
        else if (job->code != 0 && !request.Undo())
            whole = false;
        whole = whole && m_Store->InTransaction();
    }
    if (whole && transaction.Commit()) return;
    // Nothing of the group is stored: a request the rules refused keeps its own code.
    for (WriteJob* job : group)
        if (job->code == 0) job->code = Codes::LogicError;
}

HttpReply GameServer::Constants(const std::map<std::string, std::string>& query) const
{
    // 304 only to a client that holds this version: one without a copy (version 0) would
    // otherwise never have server constants at all.
    const auto version = query.find("version");
    if (m_Settings.constantsBody.empty() ||
        (version != query.end() && version->second == std::to_string(m_Settings.constantsVersion)))
        return Status(304);
    return Status(200, m_Settings.constantsBody);
}

HttpReply GameServer::LevelPatchCheck(const std::map<std::string, std::string>& query, const std::string& origin)
{
    auto v = query.find("v");
    auto rv = query.find("rv");
    int64_t have = 0;
    if (v == query.end() || rv == query.end() || !IsDigits(v->second) || !ParseInt64(rv->second, have))
        return Status(400);
    const int64_t newest = NewestPatch(m_Settings.patchFolder, v->second);
    if (newest == 0 || newest == have) return Status(304);
    const std::string relative = v->second + "/" + std::to_string(newest);
    const std::optional<std::string> text = ReadFile(m_Settings.patchFolder / (relative + ".txt"));
    if (!text) return Status(304);
    return JsonReply(
        {{"result", 1}, {"url", origin + "/levelPatch/" + relative}, {"rv", newest}, {"md5", Md5Hex(*text)}});
}

HttpReply GameServer::LevelPatchBody(std::string_view path)
{
    // "<app version>/<rv>", digits only, so the address cannot leave the patch folder.
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos || !IsDigits(path.substr(0, slash)) || !IsDigits(path.substr(slash + 1)))
        return Status(404);
    std::optional<std::string> text = ReadFile(m_Settings.patchFolder / std::string(path.substr(0, slash)) /
                                               (std::string(path.substr(slash + 1)) + ".txt"));
    if (!text || m_Settings.patchFolder.empty()) return Status(404);
    return Status(200, std::move(*text));
}

HttpReply GameServer::AbTest(const std::string& body)
{
    // The assignment the client asks for is the one it gets: the stand-in runs no experiments.
    const json request = json::parse(body, nullptr, false);
    if (request.is_discarded() || !request.is_object()) return Status(400);
    const auto region = request.find("regionId");
    if (region == request.end() || !region->is_number_integer()) return Status(400);
    json reply = {{"regionId", *region},
                  {"groups", request.value("groups", json::array())},
                  {"abTestIds", request.value("abTestIds", json::array())},
                  {"curAbTestNames", json::array()},
                  {"curGroupNames", json::array()},
                  {"newAbTestName", json::array()}};
    return JsonReply(reply);
}
} // namespace Orvik::GameServer
