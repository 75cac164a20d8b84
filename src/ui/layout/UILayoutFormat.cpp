/*
 * Turns a layout's JSON text into a checked UILayout tree, or into none with one message.
 * ParseUILayout reads the top-level fields, then ReadNode walks down from the root, calling itself
 * for children and the part readers for nested objects such as a layout group or a curve. The
 * small readers write into fields that already hold their defaults, so a missing key keeps the
 * default while a wrong type fails. The first failure ends the parse, and the partly filled layout
 * is dropped. Field names must be unique across the whole tree, so they are checked last, once it
 * is complete.
 */
#include "ui/layout/UILayoutFormat.h"

#include "ui/layout/TypeScale.h"

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

namespace Orvik
{
namespace
{
using Json = nlohmann::json;

// Both lookups below read this table, so a new kind needs a row here and a larger array size.
// Without the row its name would not parse, and UILayoutKindName would call it "node".
constexpr std::array<std::pair<UILayoutKind, const char*>, 6> KindNames = {{
    {UILayoutKind::Node, "node"},
    {UILayoutKind::Canvas, "canvas"},
    {UILayoutKind::Image, "image"},
    {UILayoutKind::Text, "text"},
    {UILayoutKind::Button, "button"},
    {UILayoutKind::Template, "template"},
}};

// Takes exactly N numbers; integers count as numbers. Elements before a bad one are already stored
// when it returns false, so a caller must give up on the target, as the callers here do.
template <size_t N> bool ReadFloats(const Json& value, std::array<float, N>& out)
{
    if (!value.is_array() || value.size() != N) return false;
    for (size_t i = 0; i < N; ++i)
    {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

// A missing key is a success and leaves out as it was, which is how defaults survive. A JSON null
// counts as present and fails. The message holds only the key; ReadNode puts the node's path in
// front.
bool ReadString(const Json& node, const char* key, std::string& out, std::string& error)
{
    auto found = node.find(key);
    if (found == node.end()) return true;
    if (!found->is_string())
    {
        error = std::string("\"") + key + "\" is not a string";
        return false;
    }
    out = found->get<std::string>();
    return true;
}

// Follows the same rule as ReadString for a missing key, but sets no message, so each caller words
// its own. Only true and false pass; 0 and 1 are refused.
bool ReadBool(const Json& object, const char* key, bool& out)
{
    auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_boolean()) return false;
    out = found->get<bool>();
    return true;
}

bool ReadNumber(const Json& object, const char* key, float& out)
{
    auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_number()) return false;
    out = found->get<float>();
    // A number can be valid JSON and still turn infinite as a float, such as 1e39; that is refused
    // here, before it can reach a size or radius.
    return std::isfinite(out);
}

bool OneOf(const std::string& value, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (value == n) return true;
    return false;
}

// Checks an object's keys against the known ones; names the first unknown one.
bool KnownKeys(const Json& object, std::initializer_list<const char*> names, std::string& unknown)
{
    // Makes a misspelt key an error. Without this check it would be skipped in silence and the
    // field would keep its default.
    for (const auto& [key, value] : object.items())
        if (!OneOf(key, names))
        {
            unknown = key;
            return false;
        }
    return true;
}

// Fills a group whose fields already hold their defaults. The checks on type, alignment and
// constraint run even when the key is absent, so the defaults in UILayoutGroupSpec must themselves
// be accepted names.
bool ReadLayoutGroup(const Json& json, UILayoutGroupSpec& group, std::string& error)
{
    std::string unknown;
    // The comma form used in these readers stores the message first and then returns false, the
    // value after the comma.
    if (!json.is_object()) return error = "\"layout\" is not an object", false;
    if (!KnownKeys(json,
                   {"type", "spacing", "padding", "childAlignment", "childControlWidth", "childControlHeight",
                    "childForceExpandWidth", "childForceExpandHeight", "childScaleWidth", "childScaleHeight",
                    "cellSize", "constraint", "constraintCount"},
                   unknown))
        return error = "unknown layout field \"" + unknown + "\"", false;
    if (!ReadString(json, "type", group.type, error)) return false;
    if (!OneOf(group.type, {"horizontal", "vertical", "grid"}))
        return error = "unknown layout type \"" + group.type + "\"", false;
    if (auto spacing = json.find("spacing"); spacing != json.end())
    {
        // A single number serves both axes: 8 becomes {8, 8}. Otherwise exactly two numbers are
        // needed, so a list of one fails.
        if (spacing->is_number())
            group.spacing = {spacing->get<float>(), spacing->get<float>()};
        else if (!ReadFloats(*spacing, group.spacing))
            return error = "layout \"spacing\" is neither a number nor two numbers", false;
    }
    if (auto padding = json.find("padding"); padding != json.end() && !ReadFloats(*padding, group.padding))
        return error = "layout \"padding\" is not four numbers (left, right, top, bottom)", false;
    if (!ReadString(json, "childAlignment", group.childAlignment, error)) return false;
    if (!OneOf(group.childAlignment, {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                      "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"}))
        return error = "unknown child alignment \"" + group.childAlignment + "\"", false;
    if (!ReadBool(json, "childControlWidth", group.childControlWidth) ||
        !ReadBool(json, "childControlHeight", group.childControlHeight) ||
        !ReadBool(json, "childForceExpandWidth", group.childForceExpandWidth) ||
        !ReadBool(json, "childForceExpandHeight", group.childForceExpandHeight) ||
        !ReadBool(json, "childScaleWidth", group.childScaleWidth) ||
        !ReadBool(json, "childScaleHeight", group.childScaleHeight))
        return error = "a layout child switch is not true or false", false;
    if (auto cell = json.find("cellSize"); cell != json.end() && !ReadFloats(*cell, group.cellSize))
        return error = "layout \"cellSize\" is not two numbers", false;
    if (!ReadString(json, "constraint", group.constraint, error)) return false;
    if (!OneOf(group.constraint, {"flexible", "columns", "rows"}))
        return error = "unknown grid constraint \"" + group.constraint + "\"", false;
    if (auto count = json.find("constraintCount"); count != json.end())
    {
        // The integer test comes first because get<int> throws on a string and would cut a
        // fraction: 2.5 is refused here, not read as 2.
        if (!count->is_number_integer() || count->get<int>() < 1 || count->get<int>() > 1000)
            return error = "layout \"constraintCount\" is not a whole number from 1 to 1000", false;
        group.constraintCount = count->get<int>();
    }
    // Needs the type read above. The two loops below go by whether a key is present, not by its
    // value, so a vertical layout with "constraintCount": 2 fails although 2 is the default.
    const bool grid = group.type == "grid";
    for (const char* gridOnly : {"cellSize", "constraint", "constraintCount"})
        if (!grid && json.contains(gridOnly))
            return error = std::string("layout \"") + gridOnly + "\" belongs to a grid", false;
    for (const char* lineOnly : {"childControlWidth", "childControlHeight", "childForceExpandWidth",
                                 "childForceExpandHeight", "childScaleWidth", "childScaleHeight"})
        if (grid && json.contains(lineOnly))
            return error = std::string("layout \"") + lineOnly + "\" belongs to a horizontal or vertical layout", false;
    return true;
}

// Each axis is optional and stays "unconstrained" when left out, so an empty object is a valid
// fitter that constrains neither axis.
bool ReadFitter(const Json& json, UILayoutFitterSpec& fitter, std::string& error)
{
    std::string unknown;
    if (!json.is_object()) return error = "\"fitter\" is not an object", false;
    if (!KnownKeys(json, {"horizontal", "vertical"}, unknown))
        return error = "unknown fitter field \"" + unknown + "\"", false;
    if (!ReadString(json, "horizontal", fitter.horizontal, error) ||
        !ReadString(json, "vertical", fitter.vertical, error))
        return false;
    for (const std::string* mode : {&fitter.horizontal, &fitter.vertical})
        if (!OneOf(*mode, {"unconstrained", "min", "preferred"}))
            return error = "unknown fit mode \"" + *mode + "\"", false;
    return true;
}

bool ReadElement(const Json& json, UILayoutElementSpec& element, std::string& error)
{
    std::string unknown;
    if (!json.is_object()) return error = "\"element\" is not an object", false;
    if (!KnownKeys(json, {"minWidth", "minHeight", "preferredWidth", "preferredHeight", "ignoreLayout"}, unknown))
        return error = "unknown element field \"" + unknown + "\"", false;
    // Negative sizes pass, since the spec uses them for "not set"; writing -1 is the same as
    // leaving the key out.
    if (!ReadNumber(json, "minWidth", element.minWidth) || !ReadNumber(json, "minHeight", element.minHeight) ||
        !ReadNumber(json, "preferredWidth", element.preferredWidth) ||
        !ReadNumber(json, "preferredHeight", element.preferredHeight))
        return error = "an element size is not a number", false;
    if (!ReadBool(json, "ignoreLayout", element.ignoreLayout))
        return error = "element \"ignoreLayout\" is not true or false", false;
    return true;
}

bool ReadInput(const Json& json, UILayoutInputSpec& input, std::string& error)
{
    std::string unknown;
    if (!json.is_object()) return error = "\"input\" is not an object", false;
    if (!KnownKeys(json, {"characterLimit", "placeholder", "text"}, unknown))
        return error = "unknown input field \"" + unknown + "\"", false;
    if (auto limit = json.find("characterLimit"); limit != json.end())
    {
        // Zero is allowed here, unlike in constraintCount, because it stands for no limit.
        if (!limit->is_number_integer() || limit->get<int>() < 0 || limit->get<int>() > 100000)
            return error = "input \"characterLimit\" is not a whole number from 0 to 100000", false;
        input.characterLimit = limit->get<int>();
    }
    // Only the names are stored at this point. Whether such children exist is settled by
    // CheckInputChildren, after ReadNode has read the children.
    if (!ReadString(json, "placeholder", input.placeholder, error) || !ReadString(json, "text", input.text, error))
        return error = "input " + error, false;
    return true;
}

bool ReadCurve(const Json& json, UILayoutCurveSpec& curve, std::string& error)
{
    std::string unknown;
    if (!json.is_object()) return error = "\"curve\" is not an object", false;
    if (!KnownKeys(json, {"radius", "up"}, unknown)) return error = "unknown curve field \"" + unknown + "\"", false;
    // The range test also runs on the default radius of 50, which passes, so "curve": {} is valid.
    // Zero and negative radii are refused; the direction of the bend is given by "up", not by a
    // sign.
    if (!ReadNumber(json, "radius", curve.radius) || curve.radius <= 0.0f || curve.radius > 100000.0f)
        return error = "curve \"radius\" is not a number above 0 and up to 100000", false;
    if (!ReadBool(json, "up", curve.up)) return error = "curve \"up\" is not true or false", false;
    return true;
}

// The children an input names exist and are texts.
bool CheckInputChildren(const UILayoutNode& node, std::string& error)
{
    for (const std::string* name : {&node.input->placeholder, &node.input->text})
    {
        // An empty name means the input has no such child, so there is nothing to look for.
        if (name->empty()) continue;
        bool found = false;
        // Looks at direct children only. ReadNode has already refused siblings with equal names,
        // so at most one child matches and its kind decides the result.
        for (const UILayoutNode& child : node.children)
            if (child.name == *name) found = child.kind == UILayoutKind::Text;
        if (!found) return error = "input child \"" + *name + "\" is not a text child", false;
    }
    return true;
}

// Reads one node and everything below it. Where is the path of the parent, used only in messages,
// and depth is 0 for the root. The order of steps matters: the name comes first because the path
// needs it, the kind before the rules that depend on it, and the children before the check of an
// input's child names.
bool ReadNode(const Json& json, UILayoutNode& node, const std::string& where, int depth, std::string& error)
{
    // Bounds the recursion, here and in ForEachUILayoutNode later, so a deeply nested file gives
    // an error and not a stack overflow. Depth 64 still passes; 65 fails.
    if (depth > 64)
    {
        error = where + ": the tree is nested deeper than 64 levels";
        return false;
    }
    if (!json.is_object())
    {
        error = where + ": a node is not an object";
        return false;
    }
    // A new node field has to be added here as well as read below, or layouts that use it are
    // refused. It is static so that the set is built once, not for each node.
    static const std::set<std::string> known = {"name",  "kind",        "active",   "rect",   "color",    "sprite",
                                                "text",  "textKey",     "fontSize", "align",  "template", "children",
                                                "wrap",  "minFontSize", "layout",   "fitter", "element",  "fixedSprite",
                                                "input", "curve",       "taps"};
    for (const auto& [key, value] : json.items())
        if (!known.count(key))
        {
            error = where + ": unknown field \"" + key + "\"";
            return false;
        }
    auto name = json.find("name");
    if (name == json.end() || !name->is_string() || name->get<std::string>().empty())
    {
        error = where + ": a node has no name";
        return false;
    }
    node.name = name->get<std::string>();
    // Paths join names with a slash, so a name "A/B" would look the same as a child B under A.
    if (node.name.find('/') != std::string::npos)
    {
        error = where + ": the name \"" + node.name + "\" holds a slash";
        return false;
    }
    // From here on messages carry the node's own path. The ones above could give only the
    // parent's, as the name was not yet known.
    const std::string at = where + "/" + node.name;
    // A node without a "kind" is a plain rectangle.
    std::string kind = "node";
    if (!ReadString(json, "kind", kind, error))
    {
        error = at + ": " + error;
        return false;
    }
    auto parsedKind = UILayoutKindFromName(kind);
    if (!parsedKind)
    {
        error = at + ": unknown kind \"" + kind + "\"";
        return false;
    }
    node.kind = *parsedKind;
    if (auto active = json.find("active"); active != json.end())
    {
        if (!active->is_boolean())
        {
            error = at + ": \"active\" is not true or false";
            return false;
        }
        node.active = active->get<bool>();
    }
    if (auto rect = json.find("rect"); rect != json.end())
    {
        if (!rect->is_object())
        {
            error = at + ": \"rect\" is not an object";
            return false;
        }
        const std::pair<const char*, std::array<float, 2>*> fields[] = {
            {"anchorMin", &node.anchorMin}, {"anchorMax", &node.anchorMax}, {"pivot", &node.pivot},
            {"pos", &node.position},        {"size", &node.size},           {"scale", &node.scale}};
        // Recorded apart from the value because an explicit [100, 100] equals the default and
        // could not be told from a missing size afterwards.
        node.sizeGiven = rect->contains("size");
        // Goes through the keys of the file, not the table, so that an unknown key is caught too.
        // Fields not mentioned keep their defaults, such as anchors and pivot at 0.5.
        for (const auto& [key, value] : rect->items())
        {
            bool matched = false;
            for (const auto& [field, target] : fields)
                if (key == field)
                {
                    matched = true;
                    if (!ReadFloats(value, *target))
                    {
                        error = at + ": rect \"" + key + "\" is not two numbers";
                        return false;
                    }
                }
            if (!matched)
            {
                error = at + ": unknown rect field \"" + key + "\"";
                return false;
            }
        }
    }
    if (auto color = json.find("color"); color != json.end() && !ReadFloats(*color, node.color))
    {
        error = at + ": \"color\" is not four numbers";
        return false;
    }
    if (!ReadString(json, "sprite", node.sprite, error) || !ReadString(json, "text", node.text, error) ||
        !ReadString(json, "textKey", node.textKey, error) || !ReadString(json, "align", node.align, error) ||
        !ReadString(json, "template", node.templateName, error))
    {
        error = at + ": " + error;
        return false;
    }
    // A missing "align" passes, as the default is "center".
    if (node.align != "left" && node.align != "center" && node.align != "right")
    {
        error = at + ": unknown alignment \"" + node.align + "\"";
        return false;
    }
    // A step's name is replaced by its size, so "title" is stored as 40 and the name is not kept.
    // A number is stored as given, even between steps: 30 stays 30.
    if (auto size = json.find("fontSize"); size != json.end())
    {
        if (size->is_string())
        {
            const TypeStep* step = TypeScale::Named(size->get<std::string>());
            if (step == nullptr)
            {
                error = at + ": \"fontSize\" names no step of the type scale";
                return false;
            }
            node.fontSize = step->size;
        }
        else if (!size->is_number_integer() || size->get<int>() < 1 || size->get<int>() > 512)
        {
            error = at + ": \"fontSize\" is not a step of the type scale or a whole number from 1 to 512";
            return false;
        }
        else
            node.fontSize = size->get<int>();
    }
    if (!ReadBool(json, "fixedSprite", node.fixedSprite))
    {
        error = at + ": \"fixedSprite\" is not true or false";
        return false;
    }
    // Relies on the sprite and kind read above. Only true is restricted; "fixedSprite": false is
    // accepted on a node of any kind.
    if (node.fixedSprite &&
        (node.sprite.empty() || (node.kind != UILayoutKind::Image && node.kind != UILayoutKind::Button)))
    {
        error = at + ": a fixed sprite is the sprite of an image or button";
        return false;
    }
    if (!ReadBool(json, "taps", node.taps))
    {
        error = at + ": \"taps\" is not true or false";
        return false;
    }
    // Tests for the key, not the value: taps is true by default, so a needless "taps": true on a
    // text could not be noticed from node.taps.
    if (json.contains("taps") && node.kind != UILayoutKind::Image)
    {
        error = at + ": \"taps\" belongs to an image (a button always takes taps)";
        return false;
    }
    if (!ReadBool(json, "wrap", node.wrap))
    {
        error = at + ": \"wrap\" is not true or false";
        return false;
    }
    // Has to follow the reading of fontSize, which is its upper bound (26 when none is given).
    if (auto min = json.find("minFontSize"); min != json.end())
    {
        const TypeStep* step = min->is_string() ? TypeScale::Named(min->get<std::string>()) : nullptr;
        // With a font size of 32, "caption" gives 22. "title" is 40 and too large, so it drops to
        // the next test, which refuses it for not being a whole number.
        if (step != nullptr && step->size <= node.fontSize)
            node.minFontSize = step->size;
        else if (!min->is_number_integer() || min->get<int>() < 1 || min->get<int>() > node.fontSize)
        {
            error = at + ": \"minFontSize\" is not a step or a whole number from 1 to the font size";
            return false;
        }
        else
            node.minFontSize = min->get<int>();
    }
    if (node.kind != UILayoutKind::Text && (json.contains("wrap") || json.contains("minFontSize")))
    {
        error = at + ": \"wrap\" and \"minFontSize\" belong to a text";
        return false;
    }
    // One row per nested object, tried in this order. The emplace call creates the part with its
    // defaults before its reader runs, so a present but empty object still switches the part on.
    // The std::function type lets the different lambdas share one array.
    const std::pair<const char*, std::function<bool(const Json&, std::string&)>> parts[] = {
        {"layout", [&](const Json& j, std::string& e) { return ReadLayoutGroup(j, node.layoutGroup.emplace(), e); }},
        {"fitter", [&](const Json& j, std::string& e) { return ReadFitter(j, node.fitter.emplace(), e); }},
        {"element", [&](const Json& j, std::string& e) { return ReadElement(j, node.element.emplace(), e); }},
        {"input", [&](const Json& j, std::string& e) { return ReadInput(j, node.input.emplace(), e); }},
        {"curve", [&](const Json& j, std::string& e) { return ReadCurve(j, node.curve.emplace(), e); }},
    };
    for (const auto& [key, read] : parts)
        if (auto part = json.find(key); part != json.end() && !read(*part, error))
        {
            error = at + ": " + error;
            return false;
        }
    // Checked after the parts loop, since the optionals are filled only there.
    if ((node.layoutGroup || node.fitter) && (node.kind == UILayoutKind::Canvas || node.kind == UILayoutKind::Template))
    {
        error = at + ": a canvas or template instance takes no layout group or fitter";
        return false;
    }
    if (node.input && node.kind != UILayoutKind::Image)
    {
        error = at + ": an input is an image";
        return false;
    }
    if (node.curve && node.kind != UILayoutKind::Text)
    {
        error = at + ": a curve bends a text";
        return false;
    }
    // Fails when exactly one side is true. A template node without a "template" gives true against
    // false; an image with one gives false against true.
    if ((node.kind == UILayoutKind::Template) != !node.templateName.empty())
    {
        error = at + ": a template node names its template, and only a template node does";
        return false;
    }
    if (auto children = json.find("children"); children != json.end())
    {
        if (!children->is_array())
        {
            error = at + ": \"children\" is not a list";
            return false;
        }
        // An empty list is allowed on a template instance; only actual children are refused.
        if (node.kind == UILayoutKind::Template && !children->empty())
        {
            error = at + ": a template instance has no children of its own";
            return false;
        }
        // Names are unique among siblings only, so that each path leads to one node. The same name
        // may appear under another parent, unless both nodes are bound.
        std::set<std::string> names;
        for (const Json& child : *children)
        {
            UILayoutNode parsed;
            // Passes this node's path down, so an error deep in the tree already names its full
            // path and goes up unchanged.
            if (!ReadNode(child, parsed, at, depth + 1, error)) return false;
            // The name goes into the set before the move below, which leaves parsed without its
            // contents.
            if (!names.insert(parsed.name).second)
            {
                error = at + ": two children are named \"" + parsed.name + "\"";
                return false;
            }
            node.children.push_back(std::move(parsed));
        }
    }
    // Placed after the children loop because it searches node.children, which is empty until then.
    if (node.input && !CheckInputChildren(node, error))
    {
        error = at + ": " + error;
        return false;
    }
    return true;
}
} // namespace

// The match is exact and case-sensitive: "Image" gives none. ReadNode turns that into an error.
std::optional<UILayoutKind> UILayoutKindFromName(std::string_view name)
{
    for (const auto& [kind, text] : KindNames)
        if (name == text) return kind;
    return std::nullopt;
}

const char* UILayoutKindName(UILayoutKind kind)
{
    for (const auto& [k, text] : KindNames)
        if (k == kind) return text;
    return "node";
}

std::string UILayoutFieldName(const UILayoutNode& node)
{
    // Also guards the substr below: on an empty name substr(1) would throw, and on an unbound one
    // it would cut off a real letter.
    if (!node.IsBound()) return {};
    // Some shipped child names end in blanks; the child keeps its exact name, the field drops them.
    std::string field = node.name.substr(1);
    // "_Title" followed by two blanks gives "Title". A name of only "_" and blanks gives an empty
    // field, which ParseUILayout refuses.
    while (!field.empty() && field.back() == ' ')
        field.pop_back();
    return field;
}

std::optional<UILayout> ParseUILayout(std::string_view text, std::string& error)
{
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is reported through error like other failures.
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
    {
        error = "not a JSON object";
        return std::nullopt;
    }
    UILayout layout;
    auto format = json.find("format");
    // The integer test guards get<int>, which throws on a string; "format": "1" is therefore an
    // error message and not an exception.
    if (format == json.end() || !format->is_number_integer() || format->get<int>() != 1)
    {
        error = "\"format\" is not 1";
        return std::nullopt;
    }
    if (!ReadString(json, "kind", layout.kind, error) || !ReadString(json, "name", layout.name, error))
        return std::nullopt;
    if (layout.kind != "panel" && layout.kind != "template")
    {
        error = "\"kind\" is neither \"panel\" nor \"template\"";
        return std::nullopt;
    }
    if (layout.name.empty())
    {
        error = "no \"name\"";
        return std::nullopt;
    }
    // The key is refused on a panel whatever its value. On a template it may be left out and is
    // then true.
    if (auto reports = json.find("reportsName"); reports != json.end())
    {
        if (!reports->is_boolean() || layout.kind != "template")
        {
            error = "\"reportsName\" is true or false, on a template";
            return std::nullopt;
        }
        layout.reportsName = reports->get<bool>();
    }
    if (auto preload = json.find("preload"); preload != json.end())
    {
        if (!preload->is_array())
        {
            error = "\"preload\" is not a list";
            return std::nullopt;
        }
        for (const Json& entry : *preload)
        {
            if (!entry.is_string())
            {
                error = "a \"preload\" entry is not a name";
                return std::nullopt;
            }
            layout.preload.push_back(entry.get<std::string>());
        }
    }
    auto root = json.find("root");
    if (root == json.end())
    {
        error = "no \"root\"";
        return std::nullopt;
    }
    // The layout's name starts the path and the root adds its own, so messages for a layout "Shop"
    // begin with "Shop/Shop".
    if (!ReadNode(*root, layout.root, layout.name, 0, error)) return std::nullopt;
    if (layout.root.name != layout.name)
    {
        error = "the root node is named \"" + layout.root.name + "\", not \"" + layout.name + "\"";
        return std::nullopt;
    }
    if (layout.root.kind == UILayoutKind::Template)
    {
        error = "the root is a template instance";
        return std::nullopt;
    }
    // Only panels are held to a canvas root. The test above already keeps a template's root from
    // being an instance itself.
    if (layout.kind == "panel" && layout.root.kind != UILayoutKind::Canvas)
    {
        error = "a panel's root is a canvas";
        return std::nullopt;
    }
    // Bound names become fields of one class: one field per name, each a plain identifier.
    std::set<std::string> fields;
    // The visitor cannot stop the walk or return from this function, so it leaves the first fault
    // here and skips the nodes after it.
    std::string fault;
    // The root is not visited, so its name is not checked as a field name. Paths in these messages
    // start below the root, unlike those from ReadNode.
    ForEachUILayoutNode(layout.root,
                        [&](const UILayoutNode& node, const std::string& path)
                        {
                            if (!fault.empty() || !node.IsBound()) return;
                            // Compared after the blanks are dropped, so "_Title" and "_Title "
                            // clash here although they are different node names and may even be
                            // siblings.
                            const std::string field = UILayoutFieldName(node);
                            // "_2nd" fails because its field would start with a digit, and a bare
                            // "_" fails because nothing is left. Letters are compared as ASCII
                            // ranges, so accented ones are refused.
                            bool identifier = !field.empty() && !(field[0] >= '0' && field[0] <= '9');
                            for (char c : field)
                                identifier = identifier && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                                            (c >= '0' && c <= '9') || c == '_');
                            if (!identifier)
                                fault = path + ": \"" + node.name + "\" does not make a field name";
                            else if (field == "Panel" && node.kind != UILayoutKind::Node)
                                fault = path + ": \"_Panel\" is a plain node (the view's Panel rectangle)";
                            else if (!fields.insert(field).second)
                                fault = path + ": a second node is bound as \"" + field + "\"";
                        });
    if (!fault.empty())
    {
        error = fault;
        return std::nullopt;
    }
    return layout;
}
} // namespace Orvik
