#pragma once
// Reading and writing of cutscene scripts (MessagePack, records as arrays of their fields
// by position). Reading is lenient: missing elements keep their defaults, extra elements
// are skipped, an action whose type selects no record has its data skipped whole. A nil
// vector, a wrong kind of value, an integer beyond 32 bits or truncated bytes fail the
// whole file. Writing uses float 32 for every float and the shortest integer form.
// Cutscene files arrive by hot update: nothing here throws past the border.

#include "cutscene/format/ExportDramaData.h"
#include "cutscene/format/FurnitureActionData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Drama
{

// The exact text the reader gives for a nil in a vector's place.
inline constexpr std::string_view NilVectorError = "typecode is null, struct not supported";

template <class T> struct DramaDecodeResult
{
    std::optional<T> value;
    std::string error; // what was wrong, when value is empty
    explicit operator bool() const { return value.has_value(); }
};

namespace DramaDataCodec
{
DramaDecodeResult<ExportDramaData> Decode(std::string_view bytes);
// shortFade: fade records (type 34) stop before their scene-object slot, as the compiler
// ships them, so readers that cannot skip that slot still read the file.
std::string Encode(const ExportDramaData& data, bool shortFade = false);

// One action ([type, data]) on its own, as the action list holds it.
DramaDecodeResult<std::unique_ptr<ExportBehaviorDataData>> DecodeAction(std::string_view bytes);
std::string EncodeAction(const ExportBehaviorDataData* action);

// A fresh record of the class the type selects; null for types without one.
std::unique_ptr<BehaviorDataBase> CreateExtension(eDramaType type);

// The first type-38 action's record of a script, for the town's skin check; nullopt when
// the bytes do not decode or hold none.
std::optional<FurniturePngChangeActionData> FindFurniturePngChange(std::string_view bytes);
} // namespace DramaDataCodec

} // namespace Drama
