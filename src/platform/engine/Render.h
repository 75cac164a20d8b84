#pragma once
// Drawing: sorting layers, engine layers, renderer components, cameras, canvases and the
// renderer interface a backend implements. The core builds one sorted draw list per drawn
// frame (step 10) and hands it to IRenderer; headless nothing is drawn unless a screenshot is due.
//
// World units: 100 pixels of a sprite's image per unit. An orthographic camera of size s shows
// 2s units of height. Objects under a Canvas are in canvas units (reference pixels of 640x1136,
// scaled to the screen) with (0,0) at the screen centre.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObjectId.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

// Sorting layers draw in this order (index = id): "Default", "TileBg", "Grass", "GrassEffect",
// "Plate", "WaterFG", "Base", "Upper", "Shadow", "Effect", "Foreground", "Plane", "Tips", "UIEffect".
struct SortingLayers
{
    static int IdOf(std::string_view name);   // unknown: 0 ("Default") and one warning per name
    static const std::string& NameOf(int id); // unknown: "Default"
    static int Count();
};

// Engine layers 0..31 with names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI", 6 "Window", 7 "Guide" (8, 9, 10, 15+, 25 and 30 are used by number).
struct Layers
{
    static constexpr int Count = 32;
    static int NameToLayer(std::string_view name); // -1 when unknown
    static std::string LayerToName(int layer);     // empty when unnamed
    static void SetName(int layer, std::string name);
};

// Text size estimate used for layout on every backend, so layouts (and what logic reads from
// them) are the same headless and in a window: Latin characters 0.55 em, others 1 em, line
// height 1.2 em. Width and height in pixels for one line.
Vector2 MeasureTextLayout(std::string_view utf8, int pixelSize);
// MeasureTextLayout's width of each UTF-8 character of `text` (0 for a line break): the advances
// where no font can be asked.
std::vector<float> EstimatedAdvances(std::string_view utf8, int pixelSize);

class Canvas;

// Base of everything drawn. Sorting: layer order, then sorting order, then creation order.
// Named material values ("_FillPhase", "_ClipValue", ...) are kept for readers; drawing ignores them.
class Renderer : public Component
{
public:
    // Which drawn kind it is (a kind's subclasses included), asked once a frame where a cast
    // for each kind compared the class names of every renderer.
    enum class DrawnAs : uint8_t
    {
        Other,
        Mask,
        Sprite,
        Text,
        Particles,
        Skeleton,
    };
    virtual DrawnAs Drawn() const { return DrawnAs::Other; }
    // Drawn(), asked once: the kind is the class's own (a copy is of the same class).
    DrawnAs Kind() const
    {
        if (!m_KindKnown) m_Kind = Drawn(), m_KindKnown = true;
        return m_Kind;
    }
    void SetMaterialFloat(std::string_view name, float value);
    float GetMaterialFloat(std::string_view name, float defaultValue = 0.0f) const;
    void SetMaterialColor(std::string_view name, Color value);
    Color GetMaterialColor(std::string_view name, Color defaultValue = Color::White()) const;
    const std::vector<std::string>& MaterialNames() const { return m_MaterialNames; }
    void SetMaterialNames(std::vector<std::string> names) { m_MaterialNames = std::move(names); }

    int SortingLayerId() const { return m_SortingLayer; }
    void SetSortingLayerId(int id) { m_SortingLayer = id; }
    const std::string& SortingLayerName() const { return SortingLayers::NameOf(m_SortingLayer); }
    void SetSortingLayerName(std::string_view name) { m_SortingLayer = SortingLayers::IdOf(name); }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

private:
    friend class Engine;
    int m_SortingLayer = 0;
    int m_SortingOrder = 0;
    // The canvas over it as the draw walk last found it, good while the engine's count of
    // scene changes stands where it was then (a copy is attached anew, which counts one).
    mutable const Canvas* m_DrawCanvas = nullptr;
    mutable uint64_t m_DrawCanvasAt = 0;
    mutable DrawnAs m_Kind = DrawnAs::Other;
    mutable bool m_KindKnown = false;
    std::vector<std::pair<std::string, float>> m_Floats;
    std::vector<std::pair<std::string, Color>> m_Colors;
    std::vector<std::string> m_MaterialNames;
};

