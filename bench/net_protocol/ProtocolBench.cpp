// A record of about 180 bytes through the whole protocol path (facade, batch, envelope,
// cipher, answer decoding and the caller's callback) over an in-process transport, beside the
// bare work underneath it on the same bytes: the request packed by msgpack-cxx and sealed with
// AES-192-ECB, and the very answer the round trip receives opened and unpacked (as a generic
// MessagePack object: the floor skips the typed conversion, so it measures a little less).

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

// The server's answer to one such request, sealed once: the client's half of the work is measured.
std::string SealedAnswer()
{
    ProtocolResponse answer;
    answer.Head = ProtocolResponseHead{CommunicationTime::UnixTimeNowMilliseconds(), 0, std::string("u"), 1, 1};
    answer.BodyList = std::vector<std::optional<ProtocolResponseBody>>{ProtocolResponseBody{
        std::string("updateLeaderboard"), 0,
        TypedResponse{std::make_shared<UpdateLeaderboardResponseBean>(), typeid(UpdateLeaderboardResponseBean)}}};
    return CommunicationConvertor::EncryptResponse(ProtocolEnvelope::EncodeResponse(answer).value()).value();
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
    const std::string sealed = SealedAnswer();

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
    state.counters["answer_bytes"] = static_cast<double>(sealed.size());
    Framework::Uninstall();
}
BENCHMARK(ProtocolRoundTrip);

void PlainMsgpackAndAes(benchmark::State& state)
{
    // The same record packed and sealed on the way out; the same sealed answer the round trip
    // decodes opened and unpacked on the way back.
    const UpdateLeaderboardRequestBean request = MakeRequest();
    const std::string sealedAnswer = SealedAnswer();
    if (!CommunicationConvertor::DecryptConvert(sealedAnswer))
    {
        state.SkipWithError("the answer does not open");
        return;
    }
    msgpack::sbuffer probe;
    msgpack::pack(probe, request);
    for (auto _ : state)
    {
        msgpack::sbuffer buffer;
        msgpack::pack(buffer, request);
        auto sealed = CommunicationConvertor::EncryptConvert(std::string_view(buffer.data(), buffer.size()));
        benchmark::DoNotOptimize(sealed);
        auto plain = CommunicationConvertor::DecryptConvert(sealedAnswer);
        msgpack::object_handle handle = msgpack::unpack(plain->data(), plain->size());
        benchmark::DoNotOptimize(handle.get());
    }
    state.counters["record_bytes"] = static_cast<double>(probe.size());
    state.counters["answer_bytes"] = static_cast<double>(sealedAnswer.size());
    state.SetLabel("no typed conversion of the answer");
}
BENCHMARK(PlainMsgpackAndAes);
} // namespace

BENCHMARK_MAIN();
