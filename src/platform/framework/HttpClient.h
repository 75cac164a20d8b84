#pragma once
// A libcurl multi handle with its running exchanges. Poll() advances them without
// blocking and returns the ones that finished. Certificate checks stay on, and only
// http and https are allowed (also across redirects).

#include "platform/framework/HttpOperation.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
// An answer made inside the process for an address a local route owns.
struct LocalHttpAnswer
{
    long status = 200; // 400 or more is an HTTP error, its body kept
    std::vector<uint8_t> body;
};

// Owns a set of addresses: matches(url) is asked when an exchange starts, answer(spec) when
// it is answered (at the next Poll, so never inside Start). No answer reads as a network error.
struct LocalHttpRoute
{
    std::function<bool(const std::string& url)> matches;
    std::function<std::optional<LocalHttpAnswer>(const HttpRequestSpec& spec)> answer;
};

class HttpClient
{
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts an exchange; a request that cannot start is answered at the next Poll.
    std::shared_ptr<HttpOperation> Start(const HttpRequestSpec& spec);
    // Aborts a running exchange (its outcome becomes NetworkError "aborted").
    void Abort(const std::shared_ptr<HttpOperation>& operation);
    // Advances every exchange; calls finished(op) for each one that completed.
    void Poll(const std::function<void(const std::shared_ptr<HttpOperation>&)>& finished);
    int RunningCount() const { return static_cast<int>(m_Running.size() + m_FailedToStart.size() + m_Local.size()); }
    // Addresses answered in-process from now on; an empty route sends everything out again.
    void SetLocalRoute(LocalHttpRoute route) { m_Route = std::move(route); }
    // Blocks up to milliseconds for network activity (tools and tests; never in a frame).
    void WaitForActivity(int milliseconds);

    // One blocking exchange with its own handle (the debug uploads' 20 s posts).
    static std::shared_ptr<HttpOperation> Perform(const HttpRequestSpec& spec);

private:
    struct Running;
    void* m_Multi = nullptr;
    std::map<void*, std::unique_ptr<Running>> m_Running; // keyed by easy handle
    std::vector<std::unique_ptr<Running>> m_FailedToStart;
    struct Local
    {
        std::shared_ptr<HttpOperation> operation;
        HttpRequestSpec spec;
    };
    LocalHttpRoute m_Route;
    std::vector<Local> m_Local; // started for the local route, answered at the next Poll
};
} // namespace Platform
