#pragma once
// The saved state of one live event, ActivityInfoRef [Id, Data, Cycle], in MessagePack, and
// the event's own record inside Data (Base64 of its MessagePack bytes). Decoders take
// outside bytes: anything undecodable gives none with a logged error, never a throw.

#include "frame/util/Base64Helper.h"
#include "net/protocol/records/ActivityRefs.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <msgpack.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Orvik::ActivityInfoCodec
{
std::string Encode(const Communication::ActivityInfoRef& info);
// None for bytes that are not one record (a nil record also reads as none). Further
// elements are skipped; missing ones stay 0 / none / 0.
std::optional<Communication::ActivityInfoRef> Decode(std::string_view bytes);

template <class T> std::string EncodeData(const T& record)
{
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, record);
    return Base64Helper::Encode(std::string_view(buffer.data(), buffer.size()));
}

// No honest container is longer than its input: a bigger count would only make the reader
// reserve memory for it.
inline msgpack::unpack_limit BoundedLimit(std::size_t size)
{
    const std::size_t n = std::min<std::size_t>(size, 0xffffffffu);
    return msgpack::unpack_limit(n, n, n, n, n, 16);
}

// The record inside Data; none for an absent, non-Base64 or undecodable text.
template <class T> std::optional<T> DecodeData(int id, const std::optional<std::string>& data)
{
    if (!data) return std::nullopt;
    const std::optional<std::string> bytes = Base64Helper::Decode(*data);
    if (!bytes)
    {
        Platform::Log::Error("activity {0}: saved data is not Base64; the event starts empty", id);
        return std::nullopt;
    }
    try
    {
        std::size_t offset = 0;
        msgpack::object_handle handle =
            msgpack::unpack(bytes->data(), bytes->size(), offset, nullptr, nullptr, BoundedLimit(bytes->size()));
        if (offset != bytes->size()) throw std::runtime_error("trailing bytes");
        if (handle.get().is_nil()) return std::nullopt;
        return handle.get().as<T>();
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("activity {0}: saved data is undecodable ({1}); the event starts empty", id, e.what());
        return std::nullopt;
    }
}
} // namespace Orvik::ActivityInfoCodec
