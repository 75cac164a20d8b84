/*
 * Turns parsed layouts into scene objects and remembers the outcome of parsing for each asset
 * path. Get fills the shared map on the first request for a path, and GetTemplate turns a template
 * name into a path and goes through the same map. Build hands the layout's root to BuildNode,
 * which calls itself for child nodes and for the content of templates. Replacing the reader clears
 * the map, which ends the life of the layouts handed out before.
 */
#include "ui/layout/UILayoutLibrary.h"

#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RichText.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/core/UINameTables.h"
#include "ui/layout/TypeScale.h"
#include "ui/text/TextProOnACircleCurve.h"

namespace Orvik
{
namespace
{
// Depth grows only on entering a template, so a layout's ordinary nesting is not limited. Template
// nodes at depths 0 to 15 are expanded and one at depth 16 is refused, which also ends a template
// that contains itself.
constexpr int MaxTemplateDepth = 16; // a template inside a template inside ...

Platform::Vector2 V(const std::array<float, 2>& a)
{
    return {a[0], a[1]};
}

Platform::TextAnchor AnchorOf(const std::string& name)
{
    // The position in this table is cast straight to TextAnchor, so its order has to follow the
    // enum's: "MiddleCenter" is entry 4. A name that isn't listed falls back to UpperLeft.
    static const char* const names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                        "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
        if (name == names[i]) return static_cast<Platform::TextAnchor>(i);
    return Platform::TextAnchor::UpperLeft;
}

Platform::ContentSizeFitter::FitMode FitOf(const std::string& mode)
{
    using Fit = Platform::ContentSizeFitter::FitMode;
    // Only these two exact words fit an axis; any other string, an empty one included, leaves it
    // unconstrained.
    return mode == "min" ? Fit::MinSize : mode == "preferred" ? Fit::PreferredSize : Fit::Unconstrained;
}

// A text input on a built image: its limit, and the children that show the text and the placeholder.
void AddInputField(Platform::SceneObject& object, const UILayoutInputSpec& spec)
{
    auto* field = object.AddComponent<Platform::InputField>();
    field->SetCharacterLimit(spec.characterLimit);
    field->SetTextComponent(spec.text);
    field->SetPlaceholder(spec.placeholder);
    field->SetMarkSprite(PlainSprite);
}

// The layout components of a node: the group, the fitter and the element's own sizes.
void AddLayoutParts(Platform::SceneObject& object, const UILayoutNode& node)
{
    // Group, fitter and element are independent: a node may carry none, one or all three.
    if (const auto& spec = node.layoutGroup)
    {
        Platform::LayoutGroup* group = nullptr;
        if (spec->type == "grid")
        {
            auto* grid = object.AddComponent<Platform::GridLayoutGroup>();
            grid->cellSize = V(spec->cellSize);
            grid->spacing = V(spec->spacing);
            // "columns" and "rows" fix a count; any other word gives a flexible grid.
            grid->constraint = spec->constraint == "columns" ? Platform::GridLayoutGroup::Constraint::FixedColumnCount
                               : spec->constraint == "rows"  ? Platform::GridLayoutGroup::Constraint::FixedRowCount
                                                             : Platform::GridLayoutGroup::Constraint::Flexible;
            grid->constraintCount = spec->constraintCount;
            group = grid;
        }
        else
        {
            Platform::HorizontalOrVerticalLayoutGroup* line = nullptr;
            // Every type other than "grid" and "vertical" ends up as a horizontal line.
            if (spec->type == "vertical")
                line = object.AddComponent<Platform::VerticalLayoutGroup>();
            else
                line = object.AddComponent<Platform::HorizontalLayoutGroup>();
            // A line uses only the first of the two spacing numbers, also when it is vertical: {8,
            // 20} gives 8.
            line->spacing = spec->spacing[0];
            line->childControlWidth = spec->childControlWidth;
            line->childControlHeight = spec->childControlHeight;
            line->childForceExpandWidth = spec->childForceExpandWidth;
            line->childForceExpandHeight = spec->childForceExpandHeight;
            line->childScaleWidth = spec->childScaleWidth;
            line->childScaleHeight = spec->childScaleHeight;
            group = line;
        }
        // Both branches have set group by now, so the settings shared by grids and lines are
        // written once through the base type.
        group->padding = {spec->padding[0], spec->padding[1], spec->padding[2], spec->padding[3]};
        group->childAlignment = AnchorOf(spec->childAlignment);
    }
    if (const auto& spec = node.fitter)
    {
        auto* fitter = object.AddComponent<Platform::ContentSizeFitter>();
        fitter->horizontalFit = FitOf(spec->horizontal);
        fitter->verticalFit = FitOf(spec->vertical);
    }
    if (const auto& spec = node.element)
    {
        auto* element = object.AddComponent<Platform::LayoutElement>();
        element->minWidth = spec->minWidth;
        element->minHeight = spec->minHeight;
        element->preferredWidth = spec->preferredWidth;
        element->preferredHeight = spec->preferredHeight;
        element->ignoreLayout = spec->ignoreLayout;
    }
}
} // namespace

// A failed read or parse is stored as an empty optional, so it is logged once and later calls
// return null without asking the reader again. The returned pointer refers to the map's own entry;
// std::map doesn't move entries when others are added, so it stays valid until SetReader clears
// the map.
const UILayout* UILayoutLibrary::Get(const std::string& assetPath)
{
    auto found = m_Layouts.find(assetPath);
    if (found == m_Layouts.end())
    {
        std::optional<UILayout> parsed;
        // With no reader set, the path counts as unreadable, and that result is remembered too
        // until a reader is given.
        std::optional<std::string> text = m_Reader ? m_Reader(assetPath) : std::nullopt;
        if (!text)
            Platform::Log::Error("UI layout {0} can not be read", assetPath);
        else
        {
            std::string error;
            parsed = ParseUILayout(*text, error);
            if (!parsed) Platform::Log::Error("UI layout {0} is malformed: {1}", assetPath, error);
        }
        found = m_Layouts.emplace(assetPath, std::move(parsed)).first;
    }
    return found->second ? &*found->second : nullptr;
}

const UILayout* UILayoutLibrary::GetTemplate(const std::string& templateName)
{
    // A name without a path gives null with no log here; BuildNode reports it together with the
    // node's name.
    std::optional<std::string> path = UIPrefabNameGen::GetPath(UIPrefabNameGen::FromName(templateName));
    return path ? Get(*path) : nullptr;
}

Platform::SceneObject* UILayoutLibrary::Build(Platform::Engine& engine, const UILayout& layout,
                                              Platform::SceneObject* parent)
{
    return BuildNode(engine, layout.root, parent, 0);
}

float UILayoutLibrary::SuitableMatch(float screenWidth, float screenHeight, float referenceWidth, float referenceHeight)
{
    // Keeps the divisions below from dividing by zero; such a reference matches the width.
    if (referenceWidth <= 0.0f || referenceHeight <= 0.0f) return 0.0f;
    // With a 1920x1080 reference, a 1440x1080 screen compares 0.75 with 1 and gives 0 (width),
    // while 2400x1080 compares 1.25 with 1 and gives 1 (height). Equal ratios give 1.
    return screenWidth / referenceWidth < screenHeight / referenceHeight ? 0.0f : 1.0f;
}

Platform::SceneObject* UILayoutLibrary::BuildNode(Platform::Engine& engine, const UILayoutNode& node,
                                                  Platform::SceneObject* parent, int depth)
{
    Platform::SceneObject* object = engine.CreateObject(node.name, parent);
    // Set before the children are built, since each of them copies the layer from its parent; the
    // layer of the outermost parent so reaches the whole tree.
    if (parent != nullptr) object->SetLayer(parent->Layer());
    if (node.kind == UILayoutKind::Canvas)
    {
        // A canvas node takes none of the node's anchors, pivot, size, position or scale.
        auto* canvas = object->AddComponent<Platform::Canvas>();
        canvas->SetRenderMode(Platform::CanvasRenderMode::ScreenSpaceCamera);
        // the children are placed in the canvas's rectangle at once: its match first
        const Platform::Vector2Int screen = engine.ScreenSize();
        const Platform::Vector2 reference = canvas->ReferenceResolution();
        canvas->SetMatchWidthOrHeight(
            SuitableMatch(static_cast<float>(screen.x), static_cast<float>(screen.y), reference.x, reference.y));
        object->AddComponent<Platform::GraphicRaycaster>();
    }
    else
    {
        auto* rect = object->AddComponent<Platform::RectTransform>();
        rect->SetAnchorMin(V(node.anchorMin));
        rect->SetAnchorMax(V(node.anchorMax));
        rect->SetPivot(V(node.pivot));
        rect->SetSizeDelta(V(node.size));
        rect->SetAnchoredPosition(V(node.position));
        if (node.scale != std::array<float, 2>{1.0f, 1.0f}) object->SetLocalScale({node.scale[0], node.scale[1], 1.0f});
    }
    const Platform::Color color{node.color[0], node.color[1], node.color[2], node.color[3]};
    switch (node.kind)
    {
    case UILayoutKind::Image:
    case UILayoutKind::Button:
    {
        auto* image = object->AddComponent<Platform::SpriteRenderer>();
        // A node that names no sprite still gets one, so its colour and taps work the same way.
        image->SetSprite(node.sprite.empty() ? std::string(PlainSprite) : node.sprite);
        image->SetColor(color);
        image->SetRaycastTarget(node.taps);
        if (node.kind == UILayoutKind::Button)
        {
            auto* button = object->AddComponent<Platform::Button>();
            // A tint would repaint the layout's own colour (an invisible hit area stays invisible).
            if (color.r != 1.0f || color.g != 1.0f || color.b != 1.0f || color.a != 1.0f)
            {
                // A colour that differs in alpha alone, such as {1, 1, 1, 0}, comes here too; only
                // opaque white keeps the button's own transition.
                button->SetTransition(Platform::ButtonTransition::None);
                image->SetColor(color); // the button painted its tint when it was added
            }
        }
        break;
    }
    case UILayoutKind::Text:
    {
        // Rich labels, so titles and greetings can take the per-character animations.
        Platform::RichText* label = object->AddComponent<Platform::RichText>();
        std::string text = node.text;
        // A text key wins over the literal text. Without localization the key itself is shown.
        if (!node.textKey.empty())
            text = Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(node.textKey)
                                                           : node.textKey;
        label->SetText(std::move(text));
        label->SetColor(color);
        label->SetFontSize(node.fontSize);
        // The face follows the nominal size, also when auto sizing later shrinks the text.
        label->SetFont(TypeScale::Face(node.fontSize));
        label->SetAlignment(node.align == "left"    ? Platform::TextAlignment::Left
                            : node.align == "right" ? Platform::TextAlignment::Right
                                                    : Platform::TextAlignment::Center);
        label->SetEnableWordWrapping(node.wrap);
        // Zero or less means a fixed size. With fontSize 24 and minFontSize 14 the label may
        // shrink from 24 down to 14.
        if (node.minFontSize > 0)
        {
            label->SetFontSizeMax(node.fontSize);
            label->SetFontSizeMin(node.minFontSize);
            label->SetEnableAutoSizing(true);
        }
        break;
    }
    case UILayoutKind::Template:
    {
        // Too deep a nesting and an unknown template both end as null, so the error below covers
        // either case.
        const UILayout* inner = depth < MaxTemplateDepth ? GetTemplate(node.templateName) : nullptr;
        if (inner == nullptr)
            Platform::Log::Error("UI layout: template {0} of {1} is missing", node.templateName, node.name);
        else
        {
            // An instance that names no size of its own is as large as its template.
            if (!node.sizeGiven && inner->root.sizeGiven)
                if (auto* rect = object->GetComponent<Platform::RectTransform>())
                    rect->SetSizeDelta(V(inner->root.size));
            // Only the children of the template's root are built, directly under this object.
            // Apart from the size above, nothing of that root is applied: its colour, layout
            // parts, input and active flag are ignored.
            for (const UILayoutNode& child : inner->root.children)
                BuildNode(engine, child, object, depth + 1);
        }
        break;
    }
    default:
        break;
    }
    // On a template instance these are the instance's own parts, not those of the template's root.
    AddLayoutParts(*object, node);
    // The node's own children follow those a template has brought in, and they keep the same depth
    // because no template is entered here.
    for (const UILayoutNode& child : node.children)
        BuildNode(engine, child, object, depth);
    // Has to come after the children, because the field refers to those that show its text and
    // placeholder.
    if (node.input) AddInputField(*object, *node.input);
    if (node.curve)
    {
        auto* curve = object->AddComponent<TextProOnACircleCurve>();
        curve->radius = node.curve->radius;
        curve->isUp = node.curve->up;
    }
    // Switched off last, once the whole subtree and its components exist.
    if (!node.active) object->SetActive(false);
    return object;
}
} // namespace Orvik