// Sprite mask with a custom sorting range: renderers that are visible inside masks and
// whose sorting layer is the mask's and whose order lies in (back, front] are clipped to the
// mask's rectangle (its sprite's size and pivot; the pivot from the asset manifest).
class SpriteMask : public Clonable<SpriteMask, Renderer>
{
public:
    DrawnAs Drawn() const override { return DrawnAs::Mask; }
    const std::string& Sprite() const { return m_Sprite; }
    void SetSprite(std::string assetPath) { m_Sprite = std::move(assetPath); }
    bool IsCustomRangeActive() const { return m_CustomRange; }
    void SetCustomRangeActive(bool on) { m_CustomRange = on; }
    int FrontSortingOrder() const { return m_Front; }
    void SetFrontSortingOrder(int order) { m_Front = order; }
    int BackSortingOrder() const { return m_Back; }
    void SetBackSortingOrder(int order) { m_Back = order; }

private:
    std::string m_Sprite;
    bool m_CustomRange = false;
    int m_Front = 0;
    int m_Back = 0;
};

// A 3-D mesh stand-in: it holds the named material values its owners fade ("_ClipValue",
// "_FillPhase", ...) and draws nothing.
class MeshRenderer : public Clonable<MeshRenderer, Renderer>
{
};

enum class SpriteMaskInteraction : int32_t
{
    None = 0,
    VisibleInsideMask = 1,
    VisibleOutsideMask = 2,
};

// A sprite by asset path. A missing image draws as a placeholder (colour from a hash of the
// path; its base name as label only in developer runs), 100x100 pixels unless a draw size is set.
class SpriteRenderer : public Clonable<SpriteRenderer, Renderer>
{
public:
    DrawnAs Drawn() const override { return DrawnAs::Sprite; }
    const std::string& Sprite() const { return m_Sprite; }
    void SetSprite(std::string assetPath) { m_Sprite = std::move(assetPath); }
    Color GetColor() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }
    // Size in world units (sliced/tiled drawing); none = the image's own size.
    std::optional<Vector2> DrawSize() const { return m_Size; }
    void SetDrawSize(std::optional<Vector2> size) { m_Size = size; }
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool f) { m_FlipX = f; }
    bool FlipY() const { return m_FlipY; }
    void SetFlipY(bool f) { m_FlipY = f; }
    SpriteMaskInteraction MaskInteraction() const { return m_Mask; }
    void SetMaskInteraction(SpriteMaskInteraction m) { m_Mask = m; }
    // Under a screen canvas: whether the image takes the pointer (and so hides what lies
    // below it from the pointer), as interface images do unless told otherwise.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

private:
    std::string m_Sprite;
    bool m_RaycastTarget = true;
    Color m_Color = Color::White();
    std::optional<Vector2> m_Size;
    bool m_FlipX = false;
    bool m_FlipY = false;
    SpriteMaskInteraction m_Mask = SpriteMaskInteraction::None;
};

enum class TextAlignment : int32_t
{
    Left = 0,
    Center = 1,
    Right = 2,
};

// A text label; the font is found through fontconfig: "sans" (Comfortaa), "bold" (Comfortaa
// Bold) or "cjk" (NotoSansCJK, of the same weight, used for any text with non-Latin characters).
class TextLabel : public Clonable<TextLabel, Renderer>
{
public:
    DrawnAs Drawn() const override { return DrawnAs::Text; }
    const std::string& Text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    Color GetColor() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }
    int FontSize() const { return m_FontSize; } // pixels at scale 1 (canvas units under a canvas)
    void SetFontSize(int size) { m_FontSize = size > 0 ? size : 1; }
    const std::string& Font() const { return m_Font; }
    void SetFont(std::string family) { m_Font = std::move(family); }
    TextAlignment Alignment() const { return m_Alignment; }
    void SetAlignment(TextAlignment a) { m_Alignment = a; }
    // Layout size of the text (MeasureTextLayout; the widest line, lines split at '\n').
    Vector2 PreferredSize() const;

private:
    std::string m_Text;
    Color m_Color = Color::White();
    int m_FontSize = 28;
    std::string m_Font = "sans";
    TextAlignment m_Alignment = TextAlignment::Center;
};

struct ParticleRecipe;
struct MotionPart;

// A particle effect. With a recipe (Motion.h: emitters with rate, bursts, lifetime, speed,
// gravity, colour and size over life) its particles are drawn; without one it is a still
// template, drawn as a burst that grows and fades over each emission.
class ParticleSystem : public Clonable<ParticleSystem, Renderer>
{
public:
    DrawnAs Drawn() const override { return DrawnAs::Particles; }
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    // The recipe's name or template path; empty: the object's name says which effect it is.
    const std::string& RecipeName() const { return m_RecipeName; }
    void SetRecipeName(std::string name) { m_RecipeName = std::move(name); }
    // The recipe found for it, or none (a still template).
    const ParticleRecipe* Recipe() const;
    // Seconds from Play until the last particle is gone (the start delay, one cycle of emission
    // and the longest lifetime); the recipe's when there is one.
    float Length() const;
    // The particles alive now, in the system's own space (pixels, y up).
    void Particles(std::vector<MotionPart>& parts) const;
    uint32_t Seed() const { return m_Seed; }
    void SetSeed(uint32_t seed) { m_Seed = seed; }

