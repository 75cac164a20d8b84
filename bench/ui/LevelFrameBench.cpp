// A busy level frame at 640x1136 (or ORVIK_BENCH_SIZE): a new player's first level, reached through the menu's Play
// as a player does, the board played by the bot through the pointer (--bot-board), and frozen
// on a frame of a cascade (pieces falling, effects running: skeletons and particles playing, at
// least one moving part) with the level's HUD over it. It is
// drawn by the game's renderer (the SDL software renderer of a headless run) beside a plain SDL
// program drawing the same textured sprites at the same places: each image item as its own art
// (the built PNG, loaded once as a texture, stretched to the item's rectangle with its tint,
// alpha, rotation, flip and clip), each text item as one texture of its size.
//  - Engine: the frame drawn by the game's renderer, drawn again whole as after any change (the
//    clear colour alternates, so nothing of the last frame can be kept);
//  - PlainSdl: the same frame by plain SDL;
//  - PlainSdl_AtSize: the same, each image's art scaled beforehand to its drawn size (the
//    cheapest plain SDL can draw these sprites: a copy with blending, no scaling);
//  - SideBySide: the engine and PlainSdl_AtSize in turn each iteration; wall and thread CPU of
//    each and their ratios.
// Budget: the engine within 1.1x of plain SDL. The game is started once per process.

#include "HeadlessGameOptions.h"
#include "app/GameComposition.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "support/PlainSdlBaseline.h"
#include "ui/core/UGUIComponent.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// The items of the frozen frame with the art of each image item.
class ArtRecorder final : public Platform::IRenderer
{
public:
    explicit ArtRecorder(Platform::IRenderer& inner) : m_Inner(inner), m_Plain(inner) {}
    std::optional<Platform::Vector2> ImageSize(const std::string& p) override { return m_Inner.ImageSize(p); }
    Platform::Vector2 MeasureText(const std::string& t, const std::string& f, int s) override
    {
        return m_Inner.MeasureText(t, f, s);
    }
    std::vector<float> CharacterAdvances(const std::string& t, const std::string& f, int s) override
    {
        return m_Inner.CharacterAdvances(t, f, s);
    }
    void BeginFrame(Platform::Vector2Int screen, Platform::Color clear) override
    {
        assets.clear();
        moving = 0;
        m_Plain.BeginFrame(screen, clear);
    }
    void Draw(const Platform::DrawItem& item) override
    {
        const size_t before = m_Plain.items.size();
        m_Plain.Draw(item);
        if (m_Plain.items.size() == before) return;
        moving += item.moving ? 1 : 0;
        assets.push_back(item.kind == Platform::DrawItem::Kind::Sprite && item.asset ? *item.asset : std::string());
    }
    void EndFrame() override { m_Plain.EndFrame(); }
    bool SaveScreenshot(const std::string& path) override { return m_Plain.SaveScreenshot(path); }

    Bench::RecordingRenderer& Plain() { return m_Plain; }
    const Bench::RecordingRenderer& Plain() const { return m_Plain; }
    std::vector<std::string> assets; // per recorded item: its image, or empty for a text
    int moving = 0;                  // parts of skeletons and particle effects playing

private:
    Platform::IRenderer& m_Inner;
    Bench::RecordingRenderer m_Plain;
};

