#pragma once
// A communication component wired the way the game wires it, with its own temporary data
// folder: the event pool, the framework's web requests (against a loopback server) or an
// in-process transport, and a local-server stand-in that answers offline requests.

#include "frame/core/Framework.h"
#include "net/protocol/CommunicationComponent.h"
#include "net/protocol/CommunicationConvertor.h"
#include "net/protocol/MsgSendMessageEventArgs.h"
#include "net/protocol/ProtocolFacade.h"
#include "net/protocol/WebRequestTransport.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/WebRequestComponent.h"
#include "support/TempPath.h"
#include "support/net/LoopbackGameServer.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing
{
// Keeps every POST; the test answers them by hand.
class ManualTransport final : public Orvik::IProtocolTransport
{
public:
    struct Post
    {
        int serialId;
        std::string url;
        std::string body;
        float timeout;
    };
    int Post(const std::string& url, std::string body, float timeoutSeconds) override
    {
        posts.push_back({++m_Next, url, std::move(body), timeoutSeconds});
        return m_Next;
    }
    std::vector<struct Post> posts;

private:
    int m_Next = 0;
};

inline Orvik::BuildInfo LoopbackBuildInfo(const std::string& base)
{
    Orvik::BuildInfo info;
    info.ServerOrvEnvTest = base;
    info.ServerOrvEnvDev = base;
    info.ServerOrvEnvQA = base;
    info.ServerOrvEnvPre = base;
    info.ServerOrvEnvProduct = base;
    return info;
}

class ProtocolTestRig
{
public:
    // With a base URL the rig talks HTTP through the framework's web requests; without one
    // it uses the manual transport.
    explicit ProtocolTestRig(const std::string& baseUrl = "", const std::string& env = "test", bool http = true)
        : dataDir(UniqueTempPath("protocol"))
    {
        Orvik::ProtocolFacade::Initialize();
        Orvik::CommunicationSettings settings;
        settings.buildInfo = LoopbackBuildInfo(baseUrl.empty() ? "http://127.0.0.1:9/" : baseUrl);
        settings.env = env;
        settings.branch = "main";
        settings.appVersion = "1.2.3";
        settings.persistentDataPath = dataDir;
        if (!baseUrl.empty() && http)
        {
            web = std::make_unique<Platform::WebRequestComponent>(events);
            webTransport = std::make_unique<Orvik::WebRequestTransport>(*web, events);
        }
        Orvik::IProtocolTransport& transport = webTransport ? static_cast<Orvik::IProtocolTransport&>(*webTransport)
                                                            : static_cast<Orvik::IProtocolTransport&>(manual);
        comm = std::make_unique<Orvik::CommunicationComponent>(settings, transport, &events, nullptr);
        if (webTransport) webTransport->SetReceiver(comm.get());
        Orvik::CommunicationHooks hooks;
        hooks.isOnlineMode = [this] { return online; };
        hooks.playerId = [this] { return playerId; };
        hooks.language = [] { return std::string("en"); };
        hooks.showError = [this](int code) { panels.push_back(code); };
        comm->SetHooks(hooks);
        comm->Start();
        Orvik::CustomComponents custom;
        custom.Communication = comm.get();
        Orvik::Framework::InitCustomComponents(custom);
    }
    ~ProtocolTestRig()
    {
        events.Unsubscribe(Orvik::MsgSendMessageEventArgs::EventId, this, &ProtocolTestRig::OnOffline);
        Orvik::Framework::Uninstall();
        Orvik::CommunicationTime::DestroyInstance(); // the next test starts with a fresh clock
        if (webTransport) webTransport->SetReceiver(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // The local server stand-in: answers by method with a code (0: success with an empty record).
    void InstallLocalServer()
    {
        events.Subscribe(Orvik::MsgSendMessageEventArgs::EventId, this, &ProtocolTestRig::OnOffline);
    }
    void OnOffline(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        const auto& message = static_cast<const Orvik::MsgSendMessageEventArgs&>(e);
        offlineMethods.push_back(message.MessageId);
        auto code = localCodes.find(message.MessageId);
        if (code != localCodes.end() && code->second != 0)
        {
            message.MessageFailedCallBack(code->second);
            return;
        }
        const char empty = static_cast<char>(0x90);
        auto data = Orvik::ProtocolEnvelope::DecodeResponseData(message.MessageId, std::string_view(&empty, 1));
        message.MessageSuccessCallBack(data.value_or(Orvik::TypedResponse{}));
    }

    // One frame: web requests, event dispatch, the component's deferred calls.
    void Frame()
    {
        if (web)
        {
            web->WaitForActivity(5);
            web->Update(0.016f, 0.016f);
        }
        events.Update(0.016f, 0.016f);
        comm->Update();
    }
    // Frames until done() holds; a generous wall-clock cap only guards against a hang.
    bool RunUntil(const std::function<bool()>& done, int capMilliseconds = 15000)
    {
        const auto start = std::chrono::steady_clock::now();
        while (!done())
        {
            if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(capMilliseconds)) return false;
            Frame();
        }
        return true;
    }

    // The batch the manual transport carries at index, decrypted and decoded.
    Orvik::ProtocolRequest Sent(size_t index) const
    {
        auto plain = Orvik::CommunicationConvertor::DecryptRequest(manual.posts.at(index).body);
        return Orvik::ProtocolEnvelope::DecodeRequest(plain.value()).value();
    }
    // Answers the manual transport's post at index as the loopback server would.
    void AnswerWith(size_t index, const LoopbackScript& script = {})
    {
        AnswerRaw(index,
                  Orvik::ProtocolEnvelope::EncodeResponse(LoopbackGameServer::Answer(Sent(index), script)).value());
    }
    void AnswerRaw(size_t index, const std::string& plainEnvelope)
    {
        comm->OnPostSucceeded(manual.posts.at(index).serialId,
                              Orvik::CommunicationConvertor::EncryptResponse(plainEnvelope).value());
    }
    void FailPost(size_t index) { comm->OnPostFailed(manual.posts.at(index).serialId, "connection reset"); }

    std::filesystem::path dataDir;
    Platform::EventComponent events;
    std::unique_ptr<Platform::WebRequestComponent> web;
    std::unique_ptr<Orvik::WebRequestTransport> webTransport;
    ManualTransport manual;
    std::unique_ptr<Orvik::CommunicationComponent> comm;
    bool online = true;
    int64_t playerId = 77;
    std::vector<int> panels;
    std::map<std::string, int> localCodes;
    std::vector<std::string> offlineMethods;
};
} // namespace Testing
