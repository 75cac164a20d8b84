/*
 * Writes and reads one furniture action record as MessagePack. Encode packs four elements, or nil
 * for an absent record; Decode unpacks within fixed limits, requires that every byte was used, and
 * reads the elements by index into a fresh record. ReadFloat and ReadInt check an element's type
 * before touching its union. Refusals come back as ok false with an error text, including
 * exceptions thrown while unpacking.
 */
#include "town/furniture/FurnitureSpineActionData.h"

#include "config/MessagePackFloat.h"

#include <limits>
#include <msgpack.hpp>
#include <sstream>

namespace Orvik
{
namespace
{
bool ReadFloat(const msgpack::object& o, float& out)
{
    switch (o.type)
    {
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
        // The library keeps both float widths in f64. Integers are accepted below as well, so a
        // packed 3 reads as 3.0f.
        out = static_cast<float>(o.via.f64);
        return true;
    case msgpack::type::POSITIVE_INTEGER:
        out = static_cast<float>(o.via.u64);
        return true;
    case msgpack::type::NEGATIVE_INTEGER:
        out = static_cast<float>(o.via.i64);
        return true;
    default:
        return false;
    }
}

bool ReadInt(const msgpack::object& o, int32_t& out)
{
    // The range is checked before narrowing: 2147483647 passes, 2147483648 is refused instead of
    // wrapping. Floats are refused too.
    if (o.type == msgpack::type::POSITIVE_INTEGER && o.via.u64 <= uint64_t(std::numeric_limits<int32_t>::max()))
    {
        out = static_cast<int32_t>(o.via.u64);
        return true;
    }
    if (o.type == msgpack::type::NEGATIVE_INTEGER && o.via.i64 >= std::numeric_limits<int32_t>::min())
    {
        out = static_cast<int32_t>(o.via.i64);
        return true;
    }
    return false;
}
} // namespace

std::string FurnitureSpineActionData::Encode(const std::optional<FurnitureSpineActionData>& record)
{
    std::stringstream out;
    msgpack::packer<std::stringstream> packer(out);
    if (!record)
    {
        packer.pack_nil();
        return out.str();
    }
    packer.pack_array(4);
    PackFloat32(packer, record->FireTime);
    PackFloat32(packer, record->Duration);
    packer.pack(record->FurnitureId); // the smallest integer form
    packer.pack(record->FurnitureSpineType);
    return out.str();
}

FurnitureSpineActionDecoded FurnitureSpineActionData::Decode(const std::string& bytes)
{
    FurnitureSpineActionDecoded result;
    try
    {
        // Bounded nesting and sizes: a record is four numbers.
        msgpack::unpack_limit limit(1024, 16, 1024, 16, 16, 4);
        std::size_t offset = 0;
        msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size(), offset, nullptr, nullptr, limit);
        // unpack stops after the first object and moves offset past it, so a smaller offset means
        // trailing data.
        if (offset != bytes.size())
        {
            result.error = "bytes after the record";
            return result;
        }
        // The object refers to memory that handle owns, so handle must live until the elements are
        // read.
        const msgpack::object& o = handle.get();
        if (o.type == msgpack::type::NIL)
        {
            result.ok = true;
            return result;
        }
        if (o.type != msgpack::type::ARRAY)
        {
            result.error = "not an array";
            return result;
        }
        FurnitureSpineActionData record;
        const uint32_t n = o.via.array.size;
        const msgpack::object* e = o.via.array.ptr;
        // Each n test guards its index: with n = 2 only e[0] and e[1] are read and both integers
        // stay 0. An empty array gives a default record.
        const bool ok = (n < 1 || ReadFloat(e[0], record.FireTime)) && (n < 2 || ReadFloat(e[1], record.Duration)) &&
                        (n < 3 || ReadInt(e[2], record.FurnitureId)) &&
                        (n < 4 || ReadInt(e[3], record.FurnitureSpineType));
        if (!ok)
        {
            result.error = "an element of the wrong type";
            return result;
        }
        result.ok = true;
        result.record = record;
    }
    catch (const std::exception& ex)
    {
        result.error = ex.what();
        result.ok = false;
        result.record.reset();
    }
    return result;
}

} // namespace Orvik
