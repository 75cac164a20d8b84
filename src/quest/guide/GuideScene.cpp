/*
 * Resolves the object names written in guide scripts and builds guide asset paths. Each finder
 * gives null instead of failing, so results can be passed on unchecked: Child and Descendants both
 * accept a null object.
 */
#include "quest/guide/GuideScene.h"

#include "frame/asset/AssetUtility.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/UiDump.h"

#include <optional>

namespace Orvik::GuideScene
{

Platform::SceneObject* FindActive(std::string_view nameOrPath)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || nameOrPath.empty()) return nullptr;
    Platform::SceneObject* found = engine->Find(nameOrPath);
    return found != nullptr && found->ActiveInHierarchy() ? found : nullptr;
}

// The engine's own lookup goes first; only a text with a '/' is then tried as an interface path. A
// plain name that is missing or inactive therefore ends as null at once.
Platform::SceneObject* FindAnchor(std::string_view nameOrPath)
{
    if (Platform::SceneObject* found = FindActive(nameOrPath)) return found;
    Platform::Engine* engine = Platform::Engine::Current();
    // A script names an interface node by its path below the interface root
    // ("TownMainUI/_Panel/_BottomUI/_TaskBtn"), as the screens name their nodes.
    if (engine == nullptr || nameOrPath.find('/') == std::string_view::npos) return nullptr;
    std::optional<Platform::UiNode> node = Platform::UiInspect::FindShown(*engine, nameOrPath);
    return node && node->object != nullptr && node->object->ActiveInHierarchy() ? node->object : nullptr;
}

Platform::SceneObject* Child(Platform::SceneObject* parent, std::string_view name)
{
    if (parent == nullptr) return nullptr;
    for (Platform::SceneObject* child : parent->Children())
        if (child->Name() == name) return child;
    return nullptr;
}

// Adds each child before its own children and leaves out the object itself. The list is appended
// to, not cleared, so ShowTop can put the root in first.
void Descendants(Platform::SceneObject* object, std::vector<Platform::SceneObject*>& out)
{
    if (object == nullptr) return;
    for (Platform::SceneObject* child : object->Children())
    {
        out.push_back(child);
        Descendants(child, out);
    }
}

std::string SpritePath(std::string_view name)
{
    return AssetUtility::GetSpriteAsset(name);
}

std::string PrefabPath(std::string_view name)
{
    return AssetUtility::GetPrefabAsset(name, "Guide");
}

} // namespace Orvik::GuideScene
