#pragma once
// Parsed layouts by asset path, read through a reader the composition root (or a test)
// gives, and the step that builds scene objects from a layout.

#include "frame/core/Singleton.h"
#include "ui/layout/UILayoutFormat.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Platform
{
class Engine;
class SceneObject;
} // namespace Platform

namespace Orvik
{
class UILayoutLibrary final : public Singleton<UILayoutLibrary>
{
public:
    using Reader = std::function<std::optional<std::string>(const std::string& assetPath)>;
    void SetReader(Reader reader)
    {
        m_Reader = std::move(reader);
        m_Layouts.clear();
    }
    bool HasReader() const { return static_cast<bool>(m_Reader); }
    // The layout at that path, parsed once; null (with an error log) when it is missing or
    // malformed.
    const UILayout* Get(const std::string& assetPath);
    // The layout of a template by name ("GoldBtn"); null when there is none.
    const UILayout* GetTemplate(const std::string& templateName);

    // Builds the layout's objects under parent (keeping the layout's local placement) and
    // returns its root; null when the layout is null. A canvas matches the screen's width or
    // height as SuitableMatch says before its children are placed.
    Platform::SceneObject* Build(Platform::Engine& engine, const UILayout& layout, Platform::SceneObject* parent);
    // The width-or-height match that keeps the whole reference on the screen: the width on a
    // screen narrower than the reference's shape, the height on a wider one.
    static float SuitableMatch(float screenWidth, float screenHeight, float referenceWidth, float referenceHeight);

private:
    friend class Singleton<UILayoutLibrary>;
    UILayoutLibrary() = default;
    Platform::SceneObject* BuildNode(Platform::Engine& engine, const UILayoutNode& node, Platform::SceneObject* parent,
                                     int depth);

    Reader m_Reader;
    std::map<std::string, std::optional<UILayout>> m_Layouts;
};
} // namespace Orvik
