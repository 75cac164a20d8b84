// The SDL backend: drawing, sound and input through SDL2 and its image, text and mixer
// libraries. Sections, in order (search for the tag):
//   [fonts]      the font files found on the machine and the fallback chain
//   [libraries]  SDL_image, SDL_ttf and SDL_mixer, opened on first use
//   [renderer]   SdlRenderer: textures, sprites, text and masks
//   [audio]      SdlAudio: music, sounds and their channels
//   [backend]    SdlBackend: the window, events, input and the debug windows
#include "platform/engine/sdl/SdlBackend.h"

#include "platform/core/Log.h"
#include "platform/engine/ArtInfo.h"
#include "platform/engine/LineBreak.h"
#include "platform/engine/PlaceholderShape.h"
#include "platform/engine/Time.h"
#include "platform/engine/sdl/BandedBlend.h"
#include "platform/engine/sdl/SoftwareBlend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#if ORVIK_IMGUI_SDLRENDERER
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <cstring>
#include <imgui.h>
#endif

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

// Index: [fonts] [libraries] [renderer] [audio] [backend]

namespace Platform
{

Vector2Int DesktopWindowSize(int screenHeight)
{
    return screenHeight > 2000 ? Vector2Int{1080, 1920} : Vector2Int{540, 960};
}

// [fonts] -------------------------------------------------------------------------------------

std::string FindFontFile(const std::string& family)
{
    // Fixed patterns only: nothing from outside reaches the command line. Latin text is drawn
    // in one rounded face (bold for titles and buttons), Chinese in Noto Sans CJK.
    struct Face
    {
        const char* family;
        const char* pattern;
        const char* fallback;
    };
    static const Face faces[] = {
        {"cjk", "Noto Sans CJK SC", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
        {"cjk-bold", "Noto Sans CJK SC:style=Bold", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
        {"bold", "Comfortaa:style=Bold", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
        {"sans", "Comfortaa:style=Regular", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"},
    };
    const Face* face = &faces[3];
    for (const Face& f : faces)
        if (family == f.family) face = &f;
    const char* pattern = face->pattern;
    const char* fallback = face->fallback;
    std::string command = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
    std::string file;
    if (std::FILE* p = popen(command.c_str(), "r"))
    {
        char buffer[512];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0)
            file.append(buffer, n);
        pclose(p);
    }
    std::error_code ec;
    if (!file.empty() && std::filesystem::is_regular_file(file, ec)) return file;
    if (std::filesystem::is_regular_file(fallback, ec)) return fallback;
    return {};
}

namespace
{
bool HasNonAscii(const std::string& text)
{
    for (unsigned char c : text)
        if (c >= 0x80) return true;
    return false;
}

// The rounded face has no Chinese: a text with any non-Latin character is drawn in Noto Sans
// CJK, of the same weight.
std::string FaceFor(const std::string& text, const std::string& family)
{
    if (!HasNonAscii(text)) return family;
    return family == "bold" ? "cjk-bold" : "cjk";
}

// Whether a run holds CJK characters (from U+2E80 on, with the full-width forms): lines may
// break between any two of them, so such a run never has to shrink to fit whole.
bool BreaksAnywhere(const std::string& run)
{
    for (size_t i = 0; i < run.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(run[i]);
        if (c >= 0xE0 && i + 2 < run.size())
        {
            const uint32_t cp = (c & 0x0Fu) << 12 | (static_cast<unsigned char>(run[i + 1]) & 0x3Fu) << 6 |
                                (static_cast<unsigned char>(run[i + 2]) & 0x3Fu);
            if (c >= 0xF0 || cp >= 0x2E80) return true;
        }
    }
    return false;
}

uint32_t Fnv1a(const std::string& s)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : s)
    {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Uint8 ToByte(float v)
{
    if (v <= 0.0f) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}

// [libraries] ---------------------------------------------------------------------------------

// SDL_image, SDL_ttf and SDL_mixer (and the decoders, font shapers and sound servers they
// bring) are opened on first use instead of being linked: a run that never reads an image,
// draws text or plays a sound never maps them, which is most of a headless start-up's
// dynamic loading. A library that cannot be opened is logged once; images then stay
// placeholders, text is not drawn and sound stays silent.
template <class Fn> void Bind(void* library, const char* name, Fn*& fn, bool& ok)
{
    fn = library ? reinterpret_cast<Fn*>(SDL_LoadFunction(library, name)) : nullptr;
    ok = ok && fn != nullptr;
}

void* OpenLibrary(const char* file, const char* without)
{
    void* library = SDL_LoadObject(file);
    if (!library) Log::Warning("{0} cannot be opened ({1}); {2}", file, SDL_GetError(), without);
    return library;
}

struct ImageLibrary
{
    bool ok = false;
    bool started = false;
    decltype(&IMG_Init) Init = nullptr;
    decltype(&IMG_Quit) Quit = nullptr;
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;
};

ImageLibrary& ImageLib()
{
    static ImageLibrary lib = []
    {
        ImageLibrary l;
        void* so =
            OpenLibrary("libSDL2_image-2.0.so.0", "images are drawn as placeholders and screenshots are not saved");
        bool ok = so != nullptr;
        Bind(so, "IMG_Init", l.Init, ok);
        Bind(so, "IMG_Quit", l.Quit, ok);
        Bind(so, "IMG_Load", l.Load, ok);
        Bind(so, "IMG_SavePNG", l.SavePNG, ok);
        l.ok = ok;
        return l;
    }();
    return lib;
}

// The started libraries, so a shutdown stops them without opening one that was never used.
ImageLibrary* g_ImagesStarted = nullptr;
struct TextLibrary;
TextLibrary* g_TextStarted = nullptr;

// The image library, started; null when it cannot be had.
ImageLibrary* StartImages()
{
    ImageLibrary& lib = ImageLib();
    if (!lib.ok) return nullptr;
    if (!lib.started)
    {
        if (lib.Init(IMG_INIT_PNG) == 0) Log::Warning("PNG support failed to start: {0}", SDL_GetError());
        lib.started = true;
        g_ImagesStarted = &lib;
    }
    return &lib;
}

struct TextLibrary
{
    bool ok = false;
    bool started = false;
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_Quit) Quit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign = nullptr;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;
    // Glyph advances and kerning; without them laid-out characters keep the layout estimate.
    decltype(&TTF_GlyphMetrics32) GlyphMetrics32 = nullptr;
    decltype(&TTF_GetFontKerningSizeGlyphs32) KerningSizeGlyphs32 = nullptr;
    // Where a face's glyphs stand in its line; without them Chinese keeps the line's middle.
    decltype(&TTF_FontAscent) FontAscent = nullptr;
    decltype(&TTF_FontHeight) FontHeight = nullptr;
};

TextLibrary& TextLib()
{
    static TextLibrary lib = []
    {
        TextLibrary l;
        void* so = OpenLibrary("libSDL2_ttf-2.0.so.0", "text is not drawn");
        bool ok = so != nullptr;
        Bind(so, "TTF_Init", l.Init, ok);
        Bind(so, "TTF_Quit", l.Quit, ok);
        Bind(so, "TTF_OpenFont", l.OpenFont, ok);
        Bind(so, "TTF_CloseFont", l.CloseFont, ok);
        Bind(so, "TTF_SizeUTF8", l.SizeUTF8, ok);
        Bind(so, "TTF_SetFontWrappedAlign", l.SetFontWrappedAlign, ok);
        Bind(so, "TTF_RenderUTF8_Blended", l.RenderUTF8_Blended, ok);
        Bind(so, "TTF_RenderUTF8_Blended_Wrapped", l.RenderUTF8_Blended_Wrapped, ok);
        l.ok = ok;
        bool metrics = ok;
        Bind(so, "TTF_GlyphMetrics32", l.GlyphMetrics32, metrics);
        Bind(so, "TTF_GetFontKerningSizeGlyphs32", l.KerningSizeGlyphs32, metrics);
        if (ok && !metrics)
        {
            Log::Warning("the font library gives no glyph advances; laid-out characters keep estimated widths");
            l.GlyphMetrics32 = nullptr;
        }
        bool lines = metrics;
        Bind(so, "TTF_FontAscent", l.FontAscent, lines);
        Bind(so, "TTF_FontHeight", l.FontHeight, lines);
        if (!lines) l.FontAscent = nullptr;
        return l;
    }();
    return lib;
}

// The font library, started; null when it cannot be had or fails to start.
TextLibrary* StartText()
{
    TextLibrary& lib = TextLib();
    if (!lib.ok) return nullptr;
    if (!lib.started)
    {
        if (lib.Init() != 0)
        {
            Log::Warning("text drawing failed to start: {0}", SDL_GetError());
            return nullptr;
        }
        lib.started = true;
        g_TextStarted = &lib;
    }
    return &lib;
}

struct SoundLibrary
{
    bool ok = false;
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_FadeInMusic) FadeInMusic = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_FadeOutMusic) FadeOutMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_FadeInChannel) FadeInChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_FadeOutChannel) FadeOutChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
};

// The mixer library; null when it cannot be had.
SoundLibrary* SoundLib()
{
    static SoundLibrary lib = []
    {
        SoundLibrary l;
        void* so = OpenLibrary("libSDL2_mixer-2.0.so.0", "sound stays silent");
        bool ok = so != nullptr;
        Bind(so, "Mix_Init", l.Init, ok);
        Bind(so, "Mix_Quit", l.Quit, ok);
        Bind(so, "Mix_OpenAudio", l.OpenAudio, ok);
        Bind(so, "Mix_CloseAudio", l.CloseAudio, ok);
        Bind(so, "Mix_AllocateChannels", l.AllocateChannels, ok);
        Bind(so, "Mix_LoadMUS", l.LoadMUS, ok);
        Bind(so, "Mix_FreeMusic", l.FreeMusic, ok);
        Bind(so, "Mix_LoadWAV", l.LoadWAV, ok);
        Bind(so, "Mix_FreeChunk", l.FreeChunk, ok);
        Bind(so, "Mix_PlayMusic", l.PlayMusic, ok);
        Bind(so, "Mix_FadeInMusic", l.FadeInMusic, ok);
        Bind(so, "Mix_VolumeMusic", l.VolumeMusic, ok);
        Bind(so, "Mix_HaltMusic", l.HaltMusic, ok);
        Bind(so, "Mix_FadeOutMusic", l.FadeOutMusic, ok);
        Bind(so, "Mix_PauseMusic", l.PauseMusic, ok);
        Bind(so, "Mix_ResumeMusic", l.ResumeMusic, ok);
        Bind(so, "Mix_PlayingMusic", l.PlayingMusic, ok);
        Bind(so, "Mix_PlayChannel", l.PlayChannel, ok);
        Bind(so, "Mix_FadeInChannel", l.FadeInChannel, ok);
        Bind(so, "Mix_Volume", l.Volume, ok);
        Bind(so, "Mix_HaltChannel", l.HaltChannel, ok);
        Bind(so, "Mix_FadeOutChannel", l.FadeOutChannel, ok);
        Bind(so, "Mix_Pause", l.Pause, ok);
        Bind(so, "Mix_Resume", l.Resume, ok);
        Bind(so, "Mix_Playing", l.Playing, ok);
        Bind(so, "Mix_GetChunk", l.GetChunk, ok);
        l.ok = ok;
        return l;
    }();
    return lib.ok ? &lib : nullptr;
}

// [renderer] ----------------------------------------------------------------------------------

bool IsSoftwareRenderer(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true; // unknown: the safe way
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0 || (info.name && std::string(info.name) == "software");
}
} // namespace

void RenderTurnedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* corners)
{
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    const auto length = [](const SDL_FPoint& p, const SDL_FPoint& q) { return std::hypot(q.x - p.x, q.y - p.y); };
    const float across = length(corners[0].position, corners[1].position);
    const float down = length(corners[0].position, corners[3].position);
    if (!std::isfinite(across) || !std::isfinite(down)) return;
    const auto cells = [](float side)
    { return std::clamp(static_cast<int>(std::ceil(side / TurnedCellPixels)), 1, 64); };
    const bool software = IsSoftwareRenderer(renderer);
    const int nx = software ? cells(across) : 1, ny = software ? cells(down) : 1;
    if (nx == 1 && ny == 1)
    {
        SDL_RenderGeometry(renderer, texture, corners, 4, kIndices, 6);
        return;
    }
    // A point of the quad at (u, v) of its edges: the quad is a turned rectangle, so its points
    // and texture points are linear in both.
    const auto at = [&](float u, float v)
    {
        SDL_Vertex p = corners[0];
        const auto mix = [&](float a0, float a1, float a3) { return a0 + (a1 - a0) * u + (a3 - a0) * v; };
        p.position = {mix(corners[0].position.x, corners[1].position.x, corners[3].position.x),
                      mix(corners[0].position.y, corners[1].position.y, corners[3].position.y)};
        p.tex_coord = {mix(corners[0].tex_coord.x, corners[1].tex_coord.x, corners[3].tex_coord.x),
                       mix(corners[0].tex_coord.y, corners[1].tex_coord.y, corners[3].tex_coord.y)};
        return p;
    };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
        {
            const float u0 = static_cast<float>(i) / nx, u1 = static_cast<float>(i + 1) / nx;
            const float v0 = static_cast<float>(j) / ny, v1 = static_cast<float>(j + 1) / ny;
            const SDL_Vertex cell[4] = {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
            SDL_RenderGeometry(renderer, texture, cell, 4, kIndices, 6);
        }
}

namespace
{
class SdlRenderer final : public IRenderer
{
public:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, const AssetPathResolver* assets, bool labels)
        : m_Renderer(renderer), m_Target(target), m_Assets(assets), m_Labels(labels)
    {
        DescribePlaceholder(m_None, std::string());
    }
    ~SdlRenderer() override
    {
        for (auto& [k, t] : m_Textures)
            if (t.texture) SDL_DestroyTexture(t.texture);
        for (auto& [k, t] : m_TextCache)
            SDL_DestroyTexture(t.texture);
        ClearResized();
        ClearPlaceholderCache();
        for (auto& [t, p] : m_Pixels)
            SDL_FreeSurface(p.surface);
        SDL_FreeSurface(m_Stretch);
        for (auto& [k, f] : m_Fonts)
            if (f) TextLib().CloseFont(f);
    }

    std::optional<Vector2> ImageSize(const std::string& assetPath) override
    {
        const Image& image = Load(assetPath);
        if (!image.texture) return std::nullopt;
        return Vector2{static_cast<float>(image.w) / image.info.density,
                       static_cast<float>(image.h) / image.info.density};
    }

    Vector2 MeasureText(const std::string& text, const std::string& font, int pixelSize) override
    {
        TTF_Font* f = Font(FaceFor(text, font), pixelSize);
        int w = 0, h = 0;
        if (f && TextLib().SizeUTF8(f, text.c_str(), &w, &h) == 0)
            return {static_cast<float>(w), static_cast<float>(h)};
        return {static_cast<float>(text.size()) * pixelSize * 0.5f, static_cast<float>(pixelSize)};
    }

    std::vector<float> CharacterAdvances(const std::string& text, const std::string& font, int pixelSize) override
    {
        std::vector<float> advances = EstimatedAdvances(text, pixelSize);
        TTF_Font* f = Font(FaceFor(text, font), pixelSize);
        TextLibrary& ttf = TextLib();
        if (f == nullptr || ttf.GlyphMetrics32 == nullptr) return advances;
        std::vector<Uint32> points;
        points.reserve(advances.size());
        for (size_t at = 0; at < text.size();)
        {
            // Split as the estimate splits, so each advance stays on its character.
            const size_t len = LineBreakRules::Utf8Length(static_cast<unsigned char>(text[at]));
            points.push_back(LineBreakRules::CodePoint(text, at).first);
            at += len;
        }
        for (size_t i = 0; i < points.size() && i < advances.size(); ++i)
        {
            if (points[i] == '\n') continue;
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            if (ttf.GlyphMetrics32(f, points[i], &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
            int kerning = 0;
            if (i + 1 < points.size() && points[i + 1] != '\n')
                kerning = std::max(-advance, ttf.KerningSizeGlyphs32(f, points[i], points[i + 1]));
            advances[i] = static_cast<float>(advance + kerning);
        }
        return advances;
    }

    // On the software target a frame the same as the last one (same clear colour, same items
    // in the same order) is not drawn again: the target still holds it. The items are held
    // back while they match the last frame's and drawn from the first that differs. The
    // software target holds every item back and draws the frame at its end, so that what a
    // later opaque picture hides is not drawn at all (see DrawPlanned).
    void BeginFrame(Vector2Int screen, Color clear) override
    {
        ++m_DrawClock;
        if (!m_Turning.empty()) ForgetOldTurns();
        // tried again only after a picture was loaded: what the screen shows is never dropped
        if (m_ImageBytes > ImageBudgetBytes && std::exchange(m_ImageLoaded, false) && m_Log == nullptr)
            KeepImagesWithin(ImageBudgetBytes / 4 * 3);
        // A frame held back (see EndFrame) is dropped: the target still shows the one before.
        if (!std::exchange(m_Held, false))
        {
            std::swap(m_Last, m_Frame);
            m_LastCount = m_FrameCount;
        }
        m_FrameCount = 0;
        m_Matching = Holds() && m_LastValid && screen == m_Screen && clear == m_Clear;
        m_Patchable = m_InWindow && m_Matching;
        m_Changed = {0, 0, screen.x, screen.y};
        m_Clear = clear;
        m_Screen = screen;
        m_LastValid = false;
        if (!m_Matching && !Defers()) StartFrame();
    }

    void Draw(const DrawItem& item) override
    {
        if (Holds()) Remember(item);
        if (m_Matching)
        {
            if (m_FrameCount <= m_LastCount && m_Frame[m_FrameCount - 1] == m_Last[m_FrameCount - 1]) return;
            if (Defers())
                m_Matching = false;
            else
                Diverge();
            return;
        }
        if (!Defers()) DrawNow(item);
    }

    void EndFrame() override
    {
        m_Unchanged = m_Matching && m_FrameCount == m_LastCount;
        m_Calm = m_Unchanged;
        m_Decorated = false;
        if (Defers())
        {
            m_Matching = false;
            if (!m_Unchanged && m_Patchable)
            {
                // In a window a frame that only moved something slightly waits until the motion
                // is worth a frame: the target keeps the last one shown. Beside moving parts the
                // slight motions keep the pose on screen until then, so that they do not widen
                // every frame the parts make.
                const double now = SteadySeconds();
                m_ComparedAt = now;
                const Likeness like = Compare(now - m_SlightAt < SlightWait);
                m_Calm = like == Likeness::Slight || like == Likeness::Calm;
                m_Decorated = like == Likeness::Parts;
                if (like == Likeness::Slight && now - m_ShownAt < SlightWait) m_Unchanged = m_Held = true;
                if (!m_Unchanged && m_SlightShown) m_SlightAt = now;
            }
            if (!m_Unchanged) DrawPlanned();
        }
        else if (m_Matching && !m_Unchanged)
            Diverge();
        m_LastValid = Holds();
#if SDL_VERSION_ATLEAST(2, 0, 10)
        SDL_RenderFlush(m_Renderer);
#endif
    }

    // A window drawn on the CPU: each frame is drawn only over what changed since the one on
    // screen, and small motions are shown at the pace they need (see EndFrame).
    void ShowInWindow(bool window)
    {
        m_InWindow = window;
    }
    bool InWindow() const
    {
        return m_InWindow;
    }
    // What the frame just drawn changed on the target (the whole of it unless only a part).
    PixelRect Changed() const
    {
        return m_Changed;
    }
    // The frame just ended moved nothing but small motions and labels: the window may keep
    // its slow pace.
    bool Calm() const
    {
        return m_Calm;
    }
    // The frame just ended changed moving parts (a skeleton's, an effect's) beside small motions
    // and labels alone: the window may keep a decoration's pace.
    bool Decorated() const
    {
        return m_Decorated;
    }

    // A window's last frame stays on screen until the window presents again: a frame the same
    // as it is held back there too, and the backend does not present it.
    void KeepFrames(bool keep)
    {
        m_Keeps = keep;
    }
    bool Unchanged() const
    {
        return m_Unchanged;
    }
    // A frame held back from a window is drawn after all, for what reads the target (the
    // software target still holds it).
    void DrawHeld()
    {
        if (!m_Target) Redraw();
    }
    // A frame held back is drawn again, over whatever the target holds.
    void Redraw()
    {
        if (!m_Unchanged) return;
        m_Unchanged = m_Held = false;
        m_Patchable = false; // the target may hold other pixels (the debug windows)
        if (Defers())
            DrawPlanned();
        else
            Diverge();
    }
    SdlKeptBytes Kept() const
    {
        return {m_ResizedBytes, m_TurnedBytes};
    }
    // The target no longer holds the last frame (drawn over, or a window exposed).
    void ForgetLastFrame()
    {
        m_LastValid = false;
    }

private:
    bool Holds() const
    {
        return (m_Target != nullptr || m_Keeps) && m_Log == nullptr;
    }
    bool Defers() const
    {
        return m_Target != nullptr && Holds();
    }

    // A drawing item with its texts held, to be compared with the next frame's.
    struct HeldItem
    {
        DrawItem item;
        std::string asset, text, font;
        bool hasAsset = false, hasText = false, hasFont = false;
        double since = -1.0; // when this look was first drawn in a window (not compared)
        bool operator==(const HeldItem& o) const
        {
            const DrawItem &a = item, &b = o.item;
            return a.kind == b.kind && a.center == b.center && a.size == b.size &&
                   a.rotationDegrees == b.rotationDegrees && a.wrapWidth == b.wrapWidth && a.boxHeight == b.boxHeight &&
                   a.clipped == b.clipped && a.clipMin == b.clipMin && a.clipMax == b.clipMax && a.color == b.color &&
                   a.alignment == b.alignment && hasAsset == o.hasAsset && hasText == o.hasText &&
                   hasFont == o.hasFont && asset == o.asset && text == o.text && font == o.font;
        }
    };

    // How the frame just ended differs from the one on the target, item by item.
    enum class Likeness
    {
        Slight,  // only small motions: each item moved, turned or resized by under SlightPixels
        Calm,    // small motions and labels whose text alone changed
        Parts,   // moving parts changed beside those
        Changed, // anything else
    };
    static constexpr float SlightPixels = 6.0f;
    // A small motion is shown at least this often (seconds): a ray turning a full turn in 24 s
    // moves its tips a few pixels a tenth of a second.
    static constexpr double SlightWait = 0.09;

    // The items of the frame just ended beside those of the frame on the target, in order: the
    // still items one to one, and between them the runs of moving parts (a skeleton's, an
    // effect's), which come and go in number. `step(i0, i1, j0, j1, parts)` sees each still pair
    // (i0, j0) and each pair of runs [i0, i1) and [j0, j1); false when the still items do not
    // pair up.
    template <class Step> bool Align(Step&& step) const
    {
        size_t i = 0, j = 0;
        for (;;)
        {
            const size_t i0 = i, j0 = j;
            while (i < m_FrameCount && m_Frame[i].item.moving)
                ++i;
            while (j < m_LastCount && m_Last[j].item.moving)
                ++j;
            if (i > i0 || j > j0) step(i0, i, j0, j, true);
            if (i == m_FrameCount || j == m_LastCount) return i == m_FrameCount && j == m_LastCount;
            step(i, i + 1, j, j + 1, false);
            ++i, ++j;
        }
    }

    // With `holdSlight` the items that moved slightly keep their pose on the target (the frame
    // takes it back) unless nothing but slight motions changed.
    Likeness Compare(bool holdSlight)
    {
        Likeness like = Likeness::Slight;
        bool parts = false;
        m_SlightHeld.clear();
        const bool paired = Align(
            [&](size_t i0, size_t i1, size_t j0, size_t j1, bool run)
            {
                if (like == Likeness::Changed) return;
                if (run)
                {
                    parts = parts || i1 - i0 != j1 - j0 ||
                            !std::equal(m_Frame.begin() + i0, m_Frame.begin() + i1, m_Last.begin() + j0);
                    return;
                }
                const HeldItem &now = m_Frame[i0], &was = m_Last[j0];
                if (now == was) return;
                if (!SameLook(now, was))
                {
                    like = Likeness::Changed;
                    return;
                }
                const DrawItem &a = now.item, &b = was.item;
                if (a.center == b.center && a.size == b.size && a.rotationDegrees == b.rotationDegrees)
                {
                    if (now.text == was.text)
                        like = Likeness::Changed;
                    else
                        like = Likeness::Calm; // a label's text: a countdown ticking
                    return;
                }
                if (now.text != was.text)
                {
                    like = Likeness::Changed;
                    return;
                }
                // how far any corner went: the centre's shift, half the size's change and the turn
                // along the half diagonal
                const float shift = std::hypot(a.center.x - b.center.x, a.center.y - b.center.y);
                const float grow = 0.5f * std::hypot(a.size.x - b.size.x, a.size.y - b.size.y);
                float turn = std::fabs(a.rotationDegrees - b.rotationDegrees);
                turn = std::fmod(turn, 360.0f);
                turn = std::min(turn, 360.0f - turn) * 3.14159265f / 180.0f;
                const float reach = 0.5f * std::hypot(a.size.x, a.size.y) * turn;
                // as fast as under SlightPixels a frame at 60 frames a second, however long it was held
                const double since = was.since >= 0.0 ? was.since : m_ShownAt;
                const float frames = static_cast<float>(std::max(1.0, (m_ComparedAt - since) * 60.0));
                if (!(shift + grow + reach < SlightPixels * frames))
                    like = Likeness::Changed;
                else
                    m_SlightHeld.push_back({i0, j0});
            });
        if (!paired) return Likeness::Changed;
        if (like == Likeness::Changed) return like;
        const bool others = parts || like == Likeness::Calm;
        if (others && holdSlight)
            for (const auto& [i, j] : m_SlightHeld)
                m_Frame[i] = m_Last[j];
        m_SlightShown = !m_SlightHeld.empty() && !(others && holdSlight);
        return parts ? Likeness::Parts : like;
    }

    // Two items of the same thing: the same picture or font, colour, clip and alignment.
    static bool SameLook(const HeldItem& n, const HeldItem& w)
    {
        const DrawItem &a = n.item, &b = w.item;
        return a.kind == b.kind && a.wrapWidth == b.wrapWidth && a.boxHeight == b.boxHeight && a.clipped == b.clipped &&
               a.clipMin == b.clipMin && a.clipMax == b.clipMax && a.color == b.color && a.alignment == b.alignment &&
               n.hasAsset == w.hasAsset && n.hasText == w.hasText && n.hasFont == w.hasFont && n.asset == w.asset &&
               n.font == w.font;
    }

    void Remember(const DrawItem& item)
    {
        if (m_FrameCount == m_Frame.size()) m_Frame.emplace_back();
        HeldItem& held = m_Frame[m_FrameCount++];
        held.item = item;
        held.hasAsset = item.asset != nullptr, held.hasText = item.text != nullptr, held.hasFont = item.font != nullptr;
        held.asset.assign(item.asset ? *item.asset : std::string_view());
        held.text.assign(item.text ? *item.text : std::string_view());
        held.font.assign(item.font ? *item.font : std::string_view());
        held.item.asset = held.item.text = held.item.font = nullptr;
        held.since = -1.0;
    }

    DrawItem HeldAt(size_t i)
    {
        HeldItem& held = m_Frame[i];
        DrawItem item = held.item;
        item.asset = held.hasAsset ? &held.asset : nullptr;
        item.text = held.hasText ? &held.text : nullptr;
        item.font = held.hasFont ? &held.font : nullptr;
        return item;
    }

    // The frame differs from the last: drawn from the start, the items held back included.
    void Diverge()
    {
        m_Matching = false;
        StartFrame();
        for (size_t i = 0; i < m_FrameCount; ++i)
            DrawNow(HeldAt(i));
    }

    // What an item's drawing touches on the software target, found by running its drawing
    // with every copy, fill and shape only measured: the rectangle it may change, the one it
    // replaces whatever lay below (opaque, unblended), and whether all of it is blended here
    // (and so can be drawn in parts) rather than by SDL.
    struct Footprint
    {
        PixelRect bounds;
        PixelRect cover;
        bool any = false;
        bool inParts = true;
        int draws = 0;     // copies, fills and shapes
        bool fill = false; // a blended fill of a plain colour among them, `colour` over its area
        FillColour colour;
    };

    static PixelRect Union(const PixelRect& a, const PixelRect& b)
    {
        if (a.w <= 0 || a.h <= 0) return b;
        if (b.w <= 0 || b.h <= 0) return a;
        const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
    }

    static constexpr int64_t MinCover = 128 * 128;

    static bool Contains(const PixelRect& outer, const PixelRect& r)
    {
        return outer.x <= r.x && outer.y <= r.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
    }

    // Whether an item's drawing is being measured, not drawn (a cached image's own drawing is
    // drawn still).
    bool Measuring() const
    {
        return m_Measure != nullptr && SDL_GetRenderTarget(m_Renderer) == nullptr;
    }

    void Note(const PixelRect& area, const PixelRect& cover, bool here)
    {
        Footprint& f = *m_Measure;
        f.any = true;
        ++f.draws;
        f.bounds = Union(f.bounds, area);
        if (static_cast<int64_t>(cover.w) * cover.h > static_cast<int64_t>(f.cover.w) * f.cover.h) f.cover = cover;
        f.inParts = f.inParts && here;
    }

    // What SDL draws inside x0..x1, y0..y1, with a pixel of room for its own rounding.
    void NoteBox(float x0, float y0, float x1, float y1)
    {
        if (!(x0 <= x1 && y0 <= y1)) // not a number: the whole screen
            x0 = y0 = -1.0e8f, x1 = y1 = 1.0e8f;
        const auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)); };
        const int l = whole(std::floor(x0)) - 1, t = whole(std::floor(y0)) - 1;
        const PixelRect box{l, t, whole(std::ceil(x1)) + 1 - l, whole(std::ceil(y1)) + 1 - t};
        Note(ClipPixelRect(box, m_Clipped ? &m_ClipRect : nullptr, m_Target->w, m_Target->h), {}, false);
    }

    // The area cut to the part of the screen the item is drawn into now; false if none of it.
    bool InPiece(PixelRect& area) const
    {
        if (m_InPiece) area = ClipPixelRect(area, &m_Piece, m_Target->w, m_Target->h);
        return area.w > 0;
    }

    // The pieces of `parts` outside `cover`, at most four from each.
    static void Subtract(std::vector<PixelRect>& parts, const PixelRect& cover, std::vector<PixelRect>& scratch)
    {
        scratch.clear();
        for (const PixelRect& r : parts)
        {
            const int x0 = std::max(r.x, cover.x), y0 = std::max(r.y, cover.y);
            const int x1 = std::min(r.x + r.w, cover.x + cover.w), y1 = std::min(r.y + r.h, cover.y + cover.h);
            if (x1 <= x0 || y1 <= y0)
            {
                scratch.push_back(r);
                continue;
            }
            if (y0 > r.y) scratch.push_back({r.x, r.y, r.w, y0 - r.y});
            if (y1 < r.y + r.h) scratch.push_back({r.x, y1, r.w, r.y + r.h - y1});
            if (x0 > r.x) scratch.push_back({r.x, y0, x0 - r.x, y1 - y0});
            if (x1 < r.x + r.w) scratch.push_back({x1, y0, r.x + r.w - x1, y1 - y0});
        }
        parts.swap(scratch);
    }

    // The held frame drawn onto the software target: first each item's drawing is measured,
    // then the clear and each item are drawn only outside what the opaque items after them
    // replace. Every pixel still ends as the same blends in the same order make it; a screen
    // under a full-screen picture is neither cleared nor drawn under.
    void DrawPlanned()
    {
        TrimCaches();
        const size_t n = m_FrameCount;
        m_Footprints.assign(n, Footprint{});
        for (size_t i = 0; i < n; ++i)
        {
            m_Measure = &m_Footprints[i];
            DrawNow(HeldAt(i));
        }
        m_Measure = nullptr;
        const PixelRect screen{0, 0, m_Target->w, m_Target->h};
        const PixelRect patch = Patch();
        m_Changed = patch;
        // From the last item back: the parts of each that no later cover hides.
        m_Covers.clear();
        m_Parts.clear();
        m_PartsOf.assign(n + 1, {0, 0});
        const auto visible = [this, &patch](PixelRect bounds)
        {
            const size_t first = m_Parts.size();
            bounds = ClipPixelRect(bounds, &patch, m_Target->w, m_Target->h);
            if (bounds.w <= 0 || bounds.h <= 0) return std::pair<size_t, size_t>{first, first};
            m_Pieces.assign(1, bounds);
            for (const PixelRect& c : m_Covers)
            {
                if (Contains(c, bounds))
                {
                    m_Pieces.clear();
                    break;
                }
                Subtract(m_Pieces, c, m_Scratch);
                if (m_Pieces.empty() || m_Pieces.size() > 16) break;
            }
            // Drawn whole when it would be cut up much or spared little: each part costs a pass
            // through the item's drawing.
            int64_t shown = 0;
            for (const PixelRect& r : m_Pieces)
                shown += static_cast<int64_t>(r.w) * r.h;
            if (m_Pieces.size() > 16 ||
                (!m_Pieces.empty() && shown * 4 > static_cast<int64_t>(bounds.w) * bounds.h * 3))
                m_Pieces.assign(1, bounds);
            m_Parts.insert(m_Parts.end(), m_Pieces.begin(), m_Pieces.end());
            return std::pair<size_t, size_t>{first, m_Parts.size()};
        };
        for (size_t i = n; i-- > 0;)
        {
            const Footprint& f = m_Footprints[i];
            if (!f.any) continue;
            m_PartsOf[i] = visible(f.bounds);
            // Only large covers are worth cutting what lies below by (a panel, a background),
            // the largest first, so that a background takes out the clear before small covers
            // cut it up.
            const auto size = [](const PixelRect& r) { return static_cast<int64_t>(r.w) * r.h; };
            if (size(f.cover) >= MinCover)
                m_Covers.insert(std::find_if(m_Covers.begin(), m_Covers.end(),
                                             [&](const PixelRect& c) { return size(c) < size(f.cover); }),
                                f.cover);
        }
        m_PartsOf[n] = visible(screen); // the clear
        m_Planning = true;
        StartFrame(m_PartsOf[n]);
        for (size_t i = 0; i < n; ++i)
        {
            const Footprint& f = m_Footprints[i];
            const auto [first, last] = m_PartsOf[i];
            if (!f.any || first == last) continue;
            if (const size_t fused = DrawFills(i); fused > 0)
            {
                i += fused - 1;
                continue;
            }
            if (!f.inParts || (last - first == 1 && Contains(m_Parts[first], f.bounds)))
            {
                DrawNow(HeldAt(i));
                continue;
            }
            for (size_t k = first; k < last; ++k)
            {
                m_Piece = m_Parts[k];
                m_InPiece = true;
                m_FirstPiece = k == first;
                DrawNow(HeldAt(i));
            }
            m_InPiece = false;
        }
        m_Planning = false;
        Settle();
        std::swap(m_Shown, m_Footprints);
        m_ShownAt = SteadySeconds();
        for (size_t i = 0; i < n; ++i)
            if (m_Frame[i].since < 0.0) m_Frame[i].since = m_ShownAt;
    }

    static bool Overlap(const PixelRect& a, const PixelRect& b)
    {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }

    // The part of the target a frame must be drawn over: where its items differ from those of
    // the frame the target holds, widened over every item SDL draws whole that reaches into it.
    // The whole target when it holds no frame to patch or most of it changed.
    PixelRect Patch() const
    {
        const PixelRect screen{0, 0, m_Target->w, m_Target->h};
        if (!m_Patchable || m_Shown.size() != m_LastCount) return screen;
        PixelRect patch{};
        const size_t n = m_FrameCount;
        const bool paired = Align(
            [&](size_t i0, size_t i1, size_t j0, size_t j1, bool run)
            {
                if (!run && m_Frame[i0] == m_Last[j0]) return;
                if (run && i1 - i0 == j1 - j0 &&
                    std::equal(m_Frame.begin() + i0, m_Frame.begin() + i1, m_Last.begin() + j0))
                    return;
                for (size_t i = i0; i < i1; ++i)
                    patch = Union(patch, m_Footprints[i].bounds);
                for (size_t j = j0; j < j1; ++j)
                    patch = Union(patch, m_Shown[j].bounds);
            });
        if (!paired) return screen;
        for (bool widened = patch.w > 0; widened;)
        {
            widened = false;
            for (size_t i = 0; i < n; ++i)
            {
                const Footprint& f = m_Footprints[i];
                if (f.any && !f.inParts && Overlap(f.bounds, patch) && !Contains(patch, f.bounds))
                    patch = Union(patch, f.bounds), widened = true;
            }
        }
        patch = ClipPixelRect(patch, &screen, screen.w, screen.h);
        if (patch.w <= 0 || patch.h <= 0) return {};
        if (static_cast<int64_t>(patch.w) * patch.h * 3 > static_cast<int64_t>(screen.w) * screen.h * 2) return screen;
        return patch;
    }

    // Plain fills one after another over the same parts (stacked dim masks with nothing drawn
    // between them), laid in one pass over their pixels: the items taken, none if fewer than two.
    size_t DrawFills(size_t i)
    {
        const auto plain = [this](size_t k)
        {
            const Footprint& f = m_Footprints[k];
            return f.any && f.fill && f.draws == 1;
        };
        // named, not bound: clang 14's lambdas take no structured bindings
        const size_t first = m_PartsOf[i].first, last = m_PartsOf[i].second;
        const auto sameParts = [&](size_t k)
        {
            const auto [from, to] = m_PartsOf[k];
            if (to - from != last - first) return false;
            for (size_t j = 0; j < last - first; ++j)
            {
                const PixelRect &a = m_Parts[first + j], &b = m_Parts[from + j];
                if (a.x != b.x || a.y != b.y || a.w != b.w || a.h != b.h) return false;
            }
            return true;
        };
        if (!plain(i)) return 0;
        m_Fills.assign(1, m_Footprints[i].colour);
        size_t k = i + 1;
        for (; k < m_FrameCount; ++k)
        {
            const Footprint& f = m_Footprints[k];
            if (!f.any) continue; // draws nothing
            if (!plain(k) || !sameParts(k)) break;
            m_Fills.push_back(f.colour);
        }
        if (m_Fills.size() < 2) return 0;
        SDL_RenderFlush(m_Renderer); // what SDL holds is drawn first, in order
        for (size_t j = first; j < last; ++j)
            m_Blends.Fills(m_Parts[j], m_Fills.data(), static_cast<int>(m_Fills.size()));
        if (!m_Planning) Settle();
        return k - i;
    }

    // The clear, and the caches trimmed.
    void StartFrame()
    {
        TrimCaches();
        ClearScreen();
    }

    // The clear over the given parts of the software target alone. The whole screen is cleared
    // here too, not by SDL: SDL's fill bypasses the cache (its stores are non-temporal), so it
    // costs four times as much and the first pictures drawn then read the screen from memory.
    void StartFrame(std::pair<size_t, size_t> parts)
    {
        const auto [first, last] = parts;
        if (last - first == 1 && m_Parts[first].w == m_Target->w && m_Parts[first].h == m_Target->h) LogClear();
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        if (first == last) return;
        SDL_RenderFlush(m_Renderer);
        for (size_t k = first; k < last; ++k)
            m_Blends.Fill(m_Parts[k], ToByte(m_Clear.r), ToByte(m_Clear.g), ToByte(m_Clear.b), 255);
        if (!m_Planning) Settle();
    }

    // The blends recorded since the last settling laid onto the target, in bands over the
    // workers on a large screen: before SDL draws onto it, before what they read may go, and
    // at the end of a frame.
    void Settle()
    {
        if (m_Blends.Empty()) return;
        if (m_Workers == nullptr && !m_WorkersTried &&
            static_cast<int64_t>(m_Target->w) * m_Target->h >= BandedScreenPixels)
        {
            m_WorkersTried = true;
            if (const int helpers = BandWorkers::HelpersForThisProcess(); helpers > 0)
                m_Workers = std::make_unique<BandWorkers>(helpers);
        }
        if (SDL_MUSTLOCK(m_Target)) SDL_LockSurface(m_Target);
        const PixelBuffer target{static_cast<uint8_t*>(m_Target->pixels), m_Target->w, m_Target->h, m_Target->pitch};
        LayBlends(m_Blends, target, m_Workers.get());
        if (SDL_MUSTLOCK(m_Target)) SDL_UnlockSurface(m_Target);
        m_Blends.Clear();
    }

    void TrimCaches()
    {
        if (m_TextCache.size() > 512) ClearTextCache();
        if (m_Placeholders.size() > 1024) ClearPlaceholderCache();
    }

    void ClearScreen()
    {
        const Color clear = m_Clear;
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
        SDL_RenderClear(m_Renderer);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        LogClear();
    }

    void LogClear()
    {
        if (m_Log)
            m_Log->push_back({SdlDrawCall::Op::Clear,
                              nullptr,
                              ToByte(m_Clear.r),
                              ToByte(m_Clear.g),
                              ToByte(m_Clear.b),
                              255,
                              {},
                              0.0,
                              0,
                              {}});
    }

    void DrawNow(const DrawItem& item)
    {
        if (item.clipped)
        {
            const SDL_Rect clip{static_cast<int>(std::floor(item.clipMin.x)),
                                static_cast<int>(std::floor(item.clipMin.y)),
                                static_cast<int>(std::ceil(item.clipMax.x - std::floor(item.clipMin.x))),
                                static_cast<int>(std::ceil(item.clipMax.y - std::floor(item.clipMin.y)))};
            Clip(&clip);
        }
        if (item.kind == DrawItem::Kind::Text)
            DrawText(item);
        else
            DrawSprite(item);
        if (item.clipped) Clip(nullptr);
    }

public:
    bool SaveScreenshot(const std::string& path) override
    {
        std::error_code ec;
        std::filesystem::path p(path);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
        // Written beside the target and renamed, so a reader never sees half a file.
        const std::string temp = path + ".tmp";
        bool ok = false;
        ImageLibrary* img = StartImages();
        if (!img) return false;
        DrawHeld();
        if (m_Target)
            ok = img->SavePNG(m_Target, temp.c_str()) == 0;
        else
        {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(m_Renderer, &w, &h);
            SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            if (!shot) return false;
            ok = SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
                 img->SavePNG(shot, temp.c_str()) == 0;
            SDL_FreeSurface(shot);
        }
        if (ok) std::filesystem::rename(temp, p, ec);
        if (!ok || ec)
        {
            std::filesystem::remove(temp, ec);
            return false;
        }
        return true;
    }

    bool ReadPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) override
    {
        if (width <= 0 || height <= 0) return false;
        rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u, 0);
        DrawHeld();
        const SDL_Rect rect{x, y, width, height};
        if (m_Target)
        {
            // The software target is RGBA32 already: copy the rows that lie on it.
            if (x < 0 || y < 0 || x + width > m_Target->w || y + height > m_Target->h) return false;
            for (int row = 0; row < height; ++row)
                std::memcpy(&rgba[static_cast<size_t>(row) * width * 4],
                            static_cast<const uint8_t*>(m_Target->pixels) + (y + row) * m_Target->pitch + x * 4,
                            static_cast<size_t>(width) * 4);
            return true;
        }
        return SDL_RenderReadPixels(m_Renderer, &rect, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
    }

    std::vector<std::string> PlaceholderNames() const override
    {
        return m_Missing;
    }

