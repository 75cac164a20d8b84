#pragma once
// SDL2 backend: a window of 540x960 (1080x1920 when the screen is more than 2000 pixels high)
// with hardware or software drawing; headless, no window and a 640x1136 software surface that
// is drawn only when a screenshot is due (works with SDL_VIDEODRIVER=dummy or offscreen).
// Sprites load through SDL_image (cached; a missing image becomes a placeholder), text through
// SDL2_ttf with fonts found by fontconfig, audio through SDL2_mixer opened on first use and
// silent when no device opens.

#include "platform/engine/Backend.h"
#include "platform/engine/EngineConfig.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Platform
{

std::unique_ptr<IBackend> MakeSdlBackend(const EngineConfig& config);

// Window size for a screen of this height: 1080x1920 above 2000 pixels, else 540x960.
Vector2Int DesktopWindowSize(int screenHeight);

// Font file for a family ("sans", "bold" -> Comfortaa, "cjk", "cjk-bold" -> Noto Sans CJK) through fc-match;
// empty when none is found.
std::string FindFontFile(const std::string& family);

// One SDL drawing call as the renderer made it. Developer tooling: the drawing benchmark makes
// the same calls again straight on SDL, without the engine, to compare the two.
struct SdlDrawCall
{
    enum class Op : uint8_t
    {
        Clear,   // SDL_RenderClear in colour r, g, b
        Copy,    // texture, colour and alpha mods, destination, angle, flip
        Fill,    // SDL_RenderFillRectF in r, g, b, a
        Outline, // SDL_RenderDrawRectF in r, g, b, a
        Polygon, // a fan from the centre (dst.x, dst.y) over `points` in r, g, b, a, edged dark
        Clip,    // SDL_RenderSetClipRect to dst (none when its width is 0)
    };
    Op op = Op::Copy;
    SDL_Texture* texture = nullptr; // owned by the renderer's caches
    uint8_t r = 255, g = 255, b = 255, a = 255;
    struct
    {
        float x = 0, y = 0, w = 0, h = 0;
    } dst;
    double angle = 0.0;
    int flip = 0;              // SDL_RendererFlip bits
    std::vector<float> points; // Polygon: x, y pairs in screen pixels
};

// `texture` over the quad of the four `corners` (clockwise, each with its texture point and
// colour) as two textured triangles. SDL's software renderer reads outside its buffers on
// textured triangles some hundreds of pixels across, so there the quad goes in cells of at most
// TurnedCellPixels a side.
constexpr int TurnedCellPixels = 256;
void RenderTurnedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* corners);

// The longest side of a picture stretched once to the size it is drawn at and kept (or stretched
// into the scratch surface while drawn). A backdrop that covers a 1440x2560 screen is a little
// larger than it; SDL's software renderer stretches a larger one on every draw, and one that
// hangs over the screen's edge into a surface it makes and frees each time.
constexpr int LargestResizedSide = 4096;

// What a renderer of this backend keeps for drawing, in bytes: pictures stretched once to the
// size they are drawn at, and turned copies' texels; empty for another renderer.
struct SdlKeptBytes
{
    size_t resized = 0, turned = 0;
};
std::optional<SdlKeptBytes> KeptSdlBytes(IRenderer* renderer);

// The SDL renderer behind a renderer of this backend; null for any other renderer.
SDL_Renderer* SdlRendererOf(IRenderer* renderer);
// Keeps a copy of every drawing call in `log` from now on (null stops); false for a renderer
// of another backend.
bool SetSdlCallLog(IRenderer* renderer, std::vector<SdlDrawCall>* log);

// What the last frame of a window drawn on the CPU did to it: nothing (`unchanged`: nothing is
// presented), small motions and labels alone (`calm`), moving parts beside those (`decorated`),
// and the part of the screen drawn again.
struct SdlFrameChange
{
    bool unchanged = false, calm = false, decorated = false;
    int x = 0, y = 0, w = 0, h = 0;
};
// Empty for a renderer that draws no such window.
std::optional<SdlFrameChange> LastSdlFrameChange(IRenderer* renderer);
// The part of the screen a window drawn on the CPU last sent to the window (`unchanged`: none);
// empty for another backend.
std::optional<SdlFrameChange> LastSdlPresent(IBackend& backend);

} // namespace Platform