// The built art of an image path, one texture per file (null when it has no picture).
class ArtTextures
{
public:
    explicit ArtTextures(SDL_Renderer* r) : m_Renderer(r) {}
    ~ArtTextures()
    {
        for (auto& [k, t] : m_Textures)
            if (t) SDL_DestroyTexture(t);
    }
    ArtTextures(const ArtTextures&) = delete;
    ArtTextures& operator=(const ArtTextures&) = delete;
    SDL_Texture* Of(const std::string& asset)
    {
        if (auto it = m_Textures.find(asset); it != m_Textures.end()) return it->second;
        SDL_Texture* t = nullptr;
        if (SDL_Surface* s = Load(asset))
        {
            t = SDL_CreateTextureFromSurface(m_Renderer, s);
            SDL_FreeSurface(s);
            if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
        return m_Textures.emplace(asset, t).first->second;
    }

    // The art scaled beforehand to w x h, so drawing it copies pixels without scaling.
    SDL_Texture* AtSize(const std::string& asset, int w, int h)
    {
        const std::string key = asset + "#" + std::to_string(w) + "x" + std::to_string(h);
        if (auto it = m_Textures.find(key); it != m_Textures.end()) return it->second;
        SDL_Texture* t = nullptr;
        if (SDL_Surface* s = Load(asset))
        {
            SDL_Surface* scaled =
                SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_RGBA32);
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(s, nullptr, scaled, nullptr);
            t = SDL_CreateTextureFromSurface(m_Renderer, scaled);
            SDL_FreeSurface(scaled);
            SDL_FreeSurface(s);
            if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
        return m_Textures.emplace(key, t).first->second;
    }

private:
    static SDL_Surface* Load(const std::string& asset)
    {
        for (const fs::path root : {fs::path(ORVIK_GENERATED_CONTENT_DIR), fs::path(ORVIK_CONTENT_DIR)})
        {
            fs::path file = root / asset;
            if (file.extension() != ".png" && file.extension() != ".jpg") file.replace_extension(".png");
            std::error_code ec;
            if (!fs::is_regular_file(file, ec)) continue;
            SDL_Surface* s = IMG_Load(file.c_str());
            if (s == nullptr) return nullptr;
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            return rgba;
        }
        return nullptr;
    }

    SDL_Renderer* m_Renderer;
    std::map<std::string, SDL_Texture*> m_Textures;
};

struct LevelScene
{
    std::optional<Platform::Engine> engine;
    std::optional<ArtRecorder> recorder;
    std::optional<Bench::SpriteTextures> plainTextures;
    std::optional<ArtTextures> art;
    std::vector<SDL_Texture*> atSize; // per item: its art scaled to its drawn size (or the disc)
    SDL_Renderer* sdl = nullptr;
    std::string error;
    int frame = 0;
    int artItems = 0;
};

LevelScene* g_Scene = nullptr;

// Menu's Play, past the comic, into the first level.
constexpr const char* Steps = R"({"tap": "Menu/Panel/_Play", "within": 3000}
{"wait": "SkipUI/Panel/_Arrow", "within": 1800, "optional": true}
{"wait": "Game", "within": 6000}
)";

