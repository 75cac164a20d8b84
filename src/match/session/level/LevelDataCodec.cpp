/*
 * Turns level records into MessagePack bytes and back, leaving the layout of each record to the
 * formatters. The parsing runs inside Guarded, so that an error thrown deep in a formatter reaches
 * the caller as a result without a value and with a text. For a level content the path is Base64
 * text, then bytes, then record; MakeEntry goes the opposite way and puts the text into a file
 * entry. No state is kept between calls.
 */
#include "match/session/level/LevelDataCodec.h"

#include "frame/util/Base64Helper.h"
#include "match/session/level/LevelFormatters.h"
#include "match/session/level/LevelMsgReader.h"

#include <fmt/format.h>

namespace Orvik::LevelDataCodec
{
using namespace LevelMsg;

namespace
{
// Runs the body and stores what it returns; a throw at any depth drops the partly built records,
// so the caller sees a complete value or none. The name in what is put before the message to tell
// which layer failed.
template <class T, class Body> LevelDecodeResult<T> Guarded(const char* what, Body&& body)
{
    LevelDecodeResult<T> result;
    try
    {
        result.value = body();
    }
    catch (const LevelDecodeError& e)
    {
        result.value.reset();
        result.error = fmt::format("{0}: {1}", what, e.what());
    }
    catch (const std::exception& e)
    {
        // Also covers errors raised by the standard library, such as std::bad_alloc while a list
        // grows.
        result.value.reset();
        result.error = fmt::format("{0}: {1}", what, e.what());
    }
    return result;
}

// Copies by length: MessagePack data can hold zero bytes (the integer 0 is one), so it cannot be
// treated as a C string.
std::string Bytes(const msgpack::sbuffer& buffer)
{
    return std::string(buffer.data(), buffer.size());
}
} // namespace

LevelDecodeResult<std::vector<LevelConfigDefinition>> DecodeLevelFile(const std::string& bytes)
{
    return Guarded<std::vector<LevelConfigDefinition>>("level file",
                                                       [&]
                                                       {
                                                           // The handle owns the memory that root and its
                                                           // nested arrays point into, so it has to live until
                                                           // the last entry has been read.
                                                           const auto handle = UnpackAll(bytes);
                                                           const msgpack::object& root = handle.get();
                                                           // Nil is refused here although nested lists accept
                                                           // it; an empty array passes and gives a successful
                                                           // result with no entries.
                                                           if (IsNil(root))
                                                               Fail("the file holds nil instead of a list");
                                                           const auto& a = ArrayOf(root, "level file");
                                                           std::vector<LevelConfigDefinition> entries;
                                                           entries.reserve(a.size);
                                                           for (uint32_t i = 0; i < a.size; ++i)
                                                           {
                                                               auto entry = LevelConfigDefinitionFormatter::Deserialize(
                                                                   a.ptr[i]);
                                                               // Entries count from 0: a nil third entry gives
                                                               // "level file: entry 2 is nil", and the entries
                                                               // before it are discarded too.
                                                               if (!entry) Fail(fmt::format("entry {0} is nil", i));
                                                               entries.push_back(std::move(*entry));
                                                           }
                                                           return entries;
                                                       });
}

// Expects the bare record that EncodeLevelEntry writes, without the surrounding list of a level
// file.
LevelDecodeResult<LevelConfigDefinition> DecodeLevelEntry(const std::string& bytes)
{
    return Guarded<LevelConfigDefinition>("level entry",
                                          [&]
                                          {
                                              const auto handle = UnpackAll(bytes);
                                              auto entry = LevelConfigDefinitionFormatter::Deserialize(handle.get());
                                              if (!entry) Fail("the entry is nil");
                                              return std::move(*entry);
                                          });
}

LevelDecodeResult<LevelDetailPtr> DecodeLevelDetailBytes(const std::string& bytes)
{
    return Guarded<LevelDetailPtr>("level content",
                                   [&]
                                   {
                                       const auto handle = UnpackAll(bytes);
                                       auto detail = LevelDetailDefinitionFormatter::Deserialize(handle.get());
                                       // Without this check a nil content would become a result
                                       // holding a null pointer, and Ok() would still be true.
                                       if (!detail) Fail("the content is nil");
                                       return LevelDetailPtr(std::move(detail));
                                   });
}

LevelDecodeResult<LevelDetailPtr> DecodeLevelDetail(std::string_view detailRaw)
{
    // This failure arises before Guarded is entered, so the result is filled by hand, in the same
    // "level content: ..." form.
    const auto bytes = Base64Helper::Decode(detailRaw);
    if (!bytes)
    {
        LevelDecodeResult<LevelDetailPtr> result;
        result.error = "level content: not valid Base64";
        return result;
    }
    return DecodeLevelDetailBytes(*bytes);
}

std::string EncodeLevelDetail(const LevelDetailDefinition& detail)
{
    msgpack::sbuffer buffer;
    Packer p(buffer);
    LevelDetailDefinitionFormatter::Serialize(p, detail);
    return Bytes(buffer);
}

std::string EncodeLevelEntry(const LevelConfigDefinition& entry)
{
    msgpack::sbuffer buffer;
    Packer p(buffer);
    LevelConfigDefinitionFormatter::Serialize(p, entry);
    return Bytes(buffer);
}

std::string EncodeLevelFile(const std::vector<LevelConfigDefinition>& entries)
{
    msgpack::sbuffer buffer;
    Packer p(buffer);
    // The count goes out ahead of the entries and has to match the number written by the loop. An
    // empty vector gives an empty array, which DecodeLevelFile accepts.
    p.pack_array(static_cast<uint32_t>(entries.size()));
    for (const auto& entry : entries)
        LevelConfigDefinitionFormatter::Serialize(p, entry);
    return Bytes(buffer);
}

// Encodes first and applies Base64 second, the reverse of DecodeLevelDetail, which can therefore
// read the entry's detailRaw.
LevelConfigDefinition MakeEntry(int32_t levelId, const LevelDetailDefinition& detail,
                                std::optional<std::string> historyId)
{
    LevelConfigDefinition entry;
    entry.LevelId = levelId;
    entry.detailRaw = Base64Helper::Encode(EncodeLevelDetail(detail));
    entry.HistoryId = std::move(historyId);
    entry.patchVersion = 0;
    return entry;
}

} // namespace Orvik::LevelDataCodec
