/*
 * Tests the team channel on its own against a scripted peer: exact request bytes, matching answers
 * to requests by sequence, time-outs, pushes, broken input and disconnects. The channel receives
 * and queues events between steps, but callbacks run inside Step, so tests pump Step until the
 * result shows. Time-outs follow a clock moved by hand, while socket waits use real time. Dropped
 * input leaves no other trace, so those checks read the captured log.
 */
#include "team/protocol/CustomNetworkComponent.h"

#include "frame/time/DateTime.h"
#include "net/team/TeamFrame.h"
#include "support/LogCapture.h"
#include "support/team/RawFrameServer.h"
#include "team/TeamTestPump.h"

#include <gtest/gtest.h>

using Orvik::CustomNetworkComponent;
using Orvik::Network::MessageCallback;
using Orvik::Network::MessagePtr;
using Testing::PumpUntil;

namespace
{
// The channel's clock, moved by hand so time-outs are the test's choice.
struct ManualClock
{
    int64_t ticks = 638'000'000'000'000'000;
    ManualClock()
    {
        CustomNetworkComponent::SetClock([this] { return ticks; });
    }
    ~ManualClock() { CustomNetworkComponent::SetClock(nullptr); }
    void Advance(double seconds) { ticks += static_cast<int64_t>(seconds * Orvik::DateTime::TicksPerSecond); }
};

// Keeps the shared pointers, so a test can still look into the messages after the callback has
// returned.
struct PushSink
{
    std::vector<MessagePtr> got;
    void OnPush(const MessagePtr& message) { got.push_back(message); }
};

class ChannelTest : public ::testing::Test
{
protected:
    void Connect()
    {
        bool connected = false;
        channel.SubscribeConnected({&connected, &connected, [&connected] { connected = true; }});
        channel.Connect("127.0.0.1", server.Port());
        ASSERT_TRUE(PumpUntil([this] { channel.Step(); }, [&] { return connected; }));
        // The same pair of addresses names the handler to remove, so no function is needed. It
        // must go, because it refers to a local of this function.
        channel.UnsubscribeConnected({&connected, &connected, nullptr});
        ASSERT_EQ(channel.CurrentStatus(), CustomNetworkComponent::Status::Connected);
    }
    MessageWrapper Sent(size_t index)
    {
        const auto payloads = server.WaitForPayloads(index + 1);
        MessageWrapper wrapper;
        // With too few payloads the test fails here and an empty message is returned, instead of
        // reading past the end.
        EXPECT_GT(payloads.size(), index);
        if (payloads.size() > index) EXPECT_TRUE(wrapper.ParseFromString(payloads[index]));
        return wrapper;
    }

    Testing::LogCapture logs;
    ManualClock clock;
    Testing::RawFrameServer server;
    // Declared last and so destroyed first, while the server, the clock and the log capture still
    // exist.
    CustomNetworkComponent channel;
};
} // namespace

TEST_F(ChannelTest, ASmallRequestGoesOutAsTheseExactBytes)
{
    Connect();
    channel.SetPositionId(7);
    ReqSearchTeam search;
    search.set_name("ab");
    channel.Request(search, nullptr);
    channel.Request(ReqLife(), nullptr);
    // Both frames must have arrived before the raw bytes are compared; they share one connection
    // and so one string.
    server.WaitForPayloads(2);
    // Id 131 takes two varint bytes, 83 01: 3 + 1 x 128. The first payload is 3 bytes of id, 2 of
    // sequence, 6 of body and 4 of position, 15 in all; the four length bytes in front are not
    // counted.
    const auto raw = server.RawReceived();
    ASSERT_EQ(raw.size(), 1u);
    // length 15; id 131; sequence 1; body {name "ab"}; position {positionId 7}
    EXPECT_EQ(Orvik::TeamWire::HexOf(raw[0]), "00-00-00-0F-08-83-01-10-01-1A-04-0A-02-61-62-22-02-10-07-"
                                              // length 9; id 140; sequence 2; no body; position {positionId 7}
                                              "00-00-00-09-08-8C-01-10-02-22-02-10-07");
}

