#pragma once
// Positional reading and writing of level records over msgpack-cxx. Every level record
// is an array of its fields in order: readers take elements by position, skip the ones
// beyond the fields they know, keep defaults for missing ones, and throw
// LevelDecodeError for a value of the wrong kind. The error never leaves the level
// codec: LevelDataCodec catches it at its border and hands out a failure instead.

#include <cstdint>
#include <msgpack.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orvik::LevelMsg
{

class LevelDecodeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

using Packer = msgpack::packer<msgpack::sbuffer>;

[[noreturn]] void Fail(const std::string& what);

bool IsNil(const msgpack::object& o);

// The elements of an array; throws for any other kind. Call only on a non-nil value.
const msgpack::object_array& ArrayOf(const msgpack::object& o, const char* what);
const msgpack::object_map& MapOf(const msgpack::object& o, const char* what);

// Any integer form whose value fits 32 bits signed.
int32_t ReadInt32(const msgpack::object& o, const char* what);
// Only MessagePack true or false.
bool ReadBool(const msgpack::object& o, const char* what);
float ReadFloat(const msgpack::object& o, const char* what);
// A string (UTF-8) or nil.
std::optional<std::string> ReadText(const msgpack::object& o, const char* what);

template <typename E> E ReadEnum(const msgpack::object& o, const char* what)
{
    // Enumerations read any 32-bit integer; the range is checked by validation.
    return static_cast<E>(ReadInt32(o, what));
}

// A list of integers or enumerations, or nil (nullopt).
template <typename E> std::optional<std::vector<E>> ReadIntList(const msgpack::object& o, const char* what)
{
    if (IsNil(o)) return std::nullopt;
    const auto& a = ArrayOf(o, what);
    std::vector<E> list;
    list.reserve(a.size);
    for (uint32_t i = 0; i < a.size; ++i)
        list.push_back(static_cast<E>(ReadInt32(a.ptr[i], what)));
    return list;
}

template <typename E> std::vector<E> OrEmpty(std::optional<std::vector<E>> list)
{
    return list ? std::move(*list) : std::vector<E>{};
}

// Writers: integers in their shortest form, missing lists and texts as nil.
void WriteInt(Packer& p, int32_t v);
template <typename E> void WriteEnum(Packer& p, E v)
{
    WriteInt(p, static_cast<int32_t>(v));
}
void WriteBool(Packer& p, bool v);
void WriteText(Packer& p, const std::optional<std::string>& v);

template <typename E> void WriteIntList(Packer& p, const std::vector<E>& list)
{
    p.pack_array(static_cast<uint32_t>(list.size()));
    for (const E& v : list)
        WriteInt(p, static_cast<int32_t>(v));
}
template <typename E> void WriteIntList(Packer& p, const std::optional<std::vector<E>>& list)
{
    if (!list)
    {
        p.pack_nil();
        return;
    }
    WriteIntList(p, *list);
}

// Unpacks one whole value from bytes with limits tied to the input size, so a short
// header that claims a huge array cannot make the reader allocate without bound.
// Throws LevelDecodeError for bytes that are not exactly one valid value.
msgpack::object_handle UnpackAll(const std::string& bytes);

} // namespace Orvik::LevelMsg
