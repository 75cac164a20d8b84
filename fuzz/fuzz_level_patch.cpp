// "LevelPatch.dat" as the level-patch manager reads it: a record it accepts writes and reads
// back the same; the raw record bytes are tried too.

#include "player/login/LevelPatch.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{
void Check(const std::optional<Orvik::LevelPatchDef>& def)
{
    if (!def) return;
    std::string error;
    if (Orvik::LevelPatchDef::DecodeFileText(def->EncodeFileText(), error) != def) std::abort();
    if (Orvik::LevelPatchDef::Decode(def->Encode(), error) != def) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    Check(Orvik::LevelPatchDef::DecodeFileText(bytes, error));
    Check(Orvik::LevelPatchDef::Decode(bytes, error));
    return 0;
}
