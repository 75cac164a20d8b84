/*
 * Turns one saved event record into MessagePack bytes and back; Decode gives none both for a nil
 * record, silently, and for bytes it cannot read, with an error logged.
 */
#include "liveops/frame/ActivityInfoCodec.h"

#include <algorithm>

namespace Orvik::ActivityInfoCodec
{
std::string Encode(const Communication::ActivityInfoRef& info)
{
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, info);
    return std::string(buffer.data(), buffer.size());
}

std::optional<Communication::ActivityInfoRef> Decode(std::string_view bytes)
{
    try
    {
        std::size_t offset = 0;
        msgpack::object_handle handle =
            msgpack::unpack(bytes.data(), bytes.size(), offset, nullptr, nullptr, BoundedLimit(bytes.size()));
        // unpack stops after the first object, so without this check 15 bytes that begin with a
        // 12-byte record would be accepted.
        if (offset != bytes.size()) throw std::runtime_error("trailing bytes");
        const msgpack::object& o = handle.get();
        if (o.is_nil()) return std::nullopt;
        return o.as<Communication::ActivityInfoRef>();
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("activity record is undecodable ({0}); it is left out", e.what());
        return std::nullopt;
    }
}
} // namespace Orvik::ActivityInfoCodec
