/*
 * Runs an HTTP server on its own thread with four routes: encrypted protocol batches,
 * registration, the patch check and the patch text. Each handler copies the script under the mutex
 * and then works on that copy, so a slow answer does not block a test that calls SetScript or
 * reads the records. A protocol request is decrypted, decoded, recorded, answered by Answer or by
 * the script's own callback, then encoded and encrypted. The getters return copies because
 * handlers may still be appending.
 */
#include "support/net/LoopbackGameServer.h"

#include "frame/util/Base64Helper.h"
#include "net/protocol/CommunicationConvertor.h"
#include "net/protocol/ProtocolFacade.h"

#include <chrono>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace Testing
{
using namespace Orvik;

namespace
{
std::string Md5Hex(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i)
    {
        // High half first, then low: the byte 0x3f becomes "3" and "f", so the 16 bytes of an MD5
        // digest give 32 lowercase characters.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Picks the record for one method: scripted bytes first, then the built-in player for "init", then
// a record at defaults. A result without data means that the bytes did not decode for that method.
TypedResponse DefaultAnswer(const std::string& method, const LoopbackScript& script)
{
    auto it = script.answerData.find(method);
    if (it != script.answerData.end())
    {
        // Scripted bytes that do not decode give an empty response; they do not fall back to the
        // built-in answer.
        auto data = ProtocolEnvelope::DecodeResponseData(method, it->second);
        return data ? *data : TypedResponse{};
    }
    if (method == "init")
    {
        // A minimal player: resources and profile, nothing else.
        Communication::InitResponseBean init;
        // The leading 1001 and 77 are the same numbers that the registration route answers as uid
        // and playerId, so a test sees one player on both routes.
        init.User = Communication::UserRef{1001, 500, 10, 0, 5, NowMs(), std::nullopt};
        init.BaseInfo = Communication::BaseInfoRef{
            77, 3, std::string("Loopback"), std::string("head1"), 0, 0, std::nullopt, std::nullopt};
        return TypedResponse{std::make_shared<Communication::InitResponseBean>(init),
                             typeid(Communication::InitResponseBean)};
    }
    // every other method: its response record at defaults (an empty array reads as one)
    const char empty = static_cast<char>(0x90);
    auto data = ProtocolEnvelope::DecodeResponseData(method, std::string_view(&empty, 1));
    return data ? *data : TypedResponse{};
}
} // namespace

// Needs no running server: it reads only its two arguments and, for a zero timeStamp, the system
// clock. Bodies are answered in request order, one answer for each until the drop limit.
ProtocolResponse LoopbackGameServer::Answer(const ProtocolRequest& request, const LoopbackScript& script)
{
    ProtocolResponse response;
    ProtocolResponseHead head;
    head.TimeStamp = script.timeStamp != 0 ? script.timeStamp : NowMs();
    head.ErrorCode = script.headErrorCode;
    // Login counts only when it is the sole body. A batch of "login" and "init" gets a head
    // without the key, serial count and sequence.
    const bool login =
        request.BodyList && request.BodyList->size() == 1 && request.BodyList->front().Method.value_or("") == "login";
    if (login)
    {
        head.UniqueKey = script.uniqueKey;
        head.SerialCount = script.loginSerialCount;
        head.Sequence = script.loginSequence;
    }
    response.Head = head;
    // The list is created before the check below, so a request without bodies is answered with an
    // empty list and not with an absent one.
    response.BodyList.emplace();
    if (!request.BodyList) return response;
    int count = 0;
    for (const ProtocolRequestBody& body : *request.BodyList)
    {
        // With dropBodiesAfter at 2 and three bodies, count is 0 and 1 for the first two, which
        // pass, and 2 for the third, which ends the loop. A limit of 0 answers none; a negative
        // one switches the check off.
        if (script.dropBodiesAfter >= 0 && count++ >= script.dropBodiesAfter) break;
        const std::string method = body.Method.value_or("");
        ProtocolResponseBody answer;
        answer.Method = method;
        auto code = script.bodyCodes.find(method);
        answer.ReturnCode = code == script.bodyCodes.end() ? 0 : code->second;
        // A body with a non-zero code carries no data, and neither does login, whose results
        // travel in the head.
        if (answer.ReturnCode == 0 && method != "login") answer.Data = DefaultAnswer(method, script);
        response.BodyList->push_back(std::move(answer));
    }
    return response;
}

LoopbackGameServer::LoopbackGameServer() : m_Server(std::make_unique<httplib::Server>())
{
    ProtocolFacade::Initialize();
    m_Server->Post("/protocol",
                   [this](const httplib::Request& req, httplib::Response& res)
                   {
                       LoopbackScript script;
                       {
                           std::lock_guard lock(m_Mutex);
                           script = m_Script;
                       }
                       // The wait runs on a copy with the lock released, so the test can go on
                       // using the server object meanwhile.
                       if (script.delayMilliseconds > 0)
                           std::this_thread::sleep_for(std::chrono::milliseconds(script.delayMilliseconds));
                       // A forced error returns before the batch is decoded, so Received does not
                       // show it. A garbage answer comes after the recording, so that batch does
                       // show.
                       if (script.httpError)
                       {
                           res.status = 500;
                           return;
                       }
                       // Failed decryption and failed decoding both end in status 400, and neither
                       // is recorded.
                       auto plain = CommunicationConvertor::DecryptRequest(req.body);
                       auto request = plain ? ProtocolEnvelope::DecodeRequest(*plain) : std::nullopt;
                       if (!request)
                       {
                           res.status = 400;
                           return;
                       }
                       {
                           // Recorded before the answer is built, so a client that holds its reply
                           // can rely on Received containing the batch.
                           std::lock_guard lock(m_Mutex);
                           m_Received.push_back(*request);
                       }
                       if (script.garbage)
                       {
                           res.set_content("not an envelope", "application/octet-stream");
                           return;
                       }
                       // The callback runs on a server thread without the lock, so it may call
                       // SetScript or Received itself, but state it shares with the test needs its
                       // own guard.
                       auto bytes = ProtocolEnvelope::EncodeResponse(script.answer ? script.answer(*request)
                                                                                   : Answer(*request, script));
                       auto encrypted = bytes ? CommunicationConvertor::EncryptResponse(*bytes) : std::nullopt;
                       // If encoding or encryption fails, the client gets a successful status with
                       // an empty body.
                       res.set_content(encrypted.value_or(""), "application/octet-stream");
                   });
    m_Server->Post("/regist",
                   [this](const httplib::Request& req, httplib::Response& res)
                   {
                       // Stays empty both for a missing field and for one that is not valid
                       // Base64. RegisterInfos keeps an entry either way, so its size matches
                       // RegisterCount.
                       auto info = req.has_param("info") ? Base64Helper::DecodeBase64(req.get_param_value("info"))
                                                         : std::nullopt;
                       LoopbackScript script;
                       {
                           std::lock_guard lock(m_Mutex);
                           ++m_RegisterCount;
                           m_RegisterInfos.push_back(info);
                           script = m_Script;
                       }
                       // The attempt is already counted above, so registrations refused by a
                       // scripted status show up in RegisterCount too.
                       if (script.registerStatus != 200)
                       {
                           res.status = script.registerStatus;
                           return;
                       }
                       nlohmann::json answer;
                       // Unreadable info is reported inside the JSON as result 0, not as an HTTP
                       // error, and overrides the scripted result and message.
                       answer["result"] = info ? script.registerResult : 0;
                       answer["message"] = info ? script.registerMessage : "bad info";
                       answer["sk"] = script.registerSk;
                       if (script.registerSk.empty() && info)
                       {
                           // Parsing without exceptions yields a discarded value on bad JSON,
                           // which fails is_object, so "sk" stays empty. An info of {"sk":"abc"}
                           // is answered with "abc".
                           const auto sent = nlohmann::json::parse(*info, nullptr, false);
                           if (sent.is_object() && sent.contains("sk")) answer["sk"] = sent["sk"];
                       }
                       answer["uid"] = 1001;
                       answer["isNew"] = script.registerIsNew ? 1 : 0;
                       answer["playerId"] = 77;
                       answer["ip"] = "127.0.0.1";
                       answer["ancTs"] = NowMs();
                       res.set_content(answer.dump(), "application/json");
                   });
    m_Server->Get("/levelResUpdate",
                  [this](const httplib::Request& req, httplib::Response& res)
                  {
                      LoopbackScript script;
                      {
                          std::lock_guard lock(m_Mutex);
                          std::string query;
                          // Rebuilds the query in a fixed key order with missing keys left blank,
                          // so tests can compare whole strings: "rv=2&uid=7" is kept as
                          // "uid=7&v=&rv=2&ct=". Other parameters are not kept.
                          for (const char* key : {"uid", "v", "rv", "ct"})
                              query += std::string(query.empty() ? "" : "&") + key + "=" +
                                       (req.has_param(key) ? req.get_param_value(key) : std::string());
                          m_PatchChecks.push_back(query);
                          script = m_Script;
                      }
                      if (script.patchCheckStatus != 200)
                      {
                          res.status = script.patchCheckStatus;
                          return;
                      }
                      nlohmann::json answer;
                      answer["result"] = 1;
                      answer["rv"] = script.patchRv;
                      answer["url"] = script.patchUrl.empty() ? BaseUrl() + "patch/levels.txt" : script.patchUrl;
                      // Only an unset patchMd5 brings in the computed digest. A set one is sent as
                      // it is, even when blank, which lets a test announce a digest that does not
                      // match the body.
                      answer["md5"] = script.patchMd5.value_or(Md5Hex(script.patchBody));
                      res.set_content(answer.dump(), "application/json");
                  });
    m_Server->Get("/patch/levels.txt",
                  [this](const httplib::Request&, httplib::Response& res)
                  {
                      LoopbackScript script;
                      {
                          std::lock_guard lock(m_Mutex);
                          // Counts attempts, including those answered with an error status below.
                          ++m_PatchDownloads;
                          script = m_Script;
                      }
                      if (script.patchDownloadStatus != 200)
                      {
                          res.status = script.patchDownloadStatus;
                          return;
                      }
                      res.set_content(script.patchBody, "text/plain");
                  });
    // The port must be stored before the listening thread starts, because the patch check reads it
    // through BaseUrl.
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    // A stop before the listen loop runs would be missed and the join would wait for ever.
    while (!m_Server->is_running())
        std::this_thread::yield();
}

LoopbackGameServer::~LoopbackGameServer()
{
    // Stopping makes the listen call return, which lets the join finish. Both happen before the
    // members are destroyed, while handlers could still use the mutex and the records.
    m_Server->stop();
    if (m_Thread.joinable()) m_Thread.join();
}

std::string LoopbackGameServer::BaseUrl() const
{
    // The closing slash matters: the patch check appends "patch/levels.txt" directly to this.
    return "http://127.0.0.1:" + std::to_string(m_Port) + "/";
}

void LoopbackGameServer::SetScript(LoopbackScript script)
{
    std::lock_guard lock(m_Mutex);
    m_Script = std::move(script);
}

std::vector<ProtocolRequest> LoopbackGameServer::Received() const
{
    std::lock_guard lock(m_Mutex);
    return m_Received;
}

std::vector<std::string> LoopbackGameServer::ReceivedMethods() const
{
    std::vector<std::string> methods;
    // Works on the copy from Received, so the lock is not held here. Batches without a body list
    // add nothing; a body without a method adds an empty string.
    for (const ProtocolRequest& request : Received())
        if (request.BodyList)
            for (const ProtocolRequestBody& body : *request.BodyList)
                methods.push_back(body.Method.value_or(""));
    return methods;
}

std::vector<std::optional<std::string>> LoopbackGameServer::RegisterInfos() const
{
    std::lock_guard lock(m_Mutex);
    return m_RegisterInfos;
}

std::vector<std::string> LoopbackGameServer::PatchChecks() const
{
    std::lock_guard lock(m_Mutex);
    return m_PatchChecks;
}

int LoopbackGameServer::PatchDownloads() const
{
    std::lock_guard lock(m_Mutex);
    return m_PatchDownloads;
}

int LoopbackGameServer::RegisterCount() const
{
    std::lock_guard lock(m_Mutex);
    return m_RegisterCount;
}
} // namespace Testing
