#include "platform/framework/HttpClient.h"

#include "platform/core/Log.h"

#include <curl/curl.h>

#include <mutex>

namespace Platform
{
namespace
{
void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t WriteBody(char* data, size_t size, size_t count, void* user)
{
    auto* body = static_cast<std::vector<uint8_t>*>(user);
    body->insert(body->end(), reinterpret_cast<uint8_t*>(data), reinterpret_cast<uint8_t*>(data) + size * count);
    return size * count;
}
} // namespace

struct HttpClient::Running
{
    std::shared_ptr<HttpOperation> operation;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::vector<uint8_t> requestBody; // kept alive while curl reads it
    std::vector<uint8_t> responseBody;
    char error[CURL_ERROR_SIZE] = {};
    CURLcode startError = CURLE_OK;

    ~Running()
    {
        if (headers != nullptr) curl_slist_free_all(headers);
        if (easy != nullptr) curl_easy_cleanup(easy);
    }
};

HttpClient::HttpClient()
{
    GlobalInit();
    m_Multi = curl_multi_init();
}

HttpClient::~HttpClient()
{
    for (auto& [easy, running] : m_Running) curl_multi_remove_handle(static_cast<CURLM*>(m_Multi), easy);
    m_Running.clear();
    if (m_Multi != nullptr) curl_multi_cleanup(static_cast<CURLM*>(m_Multi));
}

namespace
{
// Shared set-up of one easy handle; returns the first option error.
CURLcode Configure(CURL* easy, const HttpRequestSpec& spec, std::vector<uint8_t>& requestBody,
                   std::vector<uint8_t>& responseBody, curl_slist*& headers, char* errorBuffer)
{
    CURLcode code = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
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
    if (spec.timeoutSeconds > 0.0f) set(CURLOPT_TIMEOUT_MS, static_cast<long>(spec.timeoutSeconds * 1000.0f));
    if (spec.post)
    {
        requestBody = spec.body;
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDS, requestBody.empty() ? "" : reinterpret_cast<const char*>(requestBody.data()));
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody.size()));
        const std::string type =
            "Content-Type: " + (spec.contentType.empty() ? std::string("application/octet-stream") : spec.contentType);
        headers = curl_slist_append(headers, type.c_str());
        set(CURLOPT_HTTPHEADER, headers);
    }
    return code;
}

void Finish(HttpOperation& operation, CURL* easy, CURLcode result, const char* errorBuffer, long& status,
            HttpOutcome& outcome, std::string& error)
{
    status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OPERATION_TIMEDOUT)
    {
        outcome = HttpOutcome::Timeout;
        error = "Request timeout";
    }
    else if (result != CURLE_OK)
    {
        outcome = HttpOutcome::NetworkError;
        error = errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(result));
    }
    else if (status >= 400)
    {
        outcome = HttpOutcome::HttpError;
        error = "HTTP/1.1 " + std::to_string(status);
    }
    else
        outcome = HttpOutcome::Success;
}
} // namespace

std::shared_ptr<HttpOperation> HttpClient::Start(const HttpRequestSpec& spec)
{
    auto running = std::make_unique<Running>();
    running->operation = std::make_shared<HttpOperation>();
    running->operation->m_Url = spec.url;
    running->easy = curl_easy_init();
    std::shared_ptr<HttpOperation> operation = running->operation;
    if (running->easy == nullptr)
        running->startError = CURLE_FAILED_INIT;
    else
        running->startError = Configure(running->easy, spec, running->requestBody, running->responseBody,
                                        running->headers, running->error);
    if (running->startError == CURLE_OK &&
        curl_multi_add_handle(static_cast<CURLM*>(m_Multi), running->easy) != CURLM_OK)
        running->startError = CURLE_FAILED_INIT;
    if (running->startError != CURLE_OK)
    {
        m_FailedToStart.push_back(std::move(running));
        return operation;
    }
    void* key = running->easy;
    m_Running.emplace(key, std::move(running));
    return operation;
}

void HttpClient::Abort(const std::shared_ptr<HttpOperation>& operation)
{
    for (auto it = m_Running.begin(); it != m_Running.end(); ++it)
    {
        if (it->second->operation != operation) continue;
        curl_multi_remove_handle(static_cast<CURLM*>(m_Multi), it->first);
        operation->m_Outcome = HttpOutcome::NetworkError;
        operation->m_Error = "aborted";
        m_Running.erase(it);
        return;
    }
}

void HttpClient::Poll(const std::function<void(const std::shared_ptr<HttpOperation>&)>& finished)
{
    std::vector<std::unique_ptr<Running>> done;
    for (auto& failed : m_FailedToStart)
    {
        failed->operation->m_Outcome = HttpOutcome::NetworkError;
        failed->operation->m_Error = curl_easy_strerror(failed->startError);
        done.push_back(std::move(failed));
    }
    m_FailedToStart.clear();

    if (!m_Running.empty())
    {
        int stillRunning = 0;
        curl_multi_perform(static_cast<CURLM*>(m_Multi), &stillRunning);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(m_Multi), &left))
        {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = m_Running.find(message->easy_handle);
            if (found == m_Running.end()) continue;
            Running& running = *found->second;
            HttpOperation& operation = *running.operation;
            Finish(operation, running.easy, message->data.result, running.error, operation.m_StatusCode,
                   operation.m_Outcome, operation.m_Error);
            operation.m_Body = std::move(running.responseBody);
            curl_multi_remove_handle(static_cast<CURLM*>(m_Multi), running.easy);
            done.push_back(std::move(found->second));
            m_Running.erase(found);
        }
    }
    for (auto& running : done) finished(running->operation);
}

void HttpClient::WaitForActivity(int milliseconds)
{
    int events = 0;
    curl_multi_poll(static_cast<CURLM*>(m_Multi), nullptr, 0, milliseconds, &events);
}

std::shared_ptr<HttpOperation> HttpClient::Perform(const HttpRequestSpec& spec)
{
    GlobalInit();
    auto operation = std::make_shared<HttpOperation>();
    operation->m_Url = spec.url;
    CURL* easy = curl_easy_init();
    if (easy == nullptr)
    {
        operation->m_Outcome = HttpOutcome::NetworkError;
        operation->m_Error = curl_easy_strerror(CURLE_FAILED_INIT);
        return operation;
    }
    std::vector<uint8_t> requestBody;
    std::vector<uint8_t> responseBody;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    CURLcode result = Configure(easy, spec, requestBody, responseBody, headers, error);
    if (result == CURLE_OK) result = curl_easy_perform(easy);
    Finish(*operation, easy, result, error, operation->m_StatusCode, operation->m_Outcome, operation->m_Error);
    operation->m_Body = std::move(responseBody);
    if (headers != nullptr) curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
    return operation;
}
} // namespace Platform
