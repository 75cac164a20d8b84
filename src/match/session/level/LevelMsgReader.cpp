/*
 * Turns MessagePack objects into plain C++ values and writes such values back, throwing
 * LevelDecodeError through Fail for anything of the wrong kind. A caller starts with UnpackAll,
 * keeps the returned handle alive while it reads, and passes the elements to the typed readers.
 * These check an object's type tag before they touch the matching union member, and use the what
 * text to name the field in the message.
 */
#include "match/session/level/LevelMsgReader.h"

#include <fmt/format.h>
#include <limits>

namespace Orvik::LevelMsg
{

void Fail(const std::string& what)
{
    throw LevelDecodeError(what);
}

bool IsNil(const msgpack::object& o)
{
    return o.type == msgpack::type::NIL;
}

// The reference points into o, so it lasts only as long as the unpacked object and its handle.
const msgpack::object_array& ArrayOf(const msgpack::object& o, const char* what)
{
    if (o.type != msgpack::type::ARRAY) Fail(fmt::format("{0}: expected an array", what));
    return o.via.array;
}

const msgpack::object_map& MapOf(const msgpack::object& o, const char* what)
{
    if (o.type != msgpack::type::MAP) Fail(fmt::format("{0}: expected a map", what));
    return o.via.map;
}

int32_t ReadInt32(const msgpack::object& o, const char* what)
{
    if (o.type == msgpack::type::POSITIVE_INTEGER)
    {
        // Compared as unsigned before the cast: 2147483647 passes, while 2147483648 fails instead
        // of turning negative.
        if (o.via.u64 > uint64_t(std::numeric_limits<int32_t>::max()))
            Fail(fmt::format("{0}: integer {1} out of range", what, o.via.u64));
        return static_cast<int32_t>(o.via.u64);
    }
    if (o.type == msgpack::type::NEGATIVE_INTEGER)
    {
        if (o.via.i64 < int64_t(std::numeric_limits<int32_t>::min()))
            Fail(fmt::format("{0}: integer {1} out of range", what, o.via.i64));
        return static_cast<int32_t>(o.via.i64);
    }
    Fail(fmt::format("{0}: expected an integer", what));
}

bool ReadBool(const msgpack::object& o, const char* what)
{
    if (o.type != msgpack::type::BOOLEAN) Fail(fmt::format("{0}: expected a boolean", what));
    return o.via.boolean;
}

float ReadFloat(const msgpack::object& o, const char* what)
{
    switch (o.type)
    {
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
        // msgpack-cxx keeps both float widths in f64, so one read serves the two tags.
        return static_cast<float>(o.via.f64);
    case msgpack::type::POSITIVE_INTEGER:
        return static_cast<float>(o.via.u64);
    case msgpack::type::NEGATIVE_INTEGER:
        return static_cast<float>(o.via.i64);
    default:
        Fail(fmt::format("{0}: expected a number", what));
    }
}

std::optional<std::string> ReadText(const msgpack::object& o, const char* what)
{
    if (IsNil(o)) return std::nullopt;
    if (o.type != msgpack::type::STR) Fail(fmt::format("{0}: expected a string", what));
    return std::string(o.via.str.ptr, o.via.str.size);
}

void WriteInt(Packer& p, int32_t v)
{
    // msgpack-cxx picks the shortest form for the value.
    p.pack_int32(v);
}

void WriteBool(Packer& p, bool v)
{
    if (v)
        p.pack_true();
    else
        p.pack_false();
}

void WriteText(Packer& p, const std::optional<std::string>& v)
{
    if (!v)
    {
        p.pack_nil();
        return;
    }
    // This writes only the length, so the body must follow with the same size. An empty string
    // becomes a zero-length text, which ReadText tells from nil.
    p.pack_str(static_cast<uint32_t>(v->size()));
    p.pack_str_body(v->data(), static_cast<uint32_t>(v->size()));
}

msgpack::object_handle UnpackAll(const std::string& bytes)
{
    // Each element takes at least one byte, so no honest container is longer than the input.
    const size_t n = bytes.size();
    // The last argument limits nesting to 64. A five-byte input whose header claims 4294967295
    // elements is refused, as the limit is then 5.
    const msgpack::unpack_limit limit(n, n, n, n, n, 64);
    size_t offset = 0;
    msgpack::object_handle handle;
    try
    {
        handle = msgpack::unpack(bytes.data(), bytes.size(), offset, nullptr, nullptr, limit);
    }
    catch (const std::bad_alloc&)
    {
        Fail("not valid MessagePack (size)");
    }
    catch (const std::exception& e)
    {
        Fail(fmt::format("not valid MessagePack ({0})", e.what()));
    }
    // The bytes 01 02 hold two values: the first ends at offset 1, one byte is left over, and the
    // input fails.
    if (offset != bytes.size()) Fail(fmt::format("{0} bytes after the end of the value", bytes.size() - offset));
    return handle;
}

} // namespace Orvik::LevelMsg
