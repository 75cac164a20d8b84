/*
 * Works out what the interface and the marked world objects show on the screen, and writes it to a
 * file as one JSON object per line. Open prepares the file, PanelEvent writes a line and asks for
 * a snapshot with its reason, and Flush later writes the snapshots for the pending reasons and
 * clears them. The UiInspect queries behind a snapshot also answer lookups by path or by label
 * text. They share a first step that collects cheap facts about tappable objects, so paths, texts
 * and hit tests are only worked out for those that are kept. Rectangles have their origin at the
 * top left of the screen, while a node's centre is measured from the bottom left, as the pointer
 * router and the cameras use it.
 */
#include "platform/engine/UiDump.h"

#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LineBreak.h"
#include "platform/engine/Motion.h"
#include "platform/engine/PointerRouter.h"
#include "platform/engine/PoseBounds.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/UiDumpActors.h"
#include "platform/engine/WorldDumpMark.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace Platform
{
namespace
{
// A name that starts with this is compared with label texts instead of object paths: "text:Play"
// looks for a label saying "Play".
constexpr std::string_view TextPrefix = "text:";

// Null is accepted, so the result of a component lookup or a failed dynamic_cast can be passed
// straight in.
bool Live(const Component* c)
{
    return c != nullptr && !c->IsDestroyed() && c->IsActiveAndEnabled();
}

// Null means either no canvas above the object or one placed in the world. Callers read both as
// "not part of the screen interface" and go through a camera instead.
const Canvas* ScreenCanvas(const SceneObject& object)
{
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas != nullptr && canvas->RenderMode() != CanvasRenderMode::WorldSpace ? canvas : nullptr;
}

// The rectangle on the screen (top-left origin), cut to the masks above it.
bool ScreenRect(Engine& engine, const SceneObject& object, Rect& out)
{
    const RectTransform* rt = object.GetComponent<RectTransform>();
    const Canvas* canvas = ScreenCanvas(object);
    // `out` stays untouched on failure. A caller that must tell a missing rectangle from an object
    // in the world asks ScreenCanvas afterwards.
    if (rt == nullptr || canvas == nullptr) return false;
    const SceneObject& co = *canvas->Object();
    const float factor = canvas->ScaleFactor();
    const Vector2 screen{static_cast<float>(engine.ScreenSize().x), static_cast<float>(engine.ScreenSize().y)};
    Vector2 lo, hi;
    bool first = true;
    for (const Vector3& corner : rt->WorldCorners())
    {
        // The canvas's local origin is taken as the middle of the screen with y pointing up, hence
        // the half screen added and the minus on y. On a 1000 by 800 screen with factor 2, the
        // local point (100, 50) lands at (700, 300).
        const Vector3 local = co.InverseTransformPoint(corner);
        const Vector2 p{screen.x * 0.5f + local.x * factor, screen.y * 0.5f - local.y * factor};
        // The first corner seeds both bounds, so they never stretch to a starting value that is
        // not a corner. Taking the extremes of all corners also covers a rotated rectangle, whose
        // upright bounding box is the result.
        lo = first ? p : Vector2{std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = first ? p : Vector2{std::max(hi.x, p.x), std::max(hi.y, p.y)};
        first = false;
    }
    Vector2 clipMin, clipMax;
    // The live count is asked first, so the mask search is skipped when there are no masks.
    if (RectMask2D::LiveCount() > 0 && RectMask2D::ScreenClip(object, co, factor, screen, clipMin, clipMax))
    {
        lo = {std::max(lo.x, clipMin.x), std::max(lo.y, clipMin.y)};
        hi = {std::min(hi.x, clipMax.x), std::min(hi.y, clipMax.y)};
    }
    // A rectangle cut away completely has its far edge before its near one, for example 300 to
    // 250. The size becomes 0 instead of -50, and callers test for that zero to leave hidden
    // things out.
    out = {lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
    return true;
}

// Joins the live, non-empty labels on and below the object with " | ", the object's own label
// first: "Buy" and "50" give "Buy | 50".
std::string VisibleText(const SceneObject& object)
{
    std::vector<TextLabel*> labels;
    if (auto* own = object.GetComponent<TextLabel>(); Live(own)) labels.push_back(own);
    object.GetComponentsInChildren(labels);
    std::string text;
    // Keeps a label that both lookups deliver from being repeated in the text.
    std::unordered_set<const TextLabel*> seen;
    for (const TextLabel* l : labels)
    {
        if (!Live(l) || l->Text().empty() || !seen.insert(l).second) continue;
        if (!text.empty()) text += " | ";
        text += l->Text();
    }
    return text;
}

// Tells whether a live label on or below the object carries the text, as its whole content when
// `exact` is set, else anywhere inside it. An empty `text` is found inside any live label in the
// second mode. A label gathered twice does no harm here, since one match settles the answer.
bool HasLabel(const SceneObject& object, std::string_view text, bool exact)
{
    std::vector<TextLabel*> labels;
    object.GetComponentsInChildren(labels);
    if (auto* own = object.GetComponent<TextLabel>()) labels.push_back(own);
    for (const TextLabel* l : labels)
    {
        if (!Live(l)) continue;
        if (exact ? l->Text() == text : l->Text().find(text) != std::string::npos) return true;
    }
    return false;
}

// True when a live trigger on the object itself handles a click or a press; children are not
// looked at. `interactable` is written in either case, so it only has meaning together with a true
// result.
bool TakesTaps(const SceneObject& object, bool& interactable)
{
    bool takes = false;
    // The canvas groups give the starting value and the components below can only lower it.
    // Without live groups it starts as true.
    interactable = CanvasGroup::LiveCount() == 0 || CanvasGroup::InteractableAt(object);
    for (const auto& c : object.Components())
    {
        const auto* t = dynamic_cast<const EventTrigger*>(c.get());
        if (!Live(t) || !(t->Handles(EventTriggerType::PointerClick) || t->Handles(EventTriggerType::PointerDown)))
            continue;
        takes = true;
        // One Button or Toggle that is switched off makes the whole object count as not
        // interactable, even if another trigger on it would respond. A plain trigger has no such
        // switch and leaves the value alone.
        if (const auto* b = dynamic_cast<const Button*>(t); b && !b->Interactable()) interactable = false;
        if (const auto* g = dynamic_cast<const Toggle*>(t); g && !g->Interactable()) interactable = false;
    }
    return takes;
}

// Turns an object and its known rectangle into a full node. This is the costly step, with a path,
// a text search and a hit test, so callers filter first.
UiNode Describe(Engine& engine, SceneObject& object, const Rect& rect, bool interactable)
{
    UiNode node;
    node.object = &object;
    node.path = object.Path();
    node.text = VisibleText(object);
    node.screen = rect;
    node.interactable = interactable;
    const float h = static_cast<float>(engine.ScreenSize().y);
    // Flips y from the top-left rectangle to the bottom-left origin of taps: on an 800 high
    // screen, a rectangle at y 100 with height 50 has its centre at 800 - 125 = 675.
    node.centre = {rect.x + rect.width * 0.5f, h - (rect.y + rect.height * 0.5f)};
    // An empty rectangle has nothing to tap, so it is not hit-tested and `hit` stays null. This
    // covers nodes clipped away and world labels, which are given as points.
    node.hit = rect.width > 0.0f && rect.height > 0.0f ? engine.Pointer().TapTargetAt(node.centre) : nullptr;
    return node;
}

// The best of several matches: one a tap reaches, else the one made last.
std::optional<UiNode> Best(std::vector<UiNode>& matches)
{
    if (matches.empty()) return std::nullopt;
    // Going backwards also decides between several reachable matches: the latest one wins.
    for (auto it = matches.rbegin(); it != matches.rend(); ++it)
        if (it->Reachable()) return *it;
    return matches.back();
}

// `last` is the name's last segment: only objects of that name have their path built.
void FindObjects(SceneObject& root, std::string_view name, std::string_view last, std::vector<SceneObject*>& out)
{
    // An inactive object ends the whole branch, because nothing below it can be active in the
    // hierarchy. Parents are added before their children, an order that FindShown relies on when
    // it takes the last match.
    if (!root.ActiveInHierarchy()) return;
    if (root.Name() == last && UiInspect::PathMatches(root.Path(), name)) out.push_back(&root);
    for (SceneObject* child : root.Children())
        FindObjects(*child, name, last, out);
}
} // namespace

// Matches `name` against the end of `path` in whole segments. "Menu/Play" fits "Root/Menu/Play"
// but not "Root/SubMenu/Play", because the character before the match must be a slash. A leading
// slash in `name` is dropped and does not tie the match to the root.
bool UiInspect::PathMatches(std::string_view path, std::string_view name)
{
    // An empty name is a suffix of any path, so it is refused before the comparison.
    if (name.empty()) return false;
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (path.size() < name.size() || path.substr(path.size() - name.size()) != name) return false;
    // The equal-length test has to come first: with nothing in front of the match, the index would
    // wrap below zero. For "Root/Menu/Play" and "Menu/Play" it is 14 - 9 - 1 = 4, the slash after
    // "Root".
    return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}

namespace
{
// What is known of a tappable object before its path, text and hit test are worked out. It holds a
// plain pointer and is used up within the query that collected it.
struct Candidate
{
    SceneObject* object;
    Rect rect;
    bool interactable;
};

// Collects the objects on a screen canvas that take taps. One with an empty rectangle is kept, so
// a button scrolled out of its mask is still listed, with no hit.
std::vector<Candidate> Candidates(Engine& engine)
{
    std::vector<Candidate> out;
    std::unordered_set<const SceneObject*> seen;
    for (EventTrigger* t : engine.Triggers())
    {
        if (!Live(t)) continue;
        SceneObject& o = *t->Object();
        // An object with several triggers is handled at its first live one, which is enough
        // because TakesTaps looks through all its components. It is marked before the tests, so a
        // rejected object is not tried again.
        if (!seen.insert(&o).second) continue;
        bool interactable = false;
        Rect rect;
        if (!TakesTaps(o, interactable) || !ScreenRect(engine, o, rect)) continue;
        out.push_back({&o, rect, interactable});
    }
    return out;
}
} // namespace

std::vector<UiNode> UiInspect::TappableNodes(Engine& engine)
{
    std::vector<UiNode> nodes;
    for (const Candidate& c : Candidates(engine))
        nodes.push_back(Describe(engine, *c.object, c.rect, c.interactable));
    return nodes;
}

namespace
{
// The camera that draws a world object on top: of the cameras that see its layer, the one
// drawn last (a guide's own camera over a panning town camera); the main camera otherwise.
const Camera* DrawingCamera(Engine& engine, const SceneObject& object)
{
    std::vector<Camera*> cameras;
    engine.FindComponentsOfType(cameras);
    const Camera* best = nullptr;
    // A layer outside 0 to 31 would be an invalid shift. It gets an empty bit instead, which no
    // camera's mask matches, so the main camera is used.
    const uint32_t bit = object.Layer() >= 0 && object.Layer() < 32 ? 1u << object.Layer() : 0u;
    // With equal depths the later camera in the list wins, because of the >= comparison.
    for (const Camera* c : cameras)
        if (Live(c) && (c->CullingMask() & bit) != 0 && (best == nullptr || c->Depth() >= best->Depth())) best = c;
    // The result is checked for null by the callers, which then leave out what depends on a
    // camera.
    return best != nullptr ? best : Camera::Main(engine);
}
} // namespace

namespace
{
// How a label's text is drawn in its rectangle (`box`, canvas units; `screen`, pixels): on one
// line (squeezed into the width when kept there) or wrapped as the drawing wraps it, each line
// centred across or at its aligned edge, the lines centred up and down.
void MeasureInk(Engine& engine, const TextLabel& label, const Rect& box, const Rect& screen, UiNode& node)
{
    // Without a width there is no scale to derive, so the node keeps no ink and the dump leaves
    // out its "ink" and "lines".
    if (box.width <= 0.0f) return;
    // Pixels per canvas unit: a box 200 wide shown 300 pixels wide gives 1.5, and a font size of
    // 20 is then measured at 30. The size is held at 1 or more, so tiny text still has a valid
    // one.
    const float factor = screen.width / box.width;
    const int size = std::max(1, static_cast<int>(std::lround(label.FontSize() * factor)));
    IRenderer* drawing = engine.Renderer();
    const std::string& text = label.Text();
    // The renderer's measure is preferred as it knows the label's font; without a renderer the
    // general text layout stands in.
    auto measure = [&](const std::string& line)
    { return drawing != nullptr ? drawing->MeasureText(line, label.Font(), size).x : MeasureTextLayout(line, size).x; };
    // Measuring an empty text yields the height of one line. The width is capped at the rectangle,
    // which is what a text squeezed onto one line fills.
    const float glyphs = measure(text), lineHeight = MeasureTextLayout({}, size).y;
    float wide = std::min(glyphs, screen.width);
    node.lines = 1;
    if (glyphs > screen.width &&
        !KeptOnOneLine(text, MeasureTextLayout(text, size).x, lineHeight, screen.width, screen.height, glyphs))
    {
        // The lines are one more than the breaks put in, so two breaks mean three lines. Wrapped
        // text is then reported at the full width of the rectangle, not at that of its longest
        // line.
        const std::string broken = BreakLines(text, screen.width, measure);
        node.lines = 1 + static_cast<int>(std::count(broken.begin(), broken.end(), '\n'));
        wide = screen.width;
    }
    const float high = lineHeight * static_cast<float>(node.lines);
    // Any alignment other than left or right is treated as centred. For text as wide as the
    // rectangle, the three cases give the same x.
    const float x = label.Alignment() == TextAlignment::Left    ? screen.x
                    : label.Alignment() == TextAlignment::Right ? screen.x + screen.width - wide
                                                                : screen.x + (screen.width - wide) * 0.5f;
    // Half of the spare height goes above the text: two lines of 20 in a rectangle at y 100 and 60
    // high start at y 110. Text taller than the rectangle sticks out equally above and below.
    node.ink = Rect{x, screen.y + (screen.height - high) * 0.5f, wide, high};
}

// A world label's lines as its camera draws them: its size in image pixels (a hundredth of a
// unit) times its scale, placed at its point by its alignment, the lines centred up and down.
void MeasureWorldInk(Engine& engine, const TextLabel& label, const Camera& camera, Vector2 at, UiNode& node)
{
    // A size of practically zero would divide by zero below, so 5 is used in its place.
    const float ortho = camera.OrthographicSize() > 1e-6f ? camera.OrthographicSize() : 5.0f;
    // The orthographic size is half the height a camera shows. On a 1000 pixel high screen a size
    // of 5 gives 100 pixels per unit, and a font size of 30 at scale 2 covers 0.6 units, or 60
    // pixels.
    const float pixelsPerUnit = static_cast<float>(engine.ScreenSize().y) / (2.0f * ortho);
    const float drawn = static_cast<float>(label.FontSize()) * std::fabs(label.Object()->LossyScale().y) / 100.0f;
    const int size = std::max(1, static_cast<int>(std::lround(drawn * pixelsPerUnit)));
    IRenderer* drawing = engine.Renderer();
    float wide = 0.0f;
    node.lines = 0;
    std::string_view text = label.Text();
    // Visits the text line by line, counting an empty line after a final break too: "A\n" has two
    // lines. The <= lets that last empty line in.
    for (size_t start = 0; start <= text.size(); ++node.lines)
    {
        // The cap matters for the loop's end: without it, a missing break would give the largest
        // size_t, and adding one would send `start` back to 0 forever.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line(text.substr(start, end - start));
        wide = std::max(wide, drawing != nullptr ? drawing->MeasureText(line, label.Font(), size).x
                                                 : MeasureTextLayout(line, size).x);
        start = end + 1;
    }
    const float high = MeasureTextLayout({}, size).y * static_cast<float>(node.lines);
    const float x = label.Alignment() == TextAlignment::Left    ? at.x
                    : label.Alignment() == TextAlignment::Right ? at.x - wide
                                                                : at.x - wide * 0.5f;
    node.ink = Rect{x, at.y - high * 0.5f, wide, high};
}
} // namespace

// A label in the world (a guide's bubble) is listed at the point its camera shows it at, with
// an empty rectangle there, and the rectangle its lines cover as its ink.
namespace
{
// The shown labels off the tappable nodes, or those on or below one.
std::vector<UiNode> Labels(Engine& engine, bool onTappables);
} // namespace

std::vector<UiNode> UiInspect::ShownTexts(Engine& engine)
{
    return Labels(engine, false);
}

std::vector<UiNode> UiInspect::ButtonTexts(Engine& engine)
{
    return Labels(engine, true);
}

namespace
{
// Serves both label queries: `onTappables` picks the labels on or below a tappable object, or the
// remaining ones, so one label cannot appear in both results.
std::vector<UiNode> Labels(Engine& engine, bool onTappables)
{
    std::unordered_set<const SceneObject*> tappable;
    for (const Candidate& c : Candidates(engine))
        tappable.insert(c.object);
    // The walk starts at the label's own object, so a label sitting directly on a button counts as
    // the button's.
    auto underTappable = [&](const SceneObject* o)
    {
        for (; o != nullptr; o = o->Parent())
            if (tappable.count(o) != 0) return true;
        return false;
    };
    const Vector2 screen{static_cast<float>(engine.ScreenSize().x), static_cast<float>(engine.ScreenSize().y)};
    std::vector<TextLabel*> labels;
    engine.FindComponentsOfType(labels);
    std::vector<UiNode> nodes;
    for (TextLabel* l : labels)
    {
        // Text that is empty or fully transparent is not shown, whether through its own colour or,
        // below, through the canvas groups above it.
        if (!Live(l) || l->Text().empty() || l->GetColor().a <= 0.0f) continue;
        SceneObject& o = *l->Object();
        if (CanvasGroup::LiveCount() > 0 && CanvasGroup::EffectiveAlpha(o) <= 0.0f) continue;
        Rect rect;
        const Camera* world = nullptr;
        // Three cases follow: a label with a screen rectangle, an interface label without one, and
        // a label in the world. ScreenRect fails for the last two alike, so the canvas is asked
        // again to separate them.
        if (ScreenRect(engine, o, rect))
        {
            if (rect.width <= 0.0f || rect.height <= 0.0f) continue;
        }
        else if (ScreenCanvas(o) != nullptr)
            continue; // an interface label without a rectangle
        else
        {
            const Camera* camera = DrawingCamera(engine, o);
            if (camera == nullptr) continue;
            const Vector3 p = camera->WorldToScreenPoint(o.Position());
            // The camera's point has y pointing up and is flipped to match the rectangles. The
            // size stays zero, which later marks the label as a point.
            rect = {p.x, screen.y - p.y, 0.0f, 0.0f};
            world = camera;
        }
        // Leaves out what lies wholly off the screen; a rectangle just touching the edge stays. A
        // world label is judged by its point alone, since its ink is not measured yet.
        if (rect.x > screen.x || rect.y > screen.y || rect.x + rect.width < 0.0f || rect.y + rect.height < 0.0f)
            continue;
        if (underTappable(&o) != onTappables) continue;
        UiNode node = Describe(engine, o, rect, false);
        node.text = l->Text(); // its own line only, not its children's
        // The width decides along with the component: a world label may have a RectTransform too,
        // but its rectangle here is an empty point, so it falls through to the world measure.
        if (const RectTransform* rt = o.GetComponent<RectTransform>(); rt != nullptr && rect.width > 0.0f)
            MeasureInk(engine, *l, rt->GetRect(), rect, node);
        else if (world != nullptr)
            MeasureWorldInk(engine, *l, *world, {rect.x, rect.y}, node);
        nodes.push_back(std::move(node));
    }
    return nodes;
}
} // namespace

// Lists the sprites on screen canvases that can be seen at all. World sprites are left to
// WorldObjects, which reports them through their marks.
std::vector<UiPicture> UiInspect::ShownPictures(Engine& engine)
{
    const Vector2 screen{static_cast<float>(engine.ScreenSize().x), static_cast<float>(engine.ScreenSize().y)};
    std::vector<SpriteRenderer*> sprites;
    engine.FindComponentsOfType(sprites);
    std::vector<UiPicture> pictures;
    for (SpriteRenderer* sprite : sprites)
    {
        if (!Live(sprite) || sprite->Sprite().empty() || sprite->GetColor().a <= 0.0f) continue;
        SceneObject& o = *sprite->Object();
        if (ScreenCanvas(o) == nullptr) continue;
        float alpha = sprite->GetColor().a;
        // The sprite's own alpha and that of its groups multiply: 0.5 in a group at 0.5 is
        // reported as 0.25.
        if (CanvasGroup::LiveCount() > 0) alpha *= CanvasGroup::EffectiveAlpha(o);
        Rect rect;
        if (alpha <= 0.0f || !ScreenRect(engine, o, rect) || rect.width <= 0.0f || rect.height <= 0.0f) continue;
        if (rect.x > screen.x || rect.y > screen.y || rect.x + rect.width < 0.0f || rect.y + rect.height < 0.0f)
            continue;
        pictures.push_back({o.Path(), sprite->Sprite(), rect, alpha, engine.DrawnRank(*sprite)});
    }
    return pictures;
}

// Reports one entry per live mark, with a rectangle built from the pictures below it. A mark with
// nothing drawn is still listed, as an empty rectangle at its position, provided there is a
// camera.
std::vector<UiWorldObject> UiInspect::WorldObjects(Engine& engine)
{
    std::vector<WorldDumpMark*> marks;
    engine.FindComponentsOfType(marks);
    std::vector<UiWorldObject> out;
    const float height = static_cast<float>(engine.ScreenSize().y);
    IRenderer* drawing = engine.Renderer();
    auto toScreen = [height](const Camera& camera, Vector3 world)
    {
        const Vector3 p = camera.WorldToScreenPoint(world);
        return Vector2{p.x, height - p.y};
    };
    for (WorldDumpMark* m : marks)
    {
        if (!Live(m)) continue;
        SceneObject& root = *m->Object();
        UiWorldObject w{m->kind, m->id, m->look, root.Path(), {}, std::nullopt};
        // Each shown picture below the mark as drawing places it: centred on its object, its
        // image pixels a hundredth of a unit, through the camera that draws its layer.
        std::vector<Renderer*> renderers;
        root.GetComponentsInChildren(renderers);
        // Tells whether `w.screen` already holds a picture's rectangle. An empty starting
        // rectangle must not be joined in, or the result would reach to the screen's corner.
        bool drawn = false;
        for (Renderer* r : renderers)
        {
            if (!Live(r)) continue;
            std::optional<Vector2> pixels;
            std::optional<Rect> posed; // a skeleton with data: the parts its pose draws
            // The skin is cut from between ".skin-" (6 characters) and ".png" (4), hence the 10
            // taken off the length: in "hat.skin-3.png" the marker is at 3, so one character is
            // read at 9, giving "3". The first skin found below the mark is kept.
            if (auto* s = dynamic_cast<SpriteRenderer*>(r); s != nullptr && !s->Sprite().empty())
            {
                if (s->GetColor().a <= 0.0f) continue;
                // a picture worn as a skin is named "<picture>.skin-N.png"
                if (const size_t worn = s->Sprite().rfind(".skin-");
                    w.skin.empty() && worn != std::string::npos && s->Sprite().ends_with(".png"))
                    w.skin = s->Sprite().substr(worn + 6, s->Sprite().size() - worn - 10);
                // A set draw size is turned into image pixels, so that the shared hundredth
                // further down brings it back to its own measure. Otherwise the image's size is
                // asked for.
                if (auto size = s->DrawSize())
                    pixels = *size * 100.0f;
                else if (drawing != nullptr)
                    pixels = drawing->ImageSize(s->Sprite());
            }
            else if (auto* k = dynamic_cast<SkeletonAnimation*>(r); k != nullptr && !k->DataAsset().empty())
            {
                if (k->GetColor().a <= 0.0f) continue;
                // A skeleton's skin is only taken when no picture or skeleton before it supplied
                // one.
                if (w.skin.empty()) w.skin = k->Skin();
                if (k->Data() != nullptr)
                    if (const Camera* camera = DrawingCamera(engine, *r->Object()))
                        if (const std::optional<PoseBox> box = PoseBounds(*k))
                        {
                            // Bottom left in the world has the larger y on the screen, so the
                            // corners are sorted with min and the sizes taken as absolute values.
                            const Vector2 a = toScreen(*camera, box->bottomLeft), b = toScreen(*camera, box->topRight);
                            posed = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                                         std::fabs(b.y - a.y)};
                        }
                // Image sizes are the fallback for a skeleton whose pose gives no box: first the
                // picture of its skin, then the one under its data's name.
                if (drawing != nullptr && !k->SkinPicture().empty()) pixels = drawing->ImageSize(k->SkinPicture());
                if (!pixels && drawing != nullptr) pixels = drawing->ImageSize(k->DataAsset());
            }
            else
                continue;
            const SceneObject& o = *r->Object();
            // Keeps the lowest rank among the parts, so ranks 12 and 7 report 7. It is taken
            // before the camera check, so it does not depend on a rectangle being found.
            if (const std::optional<size_t> rank = engine.DrawnRank(*r))
                w.drawn = std::min(w.drawn.value_or(*rank), *rank);
            const Camera* camera = DrawingCamera(engine, o);
            if (camera == nullptr) continue;
            // A picture of unknown size is taken as 100 by 100 image pixels, which is one unit at
            // scale 1.
            if (!pixels) pixels = Vector2{100.0f, 100.0f};
            const float ortho = camera->OrthographicSize() > 1e-6f ? camera->OrthographicSize() : 5.0f;
            // Screen pixels per image pixel: on a 1000 high screen with size 5, 1000 / 10 / 100 =
            // 1. The scale's sign is dropped below, because a mirrored object has a negative scale
            // but covers the same area.
            const float scale = height / (2.0f * ortho) / 100.0f;
            const Vector3 lossy = o.LossyScale();
            const float wide = std::fabs(pixels->x * lossy.x) * scale, high = std::fabs(pixels->y * lossy.y) * scale;
            const Vector2 at = toScreen(*camera, o.Position());
            const Rect one = posed ? *posed : Rect{at.x - wide * 0.5f, at.y - high * 0.5f, wide, high};
            if (!drawn)
                w.screen = one;
            else
            {
                // Joins the two by their edges, since sizes cannot be combined directly: (0, 0,
                // 10, 10) and (20, 5, 10, 10) become (0, 0, 30, 15).
                const float x0 = std::min(w.screen.x, one.x), y0 = std::min(w.screen.y, one.y);
                const float x1 = std::max(w.screen.x + w.screen.width, one.x + one.width);
                const float y1 = std::max(w.screen.y + w.screen.height, one.y + one.height);
                w.screen = {x0, y0, x1 - x0, y1 - y0};
            }
            drawn = true;
        }
        const Camera* camera = DrawingCamera(engine, root);
        // An extent given by the mark, in the root's own space, replaces the joined rectangle. It
        // applies only when something was drawn, so it cannot make an unseen object look shown.
        if (drawn && m->extent && camera != nullptr)
        {
            const Rect& e = *m->extent;
            const Vector2 a = toScreen(*camera, root.TransformPoint({e.x, e.y, 0.0f}));
            const Vector2 b = toScreen(*camera, root.TransformPoint({e.x + e.width, e.y + e.height, 0.0f}));
            w.screen = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        }
        if (!drawn)
        {
            if (camera == nullptr) continue;
            const Vector2 at = toScreen(*camera, root.Position());
            w.screen = {at.x, at.y, 0.0f, 0.0f};
        }
        // `placed` is a world point of the mark's own, converted separately and independent of
        // whether anything was drawn.
        if (m->placed && camera != nullptr) w.placed = toScreen(*camera, *m->placed);
        out.push_back(std::move(w));
    }
    return out;
}

std::vector<UiEffect> UiInspect::DrawnEffects(Engine& engine)
{
    std::vector<ParticleSystem*> systems;
    engine.FindComponentsOfType(systems);
    std::vector<UiEffect> effects;
    for (ParticleSystem* system : systems)
    {
        if (!Live(system) || ScreenCanvas(*system->Object()) == nullptr) continue;
        // A particle system without a rank was not drawn and is left out, however live it is.
        if (const std::optional<size_t> drawn = engine.DrawnRank(*system))
            effects.push_back({system->Object()->Path(), system->RecipeName(), *drawn});
    }
    return effects;
}

// Finds a tappable object by path ending or, with the prefix, by label text. Among several matches
// Best decides.
std::optional<UiNode> UiInspect::FindTappable(Engine& engine, std::string_view name)
{
    // Matched first, described after: only the matches are hit-tested.
    const std::vector<Candidate> candidates = Candidates(engine);
    std::vector<UiNode> matches;
    const bool byText = name.substr(0, TextPrefix.size()) == TextPrefix;
    const std::string_view text = byText ? name.substr(TextPrefix.size()) : std::string_view{};
    const size_t slash = name.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    // The first pass wants the whole text and the second accepts a part, but only when the first
    // found nothing. With buttons "Play" and "Play again", "text:Play" therefore matches just the
    // first, while "text:again" reaches the other in the second pass.
    for (int exact = 1; exact >= 0 && matches.empty(); --exact)
    {
        for (const Candidate& c : candidates)
        {
            // The name is compared first because building a path costs more, and most names differ
            // already.
            const bool match = byText ? HasLabel(*c.object, text, exact == 1)
                                      : c.object->Name() == last && PathMatches(c.object->Path(), name);
            if (match) matches.push_back(Describe(engine, *c.object, c.rect, c.interactable));
        }
        // Paths have no looser form of matching, so a second pass would only repeat the first.
        if (!byText) break;
    }
    return Best(matches);
}

// Looks wider than FindTappable, at any active object, but lets a tappable match win. By text,
// this wider search accepts only a label's whole content, never a part of it.
std::optional<UiNode> UiInspect::FindShown(Engine& engine, std::string_view name)
{
    if (auto tappable = FindTappable(engine, name)) return tappable;
    const bool byText = name.substr(0, TextPrefix.size()) == TextPrefix;
    std::vector<SceneObject*> objects;
    if (byText)
    {
        std::vector<TextLabel*> labels;
        engine.FindComponentsOfType(labels);
        for (TextLabel* l : labels)
            if (Live(l) && l->Text() == name.substr(TextPrefix.size())) objects.push_back(l->Object());
    }
    else
    {
        const size_t slash = name.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
        for (const std::string& scene : engine.LoadedSceneNames())
            if (const SceneInfo* info = engine.GetScene(engine.FindScene(scene)))
                for (SceneObject* root : info->roots)
                    if (root) FindObjects(*root, name, last, objects);
        // The persistent scene is searched last, so its matches come after those of the loaded
        // scenes and win when the last one is taken.
        if (const SceneInfo* persistent = engine.GetScene(engine.PersistentScene()))
            for (SceneObject* root : persistent->roots)
                if (root) FindObjects(*root, name, last, objects);
    }
    std::vector<UiNode> matches;
    for (SceneObject* o : objects)
    {
        Rect rect;
        if (ScreenRect(engine, *o, rect))
        {
            matches.push_back(Describe(engine, *o, rect, CanvasGroup::InteractableAt(*o)));
            continue;
        }
        if (ScreenCanvas(*o) != nullptr) continue; // an interface object without a rectangle
        const Camera* camera = Camera::Main(engine);
        if (camera == nullptr) continue;
        const Vector3 p = camera->WorldToScreenPoint(o->Position());
        // Filled by hand instead of through Describe: an object in the world gets no hit test and
        // no text. Both positions are the same point seen from opposite edges: on an 800 high
        // screen, a y of 300 gives centre y 300 and rectangle y 500.
        UiNode node;
        node.object = o;
        node.path = o->Path();
        node.centre = {p.x, p.y};
        node.screen = {p.x, static_cast<float>(engine.ScreenSize().y) - p.y, 0.0f, 0.0f};
        node.interactable = true;
        matches.push_back(std::move(node));
    }
    if (matches.empty()) return std::nullopt;
    // The last match found is returned without asking whether a tap reaches it, unlike in
    // FindTappable.
    return matches.back();
}

// Empties an existing file. If opening fails, the stream stays closed, and PanelEvent and Flush
// then return without writing.
bool UiDump::Open(const std::string& path)
{
    m_Out.open(path, std::ios::out | std::ios::trunc);
    if (!m_Out)
    {
        Log::Error("--ui-dump {0} cannot be written", path);
        return false;
    }
    return true;
}

void UiDump::PanelEvent(Engine& engine, std::string_view event, std::string_view panel)
{
    if (!m_Out.is_open()) return;
    nlohmann::json line = {{"frame", engine.Clock().FrameCount()}, {"event", event}, {"panel", panel}};
    // Invalid UTF-8 in a name is replaced by a substitute character; the default handling would
    // throw. The -1 keeps the object on one line, which the line-by-line format depends on.
    m_Out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // The event line is written at once, while the snapshot waits for Flush. Event "open" for
    // panel "shop" gives the reason "open shop".
    Request(std::string(event) + " " + std::string(panel));
}

namespace
{
// A node's own label, else its own picture, in the last drawn frame's order.
std::optional<size_t> OwnDrawnRank(Engine& engine, const SceneObject* node)
{
    if (node == nullptr) return std::nullopt;
    // A label without a rank does not end the search: the sprite on the same object is still
    // asked.
    if (const auto* label = node->GetComponent<TextLabel>())
        if (auto drawn = engine.DrawnRank(*label)) return drawn;
    if (const auto* sprite = node->GetComponent<SpriteRenderer>()) return engine.DrawnRank(*sprite);
    return std::nullopt;
}
} // namespace

namespace
{
// Gives the array x, y, width, height in whole pixels. The four are rounded separately, so x plus
// width can differ by a pixel from the rounded right edge.
nlohmann::json RectJson(const Rect& r)
{
    return {std::lround(r.x), std::lround(r.y), std::lround(r.width), std::lround(r.height)};
}
} // namespace

namespace
{
// A drawn figure's animation and its parts as the screen shows them (see UiDumpActors.h).
void FigureParts(Engine& engine, const SceneObject& actor, nlohmann::json& line)
{
    std::vector<SkeletonAnimation*> skeletons;
    actor.GetComponentsInChildren(skeletons);
    // The first live skeleton with data stands for the whole figure. The data test also covers the
    // slot lookups below, which use Data() without checking it again.
    const auto it = std::find_if(skeletons.begin(), skeletons.end(),
                                 [](const SkeletonAnimation* k) { return Live(k) && k->Data() != nullptr; });
    if (it == skeletons.end()) return;
    const SkeletonAnimation& k = **it;
    const SceneObject& o = *k.Object();
    const Camera* camera = DrawingCamera(engine, o);
    if (camera == nullptr) return;
    line["animation"] = k.CurrentAnimationName(0);
    const float height = static_cast<float>(engine.ScreenSize().y);
    const Canvas* canvas = o.GetComponentInParent<Canvas>();
    // Pose positions count as canvas units on a screen canvas and as hundredths of a unit in the
    // world, so 150 becomes 1.5 there.
    const float unit = canvas && canvas->RenderMode() != CanvasRenderMode::WorldSpace ? 1.0f : 0.01f;
    auto screen = [&](Vector2 at)
    {
        const Vector3 p = camera->WorldToScreenPoint(o.TransformPoint({at.x * unit, at.y * unit, 0.0f}));
        return Vector2{p.x, height - p.y};
    };
    std::vector<MotionPart> parts;
    k.Pose(parts);
    nlohmann::json out = nlohmann::json::object();
    constexpr float toRadians = 3.14159265f / 180.0f;
    for (const MotionPart& part : parts)
    {
        // A part without a valid slot has no name to be listed under, and its number would index
        // outside the slots.
        if (part.slot < 0 || static_cast<size_t>(part.slot) >= k.Data()->slots.size()) continue;
        // the turn as drawn: where the part's own x axis points on the screen
        const Vector2 c = screen(part.at);
        // A second point, 100 pose units along the part's own axis, is sent through the same
        // mapping, so mirroring and turning of the object are included in the angle. Screen y
        // points down, so a part turned 90 degrees counterclockwise on an unturned figure reads as
        // -90.
        const Vector2 x = screen({part.at.x + 100.0f * std::cos(part.rotation * toRadians),
                                  part.at.y + 100.0f * std::sin(part.rotation * toRadians)});
        const float turn = std::atan2(x.y - c.y, x.x - c.x) / toRadians;
        // Rounding is done in double because JSON stores doubles: a float 12.3 would be printed
        // with a long tail of digits.
        const auto tenths = [](float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; };
        // Parts are keyed by slot name, so a later part in the same slot replaces the earlier one.
        out[k.Data()->slots[static_cast<size_t>(part.slot)].name] = {tenths(c.x), tenths(c.y), tenths(turn)};
    }
    line["parts"] = std::move(out);
}
} // namespace

void UiDump::Flush(Engine& engine)
{
    // With nothing pending this costs almost nothing, so the queries below only run when a
    // snapshot was asked for. Without an open file the reasons stay pending.
    if (m_Pending.empty() || !m_Out.is_open()) return;
    // One line per item and pending reason: the frame, the kind of line and the reason, then
    // what `fill` adds of the item.
    auto write = [&](const char* event, const auto& items, auto fill)
    {
        // The items are collected once and repeated for each reason, so a reader can follow one
        // reason by itself: two reasons and 30 nodes give 60 lines.
        for (const std::string& reason : m_Pending)
            for (size_t i = 0; i < items.size(); ++i)
            {
                nlohmann::json line = {{"frame", engine.Clock().FrameCount()}, {"event", event}, {"reason", reason}};
                fill(items[i], i, line);
                m_Out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
            }
    };
    std::vector<UiNode> nodes = UiInspect::TappableNodes(engine);
    // Must be taken before the texts are appended, because the position in the joined list is what
    // tells the two kinds apart. With 3 tappable nodes, indexes 0 to 2 are written as tappable and
    // the rest are not.
    const size_t tappable = nodes.size();
    for (UiNode& n : UiInspect::ShownTexts(engine))
        nodes.push_back(std::move(n));
    write("node", nodes,
          [&](const UiNode& n, size_t i, nlohmann::json& line)
          {
              line["path"] = n.path;
              line["text"] = n.text;
              line["rect"] = RectJson(n.screen);
              line["interactable"] = n.interactable;
              // An empty path stands for a tap at the centre that reaches nothing, or for a node
              // that was not hit-tested.
              line["hit"] = n.hit != nullptr ? n.hit->Path() : std::string();
              line["tappable"] = i < tappable;
              if (const std::optional<size_t> drawn = OwnDrawnRank(engine, n.object)) line["drawn"] = *drawn;
              if (n.ink)
              {
                  line["ink"] = RectJson(*n.ink);
                  line["lines"] = n.lines;
              }
              if (const auto* field = n.object != nullptr ? n.object->GetComponent<InputField>() : nullptr)
              {
                  line["focused"] = field->IsFocused();
                  line["caret"] = field->CaretIndex();
                  line["caretShown"] = field->CaretShown();
              }
          });
    // A button's labels, each on its own line: where each is drawn inside the button.
    write("label", UiInspect::ButtonTexts(engine),
          [&](const UiNode& n, size_t, nlohmann::json& line)
          {
              line["path"] = n.path;
              line["text"] = n.text;
              line["rect"] = RectJson(n.screen);
              if (const std::optional<size_t> drawn = OwnDrawnRank(engine, n.object)) line["drawn"] = *drawn;
              if (n.ink)
              {
                  line["ink"] = RectJson(*n.ink);
                  line["lines"] = n.lines;
              }
          });
    write("picture", UiInspect::ShownPictures(engine),
          [](const UiPicture& p, size_t, nlohmann::json& line)
          {
              line["path"] = p.path;
              line["sprite"] = p.sprite;
              line["rect"] = RectJson(p.screen);
              line["alpha"] = std::round(p.alpha * 100.0f) / 100.0f;
              if (p.drawn) line["drawn"] = *p.drawn;
          });
    write("effect", UiInspect::DrawnEffects(engine),
          [](const UiEffect& e, size_t, nlohmann::json& line)
          {
              line["path"] = e.path;
              line["recipe"] = e.recipe;
              line["drawn"] = e.drawn;
          });
    write("world", UiInspect::WorldObjects(engine),
          [](const UiWorldObject& w, size_t, nlohmann::json& line)
          {
              line["kind"] = w.kind;
              line["id"] = w.id;
              line["path"] = w.path;
              line["rect"] = RectJson(w.screen);
              if (!w.look.empty()) line["look"] = w.look;
              if (!w.skin.empty()) line["skin"] = w.skin;
              if (w.placed) line["placed"] = {std::lround(w.placed->x), std::lround(w.placed->y)};
              if (w.drawn) line["drawn"] = *w.drawn;
          });
    // Townsfolk walk in the world, away from every panel: where each stands (an actor is
    // found through the components on it or under it).
    std::vector<Component*> components;
    engine.FindComponentsOfType(components);
    std::vector<const SceneObject*> actors;
    std::unordered_set<const SceneObject*> seen;
    // Climbs from each component to the root, so a tagged object is found even if only its
    // children carry components. The set lists an actor once, however many components lead to it.
    for (const Component* c : components)
        for (const SceneObject* o = c->Object(); o != nullptr; o = o->Parent())
            if (o->Tag() == ActorTag && seen.insert(o).second) actors.push_back(o);
    write("actor", actors,
          [&](const SceneObject* a, size_t, nlohmann::json& line)
          {
              const Vector3 p = a->Position();
              line["path"] = a->Path();
              // The position is in hundredths of a world unit, so 1.234 is written as 123, whereas
              // the parts added by FigureParts are in screen pixels.
              line["at"] = {std::lround(p.x * 100.0f), std::lround(p.y * 100.0f)};
              FigureParts(engine, *a, line);
          });
    // Hands the buffered lines on at once, so the snapshot can be read while the program keeps
    // running.
    m_Out.flush();
    // Cleared only at the end, since each write above goes through the same list of reasons.
    m_Pending.clear();
}

} // namespace Platform
