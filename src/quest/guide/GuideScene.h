#pragma once
// Small scene helpers of the guide actions: finding an active object by name or
// hierarchy path, a child by name, every descendant, and the guide folders' asset paths.
// With no engine running every finder answers none.

#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik::GuideScene
{
Platform::SceneObject* FindActive(std::string_view nameOrPath);
// The anchor a guide's pointer or text is placed against: an active object by name or path, or
// an interface node by its path below the interface root (as the screens name their nodes).
Platform::SceneObject* FindAnchor(std::string_view nameOrPath);
Platform::SceneObject* Child(Platform::SceneObject* parent, std::string_view name);
void Descendants(Platform::SceneObject* object, std::vector<Platform::SceneObject*>& out);
// "Guide/..." sprites and "Guide" templates; a refused name gives an empty path.
std::string SpritePath(std::string_view name);
std::string PrefabPath(std::string_view name);
} // namespace Orvik::GuideScene