std::string PlayToBusyFrame(LevelScene& scene)
{
    Platform::Log::SetLevel(Platform::LogLevel::Error);
    const fs::path dir = fs::temp_directory_path() / "orvik-level-frame-bench";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir / "data", ec);
    const fs::path steps = dir / "steps.jsonl";
    std::ofstream(steps) << Steps;
    std::string error;
    std::optional<Platform::EngineConfig> config = Platform::EngineConfig::Parse(
        std::vector<std::string>{"--headless", "--size", Bench::BenchScreenSize(), "--data-dir",
                                 (dir / "data").string(), "--input", steps.string(), "--bot-board"},
        error);
    if (!config) return "bad options: " + error;
    Platform::FrameworkSettings settings;
    if (!Orvik::App::ParseOptions(*config, settings, error)) return "bad game options: " + error;
    scene.engine.emplace(*config, Platform::MakeSdlBackend(*config));
    Platform::Engine& engine = *scene.engine;
    Orvik::App::Compose(engine, settings);
    if (!engine.Initialize() || !engine.Renderer() || !Platform::SdlRendererOf(engine.Renderer()))
        return "no SDL software renderer";
    const auto inLevel = [&engine]
    {
        Orvik::UGUIComponent* ui = Orvik::Framework::HasUGUI();
        return engine.Find("Game") != nullptr && ui != nullptr && ui->IsOpenView(Orvik::UIName::GameView);
    };
    int frame = 0;
    for (; frame < 8000 && !inLevel(); ++frame)
        if (!engine.Tick()) return "the game stopped before the level";
    if (!inLevel()) return "the level did not open";
    // The board's own openings and the first moves; then the first frame of a cascade that
    // draws at least a tenth more than the board at rest.
    ArtRecorder& recorder = scene.recorder.emplace(*engine.Renderer());
    for (int i = 0; i < 240; ++i, ++frame)
        engine.Tick();
    engine.DrawFrameTo(recorder);
    const size_t rest = recorder.Plain().items.size();
    size_t busiest = 0;
    for (int i = 0; i < 3600; ++i, ++frame)
    {
        if (!engine.Tick()) return "the game stopped in the level";
        engine.DrawFrameTo(recorder);
        busiest = std::max(busiest, recorder.Plain().items.size());
        if (recorder.Plain().items.size() * 10 >= rest * 11 && recorder.moving > 0) break;
    }
    if (recorder.Plain().items.size() * 10 < rest * 11 || recorder.moving == 0)
        return "no busy frame with effects playing (at rest " + std::to_string(rest) + " items, at most " +
               std::to_string(busiest) + ")";
    scene.frame = frame;
    scene.sdl = Platform::SdlRendererOf(engine.Renderer());
    scene.art.emplace(scene.sdl);
    scene.plainTextures.emplace(scene.sdl);
    std::vector<Bench::PlainSprite>& items = recorder.Plain().items;
    for (size_t i = 0; i < items.size(); ++i)
    {
        Bench::PlainSprite& s = items[i];
        SDL_Texture* art = recorder.assets[i].empty() ? nullptr : scene.art->Of(recorder.assets[i]);
        if (art != nullptr)
        {
            // The art carries its colours; the tint is the item's, as the engine applies it.
            s.texture = art;
            SDL_SetTextureColorMod(art, 255, 255, 255);
            ++scene.artItems;
        }
        else
            s.texture = scene.plainTextures->Of(s.dst.w, s.dst.h, s.r, s.g, s.b);
        SDL_Texture* scaled = art != nullptr ? scene.art->AtSize(recorder.assets[i], static_cast<int>(s.dst.w + 0.5f),
                                                                 static_cast<int>(s.dst.h + 0.5f))
                                             : nullptr;
        scene.atSize.push_back(scaled != nullptr ? scaled : s.texture);
    }
    engine.DrawFrameTo(*engine.Renderer()); // the engine's caches warm
    return {};
}

LevelScene* Scene(benchmark::State& state)
{
    if (g_Scene == nullptr)
    {
        g_Scene = new LevelScene;
        g_Scene->error = PlayToBusyFrame(*g_Scene);
    }
    if (!g_Scene->error.empty())
    {
        state.SkipWithError(g_Scene->error.c_str());
        return nullptr;
    }
    return g_Scene;
}

// Plain SDL: every item as one textured sprite, tinted and faded as the engine draws it; with
// atSize, each image's art made beforehand at its drawn size (no scaling while drawing).
void DrawPlain(LevelScene& scene, bool atSize = false)
{
    SDL_Renderer* r = scene.sdl;
    const Bench::RecordingRenderer& frame = scene.recorder->Plain();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, Bench::Byte(frame.clear.r), Bench::Byte(frame.clear.g), Bench::Byte(frame.clear.b), 255);
    SDL_RenderClear(r);
    for (size_t i = 0; i < frame.items.size(); ++i)
    {
        const Bench::PlainSprite& s = frame.items[i];
        SDL_Texture* texture = atSize ? scene.atSize[i] : s.texture;
        if (s.a == 0 || texture == nullptr) continue;
        if (s.clipped) SDL_RenderSetClipRect(r, &s.clip);
        if (!scene.recorder->assets[i].empty()) SDL_SetTextureColorMod(texture, s.r, s.g, s.b);
        SDL_SetTextureAlphaMod(texture, s.a);
        if (s.angle == 0.0 && s.flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(r, texture, nullptr, &s.dst);
        else
            SDL_RenderCopyExF(r, texture, nullptr, &s.dst, s.angle, nullptr, s.flip);
        if (s.clipped) SDL_RenderSetClipRect(r, nullptr);
    }
    SDL_RenderFlush(r);
}