private:
    struct Image
    {
        SDL_Texture* texture = nullptr; // null: missing, drawn as a placeholder
        int w = 0;
        int h = 0;
        ArtInfo info;         // density and nine-slice insets from the art build
        bool counted = false; // a placeholder already listed for --stats
        uint64_t used = 0;    // the frame that last drew it, see KeepImagesWithin
        size_t bytes = 0;     // its texels, twice when a copy is kept beside SDL's (see TextureOf)
        // A placeholder's look, worked out once from the path: the colour of its hash, the
        // file's base name as the label, and the shape that name picks.
        Uint8 r = 0, g = 0, b = 0;
        std::string label;
        PlaceholderLook look;
    };

    static void DescribePlaceholder(Image& image, const std::string& path)
    {
        const uint32_t hash = Fnv1a(path);
        image.r = static_cast<Uint8>(64 + (hash & 0x7F));
        image.g = static_cast<Uint8>(64 + ((hash >> 8) & 0x7F));
        image.b = static_cast<Uint8>(64 + ((hash >> 16) & 0x7F));
        image.label = std::filesystem::path(path).stem().string();
        image.look = PlaceholderLookOf(image.label);
    }
    struct TextTexture
    {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        bool wrapped = false;
    };

    // Where the art of an asset is: the path itself for an image; for a template, skeleton or
    // other non-image asset its picture beside it ("X.prefab" -> "X.png"); a particle burst
    // without a picture of its own takes the shared one.
    std::optional<std::filesystem::path> ResolveArt(const std::string& assetPath, std::string& artPath)
    {
        artPath = assetPath;
        if (!m_Assets) return std::nullopt;
        const std::filesystem::path p(assetPath);
        const std::string ext = p.extension().string();
        if (ext != ".png" && ext != ".jpg")
        {
            std::filesystem::path png = p;
            png.replace_extension(".png");
            artPath = png.generic_string();
        }
        if (auto file = m_Assets->Resolve(artPath)) return file;
        if (assetPath.rfind("Particles/", 0) == 0)
        {
            artPath = "Particles/Burst.png";
            return m_Assets->Resolve(artPath);
        }
        return std::nullopt;
    }

    const ArtInfo& InfoOf(const std::string& artPath)
    {
        if (!m_InfoRead)
        {
            m_InfoRead = true;
            std::string text;
            if (m_Assets && m_Assets->ReadBytes("ArtInfo.txt", text)) m_Info = ParseArtInfo(text, "ArtInfo.txt");
        }
        static const ArtInfo plain;
        auto it = m_Info.find(artPath);
        return it != m_Info.end() ? it->second : plain;
    }

    const Image& Load(const std::string& assetPath)
    {
        auto it = m_Textures.find(assetPath);
        if (it != m_Textures.end())
        {
            it->second.used = m_DrawClock;
            return it->second;
        }
        Image image;
        std::string artPath;
        auto file = ResolveArt(assetPath, artPath);
        if (file)
        {
            ImageLibrary* img = StartImages();
            if (SDL_Surface* s = img ? img->Load(file->c_str()) : nullptr)
            {
                image.info = InfoOf(artPath);
                s = ShrunkForWindow(s, image.info);
                image.w = s->w;
                image.h = s->h;
                image.texture = TextureOf(s);
                // Art is drawn sharper than it shows: smooth its scaling.
                if (image.texture) SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
            }
            else
                Log::Warning("image {0} cannot be read ({1}); a placeholder is drawn", assetPath,
                             img ? SDL_GetError() : "no image library");
        }
        if (!image.texture) DescribePlaceholder(image, assetPath);
        image.used = m_DrawClock;
        if (image.texture)
            image.bytes =
                static_cast<size_t>(image.w) * static_cast<size_t>(image.h) * 4 * (HeldOnce(image.texture) ? 1 : 2);
        m_ImageBytes += image.bytes;
        m_ImageLoaded = true;
        return m_Textures.emplace(assetPath, image).first->second;
    }

    // In a window drawn on the CPU a picture sharper than the screen shows it is kept at the
    // screen's scale (with room for a zoom): the art build draws at twice the layout, which on
    // a 540x960 window keeps five times the texels it draws. Headless runs keep the art as
    // drawn, so their screenshots stay the art's own.
    SDL_Surface* ShrunkForWindow(SDL_Surface* s, ArtInfo& info)
    {
        if (!m_InWindow || !m_Target || m_Target->h <= 0) return s;
        const float wanted = static_cast<float>(m_Target->h) / 1136.0f * WindowArtZoom;
        if (info.density <= wanted * 1.05f || s->w < 8 || s->h < 8) return s;
        const float k = wanted / info.density;
        const int w = std::max(1, static_cast<int>(std::lround(s->w * k)));
        const int h = std::max(1, static_cast<int>(std::lround(s->h * k)));
        const int wide = s->w;
        SDL_Surface* from =
            s->format->format == SDL_PIXELFORMAT_RGBA32 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_Surface* to = from ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
        if (!to)
        {
            if (from && from != s) SDL_FreeSurface(from);
            return s;
        }
        ShrinkAveraged({static_cast<uint8_t*>(from->pixels), from->w, from->h, from->pitch},
                       {static_cast<uint8_t*>(to->pixels), to->w, to->h, to->pitch});
        if (from != s) SDL_FreeSurface(from);
        SDL_FreeSurface(s);
        info.density *= static_cast<float>(w) / static_cast<float>(wide); // the same size in layout pixels
        return to;
    }

    TTF_Font* Font(const std::string& family, int size)
    {
        size = std::clamp(size, 4, 256);
        std::string key = family + "#" + std::to_string(size);
        auto it = m_Fonts.find(key);
        if (it != m_Fonts.end()) return it->second;
        auto fileIt = m_FontFiles.find(family);
        if (fileIt == m_FontFiles.end())
        {
            std::string file = FindFontFile(family);
            if (file.empty()) Log::Warning("no font file found for \"{0}\"; text is drawn as boxes", family);
            fileIt = m_FontFiles.emplace(family, file).first;
        }
        TextLibrary* ttf = fileIt->second.empty() ? nullptr : StartText();
        TTF_Font* font = ttf ? ttf->OpenFont(fileIt->second.c_str(), size) : nullptr;
        m_Fonts.emplace(key, font);
        return font;
    }

    // The text in one colour (white by default), its texture in the drawing surface's own
    // format, so it is blitted without any conversion or colour modulation.
    const TextTexture* Text(const std::string& text, const std::string& family, int size, float wrapWidth = 0.0f,
                            TextAlignment alignment = TextAlignment::Center, SDL_Color colour = {255, 255, 255, 255},
                            float boxHeight = 0.0f)
    {
        TTF_Font* font = Font(FaceFor(text, family), size);
        if (!font) return nullptr;
        // Wrapped only when the one line would not fit, by the glyphs and by the layout estimate.
        int wrap = 0, w = 0, h = 0;
        TextLibrary& ttf = TextLib();
        if (wrapWidth >= 1.0f && ttf.SizeUTF8(font, text.c_str(), &w, &h) == 0 && static_cast<float>(w) > wrapWidth &&
            !KeptOnOneLine(text, size, wrapWidth, boxHeight, static_cast<float>(w)))
            wrap = static_cast<int>(wrapWidth);
        std::string key = family + "#" + std::to_string(size) + "#" + std::to_string(wrap) + "#" +
                          std::to_string(static_cast<int>(alignment)) + "#" +
                          std::to_string(colour.r << 16 | colour.g << 8 | colour.b) + "#" + text;
        auto it = m_TextCache.find(key);
        if (it != m_TextCache.end()) return &it->second;
        SDL_Surface* s = nullptr;
        if (wrap > 0)
        {
            ttf.SetFontWrappedAlign(font, alignment == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                          : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                              : TTF_WRAPPED_ALIGN_CENTER);
            s = ttf.RenderUTF8_Blended_Wrapped(font, Broken(font, text, static_cast<float>(wrap)).c_str(), colour, 0);
        }
        else
            s = ttf.RenderUTF8_Blended(font, text.c_str(), colour);
        if (!s) return nullptr;
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0))
        {
            SDL_FreeSurface(s);
            s = converted;
        }
        TextTexture t;
        t.w = s->w;
        t.h = s->h;
        t.wrapped = wrap > 0;
        t.texture = TextureOf(s);
        if (!t.texture) return nullptr;
        return &m_TextCache.emplace(key, t).first->second;
    }

    // The text with its line breaks placed by our rules (punctuation, CJK, over-long words);
    // drawn with a wrap length of 0, the library breaks at those newlines alone.
    std::string Broken(TTF_Font* font, const std::string& text, float width)
    {
        TextLibrary& ttf = TextLib();
        return BreakLines(text, width,
                          [&](const std::string& line)
                          {
                              int w = 0, h = 0;
                              return ttf.SizeUTF8(font, line.c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0.0f;
                          });
    }

    void ClearTextCache()
    {
        for (auto& [k, t] : m_TextCache)
            Destroy(t.texture);
        m_TextCache.clear();
    }

    // Edges a hair off a whole pixel (a layout's scale times its size) put on it: whole pixels are
    // cut toward zero, so a screen-wide picture 539.99997 wide would leave the last column bare.
    static SDL_FRect Snapped(const SDL_FRect& r)
    {
        const auto snap = [](float v)
        {
            const float whole = std::round(v);
            return std::fabs(v - whole) < 0.001f ? whole : v;
        };
        const float x0 = snap(r.x), y0 = snap(r.y), x1 = snap(r.x + r.w), y1 = snap(r.y + r.h);
        return SDL_FRect{x0, y0, x1 - x0, y1 - y0};
    }

    // An upright fill's whole pixels: from the one its left edge falls in to the one its right
    // edge falls in (and top to bottom). SDL cuts the corner and the width each on its own, which
    // drops a column wherever the two fractions add up past one: fills laid side by side (a
    // guide's darkness in pieces) would leave a bright line between them, or dim one twice.
    static SDL_FRect OnPixels(const SDL_FRect& r)
    {
        const auto cut = [](float v) { return std::floor(std::clamp(v, -1.0e8f, 1.0e8f)); };
        const float x0 = cut(r.x), y0 = cut(r.y);
        return SDL_FRect{x0, y0, cut(r.x + r.w) - x0, cut(r.y + r.h) - y0};
    }

    // A picture of one colour, drawn as a fill at any size.
    bool Uniform(const Image& image) const
    {
        const auto it = image.texture ? m_Pixels.find(image.texture) : m_Pixels.end();
        return it != m_Pixels.end() && it->second.uniform;
    }

    void DrawSprite(const DrawItem& item)
    {
        float w = std::fabs(item.size.x), h = std::fabs(item.size.y);
        SDL_FRect dst = Snapped({item.center.x - w * 0.5f, item.center.y - h * 0.5f, w, h});
        const Image& image = item.asset ? Load(*item.asset) : m_None;
        // a picture's texels keep SDL's own placement; a fill has none to keep
        if (item.rotationDegrees == 0.0f && item.size.x > 0 && item.size.y > 0 && Uniform(image)) dst = OnPixels(dst);
        w = dst.w, h = dst.h;
        if (image.texture)
        {
            if (ToByte(item.color.a) == 0) return; // faded out: nothing of it would show
            int flip = (item.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
            // Moving parts are scaled as drawn: a resized copy per size would be made every frame.
            if (flip == 0 && item.rotationDegrees == 0.0f && !item.moving)
                if (SDL_Texture* sized = Resized(image, static_cast<int>(w), static_cast<int>(h)))
                {
                    Copy(sized, ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), ToByte(item.color.a),
                         dst, 0.0, 0);
                    return;
                }
            Copy(image.texture, ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), ToByte(item.color.a),
                 dst, item.rotationDegrees, flip);
            return;
        }
        // Placeholder: a colour from the path's hash, framed; the file's base name only when asked.
        Uint8 a = ToByte(item.color.a);
        if (a == 0) return; // nothing of it would show
        if (item.asset && !image.counted)
        {
            const_cast<Image&>(image).counted = true;
            m_Missing.push_back(*item.asset);
        }
        const Uint8 r = image.r, g = image.g, b = image.b;
        const std::string& label = image.label;
        const Uint8 fr = static_cast<Uint8>(r * item.color.r), fg = static_cast<Uint8>(g * item.color.g),
                    fb = static_cast<Uint8>(b * item.color.b);
        const PlaceholderLook& look = image.look;
        const bool labelled = m_Labels && !label.empty() && w >= 8 && h >= 8;
        if (look.shape >= 0)
        {
            const Uint8 sr = static_cast<Uint8>(look.r * item.color.r), sg = static_cast<Uint8>(look.g * item.color.g),
                        sb = static_cast<Uint8>(look.b * item.color.b);
            // A quarter turn is drawn into the image; any other angle turns the image, and its
            // label is drawn upright on top, as the shape is turned but its label is not.
            const int quarter = QuarterTurns(item.rotationDegrees);
            if (const Placeholder* cached = PlaceholderImage(look.shape, sr, sg, sb, w, h, std::max(quarter, 0),
                                                             quarter >= 0 && labelled ? &label : nullptr))
            {
                const SDL_FRect at = PlaceholderRect(*cached, item.center);
                Copy(cached->texture, 255, 255, 255, a, at, quarter >= 0 ? 0.0 : item.rotationDegrees, SDL_FLIP_NONE);
                if (quarter < 0 && labelled) DrawLabel(label, item.center, w, h, a);
                return;
            }
            // No image could be made: the shape is filled straight on the target.
            PlaceholderOutline(look.shape, m_Outline);
            const float turn = static_cast<float>(item.rotationDegrees) * 3.14159265f / 180.0f;
            const float cs = std::cos(turn), sn = std::sin(turn);
            m_Points.clear();
            for (const Vector2& p : m_Outline)
            {
                const float x = p.x * w, y = p.y * h;
                m_Points.push_back(item.center.x + x * cs - y * sn);
                m_Points.push_back(item.center.y + x * sn + y * cs);
            }
            Polygon(sr, sg, sb, a, item.center.x, item.center.y, m_Points);
        }
        else
        {
            // Whole pixels from edge to edge, each edge cut down: boxes laid side by side meet
            // with no pixel between them (a corner and a size cut each would leave one).
            const float left = std::floor(dst.x), top = std::floor(dst.y);
            const float across = std::floor(dst.x + dst.w) - left, down = std::floor(dst.y + dst.h) - top;
            if (const Placeholder* cached =
                    PlaceholderImage(-1, fr, fg, fb, across, down, 0, labelled ? &label : nullptr))
            {
                const SDL_FRect at{left, top, static_cast<float>(cached->w), static_cast<float>(cached->h)};
                // Unfaded, the opaque box is copied without blending (the same pixels, a plain copy).
                SDL_SetTextureBlendMode(cached->texture, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                Copy(cached->texture, 255, 255, 255, a, at, 0.0, SDL_FLIP_NONE);
                return;
            }
            Rectangle(SdlDrawCall::Op::Fill, fr, fg, fb, a, dst);
            Rectangle(SdlDrawCall::Op::Outline, 20, 20, 20, a, dst);
        }
        if (labelled) DrawLabel(label, item.center, w, h, a);
    }

    // The base name on a placeholder of w x h pixels, centred, shrunk to fit its width.
    void DrawLabel(const std::string& label, Vector2 center, float w, float h, Uint8 a)
    {
        int size = static_cast<int>(std::clamp(h * 0.18f, 8.0f, 24.0f));
        if (const TextTexture* t = Text(label, "bold", size))
        {
            float scale = std::min(1.0f, (w - 4) / static_cast<float>(t->w));
            SDL_FRect td{center.x - t->w * scale * 0.5f, center.y - t->h * scale * 0.5f, t->w * scale, t->h * scale};
            Copy(t->texture, 255, 255, 255, a, td, 0.0, SDL_FLIP_NONE);
        }
    }

    // Quarter turns (0..3) of an angle that is a whole number of them; -1 for any other.
    static int QuarterTurns(float degrees)
    {
        float turned = std::fmod(degrees, 360.0f);
        if (turned < 0.0f) turned += 360.0f;
        const float quarters = std::round(turned / 90.0f);
        if (std::fabs(turned - quarters * 90.0f) > 0.01f) return -1;
        return static_cast<int>(quarters) % 4;
    }

    // Each placeholder look is drawn once into an image of its own (shape or box, colour,
    // size in whole pixels, quarter turn, label) and then only blitted: a blit is far cheaper
    // on the software renderer than the fan of triangles, the edge and the label it replaces.
    struct Placeholder
    {
        SDL_Texture* texture = nullptr; // null: the image could not be made
        int w = 0;
        int h = 0;
        bool opaque = false; // a box covers every pixel of its image
    };

    static SDL_FRect PlaceholderRect(const Placeholder& p, Vector2 center)
    {
        return SDL_FRect{std::round(center.x - p.w * 0.5f), std::round(center.y - p.h * 0.5f), static_cast<float>(p.w),
                         static_cast<float>(p.h)};
    }

    const Placeholder* PlaceholderImage(int shape, Uint8 r, Uint8 g, Uint8 b, float w, float h, int quarter,
                                        const std::string* label)
    {
        if (m_NoPlaceholderImages) return nullptr;
        // A box fills its rectangle as the target would (whole pixels, cut down); a shape keeps a
        // pixel of room on each side for its edge.
        const int boxW = static_cast<int>(w), boxH = static_cast<int>(h);
        const int shapeW = static_cast<int>(std::ceil(w)), shapeH = static_cast<int>(std::ceil(h));
        if (boxW < 1 || boxH < 1 || shapeW > 2048 || shapeH > 2048) return nullptr;
        m_Key.clear();
        const int fields[] = {shape, r, g, b, shape < 0 ? boxW : shapeW, shape < 0 ? boxH : shapeH, quarter};
        for (int f : fields)
            m_Key.append(reinterpret_cast<const char*>(&f), sizeof f);
        if (label) m_Key.append(*label);
        if (auto it = m_Placeholders.find(m_Key); it != m_Placeholders.end())
            return it->second.texture ? &it->second : nullptr;

        Placeholder made;
        const bool sideways = shape >= 0 && quarter % 2 == 1;
        made.w = shape < 0 ? boxW : (sideways ? shapeH : shapeW) + 2;
        made.h = shape < 0 ? boxH : (sideways ? shapeW : shapeH) + 2;
        SDL_Texture* texture =
            SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, made.w, made.h);
        SDL_Texture* previous = SDL_GetRenderTarget(m_Renderer);
        if (!texture || SDL_SetRenderTarget(m_Renderer, texture) != 0)
        {
            if (texture) SDL_DestroyTexture(texture);
            // This renderer draws into no texture: every placeholder is drawn straight from now on.
            Log::Warning("placeholder images cannot be made ({0}); shapes are drawn directly", SDL_GetError());
            m_NoPlaceholderImages = true;
            return nullptr;
        }
        std::vector<SdlDrawCall>* log = m_Log;
        m_Log = nullptr; // the image's own drawing is no part of the frame
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_Renderer);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        const Vector2 middle{made.w * 0.5f, made.h * 0.5f};
        if (shape < 0)
        {
            const SDL_FRect all{0, 0, static_cast<float>(made.w), static_cast<float>(made.h)};
            Rectangle(SdlDrawCall::Op::Fill, r, g, b, 255, all);
            Rectangle(SdlDrawCall::Op::Outline, 20, 20, 20, 255, all);
        }
        else
        {
            static constexpr float Cos[4] = {1, 0, -1, 0};
            static constexpr float Sin[4] = {0, 1, 0, -1};
            const float cs = Cos[quarter], sn = Sin[quarter];
            const float sw = static_cast<float>(shapeW), sh = static_cast<float>(shapeH);
            PlaceholderOutline(shape, m_Outline);
            m_Points.clear();
            for (const Vector2& p : m_Outline)
            {
                const float x = p.x * sw, y = p.y * sh;
                m_Points.push_back(middle.x + x * cs - y * sn);
                m_Points.push_back(middle.y + x * sn + y * cs);
            }
            Polygon(r, g, b, 255, middle.x, middle.y, m_Points);
        }
        // The label as the key's whole-pixel size places it, so an image depends on its key alone.
        if (label)
            DrawLabel(*label, middle, static_cast<float>(shape < 0 ? boxW : shapeW),
                      static_cast<float>(shape < 0 ? boxH : shapeH), 255);
        SDL_Texture* drawn = texture;
        texture = ReadBackPixels(drawn, made.w, made.h);
        SDL_SetRenderTarget(m_Renderer, previous);
        if (texture != drawn) SDL_DestroyTexture(drawn);
        m_Log = log;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        made.texture = texture;
        made.opaque = shape < 0;
        return &m_Placeholders.emplace(m_Key, made).first->second;
    }

    // An image drawn at another size than its own, stretched once into a texture of that size
    // (the software renderer would stretch it on every draw); null when it needs none or none
    // could be made.
    SDL_Texture* Resized(const Image& image, int w, int h)
    {
        if ((w == image.w && h == image.h) || w < 1 || h < 1 || w > LargestResizedSide || h > LargestResizedSide ||
            m_NoPlaceholderImages)
            return nullptr;
        // A picture of one colour is drawn as a fill at any size: a copy would only hold that
        // colour again (a guide's dark mask stretched past the screen's edges held 55 MB).
        if (Uniform(image)) return nullptr;
        const std::tuple<SDL_Texture*, int, int> key{image.texture, w, h};
        if (auto it = m_Resized.find(key); it != m_Resized.end())
        {
            it->second.used = ++m_ResizedClock;
            it->second.frame = m_DrawClock;
            return it->second.texture;
        }
        if (m_Resized.size() >= 1024) ClearResized();
        const size_t adding = static_cast<size_t>(w) * static_cast<size_t>(h) * ResizedBytesPerPixel;
        KeepResizedWithin(ResizedBudgetBytes > adding ? ResizedBudgetBytes - adding : 0);
        SDL_Texture* sized = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        SDL_Texture* previous = SDL_GetRenderTarget(m_Renderer);
        if (sized == nullptr || SDL_SetRenderTarget(m_Renderer, sized) != 0)
        {
            if (sized) SDL_DestroyTexture(sized);
            m_Resized.emplace(key, Sized{nullptr, 0, ++m_ResizedClock, m_DrawClock});
            return nullptr;
        }
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_Renderer);
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(image.texture, &mode);
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_NONE); // the texels as they are
        SDL_SetTextureColorMod(image.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(image.texture, 255);
        if (image.info.Sliced())
            CopySliced(image, w, h);
        else
        {
            const SDL_Rect all{0, 0, w, h};
            SDL_RenderCopy(m_Renderer, image.texture, nullptr, &all);
        }
        SDL_SetTextureBlendMode(image.texture, mode);
        SDL_Texture* drawn = sized;
        sized = ReadBackPixels(drawn, w, h);
        SDL_SetRenderTarget(m_Renderer, previous);
        if (sized != drawn) SDL_DestroyTexture(drawn);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(sized, mode);
        const size_t bytes =
            static_cast<size_t>(w) * static_cast<size_t>(h) * ResizedBytesPerPixel * (HeldOnce(sized) ? 1 : 2);
        m_Resized.emplace(key, Sized{sized, bytes, ++m_ResizedClock, m_DrawClock});
        m_ResizedBytes += bytes;
        return sized;
    }

    // A nine-slice frame into a w x h target: the corners keep their size (at the screen's
    // scale, shrunk when the frame is smaller than two corners), edges and middle stretch.
    void CopySliced(const Image& image, int w, int h)
    {
        const ArtInfo& in = image.info;
        const float d = in.density;
        const int src[4] = {static_cast<int>(in.left * d), static_cast<int>(in.top * d), static_cast<int>(in.right * d),
                            static_cast<int>(in.bottom * d)};
        float scale = m_Screen.y > 0 ? static_cast<float>(m_Screen.y) / 1136.0f : 1.0f;
        if ((in.left + in.right) * scale > w) scale = w / (in.left + in.right);
        if ((in.top + in.bottom) * scale > h) scale = std::min(scale, h / (in.top + in.bottom));
        const int dst[4] = {
            static_cast<int>(std::lround(in.left * scale)), static_cast<int>(std::lround(in.top * scale)),
            static_cast<int>(std::lround(in.right * scale)), static_cast<int>(std::lround(in.bottom * scale))};
        const int sx[4] = {0, src[0], image.w - src[2], image.w};
        const int sy[4] = {0, src[1], image.h - src[3], image.h};
        const int dx[4] = {0, dst[0], w - dst[2], w};
        const int dy[4] = {0, dst[1], h - dst[3], h};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
            {
                const SDL_Rect from{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
                const SDL_Rect to{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
                if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0)
                    SDL_RenderCopy(m_Renderer, image.texture, &from, &to);
            }
    }

    // Loaded pictures dropped, the least recently drawn first, until they take at most `bytes`:
    // an hour of play meets every room's and panel's art, and a picture comes back from its
    // file when it is drawn again. What the frame on the target shows stays, even when
    // drawing it again was skipped (see BeginFrame).
    void KeepImagesWithin(size_t bytes)
    {
        std::unordered_set<std::string_view> shown;
        for (const std::vector<HeldItem>* items : {&m_Last, &m_Frame})
            for (const HeldItem& held : *items)
                if (held.hasAsset) shown.insert(held.asset);
        std::vector<std::map<std::string, Image, std::less<>>::iterator> drop;
        for (auto it = m_Textures.begin(); it != m_Textures.end(); ++it)
            // the frame's list is made before it begins: what it measured stays too
            if (it->second.texture && it->second.used + 1 < m_DrawClock && !shown.contains(it->first))
                drop.push_back(it);
        std::sort(drop.begin(), drop.end(),
                  [](const auto& a, const auto& b) { return a->second.used < b->second.used; });
        bool dropped = false;
        for (auto it : drop)
        {
            if (m_ImageBytes <= bytes) break;
            SDL_Texture* texture = it->second.texture;
            // its stretched copies are keyed by the texture, whose address a new one may take
            auto from = m_Resized.lower_bound({texture, INT_MIN, INT_MIN});
            while (from != m_Resized.end() && std::get<0>(from->first) == texture)
            {
                if (from->second.texture) Destroy(from->second.texture);
                m_ResizedBytes -= std::min(m_ResizedBytes, from->second.bytes);
                from = m_Resized.erase(from);
            }
            Destroy(texture);
            m_ImageBytes -= std::min(m_ImageBytes, it->second.bytes);
            m_Textures.erase(it);
            dropped = true;
        }
#ifdef __GLIBC__
        // the texels freed sit among the heap's other blocks: give their pages back
        if (dropped) malloc_trim(0);
#endif
    }

    void ClearResized()
    {
        for (auto& [k, t] : m_Resized)
            if (t.texture) Destroy(t.texture);
        m_Resized.clear();
        m_ResizedBytes = 0;
    }

    // Stretched copies dropped, the least recently drawn first, until they take at most
    // `bytes`: one copy of a full-screen picture at a large size takes tens of megabytes. The
    // copies of the frame being drawn and of the one on screen stay, whatever they take: the
    // panels over a large screen would otherwise be stretched again on every frame.
    void KeepResizedWithin(size_t bytes)
    {
        while (m_ResizedBytes > bytes && !m_Resized.empty())
        {
            auto oldest = m_Resized.end();
            for (auto it = m_Resized.begin(); it != m_Resized.end(); ++it)
                if (it->second.frame + 1 < m_DrawClock &&
                    (oldest == m_Resized.end() || it->second.used < oldest->second.used))
                    oldest = it;
            if (oldest == m_Resized.end()) break;
            if (oldest->second.texture) Destroy(oldest->second.texture);
            m_ResizedBytes -= std::min(m_ResizedBytes, oldest->second.bytes);
            m_Resized.erase(oldest);
        }
    }

    void ClearPlaceholderCache()
    {
        for (auto& [k, p] : m_Placeholders)
            if (p.texture) Destroy(p.texture);
        m_Placeholders.clear();
    }

    // DrawText squeezes a line kept on one line into the width (LineBreak.h).
    static bool KeptOnOneLine(const std::string& text, int size, float width, float boxHeight, float glyphWidth)
    {
        return Platform::KeptOnOneLine(text, MeasureTextLayout(text, size).x, MeasureTextLayout({}, size).y, width,
                                       boxHeight, glyphWidth);
    }

    // The size a text is drawn at in a box `width` wide: a line that stays one line shrinks
    // until it fits; text that wraps shrinks until its longest word fits, so Latin lines
    // break at spaces ("Continue", "HK$1.99" stay whole). Remembered per text and box.
    int FittedSize(const std::string& text, const std::string& family, int size, float width, float boxHeight)
    {
        if (width < 1.0f) return size;
        m_FitKey.assign(text);
        const int fields[] = {size, static_cast<int>(width), static_cast<int>(boxHeight)};
        m_FitKey.append(reinterpret_cast<const char*>(fields), sizeof fields);
        m_FitKey.append(family);
        if (auto it = m_Fitted.find(m_FitKey); it != m_Fitted.end()) return it->second;
        int fitted = size;
        TTF_Font* font = Font(FaceFor(text, family), size);
        int w = 0, h = 0;
        TextLibrary& ttf = TextLib();
        if (font && ttf.SizeUTF8(font, text.c_str(), &w, &h) == 0 && static_cast<float>(w) > width)
        {
            float widest = static_cast<float>(w);
            // CJK runs may break between any two characters; only a line kept whole, or a word of
            // another script, must shrink to fit.
            if (!KeptOnOneLine(text, size, width, boxHeight, static_cast<float>(w)))
            {
                widest = 0.0f;
                size_t start = 0;
                while (start <= text.size())
                {
                    size_t end = text.find_first_of(" \n", start);
                    if (end == std::string::npos) end = text.size();
                    if (end > start)
                    {
                        const std::string word = text.substr(start, end - start);
                        if (BreaksAnywhere(word))
                        {
                            start = end + 1;
                            continue;
                        }
                        if (ttf.SizeUTF8(font, word.c_str(), &w, &h) == 0)
                            widest = std::max(widest, static_cast<float>(w));
                    }
                    start = end + 1;
                }
            }
            // Shrunk to at most three fifths; a word still too wide for that breaks, as it must.
            const int smallest = std::max(std::min(size, 6), static_cast<int>(std::ceil(size * 0.6f)));
            if (widest > width) fitted = std::max(smallest, static_cast<int>(std::floor(size * width / widest)));
            // Wrapped lines that would run below a box of several lines shrink into it as well.
            const float lineHeight = MeasureTextLayout({}, size).y;
            if (boxHeight >= 2.0f * lineHeight && !KeptOnOneLine(text, size, width, boxHeight, static_cast<float>(w)))
                while (fitted > smallest && WrappedHeight(text, family, fitted, width) > boxHeight)
                    --fitted;
        }
        if (m_Fitted.size() > 4096) m_Fitted.clear();
        m_Fitted.emplace(m_FitKey, fitted);
        return fitted;
    }

    // The height of `text` wrapped at `width` (0 when it cannot be measured).
    int WrappedHeight(const std::string& text, const std::string& family, int size, float width)
    {
        TTF_Font* font = Font(FaceFor(text, family), size);
        if (!font) return 0;
        // Whole pixels, as the drawing wraps
        const int wrap = static_cast<int>(width);
        SDL_Surface* s = TextLib().RenderUTF8_Blended_Wrapped(
            font, Broken(font, text, static_cast<float>(wrap)).c_str(), SDL_Color{255, 255, 255, 255}, 0);
        if (!s) return 0;
        const int h = s->h;
        SDL_FreeSurface(s);
        return h;
    }

    void DrawText(const DrawItem& item)
    {
        if (!item.text) return;
        int size = static_cast<int>(std::fabs(item.size.y) + 0.5f);
        if (size < 4) return;
        const Uint8 a = ToByte(item.color.a);
        if (a == 0) return; // nothing of it would show
        const std::string& family = item.font ? *item.font : m_Sans;
        size = FittedSize(*item.text, family, size, item.wrapWidth, item.boxHeight);
        const TextTexture* t =
            Text(*item.text, family, size, item.wrapWidth, item.alignment,
                 SDL_Color{ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), 255}, item.boxHeight);
        if (!t) return;
        float w = static_cast<float>(t->w), h = static_cast<float>(t->h);
        if (!t->wrapped && item.wrapWidth >= 1.0f && w > item.wrapWidth) w = item.wrapWidth;
        float x = item.center.x - w * 0.5f;
        if (item.alignment == TextAlignment::Left) x = item.center.x;
        if (item.alignment == TextAlignment::Right) x = item.center.x - w;
        const float y = item.center.y - h * 0.5f - ChineseRaise(*item.text, family, size);
        SDL_FRect dst{x, y, w, h};
        Copy(t->texture, 255, 255, 255, a, dst, item.rotationDegrees, SDL_FLIP_NONE);
    }

    // How far a text drawn in the Chinese face is raised so that its characters stand where the
    // rounded face's capitals stand in the same box: the Chinese face's line is taller below its
    // glyphs, and "使用" sat lower on a button than "Use". 0 for a Latin text.
    float ChineseRaise(const std::string& text, const std::string& family, int size)
    {
        const std::string face = FaceFor(text, family);
        if (face == family) return 0.0f;
        const std::string key = face + "#" + std::to_string(size);
        if (auto it = m_ChineseRaise.find(key); it != m_ChineseRaise.end()) return it->second;
        TextLibrary& ttf = TextLib();
        // the middle of a glyph's ink below the middle of the face's line, in pixels
        const auto low = [&](TTF_Font* font, Uint32 glyph) -> std::optional<float>
        {
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            if (font == nullptr || ttf.FontAscent == nullptr ||
                ttf.GlyphMetrics32(font, glyph, &minX, &maxX, &minY, &maxY, &advance) != 0)
                return std::nullopt;
            return ttf.FontAscent(font) - (minY + maxY) * 0.5f - ttf.FontHeight(font) * 0.5f;
        };
        const std::optional<float> chinese = low(Font(face, size), 0x4E2D); // a full-height character
        const std::optional<float> latin = low(Font(family, size), 'H');
        const float raise = chinese && latin ? std::max(0.0f, *chinese - *latin) : 0.0f;
        m_ChineseRaise.emplace(key, raise);
        return raise;
    }

    void Copy(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b, Uint8 a, const SDL_FRect& dst, double angle, int flip)
    {
        if (angle == 0.0 && flip == SDL_FLIP_NONE ? BlendDirect(texture, r, g, b, a, dst)
                                                  : BlendTurnedDirect(texture, r, g, b, a, dst, angle, flip))
        {
            if (m_Log)
                m_Log->push_back(
                    {SdlDrawCall::Op::Copy, texture, r, g, b, a, {dst.x, dst.y, dst.w, dst.h}, angle, flip, {}});
            return;
        }
        if (Measuring())
        {
            SDL_Vertex corners[4];
            TurnedCorners(dst, angle, flip, corners);
            float x0 = corners[0].position.x, x1 = x0, y0 = corners[0].position.y, y1 = y0;
            for (const SDL_Vertex& v : corners)
                x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x), y0 = std::min(y0, v.position.y),
                y1 = std::max(y1, v.position.y);
            NoteBox(x0, y0, x1, y1);
            return;
        }
        if (m_InPiece && !m_FirstPiece) return; // SDL draws it whole, once
        Settle();
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        const bool faded = a < 255 && ModeOf(texture) == SDL_BLENDMODE_NONE;
        if (faded) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (angle == 0.0 && flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(m_Renderer, texture, nullptr, &dst);
        else
            CopyTurned(texture, SDL_Color{r, g, b, a}, dst, angle, flip);
        if (faded) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        if (m_Log)
            m_Log->push_back(
                {SdlDrawCall::Op::Copy, texture, r, g, b, a, {dst.x, dst.y, dst.w, dst.h}, angle, flip, {}});
    }

    // A turned or flipped copy as two textured triangles. The software renderer's own turned copy
    // makes, clears and frees a surface the size of the turned picture at every call: a wheel
    // spinning at full screen cost most of a second a frame.
    void CopyTurned(SDL_Texture* texture, SDL_Color color, const SDL_FRect& dst, double angle, int flip)
    {
        SDL_Vertex vertices[4];
        TurnedCorners(dst, angle, flip, vertices);
        for (SDL_Vertex& v : vertices)
            v.color = color;
        RenderTurnedQuad(m_Renderer, texture, vertices);
    }

    // The corners of a turned or flipped copy, clockwise from the top left, turned clockwise
    // about the centre as SDL turns them, with the texture's corner each shows.
    static void TurnedCorners(const SDL_FRect& dst, double angle, int flip, SDL_Vertex (&vertices)[4])
    {
        const double radians = angle * 3.14159265358979323846 / 180.0;
        const float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
        const float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
        const float hw = dst.w * 0.5f, hh = dst.h * 0.5f;
        const bool mirrored = (flip & SDL_FLIP_HORIZONTAL) != 0, upturned = (flip & SDL_FLIP_VERTICAL) != 0;
        const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i)
        {
            const float dx = corners[i][0], dy = corners[i][1];
            vertices[i].position = SDL_FPoint{cx + dx * c - dy * s, cy + dx * s + dy * c};
            vertices[i].color = SDL_Color{255, 255, 255, 255};
            vertices[i].tex_coord =
                SDL_FPoint{mirrored ? 1.0f - uv[i][0] : uv[i][0], upturned ? 1.0f - uv[i][1] : uv[i][1]};
        }
    }

    void Rectangle(SdlDrawCall::Op op, Uint8 r, Uint8 g, Uint8 b, Uint8 a, const SDL_FRect& dst)
    {
        if (Measuring())
        {
            NoteBox(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
            return;
        }
        if (m_InPiece && !m_FirstPiece) return;
        Settle();
        SDL_SetRenderDrawColor(m_Renderer, r, g, b, a);
        if (op == SdlDrawCall::Op::Fill)
            SDL_RenderFillRectF(m_Renderer, &dst);
        else
            SDL_RenderDrawRectF(m_Renderer, &dst);
        if (m_Log) m_Log->push_back({op, nullptr, r, g, b, a, {dst.x, dst.y, dst.w, dst.h}, 0.0, 0, {}});
    }

    void Clip(const SDL_Rect* rect)
    {
        SDL_RenderSetClipRect(m_Renderer, rect);
        m_Clipped = rect != nullptr;
        if (rect) m_ClipRect = {rect->x, rect->y, rect->w, rect->h};
        if (m_Log)
            m_Log->push_back({SdlDrawCall::Op::Clip,
                              nullptr,
                              0,
                              0,
                              0,
                              0,
                              {rect ? static_cast<float>(rect->x) : 0.0f, rect ? static_cast<float>(rect->y) : 0.0f,
                               rect ? static_cast<float>(rect->w) : 0.0f, rect ? static_cast<float>(rect->h) : 0.0f},
                              0.0,
                              0,
                              {}});
    }

    // A filled outline (a fan from the centre) with a dark edge.
    void Polygon(Uint8 r, Uint8 g, Uint8 b, Uint8 a, float cx, float cy, const std::vector<float>& points)
    {
        const size_t n = points.size() / 2;
        if (n < 3) return;
        if (Measuring())
        {
            float x0 = cx, x1 = cx, y0 = cy, y1 = cy;
            for (size_t i = 0; i < n; ++i)
                x0 = std::min(x0, points[2 * i]), x1 = std::max(x1, points[2 * i]),
                y0 = std::min(y0, points[2 * i + 1]), y1 = std::max(y1, points[2 * i + 1]);
            NoteBox(x0, y0, x1, y1);
            return;
        }
        if (m_InPiece && !m_FirstPiece) return;
        Settle();
        // One call per triangle: SDL's software renderer fills some right-angled triangles
        // given together as rectangles.
        m_Vertices.clear();
        for (size_t i = 0; i < n; ++i)
        {
            const size_t j = (i + 1) % n;
            m_Vertices.push_back(SDL_Vertex{{cx, cy}, {r, g, b, a}, {0, 0}});
            m_Vertices.push_back(SDL_Vertex{{points[2 * i], points[2 * i + 1]}, {r, g, b, a}, {0, 0}});
            m_Vertices.push_back(SDL_Vertex{{points[2 * j], points[2 * j + 1]}, {r, g, b, a}, {0, 0}});
        }
        for (size_t t = 0; t + 2 < m_Vertices.size(); t += 3)
            SDL_RenderGeometry(m_Renderer, nullptr, m_Vertices.data() + t, 3, nullptr, 0);
        m_Edge.resize(n + 1);
        for (size_t i = 0; i <= n; ++i)
            m_Edge[i] = SDL_FPoint{points[2 * (i % n)], points[2 * (i % n) + 1]};
        SDL_SetRenderDrawColor(m_Renderer, 20, 20, 20, a);
        SDL_RenderDrawLinesF(m_Renderer, m_Edge.data(), static_cast<int>(m_Edge.size()));
        if (m_Log)
        {
            m_Log->push_back({SdlDrawCall::Op::Polygon, nullptr, r, g, b, a, {cx, cy, 0, 0}, 0.0, 0, {}});
            m_Log->back().points = points;
        }
    }

    // The software target keeps a copy of each cached texture's texels, in the target's own
    // format: a tinted or faded copy of one is blended here, not in SDL's generic blitter.
    struct Pixels
    {
        SDL_Surface* surface = nullptr; // RGBA32
        bool uniform = false;           // every texel the same: drawn as a fill at any size
        bool opaque = false;            // every texel opaque: blending is copying
        uint32_t texel = 0;
        PixelRect middle; // opaque texels only, grown from the middle (see OpaqueMiddle)
        // A picture neither uniform nor opaque, blended again and again: its rows' clear and
        // opaque runs, and its clear texels' reach once it is drawn turned. Both are made at its
        // second such copy, so that a picture drawn once (and the first frame) costs no more.
        TexelRuns runs;
        ClearReach reach;
        bool copied = false, turned = false;
        // Its turned copies of the last frames, by place: one drawn at the same place in two
        // frames keeps its texels from then on (see KeptTurn).
        struct Turn
        {
            TurnedPlace place;
            PixelRect area;
            bool blend = false;
            uint64_t used = 0; // the frame it was last drawn in (m_DrawClock)
            bool kept = false; // `texels` made
            TurnedTexels texels;
        };
        std::vector<Turn> turns;
    };

    // The rectangle of opaque texels grown from the picture's middle as far as each side stays
    // opaque: an unfaded copy replaces what lies below it there (a panel's body). Empty for a
    // small picture or one with a clear middle.
    static PixelRect OpaqueMiddle(const SDL_Surface* s)
    {
        if (s->w < 32 || s->h < 32) return {};
        const auto opaque = [s](int x, int y) {
            return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24 ==
                   0xFF;
        };
        const auto row = [&](int y, int x0, int x1)
        {
            for (int x = x0; x < x1; ++x)
                if (!opaque(x, y)) return false;
            return true;
        };
        const auto column = [&](int x, int y0, int y1)
        {
            for (int y = y0; y < y1; ++y)
                if (!opaque(x, y)) return false;
            return true;
        };
        int x0 = s->w / 2, y0 = s->h / 2, x1 = x0 + 1, y1 = y0 + 1;
        if (!opaque(x0, y0)) return {};
        for (bool grew = true; grew;)
        {
            grew = false;
            if (y0 > 0 && row(y0 - 1, x0, x1)) --y0, grew = true;
            if (y1 < s->h && row(y1, x0, x1)) ++y1, grew = true;
            if (x0 > 0 && column(x0 - 1, y0, y1)) --x0, grew = true;
            if (x1 < s->w && column(x1, y0, y1)) ++x1, grew = true;
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    void KeepPixels(SDL_Texture* texture, SDL_Surface* s)
    {
        if (!texture || !m_Target || s->format->format != SDL_PIXELFORMAT_RGBA32)
        {
            SDL_Surface* converted =
                texture && m_Target ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            SDL_FreeSurface(s);
            if (!converted) return;
            s = converted;
        }
        Pixels p;
        p.surface = s;
        const auto* first = static_cast<const uint32_t*>(s->pixels);
        p.texel = s->w > 0 && s->h > 0 ? *first : 0;
        p.uniform = s->w > 0 && s->h > 0;
        uint32_t alpha = 0xFFu;
        for (int y = 0; y < s->h; ++y)
        {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x)
            {
                p.uniform = p.uniform && row[x] == p.texel;
                alpha &= row[x] >> 24;
            }
        }
        p.opaque = alpha == 0xFFu;
        if (!p.opaque && !p.uniform) p.middle = OpaqueMiddle(s);
        if (auto it = m_Pixels.find(texture); it != m_Pixels.end())
            SDL_FreeSurface(it->second.surface), ForgetTurns(it->second);
        m_Pixels[texture] = std::move(p);
    }

    // The software renderer keeps a streaming texture's texels where locking it points, so a
    // surface over them is our copy too: a picture is held once, not as SDL's and ours.
    // Null when no such texture can be made.
    SDL_Texture* StreamingTexture(int w, int h, SDL_Surface*& over)
    {
        SDL_Texture* texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        void* texels = nullptr;
        int pitch = 0;
        if (texture && SDL_LockTexture(texture, nullptr, &texels, &pitch) == 0)
        {
            SDL_UnlockTexture(texture);
            over = SDL_CreateRGBSurfaceWithFormatFrom(texels, w, h, 32, pitch, SDL_PIXELFORMAT_RGBA32);
            if (over) return texture;
        }
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }

    // Whether the texture's texels are held once, the surface we read being over SDL's own.
    bool HeldOnce(SDL_Texture* texture) const
    {
        auto it = m_Pixels.find(texture);
        return it != m_Pixels.end() && (it->second.surface->flags & SDL_PREALLOC) != 0;
    }

    // A texture of the surface's texels, which takes the surface (see KeepPixels).
    SDL_Texture* TextureOf(SDL_Surface* s)
    {
        SDL_Surface* over = nullptr;
        SDL_Texture* texture = m_Target && s->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(s)
                                   ? StreamingTexture(s->w, s->h, over)
                                   : nullptr;
        if (!texture)
        {
            texture = SDL_CreateTextureFromSurface(m_Renderer, s);
            KeepPixels(texture, s);
            return texture;
        }
        for (int y = 0; y < s->h; ++y)
            std::memcpy(static_cast<uint8_t*>(over->pixels) + static_cast<size_t>(y) * over->pitch,
                        static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                        static_cast<size_t>(s->w) * 4);
        // as SDL_CreateTextureFromSurface would set them
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetSurfaceBlendMode(s, &mode);
        SDL_GetSurfaceColorMod(s, &r, &g, &b);
        SDL_GetSurfaceAlphaMod(s, &a);
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        SDL_FreeSurface(s);
        KeepPixels(texture, over);
        return texture;
    }

    // The texels of the render target `texture` just drawn, kept as KeepPixels does: on the
    // software target in a streaming texture of their own, returned in place of the target
    // (which the caller destroys once it no longer draws into it).
    SDL_Texture* ReadBackPixels(SDL_Texture* texture, int w, int h)
    {
        if (!m_Target) return texture;
        SDL_Surface* over = nullptr;
        if (SDL_Texture* held = StreamingTexture(w, h, over))
        {
            if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, over->pixels, over->pitch) == 0)
            {
                KeepPixels(held, over);
                return held;
            }
            SDL_FreeSurface(over);
            SDL_DestroyTexture(held);
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (s && SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0)
            KeepPixels(texture, s);
        else if (s)
            SDL_FreeSurface(s);
        return texture;
    }

    void Destroy(SDL_Texture* texture)
    {
        Settle(); // blends waiting may read its pixels
        if (auto it = m_Pixels.find(texture); it != m_Pixels.end())
        {
            SDL_FreeSurface(it->second.surface);
            ForgetTurns(it->second);
            m_Pixels.erase(it);
        }
        SDL_DestroyTexture(texture);
    }

    // A picture without an alpha channel is copied as it is; faded, it is blended like any
    // other (a dim mask made of a plain white picture dims what lies below, it does not
    // replace it).
    static SDL_BlendMode ModeOf(SDL_Texture* texture)
    {
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(texture, &mode);
        return mode;
    }

    // An unturned copy blended straight onto the software target: a uniform texture as a fill
    // at any size, any other at its own size. False where SDL must draw it.
    bool BlendDirect(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b, Uint8 a, const SDL_FRect& dst)
    {
        if (!m_Target || SDL_BYTEORDER != SDL_LIL_ENDIAN) return false; // texels read as words
        if (SDL_GetRenderTarget(m_Renderer) != nullptr) return false;   // drawing into a cached image
        auto it = m_Pixels.find(texture);
        if (it == m_Pixels.end()) return false;
        Pixels& p = it->second;
        // Whole pixels as SDL's software renderer takes them: cut toward zero.
        const PixelRect rect{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                             static_cast<int>(dst.h)};
        SDL_BlendMode mode = ModeOf(texture);
        if (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE) return false;
        if (a < 255) mode = SDL_BLENDMODE_BLEND;
        const bool stretched = !p.uniform && (rect.w != p.surface->w || rect.h != p.surface->h);
        if (stretched && !Stretches(texture, rect, mode)) return false;
        PixelRect area = ClipPixelRect(rect, m_Clipped ? &m_ClipRect : nullptr, m_Target->w, m_Target->h);
        if (area.w <= 0) return true; // nothing of it on the target
        const uint32_t t = p.texel;
        const auto scale = [](uint32_t c, Uint8 m) { return static_cast<uint8_t>((c * m + 127) / 255); };
        const uint8_t fr = scale(t & 0xFF, r), fg = scale((t >> 8) & 0xFF, g), fb = scale((t >> 16) & 0xFF, b),
                      fa = scale(t >> 24, a);
        const bool blend = mode == SDL_BLENDMODE_BLEND && !(p.opaque && a == 255);
        if (m_Measure)
        {
            // replaced whatever lay below: a copy or fill that does not blend, an opaque fill, or
            // the opaque middle of an unfaded copy
            PixelRect cover = (p.uniform ? mode == SDL_BLENDMODE_NONE || fa == 255 : !blend) ? area : PixelRect{};
            if (!p.uniform && blend && a == 255 && !stretched && p.middle.w > 0)
            {
                const PixelRect middle{rect.x + p.middle.x, rect.y + p.middle.y, p.middle.w, p.middle.h};
                cover = ClipPixelRect(middle, &area, m_Target->w, m_Target->h);
            }
            Note(area, cover, !stretched); // a stretched copy is drawn whole, stretched once
            if (p.uniform && mode == SDL_BLENDMODE_BLEND) m_Measure->fill = true, m_Measure->colour = {fr, fg, fb, fa};
            return true;
        }
        if (!InPiece(area)) return true;
        SDL_RenderFlush(m_Renderer); // what SDL holds is drawn first, in order
        if (p.uniform)
        {
            if (mode == SDL_BLENDMODE_NONE)
                m_Blends.Fill(area, fr, fg, fb, 255), m_Blends.Alpha(area, fa);
            else
                m_Blends.Fill(area, fr, fg, fb, fa);
        }
        else
        {
            if (stretched) Settle(); // the scratch surface is stretched into again
            SDL_Surface* from = stretched ? Stretch(p.surface, rect.w, rect.h) : p.surface;
            if (from == nullptr) return false;
            const PixelBuffer source{static_cast<uint8_t*>(from->pixels), rect.w, rect.h, from->pitch};
            if (blend && !stretched && !p.opaque && p.runs.Empty())
            {
                if (p.copied) p.runs = TexelRuns::Of(source);
                p.copied = true;
            }
            m_Blends.Copy(area, source, rect.x, rect.y, r, g, b, a, blend, stretched ? nullptr : &p.runs);
        }
        if (!m_Planning) Settle();
        return true;
    }

    // A smoothly scaled, blended copy that SDL's software renderer makes by stretching the whole
    // picture to the rectangle first and then blending that: made here the same way, with
    // SDL's own stretch, into a kept scratch surface instead of one allocated every draw. A clip
    // that cuts the rectangle makes SDL stretch only the part inside, so SDL draws those.
    bool Stretches(SDL_Texture* texture, const PixelRect& rect, SDL_BlendMode mode) const
    {
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        if (mode != SDL_BLENDMODE_BLEND || SDL_GetTextureScaleMode(texture, &scale) != 0 ||
            scale != SDL_ScaleModeLinear)
            return false;
        if (rect.w < 1 || rect.h < 1 || rect.w > LargestResizedSide || rect.h > LargestResizedSide) return false;
        return !m_Clipped ||
               (m_ClipRect.x <= rect.x && m_ClipRect.y <= rect.y && rect.x + rect.w <= m_ClipRect.x + m_ClipRect.w &&
                rect.y + rect.h <= m_ClipRect.y + m_ClipRect.h);
    }

    // `picture` stretched to w x h in the top-left corner of the scratch surface; null if it
    // cannot be.
    SDL_Surface* Stretch(SDL_Surface* picture, int w, int h)
    {
        if (!m_Stretch || m_Stretch->w < w || m_Stretch->h < h)
        {
            const int sw = std::max(w, m_Stretch ? m_Stretch->w : 0), sh = std::max(h, m_Stretch ? m_Stretch->h : 0);
            SDL_FreeSurface(m_Stretch);
            m_Stretch = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_RGBA32);
            if (!m_Stretch) return nullptr;
        }
        SDL_Rect to{0, 0, w, h};
        return SDL_SoftStretchLinear(picture, nullptr, m_Stretch, &to) == 0 ? m_Stretch : nullptr;
    }

    // A turned or flipped copy blended straight onto the software target, each pixel taking the
    // texel under its centre. SDL's textured triangles cost some twenty nanoseconds a pixel, and
    // a turned picture wider than the screen came out of them as streaks. False where SDL must
    // draw it.
    bool BlendTurnedDirect(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b, Uint8 a, const SDL_FRect& dst, double angle,
                           int flip)
    {
        if (!m_Target || SDL_BYTEORDER != SDL_LIL_ENDIAN) return false;
        if (SDL_GetRenderTarget(m_Renderer) != nullptr) return false;
        auto it = m_Pixels.find(texture);
        if (it == m_Pixels.end()) return false;
        Pixels& p = it->second;
        SDL_BlendMode mode = ModeOf(texture);
        if (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE) return false;
        if (a < 255) mode = SDL_BLENDMODE_BLEND;
        SDL_Vertex corners[4];
        TurnedCorners(dst, angle, flip, corners);
        float x0 = corners[0].position.x, x1 = x0, y0 = corners[0].position.y, y1 = y0;
        const SDL_Vertex *origin = &corners[0], *across = &corners[1], *down = &corners[3];
        for (const SDL_Vertex& v : corners)
        {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
            const bool left = v.tex_coord.x == 0.0f, top = v.tex_coord.y == 0.0f;
            if (left && top) origin = &v;
            if (!left && top) across = &v;
            if (left && !top) down = &v;
        }
        if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return true;
        const auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)); };
        const PixelRect box{whole(std::floor(x0)), whole(std::floor(y0)), whole(std::ceil(x1)) - whole(std::floor(x0)),
                            whole(std::ceil(y1)) - whole(std::floor(y0))};
        PixelRect area = ClipPixelRect(box, m_Clipped ? &m_ClipRect : nullptr, m_Target->w, m_Target->h);
        if (area.w <= 0) return true; // nothing of it on the target
        if (m_Measure)
        {
            Note(area, {}, true);
            return true;
        }
        if (!InPiece(area)) return true;
        SDL_RenderFlush(m_Renderer); // what SDL holds is drawn first, in order
        const PixelBuffer source{static_cast<uint8_t*>(p.surface->pixels), p.surface->w, p.surface->h,
                                 p.surface->pitch};
        const TurnedPlace place{origin->position.x,
                                origin->position.y,
                                across->position.x - origin->position.x,
                                across->position.y - origin->position.y,
                                down->position.x - origin->position.x,
                                down->position.y - origin->position.y};
        const bool blend = mode == SDL_BLENDMODE_BLEND && !(p.opaque && a == 255);
        if (blend && !p.opaque && !p.uniform && p.reach.reach.empty())
        {
            if (p.turned) p.reach = ClearReach::Of(source);
            p.turned = true;
        }
        const ClearReach* reach = p.reach.reach.empty() ? nullptr : &p.reach;
        if (const TurnedTexels* kept = KeptTurn(texture, p, area, source, place, blend, reach))
            m_Blends.Texels(*kept, r, g, b, a, blend);
        else
            m_Blends.Turned(area, source, place, r, g, b, a, blend, reach);
        if (!m_Planning) Settle();
        return true;
    }

    // A turned copy at a place it was drawn at in an earlier frame, still kept: its texels, made
    // now at its second frame, so that a picture turning every frame costs nothing more. Null
    // when it is to be turned afresh.
    const TurnedTexels* KeptTurn(SDL_Texture* texture, Pixels& p, const PixelRect& area, const PixelBuffer& source,
                                 const TurnedPlace& place, bool blend, const ClearReach* reach)
    {
        const auto same = [&](const Pixels::Turn& t)
        {
            const TurnedPlace& q = t.place;
            return t.blend == blend && t.area.x == area.x && t.area.y == area.y && t.area.w == area.w &&
                   t.area.h == area.h && q.originX == place.originX && q.originY == place.originY &&
                   q.acrossX == place.acrossX && q.acrossY == place.acrossY && q.downX == place.downX &&
                   q.downY == place.downY;
        };
        auto it = std::find_if(p.turns.begin(), p.turns.end(), same);
        if (it == p.turns.end())
        {
            // A new place takes a room of its own, or the room of the one drawn longest ago.
            // Blends waiting may read the texels of a kept place drawn in this frame: they are
            // laid first only when such texels move (the rooms' first growth) or are dropped.
            Pixels::Turn* room = nullptr;
            if (p.turns.size() < KeptTurnsEach)
            {
                if (p.turns.capacity() < KeptTurnsEach)
                {
                    Settle();
                    p.turns.reserve(KeptTurnsEach);
                }
                room = &p.turns.emplace_back();
            }
            else
            {
                room = &*std::min_element(p.turns.begin(), p.turns.end(),
                                          [](const auto& a, const auto& b) { return a.used < b.used; });
                if (room->kept && room->used == m_DrawClock) Settle();
            }
            Pixels::Turn& t = *room;
            if (t.kept) m_TurnedBytes -= t.texels.Bytes();
            t.place = place, t.area = area, t.blend = blend, t.used = m_DrawClock, t.kept = false;
            m_Turning.insert(texture);
            return nullptr;
        }
        if (it->used == m_DrawClock && !it->kept) return nullptr; // twice in one frame is not a frame later
        it->used = m_DrawClock;
        if (!it->kept)
        {
            const size_t bytes = static_cast<size_t>(area.w) * static_cast<size_t>(area.h) * sizeof(uint32_t);
            if (m_TurnedBytes + bytes > TurnedBudgetBytes) return nullptr;
            TurnTexels(area, source, place, blend, reach, it->texels);
            it->kept = true;
            m_TurnedBytes += it->texels.Bytes();
        }
        return &it->texels;
    }

    void ForgetTurns(Pixels& p)
    {
        for (const Pixels::Turn& t : p.turns)
            if (t.kept) m_TurnedBytes -= t.texels.Bytes();
        p.turns.clear();
    }

    // Turned copies not drawn in the last frame or the one before let their texels go.
    void ForgetOldTurns()
    {
        for (auto t = m_Turning.begin(); t != m_Turning.end();)
        {
            auto it = m_Pixels.find(*t);
            if (it == m_Pixels.end())
            {
                t = m_Turning.erase(t);
                continue;
            }
            auto& turns = it->second.turns;
            std::erase_if(turns,
                          [&](Pixels::Turn& turn)
                          {
                              if (turn.used + 2 > m_DrawClock) return false;
                              if (turn.kept) m_TurnedBytes -= turn.texels.Bytes();
                              return true;
                          });
            t = turns.empty() ? m_Turning.erase(t) : std::next(t);
        }
    }

