#pragma once
// Blending onto a 32-bit RGBA pixel buffer (bytes R, G, B, A), the software target's own
// format, for the copies SDL's software renderer would send through its generic per-pixel
// blitter: a picture tinted or faded by colour and alpha modulation, turned or not, and a
// plain colour laid over the screen (a dim mask). Results match SDL's blend within one step
// per channel: out = src * srcA + dst * (1 - srcA), outA = srcA + dstA * (1 - srcA).

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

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

// A colour and its alpha, laid over pixels as BlendFill lays it.
struct FillColour
{
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const FillColour&) const = default;
};

// The colours laid over `area` one after another, each pixel read and written once: the same
// bytes as BlendFill with each in turn (stacked dim masks with nothing drawn between them).
void BlendFills(const PixelBuffer& target, const PixelRect& area, const FillColour* fills, int count);

// A picture's rows cut into runs of clear, opaque and mixed texels, found once when the
// picture is kept: a copy then skips the clear runs and copies the opaque ones without testing
// each texel. Runs shorter than a few texels are folded into mixed ones.
class TexelRuns
{
public:
    enum Kind : uint32_t
    {
        Clear = 0,
        Opaque = 1,
        Mixed = 2
    };
    static TexelRuns Of(const PixelBuffer& source);
    bool Empty() const { return m_RowStart.empty(); }
    int Height() const { return static_cast<int>(m_RowStart.size()) - 1; }
    // The runs of row y, each its end column times 4 plus its kind, in order from column 0.
    const uint32_t* Begin(int y) const { return m_Runs.data() + m_RowStart[static_cast<size_t>(y)]; }
    const uint32_t* End(int y) const { return m_Runs.data() + m_RowStart[static_cast<size_t>(y) + 1]; }

private:
    std::vector<uint32_t> m_RowStart; // per row, its first run; one past the last row at the end
    std::vector<uint32_t> m_Runs;
};

// `source` drawn with its top-left corner at (x, y), each texel's colour multiplied by
// (r, g, b)/255 and its alpha by a/255, inside `area` (already clipped to the buffer). With
// `blend` false the modulated texels replace the target's pixels. `runs`, when given, are the
// source's own (TexelRuns::Of): the same pixels, found faster.
void BlendCopy(const PixelBuffer& target, const PixelRect& area, const PixelBuffer& source, int x, int y, uint8_t r,
               uint8_t g, uint8_t b, uint8_t a, bool blend, const TexelRuns* runs = nullptr);
// Where a turned or mirrored copy lies: the corner of its texel (0, 0), and the two edges
// from there along the source's top row (`across`) and down its left column (`down`).
struct TurnedPlace
{
    float originX = 0, originY = 0;
    float acrossX = 0, acrossY = 0;
    float downX = 0, downY = 0;
};

// How far each texel of a picture lies from the nearest texel that is not clear, in whole
// texels along either axis (0 for a texel that shows, at most 255): a turned copy passing over
// a clear texel skips as many pixels as cannot reach a texel that shows, without reading them.
struct ClearReach
{
    static ClearReach Of(const PixelBuffer& source);
    std::vector<uint8_t> reach; // by row, w a row
    int w = 0, h = 0;
    // Every texel that shows lies within this distance (in texels) of the picture's centre, the
    // whole texel; negative when none shows. A turned row is cut to the part that passes within
    // it, found without a step over the texels (a ring of rays leaves its corners clear).
    double radius = -1;
};

// `source` laid over that parallelogram: a pixel whose centre falls inside it takes the texel
// under its centre, modulated and blended as BlendCopy does; only pixels inside `area`
// (already clipped to the buffer) change. `reach`, when given, is the source's own
// (ClearReach::Of): the same pixels, found faster.
void BlendTurned(const PixelBuffer& target, const PixelRect& area, const PixelBuffer& source, const TurnedPlace& place,
                 uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool blend, const ClearReach* reach = nullptr);
// A turned copy's texels pixel by pixel over its area, as BlendTurned takes them: the same copy
// at the same place again (rays standing still while something else on screen changed) blends
// these rows instead of finding each texel again, the same pixels.
struct TurnedTexels
{
    struct Row
    {
        int x0 = 0, x1 = -1; // the covered pixels
        size_t at = 0;       // the first one's texel in `texels`
    };
    PixelRect area;
    std::vector<Row> rows; // by row of the area
    std::vector<uint32_t> texels;
    size_t Bytes() const { return texels.capacity() * sizeof(uint32_t) + rows.capacity() * sizeof(Row); }
};
// The texels BlendTurned with these arguments would take, into `out` (its room kept).
void TurnTexels(const PixelRect& area, const PixelBuffer& source, const TurnedPlace& place, bool blend,
                const ClearReach* reach, TurnedTexels& out);
// Those texels modulated and blended (or copied) as BlendTurned would: the same bytes. Only
// target rows y0 to y1 - 1 change.
void BlendTurnedTexels(const PixelBuffer& target, const TurnedTexels& turned, uint8_t r, uint8_t g, uint8_t b,
                       uint8_t a, bool blend, int y0 = INT_MIN, int y1 = INT_MAX);
// `source` shrunk into `target` (smaller or the same size on each side): each target pixel
// the average of the source texels its area covers, weighted by their alpha so that clear
// texels lend no colour to an edge.
void ShrinkAveraged(const PixelBuffer& source, const PixelBuffer& target);
} // namespace Platform