    // The burst's progress 0..1 while it shows, or a negative value while nothing shows
    // (stopped, waiting for its start delay, or no emission).
    float BurstProgress() const;
    // The placeholder's asset path, "Particles/<object name>" (made on first use).
    const std::string& PlaceholderAsset() const;

    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    float StartDelay() const { return m_StartDelay; }
    void SetStartDelay(float seconds) { m_StartDelay = seconds; }
    float StartLifetime() const { return m_StartLifetime; }
    void SetStartLifetime(float seconds) { m_StartLifetime = seconds; }
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    bool EmissionEnabled() const { return m_Emission; }
    void SetEmissionEnabled(bool on) { m_Emission = on; }
    float EmissionRate() const { return m_Rate; }
    void SetEmissionRate(float perSecond) { m_Rate = perSecond; }

    void Play();
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    float PlayTime() const { return m_Time; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float m_Duration = 1.0f;
    float m_StartDelay = 0.0f;
    float m_StartLifetime = 1.0f;
    float m_Time = 0.0f;
    bool m_Loop = false;
    bool m_PlayOnAwake = true;
    bool m_Playing = false;
    bool m_Emission = true;
    float m_Rate = 10.0f;
    mutable std::string m_PlaceholderAsset;
    std::string m_RecipeName;
    uint32_t m_Seed = 0;
    mutable const ParticleRecipe* m_Recipe = nullptr; // looked up at m_RecipeGeneration
    mutable uint64_t m_RecipeGeneration = 0;
};

enum class CameraClearFlags : int32_t
{
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

// Orthographic camera. Screen points are pixels, origin bottom-left.
class Camera : public Clonable<Camera>
{
public:
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    Color BackgroundColor() const { return m_Background; }
    void SetBackgroundColor(Color c) { m_Background = c; }
    CameraClearFlags ClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags f) { m_ClearFlags = f; }
    uint32_t CullingMask() const { return m_CullingMask; }
    void SetCullingMask(uint32_t mask) { m_CullingMask = mask; }
    float NearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float v) { m_Near = v; }
    float FarClipPlane() const { return m_Far; }
    void SetFarClipPlane(float v) { m_Far = v; }

    // Field of view in degrees: kept for the perspective callers; the orthographic drawing
    // does not read it.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees)
    {
        m_FieldOfView = degrees < 1e-5f ? 1e-5f : degrees > 179.0f ? 179.0f : degrees;
    }
    // The viewport on the screen in normalised units (0..1, origin bottom-left), clipped to the
    // screen; the pixel rectangle is the same in screen pixels.
    Rect GetRect() const { return m_Rect; }
    void SetRect(Rect rect);
    Rect PixelRect() const;
    void SetPixelRect(Rect pixels);

    int PixelWidth() const; // of the viewport
    int PixelHeight() const;
    // The viewport's width over its height, unless set; setting it stretches the view.
    float Aspect() const;
    void SetAspect(float aspect) { m_Aspect = aspect > 0.0f ? aspect : 0.0f; }
    void ResetAspect() { m_Aspect = 0.0f; }
    // z of the result: distance in front of the camera (world to screen) / the given z as
    // distance from the camera (screen to world).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    bool IsVisible(Vector3 world) const; // strictly inside the view rectangle
    // World to viewport and screen points with the camera's transform, aspect and viewport
    // read once: the points of a whole frame, each as the single-point calls give it.
    struct Mapping
    {
        Matrix4x4 toLocal;
        float spanX = 1.0f, spanY = 1.0f; // the view's width and height in world units
        Rect pixels;
        Vector3 Viewport(Vector3 world) const
        {
            const Vector3 local = toLocal.MultiplyPoint(world);
            return {0.5f + local.x / spanX, 0.5f + local.y / spanY, local.z};
        }
        Vector3 Screen(Vector3 world) const
        {
            const Vector3 v = Viewport(world);
            return {pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height, v.z};
        }
    };
    Mapping Map() const;

