/*
 * Runs HTTP exchanges through libcurl, or answers them in-process when a local route matches the
 * address. Start puts each request in one of three places: the local list, the running map or the
 * list of requests that failed to start. Poll empties or advances all three, writes the results
 * into the shared operations and only then calls the callback. Perform is separate: it uses its
 * own easy handle, blocks, and shares only Configure and Finish with the polled path.
 */
#include "platform/framework/HttpClient.h"

#include "platform/core/Log.h"
#include "platform/framework/CurlLibrary.h"

#include <chrono>
#include <thread>

namespace Platform
{
namespace
{
// The words of a request that could not start.
const char* StartError(CURLcode code)
{
    // The library pointer is null when libcurl could not be opened, and then there is no
    // easy_strerror to ask either.
    const CurlLibrary* curl = Curl();
    return curl ? curl->easy_strerror(code) : "libcurl is not available";
}

// libcurl calls this once per received chunk, so the bytes are appended. Returning anything other
// than size * count would make libcurl stop the transfer with a write error.
size_t WriteBody(char* data, size_t size, size_t count, void* user)
{
    auto* body = static_cast<std::vector<uint8_t>*>(user);
    body->insert(body->end(), reinterpret_cast<uint8_t*>(data), reinterpret_cast<uint8_t*>(data) + size * count);
    return size * count;
}
} // namespace

// Everything one exchange needs while libcurl holds pointers into it. It lives behind a
// unique_ptr, so it can move between the containers without its buffers changing address.
struct HttpClient::Running
{
    // Shared with the caller of Start, who watches the outcome through it.
    std::shared_ptr<HttpOperation> operation;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    std::vector<uint8_t> requestBody; // kept alive while curl reads it
    std::vector<uint8_t> responseBody;
    // Starts zeroed, so Finish can tell from the first character whether libcurl wrote a message.
    char error[CURL_ERROR_SIZE] = {};
    // Anything but CURLE_OK puts the exchange in m_FailedToStart, where Poll turns the code into
    // words.
    CURLcode startError = CURLE_OK;

