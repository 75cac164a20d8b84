#pragma once
// The readable layout of one panel or template: a JSON tree of named nodes (see
// docs/UI_LAYOUT.md). This file knows only the format, so the layout checker under tools/
// compiles it too; building scene objects from a layout is UILayoutBuilder's work.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik
{
enum class UILayoutKind
{
    Node,     // a rectangle only
    Canvas,   // the root of a panel: canvas, scaler and raycaster
    Image,    // a sprite (or a plain colour) filling the rectangle
    Text,     // a label
    Button,   // an image that takes clicks
    Template, // an instance of a template layout, by name
};
std::optional<UILayoutKind> UILayoutKindFromName(std::string_view name);
const char* UILayoutKindName(UILayoutKind kind);

// The white sprite that plain colour boxes and masks are tinted from.
inline constexpr const char* PlainSprite = "Assets/GameMain/UI/UguiSprite/CommonIcons/Common_white.png";

// A layout group on a node: it places (and, where asked, sizes) the node's active children.
struct UILayoutGroupSpec
{
    std::string type = "horizontal";                      // horizontal, vertical, grid
    std::array<float, 2> spacing{0.0f, 0.0f};             // horizontal and vertical use the first
    std::array<float, 4> padding{0.0f, 0.0f, 0.0f, 0.0f}; // left, right, top, bottom
    std::string childAlignment = "UpperLeft";             // UpperLeft .. LowerRight
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    std::array<float, 2> cellSize{100.0f, 100.0f}; // grid
    std::string constraint = "flexible";           // grid: flexible, columns, rows
    int constraintCount = 2;                       // grid: at least 1
};

// A content-size fitter: "unconstrained", "min" or "preferred" per axis.
struct UILayoutFitterSpec
{
    std::string horizontal = "unconstrained";
    std::string vertical = "unconstrained";
};

// A node's own sizes for the group it sits in; negative means not set.
struct UILayoutElementSpec
{
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    bool ignoreLayout = false;
};

// A text input on an image: the typing shows on the named child text, the named placeholder
// child shows while the text is empty (both direct children; empty names none).
struct UILayoutInputSpec
{
    int characterLimit = 0; // characters at most; 0 takes any number
    std::string placeholder;
    std::string text;
};

// A text bent onto a circle of this radius, arching up (centre below) or down.
struct UILayoutCurveSpec
{
    float radius = 50.0f;
    bool up = true;
};

struct UILayoutNode
{
    std::string name;
    UILayoutKind kind = UILayoutKind::Node;
    bool active = true;
    std::array<float, 2> anchorMin{0.5f, 0.5f};
    std::array<float, 2> anchorMax{0.5f, 0.5f};
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::array<float, 2> position{0.0f, 0.0f}; // anchored position
    std::array<float, 2> size{100.0f, 100.0f}; // size delta
    std::array<float, 2> scale{1.0f, 1.0f};    // local scale; -1 mirrors a shared picture (a left arrow)
    bool sizeGiven = false; // the rect names a size; a template instance without one takes its template's
    std::array<float, 4> color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string sprite;           // asset path; empty draws a plain colour box (PlainSprite)
    bool fixedSprite = false;     // the generated class puts `sprite` from the sprite cache on it when it binds
    bool taps = true;             // images: false lets a tap through to what lies under the picture
    std::string text;             // literal text
    std::string textKey;          // localisation key; wins over text when both are given
    int fontSize = 26;            // the type scale's body step when the layout names none
    std::string align = "center"; // left, center, right
    bool wrap = false;            // text: lines break at the rectangle's width
    int minFontSize = 0;          // text: best fit from fontSize down to this (0: off)
    std::string templateName;     // Template nodes
    std::optional<UILayoutGroupSpec> layoutGroup;
    std::optional<UILayoutFitterSpec> fitter;
    std::optional<UILayoutElementSpec> element;
    std::optional<UILayoutInputSpec> input; // images only
    std::optional<UILayoutCurveSpec> curve; // texts only
    std::vector<UILayoutNode> children;

    // A node whose name starts with "_" is bound to a field of the generated class.
    bool IsBound() const { return !name.empty() && name.front() == '_'; }
};

struct UILayout
{
    std::string kind; // "panel" or "template"
    std::string name;
    std::vector<std::string> preload; // templates loaded with a panel (names)
    // Templates: false keeps the binder's template name the base one (None), for templates
    // that are only ever bound as fields of other classes.
    bool reportsName = true;
    UILayoutNode root;
};

// Parses and checks one layout; on failure returns none and says why in error.
std::optional<UILayout> ParseUILayout(std::string_view text, std::string& error);

// Field name of a bound node ("_Title" -> "Title"); empty when the node is not bound.
std::string UILayoutFieldName(const UILayoutNode& node);

// Calls visit(node, path) for every descendant of root (not root itself), depth first, with
// the path relative to root ("Panel/_TopFrame/_Title"). Template instances are leaves.
template <class Visit> void ForEachUILayoutNode(const UILayoutNode& root, Visit&& visit, const std::string& prefix = {})
{
    for (const UILayoutNode& child : root.children)
    {
        std::string path = prefix.empty() ? child.name : prefix + "/" + child.name;
        visit(child, path);
        if (child.kind != UILayoutKind::Template) ForEachUILayoutNode(child, visit, path);
    }
}
} // namespace Orvik
