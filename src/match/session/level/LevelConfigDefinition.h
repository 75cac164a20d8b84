#pragma once
// One entry of a level file: the level's authored id, its content as Base64 text of a
// MessagePack LevelDetailDefinition, a version label of the design and the patch
// version (0 in shipped files). The content stays text until a lookup needs it.

#include <cstdint>
#include <optional>
#include <string>

namespace Orvik
{
struct LevelConfigDefinition
{
    int32_t LevelId = 0;
    std::optional<std::string> detailRaw; // none: no playable level
    std::optional<std::string> HistoryId;
    int32_t patchVersion = 0;
};
} // namespace Orvik
