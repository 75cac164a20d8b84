/*
 * Turns a file stem into a shape number and a colour, and a shape number into an outline to fill.
 * PlaceholderLookOf uses nothing but the characters of the stem, so the same name looks the same
 * in every run. A box (-1) has no case in PlaceholderOutline and would come out as the pentagon,
 * so a caller has to handle it before asking for an outline.
 */
#include "platform/engine/PlaceholderShape.h"

#include <cmath>
#include <cstdint>

namespace Platform
{

PlaceholderLook PlaceholderLookOf(std::string_view stem)
{
    PlaceholderLook look;
    const size_t bar = stem.rfind('_');
    // Splits at the last underscore, so "a_b_3" has the family "a_b". An empty family ("_3") or an
    // empty number ("abc_") stays a box.
    if (bar == std::string_view::npos || bar == 0 || bar + 1 >= stem.size()) return look;
    uint32_t number = 0;
    for (size_t i = bar + 1; i < stem.size(); ++i)
    {
        const char c = stem[i];
        if (c < '0' || c > '9') return look;
        number = number * 10u + static_cast<uint32_t>(c - '0');
        // Checked after each digit, so number never exceeds 10,000,009 and cannot overflow.
        if (number > 1000000u) return look;
    }
    // 32-bit FNV-1a over the family name; the multiplication is meant to wrap.
    uint32_t family = 2166136261u;
    for (size_t i = 0; i < bar; ++i)
    {
        family ^= static_cast<uint8_t>(stem[i]);
        family *= 16777619u;
    }
    static constexpr uint8_t Palette[8][3] = {{230, 60, 60},  {250, 210, 40}, {50, 120, 240}, {60, 200, 80},
                                              {170, 80, 220}, {250, 140, 30}, {40, 210, 220}, {250, 120, 190}};
    // Neighbouring numbers get neighbouring shapes: if the hash leaves 6 modulo 8, the numbers 1,
    // 2 and 3 give shapes 7, 0 and 1.
    look.shape = static_cast<int>((family + number) % PlaceholderShapeCount);
    // The shift takes other bits of the hash, so two families with the same shapes can still
    // differ in colour. Within a family, shape and colour both repeat after eight numbers.
    const uint8_t* colour = Palette[((family >> 3) + number) % 8];
    look.r = colour[0];
    look.g = colour[1];
    look.b = colour[2];
    return look;
}

void PlaceholderOutline(int shape, std::vector<Vector2>& points)
{
    points.clear();
    constexpr float Pi = 3.14159265358979f;
    // A regular polygon (or a star with an inner radius) starting at `start` radians.
    auto ring = [&](int corners, float start, float inner)
    {
        const int steps = inner > 0.0f ? corners * 2 : corners;
        for (int i = 0; i < steps; ++i)
        {
            const float radius = (inner > 0.0f && (i % 2 == 1)) ? inner : 0.5f;
            const float angle = start + 2.0f * Pi * static_cast<float>(i) / static_cast<float>(steps);
            // y is negated for a y axis that points down, so a start of Pi / 2 puts the first
            // corner at the top.
            points.push_back({radius * std::cos(angle), -radius * std::sin(angle)});
        }
    };
    switch (shape)
    {
    case 0:
        ring(24, 0.0f, 0.0f);
        break; // circle
    case 1:
        ring(4, Pi / 2, 0.0f);
        break; // diamond
    case 2:
        ring(3, Pi / 2, 0.0f);
        break; // triangle, point up
    case 3:
        ring(6, 0.0f, 0.0f);
        break; // hexagon
    case 4:
        ring(5, Pi / 2, 0.22f);
        break; // five-pointed star
    case 5:
        ring(3, -Pi / 2, 0.0f);
        break; // triangle, point down
    case 6:    // plus
        // The twelve corners in order around the edge, with y flipped as in ring.
        for (auto [x, y] : {std::pair{0.17f, 0.5f},
                            {0.17f, 0.17f},
                            {0.5f, 0.17f},
                            {0.5f, -0.17f},
                            {0.17f, -0.17f},
                            {0.17f, -0.5f},
                            {-0.17f, -0.5f},
                            {-0.17f, -0.17f},
                            {-0.5f, -0.17f},
                            {-0.5f, 0.17f},
                            {-0.17f, 0.17f},
                            {-0.17f, 0.5f}})
            points.push_back({x, -y});
        break;
    default:
        ring(5, Pi / 2, 0.0f);
        break; // pentagon
    }
}

} // namespace Platform
