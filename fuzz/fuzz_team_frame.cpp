// Reads any bytes as the team server's stream: the frame reader cuts it, the team channel takes
// each payload as its data event does (answers to waiting requests, pushes to registered
// callbacks). Checks: no payload is empty or above the limit, a broken length ends the stream,
// an envelope that decodes encodes and decodes back to itself, and the channel keeps working
// (a valid push after the input still arrives).

#include "FuzzSupport.h"
#include "net/team/TeamFrame.h"
#include "net/team/TeamMessages.h"
#include "team/protocol/CustomNetworkComponent.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
struct Sink
{
    int pushes = 0;
    void OnPush(const Orvik::Network::MessagePtr&) { ++pushes; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvikFuzz::QuietLog();
    Orvik::CustomNetworkComponent channel;
    Sink sink;
    for (uint32_t id : {NTF_MESSAGE, NTF_MESSAGE_STATUS, NTF_RECOMMEND_TEAM, REQ_ACK_ENTER_TEAM, REQ_ACK_DETAIL_TEAM,
                        REQ_ACK_MESSAGE_SEND, NTF_MAINTAIN})
        channel.Register(id, Orvik::Network::MessageCallback::Of<Sink, &Sink::OnPush>(&sink));
    // a few waiting requests the input may answer
    for (int i = 0; i < 4; ++i)
        channel.Request(ReqLife(), [](const Orvik::Network::MessagePtr&) {});

    Orvik::TeamWire::FrameReader reader;
    reader.Feed(reinterpret_cast<const char*>(data), size);
    bool broken = false;
    for (;;)
    {
        const auto result = reader.Next();
        if (result == Orvik::TeamWire::FrameReader::Result::NeedMore) break;
        if (result == Orvik::TeamWire::FrameReader::Result::BadLength)
        {
            broken = true;
            break;
        }
        const std::string& payload = reader.Payload();
        if (payload.empty() || payload.size() > Orvik::TeamWire::MaxMessageSize) OrvikFuzz::Fail("payload size");
        MessageWrapper wrapper;
        if (wrapper.ParseFromString(payload))
        {
            MessageWrapper again;
            if (!again.ParseFromString(wrapper.SerializeAsString()) ||
                again.SerializeAsString() != wrapper.SerializeAsString())
                OrvikFuzz::Fail("envelope round trip");
        }
        channel.Receive(payload);
    }
    if (broken && reader.Next() != Orvik::TeamWire::FrameReader::Result::BadLength) OrvikFuzz::Fail("broken stream");

    const int before = sink.pushes;
    MessageWrapper maintain;
    maintain.set_id(NTF_MAINTAIN);
    channel.Receive(maintain.SerializeAsString());
    if (sink.pushes != before + 1) OrvikFuzz::Fail("channel stopped delivering");
    return 0;
}
