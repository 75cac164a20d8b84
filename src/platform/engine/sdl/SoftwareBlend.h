#pragma once
// Blending onto a 32-bit RGBA pixel buffer (bytes R, G, B, A), the software target's own
// format, for the copies SDL's software renderer would send through its generic per-pixel
// blitter: a picture tinted or faded by colour and alpha modulation, turned or not, and a
// plain colour laid over the screen (a dim mask). Results match SDL's blend within one step
// per channel: out = src * srcA + dst * (1 - srcA), outA = srcA + dstA * (1 - srcA).

#include <cstdint>

namespace Platform
{
struct PixelBuffer
{
    uint8_t* pixels = nullptr;
    int w = 0;
    int h = 0;
    int pitch = 0; // bytes per row
};

struct PixelRect
{
    int x = 0, y = 0, w = 0, h = 0;
};

// The part of `rect` inside `clip` (when given) and inside the buffer; empty when none.
PixelRect ClipPixelRect(PixelRect rect, const PixelRect* clip, int width, int height);

// A colour at alpha `a` over `area` (already clipped to the buffer).
void BlendFill(const PixelBuffer& target, const PixelRect& area, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

// `source` drawn with its top-left corner at (x, y), each texel's colour multiplied by
// (r, g, b)/255 and its alpha by a/255, inside `area` (already clipped to the buffer). With
// `blend` false the modulated texels replace the target's pixels.
void BlendCopy(const PixelBuffer& target, const PixelRect& area, const PixelBuffer& source, int x, int y, uint8_t r,
               uint8_t g, uint8_t b, uint8_t a, bool blend);
// Where a turned or mirrored copy lies: the corner of its texel (0, 0), and the two edges
// from there along the source's top row (`across`) and down its left column (`down`).
struct TurnedPlace
{
    float originX = 0, originY = 0;
    float acrossX = 0, acrossY = 0;
    float downX = 0, downY = 0;
};

// `source` laid over that parallelogram: a pixel whose centre falls inside it takes the texel
// under its centre, modulated and blended as BlendCopy does; only pixels inside `area`
// (already clipped to the buffer) change.
void BlendTurned(const PixelBuffer& target, const PixelRect& area, const PixelBuffer& source, const TurnedPlace& place,
                 uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend);
} // namespace Platform