    ~Running()
    {
        // Either is set only once the library is open.
        if (headers != nullptr) Curl()->slist_free_all(headers);
        // The easy handle goes before the mime structure it was given, so it never refers to freed
        // parts.
        if (easy != nullptr) Curl()->easy_cleanup(easy);
        if (mime != nullptr) Curl()->mime_free(mime);
    }
};

// The multi handle is made with the first request, so a client that never sends one never
// opens libcurl.
HttpClient::HttpClient() = default;

// The order matters: easy handles leave the multi handle first, clearing the map then cleans them
// up, and the multi handle itself goes last.
HttpClient::~HttpClient()
{
    if (m_Multi != nullptr)
        for (auto& [easy, running] : m_Running)
            Curl()->multi_remove_handle(static_cast<CURLM*>(m_Multi), easy);
    m_Running.clear();
    if (m_Multi != nullptr) Curl()->multi_cleanup(static_cast<CURLM*>(m_Multi));
}

namespace
{
// Shared set-up of one easy handle; returns the first option error.
CURLcode Configure(const CurlLibrary& curl, CURL* easy, const HttpRequestSpec& spec, std::vector<uint8_t>& requestBody,
                   std::vector<uint8_t>& responseBody, curl_slist*& headers, curl_mime*& mime, char* errorBuffer)
{
    // The first error sticks: once code is not CURLE_OK, set and the mime calls below do nothing
    // more, and that code is returned.
    CURLcode code = CURLE_OK;
    auto set = [&](CURLoption option, auto value)
    {
        if (code == CURLE_OK) code = curl.easy_setopt(easy, option, value);
    };
    set(CURLOPT_URL, spec.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ERRORBUFFER, errorBuffer);
    set(CURLOPT_WRITEFUNCTION, &WriteBody);
    set(CURLOPT_WRITEDATA, &responseBody);
    // 30 seconds becomes 30000 ms. Zero or a negative value leaves the option unset, which means
    // no limit.
    if (spec.timeoutSeconds > 0.0f) set(CURLOPT_TIMEOUT_MS, static_cast<long>(spec.timeoutSeconds * 1000.0f));
    // The list starts as null and the first append creates it; libcurl copies each line.
    for (const std::string& line : spec.headers)
        headers = curl.slist_append(headers, line.c_str());
    // A form wins over spec.post: with parts present the request is a multipart POST even if post
    // is false.
    if (!spec.form.empty())
    {
        // libcurl writes the boundary and the part headers; the data is copied into the parts.
        mime = curl.mime_init(easy);
        for (const HttpFormPart& part : spec.form)
        {
            curl_mimepart* p = curl.mime_addpart(mime);
            if (code == CURLE_OK) code = curl.mime_name(p, part.name.c_str());
            // An empty file name or content type is left out instead of being sent as an empty
            // value.
            if (code == CURLE_OK && !part.fileName.empty()) code = curl.mime_filename(p, part.fileName.c_str());
            if (code == CURLE_OK && !part.contentType.empty()) code = curl.mime_type(p, part.contentType.c_str());
            if (code == CURLE_OK)
                code = curl.mime_data(p, reinterpret_cast<const char*>(part.data.data()), part.data.size());
        }
        set(CURLOPT_MIMEPOST, mime);
        if (headers != nullptr) set(CURLOPT_HTTPHEADER, headers);
    }
    else if (spec.post)
    {
        // CURLOPT_POSTFIELDS keeps only the pointer, so the bytes are copied into a buffer that
        // must outlive the transfer. An empty body passes "" because a null pointer would make
        // libcurl ask a read callback for the data.
        requestBody = spec.body;
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDS, requestBody.empty() ? "" : reinterpret_cast<const char*>(requestBody.data()));
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody.size()));
        const std::string type =
            "Content-Type: " + (spec.contentType.empty() ? std::string("application/octet-stream") : spec.contentType);
        // The content type joins the caller's extra lines, as CURLOPT_HTTPHEADER takes one list
        // for all of them.
        headers = curl.slist_append(headers, type.c_str());
        set(CURLOPT_HTTPHEADER, headers);
    }
    else if (headers != nullptr)
        set(CURLOPT_HTTPHEADER, headers);
    return code;
}

// Turns a libcurl result and the HTTP status into an outcome. The transfer result is judged first,
// so a time-out stays a Timeout even if a status had already arrived. It must run before the easy
// handle is cleaned up, since the status is read from it.
void Finish(const CurlLibrary& curl, HttpOperation& operation, CURL* easy, CURLcode result, const char* errorBuffer,
            long& status, HttpOutcome& outcome, std::string& error)
{
    status = 0;
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OPERATION_TIMEDOUT)
    {
        outcome = HttpOutcome::Timeout;
        error = "Request timeout";
    }
    else if (result != CURLE_OK)
    {
        outcome = HttpOutcome::NetworkError;
        // The buffer holds the more detailed text; the general words for the code serve when
        // libcurl left it empty.
        error = errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl.easy_strerror(result));
    }
    else if (status >= 400)
    {
        // libcurl reports a 404 as CURLE_OK here, since CURLOPT_FAILONERROR is not set. The status
        // test makes it an HttpError with the text "HTTP/1.1 404"; that prefix is fixed, whatever
        // protocol version was used.
        outcome = HttpOutcome::HttpError;
        error = "HTTP/1.1 " + std::to_string(status);
    }
    else
        outcome = HttpOutcome::Success;
}
} // namespace

