/*
 * WebRequestComponent is tested against a real HTTP server on the loopback address, run on a
 * thread of its own. Requests added with AddWebRequest answer through events, which a recorder
 * collects while the fixture turns the frames by hand; Get and Post instead return operations that
 * are polled for their outcome. BlockingPost needs no frames at all. Nothing arrives unless Update
 * is called, so each asynchronous test has to run its loop before it checks.
 */
#include "platform/framework/WebRequestComponent.h"

#include "platform/framework/EventComponent.h"
#include "platform/framework/WebRequestEvents.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace
{
using namespace Platform;

// A loopback server: "/ok" answers a body, "/missing" 404, "/echo" the posted body,
// "/hang" holds the answer until the test ends (for time-outs).
class LoopbackServer
{
public:
    LoopbackServer()
    {
        m_Server.Get("/ok",
                     [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        m_Server.Get("/missing",
                     [](const httplib::Request&, httplib::Response& res)
                     {
                         res.status = 404;
                         res.set_content("nope", "text/plain");
                     });
        m_Server.Post("/echo", [](const httplib::Request& req, httplib::Response& res)
                      { res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain"); });
        m_Server.Get("/hang",
                     [this](const httplib::Request&, httplib::Response& res)
                     {
                         std::unique_lock lock(m_Mutex);
                         // The predicate covers both orders: a request that gets here after the
                         // release returns at once instead of waiting for a notification already
                         // gone.
                         m_Released.wait(lock, [this] { return m_Release; });
                         res.set_content("late", "text/plain");
                     });
        // Binding happens here, before the thread starts, so the port is known when the
        // constructor returns and Url can use it. Letting the system choose the port avoids
        // clashes with other programs.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // Without this wait a test could send its request, or the destructor call stop, before the
        // server is listening.
        while (!m_Server.is_running())
            std::this_thread::yield();
    }
    // The order matters. A handler waiting in "/hang" must be let go first, or shutting the server
    // down would wait for it. The flag is set under the mutex so that the handler cannot miss the
    // change between its check and its sleep. The join comes last, as destroying a thread that is
    // still joinable ends the program.
    ~LoopbackServer()
    {
        {
            std::lock_guard lock(m_Mutex);
            m_Release = true;
        }
        m_Released.notify_all();
        m_Server.stop();
        m_Thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::condition_variable m_Released;
    bool m_Release = false;
};

// Records both kinds of event in one list, in order of arrival, so a test can check the number of
// answers as well as their content. The text is the body on success and the error message on
// failure.
struct Answers
{
    struct Answer
    {
        int serialId = 0;
        bool success = false;
        std::string text;
        UserData userData = nullptr;
    };
    std::vector<Answer> answers;
    void OnSuccess(EventSender, const EventArgsBase& e)
    {
        // The cast holds because SetUp subscribes this handler to the success id alone; the
        // failure handler relies on the same pairing.
        const auto& args = static_cast<const WebRequestSuccessEventArgs&>(e);
        answers.push_back({args.SerialId, true, std::string(args.Bytes.begin(), args.Bytes.end()), args.UserData});
    }
    void OnFailure(EventSender, const EventArgsBase& e)
    {
        const auto& args = static_cast<const WebRequestFailureEventArgs&>(e);
        answers.push_back({args.SerialId, false, args.ErrorMessage, args.UserData});
    }
};

class WebRequestComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        events.Subscribe(WebRequestSuccessEventArgs::EventId, &answers, &Answers::OnSuccess);
        events.Subscribe(WebRequestFailureEventArgs::EventId, &answers, &Answers::OnFailure);
    }
    // Frames until the wanted number of answers arrived (bounded by real time).
    void RunUntil(size_t count)
    {
        // web.Update goes first so that the events it raises can be delivered by events.Update in
        // the same round. When the rounds run out the loop just ends, so callers assert the number
        // of answers before they index into them.
        for (int i = 0; i < 2000 && answers.answers.size() < count; ++i)
        {
            web.Update(0, 0);
            events.Update(0, 0);
            web.WaitForActivity(5);
        }
    }
    // The order of these members matters: web is built from events, so events must come before it.
    // Destruction runs backwards, which ends web before the events it refers to and before the
    // server it talks to.
    LoopbackServer server;
    EventComponent events;
    WebRequestComponent web{events};
    Answers answers;
};

TEST_F(WebRequestComponentTest, SuccessAndHttpErrorArriveAsEventsWithUserData)
{
    // Only the addresses of the two tokens count: each answer must carry back the pointer given
    // with its own request.
    int tokenA = 0, tokenB = 0;
    const int ok = web.AddWebRequest(server.Url("/ok"), &tokenA);
    const int missing = web.AddWebRequest(server.Url("/missing"), &tokenB);
    EXPECT_NE(ok, missing);
    EXPECT_TRUE(answers.answers.empty()); // never inside the call
    RunUntil(2);
    ASSERT_EQ(answers.answers.size(), 2u);
    // The two requests may finish in either order, so the answers are matched by serial id and not
    // by position.
    for (const auto& answer : answers.answers)
    {
        if (answer.serialId == ok)
        {
            EXPECT_TRUE(answer.success);
            EXPECT_EQ(answer.text, "hello");
            EXPECT_EQ(answer.userData, &tokenA);
        }
        else
        {
            EXPECT_EQ(answer.serialId, missing);
            EXPECT_FALSE(answer.success);
            EXPECT_NE(answer.text.find("404"), std::string::npos);
            EXPECT_EQ(answer.userData, &tokenB);
        }
    }
    EXPECT_EQ(web.TotalWebRequestCount(), 0);
}

// The echo puts the content type before the bar and the body after it. In the value the space
// becomes %20 rather than +, and & becomes %26, as a bare & would start a new field.
TEST_F(WebRequestComponentTest, FormPostIsUrlEncoded)
{
    WebForm form;
    form.AddField("info", "a b&c");
    web.AddWebRequest(server.Url("/echo"), form);
    RunUntil(1);
    ASSERT_EQ(answers.answers.size(), 1u);
    EXPECT_EQ(answers.answers[0].text, "application/x-www-form-urlencoded|info=a%20b%26c");
}

TEST_F(WebRequestComponentTest, TimeoutReadWhenAddedFailsTheRequest)
{
    web.SetTimeout(0.2f);
    web.AddWebRequest(server.Url("/hang"));
    web.SetTimeout(30.0f); // does not change the request already added
    RunUntil(1);
    ASSERT_EQ(answers.answers.size(), 1u);
    EXPECT_FALSE(answers.answers[0].success);
    EXPECT_EQ(answers.answers[0].text, "Request timeout");
}

// A second removal of the same id reports false. The other request gives the loop something to
// wait for; the one answer that arrives must be its own.
TEST_F(WebRequestComponentTest, RemovedRequestNeverAnswers)
{
    const int id = web.AddWebRequest(server.Url("/ok"));
    EXPECT_TRUE(web.RemoveWebRequest(id));
    EXPECT_FALSE(web.RemoveWebRequest(id));
    const int other = web.AddWebRequest(server.Url("/ok"));
    RunUntil(1);
    ASSERT_EQ(answers.answers.size(), 1u);
    EXPECT_EQ(answers.answers[0].serialId, other);
}

// The operations carry their own outcome, so this loop leaves events.Update out. A 404 is an HTTP
// error with a status code, while a connection that is refused is a network error; nothing is
// expected to listen on port 1.
TEST_F(WebRequestComponentTest, AwaitableOperationsReportOutcomes)
{
    auto ok = web.Get(server.Url("/ok"), 5.0f);
    auto missing = web.Get(server.Url("/missing"), 5.0f);
    auto refused = web.Get("http://127.0.0.1:1/none", 5.0f);
    auto posted = web.Post(server.Url("/echo"), {'{', '}'}, "application/json", 5.0f);
    for (int i = 0; i < 2000 && !(ok->IsDone() && missing->IsDone() && refused->IsDone() && posted->IsDone()); ++i)
    {
        web.Update(0, 0);
        web.WaitForActivity(5);
    }
    EXPECT_TRUE(ok->IsSuccess());
    EXPECT_EQ(ok->StatusCode(), 200);
    EXPECT_EQ(ok->Text(), "hello");
    EXPECT_TRUE(missing->IsHttpError());
    EXPECT_EQ(missing->StatusCode(), 404);
    EXPECT_TRUE(refused->IsNetworkError());
    EXPECT_EQ(posted->Text(), "application/json|{}");
}

// A scheme that is not supported still yields an operation to inspect, reported as a network
// error, rather than a null result.
TEST_F(WebRequestComponentTest, BlockingPostAndUnsupportedScheme)
{
    auto posted = WebRequestComponent::BlockingPost(server.Url("/echo"), {'x'}, "text/plain", 5.0f);
    EXPECT_TRUE(posted->IsSuccess());
    EXPECT_EQ(posted->Text(), "text/plain|x");
    auto file = WebRequestComponent::BlockingPost("file:///etc/passwd", {}, "", 5.0f);
    EXPECT_TRUE(file->IsNetworkError());
}
} // namespace