    // The enabled camera on an active object tagged "MainCamera" (first by creation).
    static Camera* Main(Engine& engine);

private:
    float m_OrthographicSize = 5.0f;
    float m_Depth = 0.0f;
    Color m_Background = {0.19f, 0.30f, 0.47f, 0.0f};
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
    uint32_t m_CullingMask = 0xFFFFFFFFu;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    float m_FieldOfView = 60.0f;
    float m_Aspect = 0.0f; // 0: from the viewport
    Rect m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
};

enum class CanvasRenderMode : int32_t
{
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
    WorldSpace = 2,
};

// Canvas scaled from the 640x1136 reference by width-or-height match (0 width, 1 height).
class Canvas : public Clonable<Canvas>
{
public:
    static constexpr Vector2 DefaultReference = {640.0f, 1136.0f};

    CanvasRenderMode RenderMode() const { return m_RenderMode; }
    void SetRenderMode(CanvasRenderMode m) { m_RenderMode = m; }
    Vector2 ReferenceResolution() const { return m_Reference; }
    void SetReferenceResolution(Vector2 r) { m_Reference = r; }
    float MatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float m) { m_Match = m; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // A canvas that names no sorting layer sorts on the one of the canvas around it.
    std::optional<int> OwnSortingLayerId() const { return m_SortingLayer; }
    void SetSortingLayerName(std::string_view name);
    const std::string& SortingLayerName() const;
    // Screen space with a camera: drawn with that camera, at its depth among the other
    // cameras and sorted with what it draws. A canvas without one (or whose camera is off or
    // gone) draws over every camera; a nested canvas is drawn with the camera of the outermost.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    // Screen pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);

private:
    CanvasRenderMode m_RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Vector2 m_Reference = DefaultReference;
    float m_Match = 0.0f;
    int m_SortingOrder = 0;
    std::optional<int> m_SortingLayer;
    SceneObjectId m_WorldCamera; // the camera's object: a camera destroyed is not reached
};

// One item of the draw list, in screen pixels with the origin at the top-left (y down).
struct DrawItem
{
    enum class Kind : int32_t
    {
        Sprite = 0,
        Text = 1,
    } kind = Kind::Sprite;
    const std::string* asset = nullptr; // sprite path (owned by the renderer component)
    const std::string* text = nullptr;  // label text
    const std::string* font = nullptr;  // label font family
    Vector2 center;                     // pixels
    Vector2 size;                       // pixels; negative means flipped; text: font size in y
    float rotationDegrees = 0.0f;       // clockwise on screen
    float wrapWidth = 0.0f;             // text on a laid-out element: lines wrap at this width (pixels)
    float boxHeight = 0.0f;             // text on a laid-out element: its rectangle's height (pixels)
    bool clipped = false;               // drawn only inside the clip rectangle (a mask)
    bool moving = false;                // a skeleton's or particle's part: its size changes every frame
    Vector2 clipMin, clipMax;           // the clip rectangle, pixels, top-left origin
    Color color;
    TextAlignment alignment = TextAlignment::Center;
};

// Implemented by a drawing backend.
class IRenderer
{
public:
    virtual ~IRenderer() = default;
    // Image size in pixels; none when the file is missing or unreadable (placeholder drawn).
    virtual std::optional<Vector2> ImageSize(const std::string& assetPath) = 0;
    virtual Vector2 MeasureText(const std::string& text, const std::string& font, int pixelSize) = 0;
    // How far each character of `text` moves the pen (one entry per UTF-8 character, 0 for a line
    // break) in the font the text is drawn in at `pixelSize`, with its kerning to the next: laid-out
    // characters then stand where the drawn line puts them, not in boxes of an estimated width.
    virtual std::vector<float> CharacterAdvances(const std::string& text, const std::string& font, int pixelSize) = 0;
    virtual void BeginFrame(Vector2Int screen, Color clear) = 0;
    virtual void Draw(const DrawItem& item) = 0;
    virtual void EndFrame() = 0;
    // Writes the last drawn frame as PNG; false on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Copies a rectangle of the last drawn frame (pixels, origin top-left) as RGBA bytes,
    // rows top to bottom; false when the backend cannot read back.
    virtual bool ReadPixels(int /*x*/, int /*y*/, int /*width*/, int /*height*/, std::vector<uint8_t>& /*rgba*/)
    {
        return false;
    }
    // Images drawn as placeholders so far (no art found), each once, in the order first drawn.
    virtual std::vector<std::string> PlaceholderNames() const { return {}; }
};

// A 32-bit colour picture made at run time (screen captures).
struct Texture2D
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // rows top to bottom
};

} // namespace Platform
