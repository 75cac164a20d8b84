#include "platform/core/Check.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineGuard.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectMask2D.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <system_error>
#include <unordered_map>

// The draw list: renderers sorted by camera, layer and order, screenshots and GUI passes.
// Index: [drawing]

namespace Platform
{
using EngineDetail::Guarded;
using EngineDetail::WaitEpsilon;

namespace
{
// The draw list holds pictures by address: a part's picture path is made once per template and part.
const std::string* TemplatePartOf(const std::string& templateArt, const std::string& art)
{
    if (art.size() <= TemplatePartArt.size() || art.compare(0, TemplatePartArt.size(), TemplatePartArt) != 0)
        return nullptr;
    thread_local std::unordered_map<std::string, std::string> made;
    std::string key = templateArt + '\n' + art;
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(std::move(key), TemplatePartPicture(templateArt, art)).first;
    return &it->second;
}

float Ratio(float a, float b)
{
    return std::fabs(b) > 1e-12f ? a / b : a;
}
} // namespace

// [drawing] -----------------------------------------------------------------------------------

void Engine::RequestScreenshot(std::string path, std::function<void(bool ok)> done)
{
    m_Screenshots.push_back({std::move(path), std::move(done)});
}

void Engine::Draw()
{
    bool screenshot = !m_Screenshots.empty();
    // Headless, scripted input drives the debug windows frame by frame, drawn or not.
    const bool scriptedGui = !m_GuiPasses.empty() && (m_InputSource || !m_ExtraSources.empty());
    // Counting for --stats: headless draws every half second, so the count sees what a player
    // would have seen.
    const bool counted = !m_Config.statsPath.empty() && m_Clock.FrameCount() % 30 == 0;
    if (!m_Backend->DrawsEveryFrame() && !screenshot && !counted)
    {
        if (scriptedGui && m_Backend->Renderer() != nullptr) m_Backend->DrawGui([this] { RunGuiPasses(); });
        return;
    }
    IRenderer* renderer = m_Backend->Renderer();
    if (!renderer)
    {
        for (auto& s : m_Screenshots)
        {
            Log::Error("screenshot {0} needs a drawing backend", s.path);
            if (s.done) s.done(false);
        }
        m_Screenshots.clear();
        return;
    }

    RenderDrawList(*renderer, nullptr);
    // The GUI passes draw over the scene before any screenshot is taken, so a headless shot
    // shows the debug windows as a window does.
    if (!m_GuiPasses.empty()) m_Backend->DrawGui([this] { RunGuiPasses(); });
    for (auto& s : m_Screenshots)
    {
        bool ok = renderer->SaveScreenshot(s.path);
        if (ok)
            Log::Info("screenshot saved: {0}", s.path);
        else
            Log::Error("screenshot {0} could not be saved", s.path);
        if (s.done) s.done(ok);
    }
    m_Screenshots.clear();
    if (!m_Backend->DrawsEveryFrame()) return;
    m_Backend->Present();
}

void Engine::RunGuiPasses()
{
    for (size_t i = 0; i < m_GuiPasses.size(); ++i)
        if (m_GuiPasses[i].second)
        {
            try
            {
                m_GuiPasses[i].second();
            }
            catch (const std::exception& e)
            {
                Log::Error("a GUI pass failed: {0}", e.what());
            }
        }
    std::erase_if(m_GuiPasses, [](const auto& p) { return !p.second; });
}

// What a renderer shows this frame before it is placed: one picture or text with its tint and
// size in image pixels, or (composite) the moving parts left in m_DrawParts.
struct Engine::DrawLook
{
    DrawItem item;
    Vector2 pixels{100.0f, 100.0f};
    const std::string* templateArt = nullptr; // a skeleton's picture, which its parts are cut from
    bool composite = false;
};

// What the placing of each of a renderer's pictures reads of it, read once for all its parts.
struct Engine::DrawSource
{
    Platform::Renderer* renderer;
    const SceneObject* object;
    const SpriteRenderer* sprite;
    const Canvas* canvas; // the canvas it is drawn on (not a world-space one), or none
    Vector3 scale;
    const DrawMask* clip; // the sprite mask it shows inside, or none
};

// World renderers are drawn once per enabled camera that sees their layer, cameras by
// depth; a canvas with the camera that draws it, else over all of them. With `only`, that
// camera alone and no canvas.
void Engine::RenderDrawList(IRenderer& target, const Camera* only)
{
    GatherDrawCameras(only);
    m_DrawList.clear();
    m_DrawKeys.clear();
    m_DrawSources.clear();
    m_DrawRanksStale = true;
    m_DrawCanvasPlaces.clear();
    m_DrawCanvasLast = 0;
    GatherSpriteMasks(target);
    for (Platform::Renderer* r : m_Renderers)
    {
        if (!r || !r->IsActiveAndEnabled()) continue;
        DrawLook look;
        if (!LookOf(target, *r, look)) continue;
        SceneObject& o = *r->Object();
        if (r->m_DrawCanvasAt != m_SceneChanges)
            r->m_DrawCanvas = o.GetComponentInParent<Canvas>(), r->m_DrawCanvasAt = m_SceneChanges;
        const Canvas* canvas = r->m_DrawCanvas;
        const bool onCanvas = canvas && canvas->RenderMode() != CanvasRenderMode::WorldSpace;
        if (onCanvas && only != nullptr) continue;
        const auto* sprite =
            r->Kind() == Platform::Renderer::DrawnAs::Sprite ? static_cast<SpriteRenderer*>(r) : nullptr;
        const DrawSource source{
            r, &o, sprite, onCanvas ? canvas : nullptr, o.LossyScale(), MaskClipOf(*r, o.Position())};
        if (look.composite)
            PlaceParts(target, source, look);
        else
            Place(source, look.item, look.pixels, o.Position(), o.EulerAngles().z, 0, true);
    }
    SortDrawKeys();
    SubmitDrawList(target);
}

// The enabled cameras by depth (or `only`), and what placing reads of each.
void Engine::GatherDrawCameras(const Camera* only)
{
    if (only != nullptr)
        m_DrawCameras.assign(1, const_cast<Camera*>(only));
    else
    {
        if (m_DrawCamerasAt != m_SceneChanges)
        {
            m_DrawCamerasFound.clear();
            FindComponentsOfType(m_DrawCamerasFound, false);
            m_DrawCamerasAt = m_SceneChanges;
        }
        m_DrawCameras.clear();
        for (Camera* c : m_DrawCamerasFound)
            if (c->Enabled()) m_DrawCameras.push_back(c);
    }
    std::stable_sort(m_DrawCameras.begin(), m_DrawCameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    const float screenH = static_cast<float>(m_Screen.y);
    m_DrawViews.clear();
    for (const Camera* c : m_DrawCameras)
    {
        const float ortho = c->OrthographicSize() > 1e-6f ? c->OrthographicSize() : 5.0f;
        const float unitPixels = screenH / (2.0f * ortho);
        m_DrawViews.push_back({c->Map(), c->CullingMask(), unitPixels, unitPixels / 100.0f});
    }
}

// Sprite masks with a custom range, as world rectangles (the art's size and pivot).
void Engine::GatherSpriteMasks(IRenderer& target)
{
    m_DrawMasks.clear();
    for (Platform::Renderer* r : m_Renderers)
    {
        if (!r || r->Kind() != Platform::Renderer::DrawnAs::Mask) continue;
        auto* mask = static_cast<SpriteMask*>(r);
        if (!mask->IsActiveAndEnabled() || !mask->IsCustomRangeActive()) continue;
        const SceneObject& mo = *mask->Object();
        Vector2 pixels{100.0f, 100.0f};
        if (auto image = target.ImageSize(mask->Sprite())) pixels = *image;
        Vector2 pivot{0.5f, 0.5f};
        if (const AssetManifestEntry* e = m_Manifest.Find(mask->Sprite()); e && e->pivot) pivot = *e->pivot;
        const Vector3 at = mo.Position();
        const Vector3 scale = mo.LossyScale();
        const Vector2 size{pixels.x / 100.0f * std::fabs(scale.x), pixels.y / 100.0f * std::fabs(scale.y)};
        DrawMask m;
        m.layer = mask->SortingLayerId();
        m.back = mask->BackSortingOrder();
        m.front = mask->FrontSortingOrder();
        m.min = {at.x - pivot.x * size.x, at.y - pivot.y * size.y};
        m.max = {m.min.x + size.x, m.min.y + size.y};
        m_DrawMasks.push_back(m);
    }
}

// A sprite, text, effect or skeleton's look, faded by its canvas groups; false when it shows
// nothing (no picture, no text, an effect between bursts, wholly faded).
bool Engine::LookOf(IRenderer& target, Platform::Renderer& r, DrawLook& look)
{
    SceneObject& o = *r.Object();
    using DrawnAs = Platform::Renderer::DrawnAs;
    const DrawnAs drawn = r.Kind();
    const bool counting = !m_Config.statsPath.empty();
    DrawItem& item = look.item;
    Color color = Color::White();
    if (auto* s = drawn == DrawnAs::Sprite ? static_cast<SpriteRenderer*>(&r) : nullptr)
    {
        if (s->Sprite().empty()) return false;
        item.kind = DrawItem::Kind::Sprite;
        item.asset = &s->Sprite();
        color = s->GetColor();
        if (auto size = s->DrawSize())
            look.pixels = *size * 100.0f;
        else if (auto image = target.ImageSize(s->Sprite()))
            look.pixels = *image;
        if (s->FlipX()) look.pixels.x = -look.pixels.x;
        if (s->FlipY()) look.pixels.y = -look.pixels.y;
    }
    else if (auto* t = drawn == DrawnAs::Text ? static_cast<TextLabel*>(&r) : nullptr)
    {
        if (t->Text().empty()) return false;
        item.kind = DrawItem::Kind::Text;
        item.text = &t->Text();
        item.font = &t->Font();
        item.alignment = t->Alignment();
        color = t->GetColor();
        look.pixels = {0.0f, static_cast<float>(t->FontSize())};
    }
    else if (auto* ps = drawn == DrawnAs::Particles ? static_cast<ParticleSystem*>(&r) : nullptr)
    {
        // Particle effects with data draw as several moving parts.
        if (ps->Recipe())
        {
            ps->Particles(m_DrawParts);
            if (m_DrawParts.empty()) return false;
            look.composite = true;
            if (counting) m_DrawnParticles.emplace(ps->RecipeName().empty() ? o.Name() : ps->RecipeName());
        }
        else
        {
            const float p = ps->BurstProgress();
            if (p < 0.0f) return false;
            if (counting) m_StillTemplates.emplace(ps->RecipeName().empty() ? o.Name() : ps->RecipeName());
            item.asset = &ps->PlaceholderAsset();
            const float grow = 40.0f + 80.0f * p; // image pixels: 0.4 to 1.2 units across
            look.pixels = {grow, grow};
            color = Color{1.0f, 1.0f, 1.0f, 0.7f * (1.0f - p)};
        }
        item.kind = DrawItem::Kind::Sprite;
    }
    else if (auto* k = drawn == DrawnAs::Skeleton ? static_cast<SkeletonAnimation*>(&r) : nullptr)
    {
        if (k->DataAsset().empty()) return false;
        item.kind = DrawItem::Kind::Sprite;
        color = k->GetColor();
        // A skin drawn on its own shows its picture; otherwise the data's one picture stands for every skin.
        const std::string& skinned = k->SkinPicture();
        std::optional<Vector2> image;
        if (!skinned.empty()) image = target.ImageSize(skinned);
        item.asset = image ? &skinned : &k->DataAsset();
        if (k->Data())
        {
            // Skeletons with data draw as several moving parts.
            k->Pose(m_DrawParts);
            look.templateArt = item.asset;
            look.composite = true;
            if (counting) m_DrawnSkeletons.emplace(k->DataAsset());
            if (m_DrawParts.empty()) return false;
        }
        else
        {
            if (counting) m_StillTemplates.emplace(k->DataAsset());
            if (!image) image = target.ImageSize(k->DataAsset());
            if (image) look.pixels = *image;
        }
    }
    else
        return false;
    // Canvas groups fade whole branches of interface elements.
    if (CanvasGroup::LiveCount() > 0) color.a *= CanvasGroup::EffectiveAlpha(o);
    if (color.a <= 0.0f) return false;
    item.color = color;
    return true;
}

// Visible inside a mask: of the masks of its sorting layer whose range holds its order, the one
// over its position (several masks of one range show their pictures each in its own place, as a
// curtain's cells do), else the first.
const Engine::DrawMask* Engine::MaskClipOf(const Platform::Renderer& r, Vector3 at) const
{
    SpriteMaskInteraction interaction = SpriteMaskInteraction::None;
    if (r.Kind() == Platform::Renderer::DrawnAs::Sprite)
        interaction = static_cast<const SpriteRenderer&>(r).MaskInteraction();
    else if (r.Kind() == Platform::Renderer::DrawnAs::Skeleton)
        interaction = static_cast<const SkeletonAnimation&>(r).MaskInteraction();
    if (interaction != SpriteMaskInteraction::VisibleInsideMask) return nullptr;
    const DrawMask* first = nullptr;
    for (const DrawMask& m : m_DrawMasks)
        if (m.layer == r.SortingLayerId() && r.SortingOrder() > m.back && r.SortingOrder() <= m.front)
        {
            if (at.x >= m.min.x && at.x <= m.max.x && at.y >= m.min.y && at.y <= m.max.y) return &m;
            if (first == nullptr) first = &m;
        }
    return first;
}

// A canvas draws with the camera its outermost canvas names (screen space with a camera),
// at that camera's place, and over every camera without one; it sorts on its own sorting
// layer or the nearest one named around it.
const Engine::CanvasPlace& Engine::CanvasPlaceOf(const Canvas& canvas)
{
    // Renderers come in runs on the same canvas.
    size_t& last = m_DrawCanvasLast;
    if (last < m_DrawCanvasPlaces.size() && m_DrawCanvasPlaces[last].canvas == &canvas) return m_DrawCanvasPlaces[last];
    for (last = 0; last < m_DrawCanvasPlaces.size(); ++last)
        if (m_DrawCanvasPlaces[last].canvas == &canvas) return m_DrawCanvasPlaces[last];
    std::optional<int> layer;
    const Canvas* outermost = &canvas;
    for (const SceneObject* at = canvas.Object(); at != nullptr; at = at->Parent())
        if (const auto* c = at->GetComponent<Canvas>())
        {
            if (!layer) layer = c->OwnSortingLayerId();
            outermost = c;
        }
    int group = static_cast<int>(m_DrawCameras.size()) + 1;
    if (outermost->RenderMode() == CanvasRenderMode::ScreenSpaceCamera)
        if (const Camera* camera = outermost->WorldCamera())
            if (auto it = std::find(m_DrawCameras.begin(), m_DrawCameras.end(), camera); it != m_DrawCameras.end())
                group = static_cast<int>(it - m_DrawCameras.begin());
    return m_DrawCanvasPlaces.emplace_back(CanvasPlace{&canvas, group, layer.value_or(0), canvas.ScaleFactor()});
}

// Places one picture of a renderer: at a world point, its size in image pixels.
void Engine::Place(const DrawSource& source, DrawItem& item, Vector2 pixels, Vector3 world, float rotationDegrees,
                   int orderOffset, bool fillsRect)
{
    const Platform::Renderer& r = *source.renderer;
    item.rotationDegrees = -rotationDegrees;
    const SortKey key{0, r.SortingLayerId(), r.SortingOrder() + orderOffset, 0, 0, 0, r.m_Serial, 0};
    if (source.canvas)
        PlaceOnCanvas(source, item, pixels, world, key, fillsRect);
    else
        PlaceInWorld(source, item, pixels, world, key);
}

// On a canvas: its place and size in the canvas's scale, clipped by rectangle masks above it,
// sorted as a piece of the canvas.
void Engine::PlaceOnCanvas(const DrawSource& source, DrawItem& item, Vector2 pixels, Vector3 world, SortKey key,
                           bool fillsRect)
{
    const float screenW = static_cast<float>(m_Screen.x);
    const float screenH = static_cast<float>(m_Screen.y);
    const SceneObject& o = *source.object;
    const Canvas& canvas = *source.canvas;
    const Vector3 scale = source.scale;
    const SceneObject& co = *canvas.Object();
    const CanvasPlace& at = CanvasPlaceOf(canvas);
    const float factor = at.factor;
    const Vector3 local = co.InverseTransformPoint(world);
    const Vector3 cs = co.LossyScale();
    if (const auto* rt = o.GetComponent<RectTransform>();
        rt && fillsRect && item.kind == DrawItem::Kind::Sprite && !(source.sprite && source.sprite->DrawSize()))
    {
        // A sprite on a laid-out element fills its rectangle.
        Rect rect = rt->GetRect();
        pixels = {pixels.x < 0 ? -rect.width : rect.width, pixels.y < 0 ? -rect.height : rect.height};
        Vector3 centre = o.TransformPoint({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0});
        Vector3 lc = co.InverseTransformPoint(centre);
        item.center = {screenW * 0.5f + lc.x * factor, screenH * 0.5f - lc.y * factor};
    }
    else
    {
        item.center = {screenW * 0.5f + local.x * factor, screenH * 0.5f - local.y * factor};
        // UI text wraps at the width of its rectangle, as UI labels do by default.
        if (rt && item.kind == DrawItem::Kind::Text)
        {
            // Left- and right-aligned lines start at their rectangle's edge, wherever its pivot.
            if (item.alignment != TextAlignment::Center)
            {
                const Rect rect = rt->GetRect();
                const float edge = item.alignment == TextAlignment::Left ? rect.x : rect.x + rect.width;
                const Vector3 lc = co.InverseTransformPoint(o.TransformPoint({edge, 0, 0}));
                item.center.x = screenW * 0.5f + lc.x * factor;
            }
            item.wrapWidth = std::max(0.0f, rt->GetRect().width * Ratio(scale.x, cs.x) * factor);
            item.boxHeight = std::max(0.0f, rt->GetRect().height * Ratio(scale.y, cs.y) * factor);
        }
    }
    item.size = {pixels.x * Ratio(scale.x, cs.x) * factor, pixels.y * Ratio(scale.y, cs.y) * factor};
    // Rectangle masks above the element clip it; wholly masked sprites are left out.
    if (RectMask2D::LiveCount() > 0 &&
        RectMask2D::ScreenClip(o, co, factor, {screenW, screenH}, item.clipMin, item.clipMax))
    {
        if (item.clipMax.x <= item.clipMin.x || item.clipMax.y <= item.clipMin.y) return;
        if (item.kind == DrawItem::Kind::Sprite)
        {
            const float reach = 0.5f * std::sqrt(item.size.x * item.size.x + item.size.y * item.size.y);
            if (item.center.x + reach < item.clipMin.x || item.center.x - reach > item.clipMax.x ||
                item.center.y + reach < item.clipMin.y || item.center.y - reach > item.clipMax.y)
                return;
        }
        item.clipped = true;
    }
    key.innerLayer = key.layer;
    key.innerOrder = key.order;
    key.onCanvas = 1;
    key.group = at.group;
    key.layer = at.layer;
    key.order = canvas.SortingOrder();
    PushDrawItem(item, key, *source.renderer);
}

// In the world: once for each camera that sees its layer (or as by a bare one), left out
// where wholly off the screen, clipped by its sprite mask.
void Engine::PlaceInWorld(const DrawSource& source, DrawItem& item, Vector2 pixels, Vector3 world, SortKey key)
{
    const float screenW = static_cast<float>(m_Screen.x);
    const float screenH = static_cast<float>(m_Screen.y);
    // Without a camera the world is seen as by one at the origin of size 5.
    const float unitPixelsBare = screenH / (2.0f * 5.0f), toScreenBare = unitPixelsBare / 100.0f;
    const int cameraCount = static_cast<int>(m_DrawCameras.size());
    const DrawMask* clip = source.clip;
    const Vector3 scale = source.scale;
    const uint32_t layerBit = 1u << source.object->Layer();
    for (int ci = 0; ci < std::max(cameraCount, 1); ++ci)
    {
        const DrawView* view = cameraCount > 0 ? &m_DrawViews[static_cast<size_t>(ci)] : nullptr;
        if (view && !(view->cullingMask & layerBit)) continue;
        const float unitPixels = view ? view->unitPixels : unitPixelsBare;
        const Camera::Mapping* map = view ? &view->map : nullptr;
        const Vector3 sp =
            map ? map->Screen(world)
                : Vector3{screenW * 0.5f + world.x * unitPixels, screenH * 0.5f + world.y * unitPixels, 0};
        item.center = {sp.x, screenH - sp.y};
        const float toScreen = view ? view->toScreen : toScreenBare; // image pixels are 1/100 unit
        item.size = {pixels.x * scale.x * toScreen, pixels.y * scale.y * toScreen};
        // A sprite wholly off the screen is left out: the backend would clip all of it.
        if (item.kind == DrawItem::Kind::Sprite)
        {
            const float reach = 0.5f * std::sqrt(item.size.x * item.size.x + item.size.y * item.size.y);
            if (item.center.x + reach < 0.0f || item.center.x - reach > screenW || item.center.y + reach < 0.0f ||
                item.center.y - reach > screenH)
                continue;
        }
        item.clipped = clip != nullptr;
        if (clip)
        {
            auto toPixels = [&](float x, float y)
            {
                const Vector3 p = map ? map->Screen({x, y, world.z})
                                      : Vector3{screenW * 0.5f + x * unitPixels, screenH * 0.5f + y * unitPixels, 0};
                return Vector2{p.x, screenH - p.y};
            };
            const Vector2 a = toPixels(clip->min.x, clip->min.y), b = toPixels(clip->max.x, clip->max.y);
            item.clipMin = {std::min(a.x, b.x), std::min(a.y, b.y)};
            item.clipMax = {std::max(a.x, b.x), std::max(a.y, b.y)};
        }
        key.group = ci;
        PushDrawItem(item, key, *source.renderer);
    }
}

// A skeleton's or effect's moving parts, each placed as a picture of its own.
void Engine::PlaceParts(IRenderer& target, const DrawSource& source, const DrawLook& look)
{
    const SceneObject& o = *source.object;
    const bool onCanvas = source.canvas != nullptr;
    const std::string* templateArt = look.templateArt;
    const Color color = look.item.color;
    // Skeleton space is in image pixels: object units under a screen canvas, 1/100 in the world.
    const float k = onCanvas ? 1.0f : 0.01f;
    // A skeleton on a laid-out element stands in its rectangle's centre, and the template's
    // picture fills the rectangle, as the still picture did.
    Vector2 origin;
    std::optional<Vector2> templateSize;
    if (const auto* rt = onCanvas && templateArt ? o.GetComponent<RectTransform>() : nullptr)
    {
        const Rect rect = rt->GetRect();
        origin = {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
        if (rect.width > 0.0f && rect.height > 0.0f) templateSize = Vector2{rect.width, rect.height};
    }
    DrawItem item = look.item;
    item.moving = true;
    const float objectTurn = o.EulerAngles().z;
    for (const MotionPart& part : m_DrawParts)
    {
        DrawItem p = item;
        const bool ownPicture = *part.art == TemplateArt && templateArt;
        const std::string* partArt = templateArt ? TemplatePartOf(*templateArt, *part.art) : nullptr;
        p.asset = ownPicture ? templateArt : partArt ? partArt : part.art;
        Vector2 size = part.size;
        if (ownPicture && templateSize && (size.x <= 0.0f || size.y <= 0.0f)) size = *templateSize;
        if (size.x <= 0.0f || size.y <= 0.0f)
        {
            const auto image = target.ImageSize(*p.asset);
            const Vector2 own = image ? *image : Vector2{100.0f, 100.0f};
            if (size.x <= 0.0f) size.x = own.x;
            if (size.y <= 0.0f) size.y = own.y;
        }
        size = {size.x * part.scale.x, size.y * part.scale.y};
        p.color = {color.r * part.color.r, color.g * part.color.g, color.b * part.color.b, color.a * part.color.a};
        if (p.color.a <= 0.0f) continue;
        const Vector3 world = o.TransformPoint({origin.x + part.at.x * k, origin.y + part.at.y * k, 0.0f});
        Place(source, p, size, world, objectTurn + part.rotation, part.order, false);
    }
}

void Engine::PushDrawItem(const DrawItem& item, SortKey key, const Platform::Renderer& source)
{
    key.item = m_DrawList.size();
    m_DrawList.push_back(item);
    m_DrawKeys.push_back(key);
    m_DrawSources.push_back(&source);
}

// The frame cleared in the first solid-colour or sky camera's colour, then the items in order.
void Engine::SubmitDrawList(IRenderer& target)
{
    Color clear{0.1f, 0.1f, 0.12f, 1.0f};
    for (const Camera* c : m_DrawCameras)
        if (c->ClearFlags() == CameraClearFlags::SolidColor || c->ClearFlags() == CameraClearFlags::Skybox)
        {
            clear = c->BackgroundColor();
            break;
        }
    clear.a = 1.0f;
    target.BeginFrame(m_Screen, clear);
    for (const SortKey& k : m_DrawKeys)
        target.Draw(m_DrawList[k.item]);
    target.EndFrame();
}

void Engine::SortDrawKeys()
{
    auto before = [](const SortKey& a, const SortKey& b)
    {
        if (a.group != b.group) return a.group < b.group;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.onCanvas != b.onCanvas) return a.onCanvas < b.onCanvas;
        if (a.innerLayer != b.innerLayer) return a.innerLayer < b.innerLayer;
        if (a.innerOrder != b.innerOrder) return a.innerOrder < b.innerOrder;
        if (a.serial != b.serial) return a.serial < b.serial;
        return a.item < b.item; // a skeleton's or effect's parts in their own order
    };
    // Every key differs in its item, so there is one sorted order: last frame's order, where it
    // puts this frame's keys in rising order, is that one.
    const size_t count = m_DrawKeys.size();
    bool kept = m_DrawOrder.size() == count;
    m_DrawSorted.resize(count);
    for (size_t i = 0; kept && i < count; ++i)
    {
        m_DrawSorted[i] = m_DrawKeys[m_DrawOrder[i]];
        kept = i == 0 || before(m_DrawSorted[i - 1], m_DrawSorted[i]);
    }
    if (!kept)
    {
        m_DrawSorted = m_DrawKeys;
        std::sort(m_DrawSorted.begin(), m_DrawSorted.end(), before);
        m_DrawOrder.resize(count);
        for (size_t i = 0; i < count; ++i)
            m_DrawOrder[i] = m_DrawSorted[i].item;
    }
    m_DrawKeys.swap(m_DrawSorted);
}

void Engine::DrawAtHierarchyPlace(Platform::Renderer& renderer)
{
    SceneObject* o = renderer.Object();
    if (o == nullptr) return;
    // The latest-made renderer before it in the hierarchy (depth first) up to its canvas: the
    // object's own others, its parents', and every branch of an earlier sibling on the way up
    // (other canvases sort by their own order). Taking its serial puts this one right after it;
    // equal serials draw in the renderers' list order, where this one, made later, comes after.
    uint64_t before = 0;
    // Only renderers that sort by serial against it count: the same layer and order, the same
    // canvas (a nested canvas sorts by its own order), so a mask drawn below at another order
    // but made later does not lift it.
    auto note = [&](const SceneObject& object)
    {
        for (const auto& c : object.Components())
            if (const auto* r = dynamic_cast<const Platform::Renderer*>(c.get());
                r != nullptr && r != &renderer && r->SortingLayerId() == renderer.SortingLayerId() &&
                r->SortingOrder() == renderer.SortingOrder())
                before = std::max(before, c->m_Serial);
    };
    auto noteBranch = [&](auto& self, const SceneObject& branch) -> void
    {
        if (branch.GetComponent<Canvas>() != nullptr) return;
        note(branch);
        for (const SceneObject* child : branch.Children())
            self(self, *child);
    };
    note(*o);
    for (const SceneObject* at = o; at->Parent() != nullptr && at->GetComponent<Canvas>() == nullptr; at = at->Parent())
    {
        const SceneObject& parent = *at->Parent();
        note(parent);
        for (const SceneObject* sibling : parent.Children())
        {
            if (sibling == at) break;
            noteBranch(noteBranch, *sibling);
        }
    }
    if (before != 0 && before < renderer.m_Serial) renderer.m_Serial = before;
}

std::optional<size_t> Engine::DrawnRank(const Platform::Renderer& renderer)
{
    if (m_DrawRanksStale)
    {
        m_DrawRanks.clear();
        for (size_t i = 0; i < m_DrawKeys.size(); ++i)
            m_DrawRanks.try_emplace(m_DrawSources[m_DrawKeys[i].item], i);
        m_DrawRanksStale = false;
    }
    auto it = m_DrawRanks.find(&renderer);
    if (it == m_DrawRanks.end()) return std::nullopt;
    return it->second;
}

bool Engine::CaptureCamera(Camera& camera, int x, int y, int width, int height, Texture2D& out)
{
    IRenderer* renderer = m_Backend->Renderer();
    if (renderer == nullptr) return false;
    if (camera.Object() != nullptr) camera.Object()->SetActive(true);
    RenderDrawList(*renderer, &camera);
    out.width = width;
    out.height = height;
    if (renderer->ReadPixels(x, y, width, height, out.rgba)) return true;
    out = {};
    return false;
}

int Engine::AddGuiPass(std::function<void()> pass)
{
    if (!pass) return 0;
    m_GuiPasses.emplace_back(++m_NextGuiPass, std::move(pass));
    return m_NextGuiPass;
}

void Engine::SetGuiSetup(std::function<void()> setup)
{
    m_Backend->SetGuiSetup(std::move(setup));
}

void Engine::RemoveGuiPass(int id)
{
    // Cleared, not erased: a pass may remove itself while the passes run.
    for (auto& [passId, pass] : m_GuiPasses)
        if (passId == id) pass = nullptr;
}

} // namespace Platform
