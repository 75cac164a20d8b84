#include "platform/engine/sdl/SoftwareBlend.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Platform
{
namespace
{
// x / 255 rounded, for x up to 255 * 255 + 255 * 255.
inline uint32_t Div255(uint32_t x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}
} // namespace

PixelRect ClipPixelRect(PixelRect rect, const PixelRect* clip, int width, int height)
{
    int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    int x1 = std::min(rect.x + rect.w, width), y1 = std::min(rect.y + rect.h, height);
    if (clip)
    {
        x0 = std::max(x0, clip->x), y0 = std::max(y0, clip->y);
        x1 = std::min(x1, clip->x + clip->w), y1 = std::min(y1, clip->y + clip->h);
    }
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

void BlendFill(const PixelBuffer& target, const PixelRect& area, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    if (area.w <= 0 || area.h <= 0 || a == 0) return;
    const uint32_t ia = 255u - a;
    // Two channels a word: red and blue, green and alpha (whose source value is 255).
    const uint32_t srb = (r * a) | ((b * a) << 16);
    const uint32_t sga = (g * a) | ((255u * a) << 16);
    const uint32_t solid = r | (g << 8) | (b << 16) | (255u << 24);
    for (int row = 0; row < area.h; ++row)
    {
        auto* p = reinterpret_cast<uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(area.y + row) * target.pitch) +
                  area.x;
        if (a == 255)
        {
            std::fill(p, p + area.w, solid);
            continue;
        }
        for (int i = 0; i < area.w; ++i)
        {
            const uint32_t d = p[i];
            uint32_t rb = (d & 0x00FF00FFu) * ia + srb + 0x00800080u;
            uint32_t ga = ((d >> 8) & 0x00FF00FFu) * ia + sga + 0x00800080u;
            rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
            ga = ((ga + ((ga >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
            p[i] = rb | (ga << 8);
        }
    }
}

void BlendCopy(const PixelBuffer& target, const PixelRect& area, const PixelBuffer& source, int x, int y, uint8_t r,
               uint8_t g, uint8_t b, uint8_t a, bool blend)
{
    if (area.w <= 0 || area.h <= 0) return;
    if (blend && a == 0) return;
    const bool tinted = r != 255 || g != 255 || b != 255;
    for (int row = 0; row < area.h; ++row)
    {
        const int sy = area.y + row - y;
        if (sy < 0 || sy >= source.h) continue;
        const int sx0 = area.x - x;
        const int from = std::max(0, -sx0), to = std::min(area.w, source.w - sx0);
        auto* d = reinterpret_cast<uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(area.y + row) * target.pitch) +
                  area.x;
        const auto* s = reinterpret_cast<const uint32_t*>(source.pixels + static_cast<std::ptrdiff_t>(sy) * source.pitch) +
                        sx0;
        if (to <= from) continue;
        if (!tinted && a == 255)
        {
            if (!blend)
            {
                std::memcpy(d + from, s + from, static_cast<size_t>(to - from) * 4);
                continue;
            }
            // The common case, a picture as it is: opaque texels copied, clear ones skipped.
            for (int i = from; i < to; ++i)
            {
                const uint32_t t = s[i], sa = t >> 24;
                if (sa == 255)
                    d[i] = t;
                else if (sa != 0)
                {
                    const uint32_t ia = 255u - sa, o = d[i];
                    uint32_t rb = (o & 0x00FF00FFu) * ia + (t & 0x00FF00FFu) * sa + 0x00800080u;
                    uint32_t ga = ((o >> 8) & 0x00FF00FFu) * ia + (((t >> 8) & 0xFFu) | 0x00FF0000u) * sa + 0x00800080u;
                    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
                    ga = ((ga + ((ga >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
                    d[i] = rb | (ga << 8);
                }
            }
            continue;
        }
        for (int i = from; i < to; ++i)
        {
            const uint32_t t = s[i];
            uint32_t sa = t >> 24;
            if (a != 255) sa = Div255(sa * a);
            uint32_t sr = t & 0xFF, sg = (t >> 8) & 0xFF, sb = (t >> 16) & 0xFF;
            if (tinted) sr = Div255(sr * r), sg = Div255(sg * g), sb = Div255(sb * b);
            if (!blend || sa == 255)
            {
                d[i] = sr | (sg << 8) | (sb << 16) | (sa << 24);
                continue;
            }
            if (sa == 0) continue;
            const uint32_t ia = 255u - sa, o = d[i];
            uint32_t rb = (o & 0x00FF00FFu) * ia + ((sr * sa) | ((sb * sa) << 16)) + 0x00800080u;
            uint32_t ga = ((o >> 8) & 0x00FF00FFu) * ia + ((sg * sa) | ((255u * sa) << 16)) + 0x00800080u;
            rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
            ga = ((ga + ((ga >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
            d[i] = rb | (ga << 8);
        }
    }
}
} // namespace Platform