TEST_F(ChannelTest, AnswersReachTheirOwnRequestsWhateverTheirOrder)
{
    Connect();
    std::vector<std::string> got;
    ReqSearchTeam first;
    first.set_name("one");
    channel.Request(first, [&](const MessagePtr& m) { got.push_back(m ? "search" : "none"); });
    ReqDetailTeam second;
    second.set_teamid(9);
    channel.Request(second, [&](const MessagePtr& m)
                    { got.push_back(m && dynamic_cast<const AckDetailTeam*>(m.get()) ? "detail" : "none"); });
    EXPECT_EQ(Sent(0).sequence(), 1u);
    EXPECT_EQ(Sent(1).sequence(), 2u);
    AckDetailTeam detail;
    detail.mutable_team()->set_teamid(9);
    // Answered in reverse: sequence 2 first, then 1. Only the sequence can lead each answer to its
    // own callback.
    server.SendMessage(REQ_ACK_DETAIL_TEAM, 2, detail.SerializeAsString());
    server.SendMessage(REQ_ACK_SEARCH_TEAM, 1, AckSearchTeam().SerializeAsString());
    ASSERT_TRUE(PumpUntil([this] { channel.Step(); }, [&] { return got.size() == 2; }));
    EXPECT_EQ(got, (std::vector<std::string>{"detail", "search"}));
    EXPECT_EQ(channel.WaitingCount(), 0u);
}

TEST_F(ChannelTest, ARequestWithoutAnswerGetsNoneOnceHalfASecondHasPassed)
{
    // before any connection too: the request never reaches the wire
    int nones = 0;
    // The unsent request still waits like any other: its callback gets null at the time-out, not
    // at once.
    channel.Request(ReqLife(), [&](const MessagePtr& m) { nones += m ? 0 : 1; });
    EXPECT_TRUE(logs.Contains("CustomNetworkComponent not connected, send fail"));
    clock.Advance(0.5);
    channel.Step();
    EXPECT_EQ(nones, 0); // not overdue at exactly 0.5 s
    clock.Advance(0.001);
    channel.Step();
    EXPECT_EQ(nones, 1);
    Connect();
    channel.Request(ReqLife(), [&](const MessagePtr& m) { nones += m ? 0 : 1; });
    // The request that was never sent used up sequence 1.
    EXPECT_EQ(Sent(0).sequence(), 2u); // the count goes on
    clock.Advance(0.6);
    channel.Step();
    EXPECT_EQ(nones, 2);
    // a late answer finds no entry and calls nothing again
    server.SendMessage(REQ_ACK_LIFE, 2, "");
    ASSERT_TRUE(PumpUntil([this] { channel.Step(); },
                          [&] { return logs.Contains("do not have message callback for ReqAckLife"); }));
    EXPECT_EQ(nones, 2);
}

