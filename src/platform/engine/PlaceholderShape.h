#pragma once
// The outline of a missing sprite's placeholder, from the file's stem. A stem
// "<family>_<number>" (piece colours "Base_3", special kinds "exploder_2") picks one of eight
// shapes and one of eight colours by family and number, so the members of one family all look
// different; any other
// stem is a plain box, which leaves the most room for its label.

#include "platform/engine/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Platform
{

inline constexpr int PlaceholderShapeCount = 8;

struct PlaceholderLook
{
    int shape = -1; // -1: a box; otherwise 0..PlaceholderShapeCount-1
    // A vivid fill, one of eight, that also differs within a family (boxes keep the colour
    // their renderer derives from the whole path).
    uint8_t r = 0, g = 0, b = 0;
};
PlaceholderLook PlaceholderLookOf(std::string_view stem);

// The shape's outline in a unit square centred on 0 (every
// point within +-0.5). Every shape is star-shaped about its centre, so a fan from the centre
// fills it.
void PlaceholderOutline(int shape, std::vector<Vector2>& points);

} // namespace Platform
