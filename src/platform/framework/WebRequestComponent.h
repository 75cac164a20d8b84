#pragma once
// Web requests with answers through the event pool. AddWebRequest returns a serial id;
// the answer is WebRequestSuccessEventArgs (serial id, response bytes, user data) or
// WebRequestFailureEventArgs (serial id, error message, user data: transport failure,
// time-out or HTTP error), queued on the main thread when the component's update sees
// the exchange finish. The time-out is read when a request is added.
//
// Routines use Get/Post (an HttpOperation to wait on); BlockingPost blocks the caller
// up to its limit (debug uploads only).

#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/HttpClient.h"
#include "platform/framework/ResourceTypes.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{
class EventComponent;

// Text fields sent as "application/x-www-form-urlencoded", in the order added.
class WebForm
{
public:
    void AddField(std::string name, std::string value) { m_Fields.emplace_back(std::move(name), std::move(value)); }
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return m_Fields; }
    std::string Encode() const;

private:
    std::vector<std::pair<std::string, std::string>> m_Fields;
};

class WebRequestComponent final : public FrameworkComponent
{
public:
    static constexpr float DefaultTimeout = 30.0f;
    // the longest a headless frame waits for the exchanges under way (then it goes on)
    static constexpr std::chrono::milliseconds HeadlessAnswerWait{10000};

    explicit WebRequestComponent(EventComponent& events);
    ~WebRequestComponent() override;

    // Real seconds; 0 means none.
    float Timeout() const { return m_Timeout; }
    void SetTimeout(float seconds) { m_Timeout = seconds < 0.0f ? 0.0f : seconds; }

    int AddWebRequest(const std::string& uri, UserData userData = nullptr); // GET
    int AddWebRequest(const std::string& uri, std::vector<uint8_t> postData, UserData userData = nullptr);
    int AddWebRequest(const std::string& uri, const WebForm& form, UserData userData = nullptr);
    // Cancels a request; its answer never comes. False when the id is unknown or answered.
    bool RemoveWebRequest(int serialId);
    void RemoveAllWebRequests();
    int TotalWebRequestCount() const { return static_cast<int>(m_Requests.size()); }

    // Awaitable exchanges for routines.
    std::shared_ptr<HttpOperation> Get(const std::string& url, float timeoutSeconds);
    std::shared_ptr<HttpOperation> Post(const std::string& url, std::vector<uint8_t> body, std::string contentType,
                                        float timeoutSeconds);
    static std::shared_ptr<HttpOperation> BlockingPost(const std::string& url, std::vector<uint8_t> body,
                                                       std::string contentType, float timeoutSeconds);

    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;
    // Addresses answered inside the process (the in-process game server); see LocalHttpRoute.
    void SetLocalRoute(LocalHttpRoute route) { m_Client.SetLocalRoute(std::move(route)); }
    // Tools and tests: block up to milliseconds for network activity.
    void WaitForActivity(int milliseconds) { m_Client.WaitForActivity(milliseconds); }

private:
    struct Request
    {
        int serialId = 0;
        std::string uri;
        UserData userData = nullptr;
        std::shared_ptr<HttpOperation> operation;
    };
    int Add(HttpRequestSpec spec, UserData userData);

    EventComponent& m_Events; // created before this component
    HttpClient m_Client;
    float m_Timeout = DefaultTimeout;
    int m_NextSerialId = 0;
    std::map<int, Request> m_Requests;
};
} // namespace Platform