TEST_F(ChannelTest, PushesReachTheirCallbacksAndBadFramesAreDroppedWithoutStallingTheStep)
{
    Connect();
    PushSink first, second;
    channel.Register(NTF_MESSAGE, MessageCallback::Of<PushSink, &PushSink::OnPush>(&first));
    channel.Register(NTF_MESSAGE, MessageCallback::Of<PushSink, &PushSink::OnPush>(&second));
    channel.Register(NTF_MAINTAIN, MessageCallback::Of<PushSink, &PushSink::OnPush>(&second));
    channel.Register(REQ_ACK_LIFE, MessageCallback::Of<PushSink, &PushSink::OnPush>(&second)); // no push id
    EXPECT_TRUE(logs.Contains("do not contains messageId ReqAckLife"));

    NtfMessage push;
    push.mutable_message()->set_id(41);
    // Each byte has its continuation bit set, so the varint never ends and the envelope cannot be
    // parsed.
    server.SendFrame("\xFF\xFF\xFF"); // no envelope
    MessageWrapper badBody;
    badBody.set_id(NTF_MESSAGE);
    // Field 1 announces 5 bytes but only one follows, so this body fails to parse while its
    // envelope does not.
    badBody.set_body("\x0A\x05\x01");
    server.SendFrame(badBody.SerializeAsString()); // envelope fine, push body broken
    server.SendMessage(REQ_ACK_LIFE, 0, "");       // a request id pushed
    server.SendMessage(77, 0, "");                 // an unknown id
    server.SendMessage(NTF_MESSAGE, 0, push.SerializeAsString());
    server.SendMessage(NTF_MAINTAIN, 0, "");
    // The two good pushes come last on the same connection, so once both are here the four bad
    // frames before them have been dealt with.
    ASSERT_TRUE(PumpUntil([this] { channel.Step(); }, [&] { return second.got.size() == 2; }));
    ASSERT_EQ(first.got.size(), 1u);
    EXPECT_EQ(dynamic_cast<const NtfMessage&>(*first.got[0]).message().id(), 41u);
    EXPECT_NE(dynamic_cast<const NtfMaintain*>(second.got[1].get()), nullptr);
    EXPECT_TRUE(logs.Contains("do not have messageParser for ReqAckLife"));
    EXPECT_TRUE(logs.Contains("do not have messageParser for 77"));

    // one Unregister removes one registration
    channel.Unregister(NTF_MESSAGE, MessageCallback::Of<PushSink, &PushSink::OnPush>(&first));
    // The callback is compared by object and method, not by identity: the first call removed the
    // entry, so this one finds none and logs it.
    channel.Unregister(NTF_MESSAGE, MessageCallback::Of<PushSink, &PushSink::OnPush>(&first));
    EXPECT_TRUE(logs.Contains("do not contains callback NtfMessage"));
    server.SendMessage(NTF_MESSAGE, 0, push.SerializeAsString());
    // Waiting for the second sink proves the push was delivered, so the first sink's unchanged
    // count is not just too early a look.
    ASSERT_TRUE(PumpUntil([this] { channel.Step(); }, [&] { return second.got.size() == 3; }));
    EXPECT_EQ(first.got.size(), 1u);
}

TEST_F(ChannelTest, AStepHandlesAtMostAHundredReceivedEvents)
{
    Connect();
    PushSink sink;
    channel.Register(NTF_MAINTAIN, MessageCallback::Of<PushSink, &PushSink::OnPush>(&sink));
    for (int i = 0; i < 150; ++i)
        server.SendMessage(NTF_MAINTAIN, 0, "");
    // The step is empty on purpose: without Step nothing is handled, and the events pile up to
    // 150.
    ASSERT_TRUE(PumpUntil([] {}, [this] { return channel.QueuedEvents() >= 150; })) << channel.QueuedEvents();
    channel.Step();
    // 100 of the 150 are handled, and the other 50 are left for the next step.
    EXPECT_EQ(sink.got.size(), 100u);
    channel.Step();
    EXPECT_EQ(sink.got.size(), 150u);
}

TEST_F(ChannelTest, ABrokenLengthClosesTheConnection)
{
    bool disconnected = false;
    channel.SubscribeDisconnected({&disconnected, &disconnected, [&] { disconnected = true; }});
    Connect();
    // The explicit size is needed because the literal begins with zero bytes, which would
    // otherwise end the string at once. 0x2001 is 8192 + 1.
    server.SendBytes(std::string("\x00\x00\x20\x01", 4)); // 8193
    ASSERT_TRUE(PumpUntil([this] { channel.Step(); }, [&] { return disconnected; }));
    EXPECT_EQ(channel.CurrentStatus(), CustomNetworkComponent::Status::Disconnected);
}

TEST_F(ChannelTest, DisconnectRaisesNothingAndTheNextConnectCountsOn)
{
    bool disconnected = false;
    channel.SubscribeDisconnected({&disconnected, &disconnected, [&] { disconnected = true; }});
    Connect();
    channel.Request(ReqLife(), nullptr);
    channel.Disconnect();
    EXPECT_EQ(channel.CurrentStatus(), CustomNetworkComponent::Status::Disconnecting);
    // Several steps, so that a disconnect event still queued would be raised before the check.
    for (int i = 0; i < 20; ++i)
        channel.Step();
    EXPECT_FALSE(disconnected);
    Connect();
    channel.Request(ReqLife(), nullptr);
    // The first connection's request took 1, and a new connection does not start the count again.
    EXPECT_EQ(channel.LastSequence(), 2u);
}
