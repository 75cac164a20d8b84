#pragma once
// A scripted game server on 127.0.0.1 and a free port, started by the test: it decrypts and
// decodes each protocol batch, keeps it for the test to look at, and answers with scripted
// records and codes. Also serves "regist" and the level-patch check. Every answer is built
// on the server thread from a copy of the script taken under the lock.

#include "net/protocol/ProtocolEnvelope.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib
{
class Server;
}

namespace Testing
{
struct LoopbackScript
{
    int headErrorCode = 0;
    std::map<std::string, int> bodyCodes; // method -> return code
    int64_t timeStamp = 0;                // 0: the server's clock
    std::string uniqueKey = "unique-key-1";
    int loginSerialCount = 5;
    int loginSequence = 40;
    int dropBodiesAfter = -1;  // answer only the first n bodies
    bool garbage = false;      // answer bytes that do not decrypt
    bool httpError = false;    // answer HTTP 500
    int delayMilliseconds = 0; // wait before answering (time-outs)
    // Replaces the answer record of one method: the MessagePack bytes of its response record.
    std::map<std::string, std::string> answerData;
    // When set, answers every decoded batch in place of the scripted codes and records (the
    // local server's rules can stand behind it).
    std::function<Orvik::ProtocolResponse(const Orvik::ProtocolRequest&)> answer;
    // "regist": the answer's result, message, key (empty: the key sent), isNew; a status
    // other than 200 answers that HTTP status with no body.
    int registerResult = 1;
    std::string registerMessage;
    std::string registerSk = "session-key-1";
    bool registerIsNew = true;
    int registerStatus = 200;
    // The level-patch check and download: status of the check, the announced version,
    // digest (empty: the body's real MD5) and address (empty: this server's patch path).
    int patchCheckStatus = 200;
    int patchRv = 2;
    std::string patchBody = "patch";
    std::optional<std::string> patchMd5;
    std::string patchUrl;
    int patchDownloadStatus = 200;
};

class LoopbackGameServer
{
public:
    LoopbackGameServer();
    ~LoopbackGameServer();
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    int Port() const { return m_Port; }
    std::string BaseUrl() const; // "http://127.0.0.1:<port>/"

    void SetScript(LoopbackScript script);
    // The batches received so far, decoded.
    std::vector<Orvik::ProtocolRequest> Received() const;
    std::vector<std::string> ReceivedMethods() const; // every body's method, in arrival order
    int RegisterCount() const;
    // The "info" field of every registration, decoded from Base64 (none: it did not decode).
    std::vector<std::optional<std::string>> RegisterInfos() const;
    // Every level-patch check query string and download, in arrival order.
    std::vector<std::string> PatchChecks() const;
    int PatchDownloads() const;

    // The answer the server would give to a decoded batch (also used by in-process tests).
    static Orvik::ProtocolResponse Answer(const Orvik::ProtocolRequest& request, const LoopbackScript& script);

private:
    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    mutable std::mutex m_Mutex;
    LoopbackScript m_Script;
    std::vector<Orvik::ProtocolRequest> m_Received;
    int m_RegisterCount = 0;
    std::vector<std::optional<std::string>> m_RegisterInfos;
    std::vector<std::string> m_PatchChecks;
    int m_PatchDownloads = 0;
};
} // namespace Testing
