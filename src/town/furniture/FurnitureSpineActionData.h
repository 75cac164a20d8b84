#pragma once
// The furniture skeletal-action record of a cutscene file (action type 27): a MessagePack
// array [FireTime float 32, Duration float 32, FurnitureId, FurnitureSpineType]. Cutscene
// files may be downloaded: the reader takes the elements it knows by index, skips any beyond
// the fourth, leaves missing ones at 0, and refuses anything that is not an array of numbers.

#include <cstdint>
#include <optional>
#include <string>

namespace Orvik
{
struct FurnitureSpineActionDecoded;

struct FurnitureSpineActionData
{
    float FireTime = 0.0f;
    float Duration = 0.0f;
    int32_t FurnitureId = 0;
    int32_t FurnitureSpineType = 0; // 1 born, 2 die
    bool operator==(const FurnitureSpineActionData&) const = default;

    // A missing record (none) is written as nil.
    static std::string Encode(const std::optional<FurnitureSpineActionData>& record);
    static FurnitureSpineActionDecoded Decode(const std::string& bytes);
};

struct FurnitureSpineActionDecoded
{
    bool ok = false;                                // false: refused (error set)
    std::optional<FurnitureSpineActionData> record; // none for nil
    std::string error;
};

} // namespace Orvik
