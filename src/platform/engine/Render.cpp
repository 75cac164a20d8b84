/*
 * Computes what drawing needs to know: layer ids, estimated text sizes, material values, particle
 * playback, camera mapping and canvas scale. Most results are worked out on request from stored
 * settings. Particle systems also carry a clock, which Play resets, Update advances, and Particles
 * and BurstProgress read. Cameras and canvases take the screen size from the engine through their
 * object, or the headless size when they have none.
 */
#include "platform/engine/Render.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LineBreak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <set>

namespace Platform
{
namespace
{
// A name's index is its id, so inserting a name shifts the ids after it. Entry 0 is the fallback
// for unknown names and ids.
const std::array<std::string, 14> s_SortingLayers = {"Default",    "TileBg", "Grass", "GrassEffect", "Plate",
                                                     "WaterFG",    "Base",   "Upper", "Shadow",      "Effect",
                                                     "Foreground", "Plane",  "Tips",  "UIEffect"};
std::mutex s_LayerMutex;
// Returns the live table, so callers hold s_LayerMutex for as long as they use the reference.
// Slots not named here stay empty until SetName fills them.
std::array<std::string, Layers::Count>& LayerNames()
{
    static std::array<std::string, Layers::Count> names = []
    {
        std::array<std::string, Layers::Count> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        // Project layers. 8, 9, 10, 15 and up, 25 and 30 are used by number in the town, so the
        // window and guide layers sit below them.
        n[6] = "Window";
        n[7] = "Guide";
        return n;
    }();
    return names;
}
} // namespace

int SortingLayers::IdOf(std::string_view name)
{
    for (size_t i = 0; i < s_SortingLayers.size(); ++i)
        if (s_SortingLayers[i] == name) return static_cast<int>(i);
    // The name table is constant and needs no lock; this one guards only the set that limits the
    // warning to one per unknown name.
    static std::mutex mutex;
    static std::set<std::string, std::less<>> warned;
    std::lock_guard lock(mutex);
    if (warned.insert(std::string(name)).second)
        Log::Warning("unknown sorting layer \"{0}\"; drawn as \"Default\"", name);
    return 0;
}

const std::string& SortingLayers::NameOf(int id)
{
    if (id < 0 || id >= static_cast<int>(s_SortingLayers.size())) return s_SortingLayers[0];
    return s_SortingLayers[static_cast<size_t>(id)];
}

int SortingLayers::Count()
{
    return static_cast<int>(s_SortingLayers.size());
}

int Layers::NameToLayer(std::string_view name)
{
    std::lock_guard lock(s_LayerMutex);
    auto& names = LayerNames();
    // Unnamed slots are skipped, so an empty name finds nothing and gives -1. If two slots share a
    // name, the lower one wins.
    for (int i = 0; i < Count; ++i)
        if (!names[static_cast<size_t>(i)].empty() && names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

// Returns a copy made under the lock, since SetName may replace the stored string afterwards.
std::string Layers::LayerToName(int layer)
{
    if (layer < 0 || layer >= Count) return {};
    std::lock_guard lock(s_LayerMutex);
    return LayerNames()[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, std::string name)
{
    if (layer < 0 || layer >= Count) return;
    std::lock_guard lock(s_LayerMutex);
    LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

// Estimates one line without a font: 0.55 of the pixel size for an ASCII byte, a full size for any
// other character. At size 20, one ASCII letter and one wider character give 11 + 20 = 31 by 24. A
// newline would count as a letter, so callers deal with it first.
Vector2 MeasureTextLayout(std::string_view utf8, int pixelSize)
{
    float width = 0.0f;
    for (size_t i = 0; i < utf8.size();)
    {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        const size_t len = LineBreakRules::Utf8Length(c);
        width += (c < 0x80 ? 0.55f : 1.0f) * static_cast<float>(pixelSize);
        i += len;
    }
    return {width, 1.2f * static_cast<float>(pixelSize)};
}

// Gives one entry per character, not per byte. A newline keeps its entry, with width 0, so that
// indices still match the characters.
std::vector<float> EstimatedAdvances(std::string_view utf8, int pixelSize)
{
    std::vector<float> advances;
    for (size_t i = 0; i < utf8.size();)
    {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const size_t len = LineBreakRules::Utf8Length(c);
        advances.push_back(c == '\n' ? 0.0f : MeasureTextLayout(utf8.substr(i, len), pixelSize).x);
        i += len;
    }
    return advances;
}

// Takes the widest line and adds up the line heights. Empty text still counts as one line, and a
// trailing newline adds another: "ab\n" at size 20 is 22 by 48.
Vector2 TextLabel::PreferredSize() const
{
    Vector2 size{0.0f, 0.0f};
    std::string_view text = m_Text;
    size_t start = 0;
    while (true)
    {
        size_t end = text.find('\n', start);
        Vector2 line =
            MeasureTextLayout(text.substr(start, end == std::string_view::npos ? end : end - start), m_FontSize);
        size.x = std::max(size.x, line.x);
        size.y += line.y;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return size;
}

// Overwrites an existing entry, so a name occurs once in the list and the getter's first match is
// the current value.
void Renderer::SetMaterialFloat(std::string_view name, float value)
{
    for (auto& [n, v] : m_Floats)
        if (n == name)
        {
            v = value;
            return;
        }
    m_Floats.emplace_back(std::string(name), value);
}

float Renderer::GetMaterialFloat(std::string_view name, float defaultValue) const
{
    for (const auto& [n, v] : m_Floats)
        if (n == name) return v;
    return defaultValue;
}

void Renderer::SetMaterialColor(std::string_view name, Color value)
{
    for (auto& [n, v] : m_Colors)
        if (n == name)
        {
            v = value;
            return;
        }
    m_Colors.emplace_back(std::string(name), value);
}

Color Renderer::GetMaterialColor(std::string_view name, Color defaultValue) const
{
    for (const auto& [n, v] : m_Colors)
        if (n == name) return v;
    return defaultValue;
}

namespace
{
// Steps one shared counter from a fixed start, wrapping on overflow, so a system's seed depends
// only on how many were made before it.
uint32_t NextParticleSeed()
{
    static uint32_t next = 0x2545F491u;
    next = next * 1664525u + 1013904223u;
    return next;
}
} // namespace

ParticleSystem::ParticleSystem() : m_Seed(NextParticleSeed()) {}

// Copies the settings but not the playback state or the cached recipe, and takes a fresh seed so
// the copy does not share the original's. A new setting has to be added to this list to survive
// cloning.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Clonable<ParticleSystem, Renderer>(other), m_Duration(other.m_Duration), m_StartDelay(other.m_StartDelay),
      m_StartLifetime(other.m_StartLifetime), m_Loop(other.m_Loop), m_PlayOnAwake(other.m_PlayOnAwake),
      m_Emission(other.m_Emission), m_Rate(other.m_Rate), m_RecipeName(other.m_RecipeName), m_Seed(NextParticleSeed())
{
}

const ParticleRecipe* ParticleSystem::Recipe() const
{
    if (!Object()) return nullptr;
    const MotionLibrary& library = GetEngine().Motion();
    // The lookup is repeated only when the library's generation changes. A missing recipe is
    // cached too, as null. Without a recipe name the object's name is the key.
    if (m_RecipeGeneration != library.Generation())
    {
        m_RecipeGeneration = library.Generation();
        m_Recipe = library.FindParticle(m_RecipeName.empty() ? Object()->Name() : m_RecipeName);
    }
    return m_Recipe;
}

// A recipe's own length replaces both duration and lifetime. Without one, a particle born at the
// last moment still lives out its time: delay 0.5, duration 2 and lifetime 1 give 3.5.
float ParticleSystem::Length() const
{
    if (const ParticleRecipe* r = Recipe()) return m_StartDelay + r->Length();
    return m_StartDelay + m_Duration + m_StartLifetime;
}

void ParticleSystem::Particles(std::vector<MotionPart>& parts) const
{
    // Cleared before the checks, so a stopped system leaves the caller an empty list rather than
    // old parts.
    parts.clear();
    const ParticleRecipe* r = Recipe();
    if (!r || !m_Playing || !m_Emission) return;
    EvaluateParticles(*r, m_Time - m_StartDelay, m_Loop, m_Seed, parts);
}

// Restarts from zero, start delay included, even when already playing.
void ParticleSystem::Play()
{
    m_Playing = true;
    m_Time = 0.0f;
}

void ParticleSystem::Stop()
{
    m_Playing = false;
}

void ParticleSystem::OnEnable()
{
    if (m_PlayOnAwake) Play();
}

void ParticleSystem::Update()
{
    if (!m_Playing) return;
    m_Time += Time::DeltaTime();
    // A looping system runs until Stop; a one-shot ends once its full length has passed.
    if (!m_Loop && m_Time >= Length()) m_Playing = false;
}

// Returns the place within the burst from 0 to 1, or -1 when there is nothing to show. With delay
// 0.5, duration 2 and time 3, t is 2.5: a loop gives 0.25, while a one-shot is at 1.25 and gives
// -1.
float ParticleSystem::BurstProgress() const
{
    if (!m_Playing || !m_Emission) return -1.0f;
    const float t = m_Time - m_StartDelay;
    if (t < 0.0f) return -1.0f;
    // The minimum keeps a zero duration from dividing by zero.
    const float span = std::max(m_Duration, 0.05f);
    const float p = m_Loop ? std::fmod(t, span) / span : t / span;
    return p > 1.0f ? -1.0f : p;
}

const std::string& ParticleSystem::PlaceholderAsset() const
{
    // Built at the first call and then kept, so later changes of the object's name do not alter
    // it.
    if (m_PlaceholderAsset.empty())
        m_PlaceholderAsset = "Particles/" + (Object() ? Object()->Name() : std::string("particle"));
    return m_PlaceholderAsset;
}

namespace
{
Vector2Int ScreenOf(const Camera& camera)
{
    return camera.Object() ? camera.GetEngine().ScreenSize() : HeadlessBackend::ScreenPixels;
}
} // namespace

void Camera::SetRect(Rect rect)
{
    // Clipped to the screen, as a viewport cannot leave it.
    auto clamp01 = [](float v) { return std::isfinite(v) ? std::min(1.0f, std::max(0.0f, v)) : 0.0f; };
    // Edges are clamped rather than sizes, so the part off the screen is cut away: x -0.25 with
    // width 0.5 becomes x 0 with width 0.25. Values that are not finite become 0.
    const float x0 = clamp01(rect.x), y0 = clamp01(rect.y);
    const float x1 = clamp01(rect.x + rect.width), y1 = clamp01(rect.y + rect.height);
    m_Rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Camera::PixelRect() const
{
    const Vector2Int screen = ScreenOf(*this);
    const float w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
    return {m_Rect.x * w, m_Rect.y * h, m_Rect.width * w, m_Rect.height * h};
}

void Camera::SetPixelRect(Rect pixels)
{
    const Vector2Int screen = ScreenOf(*this);
    // At least one pixel, to avoid dividing by zero on an empty screen.
    const float w = static_cast<float>(std::max(screen.x, 1)), h = static_cast<float>(std::max(screen.y, 1));
    SetRect({pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h});
}

int Camera::PixelWidth() const
{
    return static_cast<int>(std::lround(static_cast<float>(ScreenOf(*this).x) * m_Rect.width));
}
int Camera::PixelHeight() const
{
    return static_cast<int>(std::lround(static_cast<float>(ScreenOf(*this).y) * m_Rect.height));
}
float Camera::Aspect() const
{
    // A positive set value wins over the viewport's own shape; a viewport of no height counts as
    // square.
    if (m_Aspect > 0.0f) return m_Aspect;
    int h = PixelHeight();
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

// The orthographic size is half the view's height: size 5 at aspect 2 spans 20 by 10 units. The
// camera must have an object here.
Camera::Mapping Camera::Map() const
{
    const float halfH = m_OrthographicSize;
    const float halfW = m_OrthographicSize * Aspect();
    return {Object()->WorldToLocalMatrix(), 2.0f * halfW, 2.0f * halfH, PixelRect()};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    return Map().Viewport(world);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    float halfH = m_OrthographicSize;
    float halfW = m_OrthographicSize * Aspect();
    // Viewport 0.5 is the camera's axis, and z passes through as depth in camera space. At size 5
    // and aspect 2, viewport x 1 lies 10 units to the right.
    Vector3 local{(viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z};
    return Object()->TransformPoint(local);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return Map().Screen(world);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const Rect p = PixelRect();
    return ViewportToWorldPoint(
        {p.width > 0 ? (screen.x - p.x) / p.width : 0.0f, p.height > 0 ? (screen.y - p.y) / p.height : 0.0f, screen.z});
}

// Tests a single point, not an extent; points exactly on an edge or a clip plane count as outside.
bool Camera::IsVisible(Vector3 world) const
{
    Vector3 v = WorldToViewportPoint(world);
    return v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > m_Near && v.z < m_Far;
}

Camera* Camera::Main(Engine& engine)
{
    // Reused so a per-frame camera lookup does not allocate.
    static thread_local std::vector<Camera*> cameras;
    cameras.clear();
    engine.FindComponentsOfType(cameras, false);
    // The first match in the engine's order wins when several enabled cameras carry the tag.
    for (Camera* c : cameras)
        if (c->Enabled() && c->Object()->Tag() == "MainCamera") return c;
    return nullptr;
}

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match)
{
    // Keeps the logarithms defined; ParentRect divides a screen size by this factor.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    // Blend of the width and height ratios in log space, as canvas scalers do.
    float lw = std::log2(screen.x / reference.x);
    float lh = std::log2(screen.y / reference.y);
    // Match 0 takes the width ratio and 1 the height ratio. Ratios 2 and 0.5 at match 0.5 give 2^0
    // = 1, where a plain average would give 1.25.
    return std::pow(2.0f, lw + (lh - lw) * match);
}

void Canvas::SetSortingLayerName(std::string_view name)
{
    m_SortingLayer = SortingLayers::IdOf(name);
}

const std::string& Canvas::SortingLayerName() const
{
    // A layer that was never set reads as the default one.
    return SortingLayers::NameOf(m_SortingLayer.value_or(0));
}

Camera* Canvas::WorldCamera() const
{
    if (Object() == nullptr || !m_WorldCamera) return nullptr;
    // The camera is held by its object's id and resolved on each call, so a destroyed holder gives
    // null instead of a dangling pointer.
    SceneObject* holder = GetEngine().Resolve(m_WorldCamera);
    return holder != nullptr && !holder->IsDestroyRequested() ? holder->GetComponent<Camera>() : nullptr;
}

void Canvas::SetWorldCamera(Camera* camera)
{
    m_WorldCamera = camera != nullptr && camera->Object() != nullptr ? camera->Object()->Id() : SceneObjectId{};
}

float Canvas::ScaleFactor() const
{
    Vector2Int s = Object() ? GetEngine().ScreenSize() : HeadlessBackend::ScreenPixels;
    return ScaleFactorFor({static_cast<float>(s.x), static_cast<float>(s.y)}, m_Reference, m_Match);
}

} // namespace Platform
