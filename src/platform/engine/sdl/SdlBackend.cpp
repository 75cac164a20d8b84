#include "platform/engine/sdl/SdlBackend.h"

#include "platform/core/Log.h"
#include "platform/engine/PlaceholderShape.h"
#include "platform/engine/Time.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#if ORVIK_IMGUI_SDLRENDERER
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>

#include <cstring>
#endif

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

// Index: [fonts] [renderer] [audio] [backend]

namespace Platform
{

Vector2Int DesktopWindowSize(int screenHeight)
{
    return screenHeight > 2000 ? Vector2Int{1080, 1920} : Vector2Int{540, 960};
}

// [fonts] -------------------------------------------------------------------------------------

std::string FindFontFile(const std::string& family)
{
    // Fixed patterns only: nothing from outside reaches the command line.
    const char* pattern = family == "cjk" ? "Noto Sans CJK SC" : "DejaVu Sans";
    const char* fallback = family == "cjk" ? "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
                                           : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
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

// [renderer] ----------------------------------------------------------------------------------

class SdlRenderer final : public IRenderer
{
public:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, const AssetPathResolver* assets)
        : m_Renderer(renderer), m_Target(target), m_Assets(assets)
    {
    }
    ~SdlRenderer() override
    {
        for (auto& [k, t] : m_Textures)
            if (t.texture) SDL_DestroyTexture(t.texture);
        for (auto& [k, t] : m_TextCache)
            SDL_DestroyTexture(t.texture);
        for (auto& [k, f] : m_Fonts)
            if (f) TTF_CloseFont(f);
    }

    std::optional<Vector2> ImageSize(const std::string& assetPath) override
    {
        const Image& image = Load(assetPath);
        if (!image.texture) return std::nullopt;
        return Vector2{static_cast<float>(image.w), static_cast<float>(image.h)};
    }

    Vector2 MeasureText(const std::string& text, const std::string& font, int pixelSize) override
    {
        TTF_Font* f = Font(HasNonAscii(text) ? "cjk" : font, pixelSize);
        int w = 0, h = 0;
        if (f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) return {static_cast<float>(w), static_cast<float>(h)};
        return {static_cast<float>(text.size()) * pixelSize * 0.5f, static_cast<float>(pixelSize)};
    }

    void BeginFrame(Vector2Int screen, Color clear) override
    {
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
        SDL_RenderClear(m_Renderer);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        if (m_Log)
            m_Log->push_back({SdlDrawCall::Op::Clear, nullptr, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255,
                              {}, 0.0, 0, {}});
        m_Screen = screen;
        if (m_TextCache.size() > 512) ClearTextCache();
    }

    void Draw(const DrawItem& item) override
    {
        if (item.clipped)
        {
            const SDL_Rect clip{static_cast<int>(std::floor(item.clipMin.x)), static_cast<int>(std::floor(item.clipMin.y)),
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

    void EndFrame() override
    {
#if SDL_VERSION_ATLEAST(2, 0, 10)
        SDL_RenderFlush(m_Renderer);
#endif
    }

    bool SaveScreenshot(const std::string& path) override
    {
        std::error_code ec;
        std::filesystem::path p(path);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
        // Written beside the target and renamed, so a reader never sees half a file.
        const std::string temp = path + ".tmp";
        bool ok = false;
        if (m_Target) ok = IMG_SavePNG(m_Target, temp.c_str()) == 0;
        else
        {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(m_Renderer, &w, &h);
            SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            if (!shot) return false;
            ok = SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
                 IMG_SavePNG(shot, temp.c_str()) == 0;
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

private:
    struct Image
    {
        SDL_Texture* texture = nullptr; // null: missing, drawn as a placeholder
        int w = 0;
        int h = 0;
    };
    struct TextTexture
    {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
    };

    const Image& Load(const std::string& assetPath)
    {
        auto it = m_Textures.find(assetPath);
        if (it != m_Textures.end()) return it->second;
        Image image;
        auto file = m_Assets ? m_Assets->Resolve(assetPath) : std::nullopt;
        if (file)
        {
            if (SDL_Surface* s = IMG_Load(file->c_str()))
            {
                image.texture = SDL_CreateTextureFromSurface(m_Renderer, s);
                image.w = s->w;
                image.h = s->h;
                SDL_FreeSurface(s);
            }
            else
                Log::Warning("image {0} cannot be read ({1}); a placeholder is drawn", assetPath, IMG_GetError());
        }
        return m_Textures.emplace(assetPath, image).first->second;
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
        TTF_Font* font = fileIt->second.empty() ? nullptr : TTF_OpenFont(fileIt->second.c_str(), size);
        m_Fonts.emplace(key, font);
        return font;
    }

    const TextTexture* Text(const std::string& text, const std::string& family, int size, float wrapWidth = 0.0f,
                            TextAlignment alignment = TextAlignment::Center)
    {
        TTF_Font* font = Font(HasNonAscii(text) ? "cjk" : family, size);
        if (!font) return nullptr;
        // Wrapped only when the one line would not fit.
        int wrap = 0, w = 0, h = 0;
        if (wrapWidth >= 1.0f && TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 && static_cast<float>(w) > wrapWidth)
            wrap = static_cast<int>(wrapWidth);
        std::string key = family + "#" + std::to_string(size) + "#" + std::to_string(wrap) + "#" +
                          std::to_string(static_cast<int>(alignment)) + "#" + text;
        auto it = m_TextCache.find(key);
        if (it != m_TextCache.end()) return &it->second;
        SDL_Surface* s = nullptr;
        if (wrap > 0)
        {
            TTF_SetFontWrappedAlign(font, alignment == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                          : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                              : TTF_WRAPPED_ALIGN_CENTER);
            s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                               static_cast<Uint32>(wrap));
        }
        else
            s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return nullptr;
        TextTexture t;
        t.texture = SDL_CreateTextureFromSurface(m_Renderer, s);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
        if (!t.texture) return nullptr;
        return &m_TextCache.emplace(key, t).first->second;
    }

    void ClearTextCache()
    {
        for (auto& [k, t] : m_TextCache)
            SDL_DestroyTexture(t.texture);
        m_TextCache.clear();
    }

    void DrawSprite(const DrawItem& item)
    {
        float w = std::fabs(item.size.x), h = std::fabs(item.size.y);
        SDL_FRect dst{item.center.x - w * 0.5f, item.center.y - h * 0.5f, w, h};
        const Image& image = item.asset ? Load(*item.asset) : m_None;
        if (image.texture)
        {
            int flip = (item.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
            Copy(image.texture, ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), ToByte(item.color.a),
                 dst, item.rotationDegrees, flip);
            return;
        }
        // Placeholder: a colour from the path's hash, framed, with the file's base name.
        std::string path = item.asset ? *item.asset : std::string();
        uint32_t hash = Fnv1a(path);
        Uint8 r = static_cast<Uint8>(64 + (hash & 0x7F)), g = static_cast<Uint8>(64 + ((hash >> 8) & 0x7F)),
              b = static_cast<Uint8>(64 + ((hash >> 16) & 0x7F));
        Uint8 a = ToByte(item.color.a);
        std::string label = std::filesystem::path(path).stem().string();
        const Uint8 fr = static_cast<Uint8>(r * item.color.r), fg = static_cast<Uint8>(g * item.color.g),
                    fb = static_cast<Uint8>(b * item.color.b);
        if (const PlaceholderLook look = PlaceholderLookOf(label); look.shape >= 0)
        {
            // Piece colours and special kinds: a shape and colour of their own, turned with the sprite.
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
            Polygon(static_cast<Uint8>(look.r * item.color.r), static_cast<Uint8>(look.g * item.color.g),
                    static_cast<Uint8>(look.b * item.color.b), a, item.center.x, item.center.y, m_Points);
        }
        else
        {
            Rectangle(SdlDrawCall::Op::Fill, fr, fg, fb, a, dst);
            Rectangle(SdlDrawCall::Op::Outline, 20, 20, 20, a, dst);
        }
        if (label.empty() || w < 8 || h < 8) return;
        int size = static_cast<int>(std::clamp(h * 0.18f, 8.0f, 24.0f));
        if (const TextTexture* t = Text(label, "sans", size))
        {
            float scale = std::min(1.0f, (w - 4) / static_cast<float>(t->w));
            SDL_FRect td{item.center.x - t->w * scale * 0.5f, item.center.y - t->h * scale * 0.5f, t->w * scale,
                         t->h * scale};
            Copy(t->texture, 255, 255, 255, a, td, 0.0, SDL_FLIP_NONE);
        }
    }

    void DrawText(const DrawItem& item)
    {
        if (!item.text) return;
        int size = static_cast<int>(std::fabs(item.size.y) + 0.5f);
        if (size < 4) return;
        const TextTexture* t = Text(*item.text, item.font ? *item.font : std::string("sans"), size, item.wrapWidth,
                                    item.alignment);
        if (!t) return;
        float w = static_cast<float>(t->w), h = static_cast<float>(t->h);
        float x = item.center.x - w * 0.5f;
        if (item.alignment == TextAlignment::Left) x = item.center.x;
        if (item.alignment == TextAlignment::Right) x = item.center.x - w;
        SDL_FRect dst{x, item.center.y - h * 0.5f, w, h};
        Copy(t->texture, ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), ToByte(item.color.a), dst,
             item.rotationDegrees, SDL_FLIP_NONE);
    }

    void Copy(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b, Uint8 a, const SDL_FRect& dst, double angle, int flip)
    {
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        SDL_RenderCopyExF(m_Renderer, texture, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        if (m_Log) m_Log->push_back({SdlDrawCall::Op::Copy, texture, r, g, b, a, {dst.x, dst.y, dst.w, dst.h}, angle, flip, {}});
    }

    void Rectangle(SdlDrawCall::Op op, Uint8 r, Uint8 g, Uint8 b, Uint8 a, const SDL_FRect& dst)
    {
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
        if (m_Log)
            m_Log->push_back({SdlDrawCall::Op::Clip, nullptr, 0, 0, 0, 0,
                              {rect ? static_cast<float>(rect->x) : 0.0f, rect ? static_cast<float>(rect->y) : 0.0f,
                               rect ? static_cast<float>(rect->w) : 0.0f, rect ? static_cast<float>(rect->h) : 0.0f},
                              0.0, 0, {}});
    }

    // A filled outline (a fan from the centre) with a dark edge.
    void Polygon(Uint8 r, Uint8 g, Uint8 b, Uint8 a, float cx, float cy, const std::vector<float>& points)
    {
        const size_t n = points.size() / 2;
        if (n < 3) return;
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
        for (size_t i = 0; i <= n; ++i) m_Edge[i] = SDL_FPoint{points[2 * (i % n)], points[2 * (i % n) + 1]};
        SDL_SetRenderDrawColor(m_Renderer, 20, 20, 20, a);
        SDL_RenderDrawLinesF(m_Renderer, m_Edge.data(), static_cast<int>(m_Edge.size()));
        if (m_Log)
        {
            m_Log->push_back({SdlDrawCall::Op::Polygon, nullptr, r, g, b, a, {cx, cy, 0, 0}, 0.0, 0, {}});
            m_Log->back().points = points;
        }
    }

public:
    SDL_Renderer* Sdl() const { return m_Renderer; }
    void SetLog(std::vector<SdlDrawCall>* log) { m_Log = log; }

private:

    SDL_Renderer* m_Renderer; // owned by the backend
    SDL_Surface* m_Target;    // headless drawing surface, owned by the backend; null with a window
    std::vector<SdlDrawCall>* m_Log = nullptr; // borrowed from a tool while it records
    std::vector<Vector2> m_Outline; // placeholder scratch, kept to avoid allocating per sprite
    std::vector<float> m_Points;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<SDL_FPoint> m_Edge;
    const AssetPathResolver* m_Assets;
    Vector2Int m_Screen;
    Image m_None;
    std::map<std::string, Image, std::less<>> m_Textures;
    std::unordered_map<std::string, TextTexture> m_TextCache;
    std::map<std::string, TTF_Font*> m_Fonts;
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
        if (!file)
        {
            WarnOnce(assetPath, "is missing; nothing is heard");
            return handle;
        }
        int volume = static_cast<int>(std::clamp(params.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
        int fadeMs = static_cast<int>(params.fadeInSeconds * 1000.0f);
        if (params.music)
        {
            if (m_Music) Mix_FreeMusic(m_Music);
            m_Music = Mix_LoadMUS(file->c_str());
            if (!m_Music)
            {
                WarnOnce(assetPath, "cannot be played");
                return handle;
            }
            Mix_VolumeMusic(volume);
            int loops = params.loop ? -1 : 1;
            if ((fadeMs > 0 ? Mix_FadeInMusic(m_Music, loops, fadeMs) : Mix_PlayMusic(m_Music, loops)) == 0)
                m_MusicHandle = handle;
            return handle;
        }
        Mix_Chunk* chunk = Chunk(assetPath, *file);
        if (!chunk) return handle;
        int loops = params.loop ? -1 : 0;
        int channel = fadeMs > 0 ? Mix_FadeInChannel(-1, chunk, loops, fadeMs) : Mix_PlayChannel(-1, chunk, loops);
        if (channel >= 0)
        {
            Mix_Volume(channel, volume);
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
                Mix_FadeOutMusic(ms);
            else
                Mix_HaltMusic();
            m_MusicHandle = {};
        }
        if (auto it = m_Channels.find(handle.id); it != m_Channels.end())
        {
            if (Owns(it->second))
            {
                if (ms > 0)
                    Mix_FadeOutChannel(it->second.channel, ms);
                else
                    Mix_HaltChannel(it->second.channel);
            }
            m_Channels.erase(it);
        }
    }

    void SetVolume(AudioHandle handle, float volume) override
    {
        m_Silent.SetVolume(handle, volume);
        int v = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
        if (m_Open && handle == m_MusicHandle) Mix_VolumeMusic(v);
        if (auto it = m_Channels.find(handle.id); it != m_Channels.end() && Owns(it->second))
            Mix_Volume(it->second.channel, v);
    }

    bool IsPlaying(AudioHandle handle) const override
    {
        if (m_Open && handle == m_MusicHandle) return Mix_PlayingMusic() != 0;
        if (auto it = m_Channels.find(handle.id); it != m_Channels.end()) return Owns(it->second);
        return m_Silent.IsPlaying(handle);
    }

    void Pause(AudioHandle handle, bool paused) override
    {
        m_Silent.Pause(handle, paused);
        if (m_Open && handle == m_MusicHandle) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        if (auto it = m_Channels.find(handle.id); it != m_Channels.end() && Owns(it->second))
            paused ? Mix_Pause(it->second.channel) : Mix_Resume(it->second.channel);
    }

    void StopAll() override
    {
        m_Silent.StopAll();
        if (m_Open)
        {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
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
        return m_Open && v.channel >= 0 && Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.chunk;
    }

    bool Open()
    {
        if (m_Open) return true;
        if (m_Failed) return false;
        // Opened on first use, so runs that never play a sound never touch the device.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        {
            Log::Warning("no audio device ({0}); sound stays silent", SDL_GetError());
            m_Failed = true;
            return false;
        }
        Mix_Init(MIX_INIT_OGG);
        Mix_AllocateChannels(32);
        m_Open = true;
        return true;
    }

    void Close()
    {
        if (!m_Open) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (m_Music) Mix_FreeMusic(m_Music);
        for (auto& [k, c] : m_Chunks)
            if (c) Mix_FreeChunk(c);
        m_Chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_Open = false;
    }

    Mix_Chunk* Chunk(const std::string& assetPath, const std::filesystem::path& file)
    {
        auto it = m_Chunks.find(assetPath);
        if (it != m_Chunks.end()) return it->second;
        Mix_Chunk* c = Mix_LoadWAV(file.c_str());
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
    Mix_Music* m_Music = nullptr;
    AudioHandle m_MusicHandle;
    std::map<std::string, Mix_Chunk*> m_Chunks;
    std::unordered_map<uint32_t, Voice> m_Channels; // by handle; never iterated for logic
    std::set<std::string> m_Warned;
};

// [backend] -----------------------------------------------------------------------------------

class SdlBackend final : public IBackend
{
public:
    ~SdlBackend() override { Shutdown(); }

    bool Initialize(const BackendSetup& setup) override
    {
        m_Headless = setup.headless;
        m_Assets = setup.assets;
        if (IMG_Init(IMG_INIT_PNG) == 0) Log::Warning("PNG support failed to start: {0}", IMG_GetError());
        if (TTF_Init() != 0) Log::Warning("text drawing failed to start: {0}", TTF_GetError());
        m_Started = true;
        if (m_Headless)
        {
            // No window: a software surface drawn only when a screenshot is due.
            m_Size = HeadlessBackend::ScreenPixels;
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
            m_Size = DesktopWindowSize(screenHeight);
            m_Window = SDL_CreateWindow("Orvik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_Size.x, m_Size.y,
                                        SDL_WINDOW_SHOWN);
            if (!m_Window)
            {
                Log::Error("the window failed to open: {0}", SDL_GetError());
                return false;
            }
            m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!m_Renderer) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
            if (!m_Renderer)
            {
                Log::Error("no renderer for the window: {0}", SDL_GetError());
                return false;
            }
            m_VideoStarted = true;
        }
        if (m_Renderer) m_Draw = std::make_unique<SdlRenderer>(m_Renderer, m_Surface, m_Assets);
        m_Audio = std::make_unique<SdlAudio>(m_Assets);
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
            ImGui_ImplSDL2_Shutdown();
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
        TTF_Quit();
        IMG_Quit();
    }

    Vector2Int ScreenSize() const override { return m_Size; }

    void PollEvents(Input& input, bool& quitRequested) override
    {
        if (!m_Window) return;
        SDL_Event e;
        const float h = static_cast<float>(m_Size.y);
        const float w = static_cast<float>(m_Size.x);
        while (SDL_PollEvent(&e))
        {
#if ORVIK_IMGUI_SDLRENDERER
            if (m_GuiStarted) ImGui_ImplSDL2_ProcessEvent(&e);
#endif
            switch (e.type)
            {
            case SDL_QUIT:
                quitRequested = true;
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

    bool TakeFocusChange(bool& focused) override
    {
        if (!m_FocusChanged) return false;
        m_FocusChanged = false;
        focused = m_Focused;
        return true;
    }

    void DrawGui(const std::function<void()>& runPasses) override
    {
        if (!m_Window || !m_Renderer) return;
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
            ImGui_ImplSDL2_InitForSDLRenderer(m_Window);
            ImGui_ImplSDLRenderer_Init(m_Renderer);
            m_GuiStarted = true;
        }
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        runPasses();
        ImGui::Render();
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
#endif
    }

    IRenderer* Renderer() override { return m_Draw.get(); }
    IAudio& Audio() override { return m_Audio ? static_cast<IAudio&>(*m_Audio) : m_NoAudio; }
    bool DrawsEveryFrame() const override { return m_Window != nullptr; }
    void Present() override
    {
        if (m_Window && m_Renderer) SDL_RenderPresent(m_Renderer);
    }

    void WaitForNextFrame(double frameStartSeconds, int targetFrameRate) override
    {
        if (!m_Window || targetFrameRate <= 0) return;
        double target = frameStartSeconds + 1.0 / targetFrameRate;
        double now = SteadySeconds();
        if (target - now > 0.002) SDL_Delay(static_cast<Uint32>((target - now - 0.001) * 1000.0));
    }

private:
    bool m_Headless = true;
    bool m_Started = false;
    bool m_VideoStarted = false;
    bool m_GuiStarted = false;
    bool m_FocusChanged = false;
    bool m_Focused = true;
    const AssetPathResolver* m_Assets = nullptr;
    Vector2Int m_Size = HeadlessBackend::ScreenPixels;
    SDL_Window* m_Window = nullptr;
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlRenderer> m_Draw;
    std::unique_ptr<SdlAudio> m_Audio;
    NullAudio m_NoAudio;
};

} // namespace

SDL_Renderer* SdlRendererOf(IRenderer* renderer)
{
    auto* sdl = dynamic_cast<SdlRenderer*>(renderer);
    return sdl ? sdl->Sdl() : nullptr;
}

bool SetSdlCallLog(IRenderer* renderer, std::vector<SdlDrawCall>* log)
{
    auto* sdl = dynamic_cast<SdlRenderer*>(renderer);
    if (!sdl) return false;
    sdl->SetLog(log);
    return true;
}

std::unique_ptr<IBackend> MakeSdlBackend(const EngineConfig& /*config*/)
{
    return std::make_unique<SdlBackend>();
}

} // namespace Platform