std::shared_ptr<HttpOperation> HttpClient::Start(const HttpRequestSpec& spec)
{
    // Both functions must be set, so a default route lets every request go out through libcurl.
    if (m_Route.matches && m_Route.answer && m_Route.matches(spec.url))
    {
        auto operation = std::make_shared<HttpOperation>();
        operation->m_Url = spec.url;
        // The spec is stored with the operation because the answer is made later, in Poll, when
        // the caller's spec may be gone.
        m_Local.push_back({operation, spec});
        return operation;
    }
    auto running = std::make_unique<Running>();
    running->operation = std::make_shared<HttpOperation>();
    running->operation->m_Url = spec.url;
    const CurlLibrary* curl = Curl();
    if (curl != nullptr && m_Multi == nullptr) m_Multi = curl->multi_init();
    running->easy = curl != nullptr && m_Multi != nullptr ? curl->easy_init() : nullptr;
    // Taken now because running is moved into a container before the return.
    std::shared_ptr<HttpOperation> operation = running->operation;
    if (running->easy == nullptr)
        running->startError = CURLE_FAILED_INIT;
    else
        running->startError = Configure(*curl, running->easy, spec, running->requestBody, running->responseBody,
                                        running->headers, running->mime, running->error);
    // curl is not null when this call is reached: CURLE_OK needs an easy handle, which needs the
    // library.
    if (running->startError == CURLE_OK &&
        curl->multi_add_handle(static_cast<CURLM*>(m_Multi), running->easy) != CURLM_OK)
        running->startError = CURLE_FAILED_INIT;
    if (running->startError != CURLE_OK)
    {
        // The operation is returned still in progress, so the caller handles an early failure like
        // any other result, through Poll.
        m_FailedToStart.push_back(std::move(running));
        return operation;
    }
    void* key = running->easy;
    // The easy handle is the key because libcurl's completion message names the exchange by it.
    m_Running.emplace(key, std::move(running));
    return operation;
}

// Ends a queued local exchange or a running one. The outcome is written here and the entry
// dropped, so Poll does not call finished for it. An operation that Poll has already completed is
// in neither container and is left as it is.
void HttpClient::Abort(const std::shared_ptr<HttpOperation>& operation)
{
    for (auto it = m_Local.begin(); it != m_Local.end(); ++it)
    {
        if (it->operation != operation) continue;
        operation->m_Outcome = HttpOutcome::NetworkError;
        operation->m_Error = "aborted";
        m_Local.erase(it);
        return;
    }
    for (auto it = m_Running.begin(); it != m_Running.end(); ++it)
    {
        if (it->second->operation != operation) continue;
        // Must come before the erase, which destroys the entry and cleans up its easy handle.
        Curl()->multi_remove_handle(static_cast<CURLM*>(m_Multi), it->first);
        operation->m_Outcome = HttpOutcome::NetworkError;
        operation->m_Error = "aborted";
        m_Running.erase(it);
        return;
    }
}

