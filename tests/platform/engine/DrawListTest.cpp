/*
 * Checks what the engine hands to a renderer for a frame: which items, in what order, and with
 * what place, size, alpha and clip. RecordingBackend gives a headless engine a RecordingRenderer
 * that stores the items, so a test builds a scene, ticks and compares the lists. Some tests look
 * beside the list, at layer names, rectangle layout, pose bounds or the stats file. The last one
 * changes a scene step by step and compares each frame with that of a newly built engine given the
 * same changes.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Motion.h"
#include "platform/engine/PoseBounds.h"
#include "platform/engine/ui/CanvasGroup.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Platform;

namespace
{
// Records what the core asks a backend to draw.
class RecordingRenderer final : public IRenderer
{
public:
    // The two lists run in parallel: Draw appends to both and BeginFrame clears both, so an index
    // found in drawn is good for items too. They hold the latest frame alone.
    std::vector<std::string> drawn;
    std::vector<DrawItem> items;
    std::map<std::string, Vector2> sizes; // images of their own size; missing ones have none
    std::set<std::string> missing;
    // A path in missing has no size even if it is also in sizes. A path in neither counts as an
    // existing picture of 100x100, which comes out one world unit wide in the tests below.
    std::optional<Vector2> ImageSize(const std::string& path) override
    {
        if (missing.count(path) != 0) return std::nullopt;
        auto it = sizes.find(path);
        return it != sizes.end() ? it->second : Vector2{100, 100};
    }
    Vector2 MeasureText(const std::string& text, const std::string&, int size) override
    {
        // Needs no font: the width is the number of bytes times the font size, so five letters at
        // size 20 measure 100 by 20.
        return {static_cast<float>(text.size() * size), static_cast<float>(size)};
    }
    std::vector<float> CharacterAdvances(const std::string& text, const std::string&, int size) override
    {
        return EstimatedAdvances(text, size);
    }
    void BeginFrame(Vector2Int, Color) override
    {
        drawn.clear();
        items.clear();
    }
    void Draw(const DrawItem& item) override
    {
        // A picture is recorded by its path and a text by its words. An item without an asset must
        // therefore carry text, as the pointer is followed unchecked.
        drawn.push_back(item.asset ? *item.asset : *item.text);
        items.push_back(item);
    }
    void EndFrame() override {}
    bool SaveScreenshot(const std::string&) override { return true; }
};

class RecordingBackend final : public IBackend
{
public:
    RecordingRenderer renderer;
    NullAudio audio;
    bool Initialize(const BackendSetup&) override { return true; }
    void Shutdown() override {}
    Vector2Int ScreenSize() const override { return {640, 1136}; }
    void PollEvents(Input&, bool&) override {}
    IRenderer* Renderer() override { return &renderer; }
    IAudio& Audio() override { return audio; }
    bool DrawsEveryFrame() const override { return true; }
    void Present() override {}
    void WaitForNextFrame(double, int) override {}
};

// A headless engine that draws every frame into a recording renderer.
struct RecordingEngine
{
    RecordingEngine()
    {
        EngineConfig config;
        config.headless = true;
        auto backend = std::make_unique<RecordingBackend>();
        // Taken before the backend is moved into the engine. Moving the unique_ptr leaves the
        // object where it is, so the address stays good for as long as the engine keeps its
        // backend.
        renderer = &backend->renderer;
        engine = std::make_unique<Engine>(config, std::move(backend));
        // EXPECT and not ASSERT, because a failed ASSERT returns from the function and gtest does
        // not allow that in a constructor.
        EXPECT_TRUE(engine->Initialize());
    }
    RecordingRenderer* renderer = nullptr; // owned by the engine's backend
    std::unique_ptr<Engine> engine;
};

// The name serves both as the object's name and as the sprite's path, so a test can recognise the
// picture in the drawn list by the name it gave here.
SpriteRenderer* Sprite(Engine& e, const char* name, const char* layer, int order, SceneObject* parent = nullptr)
{
    auto* s = e.CreateObject(name, parent)->AddComponent<SpriteRenderer>();
    s->SetSprite(name);
    s->SetSortingLayerName(layer);
    s->SetSortingOrder(order);
    return s;
}

// The item drawn under that name, or null when none was drawn.
const DrawItem* DrawnItem(const RecordingRenderer& rec, const char* name)
{
    auto it = std::find(rec.drawn.begin(), rec.drawn.end(), name);
    // The position in drawn is turned into an index of items. If a name was drawn more than once,
    // the first item is returned.
    return it == rec.drawn.end() ? nullptr : &rec.items[static_cast<size_t>(it - rec.drawn.begin())];
}
// An effect of one burst of `count` particles of 10 px that live its whole second.
ParticleRecipe OneBurst(const char* templatePath, const char* sprite, int count)
{
    ParticleRecipe recipe;
    recipe.templates = {templatePath};
    recipe.duration = 1.0f;
    ParticleEmitter e;
    e.sprite = sprite;
    e.bursts = {{0.0f, count}};
    // Equal shortest and longest lives and a single size key leave no spread, so a test can rely
    // on the number of items and on their size.
    e.lifeMin = e.lifeMax = 1.0f;
    e.size = {{0.0f, 10.0f}};
    recipe.emitters = {e};
    return recipe;
}
} // namespace

// The sorting layer outranks the order within it: default with order 50 comes before tile with
// order 5. Equal layer and order fall back to creation, so base1 precedes base1b although base2
// was made before both. The ui sprite has order -100 and still comes last, since its canvas lies
// over the world.
TEST(DrawListTest, SortingLayersThenOrderThenCreationAndCanvasesOnTop)
{
    RecordingEngine recording;
    Engine& engine = *recording.engine;
    RecordingRenderer& rec = *recording.renderer;
    SceneObject* cam = engine.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetCullingMask(~(1u << 9)); // does not see layer 9
    SceneObject* canvas = engine.CreateObject("UGUI");
    canvas->AddComponent<Canvas>();
    Sprite(engine, "ui", "Default", -100, canvas);
    Sprite(engine, "effect", "UIEffect", 0);
    Sprite(engine, "tile", "TileBg", 5);
    Sprite(engine, "base2", "Base", 2);
    Sprite(engine, "base1", "Base", 1);
    Sprite(engine, "base1b", "Base", 1);
    Sprite(engine, "default", "Default", 50);
    // The camera's mask lacks bit 9, so this sprite must not appear in the list at all.
    Sprite(engine, "hidden", "Default", 0)->Object()->SetLayer(9);
    engine.Tick();
    EXPECT_EQ(rec.drawn, (std::vector<std::string>{"default", "tile", "base1", "base1b", "base2", "effect", "ui"}));

    // A camera at the origin with size 5 on a 1136 px screen: one unit is 113.6 px.
    auto* s = Sprite(engine, "moved", "Tips", 0);
    s->Object()->SetLocalPosition({1, 0, 0});
    engine.Tick();
    // Counted from the end: ui is last and effect is before it, so the third from the end is the
    // place right below UIEffect.
    ASSERT_EQ(rec.drawn[rec.drawn.size() - 3], "moved") << "Tips draws below UIEffect";
    const DrawItem& last = rec.items[rec.items.size() - 3];
    // Size 5 is half the view's height, so 10 units fill 1136 px. One unit to the right of the
    // centre is 320 + 113.6 = 433.6 px.
    EXPECT_NEAR(last.center.x, 320.0f + 113.6f, 1e-3f);
    EXPECT_NEAR(last.center.y, 568.0f, 1e-3f);
    EXPECT_NEAR(last.size.x, 113.6f, 1e-3f);
}

// A guide over a panel: the panel's canvas draws with its camera (depth 2); the guide camera
// (depth 3) draws its darkness over it and its own canvas, sorted with the darkness, over that.
TEST(DrawListTest, ACanvasWithACameraDrawsAtThatCamerasDepthSortedWithItsWorld)
{
    RecordingEngine recording;
    Engine& engine = *recording.engine;
    RecordingRenderer& rec = *recording.renderer;
    // Each of these cameras sees a single object layer, so the layer of a world sprite decides
    // which camera draws it: 0 for Main, 5 for UICamera and 7 for GuideCamera.
    auto camera = [&](const char* name, float depth, int layer)
    {
        auto* c = engine.CreateObject(name)->AddComponent<Camera>();
        c->SetDepth(depth);
        c->SetCullingMask(1u << layer);
        return c;
    };
    Camera* main = camera("Main", 0, 0);
    Camera* ui = camera("UICamera", 2, 5);
    Camera* guide = camera("GuideCamera", 3, 7);
    auto canvas = [&](const char* name, Camera* with, int order, const char* layer)
    {
        SceneObject* o = engine.CreateObject(name);
        auto* c = o->AddComponent<Canvas>();
        c->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
        c->SetWorldCamera(with);
        c->SetSortingOrder(order);
        if (layer != nullptr) c->SetSortingLayerName(layer);
        return o;
    };
    SceneObject* town = canvas("Town", ui, 20, nullptr);
    Sprite(engine, "button", "Default", 0, town);
    // a nested canvas of its own order draws with the outer one's camera and sorting layer
    SceneObject* badge = engine.CreateObject("Badge", town);
    badge->AddComponent<Canvas>()->SetSortingOrder(23);
    Sprite(engine, "badge", "Default", 0, badge);
    // The render mode asks for a camera but none is given, so this canvas is drawn over what the
    // cameras show, in spite of its order of -5.
    Sprite(engine, "overlay", "Default", 0, canvas("Overlay", nullptr, -5, nullptr));
    Sprite(engine, "darkness", "Foreground", 90)->Object()->SetLayer(7);
    // Order 95 on the Foreground layer falls between the darkness at 90 and the hand at 100, so
    // the copy has to be drawn between these two world sprites.
    SceneObject* lifted = canvas("Lifted", guide, 95, "Foreground");
    Sprite(engine, "copy", "Default", 0, lifted);
    Sprite(engine, "hand", "Foreground", 100)->Object()->SetLayer(7);
    Sprite(engine, "grass", "Default", 0);
    engine.Tick();
    // By camera depth: Main draws grass; UICamera draws button (canvas order 20) and badge (23);
    // GuideCamera draws darkness (90), copy (95) and hand (100). The canvas without a camera
    // follows last.
    EXPECT_EQ(rec.drawn, (std::vector<std::string>{"grass", "button", "badge", "darkness", "copy", "hand", "overlay"}));
    EXPECT_EQ(lifted->GetComponent<Canvas>()->SortingLayerName(), "Foreground");

    // A camera switched off, or destroyed, leaves its canvases over every camera.
    guide->SetEnabled(false);
    engine.Tick();
    // Darkness and hand vanish, as no camera that is left sees layer 7. The copy stays, because
    // its canvas falls back to the group over the cameras, where order 95 puts it after the
    // overlay at -5.
    EXPECT_EQ(rec.drawn, (std::vector<std::string>{"grass", "button", "badge", "overlay", "copy"}));
    engine.Destroy(ui->Object());
    engine.Tick();
    // The canvas must report no camera once its camera is destroyed, not a pointer to the dead
    // one. Its pictures then join the group on top, sorted by canvas order: overlay -5, button 20,
    // badge 23, copy 95.
    EXPECT_EQ(town->GetComponent<Canvas>()->WorldCamera(), nullptr);
    EXPECT_EQ(rec.drawn, (std::vector<std::string>{"grass", "overlay", "button", "badge", "copy"}));
    (void)main;
}

TEST(LayersTest, ProjectLayersAvoidTheNumberedTownLayers)
{
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    for (const char* name : {"Window", "Guide"})
    {
        int layer = Layers::NameToLayer(name);
        // Needed beside the checks that follow: an unknown name gives -1, which differs from every
        // number in the list and is below 15, so it would pass them all.
        EXPECT_GE(layer, 0) << name;
        for (int used : {8, 9, 10, 25, 30})
            EXPECT_NE(layer, used) << name;
        EXPECT_LT(layer, 15) << name;
    }
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(SortingLayers::IdOf("UIEffect"), 13);
    EXPECT_EQ(SortingLayers::NameOf(9), "Effect");
}

TEST(RectTransformTest, AnchorsPivotAndStretchUnderTheCanvas)
{
    EngineConfig config;
    config.headless = true;
    Engine engine(config);
    ASSERT_TRUE(engine.Initialize());
    SceneObject* canvas = engine.CreateObject("UGUI");
    canvas->AddComponent<Canvas>(); // 640x1136 screen, reference 640x1136: factor 1
    SceneObject* panel = engine.CreateObject("Panel", canvas);
    auto* rt = panel->AddComponent<RectTransform>();
    // After Stretch the rectangle takes the size of its parent, here the whole canvas, and with no
    // offset its pivot stays at the canvas centre.
    rt->Stretch();
    EXPECT_EQ(rt->Size(), (Vector2{640, 1136}));
    EXPECT_EQ(panel->LocalPosition(), (Vector3{0, 0, 0}));

    SceneObject* button = engine.CreateObject("Btn", panel);
    auto* b = button->AddComponent<RectTransform>();
    b->SetAnchorMin({1, 1});
    b->SetAnchorMax({1, 1});
    b->SetPivot({1, 1});
    b->SetSizeDelta({100, 50});
    // Positions count from the parent's centre with y upwards. The panel's top-right corner is at
    // (320, 568), and adding (-10, -20) gives (310, 548).
    b->SetAnchoredPosition({-10, -20});
    // Top-right corner of the panel, moved in by (10, 20).
    EXPECT_EQ(button->LocalPosition(), (Vector3{310, 548, 0}));
    auto corners = b->WorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right. With the pivot at (1, 1) the
    // position is the top-right corner itself, so the bottom left is 310 - 100 = 210 and 548 - 50
    // = 498.
    EXPECT_EQ(corners[0], (Vector3{210, 498, 0}));
    EXPECT_EQ(corners[2], (Vector3{310, 548, 0}));
}

TEST(DrawListTest, AParticleBurstGrowsAndFadesOverItsDurationThenIsGone)
{
    RecordingEngine recording;
    Engine& engine = *recording.engine;
    RecordingRenderer& rec = *recording.renderer;
    auto* burst = engine.CreateObject("Bomb")->AddComponent<ParticleSystem>();
    burst->SetDuration(0.5f);
    burst->SetStartDelay(0.1f);
    // With a start lifetime of zero the picture is still expected on screen for the whole 0.5 s
    // duration, as the frame count below shows.
    burst->SetStartLifetime(0.0f);
    engine.Tick(); // 1/60 s in: still waiting for its delay
    EXPECT_TRUE(rec.items.empty());
    std::vector<float> sizes, alphas;
    // Starts at 2 because one tick has already run. Frame 40 is at about 0.67 s, past the end at
    // 0.1 + 0.5 = 0.6 s, so the last frames must be empty.
    for (int frame = 2; frame <= 40; ++frame)
    {
        engine.Tick();
        for (const DrawItem& item : rec.items)
        {
            // No recipe was added for this effect, so it is drawn as one picture whose path is
            // made from the object's name.
            ASSERT_EQ(*item.asset, "Particles/Bomb");
            sizes.push_back(item.size.x);
            alphas.push_back(item.color.a);
        }
    }
    // Shown from 0.1 s to 0.6 s: about 30 frames, growing and fading; gone afterwards.
    EXPECT_GE(sizes.size(), 29u);
    // One frame of leeway on each side of 30, as sums of 1/60 s may fall just before or after the
    // start and the end. Below, the alphas are read from back to front: sorted that way, they do
    // not rise over time.
    EXPECT_LE(sizes.size(), 31u);
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()));
    EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend()));
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_TRUE(rec.items.empty());
}

TEST(DrawListTest, ASkeletonShowsItsSkinsOwnPictureAndElseItsDataPicture)
{
    RecordingEngine recording;
    Engine& engine = *recording.engine;
    RecordingRenderer& rec = *recording.renderer;
    // The skin's picture is the data path without its extension, followed by .skin-, the skin and
    // .png. Its width of 140 differs from the default of 100, so that a picture drawn at the wrong
    // size is noticed.
    rec.sizes["Fx/Waiter.skin-1.png"] = {140, 160};
    // These paths report no size, which stands for a picture that does not exist. Other paths do
    // report one, so the case with skin ../1 falls back because of its name and not because a
    // picture is lacking.
    rec.missing = {"Fx/Waiter.skin-2.png", "Fx/Plain.skin-1.png"};
    struct Case
    {
        const char* data;
        const char* skin;
        const char* drawn;
        float width;
    };
    const Case cases[] = {
        {.data = "Fx/Waiter.prefab",
         .skin = "1",
         .drawn = "Fx/Waiter.skin-1.png",
         .width = 140}, // the skin has a picture of its own
        {.data = "Fx/Waiter.prefab",
         .skin = "2",
         .drawn = "Fx/Waiter.prefab",
         .width = 100}, // it has none: the data's picture
        {.data = "Fx/Waiter.prefab", .skin = "", .drawn = "Fx/Waiter.prefab", .width = 100}, // no skin
        {.data = "Fx/Waiter.prefab",
         .skin = "../1",
         .drawn = "Fx/Waiter.prefab",
         .width = 100}, // no file name can be made of it
        {.data = "Fx/Plain",
         .skin = "1",
         .drawn = "Fx/Plain",
         .width = 100}, // data without an extension, no skin picture
    };
    float firstScale = 0.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.data) + " skin \"" + c.skin + "\"");
        SceneObject* o = engine.CreateObject("Skeleton");
        auto* skeleton = o->AddComponent<SkeletonAnimation>();
        skeleton->SetDataAsset(c.data);
        skeleton->SetSkin(c.skin);
        engine.Tick();
        ASSERT_EQ(rec.items.size(), 1u);
        EXPECT_EQ(*rec.items[0].asset, c.drawn);
        // drawn at the size of the picture it shows: the same screen scale for every case
        const float scale = rec.items[0].size.x / c.width;
        // The first case sets the scale that the others must match. Drawing the 140 px picture as
        // if it were 100 px wide would put its scale off by a factor of 1.4.
        if (firstScale == 0.0f) firstScale = scale;
        EXPECT_FLOAT_EQ(scale, firstScale);
        // The skeleton has to be gone before the next case, which expects exactly one item in the
        // frame.
        engine.Destroy(o);
        engine.Tick();
    }
}

TEST(DrawListTest, RenderersVisibleInsideAMaskAreClippedToTheMaskOfTheirLayerAndOrder)
{
    RecordingEngine recording;
    Engine& engine = *recording.engine;
    RecordingRenderer& rec = *recording.renderer;
    // No camera: one unit is 1136 / 10 = 113.6 px, the origin at the screen centre.
    auto mask = [&](const char* sprite, Vector3 at, int back, int front)
    {
        // A mask with a custom range covers its own sorting layer from above the back order up to
        // and including the front order. The cases show both ends: for the range 10 to 13, a
        // sprite of order 13 is clipped and one of order 10 is not.
        auto* m = engine.CreateObject("mask")->AddComponent<SpriteMask>();
        m->SetSprite(sprite);
        m->SetCustomRangeActive(true);
        m->SetSortingLayerName("Base");
        m->SetBackSortingOrder(back);
        m->SetFrontSortingOrder(front);
        m->Object()->SetLocalPosition(at);
    };
    // The two ranges do not overlap, so a sprite's order alone picks its mask. From its
    // bottom-left pivot at the origin this one covers 320 to 433.6 px across and 454.4 to 568 px
    // down, as screen y grows downwards.
    mask("Assets/GameMain/MatchRuntime/Sprites/Tile/tile_mask.png", {0, 0, 0}, 0, 3); // pivot bottom-left
    mask("plain_mask", {2, 0, 0}, 10, 13);                                            // pivot at the centre
    struct Case
    {
        const char* name;
        int order;
        SpriteMaskInteraction interaction;
        bool clipped;
        float left, top; // pixels
    };
    // Clip edges are worked out from the mask, not from the sprite, which stays at the origin in
    // every case. The second mask is centred 2 units to the right, so its left edge is at 1.5
    // units, 320 + 170.4 = 490.4 px, and its top half a unit above the middle, 568 - 56.8 = 511.2
    // px.
    const Case cases[] = {
        {.name = "inside_first",
         .order = 2,
         .interaction = SpriteMaskInteraction::VisibleInsideMask,
         .clipped = true,
         .left = 320.0f,
         .top = 568.0f - 113.6f},
        {.name = "inside_second",
         .order = 13,
         .interaction = SpriteMaskInteraction::VisibleInsideMask,
         .clipped = true,
         .left = 320.0f + 1.5f * 113.6f,
         .top = 568.0f - 56.8f},
        {.name = "order_at_back",
         .order = 10,
         .interaction = SpriteMaskInteraction::VisibleInsideMask,
         .clipped = false,
         .left = 0,
         .top = 0},
        {.name = "no_interaction",
         .order = 2,
         .interaction = SpriteMaskInteraction::None,
         .clipped = false,
         .left = 0,
         .top = 0},
    };
    for (const Case& c : cases)
    {
        auto* s = Sprite(engine, c.name, "Base", c.order);
        s->SetMaskInteraction(c.interaction);
    }
    engine.Tick();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const DrawItem* drawn = DrawnItem(rec, c.name);
        ASSERT_NE(drawn, nullptr);
        const DrawItem& item = *drawn;
        EXPECT_EQ(item.clipped, c.clipped);
        // The clip corners of an item that is not clipped are not compared; the zeros in those
        // cases are fillers.
        if (!c.clipped) continue;
        EXPECT_NEAR(item.clipMin.x, c.left, 1e-2f);
        EXPECT_NEAR(item.clipMin.y, c.top, 1e-2f);
        // The mask picture has the default 100x100 size, which is one unit, so the clip is 113.6
        // px each way.
        EXPECT_NEAR(item.clipMax.x - item.clipMin.x, 113.6f, 1e-2f);
        EXPECT_NEAR(item.clipMax.y - item.clipMin.y, 113.6f, 1e-2f);
    }
}

// Masks of one layer and range, one per cell (a curtain's): a picture shows inside the one over
// its position, so each cell's piece is seen; a picture over none is clipped by the first.
TEST(DrawListTest, APictureShowsInsideTheMaskOverItAmongMasksOfOneRange)
{
    RecordingEngine recording;
    Engine& engine = *recording.engine;
    RecordingRenderer& rec = *recording.renderer;
    // No camera: one unit is 1136 / 10 = 113.6 px, the origin at the screen centre.
    for (float x : {0.0f, 1.0f})
    {
        auto* m = engine.CreateObject("mask")->AddComponent<SpriteMask>();
        m->SetSprite("Assets/GameMain/MatchRuntime/Sprites/Tile/tile_mask.png"); // pivot bottom-left
        m->SetCustomRangeActive(true);
        m->SetSortingLayerName("Upper");
        m->SetBackSortingOrder(4);
        m->SetFrontSortingOrder(6);
        m->Object()->SetLocalPosition({x, 0, 0});
    }
    struct Case
    {
        const char* name;
        Vector3 at;
        float left; // of its clip, pixels
    };
    // At x = 0.5 the first mask is under the picture and the clip starts at 320 px; at x = 1.5 it
    // is the second, starting at 433.6 px. At x = -2 there is neither, and the first mask made is
    // used, so the clip again starts at 320 px.
    const Case cases[] = {
        {.name = "left_cell", .at = {0.5f, 0.5f, 0}, .left = 320.0f},
        {.name = "right_cell", .at = {1.5f, 0.5f, 0}, .left = 320.0f + 113.6f},
        {.name = "over_neither", .at = {-2.0f, 0.5f, 0}, .left = 320.0f},
    };
    for (const Case& c : cases)
    {
        auto* s = Sprite(engine, c.name, "Upper", 5);
        s->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
        s->Object()->SetLocalPosition(c.at);
    }
    engine.Tick();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const DrawItem* drawn = DrawnItem(rec, c.name);
        ASSERT_NE(drawn, nullptr);
        const DrawItem& item = *drawn;
        ASSERT_TRUE(item.clipped);
        EXPECT_NEAR(item.clipMin.x, c.left, 1e-2f);
        EXPECT_NEAR(item.clipMax.x - item.clipMin.x, 113.6f, 1e-2f);
    }
}

TEST(DrawListTest, CanvasGroupsMultiplyTheAlphaOfEverythingBelowThem)
{
    RecordingEngine recording;
    Engine& engine = *recording.engine;
    RecordingRenderer& rec = *recording.renderer;
    SceneObject* canvas = engine.CreateObject("UGUI");
    canvas->AddComponent<Canvas>();
    SceneObject* outer = engine.CreateObject("Outer", canvas);
    SceneObject* inner = engine.CreateObject("Inner", outer);
    Sprite(engine, "plain", "Default", 0, canvas);
    Sprite(engine, "deep", "Default", 1, inner)->SetColor({1, 1, 1, 0.8f});
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    struct Case
    {
        float outer, inner; // the two groups' alphas
        bool ignoreParents;
        float deepAlpha; // negative: not drawn
    };
    // The sprite's own alpha of 0.8 is multiplied by each group above it: 0.8 * 0.5 * 0.5 = 0.2.
    // If the inner group ignores its parents, the outer factor drops out and 0.8 * 0.5 = 0.4 is
    // left. A product of zero takes the sprite off the list instead of drawing it invisibly.
    const Case cases[] = {
        {.outer = 1.0f, .inner = 1.0f, .ignoreParents = false, .deepAlpha = 0.8f},
        {.outer = 0.5f, .inner = 1.0f, .ignoreParents = false, .deepAlpha = 0.4f},
        {.outer = 0.5f, .inner = 0.5f, .ignoreParents = false, .deepAlpha = 0.2f},
        {.outer = 0.5f, .inner = 0.5f, .ignoreParents = true, .deepAlpha = 0.4f},
        {.outer = 0.0f, .inner = 1.0f, .ignoreParents = false, .deepAlpha = -1.0f},
    };
    for (const Case& c : cases)
    {
        // The groups live on from case to case, so all three values are set each time; otherwise
        // the ignore flag of the fourth case would leak into the fifth.
        outerGroup->SetAlpha(c.outer);
        innerGroup->SetAlpha(c.inner);
        innerGroup->SetIgnoreParentGroups(c.ignoreParents);
        engine.Tick();
        ASSERT_FALSE(rec.items.empty());
        // Index 0 is the sprite named plain: its order 0 is below the 1 of deep, so it comes first
        // whether or not deep is drawn.
        EXPECT_FLOAT_EQ(rec.items[0].color.a, 1.0f) << "outside the groups";
        const auto deep = std::find(rec.drawn.begin(), rec.drawn.end(), "deep");
        if (c.deepAlpha < 0.0f)
            EXPECT_EQ(deep, rec.drawn.end());
        else
        {
            ASSERT_NE(deep, rec.drawn.end());
            EXPECT_NEAR(rec.items[static_cast<size_t>(deep - rec.drawn.begin())].color.a, c.deepAlpha, 1e-5f);
        }
    }
}

// A UI label's lines start at its rectangle's edge for its alignment, not at its pivot.
TEST(DrawListTest, AlignedUiTextStartsAtItsRectangleEdge)
{
    struct Case
    {
        TextAlignment alignment;
        float x;
    };
    for (const Case& c :
         {Case{.alignment = TextAlignment::Left, .x = 120.0f}, Case{.alignment = TextAlignment::Center, .x = 320.0f},
          Case{.alignment = TextAlignment::Right, .x = 520.0f}})
    {
        RecordingEngine recording;
        Engine& engine = *recording.engine;
        SceneObject* canvas = engine.CreateObject("UGUI");
        canvas->AddComponent<Canvas>(); // 640x1136, factor 1
        SceneObject* label = engine.CreateObject("Label", canvas);
        label->AddComponent<RectTransform>()->SetSizeDelta({400, 60});
        auto* text = label->AddComponent<TextLabel>();
        text->SetText("hello");
        text->SetAlignment(c.alignment);
        engine.Tick();
        ASSERT_EQ(recording.renderer->items.size(), 1u);
        // The 400 px rectangle is centred at 320, so its edges are at 120 and 520. The item's x is
        // the point the lines are aligned to: the left edge, the middle or the right edge. The
        // wrap width is the full width of the rectangle.
        EXPECT_FLOAT_EQ(recording.renderer->items[0].center.x, c.x) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(recording.renderer->items[0].wrapWidth, 400.0f);
    }
}

TEST(DrawListTest, ASkeletonWithDataDrawsItsSlotsInOrderAndAnEffectItsParticles)
{
    RecordingEngine recording;
    Engine& engine = *recording.engine;
    RecordingRenderer& rec = *recording.renderer;
    SkeletonData data;
    data.templates = {"Fx/Duo.prefab"};
    // Two bones, with the arm 100 px to the right of the root. The body slot uses TemplateArt,
    // which is replaced by the picture of the object's own data asset, while the hand slot names a
    // fixed picture.
    data.bones = {{.name = "root", .parent = -1, .x = 0, .y = 0, .rotation = 0, .scaleX = 1, .scaleY = 1},
                  {.name = "arm", .parent = 0, .x = 100, .y = 0, .rotation = 0, .scaleX = 1, .scaleY = 1}};
    data.slots = {{.name = "body",
                   .bone = 0,
                   .art = std::string(TemplateArt),
                   .width = 0,
                   .height = 0,
                   .x = 0,
                   .y = 0,
                   .rotation = 0,
                   .color = Color::White()},
                  {.name = "hand",
                   .bone = 1,
                   .art = "Fx/hand.png",
                   .width = 20,
                   .height = 20,
                   .x = 0,
                   .y = 0,
                   .rotation = 0,
                   .color = Color::White()}};
    engine.Motion().Add(data);
    engine.Motion().Add(OneBurst("Assets/GameMain/Particle/Fx/Effect_pop.prefab", "Fx/dot.png", 3));

    // In the world (no camera: 113.6 px a unit) and under a canvas (one pixel a canvas unit).
    auto* skeleton = engine.CreateObject("duo")->AddComponent<SkeletonAnimation>();
    skeleton->SetDataAsset("Fx/Duo.prefab");
    skeleton->SetSortingOrder(4);
    Sprite(engine, "front", "Default", 5);
    SceneObject* canvas = engine.CreateObject("canvas");
    canvas->AddComponent<Canvas>();
    // No recipe name is set. The effect finds its recipe because the object's name, Effect_pop,
    // matches the file name of the recipe's template.
    engine.CreateObject("Effect_pop", canvas)->AddComponent<ParticleSystem>();
    engine.Tick();
    std::vector<std::string> drawn;
    for (const DrawItem& item : rec.items)
        drawn.push_back(*item.asset);
    // The slots of the skeleton come out one after the other in slot order at sorting order 4,
    // then the plain sprite at 5. The three particles follow, since their canvas lies over the
    // world.
    EXPECT_EQ(drawn, (std::vector<std::string>{"Fx/Duo.prefab", "Fx/hand.png", "front", "Fx/dot.png", "Fx/dot.png",
                                               "Fx/dot.png"}));
    ASSERT_EQ(rec.items.size(), 6u);
    // Item 1 is the hand, a part posed by its skeleton, and item 2 the plain sprite, which must
    // not be marked as moving.
    EXPECT_TRUE(rec.items[1].moving);
    EXPECT_FALSE(rec.items[2].moving);
    EXPECT_NEAR(rec.items[1].center.x - rec.items[0].center.x, 113.6f, 0.01f); // the arm's 100 px: one unit
    // In the world 100 skeleton px make one unit of 113.6 screen px, so 20 px become 22.72. Under
    // the canvas with factor 1 a particle of 10 px keeps its 10 px.
    EXPECT_NEAR(rec.items[1].size.x, 20.0f * 1.136f, 0.01f);
    EXPECT_NEAR(rec.items[3].size.x, 10.0f, 0.01f);
}

// A figure's parts are pictures of their own beside the template's: one rig serves every role.
TEST(DrawListTest, ASkeletonsTemplatePartsDrawTheTemplatesOwnPartPictures)
{
    RecordingEngine recording;
    Engine& engine = *recording.engine;
    SkeletonData data;
    data.templates = {"Roles/ann.prefab", "Roles/bob.prefab"};
    data.bones = {{.name = "root", .parent = -1, .x = 0, .y = 0, .rotation = 0, .scaleX = 1, .scaleY = 1},
                  {.name = "arm", .parent = 0, .x = 40, .y = 0, .rotation = 0, .scaleX = 1, .scaleY = 1}};
    // The art of each slot is TemplatePartArt plus the name of a part. It is resolved for each
    // figure from its own data asset, so the same slot gives Roles/ann.torso.png for one and
    // Roles/bob.torso.png for the other.
    data.slots = {{.name = "torso",
                   .bone = 0,
                   .art = std::string(TemplatePartArt) + "torso",
                   .width = 50,
                   .height = 80,
                   .x = 0,
                   .y = 0,
                   .rotation = 0,
                   .color = Color::White()},
                  {.name = "arm",
                   .bone = 1,
                   .art = std::string(TemplatePartArt) + "arm",
                   .width = 20,
                   .height = 60,
                   .x = 0,
                   .y = 0,
                   .rotation = 0,
                   .color = Color::White()}};
    engine.Motion().Add(data);
    engine.CreateObject("ann")->AddComponent<SkeletonAnimation>()->SetDataAsset("Roles/ann.prefab");
    engine.CreateObject("bob")->AddComponent<SkeletonAnimation>()->SetDataAsset("Roles/bob.prefab");
    engine.Tick();
    // A multiset leaves the order between the two figures open but still counts the pictures, so
    // one drawn twice would fail the test.
    std::multiset<std::string> drawn;
    for (const DrawItem& item : recording.renderer->items)
        drawn.insert(*item.asset);
    EXPECT_EQ(drawn, (std::multiset<std::string>{"Roles/ann.torso.png", "Roles/ann.arm.png", "Roles/bob.torso.png",
                                                 "Roles/bob.arm.png"}));
    // Just the last extension is cut off, so the dot in the folder name A.b survives. The art
    // @template.head then contributes its part name, giving A.b/role.head.png. Art for the whole
    // template names no part and gives an empty path.
    EXPECT_EQ(TemplatePartPicture("A.b/role.prefab", "@template.head"), "A.b/role.head.png");
    EXPECT_EQ(TemplatePartPicture("A/role.prefab", std::string(TemplateArt)), "");
}

// A figure's limb is a layer of the figure's canvas: turned about its joint it does not widen
// the figure's footprint (the speech bubble's place, the dump's rectangle). Without centred
// parts the turned part counts as drawn.
TEST(DrawListTest, AFiguresTurnedLimbKeepsItsFootprint)
{
    struct Case
    {
        bool torso;
        float x0, x1;
    };
    // At 100 px a unit the torso spans -50 to 50 px, hence -0.5 to 0.5. Without it the turned arm
    // counts: its offset of 20 px now points along y, so its centre stays at x = -20 and it spans
    // -70 to 30 px, hence -0.7 to 0.3.
    for (const Case& c : {Case{.torso = true, .x0 = -0.5f, .x1 = 0.5f}, Case{.torso = false, .x0 = -0.7f, .x1 = 0.3f}})
    {
        SCOPED_TRACE(c.torso);
        RecordingEngine recording;
        Engine& engine = *recording.engine;
        SkeletonData data;
        data.templates = {"Roles/ann.prefab"};
        // The shoulder 20 px left of the canvas centre, the arm turned a quarter round it.
        data.bones = {{.name = "root", .parent = -1, .x = 0, .y = 0, .rotation = 0, .scaleX = 1, .scaleY = 1},
                      {.name = "arm", .parent = 0, .x = -20, .y = 0, .rotation = 90, .scaleX = 1, .scaleY = 1}};
        if (c.torso)
            data.slots.push_back({.name = "torso",
                                  .bone = 0,
                                  .art = std::string(TemplatePartArt) + "torso",
                                  .width = 100,
                                  .height = 100,
                                  .x = 0,
                                  .y = 0,
                                  .rotation = 0,
                                  .color = Color::White()});
        // At rest the slot's offset of 20 px cancels the shoulder's -20 px, so the unturned arm
        // lies exactly over the torso. That is why the turned arm must leave the box of the figure
        // with a torso unchanged.
        data.slots.push_back({.name = "arm",
                              .bone = 1,
                              .art = std::string(TemplatePartArt) + "arm",
                              .width = 100,
                              .height = 100,
                              .x = 20,
                              .y = 0,
                              .rotation = 0,
                              .color = Color::White()});
        engine.Motion().Add(data);
        SceneObject* ann = engine.CreateObject("ann");
        ann->AddComponent<SkeletonAnimation>()->SetDataAsset("Roles/ann.prefab");
        engine.Tick();
        const std::optional<PoseBox> box = PoseBounds(*ann->GetComponent<SkeletonAnimation>());
        ASSERT_TRUE(box.has_value());
        EXPECT_NEAR(box->bottomLeft.x, c.x0, 0.01f);
        EXPECT_NEAR(box->topRight.x, c.x1, 0.01f);
    }
}

TEST(DrawListTest, StatsCountMovingSkeletonsAndEffectsAndTheTemplatesDrawnStill)
{
    // The process id in the name keeps test runs going on at the same time from sharing one stats
    // file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("orvik-motion-stats-" + std::to_string(::getpid()) + ".json");
    {
        EngineConfig config;
        config.headless = true;
        config.statsPath = file.string();
        auto backend = std::make_unique<RecordingBackend>();
        Engine engine(config, std::move(backend));
        ASSERT_TRUE(engine.Initialize());
        SkeletonData data;
        data.templates = {"Fx/Moving.prefab"};
        data.bones = {{.name = "root", .parent = -1, .x = 0, .y = 0, .rotation = 0, .scaleX = 1, .scaleY = 1}};
        data.slots = {{.name = "body",
                       .bone = 0,
                       .art = std::string(TemplateArt),
                       .width = 0,
                       .height = 0,
                       .x = 0,
                       .y = 0,
                       .rotation = 0,
                       .color = Color::White()}};
        engine.Motion().Add(data);
        engine.CreateObject("a")->AddComponent<SkeletonAnimation>()->SetDataAsset("Fx/Moving.prefab");
        engine.CreateObject("b")->AddComponent<SkeletonAnimation>()->SetDataAsset("Fx/Still.prefab");
        engine.CreateObject("Effect_none")->AddComponent<ParticleSystem>();
        engine.RunFrames(31);
        // The engine is shut down and leaves its scope before the file is opened, so that the
        // stats are read after the engine is done with them.
        engine.Shutdown();
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    // Object a has skeleton data and is the one that moves. Object b and the effect have nothing
    // added for them, so they count as the two still templates: the skeleton is listed by its data
    // asset, the effect by its object name, and the names are in alphabetical order.
    EXPECT_NE(text.str().find("\"skeletons\": 1"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"particles\": 0"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"stillTemplates\": 2"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"stillTemplateNames\": [\"Effect_none\", \"Fx/Still.prefab\"]"), std::string::npos)
        << text.str();
}

TEST(DrawListTest, AnEffectAddedToABuiltBranchDrawsAtItsPlaceInTheHierarchy)
{
    RecordingEngine recording;
    Engine& engine = *recording.engine;
    RecordingRenderer& rec = *recording.renderer;
    engine.Motion().Add(OneBurst("Assets/GameMain/Particle/Fx/Effect_rain.prefab", "Fx/bit.png", 2));
    // Both rounds run on one engine with the same recipe, so the canvas is destroyed at the end of
    // each round to give the next an empty scene.
    for (const bool placed : {false, true})
    {
        SCOPED_TRACE(placed ? "placed" : "as made");
        // A won panel's branch: the rays, then an empty node for the effect, then the title.
        SceneObject* canvas = engine.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* frame = engine.CreateObject("frame", canvas);
        SpriteRenderer* rays = Sprite(engine, "rays", "Default", 0, frame);
        SceneObject* confetti = engine.CreateObject("confetti", frame);
        SpriteRenderer* title = Sprite(engine, "title", "Default", 0, canvas);
        // The panel's dimming mask, made after its branch and drawn below it at a lower order.
        Sprite(engine, "mask", "Default", -1, canvas)->Object()->SetSiblingIndex(0);
        // Draws the branch once before the effect exists, so that the effect really arrives late,
        // on a branch already built.
        engine.Tick();
        auto* burst = confetti->AddComponent<ParticleSystem>();
        burst->SetRecipeName("Assets/GameMain/Particle/Fx/Effect_rain.prefab");
        // Without this call the burst draws after everything made before it with the same order,
        // title included. With it, the burst takes the place of its node, after the rays and
        // before the title.
        if (placed) engine.DrawAtHierarchyPlace(*burst);
        engine.Tick();
        const std::vector<std::string> expected =
            placed ? std::vector<std::string>{"mask", "rays", "Fx/bit.png", "Fx/bit.png", "title"}
                   : std::vector<std::string>{"mask", "rays", "title", "Fx/bit.png", "Fx/bit.png"};
        EXPECT_EQ(rec.drawn, expected);
        const auto raysAt = engine.DrawnRank(*rays), burstAt = engine.DrawnRank(*burst),
                   titleAt = engine.DrawnRank(*title);
        // DrawnRank returns a value that may be absent, so all three are checked before they are
        // read.
        ASSERT_TRUE(raysAt && burstAt && titleAt);
        EXPECT_EQ(*raysAt, 1u);
        EXPECT_EQ(*burstAt, placed ? 2u : 3u);
        // Ranks count drawn items, not objects. The mask has 0 and the rays have 1; a placed burst
        // of two particles takes 2 and 3, which moves the title to 4. Left as made, the title has
        // 2 and the burst starts at 3.
        EXPECT_EQ(*titleAt, placed ? 4u : 2u);
        engine.Destroy(canvas);
        engine.Tick();
    }
}

namespace
{

// The scene the walk's test changes, and its handles.
struct WalkScene
{
    // Plain pointers to things the engine owns. They are good while that engine lives and until a
    // change destroys the object, so no step may use the third or the side camera after the step
    // that removes it.
    Camera* mainCamera;
    Camera* sideCamera;
    SceneObject* world;
    SpriteRenderer* tree;
    SceneObject* panel;
    CanvasGroup* panelGroup;
    SpriteRenderer* frame;
    SceneObject* inner;
    CanvasGroup* innerGroup;
    SpriteRenderer* icon;
    // Stays null until the step that adds a third camera has run; the steps that move and destroy
    // that camera depend on it.
    SceneObject* camera3 = nullptr;
};

// Has to build the same scene on every call, since frames of two engines are compared exactly. It
// mixes turned parents with turned children, nested canvas groups, two cameras and a canvas tied
// to one of them, so that each change below has something to act on.
WalkScene BuildWalkScene(Engine& engine)
{
    WalkScene s;
    s.mainCamera = engine.CreateObject("Main")->AddComponent<Camera>();
    s.sideCamera = engine.CreateObject("Side")->AddComponent<Camera>();
    s.sideCamera->SetDepth(1);
    s.sideCamera->SetCullingMask(1u << 3);
    s.sideCamera->Object()->SetLocalPosition({2, 1, -10});
    s.world = engine.CreateObject("World");
    s.world->SetLocalEulerAngles({0, 0, 20});
    s.tree = Sprite(engine, "tree", "Base", 1, s.world);
    s.tree->Object()->SetLocalPosition({1, 0.5f, 0});
    s.tree->Object()->SetLocalEulerAngles({0, 0, 35});
    // Layer 3 is the one layer the side camera sees, which ties this world sprite to the changes
    // made to that camera.
    Sprite(engine, "rock", "Base", 2, s.world)->Object()->SetLayer(3);
    SceneObject* ui = engine.CreateObject("UGUI");
    ui->AddComponent<Canvas>();
    s.panel = engine.CreateObject("Panel", ui);
    s.panel->AddComponent<RectTransform>()->SetSizeDelta({300, 200});
    s.panelGroup = s.panel->AddComponent<CanvasGroup>();
    s.frame = Sprite(engine, "frame", "Default", 0, s.panel);
    s.frame->Object()->AddComponent<RectTransform>()->SetSizeDelta({280, 180});
    s.inner = engine.CreateObject("Inner", s.panel);
    s.inner->SetLocalPosition({10, -20, 0});
    s.innerGroup = s.inner->AddComponent<CanvasGroup>();
    s.icon = Sprite(engine, "icon", "Default", 1, s.inner);
    s.icon->Object()->SetLocalEulerAngles({0, 0, -15});
    // Gives the frame a text item besides the pictures, so that the text fields are compared as
    // well.
    s.inner->AddComponent<TextLabel>()->SetText("label");
    SceneObject* lifted = engine.CreateObject("Lifted");
    auto* liftedCanvas = lifted->AddComponent<Canvas>();
    liftedCanvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    liftedCanvas->SetWorldCamera(s.sideCamera);
    Sprite(engine, "badge", "Default", 0, lifted);
    return s;
}

// Every field of a drawn item, floats to the bit.
std::string Describe(const DrawItem& item)
{
    std::ostringstream out;
    // The hexfloat format writes a float without rounding, where the usual six digits would hide a
    // small drift between a kept and a fresh transform. A field added to DrawItem is compared by
    // the walk's test once it is written here too.
    out << std::hexfloat << static_cast<int>(item.kind) << ' ' << (item.asset ? *item.asset : *item.text) << ' '
        << item.center.x << ',' << item.center.y << ' ' << item.size.x << ',' << item.size.y << ' '
        << item.rotationDegrees << ' ' << item.wrapWidth << ',' << item.boxHeight << ' ' << item.clipped << ' '
        << item.clipMin.x << ',' << item.clipMin.y << ',' << item.clipMax.x << ',' << item.clipMax.y << ' '
        << item.moving << ' ' << item.color.r << ',' << item.color.g << ',' << item.color.b << ',' << item.color.a
        << ' ' << static_cast<int>(item.alignment);
    return out.str();
}

std::vector<std::string> DrawnFrame(Engine& engine, RecordingRenderer& rec)
{
    std::vector<std::string> items;
    // Asks for a frame directly, without a Tick, so a second call right after the first has to
    // give the same list.
    engine.DrawFrameTo(rec);
    for (const DrawItem& item : rec.items)
        items.push_back(Describe(item));
    return items;
}
} // namespace

// What the walk keeps from frame to frame (world transforms and angles, cameras, canvases,
// canvas groups' alpha, the sort) gives the frame a fresh engine gives, built and changed the
// same way and drawn once, after every kind of change.
TEST(DrawListTest, WhatTheWalkKeepsDrawsAsAFreshWalkAfterEveryChange)
{
    struct Change
    {
        const char* name;
        bool shows; // the frame differs from the one before
        // Gets the engine and the scene as arguments and captures nothing, so the same change can
        // be applied to the kept engine and replayed on each fresh one.
        std::function<void(Engine&, WalkScene&)> apply;
    };
    // The steps build on one another and cannot be reordered freely: a group is added before it is
    // removed, and a branch is switched off before it is switched on. Values add up too: once the
    // outer group is at 0.5 and the inner at 0.3, the icon's alpha is 0.15, and it becomes 0.3
    // when the inner group ignores its parents.
    const Change changes[] = {
        {.name = "nothing", .shows = false, .apply = [](Engine&, WalkScene&) {}},
        {.name = "a parent moved",
         .shows = true,
         .apply =
             [](Engine&, WalkScene& s) {
                 // Nothing is changed on the tree or the rock themselves, so a world transform
                 // kept for a child must be given up when its parent moves.
                 s.world->SetLocalPosition({-1, 2, 0});
             }},
        {.name = "a parent turned",
         .shows = true,
         .apply =
             [](Engine&, WalkScene& s) {
                 // Angles add up down the hierarchy: the tree's own 35 degrees on top of the
                 // parent's 20 made 55, and with -70 they make -35.
                 s.world->SetLocalEulerAngles({0, 0, -70});
             }},
        {.name = "a panel scaled",
         .shows = true,
         .apply =
             [](Engine&, WalkScene& s) {
                 // Different factors for x and y make a mix-up of width and height visible in what
                 // the children inherit.
                 s.panel->SetLocalScale({0.5f, 2, 1});
             }},
        {.name = "a group faded", .shows = true, .apply = [](Engine&, WalkScene& s) { s.panelGroup->SetAlpha(0.5f); }},
        {.name = "an inner group faded",
         .shows = true,
         .apply = [](Engine&, WalkScene& s) { s.innerGroup->SetAlpha(0.3f); }},
        {.name = "an inner group ignores its parents",
         .shows = true,
         .apply = [](Engine&, WalkScene& s) { s.innerGroup->SetIgnoreParentGroups(true); }},
        {.name = "a group switched off",
         .shows = true,
         .apply = [](Engine&, WalkScene& s) { s.innerGroup->SetEnabled(false); }},
        {.name = "a group added",
         .shows = true,
         .apply = [](Engine&, WalkScene& s) { s.icon->Object()->AddComponent<CanvasGroup>()->SetAlpha(0.6f); }},
        {.name = "a group removed",
         .shows = true,
         .apply = [](Engine&, WalkScene& s)
         { s.icon->Object()->RemoveComponent(s.icon->Object()->GetComponent<CanvasGroup>()); }},
        {.name = "a world sprite moved onto the canvas",
         .shows = true,
         .apply = [](Engine&, WalkScene& s) { s.tree->Object()->SetParent(s.panel, false); }},
        {.name = "it moved back, world place kept",
         .shows = true,
         .apply = [](Engine&, WalkScene& s) { s.tree->Object()->SetParent(s.world, true); }},
        {.name = "an order changed",
         .shows = true,
         .apply = [](Engine&, WalkScene& s) { s.frame->SetSortingOrder(5); }},
        // the sibling order only places a renderer added to a built branch
        {.name = "a sibling moved first",
         .shows = false,
         .apply = [](Engine&, WalkScene& s) { s.inner->SetAsFirstSibling(); }},
        {.name = "a branch switched off",
         .shows = true,
         .apply = [](Engine&, WalkScene& s) { s.inner->SetActive(false); }},
        {.name = "and on", .shows = true, .apply = [](Engine&, WalkScene& s) { s.inner->SetActive(true); }},
        {.name = "a camera below another",
         .shows = true,
         .apply = [](Engine&, WalkScene& s) { s.sideCamera->SetDepth(-1); }},
        {.name = "a camera switched off",
         .shows = true,
         .apply = [](Engine&, WalkScene& s) { s.sideCamera->SetEnabled(false); }},
        {.name = "and on", .shows = true, .apply = [](Engine&, WalkScene& s) { s.sideCamera->SetEnabled(true); }},
        {.name = "a camera added",
         .shows = true,
         .apply =
             [](Engine& e, WalkScene& s)
         {
             // The handle is stored in the scene passed in, so each engine that replays the steps
             // keeps its own third camera.
             s.camera3 = e.CreateObject("Third");
             s.camera3->AddComponent<Camera>()->SetOrthographicSize(3);
         }},
        {.name = "a camera moved",
         .shows = true,
         .apply =
             [](Engine&, WalkScene& s) {
                 s.camera3->SetLocalPosition({0.5f, 0, -10});
             }},
        {.name = "a camera gone",
         .shows = true,
         .apply = [](Engine& e, WalkScene& s) { e.DestroyImmediate(s.camera3); }},
        {.name = "a canvas's camera gone",
         .shows = true,
         .apply = [](Engine& e, WalkScene& s) { e.DestroyImmediate(s.sideCamera->Object()); }},
        {.name = "a canvas nested",
         .shows = true,
         .apply = [](Engine&, WalkScene& s) { s.inner->AddComponent<Canvas>()->SetSortingOrder(3); }},
        {.name = "the main camera turned",
         .shows = true,
         .apply =
             [](Engine&, WalkScene& s) {
                 // Turns the view while no object in the world changes, so keeping the world
                 // transforms is right here but keeping the screen positions is not.
                 s.mainCamera->Object()->SetLocalEulerAngles({0, 0, 10});
             }},
    };
    RecordingEngine kept;
    WalkScene scene = BuildWalkScene(*kept.engine);
    // The frame before any change, against which the first step, which changes nothing, is
    // compared.
    std::vector<std::string> last = DrawnFrame(*kept.engine, *kept.renderer);
    for (size_t i = 0; i < std::size(changes); ++i)
    {
        const Change& change = changes[i];
        change.apply(*kept.engine, scene);
        const std::vector<std::string> drawn = DrawnFrame(*kept.engine, *kept.renderer);
        // An engine with nothing kept: it builds the scene, goes through all changes up to and
        // including this one without drawing in between, and is then drawn once. Its frame is the
        // reference for the kept engine, which has drawn after every step.
        RecordingEngine fresh;
        WalkScene freshScene = BuildWalkScene(*fresh.engine);
        for (size_t j = 0; j <= i; ++j)
            changes[j].apply(*fresh.engine, freshScene);
        EXPECT_EQ(drawn, DrawnFrame(*fresh.engine, *fresh.renderer)) << change.name;
        // A second draw with no change in between catches a first draw that came out right but
        // left wrong values behind.
        EXPECT_EQ(DrawnFrame(*kept.engine, *kept.renderer), drawn) << change.name << ": drawn again";
        // Guards the comparison itself: a change without a visible effect would match the fresh
        // engine even if the walk had missed it.
        if (change.shows)
            EXPECT_NE(drawn, last) << change.name << ": the frame changed";
        else
            EXPECT_EQ(drawn, last) << change.name << ": the frame stayed";
        last = drawn;
    }
}
