// Batches, heads, numbering, answers by position and failure codes, on the manual transport.

#include "net/protocol/ProtocolCodes.h"
#include "net/protocol/ProtocolLanguage.h"
#include "net/protocol/ProtocolTestRig.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Communication;
using Testing::LoopbackScript;
using Testing::ProtocolTestRig;

namespace
{
// Tallies what one request's callbacks report. Calls() adds both kinds, so a value of 1 means that
// exactly one callback ran, exactly once.
struct Outcome
{
    int successes = 0;
    std::vector<int> codes;
    int Calls() const { return successes + static_cast<int>(codes.size()); }
};

// The callback holds a reference to the Outcome, which must therefore outlive the delivery of the
// answer.
Success<MailListResponseBean> Count(Outcome& o)
{
    return [&o](const MailListResponseBean&) { ++o.successes; };
}
// Keeps each code in order of arrival, so a repeated failure shows up as a second entry. It holds
// the Outcome by reference, as Count does.
Failed Codes(Outcome& o)
{
    return [&o](int code) { o.codes.push_back(code); };
}
} // namespace

TEST(CommunicationChannelTest, OneOnlineRequestIsOneBatchWithTheNextNumbers)
{
    Testing::LogCapture log;
    ProtocolTestRig rig;
    rig.comm->SetSessionKey("secret-session");
    rig.comm->SetUid(1001);
    // The corrected value counts as already used, so the next body is numbered 8.
    rig.comm->CorrectSequence(7);
    Outcome a;
    const int serial = ProtocolFacade::MailList(MailListRequestBean{}, Count(a), Codes(a));
    EXPECT_EQ(a.Calls(), 0); // never before the call returns
    ASSERT_EQ(rig.manual.posts.size(), 1u);
    EXPECT_EQ(serial, rig.manual.posts[0].serialId);
    EXPECT_EQ(rig.manual.posts[0].url, "http://127.0.0.1:9/protocol?uid=1001");
    EXPECT_EQ(rig.manual.posts[0].timeout, 5.0f);
    ProtocolRequest sent = rig.Sent(0);
    ASSERT_TRUE(sent.Head);
    EXPECT_EQ(sent.Head->ClientVersion, 10002);
    EXPECT_EQ(sent.Head->ClientOS, 2);
    EXPECT_EQ(sent.Head->SessionKey, "secret-session");
    // The head carries the serial count from before the increment: 0 is sent, and the component
    // then stands at 1.
    EXPECT_EQ(sent.Head->SerialCount, 0);
    EXPECT_EQ(sent.Head->Platform, "GooglePlay");
    ASSERT_EQ(sent.BodyList->size(), 1u);
    EXPECT_EQ(sent.BodyList->at(0).Sequence, 8);
    EXPECT_EQ(rig.comm->Sequence(), 8);
    EXPECT_EQ(rig.comm->SerialCount(), 1);
    // the traffic log never shows the session key
    EXPECT_FALSE(log.Contains("secret-session"));
    // The masked form must be present too; otherwise a log with no head in it would pass the check
    // above.
    EXPECT_TRUE(log.Contains("\"***\""));

    rig.AnswerWith(0);
    EXPECT_EQ(a.successes, 1);
    EXPECT_TRUE(a.codes.empty());
}

TEST(CommunicationChannelTest, TwoRequestsInOneFrameTravelInTwoBatches)
{
    ProtocolTestRig rig;
    Outcome a, b;
    ProtocolFacade::MailList(MailListRequestBean{}, Count(a), Codes(a));
    ProtocolFacade::MailList(MailListRequestBean{}, Count(b), Codes(b));
    // Without Block, each request is posted at once in a batch of its own, and the heads carry
    // consecutive serial counts.
    ASSERT_EQ(rig.manual.posts.size(), 2u);
    EXPECT_EQ(rig.Sent(0).Head->SerialCount + 1, rig.Sent(1).Head->SerialCount);
}

