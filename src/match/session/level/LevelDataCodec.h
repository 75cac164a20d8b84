#pragma once
// The level file format for the whole system: level files (a MessagePack array of
// entries), single entries (the test file), level contents (Base64 text of one
// MessagePack LevelDetailDefinition) and their encoders. Decoding is all or nothing: on
// any fault the result holds no value and a message saying what and where.

#include "match/model/level/LevelDetailDefinition.h"
#include "match/session/level/LevelConfigDefinition.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik
{

template <class T> struct LevelDecodeResult
{
    std::optional<T> value;
    std::string error; // empty on success

    bool Ok() const { return value.has_value(); }
};

using LevelDetailPtr = std::shared_ptr<const LevelDetailDefinition>;

namespace LevelDataCodec
{
LevelDecodeResult<std::vector<LevelConfigDefinition>> DecodeLevelFile(const std::string& bytes);
LevelDecodeResult<LevelConfigDefinition> DecodeLevelEntry(const std::string& bytes);
// detailRaw text: Base64, then one MessagePack LevelDetailDefinition.
LevelDecodeResult<LevelDetailPtr> DecodeLevelDetail(std::string_view detailRaw);
// The MessagePack bytes of one level content (no Base64).
LevelDecodeResult<LevelDetailPtr> DecodeLevelDetailBytes(const std::string& bytes);

std::string EncodeLevelDetail(const LevelDetailDefinition& detail);
std::string EncodeLevelEntry(const LevelConfigDefinition& entry);
std::string EncodeLevelFile(const std::vector<LevelConfigDefinition>& entries);
// An entry whose detailRaw is the Base64 of the encoded detail.
LevelConfigDefinition MakeEntry(int32_t levelId, const LevelDetailDefinition& detail,
                                std::optional<std::string> historyId);
} // namespace LevelDataCodec

} // namespace Orvik
