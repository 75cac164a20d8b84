/*
 * Turns batches and single records into MessagePack bytes and back, and makes a JSON view of such
 * bytes for the log. Encoding packs the head and then each body through the helpers registered for
 * its method; decoding unpacks the bytes into an object tree and reads the same positions back
 * into structs. The inner functions report errors by throwing, and Guard, around the encoders and
 * decoders, turns that into an empty result with an optional text.
 */
#include "net/protocol/ProtocolEnvelope.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>

namespace Orvik::ProtocolEnvelope
{
namespace
{
// The five sizes cap arrays, maps, strings, binaries and extensions, the sixth value the nesting.
// Example: the five bytes dd 00 0f 42 40 announce an array of 1000000 elements; with a limit of 5
// the library throws at the count, before it makes room for them.
msgpack::unpack_limit Limit(size_t size)
{
    // Each element takes at least one byte, so no honest container is longer than the input;
    // a bigger count would only make the reader reserve memory for it.
    const auto n = static_cast<std::size_t>(std::min<size_t>(size, 0xffffffffu));
    return msgpack::unpack_limit(n, n, n, n, n, MaxDepth);
}

// The library's buffers start at 8 KiB: for the few hundred bytes of a batch or an answer
// each was an allocation past the allocator's per-thread caches, which first merged its freed
// small blocks. These start within them (a block with its header under 1 KiB) and grow as
// the library grows them.
constexpr size_t SmallBlock = 1000;
constexpr size_t SmallInput = 256; // its objects fit one such block or a few

// The objects live in the zone, which the returned handle owns, so the handle must outlive every
// reference taken from it. Truncated or too deeply nested input throws, so call this only where
// exceptions are caught.
msgpack::object_handle Unpack(std::string_view bytes)
{
    auto zone = std::make_unique<msgpack::zone>(bytes.size() <= SmallInput ? SmallBlock : MSGPACK_ZONE_CHUNK_SIZE);
    const msgpack::object root =
        msgpack::unpack(*zone, bytes.data(), bytes.size(), nullptr, nullptr, Limit(bytes.size()));
    return msgpack::object_handle(root, std::move(zone));
}

void SetError(std::string* error, std::string text)
{
    if (error != nullptr) *error = std::move(text);
}

// Throws for a missing or unregistered method, so callers use the result, and the method name
// after it, without a test of their own.
const ProtocolTypeHelpers& HelpersOf(const std::optional<std::string>& method)
{
    const ProtocolTypeHelpers* helpers = method ? ProtocolRegistry::Instance().Find(*method) : nullptr;
    if (helpers == nullptr) throw std::runtime_error("method not registered: " + method.value_or("<nil>"));
    return *helpers;
}

// Writes [method, sequence, record, request time], the positions ReadRequestBody reads; change
// both together. The method must be registered even when there is no record. The type check comes
// before packing because packRequest gets only a bare pointer and cannot tell one record type from
// another.
void PackRequestBody(Packer& packer, const ProtocolRequestBody& body)
{
    const ProtocolTypeHelpers& helpers = HelpersOf(body.Method);
    if (body.Data.data && body.Data.type != helpers.requestType)
        throw std::runtime_error("request record of another type than " + *body.Method);
    packer.pack_array(4);
    packer.pack(body.Method);
    packer.pack(body.Sequence);
    helpers.packRequest(packer, body.Data.data.get());
    packer.pack(body.RequestTime);
}

// Writes [method, return code, record]. ReadResponseBody takes the nil of a body without data as
// no record and looks up no method for it, so such an answer passes both ways for an unknown
// method.
void PackResponseBody(Packer& packer, const ProtocolResponseBody& body)
{
    if (!body.Data.data)
    {
        // An answer without data needs no record type: a method this side does not know is
        // still answered (with its code), not left without an answer.
        packer.pack_array(3);
        packer.pack(body.Method);
        packer.pack(body.ReturnCode);
        packer.pack_nil();
        return;
    }
    const ProtocolTypeHelpers& helpers = HelpersOf(body.Method);
    if (body.Data.data && body.Data.type != helpers.responseType)
        throw std::runtime_error("response record of another type than " + *body.Method);
    packer.pack_array(3);
    packer.pack(body.Method);
    packer.pack(body.ReturnCode);
    helpers.packResponse(packer, body.Data.data.get());
}

// Tells the two kinds of body list apart at compile time: response elements are optional and may
// be nil, request elements are not.
template <class T> struct IsOptional : std::false_type
{
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type
{
};

// A missing list is written as nil and an empty one as an array of length 0, and ReadBodies keeps
// that difference. A missing body is written as nil in its place, so the later ones keep their
// index: three answers without the second give [first, nil, third].
template <class Elem, class Fn> void PackBodies(Packer& packer, const std::optional<std::vector<Elem>>& list, Fn fn)
{
    if (!list)
    {
        packer.pack_nil();
        return;
    }
    packer.pack_array(static_cast<uint32_t>(list->size()));
    for (const Elem& body : *list)
    {
        // The choice has to be made at compile time, because a plain request body can be neither
        // tested nor dereferenced and the optional branch would not compile for it.
        if constexpr (IsOptional<Elem>::value)
        {
            if (body)
                fn(packer, *body);
            else
                packer.pack_nil();
        }
        else
            fn(packer, body);
    }
}

// Elements read by position; a shorter array leaves the rest at defaults, extra ones are skipped.
const msgpack::object* Element(const msgpack::object& array, uint32_t index)
{
    // The object must already have passed ExpectArray: via is a union, and for another type its
    // array member would be read from unrelated bytes.
    return index < array.via.array.size ? &array.via.array.ptr[index] : nullptr;
}

void ExpectArray(const msgpack::object& o)
{
    if (o.type != msgpack::type::ARRAY) throw msgpack::type_error();
}

// The method is read first because it selects the type of the record at position 2. A two-element
// body such as ["init", 5] gives sequence 5, no record and time 0. The method is looked up only
// when there is a record, so a body without one decodes whatever its method.
ProtocolRequestBody ReadRequestBody(const msgpack::object& o)
{
    ExpectArray(o);
    ProtocolRequestBody body;
    if (auto* e = Element(o, 0)) e->convert(body.Method);
    if (auto* e = Element(o, 1)) e->convert(body.Sequence);
    if (auto* e = Element(o, 2); e && !e->is_nil())
    {
        const ProtocolTypeHelpers& helpers = HelpersOf(body.Method);
        body.Data = TypedRequest{helpers.unpackRequest(*e), helpers.requestType};
    }
    if (auto* e = Element(o, 3)) e->convert(body.RequestTime);
    return body;
}

// Follows the same order as ReadRequestBody: method first, then the record it types. A failure
// code with nil or no data needs no registered method.
ProtocolResponseBody ReadResponseBody(const msgpack::object& o)
{
    ExpectArray(o);
    ProtocolResponseBody body;
    if (auto* e = Element(o, 0)) e->convert(body.Method);
    if (auto* e = Element(o, 1)) e->convert(body.ReturnCode);
    if (auto* e = Element(o, 2); e && !e->is_nil())
    {
        const ProtocolTypeHelpers& helpers = HelpersOf(body.Method);
        body.Data = TypedResponse{helpers.unpackResponse(*e), helpers.responseType};
    }
    return body;
}

// Response bodies may be nil (none in their place); a request the client sends never has one.
template <class Elem, class Fn> std::optional<std::vector<Elem>> ReadBodies(const msgpack::object* o, Fn fn)
{
    // An absent element and a nil both mean no list, which callers can tell from an empty one.
    if (o == nullptr || o->is_nil()) return std::nullopt;
    ExpectArray(*o);
    std::vector<Elem> list;
    // The count is bounded here: Unpack has already read that many elements from the input.
    list.reserve(o->via.array.size);
    for (uint32_t i = 0; i < o->via.array.size; ++i)
    {
        const msgpack::object& element = o->via.array.ptr[i];
        if (element.is_nil())
        {
            // In a response a nil keeps its slot, so answers still line up with their requests by
            // index. In a request it throws, and the whole envelope is refused.
            if constexpr (IsOptional<Elem>::value)
            {
                list.emplace_back();
                continue;
            }
            else
                throw std::runtime_error("nil body");
        }
        list.push_back(fn(element));
    }
    return list;
}

// The return type is that of fn, so each lambda names an optional as its result and the nullopt at
// the end fits it. A throw halfway through drops the local buffers and structs, so no partial
// result gets out. On success the error string is left as it was; clear it beforehand if it is
// reused.
template <class Fn> auto Guard(std::string* error, Fn fn) -> decltype(fn())
{
    try
    {
        return fn();
    }
    catch (const std::exception& e)
    {
        SetError(error, e.what());
    }
    catch (...)
    {
        SetError(error, "unknown error");
    }
    return std::nullopt;
}

// Recurses once for each level of nesting, which Unpack has already held to MaxDepth. Binary and
// extension values show no content, only a short note.
nlohmann::json ToJson(const msgpack::object& o)
{
    switch (o.type)
    {
    case msgpack::type::NIL:
        return nullptr;
    case msgpack::type::BOOLEAN:
        return o.via.boolean;
    case msgpack::type::POSITIVE_INTEGER:
        return o.via.u64;
    case msgpack::type::NEGATIVE_INTEGER:
        return o.via.i64;
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
        // The library widens a 32-bit float when it unpacks it, so both float types are read from
        // the same member.
        return o.via.f64;
    case msgpack::type::STR:
        return std::string(o.via.str.ptr, o.via.str.size);
    case msgpack::type::BIN:
        return "<bin " + std::to_string(o.via.bin.size) + ">";
    case msgpack::type::EXT:
        return "<ext>";
    case msgpack::type::ARRAY:
    {
        nlohmann::json a = nlohmann::json::array();
        for (uint32_t i = 0; i < o.via.array.size; ++i)
            a.push_back(ToJson(o.via.array.ptr[i]));
        return a;
    }
    case msgpack::type::MAP:
    {
        nlohmann::json a = nlohmann::json::array(); // keys may be anything: keep pairs
        // A map {1: "a"} becomes [[1, "a"]]. The array call is spelled out because the JSON
        // library turns a plain braced list into an object when all its elements are pairs that
        // start with a string.
        for (uint32_t i = 0; i < o.via.map.size; ++i)
            a.push_back(nlohmann::json::array({ToJson(o.via.map.ptr[i].key), ToJson(o.via.map.ptr[i].val)}));
        return a;
    }
    }
    return nullptr;
}
} // namespace

// The envelope is [head, bodies]; a missing head is written as nil, so the bodies stay at position
// 1.
std::optional<std::string> EncodeRequest(const ProtocolRequest& request, std::string* error)
{
    return Guard(error,
                 [&]() -> std::optional<std::string>
                 {
                     msgpack::sbuffer buffer(SmallBlock);
                     Packer packer(buffer);
                     packer.pack_array(2);
                     packer.pack(request.Head);
                     PackBodies(packer, request.BodyList, PackRequestBody);
                     return std::string(buffer.data(), buffer.size());
                 });
}

// Has the same outer layout as a request. The bodies are optional here, so PackBodies writes nil
// for those without an answer.
std::optional<std::string> EncodeResponse(const ProtocolResponse& response, std::string* error)
{
    return Guard(error,
                 [&]() -> std::optional<std::string>
                 {
                     msgpack::sbuffer buffer(SmallBlock);
                     Packer packer(buffer);
                     packer.pack_array(2);
                     packer.pack(response.Head);
                     PackBodies(packer, response.BodyList, PackResponseBody);
                     return std::string(buffer.data(), buffer.size());
                 });
}

// The handle stays in scope until head and bodies are converted, because the objects they are read
// from lie in its zone. A root that is no array is an error, while a missing or nil head or list
// only leaves that member empty.
std::optional<ProtocolRequest> DecodeRequest(std::string_view bytes, std::string* error)
{
    return Guard(error,
                 [&]() -> std::optional<ProtocolRequest>
                 {
                     msgpack::object_handle handle = Unpack(bytes);
                     const msgpack::object& root = handle.get();
                     ExpectArray(root);
                     ProtocolRequest request;
                     if (auto* e = Element(root, 0)) e->convert(request.Head);
                     request.BodyList = ReadBodies<ProtocolRequestBody>(Element(root, 1), ReadRequestBody);
                     return request;
                 });
}

// One bad body fails the whole response, but a nil body only leaves its own slot empty.
std::optional<ProtocolResponse> DecodeResponse(std::string_view bytes, std::string* error)
{
    return Guard(error,
                 [&]() -> std::optional<ProtocolResponse>
                 {
                     msgpack::object_handle handle = Unpack(bytes);
                     const msgpack::object& root = handle.get();
                     ExpectArray(root);
                     ProtocolResponse response;
                     if (auto* e = Element(root, 0)) e->convert(response.Head);
                     response.BodyList =
                         ReadBodies<std::optional<ProtocolResponseBody>>(Element(root, 1), ReadResponseBody);
                     return response;
                 });
}

// Writes the bare record with no envelope around it. The bytes do not name their type, so the
// method must be kept beside them for DecodeRequestData. An unregistered method or a record of
// another type gives none, without a text.
std::optional<std::string> EncodeRequestData(std::string_view method, const TypedRequest& data)
{
    ProtocolRequestBody body{std::string(method), 0, data, 0};
    return Guard(nullptr,
                 [&]() -> std::optional<std::string>
                 {
                     const ProtocolTypeHelpers& helpers = HelpersOf(body.Method);
                     if (data.data && data.type != helpers.requestType) return std::nullopt;
                     msgpack::sbuffer buffer(SmallBlock);
                     Packer packer(buffer);
                     helpers.packRequest(packer, data.data.get());
                     return std::string(buffer.data(), buffer.size());
                 });
}

// The method must be the one the bytes were written with, since it alone selects the reader. A nil
// goes to the method's own unpackRequest here, whereas ReadRequestBody handles it itself.
std::optional<TypedRequest> DecodeRequestData(std::string_view method, std::string_view bytes, std::string* error)
{
    return Guard(error,
                 [&]() -> std::optional<TypedRequest>
                 {
                     const ProtocolTypeHelpers& helpers = HelpersOf(std::string(method));
                     msgpack::object_handle handle = Unpack(bytes);
                     return TypedRequest{helpers.unpackRequest(handle.get()), helpers.requestType};
                 });
}

// The counterpart of EncodeRequestData for answers: it checks against the method's response type
// and gives none on a mismatch.
std::optional<std::string> EncodeResponseData(std::string_view method, const TypedResponse& data)
{
    return Guard(nullptr,
                 [&]() -> std::optional<std::string>
                 {
                     const ProtocolTypeHelpers& helpers = HelpersOf(std::string(method));
                     if (data.data && data.type != helpers.responseType) return std::nullopt;
                     msgpack::sbuffer buffer(SmallBlock);
                     Packer packer(buffer);
                     helpers.packResponse(packer, data.data.get());
                     return std::string(buffer.data(), buffer.size());
                 });
}

// The result carries the registered response type, so it passes the type check when it is encoded
// again for the same method.
std::optional<TypedResponse> DecodeResponseData(std::string_view method, std::string_view bytes, std::string* error)
{
    return Guard(error,
                 [&]() -> std::optional<TypedResponse>
                 {
                     const ProtocolTypeHelpers& helpers = HelpersOf(std::string(method));
                     msgpack::object_handle handle = Unpack(bytes);
                     return TypedResponse{helpers.unpackResponse(handle.get()), helpers.responseType};
                 });
}

// Works on the raw object tree without the registry, so messages with unregistered methods can be
// logged too. The masked positions follow the field order in the MSGPACK_DEFINE of the two heads
// and must change with it. A request head [1, 2, "k", 0, "u"] is logged as [1, 2, "***", 0,
// "***"].
std::string ToLogJson(std::string_view bytes, bool maskRequestHead, bool maskResponseHead)
{
    try
    {
        msgpack::object_handle handle = Unpack(bytes);
        nlohmann::json json = ToJson(handle.get());
        if (json.is_array() && !json.empty() && json[0].is_array())
        {
            nlohmann::json& head = json[0];
            auto mask = [&head](size_t index)
            {
                // A nil stays null, so the log still shows that no key was sent; a head too short
                // to hold the field is left alone.
                if (index < head.size() && !head[index].is_null()) head[index] = Mask;
            };
            if (maskRequestHead)
            {
                mask(2); // SessionKey
                mask(4); // UniqueKey
            }
            if (maskResponseHead) mask(2); // UniqueKey
        }
        // Strings from the wire need not be valid UTF-8. With the default handler dump would throw
        // on such bytes and the whole message would be logged as undecodable; here only the bad
        // bytes are replaced.
        return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    catch (...)
    {
        return "<undecodable>";
    }
}
} // namespace Orvik::ProtocolEnvelope