void HttpClient::Poll(const std::function<void(const std::shared_ptr<HttpOperation>&)>& finished)
{
    // Keeps the finished exchanges alive until their callbacks have run; they are freed on return.
    std::vector<std::unique_ptr<Running>> done;
    for (auto& failed : m_FailedToStart)
    {
        failed->operation->m_Outcome = HttpOutcome::NetworkError;
        failed->operation->m_Error = StartError(failed->startError);
        done.push_back(std::move(failed));
    }
    m_FailedToStart.clear();

    // Only the exchanges started before this poll; one started from a callback below waits
    // for the next.
    std::vector<Local> local = std::move(m_Local);
    m_Local.clear();
    std::vector<std::shared_ptr<HttpOperation>> answered;
    for (Local& exchange : local)
    {
        HttpOperation& operation = *exchange.operation;
        // The route is asked again here, so replacing it with an empty one between Start and Poll
        // leads to "no local answer".
        std::optional<LocalHttpAnswer> answer = m_Route.answer ? m_Route.answer(exchange.spec) : std::nullopt;
        if (!answer)
        {
            operation.m_Outcome = HttpOutcome::NetworkError;
            operation.m_Error = "no local answer";
        }
        else
        {
            operation.m_StatusCode = answer->status;
            // The same limit of 400 as in Finish: 399 is a success, 400 an HttpError, and the body
            // is kept in both cases.
            operation.m_Outcome = answer->status >= 400 ? HttpOutcome::HttpError : HttpOutcome::Success;
            if (answer->status >= 400) operation.m_Error = "HTTP " + std::to_string(answer->status);
            operation.m_Body = std::move(answer->body);
        }
        answered.push_back(exchange.operation);
    }

    if (!m_Running.empty())
    {
        const CurlLibrary& curl = *Curl(); // a running exchange was started through it
        int stillRunning = 0;
        // Does the work that is possible now and returns without waiting for the network.
        curl.multi_perform(static_cast<CURLM*>(m_Multi), &stillRunning);
        int left = 0;
        // One step can complete several exchanges, so the queue is read until it is empty.
        while (CURLMsg* message = curl.multi_info_read(static_cast<CURLM*>(m_Multi), &left))
        {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = m_Running.find(message->easy_handle);
            if (found == m_Running.end()) continue;
            Running& running = *found->second;
            HttpOperation& operation = *running.operation;
            // The result is read from message before the handle is removed below, because libcurl
            // does not keep the message valid after that call.
            Finish(curl, operation, running.easy, message->data.result, running.error, operation.m_StatusCode,
                   operation.m_Outcome, operation.m_Error);
            operation.m_Body = std::move(running.responseBody);
            curl.multi_remove_handle(static_cast<CURLM*>(m_Multi), running.easy);
            // Only the owning pointer moves, so running still refers to a live object, and the
            // erase drops an empty entry.
            done.push_back(std::move(found->second));
            m_Running.erase(found);
        }
    }
    // Callbacks come last, when no member container is being walked, so they may call Start or
    // Abort. Local answers are reported first, then failed starts, then finished transfers.
    for (auto& operation : answered)
        finished(operation);
    for (auto& running : done)
        finished(running->operation);
}

void HttpClient::WaitForActivity(int milliseconds)
{
    if (m_Multi == nullptr)
    {
        // Nothing was ever sent: there is nothing to wake up for.
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    int events = 0;
    // Returns early when there is activity but completes nothing itself; a Poll must follow to
    // advance the transfers.
    Curl()->multi_poll(static_cast<CURLM*>(m_Multi), nullptr, 0, milliseconds, &events);
}

// Needs no client object, so it does not consult the local route. The operation is already done
// when it is returned.
std::shared_ptr<HttpOperation> HttpClient::Perform(const HttpRequestSpec& spec)
{
    auto operation = std::make_shared<HttpOperation>();
    operation->m_Url = spec.url;
    const CurlLibrary* curl = Curl();
    CURL* easy = curl != nullptr ? curl->easy_init() : nullptr;
    if (easy == nullptr)
    {
        operation->m_Outcome = HttpOutcome::NetworkError;
        operation->m_Error = StartError(CURLE_FAILED_INIT);
        return operation;
    }
    // These buffers are locals that the easy handle points into, so it has to be cleaned up before
    // the function returns.
    std::vector<uint8_t> requestBody;
    std::vector<uint8_t> responseBody;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    curl_mime* mime = nullptr;
    CURLcode result = Configure(*curl, easy, spec, requestBody, responseBody, headers, mime, error);
    if (result == CURLE_OK) result = curl->easy_perform(easy);
    // An option error from Configure takes the same path as a failed transfer and ends as a
    // NetworkError.
    Finish(*curl, *operation, easy, result, error, operation->m_StatusCode, operation->m_Outcome, operation->m_Error);
    operation->m_Body = std::move(responseBody);
    if (headers != nullptr) curl->slist_free_all(headers);
    curl->easy_cleanup(easy);
    if (mime != nullptr) curl->mime_free(mime);
    return operation;
}
} // namespace Platform
