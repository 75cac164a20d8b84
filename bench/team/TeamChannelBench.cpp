// The team wire's costs. Side by side: a chat push framed, encoded and decoded as the channel
// does it, against plain protobuf serialisation and parsing of the same message (the first
// should stay within twice the second). And one request and its answer over loopback against
// the team server stand-in, the channel's step pumped in a loop (within 1 ms).

#include "net/team/TeamFrame.h"
#include "net/team/TeamMessages.h"
#include "platform/core/Log.h"
#include "team/protocol/CustomNetworkComponent.h"
#include "teamserver/TeamServer.h"

#include <benchmark/benchmark.h>

namespace
{
NtfMessage ChatPush()
{
    NtfMessage push;
    ::Message* m = push.mutable_message();
    m->set_id(123456);
    m->set_type(CHAT);
    m->set_timestamp(1'700'000'000);
    m->mutable_chat()->set_content("Anyone up for the next level? I need two more lives, thanks team!");
    ::Player* sender = m->mutable_sender();
    sender->set_uid(4'000'000'123);
    sender->set_name("Sunny Ann");
    sender->set_head("head2");
    sender->set_level(87);
    sender->set_role(MANAGER);
    sender->set_avatarframe("5001");
    sender->set_avatarfont("6001");
    sender->set_avatarlogo("7001");
    return push;
}

void BM_PlainProtobufChat(benchmark::State& state)
{
    const NtfMessage push = ChatPush();
    for (auto _ : state)
    {
        std::string bytes = push.SerializeAsString();
        NtfMessage back;
        back.ParseFromString(bytes);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_PlainProtobufChat);

void BM_FramedChat(benchmark::State& state)
{
    const NtfMessage push = ChatPush();
    Orvik::TeamWire::FrameReader reader;
    for (auto _ : state)
    {
        MessageWrapper wrapper;
        wrapper.set_id(NTF_MESSAGE);
        wrapper.set_body(push.SerializeAsString());
        const auto frame = Orvik::TeamWire::EncodeFrame(wrapper.SerializeAsString());
        reader.Feed(frame->data(), frame->size());
        reader.Next();
        MessageWrapper in;
        in.ParseFromString(reader.Payload());
        NtfMessage back;
        back.ParseFromString(in.body());
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_FramedChat);

void BM_LoopbackRequestAnswer(benchmark::State& state)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    Orvik::TeamServer::TeamServerOptions options;
    options.checkLogin = [](int64_t uid, const std::string& key) { return uid > 0 && key == "key"; };
    Orvik::TeamServer::TeamServer server(options);
    if (!server.Start())
    {
        state.SkipWithError("team server did not start");
        return;
    }
    Orvik::CustomNetworkComponent channel;
    bool connected = false;
    channel.SubscribeConnected({&connected, &connected, [&connected] { connected = true; }});
    channel.Connect("127.0.0.1", server.Port());
    while (!connected)
        channel.Step();
    // nothing but the login is answered before it
    bool loggedIn = false;
    ReqLogin login;
    login.set_uid(1);
    login.set_sk("key");
    channel.Request(login, [&loggedIn](const Orvik::Network::MessagePtr& m) { loggedIn = m != nullptr; });
    while (!loggedIn)
        channel.Step();
    for (auto _ : state)
    {
        bool answered = false;
        ReqLiveTick tick;
        tick.set_timestamp(1);
        channel.Request(tick, [&answered](const Orvik::Network::MessagePtr& m) { answered = m != nullptr; });
        while (!answered)
            channel.Step();
    }
    channel.Disconnect();
    channel.Step();
}
BENCHMARK(BM_LoopbackRequestAnswer)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
