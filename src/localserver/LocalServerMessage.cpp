/*
 * Maps a method name to one handler run. The protocol method list expands at compile time into a
 * constant table of names and factories; HandleMessage looks the name up, builds a handler, and
 * returns its answer or a failure code. Methods without a handler class stay in the table with a
 * null factory, which the lookup and the published class table both skip, so the two agree. The
 * table is never written after it is built: whatever a request changes lives in the context passed
 * in.
 */
#include "localserver/LocalServerMessage.h"

#include "localserver/handlers/EventHandlers.h"
#include "localserver/handlers/GetUserInfo.h"
#include "localserver/handlers/ItemHandlers.h"
#include "localserver/handlers/LevelHandlers.h"
#include "localserver/handlers/ProfileHandlers.h"
#include "localserver/handlers/ProgressHandlers.h"
#include "net/protocol/ProtocolMethodList.h"
#include "platform/core/LogText.h"

#include <memory>

namespace Orvik::LocalServer
{
namespace
{
using Factory = std::unique_ptr<Message> (*)();
template <class T> std::unique_ptr<Message> Make()
{
    return std::make_unique<T>();
}
// The method list's mark for a method the device does not answer.
struct NoLocalHandler;
template <class T> constexpr Factory FactoryOf()
{
    return &Make<T>;
}
// NoLocalHandler is only declared, so Make could not be instantiated with it; this specialisation
// avoids that and has to stand before the table that uses it.
template <> constexpr Factory FactoryOf<NoLocalHandler>()
{
    return nullptr;
}

struct Entry
{
    const char* method;
    const char* className;
    Factory make;
};

// Every method of the list, in its order; those without a handler class have no factory.
#define ORVIK_ENTRY(Op, name, type, trait, Handler, Rule) Entry{name, "LocalServer." #Handler, FactoryOf<Handler>()},
const Entry Entries[] = {ORVIK_PROTOCOL_METHODS(ORVIK_ENTRY)};
#undef ORVIK_ENTRY

// Linear search, first match wins. The pointer leads into the static table and so stays valid
// after the call.
const Entry* Find(std::string_view method)
{
    for (const Entry& e : Entries)
        if (e.make != nullptr && method == e.method) return &e;
    return nullptr;
}
} // namespace

const std::vector<std::pair<std::string, std::string>>& MessageClassTable()
{
    // Filled once, on the first call; later calls return the same vector, so callers may keep the
    // reference.
    static const std::vector<std::pair<std::string, std::string>> table = []
    {
        std::vector<std::pair<std::string, std::string>> t;
        for (const Entry& e : Entries)
            if (e.make != nullptr) t.emplace_back(e.method, e.className);
        return t;
    }();
    return table;
}

bool HasMessageHandler(std::string_view method)
{
    return Find(method) != nullptr;
}

MessageAnswer HandleMessage(std::string_view method, const TypedRequest& request, MessageContext& context)
{
    const Entry* entry = Find(method);
    if (entry == nullptr)
    {
        Platform::Log::Warning("LocalServer: no handler for {0}", Platform::LogText(method));
        return MessageAnswer::Failure(UnknownMethodCode);
    }
    // A new handler for each message, so no handler member carries over from one request to the
    // next.
    std::unique_ptr<Message> handler = entry->make();
    try
    {
        return handler->Handle(request, context);
    }
    catch (const std::exception& e)
    {
        // Handle catches what its work raises; this is the last guard.
        Platform::Log::Error("LocalServer {0} error: {1}", Platform::LogText(method), Platform::LogText(e.what()));
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    }
}
} // namespace Orvik::LocalServer