void Counters(benchmark::State& state, const LevelScene& scene)
{
    state.counters["items"] = static_cast<double>(scene.recorder->Plain().items.size());
    state.counters["art_items"] = scene.artItems;
    state.counters["moving_items"] = scene.recorder->moving;
    state.counters["frame"] = scene.frame;
}

void BM_BusyLevelFrame_Engine(benchmark::State& state)
{
    LevelScene* scene = Scene(state);
    if (scene == nullptr) return;
    Bench::ChangingFrame changing(*scene->engine->Renderer());
    for (auto _ : state)
        scene->engine->DrawFrameTo(changing);
    Counters(state, *scene);
}

void BM_BusyLevelFrame_PlainSdl(benchmark::State& state)
{
    LevelScene* scene = Scene(state);
    if (scene == nullptr) return;
    for (auto _ : state)
        DrawPlain(*scene);
    Counters(state, *scene);
}

void BM_BusyLevelFrame_PlainSdl_AtSize(benchmark::State& state)
{
    LevelScene* scene = Scene(state);
    if (scene == nullptr) return;
    for (auto _ : state)
        DrawPlain(*scene, true);
    Counters(state, *scene);
}

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Both drawings in turn, so the machine's load falls on both alike.
void BM_BusyLevelFrame_SideBySide(benchmark::State& state)
{
    LevelScene* scene = Scene(state);
    if (scene == nullptr) return;
    using Clock = std::chrono::steady_clock;
    Bench::ChangingFrame changing(*scene->engine->Renderer());
    double engineWall = 0, engineCpu = 0, plainWall = 0, plainCpu = 0;
    for (auto _ : state)
    {
        const auto w0 = Clock::now();
        const double c0 = ThreadSeconds();
        scene->engine->DrawFrameTo(changing);
        const auto w1 = Clock::now();
        const double c1 = ThreadSeconds();
        DrawPlain(*scene, true);
        const auto w2 = Clock::now();
        const double c2 = ThreadSeconds();
        engineWall += std::chrono::duration<double>(w1 - w0).count();
        plainWall += std::chrono::duration<double>(w2 - w1).count();
        engineCpu += c1 - c0;
        plainCpu += c2 - c1;
    }
    const double n = static_cast<double>(state.iterations());
    Counters(state, *scene);
    state.counters["engine_wall_us"] = engineWall / n * 1e6;
    state.counters["engine_cpu_us"] = engineCpu / n * 1e6;
    state.counters["plain_wall_us"] = plainWall / n * 1e6;
    state.counters["plain_cpu_us"] = plainCpu / n * 1e6;
    state.counters["wall_ratio"] = plainWall > 0 ? engineWall / plainWall : 0.0;
    state.counters["cpu_ratio"] = plainCpu > 0 ? engineCpu / plainCpu : 0.0;
}

BENCHMARK(BM_BusyLevelFrame_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyLevelFrame_PlainSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyLevelFrame_PlainSdl_AtSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyLevelFrame_SideBySide)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    // --screenshot=FILE: the frozen frame saved as a PNG (the game's drawing).
    std::string screenshot;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--screenshot=", 0) == 0)
        {
            screenshot = std::string(argv[i]).substr(13);
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    benchmark::Initialize(&argc, argv);
    if (!screenshot.empty())
    {
        g_Scene = new LevelScene;
        g_Scene->error = PlayToBusyFrame(*g_Scene);
        bool saved = false;
        if (g_Scene->error.empty())
        {
            g_Scene->engine->DrawFrameTo(*g_Scene->engine->Renderer());
            saved = g_Scene->engine->Renderer()->SaveScreenshot(screenshot);
        }
        std::fprintf(stderr, "%s\n",
                     saved ? ("saved " + screenshot).c_str() : ("not saved: " + g_Scene->error).c_str());
    }
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_Scene != nullptr)
    {
        g_Scene->atSize.clear();
        g_Scene->art.reset();
        g_Scene->plainTextures.reset();
        if (g_Scene->engine && g_Scene->error.empty()) g_Scene->engine->Shutdown();
        Orvik::App::Decompose();
        delete g_Scene;
    }
    return 0;
}
