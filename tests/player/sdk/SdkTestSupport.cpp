/*
 * Implements the fakes behind the account SDK tests. Static calls and calls on the constructed
 * helper object both end in FakeJavaBridge::Answer, which logs the call and then throws or returns
 * the scripted value. ManualQueue collects actions under a mutex until a test runs them, and
 * RecordingListener and RecordPays turn callbacks into records a test can compare. The listener's
 * records also keep the thread they arrived on, so a test can check where a callback was
 * delivered.
 */
#include "SdkTestSupport.h"

#include <algorithm>

namespace Testing
{
using Channels::Bridge::JavaValue;

namespace
{
// Forwards its calls to the bridge it refers to, so the bridge must outlive the object NewObject
// hands out.
class FakeObject final : public Channels::Bridge::IJavaObject
{
public:
    explicit FakeObject(FakeJavaBridge& bridge) : m_Bridge(bridge) {}
    JavaValue Call(std::string_view method, const std::vector<JavaValue>& args) override
    {
        return m_Bridge.Answer("", method, args);
    }

private:
    FakeJavaBridge& m_Bridge;
};
} // namespace

std::unique_ptr<Channels::Bridge::IJavaObject> FakeJavaBridge::NewObject(std::string_view className,
                                                                         std::string_view listenerInterface,
                                                                         Channels::Bridge::IJavaProxy& listener)
{
    // Thrown before anything is stored, so a failed construction leaves constructedClass,
    // constructedListener and proxy as they were.
    if (failConstruction) throw Channels::Bridge::JavaException("ClassNotFoundException");
    constructedClass = className;
    constructedListener = listenerInterface;
    // Just the address is kept: the listener must stay alive for as long as a test calls through
    // proxy.
    proxy = &listener;
    return std::make_unique<FakeObject>(*this);
}

JavaValue FakeJavaBridge::CallStatic(std::string_view className, std::string_view method,
                                     const std::vector<JavaValue>& args)
{
    return Answer(std::string(className), method, args);
}

JavaValue FakeJavaBridge::Answer(const std::string& className, std::string_view method,
                                 const std::vector<JavaValue>& args)
{
    // Recorded before the failure check, so a call that throws is still counted by CountOf.
    calls.push_back({className, std::string(method), args});
    // A method listed in failing throws even when it also has a scripted answer.
    if (std::find(failing.begin(), failing.end(), method) != failing.end())
        throw Channels::Bridge::JavaException("java.lang.NoSuchMethodError: " + std::string(method));
    const auto it = answers.find(std::string(method));
    // The scripted answer is copied, not used up: the same value comes back until the test changes
    // it.
    return it == answers.end() ? JavaValue{} : it->second;
}

int FakeJavaBridge::CountOf(std::string_view method) const
{
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const JavaCall& c) { return c.method == method; }));
}

Channels::Interface::MainThreadPost ManualQueue::Post()
{
    // The returned function captures this, so the queue must outlive whoever holds the function.
    return [this](std::function<void()> action)
    {
        std::lock_guard lock(m_Mutex);
        m_Actions.push_back(std::move(action));
    };
}

size_t ManualQueue::RunAll()
{
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(m_Mutex);
        // The swap empties the queue and lets the lock go before the actions run. An action that
        // posts again would otherwise lock the same mutex twice; what it posts waits for the next
        // RunAll and is not in this count.
        actions.swap(m_Actions);
    }
    for (auto& action : actions)
        action();
    return actions.size();
}

size_t ManualQueue::Pending()
{
    std::lock_guard lock(m_Mutex);
    return m_Actions.size();
}

void RecordingListener::OnLogin(bool success, int32_t userType, const std::string& userID, const std::string& sign,
                                const std::string& timestamp, const std::string& message, const std::string& area)
{
    Answer a;
    a.kind = "login";
    a.success = success;
    a.userType = userType;
    a.userID = userID;
    a.sign = sign;
    a.timestamp = timestamp;
    a.message = message;
    a.area = area;
    a.thread = std::this_thread::get_id();
    answers.push_back(std::move(a));
}

void RecordingListener::OnLogout(bool success, const std::string& message)
{
    Answer a;
    a.kind = "logout";
    a.success = success;
    a.message = message;
    a.thread = std::this_thread::get_id();
    answers.push_back(std::move(a));
}

void RecordingListener::OnGetUserSource(const std::string& userSource)
{
    Answer a;
    a.kind = "source";
    a.userSource = userSource;
    a.thread = std::this_thread::get_id();
    answers.push_back(std::move(a));
}

void RecordingListener::OnGetProductDetail(bool success,
                                           const std::vector<Channels::Interface::ProductDetail>& products)
{
    Answer a;
    a.kind = "products";
    a.success = success;
    a.products = products;
    a.thread = std::this_thread::get_id();
    answers.push_back(std::move(a));
}

Channels::Interface::PayCallback RecordPays(std::vector<PayRecord>& into)
{
    return [&into](Channels::Interface::PayResult result, const std::string& productId, const std::string& cpOrderId,
                   const std::string& message) {
        into.push_back({result, productId, cpOrderId, message});
    };
}

} // namespace Testing
