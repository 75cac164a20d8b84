// A record of about 180 bytes through the whole protocol path (facade, batch, envelope,
// cipher, answer decoding and the caller's callback) over an in-process transport, beside the
// bare work underneath it: msgpack-cxx packing and unpacking with AES-192-ECB both ways.

#include "frame/core/Framework.h"
#include "net/protocol/CommunicationComponent.h"
#include "net/protocol/CommunicationConvertor.h"
#include "net/protocol/ProtocolFacade.h"
#include "net/protocol/ProtocolKeys.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

using namespace Orvik;
using namespace Orvik::Communication;

namespace
{
// The request: a leaderboard update of a few rows, about 180 bytes as MessagePack.
UpdateLeaderboardRequestBean MakeRequest()
{
    UpdateLeaderboardRequestBean request;
    request.ActivityId = 3001;
    request.Cycle = 12;
    request.List.emplace();
    for (int i = 0; i < 9; ++i)
        request.List->push_back(LeaderboardUserRef{1000 + i, std::string("Player") + std::to_string(i), 120 * i,
                                                   std::string("3"), std::string("7")});
    return request;
}

class InProcessTransport final : public IProtocolTransport
{
public:
    int Post(const std::string&, std::string body, float) override
    {
        last = std::move(body);
        return ++serial;
    }
    std::string last;
    int serial = 0;
};

void ProtocolRoundTrip(benchmark::State& state)
{
    Platform::Log::SetLevel(Platform::LogLevel::Warning);
    ProtocolFacade::Initialize();
    InProcessTransport transport;
    CommunicationSettings settings;
    settings.buildInfo.ServerOrvEnvTest = "http://127.0.0.1:9/";
    settings.env = "test";
    settings.appVersion = "1.2.3";
    CommunicationComponent comm(settings, transport, nullptr, nullptr);
    CustomComponents custom;
    custom.Communication = &comm;
    Framework::InitCustomComponents(custom);
    const UpdateLeaderboardRequestBean request = MakeRequest();

    // The server's answer to one such request, sealed once: the client's half of the work is measured.
    ProtocolResponse answer;
    answer.Head = ProtocolResponseHead{CommunicationTime::UnixTimeNowMilliseconds(), 0, std::string("u"), 1, 1};
    answer.BodyList = std::vector<std::optional<ProtocolResponseBody>>{ProtocolResponseBody{
        std::string("updateLeaderboard"), 0,
        TypedResponse{std::make_shared<UpdateLeaderboardResponseBean>(), typeid(UpdateLeaderboardResponseBean)}}};
    const std::string sealed =
        CommunicationConvertor::EncryptResponse(ProtocolEnvelope::EncodeResponse(answer).value()).value();

    int answered = 0;
    for (auto _ : state)
    {
        comm.SetNextProtocolSendType(ProtocolSendType::Online);
        ProtocolFacade::UpdateLeaderboard(
            request, [&answered](const UpdateLeaderboardResponseBean&) { ++answered; }, nullptr);
        comm.OnPostSucceeded(transport.serial, sealed);
    }
    if (answered != state.iterations()) state.SkipWithError("an answer went missing");
    state.counters["request_bytes"] = static_cast<double>(transport.last.size());
    Framework::Uninstall();
}
BENCHMARK(ProtocolRoundTrip);

void PlainMsgpackAndAes(benchmark::State& state)
{
    // The same record packed and sealed on the way out, opened and unpacked on the way back.
    const UpdateLeaderboardRequestBean request = MakeRequest();
    const std::string key = ProtocolKeys::AES_ENCRYPT_KEY;
    msgpack::sbuffer probe;
    msgpack::pack(probe, request);
    const std::string sealedBack =
        CommunicationConvertor::AESEncrypt(std::string_view(probe.data(), probe.size()), key).value();
    for (auto _ : state)
    {
        msgpack::sbuffer buffer;
        msgpack::pack(buffer, request);
        auto sealed = CommunicationConvertor::AESEncrypt(std::string_view(buffer.data(), buffer.size()), key);
        benchmark::DoNotOptimize(sealed);
        auto plain = CommunicationConvertor::AESDecrypt(sealedBack, key);
        msgpack::object_handle handle = msgpack::unpack(plain->data(), plain->size());
        UpdateLeaderboardRequestBean back = handle.get().as<UpdateLeaderboardRequestBean>();
        benchmark::DoNotOptimize(back);
    }
    state.counters["record_bytes"] = static_cast<double>(probe.size());
}
BENCHMARK(PlainMsgpackAndAes);
} // namespace

BENCHMARK_MAIN();
