#pragma once
// Fakes for the account SDK tests: a Java bridge that records every call and answers as
// scripted, a main-thread queue the test runs by hand, and a listener that records answers.

#include "player/sdk/ISDKAccount.h"
#include "player/sdk/bridge/JavaBridge.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing
{

struct JavaCall
{
    std::string className; // empty for calls on the helper object
    std::string method;
    std::vector<Channels::Bridge::JavaValue> args;
};

class FakeJavaBridge final : public Channels::Bridge::IAndroidBridge
{
public:
    // What a method answers (null when not scripted); methods listed in failing throw.
    std::map<std::string, Channels::Bridge::JavaValue> answers;
    std::vector<std::string> failing;
    bool failConstruction = false;

    std::vector<JavaCall> calls;
    std::string constructedClass;
    std::string constructedListener;
    Channels::Bridge::IJavaProxy* proxy = nullptr;

    std::unique_ptr<Channels::Bridge::IJavaObject> NewObject(std::string_view className,
                                                             std::string_view listenerInterface,
                                                             Channels::Bridge::IJavaProxy& listener) override;
    Channels::Bridge::JavaValue CallStatic(std::string_view className, std::string_view method,
                                           const std::vector<Channels::Bridge::JavaValue>& args) override;
    Channels::Bridge::JavaValue Answer(const std::string& className, std::string_view method,
                                       const std::vector<Channels::Bridge::JavaValue>& args);
    int CountOf(std::string_view method) const;
};

// Actions posted from any thread, run when the test says so (on the test's thread).
class ManualQueue
{
public:
    Channels::Interface::MainThreadPost Post();
    size_t RunAll(); // how many ran
    size_t Pending();

private:
    std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Actions;
};

class RecordingListener final : public Channels::Interface::ISDKAccountListener
{
public:
    struct Answer
    {
        std::string kind; // "login", "logout", "source", "products"
        bool success = false;
        int32_t userType = 0;
        std::string userID, sign, timestamp, message, area, userSource;
        std::vector<Channels::Interface::ProductDetail> products;
        std::thread::id thread;
    };
    std::vector<Answer> answers;

    void OnLogin(bool success, int32_t userType, const std::string& userID, const std::string& sign,
                 const std::string& timestamp, const std::string& message, const std::string& area) override;
    void OnLogout(bool success, const std::string& message) override;
    void OnGetUserSource(const std::string& userSource) override;
    void OnGetProductDetail(bool success, const std::vector<Channels::Interface::ProductDetail>& products) override;
};

struct PayRecord
{
    Channels::Interface::PayResult result;
    std::string productId, cpOrderId, message;
};

// A pay callback that appends each answer to into (which must outlive the callback).
Channels::Interface::PayCallback RecordPays(std::vector<PayRecord>& into);

} // namespace Testing
