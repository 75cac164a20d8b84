/*
 * Starts HTTP exchanges on one shared client and turns the finished ones into events. The
 * AddWebRequest overloads build a spec and pass it to Add, which starts it and records it under a
 * serial id. Update polls the client, finds the record of a finished operation and fires success
 * or failure. Get and Post use the same client but leave no record, so their callers watch the
 * returned operation instead. Both kinds need Update to be called for the client to be polled.
 */
#include "platform/framework/WebRequestComponent.h"

#include "platform/core/Check.h"
#include "platform/engine/Engine.h"
#include "platform/framework/CurlLibrary.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/WebRequestEvents.h"

#include <algorithm>
#include <chrono>

namespace Platform
{
std::string WebForm::Encode() const
{
    std::string encoded;
    const CurlLibrary* curl = Curl();
    if (curl == nullptr) return encoded; // the form could not be sent either
    for (const auto& [name, value] : m_Fields)
    {
        if (!encoded.empty()) encoded += '&';
        // Escaping keeps separators inside the text apart from those added here: fields a = "1 2"
        // and b = "x&y" give a=1%202&b=x%26y. A failed escape returns null and counts as empty
        // text. The results belong to curl and go back through its own free.
        char* n = curl->easy_escape(nullptr, name.c_str(), static_cast<int>(name.size()));
        char* v = curl->easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
        encoded += n ? n : "";
        encoded += '=';
        encoded += v ? v : "";
        curl->free(n);
        curl->free(v);
    }
    return encoded;
}

WebRequestComponent::WebRequestComponent(EventComponent& events) : m_Events(events) {}

WebRequestComponent::~WebRequestComponent()
{
    Shutdown();
}

int WebRequestComponent::Add(HttpRequestSpec spec, UserData userData)
{
    // Replaces any time-out already in the spec, so a later SetTimeout does not reach requests
    // that are under way.
    spec.timeoutSeconds = m_Timeout;
    Request request;
    request.serialId = ++m_NextSerialId;
    request.uri = spec.url;
    request.userData = userData;
    request.operation = m_Client.Start(spec);
    const int serialId = request.serialId;
    m_Requests.emplace(serialId, std::move(request));
    return serialId;
}

int WebRequestComponent::AddWebRequest(const std::string& uri, UserData userData)
{
    HttpRequestSpec spec;
    spec.url = uri;
    return Add(std::move(spec), userData);
}

int WebRequestComponent::AddWebRequest(const std::string& uri, std::vector<uint8_t> postData, UserData userData)
{
    HttpRequestSpec spec;
    spec.url = uri;
    spec.post = true;
    spec.body = std::move(postData);
    return Add(std::move(spec), userData);
}

int WebRequestComponent::AddWebRequest(const std::string& uri, const WebForm& form, UserData userData)
{
    HttpRequestSpec spec;
    spec.url = uri;
    spec.post = true;
    const std::string encoded = form.Encode();
    spec.body.assign(encoded.begin(), encoded.end());
    spec.contentType = "application/x-www-form-urlencoded";
    return Add(std::move(spec), userData);
}

bool WebRequestComponent::RemoveWebRequest(int serialId)
{
    auto found = m_Requests.find(serialId);
    if (found == m_Requests.end()) return false;
    // The operation is reached through the record, so the abort comes first. With the record gone,
    // the handler in Update finds no match and fires nothing for it.
    m_Client.Abort(found->second.operation);
    m_Requests.erase(found);
    return true;
}

void WebRequestComponent::RemoveAllWebRequests()
{
    for (auto& [id, request] : m_Requests)
        m_Client.Abort(request.operation);
    m_Requests.clear();
}

namespace
{
// Post and BlockingPost both build their spec here, so they differ only in how it is run. The
// time-out is the caller's, not m_Timeout.
HttpRequestSpec PostSpec(const std::string& url, std::vector<uint8_t> body, std::string contentType,
                         float timeoutSeconds)
{
    HttpRequestSpec spec;
    spec.url = url;
    spec.post = true;
    spec.body = std::move(body);
    spec.contentType = std::move(contentType);
    spec.timeoutSeconds = timeoutSeconds;
    return spec;
}
} // namespace

// Nothing is entered in m_Requests: the exchange fires no event, is not in TotalWebRequestCount
// and is not aborted by RemoveAllWebRequests.
std::shared_ptr<HttpOperation> WebRequestComponent::Get(const std::string& url, float timeoutSeconds)
{
    HttpRequestSpec spec;
    spec.url = url;
    spec.timeoutSeconds = timeoutSeconds;
    return m_Client.Start(spec);
}

std::shared_ptr<HttpOperation> WebRequestComponent::Post(const std::string& url, std::vector<uint8_t> body,
                                                         std::string contentType, float timeoutSeconds)
{
    return m_Client.Start(PostSpec(url, std::move(body), std::move(contentType), timeoutSeconds));
}

std::shared_ptr<HttpOperation> WebRequestComponent::BlockingPost(const std::string& url, std::vector<uint8_t> body,
                                                                 std::string contentType, float timeoutSeconds)
{
    return HttpClient::Perform(PostSpec(url, std::move(body), std::move(contentType), timeoutSeconds));
}

void WebRequestComponent::Update(float elapsed, float realElapsed)
{
    // Both tests are needed: a Get or Post runs without a record, and a record can still await its
    // answer when nothing is running.
    if (m_Client.RunningCount() == 0 && m_Requests.empty()) return;
    // Matches by operation identity, not by address, so two requests to the same uri stay apart.
    // An operation from Get or Post matches no record and passes without an event.
    const auto finished = [this](const std::shared_ptr<HttpOperation>& operation)
    {
        for (auto it = m_Requests.begin(); it != m_Requests.end(); ++it)
        {
            if (it->second.operation != operation) continue;
            // The record is moved out and erased before the event is fired, so its id is already
            // unknown by then and its data lives on in the local copy. The return below is
            // required, since the erased iterator cannot be advanced.
            Request request = std::move(it->second);
            m_Requests.erase(it);
            if (operation->IsSuccess())
                m_Events.Fire(this, WebRequestSuccessEventArgs::Create(request.serialId, request.uri,
                                                                       operation->Bytes(), request.userData));
            else
                m_Events.Fire(this, WebRequestFailureEventArgs::Create(request.serialId, request.uri,
                                                                       operation->Error(), request.userData));
            return;
        }
    };
    m_Client.Poll(finished);
    // Headless, the frame waits for the exchanges under way (a while at most), so an answer
    // comes in the same frame on a fast machine and a busy one: a run is the same run.
    const Engine* engine = Engine::Current();
    if (engine == nullptr || !engine->IsHeadless()) return;
    // The steady clock keeps the limit right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + HeadlessAnswerWait;
    // Counts the exchanges of Get and Post too, so a headless frame also waits for those.
    while (m_Client.RunningCount() > 0)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        // Waits in slices of at most 20 ms with a poll after each: with 35 ms left it waits up to
        // 20, then up to what remains. Less than one whole millisecond left counts as 0 and ends
        // the loop.
        m_Client.WaitForActivity(static_cast<int>(std::min<int64_t>(left.count(), 20)));
        m_Client.Poll(finished);
    }
}

void WebRequestComponent::Shutdown()
{
    // A repeated call, such as the destructor's after an explicit Shutdown, finds the map empty
    // and aborts nothing.
    RemoveAllWebRequests();
}
} // namespace Platform
