#pragma once
// Readers and writers of the three town map files. Every record is a MessagePack array of
// its fields by position (extra elements skipped, missing ones at their defaults), floats
// always as float 32, integers in their shortest form. Map files may be downloaded, so the
// readers refuse what the game cannot use safely: a two-dimensional array whose element
// count is not the product of its two lengths, or whose lengths pass MaxGridLength, and tile
// bounds wider or taller than MaxGridLength cells (the town builds one tile per cell).

#include "town/map/MapData.h"

#include <optional>
#include <string>

namespace Orvik::Town
{

template <class T> struct MapDecodeResult
{
    std::optional<T> value;
    std::string error; // what was wrong, when value is empty
    explicit operator bool() const { return value.has_value(); }
};

namespace MapFileCodec
{
// Either length of a two-dimensional array, and either side of the tile bounds; the shipped
// grid is 40 by 30.
constexpr int32_t MaxGridLength = 1024;

MapDecodeResult<MapInfo> DecodeMapInfo(const std::string& bytes);
MapDecodeResult<MapGridInfo> DecodeMapGridInfo(const std::string& bytes);
MapDecodeResult<MapRoomPointInfo> DecodeMapRoomPointInfo(const std::string& bytes);
// {"AnimationInfoMap": {name: int}}; a missing key gives an empty map.
MapDecodeResult<AnimationInfo> DecodeAnimationInfo(const std::string& json);

std::string EncodeMapInfo(const MapInfo& info);
std::string EncodeMapGridInfo(const MapGridInfo& info);
std::string EncodeMapRoomPointInfo(const MapRoomPointInfo& info);
} // namespace MapFileCodec

} // namespace Orvik::Town
