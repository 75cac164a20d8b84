#pragma once
// Method name to request and response record types. A record reaches the wire only through
// the typed writer and reader registered for its method, so the method name alone selects
// the record type of a body's Data in both directions. Filled once by
// ProtocolFacade::Initialize; lives for the process.

#include "net/protocol/records/ProtocolBeans.h"

#include <map>
#include <memory>
#include <msgpack.hpp>
#include <string>
#include <string_view>
#include <typeindex>

namespace Orvik
{
using Packer = msgpack::packer<msgpack::sbuffer>;
using RequestPtr = std::shared_ptr<const Communication::ProtocolRequestBean>;
using ResponsePtr = std::shared_ptr<const Communication::ProtocolResponseBean>;

// A record held by its base, with the concrete type it really is.
struct TypedRequest
{
    RequestPtr data; // none: written as nil
    std::type_index type = typeid(Communication::ProtocolRequestBean);
};
struct TypedResponse
{
    ResponsePtr data; // none when the answer carried nil
    std::type_index type = typeid(Communication::ProtocolResponseBean);
};

// Writer and reader of one record type, bound by templates; msgpack-cxx writes every byte.
struct ProtocolTypeHelpers
{
    std::type_index requestType = typeid(void);
    std::type_index responseType = typeid(void);
    void (*packRequest)(Packer&, const Communication::ProtocolRequestBean*) = nullptr;
    RequestPtr (*unpackRequest)(const msgpack::object&) = nullptr; // throws msgpack errors
    void (*packResponse)(Packer&, const Communication::ProtocolResponseBean*) = nullptr;
    ResponsePtr (*unpackResponse)(const msgpack::object&) = nullptr;
};

template <class T, class Base> void PackAs(Packer& packer, const Base* value)
{
    if (value == nullptr)
        packer.pack_nil();
    else
        packer.pack(*static_cast<const T*>(value));
}
template <class T, class Base> std::shared_ptr<const Base> UnpackAs(const msgpack::object& o)
{
    if (o.is_nil()) return nullptr;
    auto value = std::make_shared<T>();
    o.convert(*value);
    return value;
}

class ProtocolRegistry
{
public:
    static ProtocolRegistry& Instance();

    template <class Req, class Resp> bool Register(const std::string& method)
    {
        ProtocolTypeHelpers h;
        h.requestType = typeid(Req);
        h.responseType = typeid(Resp);
        h.packRequest = &PackAs<Req, Communication::ProtocolRequestBean>;
        h.unpackRequest = &UnpackAs<Req, Communication::ProtocolRequestBean>;
        h.packResponse = &PackAs<Resp, Communication::ProtocolResponseBean>;
        h.unpackResponse = &UnpackAs<Resp, Communication::ProtocolResponseBean>;
        return Add(method, h);
    }
    // None for a name that is not registered.
    const ProtocolTypeHelpers* Find(std::string_view method) const;
    size_t Count() const { return m_Methods.size(); }

private:
    bool Add(const std::string& method, const ProtocolTypeHelpers& helpers); // false on a duplicate
    std::map<std::string, ProtocolTypeHelpers, std::less<>> m_Methods;
};
} // namespace Orvik
