#pragma once
// Our stand-in for the engine's bridge to Java classes: objects made from a class name,
// methods called by name with plain values, and proxies through which the Java side calls
// back by method name. No build of ours has a Java side; tests install a fake bridge, and
// on Android the platform layer would install the real one.
//
// A failing Java call throws JavaException (as the engine's bridge does); the channels catch
// it at their border.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Channels::Bridge
{

// null (an absent text or object), a boolean, a Java int, or a text.
using JavaValue = std::variant<std::monostate, bool, int32_t, std::string>;

class JavaException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What a Java listener interface is implemented by: the Java side calls its methods by
// name, on any thread.
class IJavaProxy
{
public:
    virtual ~IJavaProxy() = default;
    virtual void Invoke(std::string_view method, const std::vector<JavaValue>& args) = 0;
};

// An instance of a Java class.
class IJavaObject
{
public:
    virtual ~IJavaObject() = default;
    // Returns the method's result (null for a void method); throws JavaException.
    virtual JavaValue Call(std::string_view method, const std::vector<JavaValue>& args) = 0;
};

class IAndroidBridge
{
public:
    virtual ~IAndroidBridge() = default;
    // A new object of the class whose constructor takes a proxy implementing the listener
    // interface; the proxy is borrowed and outlives the object. Throws JavaException.
    virtual std::unique_ptr<IJavaObject> NewObject(std::string_view className, std::string_view listenerInterface,
                                                   IJavaProxy& listener) = 0;
    // A static method of a class; throws JavaException.
    virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                                 const std::vector<JavaValue>& args) = 0;
};

// The bridge of the running player, or null where there is no Java side. Borrowed; set on
// the main thread before the account facade is first used.
IAndroidBridge* InstalledAndroidBridge();
void InstallAndroidBridge(IAndroidBridge* bridge);

} // namespace Channels::Bridge