// Runs each way a request can fail on a fresh rig. Failures found on the client side give code 0
// and no panel, while codes from the server's head or body are passed on as they are. Of those
// tried here, 207 is the one that opens no panel.
TEST(CommunicationChannelTest, FailureCodesReachEveryRequestOnce)
{
    struct Case
    {
        const char* name;
        std::function<void(ProtocolTestRig&)> answer;
        int code;
        // Whether the failure also opens an error panel for the player.
        bool panel;
    } cases[] = {
        {.name = "transport failure", .answer = [](ProtocolTestRig& r) { r.FailPost(0); }, .code = 0, .panel = false},
        {.name = "head code 100",
         .answer = [](ProtocolTestRig& r) { r.AnswerWith(0, LoopbackScript{.headErrorCode = 100}); },
         .code = 100,
         .panel = true},
        {.name = "body code 3",
         .answer =
             [](ProtocolTestRig& r) {
                 // The head succeeds here, and the code belongs to the body of the named method
                 // alone.
                 r.AnswerWith(0, LoopbackScript{.bodyCodes = {{"mailList", 3}}});
             },
         .code = 3,
         .panel = true},
        {.name = "body code 207",
         .answer =
             [](ProtocolTestRig& r) {
                 r.AnswerWith(0, LoopbackScript{.bodyCodes = {{"mailList", 207}}});
             },
         .code = 207,
         .panel = false},
        {.name = "missing body",
         .answer = [](ProtocolTestRig& r) { r.AnswerWith(0, LoopbackScript{.dropBodiesAfter = 0}); },
         .code = 0,
         .panel = false},
        {.name = "undecryptable",
         .answer = [](ProtocolTestRig& r) { r.comm->OnPostSucceeded(r.manual.posts[0].serialId, "garbage!"); },
         .code = 0,
         .panel = false},
        {.name = "undecodable",
         .answer = [](ProtocolTestRig& r) { r.AnswerRaw(0, "\x92\xc1"); },
         .code = 0,
         .panel = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Testing::LogCapture log;
        ProtocolTestRig rig;
        Outcome a;
        ProtocolFacade::MailList(MailListRequestBean{}, Count(a), Codes(a));
        c.answer(rig);
        EXPECT_EQ(a.Calls(), 1);
        // The ASSERT stops the case here if no code came, before codes[0] is read.
        ASSERT_EQ(a.codes.size(), 1u);
        EXPECT_EQ(a.codes[0], c.code);
        EXPECT_EQ(rig.panels.size(), c.panel ? 1u : 0u);
        // a second delivery for the same serial id is ignored
        rig.FailPost(0);
        EXPECT_EQ(a.Calls(), 1);
    }
}

TEST(CommunicationChannelTest, HeadCodeFailsEveryRequestInOrderAndLogsOnce)
{
    Testing::LogCapture log;
    ProtocolTestRig rig;
    std::vector<int> order;
    // Block holds the requests back until Flush, so all three share one batch and a single head
    // code has to fail them all.
    rig.comm->Block();
    for (int i = 0; i < 3; ++i)
        rig.comm->SendOnlineRequest(
            "mailList", {}, nullptr, [&order, i](int code, bool) { order.push_back(i * 1000 + code); }, false);
    rig.comm->Flush();
    rig.AnswerWith(0, LoopbackScript{.headErrorCode = 100});
    // Each entry is the request's index times 1000 plus its code, so 1100 is request 1 failing
    // with code 100. The list checks order and code together.
    EXPECT_EQ(order, (std::vector<int>{100, 1100, 2100}));
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Server Report Network Error"));
}

TEST(CommunicationChannelTest, ABodyOfAnotherMethodFailsItsRequest)
{
    Testing::LogCapture log;
    ProtocolTestRig rig;
    Outcome a;
    ProtocolFacade::MailList(MailListRequestBean{}, Count(a), Codes(a));
    // The answer has a good head and a body with code 0 in the right position. Only its method
    // differs from the request's, so the mismatch alone must cause the failure.
    ProtocolResponse response;
    response.Head = ProtocolResponseHead{};
    response.BodyList =
        std::vector<std::optional<ProtocolResponseBody>>{ProtocolResponseBody{std::string("init"), 0, {}}};
    rig.AnswerRaw(0, ProtocolEnvelope::EncodeResponse(response).value());
    EXPECT_EQ(a.successes, 0);
    EXPECT_EQ(a.codes, std::vector<int>{0});
    EXPECT_TRUE(log.Contains("Communication Error: response method can not match request"));
}

TEST(CommunicationChannelTest, LoginTakesTheCountersFromTheAnswerHead)
{
    ProtocolTestRig rig;
    bool ok = false;
    rig.comm->SendLoginRequest([&ok] { ok = true; }, [](int) {});
    ProtocolRequest sent = rig.Sent(0);
    ASSERT_EQ(sent.BodyList->size(), 1u);
    EXPECT_EQ(sent.BodyList->at(0).Method, "login");
    // Login does not take a number from the running sequence; it is sent with 0, and the answer
    // then sets the counters.
    EXPECT_EQ(sent.BodyList->at(0).Sequence, 0);
    EXPECT_FALSE(sent.BodyList->at(0).Data.data); // nil, not an empty array
    rig.AnswerWith(0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(rig.comm->UniqueKey(), "unique-key-1");
    // The counters are taken over from the answer, not counted on from the login itself: one post
    // was made, yet the serial count becomes 5.
    EXPECT_EQ(rig.comm->SerialCount(), 5);
    EXPECT_EQ(rig.comm->Sequence(), 40);
}

TEST(CommunicationChannelTest, LoginCodesReachTheLoginChain)
{
    for (int code : {108, 207})
    {
        SCOPED_TRACE(code);
        ProtocolTestRig rig;
        // -1 is neither of the expected codes, so a callback that never ran cannot pass.
        int got = -1;
        rig.comm->SendLoginRequest([] {}, [&got](int c) { got = c; });
        rig.AnswerWith(0, LoopbackScript{.bodyCodes = {{"login", code}}});
        EXPECT_EQ(got, code);
        // Login follows the same panel rule as other requests: 207 reaches the caller quietly, 108
        // also opens a panel.
        EXPECT_EQ(rig.panels.size(), code == 207 ? 0u : 1u);
    }
}

// The number is the first part times 10000 plus the second, so 3.7 gives 30007, and the third part
// of 1.2.3 does not count. A version with no second part, or with a part that is not a number,
// gives 0.
TEST(CommunicationChannelTest, ProtocolVersionNumbers)
{
    struct Case
    {
        const char* version;
        int number;
    } cases[] = {{.version = "1.2.3", .number = 10002}, {.version = "3.7", .number = 30007},
                 {.version = "12", .number = 0},        {.version = "", .number = 0},
                 {.version = "a.b", .number = 0},       {.version = "1.x.3", .number = 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(CommunicationComponent::ProtocolVersionOf(c.version), c.number);
    }
}

TEST(CommunicationChannelTest, PlainHttpIsRefusedInPreAndProExceptOnLoopback)
{
    struct Case
    {
        const char* url;
        const char* env;
        bool allowed;
    } cases[] = {
        {.url = "https://game.example.com/protocol?uid=1", .env = "pro", .allowed = true},
        {.url = "http://game.example.com/protocol?uid=1", .env = "pro", .allowed = false},
        {.url = "http://game.example.com/protocol?uid=1", .env = "pre", .allowed = false},
        {.url = "http://game.example.com/protocol?uid=1", .env = "dev", .allowed = true},
        {.url = "http://127.0.0.1:8080/protocol?uid=1", .env = "pro", .allowed = true},
        {.url = "http://localhost/protocol", .env = "pro", .allowed = true},
        {.url = "http://[::1]:80/protocol", .env = "pro", .allowed = true},
        {.url = "http://127.0.0.1.evil.com/protocol", .env = "pro", .allowed = false},
        {.url = "http://user@127.0.0.1/x", .env = "pro", .allowed = true},
        {.url = "ftp://127.0.0.1/", .env = "dev", .allowed = false},
        {.url = "protocol?uid=0", .env = "dev", .allowed = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(CommunicationComponent::IsAddressAllowed(c.url, c.env), c.allowed);
    }
}

TEST(CommunicationChannelTest, ARefusedAddressFailsWithZeroOnTheNextUpdate)
{
    Testing::LogCapture log;
    ProtocolTestRig rig("http://game.example.com/", "pro", false);
    Outcome a;
    // A refused request has no post to point to, so its serial id is 0. The failure waits for
    // Update, which keeps the rule that no callback runs before the call returns.
    EXPECT_EQ(ProtocolFacade::MailList(MailListRequestBean{}, Count(a), Codes(a)), 0);
    EXPECT_EQ(a.Calls(), 0);
    rig.comm->Update();
    EXPECT_EQ(a.codes, std::vector<int>{0});
    EXPECT_TRUE(rig.manual.posts.empty());
}

TEST(CommunicationChannelTest, UnknownEnvironmentGivesAnEmptyServerAddress)
{
    Testing::LogCapture log;
    ProtocolTestRig rig("", "staging");
    // An environment the component does not know leaves the address empty and the server id 0, and
    // logs the name it was given.
    EXPECT_EQ(rig.comm->ServerUrl(), "");
    EXPECT_TRUE(log.Contains("ServerUrl wrong branch: main env: staging"));
    EXPECT_EQ(rig.comm->ServerID(), 0);
}

// Pins the exact strings put in the head, including the forms with a region or script. A language
// with no entry gives an empty string, not a default such as en.
TEST(CommunicationChannelTest, HeadLanguageCodes)
{
    using L = Platform::Language;
    struct Case
    {
        L language;
        const char* code;
    } cases[] = {{.language = L::English, .code = "en"},
                 {.language = L::German, .code = "de"},
                 {.language = L::ChineseSimplified, .code = "zh-cn"},
                 {.language = L::ChineseTraditional, .code = "zh-tw"},
                 {.language = L::PortugueseBrazil, .code = "pt-br"},
                 {.language = L::PortuguesePortugal, .code = "pt"},
                 {.language = L::Indonesian, .code = "in"},
                 {.language = L::Ukrainian, .code = "tr"},
                 {.language = L::Belarusian, .code = "ru-mo"},
                 {.language = L::Macedonian, .code = "mk FYRO"},
                 {.language = L::SerbianLatin, .code = "sr-SP-Latn"},
                 {.language = L::Georgian, .code = ""},
                 {.language = L::Unspecified, .code = ""},
                 {.language = L::Malayalam, .code = ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ProtocolLanguageCode(c.language), c.code);
    }
}

TEST(CommunicationChannelTest, ANilBodyLeavesOnlyItsOwnRequestUnanswered)
{
    Testing::LogCapture log;
    ProtocolTestRig rig;
    Outcome a, b;
    // Both requests must share one batch, because the test is about positions within a single
    // answer.
    rig.comm->Block();
    ProtocolFacade::MailList(MailListRequestBean{}, Count(a), Codes(a));
    ProtocolFacade::MailList(MailListRequestBean{}, Count(b), Codes(b));
    rig.comm->Flush();
    ASSERT_EQ(rig.manual.posts.size(), 1u);
    // The loopback server builds a full, valid answer to the batch that was really sent, and the
    // test then spoils one part of it.
    ProtocolResponse answer = Testing::LoopbackGameServer::Answer(rig.Sent(0), {});
    ASSERT_TRUE(answer.BodyList && answer.BodyList->size() == 2u);
    // The slot is emptied, not erased. Answers are matched by position, so erasing it would move
    // the second body onto the first request.
    answer.BodyList->at(0).reset();
    rig.AnswerRaw(0, ProtocolEnvelope::EncodeResponse(answer).value());
    EXPECT_EQ(a.codes, std::vector<int>{0});
    EXPECT_EQ(a.successes, 0);
    EXPECT_EQ(b.successes, 1);
    EXPECT_TRUE(b.codes.empty());
    // A nil body counts as a client-side failure: code 0, a log entry and no panel.
    EXPECT_TRUE(rig.panels.empty());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "nil response body"));
}