public:
    SDL_Renderer* Sdl() const
    {
        return m_Renderer;
    }
    void SetLog(std::vector<SdlDrawCall>* log)
    {
        m_Log = log;
    }

private:
    SDL_Renderer* m_Renderer;                  // owned by the backend
    SDL_Surface* m_Target;                     // headless drawing surface, owned by the backend; null with a window
    std::vector<SdlDrawCall>* m_Log = nullptr; // borrowed from a tool while it records
    std::vector<Vector2> m_Outline;            // placeholder scratch, kept to avoid allocating per sprite
    std::vector<float> m_Points;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<SDL_FPoint> m_Edge;
    const AssetPathResolver* m_Assets;
    bool m_Labels = false; // placeholders show their asset name (developer runs)
    const std::string m_Sans = "sans";
    std::string m_FitKey;                          // scratch for FittedSize's key
    std::unordered_map<std::string, int> m_Fitted; // font size by text, size and box
    bool m_InfoRead = false;                       // ArtInfo.txt is read on the first image
    ArtInfoMap m_Info;                             // by art path
    std::vector<std::string> m_Missing;            // assets drawn as placeholders, each once
    Vector2Int m_Screen;
    Image m_None;
    std::map<std::string, Image, std::less<>> m_Textures;
    std::unordered_map<std::string, TextTexture> m_TextCache;
    struct Sized
    {
        SDL_Texture* texture = nullptr; // null: none could be made
        size_t bytes = 0;
        uint64_t used = 0;  // the draw that last asked for it
        uint64_t frame = 0; // and the frame it was in (m_DrawClock)
    };
    std::map<std::tuple<SDL_Texture*, int, int>, Sized> m_Resized; // image drawn at a size
    size_t m_ImageBytes = 0;                                       // of m_Textures, see KeepImagesWithin
    uint64_t m_DrawClock = 0;                                      // frames begun
    bool m_ImageLoaded = false;                                    // since the last KeepImagesWithin
    static constexpr size_t ImageBudgetBytes = size_t{32} << 20;
    static constexpr float WindowArtZoom = 1.25f; // how much sharper than the screen a window keeps art
    size_t m_ResizedBytes = 0;
    uint64_t m_ResizedClock = 0;
    // A texture whose texels are held once (see TextureOf).
    static constexpr size_t ResizedBytesPerPixel = 4;
    static constexpr size_t ResizedBudgetBytes = size_t{24} << 20;
    std::unordered_map<std::string, Placeholder> m_Placeholders; // by look, see PlaceholderImage
    std::string m_Key; // scratch for the placeholder key, kept to avoid allocating per sprite
    std::unordered_map<SDL_Texture*, Pixels> m_Pixels; // software target only, see KeepPixels
    // The pictures with turned copies kept (see KeptTurn), and the bytes their texels hold.
    std::unordered_set<SDL_Texture*> m_Turning;
    size_t m_TurnedBytes = 0;
    // The software target's blends are laid in bands on a few threads from this size on (a
    // phone's full HD); below it the frame is cheap enough on one.
    static constexpr int64_t BandedScreenPixels = int64_t{1000} * 1000;
    BlendList m_Blends;                     // recorded, not yet laid (see Settle)
    std::unique_ptr<BandWorkers> m_Workers; // made at the first large frame, when there are cores for it
    bool m_WorkersTried = false;
    bool m_Planning = false;                   // DrawPlanned is drawing: blends wait for the frame's end
    static constexpr size_t KeptTurnsEach = 4; // places kept for each picture
    static constexpr size_t TurnedBudgetBytes = size_t{48} << 20; // two screens at 1440x2560 and more
    SDL_Surface* m_Stretch = nullptr;                             // scratch for a stretched copy, see Stretch
    // DrawPlanned's measures and parts, kept to avoid allocating per frame
    std::vector<Footprint> m_Footprints;
    std::vector<PixelRect> m_Covers, m_Parts, m_Pieces, m_Scratch;
    std::vector<std::pair<size_t, size_t>> m_PartsOf; // per item (and the clear last): its parts
    std::vector<FillColour> m_Fills;                  // scratch for DrawFills
    Footprint* m_Measure = nullptr;                   // the item whose drawing is only measured
    PixelRect m_Piece;                                // the part of the screen an item is drawn into
    bool m_InPiece = false, m_FirstPiece = false;
    std::vector<HeldItem> m_Frame, m_Last; // this frame's items and the last's, see BeginFrame
    size_t m_FrameCount = 0, m_LastCount = 0;
    std::vector<Footprint> m_Shown;                      // the measures of the frame on the target (m_Last once begun)
    bool m_InWindow = false;                             // see ShowInWindow
    bool m_Patchable = false;                            // the target holds the last frame: only what changed is drawn
    bool m_Held = false;                                 // the frame just ended was held back: the target shows m_Last
    bool m_Calm = false;                                 // see Calm
    bool m_Decorated = false;                            // see Decorated
    double m_SlightAt = 0.0;                             // when slight motions were last shown
    bool m_SlightShown = false;                          // the frame Compare saw shows its slight motions
    double m_ComparedAt = 0.0;                           // when Compare looked
    std::vector<std::pair<size_t, size_t>> m_SlightHeld; // the pairs Compare found slight
    double m_ShownAt = 0.0;                              // when the frame on the target was drawn
    PixelRect m_Changed;                                 // see Changed
    bool m_Matching = false;                             // every item so far as in the last frame, none drawn yet
    bool m_LastValid = false;                            // the target holds the whole last frame
    bool m_Keeps = false;                                // a window's target: see KeepFrames
    bool m_Unchanged = false;                            // the frame just ended was the last one again, and not drawn
    Color m_Clear;
    bool m_Clipped = false;
    PixelRect m_ClipRect;
    bool m_NoPlaceholderImages = false;
    std::map<std::string, TTF_Font*> m_Fonts;
    std::map<std::string, float> m_ChineseRaise; // by Chinese face and size
    std::map<std::string, std::string> m_FontFiles;
};

// [audio] -------------------------------------------------------------------------------------

class SdlAudio final : public IAudio
{
public:
    explicit SdlAudio(const AssetPathResolver* assets) : m_Assets(assets) {}
    ~SdlAudio() override { Close(); }

    AudioHandle Play(const std::string& assetPath, const AudioPlayParams& params) override
    {
        AudioHandle handle = m_Silent.Play(assetPath, params); // handles and volumes kept either way
        if (!Open()) return handle;
        auto file = m_Assets ? m_Assets->Resolve(assetPath) : std::nullopt;
        if (!file && m_Assets)
        {
            // The build synthesises WAV where the tables' folders name OGG.
            std::filesystem::path wav(assetPath);
            wav.replace_extension(".wav");
            file = m_Assets->Resolve(wav.generic_string());
        }
        if (!file)
        {
            WarnOnce(assetPath, "is missing; nothing is heard");
            return handle;
        }
        int volume = static_cast<int>(std::clamp(params.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
        int fadeMs = static_cast<int>(params.fadeInSeconds * 1000.0f);
        if (params.music)
        {
            if (m_Music) m_Mix->FreeMusic(m_Music);
            m_Music = m_Mix->LoadMUS(file->c_str());
            if (!m_Music)
            {
                WarnOnce(assetPath, "cannot be played");
                return handle;
            }
            m_Mix->VolumeMusic(volume);
            int loops = params.loop ? -1 : 1;
            if ((fadeMs > 0 ? m_Mix->FadeInMusic(m_Music, loops, fadeMs) : m_Mix->PlayMusic(m_Music, loops)) == 0)
                m_MusicHandle = handle;
            return handle;
        }
        Mix_Chunk* chunk = Chunk(assetPath, *file);
        if (!chunk) return handle;
        int loops = params.loop ? -1 : 0;
        int channel =
            fadeMs > 0 ? m_Mix->FadeInChannel(-1, chunk, loops, fadeMs) : m_Mix->PlayChannel(-1, chunk, loops);
        if (channel >= 0)
        {
            m_Mix->Volume(channel, volume);
            m_Channels[handle.id] = {channel, chunk};
        }
        return handle;
    }

    void Stop(AudioHandle handle, float fadeOutSeconds) override
    {
        m_Silent.Stop(handle, fadeOutSeconds);
        int ms = static_cast<int>(fadeOutSeconds * 1000.0f);
        if (m_Open && handle == m_MusicHandle)
        {
            if (ms > 0)
                m_Mix->FadeOutMusic(ms);
            else
                m_Mix->HaltMusic();
            m_MusicHandle = {};
        }
        if (auto it = m_Channels.find(handle.id); it != m_Channels.end())
        {
            if (Owns(it->second))
            {
                if (ms > 0)
                    m_Mix->FadeOutChannel(it->second.channel, ms);
                else
                    m_Mix->HaltChannel(it->second.channel);
            }
            m_Channels.erase(it);
        }
    }

    void SetVolume(AudioHandle handle, float volume) override
    {
        m_Silent.SetVolume(handle, volume);
        int v = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
        if (m_Open && handle == m_MusicHandle) m_Mix->VolumeMusic(v);
        if (auto it = m_Channels.find(handle.id); it != m_Channels.end() && Owns(it->second))
            m_Mix->Volume(it->second.channel, v);
    }

    bool IsPlaying(AudioHandle handle) const override
    {
        if (m_Open && handle == m_MusicHandle) return m_Mix->PlayingMusic() != 0;
        if (auto it = m_Channels.find(handle.id); it != m_Channels.end()) return Owns(it->second);
        return m_Silent.IsPlaying(handle);
    }

    void Pause(AudioHandle handle, bool paused) override
    {
        m_Silent.Pause(handle, paused);
        if (m_Open && handle == m_MusicHandle) paused ? m_Mix->PauseMusic() : m_Mix->ResumeMusic();
        if (auto it = m_Channels.find(handle.id); it != m_Channels.end() && Owns(it->second))
            paused ? m_Mix->Pause(it->second.channel) : m_Mix->Resume(it->second.channel);
    }

    void StopAll() override
    {
        m_Silent.StopAll();
        if (m_Open)
        {
            m_Mix->HaltChannel(-1);
            m_Mix->HaltMusic();
        }
        m_Channels.clear();
        m_MusicHandle = {};
    }

    void Update(float unscaledDelta) override
    {
        m_Silent.Update(unscaledDelta);
        if (m_Channels.empty()) return;
        for (auto it = m_Channels.begin(); it != m_Channels.end();)
            it = Owns(it->second) ? std::next(it) : m_Channels.erase(it);
    }

private:
    struct Voice
    {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
    };

    bool Owns(const Voice& v) const
    {
        return m_Open && v.channel >= 0 && m_Mix->Playing(v.channel) && m_Mix->GetChunk(v.channel) == v.chunk;
    }

    bool Open()
    {
        if (m_Open) return true;
        if (m_Failed) return false;
        // Opened on first use, so runs that never play a sound never touch the device.
        m_Mix = SoundLib();
        if (!m_Mix)
        {
            m_Failed = true;
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || m_Mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        {
            Log::Warning("no audio device ({0}); sound stays silent", SDL_GetError());
            m_Failed = true;
            return false;
        }
        m_Mix->Init(MIX_INIT_OGG);
        m_Mix->AllocateChannels(32);
        m_Open = true;
        return true;
    }

    void Close()
    {
        if (!m_Open) return;
        m_Mix->HaltChannel(-1);
        m_Mix->HaltMusic();
        if (m_Music) m_Mix->FreeMusic(m_Music);
        for (auto& [k, c] : m_Chunks)
            if (c) m_Mix->FreeChunk(c);
        m_Chunks.clear();
        m_Mix->CloseAudio();
        m_Mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_Open = false;
    }

    Mix_Chunk* Chunk(const std::string& assetPath, const std::filesystem::path& file)
    {
        auto it = m_Chunks.find(assetPath);
        if (it != m_Chunks.end()) return it->second;
        Mix_Chunk* c = m_Mix->LoadWAV(file.c_str());
        if (!c) WarnOnce(assetPath, "cannot be played");
        m_Chunks.emplace(assetPath, c);
        return c;
    }

    void WarnOnce(const std::string& assetPath, const char* what)
    {
        if (m_Warned.insert(assetPath).second) Log::Warning("sound {0} {1}", assetPath, what);
    }

    const AssetPathResolver* m_Assets;
    NullAudio m_Silent;
    bool m_Open = false;
    bool m_Failed = false;
    SoundLibrary* m_Mix = nullptr; // set when the device is first opened
    Mix_Music* m_Music = nullptr;
    AudioHandle m_MusicHandle;
    std::map<std::string, Mix_Chunk*> m_Chunks;
    std::unordered_map<uint32_t, Voice> m_Channels; // by handle; never iterated for logic
    std::set<std::string> m_Warned;
};

// [backend] -----------------------------------------------------------------------------------

#if ORVIK_IMGUI_SDLRENDERER
// A hash of what the debug windows draw (vertices, indices, textures, clips): the same look
// twice draws the same pixels.
uint64_t GuiLook(const ImDrawData& data)
{
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* bytes, size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (size_t i = 0; i < size; ++i)
            h = (h ^ p[i]) * 1099511628211ull;
    };
    mix(&data.DisplaySize, sizeof data.DisplaySize);
    for (int n = 0; n < data.CmdListsCount; ++n)
    {
        const ImDrawList& list = *data.CmdLists[n];
        mix(list.VtxBuffer.Data, static_cast<size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
        mix(list.IdxBuffer.Data, static_cast<size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
        for (const ImDrawCmd& cmd : list.CmdBuffer)
        {
            mix(&cmd.ClipRect, sizeof cmd.ClipRect);
            mix(&cmd.TextureId, sizeof cmd.TextureId);
            mix(&cmd.ElemCount, sizeof cmd.ElemCount);
        }
    }
    return h;
}
#endif

// What draws a window when its GL driver draws on the CPU (llvmpipe, softpipe, swrast) or SDL
// gave its own software renderer; empty for a GPU.
std::string SoftwareGl(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return {};
    const std::string name = info.name ? info.name : "";
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || name == "software") return "SDL's software renderer";
    if (name.rfind("opengl", 0) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    if (!text) return {};
    std::string gl = reinterpret_cast<const char*>(text), lower = gl;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software"})
        if (lower.find(cpu) != std::string::npos) return name + " on " + gl;
    return {};
}

// No device a GPU driver opens (a virtual display, a container): any GL driver would draw on the
// CPU, and opening one only to learn that keeps its compiler mapped for the run (tens of MB).
bool NoGpuDevice()
{
#ifdef __linux__
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return false;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
    }
    return true;
#else
    return false;
#endif
}

class SdlBackend final : public IBackend
{
public:
    explicit SdlBackend(bool labels) : m_Labels(labels) {}
    ~SdlBackend() override { Shutdown(); }

    bool Initialize(const BackendSetup& setup) override
    {
        m_Headless = setup.headless;
        m_Assets = setup.assets;
        // The image and font libraries start on first use (see [libraries]).
        m_Started = true;
        if (m_Headless)
        {
            // Headless nobody reads SDL's quit event, so SIGTERM and SIGINT must keep their usual
            // effect instead of being turned into one.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            // No window: a software surface drawn only when a screenshot is due.
            m_Size = setup.screen.x > 0 && setup.screen.y > 0 ? setup.screen : HeadlessBackend::ScreenPixels;
            m_Surface = SDL_CreateRGBSurfaceWithFormat(0, m_Size.x, m_Size.y, 32, SDL_PIXELFORMAT_RGBA32);
            m_Renderer = m_Surface ? SDL_CreateSoftwareRenderer(m_Surface) : nullptr;
            if (!m_Renderer) Log::Error("the headless drawing surface failed: {0}", SDL_GetError());
        }
        else
        {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            {
                Log::Error("SDL video failed to start: {0}", SDL_GetError());
                return false;
            }
            SDL_DisplayMode mode{};
            int screenHeight = SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.h : 0;
            // --size opens the window at that phone size, else a size that fits the display.
            m_Size = setup.screen.x > 0 && setup.screen.y > 0 ? setup.screen : DesktopWindowSize(screenHeight);
            m_Window = SDL_CreateWindow("Orvik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_Size.x, m_Size.y,
                                        SDL_WINDOW_SHOWN);
            if (!m_Window)
            {
                Log::Error("the window failed to open: {0}", SDL_GetError());
                return false;
            }
            const bool noGpu = NoGpuDevice();
            if (!noGpu)
                m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (const std::string software = noGpu        ? "no GPU device"
                                             : m_Renderer ? SoftwareGl(m_Renderer)
                                                          : "no renderer";
                !software.empty())
            {
                // A GL driver that draws on the CPU composites every frame in threads of its own:
                // the headless surface, copied to the window only when a frame changes, costs less.
                Log::Info("window drawn on the CPU ({0})", software);
                if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
                SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
                m_Surface = SDL_CreateRGBSurfaceWithFormat(0, m_Size.x, m_Size.y, 32, SDL_PIXELFORMAT_RGBA32);
                // The frame replaces what the window shows: copied, not blended over the last one
                // pixel by pixel (a surface with alpha blends by default).
                if (m_Surface) SDL_SetSurfaceBlendMode(m_Surface, SDL_BLENDMODE_NONE);
                m_Renderer = m_Surface ? SDL_CreateSoftwareRenderer(m_Surface) : nullptr;
            }
            if (!m_Renderer)
            {
                Log::Error("no renderer for the window: {0}", SDL_GetError());
                return false;
            }
            m_VideoStarted = true;
        }
        if (m_Renderer) m_Draw = std::make_unique<SdlRenderer>(m_Renderer, m_Surface, m_Assets, m_Labels);
        if (m_Draw && m_Window && !m_Surface) m_Draw->KeepFrames(true);
        if (m_Draw && m_Window && m_Surface) m_Draw->ShowInWindow(true);
        // Headless runs stay silent: no sound device is ever opened.
        if (!m_Headless) m_Audio = std::make_unique<SdlAudio>(m_Assets);
        return true;
    }

    void Shutdown() override
    {
        if (!m_Started) return;
        m_Started = false;
#if ORVIK_IMGUI_SDLRENDERER
        if (m_GuiStarted)
        {
            ImGui_ImplSDLRenderer_Shutdown();
            if (m_Window) ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
            m_GuiStarted = false;
        }
#endif
        m_Audio.reset();
        m_Draw.reset();
        if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
        if (m_Surface) SDL_FreeSurface(m_Surface);
        if (m_Window) SDL_DestroyWindow(m_Window);
        m_Renderer = nullptr;
        m_Surface = nullptr;
        m_Window = nullptr;
        if (m_VideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (TextLibrary* ttf = std::exchange(g_TextStarted, nullptr))
        {
            ttf->Quit();
            ttf->started = false;
        }
        if (ImageLibrary* img = std::exchange(g_ImagesStarted, nullptr))
        {
            img->Quit();
            img->started = false;
        }
    }

    Vector2Int ScreenSize() const override
    {
        return m_Size;
    }

    void PollEvents(Input& input, bool& quitRequested) override
    {
        m_Input = &input; // the debug windows read the frame's pointer from it
        if (!m_Window) return;
        SyncTextInput(input);
        SDL_Event e;
        const float h = static_cast<float>(m_Size.y);
        const float w = static_cast<float>(m_Size.x);
        while (SDL_PollEvent(&e))
        {
            bool guiTypes = false;
#if ORVIK_IMGUI_SDLRENDERER
            if (m_GuiStarted)
            {
                ImGui_ImplSDL2_ProcessEvent(&e);
                guiTypes = ImGui::GetIO().WantTextInput; // a debug window's text box has the keys
            }
#endif
            switch (e.type)
            {
            case SDL_QUIT:
                quitRequested = true;
                break;
            case SDL_TEXTINPUT:
                if (!guiTypes) input.FeedText(e.text.text);
                break;
            case SDL_KEYDOWN:
                if (guiTypes) break;
                if (e.key.keysym.sym == SDLK_BACKSPACE) input.FeedKey(KeyCode::Backspace);
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    input.FeedKey(KeyCode::Return);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            {
                if (e.button.which == SDL_TOUCH_MOUSEID) break; // touches arrive as finger events
                int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                input.FeedMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                                      {static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)});
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                input.FeedMouseMove({static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)});
                break;
            case SDL_MOUSEWHEEL:
                input.FeedWheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
            {
                TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                input.FeedTouch(static_cast<int32_t>(e.tfinger.fingerId & 0x7FFFFFFF), phase,
                                {e.tfinger.x * w, h - e.tfinger.y * h});
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                {
                    m_FocusChanged = true;
                    m_Focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                }
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    if (m_Draw) m_Draw->ForgetLastFrame(); // drawn and shown again
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                {
                    int ow = 0, oh = 0;
                    SDL_GetRendererOutputSize(m_Renderer, &ow, &oh);
                    if (ow > 0 && oh > 0) m_Size = {ow, oh};
                }
                break;
            default:
                break;
            }
        }
    }

    // The system's text input (and its on-screen keyboard or composition window) is on while a
    // field has the typing focus. Desktop SDL starts with it on; what was on before stays on.
    void SyncTextInput(const Input& input)
    {
        const bool wanted = input.TextFocus() != nullptr;
        if (wanted == m_TextInputOwned) return;
        if (wanted)
        {
            m_TextInputWasOn = SDL_IsTextInputActive() == SDL_TRUE;
            if (!m_TextInputWasOn) SDL_StartTextInput();
        }
        else if (!m_TextInputWasOn)
            SDL_StopTextInput();
        m_TextInputOwned = wanted;
    }

    bool TakeFocusChange(bool& focused) override
    {
        if (!m_FocusChanged) return false;
        m_FocusChanged = false;
        focused = m_Focused;
        return true;
    }

    void SetGuiSetup(std::function<void()> setup) override
    {
        m_GuiSetup = std::move(setup);
    }

    void DrawGui(const std::function<void()>& runPasses) override
    {
        if (!m_Renderer) return;
#if !ORVIK_IMGUI_SDLRENDERER
        if (!m_GuiStarted) Log::Warning("this build has no GUI renderer; debug windows are not shown");
        m_GuiStarted = true;
        (void)runPasses;
#else
        if (!m_GuiStarted)
        {
            // Started on the first pass, so runs without debug windows never load it.
            IMGUI_CHECKVERSION();
            ImGui::CreateContext();
            ImGui::GetIO().IniFilename = nullptr; // no imgui.ini next to the game
            // Headless there is no window to read events from: the software surface alone.
            if (m_Window) ImGui_ImplSDL2_InitForSDLRenderer(m_Window);
            ImGui_ImplSDLRenderer_Init(m_Renderer);
            if (m_GuiSetup) m_GuiSetup(); // fonts, before the first frame builds the atlas
            m_GuiStarted = true;
        }
        ImGui_ImplSDLRenderer_NewFrame();
        if (m_Window)
            ImGui_ImplSDL2_NewFrame();
        else
        {
            ImGuiIO& io = ImGui::GetIO();
            io.DisplaySize = ImVec2(static_cast<float>(m_Size.x), static_cast<float>(m_Size.y));
            io.DeltaTime = 1.0f / 60.0f; // the headless frame step
        }
        FeedGuiPointer();
        ImGui::NewFrame();
        runPasses();
        ImGui::Render();
        // No window drawn: the frame alone is on screen (the debug windows' pass runs in every
        // window, open or not); windows that were there go as closed ones do (see Present).
        if (m_Window && m_Draw && ImGui::GetDrawData()->TotalVtxCount == 0) return;
        if (m_Window && m_Draw)
        {
            m_GuiCalled = true;
            // Windows the same over a frame the same are on screen already.
            const uint64_t look = GuiLook(*ImGui::GetDrawData());
            const bool same = look == std::exchange(m_GuiLook, look);
            if (m_Draw->Unchanged() && same && m_GuiOnTarget) return;
            m_Draw->Redraw(); // the old windows off the target, or the held frame onto it
            m_GuiOnTarget = m_GuiDrawn = true;
        }
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
#endif
    }

    IRenderer* Renderer() override
    {
        return m_Draw.get();
    }
    IAudio& Audio() override
    {
        return m_Audio ? static_cast<IAudio&>(*m_Audio) : m_NoAudio;
    }
    bool DrawsEveryFrame() const override
    {
        return m_Window != nullptr;
    }
    PixelRect Presented() const
    {
        return m_Presented;
    }
    // A frame the same as the one on screen is not presented: an idle window costs nothing.
    void Present() override
    {
        if (!m_Window || !m_Renderer) return;
        const bool gui = std::exchange(m_GuiDrawn, false);
        if (!std::exchange(m_GuiCalled, false) && m_GuiOnTarget && m_Draw)
        {
            // the debug windows closed: the next frame draws the scene without them
            m_GuiOnTarget = false;
            m_Draw->ForgetLastFrame();
        }
        // Small motions and labels alone keep a still window's slow pace (see WaitForNextFrame).
        if (m_Draw && m_Draw->Calm() && !gui)
            ++m_StillFrames;
        else
            m_StillFrames = 0;
        if (m_Draw && (m_Draw->Calm() || m_Draw->Decorated()) && !gui)
            ++m_DecoratedFrames;
        else
            m_DecoratedFrames = 0;
        m_Presented = {};
        if (m_Draw && m_Draw->Unchanged() && !gui) return;
        if (!m_Surface)
        {
            SDL_RenderPresent(m_Renderer);
            return;
        }
        // Only the part the frame changed goes to the window.
        const PixelRect changed = m_Draw && !gui ? m_Draw->Changed() : PixelRect{0, 0, m_Surface->w, m_Surface->h};
        if (changed.w <= 0 || changed.h <= 0) return;
        SDL_Rect part{changed.x, changed.y, changed.w, changed.h};
        m_Presented = changed;
        SDL_Surface* window = SDL_GetWindowSurface(m_Window);
        if (!window || SDL_BlitSurface(m_Surface, &part, window, &part) != 0 ||
            SDL_UpdateWindowSurfaceRects(m_Window, &part, 1) != 0)
            Log::Warning("the window was not updated: {0}", SDL_GetError());
    }

    bool OpenUrl(const std::string& url) override
    {
        if (m_Window == nullptr) return false;
        if (SDL_OpenURL(url.c_str()) != 0)
        {
            Log::Error("the browser did not open {0}: {1}", url, SDL_GetError());
            return false;
        }
        return true;
    }
    void SetClipboardText(const std::string& text) override
    {
        m_Clipboard = text;
        if (m_Window != nullptr && SDL_SetClipboardText(text.c_str()) != 0)
            Log::Warning("the clipboard refused the text: {0}", SDL_GetError());
    }
    std::string ClipboardText() const override
    {
        if (m_Window == nullptr || !SDL_HasClipboardText()) return m_Clipboard;
        char* text = SDL_GetClipboardText();
        std::string out = text != nullptr ? text : "";
        SDL_free(text);
        return out;
    }

    void WaitForNextFrame(double frameStartSeconds, int targetFrameRate) override
    {
        if (!m_Window || targetFrameRate <= 0) return;
        // Still for half a second: the next frame waits for an event, or a tenth of a second for
        // the timers and clocks on screen.
        if (m_StillFrames >= targetFrameRate / 2)
        {
            SDL_WaitEventTimeout(nullptr, kStillWaitMs);
            return;
        }
        // Only decorations moving for half a second (an effect looping, rays turning): they keep
        // their own pace; any other change brings the full rate back.
        const int rate =
            m_DecoratedFrames >= targetFrameRate / 2 ? std::min(targetFrameRate, kDecorationRate) : targetFrameRate;
        double target = frameStartSeconds + 1.0 / rate;
        double now = SteadySeconds();
        if (target - now <= 0.002) return;
        const auto wait = static_cast<Uint32>((target - now - 0.001) * 1000.0);
        if (rate < targetFrameRate)
            SDL_WaitEventTimeout(nullptr, static_cast<int>(wait)); // a tap is answered at once
        else
            SDL_Delay(wait);
    }

private:
    bool m_Headless = true;
    bool m_Labels = false;
    bool m_Started = false;
    bool m_VideoStarted = false;
    bool m_GuiStarted = false;
    const Input* m_Input = nullptr; // the engine's, for the frame being drawn

#if ORVIK_IMGUI_SDLRENDERER
    // The debug windows take the engine's pointer, so scripted input (or the board bot)
    // reaches them as the mouse does, headless too; in a window the engine's pointer is the
    // mouse's own.
    void FeedGuiPointer()
    {
        if (m_Input == nullptr) return;
        ImGuiIO& io = ImGui::GetIO();
        const Vector2 p = m_Input->PointerPosition();
        io.MousePos = ImVec2(p.x, static_cast<float>(m_Size.y) - p.y);
        const bool down = m_Input->PointerHeld() || m_Input->PointerDown();
        // In a window the SDL backend has set the button from the mouse this frame; headless
        // nothing resets it, so it follows the engine's pointer alone (a button that stayed
        // down would never be released, and no debug button would ever be pressed).
        io.MouseDown[0] = m_Window ? (io.MouseDown[0] || down) : down;
        if (!m_Window)
        {
            io.MouseWheel += m_Input->MouseScrollDelta().y;
            io.MouseWheelH += m_Input->MouseScrollDelta().x;
        }
    }
#endif
    bool m_FocusChanged = false;
    bool m_TextInputOwned = false; // a field has the typing focus and text input is on for it
    bool m_TextInputWasOn = false; // text input was already on when the field took the focus
    bool m_Focused = true;
    const AssetPathResolver* m_Assets = nullptr;
    Vector2Int m_Size = HeadlessBackend::ScreenPixels;
    SDL_Window* m_Window = nullptr;
    SDL_Surface* m_Surface = nullptr; // the software target: headless, or a window drawn on the CPU
    bool m_GuiDrawn = false;          // the debug windows were drawn this frame
    bool m_GuiCalled = false;         // DrawGui ran this frame
    bool m_GuiOnTarget = false;       // the target holds the debug windows over the scene
    uint64_t m_GuiLook = 0;           // GuiLook of the windows last drawn
    int m_StillFrames = 0;            // frames in a row the same as the one on screen
    PixelRect m_Presented;            // the part the last Present sent to the window
    static constexpr int kStillWaitMs = 100;
    int m_DecoratedFrames = 0;                 // frames in a row that moved decorations at most
    static constexpr int kDecorationRate = 10; // frames a second: a still window's clocks' pace
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlRenderer> m_Draw;
    std::unique_ptr<SdlAudio> m_Audio;
    NullAudio m_NoAudio;
    std::function<void()> m_GuiSetup;
};

} // namespace

SDL_Renderer* SdlRendererOf(IRenderer* renderer)
{
    auto* sdl = dynamic_cast<SdlRenderer*>(renderer);
    return sdl ? sdl->Sdl() : nullptr;
}

std::optional<SdlKeptBytes> KeptSdlBytes(IRenderer* renderer)
{
    auto* sdl = dynamic_cast<SdlRenderer*>(renderer);
    if (!sdl) return std::nullopt;
    return sdl->Kept();
}

std::optional<SdlFrameChange> LastSdlFrameChange(IRenderer* renderer)
{
    auto* sdl = dynamic_cast<SdlRenderer*>(renderer);
    if (!sdl || !sdl->InWindow()) return std::nullopt;
    const PixelRect changed = sdl->Changed();
    return SdlFrameChange{sdl->Unchanged(), sdl->Calm(), sdl->Decorated(), changed.x, changed.y, changed.w, changed.h};
}

std::optional<SdlFrameChange> LastSdlPresent(IBackend& backend)
{
    auto* sdl = dynamic_cast<SdlBackend*>(&backend);
    if (!sdl) return std::nullopt;
    const PixelRect sent = sdl->Presented();
    return SdlFrameChange{sent.w <= 0, false, false, sent.x, sent.y, sent.w, sent.h};
}

bool SetSdlCallLog(IRenderer* renderer, std::vector<SdlDrawCall>* log)
{
    auto* sdl = dynamic_cast<SdlRenderer*>(renderer);
    if (!sdl) return false;
    sdl->SetLog(log);
    return true;
}

std::unique_ptr<IBackend> MakeSdlBackend(const EngineConfig& config)
{
    return std::make_unique<SdlBackend>(config.developerMode || config.showAssetNames);
}

} // namespace Platform
